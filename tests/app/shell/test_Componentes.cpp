// The commands' libraries: which are left uninstalled, and that the program itself installs every
// one, so that no command of the built program answers that it is not available.
#include "Componentes.h"

#include "TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace shelltest {
namespace {

TEST(Componentes, ListsTheMembersNoLibraryInstalled)
{
    const tercio::Componentes antes = tercio::componentes();
    tercio::componentes() = {};
    const QStringList todos = tercio::ComponentesSinInstalar();
    EXPECT_EQ(todos.size(), 14);
    EXPECT_EQ(todos.first(), QStringLiteral("crearGesActualiz"));
    EXPECT_EQ(todos.last(), QStringLiteral("crearDocumentoAdjunto"));

    tercio::componentes().crearGesImportacion = [](const tercio::ConfiguracionImportacion&) {
        return std::unique_ptr<tercio::IGesImportacion>();
    };
    tercio::componentes().mostrarAyuda = [](const QString&, const QString&, const QString&) {};
    QStringList esperados = todos;
    esperados.removeOne(QStringLiteral("crearGesImportacion"));
    esperados.removeOne(QStringLiteral("mostrarAyuda"));
    EXPECT_EQ(tercio::ComponentesSinInstalar(), esperados);
    tercio::componentes() = antes;
}

TEST(Componentes, TheBuiltProgramInstallsEveryCommandsLibrary)
{
    kvtest::TempDir dir;
    const QString informe = dir.file(QStringLiteral("componentes.txt"));
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("TERCIO_INFORME_COMPONENTES"), informe);
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(entorno);
    programa.start(kvtest::buildDir() + QStringLiteral("/bin/TERCIO_2010"), {});
    ASSERT_TRUE(programa.waitForFinished(60000)) << programa.errorString().toStdString();
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
    // The report is written, and names nothing.
    ASSERT_TRUE(QFile::exists(informe));
    EXPECT_EQ(kvtest::readAll(informe), QByteArray()) << kvtest::readAll(informe).toStdString();
}

} // namespace
} // namespace shelltest
