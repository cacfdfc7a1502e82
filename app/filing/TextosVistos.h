// TextosVistos: the distinct texts met during a run (a filer's tax ids), counted as they come.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tercio {

// A set of texts compared exactly, as QSet<QString> compares them: a table of hashes and places
// (eight bytes a slot, so that a large filer's table stays small) over the texts in the order
// they came; no node per text, and each probe compares a stored hash before any text.
class TextosVistos {
public:
    // Room for this many texts without growing.
    void reservar(std::size_t textos);
    // Adds the text; true when it was not there yet.
    bool insertar(const QString& texto);
    std::size_t cantidad() const { return m_cantidad; }

private:
    struct Casilla {
        std::uint32_t hash = 0;
        std::uint32_t texto = 0; // 1 + the text's place in m_textos; 0 when free
    };
    void crecer(std::size_t casillas);

    std::vector<Casilla> m_casillas; // linear probing, power-of-two size, at most half full
    std::vector<QString> m_textos;
    std::size_t m_cantidad = 0;
};

} // namespace tercio
