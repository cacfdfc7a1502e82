// F_SELECDIRECT: a drive and folder browser with folder creation, in Spanish or Basque.
#pragma once

#include <QDialog>

class QComboBox;
class QFontMetrics;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tercio {

class F_SELECDIRECT : public QDialog {
    Q_OBJECT
public:
    explicit F_SELECDIRECT(QWidget* parent = nullptr);

    // Results: True when "select" was pressed, with the folder open in the list.
    bool booAceptado = false;
    QString strPath;
    // Inputs, read when the window loads: the folder to start in (empty: the home folder, in
    // place of drive C:) and the language ("C" in any case: Spanish; any other: Basque).
    QString strArchivoDefecto;
    QString strIdioma = QStringLiteral("C");

    // The folder open in the folder list.
    const QString& strCarpeta() const { return m_strCarpeta; }
    QListWidget* Dir() const { return m_dir; }
    QComboBox* DriveListBox() const { return m_unidades; }
    QLabel* Lbl(int index) const { return m_lbl[index]; }
    QFrame* Fra() const { return m_fra; }
    // Cmd(0) select, Cmd(1) cancel, Cmd(2) create folder.
    QPushButton* Cmd(int index) const { return m_cmd[index]; }

    // The path as the label shows it within a width: after its first separator, leading folder
    // names become ".." one at a time until it fits; the last name always stays.
    static QString strRutaAcortada(const QString& p_strRuta, const QFontMetrics& p_metricas, int p_intAncho);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Cargar();
    void PonerTextos();
    void LlenarUnidades();
    // Opens a folder in the list; raises the runtime error when it cannot be opened.
    void AbrirCarpeta(const QString& p_strCarpeta);
    void MostrarRuta(const QString& p_strRuta);
    void CambiarUnidad(int index);
    void PulsarCarpeta(QListWidgetItem* item);
    void Pulsar(int index);
    bool booEspanol() const;

    bool m_booCargada = false;
    QString m_strCarpeta;
    QString m_strRutaMostrada;
    int m_intUnidad = -1;
    QListWidget* m_dir = nullptr;
    QComboBox* m_unidades = nullptr;
    QFrame* m_fra = nullptr;
    QLabel* m_lbl[3] = {};
    QPushButton* m_cmd[3] = {};
};

} // namespace tercio
