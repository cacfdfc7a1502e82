// The declared-party query window.
#include "F_CONSULTA_DDOS.h"

#include "KUN_FOR.h"
#include "TERCIO_MAIN.h"
#include "clsControlConsultas.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tercio {

// Builds the declared-party query form on top of VentanaConsulta: the party, the operation with
// its three amount ranges, and the operation kind. Box 1 holds either a province or a country
// code, told apart by a leading "99", which the country list adds and TextoAbandonado tests to
// choose the description. The kind is picked with radio buttons but kept as a letter in the hidden
// box 8. The representative's tax id is formatted on leaving its box only once booCambioNif
// records an edit.
F_CONSULTA_DDOS::F_CONSULTA_DDOS(QWidget* parent)
    : VentanaConsulta(QStringLiteral("F_CONSULTA_DDOS"), QStringLiteral("CONSULTA_DDOS"), parent)
{
    setWindowTitle(QStringLiteral("Consulta de declarados"));
    // The boxes in index order: the query's conditions follow it.
    for (int i = 0; i <= 12; ++i)
        crearTxt(i);
    // Never typed in: the radio buttons below write the operation kind here, so it is held in a
    // numbered box like the other values.
    Txt(8)->setVisible(false);

    // The party: name, representative's tax id, province or country.
    QGroupBox* parte = crearFra(0, QStringLiteral("Datos del declarado"));
    auto* g = new QGridLayout(parte);
    g->addWidget(crearLbl(2, QStringLiteral("Apellidos y nombre o razón social")), 0, 0);
    g->addWidget(Txt(2), 0, 1, 1, 4);
    g->addWidget(crearLbl(8, QStringLiteral("NIF representante legal")), 1, 0);
    Txt(3)->setFixedWidth(110);
    g->addWidget(Txt(3), 1, 1, Qt::AlignLeft);
    g->addWidget(crearLbl(1, QStringLiteral("Código provincia/país")), 2, 0);
    Txt(1)->setFixedWidth(70);
    g->addWidget(Txt(1), 2, 1, Qt::AlignLeft);
    g->addWidget(crearTxtD(0), 2, 2);
    // Both list buttons serve the same code box and description: button 0 picks a province, button
    // 2 a country.
    auto* listas = new QHBoxLayout;
    listas->addWidget(crearLbl(10, QStringLiteral("Lista de provincias")));
    listas->addWidget(crearCmdL(0));
    listas->addSpacing(12);
    listas->addWidget(crearLbl(11, QStringLiteral("Lista de países")));
    listas->addWidget(crearCmdL(2));
    listas->addStretch(1);
    g->addLayout(listas, 3, 1, 1, 4);
    g->setColumnStretch(2, 1);

    // The operation: key, accrual year and the three amount ranges.
    QGroupBox* operacion = crearFra(2, QStringLiteral("Datos de la operación"));
    auto* o = new QGridLayout(operacion);
    o->addWidget(crearLbl(5, QStringLiteral("Clave")), 0, 0);
    auto* clave = new QHBoxLayout;
    Txt(7)->setFixedWidth(40);
    clave->addWidget(Txt(7));
    clave->addWidget(crearCmdL(1));
    clave->addSpacing(20);
    clave->addWidget(crearLbl(9, QStringLiteral("Ejercicio de devengo")));
    Txt(12)->setFixedWidth(60);
    clave->addWidget(Txt(12));
    clave->addStretch(1);
    o->addLayout(clave, 0, 1, 1, 2);
    o->addWidget(crearLbl(6, QStringLiteral("Desde")), 1, 1, Qt::AlignHCenter);
    o->addWidget(crearLbl(12, QStringLiteral("Hasta")), 1, 2, Qt::AlignHCenter);
    // The upper-limit boxes do not always follow the lower ones by index, hence the table. For r =
    // 1, label 4 and boxes 6 and 9 go to grid row 3.
    const struct {
        int etiqueta, desde, hasta;
        const char* texto;
    } rangos[] = { { 3, 4, 5, "Importe operación" }, { 4, 6, 9, "Importe percibido en metálico" },
        { 7, 10, 11, "Importe por inmuebles sujetos a IVA" } };
    // Rows 0 and 1 already hold the key and the column headings, so the ranges start at row 2.
    for (int r = 0; r < 3; ++r) {
        o->addWidget(crearLbl(rangos[r].etiqueta, QString::fromUtf8(rangos[r].texto)), r + 2, 0);
        for (int k : { rangos[r].desde, rangos[r].hasta })
            Txt(k)->setFixedWidth(150);
        o->addWidget(Txt(rangos[r].desde), r + 2, 1);
        o->addWidget(Txt(rangos[r].hasta), r + 2, 2);
    }
    o->setColumnStretch(3, 1);

    // The operation kind; "Todos" filters nothing.
    QGroupBox* tipo = crearFra(3, QStringLiteral("Tipo de operación"));
    auto* t = new QVBoxLayout(tipo);
    const char* opciones[] = { "Normal", "Seguro", "Arrendamiento", "Todos" };
    for (int i = 0; i < 4; ++i) {
        m_opt1[i] = new QRadioButton(QString::fromUtf8(opciones[i]), tipo);
        m_opt1[i]->setObjectName(QStringLiteral("opt1%1").arg(i));
        registrar(QStringLiteral("opt1"), i, m_opt1[i]);
        t->addWidget(m_opt1[i]);
        // A change of option raises this twice, once for the button that goes off and once for the
        // one that goes on. Only the latter writes: going from Normal to Seguro ignores button 0
        // and stores "S".
        connect(m_opt1[i], &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada)
                Txt(8)->setText(i == 0 ? QStringLiteral("N")
                        : i == 1       ? QStringLiteral("S")
                        : i == 2       ? QStringLiteral("A")
                                       : QString());
        });
    }
    // Being hidden, the box takes no room in the layout; placing it here gives it the group as its
    // parent.
    t->addWidget(Txt(8));
    t->addStretch(1);

    auto* fila = new QHBoxLayout;
    fila->addWidget(operacion, 1);
    fila->addWidget(tipo);
    zonaSeleccion()->addWidget(parte);
    zonaSeleccion()->addLayout(fila);
    TerminarConstruccion();

    // Only the first radio button is in the chain, since the arrow keys move within the group.
    // Hidden box 8 is left out.
    QWidget* orden[] = { Cbo(), Txt(2), Txt(3), Txt(1), cmdL(0), cmdL(2), Txt(7), cmdL(1), Txt(12), Txt(4), Txt(5),
        Txt(6), Txt(9), Txt(10), Txt(11), m_opt1[0], cmd(0), cmd(1), cmd(3), cmd(4), cmd(2) };
    for (std::size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

// The query's name depends on the language: "E" takes the _EUS one and any other value the _CAS
// one.
QString F_CONSULTA_DDOS::strConsultaDatos() const
{
    return strIdioma == QLatin1String("E") ? QStringLiteral("CONSULTA_DDOS_EUS") : QStringLiteral("CONSULTA_DDOS_CAS");
}

std::shared_ptr<IControlConsultas> F_CONSULTA_DDOS::crearControlador()
{
    auto c = std::make_shared<clsControlConsultasDdo>();
    c->strIdioma = strIdioma;
    return c;
}

void F_CONSULTA_DDOS::TrasInicializar()
{
    // Checking a button that is already checked raises no signal, so box 8 is emptied explicitly
    // as well.
    m_opt1[3]->setChecked(true);
    Txt(8)->setText(QString());
}

void F_CONSULTA_DDOS::TextoCambiado(int p_intIndex)
{
    // Text set while the window loads does not count as an edit; the base class is told of the
    // change in either case.
    if (!booCargando && p_intIndex == 3)
        booCambioNif = true;
    VentanaConsulta::TextoCambiado(p_intIndex);
}

void F_CONSULTA_DDOS::TextoAbandonado(int p_intIndex)
{
    if (p_intIndex == 1) {
        kvw::ctlTextBox* caja = Txt(1);
        if (!vb::Trim(caja->Text()).isEmpty())
            caja->setText(strFormatearCodigoProvinciaPais(caja->Text()));
        const QString texto = caja->Text();
        // Mid counts from 1, so "99011" looks up "011" among the countries, as text. Any other
        // code uses its first two characters as a number: "08" looks up province 8.
        if (texto.left(2) == QLatin1String("99"))
            TxtD(0)->setText(strDescripcionLista(vb::Trim(vb::Mid(texto, 3, 3)), QStringLiteral("PAISES"), strIdioma));
        else
            TxtD(0)->setText(
                strDescripcionLista(kun::lngBAS_VAL(texto.left(2)), QStringLiteral("PROVINCIAS"), strIdioma));
    } else if (p_intIndex == 3 && booCambioNif) {
        Txt(3)->setText(strFormatearNif(Txt(3)->Text()));
    }
}

void F_CONSULTA_DDOS::cmdL_Click(int p_intIndex)
{
    // The province and country lists both fill PROVINCIA_PAIS_COD and share description box 0, so
    // a pick from one replaces a pick from the other. The operation key has no description box,
    // hence the null.
    switch (p_intIndex) {
    case 0:
        SeleccionarDeLista(QStringLiteral("PROVINCIAS"), 36, 5600, QStringLiteral("PROVINCIA_PAIS_COD"), TxtD(0),
            [](const QString& c) { return strFormatearCodigoProvinciaPais(c); });
        break;
    case 1:
        SeleccionarDeLista(QStringLiteral("CLAVEOPERACION"), 38, 5600, QStringLiteral("CLAVE_OPER"), nullptr, {});
        break;
    case 2:
        // The prefix marks the code as a country: a picked "011" is stored as "99011", the form
        // TextoAbandonado recognises.
        SeleccionarDeLista(QStringLiteral("PAISES"), 37, 5600, QStringLiteral("PROVINCIA_PAIS_COD"), TxtD(0),
            [](const QString& c) { return QStringLiteral("99") + c; });
        break;
    default:
        break;
    }
}

} // namespace tercio
