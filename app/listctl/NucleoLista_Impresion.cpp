// The printed listing of the whole query: a title block, the column labels, one numbered line per
// row with its mark, and the column totals, in a fixed-pitch font counted in characters.
#include "NucleoLista.h"
#include "TextosLista.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QVector>
#include <functional>

namespace listctl {

namespace {

const QString kTituloImpresion = QStringLiteral("Imprimir ListView");

// A value as an amount, when it is one.
std::optional<kv::Currency> importe(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Currency:
        return v.toCurrency();
    case kv::VarType::Integer:
    case kv::VarType::Long:
    case kv::VarType::Double:
        return kv::Currency::fromDouble(v.toDouble());
    case kv::VarType::String: {
        const QString t = vb::Trim(v.toString());
        if (auto c = kv::Currency::parse(t))
            return c;
        return kv::Currency::parse(t, QLatin1Char(','));
    }
    default:
        return std::nullopt;
    }
}

// An amount rounded to cents, half away from zero, as the "##,##0.00" format shows it.
kv::Currency centimos(kv::Currency c)
{
    const std::int64_t r = c.raw();
    const std::int64_t resto = r % 100;
    std::int64_t base = r - resto;
    if (resto >= 50)
        base += 100;
    else if (resto <= -50)
        base -= 100;
    return kv::Currency::fromRaw(base);
}

// The text of a value left-aligned in 6 characters.
QString etiqueta6(const QString& texto) { return texto.left(6).leftJustified(6, QLatin1Char(' ')); }

} // namespace

QString NucleoLista::strAjustar(const QString& texto, std::int32_t alineacion, std::int32_t ancho)
{
    QString t = vb::Trim(texto);
    if (t.size() > ancho)
        t = vb::Trim(t.left(std::max(ancho, 0)));
    const int falta = ancho - static_cast<int>(t.size());
    if (falta <= 0)
        return t;
    switch (alineacion) {
    case 0:
        return t + QString(falta, QLatin1Char(' '));
    case 1:
        return QString(falta, QLatin1Char(' ')) + t;
    case 2:
        return QString(falta / 2, QLatin1Char(' ')) + t + QString(falta - falta / 2, QLatin1Char(' '));
    default:
        return t;
    }
}

// The printed text of a value of column c (from 1): amounts and percentages formatted, a text
// that is not a number unchanged.
QString NucleoLista::strCeldaImpresa(int columna, const kv::Variant& valor) const
{
    if (valor.type() == kv::VarType::Null || valor.type() == kv::VarType::Empty)
        return QString();
    const std::int32_t clase = claseColumna(columna);
    if (clase == Importe || clase == Porcentaje) {
        int decimales = 2;
        if (clase == Porcentaje) {
            const QString tipo = m_definicion.at(columna - 1)->strTipoDato;
            if (tipo.isEmpty() || !tipo.back().isDigit()) {
                platform::MsgBox(vb::Error(vb::errTypeMismatch).description(), platform::vbInformation,
                                 kTituloImpresion);
                return vb::CStr(valor);
            }
            decimales = tipo.back().digitValue();
        }
        if (const auto c = importe(valor))
            return formatoImporte(*c, decimales);
    }
    return vb::CStr(valor);
}

QList<NucleoLista::LineaImpresa> NucleoLista::lineasImpresion(const QString& titulo, const QString& subtitulo,
                                                               const QString& modelo,
                                                               const kv::CollectionPtr& registros,
                                                               const QStringList* totales, const QDateTime& ahora,
                                                               int lineasPorPagina)
{
    const int columnas = static_cast<int>(m_definicion.size());
    QVector<std::int32_t> anchos(columnas);
    QVector<kv::Currency> sumas(columnas);
    for (int c = 0; c < columnas; ++c)
        anchos[c] = m_definicion.at(c)->intMaxLong;

    struct Fila {
        QString marca;
        QStringList celdas;
    };
    QList<Fila> filas;
    if (registros) {
        for (const kv::Variant& v : *registros) {
            kv::CollectionPtr registro = v.toObjectAs<kv::Collection>();
            // Each row starts without a mark, as on screen.
            QString marca;
            if (BeforeShow)
                BeforeShow(registro, marca);
            if (!registro || registro->count() == 0)
                continue;
            Fila f{ marca, {} };
            for (int c = 1; c <= columnas; ++c) {
                const kv::Variant valor = c <= registro->count() ? registro->item(c) : kv::Variant();
                const QString texto = strCeldaImpresa(c, valor);
                // The column is as wide as the widest text it prints.
                anchos[c - 1] = std::max<std::int32_t>(anchos[c - 1], static_cast<std::int32_t>(texto.size()));
                if (totales && !vb::Trim(texto).isEmpty()) {
                    for (const QString& t : *totales) {
                        if (vb::UCase(vb::Trim(t)) != vb::UCase(vb::Trim(m_definicion.at(c - 1)->strOrigenDato)))
                            continue;
                        if (const auto i = importe(valor))
                            sumas[c - 1] = sumas[c - 1] + centimos(*i);
                        else
                            platform::MsgBox(vb::Error(vb::errTypeMismatch).description(), platform::vbInformation,
                                             kTituloImpresion);
                    }
                }
                f.celdas << texto;
            }
            filas.append(f);
        }
    }

    // Row numbers take four digits, more when the rows need them.
    const int digitos = std::max(4, static_cast<int>(QString::number(filas.size()).size()));
    const QString sangria(digitos + 1, QLatin1Char(' '));
    auto cuerpo = [&](const std::function<QString(int)>& celda, std::function<std::int32_t(int)> alineacion) {
        QString linea;
        for (int c = 0; c < columnas; ++c)
            if (m_definicion.at(c)->lngAncho > 0)
                linea += QLatin1Char(' ') + strAjustar(celda(c), alineacion(c), anchos[c]);
        return linea;
    };
    auto alineacionColumna = [&](int c) { return lngAlinearColumna(m_definicion.at(c)->strAlineacion); };

    QList<LineaImpresa> lineas;
    const QString cabecera = cuerpo([&](int c) { return m_definicion.at(c)->strEtiqueta; }, alineacionColumna);
    const QString regla(cabecera.size() + digitos + 6, QLatin1Char('-'));
    // The header block of a page: rules, title block with the page number, column labels.
    auto encabezado = [&](int pagina) {
        QList<LineaImpresa> bloque;
        bloque.append({ regla, true });
        if (!titulo.isEmpty()) {
            ImprimirTitulo(bloque, titulo, subtitulo, modelo, regla, ahora, pagina);
            bloque.append({ QString(), true });
            bloque.append({ regla, true });
        }
        bloque.append({ sangria + cabecera, true });
        bloque.append({ regla, true });
        bloque.append({ QString(), true });
        return bloque;
    };
    int pagina = 1;
    lineas.append(encabezado(pagina));
    const qsizetype alto = lineas.size();
    // A page holds its header block and at least one line more, or the listing is not paged.
    const bool paginada = lineasPorPagina > alto;
    qsizetype enPagina = alto;
    // Lines that must stand together on one page (a row, the totals block).
    auto anadir = [&](const QList<LineaImpresa>& grupo) {
        if (paginada && enPagina + grupo.size() > lineasPorPagina && enPagina > alto) {
            QList<LineaImpresa> bloque = encabezado(++pagina);
            bloque.first().nuevaPagina = true;
            lineas.append(bloque);
            enPagina = alto;
        }
        lineas.append(grupo);
        enPagina += grupo.size();
    };

    for (int n = 1; n <= filas.size(); ++n) {
        const Fila& f = filas.at(n - 1);
        anadir({ { strAjustar(QString::number(n), 1, digitos) + QLatin1Char('.') + strAjustar(f.marca, 0, 1)
                       + cuerpo([&](int c) { return f.celdas.at(c); }, alineacionColumna),
            false } });
    }

    if (!filas.isEmpty() && totales && !totales->isEmpty()) {
        const QString linea = cuerpo(
            [&](int c) {
                return sumas[c] == kv::Currency() ? QString() : formatoImporte(sumas[c], 2);
            },
            [](int) { return 1; });
        anadir({ { QString(), true }, { regla, true }, { sangria + linea, true }, { regla, true } });
    }
    return lineas;
}

void NucleoLista::ImprimirTitulo(QList<LineaImpresa>& lineas, const QString& titulo, const QString& subtitulo,
                                 const QString& modelo, const QString& regla, const QDateTime& ahora,
                                 int pagina) const
{
    const int w = static_cast<int>(regla.size());
    const QString fecha = ahora.date().toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = ahora.time().toString(QStringLiteral("HH:mm:ss"));
    const int campo = std::max<int>(fecha.size(), vb::Trim(modelo).size() > fecha.size() ? vb::Trim(modelo).size() : 0);
    auto valor = [&](const QString& t) { return t.rightJustified(campo, QLatin1Char(' ')); };

    lineas.append({ strAjustar(etiqueta6(strTextoLista(120 + m_offsetIdioma)) + QStringLiteral(": ") + valor(fecha), 1, w),
                    true });
    const QString lineaHora
        = strAjustar(etiqueta6(strTextoLista(121 + m_offsetIdioma)) + QStringLiteral(": ") + valor(hora), 1, w);
    const QString t = vb::UCase(vb::Trim(titulo));
    if (t.size() + 10 <= w)
        lineas.append({ QString(10, QLatin1Char(' ')) + t + lineaHora.mid(t.size() + 10), true });
    else
        lineas.append({ t + lineaHora.mid(t.size()), true });
    lineas.append({ strAjustar(etiqueta6(strTextoLista(122 + m_offsetIdioma)) + QStringLiteral(": ") + valor(modelo), 1, w),
                    true });
    lineas.append({ strAjustar(etiqueta6(strTextoLista(123 + m_offsetIdioma)) + QStringLiteral(": ")
                            + valor(QString::number(pagina)),
                        1, w),
        true });
    if (!vb::Trim(subtitulo).isEmpty()) {
        const QString s = strAjustar(vb::UCase(vb::Trim(subtitulo)), 0, w);
        lineas.append({ vb::Trim(s).size() + 10 <= w ? QString(10, QLatin1Char(' ')) + s : s, true });
    }
}

} // namespace listctl
