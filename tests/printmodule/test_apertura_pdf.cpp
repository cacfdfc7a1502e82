// The end of a run: an interactive paper run on the PDF printer hands its PDF to the desktop;
// a batch run, a run that failed and an electronic run open nothing.
#include "PrintModuleFixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace pmtest;

TEST(ModuloImpresion, OnlyAnInteractivePaperRunOpensItsPdf)
{
    Constructor c;
    const QStringList datos = fichero(c, {{"A48765432", {100}, {}}, {"B20987654", {500}, {3}}});
    struct Caso {
        const char* nombre;
        bool lote;
        QByteArray extra, copias;
        int salida;
        bool abre;
    };
    const QByteArray papel = "COPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n";
    const std::vector<Caso> casos = {
        {"interactive paper run", false, "", papel, 0, true},
        {"batch paper run", true, "", papel, 0, false},
        {"paper run refused for its printer", false, "IMPRESORA=NO EXISTE\r\n", papel, 1, false},
        {"electronic run", false, "FICHEROINTERNET=$DIR/OrvaNet/2010A00c0000001.347\r\n", "", 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        kvtest::TempDir dir;
        if (caso.lote)
            qputenv("KVM_BATCH", "1");
        else
            qunsetenv("KVM_BATCH");
        QByteArray extra = caso.extra;
        extra.replace("$DIR", dir.path().toUtf8());
        const Ejecucion e = ejecutar(dir, datos, extra, caso.copias);
        qunsetenv("KVM_BATCH");
        EXPECT_EQ(e.salida, caso.salida) << e.codigos.join(QLatin1Char(' ')).toStdString();
        const QStringList pdfs = QDir(dir.file("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (!caso.abre) {
            EXPECT_TRUE(e.abiertos.isEmpty());
            continue;
        }
        // The one PDF of the run, by its local path, once.
        ASSERT_EQ(pdfs.size(), 1);
        ASSERT_EQ(e.abiertos.size(), 1);
        EXPECT_TRUE(e.abiertos.first().isLocalFile());
        EXPECT_EQ(QFileInfo(e.abiertos.first().toLocalFile()).canonicalFilePath(),
                  QFileInfo(dir.file("pdf/" + pdfs.first())).canonicalFilePath());
    }
}
