// F_PERSONAS: the persons of an attached document — the taxpayer (appellant) and the
// representative, and in an appeal the appellant's bank account. One window serves the three
// documents: the opener hands it the record class, object, screen name, prefixes and connections.
// Accept validates through the record class, then stores both person rows and the document's
// row in one transaction.
#pragma once

#include "IDocumentoAnexo.h"

#include <QDialog>
#include <QMap>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kvw {
class ctlTextBox;
}

namespace anx {

class F_PERSONAS : public QDialog {
    Q_OBJECT

public:
    explicit F_PERSONAS(QWidget* parent = nullptr);
    ~F_PERSONAS() override;

    void Inicializar(IDocumentoAnexo& p_objClase, const QString& p_strObjeto, const QString& p_strIdioma, bool p_booAlta,
                     const QString& p_strConPer, const QString& p_strConRep, const QString& p_strConMod,
                     const QString& p_strNombre, const QString& p_strCabPer, const QString& p_strCabRep,
                     bool p_booDatosBancarios, const kv::CollectionPtr& p_colRecurrente,
                     const kv::CollectionPtr& p_colRepresentante);

    // True once an Accept stored the persons and the document.
    bool booAceptar = false;

    kvw::ctlTextBox* txt(int i) const { return m_txt.value(i); }
    QLabel* lbl(int i) const { return m_lbl.value(i); }
    QPushButton* cmd(int i) const { return i == 0 ? m_aceptar : m_cancelar; }
    QGroupBox* fra(int i) const { return i == 1 ? m_fra1 : m_fra2; }

    // Postcode as stored: 1-2 digits (a province) padded with zeros on the right, 3-4 digits
    // padded on the left; empty stays empty; longer texts are refused (error).
    static QString strFormatearCodigoPostal(const QString& p_strValor);
    // The boxes' rules on leaving: a tax id completed to full length, a postcode of 1-4 digits
    // padded on the left ("" when its number is 0).
    static QString strNifAlSalir(const QString& p_strValor);
    static QString strCodigoPostalAlSalir(const QString& p_strValor);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cargar();
    void MEM_PAN();
    void CargarDatosPersona(bool p_booRepresentante);
    void TxtLostFocus(int p_intIndex);
    void Aceptar();
    void PAN_MEM(const kv::CollectionPtr& p_colDatos);
    void FormatearCodigoPostal(const kv::CollectionPtr& p_colDatos, const QString& p_strCampo);
    bool booGuardarPersona(const kv::CollectionPtr& p_colDatos);
    bool booExistePersona(const QString& p_strNif);
    bool booGuardarPersonaFila(const kv::CollectionPtr& p_colDatos, const QString& p_strConexion, const QString& p_strNif);

    IDocumentoAnexo* m_clase = nullptr;
    QString m_strObjeto, m_strIdioma, m_strConPer, m_strConRep, m_strConMod, m_strNombre, m_strCabPer, m_strCabRep;
    bool m_booAlta = false;
    bool m_booDatosBancarios = false;
    kv::CollectionPtr m_colRecurrente, m_colRepresentante;

    QMap<int, kvw::ctlTextBox*> m_txt;
    QMap<int, QLabel*> m_lbl;
    QGroupBox* m_fra1;
    QGroupBox* m_fra2;
    QPushButton* m_aceptar;
    QPushButton* m_cancelar;
    bool m_cargada = false;
};

} // namespace anx
