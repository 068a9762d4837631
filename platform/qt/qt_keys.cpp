/*
 * Translates key codes between Qt and Windows by arithmetic for letters, digits and function keys,
 * and by constant tables for the rest. Going to Windows, an event's key is tried first and its
 * typed character second. Coming from a script, a name or number becomes a Qt key, and a code
 * without a Qt key is wrapped above RawVirtualKeyBase so that VirtualKeyFromQt can unwrap it
 * again. The functions keep no state; what matters is the order of their tests, because one key or
 * code can match several of them.
 */
#include "platform/qt/qt_keys.h"

#include <array>
#include <utility>

#include "platform/message.h"

namespace vrk {
namespace {

// One Qt key and its code. Several rows may share a code, as Key_Return and Key_Enter do; then the
// row order decides which key the way back yields.
struct KeyPair {
    int qt;
    int vk;
};

// Keys whose code does not follow from a range.
constexpr std::array<KeyPair, 38> NamedKeys{{
    {Qt::Key_Backspace, vk::Back},   {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Backtab, vk::Tab},      {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},     {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},  {Qt::Key_Alt, vk::Menu},
    {Qt::Key_AltGr, vk::Menu},       {Qt::Key_Pause, vk::Pause},
    {Qt::Key_CapsLock, vk::Capital}, {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},      {Qt::Key_PageUp, vk::Prior},
    {Qt::Key_PageDown, vk::Next},    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},        {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},            {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},        {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, vk::Insert},    {Qt::Key_Delete, vk::Delete},
    {Qt::Key_Meta, 0x5B},            {Qt::Key_Menu, 0x5D},
    {Qt::Key_NumLock, 0x90},         {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Semicolon, 0xBA},       {Qt::Key_Equal, 0xBB},
    {Qt::Key_Comma, 0xBC},           {Qt::Key_Minus, 0xBD},
    {Qt::Key_Period, 0xBE},          {Qt::Key_Slash, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},       {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},       {Qt::Key_BracketRight, 0xDD},
}};

// Shifted symbols of a US keyboard and the key that carries them.
constexpr std::array<std::pair<int, int>, 21> ShiftedSymbols{{
    {Qt::Key_Exclam, Qt::Key_1},        {Qt::Key_At, Qt::Key_2},
    {Qt::Key_NumberSign, Qt::Key_3},    {Qt::Key_Dollar, Qt::Key_4},
    {Qt::Key_Percent, Qt::Key_5},       {Qt::Key_AsciiCircum, Qt::Key_6},
    {Qt::Key_Ampersand, Qt::Key_7},     {Qt::Key_Asterisk, Qt::Key_8},
    {Qt::Key_ParenLeft, Qt::Key_9},     {Qt::Key_ParenRight, Qt::Key_0},
    {Qt::Key_Underscore, Qt::Key_Minus}, {Qt::Key_Plus, Qt::Key_Equal},
    {Qt::Key_BraceLeft, Qt::Key_BracketLeft}, {Qt::Key_BraceRight, Qt::Key_BracketRight},
    {Qt::Key_Bar, Qt::Key_Backslash},   {Qt::Key_Colon, Qt::Key_Semicolon},
    {Qt::Key_QuoteDbl, Qt::Key_Apostrophe}, {Qt::Key_Less, Qt::Key_Comma},
    {Qt::Key_Greater, Qt::Key_Period},  {Qt::Key_Question, Qt::Key_Slash},
    {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
}};

// The German keys with their own letters sit where US keys carry symbols.
constexpr std::array<KeyPair, 5> GermanKeys{{
    {Qt::Key_Apostrophe, 0xDE}, {Qt::Key_Odiaeresis, 0xC0}, {Qt::Key_Adiaeresis, 0xDE},
    {Qt::Key_Udiaeresis, 0xBA}, {Qt::Key_ssharp, 0xDB},
}};

// Gives 0 for a key without a code of its own on the pad, which sends VirtualKeyFromQt on to its
// general tables: Enter or an arrow on the pad gets its ordinary code. Key_7 gives 0x60 + 7 =
// 0x67.
int KeypadCode(int qtKey) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x60 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return 0x6A;
    case Qt::Key_Plus: return 0x6B;
    case Qt::Key_Minus: return 0x6D;
    // The decimal key of the pad types a point or a comma depending on the layout; both are the
    // same key.
    case Qt::Key_Period:
    case Qt::Key_Comma: return 0x6E;
    case Qt::Key_Slash: return 0x6F;
    default: return 0;
    }
}

struct KeyName {
    const char* name;
    int qt;
};

// The array size must equal the number of rows: with too few, the rest would be filled with null
// names and key 0.
constexpr std::array<KeyName, 19> KeyNames{{
    {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},         {"Left", Qt::Key_Left},
    {"Right", Qt::Key_Right},   {"Home", Qt::Key_Home},         {"End", Qt::Key_End},
    {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}, {"Insert", Qt::Key_Insert},
    {"Delete", Qt::Key_Delete}, {"Tab", Qt::Key_Tab},           {"Enter", Qt::Key_Return},
    {"Escape", Qt::Key_Escape}, {"Backspace", Qt::Key_Backspace}, {"Pause", Qt::Key_Pause},
    {"Space", Qt::Key_Space},   {"Shift", Qt::Key_Shift},       {"Ctrl", Qt::Key_Control},
    {"Alt", Qt::Key_Alt},
}};

}  // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers mods) {
    // The base itself is left out, since code 0 means no key. This test comes first, so a wrapped
    // code returns unchanged whatever the modifiers are.
    if (qtKey > RawVirtualKeyBase && qtKey <= RawVirtualKeyBase + 0xFF) return qtKey - RawVirtualKeyBase;
    // Must precede the digit range and the named keys: Key_7 from the pad is 0x67, but from the
    // main row '7', 0x37. Likewise Key_Minus is 0x6D here and 0xBD below.
    if (mods & Qt::KeypadModifier) {
        if (int code = KeypadCode(qtKey)) return code;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vk::F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& k : NamedKeys)
        if (k.qt == qtKey) return k.vk;
    for (const KeyPair& k : GermanKeys)
        if (k.qt == qtKey) return k.vk;
    // The recursion goes one step deep, because each base key is found by the digit range or the
    // tables above: Key_Colon leads to Key_Semicolon and so to 0xBA.
    for (const auto& [symbol, base] : ShiftedSymbols)
        if (symbol == qtKey) return VirtualKeyFromQt(base, Qt::NoModifier);
    return 0;
}

int VirtualKeyOfEvent(int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    if (const int code = VirtualKeyFromQt(qtKey, mods)) return code;
    // Longer text, such as a composed sequence, cannot be traced to one key.
    if (text.size() != 1) return 0;
    // Qt names the keys of the Latin-1 characters by their capital's code.
    const char16_t capital = text[0].toUpper().unicode();
    // Control characters name no key, and a capital may leave Latin-1: U+00FF becomes U+0178 and
    // is refused. A small a umlaut, U+00E4, becomes U+00C4, which is Key_Adiaeresis, and gives
    // 0xDE.
    if (capital < 0x20 || capital > 0xFF) return 0;
    // The keypad flag is dropped so that a typed digit gives its main-row code, '7' as 0x37 and
    // not 0x67.
    return VirtualKeyFromQt(capital, mods & ~Qt::KeypadModifier);
}

// Pad codes 0x60 to 0x6F are not resolved here, because a Qt key alone cannot say that it sits on
// the pad; QtKeyFromName takes them out before it calls this.
int QtKeyFromVirtual(int code) {
    if (code >= 'A' && code <= 'Z') return Qt::Key_A + (code - 'A');
    if (code >= '0' && code <= '9') return Qt::Key_0 + (code - '0');
    if (code >= vk::F1 && code < vk::F1 + 24) return Qt::Key_F1 + (code - vk::F1);
    // The first row with the code wins, so Tab comes back rather than Backtab, Return rather than
    // Enter, and Alt rather than AltGr. New rows that share a code belong after the preferred key.
    for (const KeyPair& k : NamedKeys)
        if (k.vk == code) return k.qt;
    // This code stands only in GermanKeys, which is not searched here; of its two keys there, the
    // apostrophe is chosen.
    if (code == 0xDE) return Qt::Key_Apostrophe;
    return 0;
}

int FixedKeyChar(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: return -1;
    }
}

QString KeyEventText(int qtKey, Qt::KeyboardModifiers mods) {
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        const int offset = qtKey - Qt::Key_A;
        // Ctrl takes precedence over Shift: Ctrl+C gives 1 + 2 = 3 with or without it.
        if (ctrl) return QString(QChar(1 + offset));
        return QString(QChar((shift ? 'A' : 'a') + offset));
    }
    // With Ctrl held, keys other than letters carry no text, not even Enter or Tab.
    if (ctrl) return {};
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        if (!shift || (mods & Qt::KeypadModifier)) return QString(QChar('0' + digit));
        // The string is indexed by the digit, so it starts with the symbol over 0: Shift+2 gives
        // '@'. Pad digits have already returned above, as Shift does not change them.
        return QString(QChar(")!@#$%^&*("[digit]));
    }
    // The punctuation keys of a US keyboard (their Qt codes are their
    // characters) and what they type with Shift.
    constexpr std::pair<char, char> Punctuation[] = {{';', ':'}, {'=', '+'}, {',', '<'}, {'-', '_'},
                                                     {'.', '>'}, {'/', '?'}, {'`', '~'}, {'[', '{'},
                                                     {'\\', '|'}, {']', '}'}, {'\'', '"'}};
    for (const auto& [plain, shifted] : Punctuation)
        if (qtKey == plain) return QString(QChar(shift ? shifted : plain));
    if (qtKey == Qt::Key_Space) return QStringLiteral(" ");
    const int fixed = FixedKeyChar(qtKey);
    if (fixed >= 0) return QString(QChar(fixed));
    return {};
}

int QtKeyFromName(const QString& name, bool& keypad) {
    // Set before the first return, so the caller never reads a stale value; it turns true only in
    // the pad branch below.
    keypad = false;
    if (name.size() == 1) {
        const QChar c = name[0].toUpper();
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) return Qt::Key_A + (c.unicode() - 'A');
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return Qt::Key_0 + (c.unicode() - '0');
    }
    if (name.size() >= 2 && (name[0] == QLatin1Char('F') || name[0] == QLatin1Char('f'))) {
        bool ok = false;
        const int n = name.mid(1).toInt(&ok);
        // Names beyond F12 fall through and end as unknown, because 'F' is no digit; those keys
        // can still be given by number.
        if (ok && n >= 1 && n <= 12) return Qt::Key_F1 + (n - 1);
    }
    for (const KeyName& k : KeyNames)
        if (name.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) return k.qt;
    // A code of one to three digits (a single digit is that digit's key above).
    if (name.isEmpty() || name.size() > 3) return 0;
    // At most three digits get this far, so the sum stays below 1000 and cannot overflow. "107"
    // runs through 1 and 10 to 107, which is 0x6B, Plus on the pad.
    int code = 0;
    for (QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
        code = code * 10 + (c.unicode() - '0');
    }
    if (code < 1 || code > 255) return 0;
    // 0x6C is excluded because the table has no key for it, just a 0 to keep the places; it
    // travels as a wrapped code instead.
    if (code >= 0x60 && code <= 0x6F && code != 0x6C) {
        constexpr int pad[] = {Qt::Key_Asterisk, Qt::Key_Plus, 0, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Slash};
        keypad = true;
        return code <= 0x69 ? Qt::Key_0 + (code - 0x60) : pad[code - 0x6A];
    }
    const int key = QtKeyFromVirtual(code);
    // "07" has no Qt key and becomes RawVirtualKeyBase + 7, from which VirtualKeyFromQt gets 7
    // back.
    return key ? key : RawVirtualKeyBase + code;
}

}  // namespace vrk
