// The values of the data file's records as the XML filing file reads them: a counter's value is
// its field's text in the line, trimmed. Read in place, without a value collection per record.
#pragma once

#include "ClsCampo.h"
#include "clsGestor_XML.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace gfic {
class ClsFormato;
}

namespace kvm {

// The counted fields of one record format and where each one's text lies in a line.
class CamposContados {
public:
    struct Campo {
        std::int32_t contador = 0;
        QString clave; // "K_" + counter
        gfic::ClsCampoPtr campo;
        long inicio = 0; // first character (from 1), as the engine places the field
        long largo = 0;
        bool fijo = true; // false: a table column, whose place the engine works out on each read
    };

    CamposContados() = default;
    explicit CamposContados(const gfic::ClsFormato* formato);

    const std::vector<Campo>& campos() const { return m_campos; }
    // Whether every field lies at a fixed place: its value is then read from the line alone.
    bool todosFijos() const { return m_todosFijos; }
    const Campo* buscar(std::int32_t contador) const;
    // The field's text in the line, trimmed (the engine's strExtraerValor of row 0, trimmed). The
    // view is into the line, or into retenido when the engine had to make the text.
    static QStringView valor(const Campo& c, const QString& linea, QString& retenido);

private:
    std::vector<Campo> m_campos;
    bool m_todosFijos = true;
    // Position in m_campos + 1 of each counter from m_primero on (0: none); a format's counters
    // lie close together.
    std::int32_t m_primero = 0;
    std::vector<std::uint32_t> m_porContador;
};

// One data table of a declaration as the data file's lines (each with its format's fields); the
// lines and the field lists must outlive it.
class TablaLineas : public gxml::ITablaRegistros {
public:
    void anadir(const QString& linea, const CamposContados& campos)
    {
        m_registros.push_back({&linea, &campos});
        m_concurrente = m_concurrente && campos.todosFijos();
    }
    int count() const override { return static_cast<int>(m_registros.size()); }
    // The view lasts until the next call.
    bool booValor(int i, std::int32_t lngContador, QStringView& valor) const override;
    // A field whose place the engine works out is read through it: only fixed places at once.
    bool booLecturaConcurrente() const override { return m_concurrente; }
    bool booValorConcurrente(int i, std::int32_t lngContador, QStringView& valor, QString& retenido) const override;

private:
    struct Registro {
        const QString* linea;
        const CamposContados* campos;
    };
    std::vector<Registro> m_registros;
    bool m_concurrente = true;
    mutable QString m_retenido;
};

} // namespace kvm
