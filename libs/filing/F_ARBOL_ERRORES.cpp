// F_ARBOL_ERRORES: the error tree window.
#include "F_ARBOL_ERRORES.h"

#include "Controles.h"
#include "EventosPendientes.h"
#include "F_AVANCE.h"
#include "Impresoras.h"
#include "KUN_IMP.h"
#include "PrinterObject.h"
#include "clsGesMSG.h"
#include "clsGrupoErrores.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/UiHooks.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace gpre {

namespace {

// The three pictures of the tree, drawn at 16 x 16.
QIcon dibujo(int numero)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (numero == 4) { // the print button: a printer
        g.setPen(QColor(0x30, 0x30, 0x30));
        g.setBrush(Qt::white);
        g.drawRect(4, 1, 8, 5);
        g.setBrush(QColor(0x90, 0x90, 0x90));
        g.drawRoundedRect(1, 6, 14, 6, 1, 1);
        g.setBrush(Qt::white);
        g.drawRect(4, 10, 8, 5);
        return QIcon(p);
    }
    if (numero == 2) { // group: a notebook
        g.setPen(QColor(0x40, 0x40, 0x40));
        g.setBrush(QColor(0xf4, 0xe3, 0x9c));
        g.drawRect(3, 1, 11, 14);
        g.setPen(QColor(0x80, 0x60, 0x20));
        for (int y = 4; y <= 12; y += 4)
            g.drawLine(1, y, 5, y);
        g.setPen(QColor(0x90, 0x90, 0x90));
        for (int y = 5; y <= 12; y += 2)
            g.drawLine(7, y, 12, y);
        return QIcon(p);
    }
    // Number 1 is a red disc with a white cross, used for errors; any other number that gets here
    // is a blue disc with an "i".
    g.setPen(Qt::NoPen);
    g.setBrush(numero == 1 ? QColor(0xd0, 0x10, 0x10) : QColor(0x20, 0x50, 0xd0));
    g.drawEllipse(1, 1, 14, 14);
    g.setPen(QPen(Qt::white, 2));
    if (numero == 1) {
        g.drawLine(5, 5, 11, 11);
        g.drawLine(11, 5, 5, 11);
    } else {
        g.drawPoint(8, 4);
        g.drawLine(8, 7, 8, 12);
    }
    return QIcon(p);
}

// Counts the parents, so a top-level node is at 0. lineasListado turns this into two blanks per
// level.
int nivel(const QTreeWidgetItem* nodo)
{
    int n = 0;
    for (const QTreeWidgetItem* p = nodo->parent(); p; p = p->parent())
        ++n;
    return n;
}

// Raised inside the trapped steps of Cargar when a group's parent or own node is absent from the
// tree.
[[noreturn]] void sinNodo(const QString& clave)
{
    throw vb::Error(35601, QStringLiteral("No se encontró el elemento '") + clave + QLatin1Char('\''));
}

} // namespace

F_ARBOL_ERRORES::F_ARBOL_ERRORES(QWidget* parent)
    : QDialog(parent)
    , m_fra(new QFrame(this))
    , m_arbol(new QTreeWidget(m_fra))
    , m_cboImpresoras(new QComboBox(m_fra))
    , m_cmdImprimir(new QToolButton(m_fra))
    , m_cmd(new QPushButton(this))
{
    setObjectName(QStringLiteral("F_ARBOL_ERRORES"));
    setSizeGripEnabled(true);
    // The pictures are stored in order from 1, and imagen() relies on that when it subtracts 1.
    for (int i = 1; i <= 3; ++i)
        m_imagenes.append(dibujo(i));

    m_fra->setFrameShape(QFrame::StyledPanel);
    m_arbol->setHeaderHidden(true);
    // Long lines scroll sideways instead of being cut short.
    m_arbol->header()->setStretchLastSection(false);
    m_arbol->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Lets the tree take one row's height for all rows instead of measuring each, which matters
    // with long error lists.
    m_arbol->setUniformRowHeights(true);
    m_arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The desktop theme's printer icon is preferred; the drawn one serves where the theme has
    // none.
    m_cmdImprimir->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), dibujo(4)));
    m_cmdImprimir->setToolTip(QStringLiteral("Imprimir"));
    m_cmdImprimir->setAutoRaise(false);
    m_cboImpresoras->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* dentro = new QVBoxLayout(m_fra);
    dentro->addWidget(m_arbol, 1);
    auto* impresion = new QHBoxLayout;
    impresion->addWidget(m_cboImpresoras, 1);
    impresion->addWidget(m_cmdImprimir);
    dentro->addLayout(impresion);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(m_fra, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_cmd);
    principal->addLayout(botones);
    m_cmd->setDefault(true);
    m_cmd->setMinimumWidth(90);
    // Design size 8640 x 6585 twips.
    resize(roza::intTwipsAPixeles(8640, this), roza::intTwipsAPixeles(6585, this));

    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("Fra"), m_fra);
    r.registrar(QStringLiteral("Arbol"), m_arbol);
    r.registrar(QStringLiteral("cboImpresoras"), m_cboImpresoras);
    r.registrar(QStringLiteral("cmdImprimir"), m_cmdImprimir);
    r.registrar(QStringLiteral("cmd"), m_cmd);
    roza::AsignarPropiedad(m_cmd, QStringLiteral("Tag"), QStringLiteral("M_SALIR"));

    // accept() ends in done(), so this button releases the groups just as the other ways of
    // closing do.
    connect(m_cmd, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdImprimir, &QToolButton::clicked, this, &F_ARBOL_ERRORES::Imprimir);
}

F_ARBOL_ERRORES::~F_ARBOL_ERRORES() = default;

// Numbers run from 1; one outside the list gives an empty icon instead of reading past the end.
QIcon F_ARBOL_ERRORES::imagen(int numero) const
{
    return numero >= 1 && numero <= m_imagenes.size() ? m_imagenes[numero - 1] : QIcon();
}

// A printer set on the window takes precedence over the program's own, both for filling the list
// and for printing.
kvw::PrinterObject& F_ARBOL_ERRORES::printer() const
{
    return impresora ? *impresora : kvw::PrinterObject::instance();
}

void F_ARBOL_ERRORES::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_cargado) {
        // Set before the load because Cargar runs pending events, and a further show event during
        // it must not start a second load.
        m_cargado = true;
        Cargar();
    }
}

void F_ARBOL_ERRORES::done(int r)
{
    QDialog::done(r);
    // However the window closes, it lets go of the tree's groups and the loader.
    colErrores.reset();
    objGestorMensajes = nullptr;
}

// Puts the field first, then the message, then the value in quotes: message "No válido", field
// "NIF" and value "12" give "NIF: No válido '12'". Empty parts are left out with their
// punctuation, and with nothing to show the result is "", which Cargar skips.
QString F_ARBOL_ERRORES::strLineaError(const QString& mensaje, const QString& campo, const QString& valor)
{
    QString texto;
    if (!campo.isEmpty())
        texto = campo + QLatin1Char(':');
    if (!mensaje.isEmpty())
        texto = vb::Trim(texto + QLatin1Char(' ') + mensaje);
    if (!valor.isEmpty())
        texto = vb::Trim(texto + QStringLiteral(" '") + valor + QLatin1Char('\''));
    return vb::Trim(texto).isEmpty() ? QString() : texto;
}

// Fills the window texts, the printer list and then the tree, one node per group with its errors
// beneath. Work on a group is split into trapped steps, so an error inside one is caught there and
// not thrown out of the load.
void F_ARBOL_ERRORES::Cargar()
{
    vb::Trap trap(QStringLiteral("Form Load"));
    trap.step([&] {
        if (objGestorMensajes)
            objGestorMensajes->CargarMensajes(this, QStringLiteral("M_LISTA_ERRORES"));
    });
    trap.step([&] { CargarComboImpresoras(); });

    const auto texto = [&](const char* codigo) {
        return objGestorMensajes ? objGestorMensajes->strMensaje(QString::fromLatin1(codigo)) : QString();
    };
    // The load lets messages run, so the user may close the window meanwhile, which lets go of
    // the groups: the load keeps its own hold on them and stops once the window is closed.
    const kv::CollectionPtr errores = colErrores;
    F_AVANCE avance;
    const int grupos = errores ? errores->count() : 0;
    avance.lngMaximo = grupos;
    avance.lngMinimo = 1;
    avance.lngIncremento = 1;
    avance.setStrTitulo(texto("M_CARGA_ERRORES"));
    avance.setStrCancelar(texto("M_CANCELAR"));
    avance.Mostrar();
    const QString espere = texto("M_ESPERE");

    // A child finds its parent here, so a parent group must come before its children in the
    // collection. Folding the keys makes the match ignore case. If a key occurs twice, later
    // children hang from the newer node.
    QHash<QString, QTreeWidgetItem*> nodos; // by case-folded group key
    int cuenta = 0;
    for (int i = 1; i <= grupos; ++i) {
        ++cuenta;
        avance.Avanzar(espere);
        // Tested before the group is added, so at most kMaximoGrupos groups are taken.
        if (cuenta > kMaximoGrupos)
            break;
        DejarCorrerMensajes();
        // Must follow the event run above, since that is when a click can close the window.
        if (!isVisible())
            break;
        clsGrupoErroresPtr g;
        // An entry that cannot be read as a group, or is null, is passed over.
        if (!trap.step([&] { g = errores->item(i).toObjectAs<clsGrupoErrores>(); }) || !g)
            continue;
        QTreeWidgetItem* nodo = nullptr;
        // If the named parent is missing, the error leaves nodo null, and the steps below refuse
        // to attach anything to it.
        trap.step([&] {
            QTreeWidgetItem* padre = nullptr;
            if (!g->strClavePadre.isEmpty()) {
                padre = nodos.value(g->strClavePadre.toCaseFolded());
                if (!padre)
                    sinNodo(g->strClavePadre);
            }
            nodo = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(m_arbol);
            nodo->setText(0, g->strDescripcion);
            nodos.insert(g->strClave.toCaseFolded(), nodo);
            // The listing follows this list and not the tree, so it prints the nodes in the order
            // they were loaded.
            m_ordenCarga.append(nodo);
        });
        trap.step([&] {
            if (!nodo)
                sinNodo(g->strClave);
            nodo->setExpanded(g->booDesplegado);
            // A group's own picture number wins. Without one, a nested group gets the notebook and
            // a top-level group gets no icon.
            const int imagenGrupo = g->intImagen();
            if (imagenGrupo >= 1)
                nodo->setIcon(0, imagen(imagenGrupo));
            else if (nodo->parent())
                nodo->setIcon(0, imagen(2));
        });
        for (const kv::Variant& v : *g->colErrores) {
            trap.step([&] {
                const auto item = v.toObjectAs<kv::Collection>();
                // An error entry may have fewer than three items; the missing ones count as empty
                // text. The items are message, field and value, in the order strLineaError takes
                // them.
                const auto parte = [&](int n) { return item->count() >= n ? vb::CStr(item->item(n)) : QString(); };
                const QString linea = strLineaError(parte(1), parte(2), parte(3));
                if (linea.isEmpty())
                    return;
                if (!nodo)
                    sinNodo(g->strClave);
                auto* error = new QTreeWidgetItem(nodo);
                error->setText(0, linea);
                error->setIcon(0, imagen(1));
                m_ordenCarga.append(error);
            });
            // A single group can hold many errors, so events run here as well; a close during this
            // loop is noticed at the next group.
            DejarCorrerMensajes();
        }
    }
    // Reached after an early break too, so the progress window does not outlive the load.
    avance.Descargar(true);
}

void F_ARBOL_ERRORES::CargarComboImpresoras()
{
    try {
        m_cboImpresoras->clear();
        const QString actual = vb::UCase(vb::Trim(kvw::strImpresoraActual(printer())));
        for (const QString& nombre : kvw::ImpresorasDisponibles()) {
            m_cboImpresoras->addItem(nombre);
            // Names are compared trimmed and in upper case. If none matches the current printer,
            // the first entry stays selected, as Qt selects the first item added to an empty
            // combo.
            if (vb::UCase(vb::Trim(nombre)) == actual)
                m_cboImpresoras->setCurrentIndex(m_cboImpresoras->count() - 1);
        }
    } catch (...) {
    }
    // Done outside the try so that the button matches the list even when filling it failed
    // part-way.
    m_cmdImprimir->setEnabled(m_cboImpresoras->count() > 0);
}

// Looks the chosen name up in the present printer list again, so a printer that has gone since the
// combo was filled is not selected.
void F_ARBOL_ERRORES::SeleccionarImpresora()
{
    if (m_cboImpresoras->currentIndex() < 0)
        return;
    const QString elegida = vb::UCase(vb::Trim(m_cboImpresoras->currentText()));
    for (const QString& nombre : kvw::ImpresorasDisponibles())
        if (vb::UCase(vb::Trim(nombre)) == elegida)
            kvw::booSeleccionarImpresora(printer(), nombre);
}

// ---- The listing -------------------------------------------------------------------------------

int F_ARBOL_ERRORES::CalcularPosicionCorte(const QString& texto, int ancho)
{
    // Returns how many characters to keep, counting the blank itself: "uno dos tres" with width 9
    // gives 8, which keeps "uno dos ". With no blank within the width the result stays at ancho
    // and the word is cut.
    int corte = ancho;
    vb::Trap(QStringLiteral("Calcular Posición corte")).step([&] {
        for (int i = std::min(ancho, static_cast<int>(texto.size())); i >= 1; --i)
            if (texto[i - 1] == QLatin1Char(' ')) {
                corte = i;
                return;
            }
    });
    return corte;
}

QStringList F_ARBOL_ERRORES::SepararEnTrozos(const QString& texto, int ancho)
{
    QStringList trozos;
    vb::Trap(QStringLiteral("Separar en Trozos")).step([&] {
        // A width below 1 would never end the splitting.
        const int w = std::max(ancho, 1);
        QString resto = texto;
        // A remainder of exactly w characters is split once more, so the last piece is shorter
        // than w and can be empty. Each cut is at least 1, which makes the loop end.
        while (resto.size() >= w) {
            const int corte = CalcularPosicionCorte(resto, w);
            trozos.append(resto.left(corte));
            resto = resto.mid(corte);
        }
        trozos.append(resto);
    });
    return trozos;
}

// Turns the loaded nodes into text lines of limited width, indented by level. Past kMaximoNodos
// nodes it adds a notice and stops.
QStringList F_ARBOL_ERRORES::lineasListado() const
{
    QStringList lineas;
    int anterior = 0;
    int cuenta = 0;
    for (const QTreeWidgetItem* nodo : m_ordenCarga) {
        if (++cuenta > kMaximoNodos) {
            lineas.append(QStringLiteral(
                "---------- Listado truncado por excesivo número de líneas -------------"));
            break;
        }
        const int n = nivel(nodo);
        // Coming back to a shallower level leaves a blank line, which separates the groups on
        // paper.
        if (n < anterior)
            lineas.append(QStringLiteral(" "));
        anterior = n;
        const QString sangria(2 * n, QLatin1Char(' '));
        const QString linea = sangria + nodo->text(0);
        if (linea.size() <= kAnchoLinea) {
            lineas.append(linea);
            continue;
        }
        // InStr counts from 1 and gives 0 for no match, so c + 1 is the indent that puts further
        // lines under the message. In "  NIF: Valor" the colon is at 6, c becomes 7, and seven
        // blanks lead to the column of "V".
        int c = vb::InStr(linea, QStringLiteral(":"));
        if (c > 0)
            ++c;
        // Without a colon, or with one so far right that little room would be left, further lines
        // fall back to the node's own indent.
        if (c == 0 || c >= 105)
            c = sangria.size();
        const int corte = CalcularPosicionCorte(linea, kAnchoLinea);
        lineas.append(linea.left(corte));
        // The pieces are cut to the width less the indent that is put back in front of them, so
        // the whole line stays within kAnchoLinea.
        for (const QString& trozo : SepararEnTrozos(linea.mid(corte), kAnchoLinea - c))
            lineas.append(QString(c, QLatin1Char(' ')) + vb::Trim(trozo));
    }
    return lineas;
}

QStringList F_ARBOL_ERRORES::ImprimirCabeceras(int pagina, int paginas, const QDateTime& ahora) const
{
    QStringList out;
    vb::Trap(QStringLiteral("Imprimir Cabeceras")).step([&] {
        // Without a message loader the headings are in Spanish; with one, any language other than
        // "C" gives the Basque labels.
        const bool castellano = !objGestorMensajes || vb::UCase(vb::Trim(objGestorMensajes->strIdioma)) == QLatin1String("C");
        const auto etiqueta = [&](const char* cas, const char* eus) {
            // Padding each label to six places on the left lines up the values that follow.
            return QString::fromUtf8(castellano ? cas : eus).rightJustified(6, QLatin1Char(' '));
        };
        const QString b90(90, QLatin1Char(' '));
        QString titulo = vb::Trim(windowTitle()).left(70);
        // The title is cut and filled to exactly 70 places: 5 + 70 + 15 = 90 puts the time label
        // in the same column as the labels after b90.
        titulo = titulo.leftJustified(70, QLatin1Char(' '));
        out << QString(125, QLatin1Char('_')) << QString(125, QLatin1Char(' '))
            << b90 + etiqueta("Fecha", "Data") + QLatin1Char(' ') + ahora.toString(QStringLiteral("dd/MM/yyyy"))
            << QString(5, QLatin1Char(' ')) + titulo + QString(15, QLatin1Char(' ')) + etiqueta("Hora", "Ordua")
                   + QLatin1Char(' ') + ahora.toString(QStringLiteral("HH:mm:ss"))
            << b90 + etiqueta("Página", "Orria") + QLatin1Char(' ') + QString::number(pagina) + QLatin1Char('/')
                   + QString::number(paginas)
            << b90 + etiqueta("Modelo", "Eredua") + QLatin1Char(' ') + vb::Trim(m_strModelo)
            << QString(125, QLatin1Char('_')) << QString(125, QLatin1Char(' '));
    });
    return out;
}

QList<QStringList> F_ARBOL_ERRORES::paginasListado(const QDateTime& ahora) const
{
    const QStringList lineas = lineasListado();
    // Rounds up, so a part-filled last page counts. The total is needed before the first page is
    // built because each heading prints page/total. Heading lines are not counted in
    // kLineasPorPagina.
    const int total = static_cast<int>(lineas.size() / kLineasPorPagina + (lineas.size() % kLineasPorPagina ? 1 : 0));
    QList<QStringList> paginas;
    for (int i = 0; i < lineas.size(); ++i) {
        // The heading opens the page, so last() has a page to append to. With no lines there are
        // no pages either.
        if (i % kLineasPorPagina == 0)
            paginas.append(ImprimirCabeceras(static_cast<int>(paginas.size()) + 1, total, ahora));
        paginas.last().append(lineas[i]);
    }
    return paginas;
}

void F_ARBOL_ERRORES::Imprimir()
{
    platform::setBusyPointer(true);
    if (m_cboImpresoras->count() > 0) {
        vb::Trap trap(QString{});
        // The printer is chosen first so that the orientation set next applies to it.
        trap.quiet([&] { SeleccionarImpresora(); });
        kvw::PrinterObject& p = printer();
        trap.quiet([&] { p.setOrientation(kvw::PrinterObject::vbPRORPortrait); });
        // The time is read once, so all pages of a printout carry the same date and hour.
        const QList<QStringList> paginas = paginasListado(reloj());
        for (int i = 0; i < paginas.size(); ++i) {
            // A page break goes between pages and not before the first, which would otherwise come
            // out blank.
            if (i > 0)
                trap.quiet([&] { p.NewPage(); });
            for (const QString& linea : paginas[i])
                kun::ImprimirCadena(p, false, linea, lngTamaLetraListado);
        }
        // With no pages nothing has been sent, so no document is ended.
        if (!paginas.isEmpty())
            trap.quiet([&] { p.EndDoc(); });
    }
    platform::setBusyPointer(false);
}

} // namespace gpre
