// clsGestorCopiaSeguridad: saves listed files of the work folder into one backup copy (".ZEL":
// a text head, one line per member, then each member compressed whole with PKWARE DCL, then a
// trailer of SHA-256 digests that readers of the layout pass over), checks every new copy by
// expanding it again, and restores a copy into the work folder once it is proven sound.
#pragma once

#include "ClsConversionBD.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace gdll {
class ResumenSha256;
}

namespace gcs {

// A file type offered by the restore's chooser: pattern ("*.ZEL"), Spanish and Basque texts.
struct ExtensionFichero {
    QString strPatron, strCas, strEus;
};

// What the backup manager asks the user: the copy to write (booGuardar) or the copy to restore.
struct PeticionFichero {
    bool booGuardar = true;
    QString strIdioma;
    QString strPathDefecto;    // folder shown first
    QString strArchivoDefecto; // name proposed (save only)
    QList<ExtensionFichero> colExtensiones; // restore only, before "*.*"
};

// Asks for a copy file; true with the chosen path, false when the user cancelled. The program's
// chooser shows F_GUARDAR or F_ELEGIR; tests answer in their place.
using ElegirFichero = std::function<bool(const PeticionFichero& p_peticion, QString& p_strArchivo)>;
ElegirFichero& gfnElegirFichero();

// The date and time written into a new copy's head (the clock, unless a test fixes it).
std::function<QDateTime()>& gfnAhora();

class clsGestorCopiaSeguridad {
public:
    clsGestorCopiaSeguridad();
    ~clsGestorCopiaSeguridad();

    QString strClave;                 // copy key written into and expected in the head
    QString strCarpetaTrabajo;        // base of every saved file; restores land here
    QString strCarpetaSeleccionArchivos; // folder the choosers open in
    std::shared_ptr<ClsConversionBD> objConversorBD; // moves the data on restore
    QString strModelo;
    std::int16_t intEjercicio = 0;
    QString strIdioma = QStringLiteral("C");
    QString strBDLectura;             // read database, for the content report
    QString strFIni;                  // program INI, for the content report's column widths
    QStringList colConsultas;         // stored queries the content report shows
    QString strFicheroBAK;            // last numbered safety copy made in "_bak"
    QString strTituloListaElementos;
    QString strTituloNumElementos;
    // The program's design check of its write database (every table and column it needs), run on
    // a restored database of the program database's own design version before it replaces that
    // one whole; false refuses the copy. Unset, no such check is made.
    std::function<bool(const QString& p_strBD)> fnComprobarDiseno;

    // Removes what killed saves and restores left behind: the restore folders "_TmpCs..." of the
    // work folder and the saves' folders in the temporary folder that no living run holds. The
    // program calls it at its start; every save and restore calls it too.
    static void LimpiarRestos(const QString& p_strCarpetaTrabajo);

    // Lists a file of the work folder (sub-folder "" for the folder itself) for the next save; for
    // a restore, the files a copy may hold (any other member refuses the copy), each restored
    // under its listed name.
    [[nodiscard]] bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strArchivo);
    // Asks for the copy file and writes it. The copy is written beside the chosen file, checked
    // and only then renamed over it: a failed save leaves an existing copy as it was. True also
    // when cancelled (p_booCancelado); p_strFichero is the chosen file ("" after a failed write).
    [[nodiscard]] bool booSalvar(QString& p_strFichero, bool& p_booCancelado);
    // Asks for a copy and brings its data back into the work folder's database; true also when
    // the user gave up (p_booCancelado). With p_booUtilizarConversor the data move table by
    // table through objConversorBD, otherwise the database is replaced whole.
    [[nodiscard]] bool booRestaurar(bool& p_booCancelado, bool p_booUtilizarConversor);

    // One member of a copy: as listed after a save, or as read from a copy's lines.
    struct Miembro {
        QString strSubRuta;
        QString strNombre;
        qint64 lngTamComp = 0;
        qint64 lngTamOrig = 0;
        // SHA-256 of the compressed bytes and of the expanded content, from the copy's digest
        // trailer; empty for a copy written without one.
        QByteArray bytResumenComp;
        QByteArray bytResumenOrig;
    };
    const std::vector<Miembro>& colCabeceras() const { return m_colCabeceras; }

    // ---- The copy layout (exposed for tests of the format) ----
    // The value trimmed of blanks, blank-filled or cut to the width.
    static QString strAjustarCampo(const QString& p_strValor, int p_intAncho);
    // A member's path below a folder: both parts trimmed, "\" read as "/", case kept.
    static QString strComponerRutaCopia(const QString& p_strCarpeta, const QString& p_strNombre);
    // Reads and checks a copy's head and member lines into colCabeceras(): key (box when it
    // differs), member names that stay inside the folder, and sizes that fit the file. A copy
    // that carries the digest trailer must match the digest of its text part (box when not).
    [[nodiscard]] bool booRecuperarCabeceras(const QString& p_strCopia);

private:
    struct Fichero {
        QString strSubRuta, strNombre;
    };
    // What to do with each member's compressed bytes (written to a temporary file).
    using TratarMiembro = std::function<bool(const Miembro&, const QString& p_strComprimido)>;

    bool booRellenarCabeceras(const QString& p_strSubRuta, const QString& p_strNombre, qint64 p_lngComp,
        qint64 p_lngOrig);
    bool booCrearFichero(const QString& p_strDatos, const QString& p_strCopia);
    bool booRecorrerMiembros(const QString& p_strCopia, const TratarMiembro& p_tratar);
    bool booComprobarCopiaSeguridad(const QString& p_strCopia, const QStringList& p_colOrigenes);
    bool booComprimirFicheros(const QString& p_strDatos, QStringList& p_colOrigenes, QStringList& p_colInstantaneas);
    // Restore steps.
    bool booMiembrosPermitidos(QString& p_strPrograma);
    bool booRecomponerRestaurar(const QString& p_strCopia, const QString& p_strCarpeta, bool& p_booCancelado,
        QString& p_strRestaurada);
    // The unpacked database before it replaces anything: a database of this engine that passes
    // its integrity check, of this year, of the program's design, and accepted in the report.
    bool booComprobarRestaurada(const QString& p_strCopia, const QString& p_strRestaurada, const QString& p_strPrograma,
        bool& p_booCancelado);
    bool booAceptarContenido(const QString& p_strCopia, const QString& p_strRestaurada, bool& p_booCancelado);
    // Expands a member, never past the bound given (its declared size within the client limit)
    // nor the free space; a digest given is fed the expanded bytes.
    bool booDescomprimirFichero(const QString& p_strDestino, const QString& p_strComprimido, qint64 p_lngLimite,
        gdll::ResumenSha256* p_resumen = nullptr);
    // A box titled "ZEL", in Spanish when strIdioma is exactly "C", else in Basque.
    void Avisar(const QString& p_strCas, const QString& p_strEus) const;
    // "No se pudo crear '<ruta>'." in the manager's language.
    QString strNoSePudoCrear(const QString& p_strRuta) const;
    void AvisarCopiaDanada() const;
    bool booCopiaDeSeguridadPrevia(const QString& p_strBD);
    bool booMoverDatos(const QString& p_strRestaurada, const QString& p_strPrograma, bool p_booUtilizarConversor);
    QString strCarpetaBak() const;

    std::vector<Fichero> m_colFicheros;
    std::vector<Miembro> m_colCabeceras;
    // This run's private folder for its temporary files ("" outside a save or restore).
    QString m_strCarpetaRun;
    // Bytes of the text part of the copy being written.
    qint64 m_lngLongitudTexto = 0;
};

} // namespace gcs
