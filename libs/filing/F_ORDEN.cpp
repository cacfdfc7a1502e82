// F_ORDEN: the sort-order dialog.
#include "F_ORDEN.h"

#include "Controles.h"
#include "clsGesPresentacion.h"
#include "core/Error.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace gpre {

// Edits a manager's sort order in place through two lists: the sortable columns still free on the
// left, the order itself on the right. An arrow press goes to Pulsado, which changes colOrden of
// the manager passed in and then rebuilds both lists. Each row carries the 1-based position of its
// column in colCampos or colOrden; Pulsado works from those numbers, so they must be renewed after
// every change. Closing neither applies nor undoes anything: the opener reads booDatosModificados
// to decide whether to reload.
F_ORDEN::F_ORDEN(clsGesPresentacion& gestor, QWidget* parent)
    : QDialog(parent)
    , objGesPresentacion(&gestor)
    , m_cmdSalir(new QPushButton(this))
{
    setObjectName(QStringLiteral("F_ORDEN"));
    auto* fra = new QFrame(this);
    fra->setFrameShape(QFrame::StyledPanel);
    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("Fra"), fra);
    const char* flechas[4] = {">", ">>", "<", "<<"};
    auto* rejilla = new QGridLayout(fra);
    auto* centro = new QVBoxLayout;
    centro->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        m_lbl[i] = new QLabel(fra);
        m_lbl[i]->setWordWrap(true);
        m_lst[i] = new QListWidget(fra);
        m_lbl[i]->setBuddy(m_lst[i]);
        r.registrar(QStringLiteral("lbl"), i, m_lbl[i]);
        r.registrar(QStringLiteral("lst"), i, m_lst[i]);
        // The lists take grid columns 0 and 2, which leaves column 1 between them for the arrows.
        rejilla->addWidget(m_lbl[i], 0, i * 2);
        rejilla->addWidget(m_lst[i], 1, i * 2);
    }
    for (int i = 0; i < 4; ++i) {
        m_cmd[i] = new QPushButton(QString::fromLatin1(flechas[i]), fra);
        // Push buttons in a QDialog are auto-default, so without this Enter could press an arrow.
        m_cmd[i]->setAutoDefault(false);
        m_cmd[i]->setFixedWidth(roza::intTwipsAPixeles(435, this));
        r.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
        centro->addWidget(m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsado(i); });
    }
    centro->addStretch(1);
    rejilla->addLayout(centro, 1, 1);
    rejilla->setRowStretch(1, 1);
    roza::AsignarPropiedad(m_lbl[0], QStringLiteral("Tag"), QStringLiteral("M_LISTA_DISP"));
    roza::AsignarPropiedad(m_lbl[1], QStringLiteral("Tag"), QStringLiteral("M_LISTA_ORDEN"));
    roza::AsignarPropiedad(m_cmdSalir, QStringLiteral("Tag"), QStringLiteral("M_SALIR"));
    r.registrar(QStringLiteral("cmdSalir"), m_cmdSalir);
    connect(m_cmdSalir, &QPushButton::clicked, this, &QDialog::accept);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(fra, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch(1);
    abajo->addWidget(m_cmdSalir);
    principal->addLayout(abajo);
    resize(roza::intTwipsAPixeles(5490, this), roza::intTwipsAPixeles(4485, this));

    vb::Trap carga(QStringLiteral("Form Load"));
    carga.step([&] {
        if (gestor.objGestorMensajes)
            gestor.objGestorMensajes->CargarMensajes(this, QStringLiteral("M_FORM_ORDEN"));
    });
    carga.step([&] {
        CargarDisponibles();
        CargarOrden();
    });
    booDatosModificados = false;
}

// Lists the sortable columns whose name is not in colOrden yet. An exception ends the walk and
// leaves the rows added so far.
void F_ORDEN::CargarDisponibles()
{
    m_lst[0]->clear();
    try {
        const auto& g = *objGesPresentacion;
        int n = 0;
        for (const kv::Variant& v : *g.colCampos) {
            // Counted before the filters below, so that n stays the position in colCampos: with A
            // sortable, B not and C sortable, the rows carry 1 and 3.
            ++n;
            auto c = v.toObjectAs<clsCampoConsulta>();
            if (!c->booOrdenable)
                continue;
            bool enOrden = false;
            for (const kv::Variant& o : *g.colOrden)
                enOrden = enOrden || o.toObjectAs<clsCampoConsulta>()->strNombre == c->strNombre;
            if (enOrden)
                continue;
            auto* item = new QListWidgetItem(c->strDescripcion, m_lst[0]);
            item->setData(Qt::UserRole, n);
        }
    } catch (...) {
    }
}

// Nothing is skipped here, so the number stored in a row is its index plus one.
void F_ORDEN::CargarOrden()
{
    m_lst[1]->clear();
    try {
        int n = 0;
        for (const kv::Variant& v : *objGesPresentacion->colOrden) {
            auto* item = new QListWidgetItem(v.toObjectAs<clsCampoConsulta>()->strDescripcion, m_lst[1]);
            item->setData(Qt::UserRole, ++n);
        }
    } catch (...) {
    }
}

// Collects the stored numbers before changing anything: every row for the double arrows, the
// current row for the single ones. With nothing to move it returns early and booDatosModificados
// keeps its value.
void F_ORDEN::Pulsado(int indice)
{
    QListWidget* origen = m_lst[indice <= 1 ? 0 : 1];
    QList<int> numeros;
    if (indice == 1 || indice == 3) {
        for (int i = 0; i < origen->count(); ++i)
            numeros << origen->item(i)->data(Qt::UserRole).toInt();
    } else if (origen->currentItem()) {
        numeros << origen->currentItem()->data(Qt::UserRole).toInt();
    }
    if (numeros.isEmpty())
        return;
    auto& g = *objGesPresentacion;
    if (indice <= 1) {
        for (int n : numeros) {
            // Caught per column, so one that cannot be added does not hold back the others.
            try {
                auto c = g.colCampos->item(n).toObjectAs<clsCampoConsulta>();
                g.colOrden->add(c, c->strNombre);
            } catch (...) {
            }
        }
    } else {
        // Backwards, so the remaining positions stay valid.
        for (int i = numeros.size() - 1; i >= 0; --i) {
            // Removing 1, 2, 3 in ascending order would take the first column, then the original
            // third, and then find no position 3.
            try {
                g.colOrden->remove(numeros[i]);
            } catch (...) {
            }
        }
    }
    booDatosModificados = true;
    // Both lists are rebuilt: a column that leaves one may belong in the other, and the positions
    // in colOrden have shifted.
    CargarDisponibles();
    CargarOrden();
}

} // namespace gpre
