// clsTabla: a block of fields repeated a fixed number of times in a record line.
#pragma once

#include "ClsCampo.h"
#include "ItemFormato.h"

#include <QString>
#include <memory>

namespace gfic {

class clsInformeErrores;

class clsTabla : public ItemFormato {
public:
    // Fields the table still expects while the format table is loaded.
    long intCamposEsperados = 0;

    void setStrNombre(const QString& nombre);
    const QString& strNombre() const { return m_nombre; }
    long lngCampos() const { return m_campos.count(); }
    long lngFilas() const { return m_filas; }
    short intCampos() const { return static_cast<short>(m_campos.count()); }
    QString strTipoObjeto() const override { return QStringLiteral("TABLA"); }
    long lngLongitudFila() const;
    long lngLongRealTabla() const;
    // Declared width of a field of the table; 0 after a box titled "Longitud Campo" when absent.
    long lngLongitudCampo(const QString& campo) const;

    // Name, rows (TIPO_DATO) and expected fields (LONGITUD) from the table's header row.
    void AsignarPropiedades(const kv::Collection& filaCabecera);
    // Adds a field from a field row; every row offered lowers intCamposEsperados.
    void AgregarCampo(const kv::Collection& filaCampo, const QString& formato, const QString& tablaBD, bool clave);
    // Places the rows at the running position and moves it past the table.
    bool booAgregar_LngIni_Campos(long& posicion);
    bool booObtenerValorCampo(const QString& registro, kv::Collection& valores) const;
    bool booFTO_CamposValoresCOL(const QString& registro, kv::Collection& valores) const;
    bool booCargar_Maestro(const QString& registro, kv::Collection& maestro, const QString& tipoMaestro) const;
    bool booLstbox_Maestro(kv::Collection& maestro, kv::Collection& lineas, QString& ultimoObjeto) const;
    // The table's part of a record line, rows read under the table's name in valores.
    QString strValorFichero(kv::Collection& valores, const QString& modo, Rechazos* rechazos = nullptr) const;
    QString strValorFichero(const FuenteValores& valores, Rechazos* rechazos = nullptr) const;
    bool booVerificarRegistro(const QString& registro, long fila, kv::Collection& errores,
                              clsInformeErrores* informe) const;
    void ObtenerInforme(kv::Collection& lineas, int& numero) const;
    void ObtenerDatosTabla(kv::Collection& filas, int& numero, const QString& formato) const;
    // The field of that name (error 5 when absent).
    ClsCampoPtr Item(const QString& campo) const;
    // The fields in order.
    const kv::Collection& campos() const { return m_campos; }

    bool booFicheroFormato(const QString& formato, const QString& separador, kv::Collection& lineas) const override;

private:
    ClsCampoPtr campo(int posicion) const;

    QString m_nombre;
    long m_filas = 0;
    kv::Collection m_campos;
};

using clsTablaPtr = std::shared_ptr<clsTabla>;

} // namespace gfic
