// The correction report of one record's verification.
#include "clsInformeErrores.h"

#include "ClsCampo.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

// Keeps a record as received beside a working copy in which failed fields are replaced by their
// default, with one note per failure. Inicializar must run before the checks of each record. Every
// AgregarNota then edits the copy left by the previous one, so repairs add up, and the other
// methods just read the notes.
void clsInformeErrores::Inicializar(const QString& /*formato*/, const QString& registro)
{
    strRegistro = registro;
    strRegistroCorregido = registro;
    colNotas = kv::Collection::create();
}

void clsInformeErrores::AgregarNota(const ClsCampo& campo, long fila, const QString& valor, long numeroError,
                                    const QString& desCas, const QString& desEus)
{
    vb::Trap trap(QStringLiteral("Agregar Nota"));
    auto nota = std::make_shared<clsInformeNota>();
    trap.step([&] {
        nota->strCampo = campo.strNombreCampo();
        nota->strDescripcionCampo = campo.strCampoDescripcion();
        nota->lngContador = campo.lngContador();
        nota->lngFila = fila;
        nota->strValor = valor;
        nota->lngError = numeroError;
        nota->strDesCas = vb::Trim(desCas);
        nota->strDesEus = vb::Trim(desEus);
    });
    if (numeroError != 1) {
        trap.step([&] {
            const QString c = campo.strValorFichero_ValDefect();
            const long inicio = campo.lngPosicionInicial(fila);
            const long fin = campo.lngPosicionFinal(fila);
            if (inicio < 1)
                throw vb::Error(vb::errInvalidCall);
            // Keeps the characters before inicio and those from fin on: with inicio 4 and fin 7,
            // characters 4 to 6 give way to the default. Later fields keep their positions only if
            // the default is as long as the part replaced.
            strRegistroCorregido = vb::Left(strRegistroCorregido, static_cast<int>(inicio - 1)) + c
                                   + vb::Mid(strRegistroCorregido, static_cast<int>(fin));
            nota->strValorCorregido = c;
            // Set last, so a repair that throws leaves the note uncorrected.
            nota->booCorregido = true;
        });
    }
    trap.step([&] { colNotas->add(nota); });
}

long clsInformeErrores::lngCorregidos() const
{
    long n = 0;
    for (const kv::Variant& v : *colNotas) {
        const auto nota = v.toObjectAs<clsInformeNota>();
        if (nota && nota->booCorregido)
            ++n;
    }
    return n;
}

void clsInformeErrores::InformeModificaciones(kv::Collection& modificaciones) const
{
    for (const kv::Variant& v : *colNotas) {
        const auto nota = v.toObjectAs<clsInformeNota>();
        // Fields with counter 0 are left out here, although lngCorregidos counts them.
        if (!nota || !nota->booCorregido || nota->lngContador == 0)
            continue;
        auto entrada = kv::Collection::create();
        entrada->add(QStringLiteral("Contenido no numérico, se asume '") + nota->strValorCorregido + QStringLiteral("'."),
                     QStringLiteral("ERROR_DESCRIPCION"));
        entrada->add(nota->strDescripcionCampo, QStringLiteral("CAMPO_DESCRIPCION"));
        entrada->add(nota->strValor, QStringLiteral("CAMPO_VALOR"));
        modificaciones.add(entrada);
    }
}

} // namespace gfic
