// The data-transfer register: table list, design versions and the transfer between databases.
#include "BDEscritura.h"
#include "ClsConversionBD.h"
#include "platform/Folders.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using gcs::ClsConversionBD;
using kvtest::filasBD;

// The hook as a test double: answers as told and remembers its arguments.
class HookDoble : public gcs::IConversorPersonalizado {
public:
    // The hook has three ways to answer: the return value, an intermediate database named in
    // p_strNuevaBD1, and the p_booError flag. The double sets them independently, so a test can
    // try each combination.
    bool booTraspasarDatos(ClsConversionBD& p_objConversorBD, QString& p_strBD1, QString& p_strBD2,
        QString& p_strNuevaBD1, bool& p_booError) override
    {
        ++llamadas;
        // Reads the version through the register it was handed, which shows that the origin can be
        // opened from inside the hook. It adds a box if that read fails.
        versionVista = p_objConversorBD.lngVersionBD(p_strBD1);
        origen = p_strBD1;
        destino = p_strBD2;
        p_strNuevaBD1 = intermedia;
        // Written only when a test asks for it, so otherwise the flag keeps whatever value the
        // register passed in.
        if (marcarError)
            p_booError = true;
        return resultado;
    }
    // False with no intermediate file and no error lets the register go on with its own
    // table-by-table copy, so an untouched double does not alter the transfer.
    bool resultado = false;
    QString intermedia;
    bool marcarError = false;
    int llamadas = 0;
    // Stays -1 until the hook is called. An unreadable version would show as 0, so the two cases
    // can be told apart.
    int versionVista = -1;
    QString origen;
    QString destino;
};

// The start-up's register: the nine tables of the write database.
void registrar(ClsConversionBD& r)
{
    // The flag says whether a table's rows are carried. T_DESTINOS and T_VERSION are registered
    // with false because the destination keeps its own rows there, yet they must be listed: a
    // destination table that is not registered, or a count other than nine, fails the transfer.
    const QList<QPair<const char*, bool>> tablas = { { "PERSONAS", true }, { "PRESENTADOR", true },
        { "DECLARANTE", true }, { "DECLARADO", true }, { "ARRENDAMIENTO", true }, { "MARCAS_IMPORTACION", true },
        { "T_DESTINOS", false }, { "T_VERSION", false }, { "RESUMEN_CONFIGURACION", true } };
    // A failed ASSERT leaves only this function. The calling test goes on with a shorter register.
    for (const auto& t : tablas)
        ASSERT_TRUE(r.booAgregarTabla(QString::fromLatin1(t.first), t.second));
}

// Gives each test an origin at version 2 holding a declaration and an empty destination at version
// 3. The versions differ on purpose: equal ones would make the register replace the whole file
// without asking the hook.
class Transferencia : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Temp, m_temp.path());
        origen = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("ORIGEN.MDB")), 2);
        destino = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("DESTINO.MDB")), 3);
        // An empty path means the template could not be copied. Stopping here keeps the following
        // lines from opening a database that does not exist, and gtest then skips the test body.
        ASSERT_FALSE(origen.isEmpty());
        ASSERT_FALSE(destino.isEmpty());
        kvtest::declaracionEjemplo(origen, QStringLiteral("2009"));
        registrar(registro);
        // The fixture and the register share one double, so a test can change its answers after
        // this point and read what it recorded.
        registro.setObjConversorPersonalizado(hook);
    }
    // The folder setting is global and outlives the fixture, while m_temp does not, so later tests
    // must not inherit it.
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

// Names are compared trimmed and in upper case: " Personas " is stored as "PERSONAS", and
// "personas" then counts as a repeat.
TEST(ClsConversionBD, UnaTablaRepetidaSeRechazaYConservaLaPrimera)
{
    ClsConversionBD r;
    ASSERT_TRUE(r.booAgregarTabla(QStringLiteral(" Personas "), true));
    // Turned on so that the check after the refused add means something: by then the flag must
    // read false.
    r.setBooTransferirTodas(true);
    EXPECT_FALSE(r.booAgregarTabla(QStringLiteral("personas"), false));
    EXPECT_FALSE(r.booTransferirTodas());
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("booAgregarTabla"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("Nombre de Tabla repetido 'PERSONAS'."));
    EXPECT_EQ(kvtest::boxes().boxes()[1].style, platform::vbOKOnly);
    EXPECT_EQ(r.tablas(), QStringList { QStringLiteral("PERSONAS") });
    // Still true, although the refused call passed false: a rejected repeat does not overwrite the
    // first entry's flag.
    EXPECT_TRUE(r.booTraspasaDatos(QStringLiteral("personas")));
}

// lngVersionBD answers 0 both for a missing file and for a T_VERSION without rows, with a box each
// time. The boxes are not cleared in between, so the counts run 0, 1, 2.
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

// A version that cannot be read stops the transfer: two unreadable files, both taken as 0, made
// the origin replace the destination whole.
TEST_F(Transferencia, UnaVersionIlegibleDetieneLaTransferencia)
{
    // Starts at -1 so that the 2 read below, and the 0 after the failed read, must both have been
    // written by the call.
    std::int32_t version = -1;
    EXPECT_TRUE(registro.booLeerVersion(origen, version));
    EXPECT_EQ(version, 2);
    const QString danado = m_dir.file(QStringLiteral("DANADO.MDB"));
    const QString otro = m_dir.file(QStringLiteral("OTRO.MDB"));
    for (const QString& f : { danado, otro }) {
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Different filling in each file: had the origin been copied over the destination, the 'y'
        // bytes would have become 'x' and the comparison would notice.
        out.write(QByteArray(4096, f == danado ? 'x' : 'y'));
    }
    EXPECT_FALSE(registro.booLeerVersion(danado, version));
    EXPECT_EQ(version, 0);
    // Drops anything the direct reads above may have shown, so the count below covers the transfer
    // alone.
    kvtest::boxes().clear();
    const QByteArray antes = kvtest::readAll(otro);
    EXPECT_FALSE(registro.booTranspasarDatos(danado, otro));
    EXPECT_EQ(kvtest::readAll(otro), antes);
    // One box although both files are unreadable: the run ends at the first failure, before the
    // hook is asked.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Nueva Versión"));
    EXPECT_EQ(hook->llamadas, 0);
}

// The transfer's cases over fresh fixture databases: origin at version 2 with a declaration,
// destination the template at version 3, the start-up's register and a hook double.
TEST(Transferencias, CasosSobreBasesDePrueba)
{
    // Lleno: carried tables match the origin and the rest keep their own rows. Intacto: the file
    // is the same byte for byte. ComoOrigen: every table of the origin matches, carried or not.
    enum Destino { Lleno, Intacto, ComoOrigen };
    struct Caso {
        const char* nombre;
        // Runs after the standard databases and hook are set up, and may alter any of them. A null
        // one leaves the standard case as it is.
        std::function<void(const QString& origen, const QString& destino, HookDoble& hook)> preparar;
        bool sinRutas;
        bool resultado;
        // A text of "*" accepts any message under that title, for errors whose wording comes from
        // the database engine.
        QStringList cajas; // "title|text"
        Destino destino;
        int llamadasGancho;
    };
    const auto ejecutar = [](const QString& bd, const QString& sql) { dao::Database::open(bd, false, false)->execute(sql); };
    const Caso casos[] = {
        { "destino de una version mas nueva", nullptr, false, true, {}, Lleno, 1 },
        { "tabla de mas en el destino",
            [&](const QString&, const QString& d, HookDoble&) { ejecutar(d, QStringLiteral("CREATE TABLE OTRA (X INTEGER)")); },
            false, false, { QStringLiteral("|No se encuentra la tabla 'OTRA'.") }, Intacto, 1 },
        { "tabla que falta en el destino",
            [&](const QString&, const QString& d, HookDoble&) { ejecutar(d, QStringLiteral("DROP TABLE RESUMEN_CONFIGURACION")); },
            false, false,
            { QStringLiteral("|El número de tablas de la BD 8 es diferente al de tablas consignadas 9.") }, Intacto, 1 },
        // The origin's DECLARANTE (third carried table) has a column the destination lacks.
        { "insert que falla en la tercera tabla",
            [&](const QString& o, const QString&, HookDoble&) {
                // PERSONAS and PRESENTADOR come earlier in the register, so the failure strikes
                // with the copy under way. Intacto then demands that none of it reaches the
                // destination.
                ejecutar(o, QStringLiteral("ALTER TABLE DECLARANTE ADD COLUMN SOBRANTE TEXT"));
            },
            false, false, { QStringLiteral("Copia Registro de Tablas|*") }, Intacto, 1 },
        // Same version: the origin replaces the destination whole, unregistered tables included.
        { "misma version",
            [&](const QString& o, const QString&, HookDoble&) {
                // Brings the origin from 2 to the destination's 3, which selects the whole-file
                // replacement. The hook is therefore expected to get no calls.
                ejecutar(o, QStringLiteral("UPDATE T_VERSION SET NUMERO = 3"));
                ejecutar(o, QStringLiteral("CREATE TABLE OTRA (X INTEGER)"));
                ejecutar(o, QStringLiteral("INSERT INTO OTRA (X) VALUES (7)"));
            },
            false, true, {}, ComoOrigen, 0 },
        { "rutas vacias", nullptr, true, false,
            { QStringLiteral("|Debe establecer el parametro 'strBD_Origen'."),
                QStringLiteral("|Debe establecer el parametro 'strBD_Destino'.") },
            Intacto, 0 },
        { "gancho que lo hace todo, sin base intermedia",
            [](const QString&, const QString&, HookDoble& h) { h.resultado = true; }, false, true, {}, Intacto, 1 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        kvtest::TempDir dir, temp;
        platform::setFolder(platform::Folder::Temp, temp.path());
        const QString origen = kvtest::plantillaEscritura(dir.file(QStringLiteral("ORIGEN.MDB")), 2);
        const QString destino = kvtest::plantillaEscritura(dir.file(QStringLiteral("DESTINO.MDB")), 3);
        ASSERT_FALSE(origen.isEmpty());
        kvtest::declaracionEjemplo(origen, QStringLiteral("2009"));
        ClsConversionBD registro;
        registrar(registro);
        auto hook = std::make_shared<HookDoble>();
        registro.setObjConversorPersonalizado(hook);
        if (c.preparar)
            c.preparar(origen, destino, *hook);
        // Taken after the case's preparation, so a table added to or dropped from the destination
        // there counts as its starting state.
        const QByteArray antes = kvtest::readAll(destino);
        const QStringList destinos = filasBD(destino, QStringLiteral("SELECT * FROM T_DESTINOS ORDER BY 1"));

        EXPECT_EQ(c.sinRutas ? registro.booTranspasarDatos(QString(), QString()) : registro.booTranspasarDatos(origen, destino),
            c.resultado);
        QStringList cajas = kvtest::boxLines();
        // Bounded by both lists, so a missing or extra box is reported by the comparison below
        // instead of being read out of range. "Copia Registro de Tablas|some error" becomes "Copia
        // Registro de Tablas|*".
        for (int i = 0; i < cajas.size() && i < c.cajas.size(); ++i)
            if (c.cajas[i].endsWith(QLatin1Char('*')))
                cajas[i] = cajas[i].section(QLatin1Char('|'), 0, 0) + QStringLiteral("|*");
        EXPECT_EQ(cajas, c.cajas);
        EXPECT_EQ(hook->llamadas, c.llamadasGancho);
        if (c.destino == Intacto) {
            EXPECT_EQ(kvtest::readAll(destino), antes);
        }
        const QStringList tablas = dao::Database::open(origen, false, true)->tableNames();
        for (const QString& tabla : tablas) {
            // For Lleno this skips T_DESTINOS and T_VERSION, which are checked separately below.
            // For ComoOrigen nothing is skipped, so the unregistered OTRA with its row 7 is
            // compared too.
            if (c.destino == Intacto || (c.destino == Lleno && !registro.booTraspasaDatos(tabla)))
                continue;
            SCOPED_TRACE(tabla.toStdString());
            const QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" ORDER BY 1");
            EXPECT_EQ(filasBD(destino, sql), filasBD(origen, sql));
        }
        if (c.destino == Lleno) {
            EXPECT_EQ(hook->versionVista, 2);
            // The destination keeps its own version 3. Taking over the origin's 2 would mislabel
            // its design.
            EXPECT_EQ(filasBD(destino, QStringLiteral("SELECT NUMERO FROM T_VERSION")), QStringList { QStringLiteral("3") });
            EXPECT_EQ(filasBD(destino, QStringLiteral("SELECT * FROM T_DESTINOS ORDER BY 1")), destinos);
        }
        // Checked for failing cases as well: a transfer that stops half way must also remove its
        // temporary copy.
        EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty()) << QDir(temp.path()).entryList(QDir::Files).join(' ').toStdString();
        platform::setFolder(platform::Folder::Temp, QString());
    }
}

// The steps build on each other: the hook keeps its answers, and the destination its contents,
// from one step to the next.
TEST_F(Transferencia, RespuestasDelGancho)
{
    const QByteArray antes = kvtest::readAll(destino);
    // True without intermediate file: the hook did the work; nothing else happens.
    hook->resultado = true;
    EXPECT_TRUE(registro.booTranspasarDatos(origen, destino));
    EXPECT_EQ(kvtest::readAll(destino), antes);

    // An intermediate file is the origin of the transfer and is deleted afterwards.
    const QString intermedia = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("INTERMEDIA.MDB")), 2);
    // A NIF the origin does not have. Finding X1 alone in the destination proves that the rows
    // came from the intermediate file and not from the origin's two persons.
    dao::Database::open(intermedia, false, false)->execute(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('X1')"));
    // The hook still answers true from the step above. With an intermediate file named, that no
    // longer ends the run, and the table copy takes place.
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
    // With no file named and a false answer the transfer would normally go ahead, so only the
    // error flag can account for the failure.
    hook->intermedia.clear();
    hook->resultado = false;
    hook->marcarError = true;
    EXPECT_FALSE(registro.booTranspasarDatos(origen, destino));
    EXPECT_EQ(kvtest::readAll(destino), lleno);
    // Covers the whole test: the register shows no box of its own for an error flagged by the
    // hook.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
