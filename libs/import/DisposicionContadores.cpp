// The twip arithmetic of the processing step's counter table.
#include "DisposicionContadores.h"

#include "core/vb.h"

namespace gimp {

DisposicionContadores disponerContadores(int n, const DisenoContadores& d)
{
    DisposicionContadores r;
    // The templates start from their design heights.
    r.altoRectangulo = d.altoRectangulo0;
    r.altoGrid = d.altoGrid0;
    // The others row under the first box.
    r.topRectangulo99 = d.topRectangulo0 + r.altoRectangulo + d.separacion;
    r.topEntidad99 = r.topRectangulo99 + d.margenEtiqueta99;
    r.topRechazados99 = r.topEntidad99;
    // The free height, shared equally by the blocks; a block never shrinks below its design.
    std::int32_t libre = d.altoMarco - d.topRectangulo0 - (d.altoRectangulo99 + d.separacion) - 60;
    if (libre > 0 && n > 0) {
        libre = vb::CLng(static_cast<double>(libre) / n - d.separacion);
        libre = libre - r.altoRectangulo;
        if (libre > 0) {
            r.altoRectangulo += libre;
            r.altoGrid += libre;
            r.topRectangulo99 += libre;
            r.topEntidad99 += libre;
            r.topRechazados99 = r.topEntidad99;
        }
    }
    const int paso = r.altoRectangulo + d.separacion;
    for (int i = 0; i < n; ++i) {
        FilaContadores f;
        if (i == 0) {
            f.topEntidad = d.topEntidad0;
            f.topContadores = d.topContadores0;
            f.topRectangulo = d.topRectangulo0;
            f.topGrid = d.topGrid0;
        } else {
            const FilaContadores& a = r.filas.last();
            f.topEntidad = a.topEntidad + paso;
            // A loaded row's counters stand at the height of its name.
            f.topContadores = f.topEntidad;
            f.topRectangulo = a.topRectangulo + paso;
            f.topGrid = a.topGrid + paso;
            r.topRectangulo99 += paso;
            r.topEntidad99 += paso;
            r.topRechazados99 = r.topEntidad99;
        }
        r.filas.append(f);
    }
    return r;
}

} // namespace gimp
