/*
 * Builds the test data that the viewer tests load, save and print, and keeps the logs of the code
 * under test out of the user's system folder. A global test environment redirects that folder
 * before the first test and puts it back after the last. The helpers build on each other: the
 * database is filled from a script read with leer, and the print library is written with escribir.
 * The record list and the library belong together, since the records name the forms that the
 * library holds.
 */
#include "ViewerFixture.h"

#include "F_OPCIMP.h"
#include "platform/Folders.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The loading and saving logs go to the system folder: every test binary of these documents
// points it at a temporary folder of its own, never at the user's, and so do the programs it runs.
class CarpetaSistema : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Created here and not in a constructor, because the object itself is built during static
        // initialization, before main.
        m_dir = std::make_unique<kvtest::TempDir>();
        platform::setFolder(platform::Folder::System, m_dir->path());
        qputenv(platform::folderEnvironmentVariable(platform::Folder::System), m_dir->path().toLocal8Bit());
    }
    void TearDown() override
    {
        // The redirection is undone before the folder is deleted, so the setting doesn't point at
        // a missing folder.
        platform::setFolder(platform::Folder::System, {});
        qunsetenv(platform::folderEnvironmentVariable(platform::Folder::System));
        m_dir.reset();
    }

private:
    std::unique_ptr<kvtest::TempDir> m_dir;
};

// Registered during static initialization, ahead of the test run. GoogleTest owns the environment
// and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const g_carpetaSistema
    = ::testing::AddGlobalTestEnvironment(new CarpetaSistema);

} // namespace

namespace viewertest {

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << ruta.toStdString();
    // After a failed open the result is empty and the test goes on, already marked as failed.
    return f.readAll();
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QDir().mkpath(ruta.left(ruta.lastIndexOf(QLatin1Char('/'))));
    QFile f(ruta);
    // The assertion leaves this function only; the caller continues.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(bytes);
}

dao::DatabasePtr crearBase(const kvtest::TempDir& dir, const QString& nombre)
{
    // Counts through the whole process, so default names run DEFZEL1.MDB, DEFZEL2.MDB and don't
    // repeat between tests.
    static int n = 0;
    auto db = dao::Database::create(dir.file(nombre.isEmpty() ? QStringLiteral("DEFZEL%1.MDB").arg(++n) : nombre));
    const QString sql = QString::fromUtf8(
        leer(kvtest::sourceDir() + QStringLiteral("/../../data/print/10_definiciones_impresion.sql")));
    db->executeScript(QStringLiteral("BEGIN;\n") + sql + QStringLiteral("\nCOMMIT;"));
    return db;
}

QStringList registrosFixture()
{
    // Three PAG records share two forms: the first and last both name hoja1.wmf, with and without
    // a folder, under codes differing only in case.
    return {
        QStringLiteral("DOC:CODIGO_APLICACION='app347' VERSION_APLICACION='v2010' DESCRIPCION='Modelo 347'"),
        QStringLiteral("PAG:COD_PAGINA='P1' PREIMPRESO_WMF='C:\\FORMS\\hoja1.wmf'"),
        QStringLiteral("CAM:TIPO='TXT' PX='1200' PY='800' VALOR='B12345678'"),
        QStringLiteral("CAM:TIPO='TXT' PX='1200' PY='1100' VALOR='Año 2010 ñandú'"),
        QStringLiteral("PAG:COD_PAGINA='P2' PREIMPRESO_WMF='hoja2.wmf'"),
        QStringLiteral("CAM:TIPO='TXT' PX='300' PY='400' VALOR='1.500,00'"),
        QStringLiteral("PAG:COD_PAGINA='p1' PREIMPRESO_WMF='hoja1.wmf'"),
    };
}

QString bibliotecaFixture(const kvtest::TempDir& dir)
{
    const QString raiz = dir.file(QStringLiteral("BIB"));
    // The length is explicit: 4 + 10 + 2 = 16 bytes, and 300 more make 316. HOJA2 needs its length
    // of 11 because it holds a zero byte.
    QByteArray forma1("\xd7\xcd\xc6\x9a forma uno\r\n", 16);
    forma1.append(QByteArray(300, '\x01'));
    escribir(raiz + QStringLiteral("/APP347/V2010/HOJA1.WMF"), forma1);
    escribir(raiz + QStringLiteral("/APP347/V2010/HOJA2.WMF"), QByteArray("forma dos\x00\xff", 11));
    return raiz;
}

kv::CollectionPtr imagenes(std::initializer_list<std::pair<QString, QString>> items)
{
    auto c = kv::Collection::create();
    for (const auto& [codigo, fichero] : items) {
        auto e = kv::Collection::create();
        e->add(codigo, QStringLiteral("CODIGO"));
        e->add(fichero, QStringLiteral("FICHERO"));
        c->add(e);
    }
    return c;
}

kv::CollectionPtr variables(std::initializer_list<std::pair<QString, QString>> items)
{
    auto c = kv::Collection::create();
    for (const auto& [nombre, valor] : items) {
        auto e = kv::Collection::create();
        e->add(nombre, QStringLiteral("NOMBRE"));
        e->add(valor, QStringLiteral("VALOR"));
        // Keyed by the normalized name, so " online " is found as "ONLINE"; imagenes adds its
        // items without a key.
        c->add(e, nombre.trimmed().toUpper());
    }
    return c;
}

void responderOpciones(QDialog& dialogo, int opcion, const QString& rango, const QString& copias)
{
    // Casting to a reference throws std::bad_cast if another dialog arrives, which ends the test
    // instead of dereferencing null.
    auto& o = dynamic_cast<giix::F_OPCIMP&>(dialogo);
    o.show();
    o.cboImpresoras()->setCurrentText(QStringLiteral("PDF"));
    o.optOpciones(opcion)->setChecked(true);
    o.txtRango()->setText(rango);
    o.txtCopias()->setText(copias);
    o.cmd_Click(0);
}

QString textoLog(const kv::CollectionPtr& log)
{
    QString t;
    // A null log gives empty text, so callers may pass one that was never filled.
    if (log)
        for (const kv::Variant& v : *log)
            t += v.toString() + QLatin1Char('\n');
    return t;
}

} // namespace viewertest
