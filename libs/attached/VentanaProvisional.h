// The plain window a document shows while its own main window is not installed: the document's
// name and number, and a button to close it.
#pragma once

#include "clsDocumentoAnexo.h"

#include <QDialog>

class QLabel;

namespace anx {

class VentanaProvisional : public QDialog, public IVentanaPrincipal {
    Q_OBJECT

public:
    explicit VentanaProvisional(QWidget* parent = nullptr);

    void Inicializar(IDocumentoAnexo& p_objDocumento, const kv::CollectionPtr& p_colContribuyente,
                     const kv::CollectionPtr& p_colRepresentante, const QString& p_strIdioma,
                     const QString& p_strModelo) override;
    void MostrarModal() override;

private:
    QLabel* m_lblTexto;
};

} // namespace anx
