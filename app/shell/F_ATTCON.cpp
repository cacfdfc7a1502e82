/*
 * Lays out the contact window and opens its e-mail and web labels. The constructor creates the
 * labels with placeholder texts and registers them by name and index; Cargar() then has the screen
 * definition initialise the window, so it belongs after construction and after strIdioma is set. A
 * mouse release on a link label passes through eventFilter() to Etiqueta_Click(), which builds the
 * address from the text the label shows at that moment.
 */
#include "F_ATTCON.h"

#include "Controles.h"
#include "TERCIO_MAIN_Inicio.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/DesktopServices.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tercio {

namespace {

// Indices of the data labels that act as links. The constructor uses the test for their look and
// event filter, Etiqueta_Click as its guard, so both follow a change here; a new index must also
// be sorted there into mail or web.
bool esEnlaceAttcon(int i) { return i == 3 || i == 7 || i == 10 || i == 12; }

} // namespace

F_ATTCON::F_ATTCON(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ATTCON"));
    setWindowTitle(QStringLiteral("Atención a consultas_"));
    auto& registro = roza::RegistroControles::de(this);
    auto* rejilla = new QGridLayout;
    rejilla->setColumnStretch(1, 1);
    rejilla->setHorizontalSpacing(12);
    // Shared by both lambdas below, so the order of their calls is the order of the rows on
    // screen.
    int fila = 0;
    auto cabecera = [&](int i) {
        auto* l = new QLabel(QStringLiteral("Lbl_"), this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        m_lbl[i] = l;
        registro.registrar(QStringLiteral("Lbl"), i, l);
        // Only the first heading goes without a line above it. Heading 0 takes row 0 and its three
        // data rows 1 to 3, so heading 4 puts its line in row 4 and itself in row 5.
        if (fila > 0) {
            auto* linea = new QFrame(this);
            linea->setFrameShape(QFrame::HLine);
            linea->setFrameShadow(QFrame::Sunken);
            rejilla->addWidget(linea, fila++, 0, 1, 2);
        }
        rejilla->addWidget(l, fila++, 0, 1, 2);
    };
    // Adds one row: a caption on the left and its value on the right. With etiquetaEsDato the
    // caption too is numbered among the data labels, so dato(9, true, 10) makes LblDat 9 the
    // caption of LblDat 10.
    auto dato = [&](int etiqueta, bool etiquetaEsDato, int i) {
        auto* e = new QLabel(QStringLiteral("Lbl_"), this);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (etiquetaEsDato) {
            m_lblDat[etiqueta] = e;
            registro.registrar(QStringLiteral("LblDat"), etiqueta, e);
        } else {
            m_lbl[etiqueta] = e;
            registro.registrar(QStringLiteral("Lbl"), etiqueta, e);
        }
        auto* d = new QLabel(QStringLiteral("LblDat_"), this);
        d->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_lblDat[i] = d;
        registro.registrar(QStringLiteral("LblDat"), i, d);
        if (esEnlaceAttcon(i)) {
            d->setCursor(Qt::PointingHandCursor);
            d->setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
            // QLabel has no clicked signal, so the window watches the label's events itself.
            d->installEventFilter(this);
        }
        rejilla->addWidget(e, fila, 0);
        rejilla->addWidget(d, fila++, 1);
    };
    cabecera(0);
    dato(1, false, 0);
    dato(2, false, 2);
    dato(3, false, 3);
    cabecera(4);
    dato(5, false, 4);
    dato(6, false, 6);
    dato(7, false, 7);
    dato(8, false, 8);
    cabecera(9);
    dato(9, true, 10);
    // Data indices 1 and 5 are never created, so LblDat() gives null for them.
    dato(11, true, 12);

    auto* botones = new QDialogButtonBox(this);
    m_cmdCerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    m_cmdCerrar->setDefault(true);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(rejilla);
    raiz->addStretch(1);
    raiz->addWidget(botones);
    setMinimumWidth(520);
}

void F_ATTCON::Cargar()
{
    vb::Trap t(QStringLiteral("Form load"));
    t.step([&] {
        // Thrown inside the step so that a missing screen manager is reported as an error instead
        // of being dereferenced.
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        // The button is not in the control registry, so its caption is chosen here: "E" gives
        // "&Itxi", any other language "&Cerrar".
        m_cmdCerrar->setText(strIdioma == QLatin1String("E") ? QStringLiteral("&Itxi") : QStringLiteral("&Cerrar"));
        adjustSize();
        (void)gobjGestorPantallas->definicion(strNombre)->booInicializarPantalla(this, strIdioma, true);
    });
}

bool F_ATTCON::eventFilter(QObject* watched, QEvent* event)
{
    // Only link labels have this filter installed, so the search finds nothing for other objects;
    // a match consumes the event.
    if (event->type() == QEvent::MouseButtonRelease)
        for (auto it = m_lblDat.cbegin(); it != m_lblDat.cend(); ++it)
            if (it.value() == watched) {
                Etiqueta_Click(it.key());
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void F_ATTCON::Etiqueta_Click(int p_intIndice)
{
    vb::Trap t(QStringLiteral("Etiqueta_Click"));
    t.step([&] {
        // The method is public and may get any index; without this test one that has no label
        // would lead to a null pointer below.
        if (!esEnlaceAttcon(p_intIndice))
            return;
        QString direccion = m_lblDat.value(p_intIndice)->text();
        QUrl url;
        if (p_intIndice == 3 || p_intIndice == 7) {
            // Drops a remark written after the address: "name@host (mornings)" becomes
            // "name@host". Text without "@" is kept whole.
            const int arroba = direccion.indexOf(QLatin1Char('@'));
            if (arroba >= 0) {
                const int blanco = direccion.indexOf(QLatin1Char(' '), arroba);
                if (blanco >= 0)
                    direccion = direccion.left(blanco);
            }
            direccion = vb::Trim(direccion);
            if (direccion.isEmpty())
                return;
            url.setScheme(QStringLiteral("mailto"));
            url.setPath(direccion);
        } else {
            // An empty web label opens nothing, not the bare scheme.
            direccion = vb::Trim(direccion);
            if (direccion.isEmpty())
                return;
            // The label must show the address without a scheme, since one is always put in front.
            url = QUrl(QStringLiteral("http://") + direccion, QUrl::TolerantMode);
            if (!url.isValid())
                return;
        }
        (void)platform::desktopServices().openUrl(url);
    });
}

} // namespace tercio
