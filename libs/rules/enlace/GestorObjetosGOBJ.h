// The program's object manager seen through the rules' interface.
#pragma once

#include "GesValServicios.h"
#include "clsgestorObjetos.h"

#include <QHash>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace gesval {

// Reads and mandatory tests that the manager would answer without a message are answered from a
// list kept per object (memory type and mandatory flag of each property, as the definition's
// getters give them), checked against the definitions' revisions on every use; anything else
// goes to the manager, which shows its messages as before.
class GestorObjetosGOBJ final : public GestorObjetos {
public:
    explicit GestorObjetosGOBJ(std::shared_ptr<gobj::clsgestorObjetos> gestor)
        : m_gestor(std::move(gestor))
    {
    }
    const std::shared_ptr<gobj::clsgestorObjetos>& gestor() const { return m_gestor; }

    bool RecuperarValor(const QString& objeto, const QString& propiedad, kv::Variant& valor,
                        const kv::CollectionPtr& instancia) override;
    bool booErrorDatoObligatorio(const QString& objeto, const QString& propiedad,
                                 const kv::CollectionPtr& instancia) override;
    void ObtenerListaPropiedades(const QString& objeto, const kv::CollectionPtr& lista) override;
    std::int32_t lngNumero(const QString& objeto, const QString& propiedad) override;
    PropiedadesDefinidas propiedadesDefinidas(const QString& objeto) override;
    const kv::Variant* valorLeido(const QString& objeto, const QString& propiedad, const kv::Variant& variable,
                                  const kv::CollectionPtr& instancia) override
    {
        return leido(objeto, propiedad, variable, instancia);
    }

    // The program's typed reads (registro::strLeer, lngLeer, curLeer): the value read into a
    // variable of the type; a text variable left holding another kind of value reads as "".
    QString strLeer(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& instancia);
    std::int32_t lngLeer(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& instancia);
    kv::Currency curLeer(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& instancia);
    // The text strLeer gives, in place, when the read needs no message; nullptr otherwise
    // (strLeer then asks the manager, which shows its message).
    const QString* textoLeido(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& instancia);
    // The instance's value under the property's name as Collection::find gives it, found where
    // the object's instances hold it.
    const kv::Variant* valor(const QString& objeto, const QString& propiedad, const kv::Collection& instancia);

private:
    // One property of a kept list: its row and the row's revision when its answers were taken.
    struct Propiedad {
        kv::CollectionPtr fila;
        std::uint64_t revision = 0;
        gobj::TipoMemoria tipoMemoria = gobj::TipoMemoria::Otro;
        bool obligatorio = false;
        // Where the last instance asked held the property.
        mutable gobj::PosicionVista vista;
        bool admite(const kv::Variant& valor) const;
        bool deSuTipo(const kv::Variant& valor) const;
    };
    // The kept list of one object and the state of the definitions it was built from.
    struct Lista {
        kv::CollectionPtr objetos;
        std::uint64_t revisionObjetos = 0;
        gobj::DefinicionPtr definicion;
        kv::CollectionPtr filas;
        std::uint64_t revisionFilas = 0;
        std::vector<Propiedad> propiedades;
        PropiedadesDefinidas definidas;
        std::unordered_map<const kv::Collection*, int> porFila;
        // Position in `propiedades` of a name as asked (-1: no row of the list answers it).
        QHash<QString, int> porNombre;
        // The last names asked, by the address of their text: the rules ask with the same texts
        // again and again. A name found here is equal to the one asked, not only at its address.
        // A name that owns its buffer is kept as asked, sharing that buffer, and is known again by
        // it without comparing; any other is kept as a copy of its own.
        struct Reciente {
            QString nombre;
            int posicion = -1;
        };
        static constexpr std::size_t kRecientes = 1024;
        // Places of one group.
        static constexpr std::size_t kPlazas = 4;
        std::array<Reciente, kRecientes> recientes;
    };
    // The object's list, rebuilt when the definitions changed; nullptr when the manager could
    // not answer it without a message.
    Lista* lista(const QString& objeto);
    // The place among the last objects asked of the one named so; m_ultimas.size() when none.
    std::size_t ultima(const QString& objeto) const;
    // The property's entry in the list when its row is unchanged; nullptr otherwise.
    const Propiedad* propiedad(const QString& objeto, const QString& nombre);
    // propiedad's full lookup, for what its first look does not answer.
    const Propiedad* propiedadBuscada(const QString& objeto, const QString& nombre);
    // The first of the group of places of a name among the recent ones, by the name's address.
    static std::size_t grupoDe(const QString& nombre);
    bool vigente(const Lista& l) const;
    // The stored value a read into the variable takes when the manager would show no message:
    // the property's memory type admits the variable and the instance has the value.
    const kv::Variant* leido(const QString& objeto, const QString& propiedad, const kv::Variant& variable,
                             const kv::CollectionPtr& instancia);
    // The instance's value of the property, as find(nombre) gives it; nullptr when it has none.
    static const kv::Variant* valorDe(const Propiedad& p, const QString& nombre, const kv::Collection& instancia);
    bool construir(const QString& objeto, Lista& l) const;

    std::shared_ptr<gobj::clsgestorObjetos> m_gestor;
    // Keyed by object name as asked; entries stay in place when others are added.
    std::unordered_map<QString, Lista> m_listas;
    // The last objects asked, the last first (the rules go round a party's instances and its
    // filer's), each with the last two texts of its name asked that own their buffers (or the
    // kept copy).
    struct Ultima {
        Lista* lista = nullptr;
        QString objeto;
        QString otro;
        // Whether the name asked is one of these texts, known by its buffer.
        bool conoce(const QString& nombre) const;
    };
    std::array<Ultima, 4> m_ultimas;
};

} // namespace gesval
