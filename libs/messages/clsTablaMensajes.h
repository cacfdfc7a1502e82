// clsTablaMensajes: the texts of one message group held in memory, both languages.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace gmen {

// The number in the keys: at least six digits, zeros in front, the sign before them.
QString strFormaNumero(std::int32_t numero);

class clsTablaMensajes : public kv::Object {
public:
    const QString& strNombre() const { return m_strNombre; }
    void setStrNombre(const QString& nombre) { m_strNombre = nombre; }
    // Texts keyed "K_" + number form + "_C" / "_E".
    const kv::CollectionPtr& colTextos() const { return m_colTextos; }

    // Empties the name and the texts.
    void Inicializar();
    // Adds both texts of a number; each one already present fails with a box ("Agregar Mensaje").
    bool booAgregarMensaje(std::int32_t p_lngIndice, const QString& p_strMensaje_CAS, const QString& p_strMensaje_EUS);
    // The text as stored in the language ("E" Basque, anything else Spanish); a missing number
    // shows an exclamation box titled "Mensaje" and answers "".
    QString strMensaje(std::int32_t p_lngIndice, const QString& p_strIdioma) const;

private:
    QString m_strNombre;
    kv::CollectionPtr m_colTextos = kv::Collection::create();
};

} // namespace gmen
