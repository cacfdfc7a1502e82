// The declared-party record on a fresh write database: numbering, internal identifier,
// representative codes, duplicates, province/country alignment, deletion with rentals.
#include "DeclaradosFixture.h"

#include "RegistroComun.h"

namespace recordstest {
namespace {

using namespace tercio;

class Declarado : public DeclaradosFixture { };

TEST_F(Declarado, EmptyKeyLoadsNothingAndAnswersTrue)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'GUARDADO');"
                            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER) VALUES"
                            " (3, '11111111H', '22222222J', '0', 'A');"));
    struct Caso {
        const char* nombre;
        QString nif;
        QString codRep;
        std::int32_t codOper;
    };
    const Caso casos[] = {
        { "empty tax id", QStringLiteral("  "), QStringLiteral("0"), 3 },
        { "empty representative code", QStringLiteral("22222222J"), QString(), 3 },
        { "operation number 0", QStringLiteral("22222222J"), QStringLiteral("0"), 0 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto ddo = parte({ { QStringLiteral("NOMBRE"), QStringLiteral("PREVIO") } });
        clsDeclarado cls;
        EXPECT_TRUE(cls.booBAS_MEM(ddo, declarante(), c.nif, c.codRep, c.codOper, true));
        EXPECT_EQ(texto(kDdo, QStringLiteral("NOMBRE"), ddo), QString()) << "a fresh instance";
        EXPECT_EQ(numero(kDdo, QStringLiteral("COD_OPER"), ddo), 1);
        EXPECT_EQ(texto(kDdo, QStringLiteral("CLAVE_OPER"), ddo), QString());
    }
    // The key in lower case with blanks is looked up upper-cased and trimmed.
    auto ddo = kv::Collection::create();
    clsDeclarado cls;
    EXPECT_TRUE(cls.booBAS_MEM(ddo, declarante(), QStringLiteral(" 22222222j "), QStringLiteral(" 0 "), 3, true));
    EXPECT_EQ(texto(kDdo, QStringLiteral("NOMBRE"), ddo), QStringLiteral("GUARDADO"));
    EXPECT_EQ(texto(kDdo, QStringLiteral("CLAVE_OPER"), ddo), QStringLiteral("A"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarado, PartyWithoutTaxIdGetsTheInternalIdOfItsNumber)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'OTRA');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (124, '44444444A', '22222222J', '0');"));
    const auto ddo = parte({ { QStringLiteral("NOMBRE"), QStringLiteral("SIN IDENTIFICAR") } });
    ASSERT_TRUE(guardar(ddo, declarante())) << cajas();
    EXPECT_EQ(numero(kDdo, QStringLiteral("COD_OPER"), ddo), 125);
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER, NIF, NIF_DEC, COD_REP FROM DECLARADO WHERE COD_OPER = 125")),
        (Rows { { "125", "~~0000125", "11111111H", "0" } }));
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '~~0000125'")),
        QStringLiteral("SIN IDENTIFICAR"));

    // Loaded again: the identifier moves to NIF_INTERNO (or stays in NIF when not asked for).
    auto cargado = kv::Collection::create();
    clsDeclarado cls;
    ASSERT_TRUE(cls.booBAS_MEM(cargado, declarante(), QStringLiteral("~~0000125"), QStringLiteral("0"), 125, true));
    EXPECT_EQ(texto(kDdo, QStringLiteral("NIF"), cargado), QString());
    EXPECT_EQ(texto(kDdo, QStringLiteral("NIF_INTERNO"), cargado), QStringLiteral("~~0000125"));
    EXPECT_EQ(texto(kDdo, QStringLiteral("NOMBRE"), cargado), QStringLiteral("SIN IDENTIFICAR"));
    auto tal = kv::Collection::create();
    ASSERT_TRUE(cls.booBAS_MEM(tal, declarante(), QStringLiteral("~~0000125"), QStringLiteral("0"), 125, false));
    EXPECT_EQ(texto(kDdo, QStringLiteral("NIF"), tal), QStringLiteral("~~0000125"));

    // Changed and saved: the same identifier, no new row.
    asignar(kDdo, QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE CAMBIADO"), cargado);
    ASSERT_TRUE(guardar(cargado, declarante(), false)) << cajas();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT NIF FROM DECLARADO WHERE COD_OPER = 125")), QStringLiteral("~~0000125"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS WHERE SUBSTR(NIF, 1, 2) = '~~'")),
        (Rows { { "~~0000125", "NOMBRE CAMBIADO" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarado, FirstOperationOfAnEmptyTableKeepsItsNumberAndChangingNeverRenumbers)
{
    const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") } });
    ASSERT_TRUE(guardar(ddo, declarante())) << cajas();
    EXPECT_EQ(valor(QStringLiteral("SELECT COD_OPER FROM DECLARADO WHERE NIF = '22222222J'")), QStringLiteral("1"));

    asignar(kDdo, QStringLiteral("IMPORTE_OPER"), importe("6000.50"), ddo);
    ASSERT_TRUE(guardar(ddo, declarante(), false)) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER, IMPORTE_OPER FROM DECLARADO")), (Rows { { "1", "6000,5" } }));
}

TEST_F(Declarado, RepresentedPartiesAreNumberedPerFilerAndRepresentative)
{
    const QString rep = QStringLiteral("11223344B");
    const auto representado = [&](const char* nombre, const char* clave) {
        return parte({ { QStringLiteral("NIF_REP"), rep }, { QStringLiteral("COD_REP"), QStringLiteral("1") },
            { QStringLiteral("NOMBRE"), QString::fromUtf8(nombre) },
            { QStringLiteral("CLAVE_OPER"), QString::fromLatin1(clave) } });
    };
    const auto ane = representado("LOPEZ ANE", "B");
    ASSERT_TRUE(guardar(ane, declarante())) << cajas();
    EXPECT_EQ(texto(kDdo, QStringLiteral("COD_REP"), ane), QStringLiteral("1"));
    const QString nifAne = texto(kDdo, QStringLiteral("NIF"), ane);
    EXPECT_EQ(nifAne, QStringLiteral("~~0000001"));

    const auto jon = representado("GARCIA JON", "B");
    ASSERT_TRUE(guardar(jon, declarante())) << cajas();
    EXPECT_EQ(texto(kDdo, QStringLiteral("COD_REP"), jon), QStringLiteral("2"));

    // A further operation of the first name: its code and its stored identifier.
    const auto aneOtra = representado("LOPEZ ANE", "A");
    ASSERT_TRUE(guardar(aneOtra, declarante())) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER, NIF, COD_REP FROM DECLARADO ORDER BY COD_OPER")),
        (Rows { { "1", "~~0000001", "1" }, { "2", "~~0000002", "2" }, { "3", "~~0000001", "1" } }));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE SUBSTR(NIF, 1, 2) = '~~'")), 2);

    // Another filer starts its own numbering for the same representative.
    const auto otro = representado("GARCIA JON", "B");
    ASSERT_TRUE(guardar(otro, declarante(kNif2))) << cajas();
    EXPECT_EQ(texto(kDdo, QStringLiteral("COD_REP"), otro), QStringLiteral("1"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarado, RepresentedPartyWithoutTaxIdTakesTheStoredPartysIdentifier)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('55555555K', 'ETXEBERRIA MIREN');"
                            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER) VALUES"
                            " (5, '11111111H', '55555555K', '11223344B', '3', 'A');"));
    const auto ddo = parte({ { QStringLiteral("NIF_REP"), QStringLiteral("11223344B") },
        { QStringLiteral("COD_REP"), QStringLiteral("1") },
        { QStringLiteral("NOMBRE"), QStringLiteral(" etxeberria miren ") } });
    ASSERT_TRUE(guardar(ddo, declarante())) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER, NIF, COD_REP FROM DECLARADO ORDER BY COD_OPER")),
        (Rows { { "5", "55555555K", "3" }, { "6", "55555555K", "3" } }));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE SUBSTR(NIF, 1, 2) = '~~'")), 0);
}

TEST_F(Declarado, StoredPersonTakesTheNewNameOnlyForAPartyInItsOwnRight)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'NOMBRE VIEJO');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (7, '44444444A', '22222222J', '0');"));
    const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
        { QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE NUEVO") } });
    ASSERT_TRUE(guardar(ddo, declarante())) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS WHERE NIF = '22222222J'")),
        (Rows { { "22222222J", "NOMBRE NUEVO" } }));
    EXPECT_EQ(
        filas(QStringLiteral("SELECT COD_OPER, NIF_DEC FROM DECLARADO WHERE NIF = '22222222J' ORDER BY COD_OPER")),
        (Rows { { "7", "44444444A" }, { "8", "11111111H" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarado, DuplicateOperationShowsMessage14AndStoresNothing)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'GUARDADO');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (7, '11111111H', '22222222J', '0');"));
    // The previous year's copy brings its own number, which is taken already.
    const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
        { QStringLiteral("COD_OPER"), std::int32_t(7) }, { QStringLiteral("NOMBRE"), QStringLiteral("NO GUARDAR") },
        { QStringLiteral("PROVINCIA_PAIS_COD"), QStringLiteral("07") } });
    EXPECT_FALSE(guardar(ddo, declarante(), true, true));
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8("Ya existe este declarado con la misma operación."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 1);
    // Nothing of the refused party reaches the person row: neither its name nor its province.
    EXPECT_EQ(filas(QStringLiteral("SELECT NOMBRE, PRO_COD FROM PERSONAS WHERE NIF = '22222222J'")),
        (Rows { { "GUARDADO", "" } }));
}

TEST_F(Declarado, FailedSaveStoresNothingAndLeavesThePartyAsItCame)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'OTRA');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (41, '44444444A', '22222222J', '0');"));
    // A filer that is not stored: the operation row is refused after its person row went in.
    const auto ddo = parte({ { QStringLiteral("NOMBRE"), QStringLiteral("SIN IDENTIFICAR") } });
    EXPECT_FALSE(guardar(ddo, declarante(QStringLiteral("87654321X"))));
    EXPECT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '~~0000042'")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 1);
    EXPECT_EQ(texto(kDdo, QStringLiteral("NIF"), ddo), QString());
    EXPECT_EQ(numero(kDdo, QStringLiteral("COD_OPER"), ddo), 1);

    // Saved again once another copy took number 42: its own number and the identifier of it.
    ejecutar(QStringLiteral(
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (42, '44444444A', '22222222J', '0');"));
    kvtest::boxes().clear();
    ASSERT_TRUE(guardar(ddo, declarante())) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER, NIF FROM DECLARADO WHERE NIF_DEC = '11111111H'")),
        (Rows { { "43", "~~0000043" } }));
}

TEST_F(Declarado, ProvinceOrCountryIsAlignedOnTheOtherRowsOfTheParty)
{
    struct Caso {
        const char* nombre;
        const char* nif;
        const char* codigo;
        const char* descripcion;
        Rows persona; // PRO_COD, PRO_DES, PAIS_COD, PAIS_DES
        Rows otraFila; // PROVINCIA_PAIS_COD, PROVINCIA_PAIS of another filer's operation
    };
    const Caso casos[] = {
        { "province 07", "22222222J", "07", "ILLES BALEARS", { { "7", "ILLES BALEARS", "0", "" } },
            { { "07   ", "ILLES BALEARS" } } },
        { "foreign country", "33333333P", "99FR", "FRANCIA", { { "0", "", "FR", "FRANCIA" } },
            { { "99FR", "FRANCIA" } } },
        { "province 00 is none", "55555555K", "00", "", { { "0", "", "0", "" } }, { { "", "" } } },
        // Two digits (read without the general readers), and forms around them.
        { "province 48", "66666666Q", "48", "ORBANIA", { { "48", "ORBANIA", "0", "" } }, { { "48   ", "ORBANIA" } } },
        { "province 98", "77777777B", "98", "X", { { "98", "X", "0", "" } }, { { "98   ", "X" } } },
        { "one digit", "88888888Y", "7", "Y", { { "7", "Y", "0", "" } }, { { "07   ", "Y" } } },
        { "blank first", "99999999R", " 7", "Z", { { "7", "Z", "0", "" } }, { { "07   ", "Z" } } },
        { "99 alone", "12121212N", "99", "W", { { "0", "", "", "W" } }, { { "99", "W" } } },
    };
    // Another filer's operation of each party (numbers 501...), stored before any saving.
    std::int32_t otra = 500;
    for (const Caso& c : casos)
        ejecutar(
            QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'X');"
                           "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS)"
                           " VALUES (%2, '44444444A', '%1', '0', '48   ', 'ORBANIA');")
                .arg(QString::fromLatin1(c.nif))
                .arg(++otra));
    otra = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString nif = QString::fromLatin1(c.nif);
        ++otra;
        const auto ddo = parte(
            { { QStringLiteral("NIF"), nif }, { QStringLiteral("PROVINCIA_PAIS_COD"), QString::fromLatin1(c.codigo) },
                { QStringLiteral("PROVINCIA_PAIS"), QString::fromLatin1(c.descripcion) } });
        ASSERT_TRUE(guardar(ddo, declarante())) << cajas();
        EXPECT_EQ(
            filas(
                QStringLiteral("SELECT PRO_COD, PRO_DES, PAIS_COD, PAIS_DES FROM PERSONAS WHERE NIF = '%1'").arg(nif)),
            c.persona);
        EXPECT_EQ(filas(QStringLiteral("SELECT PROVINCIA_PAIS_COD, PROVINCIA_PAIS FROM DECLARADO WHERE COD_OPER = %1")
                            .arg(otra)),
            c.otraFila);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarado, DeletingAnOperationTakesItsRentalsAlong)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'PARTE');"
                            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES"
                            " (7, '11111111H', '22222222J', '0'), (8, '11111111H', '22222222J', '0');"
                            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES"
                            " (3, 7, 10), (1, 7, 20), (2, 8, 30);"));
    clsDeclarado cls;
    kv::Collection rentas;
    rentas.add(QStringLiteral("antes"));
    ASSERT_TRUE(cls.booObtenerArrendamientos(7, rentas));
    ASSERT_EQ(rentas.count(), 3);
    EXPECT_EQ(rentas.collection(2)->text(1), QStringLiteral("1"));
    EXPECT_EQ(rentas.collection(3)->text(1), QStringLiteral("3"));

    const auto ddo = parte({ { QStringLiteral("COD_OPER"), std::int32_t(7) } });
    ASSERT_TRUE(cls.booELIMINAR(ddo, declarante(), QStringLiteral("C"))) << cajas();
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(COD_OPER) FROM DECLARADO")), QStringLiteral("8"));
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(COD_ARREN) FROM ARRENDAMIENTO")), QStringLiteral("2"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '22222222J'")), 1);

    ASSERT_TRUE(cls.booBorrarArrendamientos(8));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// A delete that the database refuses takes nothing away: the rentals stay with their operation.
TEST_F(Declarado, RefusedDeleteKeepsTheRentals)
{
    ejecutar(
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'PARTE');"
                       "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES"
                       " (7, '11111111H', '22222222J', '0');"
                       "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (3, 7, 10), (1, 7, 20);"
                       "CREATE TRIGGER NO_BORRAR BEFORE DELETE ON DECLARADO BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    clsDeclarado cls;
    const auto ddo = parte({ { QStringLiteral("COD_OPER"), std::int32_t(7) } });
    EXPECT_FALSE(cls.booELIMINAR(ddo, declarante(), QStringLiteral("C")));
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(COD_OPER) FROM DECLARADO")), QStringLiteral("7"));
    EXPECT_EQ(
        filas(QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO ORDER BY COD_ARREN")), (Rows { { "1" }, { "3" } }));
    EXPECT_FALSE(gobjBDEscritura->Dtb()->inTransaction());
}

// A numbered operation that the database still refuses as a duplicate (here an index of its
// own over filer, party and key) is reported with message 14 in the user's language; nothing
// is stored and the party keeps the number it came with.
TEST_F(Declarado, NumberedOperationRefusedAsADuplicateShowsMessage14)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'GUARDADO');"
                            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER) VALUES (7, "
                            "'11111111H', '22222222J', '0', 'B');"
                            "CREATE UNIQUE INDEX UNA_CLAVE ON DECLARADO (NIF_DEC, NIF, CLAVE_OPER);"));
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    const Caso casos[] = { { "C", "Ya existe este declarado con la misma operación." },
        { "E", "Aitortu hau eragiketa berarekin erregistratuta dago jada." } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        kvtest::boxes().clear();
        const auto ddo = parte(
            { { QStringLiteral("NIF"), QStringLiteral("22222222J") }, { QStringLiteral("COD_OPER"), std::int32_t(3) },
                { QStringLiteral("NOMBRE"), QStringLiteral("NO GUARDAR") } });
        tercio::clsDeclarado cls;
        EXPECT_FALSE(cls.booMEM_BAS(*datos(ddo, declarante()), true, QString::fromLatin1(c.idioma), false, false));
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
        EXPECT_EQ(numero(kDdo, QStringLiteral("COD_OPER"), ddo), 3);
        EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER FROM DECLARADO")), (Rows { { "7" } }));
        EXPECT_EQ(
            valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J'")), QStringLiteral("GUARDADO"));
    }
}

TEST_F(Declarado, InternalIdentifierRoutines)
{
    EXPECT_EQ(strObtenerNifInterno(125), QStringLiteral("~~0000125"));
    EXPECT_EQ(strObtenerNifInterno(0), QStringLiteral("~~0000000"));
    EXPECT_EQ(strObtenerNifInterno(12345678), QStringLiteral("~~12345678"));
    const std::pair<const char*, bool> casos[] = {
        { "   ", false },
        { "A~~1", false },
        { "~", false },
        { " ~~1", false },
        { "~~", true },
        { "~~0000125", true },
        { "", false },
        { "~~ ", true },
        { "~ ~", false },
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(booEsNifInterno(QString::fromLatin1(texto)), esperado) << texto;
}

TEST_F(Declarado, RepresentativeDataMovesTheIdentifiers)
{
    struct Caso {
        const char* nombre;
        const char* nif;
        const char* nifRep;
        bool representado;
        bool vaciar;
        const char* nifFinal;
        const char* nifRepFinal;
    };
    const Caso casos[] = {
        { "internal id to the representative's field", "~~0000125", "", true, false, "", "~~0000125" },
        { "a real tax id stays", "22222222J", "", true, false, "22222222J", "" },
        { "internal id back to the party", "", "~~0000125", false, false, "~~0000125", "" },
        { "emptying clears both", "22222222J", "11223344B", true, true, "", "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto ddo = parte({ { QStringLiteral("NIF"), QString::fromLatin1(c.nif) },
            { QStringLiteral("NIF_REP"), QString::fromLatin1(c.nifRep) } });
        AsignarDatosRepresentante(ddo, QStringLiteral("1"), c.representado, c.vaciar);
        EXPECT_EQ(texto(kDdo, QStringLiteral("COD_REP"), ddo), QStringLiteral("1"));
        EXPECT_EQ(texto(kDdo, QStringLiteral("NIF"), ddo), QString::fromLatin1(c.nifFinal));
        EXPECT_EQ(texto(kDdo, QStringLiteral("NIF_REP"), ddo), QString::fromLatin1(c.nifRepFinal));
    }
}

TEST_F(Declarado, CalcularCutsProvinceCodesOnly)
{
    const std::pair<const char*, const char*> casos[]
        = { { "48   ", "48" }, { "99FRA", "99FRA" }, { "07", "07" }, { "", "" } };
    clsDeclarado cls;
    for (const auto& [codigo, esperado] : casos) {
        const auto ddo = parte({ { QStringLiteral("PROVINCIA_PAIS_COD"), QString::fromLatin1(codigo) } });
        cls.Calcular(ddo, declarante(), QStringLiteral("C"));
        EXPECT_EQ(texto(kDdo, QStringLiteral("PROVINCIA_PAIS_COD"), ddo), QString::fromLatin1(esperado)) << codigo;
    }
}

} // namespace
} // namespace recordstest

namespace recordstest {
namespace {

// What a save says it read last of the party's tax id and code is what a read of the instance
// answers after it, for parties whose tax id or code the save writes and for those it leaves;
// a failed save says nothing.
TEST_F(Declarado, TaxIdAndCodeAfterASaveAreWhatAReadAnswers)
{
    using namespace tercio;
    struct Caso {
        const char* nombre;
        std::map<QString, kv::Variant> valores;
        bool alta;
        bool guardado;
    };
    // A represented party comes with a code of its own; the save gives it the filer's next one.
    const std::map<QString, kv::Variant> representado = { { QStringLiteral("COD_REP"), QStringLiteral("5") },
        { QStringLiteral("NIF_REP"), QStringLiteral("33333333P") }, { QStringLiteral("NIF"), QString() },
        { QStringLiteral("NOMBRE"), QStringLiteral("MENOR UNO") } };
    const Caso casos[] = {
        { "own tax id", { { QStringLiteral("NIF"), QStringLiteral("22222222J") } }, true, true },
        { "the same person again", { { QStringLiteral("NIF"), QStringLiteral("22222222J") } }, true, true },
        { "in lower case", { { QStringLiteral("NIF"), QStringLiteral("22222222j") } }, true, true },
        { "with a trailing blank", { { QStringLiteral("NIF"), QStringLiteral("55555555K ") } }, true, true },
        { "none: the internal one", { { QStringLiteral("NIF"), QString() } }, true, true },
        { "an internal one given", { { QStringLiteral("NIF"), QStringLiteral("~~0000077") } }, true, true },
        { "code blank", { { QStringLiteral("NIF"), QStringLiteral("66666666Q") }, { QStringLiteral("COD_REP"), QStringLiteral(" ") } },
            true, true },
        { "through a representative", representado, true, true },
        { "the represented again", representado, true, true },
        { "refused (no filer row)", { { QStringLiteral("NIF"), QStringLiteral("77777777B") } }, true, false },
    };
    const ::tercio::registro::Lecturas leer;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const gobj::Instancia ddo = parte(c.valores);
        const gobj::Instancia dec = declarante(c.guardado ? kNif1 : QStringLiteral("87654321X"));
        clsDeclarado grabacion;
        ASSERT_EQ(grabacion.booMEM_BAS(*datos(ddo, dec), c.alta, QStringLiteral("C"), false, false), c.guardado)
            << cajas();
        if (!c.guardado) {
            EXPECT_TRUE(grabacion.strNifGuardado().isEmpty());
            EXPECT_TRUE(grabacion.strCodRepGuardado().isEmpty());
            continue;
        }
        if (!grabacion.strNifGuardado().isEmpty()) {
            EXPECT_EQ(grabacion.strNifGuardado(), leer.strLeer(kDdo, QStringLiteral("NIF"), ddo));
        }
        if (!grabacion.strCodRepGuardado().isEmpty()) {
            EXPECT_EQ(grabacion.strCodRepGuardado(), leer.strLeer(kDdo, QStringLiteral("COD_REP"), ddo));
        }
        // The usual party says both.
        if (QString::fromLatin1(c.nombre) == QLatin1String("own tax id")) {
            EXPECT_EQ(grabacion.strNifGuardado(), QStringLiteral("22222222J"));
            EXPECT_EQ(grabacion.strCodRepGuardado(), QStringLiteral("0"));
        }
    }
    kvtest::boxes().clear();
}

} // namespace
} // namespace recordstest
