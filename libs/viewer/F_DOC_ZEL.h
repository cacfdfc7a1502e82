// F_DOC_ZEL: the document viewer: shows an official document page by page, opens another
// official-document file, saves the shown document, prints chosen pages and copies and finds a
// page in the page list. The folders of the open and save dialogs are remembered in the document
// manager's INI file.
#pragma once

#include "VistaPaginas.h"

class QToolBar;
class QAction;

namespace giix {

class clsDocZEL;
class clsFTP;
class clsGesDocZEL;

class F_DOC_ZEL : public VistaPaginas {
    Q_OBJECT

public:
    explicit F_DOC_ZEL(QWidget* parent = nullptr);
    ~F_DOC_ZEL() override;

    clsGesDocZEL* objGesDoc = nullptr;
    QString strImpresora; // handed to the print options; empty: the system's current printer

    // The file dialogs: save (true) or open, the start folder and the filter; false when cancelled.
    static std::function<bool(bool guardar, const QString& carpeta, const QString& filtro, QString& ruta)>&
    fnElegirFichero();
    // Runs after PrevisualizarDocumento has shown the window (tests drive it from here).
    static std::function<void(F_DOC_ZEL&)>& fnAlMostrar();

    // Opens an official-document file (an empty path asks for one) and makes one of its documents
    // the shown one; with p_booMostrar its page 1 is shown. False after a cancelled dialog, a
    // failed load (box ERROR_CARGA) or an invalid choice; the shown document then stays.
    bool booAbrirDocumento(const QString& p_strArchivo, bool p_booMostrar);
    QString strCarpetaGuardar() const;
    void strCarpetaGuardar(const QString& carpeta);
    QString strCarpetaAbrir() const;
    void strCarpetaAbrir(const QString& carpeta);
    // The shown document; none without one.
    std::shared_ptr<clsDocZEL> objDocZEL() const;
    qint32 lngDocumentos() const;

    // Toolbar keys: ABRIR, GUARDAR, BUSCAR, IMPRIMIR, SALIR.
    void Toolbar1_ButtonClick(const QString& clave);
    QToolBar* toolbar() const { return m_toolbar; }
    QAction* boton(const QString& clave) const;

protected:
    void showEvent(QShowEvent* event) override;
    qint32 lngNumPaginas() const override;
    kv::CollectionPtr colPagina(qint32 n) override;
    QString strImagenPagina(const kv::CollectionPtr&) const override { return {}; }
    kv::CollectionPtr colPropiedadesDocumento() const override;
    QString strBibliotecaPaginas() const override;
    QString strCarpetaPermitida() const override { return strBibliotecaPaginas(); }
    kv::CollectionPtr colPropiedadesPaginas() const override;
    void AlCargarPagina() override;
    QString strImpresoraPreferida() const override { return strImpresora; }
    QString strTituloListaPaginas() const override;
    ClsProcesadorImpresion* procesador() const override;
    void Descargar() override;

private:
    void Guardar();
    QString strCarpetaINI(const QString& clave) const;
    void strCarpetaINI(const QString& clave, const QString& carpeta);

    QToolBar* m_toolbar;
    kv::CollectionPtr m_documentos;
    qint32 m_elegido = 0;
};

} // namespace giix
