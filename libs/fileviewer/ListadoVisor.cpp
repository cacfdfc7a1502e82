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

#include <algorithm>

namespace visor {

namespace {

// Used in two ways: lngLongitudCampo looks for it anywhere in a type text, while strFormatearCelda
// wants the deciding piece to equal it.
const QString kImporte = QStringLiteral("IMPORTE");

// The leading number of a type text; 0 when it does not start with a digit.
int intNivel(const QString& tipo)
{
    // Builds the number digit by digit and stops at the first other character: "12A" gives 12,
    // "A12" gives 0. ComponerListado indents a record two blanks per unit.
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

// The printed lines of a record's cells cut into stretches of fields: the indent, then each
// field's cell and a blank; stretches after the first two places further in.
QStringList lineasTramos(const QStringList& celdas, const QList<QPair<int, int>>& tramos, int sangria)
{
    QStringList lineas;
    // With no cells the record still takes one line, holding just its indent.
    if (celdas.isEmpty())
        return {QString(sangria, QLatin1Char(' '))};
    for (const auto& [inicio, cuantos] : tramos) {
        // The two extra places must match the 2 that lstTramosLinea takes off for further lines,
        // or the stretches would no longer fit the width they were computed for.
        QString l(sangria + (lineas.isEmpty() ? 0 : 2), QLatin1Char(' '));
        // The second test keeps a stretch from reading past the cells when there are fewer cells
        // than the stretch counts.
        for (int i = inicio; i < inicio + cuantos && i < celdas.size(); ++i)
            l += celdas.at(i) + QLatin1Char(' ');
        lineas << l;
    }
    return lineas;
}

} // namespace

// An amount of length 12 gets 12 + 12 / 3 + 1 = 17 places; the division drops the remainder. The
// header cells, value cells and line breaking all take their width from here, which keeps the
// columns aligned. The search is case-sensitive and finds the word anywhere in the type text.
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
    // The cut to ten comes before the empty pieces are dropped, so an empty piece uses up one of
    // the ten places.
    QStringList piezas = kun::lstDescomponerCadena(p_strTipoVisor, QStringLiteral(","), 0, true).mid(0, 10);
    piezas.removeAll(QString());
    return piezas;
}

// Reads three entries of the field's definition: 13 is the viewer type text, 5 the length and 9
// the heading. One FILLER or OCULTO piece anywhere empties the cell; otherwise the last piece
// alone picks the alignment. A failure also gives an empty cell.
QString strFormateoValor(kv::Collection& p_colFormato, int p_intPosicion)
{
    vb::Trap trap(QStringLiteral("Formateo Valor"));
    QString celda;
    trap.step([&] {
        const auto def = p_colFormato.collection(p_intPosicion);
        const QString tipoVisor = def->item(13).toString();
        const long ancho = lngLongitudCampo(tipoVisor, def->item(5).toLong());
        QStringList piezas = lstPiezasTipoVisor(tipoVisor);
        // A type text without usable pieces still needs one pass of the loop, so the whole text
        // stands in as the only piece.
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

// The first piece that begins with a known display kind decides the layout; if none does, the last
// piece decides. The whole piece is kept, not the kind it matched: "NUMERO_CERO" already matches
// at "NUMERO" but is still handled as NUMERO_CERO. A piece that merely begins with a kind, such as
// "NUMERO9", fits none of the rules below and is laid out as plain text.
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
        // The field holds the amount in hundredths without a separator: 12345 becomes 123.45
        // before it is formatted.
        const QString importe = kun::strCurrencyVAL_PAN(kv::Currency::fromDouble(numero / 100.0), QStringLiteral("E"));
        return kun::strJustificar(importe, kun::jusTexto, kun::jusIzquierda, p_lngAncho);
    }
    if (regla == QLatin1String("CODIGO_IZQ") || regla == QLatin1String("CODIGO_DER"))
        return kun::strJustificar(numeroLlano(numero), kun::jusNumero,
                                  regla == QLatin1String("CODIGO_DER") ? kun::jusIzquierda : kun::jusDerecha, p_lngAncho);
    if (regla == QLatin1String("NUMERO") || regla == QLatin1String("NUMERO_CERO")) {
        // Zero prints as blanks for NUMERO and as a number for NUMERO_CERO; this is the one
        // difference between the two.
        const QString texto = (numero == 0 && regla == QLatin1String("NUMERO")) ? QString() : numeroLlano(numero);
        return kun::strJustificar(texto, kun::jusTexto, kun::jusIzquierda, p_lngAncho);
    }
    if (regla == QLatin1String("FILLER") || regla == QLatin1String("OCULTO"))
        return {};
    return kun::strJustificar(p_strValor, kun::jusTexto, kun::jusDerecha, p_lngAncho);
}

// Walks the definition entries from 1 and pairs entry i with value i, whose item 2 is the field's
// text, so both collections must be in the same order. An empty value collection is the signal for
// the header.
QStringList lstCeldasRegistro(kv::Collection& p_colValores, kv::Collection& p_colFormato)
{
    vb::Trap trap(QStringLiteral("Componer Registro"));
    QStringList celdas;
    const bool cabecera = p_colValores.count() == 0;
    for (int i = 1; i <= p_colFormato.count(); ++i) {
        const bool ok = trap.step([&] {
            const auto def = p_colFormato.collection(i);
            const QString tipoVisor = def->item(13).toString();
            const long ancho = lngLongitudCampo(tipoVisor, def->item(5).toLong());
            celdas << (cabecera ? strFormateoValor(p_colFormato, i)
                                : strFormatearCelda(p_colValores.collection(i)->item(2).toString(), tipoVisor, ancho));
        });
        // The cells gathered so far are dropped too, so a caller gets either a cell for each field
        // or none.
        if (!ok)
            return {};
    }
    return celdas;
}

QString strComponerRegistro(kv::Collection& p_colValores, kv::Collection& p_colFormato)
{
    QString linea;
    for (const QString& celda : lstCeldasRegistro(p_colValores, p_colFormato))
        linea += celda + QLatin1Char(' ');
    return linea;
}

// Fills lines greedily, counting each field as its width plus one blank. With three fields of
// width 10, a line of 25 and an indent of 2, there are 23 places: two fields use 22, the third
// would reach 33, so the result is {0, 2} and {2, 1}.
QList<QPair<int, int>> lstTramosLinea(kv::Collection& p_colFormato, int p_intAncho, int p_intSangria)
{
    QList<QPair<int, int>> tramos;
    const int campos = p_colFormato.count();
    if (p_intAncho <= 0) {
        tramos.append({0, campos});
        return tramos;
    }
    int inicio = 0;
    int usado = 0;
    for (int i = 0; i < campos; ++i) {
        int ancho = 0;
        {
            // A definition that cannot be read counts as width 0 without a box, and the field
            // stays in its stretch, so the stretches still cover each position.
            vb::Trap trap(QString{});
            trap.quiet([&] {
                const auto def = p_colFormato.collection(i + 1);
                const QString tipoVisor = def->item(13).toString();
                ancho = static_cast<int>(lngLongitudCampo(tipoVisor, def->item(5).toLong()));
            });
        }
        // The first line of a record starts at its indent, the further ones two places in.
        const int disponible = p_intAncho - p_intSangria - (tramos.isEmpty() ? 0 : 2);
        // The test i > inicio keeps a stretch from being closed while empty; a field wider than
        // the line is therefore accepted as the first of its stretch.
        if (i > inicio && usado + ancho + 1 > disponible) {
            tramos.append({inicio, i - inicio});
            inicio = i;
            usado = 0;
        }
        usado += ancho + 1;
    }
    // The last stretch is still open when the loop ends. With no fields at all this gives the
    // single stretch {0, 0}.
    tramos.append({inicio, campos - inicio});
    return tramos;
}

QString strRegistroXML(const QString& p_strLinea)
{
    const QString t = vb::Trim(p_strLinea);
    // Just the first seven characters are compared, without regard to case, so the tag may carry
    // attributes before its ">".
    if (vb::UCase(vb::Trim(t.left(7))) != QLatin1String("<SUBREG"))
        return {};
    vb::Trap trap(QStringLiteral("Registro XML"));
    QString registro;
    trap.step([&] {
        // The filing file holds each record unchanged, without entities, so a record may itself
        // hold "<" or "&": it ends where the line's closing tag begins, the last "<".
        const int abre = static_cast<int>(t.indexOf(QLatin1Char('>')));
        // In "<SUBREG>A<B</SUBREG>" the first ">" is at 7 and the last "<" at 11, so the record is
        // the three characters from 8, "A<B". If the opening tag holds the only "<", cierra is not
        // beyond abre and the error is raised.
        const int cierra = abre < 0 ? -1 : static_cast<int>(t.lastIndexOf(QLatin1Char('<')));
        if (abre < 0 || cierra <= abre)
            throw vb::Error(vb::errInvalidCall);
        registro = t.mid(abre + 1, cierra - abre - 1);
    });
    return trap.ok() ? registro : QString();
}

// Reads the file line by line, finds each line's type, and adds a header block when the type
// changes and then the record's lines. anterior and tramos outlive the loop pass because a run of
// equal types shares one header and one set of stretches.
QList<LineaListado> ComponerListado(clsVisor& p_visor, const QString& p_strFichero, bool p_booInternet, int p_intAncho)
{
    QList<LineaListado> lineas;
    QFile fichero(p_strFichero);
    if (!fichero.open(QIODevice::ReadOnly)) {
        platform::MsgBox(vb::errorDescription(vb::errFileNotFound), platform::vbInformation, QStringLiteral("Click Boton"));
        return lineas;
    }
    vb::Trap trap(QStringLiteral("Click Boton"));
    QString anterior;
    QList<QPair<int, int>> tramos;
    const int tamano = p_visor.lngTamano;
    while (!fichero.atEnd() && trap.ok()) {
        QByteArray bytes = fichero.readLine();
        // Takes off both parts of a CR LF ending but leaves trailing blanks, which can belong to
        // the last field.
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        QString linea = cp1252::decode(bytes);
        if (p_booInternet)
            linea = strRegistroXML(linea);
        if (linea.isEmpty())
            continue;
        const QString tipo = p_visor.strObtenerFormato(linea);
        // An unrecognised line is skipped without ending the listing or the current run; the next
        // record of the same type gets no new header.
        if (tipo.isEmpty())
            continue;
        kv::Collection formato;
        bool partido = false;
        trap.step([&] {
            p_visor.GesFicheros->ObtenerDatosFormato(tipo, formato);
            if (tipo != anterior) {
                anterior = tipo;
                int nivel = intNivel(tipo);
                // The unknown format is placed at level 2 whatever its name begins with; the value
                // lines below apply the same rule so that they sit under their header.
                if (tipo == p_visor.strFormatoDesconocido)
                    nivel = 2;
                kv::Collection vacia;
                const QStringList cabecera = lstCeldasRegistro(vacia, formato);
                tramos = lstTramosLinea(formato, p_intAncho, 2 * nivel);
                lineas.append({QString(), true, 7});
                int regla = 0;
                for (const QString& l : lineasTramos(cabecera, tramos, 2 * nivel)) {
                    lineas.append({l, true, tamano});
                    // The dashes take the length of the longest header line without its outer
                    // blanks, since the indent is added separately.
                    regla = std::max(regla, static_cast<int>(vb::Trim(l).size()));
                }
                lineas.append({QString(2 * nivel, QLatin1Char(' ')) + QString(regla, QLatin1Char('-')), true, tamano});
            }
            kv::Collection valores;
            // Leaving here keeps partido false, which ends the loop after the step; the lines
            // already added, this record's header included, stay in the result.
            if (!p_visor.GesFicheros->booFTO_CamposValoresCOL(linea, valores, tipo))
                return;
            partido = true;
            const int sangria = 2 * (tipo == p_visor.strFormatoDesconocido ? 2 : intNivel(tipo));
            for (const QString& l : lineasTramos(lstCeldasRegistro(valores, formato), tramos, sangria))
                lineas.append({l, false, tamano});
        });
        if (!partido)
            break;
    }
    return lineas;
}

// Returns 0 when the printer cannot be measured, which ComponerListado takes as no line breaking.
int intCaracteresPorLinea(int p_intTamano)
{
    auto& impresora = kvw::PrinterObject::instance();
    // Orientation comes first because the usable width read below depends on it.
    impresora.setOrientation(kvw::PrinterObject::vbPRORLandscape);
    int caracteres = 0;
    vb::Trap trap(QString{});
    trap.quiet([&] {
        // The font the lines print in (ImprimirCadena's): a fixed pitch, every character alike.
        impresora.setScaleMode(kvw::PrinterObject::vbTwips);
        impresora.setFontName(QStringLiteral("Courier new"));
        impresora.setFontSize(p_intTamano);
        // Measuring a hundred characters and dividing spreads the rounding of a single character's
        // width. The final cast rounds down so that a partly fitting character is not counted.
        const QString muestra(100, QLatin1Char('0'));
        const double ancho = impresora.TextWidth(muestra) / muestra.size();
        if (ancho > 0)
            caracteres = static_cast<int>(impresora.ScaleWidth() / ancho);
    });
    return caracteres;
}

// The orientation must be set before the first line goes out, and EndDoc closes the document after
// the last one.
void ImprimirListado(const QList<LineaListado>& p_lineas)
{
    auto& impresora = kvw::PrinterObject::instance();
    impresora.setOrientation(kvw::PrinterObject::vbPRORLandscape);
    for (const LineaListado& l : p_lineas)
        kun::ImprimirCadena(impresora, l.booNegrita, l.strTexto, l.intTamano);
    impresora.EndDoc();
}

} // namespace visor
