// clsProcesadorFicheros: the public front of the fixed-layout file engine. It loads the record
// formats of a format table into its catalogue and builds, reads, identifies, verifies and
// corrects fixed-width records, prints and writes format reports and dumps data files.
#pragma once


#include "ClsFormato.h"

#include "core/Currency.h"
#include "core/Variant.h"

#include <QString>
#include <memory>

namespace dao {
class Database;
using DatabasePtr = std::shared_ptr<Database>;
} // namespace dao

namespace gfic {

class clsProcesadorFicheros {
public:
    clsProcesadorFicheros();

    // --- catalogue and format loading -----------------------------------------------------------
    const QString& strSeparador() const { return m_separador; }
    void setStrSeparador(const QString& s) { m_separador = s; }
    // Name of the format at a position of the catalogue (from 1); Empty when there is none.
    kv::Variant strNombreFormato(int posicion) const;
    long lngLongitudCampo(const QString& formato, const QString& tabla, const QString& campo) const;
    long lngContadorCampo(const QString& formato, const QString& campo) const;
    bool booFormat_Con_Sin_Tabla(kv::Collection& datos) const;
    bool booGridCampos_Formato(const QString& formato, kv::Collection& lista) const;
    void ResumenFormatos(kv::Collection& lista) const;
    void InsertarCampoVacio(const QString& formato, const QString& campo);
    // Loads every format of a format table (the catalogue is replaced first). The table name must
    // be made of letters, digits and "_"; any other name is refused with a box. False after any
    // failure of the load.
    [[nodiscard]] bool booFormatos_Cargar(const dao::DatabasePtr& db, const QString& tablaBD);
    bool booAgregarFormato(const QString& formato);
    bool booBorrarFormato(const QString& formato);
    // Renames a format in place; a new name that exists already leaves the format as it was.
    bool booModificarFormato(const QString& viejo, const QString& nuevo);
    void ColeccionFormato(kv::Collection& datos) const;
    long lngNumFilasTabla(const QString& formato, const QString& tabla) const;
    // The catalogue itself (formats keyed by name, in catalogue order).
    kv::Collection& colFormatos() { return *m_formatos; }

    // --- dump of a data file ----------------------------------------------------------------------
    // Dumps a data file record by record in header, detail and closing order. A line that no
    // format identifies is reported in a box and left out; the following lines go on.
    void TratarFicheroDatos(const QString& fichero, kv::Collection& contenedor);

    // --- reading, checking and correcting records --------------------------------------------
    static QString strCUR_FIC(kv::Currency valor, int decimales, const QString& separadorDecimales, bool conSigno);
    static QString strLNG_FIC(long valor);
    static QString strBOO_FIC_SN(bool valor);
    static QString strBOO_FIC_X(bool valor);
    bool booDescomponerRegistroDatos(const QString& registro, kv::Collection& datos) const;
    bool booFTO_COL(const QString& registro, kv::Collection& datos) const;
    bool booFTO_CamposValoresCOL(const QString& registro, kv::Collection& datos, const QString& formato = {}) const;
    bool booLstbox_Maestro_For(const QString& formato, kv::Collection& maestro, kv::Collection& lista) const;
    bool booFTO_MAO(const QString& registro, kv::Collection& datos, QString& formato) const;
    bool booFTO_MAC(const QString& registro, kv::Collection& datos, QString& formato) const;
    // The fields booFTO_MAC gives for a line of the layout named, when its split copies the kept
    // keys (ClsFormato::camposMAC); null otherwise, and for a layout not named or unknown. No box.
    const ClsFormato::CamposMAC* camposFTO_MAC(const QString& nombre) const;
    bool booFTO_MAP(const QString& registro, kv::Collection& datos) const;
    bool booVerificarRegistro(const QString& registro, kv::Collection& errores, bool validarNumeros = true) const;
    bool booVerificarRegistro_Extendida(const QString& registro, kv::Collection& errores, QString& formato) const;
    // Reading records on several threads at once. booPrepararLecturaConcurrente makes ready what the
    // engine keeps of its formats (the catalogue, each format's items, each field's type and
    // identifying value) and answers whether checking a record of any format can show no box (every
    // item a field of a catalogued type). Then, until a format changes, formatoConcurrente, and
    // ClsFormato::booVerificarRegistro and strExtraerCampo of a field found beforehand, may run on
    // several threads at once: they touch no shared count.
    bool booPrepararLecturaConcurrente() const;
    // The format booVerificarRegistro_Extendida identifies the record as (the first in order whose
    // identifying fields match); null when none.
    const ClsFormato* formatoConcurrente(const QString& registro) const;
    QString strFTO_ExtraerCampo(const QString& registro, const QString& nombre, const QString& tabla, int fila,
                                const QString& formato = {}) const;
    bool booFTO_AsignarValor(QString& registro, const QString& valor, const QString& nombreCampo, const QString& tabla,
                             int fila, const QString& formato, bool mostrarMensajeError, QString& mensajeError) const;
    long lngFTO_ExtraerCampo(const QString& registro, const QString& nombre, const QString& tabla, int fila) const;
    bool booFTO_ExtraerCampo(const QString& registro, const QString& nombre, const QString& tabla, int fila) const;
    kv::Currency curFTO_ExtraerCampo(const QString& registro, const QString& nombre, const QString& tabla, int fila,
                                     kv::Currency importe) const;
    kv::Currency curFTO_ExtraerCampoDecimal(const QString& registro, const QString& nombre, const QString& tabla,
                                            int fila) const;
    bool booFTO_Validar(const QString& registro, kv::Collection& errores, bool validarNumeros = true) const;
    // Name of the first format that identifies the record; "" when none does.
    QString strFormato(const QString& registro) const;
    // The record with the faults the field checks can mend corrected; the corrections are
    // appended to modificaciones. "" when the format is not in the catalogue.
    QString strCorregirErroresFormato(const QString& registro, const QString& formato,
                                      kv::Collection& modificaciones) const;
    // strCorregirErroresFormato then booVerificarRegistro_Extendida of the record as corrected
    // (registro takes the corrected text when there is one), with the same answers, errors and
    // boxes. When the correction changed nothing and the format's checks can show no box, the
    // correction's own run of the checks stands for the second one.
    bool booCorregirYVerificar(QString& registro, QString& formato, kv::Collection& modificaciones,
                               kv::Collection& errores) const;
    bool booFTO_Validar_Extendida(const QString& registro, kv::Collection& errores, QString& formato,
                                  bool validarNumeros = true) const;
    bool booFTO_VerificarRegistro(const QString& registro, kv::Collection& errores, const QString& formato) const;

    // --- record generation and format output --------------------------------------------------
    QString strGenerarRegistro(const QString& tipo, kv::Collection& datos);
    QString strGenerarRegistroValDefecto(const QString& tipo);
    QString strMAVAC_FTO(const QString& tipo);
    QString strMAO_FTO(const QString& tipo, kv::Collection& datos);
    // The record of a type from values keyed by counter; "" when there are no values, the type is
    // not loaded or the line is not exactly as long as its format (that last case is reported in
    // a box with the type and both lengths, and kept in strErrorUltimoRegistro()).
    QString strMAC_FTO(const QString& tipo, kv::Collection& datos);
    // The same from values reached through a source.
    QString strMAC_FTO(const QString& tipo, const FuenteValores& datos);
    QString strCOL_FTO(const QString& tipo, kv::Collection& datos);
    // Why the last build gave "" (empty when it gave a line).
    const QString& strErrorUltimoRegistro() const { return m_errorUltimoRegistro; }
    // Values the last build refused or found missing though mandatory (the line kept their zero
    // or blank texts).
    const Rechazos& rechazosUltimoRegistro() const { return m_rechazosUltimoRegistro; }
    bool booDescomponerRegistro(const QString& registro, kv::Collection& datos, const QString& separador, int campos) const;
    bool booFSP_COL(const QString& registro, kv::Collection& datos, const QString& separador, int campos) const;
    bool booFormato_A_Impresora(const QString& formato);
    bool booFormato_A_Fichero(const QString& formato, const QString& fichero);
    bool booGenerarImpreso(kv::Collection& datos, bool finalizar);
    bool booCOL_IMP(kv::Collection& datos, bool finalizar);
    bool booGenerarFichero(const QString& fichero, kv::Collection& datos);
    // Writes the lines in cp1252, each followed by CR LF (the last one without when sinSaltoL).
    bool booCOL_FTX(const QString& fichero, kv::Collection& datos, bool sinSaltoL = false);
    static void ListaTiposDeCampo(kv::Collection& col);
    kv::Variant ObtenerDatosFormato(const QString& formato, kv::Collection& datos) const;

private:
    ClsFormatoPtr objFormato(const QString& registro) const;
    struct FormatoEnLista;
    // objFormato's entry (error 13 at an item holding no object before the match).
    const FormatoEnLista* entradaFormato(const QString& registro) const;
    // The format under a name exactly as given (error 5 when absent).
    ClsFormatoPtr formato(const QString& nombre) const;
    // datos in the modes of a collection; fuente, when given, in "MAC" mode instead.
    QString construir(const QString& tipo, kv::Collection* datos, const QString& modo, const QString& titulo,
                      const FuenteValores* fuente = nullptr);
    bool booObtenerInformeFormatos(const QString& formato, kv::Collection& lineas) const;

    QString m_separador = QStringLiteral("|");
    kv::CollectionPtr m_formatos = kv::Collection::create();
    // The type text a record was last built for (held, so its characters cannot change), its
    // normal form, and the format found for it in the catalogue (held) at that revision.
    QString m_tipoVisto;
    QString m_tipoNormalVisto;
    ClsFormatoPtr m_formatoVisto;
    kv::CollectionPtr m_formatosVistos;
    std::uint64_t m_revisionFormatosVistos = 0;
    QString m_errorUltimoRegistro;
    Rechazos m_rechazosUltimoRegistro;
    // The catalogue's formats in their order (null for an item that is no format; noObjeto for
    // one that holds no object at all) and the format last found by name, kept while the
    // catalogue is the same collection at the same revision (the engine runs on one thread).
    struct FormatoEnLista {
        ClsFormatoPtr formato;
        bool noObjeto = false;
    };
    struct Catalogo {
        kv::CollectionPtr de;
        std::uint64_t revision = 0;
        std::vector<FormatoEnLista> lista;
        QString nombre;
        ClsFormatoPtr porNombre;
    };
    mutable Catalogo m_catalogo;
    Catalogo& catalogo() const;
};

// The record-order check of data-file dumps: "INI" header, detail, "FIR" closing record.
bool booOrdenRegistroValido(const QString& codigo, QString& estado);

} // namespace gfic
