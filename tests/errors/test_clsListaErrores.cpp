// Error list: adding with checks and limits, the first error by the definitions' orders, counts,
// listings and the dialog.
#include "ErrorsFixture.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using gerr::ArgumentosError;

namespace {

// A list bound to a manager loaded from the fixture. The member order matters: f must come before
// lista, whose initialiser uses f.gestor.
struct Lista {
    errtest::Loaded f;
    gerr::ListaErroresPtr lista = f.gestor->objCrearListaErrores();

    // Adds errors given as "code OBJECT FIELD [value]" and expects each accepted.
    void add(std::initializer_list<const char*> errores)
    {
        for (const char* e : errores) {
            // The first three parts are required and the fourth is optional, since value(3) gives
            // an empty string when it is absent. "1 DECLARADO NIF A" adds code 1 on field NIF with
            // value A. A value containing a blank would be cut at the blank.
            const QStringList p = QString::fromUtf8(e).split(QLatin1Char(' '));
            EXPECT_TRUE(lista->booAgregarError(p[0].toInt(), p[1], 0, p[2], {}, 0, 0, p.value(3))) << e;
        }
    }
    // Writes a record back in the form that add reads, so a result can be compared directly with
    // the string that created it. A null record gives "none".
    QString primero(const gerr::RegErrorPtr& r) const
    {
        return r ? QString::number(r->lngCodigo) + QLatin1Char(' ') + r->strObjeto + QLatin1Char(' ')
                + r->objCampo->strNombre + (r->objCampo->strValor.isEmpty() ? QString() : QLatin1Char(' ') + r->objCampo->strValor)
                 : QStringLiteral("none");
    }
};

} // namespace

// The arguments are passed by reference and normalised in place, so the caller sees the changes.
// The test checks the caller's struct first and the stored record after it.
TEST(ListaErrores, AddNormalisesTheCallersArguments)
{
    Lista l;
    auto valores = kv::Collection::create();
    ArgumentosError a;
    a.lngCodigo = 3;
    a.strObjeto = QStringLiteral(" declarado ");
    a.lngObjetoNdx = 4;
    a.strCampo = QStringLiteral("nif ");
    a.lngNdxCampo = 2;
    a.strValorCampo = QStringLiteral(" x1234 ");
    a.strCampoAdicional = QStringLiteral(" nombre");
    a.strValorCampoAdicional = QStringLiteral("   ");
    a.strTextoComplementario = QStringLiteral(" revisar ");
    a.colValoresAdicionales = valores;
    ASSERT_TRUE(l.lista->booAgregarError(a));
    EXPECT_EQ(a.strObjeto, QStringLiteral("DECLARADO"));
    EXPECT_EQ(a.strCampo, QStringLiteral("NIF"));
    EXPECT_EQ(a.strValorCampo, QStringLiteral("X1234"));
    EXPECT_EQ(a.strCampoAdicional, QStringLiteral("NOMBRE"));
    EXPECT_EQ(a.strValorCampoAdicional, QString()); // blank: left alone, then emptied when the error was built
    EXPECT_EQ(a.strTextoComplementario, QStringLiteral("REVISAR"));

    ASSERT_EQ(l.lista->lngNumErrores(), 1);
    // Positions in the list start at 1, so this is the record just added.
    const auto reg = l.lista->colErrores()->item(1).toObjectAs<gerr::clsRegError>();
    EXPECT_EQ(reg->lngCodigo, 3);
    EXPECT_EQ(reg->strObjeto, QStringLiteral("DECLARADO"));
    EXPECT_EQ(reg->lngObjetoNdx, 4);
    EXPECT_EQ(reg->objCampo->strNombre, QStringLiteral("NIF"));
    EXPECT_EQ(reg->objCampo->lngNdx, 2);
    EXPECT_EQ(reg->objCampo->strValor, QStringLiteral("X1234"));
    EXPECT_EQ(reg->objCampoAdicional->strNombre, QStringLiteral("NOMBRE"));
    EXPECT_EQ(reg->strTextoComplementario, QStringLiteral("REVISAR"));
    EXPECT_EQ(reg->colValoresAdicionales, valores); // shared, not copied
    // This counter is kept as errors are added, from the severity in the definition: code 3 is
    // GRAVE.
    EXPECT_EQ(l.lista->lng_NumErroresGraves_Rapida(), 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A refused error shows one box, from the first lookup that fails, and leaves both the list and
// the counters as they were.
TEST(ListaErrores, RefusesWhatTheManagerDoesNotDefine)
{
    Lista l;
    // An empty field name is looked up like any other, which leaves two blanks in its box text. In
    // the last case "$AVISO" passes as the main field, but the same name as additional field is
    // searched for among the real fields and refused.
    const struct {
        std::int32_t code;
        const char* objeto;
        const char* campo;
        const char* adicional;
        const char* box;
    } cases[] = {
        {999, "DECLARADO", "NIF", "", "Propiedad Obtener Error|No existe el error con código 999 en la tabla de errores LISTA_ERRORES"},
        {3, "NADIE", "NIF", "", "Propiedad Obtener Objeto|No existe el objeto NADIE en la tabla de objetos OBJETOS"},
        {3, "DECLARADO", "telefono", "", "Propiedad Obtener Campo|No existe el campo TELEFONO en el objeto DECLARADO"},
        {3, "DECLARADO", "", "", "Propiedad Obtener Campo|No existe el campo  en el objeto DECLARADO"},
        {3, "DECLARADO", "$AVISO", "$aviso", "Propiedad Obtener Campo|No existe el campo $AVISO en el objeto DECLARADO"},
    };
    // All the cases use the same list, so the zero counts after the loop cover every refusal at
    // once.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        kvtest::boxes().clear();
        EXPECT_FALSE(l.lista->booAgregarError(c.code, QString::fromUtf8(c.objeto), 0, QString::fromUtf8(c.campo),
                                              QString::fromUtf8(c.adicional)));
        EXPECT_EQ(errtest::boxLines(), QStringList{QString::fromUtf8(c.box)});
    }
    EXPECT_EQ(l.lista->lngNumErrores(), 0);
    EXPECT_EQ(l.lista->lng_NumErroresGraves_Rapida(), 0);

    // Pseudo-fields need no field definition.
    kvtest::boxes().clear();
    // The pseudo-field is recognised in lower case too. The object and the code must still be
    // defined.
    EXPECT_TRUE(l.lista->booAgregarError(27, QStringLiteral("DECLARADO"), 0, QStringLiteral("$aviso")));
    EXPECT_TRUE(l.lista->booAgregarError(1, QStringLiteral("DECLARADO"), 0, QStringLiteral("$GENERAL")));
    EXPECT_EQ(l.lista->lngNumErrores(), 2);

    // A list made without the manager knows no code.
    gerr::clsListaErrores suelta;
    // Its manager has loaded nothing and has no table name, so the expected box text ends right
    // after "errores " with the trailing blank.
    EXPECT_FALSE(suelta.booAgregarError(3, QStringLiteral("DECLARADO"), 0, QStringLiteral("NIF")));
    EXPECT_EQ(errtest::boxLines(),
              QStringList{"Propiedad Obtener Error|No existe el error con código 3 en la tabla de errores "});
}

TEST(ListaErrores, OwnManagerIsKeptAndNotShared)
{
    // A list made on its own answers with one manager of its own, the same on every ask.
    gerr::clsListaErrores a;
    gerr::clsListaErrores b;
    const auto propio = a.objGestorErrores();
    ASSERT_TRUE(propio);
    EXPECT_EQ(a.objGestorErrores(), propio);
    EXPECT_NE(b.objGestorErrores(), propio);
    // The list's own manager starts without definitions; a list needs a loaded manager before it
    // can accept errors.
    EXPECT_EQ(propio->colErrores()->count(), 0);

    // A manager set before or after the first ask replaces it; a cleared one stays cleared.
    const auto otro = std::make_shared<gerr::clsGestorErrores>();
    gerr::clsListaErrores c;
    c.setObjGestorErrores(otro);
    EXPECT_EQ(c.objGestorErrores(), otro);
    a.setObjGestorErrores(otro);
    EXPECT_EQ(a.objGestorErrores(), otro);
    gerr::clsListaErrores d;
    // Setting null counts as setting a manager: the list does not fall back to one of its own, and
    // callers have to expect null.
    d.setObjGestorErrores(nullptr);
    EXPECT_EQ(d.objGestorErrores(), nullptr);
}

// An error over its limit is dropped silently: booAgregarError still answers true and no box
// appears. Callers have to ask the booDemasiados methods to learn that a limit was met.
TEST(ListaErrores, LimitsPerSeverity)
{
    Lista l;
    auto& lista = *l.lista;
    EXPECT_FALSE(lista.booDemasiados_Avisos());
    lista.setLngNumMax_Avisos(2);
    // All three are warnings and the limit is 2, so the third is accepted but not stored, and both
    // the list and the counter stay at 2.
    l.add({"27 DECLARADO IMPORTE_OPER", "41 DECLARADO NOMBRE", "27 DECLARANTE NIF"});
    EXPECT_EQ(lista.lngNumErrores(), 2);
    EXPECT_EQ(lista.lng_NumAvisos_Rapida(), 2);
    EXPECT_TRUE(lista.booDemasiados_Avisos());
    EXPECT_FALSE(lista.booDemasiados_ErroresGraves());

    lista.setLngNumMax_Errores(1);
    // With a limit of 1, code 3 is stored and code 1 dropped. Code 40 is a message, which neither
    // limit touches, so the total is 2 warnings, 1 serious error and 1 message: 4.
    l.add({"3 DECLARADO NIF", "1 DECLARADO NIF", "40 DECLARADO NIF"});
    EXPECT_EQ(lista.lngNumErrores(), 4);
    EXPECT_EQ(lista.lng_NumErroresGraves_Rapida(), 1);
    EXPECT_EQ(lista.lng_NumMensajes_Rapida(), 1);
    EXPECT_TRUE(lista.booDemasiados_ErroresGraves());
    // Zero means no limit, and so does a negative number. The question is answered from the
    // current limit, so lifting it turns the answer back to false at once.
    lista.setLngNumMax_Errores(0);
    EXPECT_FALSE(lista.booDemasiados_ErroresGraves());
    lista.setLngNumMax_Avisos(-1);
    EXPECT_FALSE(lista.booDemasiados_Avisos());
    // With both limits lifted the same kinds of error are stored again, taking the list from 4 to
    // 6.
    l.add({"27 DECLARADO IMPORTE_OPER", "1 DECLARADO NIF"});
    EXPECT_EQ(lista.lngNumErrores(), 6);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The first error is chosen by the object's order, then the field's, then the definition's, and
// last by the order of adding. Most cases add the expected winner last, so a search that simply
// took the first match would fail.
TEST(ListaErrores, FirstErrorByObjectFieldAndDefinitionOrder)
{
    // In the first case NIF precedes NOMBRE among the fields, and on NIF code 3 precedes code 1
    // among the definitions, so the error added last wins. In the second, DECLARANTE comes before
    // DECLARADO and that outweighs field and definition. In the last, PRESENTADOR is the first
    // object, but its entries are a warning and a message, so the search passes over them.
    const struct {
        const char* name;
        std::initializer_list<const char*> errores;
        const char* first;
    } cases[] = {
        {"field order, then definition order", {"1 DECLARADO NOMBRE", "1 DECLARADO NIF", "3 DECLARADO NIF"}, "3 DECLARADO NIF"},
        {"object order first", {"1 DECLARADO NIF", "3 DECLARADO NIF", "1 DECLARANTE NOMBRE"}, "1 DECLARANTE NOMBRE"},
        {"pseudo-field after real fields", {"3 DECLARADO $GENERAL", "1 DECLARADO IMPORTE_OPER"}, "1 DECLARADO IMPORTE_OPER"},
        {"ties go to the first added", {"1 DECLARADO NIF A", "1 DECLARADO NIF B"}, "1 DECLARADO NIF A"},
        {"warnings and messages do not count", {"27 PRESENTADOR NIF", "40 PRESENTADOR NIF", "1 DECLARADO CLAVE_OPER"}, "1 DECLARADO CLAVE_OPER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lista l;
        l.add(c.errores);
        EXPECT_EQ(l.primero(l.lista->objPrimerError()), QString::fromUtf8(c.first));
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }

    Lista l;
    // Both warnings are on the same field, so the definitions decide: 27 comes before 41 although
    // it was added later.
    l.add({"41 DECLARADO NOMBRE", "27 DECLARADO NOMBRE", "40 DECLARANTE NIF"});
    EXPECT_EQ(l.primero(l.lista->objPrimerAviso()), QStringLiteral("27 DECLARADO NOMBRE"));
    EXPECT_EQ(l.primero(l.lista->objPrimerMensaje()), QStringLiteral("40 DECLARANTE NIF"));
    // Must stay before the next search, which finds no serious error and shows a box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(l.primero(l.lista->objPrimerError()), QStringLiteral("none"));
    // The line begins with the bar because this box has an empty title.
    EXPECT_EQ(errtest::boxLines(), QStringList{"|No se pudo encontrar ningún registro del tipo 'GRAVE' en la lista de errores."});
    EXPECT_EQ(kvtest::boxes().last().style, 64);

    Lista sinAvisos;
    sinAvisos.add({"3 DECLARADO NIF"});
    // A missing warning is silent, unlike a missing serious error, which shows the box checked
    // above.
    EXPECT_EQ(sinAvisos.primero(sinAvisos.lista->objPrimerAviso()), QStringLiteral("none"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ListaErrores, ThreeWaysOfTellingTheSeverity)
{
    // Code 7 is stored as " grave ": counted as GRAVE when added and by the counts, not by the
    // exact presence test or the first-error search.
    Lista l;
    l.add({"7 DECLARADO NIF", "27 DECLARADO NIF", "40 DECLARADO NIF", "41 DECLARANTE NIF"});
    auto& lista = *l.lista;
    // The adding counter and the count taken from the manager both normalise the stored word, so
    // each finds code 7.
    EXPECT_EQ(lista.lng_NumErroresGraves_Rapida(), 1);
    EXPECT_EQ(lista.lngNumErroresGraves(l.f.gestor), 1);
    EXPECT_EQ(lista.lngNumAvisos(l.f.gestor), 2);
    EXPECT_EQ(lista.lngNumMensajes(l.f.gestor), 1);
    EXPECT_EQ(lista.lngNumElementosRegistrados(), 4);
    // The presence tests compare the stored word exactly. Code 7 is the one serious error here, so
    // the list seems to have none although the counts say 1.
    EXPECT_FALSE(lista.booHayErroresGraves());
    EXPECT_TRUE(lista.booHayAvisos());
    EXPECT_TRUE(lista.booHayMensajes());
    // The word asked for is not normalised either: " grave " matches what is stored for code 7,
    // while "aviso" fails against "AVISO" because of its case.
    EXPECT_TRUE(lista.booHayRegistros(QStringLiteral(" grave ")));
    EXPECT_FALSE(lista.booHayRegistros(QStringLiteral("aviso")));
    // Without an exact GRAVE match the text is empty and, unlike objPrimerError, no box is shown.
    EXPECT_EQ(lista.strMensajePrimerError(l.f.gestor, QStringLiteral("C")), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Replacing colErrores changes what the scans see, not the counters.
    lista.setColErrores(kv::Collection::create());
    EXPECT_EQ(lista.lngNumErrores(), 0);
    EXPECT_EQ(lista.lngNumAvisos(l.f.gestor), 0);
    EXPECT_EQ(lista.lng_NumAvisos_Rapida(), 2);
    // A null collection is treated as an empty one, so counting and the presence tests still work.
    lista.setColErrores(nullptr);
    EXPECT_EQ(lista.lngNumErrores(), 0);
    EXPECT_FALSE(lista.booHayAvisos());
}

// Reads the same four errors through every listing, so the position in this add call is the
// position used further down.
TEST(ListaErrores, ListingsPartsAndProperties)
{
    Lista l;
    l.add({"3 DECLARADO NIF", "27 DECLARADO $AVISO", "1 DECLARANTE NOMBRE", "7 DECLARADO CLAVE_OPER"});
    auto& lista = *l.lista;
    const auto graves = lista.colListadoErrores(l.f.gestor, QStringLiteral("C"));
    ASSERT_TRUE(graves);
    ASSERT_EQ(graves->count(), 2); // code 7 (" grave ") is not listed as GRAVE
    EXPECT_EQ(graves->text(1), QStringLiteral("Campo: NIF del declarado\rNIF incorrecto"));
    EXPECT_EQ(graves->text(2), QStringLiteral("Campo: Nombre del declarante\rProvincia o país incorrecto"));
    const auto avisos = lista.colListadoAvisos(l.f.gestor, QStringLiteral("E"));
    ASSERT_EQ(avisos->count(), 1);
    // On a pseudo-field the text names no field: a prefix for the severity is followed by the
    // error's description on the same line.
    EXPECT_EQ(avisos->text(1), QStringLiteral("Oharra: Zenbatekoa gutxienekoa baino txikiagoa"));
    // The first-error texts are the display texts of the first GRAVE error (by object order, so
    // the filer's before the declared party's) and of the first AVISO.
    EXPECT_EQ(lista.strMensajePrimerError(l.f.gestor, QStringLiteral("C")),
              QStringLiteral("Campo: Nombre del declarante\rProvincia o país incorrecto"));
    EXPECT_EQ(lista.strMensajePrimerAviso(l.f.gestor, QStringLiteral("E")),
              QStringLiteral("Oharra: Zenbatekoa gutxienekoa baino txikiagoa"));

    const auto generico = lista.colListadoGenerico(l.f.gestor, QStringLiteral("C"));
    ASSERT_TRUE(generico);
    ASSERT_EQ(generico->count(), 4);
    // The columns follow the key order checked below. The full message has a blank where the
    // display text has a CR. The pseudo-field row has no field description, and code 7 has an
    // empty type because " grave " matches none of the words exactly.
    const QString expected[4][4] = {
        {"GRAVE", "Campo: NIF del declarado NIF incorrecto", "NIF del declarado", "NIF incorrecto"},
        {"AVISO", "Aviso: Importe inferior al mínimo", "", "Importe inferior al mínimo"},
        {"GRAVE", "Campo: Nombre del declarante Provincia o país incorrecto", "Nombre del declarante", "Provincia o país incorrecto"},
        {"", "Campo: Clave de operación Código de país incorrecto", "Clave de operación", "Código de país incorrecto"},
    };
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        // Rows and keys are both counted from 1, while the expected table starts at 0.
        const auto item = generico->collection(r + 1);
        EXPECT_EQ(item->keyAt(1), QStringLiteral("TIPO"));
        EXPECT_EQ(item->keyAt(2), QStringLiteral("MENSAJE_COMPLETO"));
        EXPECT_EQ(item->keyAt(3), QStringLiteral("DES_CAMPO"));
        EXPECT_EQ(item->keyAt(4), QStringLiteral("DES_ERROR"));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(item->text(k + 1), expected[r][k]);
    }

    // Filled beforehand so that a value left unwritten by the call would be noticed.
    QString campo = QStringLiteral("x"), error = QStringLiteral("y"), tipo = QStringLiteral("z");
    lista.ObtenerPartesError(l.f.gestor, 1, QStringLiteral("E"), campo, error, tipo);
    EXPECT_EQ(campo, QStringLiteral("Aitortuaren IFZ"));
    EXPECT_EQ(error, QStringLiteral("IFZ okerra"));
    EXPECT_EQ(tipo, QStringLiteral("GRAVE"));
    // With four errors the valid positions are 1 to 4, so these are the nearest ones outside on
    // either side. The three texts are emptied and no properties object is returned, without any
    // box.
    for (int position : {0, 5}) {
        campo = error = tipo = QStringLiteral("x");
        lista.ObtenerPartesError(l.f.gestor, position, QStringLiteral("C"), campo, error, tipo);
        EXPECT_TRUE(campo.isEmpty() && error.isEmpty() && tipo.isEmpty());
        EXPECT_FALSE(lista.objPropiedadesRegistro(position, l.f.gestor, QStringLiteral("C")));
    }

    // The third error was added without an additional field: its name and description are empty,
    // but its index still reads "0". The indexes are texts, while the error code is a number.
    const auto p = lista.objPropiedadesRegistro(3, l.f.gestor, QStringLiteral("C"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->strObjeto_Nombre, QStringLiteral("DECLARANTE"));
    EXPECT_EQ(p->strObjeto_Descripcion, QStringLiteral("Declarante"));
    EXPECT_EQ(p->strObjeto_Index, QStringLiteral("0"));
    EXPECT_EQ(p->strCampo_Nombre, QStringLiteral("NOMBRE"));
    EXPECT_EQ(p->strCampo_Index, QStringLiteral("0"));
    EXPECT_EQ(p->strCampo_Descripcion, QStringLiteral("Nombre del declarante"));
    EXPECT_EQ(p->strCampoAdicional_Nombre, QString());
    EXPECT_EQ(p->strCampoAdicional_Index, QStringLiteral("0"));
    EXPECT_EQ(p->strCampoAdicional_Descripcion, QString());
    EXPECT_EQ(p->strError_Tipo, QStringLiteral("GRAVE"));
    EXPECT_EQ(p->strError_Codigo, 1);
    EXPECT_EQ(p->strError_Descripcion, QStringLiteral("Provincia o país incorrecto"));
    // The collection is present even though no additional values were given.
    EXPECT_TRUE(p->colValoresAdicionales);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The dialog shows at most one box: the first serious error if there is one, otherwise the first
// warning with a question. Plain messages are passed over. The caller learns through the output
// arguments whether to go on and which field to focus.
TEST(ListaErrores, GestionMensaje)
{
    // The starting values are the reverse of what the messages-only case expects, so an output
    // that is never written makes that case fail.
    struct Outcome {
        bool grave = true, continuar = false, enfocar = true;
        QString objeto = QStringLiteral("x"), propiedad = QStringLiteral("y");
    };
    const auto run = [](gerr::clsListaErrores& lista, const QString& idioma) {
        Outcome o;
        lista.GestionMensaje(idioma, QStringLiteral("Orvalko Kontseilua"), o.grave, o.continuar, o.enfocar, o.objeto,
                             o.propiedad);
        return o;
    };

    {
        SCOPED_TRACE("only messages: nothing shown");
        Lista l;
        l.add({"40 DECLARADO NIF"});
        const Outcome o = run(*l.lista, QStringLiteral("C"));
        EXPECT_FALSE(o.grave);
        EXPECT_TRUE(o.continuar);
        EXPECT_FALSE(o.enfocar);
        EXPECT_EQ(o.objeto, QString());
        EXPECT_EQ(o.propiedad, QString());
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
    {
        SCOPED_TRACE("serious error: shown, stop, focus");
        Lista l;
        // The serious error wins although the warning was added first, and the warning gets no box
        // of its own.
        l.add({"27 DECLARADO NOMBRE", "3 DECLARADO NIF"});
        const Outcome o = run(*l.lista, QStringLiteral("E"));
        EXPECT_TRUE(o.grave);
        EXPECT_FALSE(o.continuar);
        EXPECT_TRUE(o.enfocar);
        EXPECT_EQ(o.objeto, QStringLiteral("DECLARADO"));
        EXPECT_EQ(o.propiedad, QStringLiteral("NIF"));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Eremua: Aitortuaren IFZ\rIFZ okerra"));
        EXPECT_EQ(kvtest::boxes().last().style, 48);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    }
    // Answer 6 goes on and answer 7 stops and asks for focus. The language code is compared
    // exactly: "E" gives Basque, while "e" falls back to Spanish. A lone CR separates field and
    // error, but CRLF pairs precede the question.
    const struct {
        int answer;
        const char* idioma;
        bool continuar, enfocar;
        const char* text;
    } warnings[] = {
        {6, "C", true, false, "Campo: Nombre del declarado\rRevise la dirección\r\n\r\n¿Desea continuar?"},
        {7, "C", false, true, "Campo: Nombre del declarado\rRevise la dirección\r\n\r\n¿Desea continuar?"},
        {7, "E", false, true, "Eremua: Aitortuaren izena\rBerrikusi helbidea\r\n\r\nJarraitu nahi duzu?"},
        {7, "e", false, true, "Campo: Nombre del declarado\rRevise la dirección\r\n\r\n¿Desea continuar?"},
    };
    for (const auto& w : warnings) {
        SCOPED_TRACE(std::string("warning answered ") + std::to_string(w.answer) + " in " + w.idioma);
        Lista l;
        // NIF comes before NOMBRE in field order, but the error on it is a message, so the dialog
        // reports the warning on NOMBRE.
        l.add({"41 DECLARADO NOMBRE", "40 DECLARADO NIF"});
        // The answer has to be queued before the call, because the box is answered while
        // GestionMensaje runs.
        kvtest::boxes().pushAnswer(w.answer);
        const Outcome o = run(*l.lista, QString::fromUtf8(w.idioma));
        EXPECT_FALSE(o.grave);
        EXPECT_EQ(o.continuar, w.continuar);
        EXPECT_EQ(o.enfocar, w.enfocar);
        // Object and field are reported even when the user goes on; whether to move the focus is
        // told by enfocar alone.
        EXPECT_EQ(o.objeto, QStringLiteral("DECLARADO"));
        EXPECT_EQ(o.propiedad, QStringLiteral("NOMBRE"));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(w.text));
        EXPECT_EQ(kvtest::boxes().last().style, 36);
    }
    {
        SCOPED_TRACE("warning on a pseudo-field answered No: nothing to focus");
        Lista l;
        // A pseudo-field matches no real field, so its name is not passed back and focus is not
        // requested, although the answer stops the caller just as before.
        l.add({"27 DECLARADO $AVISO"});
        kvtest::boxes().pushAnswer(7);
        const Outcome o = run(*l.lista, QStringLiteral("C"));
        EXPECT_FALSE(o.continuar);
        EXPECT_FALSE(o.enfocar);
        EXPECT_EQ(o.propiedad, QString());
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Aviso: Importe inferior al mínimo\r\n\r\n¿Desea continuar?"));
    }
}
