// The information sheet of an electronic filing (document HI347): the filing file's path, size,
// date and time, the envelope's mark, the special marks, and one line per declaration with its
// tax id, name, parties, rentals and total amount.
#pragma once

#include "DaoDatabase.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace kvm {

struct DatosHoja {
    QString fichero;
    qint64 bytes = 0;
    QDateTime momento;
    QString marcas;
    QString hash;
    struct Declaracion {
        QString nif, nombre;
        long declarados = 0, inmuebles = 0;
        qint64 importe = 0; // cents
    };
    std::vector<Declaracion> declaraciones;
};

struct ImpresionHoja {
    dao::DatabasePtr db;
    QString idioma;
    QString carpetaImagenes;
    QString impresora;
    qint32 versionMayor = 0, versionMenor = 0, revision = 0;
    // Boxes shown so far (a box of the print engine while printing is a failed print).
    std::function<int()> cajas;
};

// Prints the sheet; false with the reason in p_strMotivo. p_strPdf names the file made on the PDF
// printer ("" on a system printer).
bool booImprimirHojaInformativa(const ImpresionHoja& p_Impresion, const DatosHoja& p_Datos, QString& p_strMotivo,
                                QString& p_strPdf);

} // namespace kvm
