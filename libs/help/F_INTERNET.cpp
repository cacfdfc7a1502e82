// F_INTERNET: the embedded browser window and its history.
#include "F_INTERNET.h"

#include "ElegirImpresora.h"
#include "Impresoras.h"
#include "PrinterObject.h"
#include "VistaTextBrowser.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace gayu {

namespace {

// Runs a step and passes over its failure, as the window's event handlers do.
template <class F>
void ignorar(F&& f)
{
    try {
        f();
    } catch (...) {
    }
}

// Limit for each of the two history lists; Agregar drops the oldest entries to keep to it.
constexpr int kMaxHistorial = 9;

} // namespace

std::function<bool(kvw::PrinterObject&, const QString&, QWidget*)>& F_INTERNET::fnElegirImpresora()
{
    // One function shared by all windows; assigning through the returned reference changes it for
    // each of them.
    static std::function<bool(kvw::PrinterObject&, const QString&, QWidget*)> f =
        [](kvw::PrinterObject& impresora, const QString& idioma, QWidget* padre) {
            return kvw::booElegirImpresora(impresora, kvw::ImpresorasDisponibles(), idioma, padre);
        };
    return f;
}

QString F_INTERNET::strIdiomaVentana() const
{
    // Only a leading capital "E" selects Basque; an empty language gives "C".
    return strIdioma.startsWith(QLatin1Char('E')) ? QStringLiteral("E") : QStringLiteral("C");
}

F_INTERNET::F_INTERNET(QWidget* parent, VistaNavegador* p_vista)
    : QDialog(parent)
    , m_vista(p_vista)
    , m_toolbar(new QToolBar(this))
    , m_menuAtras(new QMenu(this))
    , m_menuAdelante(new QMenu(this))
    , m_barra(new QStatusBar(this))
    , m_panel1(new QLabel(this))
    , m_pgb(new QProgressBar(this))
{
    setObjectName(QStringLiteral("F_INTERNET"));
    setWindowTitle(QStringLiteral("Conexión a Internet +"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The divisions are exact: 517 + 160 by 419 + 120, so the window opens at 677 by 539.
    resize(7755 / 15 + 160, 6285 / 15 + 120);
    if (!m_vista)
        m_vista = new VistaTextBrowser(this);
    // A view passed in by the caller is reparented too, so the window deletes it along with its
    // other children.
    m_vista->setParent(this);

    m_toolbar->setObjectName(QStringLiteral("tlbBotonera"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(16, 16));
    QStyle* st = style();
    struct Boton {
        const char* clave;
        const char* texto;
        QStyle::StandardPixmap icono;
        QMenu* menu;
    };
    const Boton botones[] = {{"ATRAS", "Atrás", QStyle::SP_ArrowBack, m_menuAtras},
                             {"ADELANTE", "Adelante", QStyle::SP_ArrowForward, m_menuAdelante},
                             {"IMPRIMIR", "Imprimir", QStyle::SP_FileDialogDetailedView, nullptr},
                             {"ACTUALIZAR", "Actualizar", QStyle::SP_BrowserReload, nullptr},
                             {"SALIR", "Salir", QStyle::SP_DialogCloseButton, nullptr}};
    for (const Boton& b : botones) {
        const QString clave = QString::fromLatin1(b.clave);
        auto* boton = new QToolButton(m_toolbar);
        // The key doubles as the object name, which is how boton() finds the button later.
        boton->setObjectName(clave);
        boton->setText(QString::fromUtf8(b.texto));
        boton->setToolTip(QString::fromUtf8(b.texto));
        boton->setIcon(clave == QLatin1String("IMPRIMIR") && !QIcon::fromTheme(QStringLiteral("document-print")).isNull()
                           ? QIcon::fromTheme(QStringLiteral("document-print"))
                           : st->standardIcon(b.icono));
        boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (b.menu) {
            boton->setMenu(b.menu);
            // The arrow opens the history menu, while a click on the button itself still goes to
            // ButtonClick.
            boton->setPopupMode(QToolButton::MenuButtonPopup);
            connect(b.menu, &QMenu::triggered, this, [this, clave, menu = b.menu](QAction* a) {
                // Actions are indexed from 0 and ButtonMenuClick counts from 1, so the top entry
                // arrives as 1. An action no longer in the menu gives -1 + 1 = 0, which the
                // handler refuses.
                ButtonMenuClick(clave, static_cast<int>(menu->actions().indexOf(a)) + 1);
            });
        }
        connect(boton, &QToolButton::clicked, this, [this, clave] { ButtonClick(clave); });
        m_toolbar->addWidget(boton);
        if (clave != QLatin1String("ADELANTE") && clave != QLatin1String("SALIR"))
            m_toolbar->addSeparator();
        if (clave == QLatin1String("ACTUALIZAR")) {
            auto* hueco = new QWidget(m_toolbar);
            // The empty expanding widget takes up the spare width and pushes "SALIR" to the far
            // end of the toolbar.
            hueco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            m_toolbar->addWidget(hueco);
        }
    }
    m_panel1->setObjectName(QStringLiteral("stbBarra_1"));
    m_pgb->setObjectName(QStringLiteral("pgb"));
    m_pgb->setMaximumWidth(1500 / 15);
    m_pgb->hide();
    m_barra->setObjectName(QStringLiteral("stbBarra"));
    m_barra->addWidget(m_panel1, 1);
    m_barra->addPermanentWidget(m_pgb);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    capa->addWidget(m_toolbar);
    capa->addWidget(m_vista->widget(), 1);
    capa->addWidget(m_barra);

    connect(m_vista, &VistaNavegador::cambioTextoEstado, this, [this](const QString& t) { ignorar([&] { m_panel1->setText(t); }); });
    connect(m_vista, &VistaNavegador::cambioProgreso, this, &F_INTERNET::CambioProgreso);
    // AntesDeNavegar records nothing between these two signals, so navigations announced during a
    // load stay out of the history.
    connect(m_vista, &VistaNavegador::inicioDescarga, this, [this] { m_booDescargando = true; });
    connect(m_vista, &VistaNavegador::finDescarga, this, [this] { m_booDescargando = false; });
    connect(m_vista, &VistaNavegador::antesDeNavegar, this, &F_INTERNET::AntesDeNavegar);
    connect(m_vista, &VistaNavegador::navegacionCompleta, this, &F_INTERNET::NavegacionCompleta);
    connect(m_vista, &VistaNavegador::paginaRechazada, this, &F_INTERNET::PaginaRechazada);

    // With no history yet both buttons start disabled; Agregar enables one when it is asked to
    // store a page.
    boton(QStringLiteral("ATRAS"))->setEnabled(false);
    boton(QStringLiteral("ADELANTE"))->setEnabled(false);
}

F_INTERNET::~F_INTERNET() = default;

QToolButton* F_INTERNET::boton(const QString& p_strClave) const
{
    // Gives null for a key that no button carries, and the callers in this class use the result
    // unchecked, so they must pass one of the constructor's keys.
    return m_toolbar->findChild<QToolButton*>(p_strClave);
}

void F_INTERNET::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show sets the captions and loads strURL, so strURL and strIdioma must be set
    // before it. Later shows keep the page already loaded.
    if (!m_booPrimeraActivacion)
        return;
    // Form_Load: the captions by language (the tooltips stay the Spanish design texts).
    const bool euskera = strIdioma.startsWith(QLatin1Char('E'));
    // The three arrays run in parallel: position i is the same button in each.
    const char* const claves[] = {"ATRAS", "ADELANTE", "IMPRIMIR", "ACTUALIZAR", "SALIR"};
    const char* const eus[] = {"Aurrekoa", "Hurrengoa", "Inprimatu", "Oraingotu", "Irten"};
    const char* const cas[] = {"Atrás", "Adelante", "Imprimir", "Actualizar", "Salir"};
    for (int i = 0; i < 5; ++i) {
        QToolButton* b = boton(QString::fromLatin1(claves[i]));
        b->setText(QString::fromUtf8(euskera ? eus[i] : cas[i]));
        // Room for the caption of the language (the Basque ones are longer), menu arrow included.
        b->setMinimumWidth(b->sizeHint().width());
    }
    // Cleared before Navegar, which processes events while it waits; another show event arriving
    // then must not start the first load again.
    m_booPrimeraActivacion = false;
    Navegar(strURL, QString());
}

void F_INTERNET::Navegar(const QString& p_strURL, const QString& p_strFrame)
{
    try {
        m_vista->navegar(p_strURL, p_strFrame);
    } catch (...) {
        // No navigate-complete event follows a navigation that failed: later clicks are recorded again.
        m_booNavegandoHistorial = false;
    }
    // A view that loads in the background is waited for here with events still being handled, so
    // other slots of the window can run before Navegar returns.
    ignorar([&] {
        while (m_vista->booOcupado())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    });
    // To the top of the page; a position that cannot be read or set ends the wait at once. A
    // page reached at a bookmark (back to a section left) stays at its bookmark.
    const qsizetype almohadilla = p_strURL.indexOf(QLatin1Char('#'));
    // "a.html#s" has its mark at 6 and size 8, so 7 >= 8 fails and the scroll is left alone.
    // "a.html#" has size 7, names no bookmark and goes to the top.
    if (almohadilla < 0 || almohadilla + 1 >= p_strURL.size()) try {
        for (int pasada = 0; pasada < 10000 && m_vista->intScrollVertical() != 0; ++pasada) {
            m_vista->setScrollVertical(0);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    } catch (...) {
    }
    ActualizarTitulo();
}

void F_INTERNET::ActualizarTitulo()
{
    ignorar([&] {
        const QString titulo = m_vista->strTituloDocumento().trimmed();
        setWindowTitle(titulo.isEmpty() ? QStringLiteral("Ayuda") : titulo);
    });
}

void F_INTERNET::CambioProgreso(int p_lngProgreso, int p_lngMaximo)
{
    ignorar([&] {
        // The maximum goes first because QProgressBar ignores a value outside its current range.
        m_pgb->setMaximum(p_lngMaximo);
        m_pgb->setValue(p_lngProgreso);
    });
    // A maximum of zero or less means there is no progress to show and hides the bar.
    m_pgb->setVisible(p_lngMaximo > 0);
}

void F_INTERNET::NavegacionCompleta()
{
    ActualizarTitulo();
    // Ends the history navigation that ButtonClick or ButtonMenuClick began, so link clicks are
    // recorded again. VistaTextBrowser emits the signal inside navegar, so this runs before those
    // methods get control back from Navegar.
    m_booNavegandoHistorial = false;
    m_booDescargando = false;
    ignorar([&] { m_strNombreActual = m_vista->strNombreUbicacion(); });
}

QString F_INTERNET::strFormatearURL(const QString& p_strURL)
{
    // Removes one trailing mark: "p.html#" becomes "p.html", while "p.html#a" is returned
    // unchanged.
    return p_strURL.endsWith(QLatin1Char('#')) ? p_strURL.left(p_strURL.size() - 1) : p_strURL;
}

void F_INTERNET::Agregar(QList<Entrada>& p_col, QMenu* p_menu, QToolButton* p_boton, const QString& p_strURL,
                         const QString& p_strTitulo, const QString& p_strFrame)
{
    p_boton->setEnabled(true);
    const QList<QAction*> entradas = p_menu->actions();
    // Compares with the newest entry alone, and by containment: "p.html#a" on top keeps "p.html"
    // from being added, but "p.html" on top does not keep out "p.html#a". The button is enabled by
    // then in either case.
    if (!entradas.isEmpty() && entradas.constFirst()->data().toString().contains(p_strURL))
        return;
    // Newest entries are at the front, so the oldest leave from the end. At most 8 remain, and the
    // new one makes 9.
    while (p_col.size() >= kMaxHistorial)
        p_col.removeLast();
    p_col.prepend({p_strTitulo, p_strURL, p_strFrame});
    // Rebuilt whole so that menu entry i and list entry i describe the same page. clear() deletes
    // the menu's old actions, so pointers to them must not be kept across this call.
    p_menu->clear();
    for (const Entrada& e : p_col)
        p_menu->addAction(e.strTitulo)->setData(e.strTag);
}

void F_INTERNET::AgregarAtras(const QString& p_strURL, const QString& p_strTitulo, const QString& p_strFrame)
{
    Agregar(m_colAtras, m_menuAtras, boton(QStringLiteral("ATRAS")), p_strURL, p_strTitulo, p_strFrame);
}

void F_INTERNET::AgregarAdelante(const QString& p_strURL, const QString& p_strTitulo, const QString& p_strFrame)
{
    Agregar(m_colAdelante, m_menuAdelante, boton(QStringLiteral("ADELANTE")), p_strURL, p_strTitulo, p_strFrame);
}

void F_INTERNET::InicializarBotonera()
{
    m_colAtras.clear();
    m_colAdelante.clear();
    m_menuAtras->clear();
    m_menuAdelante->clear();
    boton(QStringLiteral("ATRAS"))->setEnabled(false);
    boton(QStringLiteral("ADELANTE"))->setEnabled(false);
}

bool F_INTERNET::booElementoActivo() const
{
    try {
        QString texto, src;
        // Both conditions must hold: the view reports an element and at least one of its two
        // strings has content. A view that throws counts as having none.
        return m_vista->booElementoActivo(texto, src) && (!texto.isEmpty() || !src.isEmpty());
    } catch (...) {
        return false;
    }
}

bool F_INTERNET::booRegistrarNavegacion() const
{
    try {
        // The page shown must still be the one last noted in m_strNombreActual; a location with
        // another name is not recorded. With no name noted yet this test is skipped.
        if (!m_strNombreActual.isEmpty() && !m_vista->strNombreUbicacion().contains(m_strNombreActual))
            return false;
        if (m_vista->strURLUbicacion().trimmed().isEmpty())
            return false;
        // A navigation without an activated element is not recorded. VistaTextBrowser has one only
        // while seguirEnlace announces the clicked link.
        return booElementoActivo();
    } catch (...) {
        return false;
    }
}

void F_INTERNET::AntesDeNavegar(const QString& p_strURL, const QString& p_strFrame)
{
    // Runs while the page being left is still loaded, which is why its title and address can be
    // read from the view. Navigations started from the history buttons are kept out by the first
    // flag.
    if (!m_booNavegandoHistorial && !m_booDescargando && booRegistrarNavegacion()) {
        boton(QStringLiteral("ATRAS"))->setEnabled(true);
        ignorar([&] {
            // The first recorded navigation has no link text for the page being left, so the
            // document's own title is used and also kept as the start page's title for
            // "ACTUALIZAR".
            if (m_strTituloActual.isEmpty()) {
                m_strTituloActual = m_vista->strTituloDocumento();
                m_strTituloInicial = m_strTituloActual;
            }
        });
        QString pagina = m_strURLActual;
        ignorar([&] {
            // An empty current address marks the first recorded navigation: the start page's
            // address, name and frame are saved here for "ACTUALIZAR" to return to.
            if (m_strURLActual.trimmed().isEmpty()) {
                m_strURLInicial = m_vista->strURLUbicacion();
                m_strNombreInicial = m_vista->strNombreUbicacion();
                m_strFrameInicial = p_strFrame;
                pagina = m_strURLInicial;
            }
        });
        QCoreApplication::processEvents();
        // The page being left must be stored before the current values are overwritten below.
        // Leaving A through a link "Next" to B stores A under its title, then makes B current with
        // the title "Next"; leaving B later stores it as "Next".
        ignorar([&] { AgregarAtras(pagina, m_strTituloActual, m_strFrameActual); });
        m_strURLActual = p_strURL;
        m_strFrameActual = p_strFrame;
        ignorar([&] {
            QString texto, src;
            m_vista->booElementoActivo(texto, src);
            // A link without text, such as an image, is labelled with its source address instead.
            m_strTituloActual = texto.isEmpty() ? src : texto;
        });
    }
    // Done for unrecorded navigations as well. The name is still that of the page being left;
    // NavegacionCompleta replaces it once the new page is in.
    ignorar([&] { m_strNombreActual = m_vista->strNombreUbicacion(); });
}

void F_INTERNET::QuitarPrimeras(QList<Entrada>& p_col, QMenu* p_menu, QToolButton* p_boton, int p_intVeces)
{
    for (int i = 0; i < p_intVeces; ++i) {
        // A copy of the action list, so the pointer is still at hand after removeAction, which
        // takes the action out of the menu without deleting it.
        const QList<QAction*> entradas = p_menu->actions();
        if (!entradas.isEmpty()) {
            p_menu->removeAction(entradas.constFirst());
            delete entradas.constFirst();
        }
        if (!p_col.isEmpty())
            p_col.removeFirst();
    }
    if (p_menu->actions().isEmpty())
        p_boton->setEnabled(false);
}

void F_INTERNET::ButtonClick(const QString& p_strClave)
{
    const bool atras = p_strClave == QLatin1String("ATRAS");
    if (atras || p_strClave == QLatin1String("ADELANTE")) {
        // Set before anything loads, so that AntesDeNavegar does not record the step as a link
        // click. NavegacionCompleta clears it, or Navegar when the load fails.
        m_booNavegandoHistorial = true;
        QList<Entrada>& origen = atras ? m_colAtras : m_colAdelante;
        QMenu* menu = atras ? m_menuAtras : m_menuAdelante;
        QToolButton* propio = boton(p_strClave);
        boton(atras ? QStringLiteral("ADELANTE") : QStringLiteral("ATRAS"))->setEnabled(true);
        // The current page moves to the opposite history first. At C with B and A behind, "ATRAS"
        // puts C in the forward list, loads B and leaves A as the next step back.
        if (atras)
            AgregarAdelante(m_strURLActual, m_strTituloActual, m_strFrameActual);
        else
            AgregarAtras(strFormatearURL(m_strURLActual), m_strTituloActual, m_strFrameActual);
        if (!menu->actions().isEmpty()) {
            QAction* primera = menu->actions().constFirst();
            const QString direccion = primera->data().toString();
            // The menu actions hold only title and address, so the frame comes from the list entry
            // at the same position. An empty list gives no frame.
            const QString frame = origen.isEmpty() ? QString() : origen.constFirst().strFrame;
            Navegar(atras ? strFormatearURL(direccion) : direccion, frame);
            m_strURLActual = direccion;
            // Has to be read before QuitarPrimeras, which deletes this action.
            m_strTituloActual = primera->text();
            m_strFrameActual = frame;
            QuitarPrimeras(origen, menu, propio, 1);
        }
    } else if (p_strClave == QLatin1String("ACTUALIZAR")) {
        m_booNavegandoHistorial = true;
        // "ACTUALIZAR" returns to the start page rather than reloading the current one. At the
        // start page, or before a first recorded navigation, nothing is loaded and only the scroll
        // position is reset.
        if (m_strURLActual != m_strURLInicial && !m_strURLActual.trimmed().isEmpty()) {
            // A page without a frame can be returned to with "ATRAS"; one inside a frame empties
            // both histories instead.
            if (m_strFrameActual.isEmpty())
                AgregarAtras(m_strURLActual, m_strTituloActual, m_strFrameActual);
            else
                InicializarBotonera();
            m_strTituloActual = m_strTituloInicial;
            m_strURLActual = m_strURLInicial;
            m_strNombreActual = m_strNombreInicial;
            m_strFrameActual = m_strFrameInicial;
            Navegar(strFormatearURL(m_strURLActual), m_strFrameActual);
        }
        ignorar([&] { m_vista->setScrollVertical(0); });
        // Cleared here as well because no load, and so no completion event, may have taken place.
        m_booNavegandoHistorial = false;
    } else if (p_strClave == QLatin1String("IMPRIMIR")) {
        // The program's printer choice; the "PDF" printer names its new file to the user.
        ignorar([&] {
            auto& impresora = kvw::PrinterObject::instance();
            // This return leaves only the lambda; after a cancelled choice neither the orientation
            // is set nor anything printed.
            if (!fnElegirImpresora()(impresora, strIdiomaVentana(), this))
                return;
            impresora.setOrientation(kvw::PrinterObject::vbPRORPortrait);
            m_vista->imprimir(impresora);
        });
    } else if (p_strClave == QLatin1String("SALIR")) {
        // A view that fails to stop does not keep the window from closing.
        ignorar([&] { m_vista->detener(); });
        close();
    }
}

void F_INTERNET::ButtonMenuClick(const QString& p_strClave, int p_intEntrada)
{
    const bool atras = p_strClave == QLatin1String("ATRAS");
    if (!atras && p_strClave != QLatin1String("ADELANTE"))
        return;
    QList<Entrada>& origen = atras ? m_colAtras : m_colAdelante;
    QMenu* menu = atras ? m_menuAtras : m_menuAdelante;
    const QList<QAction*> entradas = menu->actions();
    // The entry must exist in both the menu and the list, since both are read below. Checked
    // before the history flag is set, so a refused pick leaves that flag as it was.
    if (p_intEntrada < 1 || p_intEntrada > entradas.size() || p_intEntrada > origen.size())
        return;
    m_booNavegandoHistorial = true;
    // The entries passed over, read before the lists change.
    const QList<Entrada> pasadas = origen.mid(0, p_intEntrada);
    QList<QPair<QString, QString>> menuPasadas;
    for (int i = 0; i < p_intEntrada; ++i)
        menuPasadas.append({entradas.at(i)->data().toString(), entradas.at(i)->text()});
    // Loads the chosen page directly; the ones in between are moved across without being loaded.
    Navegar(menuPasadas.constLast().first, pasadas.constLast().strFrame);
    auto agregarOtra = [&](const QString& url, const QString& titulo, const QString& frame) {
        if (atras)
            AgregarAdelante(url, titulo, frame);
        else
            AgregarAtras(url, titulo, frame);
    };
    // At D with C, B, A behind, picking entry 2 puts D and then C in the forward list, so C comes
    // out first there. B becomes the current page and QuitarPrimeras takes two entries away,
    // leaving A.
    agregarOtra(m_strURLActual, m_strTituloActual, m_strFrameActual);
    for (int i = 0; i < p_intEntrada; ++i) {
        if (i + 1 < p_intEntrada) {
            agregarOtra(menuPasadas.at(i).first, menuPasadas.at(i).second, pasadas.at(i).strFrame);
        } else {
            m_strURLActual = menuPasadas.at(i).first;
            m_strTituloActual = menuPasadas.at(i).second;
            m_strFrameActual = pasadas.at(i).strFrame;
        }
    }
    QuitarPrimeras(origen, menu, boton(p_strClave), p_intEntrada);
}

void F_INTERNET::PaginaRechazada(const QString& p_strURL)
{
    // VistaTextBrowser refuses the link before announcing a navigation, so the history and the
    // current page are unchanged when this message appears.
    const bool euskera = strIdiomaVentana() == QLatin1String("E");
    platform::MsgBox((euskera ? QStringLiteral("Esteka honek ez darama laguntzaren orri batera, eta ez da irekiko:\n")
                              : QStringLiteral("Este enlace no lleva a una página de la ayuda y no se abrirá:\n"))
                         + p_strURL,
                     platform::vbInformation, euskera ? QStringLiteral("Laguntza") : QStringLiteral("Ayuda"));
}

void F_INTERNET::closeEvent(QCloseEvent* event)
{
    m_colAtras.clear();
    m_colAdelante.clear();
    QDialog::closeEvent(event);
}

} // namespace gayu
