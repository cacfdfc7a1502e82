// Error manager: loading the definitions, lookups, severity words and load failures.
#include "ErrorsFixture.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using gerr::clsDefError;
using gerr::clsGestorErrores;

// Checks the whole result of a good load: normalised table names, error definitions, objects with
// their fields, and the lookups over them. It depends on the exact rows of lectura.sql, so a
// changed row there shows up here.
TEST(GestorErrores, LoadsDefinitionsInOrder)
{
    errtest::Loaded f;
    auto& g = *f.gestor;
    // Names are normalised; the path keeps its case (the temporary folder is lower case).
    EXPECT_EQ(g.strTablaErrores(), QStringLiteral("LISTA_ERRORES"));
    EXPECT_EQ(g.strTablaMaestroObjetos(), QStringLiteral("MAESTRO_OBJETOS"));
    EXPECT_EQ(g.strTablaObjetos(), QStringLiteral("OBJETOS"));
    EXPECT_EQ(g.strBDL(), f.db.path);

    ASSERT_EQ(g.colErrores()->count(), 6);
    // The load query sorts by ORDEN, not by code, which is why 41 comes before 40. The first-error
    // search relies on these orders too.
    const QStringList codes{"3", "1", "7", "27", "41", "40"};
    // Collection positions start at 1, hence i + 1 against the zero-based list.
    for (int i = 0; i < codes.size(); ++i)
        EXPECT_EQ(g.colErrores()->keyAt(i + 1), codes[i]);
    const auto def = g.objDefError(27);
    ASSERT_TRUE(def);
    EXPECT_EQ(def->lngCodigo(), 27);
    EXPECT_EQ(def->strDesCas(), QStringLiteral("Importe inferior al mínimo"));
    EXPECT_EQ(def->strDesEus(), QStringLiteral("Zenbatekoa gutxienekoa baino txikiagoa"));
    EXPECT_EQ(def->lngOrden(), 30);
    EXPECT_TRUE(def->booEsAviso(g));
    EXPECT_FALSE(def->booEsGrave(g));

    ASSERT_EQ(g.colObjetos()->count(), 4);
    EXPECT_EQ(g.colObjetos()->keyAt(1), QStringLiteral("PRESENTADOR"));
    EXPECT_EQ(g.colObjetos()->keyAt(4), QStringLiteral("VACIO"));
    // The name is passed by reference and comes back normalised: " declarado " is found and the
    // variable then holds "DECLARADO". The lookup therefore needs a variable, not a literal.
    QString objeto = QStringLiteral(" declarado ");
    const auto obj = g.objDefObjeto(objeto);
    ASSERT_TRUE(obj);
    EXPECT_EQ(objeto, QStringLiteral("DECLARADO"));
    EXPECT_EQ(obj->strDesEus, QStringLiteral("Aitortua"));
    EXPECT_EQ(obj->lngOrden, 3);
    ASSERT_EQ(obj->colCampos->count(), 4);
    EXPECT_EQ(obj->colCampos->keyAt(1), QStringLiteral("NIF"));
    EXPECT_EQ(obj->colCampos->keyAt(4), QStringLiteral("IMPORTE_OPER"));

    // Both names are normalised before the search, so lower case and a leading blank still find
    // the field.
    QString o = QStringLiteral("declarante"), c = QStringLiteral(" nombre");
    const auto campo = g.objDefCampo(o, c);
    ASSERT_TRUE(campo);
    EXPECT_EQ(c, QStringLiteral("NOMBRE"));
    EXPECT_EQ(campo->strDesCas, QStringLiteral("Nombre del declarante"));
    EXPECT_EQ(campo->lngOrden, 2);

    // An object without fields still has a collection, an empty one, so callers can count it
    // without a null test.
    QString vacio = QStringLiteral("VACIO");
    EXPECT_EQ(g.objDefObjeto(vacio)->colCampos->count(), 0);
    // A lookup that misses shows a box, so a zero count confirms that each one above succeeded
    // quietly.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Separates three questions about a severity word: whether it is valid, which kind it counts as
// after normalising, and whether it matches a given word exactly.
TEST(GestorErrores, SeverityWords)
{
    errtest::Loaded f;
    auto& g = *f.gestor;
    EXPECT_EQ(g.strCodigoGRAVE(), QStringLiteral("GRAVE"));
    EXPECT_EQ(g.strCodigoAVISO(), QStringLiteral("AVISO"));
    EXPECT_EQ(g.strCodigoMENSAJE(), QStringLiteral("MENSAJE"));
    EXPECT_EQ(g.strCampoGenerico_Aviso(), QStringLiteral("$AVISO"));
    EXPECT_EQ(g.strCampoGenerico_Error(), QStringLiteral("$GENERAL"));
    // The generic-field test ignores case and outer blanks, so " $general " counts as "$GENERAL".
    EXPECT_TRUE(g.booCampoGenerico(QStringLiteral(" $general ")));
    EXPECT_TRUE(g.booCampoGenerico(QStringLiteral("$aviso")));
    EXPECT_FALSE(g.booCampoGenerico(QStringLiteral("NIF")));

    // " grave " is accepted, kept as stored, grave for the tests that normalise, not for the exact one.
    const auto def7 = g.objDefError(7);
    EXPECT_EQ(def7->strTipo(), QStringLiteral(" grave "));
    EXPECT_TRUE(def7->booEsGrave(g));
    // The record needs no more than its code: the manager finds the definition through it and
    // compares the stored word as it is. For code 7 that word is " grave ", so "GRAVE" does not
    // match.
    gerr::clsRegError reg;
    reg.lngCodigo = 7;
    EXPECT_FALSE(g.booEsTipoError(reg, QStringLiteral("GRAVE")));
    EXPECT_TRUE(g.booEsTipoError(reg, QStringLiteral(" grave ")));

    // Validity and kind are separate answers. "GRV" is not a valid word and yet counts as serious,
    // and "avi" is invalid but counts as a warning, while "MSG" and the empty word belong to no
    // kind.
    const struct {
        const char* tipo;
        bool valid;
        const char* normalised;
        bool aviso, grave, mensaje;
    } cases[] = {
        {" grave ", true, "GRAVE", false, true, false},
        {"Aviso", true, "AVISO", true, false, false},
        {"MENSAJE", true, "MENSAJE", false, false, true},
        {"GRV", false, "GRV", false, true, false},
        {"avi", false, "AVI", true, false, false},
        {"MEN", false, "MEN", false, false, true},
        {"MSG", false, "MSG", false, false, false},
        {"", false, "", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        QString tipo = QString::fromUtf8(c.tipo);
        // The check rewrites its argument in trimmed upper case even when it answers false: "avi"
        // is refused but becomes "AVI". The comparison of tipo must therefore follow this call.
        EXPECT_EQ(clsDefError::booValidarTipoError(tipo), c.valid);
        EXPECT_EQ(tipo, QString::fromUtf8(c.normalised));
        clsDefError def;
        // The definition gets the raw word again, not the normalised one, so the three tests below
        // have to normalise for themselves.
        def.setStrTipo(QString::fromUtf8(c.tipo));
        EXPECT_EQ(def.booEsAviso(g), c.aviso);
        EXPECT_EQ(def.booEsGrave(g), c.grave);
        EXPECT_EQ(def.booEsMensaje(g), c.mensaje);
    }
}

// A missed lookup returns null and shows one box naming what was not found. The boxes are compared
// as one list at the end, so the order of the lookups matters.
TEST(GestorErrores, LookupsThatMissShowWhatIsMissing)
{
    errtest::Loaded f;
    auto& g = *f.gestor;
    EXPECT_FALSE(g.objDefError(999));
    // The name is normalised even when nothing is found, and the box shows it in that form.
    QString objeto = QStringLiteral(" nadie ");
    EXPECT_FALSE(g.objDefObjeto(objeto));
    EXPECT_EQ(objeto, QStringLiteral("NADIE"));
    // The object is looked up before the field. With "nadie" the search ends at the object, so the
    // box is the object one again and the field "nif" is not mentioned.
    QString o1 = QStringLiteral("nadie"), c1 = QStringLiteral("nif");
    EXPECT_FALSE(g.objDefCampo(o1, c1));
    QString o2 = QStringLiteral("declarado"), c2 = QStringLiteral(" telefono ");
    EXPECT_FALSE(g.objDefCampo(o2, c2));
    EXPECT_EQ(c2, QStringLiteral("TELEFONO"));
    EXPECT_EQ(errtest::boxLines(),
              (QStringList{"Propiedad Obtener Error|No existe el error con código 999 en la tabla de errores LISTA_ERRORES",
                           "Propiedad Obtener Objeto|No existe el objeto NADIE en la tabla de objetos OBJETOS",
                           "Propiedad Obtener Objeto|No existe el objeto NADIE en la tabla de objetos OBJETOS",
                           "Propiedad Obtener Campo|No existe el campo TELEFONO en el objeto DECLARADO"}));
    for (const auto& box : kvtest::boxes().boxes())
        EXPECT_EQ(box.style, 64);
}

// Each case damages a fresh copy of the fixture and checks the boxes as well as what had been
// loaded by then. Rows read before the failure stay in the manager. Errors and objects load
// independently: a failure in the first still leaves 4 objects, and a failure in the second still
// leaves 6 errors.
TEST(GestorErrores, LoadFailuresGiveTheirBox)
{
    // The failure box quotes the query in full, so this text must match the manager's query to the
    // letter.
    const QString sqlErrores = QStringLiteral("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM LISTA_ERRORES ORDER BY ORDEN");
    // The counts show where loading stopped. A bad severity on code 27, fourth in order, leaves
    // the three before it: 3, 1 and 7. A bad order on code 40, the last one, leaves 5. An object
    // is added after its fields have loaded: a repeated field in DECLARANTE leaves PRESENTADOR
    // alone, and a missing fields table leaves no object at all. Duplicates are found regardless
    // of case, but the box shows the name as stored, such as "declarado".
    const struct {
        const char* name;
        QStringList changes;
        QStringList boxes; // "title|text"; a text "*" stands for the engine's description
        int errores;        // definitions loaded
        int objetos;
    } cases[] = {
        {"bad severity", {"UPDATE LISTA_ERRORES SET TIPO = ' grv ' WHERE CODIGO = 27"},
         {"Cargar Errores|El tipo de error GRV es inválido"}, 3, 4},
        {"code twice", {"INSERT INTO LISTA_ERRORES VALUES (3, 'Otra', 'Beste', 'AVISO', 35)"},
         {"Cargar Errores|El error con código 3 ya existe en la tabla de errores LISTA_ERRORES de la base de datos"}, 5, 4},
        {"error table missing", {"DROP TABLE LISTA_ERRORES"},
         {"Cargar Errores|No existe la tabla de errores LISTA_ERRORES en la base de datos"}, 0, 4},
        {"master table missing", {"DROP TABLE MAESTRO_OBJETOS"},
         {"Cargar Objetos - Campos|No existe la tabla maestro MAESTRO_OBJETOS en la base de datos"}, 6, 0},
        {"fields table missing", {"DROP TABLE OBJETOS"},
         {"Cargar Campos|No existe la tabla de objetos OBJETOS en la base de datos"}, 6, 0},
        {"object twice", {"INSERT INTO MAESTRO_OBJETOS VALUES ('declarado', 'Otra vez', 'Berriz', 4)"},
         {"Cargar Objetos - Campos|El objeto declarado ya existe en la tabla de maestro MAESTRO_OBJETOS de la base de datos"}, 6, 3},
        {"field twice", {"INSERT INTO OBJETOS VALUES ('DECLARANTE', 3, 'nif', 'Otra vez', 'Berriz')"},
         {"Cargar Campos|El campo nif del objeto DECLARANTE ya existe en la tabla de objetos OBJETOS de la base de datos"}, 6, 1},
        {"query fails", {"DROP TABLE LISTA_ERRORES", "CREATE TABLE LISTA_ERRORES (CODIGO INTEGER, TXT_CAS TEXT)"},
         {"Consulta Base Datos|*", "Cargar Errores|No se ha podido ejecutar la consulta [ " + sqlErrores + " ] en la base de datos"}, 0, 4},
        {"order not a number", {"UPDATE LISTA_ERRORES SET ORDEN = 'cuarenta' WHERE CODIGO = 40"},
         {"Cargar Errores|" + vb::errorDescription(13)}, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all the cases, so boxes from the previous one would otherwise
        // be counted here.
        kvtest::boxes().clear();
        errtest::ReadDatabase db(c.changes);
        // Starts as true so that the check below fails if the result is never written.
        bool loaded = true;
        const auto g = errtest::manager(db.path, &loaded);
        EXPECT_FALSE(loaded);
        const QStringList lines = errtest::boxLines();
        // Stops the test on a different count, because the loop indexes both lists with the same
        // position.
        ASSERT_EQ(lines.size(), c.boxes.size()) << lines.join(QLatin1Char('\n')).toStdString();
        for (int i = 0; i < lines.size(); ++i) {
            // Just the star is cut off, so the title and the bar are still compared: "Consulta
            // Base Datos|*" requires a line starting with "Consulta Base Datos|".
            if (c.boxes[i].endsWith(QLatin1String("|*")))
                EXPECT_TRUE(lines[i].startsWith(c.boxes[i].chopped(1)));
            else
                EXPECT_EQ(lines[i], c.boxes[i]);
        }
        EXPECT_EQ(g->colErrores()->count(), c.errores);
        EXPECT_EQ(g->colObjetos()->count(), c.objetos);
    }
}

TEST(GestorErrores, EmptyTableUnreadableFileAndSecondInitialisation)
{
    {
        // A table without rows is a successful load, unlike a missing table. The first complaint
        // comes from the lookup below.
        errtest::ReadDatabase db({"DELETE FROM LISTA_ERRORES"});
        bool loaded = false;
        const auto g = errtest::manager(db.path, &loaded);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(g->colErrores()->count(), 0);
        EXPECT_FALSE(g->objDefError(3));
        EXPECT_EQ(errtest::boxLines(),
                  QStringList{"Propiedad Obtener Error|No existe el error con código 3 en la tabla de errores LISTA_ERRORES"});
    }
    {
        kvtest::boxes().clear();
        kvtest::TempDir dir;
        bool loaded = true;
        // When the file cannot be opened there is a single box: neither the errors nor the objects
        // are tried afterwards.
        const auto g = errtest::manager(dir.file(QStringLiteral("no_existe.mdb")), &loaded);
        EXPECT_FALSE(loaded);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Abrir Base Datos"));
        EXPECT_EQ(g->colErrores()->count(), 0);
    }
    {
        kvtest::boxes().clear();
        errtest::Loaded f;
        // Initialising again does not empty the collections, so the first row of each load
        // collides with itself: code 3 and then PRESENTADOR. Two boxes appear because the failed
        // error load does not prevent the object load.
        EXPECT_FALSE(f.gestor->booInicializar());
        EXPECT_EQ(errtest::boxLines(),
                  (QStringList{"Cargar Errores|El error con código 3 ya existe en la tabla de errores LISTA_ERRORES de la "
                               "base de datos",
                               "Cargar Objetos - Campos|El objeto PRESENTADOR ya existe en la tabla de maestro "
                               "MAESTRO_OBJETOS de la base de datos"}));
    }
}

TEST(GestorErrores, NewListsAreBoundToTheManager)
{
    errtest::Loaded f;
    const auto lista = f.gestor->objCrearListaErrores();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->objGestorErrores(), f.gestor);
    EXPECT_EQ(lista->lngNumErrores(), 0);
    EXPECT_EQ(lista->colIdentificadores()->count(), 0);
    // Each call gives a new list, so errors added to one do not appear in another.
    EXPECT_NE(f.gestor->objCrearListaErrores(), lista);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A manager that is not shared cannot hand itself to a list: box, no list.
    clsGestorErrores suelto;
    EXPECT_FALSE(suelto.objCrearListaErrores());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Crear Lista Errores"));
}
