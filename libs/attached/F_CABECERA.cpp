// The header windows of the answer to a requirement and of the rectification writ.
#include "F_CABECERA.h"

#include "PRINCIPAL.h"
#include "clsGestorPantallas.h"

#include "Controles.h"
#include "ctlTextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace anx {

// Lays out the header window shared by the answer and the writ; the two derived classes only
// supply names, a title and whether there is a requirement number. Boxes, labels, combos and
// buttons come from VentanaPeriodos, which finds them by index: box 0 is the office and box 2 the
// number, and combos 0, 1 and 2 are concept, year and period. OrganoAlCargar then fills and locks
// the office using the names kept in m_k.
F_CABECERA::F_CABECERA(ConstantesPeriodos p_k, bool p_booNumeroRequerimiento, const QString& p_strTitulo,
                       QWidget* parent)
    : VentanaPeriodos(std::move(p_k), parent)
{
    setWindowTitle(p_strTitulo);
    auto* fra = new QGroupBox(this);
    roza::RegistroControles::de(this).registrar(QStringLiteral("fra"), 0, fra);
    auto* rejilla = new QGridLayout(fra);
    // The answer numbers its labels 0 office, 2 number, 1 concept, 3 year, 4 period; the writ
    // 0 office, 1 concept, 2 year, 3 period.
    const int lblConcepto = 1, lblEjercicio = p_booNumeroRequerimiento ? 3 : 2, lblPeriodo = lblEjercicio + 1;
    auto* organo = NuevaCaja(0, fra);
    // Without a requirement number the office spans both columns; with it, the second column is
    // left free for box 2.
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lblCab"), 0, QStringLiteral("Organo"), fra), 0, 0, 1, p_booNumeroRequerimiento ? 1 : 2);
    rejilla->addWidget(organo, 1, 0, 1, p_booNumeroRequerimiento ? 1 : 2);
    organo->setMinimumWidth(320);
    if (p_booNumeroRequerimiento) {
        rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lblCab"), 2, QStringLiteral("NºRequerimiento"), fra), 0, 1);
        rejilla->addWidget(NuevaCaja(2, fra), 1, 1);
    }
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lblCab"), lblConcepto, QStringLiteral("Concepto Impositivo"), fra), 2, 0, 1, 2);
    rejilla->addWidget(NuevoCombo(0, fra), 3, 0, 1, 2);
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lblCab"), lblEjercicio, QStringLiteral("Ejercicio"), fra), 4, 0);
    rejilla->addWidget(NuevaEtiqueta(QStringLiteral("lblCab"), lblPeriodo, QStringLiteral("Período"), fra), 4, 1);
    rejilla->addWidget(NuevoCombo(1, fra), 5, 0);
    rejilla->addWidget(NuevoCombo(2, fra), 5, 1);
    rejilla->setColumnStretch(0, 3);
    rejilla->setColumnStretch(1, 2);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(fra);
    capa->addWidget(Botones());
    // Built after the last control exists, since txt, cbo and cmd look the controls up by index.
    QList<QWidget*> orden{organo};
    if (p_booNumeroRequerimiento)
        orden << txt(2);
    orden << cbo(0) << cbo(1) << cbo(2) << cmd(0) << cmd(1);
    // The pairs are chained from first to last, each starting where the previous one ended; out of
    // that order Qt would not give the intended sequence.
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    setMinimumWidth(520);
}

// The value goes in first and the box is locked afterwards. It is locked even when
// strOrganoDefecto gives an empty name, unlike in F_IDENTIFICACION.
void F_CABECERA::OrganoAlCargar()
{
    MostrarValor(*ctx(), this, m_k.strCampoOrgano, strOrganoDefecto(), m_k.strPantalla, m_k.strObjeto, false, false);
    ctx()->gobjGestorPantallas->DesHabilitar(m_k.strObjeto, m_k.strCampoOrgano, this, m_k.strPantalla);
}

// The names are matched by position and nearly all are strings, so two swapped ones would still
// compile. The true inside the braces belongs to the constants; the one after them adds the number
// box.
F_CAB_REQ::F_CAB_REQ(QWidget* parent)
    : F_CABECERA({QStringLiteral("F_CAB_REQ"), QStringLiteral("CONTESTACION"), QStringLiteral("CONT_CONC_IMP"),
                  QStringLiteral("CONT_EJERCICIO"), QStringLiteral("CONT_PERIODO"), QStringLiteral("CONT_PER_DES"),
                  QStringLiteral("CONT_ORGANO"), QStringLiteral("CABECERA_REQUERIMIENTO"), true,
                  QStringLiteral("Pasar Clase"), QStringLiteral("cmd_click"), QStringLiteral("cbo_click"),
                  QStringLiteral("(Cabecera requerimiento)MEM->PAN")},
                 true, QStringLiteral("Datos Requerimiento"), parent)
{
}

// The false after the braces leaves out the number box, which also moves the year and period
// labels to indexes 2 and 3.
F_CAB_REC::F_CAB_REC(QWidget* parent)
    : F_CABECERA({QStringLiteral("F_CAB_REC"), QStringLiteral("RECTIFICACION"), QStringLiteral("RECT_CONC_IMP"),
                  QStringLiteral("RECT_EJERCICIO"), QStringLiteral("RECT_PERIODO"), QStringLiteral("RECT_PER_DES"),
                  QStringLiteral("RECT_ORGANO"), QStringLiteral("CABECERA_RECTIFICACION"), false,
                  QStringLiteral("Inicializar"), QStringLiteral("cmd_click"), QStringLiteral("cbo_click"),
                  QStringLiteral("(Cabecera rectificación)MEM->PAN")},
                 false, QStringLiteral("Datos Rectificación"), parent)
{
}

} // namespace anx
