// The work of the import wizard's processing and import steps, without the window: the input
// file read line by line, identified, corrected, verified, linked to its parent records and
// validated by the application (ProcesarFichero); the accepted records handed to the application
// in file order (RealizarImportacion). The window adapts the progress and the sink below to its
// progress window, counters, grids and error list.
#pragma once

#include "clsFtoImportacion.h"
#include "core/Collection.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

namespace gimp {

class clsEntidad;
class clsGesImportacion;

// A progress display with a Cancel button.
class IAvanceImportacion {
public:
    virtual ~IAvanceImportacion() = default;
    // Shown from 1 to the maximum; the Cancel button enabled or not, visible or not.
    virtual void Mostrar(
        const QString& p_strTitulo, std::int64_t p_lngMaximo, bool p_booHabilitarCancelar, bool p_booVisibleCancelar)
        = 0;
    virtual void Incrementar(std::int64_t p_lngPaso, const QString& p_strMensaje) = 0;
    virtual bool booCancelarPulsado() = 0;
    // Closed; with the fast finish the bar first runs to its end.
    virtual void Descargar(bool p_booAvanceRapido) = 0;
    // Lets pending window messages run.
    virtual void DejarCorrerMensajes() { }
};

// Where the steps report what the user sees.
class IDestinoImportacion {
public:
    enum TipoContador { Procesados, Correctos, Erroneos, Rechazados };
    static constexpr int kFilaOtros = 99;

    virtual ~IDestinoImportacion() = default;
    // The file is about to be read (the set-up went well).
    virtual void Comienzo() { }
    // Every counter back to 0.
    virtual void InicializarContadores() { }
    // A counter of an entity row (0-based position in the manager's entities; kFilaOtros for
    // the rejected lines of the run) has a new value.
    virtual void Contador(int p_intFila, TipoContador p_contador, std::int64_t p_lngValor)
    {
        (void)p_intFila, (void)p_contador, (void)p_lngValor;
    }
    // The part of the file read, from 0 to 100.
    virtual void Porcentaje(double p_dblPorcentaje) { (void)p_dblPorcentaje; }
    // A record accepted for an entity row, with its record format.
    virtual void RegistroAceptado(int p_intFila, const QString& p_strLinea, const QString& p_strFormato)
    {
        (void)p_intFila, (void)p_strLinea, (void)p_strFormato;
    }
    // A text added to the import's error list (the list keeps at most 500, the last selected).
    virtual void ErrorListado(const QString& p_strError) { (void)p_strError; }
};

class ProcesoImportacion {
public:
    static constexpr int kMaxRechazadosLog = 500;
    static constexpr int kMaxErroresLista = 500;
    // What an import holds at its peak, per byte of its file (the records as their lines, the
    // application's validated data packed; measured about 2.5), and beside it the import's own
    // room whatever the file.
    static constexpr std::int64_t kMemoriaPorByte = 3;
    static constexpr std::int64_t kMemoriaFija = std::int64_t(64) << 20;
    // Whether the import of a file of that size fits in that much free memory (a free memory
    // the system does not tell, below 0, lets every file in).
    static bool booCabeEnMemoria(std::int64_t p_lngTamano, std::int64_t p_lngDisponible)
    {
        return p_lngDisponible < 0 || p_lngTamano <= (p_lngDisponible - kMemoriaFija) / kMemoriaPorByte;
    }

    explicit ProcesoImportacion(clsGesImportacion& p_objGesImportacion);
    ~ProcesoImportacion();

    // --- input of the processing ------------------------------------------------------------
    QString strFichero; // the input file
    int intFormato = 0; // 1-based position of the chosen format in the manager's formats
    bool booAscii = false; // the file is in the OEM code page ("ASCII")
    QString strFicheroLog; // the rejected-lines file
    QString strTitulo; // title of the processing's progress display

    // --- results, kept for the following steps ----------------------------------------------
    kv::CollectionPtr colDatosImportacion = kv::Collection::create(); // clsDatoImp by key, file order
    bool booExistenEnPrograma = false;
    bool booHayRegistrosImportables = false;
    bool booHayErrores = false;
    std::int64_t lngRechazados = 0; // lines written to the rejected list in the run
    std::int64_t lngLineas = 0; // lines read
    bool booFallo = false; // a run-time error stopped the step

    // Processes the file. False when the step could not start (no application object, no
    // format, a file that cannot be read): nothing was read and the controls stay as they were.
    bool ProcesarFichero(IDestinoImportacion& p_destino, IAvanceImportacion& p_avance);
    // Hands the accepted records to the application, replacing existing data when asked. False
    // when a failure stopped the run: the application was told to undo it.
    bool RealizarImportacion(bool p_booReemplazar, IDestinoImportacion& p_destino, IAvanceImportacion& p_avance);
    // The data of an accepted record as the application is handed it: the record, then its
    // ancestors' records.
    void ObtenerDatosImportacion(clsRegistroImp& p_datos, const std::shared_ptr<clsDatoImp>& p_objDato) const;
    // Whether the application wants a Cancel button on the import's progress (False when it
    // does not say).
    bool booVisibleCancelar() const;

private:
    struct Fila {
        std::shared_ptr<clsEntidad> entidad;
        QString strPadre; // empty for a top-level entity
        std::int64_t contadores[4] = { 0, 0, 0, 0 };
        // The latest accepted record of the row, held as read while a later line may still reach
        // it as an ancestor (its map, when asked for, is handed to that line's validation).
        std::shared_ptr<clsDatoImp> reciente;
    };

    QString strMensaje(const QString& p_strClave) const;
    void Contar(IDestinoImportacion& p_destino, int p_intFila, IDestinoImportacion::TipoContador p_contador);
    // False when a run-time error (already shown) must end the run after this line.
    bool TratarLinea(QString& p_strLinea, IDestinoImportacion& p_destino);
    void TratarEntidad(int p_intFila, QString& p_strLinea, const QString& p_strTipo, kv::Collection& p_colMensajes,
        kv::CollectionPtr& p_colModificaciones, IDestinoImportacion& p_destino);
    bool booAsociarDatos(clsRegistroImp& p_datos, const Fila& p_fila, const std::shared_ptr<clsDatoImp>& p_objDato);
    // The canonical name of a record layout (as the file engine's split gives it back).
    QString strNombreFormato(const QString& p_strFormato);
    void GrabarRegistroRechazado(std::int64_t p_lngNumero, const QString& p_strLinea, kv::Collection& p_colMensajes);
    void ListarErrores(kv::Collection& p_colErrores, IDestinoImportacion& p_destino);
    // The latest record of the row is kept as its line from now on (when it can be).
    void CompactarReciente(Fila& p_fila);
    // A record's map: held, or split again once per record in a row of records of its entity (the
    // import run asks for a record as the next one, as the current one and as an ancestor).
    kv::CollectionPtr macDe(const clsDatoImp& p_objDato) const;

    clsGesImportacion& m_ges;
    std::shared_ptr<clsFtoImportacion> m_formato;
    QString m_strFicheroFormato;
    QVector<Fila> m_filas;
    QHash<QString, int> m_filaPorTipo; // record type -> first entity row taking it
    QHash<QString, int> m_filaPorNombre; // entity name -> row
    QHash<QString, QString> m_ultimaClave; // entity name -> key of its latest line
    QHash<QString, QString> m_nombreFormato; // layout name as found -> the layout's own name
    std::int64_t m_lngRegistro = 0;
    QFile m_log;
    int m_intErroresListados = 0;
    // Per entity: the compact record whose map was split last (and its key), and that map.
    struct MacHecho {
        const clsDatoImp* dato = nullptr;
        QString clave;
        kv::CollectionPtr mac;
    };
    mutable QHash<QString, MacHecho> m_macs;
};

} // namespace gimp
