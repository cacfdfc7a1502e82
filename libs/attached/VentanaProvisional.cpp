// The plain stand-in main window of a document.
#include "VentanaProvisional.h"

#include "clsGestorMensajes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace anx {

VentanaProvisional::VentanaProvisional(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_lblTexto(new QLabel(this))
{
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_lblTexto);
    capa->addWidget(botones);
}

void VentanaProvisional::Inicializar(IDocumentoAnexo& p_objDocumento, const kv::CollectionPtr& p_colContribuyente,
                                     const kv::CollectionPtr&, const QString& p_strIdioma, const QString& p_strModelo)
{
    const bool eus = p_strIdioma == QLatin1String("E");
    const auto& k = dynamic_cast<clsDocumentoAnexo&>(p_objDocumento).constantes();
    setObjectName(k.strVentana);
    setWindowTitle(p_objDocumento.contexto()->gobjGestorMensajes->strMensaje(QStringLiteral("CLS"), k.lngTituloErrores,
                                                                             p_strIdioma));
    QString texto = (eus ? QStringLiteral("Zenbakia: ") : QStringLiteral("Número: "))
                    + QString::number(p_objDocumento.lngSecuencia()) + QLatin1Char('\n')
                    + (eus ? QStringLiteral("Eredua: ") : QStringLiteral("Modelo: ")) + p_strModelo;
    if (p_colContribuyente->contains(QStringLiteral("NIF")))
        texto += QLatin1Char('\n') + p_colContribuyente->text(QStringLiteral("NIF")) + QLatin1Char(' ')
                 + p_colContribuyente->text(QStringLiteral("NOM"));
    m_lblTexto->setText(texto);
    if (auto* b = findChild<QDialogButtonBox*>())
        b->button(QDialogButtonBox::Close)->setText(eus ? QStringLiteral("&Itxi") : QStringLiteral("&Cerrar"));
}

void VentanaProvisional::MostrarModal()
{
    exec();
}

} // namespace anx
