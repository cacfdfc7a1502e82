// The print module's output-file copy: puts a file it has written in a place of its own onto a
// diskette drive or into a folder, given by the caller or chosen in the destination dialog. The
// copy is a move: the source goes once the copy is complete, and only then.
//
// Drive letters come from a drive map (a letter to a mount path); "A:" and "B:" are diskette
// drives, which take at most 1,400,000 bytes and ask for a disk when theirs is not there. A path
// without a letter is a folder.
#pragma once

#include "core/Collection.h"

#include <QMap>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace pm {

class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorProgreso;

// The destination folder dialog: shown modally with the messages and language of the copy; true
// when the user accepted, with the chosen drive or folder in p_strPath.
class ISelectorDestino {
public:
    virtual ~ISelectorDestino() = default;
    virtual bool booMostrar(clsGestorMensajes* p_GestorMensajes, const QString& p_strIdioma, QString& p_strPath) = 0;
};
using FabricaSelectorDestino = std::function<std::unique_ptr<ISelectorDestino>()>;

// Drive letters and the folders they stand for.
class MapaUnidades {
public:
    // The letters of section "Unidades" of an INI file (key: the letter; value: the folder),
    // over the default: "C" is the home folder.
    static MapaUnidades desdeIni(const QString& p_strFicheroIni);
    MapaUnidades();

    void asignar(QChar p_letra, const QString& p_strCarpeta);
    // The drive of a destination: its upper-cased start up to and including the first ":"
    // ("" when it has none).
    static QString strUnidad(const QString& p_strDestino);
    // The local path of a destination: a drive's part replaced by its folder, "\" made "/".
    // 0 in p_intError, or 76 when the drive has no folder.
    QString strRutaLocal(const QString& p_strDestino, int& p_intError) const;
    // The letters that have a folder, in alphabetical order, and the folder of one ("" when none).
    QList<QChar> letras() const { return m_carpetas.keys(); }
    QString strCarpeta(QChar p_letra) const { return m_carpetas.value(p_letra.toUpper()); }

private:
    QMap<QChar, QString> m_carpetas;
};

class clsFicherosSalida {
public:
    // The caller's managers, held by reference; the caller keeps owning them.
    clsGestorMensajes* GestorMensajes = nullptr;
    clsGestorProgreso* GestorProgreso = nullptr;
    ClsGestorErrores* GestorErrores = nullptr;
    QString strFicheroDisco;   // the file to copy
    QString strFicheroSalida;  // its name in the destination
    std::int16_t intFicheroDisco = 0;
    QString strIdioma;
    // False when the user cancelled (dialog, disk prompt, retry prompt).
    bool BooAceptar = false;

    // The drive letters (ZEL.INI's by default).
    MapaUnidades Unidades;
    // The destination dialog shown when no destination is given (none: the dialog counts as
    // cancelled).
    FabricaSelectorDestino FabricaSelector;

    clsFicherosSalida();

    // Copies strFicheroDisco to a drive or folder (empty: the user chooses it). True when no
    // run-time error occurred and the copy was done or the dialog cancelled; BooAceptar tells the
    // cancel. p_colErrores, when given, receives the "308" entry of an oversized diskette file;
    // otherwise it goes to the error file the caller holds open.
    bool booMostrar(const QString& p_strUnidad, kv::Collection* p_colErrores = nullptr);

    // The steps of booMostrar (public for their tests).
    bool booCopiarFicheroSalida(QString& strDestino, long& lngTamano, kv::Collection* colErrores);
    bool booNuevoDisco(QString& strDestino);
    static bool booExisteRuta(const QString& p_strRuta);

    // The largest file a diskette takes.
    static constexpr long kMaxDiskette = 1400000;

    // The copy itself: 0 when done, else the run-time error number. By default the file goes
    // under a temporary name beside the target, is flushed to disk, checked against the
    // source's size and renamed over the target.
    std::function<int(const QString& origen, const QString& destino)> fnCopiar;
    static int CopiarFichero(const QString& origen, const QString& destino);
};

} // namespace pm
