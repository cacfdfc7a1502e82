// The main window of an attached document (F_REQUER, F_RECTIF, F_RECURSO): a hub with one row
// per part of the document, each edited and stored by a modal section window, a button that
// reopens a stored document from the list, a print button and an exit button. The buttons'
// enabling sets the order of work; no button is disabled again while the window is open.
#pragma once

#include "IDocumentoAnexo.h"
#include "VentanaAnexo.h"
#include "clsDocumentoAnexo.h"

#include <QMap>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace anx {

class VentanaDocumento : public VentanaAnexo, public IVentanaPrincipal, public IVentanaDocumento {
    Q_OBJECT

public:
    // ---- IVentanaPrincipal ----
    void Inicializar(IDocumentoAnexo& p_objDocumento, const kv::CollectionPtr& p_colContribuyente,
                     const kv::CollectionPtr& p_colRepresentante, const QString& p_strIdioma,
                     const QString& p_strModelo) override;
    void MostrarModal() override;

    // ---- IVentanaDocumento ----
    QString strNombreVentana() const override { return objectName(); }
    QString strTitulo() const override { return windowTitle(); }
    void setLngSecuencia(std::int32_t p_lngSecuencia) override { lngSecuencia = p_lngSecuencia; }

    // The stored document chosen from the list, 0 until one is chosen.
    std::int32_t lngSecuencia = 0;
    // True until the document is found in or written to the database.
    bool booAlta() const { return m_booAlta; }

    QPushButton* cmd(int i) const { return m_cmd.value(i); }
    QLabel* lbl(int i) const { return m_lbl.value(i); }
    // Runs a button's action as its click does.
    void cmd_Click(int p_intIndice);

protected:
    // One section row: its "..." button and the label beside it.
    struct Fila {
        int cmd;
        QString texto;
    };
    VentanaDocumento(const QString& p_strPantalla, const QString& p_strTitulo, const QList<Fila>& p_filas,
                     int p_intBuscar, int p_intImprimir, int p_intSalir, QWidget* parent);

    void Cargar() override;
    // Buttons disabled at load.
    virtual QList<int> BotonesDeshabilitados() const = 0;
    // A section button's action.
    virtual void Accion(int p_intIndice) = 0;
    void Habilitar(std::initializer_list<int> p_botones);

    // The persons window with the document's connections, screen and prefixes.
    bool MostrarDatosIdentificativos(const QString& p_strConPer, const QString& p_strConRep, const QString& p_strConMod,
                                     const QString& p_strPantalla, const QString& p_strCabPer,
                                     const QString& p_strCabRep, bool p_booDatosBancarios);
    // The text window on one text field, stored through its connection when accepted.
    void MostrarTexto(bool p_booAlegacion, const QString& p_strPropiedad, const QString& p_strConexion);
    // The names of the four sections the answer and the writ share: header, persons, allegations
    // and documentation.
    struct NombresSecciones {
        QString conPersona, conRepresentante, conDocumento, pantallaPersonas, prefijoPersona, prefijoRepresentante;
        QString propAlegacion, conAlegacion, propDocumentacion, conDocumentacion;
    };
    // A section button of those four: the header window (run by p_cabecera, true when accepted)
    // enables the persons, the persons enable the texts and the print.
    void AccionSecciones(int p_intIndice, const std::function<bool()>& p_cabecera, const NombresSecciones& p_nombres);
    // The list of stored documents; true when one was chosen (every section then opens it).
    bool BuscarDocumento();
    void ImprimirDocumento();

    IDocumentoAnexo* m_doc = nullptr;
    kv::CollectionPtr m_colContribuyente = kv::Collection::create();
    kv::CollectionPtr m_colRepresentante = kv::Collection::create();
    QString m_strIdioma = QStringLiteral("C");
    QString m_strModelo;
    bool m_booAlta = true;
    QString m_strTituloInicializar = QStringLiteral("Inicializar");

private:
    int m_intBuscar, m_intImprimir, m_intSalir;
    QMap<int, QPushButton*> m_cmd;
    QMap<int, QLabel*> m_lbl;
};

// The three documents' windows.
class F_REQUER : public VentanaDocumento {
    Q_OBJECT

public:
    explicit F_REQUER(QWidget* parent = nullptr);

protected:
    QList<int> BotonesDeshabilitados() const override { return {1, 2, 3, 4}; }
    void Accion(int p_intIndice) override;
};

class F_RECTIF : public VentanaDocumento {
    Q_OBJECT

public:
    explicit F_RECTIF(QWidget* parent = nullptr);

protected:
    QList<int> BotonesDeshabilitados() const override { return {1, 2, 3, 4}; }
    void Accion(int p_intIndice) override;
};

class F_RECURSO : public VentanaDocumento {
    Q_OBJECT

public:
    explicit F_RECURSO(QWidget* parent = nullptr);

protected:
    QList<int> BotonesDeshabilitados() const override { return {1, 2, 3, 4, 5}; }
    void Accion(int p_intIndice) override;
};

// Installs the three main windows and the list of stored documents in the library.
void InstalarVentanasDocumentos();

} // namespace anx
