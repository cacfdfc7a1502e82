// The process-wide printer surface, the picture loader and the PDF surface: its PDF documents on a
// PDF writer, those for a system printer on QPrinter.
#include "SuperficieImpresora.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QPrinterInfo>
#include <QSvgRenderer>

#include <algorithm>
#include <list>
#include <optional>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

#include "Impresoras.h"
#include "core/vb.h"
#include "platform/Processors.h"

namespace giix {

namespace {
std::shared_ptr<ISuperficieImpresora>& superficie()
{
    static std::shared_ptr<ISuperficieImpresora> s;
    return s;
}

constexpr double kTwipsPorPulgada = 1440.0;
// The margin of every side of the sheet, in millimetres.
constexpr double kMargenMm = 10.0;
constexpr double kTwipsPorPixel96 = 15.0;

bool esSVG(const QByteArray& datos)
{
    const QByteArray cabeza = datos.left(512).trimmed().toLower();
    return cabeza.startsWith("<svg") || (cabeza.startsWith("<?xml") && datos.left(4096).toLower().contains("<svg"));
}
// The root element's width or height in twips ("mm", "cm", "in", "pt", "pc", "px" or none); the
// view box's size in pixels when the attribute is missing or relative.
double longitudSVG(const QByteArray& datos, const char* atributo, double respaldo)
{
    const QString texto = QString::fromUtf8(datos.left(8192));
    const qsizetype raiz = texto.indexOf(QLatin1String("<svg"));
    const qsizetype fin = texto.indexOf(QLatin1Char('>'), raiz);
    if (raiz >= 0 && fin > raiz) {
        const QRegularExpression re(QStringLiteral("\\s%1\\s*=\\s*[\"']\\s*([0-9.]+)\\s*([a-z%]*)\\s*[\"']")
                                        .arg(QString::fromLatin1(atributo)));
        const auto m = re.match(texto.mid(raiz, fin - raiz));
        if (m.hasMatch()) {
            const double v = m.captured(1).toDouble();
            const QString u = m.captured(2);
            if (u.isEmpty() || u == QLatin1String("px"))
                return v * kTwipsPorPixel96;
            if (u == QLatin1String("mm"))
                return v / 25.4 * kTwipsPorPulgada;
            if (u == QLatin1String("cm"))
                return v / 2.54 * kTwipsPorPulgada;
            if (u == QLatin1String("in"))
                return v * kTwipsPorPulgada;
            if (u == QLatin1String("pt"))
                return v * 20;
            if (u == QLatin1String("pc"))
                return v * 240;
        }
    }
    return respaldo * kTwipsPorPixel96;
}
} // namespace

void EstablecerSuperficieImpresora(std::shared_ptr<ISuperficieImpresora> s)
{
    superficie() = std::move(s);
}

ISuperficieImpresora* superficieImpresora()
{
    return superficie().get();
}

ImagenImpresion::ImagenImpresion() = default;
ImagenImpresion::~ImagenImpresion() = default;

namespace {
// The pictures loaded last, by content: a page image printed on every page is read from its file
// each time but decoded (and, for SVG, rendered) once, and drawing the same QImage lets the PDF
// writer embed it once and refer to it from every page.
struct ImagenGuardada {
    QByteArray datos;
    std::shared_ptr<ImagenImpresion> imagen;
};
constexpr int kImagenesGuardadas = 4;
std::mutex g_mutexImagenes;
std::list<ImagenGuardada> g_imagenes; // most recently used first
} // namespace

std::shared_ptr<ImagenImpresion> ImagenImpresion::cargar(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray datos = f.readAll();
    std::lock_guard<std::mutex> lock(g_mutexImagenes);
    for (auto it = g_imagenes.begin(); it != g_imagenes.end(); ++it)
        if (it->datos == datos) {
            g_imagenes.splice(g_imagenes.begin(), g_imagenes, it);
            return it->imagen;
        }
    auto r = desdeDatos(datos);
    if (!r)
        return {};
    g_imagenes.push_front({datos, r});
    if (g_imagenes.size() > kImagenesGuardadas)
        g_imagenes.pop_back();
    return r;
}

std::jthread ImagenImpresion::soltarGuardadas()
{
    std::list<ImagenGuardada> guardadas;
    {
        std::lock_guard<std::mutex> lock(g_mutexImagenes);
        guardadas.swap(g_imagenes);
    }
    if (guardadas.empty())
        return {};
    try {
        return std::jthread([g = std::move(guardadas)]() mutable { g.clear(); });
    } catch (const std::system_error&) {
        return {}; // released here, as the list goes
    }
}

std::shared_ptr<ImagenImpresion> ImagenImpresion::desdeDatos(const QByteArray& datos)
{
    if (esSVG(datos)) {
        auto r = std::make_shared<ImagenImpresion>();
        r->m_svg = std::make_unique<QSvgRenderer>(datos);
        if (!r->m_svg->isValid())
            return {};
        // The root's width and height in their own units; user units are CSS pixels (96 per inch).
        const QSizeF caja = r->m_svg->viewBoxF().size();
        r->m_ancho = longitudSVG(datos, "width", caja.width());
        r->m_alto = longitudSVG(datos, "height", caja.height());
        return r;
    }
    QImage img;
    if (!img.loadFromData(datos))
        return {};
    return desdeImagen(img);
}

std::shared_ptr<ImagenImpresion> ImagenImpresion::desdeImagen(const QImage& img)
{
    if (img.isNull())
        return {};
    auto r = std::make_shared<ImagenImpresion>();
    r->m_raster = img;
    // twips = pixels / dots per inch x 1440; dots per inch = dots per metre x 0.0254.
    r->m_ancho = img.dotsPerMeterX() > 0 ? img.width() * kTwipsPorPulgada / (img.dotsPerMeterX() * 0.0254)
                                         : img.width() * kTwipsPorPixel96;
    r->m_alto = img.dotsPerMeterY() > 0 ? img.height() * kTwipsPorPulgada / (img.dotsPerMeterY() * 0.0254)
                                        : img.height() * kTwipsPorPixel96;
    return r;
}

bool ImagenImpresion::esNula() const
{
    return !m_svg && m_raster.isNull();
}

namespace {

// Fills a fresh image with white, in horizontal bands on a few threads when it is large. A page at
// 300 dpi is some 35 MB that the system hands over page by page as it is first written; those
// first writes, not the fill itself, are most of its cost, and they run side by side.
void blanquearEnBandas(QImage& imagen)
{
    constexpr qsizetype kBytesPorBanda = qsizetype(4) << 20;
    constexpr int kBandasMaximas = 4;
    const qsizetype bytes = imagen.sizeInBytes();
    const int bandas = static_cast<int>(std::min<qsizetype>(
        {kBandasMaximas, std::max<qsizetype>(1, bytes / kBytesPorBanda), qsizetype(platform::processorCount())}));
    if (bandas <= 1 || imagen.height() < bandas) {
        imagen.fill(Qt::white);
        return;
    }
    uchar* const bits = imagen.bits();
    const qsizetype linea = imagen.bytesPerLine();
    const int alto = imagen.height();
    const auto banda = [&](int i) {
        const int desde = alto * i / bandas, hasta = alto * (i + 1) / bandas;
        QImage(bits + desde * linea, imagen.width(), hasta - desde, linea, imagen.format()).fill(Qt::white);
    };
    std::vector<std::thread> hilos;
    hilos.reserve(static_cast<std::size_t>(bandas));
    int hechas = 1; // the first band is this thread's
    try {
        for (; hechas < bandas; ++hechas)
            hilos.emplace_back(banda, hechas);
    } catch (const std::system_error&) {
        // The bands without a thread are filled here.
    }
    banda(0);
    for (int i = hechas; i < bandas; ++i)
        banda(i);
    for (std::thread& h : hilos)
        h.join();
}

} // namespace

void ImagenImpresion::preparar() const
{
    if (m_svg && m_svgRaster.isNull()) {
        constexpr double kPixelesPorTwip = 300.0 / kTwipsPorPulgada;
        m_svgRaster = QImage(qMax(1, qRound(m_ancho * kPixelesPorTwip)), qMax(1, qRound(m_alto * kPixelesPorTwip)),
                             QImage::Format_RGB32);
        // Opaque: page images are drawn first, on a blank page.
        blanquearEnBandas(m_svgRaster);
        m_svgRaster.setDotsPerMeterX(11811);
        m_svgRaster.setDotsPerMeterY(11811);
        QPainter svg(&m_svgRaster);
        m_svg->render(&svg);
    }
}

void ImagenImpresion::dibujar(QPainter& p, const QRectF& destino, bool blancoTransparente) const
{
    preparar();
    const QImage& origen = m_svg ? m_svgRaster : m_raster;
    if (!blancoTransparente) {
        p.drawImage(destino, origen);
        return;
    }
    // No raster operations in PDF: white becomes transparent, the rest is drawn over the page.
    if (m_transparente.isNull()) {
        m_transparente = origen.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < m_transparente.height(); ++y) {
            auto* linea = reinterpret_cast<QRgb*>(m_transparente.scanLine(y));
            for (int x = 0; x < m_transparente.width(); ++x)
                if ((linea[x] & 0x00FFFFFF) == 0x00FFFFFF)
                    linea[x] = 0;
        }
    }
    p.drawImage(destino, m_transparente);
}

namespace {
QFont fuenteDe(const QString& nombre, double puntos)
{
    QFont f(nombre);
    f.setPointSizeF(puntos > 0 ? puntos : 1);
    return f;
}
} // namespace

// The resolution of a PDF document: QPrinter::HighResolution's for its PDF output.
constexpr int kResolucionPdf = 1200;

// A document's device, begun by the first painter on it, and its pixels per twip.
struct Documento {
    std::unique_ptr<QPagedPaintDevice> dispositivo;
    double escala = 1;
};

// A document for the PDF file `pdf`, or, when that is empty, for the system printer `impresora`.
// The PDF is written by the PDF engine QPrinter's PDF output uses, without the print system that
// making a QPrinter loads and asks (its plugin, libraries and server). The page is laid out as the
// forms are: 190 by 277 mm from their top-left corner, with 10 mm margins on A4 the page stands
// centred on the sheet, inside what a printer can print; painting starts inside the margins.
Documento nuevoDocumento(const QString& pdf, const QString& impresora, const QString& titulo,
                         QPageLayout::Orientation orientacion)
{
    Documento d;
    if (!pdf.isEmpty()) {
        auto escritor = std::make_unique<QPdfWriter>(pdf);
        escritor->setResolution(kResolucionPdf);
        escritor->setTitle(titulo);
        d.escala = escritor->resolution() / kTwipsPorPulgada;
        d.dispositivo = std::move(escritor);
    } else {
        auto sistema = std::make_unique<QPrinter>(QPrinter::HighResolution);
        sistema->setPrinterName(impresora);
        sistema->setDocName(titulo);
        sistema->setFullPage(false);
        d.escala = sistema->resolution() / kTwipsPorPulgada;
        d.dispositivo = std::move(sistema);
    }
    d.dispositivo->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacion,
                                             QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm),
                                             QPageLayout::Millimeter));
    return d;
}

QPageLayout::Orientation orientacionDe(qint32 orientacion)
{
    return orientacion == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

struct SuperficiePDF::Estado {
    std::unique_ptr<QPagedPaintDevice> dispositivo;
    std::unique_ptr<QPainter> pintor;
    double escala = 1; // device pixels per twip
    // Stands for the printer in measures asked before a document begins: a PDF writer never begun,
    // which writes nothing; made once.
    std::unique_ptr<QPdfWriter> referencia;
    QString pdfDestino; // the PDF of the document being written, and where it is written meanwhile
    QString pdfParcial;

    // A font set, with its family, its metrics at one resolution and whether the text last measured
    // in it has ink: every value printed asks for them (the engine sets the form's font, tests its
    // family, falls back to another font and measures "[" in it), and matching a font is costly.
    struct Fuente {
        QString nombre;
        double puntos = -1;
        QFont fuente;
        QString familia;
        int dpiMetricas = 0;
        std::optional<QFontMetricsF> metricas;
        std::optional<QString> textoMedido; // valid while the metrics are
        bool tinta = false;
    };
    // The fonts set last, the current one first: the engine's fallback makes a value's printing go
    // from one font to another and back.
    static constexpr int kFuentesGuardadas = 4;
    std::list<Fuente> fuentes;

    bool activo() const { return pintor && pintor->isActive(); }
    Fuente& actual()
    {
        if (fuentes.empty())
            fuentes.emplace_front();
        return fuentes.front();
    }
    const QFont& fuenteActual(const QString& n, double p)
    {
        auto it = fuentes.begin();
        while (it != fuentes.end() && (it->puntos != p || it->nombre != n))
            ++it;
        if (it != fuentes.end()) {
            fuentes.splice(fuentes.begin(), fuentes, it);
        } else {
            Fuente f;
            f.nombre = n;
            f.puntos = p;
            f.fuente = fuenteDe(n, p);
            fuentes.push_front(std::move(f));
            if (fuentes.size() > kFuentesGuardadas)
                fuentes.pop_back();
        }
        return fuentes.front().fuente;
    }
    const QFontMetricsF& metricasEn(QPaintDevice* d)
    {
        Fuente& f = actual();
        if (!f.metricas || d->logicalDpiY() != f.dpiMetricas) {
            f.metricas.emplace(f.fuente, d);
            f.dpiMetricas = d->logicalDpiY();
            f.textoMedido.reset();
        }
        return *f.metricas;
    }
    // Whether the text has ink in the current font on the device (its bounding box has a height).
    bool tintaEn(QPaintDevice* d, const QString& texto)
    {
        const QFontMetricsF& m = metricasEn(d);
        Fuente& f = actual();
        if (f.textoMedido != texto) {
            f.tinta = m.boundingRect(texto).height() > 0;
            f.textoMedido = texto;
        }
        return f.tinta;
    }
};

SuperficiePDF::SuperficiePDF(QString nombreImpresora, std::function<QString()> nombrarFichero)
    : SuperficiePDF(QStringList{nombreImpresora}, nombreImpresora, nombreImpresora, std::move(nombrarFichero))
{
}

SuperficiePDF::SuperficiePDF(QStringList impresoras, QString actual, QString nombrePdf,
                             std::function<QString()> nombrarFichero)
    : m_e(std::make_unique<Estado>())
    , m_impresoras(std::move(impresoras))
    , m_nombre(std::move(actual))
    , m_nombrePdf(std::move(nombrePdf))
    , m_nombrar(std::move(nombrarFichero))
{
}

SuperficiePDF::SuperficiePDF(std::function<std::pair<QStringList, QString>()> buscarImpresoras, QString nombrePdf,
                             std::function<QString()> nombrarFichero)
    : SuperficiePDF(QStringList(), QString(), std::move(nombrePdf), std::move(nombrarFichero))
{
    m_buscarImpresoras = std::move(buscarImpresoras);
}

void SuperficiePDF::asegurarImpresoras() const
{
    if (!m_buscarImpresoras)
        return;
    const auto buscar = std::move(m_buscarImpresoras);
    m_buscarImpresoras = nullptr;
    QString porDefecto;
    std::tie(m_impresoras, porDefecto) = buscar();
    if (!m_elegida || !m_impresoras.contains(m_nombre))
        m_nombre = porDefecto;
}

void SuperficiePDF::asegurarActual() const
{
    if (!m_elegida)
        asegurarImpresoras();
}

QStringList SuperficiePDF::impresoras() const
{
    asegurarImpresoras();
    return m_impresoras;
}

QString SuperficiePDF::impresoraActual() const
{
    asegurarActual();
    return m_nombre;
}

void SuperficiePDF::seleccionarImpresora(const QString& nombre)
{
    asegurarImpresoras();
    if (m_impresoras.contains(nombre)) {
        m_nombre = nombre;
        m_elegida = true;
    }
}

bool SuperficiePDF::seleccionarSinBuscar(const QString& nombre)
{
    if (m_nombrePdf.isEmpty() || vb::UCase(vb::Trim(nombre)) != vb::UCase(vb::Trim(m_nombrePdf)))
        return false;
    // A list already asked for holds the PDF printer only when the surface was given it so.
    if (!m_buscarImpresoras && !m_impresoras.contains(m_nombrePdf))
        return false;
    m_nombre = m_nombrePdf;
    m_elegida = true;
    return true;
}

// A document begun ahead: its PDF writer, painter and file, and what it was begun with. The thread
// alone touches it until it is joined.
struct SuperficiePDF::Adelanto {
    std::function<std::shared_ptr<ImagenImpresion>()> cargar;
    std::shared_ptr<ImagenImpresion> imagen;
    Documento documento;
    std::unique_ptr<QPainter> pintor;
    QString parcial;
    qint32 orientacion = 1;
    QString titulo;
    bool dibujado = false;
    std::thread hilo;

    void empezar()
    {
        try {
            imagen = cargar();
            if (!imagen || imagen->esNula())
                return;
            imagen->preparar();
            documento = nuevoDocumento(parcial, QString(), titulo, orientacionDe(orientacion));
            pintor = std::make_unique<QPainter>();
            if (!pintor->begin(documento.dispositivo.get()))
                return;
            const double escala = documento.escala;
            imagen->dibujar(*pintor, QRectF(0, 0, imagen->anchoTwips() * escala, imagen->altoTwips() * escala), false);
            dibujado = true;
        } catch (...) {
        }
    }
    void esperar()
    {
        if (hilo.joinable())
            hilo.join();
    }
    // Ends its document and removes its file.
    void descartar()
    {
        esperar();
        if (pintor && pintor->isActive())
            pintor->end();
        pintor.reset();
        documento.dispositivo.reset();
        QFile::remove(parcial);
    }
};

SuperficiePDF::~SuperficiePDF()
{
    descartarAdelanto();
    finDocumento();
}

void SuperficiePDF::adelantarDocumento(std::function<std::shared_ptr<ImagenImpresion>()> imagen, const QString& parcial)
{
    if (m_adelanto || m_e->activo() || !imagen || parcial.isEmpty())
        return;
    auto a = std::make_unique<Adelanto>();
    a->cargar = std::move(imagen);
    a->parcial = parcial;
    a->orientacion = m_orientacion;
    a->titulo = m_titulo;
    try {
        a->hilo = std::thread([p = a.get()] { p->empezar(); });
    } catch (const std::system_error&) {
        return;
    }
    m_adelanto = std::move(a);
}

void SuperficiePDF::descartarAdelanto()
{
    if (m_adelanto)
        std::exchange(m_adelanto, nullptr)->descartar();
}

bool SuperficiePDF::booTomarAdelanto(const ImagenImpresion& imagen, double x, double y, double ancho, double alto,
                                     bool blancoTransparente)
{
    if (!m_adelanto || m_e->activo())
        return false;
    m_adelanto->esperar();
    asegurarActual();
    if (!m_adelanto->dibujado || m_adelanto->imagen.get() != &imagen || x != 0 || y != 0 || ancho != 0 || alto != 0
        || blancoTransparente || m_nombre != m_nombrePdf || m_orientacion != m_adelanto->orientacion
        || m_titulo != m_adelanto->titulo) {
        descartarAdelanto();
        return false;
    }
    const std::unique_ptr<Adelanto> a = std::move(m_adelanto);
    const QString fichero = m_nombrar();
    m_documentos << fichero;
    m_e->pdfDestino = fichero;
    m_e->pdfParcial = a->parcial;
    m_e->dispositivo = std::move(a->documento.dispositivo);
    m_e->pintor = std::move(a->pintor);
    m_e->escala = a->documento.escala;
    m_saltoPendiente = false;
    return true;
}

QPainter& SuperficiePDF::pintor()
{
    const auto orientacion = orientacionDe(m_orientacion);
    if (!m_e->activo()) {
        descartarAdelanto();
        asegurarActual();
        QString pdf;
        if (m_nombre == m_nombrePdf) {
            const QString fichero = m_nombrar();
            m_documentos << fichero;
            // Written under a hidden name; the PDF takes its name at the end of the document.
            m_e->pdfDestino = fichero;
            m_e->pdfParcial = kvw::strPdfParcial(fichero);
            pdf = m_e->pdfParcial;
        }
        Documento d = nuevoDocumento(pdf, m_nombre, m_titulo, orientacion);
        m_e->dispositivo = std::move(d.dispositivo);
        m_e->escala = d.escala;
        m_e->pintor = std::make_unique<QPainter>();
        m_e->pintor->begin(m_e->dispositivo.get());
        m_saltoPendiente = false;
    } else if (m_saltoPendiente) {
        m_e->dispositivo->setPageOrientation(orientacion);
        m_e->dispositivo->newPage();
        m_saltoPendiente = false;
    }
    return *m_e->pintor;
}

void SuperficiePDF::establecerFuente(const QString& nombre, double puntos)
{
    m_fuente = nombre;
    m_puntos = puntos;
}

QString SuperficiePDF::fuenteUsada() const
{
    m_e->fuenteActual(m_fuente, m_puntos);
    Estado::Fuente& f = m_e->actual();
    if (f.familia.isEmpty())
        f.familia = QFontInfo(f.fuente).family();
    return f.familia;
}

double SuperficiePDF::altoTexto(const QString& texto) const
{
    // Measured for the document's resolution, like the text the document draws.
    QPaintDevice* dispositivo = m_e->dispositivo.get();
    double escala = m_e->escala;
    if (!dispositivo) {
        if (!m_e->referencia) {
            m_e->referencia = std::make_unique<QPdfWriter>(QString());
            m_e->referencia->setResolution(kResolucionPdf);
        }
        dispositivo = m_e->referencia.get();
        escala = m_e->referencia->resolution() / kTwipsPorPulgada;
    }
    m_e->fuenteActual(m_fuente, m_puntos);
    const bool tinta = m_e->tintaEn(dispositivo, texto);
    return tinta ? m_e->metricasEn(dispositivo).height() / escala : 0;
}

void SuperficiePDF::dibujarTexto(double x, double y, const QString& texto)
{
    QPainter& p = pintor();
    p.setFont(m_e->fuenteActual(m_fuente, m_puntos));
    p.setPen(QColor(m_color));
    const QFontMetricsF& m = m_e->metricasEn(m_e->dispositivo.get());
    p.drawText(QPointF(x * m_e->escala, y * m_e->escala + m.ascent()), texto);
}

void SuperficiePDF::dibujarImagen(const ImagenImpresion& imagen, double x, double y, double ancho, double alto,
                                  bool blancoTransparente)
{
    if (booTomarAdelanto(imagen, x, y, ancho, alto, blancoTransparente))
        return;
    QPainter& p = pintor();
    const double w = ancho > 0 ? ancho : imagen.anchoTwips();
    const double h = alto > 0 ? alto : imagen.altoTwips();
    imagen.dibujar(p, QRectF(x * m_e->escala, y * m_e->escala, w * m_e->escala, h * m_e->escala), blancoTransparente);
}

void SuperficiePDF::finDocumento()
{
    const bool terminado = m_e->activo() && m_e->pintor->end();
    m_e->dispositivo.reset();
    if (!m_e->pdfParcial.isEmpty()) {
        (void)kvw::booPublicarPdf(m_e->pdfParcial, m_e->pdfDestino, terminado);
        m_e->pdfParcial.clear();
        m_e->pdfDestino.clear();
    }
    m_saltoPendiente = false;
}

void CargarSistemaImpresion()
{
    // Where Qt itself looks for them; a library loaded here stays loaded, as plugins do.
    for (const QString& base : QCoreApplication::libraryPaths()) {
        const QFileInfoList ficheros = QDir(base + QStringLiteral("/printsupport")).entryInfoList(QDir::Files);
        for (const QFileInfo& f : ficheros)
            if (QLibrary::isLibrary(f.fileName()))
                QLibrary(f.canonicalFilePath()).load();
    }
}

void InstalarSuperficieImpresoras()
{
    const QString pdf = kvw::strImpresoraPdf();
    // The system is asked for its printers when the surface is first used: that loads the print
    // system's libraries and asks its server, which a program start need not wait for.
    EstablecerSuperficieImpresora(std::make_shared<SuperficiePDF>(
        [pdf] {
            const QStringList impresoras = kvw::ImpresorasDisponibles();
            const QString porDefecto = QPrinterInfo::defaultPrinterName();
            return std::make_pair(
                impresoras, impresoras.contains(porDefecto) && !porDefecto.isEmpty() ? porDefecto : pdf);
        },
        pdf, [] { return kvw::strNuevoFicheroPdf(); }));
}

} // namespace giix
