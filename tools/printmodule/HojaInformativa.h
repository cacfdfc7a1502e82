// The information sheet of an electronic filing (document HI347): the filing file's path, size,
// date and time, the envelope's mark, the special marks, and one line per declaration with its
// tax id, name, parties, rentals and total amount.
#pragma once

#include "DaoDatabase.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace giix {
class ClsProcesadorImpresion;
class SuperficiePDF;
}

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

// The sheet made ready before the filing file is there: its definitions read and its page image
// rendered on a thread of its own while the caller checks the data and makes the file (on the PDF
// printer, its document begun there with that image drawn); then printed with the file's data. The
// image is waited for before printing and on destruction; a document begun ahead and not printed is
// dropped.
class HojaInformativa {
public:
    explicit HojaInformativa(ImpresionHoja p_Impresion);
    ~HojaInformativa();
    HojaInformativa(const HojaInformativa&) = delete;
    HojaInformativa& operator=(const HojaInformativa&) = delete;

    // Prints the sheet; false with the reason in p_strMotivo. p_strPdf names the file made on the
    // PDF printer ("" on a system printer).
    bool booImprimir(const DatosHoja& p_Datos, QString& p_strMotivo, QString& p_strPdf);

private:
    ImpresionHoja m_impresion;
    std::unique_ptr<giix::ClsProcesadorImpresion> m_pi;
    bool m_iniciado = false;
    std::jthread m_imagen;
    // The surface the sheet's document was begun ahead on.
    giix::SuperficiePDF* m_adelanto = nullptr;
    bool m_carpetaPdfHecha = false; // the PDF folder was made for it
    bool m_impreso = false;
    // The pictures kept for the sheet, released once its last page is drawn.
    std::jthread m_soltarImagenes;
};

// The sheet made ready and printed at once.
bool booImprimirHojaInformativa(const ImpresionHoja& p_Impresion, const DatosHoja& p_Datos, QString& p_strMotivo,
                                QString& p_strPdf);

} // namespace kvm
