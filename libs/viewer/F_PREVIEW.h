// F_PREVIEW: the print preview of a print-record file written by a file-mode print job. Free mode
// (0) offers "print" and "close", draft mode (1) only "close", declaration mode (2) "get the
// declaration" and "cancel"; draft copies of chosen pages print with the document reference
// replaced by the draft mark.
#pragma once

#include "VistaPaginas.h"

namespace giix {

class F_PREVIEW : public VistaPaginas {
    Q_OBJECT

public:
    explicit F_PREVIEW(QWidget* parent = nullptr);
    ~F_PREVIEW() override;

    ClsProcesadorImpresion* objPI = nullptr;
    QString strFichero;
    QString strReferencia;
    QString strImpresora;
    qint32 lngTipoPreview = 0;
    bool booMostrarEjemplarNoValido = false;
    // True when the window was closed with cmd(0).
    bool booImprimir = false;

    // Runs after the window has been shown by the installed preview (tests drive it from here).
    static std::function<void(F_PREVIEW&)>& fnAlMostrar();

    // The two commands: 0 print / get the declaration, 1 close / cancel.
    void cmd_Click(int indice);
    qint32 lngEntradasIndice() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool booFuenteInerte() const override { return !m_indice; }
    qint32 lngNumPaginas() const override;
    kv::CollectionPtr colPagina(qint32 n) override;
    QString strImagenPagina(const kv::CollectionPtr& pagina) const override;
    kv::CollectionPtr colPropiedadesDocumento() const override { return m_doc; }
    QString strBibliotecaPaginas() const override { return {}; }
    kv::CollectionPtr colPropiedadesPaginas() const override { return m_indice; }
    bool booPuedeImprimir() const override;
    kv::CollectionPtr colPaginaImpresion(qint32 n) override;
    bool booEjemplarNoValido() const override { return booMostrarEjemplarNoValido; }
    QString strImpresoraPreferida() const override { return strImpresora; }
    ClsProcesadorImpresion* procesador() const override { return objPI; }
    void Descargar() override;

private:
    void AplicarModo();

    kv::CollectionPtr m_doc;
    kv::CollectionPtr m_indice;
};

// Installs the preview window as the print engine's (VentanaPreview.h): shown modeless, waited
// for in an event loop that its closing ends.
void InstalarVentanaPreview();

} // namespace giix
