/*
 * Builds the heading row that gives the installation dialogs a common look, with the dialog as
 * parent of its labels.
 */
#include "DialogosInstalacion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace tercio {

QHBoxLayout* filaCabecera(QWidget* p_dialogo, const QString& p_strTitulo, QLayout* p_contenido)
{
    auto* icono = new QLabel(p_dialogo);
    icono->setPixmap(p_dialogo->style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(48, 48));
    icono->setAlignment(Qt::AlignTop);
    auto* titulo = new QLabel(p_strTitulo, p_dialogo);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(titulo);
    derecha->addSpacing(6);
    derecha->addLayout(p_contenido);
    auto* fila = new QHBoxLayout;
    fila->addWidget(icono);
    fila->addSpacing(12);
    // The stretch of 1 gives spare width to the text column, not the icon.
    fila->addLayout(derecha, 1);
    // The row has no parent layout yet: the caller must add it to one.
    return fila;
}

} // namespace tercio
