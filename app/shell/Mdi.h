// Mdi: the program's main window. It frames the list and edit windows, owns the menu from which
// every operation starts (captions from the screen definition "MDI" in Spanish or Basque,
// switchable at run time), shows the opening notices at its first activation and releases the
// managers when it closes.
#pragma once

#include "core/Collection.h"

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class QMdiArea;
class QMenu;

namespace tercio {

// Shows a modal window and returns its result; tests replace it to answer the window.
std::function<int(QDialog&)>& gfnMostrarModal();

class Mdi : public QMainWindow {
    Q_OBJECT

public:
    explicit Mdi(QWidget* parent = nullptr);
    ~Mdi() override;

    // The program's main window while it exists (the list windows reach the launchers through it).
    static Mdi* instancia();

    // "E" when the trimmed, upper-cased value is "E", else "C".
    const QString& strIdioma() const { return m_strIdioma; }
    void setStrIdioma(const QString& p_strIdioma);
    void setBooNuevaActualizacion(bool v) { m_booNuevaActualizacion = v; }
    void setStrMensajeActualizacion(const QString& v) { m_strMensajeActualizacion = v; }

    QMdiArea* areaMdi() const { return m_area; }
    // The menu item of a control name and index (nullptr when none).
    QAction* menu(const QString& p_strNombre, int p_intIndice = 0) const;
    // True while a command runs a library window; the window then refuses to close.
    bool booOcupado() const { return m_booOcupado; }

    // ---- List launchers (called by the list windows too) ----
    void ListaDeclarantes(const kv::CollectionPtr& p_Declarante, bool p_booSeleccionar);
    void ListaDeclarados(const kv::CollectionPtr& p_Declarante, const kv::CollectionPtr& p_Declarado, bool p_booSeleccionar);
    void ListaArrendamientos_Ddo(const kv::CollectionPtr& p_Declarante, const kv::CollectionPtr& p_Declarado,
        const kv::CollectionPtr& p_Arrendamiento);
    void ListaArrendamientos_Dec(const kv::CollectionPtr& p_Declarante, const kv::CollectionPtr& p_Arrendamiento);
    // The pick list of the filer's declared parties; True with p_Declarado replaced by the choice.
    bool booEscogerDeclarado(const kv::CollectionPtr& p_Declarante, kv::CollectionPtr& p_Declarado);
    // Tells the open lists that a command changed the stored data behind them or reopened the
    // write database (import, backup, restore, a change of tax id): each shows the rows as stored
    // again. p_origen: the window that ran the command and reloads itself (none for the menu's).
    void AvisarDatosCambiados(QObject* p_origen = nullptr);

    // ---- Menu commands ----
    void MnuRet_Click(int p_intIndice);
    void mnuConLis_Click(int p_intIndice);
    void MnuHacerCopia_Click();
    void MnuRecuperarCopia_Click();
    void MnuImportacion_Click();
    void mnuIdCas_Click();
    void mnuIdEus_Click();
    void MnuVisor_Click();
    void mnuImpresion_Click();
    void MnuPresentador_Click();
    void mnuContestacion_Click();
    void mnuRecurso_Click();
    void mnuAyInd_Click();
    void mnuNormativa_Click();
    void mnuAyCons_Click();
    void mnuAyActu_Click();
    void mnuParams_Click();

    // The window loads (its screen definition's captions, the language marks) on its first show,
    // before it and its children become visible: the menu bar, not yet shown, lays its captions out
    // once, for its first frame, instead of once per caption set.
    void setVisible(bool visible) override;

Q_SIGNALS:
    // The stored data changed under the open windows (see AvisarDatosCambiados).
    void datosCambiados(QObject* p_origen);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    void CrearMenu();
    QAction* agregar(QMenu* padre, const QString& nombre, int indice, const QString& caption);
    QMenu* agregarMenu(const QString& nombre, const QString& caption, QMenu* padre = nullptr);
    void Cargar();
    void Expuesta();
    void PrimeraActivacion();
    void AplicarPantalla();
    void CambiarIdioma(const QString& p_strIdioma);
    // The message of group PAN in the current language, titled with the caption.
    int MostrarMensaje(int p_intNumero, int p_intEstilo, const QString& p_strAdicional = QString());
    // Runs a library window with the main window disabled (and busy when asked).
    void Esperar(const std::function<void()>& p_espera, bool p_booOcupado);

    QString m_strIdioma = QStringLiteral("C");
    bool m_booNuevaActualizacion = false;
    QString m_strMensajeActualizacion;
    bool m_booActivado = false;
    bool m_booCargado = false;
    bool m_booExposicionVigilada = false; // the first exposure is watched for the opening notices
    bool m_booExpuesto = false; // the window has been on screen (its first frame painted)
    bool m_booOcupado = false;
    int m_intComandosEnCurso = 0; // long commands running under Esperar; the window does not close
    QMdiArea* m_area;
};

} // namespace tercio
