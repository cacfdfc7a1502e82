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

// What both choosers share: the folder tree, the two buttons, the answer and the chosen parts.
class DialogoCopia : public QDialog {
    Q_OBJECT
public:
    bool booAceptar = false;
    QString strPathDefecto; // folder shown first
    QString strIdioma = QStringLiteral("C");

    kvw::ArbolCarpetas* Carpeta() const { return m_arbol; }
    QPushButton* Cmd(int i) const { return m_cmd[i]; }

protected:
    explicit DialogoCopia(QWidget* parent);
    void showEvent(QShowEvent* event) override;
    // Loads the window once, when it is first shown.
    virtual void Cargar() = 0;
    // Accept (0) keeps the folder open in the tree and the name; cancel (1) clears both. Errors
    // show under the title.
    void Responder(int p_intIndice, const QString& p_strNombre, const QString& p_strTitulo);
    // Opens the folder shown first, offered first among the places.
    void AbrirCarpetaDefecto();
    void TextosBotones();

    kvw::ArbolCarpetas* m_arbol;
    QPushButton* m_cmd[2] = {};
    QString m_strCarpeta, m_strNombre;

private:
    bool m_booCargado = false;
};

class F_GUARDAR : public DialogoCopia {
    Q_OBJECT
public:
    explicit F_GUARDAR(QWidget* parent = nullptr);

    QString strArchivoDefecto; // name proposed
    // The chosen folder, "/", and the chosen name with its extension forced to ".ZEL" (the text
    // before its first "." and ".ZEL"); the folder alone when no name was chosen.
    QString strArchivoEscogido() const;

    QLineEdit* txtArchivo() const { return m_txtArchivo; }

protected:
    void Cargar() override;

private:
    QLabel* m_lblArchivo;
    QLineEdit* m_txtArchivo;
};

class F_ELEGIR : public DialogoCopia {
    Q_OBJECT
public:
    explicit F_ELEGIR(QWidget* parent = nullptr);

    // Appends a file type (pattern, Spanish and Basque descriptions); "*.*" comes last on load.
    void AddExtension(const QString& p_strWildCard, const QString& p_strCas, const QString& p_strEus);
    // The chosen folder (with "/" when it lacks one) and the chosen file name.
    QString strArchivoEscogido() const;

    QListView* Archivo() const { return m_archivo; }
    QComboBox* cboExtension() const { return m_cboExtension; }

protected:
    void Cargar() override;

private:
    struct Extension {
        QString strPatron, strCas, strEus;
    };
    void AplicarTipo();
    void CarpetaCambiada(const QString& p_strRuta);
    QString strFicheroSeleccionado() const;
    bool booUnidadNoDisponible(const QString& p_strLugar);

    QListView* m_archivo;
    QFileSystemModel* m_ficheros;
    QComboBox* m_cboExtension;
    QLabel* m_lblTipo;
    QList<Extension> m_colExtensiones;
};

// Runs a chooser modally (exec); tests put a function here that drives the dialog instead.
std::function<int(QDialog&)>& gfnMostrarModal();

} // namespace gcs
