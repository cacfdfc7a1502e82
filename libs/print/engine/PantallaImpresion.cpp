// Screen drawing of stored pages and the lookup of pre-printed images.
#include "PantallaImpresion.h"

#include "B_FUN_IMAGEN.h"
#include "GIIX.h"
#include "KUN_FIC.h"
#include "RegistrosImpresion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>

namespace giix {

namespace {
constexpr double kTwipsPorPixel = 15.0;

bool existe(const QString& ruta, const CarpetasPermitidas& permitidas)
{
    return kun::booExisteFichero(ruta) && permitidas.booPermitida(ruta);
}
} // namespace

bool CarpetasPermitidas::booPermitida(const QString& ruta) const
{
    if (carpetas.isEmpty())
        return true;
    const QString real = QFileInfo(kun::strRutaLocal(ruta)).canonicalFilePath();
    if (real.isEmpty())
        return false;
    for (const QString& c : carpetas) {
        const QString raiz = QFileInfo(c).canonicalFilePath();
        if (!raiz.isEmpty() && real.startsWith(raiz + QLatin1Char('/')))
            return true;
    }
    return false;
}

void PictureBoxImagen::CargarImagen(const ImagenImpresion& imagen)
{
    m_imagen = QImage(qMax(1, qRound(imagen.anchoTwips() / kTwipsPorPixel)),
                      qMax(1, qRound(imagen.altoTwips() / kTwipsPorPixel)), QImage::Format_RGB32);
    m_imagen.fill(Qt::white);
    QPainter p(&m_imagen);
    imagen.dibujar(p, QRectF(0, 0, m_imagen.width(), m_imagen.height()), false);
}

void PictureBoxImagen::DibujarTexto(qint32 x, qint32 y, const QString& texto, const QString& fuente, double puntos,
                                    QRgb color)
{
    if (m_imagen.isNull())
        return;
    QPainter p(&m_imagen);
    QFont f(fuente);
    f.setPixelSize(qMax(1, qRound(puntos * 20 / kTwipsPorPixel)));
    p.setFont(f);
    p.setPen(QColor(color));
    p.drawText(QPointF(x / kTwipsPorPixel, y / kTwipsPorPixel + p.fontMetrics().ascent()), texto);
}

void PictureBoxImagen::DibujarImagen(const ImagenImpresion& imagen, qint32 x, qint32 y, qint32 ancho, qint32 alto)
{
    if (m_imagen.isNull())
        return;
    QPainter p(&m_imagen);
    const double w = ancho > 0 ? ancho : imagen.anchoTwips();
    const double h = alto > 0 ? alto : imagen.altoTwips();
    imagen.dibujar(p, QRectF(x / kTwipsPorPixel, y / kTwipsPorPixel, w / kTwipsPorPixel, h / kTwipsPorPixel), false);
}

QString strResolverSinMayusculas(const QString& carpeta, const QString& relativa)
{
    QString actual = carpeta;
    const QStringList partes = kun::strRutaLocal(relativa).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& parte : partes) {
        const QDir d(actual);
        QString hallado;
        for (const QString& entrada : d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entrada.compare(parte, Qt::CaseInsensitive) == 0) {
                hallado = entrada;
                if (entrada == parte)
                    break;
            }
        }
        if (hallado.isEmpty())
            return {};
        actual = d.filePath(hallado);
    }
    return QFileInfo(actual).isFile() ? actual : QString();
}

void EscribirValorEnPicBox(IPictureBox& pic, qint32 x, qint32 y, const QString& valor, const QString& tipo)
{
    booPaso(QStringLiteral("EscribirValorEnPicBox"), [&] {
        if (tipo == QLatin1String("MBO")) {
            pic.DibujarTexto(x, y - 40, valor, QStringLiteral("Impact"), 14, qRgb(128, 128, 128));
            return;
        }
        QString texto = valor;
        texto.replace(QLatin1Char('#'), QLatin1Char('\''));
        for (qsizetype i = 0; i < texto.size(); ++i)
            pic.DibujarTexto(x + 96 * static_cast<qint32>(i), y - 40, QString(texto.at(i)), QStringLiteral("Courier New"),
                             8, qRgb(0, 0, 0));
    });
}

QString strSubRutaFicheroImagen(const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina)
{
    QString r;
    booPaso(QStringLiteral("strSubRutaFicheroImagen"), [&] {
        const QString app = vb::UCase(vb::Trim(strPropiedadObjeto(doc, QStringLiteral("CODIGO_APLICACION"))));
        const QString version = vb::UCase(vb::Trim(strPropiedadObjeto(doc, QStringLiteral("VERSION_APLICACION"))));
        const QString fichero = vb::UCase(vb::Trim(
            kun::strExtraerNombreFichero(kun::strRutaLocal(strPropiedadPagina(pagina, QStringLiteral("PREIMPRESO_WMF"))))));
        r = kun::strComponerRuta(kun::strComponerRuta(app, version), fichero);
        if (app.isEmpty() && version.isEmpty())
            r = fichero;
    });
    return r;
}

bool booObtenerPreimpreso(const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina, const QString& carpeta,
                          QString& encontrado, bool soloCarpeta, const CarpetasPermitidas& permitidas)
{
    encontrado.clear();
    bool ok = false;
    booPaso(QStringLiteral("booObtenerPreimpreso"), [&] {
        if (!soloCarpeta) {
            const QString guardada = kun::strRutaLocal(strPropiedadPagina(pagina, QStringLiteral("PREIMPRESO_WMF")));
            if (!vb::Trim(guardada).isEmpty() && existe(guardada, permitidas)) {
                encontrado = guardada;
                ok = true;
                return;
            }
        }
        const QString candidata = strResolverSinMayusculas(carpeta, strSubRutaFicheroImagen(doc, pagina));
        if (!candidata.isEmpty() && existe(candidata, permitidas)) {
            encontrado = candidata;
            ok = true;
        }
    });
    return ok;
}

bool booEstablecerPreimpreso(const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina, const QString& carpeta,
                             const QString& alternativa, QString& elegida, bool& alternativaUsada, bool soloCarpeta,
                             const CarpetasPermitidas& permitidas)
{
    elegida.clear();
    alternativaUsada = false;
    bool ok = false;
    booPaso(QStringLiteral("booEstablecerPreimpreso"), [&] {
        if (booObtenerPreimpreso(doc, pagina, carpeta, elegida, soloCarpeta, permitidas)) {
            ok = true;
            return;
        }
        MsgBoxGIIX(QStringLiteral("No se pudo localizar el preimpreso '") + strSubRutaFicheroImagen(doc, pagina)
                   + QStringLiteral("'."));
        if (!alternativa.isEmpty() && kun::booExisteFichero(alternativa)) {
            elegida = alternativa;
            alternativaUsada = true;
            ok = true;
        }
    });
    return ok;
}

bool booCargarImpresoEnPictureBox(IPictureBox& pic, const kv::CollectionPtr& doc, QString imagen,
                                  const kv::CollectionPtr& pagina, const QString& carpeta, const QString& alternativa,
                                  bool soloCarpeta, const CarpetasPermitidas& permitidas)
{
    bool ok = false;
    booPaso(QStringLiteral("booCargarImpresoEnPictureBox"), [&] {
        if (soloCarpeta)
            imagen.clear();
        QString cargar = imagen;
        bool alternativaUsada = false;
        if (pagina && imagen.isEmpty()
            && !booEstablecerPreimpreso(doc, pagina, carpeta, alternativa, cargar, alternativaUsada, soloCarpeta,
                                        permitidas))
            return;
        if (!existe(kun::strRutaLocal(cargar), permitidas)) {
            MsgBoxGIIX(QStringLiteral("No se encuentra la imagen a cargar: '") + imagen + QStringLiteral("'."));
            return;
        }
        const auto fondo = ImagenImpresion::cargar(kun::strRutaLocal(cargar));
        if (!fondo)
            throw vb::Error(481, QStringLiteral("Imagen no válida"));
        pic.CargarImagen(*fondo);
        if (pagina)
            CargarCamposPic(pic, doc, pagina, alternativaUsada, permitidas);
        ok = true;
    });
    return ok;
}

void CargarCamposPic(IPictureBox& pic, const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina,
                     bool alternativaUsada, const CarpetasPermitidas& permitidas)
{
    booPaso(QStringLiteral("CargarCamposPic"), [&] {
        QString ultimoTipo;
        if (pagina && pagina->contains(QStringLiteral("CAMPOS"))) {
            for (const kv::Variant& v : *pagina->collection(QStringLiteral("CAMPOS"))) {
                const auto campo = v.toObjectAs<kv::Collection>();
                const qint32 x = vb::CLng(vb::Val(strPropiedadObjeto(campo, QStringLiteral("PX"))));
                const qint32 y = vb::CLng(vb::Val(strPropiedadObjeto(campo, QStringLiteral("PY"))));
                const QString tipo = strPropiedadObjeto(campo, QStringLiteral("TIPO"));
                const QString valor = strPropiedadObjeto(campo, QStringLiteral("VALOR"));
                ultimoTipo = tipo;
                if (tipo == QLatin1String("BMP")) {
                    const QString ruta = kun::strRutaLocal(valor);
                    if (!existe(ruta, permitidas))
                        continue;
                    if (const auto img = ImagenImpresion::cargar(ruta)) {
                        qint32 ancho = 0;
                        qint32 alto = 0;
                        booDescomponerNombreBMP(ruta, ancho, alto);
                        pic.DibujarImagen(*img, x, y, ancho, alto);
                    }
                } else {
                    EscribirValorEnPicBox(pic, x, y, valor, tipo);
                }
            }
        }
        if (alternativaUsada)
            EscribirValorEnPicBox(pic, 10, 10,
                                  QStringLiteral("Preimpreso no localizado: ") + strSubRutaFicheroImagen(doc, pagina)
                                      + QStringLiteral("."),
                                  ultimoTipo);
    });
}

} // namespace giix
