/*
 * Shows a rich-text notice in a modal dialog, with printing and a remembered choice not to see it
 * again. The caller sets the language, title and INI file, then calls Inicializar and Mostrar; the
 * language must come first, because Inicializar builds the document name from it. Mostrar reads
 * the INI before opening the window, showEvent loads the content through Cargar, and Aceptar
 * writes the "N" that a later Mostrar finds.
 */
#include "frmMsgInformativo.h"

#include "Controles.h"
#include "KUN_FIC.h"
#include "B_Utilidades_Comun.h"
#include "IniFile.h"
#include "KUN_FINI.h"
#include "LectorRTF.h"
#include "Mdi.h"
#include "PrinterObject.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/UiHooks.h"

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace tercio {

frmMsgInformativo::frmMsgInformativo(QWidget* parent)
    : QDialog(parent)
    , m_rtb(new QTextBrowser(this))
    , m_chk(new QCheckBox(this))
    , m_cmd(new QPushButton(this))
    , m_cmdImprimir(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmMsgInformativo"));
    m_rtb->setObjectName(QStringLiteral("rtb"));
    // A click on a link must not replace the notice with another page.
    m_rtb->setOpenLinks(false);
    m_chk->setObjectName(QStringLiteral("chk"));
    m_cmd->setObjectName(QStringLiteral("cmd"));
    m_cmd->setDefault(true);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    m_cmdImprimir->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_cmdImprimir->setToolTip(QStringLiteral("Imprimir / Inprimatu"));
    auto& registro = roza::RegistroControles::de(this);
    registro.registrar(QStringLiteral("rtb"), m_rtb);
    registro.registrar(QStringLiteral("chk"), m_chk);
    registro.registrar(QStringLiteral("cmd"), m_cmd);
    registro.registrar(QStringLiteral("cmdImprimir"), m_cmdImprimir);

    // The text follows the window's size; the buttons keep to the bottom edge.
    auto* pie = new QHBoxLayout;
    pie->addWidget(m_cmdImprimir);
    pie->addWidget(m_chk);
    pie->addStretch(1);
    pie->addWidget(m_cmd);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(m_rtb, 1);
    raiz->addLayout(pie);
    resize(620, 460);

    connect(m_cmd, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmdImprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
}

void frmMsgInformativo::Inicializar(bool p_booMostrarChek, short p_intMsg)
{
    if (p_intMsg != 1)
        return;
    // Only the exact value "E" selects the Basque document; any other value, even "e", gives the
    // "_C" one.
    const QString nombre = strIdioma == QLatin1String("E") ? QStringLiteral("_html/MODELO347-arrendamientos_E.rtf")
                                                            : QStringLiteral("_html/MODELO347-arrendamientos_C.rtf");
    strDocumento = kun::strComponerRuta(platform::folder(platform::Folder::Program), nombre);
    strClave = QStringLiteral("InfoArrendamientos");
    booMostrarCheck = p_booMostrarChek;
}

bool frmMsgInformativo::Mostrar()
{
    // When the box is not offered the INI is not consulted, so an "N" stored earlier does not hold
    // the notice back.
    if (booMostrarCheck) {
        const QString valor = vb::Trim(kun::strLeerINI(
            kv::Variant(strFichINI), QStringLiteral("Ventanas Informativas"), strClave, QString()));
        if (valor == QLatin1String("N"))
            return false;
    }
    gfnMostrarModal()(*this);
    return true;
}

void frmMsgInformativo::showEvent(QShowEvent* event)
{
    // Loading at show time picks up fields set after construction, and the content is in place
    // before the window appears.
    Cargar();
    QDialog::showEvent(event);
}

void frmMsgInformativo::Cargar()
{
    platform::setBusyPointer(true);
    const bool euskera = strIdioma == QLatin1String("E");
    m_cmd->setText(euskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_chk->setText(euskera ? QStringLiteral("Ez erakutsi gehiago mezu hau")
                           : QStringLiteral("No volver a mostrar este mensaje"));
    m_chk->setVisible(booMostrarCheck);
    // A missing document leaves the text empty.
    QFile f(strDocumento);
    // The file is converted from RTF to HTML because the text browser displays HTML.
    m_rtb->setHtml(f.open(QIODevice::ReadOnly) ? strRTFaHTML(f.readAll()) : QString());
    setWindowTitle(strTitulo);
    platform::setBusyPointer(false);
}

void frmMsgInformativo::Aceptar()
{
    // isHidden reflects the choice made in Cargar, not whether the dialog is on screen. A box that
    // was not offered therefore never writes to the INI.
    if (!m_chk->isHidden() && m_chk->isChecked())
        if (!kun::EscribirINI(strFichINI, QStringLiteral("Ventanas Informativas"), strClave, QStringLiteral("N")))
            kun::AvisarEscrituraINI(kun::IniFile(strFichINI).path());
    // The window closes even if the INI could not be written; the notice then simply appears again
    // next time. Closing it by another route skips this method and stores nothing.
    accept();
}

void frmMsgInformativo::Imprimir()
{
    // The program's printer; the "PDF" printer writes a new file of its folder and names it to
    // the user in the window's language.
    platform::setBusyPointer(true);
    // Errors from printing are dropped here so that the busy pointer is always put back
    // afterwards.
    try {
        auto& impresora = kvw::PrinterObject::instance();
        const QString idioma = strIdioma == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
        const QTextCursor seleccion = m_rtb->textCursor();
        if (seleccion.hasSelection()) {
            // ImprimirDocumento takes a whole document, so the selection is copied into a
            // temporary one, through HTML to keep its formatting.
            QTextDocument parte;
            parte.setHtml(seleccion.selection().toHtml());
            (void)impresora.ImprimirDocumento(parte, idioma);
        } else {
            (void)impresora.ImprimirDocumento(*m_rtb->document(), idioma);
        }
    } catch (...) {
    }
    platform::setBusyPointer(false);
}

} // namespace tercio
