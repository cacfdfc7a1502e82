// ArbolCarpetas: a folder chooser made of a places combo (where a drive list would be: the work
// folder, the home folder, the file system's root, mounted volumes and any place a caller adds)
// above a folder tree over QFileSystemModel. Dialogs that let the user pick a folder, or a file
// in a folder, put one in their layout and follow its open folder.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QModelIndex;
class QTreeView;

namespace kvw {

class ArbolCarpetas : public QWidget {
    Q_OBJECT
public:
    // Places offered from the start: home folder, "/" and the mounted volumes; the home folder
    // is open.
    explicit ArbolCarpetas(QWidget* parent = nullptr);

    // Adds a place at the top of the combo (e.g. the work folder); one that exists already moves
    // to the top with the new caption. A place that is not a folder is not added, unless
    // p_booAunqueFalte (a drive whose disk may come later: choosing it asks fnLugarNoDisponible).
    void agregarLugar(const QString& p_strTexto, const QString& p_strRuta, bool p_booAunqueFalte = false);
    // Opens a folder (selected and shown in the tree, the combo on its place); false when it is
    // not a folder, and then nothing changes.
    bool booAbrir(const QString& p_strRuta);
    // The open folder, as the file system spells it, without a trailing "/" (except "/").
    QString strRuta() const { return m_ruta; }

    // Asked when a chosen place cannot be opened (an unmounted volume): true tries it again,
    // false puts the combo back on the open folder's place. Unset, the combo goes back at once.
    std::function<bool(const QString& p_strLugar)> fnLugarNoDisponible;

    QComboBox* Unidad() const { return m_unidad; }
    QTreeView* Carpeta() const { return m_carpeta; }

signals:
    // The open folder changed (a click in the tree, a place chosen, booAbrir).
    void rutaCambiada(const QString& p_strRuta);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lugarElegido(int p_intIndice);
    void carpetaElegida(const QModelIndex& p_indice);
    void situarLugar();

    QComboBox* m_unidad;
    QTreeView* m_carpeta;
    QFileSystemModel* m_modelo;
    QString m_ruta;
};

} // namespace kvw
