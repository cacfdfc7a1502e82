// User-defined layouts: fields and formats, the FormatoPersonalizado file, reading and building
// records, and formats imported from a file processor.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsFPFichero.h"
#include "clsProcesadorFicheros.h"

#include "DaoDatabase.h"
#include "core/cp1252.h"
#include "platform/MsgBox.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using fftest::textos;

namespace {

gfic::clsFPCampoPtr campoFP(const QString& nombre, const QString& tipo, long inicio, long largo, bool obligatorio = false,
                            long contador = 0)
{
    auto c = std::make_shared<gfic::clsFPCampo>();
    c->strNombre = nombre;
    c->strTipo = tipo;
    c->lngPosicionInicial = inicio;
    c->lnglongitud = largo;
    c->booObligatorio = obligatorio;
    c->booImportable = true;
    c->lngContador = contador;
    return c;
}

QStringList textosDe(const kv::Collection& c)
{
    QStringList t;
    for (const auto& v : c)
        t << v.toString();
    return t;
}

struct ConProcesador {
    kvtest::TempDir dir;
    gfic::clsProcesadorFicheros p;
    ConProcesador()
    {
        auto db = dao::Database::create(dir.file(QStringLiteral("f.db")));
        db->executeScript(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/formatos.sql"))));
        EXPECT_TRUE(p.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_PRUEBA")));
    }
};

} // namespace

TEST(FPCampo, OutputValuesFitTheirLength)
{
    struct Caso {
        const char* tipo;
        const char* valor;
        const char* salida;
        bool caja;
    };
    const Caso casos[] = {
        {"NUM", "42", "00042", false},      {"NUM", "1234567", "34567", false}, {"TXT", "  ab  ", "ab   ", false},
        {"TXT", "abcdefg", "abcde", false}, {"FECHA", " 1-2 ", "1-2", false},   {"NUM", "12A4", "00012", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        kvtest::boxes().clear();
        const auto f = campoFP(QStringLiteral("Importe"), QString::fromLatin1(c.tipo), 1, 5);
        auto valores = textos({{"IMPORTE", c.valor}});
        EXPECT_EQ(f->strObtenerValorSalida(*valores), QString::fromLatin1(c.salida));
        EXPECT_EQ(kvtest::boxes().count(), c.caja ? 1 : 0);
    }
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Intenta asignar un valor no numérico '12A4' al campo 'Importe'."
                                                          "\r\nEl valor que será asignado será: '12'"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Fichero con Formato Personalizado"));
    kv::Collection vacia;
    EXPECT_EQ(campoFP(QStringLiteral("X"), QStringLiteral("NUM"), 1, 3)->strObtenerValorSalida(vacia), QStringLiteral("000"));
}

TEST(FPCampo, ChecksKeyFormsAndExtraction)
{
    struct Caso {
        const char* tipo;
        bool obligatorio;
        const char* valor;
        bool obl;
        bool tip;
    };
    const Caso casos[] = {
        {"NUM", true, "000", true, false}, {"NUM", true, "A12", true, true}, {"NUM", false, "12", false, false},
        {"NUM", false, "1 2", false, true}, {"TXT", true, "   ", false, false}, {"TXT", true, "", true, false},
        {"OTRO", true, "", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.valor);
        const auto f = campoFP(QStringLiteral("F"), QString::fromLatin1(c.tipo), 1, 3, c.obligatorio);
        bool obl = true, tip = true;
        EXPECT_EQ(f->booValidar(QString::fromLatin1(c.valor), obl, tip), !c.obl && !c.tip);
        EXPECT_EQ(obl, c.obl);
        EXPECT_EQ(tip, c.tip);
    }
    const auto num = campoFP(QStringLiteral("N"), QStringLiteral("NUM"), 1, 3);
    EXPECT_EQ(num->strValorClave(QStringLiteral("00120")), QStringLiteral("120"));
    EXPECT_EQ(num->strValorClave(QString()), QStringLiteral("0"));
    EXPECT_EQ(num->strValorClave(QStringLiteral("12AB")), QStringLiteral("12"));
    EXPECT_EQ(campoFP(QStringLiteral("T"), QStringLiteral("TXT"), 1, 3)->strValorClave(QStringLiteral("alta ")),
              QStringLiteral("ALTA"));
    EXPECT_EQ(campoFP(QStringLiteral("T"), QStringLiteral("TXT"), 3, 3)->strExtraerValor(QStringLiteral("ab")), QString());
    EXPECT_EQ(campoFP(QStringLiteral("T"), QStringLiteral("TXT"), 0, 3)->strExtraerValor(QStringLiteral("abc")), QString());
    EXPECT_EQ(campoFP(QStringLiteral("T"), QStringLiteral("TXT"), 2, 3)->strExtraerValor(QStringLiteral("ab c")),
              QStringLiteral("b c"));
    EXPECT_EQ(gfic::clsFPCampo::strClaveCampoINI(QStringLiteral("Formato03"), 7), QStringLiteral("Formato03_Campo07"));
    EXPECT_EQ(gfic::clsFPCampo::strClaveCampoINI(QStringLiteral("Formato03"), 120), QStringLiteral("Formato03_Campo120"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(FPFormato, IdentifiesReadsAndValidatesRecords)
{
    gfic::clsFPFormato f;
    f.strNombre = QStringLiteral("ALTA");
    auto tipo = campoFP(QStringLiteral("TIPO"), QStringLiteral("NUM"), 1, 3, false, 1);
    tipo->booClave = true;
    tipo->strValorDefecto = QStringLiteral("7");
    f.colCampos->add(tipo, tipo->strNombre);
    auto importe = campoFP(QStringLiteral("IMPORTE"), QStringLiteral("NUM"), 21, 5, true, 3);
    f.colCampos->add(importe, importe->strNombre);
    auto otro = campoFP(QStringLiteral("OTRO"), QStringLiteral("TXT"), 4, 2, false, 3);
    f.colCampos->add(otro, otro->strNombre);
    f.GenerarDatosCalculados();
    EXPECT_EQ(f.lnglongitud(), 25);
    EXPECT_TRUE(f.booIdentificarRegistro(QStringLiteral("007")));
    EXPECT_FALSE(f.booIdentificarRegistro(QStringLiteral("008")));

    // By counter: two fields with counter 3 give one value and an error box.
    kv::Collection valores;
    f.ObtenerValores(QStringLiteral("007xy               00000"), valores);
    EXPECT_EQ(valores.count(), 2);
    EXPECT_EQ(valores.text(QStringLiteral("K_3")), QStringLiteral("00000"));
    EXPECT_EQ(kvtest::boxes().count(), 1);

    // By name, then validated: the mandatory amount of zeros is empty.
    kv::Collection porNombre, errores;
    f.ObtenerValores(QStringLiteral("007xy               00A00"), porNombre, false, true);
    EXPECT_FALSE(f.booValidar(porNombre, errores));
    EXPECT_EQ(textosDe(errores), (QStringList{QStringLiteral("Campo obligatorio vacío: 'IMPORTE'."),
                                             QStringLiteral("El campo 'IMPORTE' es númerico, pero tiene contenido "
                                                            "alfanumérico: '00A00'.")}));

    gfic::clsFPFormato sinClave;
    EXPECT_FALSE(sinClave.booIdentificarRegistro(QStringLiteral("007")));
}

TEST(FPFichero, LayoutRoundTripsThroughItsFileAndBuildsTheTableFormatsLines)
{
    ConProcesador t;
    gfic::clsFPFichero layout;
    layout.strDescripcionCAS = QStringLiteral("Declaración");
    kv::Collection elegidos;
    elegidos.add(QStringLiteral("1"));
    elegidos.add(QStringLiteral("3"));
    EXPECT_TRUE(layout.booImportarFormato(t.p, &elegidos));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    const QString ini = t.dir.file(QStringLiteral("FormatoPersonalizado.ini"));
    EXPECT_TRUE(layout.booGuardar(ini));

    const QString texto = cp1252::decode(kvtest::readAll(ini));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("[General]\r\nDES_CAS=Declaración\r\nDES_EUS=\r\nNUM_FORMATOS=2\r\n[Formato01]\r\n"
                                                "NOMBRE=1\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("[Formato01_Campo02]\r\nNOMBRE=NIF\r\nOBLIGATORIO=S\r\nCLAVE=N\r\n"
                                              "DES_CAS=NIF del declarante\r\nDES_EUS=@\r\nTIPO=TXT\r\nP_INICIAL=2\r\n"
                                              "LONGITUD=9\r\nLMAX=-1\r\nVDEF=\r\nIMPORTABLE=S\r\nMODIFICABLE=S\r\nTAG=\r\n"
                                              "CONTADOR=103\r\n")));

    gfic::clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(ini));
    EXPECT_EQ(leido.strFichero(), ini);
    EXPECT_EQ(leido.strDescripcionCAS, QStringLiteral("Declaración"));
    ASSERT_EQ(leido.colFormatos->count(), 2);

    // The same values give the same line as the table format.
    auto mac = textos({{"K_103", "12345678Z"}, {"K_104", "PEÑA MUÑOZ"}, {"K_105", "7"}});
    const QString deTabla = t.p.strMAC_FTO(QStringLiteral("1"), *mac);
    auto porNombre = textos({{"TIPO", "1"}, {"NIF", "12345678Z"}, {"NOMBRE", "PEÑA MUÑOZ"}, {"NUM_DECLARADOS", "7"}});
    EXPECT_EQ(leido.strGenerarRegistro(QStringLiteral(" 1 "), *porNombre), deTabla);
    EXPECT_EQ(deTabla.size(), 35);

    // And the line reads back by counter, validated under the counter keys.
    kv::Collection valores, errores;
    QString formato;
    EXPECT_TRUE(leido.booFTO_MAC(deTabla, valores, formato, true, false, &errores));
    EXPECT_EQ(formato, QStringLiteral("1"));
    EXPECT_EQ(errores.count(), 0);
    EXPECT_EQ(valores.text(QStringLiteral("K_105")), QStringLiteral("00007"));
    EXPECT_EQ(valores.text(QStringLiteral("K_104")), QStringLiteral("PEÑA MUÑOZ          "));

    QString sinNif = deTabla;
    sinNif.replace(1, 9, QString(9, QLatin1Char(' ')));
    QString f2;
    kv::Collection v2, e2;
    // Blanks are a value for a TXT field.
    EXPECT_TRUE(leido.booFTO_MAC(sinNif, v2, f2, true, false, &e2));
    // A record that ends before its mandatory NIF fails the validation by counter with its text.
    kv::Collection v3, e3;
    QString f3 = QStringLiteral("1");
    EXPECT_FALSE(leido.booFTO_MAC(QStringLiteral("1"), v3, f3, true, false, &e3));
    EXPECT_EQ(textosDe(e3), QStringList{QStringLiteral("Campo obligatorio vacío: 'NIF'.")});

    kv::Collection e4;
    QString f4;
    EXPECT_FALSE(leido.booRecuperarValoresRegistro(QStringLiteral("9"), v3, f4, false, false, &e4));
    EXPECT_EQ(textosDe(e4), QStringList{QStringLiteral("El registro no pertenece a ninguno de los formatos posibles")});
    EXPECT_EQ(f4, QString());
}

TEST(FPFichero, ImportTakesFormatsFromTheLastAndSkipsTables)
{
    gfic::clsProcesadorFicheros p;
    for (const char* n : {"A", "B", "C"})
        EXPECT_TRUE(p.booAgregarFormato(QString::fromLatin1(n)));
    gfic::clsFPFichero layout;
    EXPECT_TRUE(layout.booImportarFormato(p));
    QStringList orden;
    for (int i = 1; i <= layout.colFormatos->count(); ++i)
        orden << layout.colFormatos->keyAt(i);
    EXPECT_EQ(orden, (QStringList{"C", "B", "A"}));
    // Importing again repeats names: refused and reported in the result.
    EXPECT_FALSE(layout.booImportarFormato(p));

    ConProcesador t;
    kvtest::boxes().clear();
    gfic::clsFPFichero todo;
    EXPECT_TRUE(todo.booImportarFormato(t.p));
    orden.clear();
    for (int i = 1; i <= todo.colFormatos->count(); ++i)
        orden << todo.colFormatos->keyAt(i);
    EXPECT_EQ(orden, (QStringList{"3", "1"}));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se puede importar el formato '2' ya que contiene tablas."));
}

TEST(FPFichero, ImportedTypes)
{
    auto f = fftest::formato(QStringLiteral("X"), {{.nombre = "C", .tipo = "CENT", .longitud = 13},
                                                   {.nombre = "S", .tipo = "NUM+-", .longitud = 4}});
    gfic::clsProcesadorFicheros p;
    p.colFormatos().add(f, QStringLiteral("X"));
    gfic::clsFPFichero layout;
    EXPECT_TRUE(layout.booImportarFormato(p));
    const auto fp = layout.colFormatos->item(QStringLiteral("X")).toObjectAs<gfic::clsFPFormato>();
    EXPECT_EQ(fp->campo(1)->strTipo, QStringLiteral("NUM"));
    EXPECT_EQ(fp->campo(1)->lnglongitud, 13);
    EXPECT_EQ(fp->campo(2)->strTipo, QStringLiteral("TXT"));
    EXPECT_EQ(fp->campo(2)->lngPosicionInicial, 14);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Campo de tipo no convertible 'NUM+-' , se asume TEXTO.\r\n Formato: X\r\n Campo: S"));
}

TEST(FPFichero, LoadingSavingAndEditingFields)
{
    kvtest::TempDir dir;
    const QString ini = dir.file(QStringLiteral("fp.ini"));
    gfic::clsFPFichero layout;
    for (const char* n : {"A", "B", "C"}) {
        auto f = std::make_shared<gfic::clsFPFormato>();
        f->strNombre = QString::fromLatin1(n);
        for (const char* c : {"X", "Y", "Z"})
            f->colCampos->add(campoFP(QString::fromLatin1(c), QStringLiteral("TXT"), 1, 1), QString::fromLatin1(c));
        layout.colFormatos->add(f, f->strNombre);
    }
    EXPECT_FALSE(layout.booGuardarCampo(QStringLiteral("A"), QStringLiteral("X")));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Guadar Campo: 'X' del Formato 'A'."));
    EXPECT_TRUE(layout.booGuardar(ini));

    // Two formats saved over three leave Formato03 in the file; a load reads two.
    layout.colFormatos->remove(3);
    EXPECT_TRUE(layout.booGuardar(ini));
    EXPECT_TRUE(cp1252::decode(kvtest::readAll(ini)).contains(QStringLiteral("[Formato03]")));
    gfic::clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(ini));
    EXPECT_EQ(leido.colFormatos->count(), 2);

    // Replacing the second field keeps its place and writes it to the file.
    auto nuevo = campoFP(QStringLiteral("y"), QStringLiteral("NUM"), 5, 2);
    EXPECT_TRUE(leido.booModificarCampo(QStringLiteral("B"), nuevo));
    const auto b = leido.colFormatos->item(QStringLiteral("B")).toObjectAs<gfic::clsFPFormato>();
    EXPECT_EQ(b->campo(2)->strTipo, QStringLiteral("NUM"));
    EXPECT_EQ(b->colCampos->keyAt(1), QStringLiteral("X"));
    EXPECT_EQ(b->colCampos->keyAt(3), QStringLiteral("Z"));
    gfic::clsFPFichero otraVez;
    ASSERT_TRUE(otraVez.booCargar(ini));
    EXPECT_EQ(otraVez.colFormatos->item(QStringLiteral("B")).toObjectAs<gfic::clsFPFormato>()->campo(2)->lnglongitud, 2);

    EXPECT_FALSE(leido.booModificarCampo(QStringLiteral("B"), campoFP(QStringLiteral("W"), QStringLiteral("TXT"), 1, 1)));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo encontrar el campo 'W' del formato 'B'."));
}

TEST(FPFichero, LoadFailuresKeepTheFormerFile)
{
    kvtest::TempDir dir;
    const QString vacio = dir.write(QStringLiteral("cero.ini"), "[General]\r\nNUM_FORMATOS=0\r\n");
    const QString roto = dir.write(QStringLiteral("roto.ini"), "[General]\r\nDES_CAS=x\r\n");
    const QString doble = dir.write(QStringLiteral("doble.ini"),
                                    "[General]\r\nNUM_FORMATOS=2\r\n[Formato01]\r\nNOMBRE=a\r\n[Formato02]\r\nNOMBRE=A\r\n");
    gfic::clsFPFichero layout;
    EXPECT_TRUE(layout.booCargar(vacio));
    EXPECT_EQ(layout.strFichero(), vacio);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_FALSE(layout.booCargar(roto));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Formato"));
    EXPECT_EQ(layout.strFichero(), vacio);
    EXPECT_FALSE(layout.booCargar(doble));
    EXPECT_EQ(layout.colFormatos->count(), 1);
    EXPECT_EQ(layout.strFichero(), vacio);
}

TEST(FPFichero, CountsBeyondTheSectionsOfTheFileAreRefused)
{
    kvtest::TempDir dir;
    struct Caso {
        const char* nombre;
        const char* contenido;
        const char* mensaje; // the box, with %1 for the file
    };
    const Caso casos[] = {
        {"formatos", "[General]\r\nNUM_FORMATOS=2000000\r\n",
         "El fichero '%1' no contiene las 2000000 secciones que indica la clave NUM_FORMATOS de la sección [General]: "
         "sólo tiene 0."},
        {"campos",
         "[General]\r\nNUM_FORMATOS=1\r\n[Formato01]\r\nNOMBRE=A\r\nNUM_CAMPOS=900000000\r\n[Formato01_Campo01]\r\nNOMBRE=X\r\n",
         "El fichero '%1' no contiene las 900000000 secciones que indica la clave NUM_CAMPOS de la sección [Formato01]: "
         "sólo tiene 1."},
        {"hueco", "[General]\r\nNUM_FORMATOS=2\r\n[Formato01]\r\nNOMBRE=A\r\n[Formato03]\r\nNOMBRE=C\r\n",
         "Falta la sección [Formato02] en el fichero '%1'."},
        {"campo", "[General]\r\nNUM_FORMATOS=1\r\n[Formato01]\r\nNOMBRE=A\r\nNUM_CAMPOS=2\r\n[Formato01_Campo02]\r\n"
                  "NOMBRE=Y\r\n[Formato01_Campo03]\r\nNOMBRE=Z\r\n",
         "Falta la sección [Formato01_Campo01] en el fichero '%1'."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        const QString ini = dir.write(QString::fromLatin1(c.nombre) + QStringLiteral(".ini"), c.contenido);
        gfic::clsFPFichero layout;
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(layout.booCargar(ini));
        EXPECT_LT(reloj.elapsed(), 1000);
        EXPECT_EQ(layout.strFichero(), QString());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(c.mensaje).arg(ini));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
    }
    // A format whose own section is missing loads nothing, not an empty format.
    kvtest::boxes().clear();
    gfic::clsFPFormato suelto;
    EXPECT_FALSE(suelto.booCargar(dir.file(QStringLiteral("hueco.ini")), 2));
    EXPECT_EQ(suelto.colCampos->count(), 0);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Formato Personalizado"));
}

TEST(FPFichero, ALargeLayoutIsReadFromOneParseOfItsFile)
{
    // Twelve formats of forty fields, 6,720 keys: read through the file again for each key, the
    // load took many seconds.
    kvtest::TempDir dir;
    QByteArray texto = "[General]\r\nDES_CAS=Grande\r\nNUM_FORMATOS=12\r\n";
    for (int f = 1; f <= 12; ++f) {
        const QByteArray s = "Formato" + QByteArray::number(f).rightJustified(2, '0');
        texto += "[" + s + "]\r\nNOMBRE=F" + QByteArray::number(f) + "\r\nNUM_CAMPOS=40\r\n";
        for (int c = 1; c <= 40; ++c) {
            const QByteArray n = QByteArray::number(c);
            texto += "[" + s + "_Campo" + n.rightJustified(2, '0') + "]\r\nNOMBRE=C" + n
                     + "\r\nOBLIGATORIO=N\r\nCLAVE=N\r\nDES_CAS=Campo\r\nDES_EUS=@\r\nTIPO=TXT\r\nP_INICIAL=" + n
                     + "\r\nLONGITUD=1\r\nLMAX=1\r\nVDEF=\r\nIMPORTABLE=S\r\nMODIFICABLE=S\r\nTAG=\r\nCONTADOR=" + n
                     + "\r\n";
        }
    }
    const QString ini = dir.write(QStringLiteral("grande.ini"), texto);
    gfic::clsFPFichero leido;
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(leido.booCargar(ini));
    EXPECT_LT(reloj.elapsed(), 3000); // a loaded machine under the sanitizers included
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(leido.strDescripcionCAS, QStringLiteral("Grande"));
    ASSERT_EQ(leido.colFormatos->count(), 12);
    const auto ultimo = leido.colFormatos->item(12).toObjectAs<gfic::clsFPFormato>();
    EXPECT_EQ(ultimo->strNombre, QStringLiteral("F12"));
    ASSERT_EQ(ultimo->colCampos->count(), 40);
    EXPECT_EQ(ultimo->campo(40)->strNombre, QStringLiteral("C40"));
    EXPECT_EQ(ultimo->campo(40)->lngPosicionInicial, 40);
    EXPECT_EQ(ultimo->campo(40)->lngContador, 40);
    EXPECT_EQ(ultimo->lnglongitud(), 40);
}
