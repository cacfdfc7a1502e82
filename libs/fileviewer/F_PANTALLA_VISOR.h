// F_PANTALLA_VISOR: the filing-file viewer window. The user opens a fixed-layout filing file or an
// Internet filing file (a zip archive whose first member is the XML filing file); every record
// the viewer recognises becomes a node of a tree, under the latest record of its parent type.
// From the tree the user opens a record's field grid and prints the file as a listing; the last
// file shown is remembered in the viewer's INI file and loaded again at the next opening.
#pragma once

#include "core/Collection.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTemporaryDir;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QAbstractButton;

namespace visor {

class clsVisor;

class F_PANTALLA_VISOR : public QWidget {
    Q_OBJECT

public:
    // The open-file dialog: start folder, filters ("Name (mask)" entries) and the one preselected;
    // the chosen path, or "" when the user cancelled. Tests replace it.
    using ElegirFichero = std::function<QString(QWidget*, const QString&, const QStringList&, int)>;
    static ElegirFichero& fnElegirFichero();
    // Runs before a field grid is shown modally (tests answer it).
    static std::function<void(QWidget&)>& fnAlMostrarGrid();

    explicit F_PANTALLA_VISOR(clsVisor* p_objVisor, QWidget* parent = nullptr);
    ~F_PANTALLA_VISOR() override;

    clsVisor* objVisor() const { return m_objVisor; }
    // True from creation until the window has closed.
    bool booActivo() const { return m_booActivo; }
    // A file is being loaded.
    bool booOcupado() const { return m_booOcupado; }
    // Display width of a field in the printed listing.
    long lngLongitudCampo(const QString& p_strTipo, long p_lngLongitud) const;

    // The button array: 0 and 4 open, 1 and 5 show, 2 and 7 print, 3 and 6 close.
    QAbstractButton* cmd(int p_intIndice) const;
    QTreeWidget* Arbol() const { return m_arbol; }
    QLabel* lblFichero() const { return m_lblFichero; }
    // The file the last load read (the unpacked XML file for an Internet filing file).
    QString strFicheroLeido() const;
    // The lines the print button would print.
    QStringList lstLineasListado();

    void cmd_Click(int p_intIndice);

signals:
    // The window has closed (booActivo is now False).
    void inactivo();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PrimeraActivacion();
    void CargarConControlesDeshabilitados(const QString& p_strRuta);
    void CargarArbol(const QString& p_strRuta);
    void VaciarArbol();
    void BorrarFicheroXML();
    QString strBuscarArchivo(const QString& p_strRuta);
    void MostrarRegistro();
    void Imprimir();
    QString strMensaje(const QString& p_strCodigo) const;
    // The node a record of a type hangs under when its parent type is not "RAIZ": by the fields
    // it shares with its parent when its type names them, else the latest node of the parent
    // type; null when there is none. p_booRaiz: at the top of the tree.
    QTreeWidgetItem* NodoPadre(const QString& p_strTipo, const QString& p_strPadre, const QString& p_strLinea, bool& p_booRaiz);
    // Remembers a new node as the parent of the records whose types name fields it holds.
    void RecordarComoPadre(const QString& p_strTipo, QTreeWidgetItem* p_nodo, const QString& p_strLinea);
    QStringList lstValoresCampos(const QString& p_strLinea, const QStringList& p_lstCampos) const;

    clsVisor* m_objVisor;
    bool m_booActivo = true;
    bool m_booOcupado = false;
    bool m_booActivado = false;
    bool m_booInternet = false;
    QString m_strFicheroXML;
    std::unique_ptr<QTemporaryDir> m_carpetaZip;
    QTreeWidget* m_arbol;
    QLabel* m_lblFichero;
    QList<QAbstractButton*> m_cmd;
    QHash<QString, QTreeWidgetItem*> m_nodos;
    // Parent nodes by their type, the node above them and the values their children name.
    QHash<QString, QTreeWidgetItem*> m_padresPorCampos;
};

} // namespace visor
