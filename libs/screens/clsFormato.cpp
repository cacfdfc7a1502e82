// clsFormato: loading a format record from its table row.
#include "clsFormato.h"

#include "FCC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace roza {

namespace {

// Reads a column as text. Every call in booCargar is made inside a step, so a column that cannot
// be read affects only its own field.
QString columna(const kv::Collection& fila, const char* nombre)
{
    return vb::CStr(fila.item(QString::fromLatin1(nombre)));
}

bool esNumero(const QString& texto)
{
    bool ok = false;
    QString t = vb::Trim(texto);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.toDouble(&ok);
    return ok;
}

} // namespace

bool clsFormato::booIndicador(const QString& p_strTexto)
{
    // Trimming and upper case come first, so the tests below need one spelling each. Numbers are
    // tried last: -1 and 1 give true, 0 gives false, and a text that fits no case gives false.
    const QString t = vb::UCase(vb::Trim(p_strTexto));
    if (t == QLatin1String("S") || t == QLatin1String("X"))
        return true;
    if (t == QLatin1String("N") || t.isEmpty())
        return false;
    if (t == QLatin1String("TRUE") || t == QLatin1String("VERDADERO"))
        return true;
    if (t == QLatin1String("FALSE") || t == QLatin1String("FALSO"))
        return false;
    if (esNumero(t))
        return vb::Val(t) != 0.0;
    return false;
}

bool clsFormato::booCargar(const kv::Collection& p_Valores)
{
    vb::Trap t(QStringLiteral("Cargar"));
    // One step per column: after a failed read the field keeps the value it had, the next columns
    // are still loaded, and the final result is false.
    const auto flag = [&](bool& destino, const char* col) {
        t.step([&] { destino = booIndicador(columna(p_Valores, col)); });
    };
    const auto numero = [&](std::int32_t& destino, const char* col) {
        t.step([&] { destino = fcc::lngLongBAS_MEM(columna(p_Valores, col), 20); });
    };

    t.step([&] { strFormato = vb::UCase(vb::Trim(columna(p_Valores, "FORMATO"))); });
    t.step([&] { strFormatoGenerico = vb::UCase(vb::Trim(columna(p_Valores, "FORMATO_GENERICO"))); });

    // Decides which columns are read. Only the fields of the matching kind are assigned; the
    // others keep what the object held before the call.
    const QString& kind = strFormatoGenerico;
    if (kind == QLatin1String("FECHA")) {
        // Dates and times have a fixed length, and no further column is read for them.
        lngLongitud = 10;
    } else if (kind == QLatin1String("HORA")) {
        lngLongitud = 8;
    } else if (kind == QLatin1String("IMPORTE")) {
        flag(booSeparadoresMiles, "SEPARADORES_MILES");
        flag(booSigno, "SIGNO");
        flag(booPuntoComa, "PUNTO_COMA");
        numero(lngLongitud, "LONGITUD");
        // An amount without a length gets 21, and its decimals are always 2, whatever the row
        // says. A NUMERO or CODIGO keeps a length of 0 and takes its decimals from the row.
        if (lngLongitud == 0)
            lngLongitud = 21;
        lngDecimales = 2;
        flag(booMostrarCero, "MOSTRAR_CERO");
    } else if (kind == QLatin1String("NUMERO")) {
        flag(booSigno, "SIGNO");
        flag(booSeparadoresMiles, "SEPARADORES_MILES");
        numero(lngLongitud, "LONGITUD");
        flag(booPuntoComa, "PUNTO_COMA");
        flag(booMostrarCero, "MOSTRAR_CERO");
        numero(lngDecimales, "DECIMALES");
    } else if (kind == QLatin1String("CODIGO")) {
        flag(booCerosDER, "CEROS_DERECHA");
        flag(booCerosIZQ, "CEROS_IZQUIERDA");
        numero(lngLongitud, "LONGITUD");
        flag(booMostrarCero, "MOSTRAR_CERO");
        numero(lngDecimales, "DECIMALES");
    } else if (kind == QLatin1String("TEXTO")) {
        flag(booMayusculas, "MAYUSCULAS");
        lngLongitud = 0;
        flag(booCualquierCaracter, "CUALQUIER_CARACTER");
        // When any character is allowed, the single classes are not loaded, only checked. Marking
        // one of them as well brings up the message, but the load goes on and the result does not
        // turn false because of it.
        if (booCualquierCaracter) {
            bool conflicto = false;
            t.step([&] {
                conflicto = booIndicador(columna(p_Valores, "ALFABETICOS"))
                            || booIndicador(columna(p_Valores, "DIGITOS"))
                            || booIndicador(columna(p_Valores, "ESPACIOS"))
                            || !vb::Trim(columna(p_Valores, "OTROS_CARACTERES")).isEmpty();
            });
            if (conflicto)
                platform::MsgBox(QStringLiteral("Error al cargar el formato de pantalla '") + strFormato
                                     + QStringLiteral("'\r\nEn un campo del tipo '") + strFormatoGenerico
                                     + QStringLiteral("' si ha marcado la opción 'Cualquier Caracter', no puede "
                                                      "utilizar ninguna de las siguientes opciones: 'Alfabetico', "
                                                      "'Digitos', 'Espacios', 'Otros Caracteres'."),
                                 platform::vbInformation, QStringLiteral("Cargar Formato"));
        } else {
            flag(booAlfabeticos, "ALFABETICOS");
            flag(booDigitos, "DIGITOS");
            flag(booEspacios, "ESPACIOS");
            t.step([&] { strOtrosCaracteres = vb::Trim(columna(p_Valores, "OTROS_CARACTERES")); });
        }
        // Read for both text variants and, unlike OTROS_CARACTERES, not trimmed, so a blank at
        // either end remains part of the list.
        t.step([&] { strProhibidos = columna(p_Valores, "PROHIBIDOS"); });
    } else {
        // An empty or unknown kind is reported to the user, but by itself it does not make the
        // result false.
        platform::MsgBox(QStringLiteral("Formato Genérico desconocido: '") + strFormatoGenerico + QLatin1Char('\''),
                         platform::vbInformation, QStringLiteral("Cargar Formatos"));
    }
    // A negative length becomes 0. This comes after the default for amounts, so -5 ends as 0 and
    // not as 21.
    if (lngLongitud < 0)
        lngLongitud = 0;
    return t.ok();
}

} // namespace roza
