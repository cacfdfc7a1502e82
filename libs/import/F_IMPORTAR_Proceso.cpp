// The wizard's processing and import steps: the work of ProcesoImportacion shown in the wizard's
// progress window, counters, record grids and error list.
#include "F_IMPORTAR.h"

#include "EventosPendientes.h"
#include "F_AVANCE.h"
#include "ProcesoImportacion.h"
#include "clsGesImportacion.h"
#include "core/vb.h"
#include "platform/UiHooks.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <cmath>
#include <limits>

namespace gimp {

namespace {

// The progress window of a step.
class AvanceVentana : public IAvanceImportacion {
public:
    AvanceVentana(QWidget* dueno, QString cancelar)
        : m_dueno(dueno)
        , m_cancelar(std::move(cancelar))
    {
    }
    void Mostrar(const QString& p_strTitulo, std::int64_t p_lngMaximo, bool p_booHabilitarCancelar,
        bool p_booVisibleCancelar) override
    {
        m_avance = std::make_unique<gpre::F_AVANCE>(m_dueno);
        m_avance->setStrTitulo(p_strTitulo);
        m_avance->lngMinimo = 1;
        m_avance->lngMaximo = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(p_lngMaximo, 1, std::numeric_limits<std::int32_t>::max()));
        m_avance->lngIncremento = 1;
        m_avance->booHabilitarCancelar = p_booHabilitarCancelar;
        m_avance->booVisibleCancelar = p_booVisibleCancelar;
        // The import's bar starts again when full (it never is: its maximum is the record count).
        m_avance->booAutoReverse = !p_booHabilitarCancelar;
        m_avance->setStrCancelar(m_cancelar);
        m_avance->Mostrar();
    }
    void Incrementar(std::int64_t p_lngPaso, const QString& p_strMensaje) override
    {
        if (m_avance)
            m_avance->Incrementar(static_cast<double>(p_lngPaso), p_strMensaje);
    }
    bool booCancelarPulsado() override { return m_avance && m_avance->booCancelarPulsado; }
    void Descargar(bool p_booAvanceRapido) override
    {
        if (m_avance)
            m_avance->Descargar(p_booAvanceRapido);
        m_avance.reset();
    }
    void DejarCorrerMensajes() override { gpre::DejarCorrerMensajes(); }
    gpre::F_AVANCE* ventana() const { return m_avance.get(); }

private:
    QWidget* m_dueno;
    QString m_cancelar;
    std::unique_ptr<gpre::F_AVANCE> m_avance;
};

// The wizard's counters, grids and error list.
class DestinoVentana : public IDestinoImportacion {
public:
    explicit DestinoVentana(F_IMPORTAR& w)
        : m_w(w)
    {
    }
    void Comienzo() override
    {
        platform::setBusyPointer(true);
        for (int i = 0; i <= 4; ++i)
            m_w.cmd(i)->setEnabled(false);
        m_w.lblProgreso()->setText(QStringLiteral("0%"));
        m_w.lblProgreso()->show();
    }
    void InicializarContadores() override { m_w.InicializarContadores(); }
    void Contador(int p_intFila, IDestinoImportacion::TipoContador p_contador, std::int64_t p_lngValor) override
    {
        QLabel* l = nullptr;
        switch (p_contador) {
        case Procesados:
            l = m_w.lblProcesados(p_intFila);
            break;
        case Correctos:
            l = m_w.lblCorrectos(p_intFila);
            break;
        case Erroneos:
            l = m_w.lblErroneos(p_intFila);
            break;
        case Rechazados:
            l = m_w.lblRechazados(p_intFila);
            break;
        }
        if (l)
            l->setText(QString::number(p_lngValor));
    }
    void Porcentaje(double p_dblPorcentaje) override
    {
        // Hundredths of a percent: the label changes at most 10,000 times a run.
        const auto centesimas = static_cast<std::int64_t>(std::llround(p_dblPorcentaje * 100.0));
        if (centesimas == m_centesimas)
            return;
        m_centesimas = centesimas;
        m_w.lblProgreso()->setText(
            vb::FormatNumber(p_dblPorcentaje, QStringLiteral("###,###,###,##0.00")) + QLatin1Char('%'));
    }
    void RegistroAceptado(int p_intFila, const QString& p_strLinea, const QString& p_strFormato) override
    {
        if (QTableWidget* grid = m_w.GrdEntidad(p_intFila))
            m_w.AgregarRegistroGrid(p_strLinea, p_strFormato, grid);
    }
    void ErrorListado(const QString& p_strError) override
    {
        m_w.lstErrores()->addItem(p_strError);
        m_w.lstErrores()->setCurrentRow(m_w.lstErrores()->count() - 1);
    }

private:
    F_IMPORTAR& m_w;
    std::int64_t m_centesimas = -1;
};

} // namespace

bool F_IMPORTAR::booVisibleCancelar() const
{
    return objGesImportacion && ProcesoImportacion(*objGesImportacion).booVisibleCancelar();
}

void F_IMPORTAR::ProcesarFichero()
{
    m_proceso = std::make_unique<ProcesoImportacion>(*objGesImportacion);
    ProcesoImportacion& p = *m_proceso;
    p.strFichero = m_lblFichero->text();
    p.intFormato = m_cboFormato->currentIndex() + 1;
    p.booAscii = vb::Trim(vb::UCase(m_cboJuego->currentText())) == QLatin1String("ASCII");
    p.strFicheroLog = strFicheroLog;
    p.strTitulo = windowTitle();
    AvanceVentana avance(this, strMensajeImportacion(QStringLiteral("M_CANCELAR")));
    DestinoVentana destino(*this);
    const bool leido = p.ProcesarFichero(destino, avance);
    colDatosImportacion = p.colDatosImportacion;
    booExistenEnPrograma = p.booExistenEnPrograma;
    booHayRegistrosImportables = p.booHayRegistrosImportables;
    if (!leido)
        return;
    for (int i = 0; i <= 4; ++i)
        m_cmd[i]->setEnabled(true);
    m_cmd[0]->setEnabled(false);
    m_cmd[3]->setEnabled(p.lngRechazados > 0);
    m_cmd[4]->setEnabled(p.booHayErrores);
    m_cmd[1]->setEnabled(booHayRegistrosImportables);
    m_lblProgreso->hide();
    platform::setBusyPointer(false);
}

void F_IMPORTAR::RealizarImportacion()
{
    m_lstErrores->clear();
    if (!m_proceso)
        m_proceso = std::make_unique<ProcesoImportacion>(*objGesImportacion);
    m_proceso->colDatosImportacion = colDatosImportacion;
    m_proceso->booExistenEnPrograma = booExistenEnPrograma;
    m_lbl[9]->setText(strMensajeImportacion(QStringLiteral("M_IMPORTANDO")));
    AvanceVentana avance(this, strMensajeImportacion(QStringLiteral("M_CANCELAR")));
    DestinoVentana destino(*this);
    (void)m_proceso->RealizarImportacion(m_opt[1]->isChecked(), destino, avance);
    m_lbl[9]->setText(strMensajeImportacion(QStringLiteral("M_FINAL_IMPORTACION")));
    m_cmd[0]->setEnabled(false);
    m_cmd[1]->setEnabled(false);
}

} // namespace gimp
