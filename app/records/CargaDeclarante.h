// CargaDeclarante: a filer's declared parties and their rentals read in one query each, for a
// filing run. Every instance is filled through the record connections, as the record classes'
// one-row loads fill it; only the reading of the rows is shared.
#pragma once

#include "TERCIO_MAIN.h"

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace gesval {
class GestorObjetosGOBJ;
}

namespace tercio {

class CargaDeclarante {
public:
    // One declared party as the filer's party list gives it (tax id, representative code,
    // operation number, name), with the position of its row among the rows read.
    struct Declarado {
        QString strNif;
        QString strCodRep;
        std::int32_t lngCodOper = 0;
        QString strNombre;
        int intFila = 0;
        // False when the party has no person row (its one-row load fails too).
        bool booPersona = false;
    };

    // Reads the filer's parties, ordered by name, representative code and operation number, and
    // their rentals, ordered by operation and rental number. False when a query failed (the
    // storage has shown why); nothing is then held.
    bool booLeer(const QString& p_strNifDec);

    const QList<Declarado>& Declarados() const { return m_declarados; }
    // Loads a party of the list into a fresh instance, as clsDeclarado::booBAS_MEM with the
    // internal identifier moved. False when its person row is missing or a step failed.
    bool booDeclarado(int p_intIndice, const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante) const;
    // The rental numbers of an operation, in number order.
    QList<std::int32_t> Arrendamientos(std::int32_t p_lngCodOper) const;
    // Loads a rental of an operation into a fresh instance, as clsArrendamiento::booBAS_MEM.
    bool booArrendamiento(std::int32_t p_lngCodOper, std::int32_t p_lngCodArren, const gobj::Instancia& p_Arrendamiento,
        const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Declarado) const;

    // The duplicate-key test of booExisteClaveOperacion over the parties read: true when another
    // operation of the filer has the party's tax id (internal identifier when blank),
    // representative, key, type and representative code, compared as stored (empty and Null
    // alike).
    bool booExisteClaveOperacion(const gobj::Instancia& p_Declarado) const;

    // The rows' places in the party list's order (ORDER BY P.NOMBRE, D.COD_REP, D.COD_OPER of the
    // rows' fields at those places), made here; false when it cannot be sure to be the engine's
    // (other collations, values other than texts and Null, a binary value as the field at
    // p_intBinario tells, repeated operation numbers), for the engine to sort them.
    static bool booOrdenar(const dao::PackedRows& p_Filas, const QString& p_strTablaPersona,
        const QString& p_strTablaDeclarado, int p_intNombre, int p_intCodRep, int p_intCodOper, int p_intBinario,
        std::vector<int>& p_orden);

private:
    void Vaciar();
    // A packed row's values into m_fila; false (with its box) when they cannot be made.
    bool booFila(const dao::PackedRows& p_Filas, int p_intFila) const;
    // The SELECT text of a one-table record connection for the instances of p_datos; false when
    // it cannot be made.
    static bool booSelect(const QString& p_strConexion, const kv::Collection& p_datos, QString& p_strSelect);
    // The two reads' statements (but for the filer's tax id and what follows it) and the places of
    // the fields they give, made of the three connections' SELECT texts (parties, persons,
    // rentals) alone: kept from filer to filer while those texts stay the same.
    struct Disposicion {
        // False when a text is not a SELECT of columns from a table; nothing is kept then.
        bool booPreparar(const std::array<QString, 3>& p_selects);
        bool booLista = false;
        std::array<QString, 3> selects;
        QString sqlDeclarados, sqlArrendamientos;
        QString tablaDeclarado, tablaPersona;
        int columnasDeclarado = 0, columnasPersona = 0, columnasArrendamiento = 0;
        int cNif = 0, cCodRep = 0, cCodOper = 0, cNombre = 0, cNifRep = 0, cClave = 0, cTipo = 0, cNifPersona = 0;
        int cBinario = 0;
    };

    // The parties' rows as stored: the operation's columns, then the person's, then the list's.
    // Kept packed; a party's row is made into values when the party is loaded, into m_fila.
    dao::PackedRowsPtr m_filas;
    mutable std::vector<kv::Variant> m_fila;
    int m_columnasDeclarado = 0;
    int m_columnasPersona = 0;
    QList<Declarado> m_declarados;
    // The rentals' rows, packed as the parties'; each rental's row is made into read texts when
    // the rental is loaded.
    dao::PackedRowsPtr m_rentas;
    int m_columnasArrendamiento = 0;
    struct Arrendamiento {
        std::int32_t lngCodArren = 0;
        int intFila = 0;
    };
    QHash<std::int32_t, QList<Arrendamiento>> m_arrendamientos;
    // One bit per operation number from m_primeraOperacion: set for the numbers m_arrendamientos
    // holds, so that a party without rentals (most of them) is answered without the hash. Empty
    // when the numbers spread too far for it; the hash answers everything then.
    std::vector<std::uint64_t> m_conArrendamientos;
    std::int32_t m_primeraOperacion = 0;
    void MarcarArrendamientos();

    bool booSinArrendamientos(std::int32_t p_lngCodOper) const;
    // Operation numbers by duplicate key: a party's tax id, representative, key, type and
    // representative code joined by a separator, ASCII letters upper-cased.
    class ClavesOperacion {
    public:
        // Views of the texts, which must outlive the call.
        using Valores = std::array<QStringView, 5>;
        // Adds a party's operation number under the key of its values; the parties are added in
        // list order.
        void agregar(const Valores& p_valores, std::int32_t p_lngCodOper);
        // Whether the key of the values holds an operation other than p_lngCodOper (any operation
        // when it is 0).
        bool booOtraOperacion(const Valores& p_valores, std::int32_t p_lngCodOper) const;
        void clear()
        {
            m_casillas.clear();
            m_claves.clear();
            m_textos.clear();
            m_posiciones.clear();
            m_siguiente = 0;
        }

    private:
        // The hash of the key's text (the values joined).
        static std::uint32_t hash(const Valores& valores);
        // The key's text (the values joined) equals the text laid out at clave.
        static bool iguales(const Valores& valores, QStringView clave);
        // The text of the key of the party at a place in m_posiciones.
        QStringView texto(std::size_t posicion) const
        {
            const Posicion& p = m_posiciones[posicion];
            return QStringView(m_textos.data() + p.inicio, p.largo);
        }
        // The slot of the key with this hash whose text the test accepts: a free slot when none.
        template <typename Igual> std::size_t casilla(std::uint32_t hash, Igual&& igual) const;
        void crecer();

        // A key: its operation numbers as the test needs them (the first one and whether every
        // other one equals it), the place of its first party (its text) and of its last one.
        struct Clave {
            std::int32_t primero = 0;
            bool todosIguales = true;
            std::uint32_t primera = 0;
            std::uint32_t ultima = 0;
        };
        // Open addressing over the keys: 1 + the key's place in m_claves (0 when free) and its hash.
        struct Casilla {
            std::uint32_t clave = 0;
            std::uint32_t hash = 0;
        };
        std::vector<Casilla> m_casillas;
        std::vector<Clave> m_claves;
        // Each party's key, in list order: its text in m_textos (one copy per key) and the key.
        // Parties are mostly asked for in list order, and their key is then found by comparing the
        // values with the next party's text, memory read in order, without hashing.
        struct Posicion {
            std::size_t inicio = 0;
            qsizetype largo = 0;
            std::uint32_t clave = 0;
        };
        std::vector<char16_t> m_textos;
        std::vector<Posicion> m_posiciones;
        mutable std::size_t m_siguiente = 0;
    };
    ClavesOperacion m_claves;
    // The duplicate-key test's reads: the object manager's typed reads, answered from its kept
    // property lists where the manager would show no message (the rules' binding's lists, kept
    // from filer to filer, when there is one).
    mutable std::shared_ptr<gesval::GestorObjetosGOBJ> m_lecturas;
};

} // namespace tercio
