// Start-up, shutdown and the shared routines of the attached-documents library.
#include "AnxFixture.h"
#include "PRINCIPAL.h"
#include "RutasAnexos.h"

#include "DaoDatabase.h"
#include "clsGestorMensajes.h"
#include "clsInterfazAlmacDAO36.h"

#include <QFile>
#include <QLineEdit>
#include <QWidget>

using namespace anxtest;

namespace {

// True when nobody holds the database: an exclusive open succeeds.
bool libre(const QString& ruta)
{
    try {
        // An exclusive open fails while another connection exists. Closing at once keeps the check
        // itself from holding the file. Since every exception gives false, the path must name a
        // database that can be opened.
        dao::Database::open(ruta, true, false)->close();
        return true;
    } catch (...) {
        return false;
    }
}

// Covers starting and closing the library, including failed starts, and checks afterwards that the
// database files are released.
class PrincipalTest : public AnxTest {
protected:
    // A private copy of the built read database: other test programs read the built one at the
    // same time, so only a copy can show that nobody holds it any more.
    QString lecturaPropia()
    {
        const QString ruta = dir.file(QStringLiteral("TERCIOR10.MDB"));
        // The copy is made on the first call of a test. Later calls return the same path, so the
        // check after shutdown looks at the very file the library used.
        if (!QFile::exists(ruta))
            dao::copyDatabase(rutaLecturaConstruida(), ruta);
        return ruta;
    }
};

// Follows one complete life of the library: start, use of its loaded managers, shutdown and
// release of both databases.
TEST_F(PrincipalTest, StartUpOverTheBuiltDatabasesLoadsEveryManagerAndShutdownClosesAll)
{
    DocumentoPrueba doc;
    doc.bdAyuda = lecturaPropia();
    ASSERT_TRUE(iniciar(doc)) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(doc.ctx);
    // All six managers must exist, since a start that reported success with one missing would fail
    // only later, when a routine used it.
    EXPECT_TRUE(doc.ctx->gobjInterfazBD && doc.ctx->gobjGestorMensajes && doc.ctx->gobjGestorPantallas
                && doc.ctx->gobjGestorObjetos && doc.ctx->gobjGestorSQL && doc.ctx->gobjProcesadorImpresion);
    // This check gives meaning to the one after shutdown: it shows that the exclusive open does
    // fail while the library is running.
    EXPECT_FALSE(libre(rutaBD)) << "the library holds its database while shown";
    // The periods manager was loaded from the read database and the library's period texts.
    EXPECT_EQ(doc.periodo.strDescripcionOrgano(QStringLiteral("C")), QStringLiteral("Servicio de Gestión de Impuestos Directos"));
    EXPECT_GT(doc.periodo.colPeriodos().count(), 0);
    EXPECT_EQ(doc.ctx->gobjGestorMensajes->strMensaje(QStringLiteral("CON"), 1, QStringLiteral("E")),
              QStringLiteral("Aitorpenari erantsitako dokumentuak"));

    // A second reference keeps the context alive after the document drops its own, so its inactive
    // state can still be read.
    const anx::ContextoPtr ctx = doc.ctx;
    anx::FinalizarLibreria(doc);
    EXPECT_FALSE(doc.ctx);
    EXPECT_FALSE(ctx->booActivo());
    EXPECT_TRUE(libre(rutaBD)) << "no connection stays open after shutdown";
    // The read database is checked as well, because the periods manager was filled from it and
    // could have left a connection open.
    EXPECT_TRUE(libre(lecturaPropia()));
}

// The document's read database path is left empty here, while the library's own database is valid.
// The start therefore gets far enough to open the latter and has to close it again when it fails.
TEST_F(PrincipalTest, EmptyReadDatabaseParameterFailsWithItsMessageAndReleasesEverything)
{
    DocumentoPrueba doc;
    EXPECT_FALSE(iniciar(doc));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Falta pasar el parámetro de la base de datos"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbOKOnly);
    EXPECT_FALSE(doc.ctx);
    EXPECT_TRUE(libre(rutaBD)) << "a failed start-up closes the library's database";
}

TEST_F(PrincipalTest, MissingLibraryDatabaseFailsSkipsTheManagersAndStillNamesTheMissingParameter)
{
    // The folder itself does not exist, so the library's database cannot be opened.
    anx::setRutaBaseDatos(dir.file(QStringLiteral("NO_EXISTE/ANX10.MDB")));
    DocumentoPrueba doc;
    // The answer is queued before the call, because the box asks for it while the start is still
    // running.
    kvtest::boxes().pushAnswer(platform::vbCancel); // the database box: Retry/Cancel
    EXPECT_FALSE(iniciar(doc));
    const QStringList lineas = kvtest::boxLines();
    // Both failures are reported in a fixed order: first the database that cannot be opened, then
    // the empty parameter. The second box has no title, so its line begins with the separator.
    ASSERT_EQ(lineas.size(), 2) << lineas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Base de Datos|")));
    EXPECT_EQ(lineas[1], QStringLiteral("|Falta pasar el parámetro de la base de datos"));
    EXPECT_FALSE(doc.ctx);
    EXPECT_EQ(doc.periodo.colPeriodos().count(), 0) << "the periods manager is not loaded";

    // With the read database given, the same failure shows only the database box.
    kvtest::boxes().clear();
    // With the parameter now filled, the second message must disappear, which shows that it
    // depends on the parameter and not on the database failure.
    doc.bdAyuda = lecturaPropia();
    kvtest::boxes().pushAnswer(platform::vbCancel);
    EXPECT_FALSE(iniciar(doc));
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(doc.periodo.colPeriodos().count(), 0);
    // The read database must also be free after a start that failed for another reason.
    EXPECT_TRUE(libre(lecturaPropia()));
}

TEST_F(PrincipalTest, ASecondStartUpReplacesTheContextOfTheFirst)
{
    DocumentoPrueba doc;
    doc.bdAyuda = lecturaPropia();
    ASSERT_TRUE(iniciar(doc));
    // Holding the first context keeps its address in use, so the comparison below cannot succeed
    // or fail through a reused address, and its state can be read after the replacement.
    const anx::ContextoPtr primero = doc.ctx;
    ASSERT_TRUE(iniciar(doc, QStringLiteral("REP"), QStringLiteral("E")));
    EXPECT_NE(doc.ctx, primero);
    // Starting again must deactivate the previous context; the document alone losing its reference
    // would not show that.
    EXPECT_FALSE(primero->booActivo());
    anx::FinalizarLibreria(doc);
    // One shutdown is enough after two starts. A connection left over from the first context would
    // make this exclusive open fail.
    EXPECT_TRUE(libre(rutaBD));
}

// ---- Routines over a started library ----

class RutinasTest : public AnxTest {
protected:
    void SetUp() override
    {
        // The order matters: the base makes the private copy, the script adds rows to it, and only
        // then does the library start, so that its managers find the new definitions.
        AnxTest::SetUp();
        // The rows describe an object "PRUEBA" with a number and a name, bind it to the table
        // PERSONAS and to a screen F_PRUEBA, and add two messages with code 91. The tests below
        // depend on these texts, on the key 7 and on control index 0.
        ejecutar(QStringLiteral(
            "INSERT INTO MENSAJES (OBJETO, CODIGO, TXT_CAS, TXT_EUS) VALUES "
            "('GRV', 91, 'Dato obligatorio', 'Derrigorrezko datua'), ('AVI', 91, '¿Seguir?', 'Jarraitu?');"
            "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, NUM, TIPO, TIPO_DATO, DES_CAS, DES_EUS, VAL_DEF) VALUES "
            "('PRUEBA', 1, 'SECUENCIA', 9, 'LNG', 'ENTERO', 'Número', 'Zenbakia', '0'),"
            "('PRUEBA', 2, 'NOMBRE', 40, 'STR', 'TEXTO', 'Nombre', 'Izena', '');"
            "INSERT INTO INTERFACES_BAS (CONEXION, TABLA, CAMPO, CLAVE, OBJETO, PROPIEDAD, TIPO_BAS) VALUES "
            "('PRUEBA_PERSONA', 'PERSONAS', 'NIF', 'S', 'PRUEBA', 'SECUENCIA', 'NUM'),"
            "('PRUEBA_PERSONA', 'PERSONAS', 'NOMBRE', 'N', 'PRUEBA', 'NOMBRE', 'TXT');"
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('7', 'SIETE');"
            "INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO, ALINEACION) "
            "VALUES ('F_PRUEBA', 'PRUEBA', 'NOMBRE', 'txt', 0, 'TEXTBOX', 'TEXTO_LIBRE', '');"));
        // The built read database is used directly, since no test in this group asks for exclusive
        // access to it.
        doc.bdAyuda = rutaLecturaConstruida();
        ASSERT_TRUE(iniciar(doc)) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
        kvtest::boxes().clear();
    }
    void TearDown() override
    {
        // The library must let go of its database before the base resets the paths and the
        // temporary directory is removed.
        anx::FinalizarLibreria(doc);
        AnxTest::TearDown();
    }
    // Builds one validation error in the form MostrarError reads: code, object, first and second
    // field, and kind. The second field is present but empty, so a lookup of its key still finds
    // an entry.
    static kv::CollectionPtr entrada(int cod, const QString& cmp1, const QString& tip)
    {
        auto e = kv::Collection::create();
        e->add(cod, QStringLiteral("COD"));
        e->add(QStringLiteral("PRUEBA"), QStringLiteral("OBJ"));
        e->add(cmp1, QStringLiteral("CMP1"));
        e->add(QString(), QStringLiteral("CMP2"));
        e->add(tip, QStringLiteral("TIP"));
        return e;
    }

    DocumentoPrueba doc;
};

TEST_F(RutinasTest, CompletarDatosPersonaKeepsWhatIsThereAndAddsTheRestEmpty)
{
    struct Caso {
        const char* nombre;
        QList<QPair<QString, QString>> antes;
    };
    const Caso casos[] = {
        {"empty", {}},
        {"nif and name", {{QStringLiteral("NIF"), QStringLiteral("12345678Z")}, {QStringLiteral("NOM"), QStringLiteral("ANE")}}},
        {"every key", {{QStringLiteral("EMAIL"), QStringLiteral("a@b.c")}, {QStringLiteral("PTA"), QStringLiteral("B")}}},
    };
    // Each case starts from a fresh collection, because the call adds keys to the one it is given.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kv::Collection col;
        for (const auto& [k, v] : c.antes)
            col.add(v, k);
        anx::CompletarDatosPersona(col);
        // The total is 12 however many keys were there before. With NIF and NOM given, ten are
        // added, and a duplicate or an unknown key would change the count.
        EXPECT_EQ(col.count(), 12);
        for (const QString& clave : anx::clavesPersona()) {
            // Stays empty unless the case supplied this key, so one comparison covers both kept
            // values and added ones.
            QString esperado;
            for (const auto& [k, v] : c.antes)
                if (k == clave)
                    esperado = v;
            EXPECT_EQ(col.text(clave), esperado) << clave.toStdString();
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RutinasTest, MostrarErrorShowsTheFirstEntryAsInformationOrQuestion)
{
    struct Caso {
        const char* nombre;
        QString cmp1, tip, idioma;
        bool pregunta;
        int respuestaUsuario;
        QString texto;
        int estilo;
        bool respuesta;
    };
    // With a field, the text is the message, a colon, a line break and the field's description in
    // the chosen language: "NOMBRE" gives "Dato obligatorio:\nNombre". Without a field, only the
    // message appears. A question uses Yes and No, and its answer becomes the result.
    const Caso casos[] = {
        {"grave with field", QStringLiteral("NOMBRE"), QStringLiteral("GRV"), QStringLiteral("C"), false, 0,
         QStringLiteral("Dato obligatorio:\nNombre"), platform::vbOKOnly | platform::vbInformation, false},
        {"grave with field in Basque", QStringLiteral("NOMBRE"), QStringLiteral("GRV"), QStringLiteral("E"), false, 0,
         QStringLiteral("Derrigorrezko datua:\nIzena"), platform::vbOKOnly | platform::vbInformation, false},
        {"warning answered yes", QString(), QStringLiteral("AVI"), QStringLiteral("C"), true, platform::vbYes,
         QStringLiteral("¿Seguir?"), platform::vbYesNo | platform::vbQuestion, true},
        {"warning answered no", QString(), QStringLiteral("AVI"), QStringLiteral("C"), true, platform::vbNo,
         QStringLiteral("¿Seguir?"), platform::vbYesNo | platform::vbQuestion, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        // Zero marks the cases without a question. No answer is queued for them, so none is left
        // waiting for a later box.
        if (c.respuestaUsuario)
            kvtest::boxes().pushAnswer(c.respuestaUsuario);
        kv::Collection errores;
        errores.add(entrada(91, c.cmp1, c.tip));
        errores.add(entrada(92, QStringLiteral("SECUENCIA"), QStringLiteral("GRV"))); // never shown
        // A value from before the call shows that the field is really written, even when the error
        // names none and it must become empty.
        QString campo = QStringLiteral("previo");
        // The result starts as false, so only the case answered with Yes has to change it.
        bool respuesta = false;
        anx::MostrarError(*doc.ctx, errores, QStringLiteral("PRUEBA"), c.idioma, QStringLiteral("Título"), campo,
                          c.pregunta, respuesta);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, c.texto);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Título"));
        EXPECT_EQ(kvtest::boxes().last().style, c.estilo);
        EXPECT_EQ(campo, c.cmp1);
        EXPECT_EQ(respuesta, c.respuesta);
    }
}

TEST_F(RutinasTest, MostrarErrorWithAnEmptyListShowsNothingAndGivesNoField)
{
    kv::Collection errores;
    QString campo = QStringLiteral("previo");
    bool respuesta = false;
    anx::MostrarError(*doc.ctx, errores, QStringLiteral("PRUEBA"), QStringLiteral("C"), QStringLiteral("T"), campo, true,
                      respuesta);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // An empty list still clears the earlier field name, so a caller cannot move to a field left
    // over from a previous error.
    EXPECT_EQ(campo, QString());
    EXPECT_FALSE(respuesta);
}

TEST_F(RutinasTest, PeriodTextFollowsTheLanguageAndTheLeadingNumber)
{
    struct Caso {
        QString periodo, idioma, texto;
    };
    // Only a capital "E" selects Basque; "e" and "X" fall back to Spanish. The period is read as
    // its leading digits: "3T" counts as 3 and "1 OR 1=1" as 1, so the remaining text has no
    // effect. "T1" and the empty text have no leading number, and 99 has no description; these
    // give an empty text without a box.
    const Caso casos[] = {
        {QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("1er trimestre")},
        {QStringLiteral("1"), QStringLiteral("E"), QStringLiteral("1. hiruhilekoa")},
        {QStringLiteral("1"), QStringLiteral("e"), QStringLiteral("1er trimestre")},
        {QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("Enero")},
        {QStringLiteral("20"), QStringLiteral("E"), QStringLiteral("Urtekoa")},
        {QStringLiteral("3T"), QStringLiteral("C"), QStringLiteral("3er trimestre")},
        {QStringLiteral("99"), QStringLiteral("C"), QString()},
        {QStringLiteral(""), QStringLiteral("C"), QString()},
        {QStringLiteral("T1"), QStringLiteral("C"), QString()},
        {QStringLiteral("1 OR 1=1"), QStringLiteral("C"), QStringLiteral("1er trimestre")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodo.toStdString() + " " + c.idioma.toStdString());
        EXPECT_EQ(anx::strDescripcionPeriodo(*doc.ctx, c.periodo, c.idioma), c.texto);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RutinasTest, ConnectionLoadGivesFalseAndLeavesTheRecordWhenNoRowMatches)
{
    struct Caso {
        std::int32_t clave;
        bool resultado;
        QString nombre;
    };
    // The inserted person has the key 7. Key 8 finds no row, which is an ordinary false result and
    // not an error, so no box is expected for it either.
    const Caso casos[] = {{7, true, QStringLiteral("SIETE")}, {8, false, QStringLiteral("previo")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        auto instancia = kv::Collection::create();
        // SECUENCIA is bound to the key column NIF, so this value selects the row. NOMBRE is the
        // property to be loaded.
        instancia->add(c.clave, QStringLiteral("SECUENCIA"));
        instancia->add(QStringLiteral("previo"), QStringLiteral("NOMBRE"));
        auto datos = kv::Collection::create();
        // The record goes in under its object's name, the same name the interface rows use. The
        // loader fills this shared record, so the check below reads it through the original
        // pointer.
        datos->add(instancia, QStringLiteral("PRUEBA"));
        EXPECT_EQ(anx::booRecuperarDatosConexion(*doc.ctx, QStringLiteral("PRUEBA_PERSONA"), datos), c.resultado);
        EXPECT_EQ(instancia->text(QStringLiteral("NOMBRE")), c.nombre);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RutinasTest, MostrarValorWritesABlankControlOrWhenForced)
{
    struct Caso {
        const char* nombre;
        QString antes;
        bool forzar, forzar2;
        QString despues;
    };
    // Text made only of spaces counts as blank and is replaced. Typed text survives unless one of
    // the two force flags is set, and either flag is enough alone.
    const Caso casos[] = {
        {"empty", QString(), false, false, QStringLiteral("NUEVO")},
        {"blank", QStringLiteral("   "), false, false, QStringLiteral("NUEVO")},
        {"typed kept", QStringLiteral("TECLEADO"), false, false, QStringLiteral("TECLEADO")},
        {"first force", QStringLiteral("TECLEADO"), true, false, QStringLiteral("NUEVO")},
        {"second force", QStringLiteral("TECLEADO"), false, true, QStringLiteral("NUEVO")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QWidget ventana;
        // Window name, control name and the "index" property repeat the values of the F_PRUEBA row
        // in INTERFACES_PAN: control "txt" with index 0.
        ventana.setObjectName(QStringLiteral("F_PRUEBA"));
        auto* txt = new QLineEdit(&ventana);
        txt->setObjectName(QStringLiteral("txt"));
        txt->setProperty("index", 0);
        txt->setText(c.antes);
        anx::MostrarValor(*doc.ctx, &ventana, QStringLiteral("NOMBRE"), QStringLiteral("NUEVO"), QStringLiteral("F_PRUEBA"),
                          QStringLiteral("PRUEBA"), c.forzar, c.forzar2);
        EXPECT_EQ(txt->text(), c.despues);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();

    // A property the screen does not bind is reported under "Mostrar Valor" and writes nothing.
    QWidget ventana;
    auto* txt = new QLineEdit(&ventana);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setProperty("index", 0);
    // Both force flags are set, so the control stays empty because the binding is missing and not
    // because of the blank rule.
    anx::MostrarValor(*doc.ctx, &ventana, QStringLiteral("OTRA"), QStringLiteral("NUEVO"), QStringLiteral("F_PRUEBA"),
                      QStringLiteral("PRUEBA"), true, true);
    EXPECT_EQ(txt->text(), QString());
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Mostrar Valor"));
}

// A main window as the document-choice routine sees it.
class VentanaPrueba : public anx::IVentanaDocumento {
public:
    QString nombre;
    // No case chooses -1, so a different value afterwards proves that the window was given the
    // result, even when that result is 0.
    std::int32_t secuencia = -1;
    QString strNombreVentana() const override { return nombre; }
    QString strTitulo() const override { return QStringLiteral("Título ventana"); }
    void setLngSecuencia(std::int32_t v) override { secuencia = v; }
};

TEST_F(RutinasTest, ChoosingAStoredDocumentFollowsTheWindowKindAndTheTaxpayer)
{
    struct Caso {
        const char* nombre;
        QString ventana;
        bool conNif;
        std::int32_t elegido;
        QString tipo;
    };
    // The window's name decides which of the three flags is set. The last case returns 0, which
    // means that no stored document was chosen.
    const Caso casos[] = {
        {"requirement chosen", QStringLiteral("F_REQUER"), true, 5, QStringLiteral("REQ")},
        {"writ chosen", QStringLiteral("F_RECTIF"), false, 9, QStringLiteral("REC")},
        {"appeal left", QStringLiteral("F_RECURSO"), true, 0, QStringLiteral("RECU")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QString visto;
        // Replaces the choice dialog: it records the arguments as one text and returns the case's
        // number. It holds references to variables of this loop pass, so it must not be called
        // after the pass ends.
        anx::setElegirDocumento([&](const anx::ContextoPtr&, bool rect, bool req, bool recu, const QString& nif, const QString& titulo,
                                    const QString& idioma) {
            visto = (rect ? QStringLiteral("REC") : req ? QStringLiteral("REQ") : recu ? QStringLiteral("RECU") : QString())
                    + QLatin1Char('|') + nif + QLatin1Char('|') + titulo + QLatin1Char('|') + idioma;
            return c.elegido;
        });
        kv::Collection contribuyente;
        // Without a tax id, the collection has no NIF key at all, and the dialog must still
        // receive an empty text.
        if (c.conNif)
            contribuyente.add(QStringLiteral("12345678Z"), QStringLiteral("NIF"));
        VentanaPrueba ventana;
        ventana.nombre = c.ventana;
        // These starting values are the opposite of what a chosen document leaves behind, so both
        // changing them and leaving them alone can be seen.
        doc.secuencia = 3;
        doc.primeraVez = true;
        bool nuevo = true;
        anx::booRecuperarDatosDocumento(contribuyente, ventana, doc, nuevo, QStringLiteral("E"));
        EXPECT_EQ(visto, c.tipo + QLatin1Char('|') + (c.conNif ? QStringLiteral("12345678Z") : QString())
                             + QStringLiteral("|Título ventana|E"));
        EXPECT_EQ(ventana.secuencia, c.elegido);
        // The window receives the number in every case, but the document takes it only when it is
        // above 0. Choosing 5 replaces the 3, while 0 leaves the 3 in place and keeps the document
        // new and in its first use.
        EXPECT_EQ(doc.secuencia, c.elegido > 0 ? c.elegido : 3);
        EXPECT_EQ(doc.primeraVez, c.elegido == 0);
        EXPECT_EQ(nuevo, c.elegido == 0);
    }
    // The installed function outlives the loop whose variables it refers to, so it is removed
    // before another test can reach it.
    anx::setElegirDocumento({});
}

} // namespace
