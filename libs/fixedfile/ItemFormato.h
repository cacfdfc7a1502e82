// Common base of the items of a record format: fields ("CAMPO") and repeated tables ("TABLA").
#pragma once

#include "core/Collection.h"

#include <QList>
#include <QString>

namespace gfic {

// One value that a record build could not place as given: refused by the field's formatter, a
// text longer than its field (cut to the field), or a mandatory value that was missing or empty.
// The field still got its zero or blank text, or the cut text.
struct Rechazo {
    enum class Motivo { Formato, Cortado, Obligatorio };
    QString campo;   // field name
    int fila = 0;    // row of a repeated table, 0 outside a table
    QString mensaje; // the message the field showed (or, for a cut text, would show)
    Motivo motivo = Motivo::Formato;
    QString valor;     // the value the field was given
    QString objeto;    // the field's object and property
    QString propiedad;
    // A value of the record that the line does not hold as it was given.
    bool booValorAlterado() const { return motivo != Motivo::Obligatorio; }
};
using Rechazos = QList<Rechazo>;

// While one lives on a thread, fields that list their refusals for the caller show no box for a
// refused value there: the caller reports them itself (the filing puts them in its error tree).
class RechazosCallados {
public:
    RechazosCallados() : m_antes(s_activos) { s_activos = true; }
    ~RechazosCallados() { s_activos = m_antes; }
    RechazosCallados(const RechazosCallados&) = delete;
    RechazosCallados& operator=(const RechazosCallados&) = delete;
    static bool activos() { return s_activos; }

private:
    bool m_antes;
    static thread_local bool s_activos;
};

// The values a record is built from in "MAC" mode: a field reads the value under its counter, a
// repeated table its rows under its name.
class FuenteValores {
public:
    virtual ~FuenteValores() = default;
    virtual bool vacia() const = 0;
    // The text under a counter (clave is its key, "K_" + counter); false when there is none.
    // May raise the error of a value that has no text.
    virtual bool booTexto(long contador, const QString& clave, QString& texto) const = 0;
    // The value under a key; nullptr when there is none.
    virtual const kv::Variant* valor(const QString& clave) const = 0;
    // The text under a counter when the source holds it as a text and reading it can raise no
    // error; nullptr otherwise (booTexto then answers).
    virtual const QString* textoGuardado(long contador) const
    {
        Q_UNUSED(contador);
        return nullptr;
    }
};

// The values of a collection keyed "K_" + counter (and tables by name).
class FuenteColeccion final : public FuenteValores {
public:
    explicit FuenteColeccion(const kv::Collection& valores)
        : m_valores(valores)
    {
    }
    bool vacia() const override { return m_valores.isEmpty(); }
    bool booTexto(long contador, const QString& clave, QString& texto) const override;
    const kv::Variant* valor(const QString& clave) const override { return m_valores.find(clave); }

private:
    const kv::Collection& m_valores;
};

class ItemFormato : public kv::Object {
public:
    // "CAMPO" for a field, "TABLA" for a table.
    virtual QString strTipoObjeto() const = 0;
    // Adds the item's description lines for a format-file description; false on failure.
    virtual bool booFicheroFormato(const QString& formato, const QString& separador, kv::Collection& lineas) const = 0;
};

} // namespace gfic
