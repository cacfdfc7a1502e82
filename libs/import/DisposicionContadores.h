// The layout of the processing step's counter table: one block per import entity (name, four
// counters and a record grid) and the "others" row below them, in twips (15 twips = 1 pixel). The
// design gives the first block and the others row; the blocks share the free height of the step
// equally, never shrinking below the design size.
#pragma once

#include <QVector>

namespace gimp {

constexpr int kTwipsPorPixel = 15;
constexpr int intPixeles(int twips) { return twips / kTwipsPorPixel; }

// The design positions the table starts from (twips).
struct DisenoContadores {
    int altoMarco = 5655; // height of the step's frame
    int topEntidad0 = 630; // name of the first entity
    int topContadores0 = 660; // counters of the first entity (30 below its name)
    int topRectangulo0 = 630; // box around the first block
    int altoRectangulo0 = 1455;
    int topGrid0 = 840;
    int altoGrid0 = 1215;
    int altoRectangulo99 = 315; // box of the others row
    int separacion = 30; // gap between blocks
    int margenEtiqueta99 = 50; // the others label below the top of its box
};

// One entity block of the built table (twips).
struct FilaContadores {
    int topEntidad = 0;
    int topContadores = 0;
    int topRectangulo = 0;
    int topGrid = 0;
};

struct DisposicionContadores {
    int altoRectangulo = 0; // height of every block's box (the first one is the only one shown)
    int altoGrid = 0; // height of every block's grid
    QVector<FilaContadores> filas;
    int topRectangulo99 = 0;
    int topEntidad99 = 0;
    int topRechazados99 = 0;
};

// The table for n entities.
DisposicionContadores disponerContadores(int n, const DisenoContadores& d = {});

} // namespace gimp
