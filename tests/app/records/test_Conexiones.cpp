// Record connections, message lookup, existence checks and the province/country updates on a
// fresh write database.
#include "RecordsFixture.h"

#include "TERCIO_MAIN.h"

namespace recordstest {
namespace {

using namespace tercio;

class Conexiones : public RecordsFixture { };

TEST_F(Conexiones, LoadsFirstRowOfConnectionIntoInstances)
{
    ejecutar(
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'LOPEZ ANE');"
                       "INSERT INTO DECLARANTE (NIF, TIPO_CONTACTO, NOM_CONTACTO) VALUES ('12345678Z', 'D', 'ANE');"));
    const auto inst
        = instancia(QStringLiteral("DECLARANTE"), { { QStringLiteral("NIF"), QStringLiteral("12345678Z") } });
    const auto datos = registro({ { QStringLiteral("DECLARANTE"), inst } });
    EXPECT_TRUE(booRecuperarDatosConexion(
        QStringLiteral("DATOS_PERSONA_DECLARANTE"), *datos, *gobjGestorSQL, *gobjGestorObjetos));
    EXPECT_TRUE(
        booRecuperarDatosConexion(QStringLiteral("DATOS_DECLARANTE"), *datos, *gobjGestorSQL, *gobjGestorObjetos));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), inst), QStringLiteral("LOPEZ ANE"));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOM_CONTACTO"), inst), QStringLiteral("ANE"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Conexiones, NoRowLeavesInstanceAsPreparedAndAnswersFalse)
{
    const auto inst
        = instancia(QStringLiteral("DECLARANTE"), { { QStringLiteral("NIF"), QStringLiteral("X0000000T") } });
    const auto datos = registro({ { QStringLiteral("DECLARANTE"), inst } });
    EXPECT_FALSE(
        booRecuperarDatosConexion(QStringLiteral("DATOS_DECLARANTE"), *datos, *gobjGestorSQL, *gobjGestorObjetos));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("TIPO_CONTACTO"), inst), QStringLiteral("P"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Conexiones, StorageGivenIsReadInsteadOfWriteDatabase)
{
    // A second write database with the person: only the storage passed in holds it.
    const QString otra = m_dir.file(QStringLiteral("OTRA.MDB"));
    ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOW10VB.MDB"), otra));
    QFile::setPermissions(otra, QFile::ReadOwner | QFile::WriteOwner);
    gbd::clsInterfazAlmacDAO36 almacen;
    ASSERT_TRUE(almacen.booConectar(otra, false, false));
    almacen.Dtb()->executeScript(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000000', 'OTRA SL');"));
    const auto inst
        = instancia(QStringLiteral("DECLARANTE"), { { QStringLiteral("NIF"), QStringLiteral("B95000000") } });
    const auto datos = registro({ { QStringLiteral("DECLARANTE"), inst } });
    EXPECT_FALSE(booRecuperarDatosConexion(
        QStringLiteral("DATOS_PERSONA_DECLARANTE"), *datos, *gobjGestorSQL, *gobjGestorObjetos));
    EXPECT_TRUE(booRecuperarDatosConexion(
        QStringLiteral("DATOS_PERSONA_DECLARANTE"), *datos, *gobjGestorSQL, *gobjGestorObjetos, &almacen));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), inst), QStringLiteral("OTRA SL"));
}

TEST_F(Conexiones, UnknownConnectionAnswersFalse)
{
    const auto datos = registro({ { QStringLiteral("DECLARANTE"), instancia(QStringLiteral("DECLARANTE")) } });
    EXPECT_FALSE(booRecuperarDatosConexion(QStringLiteral("NO_EXISTE"), *datos, *gobjGestorSQL, *gobjGestorObjetos));
}

TEST_F(Conexiones, MessagesByGroupAndLanguage)
{
    EXPECT_FALSE(strObtenerMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C")).isEmpty());
    EXPECT_FALSE(strObtenerMensaje(QStringLiteral("PAN"), 9, QStringLiteral("E")).isEmpty());
    EXPECT_NE(strObtenerMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C")),
        strObtenerMensaje(QStringLiteral("PAN"), 9, QStringLiteral("E")));
    EXPECT_EQ(strObtenerMensaje(QStringLiteral("PAN"), 999999, QStringLiteral("C")), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
