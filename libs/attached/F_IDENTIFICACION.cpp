// F_IDENTIFICACION: the appealed act.
#include "F_IDENTIFICACION.h"

#include "PRINCIPAL.h"
#include "clsGestorPantallas.h"

#include "Controles.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace anx {

// Builds the window that identifies the appealed act and decides who fills in the office. For most
// models OrganoAlCargar writes the default office on loading; for the two models named in
// booOrganoSigueMarca it does nothing and the first mark takes over through chk_Click. Both paths
// write the same field, using the names in m_k, and lock it only when there is a name to show.
// Combos 0, 1 and 2 are concept, year and period, handled by the base class.
F_IDENTIFICACION::F_IDENTIFICACION(QWidget* parent)
    : VentanaPeriodos({QStringLiteral("F_IDENTIFICACION"), QStringLiteral("RECURSO"), QStringLiteral("RECU_CONC_IMP"),
                       QStringLiteral("RECU_EJERCICIO"), QStringLiteral("RECU_PERIODO"), QStringLiteral("RECU_PER_DES"),
                       QStringLiteral("RECU_ORGANO"), QStringLiteral("RECURSO_IDENTIFICACION"), true,
                       QStringLiteral("Pasar Clase"), QStringLiteral("cmd_click"), QStringLiteral("cbo_change"),
                       QStringLiteral("(Identificación)MEM->PAN")},
                      parent)
{
    setWindowTitle(QStringLiteral("Identificación del acto recurrido"));
    auto& r = roza::RegistroControles::de(this);
    auto* fra = new QGroupBox(this);
    r.registrar(QStringLiteral("fra"), 0, fra);
    auto* rejilla = new QGridLayout(fra);
    auto* declaracion = NuevaEtiqueta(
        QStringLiteral("lbl"), 0,
        QStringLiteral("Quien firma, con los datos que constan en este escrito, INTERPONE Recurso de Reposición "
                       "contra el acto administrativo que se identifica a continuación, conforme a la normativa "
                       "tributaria que regula este recurso."),
        fra);
    declaracion->setWordWrap(true);
    rejilla->addWidget(declaracion, 0, 0, 1, 3);
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lbl"), 1, QStringLiteral("Descripción:"), fra), 1, 0, 1, 3);
    // The position in this list is the index used for the control's name, its registration and
    // chk_Click. Index 0 drives the office rule, so the first entry has to stay first.
    const char* marcas[] = {"Liquidación a ingresar o devolver", "Providencia de apremio", "Embargos", "Valoración",
                            "Compensación", "Sanción", "Otros"};
    for (int i = 0; i < 7; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(marcas[i]), fra);
        c->setObjectName(QStringLiteral("chk%1").arg(i));
        r.registrar(QStringLiteral("chk"), i, c);
        m_chk.insert(i, c);
        // Three marks per column, in rows 2 to 4: mark 4 goes to row 3, column 1, and mark 6 to
        // row 2, column 2. That is why the next labels start at row 5; an eighth mark would still
        // fit, a tenth would need another column.
        rejilla->addWidget(c, 2 + i % 3, i / 3);
        // toggled also fires when code sets the mark, not only when the user clicks it, so
        // chk_Click has to cope with calls made before a document is there.
        connect(c, &QCheckBox::toggled, this, [this, i] { chk_Click(i); });
    }
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lbl"), 2, QStringLiteral("Organo ante el que se presenta el acto:"), fra), 5, 0, 1, 2);
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lbl"), 3, QStringLiteral("Nº de liquidación/expediente:"), fra), 5, 2);
    rejilla->addWidget(NuevaCaja(0, fra), 6, 0, 1, 2);
    rejilla->addWidget(NuevaCaja(1, fra), 6, 2);
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lbl"), 4, QStringLiteral("Concepto impositivo:"), fra), 7, 0, 1, 3);
    rejilla->addWidget(NuevoCombo(0, fra), 8, 0, 1, 3);
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lbl"), 5, QStringLiteral("Ejercicio"), fra), 9, 0);
    // Label 7 stands before label 6 on screen; the indexes identify the labels and do not follow
    // their position.
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lbl"), 7, QStringLiteral("Período"), fra), 9, 1);
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lbl"), 6, QStringLiteral("Importe:"), fra), 9, 2);
    rejilla->addWidget(NuevoCombo(1, fra), 10, 0);
    rejilla->addWidget(NuevoCombo(2, fra), 10, 1);
    // The amount is box 4; indexes 2 and 3 are not used for boxes in this window.
    rejilla->addWidget(NuevaCaja(4, fra), 10, 2);
    for (int c = 0; c < 3; ++c)
        rejilla->setColumnStretch(c, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fra);
    capa->addWidget(Botones());
    QList<QWidget*> orden;
    for (int i = 0; i < 7; ++i)
        orden << m_chk[i];
    // The tab order follows the screen from left to right, so the amount comes after the period
    // and before the buttons.
    orden << txt(0) << txt(1) << cbo(0) << cbo(1) << cbo(2) << txt(4) << cmd(0) << cmd(1);
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    setMinimumWidth(640);
}

bool F_IDENTIFICACION::booOrganoSigueMarca() const
{
    return m_strModelo == QLatin1String("200") || m_strModelo == QLatin1String("220");
}

void F_IDENTIFICACION::OrganoAlCargar()
{
    // Here the first mark decides, so loading neither writes nor locks the office.
    if (booOrganoSigueMarca())
        return;
    const QString organo = strOrganoDefecto();
    MostrarValor(*ctx(), this, m_k.strCampoOrgano, organo, m_k.strPantalla, m_k.strObjeto, false, false);
    // With a blank default the box stays open, so that the user can type the office.
    if (!vb::Trim(organo).isEmpty())
        ctx()->gobjGestorPantallas->DesHabilitar(m_k.strObjeto, m_k.strCampoOrgano, this, m_k.strPantalla);
}

void F_IDENTIFICACION::chk_Click(int p_intIndice)
{
    // Only the first mark matters, only once the document is set, and only for the models whose
    // office follows it; every other change leaves the box alone.
    if (p_intIndice != 0 || !m_doc || !booOrganoSigueMarca())
        return;
    vb::Trap t(QStringLiteral("chk_click"));
    t.step([&] {
        // Marking writes the default office and locks the box if the name is not blank. Unmarking
        // just unlocks it: no text is written here, so the user edits from what the box holds.
        if (m_chk[0]->isChecked()) {
            const QString organo = strOrganoDefecto();
            MostrarValor(*ctx(), this, m_k.strCampoOrgano, organo, m_k.strPantalla, m_k.strObjeto, true, false);
            if (!vb::Trim(organo).isEmpty())
                ctx()->gobjGestorPantallas->DesHabilitar(m_k.strObjeto, m_k.strCampoOrgano, this, m_k.strPantalla);
        } else {
            ctx()->gobjGestorPantallas->Habilitar(m_k.strObjeto, m_k.strCampoOrgano, this, m_k.strPantalla);
        }
    });
}

} // namespace anx
