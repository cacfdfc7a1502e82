// Record assembly and formatting of imported records: typed instances from the record maps of
// lines made from the real layouts, and the derived fields a user would have typed.
#include "ImportacionFixture.h"

#include "KUN_FOR.h"
#include "core/vb.h"

namespace importtest {
namespace {

using tercio::clsImportador;

// Feeds an importer with record maps made from real layout lines and checks each stage on its way
// to finished records. A line becomes a map, the map fills typed instances, and the formatting
// methods derive the remaining fields from those instances. The fixture supplies the importer, the
// line builders and the lists of provinces and countries. The importer keeps notes between calls,
// so several tests reuse one on purpose and compare it with a new one or with instances laid out
// differently.
class ImportadorRegistros : public ImportacionFixture {
protected:
    // Uses EXPECT because a fatal assertion can't be used in a function that returns a value;
    // after a failed conversion the caller still gets a map, perhaps an empty one.
    kv::CollectionPtr mapa(const QString& p_strLinea)
    {
        auto m = kv::Collection::create();
        QString f;
        EXPECT_TRUE(tercio::gobjGestorFicheros->booFTO_MAC(p_strLinea, *m, f)) << cajas();
        return m;
    }
};

TEST_F(ImportadorRegistros, InstancesFromTheRecordMapOfALine)
{
    const auto mac
        = mapa(declarado(u("A48765432"), u("12345678Z"), u(" JUAN  PEREZ "), u("B"), u("-123456"), u("2009")));
    // NOMBRE_REP is filled beforehand to show that reading a map overwrites only what the map
    // brings.
    auto ddo = instancia(u("DECLARADO"), { { u("NOMBRE_REP"), u("SIN CAMBIO") } });
    ASSERT_TRUE(importador.booObtenerObjetoDesdeMAC(*mac, ddo, u("DECLARADO"))) << cajas();
    // Amounts tagged "IMP" carry two implied decimals; whole numbers and texts are read trimmed.
    EXPECT_EQ(ddo->item(u("IMPORTE_OPER")).toCurrency(), *kv::Currency::parse(u("-1234.56")));
    EXPECT_EQ(ddo->item(u("EJ_DEVENGO")).toLong(), 2009);
    EXPECT_EQ(texto(u("DECLARADO"), u("CLAVE_OPER"), ddo), u("B"));
    EXPECT_EQ(texto(u("DECLARADO"), u("PROVINCIA_PAIS_COD"), ddo), u("48"));
    // A property without a counter in the map keeps its value.
    EXPECT_EQ(texto(u("DECLARADO"), u("NOMBRE_REP"), ddo), u("SIN CAMBIO"));

    // The same map fills a second kind of object, each taking its own properties from it.
    auto reg = instancia(u("REG_DECLARADO"));
    ASSERT_TRUE(importador.booObtenerObjetoDesdeMAC(*mac, reg, u("REG_DECLARADO")));
    // Reading trims the ends only. The double blank inside stays, and is reduced later by the
    // formatting methods.
    EXPECT_EQ(texto(u("REG_DECLARADO"), u("NOMBRE"), reg), u("JUAN  PEREZ"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// One importer reads maps of one layout and of others, maps with their items moved, removed,
// added, keyed in another case and empty, one after the other: each instance is the one a new
// importer makes from that map alone.
TEST_F(ImportadorRegistros, EachMapIsReadAsItIsWhateverMapsCameBefore)
{
    // Lists keys and values by position, so a property that is missing, added or out of order
    // shows up as well as a wrong value.
    const auto volcar = [](const kv::Collection& c) {
        QStringList partes;
        for (int i = 1; i <= c.count(); ++i)
            partes << c.keyAt(i) + QLatin1Char('=') + vb::CStr(c.item(i));
        return partes.join(QLatin1Char('|'));
    };
    // Map entries are keyed by the property's counter, so the tests ask for the counter in order
    // to move, remove or replace the amount.
    const QString importe = kv::key(static_cast<long long>(
        tercio::gobjGestorObjetos->lngContador(u("DECLARADO"), u("IMPORTE_OPER"))));
    const auto uno = mapa(declarado(u("A48765432"), u("12345678Z"), u("JUAN PEREZ"), u("B"), u("100")));
    const auto otro = mapa(declarado(u("A48765432"), u("87654321X"), u("ANE LOPEZ"), u("A"), u("2500"), u("2009")));
    auto movido = mapa(declarado(u("A48765432"), u("11111111H"), u("GIL ANA"), u("B"), u("700")));
    // Same key, new place and new value: 900 with two implied decimals is 9.00, while the line
    // itself said 7.00. A reader that went by the old position would not get 9.00.
    movido->moveToEnd(importe, u("+000000000000900"));
    auto sinImporte = mapa(declarado(u("A48765432"), u("11111111H"), u("GIL ANA"), u("B"), u("700")));
    // With the entry gone, those after it move up one place, so a remembered position now points
    // at another property.
    sinImporte->remove(importe);
    auto conMas = mapa(declarado(u("A48765432"), u("22222222J"), u("OLANO MIREN")));
    conMas->add(u("visto"), u("VISTO"));
    auto minusculas = kv::Collection::create();
    // Joins the values of one map to the keys of the other by position, which works because both
    // lines have the same layout and so the same number of entries.
    for (int i = 1; i <= uno->count(); ++i)
        minusculas->add(vb::CStr(otro->item(i)), uno->keyAt(i).toLower());
    const auto filer = mapa(declarante(u("A48765432")));
    // The order is part of the test: the plain map comes back right after the moved one and again
    // at the end, and an empty map and a filer's map stand between party maps, so anything
    // remembered from one would spoil the next.
    const kv::CollectionPtr mapas[] = { uno, otro, movido, uno, sinImporte, conMas, minusculas,
        kv::Collection::create(), filer, otro, uno };
    for (const char* objeto : { "DECLARADO", "REG_DECLARADO", "OTROS" }) {
        // One importer for all the maps of an object kind, against a new one for each map. The
        // results of the calls are ignored, since an empty or foreign map may well be refused;
        // only the instances must agree.
        tercio::clsImportador mismo;
        int n = 0;
        for (const kv::CollectionPtr& m : mapas) {
            SCOPED_TRACE(std::string(objeto) + " map " + std::to_string(++n));
            auto leido = instancia(QString::fromLatin1(objeto));
            (void)mismo.booObtenerObjetoDesdeMAC(*m, leido, QString::fromLatin1(objeto));
            tercio::clsImportador nuevo;
            auto esperado = instancia(QString::fromLatin1(objeto));
            (void)nuevo.booObtenerObjetoDesdeMAC(*m, esperado, QString::fromLatin1(objeto));
            EXPECT_EQ(volcar(*leido), volcar(*esperado));
        }
    }
    // The amounts went where they were: the moved one read at its new place.
    auto ddo = instancia(u("DECLARADO"));
    (void)importador.booObtenerObjetoDesdeMAC(*uno, ddo, u("DECLARADO"));
    (void)importador.booObtenerObjetoDesdeMAC(*movido, ddo, u("DECLARADO"));
    // 9 and not 1 or 7: the instance had just been filled with 1.00 from the plain map, and the
    // moved entry replaced it.
    EXPECT_EQ(ddo->item(u("IMPORTE_OPER")).toCurrency(), *kv::Currency::parse(u("9")));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The two readers are compared on every text, and two amounts are also checked against fixed
// values, as agreement alone would not reveal an error common to both.
TEST_F(ImportadorRegistros, AmountsReadAsTheGeneralReaderReadsThem)
{
    // The file's amounts (sign, digits, two implied decimals) are read on a short path; every
    // text, of that form or not, must give what the general reader gives.
    const auto mac = mapa(declarado(u("A48765432"), u("12345678Z"), u("JUAN PEREZ"), u("B"), u("1")));
    const QString clave = kv::key(static_cast<long long>(
        tercio::gobjGestorObjetos->lngContador(u("DECLARADO"), u("IMPORTE_OPER"))));
    // Confirms that the key is the one the line's amount uses, so that the texts set below replace
    // that amount.
    ASSERT_TRUE(mac->contains(clave));
    // Beyond the plain form of a sign and fifteen digits, the list tries its edges: a negative
    // zero, a sign alone, nothing at all, sixteen digits, blanks outside and inside, written
    // decimals, an exponent and double signs.
    const QStringList textos { u("+000000000012345"), u("-000000000000005"), u("000000000000000"),
        u("-000000000000000"), u("  12345  "), u("5"), u("-5"), u("+"), u("-"), u(""), u("999999999999999"),
        u("-999999999999999"), u("9999999999999999"), u("12.34"), u("1234,56"), u("+12 34"), u("1E5"),
        u("--5"), u("+-5"), u(" -000000000100000") };
    // Writes each text into the one shared map but reads it into a new instance, so no amount is
    // left over from the text before.
    const auto leido = [&](const QString& p_strTexto) {
        mac->set(clave, p_strTexto);
        auto ddo = instancia(u("DECLARADO"));
        (void)importador.booObtenerObjetoDesdeMAC(*mac, ddo, u("DECLARADO"));
        return ddo->item(u("IMPORTE_OPER")).toCurrency();
    };
    for (const QString& t : textos)
        EXPECT_EQ(leido(t), kun::curFic_VAL(t, u("E"))) << t.toStdString();
    // 12345 with two implied decimals is 123.45, and -5 is -0.05.
    EXPECT_EQ(leido(u("+000000000012345")), *kv::Currency::parse(u("123.45")));
    EXPECT_EQ(leido(u("-000000000000005")), *kv::Currency::parse(u("-0.05")));
}

// The last argument chooses how a property is looked up: true by its counter, false by its tag. A
// rental line gives the party's tax id and name by tag, while in a party line the tag finds
// nothing and the counter does. Whatever isn't found comes back empty, without a message.
TEST_F(ImportadorRegistros, ValuesByCounterAndByTag)
{
    const auto ddo = mapa(declarado(u("A48765432"), u("12345678Z"), u("JUAN PEREZ")));
    const auto arr = mapa(arrendamiento(u("A48765432"), u("22222222J"), u("LOCAL SL")));
    struct Caso {
        const char* nombre;
        kv::CollectionPtr mac;
        const char* objeto;
        const char* propiedad;
        bool contador;
        const char* esperado;
    } casos[] = {
        { "party's tax id by counter", ddo, "REG_DECLARADO", "NIF_DDO", true, "12345678Z" },
        { "filer's tax id by counter in a party line", ddo, "DECLARANTE", "NIF", true, "" },
        { "rental's party by its tag", arr, "REG_DECLARADO", "NIF_DDO", false, "22222222J" },
        { "rental's party name by its tag", arr, "REG_DECLARADO", "NOMBRE", false, "LOCAL SL" },
        { "no tag entry present", ddo, "REG_DECLARADO", "NIF_DDO", false, "" },
        { "unknown property", ddo, "REG_DECLARADO", "NADA", true, "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(
            vb::CStr(clsImportador::varObtenerValor(*c.mac, u(c.objeto), u(c.propiedad), c.contador)), u(c.esperado));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ImportadorRegistros, AddingAndFindingInstances)
{
    kv::Collection destino;
    auto a = kv::Collection::create();
    // Keys are trimmed when added and compared without regard to case, so the instance stored as "
    // X1 " is found as "x1".
    EXPECT_TRUE(importador.booAgregarObjeto(destino, false, u(" X1 "), a));
    EXPECT_EQ(clsImportador::objObtenerObjeto(destino, u("x1")), a);
    // An existing key adds nothing, silently.
    EXPECT_FALSE(importador.booAgregarObjeto(destino, false, u("X1"), kv::Collection::create()));
    EXPECT_EQ(destino.count(), 1);
    // No key: added without one; no instance: an empty collection all the same, and false.
    EXPECT_TRUE(importador.booAgregarObjeto(destino, true, QString()));
    // False doesn't mean that nothing was added here: the key X2 now exists with an empty
    // collection, unlike the repeated key above, where false left the count at 1.
    EXPECT_FALSE(importador.booAgregarObjeto(destino, false, u("X2")));
    // X1, the one without a key, and X2.
    EXPECT_EQ(destino.count(), 3);
    EXPECT_NE(clsImportador::objObtenerObjeto(destino, u("X2")), nullptr);
    EXPECT_EQ(clsImportador::objObtenerObjeto(destino, u("X3")), nullptr);
    EXPECT_FALSE(clsImportador::booExistenArrendamientos(a));
    // An empty collection is enough: the answer depends on the entry being there, not on how many
    // rentals it holds.
    a->add(kv::Collection::create(), u("ARRENDAMIENTOS"));
    EXPECT_TRUE(clsImportador::booExistenArrendamientos(a));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The contact is compared with the filer's name and with the submitter's contact after formatting,
// so the case of the letters and double blanks don't matter: "empresa  ejemplo sa" equals "EMPRESA
// EJEMPLO SA" and gives D. A match with the submitter gives P, anything else O. TIPO_DEC is S when
// SUSTITUTIVA holds X or S, and N when it is empty.
TEST_F(ImportadorRegistros, FilerFormatting)
{
    struct Caso {
        const char* nombre;
        const char* declarante;
        const char* contacto;
        const char* sustitutiva;
        const char* nombreFormateado;
        const char* tipoContacto;
        const char* tipoDec;
    } casos[] = {
        { "contact is the filer", "empresa  ejemplo sa", "EMPRESA EJEMPLO SA", "X", "EMPRESA EJEMPLO SA", "D", "S" },
        { "contact is the submitter's", "EMPRESA SA", "maria ibarra", "S", "EMPRESA SA", "P", "S" },
        { "anyone else", "EMPRESA SA", "PEDRO GIL", "", "EMPRESA SA", "O", "N" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto dec = instancia(u("DECLARANTE"),
            { { u("NIF"), u("A48765432") }, { u("NOMBRE"), u(c.declarante) }, { u("NOM_CONTACTO"), u(c.contacto) } });
        auto otros = instancia(u("OTROS"), { { u("SUSTITUTIVA"), u(c.sustitutiva) } });
        // In the long form the data is already in the instances, so the map can be empty.
        kv::Collection vacio;
        EXPECT_TRUE(importador.booDarFormatoDeclarante(vacio, dec, false, otros)) << cajas();
        EXPECT_EQ(texto(u("DECLARANTE"), u("NOMBRE"), dec), u(c.nombreFormateado));
        EXPECT_EQ(texto(u("DECLARANTE"), u("TIPO_CONTACTO"), dec), u(c.tipoContacto));
        EXPECT_EQ(texto(u("DECLARANTE"), u("TIPO_DEC"), dec), u(c.tipoDec));
    }
    // The short form takes values 2 and 3 of its map.
    kv::Collection corto;
    // The first value only fills its place; the tax id and the name are read by position after it.
    // This form needs no OTROS instance, hence the null pointer.
    corto.add(u("1"));
    corto.add(u(" A48765432 "));
    corto.add(u("empresa  sa"));
    auto dec = instancia(u("DECLARANTE"));
    EXPECT_TRUE(importador.booDarFormatoDeclarante(corto, dec, true, nullptr));
    EXPECT_EQ(texto(u("DECLARANTE"), u("NIF"), dec), u("A48765432"));
    EXPECT_EQ(texto(u("DECLARANTE"), u("NOMBRE"), dec), u("EMPRESA SA"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ImportadorRegistros, FilerContactWithoutSubmitterIsOther)
{
    // The contact differs from the filer's name, so the submitter has to be consulted, and there
    // is none.
    ejecutar(u("DELETE FROM PRESENTADOR"));
    auto dec = instancia(u("DECLARANTE"),
        { { u("NIF"), u("A48765432") }, { u("NOMBRE"), u("EMPRESA SA") }, { u("NOM_CONTACTO"), u("ANA") } });
    kv::Collection vacio;
    EXPECT_FALSE(importador.booDarFormatoDeclarante(vacio, dec, false, instancia(u("OTROS"))));
    // The field is set even though the call returns false, so the caller is left with a usable
    // contact type besides the message.
    EXPECT_EQ(texto(u("DECLARANTE"), u("TIPO_CONTACTO"), dec), u("O"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes().first().title, u("Dar Formato Declarante"));
}

TEST_F(ImportadorRegistros, DeclaredPartyFormatting)
{
    // A party counts as represented through the mark r, the placeholder tax id, or having only a
    // representative's tax id. It then gets COD_REP 1 and the place's description, but neither
    // province nor country code. With the mark, the tax id moves from NIF_DDO to NIF_REP in the
    // register, and the name goes to NOMBRE_REP.
    struct Caso {
        const char* nombre;
        const char* nifDdo;
        const char* nifRep;
        const char* marcaRep;
        const char* lugar;
        const char* operacionSeg;
        const char* arrenLocal;
        // Expected.
        bool representante;
        const char* nif;
        const char* nifRepDdo;
        const char* codRep;
        const char* campoNombre;
        const char* provinciaPais;
        const char* provinciaCod; // "" when unset (0)
        const char* paisCod;
        const char* tipoOper;
        const char* regNifDdo;
        const char* regNifRep;
    } casos[] = {
        { "own tax id, province", "12345678Z", "", "", "48", "", "", false, "12345678Z", "", "0", "NOMBRE", "ORVALIA",
            "48", "", "N", "12345678Z", "" },
        { "leading zero of a province dropped", "12345678Z", "", "", "01", "", "X", false, "12345678Z", "", "0",
            "NOMBRE", "ALAVA", "1", "", "A", "12345678Z", "" },
        { "country", "12345678Z", "", "", "99FR", "X", "X", false, "12345678Z", "", "0", "NOMBRE", "FRANCIA", "", "FR",
            "S", "12345678Z", "" },
        { "mark r: represented party", "12345678Z", "", "r", "99FR", "", "", true, "12345678Z", "", "1", "NOMBRE_REP",
            "FRANCIA", "", "", "N", "", "12345678Z" },
        { "placeholder tax id", "x0000000t", "11111111H", "", "48", "", "", true, "x0000000t", "11111111H", "1",
            "NOMBRE", "ORVALIA", "", "", "N", "x0000000t", "11111111H" },
        { "only the representative", "", "11111111H", "", "", "", "", true, "", "11111111H", "1", "NOMBRE", "", "", "",
            "N", "", "11111111H" },
        { "code missing from the list", "12345678Z", "", "", "99QQ", "", "", false, "12345678Z", "", "0", "NOMBRE", "",
            "", "QQ", "N", "12345678Z", "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto reg = instancia(u("REG_DECLARADO"),
            { { u("NIF_DDO"), u(c.nifDdo) }, { u("NIF_REP"), u(c.nifRep) }, { u("NOMBRE"), u("perez, juan") } });
        auto ddo
            = instancia(u("DECLARADO"), { { u("MARCA_REP"), u(c.marcaRep) }, { u("PROVINCIA_PAIS_COD"), u(c.lugar) } });
        auto otros = instancia(
            u("OTROS"), { { u("OPERACION_SEG"), u(c.operacionSeg) }, { u("ARREN_LOCAL"), u(c.arrenLocal) } });
        // Starts as the opposite of the expected value, so a call that left it untouched would
        // fail the check.
        bool representante = !c.representante;
        kv::Collection vacio;
        EXPECT_TRUE(importador.booDarFormatoDeclarado(vacio, ddo, representante, false, reg, otros)) << cajas();
        EXPECT_EQ(representante, c.representante);
        EXPECT_EQ(texto(u("DECLARADO"), u("NIF"), ddo), u(c.nif));
        EXPECT_EQ(texto(u("DECLARADO"), u("NIF_REP"), ddo), u(c.nifRepDdo));
        EXPECT_EQ(texto(u("DECLARADO"), u("COD_REP"), ddo), u(c.codRep));
        const bool conNombre = *c.nifDdo || *c.nifRep;
        EXPECT_EQ(texto(u("DECLARADO"), u(c.campoNombre), ddo).isEmpty(), !conNombre);
        EXPECT_EQ(texto(u("DECLARADO"), u("PROVINCIA_PAIS"), ddo), u(c.provinciaPais));
        // An unset PROVINCIA_COD may not be numeric, so it is tested before it is converted; unset
        // and 0 both count as no province.
        const std::int32_t prov
            = ddo->item(u("PROVINCIA_COD")).isNumeric() ? ddo->item(u("PROVINCIA_COD")).toLong() : 0;
        EXPECT_EQ(prov == 0 ? QString() : QString::number(prov), u(c.provinciaCod));
        EXPECT_EQ(texto(u("DECLARADO"), u("PAIS_COD"), ddo), u(c.paisCod));
        EXPECT_EQ(texto(u("DECLARADO"), u("TIPO_OPER"), ddo), u(c.tipoOper));
        EXPECT_EQ(texto(u("REG_DECLARADO"), u("NIF_DDO"), reg), u(c.regNifDdo));
        EXPECT_EQ(texto(u("REG_DECLARADO"), u("NIF_REP"), reg), u(c.regNifRep));
    }
    // After those parties, one whose instances hold their properties in another order: what the
    // kept reads and writes noted of earlier instances is checked, never trusted.
    {
        auto reg = instancia(
            u("REG_DECLARADO"), { { u("NIF_DDO"), u("12345678Z") }, { u("NOMBRE"), u("perez, juan") } });
        auto ddo = instancia(u("DECLARADO"), { { u("PROVINCIA_PAIS_COD"), u("48") } });
        // Each property goes to the end with its own value, so the contents stay the same and only
        // the order changes.
        for (const char* p : { "NIF", "PROVINCIA_PAIS_COD", "COD_REP", "TIPO_OPER", "NOMBRE", "PROVINCIA_PAIS" })
            ddo->moveToEnd(u(p), kv::Variant(ddo->item(u(p))));
        for (const char* p : { "NOMBRE", "NIF_DDO" })
            reg->moveToEnd(u(p), kv::Variant(reg->item(u(p))));
        bool representante = true;
        kv::Collection vacio;
        EXPECT_TRUE(importador.booDarFormatoDeclarado(vacio, ddo, representante, false, reg, instancia(u("OTROS"))));
        EXPECT_FALSE(representante);
        EXPECT_EQ(texto(u("DECLARADO"), u("NIF"), ddo), u("12345678Z"));
        EXPECT_EQ(texto(u("DECLARADO"), u("COD_REP"), ddo), u("0"));
        EXPECT_EQ(texto(u("DECLARADO"), u("NOMBRE"), ddo), u("PEREZ JUAN"));
        EXPECT_EQ(texto(u("DECLARADO"), u("PROVINCIA_PAIS"), ddo), u("ORVALIA"));
        // The description of a province goes to PROVINCIA as well as to PROVINCIA_PAIS.
        EXPECT_EQ(texto(u("DECLARADO"), u("PROVINCIA"), ddo), u("ORVALIA"));
        EXPECT_EQ(texto(u("DECLARADO"), u("TIPO_OPER"), ddo), u("N"));
        EXPECT_EQ(texto(u("DECLARADO"), u("NIF_REP"), ddo), QString());
    }

    // A natural person's name loses its commas; the place's description follows the language.
    auto reg = instancia(u("REG_DECLARADO"), { { u("NIF_DDO"), u("12345678Z") }, { u("NOMBRE"), u("perez, juan") } });
    auto ddo = instancia(u("DECLARADO"), { { u("PROVINCIA_PAIS_COD"), u("99FR") } });
    // Changed only after the cases above, which expect the country's name as FRANCIA.
    importador.strIdioma = u("E");
    bool representante = false;
    kv::Collection vacio;
    EXPECT_TRUE(importador.booDarFormatoDeclarado(vacio, ddo, representante, false, reg, instancia(u("OTROS"))));
    EXPECT_EQ(texto(u("DECLARADO"), u("NOMBRE"), ddo), u("PEREZ JUAN"));
    EXPECT_EQ(texto(u("DECLARADO"), u("PAIS"), ddo), u("FRANTZIA"));

    // The short form: values 2 to 5, key "B" and type "A".
    kv::Collection corto;
    // Value 2 is the tax id, value 4 the operation code 17 and value 5 the name. The register and
    // OTROS instances can be null in this form.
    for (const char* v : { "2", "12345678Z", "0", "17", "juan perez" })
        corto.add(u(v));
    auto c = instancia(u("DECLARADO"));
    EXPECT_TRUE(importador.booDarFormatoDeclarado(corto, c, representante, true, nullptr, nullptr));
    EXPECT_EQ(texto(u("DECLARADO"), u("NIF"), c), u("12345678Z"));
    EXPECT_EQ(c->item(u("COD_OPER")).toLong(), 17);
    EXPECT_EQ(texto(u("DECLARADO"), u("NOMBRE"), c), u("JUAN PEREZ"));
    EXPECT_EQ(texto(u("DECLARADO"), u("CLAVE_OPER"), c) + texto(u("DECLARADO"), u("TIPO_OPER"), c), u("BA"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The rental holds its province and situation as numbers, and formatting adds the description of
// each from the lists.
TEST_F(ImportadorRegistros, RentalFormatting)
{
    auto arr = instancia(
        u("ARRENDAMIENTO"), { { u("PROVINCIA_COD"), std::int32_t(48) }, { u("SITUACION"), std::int32_t(1) } });
    kv::Collection vacio;
    EXPECT_TRUE(importador.booDarFormatoArrendamiento(vacio, arr)) << cajas();
    EXPECT_EQ(texto(u("ARRENDAMIENTO"), u("PROVINCIA"), arr), u("ORVALIA"));
    // Checked on its own, because two empty texts would also pass the comparison with the list
    // below.
    EXPECT_FALSE(texto(u("ARRENDAMIENTO"), u("SITUACION_DES"), arr).isEmpty());
    QString esperada;
    // The list is searched by the code as text, "1", though the instance holds the number 1.
    EXPECT_TRUE(clsImportador::booObtenerDescripcionLista(u("SITUACION"), u("1"), u("C"), esperada));
    EXPECT_EQ(texto(u("ARRENDAMIENTO"), u("SITUACION_DES"), arr), esperada);
    // Another language, or a code not in the list, gives nothing.
    QString d = u("x");
    // d starts as "x" to show that a failed search empties it, so no earlier description is left
    // behind.
    EXPECT_FALSE(clsImportador::booObtenerDescripcionLista(u("PROVINCIAS"), u("48"), u("F"), d));
    EXPECT_TRUE(d.isEmpty());
    EXPECT_FALSE(clsImportador::booObtenerDescripcionLista(u("PROVINCIAS"), u("99"), u("C"), d));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace importtest
