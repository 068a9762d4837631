/*
 * Converts text between cp1252 bytes and Qt strings one character at a time through the charset
 * tables, with variants that also change the line ends. ToAnsiLines drops ToAnsi's result, so its
 * callers see only the '?'.
 */
#include "platform/qt/qt_text.h"

#include "platform/charset.h"

namespace vrk {

QString FromAnsi(const std::string& cp1252) {
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (unsigned char c : cp1252) out.append(QChar(static_cast<char16_t>(AnsiToUnicode(c))));
    return out;
}

int CharToAnsi(char32_t u) { return UnicodeToAnsi(u); }

bool ToAnsi(const QString& text, std::string& out) {
    out.clear();
    out.reserve(static_cast<std::size_t>(text.size()));
    bool ok = true;
    // Whole code points, so a surrogate pair gives one '?', not two.
    for (char32_t u : text.toUcs4()) {
        int c = UnicodeToAnsi(u);
        if (c < 0) {
            ok = false;
            out += '?';
        } else {
            out += static_cast<char>(c);
        }
    }
    return ok;
}

QString FromAnsiLines(const std::string& cp1252) {
    QString s = FromAnsi(cp1252);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

std::string ToAnsiLines(const QString& text) {
    std::string bytes;
    ToAnsi(text, bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // "a\nb" becomes "a\r\nb", while an LF already after a CR stays as it is.
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) out += '\r';
        out += bytes[i];
    }
    return out;
}

bool Utf8ToAnsiText(const std::string& utf8, std::string& out) { return Utf8ToAnsi(utf8, out); }

}  // namespace vrk
