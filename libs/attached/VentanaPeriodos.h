// The windows that edit a document's tax concept, fiscal year and period from three dependent
// lists (the requirement and writ headers, the appealed act): loading the stored document, the
// lists' selection rules, screen to record and back, and Accept through the record class's
// validation and one named connection. Each window adds its own boxes and office rule.
#pragma once

#include "IDocumentoAnexo.h"
#include "VentanaAnexo.h"

#include <QMap>

class QComboBox;
class QPushButton;
class QLabel;

namespace kvw {
class ctlTextBox;
}

namespace anx {

// What tells the windows apart: screen, object, its header properties, store connection and the
// titles of trapped failures.
struct ConstantesPeriodos {
    QString strPantalla, strObjeto;
    QString strCampoConcepto, strCampoEjercicio, strCampoPeriodo, strCampoPeriodoTexto, strCampoOrgano;
    QString strConexion;
    // Stored values are shown at load even when the document is not stored yet (its defaults).
    bool booMostrarSiempre = true;
    QString strTituloInicializar, strTituloCmd, strTituloCbo, strTituloMEM_PAN;
};

class VentanaPeriodos : public VentanaAnexo {
    Q_OBJECT

public:
    // True once Accept validated and stored the window's part.
    bool booAceptar = false;

    void Inicializar(IDocumentoAnexo& p_objDocumento, const QString& p_strIdioma, const QString& p_strModelo,
                     bool p_booAlta);

    QComboBox* cbo(int i) const { return m_cbo.value(i); }
    kvw::ctlTextBox* txt(int i) const { return m_txt.value(i); }
    QPushButton* cmd(int i) const { return i == 0 ? m_aceptar : m_cancelar; }
    const QString& strConcepto() const { return m_strConcepto; }
    const QString& strEjercicio() const { return m_strEjercicio; }
    const QString& strPeriodo() const { return m_strPeriodo; }

protected:
    explicit VentanaPeriodos(ConstantesPeriodos p_k, QWidget* parent = nullptr);

    // Controls made by the window, registered under their names and indexes.
    QComboBox* NuevoCombo(int p_intIndice, QWidget* p_padre);
    kvw::ctlTextBox* NuevaCaja(int p_intIndice, QWidget* p_padre);
    QLabel* NuevaEtiqueta(const QString& p_strNombre, int p_intIndice, const QString& p_strTexto, QWidget* p_padre);
    // The Accept and Cancel buttons at the bottom right.
    QWidget* Botones();

    void Cargar() override;
    // The office at load, after the stored values are shown.
    virtual void OrganoAlCargar() = 0;
    QString strOrganoDefecto();
    // The lists' selection rules (index 0 concept, 1 year, 2 period).
    void cbo_Click(int p_intIndice);
    void PAN_MEM(const kv::CollectionPtr& p_colDatos);
    void MEM_PAN(const kv::CollectionPtr& p_colDatos);
    void Aceptar();
    // Leaving a box shows every value again as the record holds it.
    void TxtLostFocus();

    ContextoPtr ctx() const { return m_doc->contexto(); }

    ConstantesPeriodos m_k;
    IDocumentoAnexo* m_doc = nullptr;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strModelo;
    bool m_booAlta = false;

private:
    // Fills a list through the periods manager; its selection then runs the list's rule once.
    template <class F>
    void Llenar(int p_intIndice, F&& llenar);
    void CargarEjerciciosYPeriodos();

    QString m_strConcepto, m_strEjercicio, m_strPeriodo;
    QMap<int, QComboBox*> m_cbo;
    QMap<int, kvw::ctlTextBox*> m_txt;
    QPushButton* m_aceptar;
    QPushButton* m_cancelar;
    bool m_booLlenando = false;
};

} // namespace anx
