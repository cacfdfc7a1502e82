// A list control for the list-window tests: it reads its columns from DefGListas of the read
// database, runs its query on the write database with the host's filter and order, asks the host
// for each row's mark, keeps one selected row, positions on key columns and switches the host's
// dependent controls. Its widget is a plain table, so the windows can be driven and pictured.
#pragma once

#include "IControlLista.h"

#include <QStringList>
#include <QTableWidget>

namespace liststest {

class ControlListaDoble final : public tercio::IControlLista {
public:
    ControlListaDoble();
    ~ControlListaDoble() override;

    QWidget* widget() override { return m_tabla; }
    void setBDRead(const dao::DatabasePtr& p_db) override { m_bdRead = p_db; }
    void setBDWrite(const dao::DatabasePtr& p_db) override { m_bdWrite = p_db; }
    void setObjFormulario(QWidget* p_Formulario) override { m_form = p_Formulario; }
    void setIdioma(const QString& p_strIdioma) override { idioma = p_strIdioma; }
    void setStrSQLWhere(const QString& p_strWhere) override { where = p_strWhere; }
    void setFicheroINI(const QString& p_strFichero) override { ini = p_strFichero; }
    void setColTotalesImpresion(const kv::CollectionPtr& p_Totales) override { totales = p_Totales; }
    void setStrNumRegistros(const QString& p_strTexto) override { numRegistros = p_strTexto; }
    void setFilasPagina(std::int32_t p_lngFilas) override { filasPagina = p_lngFilas; }
    void setTipoImpresion(std::int32_t p_lngTipo) override { tipoImpresion = p_lngTipo; }
    void setStrTituloImpresion(const QString& p_str) override { tituloImpresion = p_str; }
    void setStrSubTituloImpresion(const QString& p_str) override { subtituloImpresion = p_str; }
    void setStrTituloModelo(const QString& p_str) override { tituloModelo = p_str; }
    void setIntTamanoFuenteImpresion(std::int16_t p_intTamano) override { tamanoFuente = p_intTamano; }

    std::int32_t lngNumRegistros() const override { return static_cast<std::int32_t>(filas.size()); }
    kv::CollectionPtr colElementoSeleccionado() const override;
    kv::CollectionPtr Orden() const override { return m_orden; }

    void ConfigurarLista(const QString& p_strDefinicion) override;
    void AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndice) override;
    bool booEstablecerOrden(const QString& p_strCampo, const kv::CollectionPtr& p_Orden, const QString& p_strTipo) override;
    void CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador) override;
    void InicializarColeccionSeleccion(kv::Collection& p_Seleccion) override;
    void ModificarCampoElementoSel(kv::Collection& p_Seleccion, const QString& p_strClave,
                                   const QString& p_strValor) override;
    void Posicionar(const kv::CollectionPtr& p_Valores) override;
    void Terminar() override { terminado = true; }
    void SetFocus() override { m_tabla->setFocus(); }

    // Selects row n (from 1) as a click would.
    void seleccionar(int n);
    // The text of a column in the selected row ("" when none).
    QString seleccionado(const QString& p_strCampo) const;
    // One column's texts, top to bottom.
    QStringList columna(const QString& p_strCampo) const;

    struct Columna {
        QString campo, titulo, tabla;
        int ancho = 0;
        bool clave = false;
    };
    QList<Columna> columnas;
    QList<kv::CollectionPtr> filas;
    QStringList marcas;
    QStringList dependientes;
    QString idioma, where, ini, numRegistros, tituloImpresion, subtituloImpresion, tituloModelo;
    kv::CollectionPtr totales;
    std::int32_t filasPagina = 0, tipoImpresion = 0;
    std::int16_t tamanoFuente = 0;
    int cargas = 0;
    int actual = 0;
    bool terminado = false;
    QStringList consultas;

private:
    void pintar();
    void habilitarDependientes();

    QTableWidget* m_tabla;
    dao::DatabasePtr m_bdRead, m_bdWrite;
    QWidget* m_form = nullptr;
    kv::CollectionPtr m_orden;
    QList<QPair<QString, int>> m_dependientes;
};

} // namespace liststest
