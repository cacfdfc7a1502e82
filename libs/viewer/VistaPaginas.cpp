/*
 * Builds the page window and runs its paging, moving, dragging and printing over a page source
 * that a derived window supplies through virtual methods. Buttons, typed numbers, shortcuts and
 * the page list lead to CargarPagina, which draws the page and updates m_paginaActual, m_pagina
 * and the enabled state of the buttons. Positions pass through the public methods in twips and
 * reach the widgets in pixels. A derived window must run CargarComun before printing, because
 * Imprimir uses the control manager created there. Closing clears booActivo and emits cerrada,
 * which ends the wait in MostrarYEsperar.
 */
#include "VistaPaginas.h"

#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "Controles.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "PantallaImpresion.h"
#include "RegistrosImpresion.h"
#include "RotuloVentana.h"
#include "clsGesMSG.h"
#include "clsManejadorControles.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace giix {

namespace {

// Integer divisor: a design width of 1545 twips becomes 103 pixels.
constexpr qint32 kTwipsPorPixel = 15;
// One press of the move pad shifts the page 1500 twips, that is 100 pixels.
constexpr qint32 kPaso = 1500;
const QColor kGrisFondo(0xE0, 0xE0, 0xE0);

// A label of the page: documents made elsewhere may lack it, which is no error.
QString strEtiqueta(const kv::CollectionPtr& pagina, const QString& nombre)
{
    // A null page, or one without its property list, leaves props null and so gives an empty
    // label.
    const auto props = pagina && pagina->contains(QStringLiteral("PROPIEDADES"))
                           ? pagina->collection(QStringLiteral("PROPIEDADES"))
                           : kv::CollectionPtr();
    return props && props->contains(nombre) ? strPropiedadPagina(pagina, nombre) : QString();
}

} // namespace

// A small printer drawn for the print button (no theme icon is needed).
QIcon VistaPaginas::iconoImpresora()
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    // Painted back to front: the body overlaps nothing of this sheet, but the lower sheet is drawn
    // after the body so that it covers its bottom edge (14.5 to 17.5).
    p.drawRect(QRectF(7, 2.5, 10, 7));
    p.setBrush(QColor(150, 150, 150));
    p.drawRoundedRect(QRectF(3, 9.5, 18, 8), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 14.5, 10, 7));
    p.drawLine(QPointF(9, 17.5), QPointF(15, 17.5));
    return QIcon(pm);
}

// Returns a reference to one function shared by the whole process, so assigning to it changes how
// every window of this kind shows its dialogs until it is assigned again.
std::function<void(QDialog&)>& VistaPaginas::fnMostrarModal()
{
    static std::function<void(QDialog&)> f = [](QDialog& d) { d.exec(); };
    return f;
}

VistaPaginas::VistaPaginas(QWidget* parent) : QWidget(parent, Qt::Window)
{
    auto& registro = roza::RegistroControles::de(this);

    m_picArriba = new QFrame(this);
    m_picArriba->setObjectName(QStringLiteral("picArriba"));
    m_picArriba->setFrameShape(QFrame::StyledPanel);
    m_lblNumHoja = new QLabel(m_picArriba);
    m_lblNumHoja->setObjectName(QStringLiteral("lblNumHoja"));
    m_lblNumHoja->setMinimumWidth(60);
    QFont negrita = m_lblNumHoja->font();
    negrita.setBold(true);
    m_lblNumHoja->setFont(negrita);
    m_lblDescripcionHoja = new QLabel(m_picArriba);
    m_lblDescripcionHoja->setObjectName(QStringLiteral("lblDescripcionHoja"));
    m_cmd[0] = new QPushButton(m_picArriba);
    m_cmd[1] = new QPushButton(m_picArriba);
    m_cmd[0]->setMinimumWidth(1545 / kTwipsPorPixel);
    m_cmd[1]->setMinimumWidth(1335 / kTwipsPorPixel);
    auto* arriba = new QHBoxLayout(m_picArriba);
    arriba->setContentsMargins(8, 4, 8, 4);
    arriba->addWidget(m_lblNumHoja);
    arriba->addWidget(m_lblDescripcionHoja, 1);
    arriba->addWidget(m_cmd[0]);
    arriba->addWidget(m_cmd[1]);

    m_picFondo = new QWidget(this);
    m_picFondo->setObjectName(QStringLiteral("picFondo"));
    // Without this a plain child widget would not paint its palette background, and the grey set
    // below would not show.
    m_picFondo->setAutoFillBackground(true);
    QPalette gris = m_picFondo->palette();
    gris.setColor(QPalette::Window, kGrisFondo);
    m_picFondo->setPalette(gris);
    m_picFondo->setMinimumSize(200, 150);
    m_picFondo->installEventFilter(this);
    m_picPagina = new QLabel(m_picFondo);
    m_picPagina->setObjectName(QStringLiteral("picPagina"));
    m_picPagina->setCursor(Qt::OpenHandCursor);
    m_picPagina->installEventFilter(this);
    // Hidden until CargarPagina has run once, so no empty label appears in the page area.
    m_picPagina->hide();

    // The move pad floats over the page area outside any layout, which is why ColocarMover has to
    // place it again after a size change.
    m_picMover = new QWidget(m_picFondo);
    m_picMover->setObjectName(QStringLiteral("picMover"));
    m_picMover->setFixedSize(915 / kTwipsPorPixel + 12, 915 / kTwipsPorPixel + 12);
    auto* rejilla = new QGridLayout(m_picMover);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(0);
    static const char* kTags[5] = {"IZ", "AR", "DE", "AB", "CE"};
    static const Qt::ArrowType kFlechas[4] = {Qt::LeftArrow, Qt::UpArrow, Qt::RightArrow, Qt::DownArrow};
    // These points hold grid row and column, not x and y: {1, 0} is the middle row, left column.
    static const QPoint kSitios[5] = {{1, 0}, {0, 1}, {1, 2}, {2, 1}, {1, 1}};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QToolButton(m_picMover);
        b->setObjectName(QStringLiteral("imgMover"));
        b->setProperty("Tag", QString::fromLatin1(kTags[i]));
        b->setAutoRaise(true);
        b->setFixedSize(24, 24);
        if (i < 4)
            b->setArrowType(kFlechas[i]);
        else
            b->setText(QStringLiteral("●"));
        rejilla->addWidget(b, kSitios[i].x(), kSitios[i].y());
        connect(b, &QToolButton::clicked, this, [this, i] { imgMover_Click(i); });
        // The five buttons share one object name, so the registry tells them apart by index.
        registro.registrar(QStringLiteral("imgMover"), i, b);
        m_imgMover[i] = b;
    }

    m_fraBotones = new QWidget(this);
    m_fraBotones->setObjectName(QStringLiteral("fraBotones"));
    auto* barra = new QHBoxLayout(m_fraBotones);
    barra->setContentsMargins(4, 2, 4, 2);
    barra->setSpacing(2);
    barra->addStretch();
    // The index is the button's meaning for cmdPaginacion_Click, while the order of the calls sets
    // its place in the bar: 6 and 4 come last, and slot 5 stays null.
    auto boton = [&](int i, const QIcon& icono) {
        auto* b = new QToolButton(m_fraBotones);
        b->setObjectName(QStringLiteral("cmdPaginacion"));
        b->setIcon(icono);
        b->setIconSize(QSize(20, 20));
        b->setFixedSize(435 / kTwipsPorPixel, 435 / kTwipsPorPixel);
        connect(b, &QToolButton::clicked, this, [this, i] { cmdPaginacion_Click(i); });
        registro.registrar(QStringLiteral("cmdPaginacion"), i, b);
        m_cmdPaginacion[i] = b;
        barra->addWidget(b);
    };
    QStyle* st = style();
    boton(0, st->standardIcon(QStyle::SP_MediaSkipBackward));
    boton(1, st->standardIcon(QStyle::SP_MediaSeekBackward));
    m_txtPagina = new QLineEdit(QStringLiteral("0 "), m_fraBotones);
    m_txtPagina->setObjectName(QStringLiteral("txtPagina"));
    m_txtPagina->setFixedWidth(1875 / kTwipsPorPixel);
    m_txtPagina->setAlignment(Qt::AlignCenter);
    m_txtPagina->installEventFilter(this);
    barra->addWidget(m_txtPagina);
    boton(2, st->standardIcon(QStyle::SP_MediaSeekForward));
    boton(3, st->standardIcon(QStyle::SP_MediaSkipForward));
    boton(6, st->standardIcon(QStyle::SP_FileDialogDetailedView));
    boton(4, iconoImpresora());
    barra->addStretch();
    connect(m_txtPagina, &QLineEdit::returnPressed, this, [this] { TeclearPagina(); });

    const struct {
        int indice;
        const char* codigo;
    } kAyudas[] = {{0, "PRIMERA_PAGINA"}, {1, "PAGINA_ANTERIOR"}, {2, "PAGINA_SIGUIENTE"},
                   {3, "ULTIMA_PAGINA"},  {6, "BUSCAR_PAGINA"},   {4, "IMPRESION_BORRADOR"}};
    // RotularVentana reads these tags later and turns them into tooltips, so the tags must be set
    // before PrimeraActivacion.
    for (const auto& a : kAyudas)
        m_cmdPaginacion[a.indice]->setProperty("Tag", QStringLiteral("TTT:") + QString::fromLatin1(a.codigo));
    // The help code needs a property of its own because "Tag" already holds the direction that
    // imgMover_Click reads.
    for (int i = 0; i < 5; ++i)
        m_imgMover[i]->setProperty("Ayuda", i < 4 ? QStringLiteral("MOVER") : QStringLiteral("CENTRAR"));

    for (int i = 0; i < 2; ++i) {
        m_cmd[i]->setObjectName(QStringLiteral("cmd"));
        registro.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
    }
    registro.registrar(QStringLiteral("txtPagina"), m_txtPagina);
    registro.registrar(QStringLiteral("picPagina"), m_picPagina);
    registro.registrar(QStringLiteral("picFondo"), m_picFondo);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_picArriba);
    m_layout->addWidget(m_picFondo, 1);
    m_layout->addWidget(m_fraBotones);

    // PageUp and PageDown page through the document whichever control has the focus.
    auto* anterior = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    auto* siguiente = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    // The shortcuts call the handler directly, so they must check for themselves that the button
    // is enabled; the handler does not.
    connect(anterior, &QShortcut::activated, this, [this] {
        if (m_cmdPaginacion[1]->isEnabled())
            cmdPaginacion_Click(1);
    });
    connect(siguiente, &QShortcut::activated, this, [this] {
        if (m_cmdPaginacion[2]->isEnabled())
            cmdPaginacion_Click(2);
    });
}

// Defined here, where clsManejadorControles is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
VistaPaginas::~VistaPaginas() = default;

void VistaPaginas::MostrarYEsperar(const std::function<void()>& alMostrar)
{
    show();
    if (alMostrar)
        alMostrar();
    // The hook may already have closed the window. Its cerrada signal would then be past, and a
    // loop started now would have nothing to end it.
    if (!booActivo)
        return;
    QEventLoop espera;
    connect(this, &VistaPaginas::cerrada, &espera, &QEventLoop::quit);
    espera.exec();
}

// Returns null for slot 5 as well as for an index out of range, so callers must test the result.
QToolButton* VistaPaginas::btnPaginacion(int i) const
{
    return i >= 0 && i < 7 ? m_cmdPaginacion[i] : nullptr;
}

// Null when the window has no processor; strTextoMensaje accepts that and returns the fallback
// text.
forms::clsGesMSG* VistaPaginas::mensajes() const
{
    ClsProcesadorImpresion* pi = procesador();
    return pi ? pi->objGesMensajes().get() : nullptr;
}

void VistaPaginas::CargarComun()
{
    m_manejador = std::make_unique<forms::clsManejadorControles>();
    QPalette p = m_picPagina->palette();
    p.setColor(QPalette::Window, kGrisFondo);
    m_picPagina->setPalette(p);
    m_primeraActivacion = true;
}

void VistaPaginas::PrimeraActivacion(const QString& codigoTitulo)
{
    // Cleared before the labelling, so booPrimeraActivacionPendiente already answers false while
    // the texts are being set.
    m_primeraActivacion = false;
    forms::clsGesMSG* m = mensajes();
    RotularVentana(this, m, codigoTitulo);
    // The help code is also the fallback, so without a message the tooltip reads MOVER or CENTRAR.
    for (int i = 0; i < 5; ++i)
        m_imgMover[i]->setToolTip(strTextoMensaje(m, m_imgMover[i]->property("Ayuda").toString(),
                                                  m_imgMover[i]->property("Ayuda").toString()));
}

QPoint VistaPaginas::posPagina() const
{
    return m_picPagina->pos() * kTwipsPorPixel;
}

// The division drops the remainder, so a position may not read back as given: 1510 twips moves the
// page to pixel 100, and posPagina then returns 1500.
void VistaPaginas::MoverPagina(qint32 left, qint32 top)
{
    m_picPagina->move(left / kTwipsPorPixel, top / kTwipsPorPixel);
}

void VistaPaginas::RefrescarContador()
{
    m_txtPagina->setText(QString::number(m_paginaActual) + QStringLiteral(" / ") + QString::number(lngNumPaginas()));
}

void VistaPaginas::CargarPagina(qint32 n, bool centrar)
{
    // A message box or hook inside the load can let events through; a second load arriving then is
    // dropped, not queued. closeEvent tests the same flag.
    if (m_ocupado)
        return;
    m_ocupado = true;
    bool fallo = false;
    vb::Trap trap(QStringLiteral("CargarPagina"));
    // A step that reports failure sets fallo, but the steps after it still run, so the buttons and
    // the cursor are restored in the end.
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!trap.step(cuerpo))
            fallo = true;
    };
    paso([&] {
        // Slot 5 is null, hence the test. The buttons go off before loading and come back
        // according to the page reached.
        for (QToolButton* b : m_cmdPaginacion)
            if (b)
                b->setEnabled(false);
        // The page list stays available, so another page can be chosen even when this one fails to
        // load.
        m_cmdPaginacion[6]->setEnabled(true);
        m_pagina.reset();
        m_cmd[0]->setEnabled(false);
        m_cmd[1]->setEnabled(false);
        m_txtPagina->setEnabled(false);
    });
    paso([&] { AlCargarPagina(); });
    // Asked after AlCargarPagina, so the answer reflects what that hook has done. With an inert
    // source no page is fetched and the paging buttons stay off, apart from the list.
    if (!booFuenteInerte()) {
        const qint32 total = lngNumPaginas();
        if (n < 1 || n > total) {
            platform::MsgBox(QStringLiteral("No se puede cargar la página ") + QString::number(n) + QStringLiteral("."),
                             platform::vbInformation);
            m_txtPagina->setEnabled(true);
        } else {
            // Set before the page is fetched: if the fetch or the drawing fails, the counter
            // already shows n while m_pagina stays null.
            m_paginaActual = n;
            RefrescarContador();
            kv::CollectionPtr pagina;
            paso([&] { pagina = colPagina(n); });
            if (pagina) {
                paso([&] {
                    m_lblNumHoja->setText(strEtiqueta(pagina, QStringLiteral("NUM_HOJA")));
                    m_lblDescripcionHoja->setText(strEtiqueta(pagina, QStringLiteral("DESCRIPCION")));
                });
                QApplication::setOverrideCursor(Qt::WaitCursor);
                paso([&] {
                    PictureBoxImagen pic;
                    CarpetasPermitidas permitidas;
                    if (!strCarpetaPermitida().isEmpty())
                        permitidas.carpetas << strCarpetaPermitida();
                    // Counted before the drawing call, so a page whose drawing fails counts too.
                    ++m_dibujadas;
                    if (!booCargarImpresoEnPictureBox(pic, colPropiedadesDocumento(), strImagenPagina(pagina), pagina,
                                                      strBibliotecaPaginas(), QString(), false, permitidas))
                        fallo = true;
                    // Tested apart from the result above, so an image is shown even if the routine
                    // reported failure. With a null image the previous picture stays.
                    if (!pic.imagen().isNull()) {
                        m_picPagina->setPixmap(QPixmap::fromImage(pic.imagen()));
                        m_picPagina->resize(pic.imagen().size());
                    }
                });
                QApplication::restoreOverrideCursor();
                // An earlier failed step, AlCargarPagina included, also keeps the page from being
                // stored; colPaginaActual then returns null.
                if (!fallo)
                    m_pagina = pagina;
            }
            paso([&] {
                // A document of one page leaves the four paging buttons off. On page 1 of 5, next
                // and last come on while first and previous stay off.
                if (total > 1) {
                    const bool primera = n == 1;
                    const bool ultima = n == total;
                    m_cmdPaginacion[0]->setEnabled(!primera);
                    m_cmdPaginacion[1]->setEnabled(!primera);
                    m_cmdPaginacion[2]->setEnabled(!ultima);
                    m_cmdPaginacion[3]->setEnabled(!ultima);
                }
                m_cmdPaginacion[4]->setEnabled(true);
            });
            m_txtPagina->setEnabled(true);
        }
    }
    // Without centring the page keeps its position, so someone reading one corner finds the same
    // corner after paging.
    if (centrar) {
        const qint32 ancho = m_picFondo->width() * kTwipsPorPixel;
        // In an area 800 pixels wide, a page of 600 gives (12000 - 9000) / 2 = 1500 twips, or 100
        // pixels. A page wider than the area starts at 0, keeping its left edge in view. The top
        // of 300 twips is 20 pixels.
        const qint32 izquierda = qMax(0, vb::CLng((ancho - m_picPagina->width() * kTwipsPorPixel) / 2.0));
        MoverPagina(izquierda, 300);
    }
    m_picPagina->setVisible(true);
    // Both buttons come back on every path that gets here, including a failed load and a page out
    // of range.
    m_cmd[0]->setEnabled(true);
    m_cmd[1]->setEnabled(true);
    m_ocupado = false;
}

void VistaPaginas::cmdPaginacion_Click(int indice)
{
    if (indice == 4) {
        Imprimir();
        return;
    }
    if (indice == 6) {
        ListaPaginas();
        return;
    }
    if (indice < 0 || indice > 3 || booFuenteInerte())
        return;
    vb::Trap trap(QString(), platform::vbInformation);
    trap.step([&] {
        const qint32 total = lngNumPaginas();
        qint32 destino = indice == 0 ? 1 : indice == 1 ? m_paginaActual - 1 : indice == 2 ? m_paginaActual + 1 : total;
        // Keeps the target in range: previous on page 1 gives 0, which becomes 1. With no pages
        // the result is 0, and CargarPagina answers with its message.
        destino = qMin(qMax(destino, 1), total);
        CargarPagina(destino, false);
    });
}

void VistaPaginas::TeclearPagina()
{
    if (booFuenteInerte())
        return;
    // Val reads the leading number, so the counter text "3 / 12" left as it stands gives 3.
    const qint32 n = vb::CLng(vb::Val(m_txtPagina->text()));
    // A number out of range is ignored without a message; the typed text stays until the box loses
    // the focus and the counter is written again.
    if (n >= 1 && n <= lngNumPaginas())
        CargarPagina(n, false);
}

void VistaPaginas::imgMover_Click(int indice)
{
    if (indice < 0 || indice > 4)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString tag = vb::UCase(vb::Trim(m_imgMover[indice]->property("Tag").toString()));
    QPoint p = posPagina();
    qint32 left = p.x();
    qint32 top = p.y();
    // The tag names the part to bring into view, so the page itself moves the opposite way: IZ
    // shifts it right to reveal its left side.
    if (tag == QLatin1String("IZ"))
        left += kPaso;
    else if (tag == QLatin1String("DE"))
        left -= kPaso;
    else if (tag == QLatin1String("AR"))
        top += kPaso;
    else if (tag == QLatin1String("AB"))
        top -= kPaso;
    else if (tag == QLatin1String("CE")) {
        // 10 twips is less than a pixel, so MoverPagina puts the page at the very top. This
        // differs from the centring in CargarPagina, which leaves 20 pixels.
        top = 10;
        left = qMax(0, vb::CLng((m_picFondo->width() - m_picPagina->width()) * kTwipsPorPixel / 2.0));
    }
    MoverPagina(left, top);
    QApplication::restoreOverrideCursor();
}

void VistaPaginas::ListaPaginas()
{
    if (booFuenteInerte())
        return;
    vb::Trap trap(QString(), platform::vbInformation);
    trap.step([&] {
        F_LISTA_PAGINAS lista(this);
        lista.objGesMensajes = mensajes();
        // The dialog opens on the current page, and its choice is read back from this same field
        // after acceptance.
        lista.lngPaginaSeleccionada = m_paginaActual;
        lista.colPaginas = colPropiedadesPaginas();
        const QString titulo = strTituloListaPaginas();
        // An empty title is not passed on, so the dialog keeps the value it already has.
        if (!titulo.isEmpty())
            lista.strTituloAlternativo = titulo;
        fnMostrarModal()(lista);
        if (lista.booAceptar)
            CargarPagina(lista.lngPaginaSeleccionada, false);
    });
}

void VistaPaginas::Imprimir()
{
    if (!booPuedeImprimir())
        return;
    F_OPCIMP opciones(this);
    opciones.objGestorMensajes = mensajes();
    opciones.lngPaginaMin = 1;
    opciones.lngPaginaMax = lngNumPaginas();
    opciones.lngPaginaActual = m_paginaActual;
    opciones.strImpresora = strImpresoraPreferida();
    opciones.colPaginasDocumento = colPropiedadesPaginas();
    fnMostrarModal()(opciones);
    if (!opciones.booAceptar)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The state must be saved before the controls are disabled; otherwise the restore at the end
    // would bring back the disabled state.
    m_manejador->GuardarEstadoControles(this);
    m_manejador->DeshabilitarControles(this);
    // Without a processor of its own the window prints through a plain one (default font, no
    // test-build mark).
    ClsProcesadorImpresion local;
    // Both operands are objects of the same type, so the reference binds to the window's own
    // processor without copying it.
    ClsProcesadorImpresion& pi = procesador() ? *procesador() : local;
    bool fallo = false;
    // Copies are the outer loop, so two copies of pages 1 and 2 come out as 1, 2, 1, 2. A failure
    // ends the remaining pages and copies.
    for (qint32 copia = 1; copia <= opciones.lngCopias && !fallo; ++copia) {
        if (!opciones.colPaginas)
            break;
        for (const kv::Variant& v : *opciones.colPaginas) {
            vb::Trap trap(QString(), platform::vbInformation);
            trap.step([&] {
                const auto pagina = colPaginaImpresion(v.toLong());
                // A missing page stops the run without a message from here; the pages already sent
                // are not affected.
                if (!pagina) {
                    fallo = true;
                    return;
                }
                // Printing takes images from the same folders as the screen.
                CarpetasPermitidas permitidas;
                if (!strCarpetaPermitida().isEmpty())
                    permitidas.carpetas << strCarpetaPermitida();
                ImprimirPaginaMemorizadaEnImpresora(pi, colPropiedadesDocumento(), pagina, opciones.strImpresora,
                                                    booEjemplarNoValido(), strBibliotecaPaginas(), permitidas);
            });
            // The trap belongs to this one page, so its result has to be carried into fallo for
            // the outer loop to stop.
            if (trap.failed())
                fallo = true;
            if (fallo)
                break;
        }
    }
    // Reached after a failed page as well, since both loops end by break or condition and not by
    // leaving the method.
    m_manejador->RecuperarEstadoControles(this);
    QApplication::restoreOverrideCursor();
}

void VistaPaginas::Cerrar()
{
    // The manager exists only after CargarComun, and a window may be closed before that.
    if (m_manejador)
        m_manejador->DeshabilitarControles(this);
    close();
}

void VistaPaginas::closeEvent(QCloseEvent* event)
{
    // During a load the window refuses to close, because CargarPagina still uses its widgets and
    // the page source.
    if (m_ocupado) {
        event->ignore();
        return;
    }
    Descargar();
    m_pagina.reset();
    // Must come before the signal, so that whoever waited in MostrarYEsperar finds the window
    // already inactive.
    booActivo = false;
    event->accept();
    emit cerrada();
}

void VistaPaginas::ColocarMover()
{
    // Keeps the pad 4 pixels from the right and bottom edges, and raises it because the page is
    // its sibling and could cover it.
    m_picMover->move(m_picFondo->width() - m_picMover->width() - 4, m_picFondo->height() - m_picMover->height() - 4);
    m_picMover->raise();
}

void VistaPaginas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ColocarMover();
}

bool VistaPaginas::eventFilter(QObject* watched, QEvent* event)
{
    // The page area can change size without the window doing so, for example when a bar above or
    // below it is shown or hidden.
    if (watched == m_picFondo && event->type() == QEvent::Resize) {
        ColocarMover();
    } else if (watched == m_txtPagina) {
        // Selection waits for the next turn of the event loop, because the mouse press that gives
        // the focus would otherwise clear it. The box is the timer's context, so nothing runs if
        // it is destroyed first.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_txtPagina, [t = m_txtPagina] { t->selectAll(); });
        else if (event->type() == QEvent::FocusOut)
            RefrescarContador();
    } else if (watched == m_picPagina) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            if (!(e->buttons() & Qt::LeftButton)) {
                m_arrastrando = false;
                break;
            }
            // Another button pressed while the left one is held does not restart the drag, so the
            // origin stays where the left press set it.
            if (m_arrastrando)
                break;
            m_arrastrando = true;
            m_origen = e->position().toPoint();
            m_posicionInicial = m_picPagina->pos();
            m_picPagina->setCursor(Qt::ClosedHandCursor);
            break;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Also ends a drag whose release did not arrive here: a move without the left button
            // clears the flag.
            if (!(e->buttons() & Qt::LeftButton) || !m_arrastrando) {
                m_arrastrando = false;
                break;
            }
            // Moving the label can bring a further mouse event before this one is done; that event
            // is skipped.
            if (m_moviendo)
                break;
            m_moviendo = true;
            // The press point stays: the page moves under the mouse, so the offset is the motion
            // since the last move.
            const QPoint nueva = m_posicionInicial + (e->position().toPoint() - m_origen);
            if (m_picPagina->pos() != nueva) {
                m_picPagina->move(nueva);
                // Mouse positions are relative to the label, which has just moved. Pressed at (10,
                // 10) with the page at (100, 50), a move to (15, 12) puts the page at (105, 52);
                // the pointer is then at (10, 10) again, so the next offset must start from the
                // new place.
                m_posicionInicial = nueva;
            }
            m_moviendo = false;
            break;
        }
        case QEvent::MouseButtonRelease:
            m_picPagina->setCursor(Qt::OpenHandCursor);
            m_arrastrando = false;
            break;
        default:
            break;
        }
    }
    // The events handled above are passed on too, so the widgets still do their own focus, mouse
    // and resize work.
    return QWidget::eventFilter(watched, event);
}

} // namespace giix
