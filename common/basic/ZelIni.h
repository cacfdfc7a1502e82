// The client-wide INI file ZEL.INI in the client folder: its sections and keys.
#pragma once

#include <QString>

namespace kun::zel {

// Section and key names.
inline const QString kProgramasAyuda = QStringLiteral("PROGRAMAS DE AYUDA");
inline const QString kModulosImpresion = QStringLiteral("Módulos de impresión");
inline const QString kOpcionesImpresion = QStringLiteral("OPCIONES IMPRESION");
inline const QString kLocalidad = QStringLiteral("Localidad");
inline const QString kInteresado = QStringLiteral("Interesado");
inline const QString kAdministracion = QStringLiteral("Administracion");
inline const QString kImpresora = QStringLiteral("Impresora");
inline const QString kPdf = QStringLiteral("PDF");
inline const QString kDebug = QStringLiteral("Debug");
inline const QString kCopiaRC = QStringLiteral("CopiaRC");
inline const QString kTipoRC = QStringLiteral("TipoRC");
inline const QString kDescompresion = QStringLiteral("DESCOMPRESION");
inline const QString kLimiteMB = QStringLiteral("LimiteMB");

// Full path of ZEL.INI.
QString ruta();

// Installed executable of a help program (code trimmed and upper-cased), "" when not installed.
QString programaAyuda(const QString& code);
// Installed print-module program of a code, "" when not installed.
QString moduloImpresion(const QString& code);

// [OPCIONES IMPRESION]: the options of the print dialogs.
struct OpcionesImpresion {
    QString localidad;                            // "LOC", default ""
    QString interesado = QStringLiteral("1");     // "INT": copies for the party concerned
    QString administracion = QStringLiteral("1"); // "ADM": copies for the administration
    QString impresora;                            // "IMP", default ""
};
OpcionesImpresion leerOpcionesImpresion();
// Writes the four keys (the section is created when missing); false when the write was refused.
bool grabarOpcionesImpresion(const OpcionesImpresion& options);

// [PDF]: settings of the PDF417 encoding, read only.
struct OpcionesPdf {
    bool debug = false;                      // Debug = "S": log to Zel.log in the client folder
    bool copiaRC = false;                    // CopiaRC = "S": keep copies without and with the control record
    QString tipoRC = QStringLiteral("A1");   // TipoRC: "A0" or "A1"
};
OpcionesPdf leerOpcionesPdf();

// [DESCOMPRESION] LimiteMB: the most bytes one archive taken from outside may expand to (all its
// members together), in MB; 256 when absent or not a positive whole number.
constexpr qint64 kLimiteDescompresionMB = 256;
qint64 limiteDescompresion();

} // namespace kun::zel
