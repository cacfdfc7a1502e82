// F_APP_PARAM: the application parameters dialog: automatic update search, installation type
// (local or a network folder holding a network installation), automatic backup, and the program
// INI opened with its associated program. Every setting lives in the program INI; accepting
// writes all five values and asks for a restart.
#pragma once

#include "clsGesMsgDll.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

namespace gdll {

class F_APP_PARAM : public QDialog {
    Q_OBJECT
public:
    explicit F_APP_PARAM(QWidget* parent = nullptr);

    QString strIni;
    bool booHabilitarVELTA = true;
    QString strArchivoExe;
    qint32 lngAppMajor = 0, lngAppMinor = 0, lngAppRevision = 0;
    QString strBaseDatosRed;
    QString strBaseDatosEscritura;
    std::shared_ptr<clsGesMsgDll> objGesMsg;

    // The controls, by their names.
    QRadioButton* optComprobar(int i) const { return m_optComprobar[i]; }
    QLineEdit* txtIntervalo() const { return m_txtIntervalo; }
    QRadioButton* optTipoInstalacion(int i) const { return m_optTipoInstalacion[i]; }
    QLineEdit* txtCarpetaRed() const { return m_txtCarpetaRed; }
    QPushButton* cmdCarpetaRed() const { return m_cmdCarpetaRed; }
    QCheckBox* chkVELTA() const { return m_chkVELTA; }
    QToolButton* cmdVELTA() const { return m_cmdVELTA; }
    QToolButton* cmdArchivoConfiguracion() const { return m_cmdArchivoConfiguracion; }
    QLabel* lblArchivoConfiguracion() const { return m_lblArchivoConfiguracion; }
    QLabel* lblOpcion(int i) const { return m_lblOpcion[i]; }
    QLabel* imgOpc(int i) const { return m_imgOpc[i]; }
    QLabel* lblDescripcion() const { return m_lblDescripcion; }
    QLabel* lblAplicacion() const { return m_lblAplicacion; }
    QPushButton* cmd(int i) const { return m_cmd[i]; }
    // The page shown now (0 to 3).
    int intOpcionActual() const;

    void MostrarOpcion(int i);
    void ResaltarOpcion(int i);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void Cargar();
    void Guardar();
    void Aceptar();
    void EliminarArchivoVELTA();
    void ExaminarCarpetaRed();
    void NormalizarIntervalo();
    void ActualizarHabilitados();
    QString strTexto(int n, const QString& defecto) const;

    bool m_booCargada = false;
    QStringList m_descripciones;
    QString m_strIntervaloTecleado;
    QRadioButton* m_optComprobar[3] = {};
    QLineEdit* m_txtIntervalo = nullptr;
    QRadioButton* m_optTipoInstalacion[2] = {};
    QLineEdit* m_txtCarpetaRed = nullptr;
    QPushButton* m_cmdCarpetaRed = nullptr;
    QCheckBox* m_chkVELTA = nullptr;
    QToolButton* m_cmdVELTA = nullptr;
    QLabel* m_Label1_2 = nullptr;
    QToolButton* m_cmdArchivoConfiguracion = nullptr;
    QLabel* m_lblArchivoConfiguracion = nullptr;
    QLabel* m_lblOpcion[4] = {};
    QLabel* m_imgOpc[4] = {};
    QWidget* m_fraOpciones[4] = {};
    QStackedWidget* m_paginas = nullptr;
    QLabel* m_lblDescripcion = nullptr;
    QLabel* m_lblAplicacion = nullptr;
    QPushButton* m_cmd[2] = {};
};

} // namespace gdll
