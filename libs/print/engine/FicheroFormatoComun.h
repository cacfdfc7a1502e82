// What the print engine needs of the common XML transmission format's data file: writing page
// lines, translating box numbers, and the registry of list data that replaces bookmark lines.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <functional>
#include <memory>

namespace giix {

class IFicheroFormatoComun {
public:
    virtual ~IFicheroFormatoComun() = default;
    // The definitions database's path, kept for the end of the file.
    virtual void strBD(const QString& ruta) = 0;
    // Opens the file (a temporary one for an empty name) with the value collection.
    virtual bool booCrear(const QString& fichero, const kv::CollectionPtr& valores) = 0;
    // Writes every line in order as one record each.
    virtual bool booEscribirColeccion(const kv::CollectionPtr& lineas) = 0;
    virtual bool booCerrar() = 0;
    // The common box number, sequence, type and error value of a provincial box; without a row in
    // the conversion table the numbers stay as given and the texts unchanged.
    virtual void ConversionOrvalia_Comun(qint32 partida, qint32 secuencia, qint32& partidaComun,
                                         qint32& secuenciaComun, QString& tipoComun, QString& valorError) = 0;
    virtual bool booListaRegistrada(const QString& lista) = 0;
    // Keeps the element lines of a list; the bookmark of the list is replaced by them at the end.
    virtual bool booAgregarDatosLista(const QString& lista, const kv::CollectionPtr& lineas) = 0;
};

using FicheroFormatoComunPtr = std::shared_ptr<IFicheroFormatoComun>;
using FabricaFicheroFormatoComun = std::function<FicheroFormatoComunPtr()>;

// The maker of common-format data files used by file-mode jobs that write XML page data; none
// until the common-format library installs one.
void EstablecerFabricaFicheroFormatoComun(FabricaFicheroFormatoComun fabrica);
FicheroFormatoComunPtr objNuevoFicheroFormatoComun();

} // namespace giix
