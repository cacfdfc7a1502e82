// Texts of the XML files this system writes: the markup characters of a value escaped once on
// writing and restored on reading, so a name holding "&", "<" or ">" still gives well-formed XML.
#pragma once

#include <QString>

namespace kun {

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;"; every other character unchanged.
QString strEscaparXML(const QString& text);
// The five predefined entities back to their characters, in one pass (so "&amp;lt;" gives
// "&lt;"); any other "&" is left as it is.
QString strDesescaparXML(const QString& text);

} // namespace kun
