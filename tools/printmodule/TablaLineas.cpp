#include "TablaLineas.h"

#include "ClsFormato.h"
#include "core/vb.h"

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
        campo.fijo = campo.inicio == c->lngPosicionInicial(2);
        campo.largo = c->lngLongRealCampo();
        m_porContador.emplace(campo.contador, m_campos.size());
        m_campos.push_back(std::move(campo));
    }
}

const CamposContados::Campo* CamposContados::buscar(std::int32_t contador) const
{
    const auto it = m_porContador.find(contador);
    return it == m_porContador.end() ? nullptr : &m_campos[it->second];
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
    QStringView v = QStringView(linea).mid(c.inicio - 1, c.largo < 0 ? -1 : c.largo);
    while (!v.isEmpty() && v.front() == QLatin1Char(' '))
        v = v.sliced(1);
    while (!v.isEmpty() && v.back() == QLatin1Char(' '))
        v.chop(1);
    return v;
}

bool TablaLineas::booValor(int i, std::int32_t lngContador, QStringView& valor) const
{
    if (i < 1 || i > count())
        return false;
    const Registro& r = m_registros[static_cast<std::size_t>(i - 1)];
    const CamposContados::Campo* c = r.campos->buscar(lngContador);
    if (!c)
        return false;
    valor = CamposContados::valor(*c, *r.linea, m_retenido);
    return true;
}

} // namespace kvm
