#include "HojaInformativa.h"

#include "ClsProcesadorImpresion.h"
#include "Impresoras.h"
#include "ValorVisor.h"
#include "SuperficieImpresora.h"
#include "clsCampoImpresion.h"
#include "clsListaImpresion.h"
#include "clsPaginaImpresion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvm {

namespace {

const QString kDocumentoHoja = QStringLiteral("HI347");
const QString kPagina = QStringLiteral("HI_1");
const QString kLista = QStringLiteral("LST_HI");
// The sheet's own boxes.
// 5104 is the envelope's mark, 5105 the special marks.
constexpr long kFichero = 5101, kTamano = 5102, kFecha = 5103, kHuella = 5104, kMarcasHoja = 5105, kNumero = 5106;
constexpr long kNif = 5121, kNombre = 5122, kDeclarados = 5123, kInmuebles = 5124, kImporte = 5125;

QString claveHoja(long contador)
{
    return QStringLiteral("K_") + QString::number(contador);
}

} // namespace

HojaInformativa::HojaInformativa(ImpresionHoja p_Impresion)
    : m_impresion(std::move(p_Impresion)), m_pi(std::make_unique<giix::ClsProcesadorImpresion>())
{
    m_iniciado = m_pi->booIniciar(m_impresion.db, m_impresion.idioma, kDocumentoHoja, m_impresion.carpetaImagenes,
                                  QStringLiteral("KVM34710"), m_impresion.versionMayor, m_impresion.versionMenor,
                                  m_impresion.revision);
    if (!m_iniciado)
        return;
    // The page's image as its printing will load it (the picture cache keeps it by content); a page
    // or image that is not there is left to the printing to report.
    QString ruta;
    for (const kv::CollectionPtr& paginas : {m_pi->colPaginasNormales(), m_pi->colPaginasAnexo()}) {
        try {
            if (ruta.isEmpty() && paginas && paginas->contains(kPagina))
                if (const auto pagina = paginas->item(kPagina).toObjectAs<giix::clsPaginaImpresion>())
                    ruta = pagina->strRutaPreimpreso(*m_pi);
        } catch (...) {
        }
    }
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
        return;
    // On the PDF printer the sheet's document is begun with its page image drawn (the image's
    // encoding is the longest step of the sheet); the page, when printed, takes it over if it is
    // drawn as foreseen.
    const auto cargar = [ruta]() -> std::shared_ptr<giix::ImagenImpresion> {
        try {
            auto imagen = giix::ImagenImpresion::cargar(ruta);
            if (imagen)
                imagen->preparar();
            return imagen;
        } catch (...) {
            return {};
        }
    };
    auto* pdf = dynamic_cast<giix::SuperficiePDF*>(giix::superficieImpresora());
    if (pdf && kvw::booEsImpresoraPdf(m_impresion.impresora)) {
        m_carpetaPdfHecha = !QFileInfo::exists(kvw::strCarpetaPdf());
        pdf->adelantarDocumento(cargar, kvw::strPdfParcialAnticipado());
        m_adelanto = pdf;
        return;
    }
    m_imagen = std::jthread([cargar] { (void)cargar(); });
}

HojaInformativa::~HojaInformativa()
{
    // A document begun ahead that the sheet did not take (it was not printed) is dropped, and the
    // PDF folder made for it only goes with it.
    if (!m_adelanto)
        return;
    if (giix::superficieImpresora() == m_adelanto)
        m_adelanto->descartarAdelanto();
    if (m_carpetaPdfHecha && !m_impreso)
        QDir().rmdir(kvw::strCarpetaPdf());
}

bool HojaInformativa::booImprimir(const DatosHoja& p_Datos, QString& p_strMotivo, QString& p_strPdf)
{
    p_strPdf.clear();
    m_impreso = true;
    if (m_imagen.joinable())
        m_imagen.join();
    if (!m_iniciado) {
        p_strMotivo = QStringLiteral("definiciones de impresión");
        return false;
    }
    giix::ClsProcesadorImpresion& pi = *m_pi;

    auto valores = kv::Collection::create();
    valores->add(p_Datos.fichero, claveHoja(kFichero));
    valores->add(QString::number(p_Datos.bytes), claveHoja(kTamano));
    valores->add(p_Datos.momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), claveHoja(kFecha));
    valores->add(p_Datos.marcas, claveHoja(kMarcasHoja));
    valores->add(p_Datos.hash, claveHoja(kHuella));
    valores->add(QString::number(p_Datos.declaraciones.size()), claveHoja(kNumero));
    auto filas = kv::Collection::create();
    for (const DatosHoja::Declaracion& d : p_Datos.declaraciones) {
        auto fila = kv::Collection::create();
        fila->add(d.nif, claveHoja(kNif));
        fila->add(d.nombre, claveHoja(kNombre));
        fila->add(QString::number(d.declarados), claveHoja(kDeclarados));
        fila->add(QString::number(d.inmuebles), claveHoja(kInmuebles));
        fila->add(pm::strImporte(d.importe), claveHoja(kImporte));
        filas->add(fila);
    }
    // Every box the page reads has a value, empty at least.
    if (const kv::CollectionPtr campos = pi.colCamposPagina(kPagina))
        for (const kv::Variant& v : *campos) {
            const QString k = claveHoja(v.toObjectAs<giix::clsCampoImpresion>()->lngContador);
            if (!valores->contains(k))
                valores->add(QString(), k);
        }
    auto datos = kv::Collection::create();
    datos->add(filas, QStringLiteral("DATOS"));
    datos->add(kv::Collection::create(), QStringLiteral("TOTALES"));
    auto listas = kv::Collection::create();
    listas->add(datos, kLista);

    const QString pdfAntes = kvw::strUltimoFicheroPdf();
    const giix::ProcesadorPtr modo = pi.objProcesadorImpresion_ModoImpresion(m_impresion.impresora);
    if (!modo) {
        p_strMotivo = m_impresion.impresora;
        return false;
    }
    const int cajas = m_impresion.cajas ? m_impresion.cajas() : 0;
    bool bien = modo->booImprimirPagina_y_Anexos(kPagina, valores, listas, false);
    // Every page is drawn: the page image is not drawn again in this run (its raster is released
    // while the document's end writes the fonts).
    m_soltarImagenes = giix::ImagenImpresion::soltarGuardadas();
    modo->FinalizarDocumento();
    pi.DestruirCarpetasTemporales();
    // A box of the print engine (a missing value, image or list) is a failed print.
    if (m_impresion.cajas && m_impresion.cajas() != cajas)
        bien = false;
    const QString pdf = kvw::strUltimoFicheroPdf();
    if (kvw::booEsImpresoraPdf(m_impresion.impresora) && pdf != pdfAntes)
        p_strPdf = pdf;
    if (!bien) {
        if (!p_strPdf.isEmpty())
            QFile::remove(p_strPdf);
        p_strPdf.clear();
        p_strMotivo = QStringLiteral("el motor de impresión avisó de un error (véase el registro)");
    }
    return bien;
}

bool booImprimirHojaInformativa(const ImpresionHoja& p_Impresion, const DatosHoja& p_Datos, QString& p_strMotivo,
                                QString& p_strPdf)
{
    return HojaInformativa(p_Impresion).booImprimir(p_Datos, p_strMotivo, p_strPdf);
}

} // namespace kvm
