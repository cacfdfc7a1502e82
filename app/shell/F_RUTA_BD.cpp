/*
 * Takes a folder typed by the user or picked through fnExaminar, checks it and creates it. The
 * three buttons all go through Pulsar, whose trap catches errors from the handlers; Aceptar
 * normalizes the text, runs its checks in order and closes the dialog only when the folder could
 * be created. The caller reads booAceptado first and then strRuta.
 */
#include "F_RUTA_BD.h"

#include "DialogosInstalacion.h"

#include "F_SELECDIRECT.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QDir>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tercio {

namespace {

const QString kTituloRutaBd = QStringLiteral("Buscar Base de Datos");

} // namespace

F_RUTA_BD::F_RUTA_BD(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_RUTA_BD"));
    setWindowTitle(QString());
    // A public hook: a caller can put another folder chooser in its place. It writes the path only
    // when one was accepted.
    fnExaminar = [this](QString& p_strPath) {
        F_SELECDIRECT ventana(this);
        ventana.exec();
        if (ventana.booAceptado)
            p_strPath = ventana.strPath;
        return ventana.booAceptado;
    };

    auto* lbl = new QLabel(QStringLiteral("Indique la Carpeta de Red donde el programa ubicará los datos compartidos"), this);
    lbl->setObjectName(QStringLiteral("Lbl_1"));
    lbl->setWordWrap(true);

    m_txt = new QLineEdit(this);
    m_txt->setObjectName(QStringLiteral("Txt_0"));
    lbl->setBuddy(m_txt);
    const QString textos[3] = { QStringLiteral("Examinar"), QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar") };
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(textos[i], this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // Without auto-default, "Aceptar" stays the button that Enter presses while the text field
        // has the focus.
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    m_cmd[1]->setDefault(true);

    auto* campos = new QGridLayout;
    campos->addWidget(lbl, 0, 0, 1, 2);
    campos->addWidget(m_txt, 1, 0);
    campos->addWidget(m_cmd[0], 1, 1);
    campos->setColumnStretch(0, 1);

    auto* arriba = filaCabecera(this, QStringLiteral("Instalación en Red"), campos);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_cmd[1]);
    botones->addWidget(m_cmd[2]);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(arriba);
    layout->addStretch();
    layout->addLayout(botones);

    setTabOrder(m_txt, m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);
    setTabOrder(m_cmd[1], m_cmd[2]);
    setMinimumWidth(480);
}

void F_RUTA_BD::Pulsar(int index)
{
    // Cleared on each press, so only a completed Aceptar leaves it true.
    booAceptado = false;
    vb::Trap trap(kTituloRutaBd);
    trap.step([&] {
        switch (index) {
        case 0: {
            QString ruta;
            // Browsing only fills in the text field; the checks run later, in Aceptar.
            if (fnExaminar && fnExaminar(ruta))
                m_txt->setText(vb::Trim(ruta));
            break;
        }
        case 1: Aceptar(); break;
        default: reject(); break;
        }
    });
}

void F_RUTA_BD::Aceptar()
{
    QString ruta = kun::strRutaLocal(vb::Trim(m_txt->text()));
    if (ruta.isEmpty()) {
        platform::MsgBox(QStringLiteral("Debe especificar la ruta."), platform::vbInformation, QString());
        m_txt->setFocus();
        return;
    }
    // "/srv/datos/" becomes "/srv/datos", while the root "/" keeps its only character.
    if (ruta.size() > 1 && ruta.endsWith(QLatin1Char('/')))
        ruta.chop(1);
    // A relative path would depend on the folder the program happens to start in.
    if (QDir::isRelativePath(ruta)) {
        platform::MsgBox(QStringLiteral("Indique la ruta completa de la carpeta, desde la raíz (por ejemplo /srv/datos)."),
            platform::vbInformation, kTituloRutaBd);
        m_txt->setFocus();
        return;
    }
    // Measured on the normalized text: 254 characters pass, 255 are refused. The test comes before
    // the creation, so no folder is made whose path could not be stored.
    if (ruta.size() > kLongitudMaxima) {
        platform::MsgBox(QStringLiteral("La ruta indicada es demasiado larga: como máximo puede tener %1 caracteres.")
                             .arg(kLongitudMaxima),
            platform::vbInformation, kTituloRutaBd);
        m_txt->setFocus();
        return;
    }
    if (!kun::booCrearRuta(ruta)) {
        platform::MsgBox(QStringLiteral("No se ha podido crear la carpeta ") + ruta, platform::vbInformation, kTituloRutaBd);
        return;
    }
    // The results are written only once the folder has been created; each refusal above leaves the
    // dialog open for another try.
    booAceptado = true;
    strRuta = ruta;
    accept();
}

} // namespace tercio
