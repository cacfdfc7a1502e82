// The print module's error file: errors counted by kind (grave, warning, message) against limits
// and written as fixed-width records of type "ERROR" built by the file engine, one or more per
// error. The filing driver reads the file back and stops on a grave error ("GRV").
#pragma once

#include "DaoDatabase.h"
#include "clsProcesadorFicheros.h"

#include "core/Collection.h"

#include <QString>
#include <memory>
#include <vector>

class QFile;

namespace pm {

// Keys of an error entry (a collection of five items).
inline constexpr const char* kCorrelativo = "CORRELATIVO";
inline constexpr const char* kCodigo = "CODIGO";
inline constexpr const char* kTipo = "TIPO";
inline constexpr const char* kDescripcion = "DESCRIPCION";
inline constexpr const char* kReferencia = "REFERENCIA";

// The type written for grave errors; the driver stops the filing on it.
inline constexpr const char* kTipoGrave = "GRV";

class ClsGestorErrores {
public:
    ClsGestorErrores();
    ~ClsGestorErrores();
    ClsGestorErrores(const ClsGestorErrores&) = delete;
    ClsGestorErrores& operator=(const ClsGestorErrores&) = delete;

    // Limits per kind; below 1 means no limit.
    long lngNumMaximoAvisos() const { return m_maxAvisos; }
    void setLngNumMaximoAvisos(long v) { m_maxAvisos = v; }
    long lngNumMaximoErrores() const { return m_maxErrores; }
    void setLngNumMaximoErrores(long v) { m_maxErrores = v; }
    long lngNumMaximoMensajes() const { return m_maxMensajes; }
    void setLngNumMaximoMensajes(long v) { m_maxMensajes = v; }
    // The code booGrabarErrorEjGrave writes.
    const QString& strCodigoErroresEjecucion() const { return m_codigoEjecucion; }
    void setStrCodigoErroresEjecucion(const QString& v) { m_codigoEjecucion = v; }
    const QString& strFicheroErrores() const { return m_fichero; }
    void setStrFicheroErrores(const QString& v) { m_fichero = v; }

    // Loads the error formats of a format table; sets the grave-error counter to 0.
    bool booInicializar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaFtoFicErrores);
    // Append to the file (created when missing), each opening and closing it.
    bool booGrabarListaErrores(kv::Collection& p_Errores);
    bool booGrabarError(kv::Collection& p_Errores);
    // One grave error of declaration 0 with strCodigoErroresEjecucion, neither counted nor limited.
    bool booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef);
    // Count an error and add its entry to a collection, or write it to the held-open file.
    bool booActualizarColeccionErrores(long p_lngNumeroDeclaracion, const QString& p_strCodigo,
                                       const QString& p_strTipo, const QString& p_strDescripcion,
                                       const QString& p_strReferencia, kv::Collection& p_colErrores);
    bool booActualizarFicheroErrores(long p_lngNumeroDeclaracion, const QString& p_strCodigo, const QString& p_strTipo,
                                     const QString& p_strDescripcion, const QString& p_strReferencia);

    long lngErroresGraves() const { return m_graves; }
    long lngAvisos() const { return m_avisos; }
    long lngMensajes() const { return m_mensajes; }
    bool booDemasiadosAvisos() const { return demasiados(m_avisos, m_maxAvisos); }
    bool booDemasiadosErroresGraves() const { return demasiados(m_graves, m_maxErrores); }
    bool booDemasiadosMensajes() const { return demasiados(m_mensajes, m_maxMensajes); }

    // Creates (or empties) the file and holds it open; closes it.
    bool booAbrirFicErrores();
    bool booCerrarFicErrores();

    // The pieces a description is written in, each at most the width of DESCRIPCION_ERROR once
    // trimmed; breaks fall on blanks where there is one.
    static void DescomponerDescripcion(const QString& descripcion, long ancho, QStringList& piezas);

private:
    enum class Clase { Grave, Aviso, Mensaje, Otra };
    static Clase clase(const QString& tipo);
    static bool demasiados(long cuenta, long limite) { return limite >= 1 && cuenta > limite; }
    // Counts the error; false when its kind's limit is passed and it must be dropped.
    bool aceptar(const QString& tipo);
    static kv::CollectionPtr entrada(long numero, const QString& codigo, const QString& tipo,
                                     const QString& descripcion, const QString& referencia);
    bool booEscribirListaErrores(QFile& fichero, kv::Collection& errores);
    bool booEscribirError(QFile& fichero, kv::Collection& entrada);
    bool booEscribirLinea(QFile& fichero, const QString& texto);
    bool anadir(const std::vector<kv::Collection*>& errores);
    long anchoDescripcion() const;

    gfic::clsProcesadorFicheros m_procesador;
    std::unique_ptr<QFile> m_abierto;
    QString m_fichero;
    QString m_codigoEjecucion;
    long m_maxAvisos = 2500;
    long m_maxErrores = 1000;
    long m_maxMensajes = 0;
    long m_graves = 0;
    long m_avisos = 0;
    long m_mensajes = 0;
};

} // namespace pm
