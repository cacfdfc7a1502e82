// A reader of the rich-text documents the program ships: paragraphs, line breaks, tabs, bold,
// italic and underline, characters by code page or Unicode escape; font and colour tables,
// pictures and other destinations are skipped. The result is HTML for a text view.
#pragma once

#include <QByteArray>
#include <QString>

namespace tercio {

QString strRTFaHTML(const QByteArray& p_rtf);

} // namespace tercio
