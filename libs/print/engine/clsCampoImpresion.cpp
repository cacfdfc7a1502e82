// clsCampoImpresion: set-up from a definition row, value lookup and fitting, printing.
#include "clsCampoImpresion.h"

#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "GIIX.h"
#include "clsListaImpresion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <limits>

namespace giix {

// Text that does not start with a number gives 0 instead of an error, so an empty definition
// column is a valid zero.
qint32 lngNumeroDefinicion(const QString& texto)
{
    return vb::CLng(vb::Val(texto));
}

// Definition codes are compared with upper-case literals elsewhere, so they must pass through here
// first.
QString strTextoDefinicion(const QString& texto)
{
    return vb::UCase(vb::Trim(texto));
}

// A marker needs digits, a "$" and then its closing "$)": "($12$X$)" qualifies, while "($123$)"
// does not, because its first "$" after the digits is already the closing one.
bool booValorMarcador(const QString& valor)
{
    if (valor.size() < 7 || !valor.startsWith(QLatin1String("($")) || !valor.endsWith(QLatin1String("$)")))
        return false;
    // Digits from the third character up to the first "$", which must come before the closing "$)".
    const qsizetype fin = valor.size() - 2;
    // The limit of 128 keeps out digits of other scripts, which isDigit would accept.
    qsizetype i = 2;
    while (i < fin && valor.at(i).isDigit() && valor.at(i).unicode() < 128)
        ++i;
    return i > 2 && i < fin && valor.at(i) == QLatin1Char('$');
}

namespace {

QString textoColumna(const kv::CollectionPtr& fila, const char* columna)
{
    return vb::CStr(fila->item(QString::fromLatin1(columna)));
}

// An unknown code, the empty one included, still returns TXT, so the field stays usable while
// `conocido` tells the caller to report it.
QString tipoDeCodigo(const QString& codigo, bool& conocido)
{
    conocido = true;
    if (codigo == QLatin1String("T") || codigo == QLatin1String("TXT"))
        return QStringLiteral("TXT");
    if (codigo == QLatin1String("N") || codigo == QLatin1String("%") || codigo == QLatin1String("Q")
        || codigo == QLatin1String("NUM"))
        return QStringLiteral("NUM");
    if (codigo == QLatin1String("I") || codigo == QLatin1String("$") || codigo == QLatin1String("IMP"))
        return QStringLiteral("IMP");
    if (codigo == QLatin1String("B") || codigo == QLatin1String("BMP"))
        return QStringLiteral("BMP");
    conocido = false;
    return QStringLiteral("TXT");
}

} // namespace

// Every column is read in a step of its own, so one bad column does not stop the rest from being
// set. The result is false if any step failed, with the other properties already changed.
bool clsCampoImpresion::AsignarPropiedades(const kv::CollectionPtr& fila, bool silencioso)
{
    if (!fila)
        return false;
    bool ok = true;
    const QString titulo = QStringLiteral("Asignar Propiedades");
    // In silent mode an exception only marks the failure; otherwise booPaso runs the step under
    // the title.
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (silencioso) {
            try {
                cuerpo();
            } catch (...) {
                ok = false;
            }
        } else if (!booPaso(titulo, cuerpo)) {
            ok = false;
        }
    };
    // The target is assigned after the conversion, so a column that fails keeps the value the
    // field had before.
    auto numero = [&](const char* columna, qint32& destino) {
        paso([&] { destino = lngNumeroDefinicion(textoColumna(fila, columna)); });
    };
    auto texto = [&](const char* columna, QString& destino) {
        paso([&] { destino = strTextoDefinicion(textoColumna(fila, columna)); });
    };
    numero("PX", lngPx);
    numero("PY", lngPy);
    numero("NUM", lngLongitud);
    numero("CONTADORPARTIDA", lngContador);
    texto("TAG", strTag);
    texto("VITAL", strVital);
    numero("PARTIDA_NUMERO", lngPartida_Numero);
    texto("PARTIDA_TIPO", strPartida_Tipo);
    // The default is set before reading, so a missing column or an unknown letter leaves "I". Only
    // the missing column counts as a failure.
    strAlineacion = QStringLiteral("I");
    paso([&] {
        const QString a = strTextoDefinicion(textoColumna(fila, "ALINEACION"));
        if (a == QLatin1String("I") || a == QLatin1String("D") || a == QLatin1String("C"))
            strAlineacion = a;
    });
    booTabla = false;
    paso([&] {
        const QString t = strTextoDefinicion(textoColumna(fila, "TABLA"));
        booTabla = t == QLatin1String("S") || t == QLatin1String("X");
    });
    strTipo = QStringLiteral("TXT");
    paso([&] {
        const QString codigo = strTextoDefinicion(textoColumna(fila, "TIPO"));
        bool conocido = true;
        strTipo = tipoDeCodigo(codigo, conocido);
        if (!conocido) {
            MsgBoxGIIX(QStringLiteral("Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto '")
                           + codigo + QStringLiteral("'."),
                       platform::vbOKOnly);
            ok = false;
        }
    });
    // These three do not come from the row; they are cleared so that a field set up again keeps
    // nothing from its previous definition. A caller that wants a description must set it
    // afterwards.
    strObjeto.clear();
    strPropiedad.clear();
    strDescripcion.clear();
    texto("LST_ID", strLST_ID);
    texto("LST_TIPO", strLST_Tipo);
    texto("LST_FTO_COMUN", strLST_FtoComun);
    return ok;
}

// The value is looked up by the field's counter, which is also added to the step's error text. A
// null collection is raised as an error inside the step, so it is handled like a missing item.
// Both give an empty string, which the printing methods then skip.
QString clsCampoImpresion::strValor(const kv::CollectionPtr& datos, ClsProcesadorImpresion* pi)
{
    const QString sufijo = QStringLiteral(" Contador '") + QString::number(lngContador) + QStringLiteral("'");
    const QString titulo = QStringLiteral("Valor Campo");
    QString valor;
    bool ok = booPaso(
        titulo,
        [&] {
            if (!datos)
                throw vb::Error(vb::errObjectNotSet);
            valor = vb::CStr(datos->item(kv::key(lngContador)));
        },
        sufijo);
    if (!ok)
        return {};
    return strAjustarValorImpresion(valor, pi);
}

QString clsCampoImpresion::strAjustarValorImpresion(const QString& valor, ClsProcesadorImpresion* pi) const
{
    // Pictures and markers leave before the fitting, since padding or cutting would alter them. A
    // marker is only trimmed and upper-cased.
    if (strTipo == QLatin1String("BMP"))
        return valor;
    if (booValorMarcador(valor))
        return vb::UCase(vb::Trim(valor));
    // Starting from the unfitted value means that a failed step prints the text as it came instead
    // of losing it.
    QString r = valor;
    booPaso(QStringLiteral("strAjustarValorImpresion"), [&] {
        // The alignment functions are given a 16-bit length, so a larger one must fail here; the
        // cast below would otherwise change it silently.
        if (lngLongitud > std::numeric_limits<qint16>::max() || lngLongitud < std::numeric_limits<qint16>::min())
            throw vb::Error(vb::errOverflow);
        // When XML is generated, a value longer than the field is kept whole: with length 5,
        // "ABCDEFG" keeps its 7 characters. Shorter values are still aligned and padded.
        if (pi && pi->booModoGeneracionFicXML() && valor.size() > lngLongitud)
            return;
        const auto n = static_cast<qint16>(lngLongitud);
        const QString a = vb::UCase(vb::Trim(strAlineacion));
        if (a == QLatin1String("D"))
            r = strAlinearDerecha(valor, n);
        else if (a == QLatin1String("C"))
            r = strCentrarTexto(valor, n);
        else
            r = strAlinearIzquierda(valor, n);
    });
    return r;
}

// All the printing methods of the field end here. A blank value, even one padded to the field's
// length, produces no output and no record.
void clsCampoImpresion::ImprimirValorEnPosicion(ClsProcesadorImpresion& pi, const QString& valor, qint64 x, qint64 y,
                                                qint32 secuencia)
{
    if (vb::Trim(valor).isEmpty())
        return;
    // Positions arrive in 64 bits so that row and list offsets can be added without overflow. One
    // that does not fit in 32 bits is skipped, not wrapped to another place on the page.
    constexpr qint64 lo = std::numeric_limits<qint32>::min();
    constexpr qint64 hi = std::numeric_limits<qint32>::max();
    if (x < lo || x > hi || y < lo || y > hi)
        return;
    // Exceptions stop here, so a field that fails to print does not prevent the following ones
    // from being printed.
    try {
        ISalidaImpresion* salida = pi.salida();
        if (!salida)
            return;
        switch (pi.lngModoImpresion()) {
        case ClsProcesadorImpresion::ModoImpresora:
            salida->ImprimirValor(static_cast<qint32>(x), static_cast<qint32>(y), strTipo, valor);
            break;
        // In file mode the record also carries the box and list data that the printer does not
        // need. The sequence is 0 for a single field, and the row or element number for repeated
        // ones.
        case ClsProcesadorImpresion::ModoFichero: {
            ValorPaginaFichero v;
            v.x = static_cast<qint32>(x);
            v.y = static_cast<qint32>(y);
            v.valor = valor;
            v.tipo = strTipo;
            v.contador = QString::number(lngContador);
            v.secuencia = secuencia;
            v.partidaNumero = lngPartida_Numero;
            v.partidaTipo = strPartida_Tipo;
            v.listaMarca = booTabla ? QStringLiteral("S") : QString();
            v.listaID = strLST_ID;
            v.listaTipo = strLST_Tipo;
            v.listaFtoComun = strLST_FtoComun;
            (void)salida->booImprimirValor(v);
            break;
        }
        default:
            break;
        }
    } catch (...) {
    }
}

void clsCampoImpresion::ImprimirValorCampo(ClsProcesadorImpresion& pi, const QString& valor)
{
    ImprimirValorEnPosicion(pi, valor, lngPx, lngPy, 0);
}

// Rows count from 1, so the first falls on the field's own position: with lngPy 1000 and lngSalto
// 240, row 3 prints at 1480. The row step must have been set before this call.
void clsCampoImpresion::ImprimirValorFila(ClsProcesadorImpresion& pi, const QString& valor, qint32 fila)
{
    ImprimirValorEnPosicion(pi, valor, lngPx, static_cast<qint64>(lngPy) + static_cast<qint64>(fila - 1) * lngSalto,
                            fila);
}

void clsCampoImpresion::ImprimirCampo(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos)
{
    const QString valor = strValor(datos, &pi);
    ImprimirValorCampo(pi, valor);
}

void clsCampoImpresion::ImprimirCampoListado(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, qint32 fila,
                                             qint32 salto)
{
    // The step is stored in the field because ImprimirValorFila reads it from there, and it stays
    // set after the call.
    lngSalto = salto;
    const QString valor = strValor(datos, &pi);
    ImprimirValorFila(pi, valor, fila);
}

void clsCampoImpresion::ImprimirCampoListaImpresion(ClsProcesadorImpresion& pi, const clsListaImpresion& lista,
                                                    qint32 subLista, qint32 numElemento, const QString& valor,
                                                    bool recuperarValorColeccion, const kv::CollectionPtr& colDatos)
{
    const QString v = recuperarValorColeccion ? strValor(colDatos, &pi) : strAjustarValorImpresion(valor, &pi);
    // Sublists count from 0 and elements from 1. With lngPy 2000, a sublist step of 300 and a
    // vertical increment of 200, element 3 of sublist 1 prints at 2000 + 300 + 400 = 2700.
    const qint64 bajada = static_cast<qint64>(subLista) * lista.lngSublista_Salto;
    qint64 x = lngPx;
    qint64 y = lngPy + bajada;
    // A total keeps its own place within the sublist whatever the element number, so in that
    // example it would print at 2300.
    if (strLST_Tipo != QLatin1String("TOTAL")) {
        x += static_cast<qint64>(numElemento - 1) * lista.lngIncrementoX();
        y += static_cast<qint64>(numElemento - 1) * lista.lngIncrementoY();
    }
    ImprimirValorEnPosicion(pi, v, x, y, numElemento);
}

// The annex item is turned into a definition row and goes through the normal set-up, which
// replaces this object's earlier properties.
void clsCampoImpresion::ImprimirAnexo(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos)
{
    auto fila = kv::Collection::create();
    auto copiar = [&](const char* desde, const char* columna) {
        try {
            fila->add(vb::CStr(datos->item(QString::fromLatin1(desde))), QString::fromLatin1(columna));
        } catch (...) {
            // A missing item leaves its column out, so the set-up fails.
        }
    };
    copiar("K_PX", "PX");
    copiar("K_PY", "PY");
    copiar("K_ALIN", "ALINEACION");
    copiar("K_LON", "NUM");
    copiar("K_TIP", "TIPO");
    // The set-up fails on a missing column, so those without a K_ item are filled in here: no
    // table, no list, and zero for the counter and box number.
    fila->add(QStringLiteral("S"), QStringLiteral("VITAL"));
    fila->add(QStringLiteral("N"), QStringLiteral("TABLA"));
    fila->add(QStringLiteral("0"), QStringLiteral("CONTADORPARTIDA"));
    fila->add(QString(), QStringLiteral("TAG"));
    fila->add(QStringLiteral("0"), QStringLiteral("PARTIDA_NUMERO"));
    fila->add(QString(), QStringLiteral("PARTIDA_TIPO"));
    fila->add(QString(), QStringLiteral("LST_ID"));
    fila->add(QString(), QStringLiteral("LST_TIPO"));
    fila->add(QString(), QStringLiteral("LST_FTO_COMUN"));
    if (!AsignarPropiedades(fila, false))
        return;
    booPaso(QStringLiteral("Imprimir Anexo"), [&] {
        QString valor = vb::CStr(datos->item(QStringLiteral("K_VALOR")));
        // The text is aligned directly, without strAjustarValorImpresion, so markers and long
        // values in XML mode get no special treatment here.
        if (strTipo != QLatin1String("BMP"))
            valor = Alinear(strAlineacion, valor, lngLongitud);
        ImprimirValorCampo(pi, valor);
    });
}

// The sample shows the counter padded with X to the field's length: counter 12 gives "12XXX" for
// length 5. If the number does not fit, only X's are shown, so length 1 gives "X" and not a
// misleading "1". A negative length is an error and gives an empty text.
QString clsCampoImpresion::StrDatoPrueba() const
{
    QString r;
    booPaso(QStringLiteral("Valor Prueba"), [&] {
        if (lngLongitud < 0)
            throw vb::Error(vb::errInvalidCall);
        const QString t = QString::number(lngContador);
        const qint32 n = lngLongitud;
        if (n == t.size())
            r = t;
        else if (n < t.size())
            r = QString(n, QLatin1Char('X'));
        else
            r = t + QString(n - t.size(), QLatin1Char('X'));
    });
    return r;
}

void clsCampoImpresion::ImprimirCampoPrueba(ClsProcesadorImpresion& pi)
{
    // The sample already has exactly the field's length, so it is printed without fitting.
    ImprimirValorCampo(pi, StrDatoPrueba());
}

// The order of the tab-separated values is fixed: description, x, y, counter and the vital flag as
// S or N. Whatever splits this text depends on that order.
QString clsCampoImpresion::strPropiedadesGrid() const
{
    const QChar tab = QLatin1Char('\t');
    return strDescripcion + tab + QString::number(lngPx) + tab + QString::number(lngPy) + tab
        + QString::number(lngContador) + tab + (booVital() ? QStringLiteral("S") : QStringLiteral("N"));
}

} // namespace giix
