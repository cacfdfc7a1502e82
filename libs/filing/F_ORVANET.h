// F_ORVANET: after an electronic filing, offers to open the online filing service's login page in
// the user's language, with a do-not-ask-again box kept in the configuration INI.
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace gpre {

class F_ORVANET : public QDialog {
    Q_OBJECT

public:
    explicit F_ORVANET(QWidget* parent = nullptr);

    // True until the window unloads.
    bool booActivo = true;
    // True when the user chose Yes.
    bool booSiPulsado = false;

    // Asks (unless the INI says not to) and, on Yes, hands the login page to the desktop. Empty
    // texts keep the built-in ones; an empty file keeps the window's own configuration file.
    bool booConectarOrvanet(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                            const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                            const QString& p_strFicheroConfiguracion);

    // The address Yes opens: the language's address when it is an http or https address, else the
    // built-in one of the shipped ORVANET.INI.
    QString strDireccion() const;

    QLabel* lblPregunta() const { return m_lblPregunta; }
    QLabel* lblAviso() const { return m_lblAviso; }
    QLabel* lblCheck() const { return m_lblCheck; }
    QCheckBox* chk() const { return m_chk; }
    QPushButton* cmd(int i) const { return i == 0 ? m_si : m_no; }

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pulsado(int boton);

    QString m_fichero;
    QString m_pregunta;
    QString m_textoCheck;
    QString m_aviso;
    QString m_idioma = QStringLiteral("C");
    QString m_direccionCas;
    QString m_direccionEus;
    bool m_mostrarCheck = true;
    QLabel* m_lblPregunta;
    QLabel* m_lblAviso;
    QLabel* m_lblCheck;
    QCheckBox* m_chk;
    QPushButton* m_si;
    QPushButton* m_no;
    QLabel* m_img;
};

} // namespace gpre
