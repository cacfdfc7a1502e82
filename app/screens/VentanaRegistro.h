// VentanaRegistro: what the record edit windows share with the code that opens them. The opener
// creates a fresh window, sets strIdioma and Datos, shows it and waits for it to close
// (EsperarVentana); the window shows the record, applies its field rules, validates and stores it
// itself and hands the stored record collection back in DatosGrabados with booAceptar.
#pragma once

#include "core/Collection.h"

#include <QMap>
#include <QString>
#include <QWidget>
#include <functional>

#include <cstdint>

class QFrame;
class QPixmap;
class QLabel;
class QPushButton;
class QToolButton;

namespace kvw {
class ctlTextBox;
}

namespace tercio {

class VentanaRegistro : public QWidget {
    Q_OBJECT

public:
    ~VentanaRegistro() override;

    // ---- Public members set and read by the opener.
    QString strIdioma = QStringLiteral("C");
    // The window's name: key of its screen definition and screen interface.
    const QString strNombre;
    // The record collection handed in (instances keyed by object name).
    kv::CollectionPtr Datos = kv::Collection::create();
    // The record collection as stored by the last successful save; null until then. It can be
    // set while booAceptar is False (stored, then the window kept open): openers reload whenever
    // it is set.
    kv::CollectionPtr DatosGrabados;
    // The window closed through a successful save.
    bool booAceptar = false;
    // The window is loaded and open.
    bool booActivo = false;

    // Loads the window once: screen set-up, the window's own record set-up and the display of
    // Datos. Showing the window loads it too. Failures show "Carga de Pantalla".
    void Cargar();

    // Shows a record collection on the controls (option buttons included); the window's change
    // flags are cleared. Failures show "MEM->PAN".
    void MostrarRegistro(const kv::CollectionPtr& p_Datos);
    // Fills a new collection from the controls: a default record of the window's object,
    // overwritten from the bound controls, option codes and derived values. Failures show
    // "PAN->MEM".
    void RecogerRegistro(const kv::CollectionPtr& p_Datos);
    // Accept (0) or cancel (1), as the buttons do. Failures show "Acción".
    void Accion(int p_intIndex);

    // Offers the stored person of a tax identifier (question PAN 2) and, when taken, copies its
    // data into the screen. True when the screen was filled.
    bool RecuperarDatosPersona(const QString& p_strNif);
    // Focuses the control bound to a property of the window's screen.
    void Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad);
    // Shows the window modally and returns when it has closed.
    void MostrarModal();

    // The controls the protocol names.
    kvw::ctlTextBox* Txt(int p_intIndex) const { return m_txt.value(p_intIndex); }
    QPushButton* cmd(int p_intIndex) const { return m_cmd[p_intIndex]; }
    QLabel* lblTitulo() const { return m_lblTitulo; }

Q_SIGNALS:
    // The window closed (by a save, a cancel or its title bar).
    void cerrada();

protected:
    VentanaRegistro(const QString& p_strNombre, const QString& p_strObjeto, QWidget* parent);

    // ---- What each window adds.
    // Load step after the screen set-up and before the display (the window's record set-up).
    virtual void PrepararRegistro() {}
    // At the end of the load, after the first display.
    virtual void RegistroCargado() {}
    // After the bound controls are filled: option buttons from the record's codes.
    virtual void MostrarOpciones(const kv::CollectionPtr&) {}
    // After the bound controls are read: option codes and derived values.
    virtual void RecogerOpciones(const kv::CollectionPtr&) {}
    // A default record of the window's object in the instance.
    virtual bool booNuevoRegistro(const kv::CollectionPtr& p_Instancia) = 0;
    // Validates and stores a collected record; true when stored.
    virtual bool booGuardar(const kv::CollectionPtr& p_Datos) = 0;
    // The field focused on the first activation.
    virtual void PrimeraActivacion() = 0;
    // Clears the window's own change flags at the end of a display.
    virtual void LimpiarCambios() {}
    // A field's text changed (not while loading) and a field was left.
    virtual void TextoCambiado(int p_intIndex);
    virtual void TextoAbandonado(int p_intIndex);
    // The title of the person question.
    virtual QString strTituloPersona() const;
    // After a successful save (DatosGrabados and booAceptar set): the window unloads.
    virtual void TrasGuardar() { close(); }

    // ---- Shared field helpers.
    // Lets the user pick an entry of a lookup list (title: a PAN message) and puts its code or
    // description into the box bound to the property, with the code, and focuses it. True when
    // an entry was chosen and the box found; failures show p_strTituloError.
    bool booSeleccionarDeLista(const QString& p_strLista, int p_intMensajeTitulo, std::int32_t p_lngAncho,
                               const QString& p_strPropiedad, bool p_booPonerCodigo, const QString& p_strTituloError,
                               QString* p_strDescripcion = nullptr);
    // Completes a province name from the province list in the window's language; "ORVENIA"
    // becomes "ORVALIA".
    void CompletarProvincia(kvw::ctlTextBox* p_Txt);
    // The code of a province name in the window's language; 0 when it is not listed.
    std::int32_t lngCodigoProvincia(const QString& p_strProvincia);
    // The name, in the window's language, of the province a code box holds: the province its
    // first two characters give (empty when the list has none).
    QString strNombreProvincia(const QString& p_strCodigo) const;
    // A box of a lookup list left with a typed text (trimmed and upper-cased): the text stands
    // when it is exactly an entry's code (p_booCodigo) or description in the window's language;
    // otherwise the list is shown to choose from, as its lookup button shows it (taking no
    // letter or blank typed meanwhile), and the focus then goes on where the user was going.
    // Not while another window or list has the user, nor when the user left for Cancel: the
    // text is then left to the validation.
    void TomarDeLista(kvw::ctlTextBox* p_Txt, const QString& p_strLista, int p_intMensajeTitulo,
                      std::int32_t p_lngAncho, const QString& p_strPropiedad, bool p_booCodigo);
    // While set, closing the window does not yet tell the opener (a chained window is open).
    bool m_booRetenerCierre = false;

    // ---- Building the window.
    // A text box of the Txt array, registered under its name and index.
    kvw::ctlTextBox* crearTxt(int p_intIndex, QWidget* p_padre);
    // A label registered under a name and index (-1: no array).
    QLabel* crearLbl(const QString& p_strNombre, int p_intIndex, const QString& p_strTexto, QWidget* p_padre);
    void registrar(const QString& p_strNombre, int p_intIndex, QObject* p_control);
    // A lookup button "..." of the cmdL array, registered under its index.
    QToolButton* crearCmdL(int p_intIndex, QWidget* p_padre);
    // The frame holding everything, the title row and the two buttons; the window's own
    // controls go into fraGeneral's layout.
    QFrame* fraGeneral() const { return m_fraGeneral; }
    // Wires Enter to the next control and every text box's events (call at the end of building).
    void TerminarConstruccion();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The object name of the window's record ("DECLARANTE", ...).
    const QString m_strObjeto;
    bool booCargando = true;
    bool booCambio = false;
    bool booActivado = false;

private:
    QMap<int, kvw::ctlTextBox*> m_txt;
    QPushButton* m_cmd[2];
    QLabel* m_lblTitulo;
    QLabel* m_imgEscudo;
    QFrame* m_fraGeneral;
    bool m_cargada = false;

    // The record as the window first showed it (or last stored it), collected from the controls:
    // cancelling asks to save only when the controls now give something else.
    kv::CollectionPtr m_registroMostrado;
};

// The administration's shield shown beside a window's title.
QPixmap escudo();

// Runs a step of a handler that ignores its errors.
void SinErrores(const std::function<void()>& p_paso);

// Waits, letting the program run, until the window has closed; returns at once when it is not
// open. The window may be closed by any means, also while the opener waits.
void EsperarVentana(VentanaRegistro& p_Ventana);

} // namespace tercio
