// The person record: loading a stored person, storing a person row, and the copy of a person's
// data into a submitter, filer or declared party.
#include "ClsPersona.h"
#include "RecordsFixture.h"

namespace {

using recordstest::RecordsFixture;
using tercio::ClsPersona;

class Persona : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, PAIS_COD, PAIS_DES) VALUES"
            " ('11111111H', 'GARCIA ANE', 5, 'AVILA', '0', ''),"
            " ('22222222J', 'DUPONT SARL', 0, '', 'FR', 'FRANCIA'),"
            " ('33333333P', '   ', 0, '', '', '');"));
    }
    static void asignar(const kv::CollectionPtr& datos, const QString& nif, const QString& nombre)
    {
        const auto p = datos->collection(QStringLiteral("PRESENTADOR"));
        tercio::gobjGestorObjetos->AsignarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF"), nif, p);
        tercio::gobjGestorObjetos->AsignarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("NOMBRE"), nombre, p);
    }
    // A record collection with a default instance of the object.
    static kv::CollectionPtr destino(const QString& objeto)
    {
        return registro({{objeto, instancia(objeto)}});
    }
};

TEST_F(Persona, LoadsAStoredPersonAndEmptiesTheCollectionFirst)
{
    ClsPersona p;
    auto c = kv::Collection::create();
    c->add(QStringLiteral("resto"));
    ASSERT_TRUE(p.booBAS_MEM(c, QStringLiteral("11111111H")));
    EXPECT_EQ(texto(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), c), QStringLiteral("GARCIA ANE"));
    EXPECT_EQ(c->item(QStringLiteral("PROVINCIA_COD")), kv::Variant(std::int32_t(5)));
    EXPECT_EQ(c->count(), 6) << "only the person's properties";

    EXPECT_FALSE(p.booBAS_MEM(c, QStringLiteral("44444444A")));
    EXPECT_EQ(texto(QStringLiteral("PERSONA"), QStringLiteral("NIF"), c), QStringLiteral("44444444A"));
    EXPECT_EQ(texto(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), c), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0) << "a person that is not stored is no error";
}

TEST_F(Persona, TransferToADeclaredPartyDerivesItsProvinceOrCountry)
{
    struct Caso {
        const char* nif;
        QString codigo, nombre;
        std::int32_t provincia;
        QString pais;
    };
    const Caso casos[] = {
        {"11111111H", QStringLiteral("05   "), QStringLiteral("AVILA"), 5, QStringLiteral("0")},
        {"22222222J", QStringLiteral("99FR"), QStringLiteral("FRANCIA"), 0, QStringLiteral("FR")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif);
        ClsPersona p;
        auto persona = kv::Collection::create();
        ASSERT_TRUE(p.booBAS_MEM(persona, QString::fromLatin1(c.nif)));
        auto datos = destino(QStringLiteral("DECLARADO"));
        p.TraspasarDatosPersonales(persona, *datos, QStringLiteral("DECLARADO"));
        const auto d = datos->collection(QStringLiteral("DECLARADO"));
        EXPECT_EQ(texto(QStringLiteral("DECLARADO"), QStringLiteral("PROVINCIA_PAIS_COD"), d), c.codigo);
        EXPECT_EQ(texto(QStringLiteral("DECLARADO"), QStringLiteral("PROVINCIA_PAIS"), d), c.nombre);
        EXPECT_EQ(d->item(QStringLiteral("PROVINCIA_COD")), kv::Variant(c.provincia));
        EXPECT_EQ(texto(QStringLiteral("DECLARADO"), QStringLiteral("PAIS_COD"), d), c.pais);
        EXPECT_EQ(texto(QStringLiteral("DECLARADO"), QStringLiteral("NIF"), d), QString::fromLatin1(c.nif));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Persona, TransferToAFilerCopiesOnlyTheSameNames)
{
    ClsPersona p;
    auto persona = kv::Collection::create();
    ASSERT_TRUE(p.booBAS_MEM(persona, QStringLiteral("22222222J")));
    auto datos = destino(QStringLiteral("DECLARANTE"));
    p.TraspasarDatosPersonales(persona, *datos, QStringLiteral("DECLARANTE"));
    const auto d = datos->collection(QStringLiteral("DECLARANTE"));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), d), QStringLiteral("22222222J"));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), d), QStringLiteral("DUPONT SARL"));
    EXPECT_FALSE(d->contains(QStringLiteral("PROVINCIA_PAIS_COD")));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Persona, StoresAPersonRowAndReportsADuplicate)
{
    ClsPersona p;
    auto datos = destino(QStringLiteral("PRESENTADOR"));
    asignar(datos, QStringLiteral("44444444A"), QStringLiteral("NUEVA SL"));
    ASSERT_TRUE(p.booMEM_BAS(datos, true, QStringLiteral("C"), false)) << cajas();
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")), QStringLiteral("NUEVA SL"));

    asignar(datos, QStringLiteral("44444444A"), QStringLiteral("OTRA SL"));
    ASSERT_TRUE(p.booMEM_BAS(datos, false, QStringLiteral("C"), false)) << cajas();
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")), QStringLiteral("OTRA SL"));

    EXPECT_FALSE(p.booMEM_BAS(datos, true, QStringLiteral("C"), false));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, tercio::strObtenerMensaje(QStringLiteral("CLS"), 3, QStringLiteral("C")));
    EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());

    kvtest::boxes().clear();
    EXPECT_FALSE(p.booMEM_BAS(datos, true, QStringLiteral("C"), true));
    EXPECT_EQ(kvtest::boxes().count(), 0) << "an import stays silent";
}

} // namespace
