// The list control as the list windows use it: one saved query of the write database shown page
// by page, with its stored or default order, dependent buttons, row marks, printing and
// positioning on a row by its key columns. The program's list control stands behind it.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace tercio {

class IControlLista {
public:
    virtual ~IControlLista() = default;

    // The widget placed in the host window.
    virtual QWidget* widget() = 0;

    // ---- Set by the host.
    virtual void setBDRead(const dao::DatabasePtr& p_db) = 0;
    virtual void setBDWrite(const dao::DatabasePtr& p_db) = 0;
    virtual void setObjFormulario(QWidget* p_Formulario) = 0;
    virtual void setIdioma(const QString& p_strIdioma) = 0;
    // Row filter without the word WHERE; each assignment replaces the previous one.
    virtual void setStrSQLWhere(const QString& p_strWhere) = 0;
    // The program INI, where the list keeps its order and column layout.
    virtual void setFicheroINI(const QString& p_strFichero) = 0;
    virtual void setColTotalesImpresion(const kv::CollectionPtr& p_Totales) = 0;
    // Caption shown before the record count.
    virtual void setStrNumRegistros(const QString& p_strTexto) = 0;
    // Rows per page (the window's design value).
    virtual void setFilasPagina(std::int32_t p_lngFilas) = 0;
    // Print properties, set from BeforePrint.
    virtual void setTipoImpresion(std::int32_t p_lngTipo) = 0;
    virtual void setStrTituloImpresion(const QString& p_str) = 0;
    virtual void setStrSubTituloImpresion(const QString& p_str) = 0;
    virtual void setStrTituloModelo(const QString& p_str) = 0;
    virtual void setIntTamanoFuenteImpresion(std::int16_t p_intTamano) = 0;

    // ---- Read by the host.
    virtual std::int32_t lngNumRegistros() const = 0;
    // The selected row keyed by column name, or null when no row is selected.
    virtual kv::CollectionPtr colElementoSeleccionado() const = 0;
    virtual kv::CollectionPtr Orden() const = 0;

    // ---- Operations.
    virtual void ConfigurarLista(const QString& p_strDefinicion) = 0;
    // The host's control of that name and index is enabled only while the query returns rows.
    virtual void AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndice) = 0;
    // Without an order stored for the list, appends the field to p_Orden (a new order when null)
    // and makes it the list's order.
    virtual bool booEstablecerOrden(const QString& p_strCampo, const kv::CollectionPtr& p_Orden,
                                    const QString& p_strTipo) = 0;
    virtual void CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador) = 0;
    virtual void InicializarColeccionSeleccion(kv::Collection& p_Seleccion) = 0;
    virtual void ModificarCampoElementoSel(kv::Collection& p_Seleccion, const QString& p_strClave,
                                           const QString& p_strValor) = 0;
    // Moves to and selects the row whose key columns hold the collection's values.
    virtual void Posicionar(const kv::CollectionPtr& p_Valores) = 0;
    // Stores the column layout and releases the query (the host is unloading).
    virtual void Terminar() = 0;
    virtual void SetFocus() = 0;

    // ---- Events raised to the host.
    // Each row shown or printed: the host gives its mark and may change its values.
    std::function<void(kv::CollectionPtr& p_Fila, QString& p_strMarca)> BeforeShow;
    std::function<void()> BeforePrint;
    // A key typed in the list; the host may swallow it by setting it to 0.
    std::function<void(int& p_intTecla)> KeyPress;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
};

// Makes the list control of a list window; the program installs the list control, tests may
// install their own.
using CrearControlLista = std::function<std::unique_ptr<IControlLista>()>;
CrearControlLista& gfnCrearControlLista();

} // namespace tercio
