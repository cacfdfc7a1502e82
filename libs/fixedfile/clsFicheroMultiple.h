// clsFicheroMultiple: a container file holding several files one after the other, each behind a
// one-line header with its size, name and description; an index of the members; extraction.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace gfic {

class clsFicheroMultiple {
public:
    // Path of the open container ("" when none is open).
    const QString& strNombre() const { return m_nombre; }
    // Appends a file to the open container. The source is read before anything is written, and
    // a failure cuts the container back to its former length.
    bool booAgregarFichero(const QString& fichero, const QString& descripcion);
    // Opens a container and reads its index. A header that is not sound (size below 0, header
    // length below 2, a member running past the end of the file) is refused with a box.
    bool booAbrir(const QString& contenedor);
    // Creates an empty container (an existing file is emptied) and opens it.
    bool booCrear(const QString& contenedor);
    void Cerrar();
    // Copies member n (all members when n is 0) into files of the folder ("" = the container's
    // folder, handed back in carpeta). Only the last component of a member's name is used, and
    // "", "." and ".." are refused, so nothing is written outside the folder.
    bool booExtraerFichero(long& numero, QString& carpeta, QString& nuevoNombre);
    QString strItemNombre(long i) const;
    long lngItemPosicion(long i) const;
    long lngItemTamano(long i) const;
    QString strItemDescripcion(long i) const;
    long lngItemNumero() const { return m_indice->count(); }

private:
    bool booCargarIndice();
    kv::Variant valorIndice(long i, const QString& clave) const;

    QString m_nombre;
    kv::CollectionPtr m_indice = kv::Collection::create();
};

} // namespace gfic
