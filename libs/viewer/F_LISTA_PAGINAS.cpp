#include "F_LISTA_PAGINAS.h"

#include "ListView.h"
#include "RotuloVentana.h"
#include "clsGesMSG.h"
#include "clsListView.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace giix {

namespace {

QString valor(const kv::CollectionPtr& pagina, const QString& nombre)
{
    if (!pagina || !pagina->contains(nombre))
        return {};
    const auto p = pagina->collection(nombre);
    return p && p->contains(QStringLiteral("VALOR")) ? p->item(QStringLiteral("VALOR")).toString() : QString();
}

} // namespace

F_LISTA_PAGINAS::F_LISTA_PAGINAS(QWidget* parent) : QDialog(parent), m_lista(std::make_unique<forms::clsListView>())
{
    setObjectName(QStringLiteral("F_LISTA_PAGINAS"));
    setWindowTitle(QStringLiteral("Páginas del documento"));
    m_lv = new kvw::ListView(this);
    m_lv->setObjectName(QStringLiteral("lvPaginas"));
    auto* botones = BotonesAceptarCancelar(this, m_cmd);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_lv, 1);
    v->addLayout(botones);
    resize(520, 360);
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] { cmd_Click(1); });
    connect(m_lv, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_lv->current())
            cmd_Click(0);
    });
}

F_LISTA_PAGINAS::~F_LISTA_PAGINAS() = default;

void F_LISTA_PAGINAS::Cargar()
{
    vb::Trap trap(QStringLiteral("Form_Load"));
    trap.step([&] {
        m_lista->Conectar(m_lv, true, false, true);
        m_lista->booAgregarColumna(strTextoMensaje(objGesMensajes, QStringLiteral("POS"), QStringLiteral("Pos.")), 800, 1,
                                   true, 0, {});
        m_lista->booAgregarColumna(strTextoMensaje(objGesMensajes, QStringLiteral("PAG"), QStringLiteral("Pág.")), 800, 2,
                                   true, 0, {});
        m_lista->booAgregarColumna(
            strTextoMensaje(objGesMensajes, QStringLiteral("DESCRIPCION"), QStringLiteral("Descripción")),
            std::max(800, m_lv->width() * 15 - 2000), -1, true, 0, {});
        m_lv->setCheckboxes(booModoSeleccion);
        // The description column takes what the window gains in width.
        m_lv->header()->setStretchLastSection(true);
    });
    trap.step([&] { RotularVentana(this, objGesMensajes, QStringLiteral("TITULO_LISTA_PAGINAS")); });
    if (!strTituloAlternativo.isEmpty())
        setWindowTitle(strTituloAlternativo);
}

void F_LISTA_PAGINAS::CargarPaginas()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vb::Trap trap(QStringLiteral("CargarPaginas"));
    trap.step([&] {
        m_lista->Clear();
        qint32 posicion = 0;
        if (colPaginas) {
            for (const kv::Variant& v : *colPaginas) {
                const auto pagina = v.toObjectAs<kv::Collection>();
                kv::Collection fila;
                fila.add(QString::number(++posicion));
                fila.add(valor(pagina, QStringLiteral("NUM_HOJA")));
                fila.add(valor(pagina, QStringLiteral("DESCRIPCION")));
                m_lista->booAgregarFila(fila, {}, {}, false, {}, false);
            }
        }
        if (!booModoSeleccion) {
            qint32 fila = lngPaginaSeleccionada;
            if (fila == 0 && m_lv->itemCount() > 0)
                fila = 1;
            if (fila >= 1 && fila <= m_lv->itemCount()) {
                m_lista->SeleccionarFila(fila);
                m_lv->scrollToItem(m_lv->item(fila));
            }
        }
    });
    QApplication::restoreOverrideCursor();
}

void F_LISTA_PAGINAS::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_primeraActivacion) {
        m_primeraActivacion = false;
        Cargar();
        CargarPaginas();
    }
}

void F_LISTA_PAGINAS::reject()
{
    booAceptar = false;
    QDialog::reject();
}

void F_LISTA_PAGINAS::cmd_Click(int index)
{
    booAceptar = false;
    if (index == 1) {
        QDialog::reject();
        return;
    }
    bool valido = false;
    vb::Trap trap(QString(), platform::vbInformation);
    trap.step([&] {
        if (booModoSeleccion) {
            colPaginasSeleccionadas = kv::Collection::create();
            for (int i = 1; i <= m_lv->itemCount(); ++i)
                if (m_lv->item(i)->checked())
                    colPaginasSeleccionadas->add(std::int16_t(i));
            if (colPaginasSeleccionadas->isEmpty())
                platform::MsgBox(strTextoMensaje(objGesMensajes, QStringLiteral("DEBE_SELECCIONAR_PAGINAS"),
                                                 QStringLiteral("Debe seleccionar alguna página.")),
                                 platform::vbInformation);
            else
                valido = true;
        } else {
            lngPaginaSeleccionada = 0;
            for (int i = 1; i <= m_lv->itemCount(); ++i)
                if (m_lv->item(i)->isSelected()) {
                    lngPaginaSeleccionada = i;
                    break;
                }
            if (lngPaginaSeleccionada == 0)
                platform::MsgBox(strTextoMensaje(objGesMensajes, QStringLiteral("DEBE_SELECCIONAR_PAGINA"),
                                                 QStringLiteral("Debe seleccionar una página.")),
                                 platform::vbInformation);
            else
                valido = true;
        }
    });
    if (valido && trap.ok()) {
        booAceptar = true;
        QDialog::accept();
    }
}

} // namespace giix
