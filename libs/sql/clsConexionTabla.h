// One table of a connection: its columns in load order and the statements built on them.
#pragma once

#include "clsConexionCampo.h"
#include "DaoDatabase.h"
#include "core/Collection.h"

#include "clsgestorObjetos.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace gsql {

// A statement for dao::Database::executePrepared: its text with "?" where the literals of the
// statement text would be, and the values bound there.
struct SentenciaEnlazada {
    QString sql;
    std::vector<dao::BoundValue> valores;
    // For an INSERT: the column each value goes to, in order, and the values bound to
    // "CAST(? AS REAL)" (bit i for value i). Null and 0 otherwise.
    std::shared_ptr<const std::vector<QString>> columnas;
    std::uint64_t fracciones = 0;
    // The place of a column's value in an INSERT (exact name), -1 when it has none.
    int intValorDe(QStringView p_strColumna) const
    {
        if (columnas)
            for (std::size_t i = 0; i < columnas->size() && i < valores.size(); ++i)
                if ((*columnas)[i] == p_strColumna)
                    return static_cast<int>(i);
        return -1;
    }
};

// One stored row as the storage gives it: its values in column order, Null for an empty column.
using FilaAlmacenada = std::span<const kv::Variant>;

class clsConexionTabla : public kv::Object {
public:
    clsConexionTabla();

    const QString& strNombre() const { return m_strNombre; }
    const QString& strConexion() const { return m_strConexion; }
    // "[" + name + "]", made once when the table is loaded.
    const QString& strNombreSQL() const { return m_strNombreSQL; }
    const kv::Collection& colCamposTabla() const { return *m_colCamposTabla; }
    // The name of the first column bound to the object and property (exact comparison); "".
    QString strNombreCampoBas(const QString& objeto, const QString& propiedad) const;

    // Loads the columns from the rows (CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS); the rows are
    // taken out of the group. False on the first failure ("Cargar Tabla" for unexpected ones).
    bool booCargarTabla(const QString& conexion, const QString& tabla, kv::Collection& filas);

    // Statements: the text is emptied first and set only on success.
    bool booGenerarINSERT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const;
    bool booGenerarUPDATE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const;
    bool booGenerarSELECT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const;
    bool booGenerarDELETE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, QString& sql) const;
    // The INSERT or UPDATE of booGenerarINSERT / booGenerarUPDATE with its values bound: the same
    // row stored or changed. False, with nothing shown and nothing asked that could show a box,
    // when a value is not one the text takes silently, or the number of a column's property has
    // not been asked before; the caller then builds the text, which asks and shows what is wrong.
    bool booEnlazarINSERT(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, SentenciaEnlazada& s) const;
    bool booEnlazarUPDATE(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, SentenciaEnlazada& s) const;
    bool booGenerarCONSULTA(const kv::Collection& valores, const kv::Collection& orden, const kv::Collection& where,
                            gobj::clsgestorObjetos& gestor, QString& sql) const;
    // One stored row (texts in column order) into the instances of the target.
    bool booBAS_MEM(const kv::Collection& fila, const kv::Collection& destino, gobj::clsgestorObjetos& gestor) const;
    // The same from the stored values themselves: each value loads as its read text would
    // (gbd::strValorLeido), with no text made where the text would give the value back unchanged.
    bool booBAS_MEM(FilaAlmacenada fila, const kv::Collection& destino, gobj::clsgestorObjetos& gestor) const;
    // Appends {TABLA, CAMPOS} with bracketed names.
    void DisenoBaseDatos(kv::Collection& lista) const;

    // The list with the element appended after the separator (both trimmed; an empty element
    // leaves the list as it is).
    static QString strAgregarALista(const QString& lista, const QString& elemento, const QString& separador);
    // The same rule in place, for a trimmed list that starts at `inicio` of the text.
    static void AgregarALista(QString& texto, qsizetype inicio, const QString& elemento, QStringView separador);

private:
    const CampoPtr& campo(int i) const { return m_campos[static_cast<std::size_t>(i - 1)]; }
    // " WHERE " + the key pairs; a key whose literal is NULL fails with runtime error 5.
    QString wherePorClave(const kv::Collection& valores, gobj::clsgestorObjetos& gestor, bool exigirClave) const;

    // The memory types a load converts to; Otro is any other answer, which the load reports.
    using TipoMemoria = gobj::TipoMemoria;
    // What the loads keep of a column while the definitions of its object are unchanged: the
    // memory type and number of its property, kept only as answers that cannot have come from an
    // error (a known type, a number other than 0), so an erring property is asked, and shows its
    // boxes, on every load as before.
    struct PlanColumna {
        bool sabido = false;
        TipoMemoria tipo = TipoMemoria::Otro;
        QString strTipoMemoria;
        std::int32_t numero = 0;
        bool fecha = false; // the column is of kind FEC
        kv::Collection::Key propiedad { QString() }; // the property's key, made ready when kept
    };
    // Empties the kept answers when a definition they came from changed.
    void planAlDia(gobj::clsgestorObjetos& gestor) const;
    // The values of every column for a bound statement, in column order, and the columns whose
    // value takes the place of a number with a fraction (bound as text to "CAST(? AS REAL)");
    // false as booEnlazarINSERT says.
    bool booValoresEnlazados(const kv::Collection& valores, gobj::clsgestorObjetos& gestor,
        std::vector<dao::BoundValue>& salida, std::uint64_t& fracciones) const;
    // The text of a bound statement for a set of fraction columns, made once per set.
    const QString& textoEnlazado(bool insert, std::uint64_t fracciones) const;
    // The rule of both loads: Fila gives a column's text (Collection rows) or its stored value.
    template <class Fila>
    bool cargarFila(const Fila& fila, const kv::Collection& destino, gobj::clsgestorObjetos& gestor) const;

    kv::CollectionPtr m_colCamposTabla;
    // The columns of m_colCamposTabla in order, and their bracketed names joined by ", ".
    std::vector<CampoPtr> m_campos;
    // Their names, as a bound INSERT hands them on.
    std::shared_ptr<const std::vector<QString>> m_nombresCampos;
    QString m_strColumnas;
    QString m_strConexion;
    QString m_strNombre;
    QString m_strNombreSQL;
    // One entry per column, and the state of each object's definition they were asked in.
    mutable std::vector<PlanColumna> m_plan;
    mutable std::vector<std::pair<QString, gobj::EstadoDefinicion>> m_planEstados;
    // For bound statements: each column's property key, and its property's number as known
    // without a box while the plan is current.
    std::vector<kv::Collection::Key> m_claves;
    // For each column, the place of its object among the table's objects (in their first column's
    // order), and the key of each of those objects: a bound statement looks each object's instance
    // up once.
    std::vector<std::uint8_t> m_objetos;
    std::vector<kv::Collection::Key> m_clavesObjetos;
    // The kind of each column as its type names it, read once when the columns are loaded.
    enum class ClaseColumna : unsigned char { Numero, Texto, Otra };
    std::vector<ClaseColumna> m_clases;
    mutable std::vector<std::optional<std::int32_t>> m_numerosEnlace;
    struct TextoEnlazado {
        bool insert = false;
        std::uint64_t fracciones = 0;
        QString sql;
    };
    mutable std::vector<TextoEnlazado> m_textosEnlazados;
};
using TablaPtr = std::shared_ptr<clsConexionTabla>;

} // namespace gsql
