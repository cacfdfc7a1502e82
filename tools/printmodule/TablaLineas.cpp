/*
 * Answers "what does row i hold for counter n" by finding the field through a dense index and
 * cutting its text out of the line. The index is built once per format; a table row only pairs a
 * line with such an index, so a read goes from row to field to text. Text at a fixed place comes
 * back as a view into the line, while text the engine makes lives in a buffer, the table's own or
 * the caller's.
 */
#include "TablaLineas.h"

#include "ClsFormato.h"
#include "core/vb.h"

#include <algorithm>

namespace kvm {

CamposContados::CamposContados(const gfic::ClsFormato* formato)
{
    if (!formato)
        return;
    for (const kv::Variant& v : formato->colCampos()) {
        const auto c = v.toObjectAs<gfic::ClsCampo>();
        if (!c || c->lngContador() == 0)
            continue;
        Campo campo;
        campo.contador = static_cast<std::int32_t>(c->lngContador());
        campo.clave = kv::key(static_cast<long long>(c->lngContador()));
        campo.campo = c;
        // A table column starts elsewhere in each row; row 0 of one is for the engine to answer.
        campo.inicio = c->lngPosicionInicial(1);
        // Equal starts in rows 1 and 2 mark a place that does not move with the row.
        campo.fijo = campo.inicio == c->lngPosicionInicial(2);
        campo.largo = c->lngLongRealCampo();
        m_todosFijos = m_todosFijos && campo.fijo;
        m_campos.push_back(std::move(campo));
    }
    if (m_campos.empty())
        return;
    const auto [menor, mayor] = std::minmax_element(m_campos.begin(), m_campos.end(),
                                                    [](const Campo& a, const Campo& b) { return a.contador < b.contador; });
    m_primero = menor->contador;
    // Counters 5, 7 and 8 give m_primero 5 and four slots; the slot of 6 stays 0.
    m_porContador.assign(static_cast<std::size_t>(std::int64_t(mayor->contador) - m_primero + 1), 0);
    // The first field of a counter given twice answers for it.
    for (std::size_t i = m_campos.size(); i-- > 0;)
        m_porContador[static_cast<std::size_t>(m_campos[i].contador - m_primero)] = static_cast<std::uint32_t>(i + 1);
}

const CamposContados::Campo* CamposContados::buscar(std::int32_t contador) const
{
    // Subtracted in 64 bits, so distant counters cannot overflow.
    const std::int64_t i = std::int64_t(contador) - m_primero;
    if (i < 0 || i >= static_cast<std::int64_t>(m_porContador.size()) || m_porContador[static_cast<std::size_t>(i)] == 0)
        return nullptr;
    return &m_campos[m_porContador[static_cast<std::size_t>(i)] - 1];
}

QStringView CamposContados::valor(const Campo& c, const QString& linea, QString& retenido)
{
    if (!c.fijo) {
        retenido = vb::Trim(c.campo->strExtraerValor(linea, 0));
        return retenido;
    }
    // vb::Mid's rules: no text before the first character or past the end; a negative length
    // reads to the end.
    if (c.inicio < 1 || c.inicio > linea.size())
        return {};
    // Start 3 and length 4 take characters 3 to 6, fewer if the line ends sooner.
    QStringView v = QStringView(linea).mid(c.inicio - 1, c.largo < 0 ? -1 : c.largo);
    while (!v.isEmpty() && v.front() == QLatin1Char(' '))
        v = v.sliced(1);
    while (!v.isEmpty() && v.back() == QLatin1Char(' '))
        v.chop(1);
    return v;
}

bool TablaLineas::booValor(int i, std::int32_t lngContador, QStringView& valor) const
{
    // m_retenido is shared by the calls, so threads must not overlap here.
    return booValorConcurrente(i, lngContador, valor, m_retenido);
}

bool TablaLineas::booValorConcurrente(int i, std::int32_t lngContador, QStringView& valor, QString& retenido) const
{
    if (i < 1 || i > count())
        return false;
    const Registro& r = m_registros[static_cast<std::size_t>(i - 1)];
    const CamposContados::Campo* c = r.campos->buscar(lngContador);
    if (!c)
        return false;
    valor = CamposContados::valor(*c, *r.linea, retenido);
    return true;
}

} // namespace kvm
