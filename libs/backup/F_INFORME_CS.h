// The backup content report: F_INFORME_CS shows a copy's path and date, its submitter and one
// row per filer (columns described by COPIASEGURIDAD_CAMPOS of the read database) and asks for
// confirmation; ClsLLamarInforme shows it and waits for the answer.
#pragma once

#include "DaoDatabase.h"
#include "ListView.h"
#include "clsListView.h"
#include "core/Collection.h"

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace kvw {
class ListView;
}

namespace gcs {

// One column of the report, loaded from a row of COPIASEGURIDAD_CAMPOS.
struct CampoInforme {
    QString strNombre;
    QString strTipo;
    std::int32_t lngLongitud = 0;
    QString strAlinecion;
    QString strTitulo;
    QString strDescripcion;
    bool booVisible = false;
    // 2 centred ("C"), 1 right ("D"), else 0 left.
    std::int32_t lngColAlignment() const;
    // Loads from a row keyed by upper-cased column name in the language ("C" Spanish, else
    // Basque); false after a box titled "Cargar Valores de Campo".
    bool booCargar(const kv::Collection& p_fila, const QString& p_strIdioma);
};

class F_INFORME_CS : public QDialog {
    Q_OBJECT
public:
    explicit F_INFORME_CS(QWidget* parent = nullptr);
    ~F_INFORME_CS() override;

    QString strBDE, strBDL, strConfiguracion, strRutaCs;
    QStringList colConsultas;
    QString strTituloListaElementos, strTituloNumElementos;
    // Language "E" Basque texts (base 200), anything else Spanish (base 100).
    void setStrIdioma(const QString& p_strIdioma);
    const QString& strIdioma() const { return m_strIdioma; }

    bool BooActivo = false;
    bool booAceptar = false;

    QLabel* Lbl(int i) const { return m_lbl[i]; }
    QLabel* LblDato(int i) const { return m_lblDato[i]; }
    kvw::ListView* LtCS() const { return m_lista; }
    QPushButton* Cmd(int i) const { return m_cmd[i]; }
    // The filer rows in their current order (texts, in the query's field order).
    const kv::Collection& colFilas() const { return *m_filas; }
    const std::vector<CampoInforme>& colCampos() const { return m_campos; }

    // A header click (column from 0): ascending, then descending on a second click.
    void LtCS_ColumnClick(int p_intColumna);
    void Cmd_Click(int p_intIndice);

    // The report's resource texts (n from 1 to 10) in the language of the base.
    static QString strTexto(int p_intBase, int n);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cargar();
    void Inicializar();
    void CargarPresentador(const dao::DatabasePtr& p_db);
    void CargarDeclaraciones(const dao::DatabasePtr& p_db);
    void LLenarLista();
    void Descargar();

    QString m_strIdioma = QStringLiteral("C");
    int m_intBase = 100;
    QString m_strNombre = QStringLiteral("COPIASEGURIDAD_CAMPOS");
    int m_intUltimaColumna = -1;
    bool m_booCargado = false;
    bool m_booDescargado = false;

    QFrame* m_fra;
    QLabel* m_lbl[6] = {};
    QLabel* m_lblDato[3] = {};
    kvw::ListView* m_lista;
    QPushButton* m_cmd[2] = {};
    forms::clsListView m_objLista;
    std::vector<CampoInforme> m_campos;
    kv::CollectionPtr m_filas;
};

class ClsLLamarInforme {
public:
    QString strIdioma = QStringLiteral("C");
    bool booAceptar = false;
    QString strBDE, strBDL, strConfiguracion, strTituloListaElementos, strTituloNumElementos, strRutaCs;

    // Registers a stored query by name; a repeated name gives false after a box "Agregar Consultas".
    bool booAgregarConsultas(const QString& p_strNombreConsultas);
    // Shows a new report window modeless over the active window and waits until it closes;
    // then booAceptar holds the user's answer.
    void MostrarFormularioInforme();

private:
    QStringList m_colConsultas;
};

// Called with each report window once it is shown (tests answer it); unset in the program.
std::function<void(F_INFORME_CS&)>& gfnInformeMostrado();

} // namespace gcs
