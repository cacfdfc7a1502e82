// Rules of a rental of business premises: situation, cadastral reference and address.
#include "clsGesVal347.h"

#include "GesValUtil.h"

#include "core/vb.h"

namespace gesval {

// Runs a rental record through a chain of steps that share one trap and one error list, so a
// broken rule does not stop the later ones. The mandatory sweep comes first; then the situation
// code is read, and it decides which of the following rules apply. Coded fields are looked up in
// the bilingual lists, while the postal and municipality codes are tested for shape. The result is
// true when no step marked the trap as failed.
bool clsGesVal347::booValidarArrendamiento(const kv::CollectionPtr& p_Arrendamiento, const kv::CollectionPtr& /*p_Declarado*/,
                                           const QString& p_strIdioma, ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QStringLiteral("Validar Arrendamiento"));
    ListaErrores& errores = p_objListaErrores;
    const QString objeto = m_objArrendamiento;
    const QString kSituacion = QStringLiteral("SITUACION");
    const QString kProvincia = QStringLiteral("PROVINCIA");
    const QString kProvinciaCod = QStringLiteral("PROVINCIA_COD");
    std::int32_t situacion = 0;

    trap.step([&] {
        if (!booValidarCamposObligatorios(objeto, p_Arrendamiento, errores))
            trap.fail();
    });
    trap.step([&] {
        situacion = leerLong(objeto, kSituacion, p_Arrendamiento);
        // Zero means no situation was read, so there is nothing to look up. The address rules
        // still run, because 0 is not 4.
        if (situacion == 0)
            return;
        QString nombre;
        bool encontrada = false;
        // The lookup takes language and code by non-const reference, hence the local copies.
        QString idioma = p_strIdioma;
        std::int32_t codigo = situacion;
        if (!booValidarSituacion(lista(kSituacion), nombre, encontrada, idioma, codigo, true))
            Agregar(trap, errores, 7, objeto, kSituacion, QString::number(situacion));
    });
    // The cadastral reference is judged only on an otherwise sound record.
    trap.step([&] {
        // Relies on the two steps above having run: a missing field or an unlisted situation skips
        // this rule.
        if (situacion == 0 || trap.failed())
            return;
        const QString referencia = vb::Trim(leerTexto(objeto, QStringLiteral("REFERENCIA_CAT"), p_Arrendamiento));
        // Situations 3 and 4 must come without a reference, and the error names SITUACION; any
        // other needs one, and blanks count as none.
        if (situacion == 3 || situacion == 4) {
            if (!referencia.isEmpty())
                Agregar(trap, errores, 21, objeto, kSituacion, QString::number(situacion));
        } else if (referencia.isEmpty()) {
            Agregar(trap, errores, 1, objeto, QStringLiteral("REFERENCIA_CAT"));
        }
    });
    // Situation 4 skips street type, province, municipality name and postcode; the municipality
    // code below is tested either way.
    if (situacion != 4) {
        trap.step([&] {
            const QString tipoVia = leerTexto(objeto, QStringLiteral("TIPO_VIA"), p_Arrendamiento);
            if (vb::Trim(tipoVia).isEmpty())
                return;
            bool encontrado = false;
            // The code is compared trimmed but with its case kept, so "cl" does not match a row
            // holding "CL".
            if (!booValidarTipoVia(lista(QStringLiteral("TIPO_VIA")), tipoVia, encontrado, p_strIdioma))
                Agregar(trap, errores, 7, objeto, QStringLiteral("TIPO_VIA"), tipoVia);
        });
        trap.step([&] {
            QString provincia = leerTexto(objeto, kProvincia, p_Arrendamiento);
            if (vb::Trim(provincia).isEmpty()) {
                Agregar(trap, errores, 1, objeto, kProvincia);
                return;
            }
            bool encontrada = false;
            std::int32_t codigo = 0;
            QString idioma = p_strIdioma;
            if (!booValidarProvincia(lista(QStringLiteral("PROVINCIAS")), provincia, encontrada, idioma, codigo)) {
                Agregar(trap, errores, 7, objeto, kProvincia, provincia);
                // Without a matching name there is no code to compare with the stored one.
                return;
            }
            const std::int32_t guardado = leerLong(objeto, kProvinciaCod, p_Arrendamiento);
            // No return here: the situation test below still has to run on the stored code.
            if (guardado != codigo)
                Agregar(trap, errores, 7, objeto, kProvinciaCod, QString::number(guardado));
            if (situacion == 1 || situacion == 2) {
                // The stored code is the one asked, even when it disagrees with the name.
                const QString dosCifras = QStringLiteral("%1").arg(guardado, 2, 10, QLatin1Char('0'));
                const bool enLista =
                    booValidarCodProvincia_Situacion_2(lista(QStringLiteral("PROV_SITUACION_2")), dosCifras);
                // The list splits the two situations: 2 needs a province in it, 1 needs a province
                // outside it.
                if (situacion == 2 && !enLista)
                    Agregar(trap, errores, 22, objeto, kProvincia, QString::number(guardado));
                else if (situacion == 1 && enLista)
                    Agregar(trap, errores, 23, objeto, kProvincia, QString::number(guardado));
            }
        });
        trap.step([&] {
            if (vb::Trim(leerTexto(objeto, QStringLiteral("MUNICIPIO"), p_Arrendamiento)).isEmpty())
                Agregar(trap, errores, 1, objeto, QStringLiteral("MUNICIPIO"));
        });
    }
    trap.step([&] {
        const QString municipio = vb::Trim(leerTexto(objeto, QStringLiteral("MUNICIPIO_COD"), p_Arrendamiento));
        // Optional, but five digits when given: "28079" passes, "2807" gets error 15.
        if (!municipio.isEmpty() && (municipio.size() != 5 || !detail::esNumerico(municipio)))
            Agregar(trap, errores, 15, objeto, QStringLiteral("MUNICIPIO_COD"), municipio);
    });
    if (situacion != 4) {
        trap.step([&] {
            const QString cp = vb::Trim(leerTexto(objeto, QStringLiteral("CP"), p_Arrendamiento));
            if (cp.isEmpty())
                Agregar(trap, errores, 1, objeto, QStringLiteral("CP"));
            else if (cp.size() != 5 || !detail::esNumerico(cp))
                Agregar(trap, errores, 10, objeto, QStringLiteral("CP"), cp);
        });
    }
    return trap.ok();
}

} // namespace gesval
