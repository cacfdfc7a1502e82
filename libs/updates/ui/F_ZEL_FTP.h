// F_ZEL_FTP: the update wizard. Step 1 searches (downloads and checks the update-information
// file and compares versions), step 2 downloads the package and verifies its size, MD5 value and
// signature before keeping it in the download folder, step 3 verifies the kept package again and
// hands it to the installer command, after which the caller ends the program. The search also
// runs silently, with the window never shown, for the automatic check at start-up.
#pragma once

#include "clsActualizacion.h"
#include "clsGesMsgDll.h"
#include "clsMD5.h"

#include <QDialog>
#include <QFile>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QWidget;

namespace kvw {
class ListView;
}
namespace forms {
class clsListView;
}

namespace gdll {

class clsGesActualiz;
class clsZEL_FTP;

class F_ZEL_FTP : public QDialog, public giix::IProgressReceiver {
    Q_OBJECT
public:
    explicit F_ZEL_FTP(QWidget* parent = nullptr);
    ~F_ZEL_FTP() override;

    QString strArchivoINI;
    QString strArchivoActualizaciones;
    QString strCarpetaTrabajo;
    bool booLogActivado = false;
    qint32 lngAppMajor = 0, lngAppMinor = 0, lngAppRevision = 0;
    std::shared_ptr<clsGesMsgDll> objGesMsg;
    bool booPruebas = false;
    clsGesActualiz* objGesActualiz = nullptr;
    // Server prefixes for the test mode and the installer command line (program INI [GesAct]).
    QString strServidorOficial, strServidorPruebas;
    QString strInstalador;

    bool booLanzarCopiaSeguridad() const { return m_booCopia; }
    // The download folder, created when missing.
    QString strCarpetaDescargas();
    void ControlProceso(kv::Collection& p_colParametros) override;
    QString strFicheroMemorizado();
    bool booTerminarAplicacion() const { return m_booTerminar; }
    void ProcesoBusqueda(bool p_booModoSilecioso, bool& p_booHayNuevaVersion, QString& p_strMensaje);
    QString strIdioma() const;
    // The log file of the wizard (in the per-user data folder).
    QString strFicheroLog() const { return m_strFicheroLog; }

    // The integrity check of a file with progress on the status line and the cancel question;
    // the MD5 value, or "" when cancelled.
    QString strDigestoMD5(const QString& p_strFichero);
    // How many texts the status line has shown.
    int intEstadosMostrados() const { return m_intEstadosMostrados; }

    // Starts the verified package: the program and arguments of the installer command with the
    // package's path last; false with a reason when it could not be started. Tests replace it.
    using LanzarInstalador
        = std::function<bool(const QString& p_strPrograma, const QStringList& p_argumentos, QString& p_strError)>;
    static LanzarInstalador& fnLanzarInstalador();

    // Controls by their names.
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QPushButton* cmdSalir() const { return m_cmdSalir; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QLabel* lblPaso() const { return m_lblPaso; }
    QTextEdit* txtVersion() const { return m_txtVersion; }
    kvw::ListView* lvDetalles() const { return m_lvDetalles; }
    int intPaso() const { return m_intPaso; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void EstablecerEstado();
    void MostrarEstado(const QString& p_strTexto, bool p_booAnimar, bool p_booOcultar);
    void AgregarDetalle(
        const QString& p_strNombre, const QString& p_strValor, bool p_booNegrita, const QString& p_strTag);
    void cmd_Click(int i);
    void DescargarYVerificar();
    void Instalar();
    bool MemorizarDescarga(const QString& p_strFichero);
    // Size, MD5 value and signature of a package against the information file; false after the
    // box that says why.
    bool booVerificarPaquete(const QString& p_strFichero, bool p_booDigestoHecho, const QString& p_strDigesto);
    bool booDescargar(const QString& p_strDireccion, const QString& p_strLocal, QString& p_strError,
        qint32& p_lngEstado, bool p_booControlador);
    void EscribirLog(const QString& p_strLinea);
    void CerrarLog();
    void BorrarTemporales();
    QString strNuevoTemporal();
    bool booPuedeCerrar() const;
    QString strTexto(int n, const QString& defecto) const;
    void Aviso(const QString& p_strTexto);
    // The installer command split into program and arguments; empty when none is set up.
    QStringList strLineaInstalador() const;
    // Says that updates cannot be installed here, so none is downloaded.
    void AvisoSinInstalador();
    static QString strNombreEnDireccion(const QString& p_strDireccion);

    int m_intPaso = 1;
    int m_intProceso = 0;
    qint32 m_lngContadorMD5 = 0;
    qint32 m_lngTamanoTotal = 0;
    bool m_booTerminar = false;
    bool m_booCopia = false;
    bool m_booCargada = false;
    int m_intEstadosMostrados = 0;
    QStringList m_colTemporales;
    clsZEL_FTP* m_objFTP = nullptr;
    giix::clsMD5* m_objMD5 = nullptr;
    std::unique_ptr<clsActualizacion> m_objActualizacion;
    QString m_strFicheroLog;
    QFile m_log;

    QWidget* m_frmPaso[3] = {};
    QLabel* m_lblPaso = nullptr;
    QLabel* m_imgNet = nullptr;
    QLabel* m_lblStatus = nullptr;
    QWidget* m_fraStatus = nullptr;
    QTextEdit* m_txtVersion = nullptr;
    kvw::ListView* m_lvDetalles = nullptr;
    std::unique_ptr<forms::clsListView> m_objListView;
    QPushButton* m_cmd[3] = {};
    QPushButton* m_cmdSalir = nullptr;
    QTimer* m_timEjecucion = nullptr;
};

} // namespace gdll
