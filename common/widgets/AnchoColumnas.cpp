// Column widths that follow the contents.
#include "AnchoColumnas.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace kvw {

namespace {

// With no view, vista is null and the values count as width 0, so the heading alone decides.
// Section numbers are logical, so moving columns by hand does not upset the walk.
void ampliar(QAbstractItemView* vista, QHeaderView& cabecera, const std::function<bool(int)>& p_booDejar)
{
    for (int c = 0; c < cabecera.count(); ++c) {
        // An empty p_booDejar is tested before the call, because calling an empty std::function
        // throws.
        if (cabecera.isSectionHidden(c) || cabecera.sectionSize(c) == 0 || (p_booDejar && p_booDejar(c)))
            continue;
        // A column 100 wide with a heading needing 80 and values needing 120 grows to 120.
        const int necesario = std::max(cabecera.sectionSizeHint(c), vista ? vista->sizeHintForColumn(c) : 0);
        if (cabecera.sectionSize(c) < necesario)
            cabecera.resizeSection(c, necesario);
    }
}

} // namespace

void AmpliarColumnasAlContenido(QAbstractItemView& vista, QHeaderView& cabecera,
                                const std::function<bool(int)>& p_booDejar)
{
    ampliar(&vista, cabecera, p_booDejar);
}

void AmpliarColumnasAlTitulo(QHeaderView& cabecera, const std::function<bool(int)>& p_booDejar)
{
    ampliar(nullptr, cabecera, p_booDejar);
}

int intAnchoColumnas(const QHeaderView& cabecera)
{
    int ancho = 0;
    for (int c = 0; c < cabecera.count(); ++c)
        if (!cabecera.isSectionHidden(c))
            ancho += cabecera.sectionSize(c);
    return ancho;
}

int intAnchoMaximoVentana(const QWidget& ventana)
{
    const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
    // Multiplying before dividing keeps the integer result exact: 1920 gives 1728.
    return pantalla ? pantalla->availableGeometry().width() * 9 / 10 : ventana.maximumWidth();
}

void AgrandarVentanaParaColumnas(QWidget& ventana, const QAbstractScrollArea& vista, int p_intAnchoColumnas)
{
    // Room for the scroll bar is set aside even while it is hidden, so its appearing later covers
    // no column.
    const int visto = vista.width() - 2 * vista.frameWidth() - vista.verticalScrollBar()->sizeHint().width();
    const int falta = p_intAnchoColumnas - visto;
    if (falta <= 0)
        return;
    // The inner max spares a window already past the limit: 800 wide, 300 short and limit 1000
    // gives 1000.
    const int ancho = std::min({ventana.width() + falta, std::max(ventana.width(), intAnchoMaximoVentana(ventana)),
                                ventana.maximumWidth()});
    if (ancho > ventana.width())
        ventana.resize(ancho, ventana.height());
}

} // namespace kvw
