// The sort-order dialog of the list control.
#include "frmListaOrdenar.h"

#include "NucleoLista.h"
#include "TextosLista.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace listctl {

namespace {

// Each entry keeps its database field and, in the order, its direction (1 ascending, 2
// descending, 0 none).
constexpr int kCampo = Qt::UserRole;
constexpr int kDireccion = Qt::UserRole + 1;
// Private format that carries the database field of a dragged entry. The label travels beside it
// as plain text, but a drop is acted on only when this format is present.
const QString kMimeCampo = QStringLiteral("application/x-tercio-campo");

// A list whose entries are dragged as their label and field, and which hands a drop to the
// dialog instead of moving rows itself.
class ListaArrastre final : public QTreeWidget {
public:
    explicit ListaArrastre(QWidget* padre)
        : QTreeWidget(padre)
    {
        setRootIsDecorated(false);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        // With a copy as the default action the view does not delete the dragged rows after the
        // drop; the dialog moves entries itself.
        setDefaultDropAction(Qt::CopyAction);
        setColumnCount(1);
    }

    // Receives the field dropped, the widget the drag began in (null when it came from another
    // program) and the entry under the pointer (null over the empty area).
    std::function<void(const QString& campo, QWidget* origen, QTreeWidgetItem* destino)> alSoltar;

protected:
    QStringList mimeTypes() const override { return { QStringLiteral("text/plain"), kMimeCampo }; }
    // Only the first of the dragged entries is packed, so dragging a selection of three moves one;
    // the arrow buttons are the way to move several. The drag takes ownership of the returned
    // object.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& entradas) const override
    {
        auto* datos = new QMimeData;
        if (!entradas.isEmpty()) {
            datos->setText(entradas.first()->text(0));
            datos->setData(kMimeCampo, entradas.first()->data(0, kCampo).toString().toUtf8());
        }
        return datos;
    }
    // Every drag is accepted while it hovers, bypassing the base class's checks of format and
    // target. The decision falls in dropEvent, which passes nothing on when the field is empty.
    void dragEnterEvent(QDragEnterEvent* e) override { e->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* e) override { e->acceptProposedAction(); }
    void dropEvent(QDropEvent* e) override
    {
        const QMimeData* datos = e->mimeData();
        const QString campo = datos->hasFormat(kMimeCampo) ? QString::fromUtf8(datos->data(kMimeCampo)) : QString();
        auto* origen = qobject_cast<QWidget*>(e->source());
        QTreeWidgetItem* destino = itemAt(e->position().toPoint());
        // A copy: the dialog moves the entry; the dragged list must not remove it again.
        e->setDropAction(Qt::CopyAction);
        e->accept();
        if (alSoltar && !campo.isEmpty())
            alSoltar(campo, origen, destino);
    }
};

// Removes the highlight only; the entries stay in the list.
void eliminarSeleccion(QTreeWidget* lista)
{
    try {
        lista->clearSelection();
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbInformation,
                         QStringLiteral("Eliminar Seleccion"));
    }
}

} // namespace

// Builds two lists side by side: the columns still free on the left, the chosen sort order on the
// right, where the row position is the priority. Arrows, drops, double click and pop-up menu all
// change the entries of these two lists directly; the entries themselves are the working state,
// holding field and direction. Nothing reaches Orden until the accept button reads the right-hand
// list. Form_Load must run before showing, as captions and entries are set there.
frmListaOrdenar::frmListaOrdenar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListaOrdenar"));
    setModal(true);
    auto* rejilla = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        m_lbl[i] = new QLabel(this);
        m_lbl[i]->setObjectName(QStringLiteral("lblOrdenar%1").arg(i));
        QFont negrita = m_lbl[i]->font();
        negrita.setBold(true);
        m_lbl[i]->setFont(negrita);
        m_lbl[i]->setWordWrap(true);
        m_lbl[i]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // Room for a caption wrapped on three lines (the Basque ones are long).
        m_lbl[i]->setMinimumHeight(QFontMetrics(negrita).lineSpacing() * 3 + 2);
    }
    // The local pointers keep the derived type, which is needed to set alSoltar below; the members
    // see both lists as plain tree widgets.
    auto* campos = new ListaArrastre(this);
    auto* orden = new ListaArrastre(this);
    m_campos = campos;
    m_orden = orden;
    m_campos->setObjectName(QStringLiteral("lvCampos"));
    m_orden->setObjectName(QStringLiteral("lvOrden"));
    m_campos->setMinimumSize(190, 200);
    m_orden->setMinimumSize(190, 200);
    // The drop target is ignored here, since the free columns are kept sorted and a position would
    // have no meaning.
    campos->alSoltar = [this](const QString& campo, QWidget* origen, QTreeWidgetItem*) { SoltarEnCampos(campo, origen); };
    orden->alSoltar = [this](const QString& campo, QWidget* origen, QTreeWidgetItem* destino) {
        SoltarEnOrden(campo, origen, destino);
    };

    auto* flechas = new QVBoxLayout();
    flechas->addStretch();
    const QStyle* estilo = style();
    // The icons must keep the sequence of the cases in cmdOrden_Click: 0 moves all to the order, 1
    // the selected ones, 2 takes the selected ones back, 3 takes all back.
    const QStyle::StandardPixmap imagenes[4]
        = { QStyle::SP_MediaSkipForward, QStyle::SP_MediaSeekForward, QStyle::SP_MediaSeekBackward,
            QStyle::SP_MediaSkipBackward };
    for (int i = 0; i < 4; ++i) {
        m_flechas[i] = new QToolButton(this);
        m_flechas[i]->setObjectName(QStringLiteral("cmdOrden%1").arg(i));
        m_flechas[i]->setIcon(estilo->standardIcon(imagenes[i]));
        m_flechas[i]->setFixedSize(30, 24);
        flechas->addWidget(m_flechas[i]);
        connect(m_flechas[i], &QToolButton::clicked, this, [this, i] { cmdOrden_Click(i); });
    }
    flechas->addStretch();

    auto* botones = new QVBoxLayout();
    for (int i = 0; i < 2; ++i) {
        m_botones[i] = new QPushButton(this);
        m_botones[i]->setObjectName(QStringLiteral("cmdOrdenar%1").arg(i));
        botones->addWidget(m_botones[i]);
        connect(m_botones[i], &QPushButton::clicked, this, [this, i] { cmdOrdenar_Click(i); });
    }
    m_botones[0]->setDefault(true);
    botones->addStretch();

    rejilla->addWidget(m_lbl[0], 0, 0);
    rejilla->addWidget(m_lbl[1], 0, 2);
    rejilla->addWidget(m_campos, 1, 0);
    rejilla->addLayout(flechas, 1, 1);
    rejilla->addWidget(m_orden, 1, 2);
    rejilla->addLayout(botones, 0, 3, 2, 1);
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(2, 1);
    rejilla->setRowStretch(1, 1);

    setTabOrder(m_campos, m_flechas[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(m_flechas[i], m_flechas[i + 1]);
    setTabOrder(m_flechas[3], m_orden);
    setTabOrder(m_orden, m_botones[0]);
    setTabOrder(m_botones[0], m_botones[1]);

    // A click in one list clears the highlight in the other, so it is plain which entries the
    // arrows will move.
    connect(m_campos, &QTreeWidget::itemClicked, this, [this] {
        if (!m_orden->selectedItems().isEmpty())
            eliminarSeleccion(m_orden);
    });
    connect(m_orden, &QTreeWidget::itemClicked, this, [this] {
        if (!m_campos->selectedItems().isEmpty())
            eliminarSeleccion(m_campos);
    });
    // The double click carries no entry along; its first press has already selected the row, and
    // the handler works on the selection.
    connect(m_orden, &QTreeWidget::itemDoubleClicked, this, [this] { lvOrden_DblClick(); });
    m_orden->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_orden, &QWidget::customContextMenuRequested, this, [this] { lvOrden_BotonDerecho(); });
    // The header reports clicks only once its sections are clickable, which setSortingEnabled in
    // Form_Load brings about.
    connect(m_campos->header(), &QHeaderView::sectionClicked, this, [this] { lvCampos_ColumnClick(); });
}

// Asks for a direction, by elegirDireccion if one is set and otherwise by a pop-up at the mouse
// pointer. The choice is remembered: after descending was picked once, a dismissed pop-up returns
// 2 and the caller goes ahead with it. Callers still check for a result below 1, which means there
// is no direction to use.
int frmListaOrdenar::intDireccionMenu()
{
    int elegida = elegirDireccion ? elegirDireccion() : 0;
    if (!elegirDireccion) {
        QMenu menu(this);
        QAction* asc = menu.addAction(strTextoDireccion(1));
        menu.addSeparator();
        QAction* desc = menu.addAction(strTextoDireccion(2));
        QAction* accion = menu.exec(QCursor::pos());
        // A dismissed menu returns null, which equals neither action and so gives 0.
        elegida = accion == asc ? 1 : accion == desc ? 2 : 0;
    }
    // A dismissed pop-up keeps the direction chosen last.
    if (elegida == 1 || elegida == 2)
        m_intTipoOrden = elegida;
    return m_intTipoOrden;
}

// Reads the public fields, so the language, the column definitions, the sortable labels and the
// present order must be set first. When booOrdenEstablecido is true, Orden is dereferenced and
// must not be null. Both lists are emptied at the start, so a second call does not double the
// entries.
void frmListaOrdenar::Form_Load()
{
    try {
        for (QTreeWidget* lista : { m_campos, m_orden })
            lista->clear();
        Rotular();
        // From here on an entry added to the free columns goes to its sorted place, including
        // those moved back later. The order list is left unsorted because its row sequence is the
        // result.
        m_campos->setSortingEnabled(true);
        m_campos->sortByColumn(0, Qt::AscendingOrder);
        m_camposAscendente = true;

        const QList<QPair<QString, QString>> ofrecidos = colOfrecidos();
        if (!booOrdenEstablecido) {
            for (const auto& [etiqueta, campo] : ofrecidos)
                m_campos->addTopLevelItem(nuevaEntrada(etiqueta, campo, 0));
        } else {
            // Example: the order holds A DESC and X ASC, and the offered fields are A and B. A
            // goes to the right with direction 2, B to the left, and X appears in neither list, so
            // accepting the dialog leaves X out of the new order.
            QSet<QString> enOrden;
            for (const kv::Variant& v : *Orden) {
                const kv::CollectionPtr entrada = v.toObjectAs<kv::Collection>();
                const QString campo = vb::CStr(entrada->item(QStringLiteral("CAMPO")));
                const QString tipo = vb::CStr(entrada->item(QStringLiteral("TIPO_ORDEN")));
                for (const auto& [etiqueta, campoBD] : ofrecidos) {
                    if (campoBD != campo)
                        continue;
                    // The comparison is case-sensitive. Another text gives 0: the entry shows no
                    // arrow, and accepting writes it as ascending.
                    const int direccion = tipo == QLatin1String("ASC") ? 1 : tipo == QLatin1String("DESC") ? 2 : 0;
                    m_orden->addTopLevelItem(nuevaEntrada(etiqueta, campoBD, direccion));
                    enOrden.insert(campoBD);
                    // One order entry gives one row: when two columns share a field, the first
                    // label is used, and the set of placed fields keeps the other column out of
                    // the left-hand list.
                    break;
                }
            }
            for (const auto& [etiqueta, campo] : ofrecidos)
                if (!enOrden.contains(campo))
                    m_campos->addTopLevelItem(nuevaEntrada(etiqueta, campo, 0));
        }
        adjustSize();
        if (const QScreen* pantalla = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
            const QRect zona = pantalla->availableGeometry();
            // Centred on the free area of the parent's screen, ten pixels lower. The area's own x
            // and y are added because a second screen does not begin at 0. The size has to be
            // settled beforehand by adjustSize.
            move(zona.x() + (zona.width() - width()) / 2, zona.y() + (zona.height() - height()) / 2 + 10);
        }
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbInformation,
                         QStringLiteral("Carga de Pantalla"));
    }
}

// Each caption number is shifted by the language offset: with an offset of 100 the title comes
// from text 210 instead of 110.
void frmListaOrdenar::Rotular()
{
    setWindowTitle(strTextoLista(110 + intIdioma));
    m_botones[0]->setText(strTextoLista(108 + intIdioma));
    m_botones[1]->setText(strTextoLista(109 + intIdioma));
    m_lbl[0]->setText(strTextoLista(111 + intIdioma));
    m_lbl[1]->setText(strTextoLista(112 + intIdioma));
    for (QTreeWidget* lista : { m_campos, m_orden })
        lista->setHeaderLabels({ strTextoLista(113 + intIdioma) });
}

QString frmListaOrdenar::strTextoDireccion(int direccion) const
{
    return strTextoLista((direccion == 1 ? 114 : 115) + intIdioma);
}

// The offered columns: a label among CamposOrdenables; each keeps its field.
QList<QPair<QString, QString>> frmListaOrdenar::colOfrecidos() const
{
    QList<QPair<QString, QString>> ofrecidos;
    for (const ControlListaPtr& d : colDefinicion) {
        if (!CamposOrdenables.contains(d->strEtiqueta))
            continue;
        // An unlabelled column would give a blank row, so it is left out even if the sortable
        // labels contain an empty text.
        if (!d->strEtiqueta.isEmpty())
            ofrecidos.append({ d->strEtiqueta, d->strOrigenDato });
    }
    return ofrecidos;
}

// The entry is created without a parent; the caller must add it to a list, which then owns it.
QTreeWidgetItem* frmListaOrdenar::nuevaEntrada(const QString& etiqueta, const QString& campo, int direccion)
{
    auto* e = new QTreeWidgetItem(QStringList{ etiqueta });
    e->setData(0, kCampo, campo);
    e->setFlags(e->flags() | Qt::ItemIsDragEnabled);
    marcar(e, direccion);
    return e;
}

// Direction and arrow are changed together here, so the icon on show always agrees with the value
// read on accepting. A direction of 0 removes the arrow.
void frmListaOrdenar::marcar(QTreeWidgetItem* entrada, int direccion)
{
    entrada->setData(0, kDireccion, direccion);
    entrada->setIcon(0, direccion == 1   ? style()->standardIcon(QStyle::SP_ArrowUp)
                            : direccion == 2 ? style()->standardIcon(QStyle::SP_ArrowDown)
                                             : QIcon());
}

// The moved entries go to the end of the order, that is, to the lowest priority, and all get the
// same direction. Each is built anew and the old one deleted, so the caller's pointers are invalid
// afterwards.
void frmListaOrdenar::moverAOrden(const QList<QTreeWidgetItem*>& entradas, int direccion)
{
    for (QTreeWidgetItem* e : entradas) {
        m_orden->addTopLevelItem(nuevaEntrada(e->text(0), e->data(0, kCampo).toString(), direccion));
        // Deleting an entry also takes it out of its list. It comes last because the new entry is
        // filled from the old one.
        delete e;
    }
}

// The way back drops the direction: an entry moved to the order again gets a newly chosen one.
void frmListaOrdenar::moverACampos(const QList<QTreeWidgetItem*>& entradas)
{
    for (QTreeWidgetItem* e : entradas) {
        m_campos->addTopLevelItem(nuevaEntrada(e->text(0), e->data(0, kCampo).toString(), 0));
        delete e;
    }
}

// The entries of a list in the order shown.
static QList<QTreeWidgetItem*> entradas(const QTreeWidget* lista, bool soloSeleccionadas)
{
    // The result is a separate list of pointers, so callers can delete or move entries while going
    // through it. Walking the rows by index gives the order on screen, which selectedItems does
    // not promise.
    QList<QTreeWidgetItem*> r;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (!soloSeleccionadas || lista->topLevelItem(i)->isSelected())
            r.append(lista->topLevelItem(i));
    return r;
}

void frmListaOrdenar::cmdOrden_Click(int indice)
{
    switch (indice) {
    case 0:
    case 1: {
        const QList<QTreeWidgetItem*> mover = entradas(m_campos, indice == 1);
        // With nothing to move, the user is not asked for a direction.
        if (mover.isEmpty())
            break;
        const int direccion = intDireccionMenu();
        if (direccion >= 1)
            moverAOrden(mover, direccion);
        break;
    }
    case 2:
    case 3:
        moverACampos(entradas(m_orden, indice == 2));
        break;
    default:
        break;
    }
    // Both highlights are cleared after every arrow, even when nothing was moved, so the next
    // press needs a fresh selection.
    eliminarSeleccion(m_campos);
    eliminarSeleccion(m_orden);
}

// One question serves the whole selection: every selected entry gets the chosen direction. Without
// a selection no menu appears.
void frmListaOrdenar::lvOrden_BotonDerecho()
{
    const QList<QTreeWidgetItem*> seleccion = entradas(m_orden, true);
    if (seleccion.isEmpty())
        return;
    const int direccion = intDireccionMenu();
    if (direccion < 1)
        return;
    for (QTreeWidgetItem* e : seleccion)
        marcar(e, direccion);
}

void frmListaOrdenar::lvOrden_DblClick()
{
    for (QTreeWidgetItem* e : entradas(m_orden, true)) {
        const int d = e->data(0, kDireccion).toInt();
        // 3 - d swaps the two directions: 1 becomes 2 and 2 becomes 1. An entry without a
        // direction is passed over, since 0 would become 3.
        if (d == 1 || d == 2)
            marcar(e, 3 - d);
    }
}

// The flag holds the direction on show; Form_Load sets it to ascending, so the first click on the
// header sorts descending.
void frmListaOrdenar::lvCampos_ColumnClick()
{
    m_camposAscendente = !m_camposAscendente;
    m_campos->sortByColumn(0, m_camposAscendente ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Finds the first entry whose field matches exactly, upper and lower case included; null when
// there is none.
QTreeWidgetItem* frmListaOrdenar::buscarCampo(QTreeWidget* lista, const QString& campo) const
{
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->data(0, kCampo).toString() == campo)
            return lista->topLevelItem(i);
    return nullptr;
}

// Only drags from the order list count. A drop that began in the free columns themselves changes
// nothing, as their sequence comes from sorting.
void frmListaOrdenar::SoltarEnCampos(const QString& campo, QWidget* origen)
{
    if (origen != m_orden)
        return;
    if (QTreeWidgetItem* e = buscarCampo(m_orden, campo))
        moverACampos({ e });
}

// Two cases: a drag within the order list changes priorities, while one from the free columns
// appends its entry at the end as ascending, without a question and wherever it was dropped.
void frmListaOrdenar::SoltarEnOrden(const QString& campo, QWidget* origen, QTreeWidgetItem* destino)
{
    if (origen == m_orden) {
        // The current entry is normally the one being dragged, and it is preferred because a
        // search by field would find the first of two rows with the same field. The search is used
        // when the current entry holds another field.
        QTreeWidgetItem* arrastrada = m_orden->currentItem();
        if (!arrastrada || arrastrada->data(0, kCampo).toString() != campo)
            arrastrada = buscarCampo(m_orden, campo);
        // Dropping on the empty area below the rows leaves the order as it was.
        if (!arrastrada || !destino)
            return;
        // ReordenarLista counts rows from 1, the tree widget from 0.
        ReordenarLista(m_orden->indexOfTopLevelItem(arrastrada) + 1, m_orden->indexOfTopLevelItem(destino) + 1);
        return;
    }
    if (QTreeWidgetItem* e = buscarCampo(m_campos, campo))
        moverAOrden({ e }, 1);
}

// Moves a row so that it ends at position destino. With A, B, C, moving 1 to 3 gives B, C, A, and
// moving 3 to 1 gives C, A, B. Positions outside 1 to n, or two equal ones, change nothing.
void frmListaOrdenar::ReordenarLista(int origen, int destino)
{
    try {
        const int n = m_orden->topLevelItemCount();
        if (origen < 1 || origen > n || destino < 1 || destino > n || origen == destino)
            return;
        // Taking the entry out hands it to this method without deleting it; the insertion gives it
        // back to the list. The target counts rows after the removal, which is why a move
        // downwards lands below the entry dropped on.
        QTreeWidgetItem* e = m_orden->takeTopLevelItem(origen - 1);
        m_orden->insertTopLevelItem(destino - 1, e);
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbInformation,
                         QStringLiteral("Reordenar Lista"));
    }
}

void frmListaOrdenar::cmdOrdenar_Click(int indice)
{
    QCoreApplication::processEvents();
    // Cleared first and set again only at the very end, so cancelling, a refused entry or an error
    // all leave it false.
    booAceptar = false;
    if (indice != 0) {
        reject();
        return;
    }
    try {
        // Each entry names its own field; an entry without a direction sorts ascending.
        auto nuevo = kv::Collection::create();
        // The entries are read from top to bottom, so the first row is handed over first. An empty
        // list is accepted too and gives an empty order.
        for (QTreeWidgetItem* e : entradas(m_orden, false)) {
            const QString direccion = e->data(0, kDireccion).toInt() == 2 ? QStringLiteral("DESC") : QStringLiteral("ASC");
            // A refused entry ends the attempt with the dialog still open. Orden keeps its old
            // value, because the new order is collected in a separate collection until all entries
            // are through.
            if (!booEstablecerOrden(e->data(0, kCampo).toString(), *nuevo, direccion))
                return;
        }
        Orden = nuevo;
        booAceptar = true;
        accept();
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbInformation,
                         QStringLiteral("Acción"));
    }
}

// Gives the labels in the order shown. Only the order list adds the direction, as in "Nombre
// DESC"; an entry with direction 0 gives its label alone.
QStringList frmListaOrdenar::textos(const QTreeWidget* lista) const
{
    QStringList r;
    for (const QTreeWidgetItem* e : entradas(lista, false)) {
        const int d = e->data(0, kDireccion).toInt();
        r << e->text(0) + (lista == m_orden && d == 1 ? QStringLiteral(" ASC") : lista == m_orden && d == 2 ? QStringLiteral(" DESC") : QString());
    }
    return r;
}

} // namespace listctl
