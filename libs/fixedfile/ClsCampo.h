// ClsCampo: one field of a fixed-layout record format (definition, placement, formatting of
// values, masters, verification and listings).
#pragma once

#include "ItemFormato.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

namespace gfic {

class clsInformeErrores;

class ClsCampo : public ItemFormato {
public:
    ClsCampo() = default;

    // --- placement and definition -------------------------------------------------------------
    // Places the field at the running position and moves it past the field; false when a table
    // column gets a row length of 0 (message shown, the field is placed all the same).
    bool booAgregar_LngIni_Campos(bool enTabla, long& posicion, long longitudFila);
    // First position of the field and first position after it in a row (1-based); a table column
    // asked for row 0 or less shows a message and answers 0.
    long lngPosicionInicial(long fila) const;
    long lngPosicionFinal(long fila) const;
    bool booObligatorio() const { return m_obligatorio; }
    bool booDefineTipo() const { return m_defineTipo; }
    // Appends the field's grid line (eleven tab-separated columns).
    void PropiedadesGrid(kv::Collection& lista) const;
    // Empties the list and fills it with the fifteen type names.
    static void ObtenerListaTipos(kv::Collection& lista);
    QString strTipoObjeto() const override { return QStringLiteral("CAMPO"); }
    const QString& strNombreCampo() const { return m_nombre; }
    const QString& strTipoCampo() const { return m_tipo; }
    const QString& strTipoVisor() const { return m_tipoVisor; }
    short intLongCampo() const { return m_longitud; }
    long lngLongRealCampo() const { return m_longitud + derivados().marcas; }
    const QString& strCampoCiego() const { return m_campoCiego; }
    const QString& strCampoDescripcion() const { return m_descripcion; }
    const QString& strObjeto() const { return m_objeto; }
    const QString& strPropiedad() const { return m_propiedad; }
    long lngContador() const { return m_contador; }
    // "K_" + the counter, made once per counter and kept for the process (copies of it cost
    // nothing): the key of the field's value in "MAC" masters.
    const QString& strClaveContador() const;
    // True when strValorDefecto answers without a box: a type of the catalogue, whose default is
    // kept once made.
    bool booDefectoSinCaja() const { return derivados().tipo >= 0; }
    // Moves with every change of any field's definition: what is derived from many fields is kept
    // while it stays.
    static std::uint64_t cambiosDefiniciones() { return s_cambios.load(std::memory_order_relaxed); }
    // The fixed-width summary line (99 characters).
    QString strResumenPropiedades() const;

    // --- values from masters --------------------------------------------------------------------
    // Lists the field's next value of a master by object and property (consumes it).
    bool booLstbox_Maestro(kv::Collection& maestro, kv::Collection& lineas, QString& ultimoObjeto) const;
    // Puts the field's raw text of the record into a master ("MAO", "MAP" or "MAC"); false on a
    // run-time error (a key already present), shown titled "Carga Maestro".
    bool booCargar_Maestro(const QString& registro, int fila, kv::Collection& maestro, const QString& modo) const;
    // The field's file text taken from a master. Missing and empty mandatory values show their
    // boxes and give the default; refusals and missing mandatory values are appended to rechazos.
    QString strValorFichero_PorObjetoyPropiedad(kv::Collection& maestro, Rechazos* rechazos = nullptr) const;
    QString strValorFichero_PorContador(kv::Collection& maestro, Rechazos* rechazos = nullptr) const;
    QString strValorFichero_PorContador(const FuenteValores& maestro, Rechazos* rechazos = nullptr) const;
    // Appends strValorFichero_PorContador's answer to a record being built; the text kept for the
    // value last formatted goes in without copies.
    void AnadirValorFichero_PorContador(const FuenteValores& maestro, Rechazos* rechazos, QString& registro) const;
    QString strValorFichero_Col(kv::Collection& valores, int posicion, Rechazos* rechazos = nullptr) const;
    QString strValorFichero_ValDefect(Rechazos* rechazos = nullptr) const;
    QString strValorFichero_PorNombre(kv::Collection& fila, Rechazos* rechazos = nullptr, int numFila = 0) const;

    // --- definition rows, listings, verification ------------------------------------------------
    // Fills the definition from a format-table row (texts keyed by column name). A missing column
    // shows a box and reads as ""; false only on a run-time error.
    bool booAsignarPropiedades(const kv::Collection& fila, const QString& formato, const QString& tabla);
    // Appends the twelve definition values; returns "".
    QString ObtenerDatosCampo(int numero, int fila, kv::Collection& datos) const;
    // Appends the 85-character report line.
    void ObtenerInforme(int fila, kv::Collection& lineas, int numero) const;
    bool booLlenarColeccion(const QString& registro, int fila, kv::Collection& valores) const;
    bool booFTO_CamposValoresCOL(const QString& registro, int fila, kv::Collection& valores) const;
    // Verifies the field's part of a record: mandatory value, marks and content of its kind.
    // Problems go to errores (texts, appended) and, when given, as notes to the report.
    bool booVerificarRegistro(const QString& registro, long fila, kv::Collection& errores,
                              clsInformeErrores* informe, bool validarNumeros) const;
    // The field's raw characters in the record for a row (marks included, nothing trimmed).
    QString strExtraerValor(const QString& registro, int fila) const;
    // The same characters as a view of the record (null where strExtraerValor gives a null text):
    // the checks read fields through it, without a text per field.
    QStringView vistaValor(QStringView registro, int fila) const;
    // True when the record holds the field's identifying value: the field's characters, without
    // blanks at either end and in capitals, equal to the blind value treated the same way.
    bool booIdentifica(QStringView registro) const;
    // Writes a formatted value at the field's place; a refused value is written as its zero or
    // blank text and the message says why. False only on a run-time failure.
    bool BooAsignarValor(QString& registro, const QString& valor, int fila, bool mostrarMensajes,
                         QString& mensaje) const;
    void ObtenerAtributosTipoVisor(kv::Collection& atributos) const;
    bool booImportable() const;

    bool booFicheroFormato(const QString& formato, const QString& separador, kv::Collection& lineas) const override;

    // --- internal operations, used by formats, tables and the correction report -----------------
    bool booComprobarObligatorio(const QString& valor) const;
    bool booComprobarObligatorio(QStringView valor) const { return !m_obligatorio || !valor.isEmpty(); }
    // True when the part of the field inside its marks is not content of the field's kind (an
    // unknown type is checked as text: nothing fails).
    bool booContenidoErroneo(QStringView interior, bool validarNumeros) const;
    QString strPrefijo() const;
    QString strSufijo() const;
    // The formatting kind of the type; a type outside the catalogue shows a box and gives "FTO_TXT".
    QString strTipoFormateo() const;
    // The type's formatting kind and marks from the catalogue, without copies; false (and empty
    // texts) for a type the catalogue does not hold.
    bool booTipoCatalogo(QLatin1String& formateo, QLatin1String& prefijo, QLatin1String& sufijo) const;
    // The field text of a value: cleaned, formatted by kind, framed by the marks; a refused value
    // gives the zero or blank text and its message (in mensaje; on screen when asked).
    QString strFormatearValorFichero(const QString& valor, bool mostrarMensajes, QString& mensaje) const;
    bool booFormatearValorTexto(const QString& valor, QString& resultado) const;
    // The text rule of a width of 0 or more: the value without blanks at either end, cut to the
    // width or padded with blanks to it, appended to destino.
    static void AnadirTextoAncho(const QString& valor, int ancho, QString& destino);
    bool booFormatearValorNumerico(const QString& valor, bool conSigno, QString& resultado) const;
    bool booFormatearValorN(const QString& valor, QString& resultado) const;
    bool booFormatearValorDecimal(const QString& valor, int decimales, QString& resultado, bool conSigno,
                                  bool sinPunto) const;
    QString strValorDefecto() const;

    static bool booDescomponerNumero(const QString& valor, const QString& separador, QString& signo,
                                     QString& enteros, QString& decimales);
    static QString strQuitarCerosIzquierda(const QString& t);
    static QString strQuitarCerosDerecha(const QString& t);
    static bool booEsNumerico(const QString& t);
    static bool booEsNumeroConSigno(const QString& t);
    static bool booEsNumeroN(const QString& t);
    static bool booEsDecimalConSigno(const QString& t, int decimales);
    static bool booEsDecimalSinSigno(const QString& t, int decimales);
    static bool booEsNumerico(QStringView t);
    static bool booEsNumeroConSigno(QStringView t);
    static bool booEsNumeroN(QStringView t);
    static bool booEsDecimalConSigno(QStringView t, int decimales);
    static bool booEsDecimalSinSigno(QStringView t, int decimales);
    static bool booTieneAtributo(const kv::Collection& atributos, const QString& nombre);

private:
    static QString strRecuperarPropiedad(const kv::Collection& fila, const QString& columna,
                                         const QString& formato, const QString& tabla);
    QString strLineaInforme(int numero, int fila) const;
    void CrearObjetoMaestro(kv::Collection& maestro) const;
    // The mandatory test of the master lookups: box and refusal entry when it fails.
    bool comprobarObligatorioMaestro(const QString& valor, Rechazos* rechazos, int fila) const;
    // Formats a value from a master, noting a refusal.
    QString formatearDesdeMaestro(const QString& valor, Rechazos* rechazos, int fila) const;
    // Lists a text value that the field cuts to its width (a text field only).
    void anotarCorte(const QString& valor, Rechazos* rechazos, int fila) const;

    QString m_nombre;
    QString m_tipo = QStringLiteral(" ");
    QString m_tipoVisor;
    short m_longitud = 0;
    QString m_campoCiego;
    QString m_descripcion;
    QString m_objeto;
    QString m_propiedad;
    long m_contador = 0;
    // strClaveContador's text, for the counter it was made from.
    mutable QString m_clave;
    mutable long m_claveDe = 0;
    bool m_defineTipo = false;
    bool m_obligatorio = false;

    bool m_enTabla = false;
    long m_longitudFilaTabla = 0;
    long m_inicioCampo = 0;

    // What the field derived from its definition, kept for one version of it: every member that
    // changes the definition moves the version first.
    std::uint64_t m_version = 1;
    static std::atomic<std::uint64_t> s_cambios;
    void NuevaVersion()
    {
        ++m_version;
        s_cambios.fetch_add(1, std::memory_order_relaxed);
    }
    struct Derivados {
        std::uint64_t version = 0;
        int tipo = -1; // position in the type catalogue, -1 outside it
        int formateo = -2; // the catalogue type's formatting kind (-1 none), -2 not yet known
        bool sinMarcas = false; // a catalogue type without marks around its text
        long marcas = 0; // the length of the catalogue type's marks around its text
        bool defectoSabido = false;
        QString defecto;
        // The blind value without blanks at either end and in capitals (identification).
        bool ciegoSabido = false;
        QString ciego;
        // The content check of the field's type (an unknown type is checked as text) and whether
        // the type is "NUM" (whose digits may go unchecked).
        enum class Contenido { Ninguno, Digitos, ConSigno, N, DecimalConSigno, DecimalSinSigno } contenido = Contenido::Ninguno;
        bool tipoNUM = false;
        // The last value formatted without a refusal, and its text.
        bool formatoSabido = false;
        QString entrada;
        QString salida;
    };
    mutable Derivados m_derivados;
    // strValorDefecto's answer; sinCaja is cleared when a box was shown.
    QString valorDefecto(bool& sinCaja) const;
    // The derived answers of the current version (emptied when the version moved).
    Derivados& derivados() const
    {
        return m_derivados.version == m_version ? m_derivados : derivar();
    }
    Derivados& derivar() const;
};

using ClsCampoPtr = std::shared_ptr<ClsCampo>;

// The text of a master value (texts as they are; other kinds as the runtime's text; Empty and
// Null as "").
QString textoValor(const kv::Variant& v);

} // namespace gfic
