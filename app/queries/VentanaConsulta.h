// VentanaConsulta: what the declared-party and rental query windows share. The user picks a
// filer, fills any of the selection boxes and searches; the window's own query engine lists the
// matching rows with their totals, sorts them by a column or a stored order, clears the boxes and
// prints the list. The opener sets the public members, shows the window modeless and waits while
// booActivo is true.
#pragma once

#include "clsConsultas.h"
#include "core/Collection.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kvw {
class ctlTextBox;
class ListView;
} // namespace kvw

namespace tercio {

class VentanaConsulta : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool booActivo MEMBER booActivo)
    Q_PROPERTY(bool booDesarrollo MEMBER booDesarrollo)

public:
    ~VentanaConsulta() override;

    // ---- Public members set by the opener before the window is shown.
    QString strIdioma = QStringLiteral("C");
    // Development mode: the boxes the window fills by code stay visible.
    bool booDesarrollo = true;
    // True from the window's load to its unload.
    bool booActivo = false;
    QString strBDLectura;
    QString strBDEscritura;
    // The window's name: key of its screen definition, interface and query definitions.
    const QString strNombre;

    // Loads the window once (showing it loads it too).
    void Cargar();
    // The buttons: 0 search, 1 print, 2 close, 3 clear, 4 sort order.
    void cmd_Click(int p_intIndex);
    // The lookup buttons "...".
    virtual void cmdL_Click(int p_intIndex) = 0;

    clsConsultas& consultas() { return m_objConsultas; }
    kvw::ctlTextBox* Txt(int p_intIndex) const { return m_txt.value(p_intIndex); }
    QLineEdit* TxtD(int p_intIndex) const { return m_txtD.value(p_intIndex); }
    QPushButton* cmd(int p_intIndex) const { return m_cmd.value(p_intIndex); }
    QToolButton* cmdL(int p_intIndex) const { return m_cmdL.value(p_intIndex); }
    QLabel* lbl(int p_intIndex) const { return m_lbl.value(p_intIndex); }
    QComboBox* Cbo() const { return m_cbo; }
    kvw::ListView* Lis() const { return m_lis; }
    QLabel* lblEstado() const { return m_lblEstado; }
    // The filers' tax ids, item n for combo entry n - 1.
    const kv::CollectionPtr& colNifsDeclarantes() const { return m_colNifsDeclarantes; }

Q_SIGNALS:
    // The window has unloaded.
    void cerrada();

protected:
    VentanaConsulta(const QString& p_strNombre, const QString& p_strObjeto, QWidget* parent);

    // ---- What each window says.
    virtual QString strConsultaDatos() const = 0;
    virtual std::shared_ptr<IControlConsultas> crearControlador() = 0;
    // The row-count message passed to the load (-1 the engine's own) and the print texts.
    virtual std::int32_t lngCodMen() const = 0;
    virtual std::int32_t lngMensajeTitulo() const = 0;
    virtual std::int32_t lngMensajeRegistros() const = 0;
    // Set-up step after a successful engine set-up.
    virtual void TrasInicializar() = 0;
    // Leaving a box, before the refresh of the boxes.
    virtual void TextoAbandonado(int p_intIndex) = 0;
    // A box changed (not while loading).
    virtual void TextoCambiado(int p_intIndex);

    // ---- Building (in the window's constructor): every box is registered in index order.
    kvw::ctlTextBox* crearTxt(int p_intIndex);
    QLineEdit* crearTxtD(int p_intIndex);
    QToolButton* crearCmdL(int p_intIndex);
    QLabel* crearLbl(int p_intIndex, const QString& p_strTexto);
    QGroupBox* crearFra(int p_intIndex, const QString& p_strTexto);
    void registrar(const QString& p_strNombre, int p_intIndex, QObject* p_control);
    // The filer row at the top, the button column on the right and the list with its status
    // strip at the bottom; the window's selection frames go into this layout.
    QVBoxLayout* zonaSeleccion() const { return m_zonaSeleccion; }
    // Wires the events of the boxes (call at the end of building).
    void TerminarConstruccion();
    // Runs the leaving steps of the boxes left whose steps have not run yet.
    void TerminarAbandono();

    // Picks an entry of a lookup list (title message PAN n) into the box bound to the property;
    // the description goes to p_txtDescripcion. The code is prepared by p_preparar.
    void SeleccionarDeLista(const QString& p_strLista, std::int32_t p_lngTitulo, std::int32_t p_lngAncho,
        const QString& p_strPropiedad, QLineEdit* p_txtDescripcion,
        const std::function<QString(const QString&)>& p_preparar);

    // The boxes to the filter object and back, which shows every box in its screen form.
    void RefrescarCampos();
    QString mensaje(std::int32_t p_lngNumero, const QString& p_strGrupo = QStringLiteral("PAN")) const;

    bool booCargando = true;
    bool booCambios = false;
    bool booListaActual = false;
    const QString m_strObjeto;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CboClick(int p_intIndex);
    void TraspasarPAN_MEM(const kv::CollectionPtr& p_colObjetos);
    void TraspasarMEM_PAN(const kv::CollectionPtr& p_colObjetos);

    clsConsultas m_objConsultas;
    std::shared_ptr<IControlConsultas> m_objControlador;
    kv::CollectionPtr m_colNifsDeclarantes = kv::Collection::create();
    QMap<int, kvw::ctlTextBox*> m_txt;
    QMap<int, QLineEdit*> m_txtD;
    QMap<int, QPushButton*> m_cmd;
    QMap<int, QToolButton*> m_cmdL;
    QMap<int, QLabel*> m_lbl;
    QComboBox* m_cbo;
    kvw::ListView* m_lis;
    QLabel* m_lblEstado;
    QVBoxLayout* m_zonaSeleccion;
    QHBoxLayout* m_cabecera;
    bool m_cargada = false;
    // The boxes left whose leaving steps wait to run, in the order they were left.
    QList<int> m_abandonosPendientes;
};

} // namespace tercio
