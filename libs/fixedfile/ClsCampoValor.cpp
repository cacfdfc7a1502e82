// ClsCampo: formatting of a value into the field's file text, defaults, and reading and writing
// the field's text in a record. A value that does not fit is refused, never rounded.
#include "ClsCampo.h"

#include "FCC.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {

constexpr auto kBoxInfoCampoValor = platform::vbInformation;

bool esDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString ceros(long n)
{
    return vb::String(static_cast<int>(n), QLatin1Char('0'));
}

// A whole number with its sign in w places: the sign ("+" when none is given, "+0" for the empty
// text), then zeros, then the digits without leading zeros. False when the text is no signed
// number or does not fit.
bool soloDigitos(QStringView t);

bool enteroConSigno(const QString& t, int w, QString& r)
{
    // Read in place: the sign given (or "+"), then the digits, which must be there.
    QStringView digitos(t);
    QChar signo = QLatin1Char('+');
    if (t.isEmpty()) {
        digitos = u"0";
    } else if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')) {
        signo = t.at(0);
        digitos = digitos.mid(1);
    }
    if (digitos.isEmpty() || !soloDigitos(digitos))
        return false;
    while (digitos.size() > 1 && digitos.front() == QLatin1Char('0'))
        digitos = digitos.mid(1);
    if (1 + digitos.size() > w)
        return false;
    r.reserve(w);
    r.fill(QLatin1Char('0'), w - digitos.size());
    r[0] = signo;
    r.append(digitos);
    return true;
}

// Runs a formatter body; a run-time failure shows its description titled as the formatter
// and counts as a refusal.
template <class F>
bool atrapar(const QString& titulo, F&& body)
{
    try {
        return body();
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), kBoxInfoCampoValor, titulo);
        return false;
    }
}

} // namespace

namespace {

// The formatting kinds, with the text that says why a value was refused.
struct Formateo {
    const char* nombre;
    const char* antes; // "<antes>" + value + "<despues>" + field name + "<final>"
    const char* despues;
    const char* final;
};
const Formateo kFormateos[] = {
    { "FTO_TXT", "Intenta asignar un valor erróneo '", "' en un campo de texto '", "'." },
    { "FTO_NUM", "Valor incorrecto '", "' para el campo numérico sin signo '", "'" },
    { "FTO_NUM+-", "Valor incorrecto '", "' para campo numérico con signo '", "'" },
    { "FTO_NUMN", "Valor incorreco '", "' para campo tipo NUMN '", "'" },
    { "FTO_DEC3", "Valor incorrecto '", "' para campo con 3 decimales y signo '", "'" },
    { "FTO_DEC3+", "Valor incorrecto  '", "' para campo con 3 decimales sin signo '", "'" },
    { "FTO_CENT", "Valor incorrecto '", "' para campo en centieuros sin signo '", "'" },
    { "FTO_CENT+-", "Valor incorrecto '", "' para campo en centieuros con signo '", "'" },
    { "FTO_CENT3", "Valor incorrecto '", "' para campo en milieuros sin signo '", "'" },
    { "FTO_CENT3+-", "Valor incorrecto '", "' para campo en milieuros con signo '", "'" },
};

} // namespace

QString ClsCampo::strFormatearValorFichero(const QString& valor, bool mostrarMensajes, QString& mensaje) const
{
    mensaje.clear();
    // The text depends on the value and the definition alone: the last value formatted without a
    // refusal, of a type in the catalogue (no box shown), is answered again without formatting.
    Derivados& memoria = derivados();
    if (memoria.formatoSabido && memoria.entrada.size() == valor.size()
        && (memoria.entrada.constData() == valor.constData() || memoria.entrada == valor))
        return memoria.salida;
    const auto guardar = [&](const QString& salida) {
        if (memoria.tipo >= 0) {
            memoria.entrada = valor;
            memoria.salida = salida;
            memoria.formatoSabido = true;
        }
        return salida;
    };
    // Tabs and line ends are dropped (a copy only when there is one).
    QString v = valor;
    for (QChar c : valor) {
        if (c == QChar(9) || c == QChar(10) || c == QChar(13)) {
            v.clear();
            v.reserve(valor.size());
            for (QChar d : valor)
                if (d != QChar(9) && d != QChar(10) && d != QChar(13))
                    v.append(d);
            break;
        }
    }

    // A type outside the catalogue is told in its box and formatted as text without marks.
    QLatin1String formateo, prefijo, sufijo;
    QString tipoDesconocido;
    if (!booTipoCatalogo(formateo, prefijo, sufijo))
        tipoDesconocido = strTipoFormateo();
    const auto esTipo = [&](const char* nombre) {
        return tipoDesconocido.isEmpty() ? formateo == QLatin1String(nombre) : tipoDesconocido == QLatin1String(nombre);
    };
    // A catalogue type's kind is found once for the definition.
    int kind = tipoDesconocido.isEmpty() ? memoria.formateo : -2;
    if (kind == -2) {
        kind = -1;
        for (int i = 0; i < int(sizeof(kFormateos) / sizeof(kFormateos[0])); ++i)
            if (esTipo(kFormateos[i].nombre)) {
                kind = i;
                break;
            }
        if (tipoDesconocido.isEmpty())
            memoria.formateo = kind;
    }
    QString texto;
    bool ok = true;
    switch (kind) {
    case 0: ok = booFormatearValorTexto(v, texto); break;
    case 1: ok = booFormatearValorNumerico(v, false, texto); break;
    case 2: ok = booFormatearValorNumerico(v, true, texto); break;
    case 3: ok = booFormatearValorN(v, texto); break;
    case 4: ok = booFormatearValorDecimal(v, 3, texto, true, false); break;
    case 5: ok = booFormatearValorDecimal(v, 3, texto, false, false); break;
    case 6: ok = booFormatearValorDecimal(v, 2, texto, false, true); break;
    case 7: ok = booFormatearValorDecimal(v, 2, texto, true, true); break;
    case 8: ok = booFormatearValorDecimal(v, 3, texto, false, true); break;
    case 9: ok = booFormatearValorDecimal(v, 3, texto, true, true); break;
    default:
        const QString tipo = tipoDesconocido.isEmpty() ? QString(formateo) : tipoDesconocido;
        mensaje = QStringLiteral("Tipo de formateo desconocido '") + tipo + QStringLiteral("' en el campo '") + m_nombre
                  + QStringLiteral("'.");
        if (mostrarMensajes)
            platform::MsgBox(mensaje, platform::vbOKOnly, QString());
        return vb::Space(m_longitud);
    }
    if (!ok) {
        const Formateo& f = kFormateos[kind];
        mensaje = QString::fromUtf8(f.antes) + v + QString::fromUtf8(f.despues) + m_nombre + QString::fromUtf8(f.final);
        if (mostrarMensajes)
            platform::MsgBox(mensaje, kBoxInfoCampoValor, QStringLiteral("Formatear Valor Fichero"));
        if (prefijo.isEmpty() && sufijo.isEmpty())
            return texto;
        return QString(prefijo) + texto + QString(sufijo);
    }
    if (prefijo.isEmpty() && sufijo.isEmpty())
        return guardar(texto);
    return guardar(QString(prefijo) + texto + QString(sufijo));
}

void ClsCampo::AnadirTextoAncho(const QString& valor, int ancho, QString& destino)
{
    const QString t = vb::Trim(valor);
    // An exact fit into nothing yet is the trimmed text itself, shared.
    if (destino.isEmpty() && t.size() == ancho) {
        destino = t;
        return;
    }
    const qsizetype inicio = destino.size();
    if (t.size() >= ancho) {
        destino.append(QStringView(t).first(ancho));
    } else {
        destino.append(t);
        destino.resize(inicio + ancho, QLatin1Char(' '));
    }
}

bool ClsCampo::booFormatearValorTexto(const QString& valor, QString& resultado) const
{
    // The usual case, built in place: the trimmed text cut or padded with blanks to the width.
    if (m_longitud >= 0) {
        resultado.clear();
        AnadirTextoAncho(valor, m_longitud, resultado);
        return true;
    }
    resultado = vb::Space(m_longitud);
    return atrapar(QStringLiteral("Formatear Valor Texto"), [&] {
        const QString t = vb::Trim(valor);
        const int w = m_longitud;
        if (t.size() < w)
            resultado = t + vb::Space(w - static_cast<int>(t.size()));
        else
            resultado = vb::Left(t, w);
        return true;
    });
}

bool ClsCampo::booFormatearValorNumerico(const QString& valor, bool conSigno, QString& resultado) const
{
    const int w = m_longitud;
    resultado = conSigno ? QStringLiteral("+") + ceros(w - 1) : ceros(w);
    QString r;
    const bool ok = atrapar(QStringLiteral("Formatear Valor Numerico"), [&] {
        QString t = vb::Trim(valor);
        if (conSigno)
            return enteroConSigno(t, w, r);
        if (!booEsNumerico(t))
            return false;
        // Digits only: leading zeros give way to the padding (one digit at least stays).
        QStringView digitos(t);
        while (digitos.size() > 1 && digitos.front() == QLatin1Char('0'))
            digitos = digitos.mid(1);
        if (digitos.size() > w)
            return false;
        r.reserve(w);
        r.fill(QLatin1Char('0'), w - digitos.size());
        r.append(digitos);
        return true;
    });
    if (ok)
        resultado = r;
    return ok;
}

bool ClsCampo::booFormatearValorN(const QString& valor, QString& resultado) const
{
    const int w = m_longitud;
    resultado = QStringLiteral("+") + ceros(w - 1);
    QString r;
    const bool ok = atrapar(QStringLiteral("Formatear Valor N"), [&] {
        QString t = vb::Trim(valor);
        if (t.startsWith(QLatin1Char('N')))
            t[0] = QLatin1Char('-');
        return enteroConSigno(t, w, r);
    });
    if (ok)
        resultado = r;
    return ok;
}

bool ClsCampo::booFormatearValorDecimal(const QString& valor, int decimales, QString& resultado, bool conSigno,
                                        bool sinPunto) const
{
    const long largo = lngLongRealCampo();
    const long b = largo - decimales - (conSigno ? 1 : 0) - (sinPunto ? 0 : 1);
    const QString punto = sinPunto ? QString() : QStringLiteral(".");
    resultado = (conSigno ? QStringLiteral("+") : QString()) + ceros(b) + punto + ceros(decimales);
    QString r;
    const bool ok = atrapar(QStringLiteral("Formatear Valor Decimal"), [&] {
        QString signo, enteros, decs;
        if (!booDescomponerNumero(valor, QStringLiteral("."), signo, enteros, decs))
            return false;
        if (decs.size() > decimales || enteros.size() > b)
            return false;
        if (conSigno) {
            if (signo.isEmpty())
                signo = QStringLiteral("+");
        } else {
            if (signo == QLatin1String("-"))
                return false;
            signo.clear();
        }
        r = signo + ceros(b - enteros.size()) + enteros + punto + decs + ceros(decimales - decs.size());
        return true;
    });
    if (ok)
        resultado = r;
    return ok;
}

bool ClsCampo::booDescomponerNumero(const QString& valor, const QString& separador, QString& signo, QString& enteros,
                                    QString& decimales)
{
    signo.clear();
    enteros.clear();
    decimales.clear();
    bool separadorVisto = false;
    bool error = false;
    const QChar sep = separador.isEmpty() ? QChar() : separador.at(0);
    for (int i = 0; i < valor.size() && !error; ++i) {
        const QChar c = valor.at(i);
        if (esDigito(c)) {
            (separadorVisto ? decimales : enteros).append(c);
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            if (i == 0)
                signo = c;
            else
                error = true;
        } else if (!separador.isEmpty() && c == sep) {
            if (separadorVisto)
                error = true;
            separadorVisto = true;
        } else {
            error = true;
        }
    }
    enteros = strQuitarCerosIzquierda(enteros);
    decimales = strQuitarCerosDerecha(decimales);
    return !error;
}

QString ClsCampo::strQuitarCerosIzquierda(const QString& t)
{
    QString s = t;
    for (int i = 0; i + 1 < s.size(); ++i) {
        if (s.at(i) != QLatin1Char('0'))
            break;
        s[i] = QLatin1Char(' ');
    }
    return vb::Trim(s);
}

QString ClsCampo::strQuitarCerosDerecha(const QString& t)
{
    QString s = t;
    for (int i = static_cast<int>(s.size()) - 1; i >= 1; --i) {
        if (s.at(i) != QLatin1Char('0'))
            break;
        s[i] = QLatin1Char(' ');
    }
    return vb::Trim(s);
}

namespace {

// Digits only (an empty text passes), as fcc::booSoloDigitos, without a copy.
bool soloDigitos(QStringView t)
{
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

bool ClsCampo::booEsNumerico(const QString& t)
{
    return soloDigitos(t);
}

bool ClsCampo::booEsNumerico(QStringView t)
{
    return soloDigitos(t);
}

bool ClsCampo::booEsNumeroConSigno(const QString& t)
{
    return booEsNumeroConSigno(QStringView(t));
}

bool ClsCampo::booEsNumeroConSigno(QStringView t)
{
    if (t.size() < 2 || (t.at(0) != QLatin1Char('+') && t.at(0) != QLatin1Char('-')))
        return false;
    return soloDigitos(t.mid(1));
}

QString ClsCampo::strValorDefecto() const
{
    // A type in the catalogue shows no box: its answer is kept for the definition's version.
    Derivados& memoria = derivados();
    if (memoria.defectoSabido)
        return memoria.defecto;
    bool guardar = memoria.tipo >= 0;
    QString defecto = valorDefecto(guardar);
    if (guardar) {
        memoria.defecto = defecto;
        memoria.defectoSabido = true;
    }
    return defecto;
}

QString ClsCampo::valorDefecto(bool& sinCaja) const
{
    try {
        const QString v = vb::UCase(vb::Trim(m_campoCiego));
        if (v == QLatin1String("FILLER") || v.isEmpty()) {
            const QString tipo = strTipoFormateo();
            if (tipo == QLatin1String("FTO_NUM"))
                return QStringLiteral("0");
            if (tipo == QLatin1String("FTO_NUM+-") || tipo == QLatin1String("FTO_NUMN"))
                return QStringLiteral("+0");
            if (tipo == QLatin1String("FTO_DEC3"))
                return QStringLiteral("+0.000");
            if (tipo == QLatin1String("FTO_DEC3+"))
                return QStringLiteral("0.000");
            return {};
        }
        return m_campoCiego;
    } catch (...) {
        sinCaja = false;
        platform::MsgBox(vb::toError(std::current_exception()).description(), kBoxInfoCampoValor,
                         QStringLiteral("Valor Defecto '") + m_nombre + QStringLiteral("'"));
        return {};
    }
}

QString ClsCampo::strExtraerValor(const QString& registro, int fila) const
{
    try {
        const long inicio = lngPosicionInicial(fila);
        return vb::Mid(registro, static_cast<int>(inicio), static_cast<int>(lngLongRealCampo()));
    } catch (...) {
        return {};
    }
}

QStringView ClsCampo::vistaValor(QStringView registro, int fila) const
{
    // vb::Mid's rules: a start past the end (or before the first place) gives nothing, a
    // negative length runs to the end.
    const long inicio = m_enTabla ? lngPosicionInicial(fila) : m_inicioCampo;
    if (inicio < 1 || inicio > registro.size())
        return {};
    const long largo = lngLongRealCampo();
    return largo < 0 ? registro.mid(inicio - 1) : registro.mid(inicio - 1, largo);
}

namespace {

// vb::UCase of one character: a-z in place for ASCII, QChar::toUpper beyond.
inline char16_t mayuscula(char16_t u)
{
    if (u < 0x80)
        return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
    return QChar(u).toUpper().unicode();
}

} // namespace

bool ClsCampo::booIdentifica(QStringView registro) const
{
    // vb::Trim(vb::UCase(...)) of both sides: capitals are made character by character and no
    // character becomes a blank, so trimming first and comparing in capitals is the same test.
    Derivados& memoria = derivados();
    if (!memoria.ciegoSabido) {
        memoria.ciego = vb::Trim(vb::UCase(m_campoCiego));
        memoria.ciegoSabido = true;
    }
    const QStringView enLinea = vb::TrimView(vistaValor(registro, 0));
    const QStringView ciego(memoria.ciego);
    if (enLinea.size() != ciego.size())
        return false;
    for (qsizetype i = 0; i < ciego.size(); ++i)
        if (mayuscula(enLinea[i].unicode()) != ciego[i].unicode())
            return false;
    return true;
}

bool ClsCampo::BooAsignarValor(QString& registro, const QString& valor, int fila, bool mostrarMensajes,
                               QString& mensaje) const
{
    mensaje.clear();
    try {
        const long inicio = lngPosicionInicial(fila);
        const long fin = lngPosicionFinal(fila);
        if (inicio < 1)
            throw vb::Error(vb::errInvalidCall);
        const QString cabeza = vb::Left(registro, static_cast<int>(inicio - 1));
        const QString cola = vb::Mid(registro, static_cast<int>(fin));
        const QString texto = strFormatearValorFichero(valor, mostrarMensajes, mensaje);
        registro = cabeza + texto + cola;
        return true;
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), kBoxInfoCampoValor, QStringLiteral("Asignar Valor"));
        return false;
    }
}

} // namespace gfic
