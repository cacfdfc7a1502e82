// The printed record listing of the viewer.
#include "ListadoVisor.h"

#include "KUN_IMP.h"
#include "KUN_STR.h"
#include "KUN_FOR.h"
#include "PrinterObject.h"
#include "clsVisor.h"
#include "core/Currency.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>

namespace visor {

namespace {

const QString kImporte = QStringLiteral("IMPORTE");

// The leading number of a type text; 0 when it does not start with a digit.
int intNivel(const QString& tipo)
{
    int n = 0;
    for (QChar c : tipo) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QString numeroLlano(double valor)
{
    return vb::CStr(valor);
}

} // namespace

long lngLongitudCampo(const QString& p_strTipo, long p_lngLongitud)
{
    if (p_strTipo.contains(kImporte))
        return p_lngLongitud + p_lngLongitud / 3 + 1;
    return p_lngLongitud;
}

void CargarTiposVisor(kv::Collection& p_col)
{
    for (const char* t : {"IMPORTE", "NUMERO", "CODIGO_DER", "CODIGO_IZQ", "NUMERO_CERO", "FILLER", "OCULTO"})
        p_col.add(QString::fromLatin1(t));
}

QStringList lstPiezasTipoVisor(const QString& p_strTipoVisor)
{
    QStringList piezas = kun::lstDescomponerCadena(p_strTipoVisor, QStringLiteral(","), 0, true).mid(0, 10);
    piezas.removeAll(QString());
    return piezas;
}

QString strFormateoValor(kv::Collection& p_colFormato, int p_intPosicion)
{
    vb::Trap trap(QStringLiteral("Formateo Valor"));
    QString celda;
    trap.step([&] {
        const auto def = p_colFormato.collection(p_intPosicion);
        const QString tipoVisor = def->item(13).toString();
        const long ancho = lngLongitudCampo(tipoVisor, def->item(5).toLong());
        QStringList piezas = lstPiezasTipoVisor(tipoVisor);
        if (piezas.isEmpty())
            piezas << tipoVisor;
        QString ultima;
        for (const QString& p : piezas) {
            ultima = vb::UCase(p);
            if (ultima == QLatin1String("FILLER") || ultima == QLatin1String("OCULTO"))
                return;
        }
        const qint16 alineacion = ultima.contains(kImporte) ? kun::jusIzquierda : kun::jusDerecha;
        celda = kun::strJustificar(vb::Trim(def->item(9).toString()), kun::jusTexto, alineacion, ancho);
    });
    return trap.ok() ? celda : QString();
}

QString strFormatearCelda(const QString& p_strValor, const QString& p_strTipoVisor, long p_lngAncho)
{
    const QStringList piezas = lstPiezasTipoVisor(p_strTipoVisor);
    kv::Collection tipos;
    CargarTiposVisor(tipos);
    QString decide;
    bool hallada = false;
    for (const QString& p : piezas) {
        for (const kv::Variant& t : tipos)
            if (p.startsWith(t.toString())) {
                hallada = true;
                break;
            }
        if (hallada) {
            decide = p;
            break;
        }
    }
    if (!hallada && !piezas.isEmpty())
        decide = piezas.last();
    const QString regla = vb::UCase(vb::Trim(decide));
    const double numero = vb::Val(p_strValor);
    if (regla == kImporte) {
        const QString importe = kun::strCurrencyVAL_PAN(kv::Currency::fromDouble(numero / 100.0), QStringLiteral("E"));
        return kun::strJustificar(importe, kun::jusTexto, kun::jusIzquierda, p_lngAncho);
    }
    if (regla == QLatin1String("CODIGO_IZQ") || regla == QLatin1String("CODIGO_DER"))
        return kun::strJustificar(numeroLlano(numero), kun::jusNumero,
                                  regla == QLatin1String("CODIGO_DER") ? kun::jusIzquierda : kun::jusDerecha, p_lngAncho);
    if (regla == QLatin1String("NUMERO") || regla == QLatin1String("NUMERO_CERO")) {
        const QString texto = (numero == 0 && regla == QLatin1String("NUMERO")) ? QString() : numeroLlano(numero);
        return kun::strJustificar(texto, kun::jusTexto, kun::jusIzquierda, p_lngAncho);
    }
    if (regla == QLatin1String("FILLER") || regla == QLatin1String("OCULTO"))
        return {};
    return kun::strJustificar(p_strValor, kun::jusTexto, kun::jusDerecha, p_lngAncho);
}

QString strComponerRegistro(kv::Collection& p_colValores, kv::Collection& p_colFormato)
{
    vb::Trap trap(QStringLiteral("Componer Registro"));
    QString linea;
    const bool cabecera = p_colValores.count() == 0;
    for (int i = 1; i <= p_colFormato.count(); ++i) {
        const bool ok = trap.step([&] {
            const auto def = p_colFormato.collection(i);
            const QString tipoVisor = def->item(13).toString();
            const long ancho = lngLongitudCampo(tipoVisor, def->item(5).toLong());
            const QString celda = cabecera ? strFormateoValor(p_colFormato, i)
                                           : strFormatearCelda(p_colValores.collection(i)->item(2).toString(), tipoVisor, ancho);
            linea += celda + QLatin1Char(' ');
        });
        if (!ok)
            return {};
    }
    return linea;
}

QString strRegistroXML(const QString& p_strLinea)
{
    const QString t = vb::Trim(p_strLinea);
    if (vb::UCase(vb::Trim(t.left(7))) != QLatin1String("<SUBREG"))
        return {};
    vb::Trap trap(QStringLiteral("Registro XML"));
    QString registro;
    trap.step([&] {
        // The filing file holds each record unchanged, without entities, so a record may itself
        // hold "<" or "&": it ends where the line's closing tag begins, the last "<".
        const int abre = static_cast<int>(t.indexOf(QLatin1Char('>')));
        const int cierra = abre < 0 ? -1 : static_cast<int>(t.lastIndexOf(QLatin1Char('<')));
        if (abre < 0 || cierra <= abre)
            throw vb::Error(vb::errInvalidCall);
        registro = t.mid(abre + 1, cierra - abre - 1);
    });
    return trap.ok() ? registro : QString();
}

QList<LineaListado> ComponerListado(clsVisor& p_visor, const QString& p_strFichero, bool p_booInternet)
{
    QList<LineaListado> lineas;
    QFile fichero(p_strFichero);
    if (!fichero.open(QIODevice::ReadOnly)) {
        platform::MsgBox(vb::errorDescription(vb::errFileNotFound), platform::vbInformation, QStringLiteral("Click Boton"));
        return lineas;
    }
    vb::Trap trap(QStringLiteral("Click Boton"));
    QString anterior;
    const int tamano = p_visor.lngTamano;
    while (!fichero.atEnd() && trap.ok()) {
        QByteArray bytes = fichero.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        QString linea = cp1252::decode(bytes);
        if (p_booInternet)
            linea = strRegistroXML(linea);
        if (linea.isEmpty())
            continue;
        const QString tipo = p_visor.strObtenerFormato(linea);
        if (tipo.isEmpty())
            continue;
        kv::Collection formato;
        bool partido = false;
        trap.step([&] {
            p_visor.GesFicheros->ObtenerDatosFormato(tipo, formato);
            if (tipo != anterior) {
                anterior = tipo;
                int nivel = intNivel(tipo);
                if (tipo == p_visor.strFormatoDesconocido)
                    nivel = 2;
                const QString sangria(2 * nivel, QLatin1Char(' '));
                kv::Collection vacia;
                const QString cabecera = strComponerRegistro(vacia, formato);
                lineas.append({QString(), true, 7});
                lineas.append({sangria + cabecera, true, tamano});
                lineas.append({sangria + QString(vb::Trim(cabecera).size(), QLatin1Char('-')), true, tamano});
            }
            kv::Collection valores;
            if (!p_visor.GesFicheros->booFTO_CamposValoresCOL(linea, valores, tipo))
                return;
            partido = true;
            lineas.append({QString(2 * (tipo == p_visor.strFormatoDesconocido ? 2 : intNivel(tipo)), QLatin1Char(' '))
                               + strComponerRegistro(valores, formato),
                           false, tamano});
        });
        if (!partido)
            break;
    }
    return lineas;
}

void ImprimirListado(const QList<LineaListado>& p_lineas)
{
    auto& impresora = kvw::PrinterObject::instance();
    impresora.setOrientation(kvw::PrinterObject::vbPRORLandscape);
    for (const LineaListado& l : p_lineas)
        kun::ImprimirCadena(impresora, l.booNegrita, l.strTexto, l.intTamano);
    impresora.EndDoc();
}

} // namespace visor
