// Windows-1252 codec: the code page of every file exchanged with the administration.
#pragma once

#include <QByteArray>
#include <QString>

namespace cp1252 {

// Characters outside the code page become "?".
QByteArray encode(const QString& text);
// encode's bytes written at dest, one per character (text.size() bytes); returns the end.
char* encodeTo(const QString& text, char* dest);
QString decode(const QByteArray& bytes);
// The same for bytes held elsewhere.
QString decode(const char* data, qsizetype size);
// True when every character of the text has a cp1252 byte.
bool representable(const QString& text);
// The byte of one character, or -1 when it has none.
int byteOf(QChar c);

} // namespace cp1252
