// B_PRINTER: printer selection, page preparation and drawing on the process-wide surface.
#include "B_PRINTER.h"

#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "GIIX.h"
#include "KUN_FIC.h"
#include "SuperficieImpresora.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace giix {

namespace {
// Selects and sets up the printer and draws backgrounds, pictures and values on one process-wide
// surface. The drawing functions get that surface through requerida, which throws when there is
// none, and run inside booPaso, whose false result becomes the caller's fallo where there is one.
// Impresora_ImprimirValor is the entry for page fields and passes image fields on to
// Impresora_ImprimirImagen. Font and text colour belong to the shared surface, so what one value
// sets stays in force until another call changes it.
ISuperficieImpresora& requerida()
{
    ISuperficieImpresora* s = superficieImpresora();
    if (!s)
        throw vb::Error(482, QStringLiteral("Error de impresora."));
    return *s;
}
} // namespace

bool booSeleccionarImpresora(const QString& nombre)
{
    bool ok = false;
    booPaso(QStringLiteral("Error Impresora"), [&] {
        // The surface is asked for directly, not through requerida, so having none gives a plain
        // false instead of an error.
        ISuperficieImpresora* s = superficieImpresora();
        if (!s)
            return;
        // A printer the surface always has (the PDF one) needs no list of the system's printers:
        // asking for it loads the print system and calls its server.
        if (s->seleccionarSinBuscar(nombre)) {
            ok = true;
            return;
        }
        if (s->impresoras().isEmpty())
            return;
        // Set before the search: from here on a printer exists, and a name that matches none still
        // counts as success.
        ok = true;
        const QString buscado = vb::UCase(vb::Trim(nombre));
        if (buscado.isEmpty() || vb::UCase(vb::Trim(s->impresoraActual())) == buscado)
            return;
        for (const QString& i : s->impresoras()) {
            if (vb::UCase(vb::Trim(i)) == buscado) {
                // The printer's listed spelling is passed on, since the match ignored case and
                // outer blanks.
                s->seleccionarImpresora(i);
                break;
            }
        }
    });
    return ok;
}

bool booInicializarImpresora(const QString& nombre, qint32 orientacion)
{
    if (!booSeleccionarImpresora(nombre))
        return false;
    booPaso(QStringLiteral("Inicializar Impresora"), [&] {
        Impresora_PrepararPagina();
        EstablecerOrientacion(orientacion);
    });
    // The result tells whether a printer could be selected; a failed preparation does not change
    // it.
    return true;
}

void EstablecerOrientacion(qint32 orientacion)
{
    try {
        if (orientacion != 1 && orientacion != 2)
            return;
        ISuperficieImpresora& s = requerida();
        // Set only on a real change. Errors, a missing surface among them, are swallowed without a
        // box.
        if (s.orientacion() != orientacion)
            s.establecerOrientacion(orientacion);
    } catch (...) {
    }
}

void Impresora_PrepararPagina()
{
    // Twips, transparent text and no bold are the surface's own and only way of drawing.
}

void Impresora_NuevaPagina(bool& fallo)
{
    if (!booPaso(QStringLiteral("Impresora_NuevaPagina"), [&] { requerida().nuevaPagina(); }))
        fallo = true;
    Impresora_PrepararPagina();
}

void Impresora_FinDocumento()
{
    booPaso(QStringLiteral("Impresora_FinDocumento"), [&] { requerida().finDocumento(); });
}

void Impresora_ImprimirPreimpreso(const QString& ruta, bool& fallo)
{
    if (!booPaso(QStringLiteral("Impresora_ImprimirPreimpreso"), [&] {
            // A missing file does not raise fallo, so the page goes on without its background. A
            // file that exists but does not load throws below, and that does raise it.
            if (!kun::booExisteFichero(ruta)) {
                MsgBoxGIIX(QStringLiteral("Imprimir Preimpreso: No se encuentra: '") + ruta + QStringLiteral("'."));
                return;
            }
            const auto imagen = ImagenImpresion::cargar(ruta);
            if (!imagen)
                throw vb::Error(481, QStringLiteral("Imagen no válida"));
            // A width and height of 0 mean the image's own size.
            requerida().dibujarImagen(*imagen, 0, 0, 0, 0, false);
        }))
        fallo = true;
}

void Impresora_ImprimirImagen(const QString& ruta, qint32 x, qint32 y, const CarpetasPermitidas& permitidas)
{
    booPaso(QStringLiteral("Impresora_ImprimirImagen"), [&] {
        // Tested before the existence check, so a path outside the folders gives a log line and no
        // box.
        if (!permitidas.booPermitida(ruta)) {
            // The log lives for this one call: it holds the line below, or nothing when the log
            // switch is off.
            kv::CollectionPtr log;
            AgregarErrorLog(QStringLiteral("Imagen fuera de las carpetas permitidas, no se imprime: '") + ruta
                                + QStringLiteral("'."),
                            QStringLiteral("Impresora_ImprimirImagen"), log, false);
            GrabarFicheroLog(log, QStringLiteral("GIIX-IMPRESION"));
            return;
        }
        if (!kun::booExisteFichero(ruta)) {
            MsgBoxGIIX(QStringLiteral("Imprimir Imagen: '") + ruta + QStringLiteral("'."));
            return;
        }
        const auto imagen = ImagenImpresion::cargar(ruta);
        if (!imagen)
            throw vb::Error(481, QStringLiteral("Imagen no válida"));
        qint32 ancho = 0;
        qint32 alto = 0;
        // The result can be ignored because a name without a size leaves both numbers at 0.
        // "ZELBMPRBC_1_2400_600.BMP" gives width 2400 and height 600.
        booDescomponerNombreBMP(ruta, ancho, alto);
        requerida().dibujarImagen(*imagen, x, y, ancho, alto, false);
    });
}

void Impresora_ImprimirPictureConTransparencia(const ImagenImpresion& imagen, qint32 x, qint32 y)
{
    booPaso(QStringLiteral("Impresora_ImprimirPictureConTransparencia"),
            [&] { requerida().dibujarImagen(imagen, x, y, 0, 0, true); });
}

void Impresora_ImprimirValor(ClsProcesadorImpresion& pi, qint32 x, qint32 y, const QString& tipo, const QString& valor,
                             const CarpetasPermitidas& permitidas)
{
    booPaso(QStringLiteral("Impresora_ImprimirValor"), [&] {
        ISuperficieImpresora& s = requerida();
        const QString clase = vb::UCase(vb::Trim(tipo));
        const auto puntos = static_cast<double>(static_cast<float>(pi.dblTamanoLetra()));
        s.establecerFuente(pi.strTipoLetra(), puntos);
        // The surface may use another font than the one asked for. A longer name is accepted, so
        // "Courier New" satisfies "COURIER"; anything else falls back to COURIER at the same size.
        if (!vb::UCase(vb::Trim(s.fuenteUsada())).startsWith(vb::UCase(vb::Trim(pi.strTipoLetra()))))
            s.establecerFuente(QStringLiteral("COURIER"), puntos);
        // Measured before "MBO" changes the font, so marks and plain texts share the same offset.
        // A height of 200 gives 161 - 200 = -39, and the value is drawn at y + 10 - 39 = y - 29.
        const qint32 desplazamiento = vb::CLng(161 - s.altoTexto(QStringLiteral("[")));
        // Added in 64 bits so that a y near the 32-bit limit does not overflow.
        const qint64 py = static_cast<qint64>(y) + 10 + desplazamiento;
        if (clase == QLatin1String("MBO")) {
            s.establecerColorTexto(qRgb(128, 128, 128));
            s.establecerFuente(QStringLiteral("Impact"), 14);
        }
        if (clase == QLatin1String("BMP")) {
            const QString ruta = vb::Trim(valor);
            if (!ruta.isEmpty())
                Impresora_ImprimirImagen(ruta, x, static_cast<qint32>(py), permitidas);
        } else {
            QString texto = valor;
            texto.replace(QLatin1Char('#'), QLatin1Char('\''));
            s.dibujarTexto(x, static_cast<double>(py), texto);
        }
        // The colour would carry over to later values, which do not set one; the font needs no
        // reset because each value sets its own first.
        if (clase == QLatin1String("MBO"))
            s.establecerColorTexto(qRgb(0, 0, 0));
    });
}

} // namespace giix
