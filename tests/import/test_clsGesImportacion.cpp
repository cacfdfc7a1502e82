// The import manager on the built read database and on small fixtures: messages, entities,
// formats, lists, settings, the wizard's opening and the release.
#include "ImportFixture.h"

#include "platform/MsgBox.h"

#include "Screens.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace importtest {
namespace {

using gimp::clsEntidad;
using gimp::clsGesImportacion;

// Shared ground for the tests below: helpers that build a small entities database row by row and
// read a manager's collections back as plain lists.
class Gestor : public ImportFixture {
protected:
    // A read database with an entities table of the given rows (column list, then rows).
    QString baseEntidades(const QString& columnas, const QStringList& filas)
    {
        const QString ruta = dir.file(QStringLiteral("entidades.db"));
        // The path is the same on every call, so the file of the call before is removed first.
        // EntitiesFromRows comes here five times: once for each of its four cases and once more
        // for the linking checks.
        QFile::remove(ruta);
        auto db = dao::Database::create(ruta);
        db->executeScript(QStringLiteral("CREATE TABLE IMPORTACION_ENTIDADES (") + columnas + QStringLiteral(");"));
        // The text of a row is pasted in as the VALUES list, so it carries its own quotes and must
        // follow the order of the columns in columnas.
        for (const QString& f : filas)
            db->executeScript(QStringLiteral("INSERT INTO IMPORTACION_ENTIDADES VALUES (") + f + QStringLiteral(");"));
        // The messages table stays empty. The "empty table" case expects true and no box, so an
        // empty one is enough to initialise the manager.
        db->executeScript(QStringLiteral("CREATE TABLE IMPORTACION_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"));
        // Closed before the path is handed out, because the manager opens the file by itself from
        // that path.
        db->close();
        return ruta;
    }
    static QString columnasCompletas()
    {
        return QStringLiteral("ENTIDAD, DES_CAS, DES_EUS, DES_PLURAL_CAS, DES_PLURAL_EUS, PADRE, LISTA_MSG_CAS, "
                              "LISTA_MSG_EUS, LISTA_CODIGO, LISTA_CAMPO, TIPO_REGISTRO, RECHAZO_CAS, RECHAZO_EUS, "
                              "FRASE1_CAS, FRASE2_CAS, FRASE3_CAS, FRASE4_CAS, FRASE1_EUS, FRASE2_EUS, FRASE3_EUS, "
                              "FRASE4_EUS, ENTIDAD_ASOCIADA, ORDEN");
    }
    // Builds the 23 values for the 23 columns of columnasCompletas, in the same order. A column
    // added or moved there needs the same change here.
    static QString fila(const char* entidad, const char* padre, const char* asociadas, int orden, const char* frase1 = "f1")
    {
        // The blanks around lst, campo and 2 are there to be trimmed by the loading. The four
        // texts go in with one arg call, so a percent sign inside one of them is not taken for a
        // placeholder, and %5 is left for the number.
        return QStringLiteral("'%1', 'des', 'des eus', 'plural', 'plural eus', '%2', 'lm', 'lm eus', ' lst ', ' campo ', "
                              "' 2 ', 'rechazo', 'rechazo eus', '%3', 'f2', 'f3', 'f4', 'e1', 'e2', 'e3', 'e4', '%4', %5")
            .arg(QString::fromUtf8(entidad), QString::fromUtf8(padre), QString::fromUtf8(frase1),
                 QString::fromUtf8(asociadas))
            .arg(orden);
    }
    // Keys in the order of the collection, counted from 1, so a comparison with the result checks
    // the order as well as the names.
    static QStringList nombres(const kv::CollectionPtr& c)
    {
        QStringList out;
        for (int i = 1; i <= c->count(); ++i)
            out << c->keyAt(i);
        return out;
    }
    static std::shared_ptr<clsEntidad> entidad(clsGesImportacion& g, const char* nombre)
    {
        return g.colEntidades->item(QString::fromLatin1(nombre)).toObjectAs<clsEntidad>();
    }

    kvtest::TempDir dir;
};

TEST_F(Gestor, LoadsTheDeclarationImportFromTheBuiltReadDatabase)
{
    // Held by pointer so that the release can be run inside the test with reset() and the boxes
    // counted after it.
    auto g = std::make_unique<clsGesImportacion>();
    g->strModelo = QStringLiteral("347");
    ASSERT_TRUE(g->booInicializar(lectura()));
    EXPECT_EQ(g->objGestorMensajes->strTabla, QStringLiteral("IMPORTACION_MENSAJES"));
    EXPECT_EQ(nombres(g->colEntidades), (QStringList{"DECLARANTE", "DECLARADO", "ARRENDAMIENTO"}));
    // DECLARANTE is its own parent, which makes it the top of the chain: ARRENDAMIENTO hangs from
    // DECLARADO, and DECLARADO from DECLARANTE.
    EXPECT_EQ(entidad(*g, "DECLARANTE")->strPadre, QStringLiteral("DECLARANTE"));
    EXPECT_EQ(entidad(*g, "DECLARADO")->strPadre, QStringLiteral("DECLARANTE"));
    EXPECT_EQ(entidad(*g, "ARRENDAMIENTO")->strPadre, QStringLiteral("DECLARADO"));
    EXPECT_EQ(entidad(*g, "DECLARADO")->strTipoRegistro, QStringLiteral("2"));
    EXPECT_TRUE(entidad(*g, "DECLARANTE")->booComprobarExistencia());
    EXPECT_FALSE(entidad(*g, "DECLARADO")->booComprobarExistencia());
    // Dependents follow the associations and not the parents: an entity lists those that name it
    // in their ENTIDAD_ASOCIADA. EntitiesFromRows shows it with ARRENDAMIENTO, whose parent is
    // DECLARADO and which still gets DECLARADO as a dependent.
    EXPECT_EQ(nombres(entidad(*g, "DECLARANTE")->colEntidadesDependientes), QStringList{"DECLARADO"});

    ASSERT_TRUE(g->booAgregarFormato(QStringLiteral(" gzt2001 "), lectura(), QStringLiteral("MI_FORMATO_ENTRADA"),
                                     QStringLiteral("Formato de la declaración"), false));
    ASSERT_EQ(g->colFormatosImportacion->count(), 1);
    // The name was given as " gzt2001 " and the key is the trimmed, upper-case form.
    const auto formato = g->colFormatosImportacion->item(QStringLiteral("GZT2001")).toObjectAs<gimp::clsFtoImportacion>();
    EXPECT_EQ(formato->strFichero, QStringLiteral("MI_FORMATO_ENTRADA"));
    // The layouts of every entity's record type are in the format's file engine.
    for (const char* tipo : {"1", "2", "3"})
        EXPECT_TRUE(formato->objGesFicheros->colFormatos().contains(QString::fromLatin1(tipo))) << tipo;
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Every message key of the import, in both languages.
    const char* claves[] = {"M_CAPTION", "M_MSG_PASO_0_TITULO", "M_MSG_PASO_0_EXPLICACION", "M_MSG_PASO_1_TITULO",
        "M_MSG_PASO_1_EXPLICACION", "M_MSG_PASO_2_TITULO", "M_MSG_PASO_2_EXPLICACION", "M_MSG_PASO_3_TITULO",
        "M_MSG_PASO_3_EXPLICACION", "M_BUSCAR", "M_FICH", "M_FTO", "M_JUEGO", "M_FICHERO_DATOS", "M_ANTERIOR",
        "M_SIGUIENTE", "M_SALIR", "M_LST_RECHAZADOS", "M_LST_ERRORES", "M_IMPORTAR", "M_REGISTROS_RECHAZADOS",
        "M_PROCESADOS", "M_CORRECTOS", "M_ERRONEOS", "M_RECHAZADOS", "M_OTROS", "M_BYTES", "M_TODOS", "M_TEXTO",
        "M_ERROR_FALTA_FICHERO", "M_ERROR_FICHERO_NO_ENCONTRADO", "M_SELECCIONAR_FORMATO", "M_ERROR_SELECCION",
        "M_CONFIRMAR", "M_DESCARGA", "M_CANCELAR", "M_IMPORTANDO", "M_FINAL_IMPORTACION", "M_FORMATO_NO_TRATABLE",
        "M_FORMATO_NO_TRATABLE_BIS", "M_FORMATO_NO_TRATABLE_ESPECIAL", "M_ERROR_ASOCIAR", "M_LISTA_ERRORES",
        "M_CARGA_ERRORES", "M_ESPERE", "M_GENERANDO_INFORME"};
    for (const char* idioma : {"C", "E"}) {
        // The language is changed on the message manager already loaded, with no new
        // booInicializar, so both languages must be there after a single load.
        g->objGestorMensajes->strIdioma = QString::fromLatin1(idioma);
        for (const char* c : claves)
            EXPECT_FALSE(g->objGestorMensajes->strMensaje(QString::fromLatin1(c)).isEmpty()) << c << " " << idioma;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    g->objGestorMensajes->strIdioma = QStringLiteral("E");
    EXPECT_EQ(g->objGestorMensajes->strMensaje(QStringLiteral("M_SALIR")), QStringLiteral("&Irten"));

    // The release shows its progress window with its own texts and closes it, without a box.
    g.reset();
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Gestor, FormatsRegisteredOnceByName)
{
    clsGesImportacion g;
    ASSERT_TRUE(g.booAgregarFormato(QStringLiteral("GZT2001"), lectura(), QStringLiteral("MI_FORMATO_ENTRADA"),
                                    QStringLiteral("D"), false));
    // Trimmed and upper-cased, this name is the GZT2001 already registered, so the call fails and
    // the count stays at 1.
    EXPECT_FALSE(g.booAgregarFormato(QStringLiteral(" gzt2001"), lectura(), QStringLiteral("MI_FORMATO_ENTRADA"),
                                     QStringLiteral("D"), true));
    EXPECT_EQ(g.colFormatosImportacion->count(), 1);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes().at(0).title, QStringLiteral("Agregar Formato"));
    // The text shows the name as it was passed, not the key: the second blank after the dash is
    // the leading one of " gzt2001".
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al agregar el formato 'D' -  gzt2001.->MI_FORMATO_ENTRADA"));

    // A table the file engine cannot load: only its message, nothing registered, true.
    kvtest::boxes().clear();
    // The count below stays at 1, so a true result does not prove that the format was registered;
    // the collection tells that.
    EXPECT_TRUE(g.booAgregarFormato(QStringLiteral("OTRO"), lectura(), QStringLiteral("NO_EXISTE"), QStringLiteral("D"),
                                    false));
    EXPECT_EQ(g.colFormatosImportacion->count(), 1);
    EXPECT_GE(kvtest::boxes().count(), 1);
    // The title tells the two sources of boxes apart: "Agregar Formato" is the manager's own and
    // must not appear when the file engine has already reported.
    for (const auto& b : kvtest::boxes().boxes())
        EXPECT_NE(b.title, QStringLiteral("Agregar Formato"));
}

TEST_F(Gestor, EntitiesFromRows)
{
    // One loading: ok is the result expected from booInicializar, entidades the names left in the
    // collection in order, and cajas the number of boxes shown.
    struct Caso {
        const char* nombre;
        QString columnas;
        QStringList filas;
        bool ok;
        QStringList entidades;
        int cajas;
    };
    // A failed loading keeps what it had before the failure. In the third case "a" becomes "A" and
    // meets the first row, so A and B stay and C is not added. In the fourth, A stays although its
    // association X is not found.
    const Caso casos[] = {
        {"empty table", columnasCompletas(), {}, true, {}, 0},
        {"names trimmed, associations split",
         columnasCompletas(),
         {fila(" declarante ", " declarante ", "", 1), fila("declarado", "DECLARANTE", " declarante , ARRENDAMIENTO ", 2),
          fila("arrendamiento", "declarado", "", 3)},
         true,
         {"DECLARANTE", "DECLARADO", "ARRENDAMIENTO"},
         0},
        {"a repeated entity stops the loading",
         columnasCompletas(),
         {fila("A", "A", "", 1), fila("B", "A", "A", 2), fila("a", "A", "", 3), fila("C", "A", "", 4)},
         false,
         {"A", "B"},
         2},
        {"an association to an unknown entity", columnasCompletas(), {fila("A", "A", "X", 1)}, false, {"A"}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Boxes add up within a test, so they are cleared for each case to make cajas the count of
        // that case alone.
        kvtest::boxes().clear();
        clsGesImportacion g;
        EXPECT_EQ(g.booInicializar(baseEntidades(c.columnas, c.filas)), c.ok);
        EXPECT_EQ(nombres(g.colEntidades), c.entidades);
        EXPECT_EQ(kvtest::boxes().count(), c.cajas);
    }
    // The linking of the second case, and the texts of each language.
    clsGesImportacion g;
    // Set before booInicializar, since the loading picks the texts of the language: with E, the
    // plural is "plural eus" and the phrases are e1 to e4.
    g.strIdioma = QStringLiteral("E");
    ASSERT_TRUE(g.booInicializar(baseEntidades(columnasCompletas(), casos[1].filas)));
    // Association keys are trimmed but keep the case of the row, so "declarante" stays in lower
    // case while the entity itself is stored as DECLARANTE.
    EXPECT_EQ(nombres(entidad(g, "DECLARADO")->colEntidadesAsociadas), (QStringList{"declarante", "ARRENDAMIENTO"}));
    EXPECT_EQ(nombres(entidad(g, "DECLARANTE")->colEntidadesDependientes), QStringList{"DECLARADO"});
    // DECLARADO is row 2 and names ARRENDAMIENTO, which is row 3. The link therefore cannot be
    // completed until the later rows have been read.
    EXPECT_EQ(nombres(entidad(g, "ARRENDAMIENTO")->colEntidadesDependientes), QStringList{"DECLARADO"});
    const auto e = entidad(g, "DECLARADO");
    EXPECT_EQ(e->strDescripcionPlural, QStringLiteral("plural eus"));
    EXPECT_EQ(e->strMensajeRechazo, QStringLiteral("rechazo eus"));
    EXPECT_EQ(e->colFrases->text(4), QStringLiteral("e4"));
    // The row holds ' lst ': the code is trimmed and upper-cased.
    EXPECT_EQ(e->strListaCodigo, QStringLiteral("LST"));
    EXPECT_EQ(e->strTipoRegistro, QStringLiteral("2"));
    // The number is the position counted from 1, here the second row, with blanks and case
    // ignored. An unknown name gives 0.
    EXPECT_EQ(g.lngNumeroEntidad(QStringLiteral(" declarado ")), 2);
    EXPECT_EQ(g.lngNumeroEntidad(QStringLiteral("PERSONA")), 0);
}

TEST_F(Gestor, EntityRowsWithMissingColumnsAndPhrases)
{
    // An entity can be loaded without a manager: booCargar takes the row as a collection of values
    // keyed by column name.
    clsEntidad e;
    kv::Collection fila;
    for (const char* c : {"ENTIDAD", "DES_CAS", "DES_PLURAL_CAS", "PADRE", "LISTA_MSG_CAS", "LISTA_CODIGO", "LISTA_CAMPO",
                          "TIPO_REGISTRO", "RECHAZO_CAS", "FRASE1_CAS", "FRASE2_CAS", "FRASE4_CAS"})
        fila.add(QStringLiteral("x"), QString::fromLatin1(c));
    // No FRASE3_CAS and no ENTIDAD_ASOCIADA: one box, three phrases, failure.
    EXPECT_FALSE(e.booCargar(fila));
    // Two columns are missing and a single box is expected, so boxes do not count the missing
    // columns.
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Entidad"));
    EXPECT_EQ(e.colFrases->count(), 3);
    EXPECT_TRUE(e.colEntidadesAsociadas->isEmpty());

    struct Caso {
        const char* frase;
        bool comprueba;
    };
    // The comparison is exact: "-" alone turns the check off, while "- " with a trailing blank and
    // even an empty phrase leave it on.
    for (const Caso& c : {Caso{"-", false}, Caso{"- ", true}, Caso{"", true}, Caso{"Sí", true}}) {
        clsEntidad f;
        f.colFrases->add(QString::fromUtf8(c.frase));
        EXPECT_EQ(f.booComprobarExistencia(), c.comprueba) << c.frase;
    }
    // With no phrases at all the answer is false, unlike that for one empty phrase.
    EXPECT_FALSE(clsEntidad().booComprobarExistencia());
}

TEST_F(Gestor, ListsByName)
{
    clsGesImportacion g;
    auto lista = kv::Collection::create();
    EXPECT_TRUE(g.booAgregarListaCOL(lista, QStringLiteral("lst_declarantes ")));
    // This compares pointers, so the manager holds the very collection it was given and later
    // changes to it are seen through colListas.
    EXPECT_EQ(g.colListas->collection(QStringLiteral("LST_DECLARANTES")), lista);
    EXPECT_FALSE(g.booAgregarListaCOL(kv::Collection::create(), QStringLiteral("Lst_Declarantes")));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes().at(0).title, QStringLiteral("Agregar Lista COL"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al agregar la lista 'Lst_Declarantes'"));
    // Position 1 still holds the first list, so the refused call did not replace it.
    EXPECT_EQ(g.colListas->collection(1), lista);

    // From a query: rows of field texts by upper-case name.
    kvtest::boxes().clear();
    const QString bd = dir.file(QStringLiteral("w.db"));
    // The database object is a temporary that ends with this statement, before the manager opens
    // the file by its path.
    dao::Database::create(bd)->executeScript(
        QStringLiteral("CREATE TABLE T (nif TEXT, nombre TEXT); INSERT INTO T VALUES ('A1', 'UNO'), ('B2', NULL);"));
    EXPECT_TRUE(g.booAgregarListaSQL(QStringLiteral("SELECT * FROM T ORDER BY nif"), bd, QStringLiteral("lst_t")));
    const kv::CollectionPtr filas = g.colListas->collection(QStringLiteral("LST_T"));
    ASSERT_EQ(filas->count(), 2);
    EXPECT_EQ(filas->collection(1)->text(QStringLiteral("NIF")), QStringLiteral("A1"));
    // A NULL field is read as an empty text. In Qt a null and an empty QString compare equal, so
    // this does not tell one from the other.
    EXPECT_EQ(filas->collection(2)->text(QStringLiteral("NOMBRE")), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A query that fails: reported by the query routine, nothing added, true.
    EXPECT_TRUE(g.booAgregarListaSQL(QStringLiteral("SELECT * FROM NADA"), bd, QStringLiteral("LST_NADA")));
    EXPECT_FALSE(g.colListas->contains(QStringLiteral("LST_NADA")));
    EXPECT_EQ(kvtest::boxes().count(), 1);
    // A database that cannot be opened.
    EXPECT_FALSE(g.booAgregarListaSQL(QStringLiteral("SELECT 1"), dir.file(QStringLiteral("no.db")), QStringLiteral("X")));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Lista SQL"));
}

TEST_F(Gestor, SettingsOfTheImportSection)
{
    clsGesImportacion g;
    g.StrFicheroINI = dir.write(QStringLiteral("TERCIO_2010.INI"), "[Importacion]\r\nJuego Caracteres = 1\r\n");
    // A key missing from the file reads as an empty text, without a box.
    EXPECT_EQ(g.strParametroIni(QStringLiteral("Fichero")), QString());
    EXPECT_EQ(g.strParametroIni(QStringLiteral("juego caracteres")), QStringLiteral("1"));
    g.setStrParametroIni(QStringLiteral("Fichero"), QStringLiteral("/datos/import 1.txt"));
    EXPECT_EQ(g.strParametroIni(QStringLiteral("FICHERO")), QStringLiteral("/datos/import 1.txt"));
    // Writing a new key keeps the existing one, with its spelling and its inner blank.
    EXPECT_TRUE(kvtest::readAll(g.StrFicheroINI).contains("Juego Caracteres"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A wizard that stays open for a few polls and asks one question meanwhile.
class VentanaDoble final : public gimp::IVentanaImportacion {
public:
    // The log belongs to the test and is held by plain pointer, so it must outlive the window.
    // WizardOpenedAndWaitedFor declares it before the manager for that reason.
    explicit VentanaDoble(QStringList* registro) : m_registro(registro) {}
    // Returns at once, so the waiting is left to the polls of booActivo. It must run before them,
    // because the second poll uses m_gestor.
    void Mostrar(const QString& idioma, clsGesImportacion& g) override
    {
        *m_registro << QStringLiteral("Mostrar ") + idioma;
        m_gestor = &g;
    }
    bool booActivo() const override
    {
        // Poll 1 answers true, poll 2 asks its question and answers true, and poll 3 answers
        // false, which ends the wait. The question goes through the manager and comes back to
        // MensajeSiNo of this same window.
        if (++m_consultas == 2)
            *m_registro << QStringLiteral("respuesta %1").arg(m_gestor->PreguntaSiNo(QStringLiteral("¿Seguir?")));
        return m_consultas < 3;
    }
    int MensajeSiNo(const QString& m) override
    {
        *m_registro << m;
        // vbYes is 6, hence the "respuesta 6" expected in the log.
        return platform::vbYes;
    }

private:
    QStringList* m_registro;
    clsGesImportacion* m_gestor = nullptr;
    // Mutable because booActivo is const and still has to count its calls.
    mutable int m_consultas = 0;
};

TEST_F(Gestor, WizardOpenedAndWaitedFor)
{
    QStringList registro;
    // Must be in place before MostrarVentana, which gets its window from this factory.
    gimp::fabricaVentanaImportacion() = [&] { return std::make_unique<VentanaDoble>(&registro); };
    clsGesImportacion g;
    g.strIdioma = QStringLiteral("E");
    // With no window open the answer is 0, which is neither vbYes (6) nor vbNo (7), and nothing is
    // logged.
    EXPECT_EQ(g.PreguntaSiNo(QStringLiteral("¿Antes?")), 0);
    g.MostrarVentana();
    // The question comes before its answer because MensajeSiNo logs it inside the call whose
    // result is then written.
    EXPECT_EQ(registro, (QStringList{"Mostrar E", "¿Seguir?", "respuesta 6"}));
    // Once it has closed nobody is asked.
    EXPECT_EQ(g.PreguntaSiNo(QStringLiteral("¿Después?")), 0);
    EXPECT_EQ(registro.size(), 3);
}

} // namespace
} // namespace importtest
