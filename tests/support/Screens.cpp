/*
 * Checks a window for shared accelerator letters and cut texts, then renders it to a PNG.
 * saveScreen drives the two checks, which return lines of text instead of failing, so tests can
 * also call them directly. Both walk the child widgets and look at those whose top-level window is
 * the one passed, so a nested widget as argument would yield no children. Layout has to be settled
 * before the widths are measured, hence the order show, process events, check, grab.
 */
#include "Screens.h"

#include "Aceleradores.h"
#include "AnchoColumnas.h"
#include "Columnas.h"
#include "TestSupport.h"
#include "TitulosVentanas.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kvtest {

QStringList letrasRepetidas(const QWidget& window)
{
    QMap<QChar, QStringList> porLetra;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo also works while the window is still hidden. The window() test drops child
        // dialogs, whose letters act in their own window.
        if (!w->isVisibleTo(&window) || w->window() != &window)
            continue;
        QString texto;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            texto = b->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            texto = l->textFormat() == Qt::RichText ? QString() : l->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            texto = g->title();
        // Widgets of other classes, and labels set to rich text, where & starts an entity, leave
        // texto empty and give no letter.
        const QChar letra = letraAceleradora(texto);
        if (!letra.isNull())
            porLetra[letra].append(texto);
    }
    QStringList repetidas;
    for (auto it = porLetra.cbegin(); it != porLetra.cend(); ++it)
        if (it.value().size() > 1)
            repetidas.append(QString(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(" | ")));
    return repetidas;
}

QStringList textosCortadosVentana(const QWidget& window)
{
    QStringList cortados;
    if (window.isWindow() && window.width() < kvw::intAnchoParaTitulo(window))
        cortados.append(QStringLiteral("title: %1 (needs %2, has %3)")
                            .arg(window.windowTitle())
                            .arg(kvw::intAnchoParaTitulo(window))
                            .arg(window.width()));
    // A list that fits its columns to its own width (they fill it exactly, with no stretched last
    // column and no sideways scrolling) may cut a heading once its window is as wide as windows
    // grow by themselves.
    const bool alLimite = window.width() >= kvw::intAnchoMaximoVentana(window);
    for (const QHeaderView* h : window.findChildren<QHeaderView*>()) {
        if (h->orientation() != Qt::Horizontal || !h->isVisibleTo(&window) || h->window() != &window)
            continue;
        // length() is the sum of the section widths: 799 in a viewport of 800 counts as an exact
        // fit, 790 does not.
        if (alLimite && !h->stretchLastSection() && std::abs(h->length() - h->viewport()->width()) <= 1)
            continue;
        for (const QString& t : titulosCortados(*h))
            cortados.append(h->parentWidget()->objectName() + QStringLiteral(" ") + t);
    }
    return cortados;
}

bool saveScreen(QWidget& window, const QString& name)
{
    if (!window.isVisible())
        window.show();
    QCoreApplication::processEvents();
    const QStringList repetidas = letrasRepetidas(window);
    // ADD_FAILURE does not return, so the picture is still written for a window that fails the
    // checks.
    if (!repetidas.isEmpty())
        ADD_FAILURE() << "Accelerator letters shared in " << name.toStdString() << ":\n"
                      << repetidas.join(QLatin1Char('\n')).toStdString();
    const QStringList cortados = textosCortadosVentana(window);
    if (!cortados.isEmpty())
        ADD_FAILURE() << "Texts cut in " << name.toStdString() << ":\n"
                      << cortados.join(QLatin1Char('\n')).toStdString();
    const QString folder = buildDir() + QStringLiteral("/screens");
    if (!QDir().mkpath(folder))
        return false;
    return window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace kvtest
