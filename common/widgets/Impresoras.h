// The printers every printer list of the program offers: the installed ones, in the system's
// order, and the pseudo-printer "PDF", which writes each job to a new PDF file in a folder of its
// own (so printing works without any printer installed, headless included).
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;

namespace kvw {

class PrinterObject;

// The name of the pseudo-printer.
QString strImpresoraPdf();
// "Imprimir" in Spanish, "Inprimatu" in Basque: the caption of a print command.
QString strTextoImprimir(bool p_booEuskera);
// Whether a printer name given by the user or a parameter file names the pseudo-printer: any case,
// blanks around.
bool booEsImpresoraPdf(const QString& nombre);
// Installed printers, then "PDF".
QStringList ImpresorasDisponibles();
// The system's default printer, or "PDF" when there is none.
QString strImpresoraPredeterminada();
// Fills a printer list of a window with ImpresorasDisponibles and selects the given printer (any
// case, blanks around); false when no printer is listed.
bool booLlenarListaImpresoras(QComboBox& lista, const QString& elegida);
// The printer a list shows as current: the printer object's device, or "PDF" when its output is a file.
QString strImpresoraActual(const PrinterObject& impresora);
// Makes a listed printer current for the next job: an installed one by its device name, or "PDF",
// which sends the next job to a new file (strUltimoFicheroPdf). False for an unknown name.
bool booSeleccionarImpresora(PrinterObject& impresora, const QString& nombre);
// The folder of the PDF printer's files: $TERCIO_PDF_DIR, else "PDF" in the writable program folder.
QString strCarpetaPdf();
void setCarpetaPdf(const QString& carpeta);
// The file the last selection of "PDF" chose ("" when none yet).
QString strUltimoFicheroPdf();
// A new file for a job of the PDF printer in its folder (created), remembered as the last one;
// named after the time it is asked for, by the clock given to setRelojPdf (the system's when none).
QString strNuevoFicheroPdf();
void setRelojPdf(std::function<QDateTime()> reloj);
// Tells the user, in the program's language (or in `idioma`, "C" or "E", when given), the file a
// printout of the PDF printer went to. False, and nothing said, when there is no such file
// (nothing was printed).
bool booAvisarPdfImpreso(const QString& fichero, const QString& idioma = QString());

// A PDF is written under a hidden name beside its final one and takes the final name only when it
// is complete, so a program that dies half way never leaves a partial file under the PDF's name.
// The hidden name of a PDF being written:
QString strPdfParcial(const QString& destino);
// Ends a PDF written at `parcial`: a complete one becomes `destino`, owner-only (it holds tax
// data), replacing an earlier file in one step; an incomplete one is removed. False when the PDF
// could not take its name.
bool booPublicarPdf(const QString& parcial, const QString& destino, bool completo);
// The hidden name, in the PDF folder (made as for a new file), of a PDF begun before its final name
// is chosen; it takes that name as any other when complete.
QString strPdfParcialAnticipado();

} // namespace kvw
