// ClsCampo: filling from a format-table row, definition data and report lines, values as list
// items, verification of the field's part of a record and the viewer attributes.
#include "ClsCampo.h"

#include "GeneralFicheros.h"
#include "clsInformeErrores.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {

// Fills a field's definition from a row of the format table and then uses it to describe the
// field, list its values, check its part of a record and read its viewer attributes.
// booAsignarPropiedades comes first, since the other methods read the members it sets. The list
// and check methods cut the field out of the record by row, with row 0 for a field outside a
// table. Errors are held in the steps of a vb::Trap, and the boolean results join the outcome of
// the check with trap.ok().
constexpr auto kBoxInfoCampoVerificacion = platform::vbInformation;
const QString kArroba = QStringLiteral("@");

// Accepts the ten ASCII digits, unlike QChar::isDigit, which also takes digits of other scripts.
bool esDigitoVerificacion(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// Looks the column up by its trimmed, upper-case name, so the row's keys must be in upper case. A
// missing column shows a box and gives a null text without raising an error, so the caller cannot
// tell it from an empty value.
QString ClsCampo::strRecuperarPropiedad(const kv::Collection& fila, const QString& columna, const QString& formato,
                                        const QString& tabla)
{
    const QString clave = vb::UCase(vb::Trim(columna));
    if (!fila.contains(clave)) {
        platform::MsgBox(QStringLiteral("No se pudo recuperar la propiedad '") + columna + QStringLiteral("' del formato '")
                             + formato + QStringLiteral("' de la tabla '") + tabla + QStringLiteral("'."),
                         kBoxInfoCampoVerificacion, QString());
        return {};
    }
    return textoValor(fila.item(clave));
}

// Returns trap.ok(), which covers errors raised in the steps but not a column missing from the
// row: that one shows its box and leaves the property with empty text. A true answer therefore
// does not prove that the row had the whole set of columns.
bool ClsCampo::booAsignarPropiedades(const kv::Collection& fila, const QString& formato, const QString& tabla)
{
    // Runs ahead of the first write, so it has been called even when a later step fails half way
    // through the properties.
    NuevaVersion();
    vb::Trap trap(QStringLiteral("Asignar Propiedades"));
    auto leer = [&](const char* columna) { return strRecuperarPropiedad(fila, QString::fromLatin1(columna), formato, tabla); };
    auto limpio = [](const QString& t) { return vb::UCase(vb::Trim(t)); };
    trap.step([&] { m_nombre = limpio(leer("NOMBRE")); });
    trap.step([&] { m_tipo = limpio(leer("TIPO_DATO")); });
    trap.step([&] { m_campoCiego = limpio(leer("VAL_DEF")); });
    // The description keeps its case and blanks because it is text to be shown; the names, types
    // and attributes around it are normalised because they are compared or used as keys.
    trap.step([&] { m_descripcion = leer("DESCRIPCION"); });
    trap.step([&] { m_objeto = limpio(leer("OBJETO")); });
    trap.step([&] { m_propiedad = limpio(leer("PROPIEDAD")); });
    trap.step([&] { m_tipoVisor = limpio(leer("TIPO_VISOR")); });
    trap.step([&] {
        // Zero is set before the column is read, so a text that is not a number, or a conversion
        // that fails, leaves 0 and not the counter of an earlier row. ClsFormato passes over
        // fields with counter 0 when it prepares the keys of a "MAC" master.
        m_contador = 0;
        double n = 0;
        if (booTextoNumerico(leer("CONTADOR"), n))
            m_contador = vb::CLng(n);
    });
    trap.step([&] {
        m_longitud = 0;
        double n = 0;
        if (booTextoNumerico(leer("LONGITUD"), n))
            m_longitud = vb::CInt(n);
    });
    trap.step([&] {
        // Cleared first for the same reason as the numbers: if the read fails, the field must not
        // go on defining the record type because of an earlier row. After trimming and
        // upper-casing, "s " counts as "S"; other texts mean no.
        m_defineTipo = false;
        m_defineTipo = limpio(leer("DEFINE_REG")) == QLatin1String("S");
    });
    trap.step([&] {
        m_obligatorio = false;
        m_obligatorio = limpio(leer("OBLIGATORIO")) == QLatin1String("S");
    });
    return trap.ok();
}

// Adds twelve items without keys, so a reader finds them by position and their order must not
// change; the length goes in twice, as items 4 and 11. An error ends the additions silently and
// leaves the items added so far. The returned text is empty in both cases.
QString ClsCampo::ObtenerDatosCampo(int numero, int fila, kv::Collection& datos) const
{
    try {
        const long inicio = lngPosicionInicial(fila);
        datos.add(static_cast<std::int16_t>(numero));
        datos.add(static_cast<std::int32_t>(inicio));
        // The last position is inclusive, hence the -1: a field that starts at 11 with a real
        // length of 5 ends at 15. The real length is used here, while the items for the length
        // carry m_longitud.
        datos.add(static_cast<std::int32_t>(inicio + lngLongRealCampo() - 1));
        datos.add(static_cast<std::int16_t>(m_longitud));
        datos.add(m_tipo);
        datos.add(strValorDefecto());
        datos.add(m_nombre);
        datos.add(m_descripcion);
        datos.add(m_obligatorio);
        datos.add(m_defineTipo);
        datos.add(static_cast<std::int16_t>(m_longitud));
        datos.add(m_tipoVisor);
    } catch (...) {
    }
    return {};
}

// Builds one report line from five numbers of width 5 with a blank between them, then the type,
// default and name with widths 5, 10 and 40 and no blank of their own between them. A heading
// printed above these lines has to follow the same widths.
QString ClsCampo::strLineaInforme(int numero, int fila) const
{
    const long inicio = lngPosicionInicial(fila);
    const QString b = QStringLiteral(" ");
    return strAjustarNumero(numero, 5) + b + strAjustarNumero(inicio, 5) + b
           + strAjustarNumero(inicio + lngLongRealCampo() - 1, 5) + b + strAjustarNumero(m_longitud, 5) + b
           + strAjustarNumero(m_contador, 5) + b + strAjustarTexto(5, m_tipo, true)
           + strAjustarTexto(10, strValorDefecto(), true) + strAjustarTexto(40, m_nombre, true);
}

void ClsCampo::ObtenerInforme(int fila, kv::Collection& lineas, int numero) const
{
    vb::Trap trap(QStringLiteral("Obtener Informe"));
    // Declared outside the steps because the second one adds what the first one built.
    QString linea;
    trap.step([&] { linea = strLineaInforme(numero, fila); });
    trap.step([&] { lineas.add(linea); });
}

// Adds the bare value without a key, so a value's place in the list depends on the calls made
// before it. A compulsory field without a value shows a box, adds nothing and returns false, which
// moves later values one place forward.
bool ClsCampo::booLlenarColeccion(const QString& registro, int fila, kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("Llenar_COL"));
    bool ok = false;
    trap.step([&] {
        const QString v = strExtraerValor(registro, fila);
        if (!booComprobarObligatorio(v)) {
            platform::MsgBox(QStringLiteral("El campo ") + m_nombre + QStringLiteral("es obligatorio. No tiene valor"),
                             kBoxInfoCampoVerificacion, QStringLiteral("Carga Maestro"));
            return;
        }
        valores.add(v);
        ok = true;
    });
    return ok && trap.ok();
}

// Unlike booLlenarColeccion, adds a small collection for the field: its name under the key that
// strTipoObjeto gives, and its value under "VALOR". Nothing is added when a compulsory value is
// missing.
bool ClsCampo::booFTO_CamposValoresCOL(const QString& registro, int fila, kv::Collection& valores) const
{
    vb::Trap trap(QStringLiteral("FTO CamposValoresCOL"));
    bool ok = false;
    trap.step([&] {
        const QString v = strExtraerValor(registro, fila);
        // The row number is joined to the name to tell the rows of a table apart: field IMPORTE
        // gives "IMPORTE" in row 0 and "IMPORTE2" in row 2.
        const QString nombre = fila == 0 ? m_nombre : m_nombre + QString::number(fila);
        if (!booComprobarObligatorio(v)) {
            platform::MsgBox(QStringLiteral("El campo ") + m_nombre + QStringLiteral("es obligatorio. No tiene valor"),
                             kBoxInfoCampoVerificacion, QStringLiteral("Carga Maestro Campos Valores"));
            return;
        }
        auto entrada = kv::Collection::create();
        entrada->add(nombre, strTipoObjeto());
        entrada->add(v, QStringLiteral("VALOR"));
        valores.add(entrada);
        ok = true;
    });
    return ok && trap.ok();
}

// Answers true when the text breaks the rule for the field's kind of content. It has no effects of
// its own, so booVerificarRegistro can call it once for the quick answer and again to report. A
// kind without a rule, Ninguno, is never wrong.
bool ClsCampo::booContenidoErroneo(QStringView interior, bool validarNumeros) const
{
    using C = Derivados::Contenido;
    const Derivados& memoria = derivados();
    switch (memoria.contenido) {
    case C::Digitos:
        // validarNumeros matters here alone: when it is false, a field with tipoNUM is let through
        // unchecked, while other fields of digits are still tested. The signed and decimal kinds
        // below ignore the flag.
        return !(memoria.tipoNUM && !validarNumeros) && !booEsNumerico(interior);
    case C::ConSigno:
        return !booEsNumeroConSigno(interior);
    case C::N:
        return !booEsNumeroN(interior);
    case C::DecimalConSigno:
        return !booEsDecimalConSigno(interior, 3);
    case C::DecimalSinSigno:
        return !booEsDecimalSinSigno(interior, 3);
    case C::Ninguno:
        break;
    }
    return false;
}

// Checks the compulsory value, the prefix, the suffix and the content, and does not stop at the
// first failure, so one field can add several errors. Returns false for a failed check and also
// for an error raised in a step. The report may be null; the texts then go to errores alone.
bool ClsCampo::booVerificarRegistro(const QString& registro, long fila, kv::Collection& errores,
                                    clsInformeErrores* informe, bool validarNumeros) const
{
    // This runs for every field of every record: the field is read through a view of the record,
    // and nothing is copied or formatted unless the field fails; the catalogue's texts are
    // compared in place.
    QLatin1String formateo, prefijo, sufijo;
    const bool catalogado = booTipoCatalogo(formateo, prefijo, sufijo);
    // The part of the field inside its marks.
    const auto interiorDe = [&](QStringView r) {
        // The marks lie outside m_longitud: with a one-character prefix and length 5, the inside
        // is the five characters from index 1. With no prefix and a text that already fits, the
        // view is returned untouched, which keeps a null view null.
        return prefijo.isEmpty() && r.size() <= m_longitud ? r : r.mid(prefijo.size(), m_longitud);
    };
    // Most fields pass. A field of the catalogue outside a table is read without a step that can
    // fail or show a box: it is checked at once, and the steps below run only to tell what failed.
    if (catalogado && !m_enTabla) {
        const QStringView r = vistaValor(registro, static_cast<int>(fila));
        if (booComprobarObligatorio(r) && (prefijo.isEmpty() || r.startsWith(prefijo))
            && (sufijo.isEmpty() || r.endsWith(sufijo)) && !booContenidoErroneo(interiorDe(r), validarNumeros))
            return true;
    }
    vb::Trap trap(QStringLiteral("Verificar Registro_Campo"));
    bool ok = true;
    QStringView r, interior;
    const auto inicio = [&] { return QString::number(lngPosicionInicial(fila)); };
    // (A view's text keeps a null as null: the notes get what a cut of the record gave.)
    auto fallo = [&](const QString& texto, QStringView valorNota, long numero, const QString& desCas) {
        ok = false;
        errores.add(texto);
        if (informe)
            informe->AgregarNota(*this, fila, valorNota.toString(), numero, desCas, kArroba);
    };
    // Read again inside a step, because fields of a table or of an unknown type have not been read
    // yet and an error must be held by the trap.
    trap.step([&] { r = vistaValor(registro, static_cast<int>(fila)); });
    trap.step([&] {
        // The compulsory check looks at the whole field, marks included, and its note carries that
        // text; the later notes carry the inside alone.
        if (!booComprobarObligatorio(r))
            fallo(QStringLiteral("El campo ") + m_nombre + QStringLiteral("es obligatorio. No tiene valor."), r, 1,
                  QStringLiteral("Falta dato obligatorio"));
    });
    trap.step([&] { interior = interiorDe(r); });
    trap.step([&] {
        // (An empty mark always matches; a null field never starts with a mark.)
        if (!prefijo.isEmpty() && !r.startsWith(prefijo))
            fallo(QStringLiteral("El prefijo de campo no es correcto ") + m_nombre + QStringLiteral(" ") + inicio(), interior, 3,
                  QStringLiteral("El prefijo del campo no es correcto"));
    });
    trap.step([&] {
        if (!sufijo.isEmpty() && !r.endsWith(sufijo))
            fallo(QStringLiteral("El sufijo de campo no es correcto ") + m_nombre + QStringLiteral(" ") + inicio(), interior, 3,
                  QStringLiteral("El sufijo del campo no es correcto"));
    });
    trap.step([&] {
        // An unknown type is told in a box and checked as text.
        QString desconocido;
        if (!catalogado)
            desconocido = strTipoFormateo();
        if (!booContenidoErroneo(interior, validarNumeros))
            return;
        // The texts are made only for a field that fails.
        const auto conSigno = [&] {
            return QStringLiteral("Contenido Erroneo en un Campo numérico con signo") + m_nombre + QStringLiteral(" ") + inicio();
        };
        const auto conDecimales = [&] {
            return QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + m_nombre
                   + QStringLiteral(" ") + inicio();
        };
        using C = Derivados::Contenido;
        switch (derivados().contenido) {
        case C::Digitos:
            fallo(QStringLiteral("Contenido Alfanumerico en un Campo numérico ") + m_nombre + QStringLiteral(" ") + inicio(),
                  interior, 2, QStringLiteral("Contenido incorrecto en campo numérico"));
            break;
        case C::ConSigno:
            fallo(conSigno(), interior, 2, QStringLiteral("Contenido incorrecto en campo numérico con signo"));
            break;
        case C::N:
            fallo(conSigno(), interior, 2, QStringLiteral("Contenido incorrecto en campo numérico con signo"));
            break;
        case C::DecimalConSigno:
            fallo(conDecimales(), interior, 2, QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales"));
            break;
        case C::DecimalSinSigno:
            fallo(conDecimales(), interior, 2,
                  QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales sin signo"));
            break;
        // Not reached with an error, since booContenidoErroneo answers false for this kind; kept
        // so that the switch covers the whole enumeration.
        case C::Ninguno:
            break;
        }
    });
    return ok && trap.ok();
}

bool ClsCampo::booEsNumeroN(const QString& t)
{
    return booEsNumeroN(QStringView(t));
}

// Takes a first character that is N, a sign, a blank or a digit, followed by text that
// booEsNumerico accepts. At least two characters are needed: "N12" and " 12" go on to the numeric
// check of "12", while "N" alone is refused.
bool ClsCampo::booEsNumeroN(QStringView t)
{
    if (t.size() < 2)
        return false;
    const QChar c = t.at(0);
    if (!(c == QLatin1Char('N') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char(' ') || esDigitoVerificacion(c)))
        return false;
    return booEsNumerico(t.mid(1));
}

bool ClsCampo::booEsDecimalConSigno(const QString& t, int decimales)
{
    return booEsDecimalConSigno(QStringView(t), decimales);
}

// Expects a sign first, a point just before the decimals and digits elsewhere. An empty text
// passes, because the loop has nothing to refuse.
bool ClsCampo::booEsDecimalConSigno(QStringView t, int decimales)
{
    // Position of the point, counted from 1: "+12.345" has 7 characters, so with 3 decimals p is
    // 4. With 4 characters p is 1, where the sign test comes first, and with fewer it is below 1;
    // in both cases no point is asked for.
    const int p = static_cast<int>(t.size()) - decimales;
    for (int i = 1; i <= t.size(); ++i) {
        const QChar c = t.at(i - 1);
        if (i == 1) {
            if (c != QLatin1Char('+') && c != QLatin1Char('-'))
                return false;
        } else if (i == p) {
            if (c != QLatin1Char('.'))
                return false;
        } else if (!esDigitoVerificacion(c)) {
            return false;
        }
    }
    return true;
}

bool ClsCampo::booEsDecimalSinSigno(const QString& t, int decimales)
{
    return booEsDecimalSinSigno(QStringView(t), decimales);
}

bool ClsCampo::booEsDecimalSinSigno(QStringView t, int decimales)
{
    // Same count without the sign: "12.345" has 6 characters, so the point must be at 3. Up to 3
    // characters p falls below 1 and the text must be digits alone; an empty text passes.
    const int p = static_cast<int>(t.size()) - decimales;
    for (int i = 1; i <= t.size(); ++i) {
        const QChar c = t.at(i - 1);
        if (i == p) {
            if (c != QLatin1Char('.'))
                return false;
        } else if (!esDigitoVerificacion(c)) {
            return false;
        }
    }
    return true;
}

// Splits the viewer type at its commas and adds each non-empty part, in upper case, as both item
// and key. A part counts when a comma follows it: "FILLER,OCULTO," gives two attributes and
// "FILLER,OCULTO" gives FILLER.
void ClsCampo::ObtenerAtributosTipoVisor(kv::Collection& atributos) const
{
    QString s = vb::Trim(vb::UCase(m_tipoVisor));
    int coma = static_cast<int>(s.indexOf(QLatin1Char(',')));
    while (coma >= 0) {
        const QString a = vb::Trim(s.left(coma));
        if (!a.isEmpty()) {
            try {
                // A repeated attribute is refused as a duplicate key. The box tells the field and
                // the attribute, and the loop goes on with the rest.
                atributos.add(a, a);
            } catch (...) {
                platform::MsgBox(vb::toError(std::current_exception()).description() + QStringLiteral("\r\n") + m_nombre
                                     + QStringLiteral("(") + m_tipoVisor + QStringLiteral("|") + a + QStringLiteral(")"),
                                 kBoxInfoCampoVerificacion, QStringLiteral("Obtener Atributos Tipo Visor"));
            }
        }
        // The blanks put in place of the part already read are removed again by Trim, so the text
        // gets shorter on each turn and the loop ends.
        s = vb::Trim(vb::Space(coma + 1) + s.mid(coma + 1));
        coma = static_cast<int>(s.indexOf(QLatin1Char(',')));
    }
}

// A lookup that fails counts as an attribute that is not there.
bool ClsCampo::booTieneAtributo(const kv::Collection& atributos, const QString& nombre)
{
    try {
        return atributos.contains(nombre);
    } catch (...) {
        return false;
    }
}

// Splits the attributes again on each call and says no if one of the three excluding ones is
// present. On an error it also says no, so a field that could not be examined stays out of the
// import.
bool ClsCampo::booImportable() const
{
    try {
        kv::Collection atributos;
        ObtenerAtributosTipoVisor(atributos);
        return !(booTieneAtributo(atributos, QStringLiteral("FILLER")) || booTieneAtributo(atributos, QStringLiteral("OCULTO"))
                 || booTieneAtributo(atributos, QStringLiteral("IMPORTACION_OCULTO")));
    } catch (...) {
        platform::MsgBox(vb::toError(std::current_exception()).description(), kBoxInfoCampoVerificacion, QStringLiteral("booImportable"));
        return false;
    }
}

} // namespace gfic
