/*
 * Finds columns too narrow for their content and resizes a column through simulated mouse events.
 * The heading check compares each section's size with the size the header itself asks for; the
 * cell check starts from that list and adds the texts whose measured width exceeds the section.
 * Both skip hidden and zero-width sections, and both give an empty list when there is no model.
 */
#include "Columnas.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStyle>
#include <QTest>

namespace kvtest {

namespace {

QString linea(int columna, const QString& texto, int necesita, int tiene)
{
    return QStringLiteral("column %1: %2 (needs %3, has %4)").arg(columna).arg(texto).arg(necesita).arg(tiene);
}

bool columnaVisible(const QHeaderView& cabecera, int c)
{
    return !cabecera.isSectionHidden(c) && cabecera.sectionSize(c) > 0;
}

} // namespace

int intAnchoEnCelda(const QAbstractItemView& vista, const QString& texto)
{
    // One pixel more than the style's focus margin, on both sides: a metric of 2 gives 2 * (2 + 1)
    // = 6.
    const int margen = 2 * (vista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vista) + 1);
    return vista.fontMetrics().horizontalAdvance(texto) + margen;
}

QStringList titulosCortados(const QHeaderView& cabecera)
{
    QStringList cortados;
    const QAbstractItemModel* modelo = cabecera.model();
    for (int c = 0; modelo && c < cabecera.count(); ++c) {
        if (!columnaVisible(cabecera, c))
            continue;
        const int necesita = cabecera.sectionSizeHint(c);
        if (cabecera.sectionSize(c) < necesita)
            cortados.append(linea(c, modelo->headerData(c, cabecera.orientation()).toString(), necesita,
                                  cabecera.sectionSize(c)));
    }
    return cortados;
}

QStringList textosCortados(const QAbstractItemView& vista, const QHeaderView& cabecera)
{
    QStringList cortados = titulosCortados(cabecera);
    const QAbstractItemModel* modelo = vista.model();
    for (int c = 0; modelo && c < cabecera.count(); ++c) {
        if (!columnaVisible(cabecera, c))
            continue;
        // Only top-level rows are read; children of a tree model are not visited.
        for (int r = 0; r < modelo->rowCount(); ++r) {
            const QString texto = modelo->index(r, c).data(Qt::DisplayRole).toString();
            const int necesita = intAnchoEnCelda(vista, texto);
            if (!texto.isEmpty() && cabecera.sectionSize(c) < necesita)
                cortados.append(linea(c, texto, necesita, cabecera.sectionSize(c)));
        }
    }
    return cortados;
}

void ArrastrarBordeColumna(QHeaderView& cabecera, int columna, int ancho)
{
    QWidget* zona = cabecera.viewport();
    // The last pixel inside the section, where the header takes a press as a grip on its edge.
    const QPoint borde(cabecera.sectionViewportPosition(columna) + cabecera.sectionSize(columna) - 1,
                       cabecera.height() / 2);
    // The pointer travels by the difference in width: from 100 to 150 it moves 50 to the right,
    // and a smaller target moves it left.
    const QPoint fin = borde + QPoint(ancho - cabecera.sectionSize(columna), 0);
    QTest::mousePress(zona, Qt::LeftButton, Qt::NoModifier, borde);
    QTest::mouseMove(zona, (borde + fin) / 2);
    QTest::mouseMove(zona, fin);
    QTest::mouseRelease(zona, Qt::LeftButton, Qt::NoModifier, fin);
}

} // namespace kvtest
