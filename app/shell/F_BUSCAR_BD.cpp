/*
 * Asks the user for the earlier version's database and accepts only an existing file with the
 * expected name. The caller sets strBDE and the texts first; showing the dialog runs Cargar(),
 * which copies them into the controls, and Cmd_Click() handles browsing, accepting and cancelling.
 * The result is read from booAceptado and strBDE, which is replaced only on acceptance.
 */
#include "F_BUSCAR_BD.h"

#include "Controles.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tercio {

namespace {

// "Desc|*.a|Desc 2|*.b" as the Qt dialog writes filters: "Desc (*.a);;Desc 2 (*.b)".
QStringList filtrosQt(const QString& p_strFiltro)
{
    // Parts are taken in pairs, so a last description without a pattern is dropped: "A|*.a|B"
    // gives just "A (*.a)". An empty filter gives an empty list.
    const QStringList partes = p_strFiltro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = vb::Trim(partes[i]);
        // The description may already show its pattern.
        if (!descripcion.contains(QLatin1Char('(')))
            descripcion += QStringLiteral(" (") + partes[i + 1] + QLatin1Char(')');
        filtros.append(descripcion);
    }
    return filtros;
}

} // namespace

std::function<bool(QString&, const QString&, int)>& gfnElegirFichero()
{
    // Returned by reference, so assigning to it replaces the file picker for every later use in
    // the program.
    static std::function<bool(QString&, const QString&, int)> f = [](QString& ruta, const QString& filtro, int indice) {
        const QStringList filtros = filtrosQt(filtro);
        // The index counts from 1: 2 selects the second filter. One out of range gives an empty
        // string and so no preselection.
        QString elegido = filtros.value(indice - 1);
        const QString r = QFileDialog::getOpenFileName(nullptr, QString(), ruta, filtros.join(QStringLiteral(";;")),
            &elegido, QFileDialog::DontUseNativeDialog);
        // An empty result means the user cancelled; the caller's path stays as it was.
        if (r.isEmpty())
            return false;
        ruta = r;
        return true;
    };
    return f;
}

F_BUSCAR_BD::F_BUSCAR_BD(QWidget* parent)
    : QDialog(parent)
    , m_txt(new QLineEdit(this))
{
    setObjectName(QStringLiteral("F_BUSCAR_BD"));
    auto& registro = roza::RegistroControles::de(this);
    m_lbl[0] = new QLabel(this);
    m_lbl[0]->setWordWrap(true);
    m_lbl[1] = new QLabel(QStringLiteral("Nota: sólo podrá ejecutar este proceso en este momento."), this);
    QFont cursiva = m_lbl[1]->font();
    cursiva.setItalic(true);
    m_lbl[1]->setFont(cursiva);
    m_cmd[0] = new QPushButton(QStringLiteral("Examinar"), this);
    m_cmd[1] = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_cmd[2] = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_cmd[1]->setDefault(true);
    m_txt->setMinimumWidth(360);
    for (int i = 0; i < 2; ++i)
        registro.registrar(QStringLiteral("Lbl"), i, m_lbl[i]);
    registro.registrar(QStringLiteral("Txt"), 0, m_txt);
    // Each button's handler carries its index into Cmd_Click: 0 browses, 1 accepts, 2 cancels.
    for (int i = 0; i < 3; ++i) {
        registro.registrar(QStringLiteral("Cmd"), i, m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }

    auto* fra = new QFrame(this);
    fra->setFrameShape(QFrame::StyledPanel);
    auto* fila = new QHBoxLayout(fra);
    fila->addWidget(m_txt, 1);
    fila->addWidget(m_cmd[0]);
    auto* botones = new QHBoxLayout;
    botones->addWidget(m_lbl[1], 1);
    botones->addWidget(m_cmd[1]);
    botones->addWidget(m_cmd[2]);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(m_lbl[0]);
    raiz->addWidget(fra);
    raiz->addLayout(botones);
}

void F_BUSCAR_BD::showEvent(QShowEvent* event)
{
    // Runs before the base handler at each show event, so the fields must be set before the dialog
    // is shown; later changes to them do not reach the controls by themselves.
    Cargar();
    QDialog::showEvent(event);
}

void F_BUSCAR_BD::Cargar()
{
    vb::Trap t(QStringLiteral("Form Load"));
    // Closing the window without pressing a button therefore also counts as not accepted.
    booAceptado = false;
    t.step([&] {
        m_lbl[0]->setText(QStringLiteral("Indique la ubicación del archivo ") + kun::strExtraerNombreFichero(strBDE)
            + QStringLiteral(" si desea importar los datos que tenía grabados en la versión anterior."));
    });
    t.step([&] { setWindowTitle(strAplicacion + QStringLiteral(" - Recuperación de datos de la versión anterior.")); });
    t.step([&] { m_txt->setText(strBDE); });
    // The instruction wraps: the window takes the height its texts need.
    setMinimumWidth(540);
    // Keeps the user from shrinking the window below what the layout needs.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    adjustSize();
}

void F_BUSCAR_BD::Cmd_Click(int p_intIndice)
{
    // Cleared at every click, so it is true only when the last one passed both checks below.
    booAceptado = false;
    vb::Trap t(QStringLiteral("Buscar Base de Datos"));
    t.step([&] {
        switch (p_intIndice) {
        case 0: {
            // The picker starts from the path typed so far, and the box changes only when a file
            // was chosen.
            QString ruta = m_txt->text();
            if (gfnElegirFichero()(ruta, strFiltro, 2))
                m_txt->setText(ruta);
            break;
        }
        case 1: {
            const QString ruta = m_txt->text();
            // Existence is checked before the name. A failed check returns with the dialog still
            // open and the focus on the path, so the user can correct it.
            if (!kun::booExisteFichero(ruta)) {
                platform::MsgBox(strErrorFicheroInexistente, platform::vbInformation, windowTitle());
                m_txt->setFocus();
                return;
            }
            // Only the file name has to match, whatever its folder, case or outer blanks: if
            // DATOS.MDB is expected, datos.mdb from another folder passes.
            const QString esperado = vb::UCase(vb::Trim(kun::strExtraerNombreFichero(strBDE)));
            if (vb::UCase(vb::Trim(kun::strExtraerNombreFichero(ruta))) != esperado) {
                platform::MsgBox(strErrorNombreFichero + QStringLiteral(" '") + esperado + QLatin1Char('\''),
                    platform::vbInformation, windowTitle());
                m_txt->setFocus();
                return;
            }
            // Both results are stored before accept() closes the dialog, so they are ready when
            // the caller regains control.
            strBDE = ruta;
            booAceptado = true;
            accept();
            break;
        }
        default:
            reject();
        }
    });
}

} // namespace tercio
