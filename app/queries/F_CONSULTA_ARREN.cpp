// The rental query window.
#include "F_CONSULTA_ARREN.h"

#include "KUN_FOR.h"
#include "TERCIO_MAIN.h"
#include "clsControlConsultas.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tercio {

// Builds the rental query form on top of VentanaConsulta: a group for the premises and one for the
// amount range, placed side by side in the selection area. The base class drives the window and
// calls back here for the controller, for a box that has been left and for the list buttons. A
// province code can be typed or picked from a list, and both ways pass through
// strFormatearCodigoProvinciaPais, so the box holds one format.
F_CONSULTA_ARREN::F_CONSULTA_ARREN(QWidget* parent)
    : VentanaConsulta(QStringLiteral("F_CONSULTA_ARREN"), QStringLiteral("CONSULTA_ARREN"), parent)
{
    setWindowTitle(QStringLiteral("Consulta de arrendamientos"));
    // All the boxes exist before the layout starts, because the code below fetches them by index
    // with Txt(n).
    for (int i = 0; i <= 6; ++i)
        crearTxt(i);

    QGroupBox* inmueble = crearFra(0, QStringLiteral("Datos del inmueble"));
    auto* g = new QGridLayout(inmueble);
    g->addWidget(crearLbl(2, QStringLiteral("Apellidos y nombre o razón social")), 0, 0);
    g->addWidget(Txt(2), 0, 1, 1, 3);
    g->addWidget(crearLbl(7, QStringLiteral("Situación del inmueble")), 1, 0);
    Txt(6)->setFixedWidth(40);
    g->addWidget(Txt(6), 1, 1, Qt::AlignLeft);
    auto* situacion = new QHBoxLayout;
    situacion->addWidget(crearCmdL(1));
    situacion->addWidget(crearTxtD(1), 1);
    g->addLayout(situacion, 1, 2, 1, 2);
    g->addWidget(crearLbl(5, QStringLiteral("Referencia catastral")), 2, 0);
    Txt(3)->setFixedWidth(240);
    g->addWidget(Txt(3), 2, 1, 1, 3, Qt::AlignLeft);
    g->addWidget(crearLbl(1, QStringLiteral("Código provincia")), 3, 0);
    Txt(1)->setFixedWidth(70);
    g->addWidget(Txt(1), 3, 1, Qt::AlignLeft);
    auto* provincia = new QHBoxLayout;
    provincia->addWidget(crearCmdL(0));
    provincia->addWidget(crearTxtD(0), 1);
    g->addLayout(provincia, 3, 2, 1, 2);
    g->addWidget(crearLbl(10, QStringLiteral("Lista de provincias")), 4, 2, 1, 2);
    g->setColumnStretch(3, 1);

    QGroupBox* importes = crearFra(2, QStringLiteral("Importes"));
    auto* i = new QGridLayout(importes);
    i->addWidget(crearLbl(3, QStringLiteral("Importe mínimo")), 0, 0);
    Txt(4)->setFixedWidth(150);
    i->addWidget(Txt(4), 0, 1);
    i->addWidget(crearLbl(4, QStringLiteral("Importe máximo")), 1, 0);
    Txt(5)->setFixedWidth(150);
    i->addWidget(Txt(5), 1, 1);
    i->setRowStretch(2, 1);

    auto* fila = new QHBoxLayout;
    fila->addWidget(inmueble, 1);
    fila->addWidget(importes);
    zonaSeleccion()->addLayout(fila);
    TerminarConstruccion();

    // Keyboard order follows the screen, not the indexes: box 6 comes before 3 and 1, and each
    // list button follows the box it belongs to.
    QWidget* orden[] = { Cbo(), Txt(2), Txt(6), cmdL(1), Txt(3), Txt(1), cmdL(0), Txt(4), Txt(5), cmd(0), cmd(1),
        cmd(3), cmd(4), cmd(2) };
    // Starts at 1 because each step links a control to the one before it; 14 entries give 13
    // links.
    for (std::size_t k = 1; k < std::size(orden); ++k)
        setTabOrder(orden[k - 1], orden[k]);
}

std::shared_ptr<IControlConsultas> F_CONSULTA_ARREN::crearControlador()
{
    auto c = std::make_shared<clsControlConsultasArren>();
    c->strIdioma = strIdioma;
    return c;
}

void F_CONSULTA_ARREN::TextoAbandonado(int p_intIndex)
{
    if (p_intIndex != 1)
        return;
    // A blank box is not formatted, but its description is still looked up again, so clearing the
    // code does not leave the previous province's name beside it.
    kvw::ctlTextBox* caja = Txt(1);
    if (!vb::Trim(caja->Text()).isEmpty())
        caja->setText(strFormatearCodigoProvinciaPais(caja->Text()));
    TxtD(0)->setText(strDescripcionLista(kun::lngBAS_VAL(caja->Text()), QStringLiteral("PROVINCIAS"), strIdioma));
}

// The province list passes a formatter for the picked code; the situation list passes an empty
// function, having no conversion to apply.
void F_CONSULTA_ARREN::cmdL_Click(int p_intIndex)
{
    if (p_intIndex == 0)
        SeleccionarDeLista(QStringLiteral("PROVINCIAS"), 36, 0, QStringLiteral("PROVINCIA_COD"), TxtD(0),
            [](const QString& c) { return strFormatearCodigoProvinciaPais(c); });
    else if (p_intIndex == 1)
        SeleccionarDeLista(QStringLiteral("SITUACION"), 87, 0, QStringLiteral("SITUACION"), TxtD(1), {});
}

} // namespace tercio
