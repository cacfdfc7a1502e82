// Registered errors: display texts in both languages, their parts; identification keys.
#include "ErrorsFixture.h"
#include "clsIdentificacion.h"
#include "core/Error.h"

#include <gtest/gtest.h>

namespace {

// The field name goes through objCampo, so a newly built clsRegError must already own that object.
// Texts are read as UTF-8 because the expected messages carry accents. Leaving out complemento
// gives an empty complementary text, which adds nothing to the message.
gerr::clsRegError registro(std::int32_t codigo, const char* objeto, const char* campo, const char* complemento = "")
{
    gerr::clsRegError r;
    r.lngCodigo = codigo;
    r.strObjeto = QString::fromUtf8(objeto);
    r.objCampo->strNombre = QString::fromUtf8(campo);
    r.strTextoComplementario = QString::fromUtf8(complemento);
    return r;
}

} // namespace

TEST(RegError, DisplayTextInBothLanguages)
{
    errtest::Loaded f;
    // Only an exact "E" selects Basque: the row with "e" still expects Castilian. A complement of
    // blanks counts as empty, so neither the ". " nor the blanks reach the text, while X1234 gives
    // "NIF incorrecto. X1234". Names starting with "$" replace the field line with a prefix such
    // as "Aviso: ". An empty field name keeps an empty "Campo: " line.
    const struct {
        std::int32_t codigo;
        const char* campo;
        const char* complemento;
        const char* idioma;
        const char* text;
        const char* campoDevuelto; // "-" when p_strCampo keeps the caller's value
    } cases[] = {
        {3, "NIF", "", "C", "Campo: NIF del declarado\rNIF incorrecto", "NIF"},
        {3, "NIF", "", "E", "Eremua: Aitortuaren IFZ\rIFZ okerra", "NIF"},
        {3, "NIF", "", "e", "Campo: NIF del declarado\rNIF incorrecto", "NIF"},
        {3, "NIF", "X1234", "C", "Campo: NIF del declarado\rNIF incorrecto. X1234", "NIF"},
        {3, "NIF", "   ", "C", "Campo: NIF del declarado\rNIF incorrecto", "NIF"},
        {27, "$AVISO", "", "C", "Aviso: Importe inferior al mínimo", "-"},
        {27, "$AVISO", "", "E", "Oharra: Zenbatekoa gutxienekoa baino txikiagoa", "-"},
        {1, "$GENERAL", "DOS", "C", "Error: Provincia o país incorrecto. DOS", "-"},
        {1, "$GENERAL", "", "E", "Akatsa: Probintzia edo herrialde okerra", "-"},
        {40, "", "", "C", "Campo: \rDato informativo", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.idioma);
        const auto r = registro(c.codigo, "DECLARADO", c.campo, c.complemento);
        // Seeded again on each turn because strMsgBox writes through this reference. With one
        // shared variable, "NIF" from an earlier row would still be there when the $AVISO rows
        // expect it untouched.
        QString campo = QStringLiteral("-");
        EXPECT_EQ(r.strMsgBox(*f.gestor, QString::fromUtf8(c.idioma), campo), QString::fromUtf8(c.text));
        EXPECT_EQ(campo, QString::fromUtf8(c.campoDevuelto));
    }
    // Counted once after the loop, so it covers all the rows: even the empty field name of code 40
    // is resolved without a message box.
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Lone CR between the lines: no line feed.
    QString campo;
    EXPECT_FALSE(registro(3, "DECLARADO", "NIF").strMsgBox(*f.gestor, QStringLiteral("C"), campo).contains(QLatin1Char('\n')));
}

TEST(RegError, MissingDefinitionsGiveEmptyTextAfterTheBoxes)
{
    errtest::Loaded f;
    QString campo = QStringLiteral("antes");
    // Two boxes come from one call. The look-up of code 999 reports the missing error first, then
    // strMsgBox goes on without an object and reports run-time error 91, object variable not set.
    // The caller gets an empty text and its campo is left as it was.
    EXPECT_EQ(registro(999, "DECLARADO", "NIF").strMsgBox(*f.gestor, QStringLiteral("C"), campo), QString());
    EXPECT_EQ(errtest::boxLines(),
              (QStringList{"Propiedad Obtener Error|No existe el error con código 999 en la tabla de errores LISTA_ERRORES",
                           QStringLiteral("strMsgBox|") + vb::errorDescription(91)}));
    EXPECT_EQ(campo, QStringLiteral("antes"));

    // Boxes pile up until cleared, and the comparison below is on the whole list, so the two from
    // code 999 would break it.
    kvtest::boxes().clear();
    // Here error 3 exists and only the field is missing, yet strMsgBox gives up the whole text.
    // ObtenerPartesError, called next, keeps what it found.
    EXPECT_EQ(registro(3, "DECLARADO", "TELEFONO").strMsgBox(*f.gestor, QStringLiteral("C"), campo), QString());
    EXPECT_EQ(errtest::boxLines(),
              (QStringList{"Propiedad Obtener Campo|No existe el campo TELEFONO en el objeto DECLARADO",
                           QStringLiteral("strMsgBox|") + vb::errorDescription(91)}));

    // The parts that can be found are given.
    kvtest::boxes().clear();
    QString desCampo, desError, tipo;
    // The three results are separate output strings, so error 91 on the field description does not
    // wipe the other two. The complement is joined to the error text here as well: "Importe
    // inferior al mínimo" and "OJO" give "Importe inferior al mínimo. OJO".
    registro(27, "DECLARADO", "TELEFONO", "OJO").ObtenerPartesError(*f.gestor, QStringLiteral("C"), desCampo, desError, tipo);
    EXPECT_EQ(desCampo, QString());
    EXPECT_EQ(desError, QStringLiteral("Importe inferior al mínimo. OJO"));
    EXPECT_EQ(tipo, QStringLiteral("AVISO"));
    EXPECT_EQ(errtest::boxLines(),
              (QStringList{"Propiedad Obtener Campo|No existe el campo TELEFONO en el objeto DECLARADO",
                           QStringLiteral("ObtenerPartesError|") + vb::errorDescription(91)}));

    // Properties: the description concerned stays empty, the rest is filled.
    kvtest::boxes().clear();
    // NADIE is not a defined object, so neither its description nor that of a field within it can
    // be found, while error 7 does exist.
    auto r = registro(7, "NADIE", "NIF");
    r.lngObjetoNdx = 3;
    r.objCampo->lngNdx = 2;
    r.objCampo->strValor = QStringLiteral("V");
    r.objCampoAdicional->strNombre = QStringLiteral("NOMBRE");
    // Names, indexes and values are copied from the record itself and need no definition, so they
    // survive the failed look-ups. The numeric indexes 3 and 2 come back as text, whereas the
    // error code stays a number.
    const auto p = r.objPropiedades(*f.gestor, QStringLiteral("E"));
    EXPECT_EQ(p->strObjeto_Nombre, QStringLiteral("NADIE"));
    EXPECT_EQ(p->strObjeto_Index, QStringLiteral("3"));
    EXPECT_EQ(p->strObjeto_Descripcion, QString());
    EXPECT_EQ(p->strCampo_Index, QStringLiteral("2"));
    EXPECT_EQ(p->strCampo_Valor, QStringLiteral("V"));
    EXPECT_EQ(p->strCampoAdicional_Nombre, QStringLiteral("NOMBRE"));
    // The type keeps the blanks around it: it is handed over as stored, not trimmed.
    EXPECT_EQ(p->strError_Tipo, QStringLiteral(" grave "));
    EXPECT_EQ(p->strError_Descripcion, QStringLiteral("Herrialde-kode okerra"));
    EXPECT_EQ(p->strError_Codigo, 7);
    // No additional values were given to this record, so the pointer is null; code that reads the
    // collection has to test it first.
    EXPECT_FALSE(p->colValoresAdicionales);
    EXPECT_EQ(kvtest::boxes().count(), 3); // the object, and the object again for each field
}

TEST(Identificacion, KeysAreNormalisedAndNeverReplaced)
{
    gerr::clsIdentificacion id;
    QString campo = QStringLiteral(" nif "), valor = QStringLiteral(" 12345678z ");
    // Both arguments are passed by reference and rewritten in place, trimmed and in upper case, so
    // the caller sees the form that was stored.
    EXPECT_TRUE(id.booAgregarClave(campo, valor));
    EXPECT_EQ(campo, QStringLiteral("NIF"));
    EXPECT_EQ(valor, QStringLiteral("12345678Z"));
    QString otroCampo = QStringLiteral("NIF"), otroValor = QStringLiteral("otro");
    // The clash is found on the normalised key, and the first value wins: the look-up below still
    // gives 12345678Z, not "otro".
    EXPECT_FALSE(id.booAgregarClave(otroCampo, otroValor));
    EXPECT_EQ(errtest::boxLines(), QStringList{"Agregar Clave|La clave NIF ya existe en la lista de claves"});
    // The look-up normalises its argument too, so "nif" finds NIF and the caller's variable
    // changes even though it only asked for a value.
    QString busca = QStringLiteral("nif");
    EXPECT_EQ(id.strValorClave(busca), QStringLiteral("12345678Z"));
    EXPECT_EQ(busca, QStringLiteral("NIF"));

    kvtest::boxes().clear();
    gerr::clsIdentificacion vacia;
    QString nombre = QStringLiteral(" nombre ");
    // A missing key is not silent: it gives an empty text plus a box, and the box names the key in
    // its normalised form, NOMBRE instead of " nombre ".
    EXPECT_EQ(vacia.strValorClave(nombre), QString());
    EXPECT_EQ(errtest::boxLines(), QStringList{"Valor Clave|La clave NOMBRE no existe en la lista de claves"});
}
