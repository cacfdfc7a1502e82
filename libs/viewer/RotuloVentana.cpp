/*
 * Puts message texts on a window and its controls. RotularVentana walks the child widgets and asks
 * strTextoMensaje for their texts; BotonesAceptarCancelar creates buttons already carrying the
 * tags that walk reads, so they must exist before it runs.
 */
#include "RotuloVentana.h"

#include "clsGesMSG.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace giix {

QString strTextoMensaje(forms::clsGesMSG* mensajes, const QString& codigo, const QString& alternativa)
{
    if (!mensajes || !mensajes->colMensajes || !mensajes->colMensajes->contains(codigo.trimmed()))
        return alternativa;
    // A code that is present but has an empty text also gives the fallback, so a control does not
    // go blank.
    const QString t = mensajes->strMensaje(codigo.trimmed());
    return t.isEmpty() ? alternativa : t;
}

QHBoxLayout* BotonesAceptarCancelar(QWidget* ventana, QPushButton* (&cmd)[2])
{
    cmd[0] = new QPushButton(QStringLiteral("&Aceptar"), ventana);
    cmd[1] = new QPushButton(QStringLiteral("&Cancelar"), ventana);
    cmd[0]->setProperty("Tag", QStringLiteral("MSG:ACEPTAR_BOTON"));
    cmd[1]->setProperty("Tag", QStringLiteral("MSG:CANCELAR_BOTON"));
    cmd[0]->setDefault(true);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmd[0]);
    botones->addWidget(cmd[1]);
    return botones;
}

void RotularVentana(QWidget* ventana, forms::clsGesMSG* mensajes, const QString& codigoTitulo)
{
    ventana->setWindowTitle(strTextoMensaje(mensajes, codigoTitulo, ventana->windowTitle()));
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        const QString tag = w->property("Tag").toString().trimmed();
        // The prefix matches in upper or lower case and mid(4) drops it: "MSG:ACEPTAR_BOTON" asks
        // for "ACEPTAR_BOTON". A widget tagged this way that is neither button nor label keeps its
        // text.
        if (tag.startsWith(QStringLiteral("MSG:"), Qt::CaseInsensitive)) {
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setText(strTextoMensaje(mensajes, tag.mid(4), b->text()));
            else if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(strTextoMensaje(mensajes, tag.mid(4), l->text()));
        } else if (tag.startsWith(QStringLiteral("TTT:"), Qt::CaseInsensitive)) {
            w->setToolTip(strTextoMensaje(mensajes, tag.mid(4), w->toolTip()));
        }
    }
}

} // namespace giix
