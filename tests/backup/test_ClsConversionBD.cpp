// The data-transfer register: table list, design versions and the transfer between databases.
#include "BDEscritura.h"
#include "ClsConversionBD.h"
#include "platform/Folders.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using gcs::ClsConversionBD;
using kvtest::filasBD;

// The hook as a test double: answers as told and remembers its arguments.
class HookDoble : public gcs::IConversorPersonalizado {
public:
    bool booTraspasarDatos(ClsConversionBD& p_objConversorBD, QString& p_strBD1, QString& p_strBD2,
        QString& p_strNuevaBD1, bool& p_booError) override
    {
        ++llamadas;
        versionVista = p_objConversorBD.lngVersionBD(p_strBD1);
        origen = p_strBD1;
        destino = p_strBD2;
        p_strNuevaBD1 = intermedia;
        if (marcarError)
            p_booError = true;
        return resultado;
    }
    bool resultado = false;
    QString intermedia;
    bool marcarError = false;
    int llamadas = 0;
    int versionVista = -1;
    QString origen;
    QString destino;
};

// The start-up's register: the nine tables of the write database.
void registrar(ClsConversionBD& r)
{
    const QList<QPair<const char*, bool>> tablas = { { "PERSONAS", true }, { "PRESENTADOR", true },
        { "DECLARANTE", true }, { "DECLARADO", true }, { "ARRENDAMIENTO", true }, { "MARCAS_IMPORTACION", true },
        { "T_DESTINOS", false }, { "T_VERSION", false }, { "RESUMEN_CONFIGURACION", true } };
    for (const auto& t : tablas)
        ASSERT_TRUE(r.booAgregarTabla(QString::fromLatin1(t.first), t.second));
}

class Transferencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Temp, m_temp.path());
        origen = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("ORIGEN.MDB")), 2);
        destino = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("DESTINO.MDB")), 3);
        ASSERT_FALSE(origen.isEmpty());
        ASSERT_FALSE(destino.isEmpty());
        kvtest::declaracionEjemplo(origen, QStringLiteral("2009"));
        registrar(registro);
        registro.setObjConversorPersonalizado(hook);
    }
    void TearDown() override { platform::setFolder(platform::Folder::Temp, QString()); }

    // Files left in the temporary folder (the transfer must leave none).
    QStringList temporales() const { return QDir(m_temp.path()).entryList(QDir::Files); }

    kvtest::TempDir m_dir;
    kvtest::TempDir m_temp;
    QString origen;
    QString destino;
    ClsConversionBD registro;
    std::shared_ptr<HookDoble> hook = std::make_shared<HookDoble>();
};

TEST(ClsConversionBD, UnaTablaRepetidaSeRechazaYConservaLaPrimera)
{
    ClsConversionBD r;
    ASSERT_TRUE(r.booAgregarTabla(QStringLiteral(" Personas "), true));
    r.setBooTransferirTodas(true);
    EXPECT_FALSE(r.booAgregarTabla(QStringLiteral("personas"), false));
    EXPECT_FALSE(r.booTransferirTodas());
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("booAgregarTabla"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("Nombre de Tabla repetido 'PERSONAS'."));
    EXPECT_EQ(kvtest::boxes().boxes()[1].style, platform::vbOKOnly);
    EXPECT_EQ(r.tablas(), QStringList { QStringLiteral("PERSONAS") });
    EXPECT_TRUE(r.booTraspasaDatos(QStringLiteral("personas")));
}

TEST_F(Transferencia, VersionDeUnaBaseDeDatos)
{
    EXPECT_EQ(registro.lngVersionBD(origen), 2);
    EXPECT_EQ(registro.lngVersionBD(destino), 3);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    const QString falta = m_dir.file(QStringLiteral("FALTA.MDB"));
    EXPECT_EQ(registro.lngVersionBD(falta), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("No se encuentra la base de datos cuya versión desea consultar.\r\n\r\nBase de datos: ") + falta);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Nueva Versión"));

    dao::Database::open(origen, false, false)->execute(QStringLiteral("DELETE FROM T_VERSION"));
    EXPECT_EQ(registro.lngVersionBD(origen), 0);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Nueva Versión"));
}

TEST_F(Transferencia, LlevaLasTablasConDatosYElDestinoConservaLasSuyas)
{
    dao::Database::open(destino, false, false)->execute(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('99999999R')"));
    const QStringList destinos = filasBD(destino, QStringLiteral("SELECT * FROM T_DESTINOS ORDER BY DESTINO"));

    ASSERT_TRUE(registro.booTranspasarDatos(origen, destino)) << kvtest::boxes().count();
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(hook->llamadas, 1);
    EXPECT_EQ(hook->versionVista, 2);
    EXPECT_EQ(hook->origen, origen);
    EXPECT_EQ(hook->destino, destino);
    for (const QString& tabla : { QStringLiteral("PERSONAS"), QStringLiteral("DECLARANTE"), QStringLiteral("DECLARADO"),
             QStringLiteral("ARRENDAMIENTO"), QStringLiteral("MARCAS_IMPORTACION"),
             QStringLiteral("RESUMEN_CONFIGURACION") }) {
        SCOPED_TRACE(tabla.toStdString());
        const QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" ORDER BY 1");
        EXPECT_EQ(filasBD(destino, sql), filasBD(origen, sql));
    }
    EXPECT_EQ(filasBD(destino, QStringLiteral("SELECT NUMERO FROM T_VERSION")), QStringList { QStringLiteral("3") });
    EXPECT_EQ(filasBD(destino, QStringLiteral("SELECT * FROM T_DESTINOS ORDER BY DESTINO")), destinos);
    EXPECT_TRUE(temporales().filter(QStringLiteral(".TMP"), Qt::CaseInsensitive).isEmpty()) << temporales().join(' ').toStdString();
}

TEST_F(Transferencia, MismaVersionCopiaElOrigenSinGanchoNiComprobacion)
{
    ASSERT_TRUE(kvtest::plantillaEscritura(m_dir.file(QStringLiteral("O3.MDB")), 3).size());
    const QString o3 = m_dir.file(QStringLiteral("O3.MDB"));
    kvtest::declaracionEjemplo(o3, QStringLiteral("0"));
    dao::Database::open(o3, false, false)->execute(QStringLiteral("CREATE TABLE OTRA (X INTEGER)"));

    ASSERT_TRUE(registro.booTranspasarDatos(o3, destino));
    EXPECT_EQ(hook->llamadas, 0);
    // The engine's backup replaces the whole content, unregistered tables included.
    const QStringList tablas = dao::Database::open(o3, false, true)->tableNames();
    EXPECT_EQ(dao::Database::open(destino, false, true)->tableNames(), tablas);
    for (const QString& tabla : tablas) {
        SCOPED_TRACE(tabla.toStdString());
        const QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" ORDER BY 1");
        EXPECT_EQ(filasBD(destino, sql), filasBD(o3, sql));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Transferencia, ElDestinoDebeTenerExactamenteLasTablasRegistradas)
{
    dao::Database::open(destino, false, false)->execute(QStringLiteral("CREATE TABLE OTRA (X INTEGER)"));
    const QByteArray conOtra = kvtest::readAll(destino);
    EXPECT_FALSE(registro.booTranspasarDatos(origen, destino));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra la tabla 'OTRA'."));
    EXPECT_EQ(kvtest::readAll(destino), conOtra);

    kvtest::boxes().clear();
    const QString sinTabla = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("D2.MDB")), 3);
    dao::Database::open(sinTabla, false, false)->execute(QStringLiteral("DROP TABLE RESUMEN_CONFIGURACION"));
    EXPECT_FALSE(registro.booTranspasarDatos(origen, sinTabla));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("El número de tablas de la BD 8 es diferente al de tablas consignadas 9."));
}

TEST_F(Transferencia, UnInsertQueFallaDejaElDestinoIntacto)
{
    // The origin's DECLARANTE (third carried table) has a column the destination lacks.
    dao::Database::open(origen, false, false)->execute(QStringLiteral("ALTER TABLE DECLARANTE ADD COLUMN SOBRANTE TEXT"));
    const QByteArray antes = kvtest::readAll(destino);
    EXPECT_FALSE(registro.booTranspasarDatos(origen, destino));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Copia Registro de Tablas"));
    EXPECT_EQ(kvtest::readAll(destino), antes);
    EXPECT_TRUE(temporales().filter(QStringLiteral(".TMP"), Qt::CaseInsensitive).isEmpty());
}

TEST_F(Transferencia, SinRutasAvisaDeAmbasYNoHaceNada)
{
    EXPECT_FALSE(registro.booTranspasarDatos(QString(), QString()));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].text, QStringLiteral("Debe establecer el parametro 'strBD_Origen'."));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("Debe establecer el parametro 'strBD_Destino'."));
    EXPECT_EQ(hook->llamadas, 0);
}

TEST_F(Transferencia, RespuestasDelGancho)
{
    const QByteArray antes = kvtest::readAll(destino);
    // True without intermediate file: the hook did the work; nothing else happens.
    hook->resultado = true;
    EXPECT_TRUE(registro.booTranspasarDatos(origen, destino));
    EXPECT_EQ(kvtest::readAll(destino), antes);

    // An intermediate file is the origin of the transfer and is deleted afterwards.
    const QString intermedia = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("INTERMEDIA.MDB")), 2);
    dao::Database::open(intermedia, false, false)->execute(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('X1')"));
    hook->intermedia = intermedia;
    EXPECT_TRUE(registro.booTranspasarDatos(origen, destino));
    EXPECT_EQ(filasBD(destino, QStringLiteral("SELECT NIF FROM PERSONAS")), QStringList { QStringLiteral("X1") });
    EXPECT_FALSE(QFile::exists(intermedia));

    // The caller's own origin named as intermediate file stays.
    hook->intermedia = origen;
    EXPECT_TRUE(registro.booTranspasarDatos(origen, destino));
    EXPECT_TRUE(QFile::exists(origen));

    // An error left by the hook fails the transfer and changes nothing.
    const QByteArray lleno = kvtest::readAll(destino);
    hook->intermedia.clear();
    hook->resultado = false;
    hook->marcarError = true;
    EXPECT_FALSE(registro.booTranspasarDatos(origen, destino));
    EXPECT_EQ(kvtest::readAll(destino), lleno);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
