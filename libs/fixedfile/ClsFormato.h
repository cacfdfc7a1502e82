// ClsFormato: one record type of a fixed-width record file: its fields and repeated tables in
// record order, building, reading, identifying and verifying lines, and its listings.
#pragma once

#include "ClsCampo.h"
#include "clsTabla.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace gfic {

class clsInformeErrores;

class ClsFormato : public kv::Object {
public:
    ClsFormato() = default;
    ClsFormato(const ClsFormato&) = delete;
    ClsFormato& operator=(const ClsFormato&) = delete;

    // The name is stored trimmed and upper-cased.
    void setStrNombre(const QString& nombre);
    const QString& strNombre() const { return m_nombre; }
    // The items themselves (fields keyed by name, tables by name, the empty field "CPO_KKK").
    kv::Collection& colCampos() { return m_campos; }
    const kv::Collection& colCampos() const { return m_campos; }

    // --- loading ---------------------------------------------------------------------------------
    // Adds a field from a definition row, at the end or before the item siguiente; false when the
    // field refuses the row or the name is present (box "Agregar Campo").
    bool booAgregarCampo(const kv::Collection& fila, const QString& formato, const QString& tablaBD,
                         const QString& siguiente = {});
    void AgregarTabla(const clsTablaPtr& tabla);
    void AgregarCampoTabla(const QString& tabla, const kv::Collection& fila, const QString& formato,
                           const QString& tablaBD, long& restantes);
    // Assigns the start positions of every item; false at the first item that fails.
    bool booAgregar_LngIni_Campos();

    // --- lengths and lookups -----------------------------------------------------------------------
    long lnglongitud() const;
    long lngLongitudCampo(const QString& tabla, const QString& campo) const;
    long lngContadorCampo(const QString& campo) const;
    long lngNumFilasTabla(const QString& tabla) const;
    bool booTieneTabla() const;

    // --- single fields -------------------------------------------------------------------------------
    // A field's raw text; "" when the field is absent or the record does not reach its end.
    QString strExtraerCampo(const QString& registro, const QString& campo, const QString& tabla, int fila) const;
    bool BooAsignarValor(QString& registro, const QString& valor, const QString& campo, const QString& tabla, int fila,
                         bool mostrarMensaje, QString& mensaje) const;

    // --- building and reading lines --------------------------------------------------------------
    // Builds a line in mode "MAC", "COL", "VAC" or "MAO"; "" after a failure box. The refusals of
    // the build are kept in rechazosUltimaConstruccion().
    QString strConstruirRegistro(kv::Collection& valores, const QString& modo);
    // As strConstruirRegistro, and the line must be exactly lnglongitud() long: a line of another
    // length gives "" and the report text (type and both lengths) in error.
    QString strConstruirRegistroCompleto(kv::Collection& valores, const QString& modo, QString& error);
    // The same in "MAC" mode from values reached through a source.
    QString strConstruirRegistroCompleto(const FuenteValores& valores, QString& error);
    // Values that the last build refused or found missing though mandatory.
    const Rechazos& rechazosUltimaConstruccion() const { return m_rechazos; }

    bool booCargar_Maestro(const QString& registro, kv::Collection& maestro, const QString& tipoMaestro) const;
    // What a "MAC" split of a line into an emptied master gives when it is made from the kept keys
    // (no step that can fail or show a box): an item per field with a counter, in this order,
    // under its key, holding the field's strExtraerValor(line, 0). Null when the split goes field
    // by field. `serie` tells one description from another (a new one is made when fields change).
    struct CampoMAC {
        const ClsCampo* campo;
        QString clave;
    };
    struct CamposMAC {
        std::uint64_t serie = 0;
        std::vector<CampoMAC> campos;
    };
    const CamposMAC* camposMAC() const;
    bool booObtenerValorCampoTabla(const QString& registro, kv::Collection& valores) const;
    bool booFTO_CamposValoresCOL(const QString& registro, kv::Collection& valores) const;
    // The top-level field named, for strExtraerCampo on several threads; null, and a box, when
    // there is none.
    const ClsCampo* campoConcurrente(const QString& nombre) const;
    // strExtraerCampo of a top-level field of this format found beforehand.
    QString strExtraerCampo(const QString& registro, const ClsCampo& campo) const;
    // True when every identifying field holds its identifying value.
    bool booIdentificarRegistro(const QString& registro) const;
    bool booVerificarRegistro(const QString& registro, kv::Collection& errores, clsInformeErrores* informe,
                              bool validarNumeros) const;
    // True when checking a record of this format can show no box: every item is a field of a
    // type the catalogue holds (no table).
    bool booVerificacionSinCajas() const;
    // Has no effect.
    void EliminarErroresTipo(const QString& registro, kv::Collection& modificaciones) const;

    // --- listings and editing ----------------------------------------------------------------------
    bool booExiste_Si_No_Tabla(kv::Collection& lista) const;
    bool booGridCampos(kv::Collection& lista) const;
    bool booLstbox_Maestro_For(kv::Collection& maestro, kv::Collection& lineas) const;
    void ObtenerResumen(kv::Collection& lista) const;
    void ObtenerInforme(kv::Collection& lineas) const;
    void ObtenerDatosFormato(kv::Collection& filas) const;
    void AgregarCampoVacio(const QString& siguiente);
    bool booBorrarCampo(const QString& nombre);
    bool booFicheroFormato(const QString& separador, kv::Collection& lineas) const;
    short intCamposVacios() const { return m_camposVacios; }

private:
    // The field named, top-level or in the named table; a box and null when absent.
    ClsCampoPtr booIdentificarCampo(const QString& campo, const QString& tabla) const;
    std::shared_ptr<ItemFormato> item(int posicion) const;
    QString regla() const { return QString(100, QLatin1Char('-')); }
    QString cabecera() const { return QStringLiteral("    Formato: ") + m_nombre; }

    // Each item as the field or the table it is, kept while the item list is unchanged; null
    // when an item is neither (the callers then go item by item and report it).
    struct Elemento {
        ClsCampoPtr campo;
        clsTablaPtr tabla;
    };
    const std::vector<Elemento>* elementos() const;
    // The build modes by their texts; any other text builds nothing but the tables.
    enum class Modo { MAC, COL, VAC, MAO, Otro };
    static Modo modoDe(const QString& modo);
    // strConstruirRegistro's line; fuente answers in "MAC" mode and for tables in every mode.
    QString construir(kv::Collection& valores, const FuenteValores& fuente, Modo modo);
    QString completo(const QString& linea, QString& error) const;

    // A "MAC" master of a line: the keys of the fields with a counter, in order, as a split adds
    // them; null when the keys are not unique (the split goes field by field and reports it).
    struct PlantillaMAC {
        kv::Collection mapa;
        // Each field with a counter and its key when the copy was made.
        CamposMAC campos;
    };
    const PlantillaMAC* plantillaMAC(const std::vector<Elemento>& lista) const;

    QString m_nombre;
    kv::Collection m_campos;
    mutable std::vector<Elemento> m_elementos;
    mutable std::uint64_t m_revisionElementos = UINT64_MAX;
    mutable bool m_elementosValidos = false;
    mutable std::unique_ptr<PlantillaMAC> m_plantillaMAC;
    mutable std::uint64_t m_revisionPlantilla = UINT64_MAX;
    mutable std::uint64_t m_cambiosPlantilla = 0;
    // booVerificacionSinCajas' last answer, for the items' revision and the fields' changes it saw.
    struct SinCajas {
        std::uint64_t revision = UINT64_MAX;
        std::uint64_t cambios = 0;
        bool respuesta = false;
    };
    mutable SinCajas m_sinCajas;
    short m_camposVacios = 0;
    Rechazos m_rechazos;
    // The last line built, shared with its caller: once no one else holds it, its memory takes the
    // next line.
    QString m_lineaAnterior;
};

using ClsFormatoPtr = std::shared_ptr<ClsFormato>;

} // namespace gfic
