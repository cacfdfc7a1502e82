// clsGesPresentacion: the filing library's manager: the configuration and rows of the
// declarations list, the personal list configuration, the dialogs, progress windows, messages and
// error tree a filing run uses, the start of the print-module program and the display of files.
#pragma once

#include "DaoDatabase.h"
#include "clsArbolErrores.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "clsGesMSG.h"

#include <QPointer>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace kvw {
class PrinterObject;
}

namespace gpre {

class F_AVANCE;
class F_AVISOFORMAPAGO;
class F_CAMBIARFP;
class F_IMPRESORA;
class frmProgreso;

class clsGesPresentacion : public kv::Object {
public:
    clsGesPresentacion();
    // Runs Cerrar.
    ~clsGesPresentacion() override;

    // Name word of the read-database tables (<name>_CAMPOS, _COMBOS, _MENSAJES) and INI sections.
    QString strNombre = QStringLiteral("PRESENTACION");
    QString strIdioma = QStringLiteral("C");
    QString strCaption;
    // The write database's path, and the connection booCargarConfiguracion opens on it.
    QString strBD;
    dao::DatabasePtr dtbW;
    // Table or saved query of the declarations list.
    QString strConsulta;
    bool booExclusivo = false;
    // INI file of the personal list configuration and of the online filing hand-off.
    QString strFicConfiguracion;
    // The filing driver the selection screen calls back.
    kv::ObjectPtr objPresentacion;
    bool booHabilitarFormaPago = false;
    bool booHabilitarInternet = true;
    kv::ObjectPtr objGrabDatosBanco;
    QString strModelo;
    kv::CollectionPtr colCampos;
    kv::CollectionPtr colCombos;
    kv::CollectionPtr colDeclaraciones;
    kv::CollectionPtr colOrden;
    std::shared_ptr<F_IMPRESORA> frmImpresora;
    std::shared_ptr<F_AVANCE> frmAvance;
    // The payment-form dialogs a host fills, shows through the two members below and reads back.
    std::shared_ptr<F_AVISOFORMAPAGO> frmAvisoCartaPago;
    std::shared_ptr<F_CAMBIARFP> frmCambiarFP;
    QPointer<QWidget> frmSeleccion;
    std::shared_ptr<gpre::frmProgreso> frmProgreso;
    std::shared_ptr<forms::clsGesMSG> objGestorMensajes;
    clsArbolErroresPtr objArbolErrores;

    // Saves the personal configuration (only after a successful configuration) and releases
    // everything; may run more than once.
    void Cerrar();
    // Loads messages, columns, combos, the initial and personal sort order from the read
    // database, opens the write database and loads the combos' values. False after any failure,
    // each shown in a box titled "Cargar Configuracion Gestor de Presentacion" or the step's own.
    bool booCargarConfiguracion(const QString& p_strBDL);

    // The declarations list (columns, selections, sort order): see the list file.
    QString strSQL_SELECT();
    void CargarConfiguracionPersonal();
    void GuardarConfiguracionPersonal();
    bool booCargarDeclaraciones();
    QString strListaOrdenacion() const;
    bool booComprobarCampoComun(const QString& p_strCampo, const kv::Collection& p_colDeclaraciones);

    // The selection screen: created by fnCrearPantallaSeleccion (F_SELECCION unless replaced),
    // shown modeless; returns when it closes.
    bool booMostrarPantallaSeleccion();
    std::function<QWidget*(clsGesPresentacion&)> fnCrearPantallaSeleccion;
    QVariant booActivarFormularioSeleccion();
    void ActivarFormularioSeleccion();

    void MostrarFormularioAvance();
    void MostrarFormularioImpresion();
    void MostrarFormularioProgreso();
    // Hides p_Formulario (when given) while the payment-form notice is shown modally.
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario);
    void MostrarFormularioCambiarFP();
    // The direct-debit and payment-letter notice; Cancel sets p_booCancelado.
    void MostrarMensajeDomiciliacionCartaPago(std::int16_t p_intDomi, std::int16_t p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario);
    void MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje);

    // Starts a program with its arguments and waits for it, windows disabled and events running.
    // True when it ran and ended with exit code 0, or when the program is empty.
    bool booLlamarModuloImpresion(const QString& programa, const QStringList& argumentos);
    // Shows a text file in the message and file viewer (fnMostrarFichero when set).
    void booMostrarFichero(const QString& p_strFichero);
    std::function<void(const QString&)> fnMostrarFichero;
    // The online filing hand-off with this manager's language, texts and configuration file.
    bool booMostrarConexionOrvaNet();
    // The full path of the online filing file: year, periodicity, period, "i" + tax id for one
    // declaration or "c" + the first free sequence number for several, and the model as the
    // extension. Wrong values are reported and replaced; "" when every sequence number is taken.
    QString strNombreFicheroInternet(std::int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                     std::int16_t p_intNumeroPeriodo, std::int32_t p_lngNumDeclaraciones,
                                     const QString& p_strNif, const QString& p_strModelo, const QString& p_strRuta);

    // The list is printed by the selection screen (ImprimirListaDeclaraciones).
    void ImprimirLista() {}

    // The printed declarations list: heading, one line per row, built before printing.
    QString strLineaCabecera() const;
    QString strLineaDeclaracion(const kv::Collection& fila) const;
    // ok (when given) is false when a line could not be built (its box shown).
    QStringList lineasListaDeclaraciones(bool* ok = nullptr);
    // Prints them in Courier New 8 pt, landscape, on a printer (the process-wide one when null).
    void ImprimirListaDeclaraciones(kvw::PrinterObject* impresora = nullptr);

private:
    bool booCargarCampos(const dao::DatabasePtr& db);
    bool booCargarCombos(const dao::DatabasePtr& db);
    void CargarOrdenacionInicial();
    QString strListaCampos(const kv::Collection& campos);
    QString strClausulaWhere();
    QString mensaje(const char* codigo) const;
    QString seccionGeneral() const;

    bool m_configurado = false;
    bool m_cerrado = false;
    QString m_orvanetPregunta;
    QString m_orvanetCheck;
    QString m_orvanetAviso;
};

using clsGesPresentacionPtr = std::shared_ptr<clsGesPresentacion>;

} // namespace gpre
