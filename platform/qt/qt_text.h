// Text between the program (cp1252 bytes) and Qt (Unicode strings), and
// the small value conversions every Qt file needs.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>

#include "platform/types.h"

namespace vrk {

// Each cp1252 byte becomes its Unicode character.
QString FromAnsi(const std::string& cp1252);
// False when a character has no cp1252 form; out then holds '?' in its place.
bool ToAnsi(const QString& text, std::string& out);
// The same for one character; -1 when cp1252 has none.
int CharToAnsi(char32_t u);

// Line ends: the program's multi-line texts use CR LF, Qt's use LF.
QString FromAnsiLines(const std::string& cp1252);
std::string ToAnsiLines(const QString& text);

// UTF-8 (scripts, the command line, host file names) to cp1252; false
// when a character has no cp1252 form.
bool Utf8ToAnsiText(const std::string& utf8, std::string& out);

inline QColor ToQColor(Colour c) { return QColor(c.r, c.g, c.b); }
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline Rect FromQRect(const QRect& r) { return Rect::At(r.x(), r.y(), r.width(), r.height()); }

}  // namespace vrk
