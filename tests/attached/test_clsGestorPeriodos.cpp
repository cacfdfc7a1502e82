// The periods manager over small read databases and the library's period texts.
#include "AnxFixture.h"
#include "clsGestorPeriodos.h"

#include "clsInterfazAlmacDAO36.h"

#include <QComboBox>
#include <QFile>

using namespace anxtest;

namespace {

// Fixture holding one periods manager and the three lists it fills. Each test first loads the
// manager with its own rows through cargar, except where it needs none.
class PeriodosTest : public AnxTest {
protected:
    // A periods manager loaded from a read database with the given rows, in a language.
    void cargar(const QString& filas, const QString& idioma = QStringLiteral("C"), int anoActual = 2010)
    {
        const QString ayuda = crearLecturaAyuda(dir, filas);
        // Both connections are local and end with this function, so what the tests ask of the
        // manager afterwards has to come from what Inicializar loaded.
        gbd::clsInterfazAlmacDAO36 lectura, libreria;
        ASSERT_TRUE(lectura.booConectar(ayuda, false, true));
        ASSERT_TRUE(libreria.booConectar(rutaBD, false, false));
        // A fixed clock makes the choice of the current year independent of the day the tests run.
        gp.reloj = [anoActual] { return QDateTime(QDate(anoActual, 6, 1), QTime(12, 0)); };
        gp.Inicializar(lectura, libreria, idioma);
    }
    static QStringList textos(const QComboBox& c)
    {
        QStringList t;
        for (int i = 0; i < c.count(); ++i)
            t << c.itemText(i);
        return t;
    }

    anx::clsGestorPeriodos gp;
    QComboBox conceptos, ejercicios, periodos;
};

// Index 2 is inserted before index 1, yet the lists are ordered by index: model 347 is at position
// 0 and model 200 at position 1 in the tests below.
const QString kConceptos = QStringLiteral(
    "INSERT INTO ANX_CONCEPTOS VALUES (2, 'Modelo 200 Sociedades', '200 eredua Sozietateak'),"
    "(1, 'Modelo 347 operaciones', '347 eredua eragiketak');");

TEST_F(PeriodosTest, FiscalYearSelectionFollowsStoredAndCurrentYear)
{
    cargar(QStringLiteral("INSERT INTO ANX_MOD_EJ_PER VALUES ('347', 2009, 'A'), ('347', 2010, 'A'), ('100', 2010, 'A');"));
    struct Caso {
        const char* nombre;
        QString modelo, guardado;
        int anoActual;
        QStringList lista;
        int seleccion;
    };
    const QStringList dos{QStringLiteral("2009"), QStringLiteral("2010")};
    // Without a stored year the selection is 1 in all three cases: 2010 is found there, while
    // 2009, found at position 0, is treated like 2030, which is not in the list. A stored year
    // does count at position 0, and a single year is selected even if another one was stored.
    const Caso casos[] = {
        {"current year second", QStringLiteral("347"), QString(), 2010, dos, 1},
        {"current year first does not count", QStringLiteral("347"), QString(), 2009, dos, 1},
        {"current year absent", QStringLiteral("347"), QString(), 2030, dos, 1},
        {"stored year wins", QStringLiteral("347"), QStringLiteral("2009"), 2010, dos, 0},
        {"one year whatever stored", QStringLiteral("100"), QStringLiteral("2001"), 2001, {QStringLiteral("2010")}, 0},
        {"no model", QString(), QString(), 2010, {}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set after loading, so the manager has to ask for the current year when it fills the
        // list, not keep the one from Inicializar.
        gp.reloj = [&c] { return QDateTime(QDate(c.anoActual, 1, 1), QTime()); };
        // A leftover entry that must disappear, also when there is no model and the list ends up
        // empty.
        ejercicios.addItem(QStringLiteral("viejo"));
        gp.CargarListaEjercicios(false, &ejercicios, c.guardado, QString(), c.modelo);
        EXPECT_EQ(textos(ejercicios), c.lista);
        EXPECT_EQ(ejercicios.currentIndex(), c.seleccion);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PeriodosTest, PeriodListsJoinTheTypesOfAYearInOrder)
{
    // Model 303 has two period types in the same year, which have to end up in one list. The type
    // 'Z' of model 999 has no periods.
    cargar(QStringLiteral("INSERT INTO ANX_MOD_EJ_PER VALUES ('303', 2010, 'T'), ('303', 2010, 'M'), ('347', 2010, 'A'),"
                          "('999', 2010, 'Z');"));
    struct Caso {
        const char* nombre;
        QString modelo, ano, guardado;
        int cuantos;
        QString primero, ultimo;
        int seleccion, ordenSeleccionado;
    };
    // 4 quarters and 12 months make 16 entries. The stored value is compared with the order number
    // of an entry, not its position: 6 is found at position 5, while 20 is not in this list and
    // falls back to the first entry, whose order is 1. The annual entry is alone at position 0 and
    // has order 20.
    const Caso casos[] = {
        {"quarters then months", QStringLiteral("303"), QStringLiteral("2010"), QStringLiteral("6"), 16,
         QStringLiteral("1er trimestre"), QStringLiteral("Diciembre"), 5, 6},
        {"stored period absent: first", QStringLiteral("303"), QStringLiteral("2010"), QStringLiteral("20"), 16,
         QStringLiteral("1er trimestre"), QStringLiteral("Diciembre"), 0, 1},
        {"annual: one entry", QStringLiteral("347"), QStringLiteral("2010"), QStringLiteral("3"), 1,
         QStringLiteral("Anual"), QStringLiteral("Anual"), 0, 20},
        {"unknown type contributes nothing", QStringLiteral("999"), QStringLiteral("2010"), QString(), 0, QString(), QString(),
         -1, 0},
        {"no year", QStringLiteral("303"), QString(), QString(), 0, QString(), QString(), -1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        gp.CargarListaPeriodos(false, &periodos, c.guardado, QString(), c.modelo, c.ano);
        ASSERT_EQ(periodos.count(), c.cuantos);
        if (c.cuantos > 0) {
            EXPECT_EQ(periodos.itemText(0), c.primero);
            EXPECT_EQ(periodos.itemText(c.cuantos - 1), c.ultimo);
            // The order number travels as the item's data, so the chosen period can be read
            // without interpreting its text.
            EXPECT_EQ(periodos.currentData().toInt(), c.ordenSeleccionado);
        }
        EXPECT_EQ(periodos.currentIndex(), c.seleccion);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PeriodosTest, ABadYearInTheReadDatabaseNeverReachesTheStatement)
{
    // EJERCICIO holds a text that would change the statement if pasted in.
    cargar(QStringLiteral("INSERT INTO ANX_MOD_EJ_PER VALUES ('303', '2010 OR 1=1', 'T'), ('303', 2010, 'M');"));
    // The key is the model followed by the year as stored, so "303" and "2010" give "3032010". The
    // row with the bad year has an entry of its own, but an empty one.
    const kv::CollectionPtr malo = gp.colPeriodos().collection(QStringLiteral("3032010 OR 1=1"));
    EXPECT_EQ(malo->count(), 0);
    // Exactly the 12 months of the good row: the quarters of the bad row were not added to the
    // year 2010 either.
    EXPECT_EQ(gp.colPeriodos().collection(QStringLiteral("3032010"))->count(), 12);
}

TEST_F(PeriodosTest, ConceptsOfficeAndTheirLanguages)
{
    cargar(kConceptos + QStringLiteral("INSERT INTO ANX_ORGANO VALUES (1, 'Oficina', 'Bulegoa');"), QStringLiteral("E"));
    struct Caso {
        QString origen, idioma, texto;
    };
    // The source text may be in either language but has to match exactly, including case;
    // otherwise the result is empty. Only an upper-case "E" asks for Basque: "e" gives the
    // Castilian text.
    const Caso casos[] = {
        {QStringLiteral("347 eredua eragiketak"), QStringLiteral("C"), QStringLiteral("Modelo 347 operaciones")},
        {QStringLiteral("Modelo 200 Sociedades"), QStringLiteral("E"), QStringLiteral("200 eredua Sozietateak")},
        {QStringLiteral("Modelo 200 Sociedades"), QStringLiteral("e"), QStringLiteral("Modelo 200 Sociedades")},
        {QStringLiteral("modelo 200 sociedades"), QStringLiteral("C"), QString()},
        {QStringLiteral("otro"), QStringLiteral("E"), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(gp.strDescripcionConcepto(c.origen, c.idioma), c.texto) << c.origen.toStdString();
    EXPECT_EQ(gp.strDescripcionOrgano(QStringLiteral("E")), QStringLiteral("Bulegoa"));
    EXPECT_EQ(gp.strDescripcionOrgano(QStringLiteral("e")), QStringLiteral("Oficina"));
    // Concepts keyed and ordered by index.
    ASSERT_EQ(gp.colConceptos().count(), 2);
    EXPECT_EQ(gp.colConceptos().keyAt(1), QStringLiteral("K_1"));
}

TEST_F(PeriodosTest, OfficeNeedsExactlyOneRow)
{
    // With no row there is no office, and with two neither is picked: both give an empty text in
    // either language.
    const QString filas[] = {QString(), QStringLiteral("INSERT INTO ANX_ORGANO VALUES (1, 'A', 'B'), (2, 'C', 'D');")};
    for (const QString& f : filas) {
        anx::clsGestorPeriodos otro;
        const QString ayuda = crearLecturaAyuda(dir, f);
        gbd::clsInterfazAlmacDAO36 lectura, libreria;
        ASSERT_TRUE(lectura.booConectar(ayuda, false, true));
        ASSERT_TRUE(libreria.booConectar(rutaBD, false, false));
        otro.Inicializar(lectura, libreria, QStringLiteral("C"));
        // The connection is closed before its file is deleted, since some platforms refuse to
        // remove an open file, and the next pass creates its database in the same directory. The
        // office is asked for after that, so it has to come from memory.
        lectura.CerrarBD();
        QFile::remove(ayuda);
        EXPECT_EQ(otro.strDescripcionOrgano(QStringLiteral("C")), QString());
        EXPECT_EQ(otro.strDescripcionOrgano(QStringLiteral("E")), QString());
    }
}

TEST_F(PeriodosTest, ConceptListSelectsTheStoredOneOrTheFirst)
{
    cargar(kConceptos);
    struct Caso {
        const char* nombre;
        bool varios;
        QString guardado;
        int seleccion;
    };
    // With several models the texts are not compared, only their digits: "otro texto 2 0 0" gives
    // 200 and selects the concept of model 200 at position 1. Otherwise the stored text may be in
    // either language, and one that matches nothing selects the first entry.
    const Caso casos[] = {
        {"exact text", false, QStringLiteral("Modelo 200 Sociedades"), 1},
        {"stored in the other language", false, QStringLiteral("200 eredua Sozietateak"), 1},
        {"no match: first", false, QStringLiteral("Modelo 999"), 0},
        {"several models: by model digits", true, QStringLiteral("otro texto 2 0 0"), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        conceptos.clear();
        gp.CargarListaConceptos(c.varios, &conceptos, c.guardado, QStringLiteral("C"));
        EXPECT_EQ(conceptos.count(), 2);
        EXPECT_EQ(conceptos.currentIndex(), c.seleccion);
    }
    // No concepts: the list and its selection stay.
    anx::clsGestorPeriodos vacio;
    // Position 1 is used because a fall back to the first entry would not be noticed if the
    // selection were already 0.
    conceptos.setCurrentIndex(1);
    vacio.CargarListaConceptos(false, &conceptos, QString(), QStringLiteral("C"));
    EXPECT_EQ(conceptos.count(), 2);
    EXPECT_EQ(conceptos.currentIndex(), 1);
}

TEST_F(PeriodosTest, ShowingStoredValuesNeverSelectsAFirstEntry)
{
    cargar(kConceptos + QStringLiteral("INSERT INTO ANX_MOD_EJ_PER VALUES ('303', 2009, 'T'), ('303', 2010, 'T');"));
    // Puts the lists in a known state: the year goes to position 1 through the clock's 2010, and
    // the stored period 3 to position 2. Both differ from 0, so a change to the first entry would
    // be seen.
    gp.CargarListaConceptos(false, &conceptos, QString(), QStringLiteral("C"));
    gp.CargarListaEjercicios(false, &ejercicios, QString(), QString(), QStringLiteral("303"));
    gp.CargarListaPeriodos(false, &periodos, QStringLiteral("3"), QString(), QStringLiteral("303"), QStringLiteral("2010"));
    ASSERT_EQ(ejercicios.currentIndex(), 1);
    ASSERT_EQ(periodos.currentIndex(), 2);

    // Only a value found after the first position moves a selection. The year 2009 and the period
    // 1 are both at position 0, so their lists stay at 1 and 2.
    gp.MostrarValoresCombo(false, &conceptos, &ejercicios, &periodos, QStringLiteral("Modelo 347 operaciones"),
                           QStringLiteral("2009"), QStringLiteral("1"));
    EXPECT_EQ(conceptos.currentIndex(), 0) << "stored concept at the first position: unchanged";
    EXPECT_EQ(ejercicios.currentIndex(), 1) << "stored year at the first position: unchanged";
    EXPECT_EQ(periodos.currentIndex(), 2) << "stored period at the first position: unchanged";

    // Period 4 is found at position 3 and moves its list; the concept goes from 0 to 1.
    gp.MostrarValoresCombo(false, &conceptos, &ejercicios, &periodos, QStringLiteral("Modelo 200 Sociedades"),
                           QStringLiteral("2010"), QStringLiteral("4"));
    EXPECT_EQ(conceptos.currentIndex(), 1);
    EXPECT_EQ(ejercicios.currentIndex(), 1);
    EXPECT_EQ(periodos.currentIndex(), 3);

    // A concept stored in Basque selects the same concept of the Castilian list.
    conceptos.setCurrentIndex(0);
    gp.MostrarValoresCombo(false, &conceptos, &ejercicios, &periodos, QStringLiteral("200 eredua Sozietateak"),
                           QStringLiteral("2010"), QStringLiteral("4"));
    EXPECT_EQ(conceptos.currentIndex(), 1);
}

TEST_F(PeriodosTest, ModelOfAConceptIsItsDigitsAndTrimsTheArgument)
{
    struct Caso {
        QString concepto, recortado, modelo;
    };
    // The digits are joined in order, whatever stands between them: 3, 4 and 7 give "347".
    // Trimming removes only the outer spaces, and a text without digits gives an empty model.
    const Caso casos[] = {
        {QStringLiteral("  Mod 3 fo 4 rm 7  "), QStringLiteral("Mod 3 fo 4 rm 7"), QStringLiteral("347")},
        {QStringLiteral("Sin cifras"), QStringLiteral("Sin cifras"), QString()},
        {QString(), QString(), QString()},
    };
    for (const Caso& c : casos) {
        // A copy that can be changed, because the call trims its argument in place and the case
        // itself is const. The manager is not loaded here: the model comes from the text alone.
        QString texto = c.concepto;
        EXPECT_EQ(gp.strObtenerModelo(texto), c.modelo);
        EXPECT_EQ(texto, c.recortado);
    }
}

TEST_F(PeriodosTest, DuplicateConceptIndexIsReportedAndLeftOut)
{
    // Both rows lead to the same key, K_1, so only one of them can be kept. The other gives one
    // box and loading goes on; which of the two remains is not checked.
    cargar(QStringLiteral("INSERT INTO ANX_CONCEPTOS VALUES (1, 'A', 'A'), (1, 'B', 'B');"));
    EXPECT_EQ(gp.colConceptos().count(), 1);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Inicializar"));
}

TEST_F(PeriodosTest, BasqueLoadsBasquePeriodTexts)
{
    cargar(QStringLiteral("INSERT INTO ANX_MOD_EJ_PER VALUES ('347', 2010, 'A');"), QStringLiteral("E"));
    // No language is passed here, so the Basque text has to come from the one given to Inicializar
    // when the periods were loaded.
    gp.CargarListaPeriodos(false, &periodos, QString(), QString(), QStringLiteral("347"), QStringLiteral("2010"));
    EXPECT_EQ(textos(periodos), QStringList{QStringLiteral("Urtekoa")});
}

} // namespace
