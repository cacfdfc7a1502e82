// The backup's file choosers: F_GUARDAR asks for the folder and name of a copy to write,
// F_ELEGIR for an existing copy to restore. Both show the places and folder tree of
// kvw::ArbolCarpetas; F_ELEGIR adds the folder's files of the chosen type.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace kvw {
class ArbolCarpetas;
}

namespace gcs {

class F_GUARDAR : public QDialog {
    Q_OBJECT
public:
    explicit F_GUARDAR(QWidget* parent = nullptr);

    bool booAceptar = false;
    QString strPathDefecto;    // folder shown first
    QString strArchivoDefecto; // name proposed
    QString strIdioma = QStringLiteral("C");
    // The chosen folder, "/", and the chosen name with its extension forced to ".ZEL" (the text
    // before its first "." and ".ZEL"); the folder alone when no name was chosen.
    QString strArchivoEscogido() const;

    kvw::ArbolCarpetas* Carpeta() const { return m_arbol; }
    QLineEdit* txtArchivo() const { return m_txtArchivo; }
    QPushButton* Cmd(int i) const { return m_cmd[i]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void Cmd_Click(int p_intIndice);

    kvw::ArbolCarpetas* m_arbol;
    QLabel* m_lblArchivo;
    QLineEdit* m_txtArchivo;
    QPushButton* m_cmd[2] = {};
    QString m_strCarpeta, m_strNombre;
    bool m_booCargado = false;
};

class F_ELEGIR : public QDialog {
    Q_OBJECT
public:
    explicit F_ELEGIR(QWidget* parent = nullptr);

    bool booAceptar = false;
    QString strPathDefecto;
    QString strIdioma = QStringLiteral("C");
    // Appends a file type (pattern, Spanish and Basque descriptions); "*.*" comes last on load.
    void AddExtension(const QString& p_strWildCard, const QString& p_strCas, const QString& p_strEus);
    // The chosen folder (with "/" when it lacks one) and the chosen file name.
    QString strArchivoEscogido() const;

    kvw::ArbolCarpetas* Carpeta() const { return m_arbol; }
    QListView* Archivo() const { return m_archivo; }
    QComboBox* cboExtension() const { return m_cboExtension; }
    QPushButton* Cmd(int i) const { return m_cmd[i]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Extension {
        QString strPatron, strCas, strEus;
    };
    void Cargar();
    void Cmd_Click(int p_intIndice);
    void AplicarTipo();
    void CarpetaCambiada(const QString& p_strRuta);
    QString strFicheroSeleccionado() const;
    bool booUnidadNoDisponible(const QString& p_strLugar);

    kvw::ArbolCarpetas* m_arbol;
    QListView* m_archivo;
    QFileSystemModel* m_ficheros;
    QComboBox* m_cboExtension;
    QLabel* m_lblTipo;
    QPushButton* m_cmd[2] = {};
    QList<Extension> m_colExtensiones;
    QString m_strCarpeta, m_strNombre;
    bool m_booCargado = false;
};

// Runs a chooser modally (exec); tests put a function here that drives the dialog instead.
std::function<int(QDialog&)>& gfnMostrarModal();

} // namespace gcs
