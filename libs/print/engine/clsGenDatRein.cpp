/*
 * Decides which extra boxes a printed box brings with it and produces their lines. The constructor
 * expands a fixed table into colInfoGenerable, a lookup from source box number to the boxes to
 * generate. For each finished box ControlDatosReinvesion finds the number, looks it up and lets
 * GenerarPartida append the lines. colRegistroPagina holds what the current page already has, so
 * the caller must call ClearRegistroPagina at each page end.
 */
#include "clsGenDatRein.h"

#include "KUN_STR.h"
#include "LineasFormatoComun.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <cmath>
#include <functional>

namespace giix {

namespace {

// A failing step shows its description titled with the step's name; processing goes on.
void Paso(const char* titulo, const std::function<void()>& cuerpo)
{
    // Because the exception ends here, a failing inner step does not stop the outer one: an error
    // inside AgregarCONV shows its box and the loop in AgregarCON continues.
    try {
        cuerpo();
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbInformation,
                         QString::fromLatin1(titulo));
    }
}

} // namespace

clsGenDatRein::clsGenDatRein()
{
    ConfigurarInfoGenerable();
}

void clsGenDatRein::ConfigurarInfoGenerable()
{
    struct Bloque {
        const char* etiqueta;
        qint32 partida; // the label box n: sources n+1, n+2, n+4, n+5; coefficient n+3
        const char* coeficiente;
    };
    // Block numbers advance by 6, so neighbouring blocks never share a box. For 1814 the sources
    // are 1815, 1816, 1818 and 1819 and the coefficient box is 1817; the next label box is 1820. A
    // new row must keep its six numbers free of the others.
    static const Bloque tabla[] = {
        {"Hasta 31-12-1983", 1814, "2.231"}, {"1984", 1820, "2.027"}, {"1985", 1826, "1.871"},
        {"1986", 1832, "1.761"},             {"1987", 1838, "1.678"}, {"1988", 1844, "1.603"},
        {"1989", 1850, "1.526"},             {"1990", 1856, "1.466"}, {"1991", 1862, "1.417"},
        {"1992", 1868, "1.375"},             {"1993", 1874, "1.363"}, {"1994", 1880, "1.336"},
        {"1995", 1886, "1.275"},             {"1996", 1892, "1.239"}, {"1997", 1898, "1.218"},
        {"1998", 1904, "1.199"},             {"1999", 1910, "1.176"}, {"2000", 1916, "1.158"},
        {"2001", 1922, "1.145"},             {"2002", 1928, "1.131"}, {"2003", 1934, "1.105"},
        {"2004", 1940, "1.092"},             {"2005", 1946, "1.076"}, {"2006", 1952, "1.055"},
        {"2007", 1958, "1.032"},             {"2008", 1964, "1.000"},
    };
    Paso("ConfigurarInfoGenerable", [&] {
        for (const Bloque& b : tabla) {
            const qint32 n = b.partida;
            const QString origenes = QStringLiteral("%1,%2,%3,%4").arg(n + 1).arg(n + 2).arg(n + 4).arg(n + 5);
            AgregarCON(QString::fromLatin1(b.etiqueta), n, QStringLiteral("TXT"), QString::fromLatin1(b.coeficiente),
                       n + 3, QStringLiteral("PCT"), origenes);
        }
    });
}

void clsGenDatRein::AgregarCON(const QString& etiqueta, qint32 partidaEtiqueta, const QString& tipoEtiqueta,
                               const QString& coeficiente, qint32 partidaCoeficiente, const QString& tipoCoeficiente,
                               const QString& origenes)
{
    Paso("AgregarCON", [&] {
        kv::Collection partes;
        kun::DescomponerCadena(origenes, QStringLiteral(","), &partes, 0, true, false);
        for (const kv::Variant& p : partes) {
            const auto s = vb::CLng(vb::Val(p.toString()));
            // The label call has to come first: its true flag creates the group for this source,
            // and the coefficient call only finds and extends it. This order is also the order in
            // which the boxes are written.
            AgregarCONV(s, partidaEtiqueta, etiqueta, tipoEtiqueta, true);
            AgregarCONV(s, partidaCoeficiente, coeficiente, tipoCoeficiente, false);
        }
    });
}

void clsGenDatRein::AgregarCONV(qint32 origen, qint32 generar, const QString& valor, const QString& tipo,
                                bool nuevoGrupo)
{
    Paso("AgregarCONV", [&] {
        if (nuevoGrupo) {
            if (colInfoGenerable.contains(origen))
                throw vb::Error(vb::errDuplicateKey);
            colInfoGenerable.insert(origen, {});
        }
        const auto grupo = colInfoGenerable.find(origen);
        if (grupo == colInfoGenerable.end())
            throw vb::Error(vb::errInvalidCall);
        grupo->push_back({origen, generar, valor, tipo});
    });
}

void clsGenDatRein::ClearRegistroPagina()
{
    colRegistroPagina.clear();
}

// Works with one-based positions, where 0 means not found. "<CODIGO>1815</CODIGO>" loses its first
// "<", then p is 7 and the name is the 6 characters before it; in "1815</CODIGO>" q is 5 and the
// value is "1815". Without a ">" both results stay empty, and without a following "<" only the
// value does.
void clsGenDatRein::LeerElemento(const QString& linea, QString& nombre, QString& valor)
{
    nombre.clear();
    valor.clear();
    QString l = vb::Trim(linea);
    if (l.startsWith(QLatin1Char('<')))
        l = vb::Trim(l.mid(1));
    const qsizetype p = l.indexOf(QLatin1Char('>')) + 1;
    if (p <= 1)
        return;
    nombre = vb::UCase(vb::Trim(l.left(p - 1)));
    l = vb::Trim(l.mid(p));
    const qsizetype q = l.indexOf(QLatin1Char('<')) + 1;
    if (q > 1)
        valor = l.left(q - 1);
}

void clsGenDatRein::ControlDatosReinvesion(const QStringList& lineasPartida, QStringList& lineasGeneradas)
{
    try {
        QString codigo;
        for (const QString& linea : lineasPartida) {
            QString nombre, valor;
            LeerElemento(linea, nombre, valor);
            if (nombre == QLatin1String("CODIGO"))
                codigo = valor;
        }
        // The box number "in plain decimal": a whole number within range, or no block.
        const double n = vb::Val(codigo);
        // The range is checked before the cast because converting a double that does not fit in
        // qint32 is undefined behaviour. A code such as 1815.5 is rejected instead of being cut to
        // 1815.
        if (n != std::floor(n) || std::fabs(n) > 2147483647.0)
            return;
        const auto grupo = colInfoGenerable.constFind(static_cast<qint32>(n));
        if (grupo == colInfoGenerable.cend())
            return;
        for (const Conversion& c : *grupo)
            GenerarPartida(c, lineasGeneradas);
    } catch (...) {
    }
}

void clsGenDatRein::GenerarPartida(const Conversion& c, QStringList& lineasGeneradas)
{
    // The first source box of a block on a page yields both generated boxes, and later ones yield
    // none. Box 1815 gives 1814 and 1817; if 1816 follows on the same page, both numbers are
    // already in colRegistroPagina and nothing is appended.
    Paso("GenerarPartida", [&] {
        if (booPartidaGenerada(c))
            return;
        colRegistroPagina.insert(c.partidaAGenerar);
        lineasGeneradas << fc::strInicioPartida()
                        << fc::strElementoPartida(QStringLiteral("CODIGO"), QString::number(c.partidaAGenerar))
                        << fc::strElementoPartida(QStringLiteral("SECUENCIA"), QStringLiteral("0"))
                        << fc::strElementoPartida(QStringLiteral("VALOR"), c.valor)
                        << fc::strElementoPartida(QStringLiteral("TIPO"), c.tipo)
                        << fc::strElementoPartida(QStringLiteral("PX"), QStringLiteral("0"))
                        << fc::strElementoPartida(QStringLiteral("PY"), QStringLiteral("0")) << fc::strFinPartida();
    });
}

} // namespace giix
