// The code and description pick list window.
#include "F_LISTA.h"

#include "Controles.h"
#include "FlexGrid.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace roza {

namespace {

// Builds the pick list window, fills it once and hands the user's choice back through public
// members. The constructor creates and wires the controls without data; the caller then sets the
// input members, and the first show runs Cargar, which picks the language, sizes the columns and
// fills the grid, so inputs changed after that have no effect. A click on a sort option goes to
// Ordenar and a user's move in the grid to SeleccionCambiada. Both buttons and a double click end
// in Pulsar, which writes booAceptar, strCodigo and strDescripcion before the window closes.
struct Textos {
    const char* aceptar;
    const char* cancelar;
    const char* porCodigo;
    const char* porDescripcion;
};

const Textos kCastellano{"&Aceptar", "&Cancelar", "Ordenar por código", "Ordenar por descripción"};
const Textos kEuskera{"&Onartu", "&Utzi", "Ordenatu kodearen arabera", "Ordenatu deskripzioaren arabera"};

} // namespace

F_LISTA::F_LISTA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_grdLista(new FlexGrid(this))
{
    setObjectName(QStringLiteral("F_LISTA"));
    setSizeGripEnabled(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(fondo);
    setAutoFillBackground(true);

    m_grdLista->setObjectName(QStringLiteral("grdLista"));
    // Dropping the header turns its row into a data row, so the new grid's single data row becomes
    // two; setRows(1) must follow to get back to one blank row, which Cargar counts on.
    m_grdLista->setFixedRows(0);
    m_grdLista->setCols(2);
    m_grdLista->setRows(1);
    m_grdLista->horizontalHeader()->setStretchLastSection(false);

    for (int i = 0; i < 2; ++i) {
        m_opt[i] = new QRadioButton(this);
        m_opt[i]->setObjectName(QStringLiteral("opt%1").arg(i));
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("cmd%1").arg(i));
        m_cmd[i]->setMinimumWidth(intTwipsAPixeles(1155, this));
    }
    m_opt[0]->setChecked(true);
    m_cmd[0]->setDefault(true);
    m_cmd[0]->setAutoDefault(true);

    auto* opciones = new QVBoxLayout;
    opciones->setSpacing(0);
    opciones->addWidget(m_opt[0]);
    opciones->addWidget(m_opt[1]);
    auto* pie = new QHBoxLayout;
    pie->addLayout(opciones);
    pie->addStretch(1);
    pie->addWidget(m_cmd[0], 0, Qt::AlignBottom);
    pie->addWidget(m_cmd[1], 0, Qt::AlignBottom);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(7, 6, 7, 7);
    principal->addWidget(m_grdLista, 1);
    principal->addLayout(pie);

    RegistroControles& registro = RegistroControles::de(this);
    registro.registrar(QStringLiteral("grdLista"), m_grdLista);
    for (int i = 0; i < 2; ++i) {
        registro.registrar(QStringLiteral("opt"), i, m_opt[i]);
        registro.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
    }
    // Qt's default tab order is creation order, which here would alternate options and buttons.
    setTabOrder(m_grdLista, m_opt[0]);
    setTabOrder(m_opt[0], m_opt[1]);
    setTabOrder(m_opt[1], m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);

    resize(intTwipsAPixeles(5460, this), intTwipsAPixeles(3540, this));

    for (int i = 0; i < 2; ++i) {
        connect(m_opt[i], &QRadioButton::clicked, this, [this, i] { Ordenar(i); });
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    connect(m_grdLista, &FlexGrid::SelChange, this, &F_LISTA::SeleccionCambiada);
    connect(m_grdLista, &FlexGrid::DblClick, this, [this] { Pulsar(0); });
}

F_LISTA::~F_LISTA() = default;

void F_LISTA::showEvent(QShowEvent* event)
{
    // Filling comes before the base handler, so the window first appears with its contents and
    // final size.
    Cargar();
    QDialog::showEvent(event);
}

void F_LISTA::Cargar()
{
    if (m_cargada)
        return;
    // Set before the steps run, so a window shown again does not insert its rows twice, even when
    // a step failed.
    m_cargada = true;
    vb::Trap t(QStringLiteral("Load"));
    const QFontMetrics medida(m_grdLista->font());
    const auto anchoTexto = [&](const QString& texto) {
        return intPixelesATwips(medida.horizontalAdvance(vb::UCase(vb::Trim(texto))), this);
    };

    t.step([&] { setWindowTitle(QLatin1Char(' ') + strTitulo); });
    t.step([&] {
        const bool euskera = strIdioma == QLatin1String("E");
        // The measuring and filling steps read descriptions through this key, so it has to be
        // chosen first. The comparison is exact: "e" gives Spanish.
        m_strClaveDescripcion = euskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
        const Textos& tx = euskera ? kEuskera : kCastellano;
        m_cmd[0]->setText(QString::fromUtf8(tx.aceptar));
        m_cmd[1]->setText(QString::fromUtf8(tx.cancelar));
        m_opt[0]->setText(vb::Trim(strDescripcionOption1).isEmpty() ? QString::fromUtf8(tx.porCodigo)
                                                                    : strDescripcionOption1);
        m_opt[1]->setText(vb::Trim(strDescripcionOption2).isEmpty() ? QString::fromUtf8(tx.porDescripcion)
                                                                    : strDescripcionOption2);
    });

    int ancho = 3500;
    // A null list counts as an empty one.
    const int entradas = Lista ? Lista->count() : 0;
    t.step([&] {
        for (int i = 1; i <= entradas; ++i)
            ancho = std::max(ancho, anchoTexto(Lista->collection(i)->text(m_strClaveDescripcion)));
    });
    t.step([&] {
        m_grdLista->setColWidth(0, 1000);
        // Set before the rows go in, because each cell takes its column's code when its text is
        // written. 3 is centred and 0 is left, both at the top.
        m_grdLista->setColAlignment(0, 3);
        m_grdLista->setColWidth(1, ancho);
        m_grdLista->setColAlignment(1, 0);
        m_grdLista->setWordWrap(true);
    });
    for (int i = 1; i <= entradas; ++i)
        t.step([&] {
            const kv::CollectionPtr entrada = Lista->collection(i);
            const QString descripcion = entrada->text(m_strClaveDescripcion);
            // Inserting at i - 1 keeps the list's order and pushes the initial blank row down:
            // after three entries they fill rows 0 to 2 and the blank one is row 3.
            m_grdLista->AddItem(vb::CStr(entrada->item(QStringLiteral("CODIGO"))) + QLatin1Char('\t') + descripcion,
                                i - 1);
            // Normally the column already has the widest text's width; this widens it row by row
            // when the measuring step stopped at a failing entry.
            if (anchoTexto(descripcion) > m_grdLista->ColWidth(1))
                m_grdLista->setColWidth(1, anchoTexto(descripcion));
        });
    t.step([&] {
        if (entradas > 0) {
            // Takes out the blank row, now at index entradas. With no entries it has to stay,
            // since the grid refuses to lose its last data row, and accepting is disabled instead.
            m_grdLista->RemoveItem(entradas);
        } else {
            m_cmd[0]->setEnabled(false);
            m_grdLista->setEnabled(false);
        }
        m_grdLista->viewport()->update();
    });
    t.step([&] {
        m_opt[0]->setVisible(booOrdenable);
        m_opt[1]->setVisible(booOrdenable);
        // setChecked does not emit clicked, so the sort connected to the option does not run from
        // here and is called explicitly below.
        m_opt[0]->setChecked(true);
        // The chosen option's order holds from the start when the user may change it.
        if (booOrdenable && entradas > 0)
            Ordenar(0);
        else
            m_grdLista->setRow(0);
    });
    t.step([&] {
        // Each side is independent: with lngAncho 6000 and lngAlto 0 the width changes and the
        // height stays.
        if (lngAncho != 0 || lngAlto != 0)
            resize(lngAncho != 0 ? intTwipsAPixeles(lngAncho, this) : width(),
                   lngAlto != 0 ? intTwipsAPixeles(lngAlto, this) : height());
    });
}

void F_LISTA::Ordenar(int columna)
{
    try {
        m_grdLista->SortGenericAscending(columna);
        // After a sort the first row is selected, wherever the earlier choice went. The column
        // corner comes after setRow, which collapses it to the current column.
        m_grdLista->setCol(0);
        m_grdLista->setRow(0);
        m_grdLista->setColSel(m_grdLista->Cols() - 1);
        m_grdLista->setRowSel(0);
        m_grdLista->viewport()->update();
    } catch (const std::exception&) {
    }
}

void F_LISTA::SeleccionCambiada()
{
    try {
        const int fila = m_grdLista->RowSel();
        // Widens the user's cell to its whole row. These setters do not emit SelChange, so the
        // handler does not call itself.
        m_grdLista->setRow(fila);
        m_grdLista->setCol(0);
        m_grdLista->setColSel(m_grdLista->Cols() - 1);
    } catch (const std::exception&) {
    }
}

void F_LISTA::Pulsar(int index)
{
    try {
        booAceptar = false;
        strCodigo.clear();
        strDescripcion.clear();
        if (index == 0) {
            // A double click arrives here without passing through the button, so its disabled
            // state is checked again; the window then stays open with the results cleared.
            if (!m_cmd[0]->isEnabled())
                return;
            if (m_grdLista->RowSel() >= 0) {
                strCodigo = m_grdLista->TextMatrix(m_grdLista->RowSel(), 0);
                strDescripcion = m_grdLista->TextMatrix(m_grdLista->RowSel(), 1);
            }
            // Set after both texts have been read: if reading them throws, the window still closes
            // through accept() but booAceptar stays false, so that member tells whether there is a
            // choice.
            booAceptar = true;
        }
    } catch (const std::exception&) {
    }
    if (index == 0)
        accept();
    else
        reject();
}

} // namespace roza
