// F_SELECDIRECT: the dialog in which the user picks the drive or folder the output-file copy
// writes to: the drive list and folder tree of a folder chooser, the current folder in a label
// (shortened with "..\" to fit), and buttons to accept, cancel and create a folder. Its caption
// and main buttons come from the print module's messages; the other captions are fixed in
// Spanish ("C") and Basque.
#pragma once

#include "clsFicherosSalida.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QFontMetrics;
class QFrame;
class QLabel;
class QPushButton;

namespace kvw {
class ArbolCarpetas;
}

namespace pm {

class clsGestorMensajes;

class F_SELECDIRECT : public QDialog {
    Q_OBJECT
public:
    explicit F_SELECDIRECT(QWidget* parent = nullptr);

    bool booAceptado = false;
    // The chosen folder: a drive's folders as "C:\...", any other folder as its path.
    QString strPath;
    // The folder at which the dialog opens.
    QString strArchivoDefecto = QStringLiteral("C:\\");
    QString strIdioma = QStringLiteral("C");
    clsGestorMensajes* GestorMensajes = nullptr;
    // The drive letters of the drive list.
    MapaUnidades Unidades;

    // Why a drive cannot be opened: 61 (disk full), 68 (no disk, device not ready), 76 (no such
    // path), another number for any other failure; 0 when it opens. From errno by default.
    std::function<int(const QString& p_strUnidad, const QString& p_strCarpeta)> fnErrorUnidad;

    // A folder as the dialog shows it: under a drive's folder "X:\a\b", otherwise its own path.
    QString strRutaUnidad(const QString& p_strCarpeta) const;
    // A path shortened to fit a width: the root, then as many "..\" as needed for the first
    // folders, and always the last folder's name.
    static QString strAcortarRuta(const QString& p_strRuta, const QFontMetrics& p_Metricas, int p_intAncho);

    kvw::ArbolCarpetas* Dir() const { return m_dir; }
    QLabel* Lbl(int p_intIndice) const { return m_lbl[p_intIndice]; }
    QFrame* Fra() const { return m_fra; }
    QPushButton* CmdAceptar() const { return m_aceptar; }
    QPushButton* CmdCancelar() const { return m_cancelar; }
    QPushButton* CmdCrearCarpeta() const { return m_crear; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cargar();
    void mostrarRuta(const QString& p_strCarpeta);
    bool unidadNoDisponible(const QString& p_strCarpeta);
    void crearCarpeta();
    QString mensaje(const char* p_codigo) const;
    bool espanol() const;

    kvw::ArbolCarpetas* m_dir;
    QFrame* m_fra;
    QLabel* m_lbl[3];
    QPushButton* m_crear;
    QPushButton* m_cancelar;
    QPushButton* m_aceptar;
    bool m_cargado = false;
};

// The dialog as the output-file copy shows it, over the given drive letters.
std::unique_ptr<ISelectorDestino> crearSelectorDestino(const MapaUnidades& p_Unidades);

} // namespace pm
