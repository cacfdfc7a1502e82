// The attached documents reached from the main window's menu and from the filer list's factory,
// with the attached-documents library installed as the program installs it.
#include "DocumentosAnexosPrograma.h"
#include "Componentes.h"
#include "F_LISTA_ANEXOS.h"
#include "ProgramaFixture.h"
#include "VentanaDocumento.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QPushButton>
#include <QTimer>

namespace shelltest {
namespace {

class DocumentosAnexos : public ProgramaFixture {
protected:
    void SetUp() override
    {
        ProgramaFixture::SetUp();
        // The library's database and page images as the installation places them.
        const QString origen = kvtest::buildDir() + QStringLiteral("/bin/_ANX");
        QDirIterator it(origen, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString destino = programa() + QStringLiteral("/_ANX/") + QDir(origen).relativeFilePath(f);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(destino).absolutePath()));
            ASSERT_TRUE(QFile::copy(f, destino));
        }
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n");
        ASSERT_NE(arrancar(), nullptr);
        kvtest::boxes().clear();
        tercio::InstalarDocumentosAnexos();
    }
    void TearDown() override
    {
        tercio::componentes().crearDocumentoAdjunto = nullptr;
        tercio::componentes().mostrarDocumentoAnexo = nullptr;
        ProgramaFixture::TearDown();
    }
    // What the next document window shows: its name, caption and the tax id its list filters by
    // (the list is opened and left).
    void mirarVentana(QString& nombre, QString& titulo, int& documentosListados)
    {
        // Polls until the document window is up, then opens its list and closes both.
        auto* vigia = new QTimer;
        vigia->setInterval(20);
        QObject::connect(vigia, &QTimer::timeout, [&, vigia] {
            auto* w = qobject_cast<anx::VentanaDocumento*>(QApplication::activeModalWidget());
            if (!w)
                return;
            vigia->stop();
            vigia->deleteLater();
            nombre = w->objectName();
            titulo = w->windowTitle();
            auto* lista = new QTimer;
            lista->setInterval(20);
            QObject::connect(lista, &QTimer::timeout, [&, lista] {
                auto* l = qobject_cast<anx::F_LISTA*>(QApplication::activeModalWidget());
                if (!l)
                    return;
                lista->stop();
                lista->deleteLater();
                documentosListados = l->controlador().lngFilas();
                l->cmd_Click(3);
            });
            lista->start();
            w->cmd_Click(w->objectName() == QLatin1String("F_RECURSO") ? 7 : 6);
            w->close();
        });
        vigia->start();
    }
};

TEST_F(DocumentosAnexos, TheMenuCommandsOpenTheAnswerAndTheAppealWithoutPersons)
{
    struct Caso {
        const char* accion;
        const char* ventana;
        const char* titulo;
    };
    for (const Caso& c : {Caso{"mnuContestacion", "F_REQUER", "Contestación a Requerimiento"},
                          Caso{"mnuRecurso", "F_RECURSO", "Recurso de Reposición"}}) {
        SCOPED_TRACE(c.accion);
        QString nombre, titulo;
        int listados = -1;
        mirarVentana(nombre, titulo, listados);
        mdi->menu(QString::fromLatin1(c.accion))->trigger();
        EXPECT_EQ(nombre, QString::fromLatin1(c.ventana));
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(listados, 0);
    }
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST_F(DocumentosAnexos, TheFilerListFactoryMakesTheThreeDocuments)
{
    struct Caso {
        int documento;
        const char* ventana;
    };
    for (const Caso& c : {Caso{1, "F_RECTIF"}, Caso{2, "F_REQUER"}, Caso{3, "F_RECURSO"}}) {
        SCOPED_TRACE(c.ventana);
        auto doc = tercio::componentes().crearDocumentoAdjunto(c.documento);
        ASSERT_TRUE(doc);
        doc->AsignarNIF(false, QStringLiteral("12345678Z"));
        doc->AsignarNombre(false, QStringLiteral("ANE"));
        doc->AsignarNIF(true, QString());
        doc->AsignarNombre(true, QString());
        doc->setStrBDProgramaAyuda(programa() + QStringLiteral("/TERCIOR10.MDB"));
        QString nombre, titulo;
        int listados = -1;
        mirarVentana(nombre, titulo, listados);
        doc->Mostrar(QStringLiteral("C"), QStringLiteral("347"), false);
        EXPECT_EQ(nombre, QString::fromLatin1(c.ventana));
        EXPECT_EQ(listados, 0);
    }
    EXPECT_FALSE(tercio::componentes().crearDocumentoAdjunto(4));
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

} // namespace
} // namespace shelltest
