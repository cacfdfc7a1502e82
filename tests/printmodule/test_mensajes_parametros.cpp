// The print module's message table and run parameters.
#include "PrintModuleSupport.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"

#include <gtest/gtest.h>

using namespace pmtest;

namespace {

// The padded texts of 300 test the trimming, and its two rows show that type and code together
// make the key. 301 comes as MEN and as men, one key once the type is upper-cased. 302 has a Null
// Spanish text.
const char* kMensajes =
    "CREATE TABLE MSG (CODIGO TEXT, TIPO TEXT, DES_CAS TEXT, DES_EUS TEXT, NOTA TEXT);\n"
    "INSERT INTO MSG VALUES ('300','MEN','  Copia hecha  ','  Kopia eginda ', 'x'),"
    "('300','AVI','Aviso 300','300 abisua', NULL),"
    "('301','MEN','Primero','Lehena', NULL),"
    "('301','men','Segundo','Bigarrena', NULL),"
    "('302','GRV',NULL,'Euskaraz', NULL);\n";

// Members are initialised in the order they are declared, and cargado uses both dir and m, so it
// has to stay last. The directory also outlives the manager, as it is destroyed after it.
struct Mensajes {
    kvtest::TempDir dir;
    pm::clsGestorMensajes m;
    bool cargado = m.booCargarMensajes(baseFixture(dir, QString::fromLatin1(kMensajes)), QStringLiteral("MSG"));
};

} // namespace

TEST(MensajesModulo, LookupByCodeTypeAndLanguage)
{
    Mensajes t;
    // The duplicate type and code refuse the second row: one box, load false, first row kept.
    EXPECT_FALSE(t.cargado);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Mensaje"));
    kvtest::boxes().clear();

    // Only E, in either case and with blanks around it, gives the Basque text; an empty or unknown
    // language gives the Spanish one.
    struct Caso {
        const char *codigo, *tipo, *idioma, *texto;
    } casos[] = {
        {" 300 ", "men", "e", "Kopia eginda"}, {"300", "MEN", "", "Copia hecha"}, {"300", "MEN", "c", "Copia hecha"},
        {"300", "MEN", "X", "Copia hecha"},    {"300", "MEN", " E ", "Kopia eginda"}, {"300", "AVI", "C", "Aviso 300"},
        {"301", "MEN", "C", "Primero"},        {"302", "GRV", "C", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(t.m.strMensaje(c.codigo, c.tipo, c.idioma), QString::fromUtf8(c.texto)) << c.codigo << c.tipo << c.idioma;
    EXPECT_EQ(kvtest::boxes().count(), 0) << "a Null text is no missing message";

    // The lookup trims the code and upper-cases the type before it searches, so the box names
    // 'GRV' and '999' and not the arguments as given.
    EXPECT_EQ(t.m.strMensaje(" 999", "grv", "C"), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Mensaje"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra el mensaje Tipo: 'GRV', Código: '999'"));
}

TEST(MensajesModulo, MissingTableLeavesAnEmptyTable)
{
    kvtest::TempDir dir;
    pm::clsGestorMensajes m;
    EXPECT_FALSE(m.booCargarMensajes(baseFixture(dir, QString::fromLatin1(kMensajes)), QStringLiteral("NO_EXISTE")));
    // The boxes of the failed load are dropped, so that the one counted below comes from the
    // lookup. The manager stays usable after the failure.
    kvtest::boxes().clear();
    EXPECT_EQ(m.strMensaje("300", "MEN", "C"), QString());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST(MensajesModulo, ShippedTableHasEveryCodeInBothLanguages)
{
    pm::clsGestorMensajes m;
    ASSERT_TRUE(m.booCargarMensajes(baseModulo(), QStringLiteral("MI_MENSAJES_MODIMP")));
    for (const char* grv : {"310", "311", "312", "313", "314", "315", "316", "323", "399"})
        for (const char* idioma : {"C", "E"})
            EXPECT_FALSE(m.strMensaje(grv, "GRV", idioma).isEmpty()) << grv << idioma;
    for (const char* avi : {"330", "331", "332", "333", "334"})
        EXPECT_FALSE(m.strMensaje(avi, "AVI", "E").isEmpty()) << avi;
    for (const char* men : {"340", "342"})
        EXPECT_FALSE(m.strMensaje(men, "MEN", "E").isEmpty()) << men;
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

namespace {

// DEF mixes case and blanks on purpose: ' num ', 's' and ' $(printer) ' have to work like their
// plain forms. The other tables are copies of it. CONZEL adds the reserved name with sequence 0,
// ahead of the rest; DOBLE adds 'datos', which differs from DATOS only in case; VACIA takes the
// columns and no rows.
const char* kDefinicionesParametros =
    "CREATE TABLE DEF (NOMBRE TEXT, SECUENCIA INTEGER, SECCION_INI TEXT, ENTRADA_INI TEXT, VALOR_DEFECTO TEXT,"
    " OBLIGATORIO TEXT, TIPO_DATO TEXT, TIPO_CONTROL_PANTALLA TEXT);\n"
    "INSERT INTO DEF VALUES ('DATOS',1,'Parametros','FICHERODATOS','','S','TXT','SFC'),"
    "('COPIAS',2,'Parametros','COPIAS','1','S',' num ','TXT'),"
    "('OPCIONAL',3,'Parametros','OPCIONAL','','N','NUM','TXT'),"
    "('IMPRESORA',4,'Parametros','IMPRESORA',' $(printer) ','N','TXT','PRI'),"
    "('LIBRE',5,'Otra','LIBRE','d','s','TXT','TXT');\n"
    "CREATE TABLE CONZEL AS SELECT * FROM DEF;\n"
    "INSERT INTO CONZEL VALUES (' zel ',0,'Parametros','ZEL','','N','TXT','TXT');\n"
    "CREATE TABLE DOBLE AS SELECT * FROM DEF;\n"
    "INSERT INTO DOBLE VALUES ('datos',9,'Parametros','X','','N','TXT','TXT');\n"
    "CREATE TABLE VACIA AS SELECT * FROM DEF WHERE 0;\n";

struct Parametros {
    kvtest::TempDir dir;
    dao::DatabasePtr db = baseFixture(dir, QString::fromLatin1(kDefinicionesParametros));
    pm::clsGestorParametros p;
    Parametros(const char* tabla = "DEF")
    {
        // The printer source is replaced before anything is loaded, so that the tests don't depend
        // on the printers of the machine.
        p.setImpresoraPredeterminada([] { return QString(); });
        cargada = p.booCargarConfiguracion(db, QString::fromLatin1(tabla));
    }
    bool cargada = false;
    QString ini(const QByteArray& texto) { return dir.write(QStringLiteral("par.ini"), texto); }
};

} // namespace

TEST(ParametrosModulo, DefinitionsLoadInSequenceAndRefuseZelAndDuplicates)
{
    {
        Parametros t("CONZEL");
        EXPECT_FALSE(t.cargada);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se puede utilizar ZEL como parametro"));
        // The refused row comes first in sequence, yet the five others are loaded: a bad row makes
        // the result false but doesn't stop the load.
        EXPECT_EQ(t.p.colDefiniciones().count(), 5);
        EXPECT_EQ(t.p.colDefiniciones().keyAt(1), QStringLiteral("DATOS"));
    }
    kvtest::boxes().clear();
    {
        Parametros t("DOBLE");
        EXPECT_FALSE(t.cargada);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Configuración"));
        // DATOS has sequence 1 and the second 'datos' 9, so the later row is the one refused.
        EXPECT_EQ(t.p.colDefiniciones().count(), 5);
    }
    kvtest::boxes().clear();
    {
        Parametros t("NO_EXISTE");
        EXPECT_FALSE(t.cargada);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al cargar la lista de parámetros."));
        EXPECT_EQ(t.p.colDefiniciones().count(), 0);
    }
    kvtest::boxes().clear();
    {
        Parametros t("VACIA");
        // A table without rows is a valid configuration: the load succeeds, and validation finds
        // nothing to check.
        EXPECT_TRUE(t.cargada);
        bool aceptado = false;
        EXPECT_TRUE(t.p.booCargar_FicParametros(t.ini("[Parametros]\r\n"), aceptado));
        QString error;
        EXPECT_TRUE(t.p.booValidarParametros(error));
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
}

TEST(ParametrosModulo, ValuesComeFromTheFileOrTheirDefaults)
{
    Parametros t;
    ASSERT_TRUE(t.cargada);
    bool aceptado = false;
    // The file below has no FICHERODATOS entry and the table's default is empty, so this path is
    // what DATOS ends up with.
    t.p.FicheroLOGDefecto(QStringLiteral("/tmp/d.txt"), QStringLiteral("DATOS"));
    ASSERT_TRUE(t.p.booCargar_FicParametros(t.ini("[Parametros]\r\nCOPIAS=\r\nZEL=s\r\n[Otra]\r\nLIBRE= x \r\n"), aceptado));
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(t.p.strParametro("datos"), QStringLiteral("/tmp/d.txt"));
    EXPECT_EQ(t.p.strParametro("COPIAS"), QStringLiteral("1")) << "an empty value takes the default";
    EXPECT_EQ(t.p.lngParametro("COPIAS"), 1);
    EXPECT_EQ(t.p.strParametro("IMPRESORA"), QString()) << "no printer installed";
    // Positions count from 1 in sequence order, so 5 is LIBRE. A position out of range gives an
    // empty text without a box, unlike an unknown name.
    EXPECT_EQ(t.p.strParametroCont(5), QStringLiteral("x"));
    EXPECT_EQ(t.p.strParametroCont(77), QString());
    EXPECT_TRUE(t.p.BooZel());
    EXPECT_EQ(t.p.strParametro(" zel "), QStringLiteral("S"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The flag is no number; a name without a value is an error box and "".
    EXPECT_EQ(t.p.lngParametro("ZEL"), 0);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("lngParametro"));
    EXPECT_EQ(t.p.strParametro("NINGUNO"), QString());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("strParametro"));
    kvtest::boxes().clear();

    // A default printer stands in for $(PRINTER); a missing file gives every default.
    t.p.setImpresoraPredeterminada([] { return QStringLiteral("Oficina"); });
    // A second load replaces the values of the first: LIBRE goes from x back to its default d, and
    // the flag set by ZEL=s is gone.
    ASSERT_TRUE(t.p.booCargar_FicParametros(t.dir.file("no-existe.ini"), aceptado));
    EXPECT_EQ(t.p.strParametro("IMPRESORA"), QStringLiteral("Oficina"));
    EXPECT_EQ(t.p.strParametro("LIBRE"), QStringLiteral("d"));
    EXPECT_FALSE(t.p.BooZel());

    // Setting a value moves it to the end.
    t.p.setStrParametro("COPIAS", "7");
    EXPECT_EQ(t.p.lngParametro("COPIAS"), 7);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The system's default printer stands in for $(PRINTER) only where the file gives no printer, and
// it is asked for only then (asking loads the print system): the values are those of taking the
// default first.
TEST(ParametrosModulo, TheDefaultPrinterIsAskedForOnlyWhenTheFileGivesNone)
{
    // An entry counts only in its own section, and its name may be in either case. An empty entry
    // takes the default with its blanks untouched, while a missing entry loses the trailing ones:
    // " Oficina  " stays whole in the first case and becomes " Oficina" in the second.
    struct Caso {
        const char* ini;
        const char* predeterminada;
        const char* valor;
        bool preguntada;
    } casos[] = {
        {"[Parametros]\r\nIMPRESORA=PDF\r\n", "Oficina", "PDF", false},
        {"[Parametros]\r\nimpresora =  Planta 2 \r\n", "Oficina", "Planta 2", false},
        {"[Parametros]\r\nIMPRESORA=\r\n", "Oficina", "Oficina", true},
        {"[Parametros]\r\nIMPRESORA=\r\n", " Oficina  ", " Oficina  ", true},
        {"[Parametros]\r\nCOPIAS=2\r\n", " Oficina  ", " Oficina", true},
        {"[Otra]\r\nIMPRESORA=PDF\r\n", "Oficina", "Oficina", true},
        {"[Parametros]\r\nCOPIAS=2\r\n", "", "", true},
    };
    for (const Caso& c : casos) {
        Parametros t;
        ASSERT_TRUE(t.cargada);
        int preguntas = 0;
        // This replaces the fixture's source before the load. It counts its calls, so the test
        // sees whether the default was asked for as well as which value won.
        t.p.setImpresoraPredeterminada([&] {
            ++preguntas;
            return QString::fromUtf8(c.predeterminada);
        });
        bool aceptado = false;
        ASSERT_TRUE(t.p.booCargar_FicParametros(t.ini(c.ini), aceptado)) << c.ini;
        EXPECT_EQ(t.p.strParametro("IMPRESORA"), QString::fromUtf8(c.valor)) << c.ini << " / " << c.predeterminada;
        EXPECT_EQ(preguntas, c.preguntada ? 1 : 0) << c.ini;
        EXPECT_EQ(t.p.strParametro("COPIAS"), QString::fromLatin1(QByteArray(c.ini).contains("COPIAS=2") ? "2" : "1"));
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
}

// Definitions are checked in sequence and the first failure ends the check: with FICHERODATOS
// empty and COPIAS=abc, only FICHERODATOS is reported. A required number has to be above 0, so 0
// and -3 fail while " +3 " passes. An optional number may be empty, but a value that is given has
// to be numeric.
TEST(ParametrosModulo, ValidationReportsTheFirstFailureInSequence)
{
    struct Caso {
        const char* ini;
        const char* error;
    } casos[] = {
        {"FICHERODATOS=a\r\nCOPIAS=2\r\nOPCIONAL=\r\n", ""},
        {"FICHERODATOS=a\r\nCOPIAS= +3 \r\n", ""},
        {"FICHERODATOS=\r\nCOPIAS=abc\r\n",
         "Error en Fichero de Parámetros. Se espera un valor en la entrada 'FICHERODATOS' de la sección 'Parametros'"},
        {"FICHERODATOS=a\r\nCOPIAS=abc\r\n",
         "Error en Fichero de Parámetros. No hay un dato numérico en la entrada 'COPIAS' de la sección 'Parametros'"},
        {"FICHERODATOS=a\r\nCOPIAS=0\r\n", "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en "
                                           "la entrada 'COPIAS' de la sección 'Parametros'"},
        {"FICHERODATOS=a\r\nCOPIAS=-3\r\n", "Error en Fichero de Parámetros. Se espera un valor numérico mayor que 0 en "
                                            "la entrada 'COPIAS' de la sección 'Parametros'"},
        {"FICHERODATOS=a\r\nCOPIAS=1\r\nOPCIONAL=x\r\n",
         "Error en Fichero de Parámetros. No hay un dato numérico en la entrada 'OPCIONAL' de la sección 'Parametros'"},
    };
    for (const Caso& c : casos) {
        Parametros t;
        bool aceptado = false;
        ASSERT_TRUE(t.p.booCargar_FicParametros(t.ini(QByteArray("[Parametros]\r\n") + c.ini), aceptado));
        // The text starts as something else, so the valid cases also prove that validation empties
        // it.
        QString error = QStringLiteral("previo");
        EXPECT_EQ(t.p.booValidarParametros(error), *c.error == 0) << c.ini;
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.ini;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

namespace {

class EditorFalso : public pm::IEditorParametros {
public:
    EditorFalso(bool acepta, QString ini) : m_acepta(acepta), m_ini(std::move(ini)) {}
    // Null or empty definitions are refused, so the editor can be built only if the manager hands
    // over the ones it has loaded.
    bool booConstruir(bool, const kv::CollectionPtr& defs) override { return defs && defs->count() > 0; }
    void Mostrar() override { ++mostrado; }
    bool booAceptado() const override { return m_acepta; }
    QString strFicheroINI() const override { return m_ini; }
    static inline int mostrado = 0;

private:
    bool m_acepta;
    QString m_ini;
};

} // namespace

TEST(ParametrosModulo, WithoutAFileTheEditorChoosesIt)
{
    Parametros t;
    // It starts as true, so the false expected below has to be written by the manager.
    bool aceptado = true;
    // No editor: no file chosen.
    EXPECT_FALSE(t.p.booCargar_FicParametros(QString(), aceptado));
    const QString ini = t.ini("[Parametros]\r\nFICHERODATOS=desde el editor\r\n");
    t.p.setFabricaEditor([&] { return std::make_unique<EditorFalso>(false, ini); });
    EXPECT_TRUE(t.p.booCargar_FicParametros(QString(), aceptado));
    EXPECT_FALSE(aceptado) << "cancelled, yet the values come from the editor's file";
    EXPECT_EQ(EditorFalso::mostrado, 1);
    EXPECT_EQ(t.p.strParametro("DATOS"), QStringLiteral("desde el editor"));
    // The path the editor chose is kept as the manager's parameter file, just as if the caller had
    // given it.
    EXPECT_EQ(t.p.strFicheroParametros, ini);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ParametrosModulo, ZelBeforeAnyFileWarnsAndIsFalse)
{
    // The fixture has loaded the definitions but no parameter file, which is the state the warning
    // is for.
    Parametros t;
    EXPECT_FALSE(t.p.BooZel());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se puede recupera Zel antes de cargar el fichero de parámetros"));
}

TEST(ParametrosModulo, ShippedDefinitionsReadAFilingParameterFile)
{
    kvtest::TempDir dir;
    pm::clsGestorParametros p;
    p.setImpresoraPredeterminada([] { return QString(); });
    ASSERT_TRUE(p.booCargarConfiguracion(baseModulo(), QStringLiteral("MI_PARAMETROS")));
    p.FicheroLOGDefecto(QStringLiteral("/x/KVM34710.ERR"), QStringLiteral("FICHEROERRORES"));
    // An electronic run as the filing run writes it: copies "0".
    const QString ini = dir.write("ZELPAR.TXT", "[Parametros]\r\nFICHERODATOS=C:\\tmp\\ZEL1.tmp\r\nFICHEROERRORES=\r\n"
                                                "FICHEROINTERNET=/o/2010A00iB2098765.347\r\nCOPIASINTERESADO=0\r\n"
                                                "COPIASADMINISTRACION=0\r\nIMPRESORA=PDF\r\nZEL=S\r\nIDIOMA=E\r\n"
                                                "PREVISUALIZAR= \r\nTIPO_ORIGEN=I\r\n[ZEL]\r\nFicheroMarcasImportacion=m\r\n");
    bool aceptado = false;
    ASSERT_TRUE(p.booCargar_FicParametros(ini, aceptado));
    QString error;
    EXPECT_TRUE(p.booValidarParametros(error)) << error.toStdString();
    EXPECT_EQ(p.strParametro("FICHEROERRORES"), QStringLiteral("/x/KVM34710.ERR"));
    EXPECT_EQ(p.strParametro("IDIOMA"), QStringLiteral("E"));
    EXPECT_EQ(p.lngParametro("COPIASINTERESADO"), 0);
    EXPECT_TRUE(p.BooZel());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
