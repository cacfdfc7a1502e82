/*
 * Implements the document viewer window and the manager's preview that opens it. A file is loaded
 * through the document manager into a collection, one entry of it is chosen, and the page source
 * overrides then serve that entry's pages and properties to the base view. Toolbar keys lead to
 * opening, saving, closing or the base view's own button handlers. The manager must be assigned
 * before a document is opened, since loading, saving and the remembered folders all go through it;
 * the window does not own it.
 */
#include "F_DOC_ZEL.h"

#include "B_FUN_IMAGEN.h"
#include "ClsProcesadorImpresion.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "RotuloVentana.h"
#include "clsDocZEL.h"
#include "clsGesDocZEL.h"
#include "clsManejadorControles.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace giix {

namespace {
const QString kOpciones = QStringLiteral("Opciones");
// The order must match the icon and caption arrays in the constructor, which are read with the
// same index. The keys also serve as action data and as endings of the message codes.
const char* const kClaves[] = {"ABRIR", "GUARDAR", "BUSCAR", "IMPRIMIR", "SALIR"};
} // namespace

std::function<bool(bool, const QString&, const QString&, QString&)>& F_DOC_ZEL::fnElegirFichero()
{
    // Returned by reference, so a caller can replace the dialogs for the whole program by
    // assigning another function.
    static std::function<bool(bool, const QString&, const QString&, QString&)> f =
        [](bool guardar, const QString& carpeta, const QString& filtro, QString& ruta) {
            // "Description|pattern|..." pairs: the descriptions carry their patterns for the dialog.
            QStringList partes = filtro.split(QLatin1Char('|'));
            QStringList filtros;
            for (int i = 0; i + 1 < partes.size(); i += 2)
                filtros << partes.at(i);
            // The toolkit's own dialog, which speaks the program's language (a desktop's dialog
            // speaks the desktop's).
            ruta = guardar ? QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), carpeta,
                                                          filtros.join(QStringLiteral(";;")), nullptr,
                                                          QFileDialog::DontConfirmOverwrite
                                                              | QFileDialog::DontUseNativeDialog)
                           : QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), carpeta,
                                                          filtros.join(QStringLiteral(";;")), nullptr,
                                                          QFileDialog::DontUseNativeDialog);
            // Qt returns an empty name when the dialog is cancelled.
            return !ruta.isEmpty();
        };
    return f;
}

std::function<void(F_DOC_ZEL&)>& F_DOC_ZEL::fnAlMostrar()
{
    // Empty until someone assigns it, so it has to be tested before it is called.
    static std::function<void(F_DOC_ZEL&)> f;
    return f;
}

F_DOC_ZEL::F_DOC_ZEL(QWidget* parent) : VistaPaginas(parent)
{
    setObjectName(QStringLiteral("F_DOC_ZEL"));
    setWindowTitle(QStringLiteral("Visor de impresos"));
    // Gives 777 by 569 pixels.
    resize(11655 / 15, 8535 / 15);
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolbar->setIconSize(QSize(20, 20));
    QStyle* st = style();
    const QIcon iconos[] = {st->standardIcon(QStyle::SP_DialogOpenButton), st->standardIcon(QStyle::SP_DialogSaveButton),
                            st->standardIcon(QStyle::SP_FileDialogDetailedView), iconoImpresora(),
                            st->standardIcon(QStyle::SP_DialogCloseButton)};
    const char* const disenos[] = {"&Abrir", "&Guardar", "&Buscar", "&Imprimir", "&Salir"};
    for (int i = 0; i < 5; ++i) {
        const QString clave = QString::fromLatin1(kClaves[i]);
        QAction* a = m_toolbar->addAction(iconos[i], QString::fromUtf8(disenos[i]));
        a->setObjectName(clave);
        a->setData(clave);
        connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        // Index 3 is IMPRIMIR, so the separator sets SALIR apart. The separator is an action too,
        // but carries no key, which showEvent relies on to skip it.
        if (i == 3)
            m_toolbar->addSeparator();
    }
    layoutPrincipal()->insertWidget(0, m_toolbar);
    // The strip of the preview is not part of this window; saving, closing, the page list and
    // printing are on the toolbar.
    picArriba()->hide();
    // Buttons 6 and 4 are the ones behind BUSCAR and IMPRIMIR; the toolbar calls their click
    // handler by number, so hiding them does not remove the functions.
    btnPaginacion(6)->hide();
    btnPaginacion(4)->hide();
    connect(cmd(0), &QPushButton::clicked, this, [this] { Guardar(); });
    connect(cmd(1), &QPushButton::clicked, this, [this] { Cerrar(); });
    vb::Trap(QStringLiteral("Form_Load")).step([&] { CargarComun(); });
}

F_DOC_ZEL::~F_DOC_ZEL() = default;

// Searches the toolbar's actions by their stored key, not by caption, because showEvent may
// replace the captions. Null when no action has the key.
QAction* F_DOC_ZEL::boton(const QString& clave) const
{
    for (QAction* a : m_toolbar->actions())
        if (a->data().toString() == clave)
            return a;
    return nullptr;
}

void F_DOC_ZEL::showEvent(QShowEvent* event)
{
    VistaPaginas::showEvent(event);
    // Texts and page 1 are set only while the first activation is pending; a later show must not
    // throw the user back to page 1.
    if (!booPrimeraActivacionPendiente())
        return;
    forms::clsGesMSG* m = mensajes();
    cmd(0)->setText(strTextoMensaje(m, QStringLiteral("GUARDAR"), QStringLiteral("&Guardar")));
    cmd(1)->setText(strTextoMensaje(m, QStringLiteral("CERRAR"), QStringLiteral("&Cerrar")));
    for (QAction* a : m_toolbar->actions()) {
        const QString clave = a->data().toString();
        if (clave.isEmpty())
            continue;
        // The tooltip goes first because its fallback is the caption set in the constructor
        // without its mnemonic mark, "&Abrir" giving "Abrir"; after setText it would be taken from
        // the replaced caption.
        a->setToolTip(strTextoMensaje(m, QStringLiteral("TLB_") + clave, a->text().remove(QLatin1Char('&'))));
        a->setText(strTextoMensaje(m, QStringLiteral("TLB_CAP_") + clave, a->text()));
    }
    vb::Trap(QStringLiteral("Form_Activate")).step([&] { PrimeraActivacion(QStringLiteral("VISOR_IMPRESOS")); });
    // A document opened with p_booMostrar false, as the preview does, gets its first page
    // displayed here.
    CargarPagina(1, true);
}

// ---- Remembered folders -------------------------------------------------------------------------

QString F_DOC_ZEL::strCarpetaINI(const QString& clave) const
{
    const QString valor = objGesDoc && !objGesDoc->strArchivoINI.isEmpty()
                              ? kun::strLeerINI(objGesDoc->strArchivoINI, kOpciones, clave, QString())
                              : QString();
    // The home folder stands in when there is no manager, no INI path, no stored value, or when
    // the stored folder no longer exists.
    return !valor.isEmpty() && kun::booExisteCarpeta(valor) ? valor : QDir::homePath();
}

void F_DOC_ZEL::strCarpetaINI(const QString& clave, const QString& carpeta)
{
    // A folder that does not exist is not written, so the previously remembered one stays.
    if (objGesDoc && !objGesDoc->strArchivoINI.isEmpty() && !carpeta.isEmpty() && kun::booExisteCarpeta(carpeta))
        kun::EscribirINI(objGesDoc->strArchivoINI, kOpciones, clave, carpeta);
}

QString F_DOC_ZEL::strCarpetaGuardar() const
{
    return strCarpetaINI(QStringLiteral("CarpetaGuardar"));
}

void F_DOC_ZEL::strCarpetaGuardar(const QString& carpeta)
{
    strCarpetaINI(QStringLiteral("CarpetaGuardar"), carpeta);
}

QString F_DOC_ZEL::strCarpetaAbrir() const
{
    return strCarpetaINI(QStringLiteral("CarpetaAbrir"));
}

void F_DOC_ZEL::strCarpetaAbrir(const QString& carpeta)
{
    strCarpetaINI(QStringLiteral("CarpetaAbrir"), carpeta);
}

// ---- Documents ------------------------------------------------------------------------------------

std::shared_ptr<clsDocZEL> F_DOC_ZEL::objDocZEL() const
{
    // m_elegido counts from 1, and 0 means that nothing is chosen. The accessors below go through
    // this check and treat the empty pointer as "no document".
    if (!m_documentos || m_elegido < 1 || m_elegido > m_documentos->count())
        return {};
    return m_documentos->item(m_elegido).toObjectAs<clsDocZEL>();
}

qint32 F_DOC_ZEL::lngDocumentos() const
{
    return m_documentos ? m_documentos->count() : 0;
}

// Works on local variables and changes m_documentos and m_elegido only once the load and the
// choice have succeeded; that is what keeps the shown document on every earlier return.
bool F_DOC_ZEL::booAbrirDocumento(const QString& p_strArchivo, bool p_booMostrar)
{
    bool fallo = false;
    QString ruta = p_strArchivo;
    kv::CollectionPtr documentos;
    bool estadosGuardados = false;
    bool cursor = false;
    try {
        // A cancelled dialog can return directly from here, because neither the cursor nor the
        // controls have been touched yet.
        if (ruta.isEmpty()) {
            if (!fnElegirFichero()(false, strCarpetaAbrir(),
                                   QStringLiteral("Impresos (*.zel)|*.zel|Todos los archivos (*.*)|*"), ruta))
                return false;
        }
        // Remembered before loading, so the next dialog starts in this folder even if the file
        // turns out to be unreadable.
        strCarpetaAbrir(kun::strExtraerRuta(ruta, true));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor = true;
        // The preview passes false while the window is not yet shown, and the control states are
        // then left alone.
        if (p_booMostrar) {
            manejador().GuardarEstadoControles(this);
            manejador().DeshabilitarControles(this);
            estadosGuardados = true;
        }
        if (!objGesDoc || !objGesDoc->booCargar(ruta, documentos))
            fallo = true;
    } catch (...) {
        // Any exception becomes an ordinary failure, so the code below still restores the controls
        // and the cursor.
        fallo = true;
    }
    if (fallo)
        platform::MsgBox(strTextoMensaje(mensajes(), QStringLiteral("ERROR_CARGA"), QStringLiteral("ERROR_CARGA"))
                             + QStringLiteral("\r\n") + ruta
                             + (objGesDoc && !objGesDoc->strMotivoError.isEmpty()
                                    ? QStringLiteral("\r\n") + objGesDoc->strMotivoError
                                    : QString()),
                         platform::vbInformation);
    // The two flags record which steps were reached, so exactly those are undone.
    if (estadosGuardados)
        manejador().RecuperarEstadoControles(this);
    if (cursor)
        QApplication::restoreOverrideCursor();
    if (fallo)
        return false;

    // A missing collection and an empty one are treated alike: both end with the box below.
    const qint32 cuenta = documentos ? documentos->count() : 0;
    qint32 eleccion = 1;
    if (cuenta == 0) {
        platform::MsgBox(QStringLiteral("No se pudo cargar ningún documento del archivo."), platform::vbInformation);
        return false;
    }
    // A single document is taken without asking.
    if (cuenta > 1) {
        const QString respuesta = platform::InputBox(
            QStringLiteral("El archivo contiene ") + QString::number(cuenta) + QStringLiteral(" documentos.\r\n")
                + QStringLiteral("Indique el número del documento que desea visualizar (1-") + QString::number(cuenta)
                + QStringLiteral(")"),
            QStringLiteral("Abrir Documento"), QString());
        eleccion = vb::CLng(vb::Val(respuesta));
        // With three documents, 1 to 3 are accepted; an answer that converts to 0 or 4 ends the
        // opening without a message.
        if (eleccion < 1 || eleccion > cuenta)
            return false;
    }
    // From here on the new document is the current one. Both members change together, since
    // m_elegido is an index into m_documentos.
    m_documentos = documentos;
    m_elegido = eleccion;
    // Set before the page is loaded, because AlCargarPagina uses it as the window title.
    objDocZEL()->strArchivo = ruta;
    if (p_booMostrar)
        CargarPagina(1, true);
    return true;
}

void F_DOC_ZEL::Guardar()
{
    vb::Trap trap(QStringLiteral("Guardar"));
    QString ruta;
    if (!fnElegirFichero()(true, strCarpetaGuardar(),
                           QStringLiteral("Archivos de impresos (*.zel)|*.zel|Todos los archivos (*.*)|*"), ruta))
        return;
    // The default save dialog is told not to confirm overwriting, so the question is asked here,
    // with the text from the message store.
    if (kun::booExisteFichero(ruta)
        && platform::MsgBox(strTextoMensaje(mensajes(), QStringLiteral("ARCHIVO_EXISTENTE"),
                                            QStringLiteral("ARCHIVO_EXISTENTE")),
                            platform::vbYesNo | platform::vbQuestion)
               == platform::vbNo)
        return;
    // Kept even if the saving below fails, so a retry starts in the same folder.
    strCarpetaGuardar(kun::strExtraerRuta(ruta, true));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    manejador().GuardarEstadoControles(this);
    manejador().DeshabilitarControles(this);
    bool ok = false;
    // Errors stay in the trap instead of leaving the method, so the controls and the cursor are
    // restored before the outcome is examined.
    trap.quiet([&] {
        const auto doc = objDocZEL();
        if (!doc || !objGesDoc)
            throw vb::Error(vb::errObjectNotSet);
        ok = doc->booGuardar(ruta, *objGesDoc);
    });
    manejador().RecuperarEstadoControles(this);
    QApplication::restoreOverrideCursor();
    if (ok && trap.ok()) {
        // The written file is loaded again, which on success makes it the shown document, with its
        // path in the title and page 1 in view.
        booAbrirDocumento(ruta, true);
        return;
    }
    // The user learns that nothing was saved, where, and why.
    const auto doc = objDocZEL();
    // The document's own reason comes first; the trap's description serves when there is none, for
    // instance when no document was open.
    QString motivo = doc ? doc->strMotivoError : QString();
    if (motivo.isEmpty())
        motivo = trap.lastDescription();
    platform::MsgBox(strTextoMensaje(mensajes(), QStringLiteral("ERROR_GUARDAR"), QStringLiteral("ERROR_GUARDAR"))
                         + QStringLiteral("\r\n") + ruta + (motivo.isEmpty() ? QString() : QStringLiteral("\r\n") + motivo),
                     platform::vbExclamation);
}

void F_DOC_ZEL::Toolbar1_ButtonClick(const QString& clave)
{
    // The action's stored key selects the branch; an unknown key does nothing.
    vb::Trap(QStringLiteral("Toolbar1_ButtonClick"), platform::vbInformation).step([&] {
        if (clave == QLatin1String("ABRIR"))
            booAbrirDocumento(QString(), true);
        else if (clave == QLatin1String("GUARDAR"))
            Guardar();
        else if (clave == QLatin1String("BUSCAR"))
            cmdPaginacion_Click(6);
        else if (clave == QLatin1String("IMPRIMIR"))
            cmdPaginacion_Click(4);
        else if (clave == QLatin1String("SALIR"))
            Cerrar();
    });
}

// ---- Page source ------------------------------------------------------------------------------------

qint32 F_DOC_ZEL::lngNumPaginas() const
{
    const auto doc = objDocZEL();
    // Gives 0 without a document or without a page collection, so callers need no separate test
    // for an open document.
    return doc && doc->colPaginas ? doc->colPaginas->count() : 0;
}

kv::CollectionPtr F_DOC_ZEL::colPagina(qint32 n)
{
    // Needs a shown document with pages, since the pointers are used unchecked; ask lngNumPaginas
    // first.
    return objDocZEL()->colPaginas->collection(n);
}

kv::CollectionPtr F_DOC_ZEL::colPropiedadesDocumento() const
{
    const auto doc = objDocZEL();
    return doc ? doc->colPropiedades : kv::CollectionPtr();
}

QString F_DOC_ZEL::strBibliotecaPaginas() const
{
    return objGesDoc ? objGesDoc->strBiblioteca : QString();
}

kv::CollectionPtr F_DOC_ZEL::colPropiedadesPaginas() const
{
    auto c = kv::Collection::create();
    if (const auto doc = objDocZEL())
        for (const kv::Variant& v : *doc->colPaginas) {
            const auto pagina = v.toObjectAs<kv::Collection>();
            // A page without PROPIEDADES adds an empty collection, so entry n still belongs to
            // page n. If only page 2 of three lacks them, the result has three entries, the second
            // one empty.
            c->add(pagina->contains(QStringLiteral("PROPIEDADES")) ? kv::Variant(pagina->item(QStringLiteral("PROPIEDADES")))
                                                                    : kv::Variant(kv::ObjectPtr(kv::Collection::create())));
        }
    return c;
}

void F_DOC_ZEL::AlCargarPagina()
{
    if (const auto doc = objDocZEL())
        setWindowTitle(doc->strArchivo);
}

QString F_DOC_ZEL::strTituloListaPaginas() const
{
    return strTextoMensaje(mensajes(), QStringLiteral("SELECCIONAR_PAG"), QString());
}

ClsProcesadorImpresion* F_DOC_ZEL::procesador() const
{
    // A plain pointer to an object the manager keeps; the caller must not delete it.
    return objGesDoc ? objGesDoc->objPI.get() : nullptr;
}

void F_DOC_ZEL::Descargar()
{
    // Afterwards the page count is 0 and the procesador is null. The manager is only forgotten,
    // not destroyed.
    m_documentos.reset();
    m_elegido = 0;
    objGesDoc = nullptr;
}

// ---- The document manager's preview -----------------------------------------------------------------

void clsGesDocZEL::PrevisualizarDocumento(const QString& p_strDocumento, const QString& p_strDocumentoBlanco)
{
    vb::Trap(QStringLiteral("PrevisualizarDocumento"), platform::vbInformation).step([&] {
        EstablecerLogHabilitado(booLogActivo);
        // The window lives on the stack, so it must not be used after this step ends, nor kept by
        // the fnAlMostrar function.
        F_DOC_ZEL ventana;
        ventana.objGesDoc = this;
        // The blank document is tried only when the first cannot be opened. An empty path would
        // make booAbrirDocumento ask the user for a file.
        if (!ventana.booAbrirDocumento(p_strDocumento, false))
            ventana.booAbrirDocumento(p_strDocumentoBlanco, false);
        ventana.MostrarYEsperar([&ventana] {
            if (F_DOC_ZEL::fnAlMostrar())
                F_DOC_ZEL::fnAlMostrar()(ventana);
        });
    });
}

} // namespace giix
