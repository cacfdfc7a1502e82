// Escaping of values for the XML files whose format declares an encoding and is read by an XML
// parser (the common XML transmission format and the XML data of its print records). The XML
// filing file is not one of them: its values are written unchanged.
#pragma once

#include <QString>

namespace kun {

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;"; every other character unchanged. A text with
// nothing to escape comes back as it is, without a copy.
QString strEscaparXML(const QString& text);

} // namespace kun
