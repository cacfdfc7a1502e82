// The attached documents reached from the main window's menu and from the filer list's factory,
// with the attached-documents library installed as the program installs it.
#include "DocumentosAnexosPrograma.h"
#include "Componentes.h"
#include "F_ALEG_DOCU.h"
#include "F_LISTA_ANEXOS.h"
#include "F_PERSONAS.h"
#include "FlexGrid.h"
#include "Impresoras.h"
#include "LectorPdf.h"
#include "ProgramaFixture.h"
#include "SuperficieImpresora.h"
#include "VentanaDocumento.h"
#include "VentanaPeriodos.h"
#include "VentanasModales.h"
#include "clsImpresion.h"
#include "ctlTextBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QPlainTextEdit>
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

TEST_F(DocumentosAnexos, AnAnswerFromTheFilerListFilledInBasqueIsPrintedInSpanishIntoANamedPdf)
{
    // The print engine's printers, as the program installs them at its start.
    giix::InstalarSuperficieImpresoras();
    kvtest::TempDir carpeta;
    kvw::setCarpetaPdf(carpeta.path());
    anx::clsImpresion::setPedirOpciones([](const anx::ContextoPtr&, const QString&, QString& loc, QString& fecha,
                                           QString& impresora, QString& copias) {
        loc = QStringLiteral("ALZÁBAL");
        fecha = QStringLiteral("07/05/2010");
        impresora = QStringLiteral("PDF");
        copias = QStringLiteral("1");
        return true;
    });
    const QString concepto = QStringLiteral("Modelo 347 - Declaración anual de operaciones con terceras personas");
    QString alegacion = QStringLiteral("Alegación");
    for (int i = 1; i <= 600; ++i)
        alegacion += QStringLiteral(" p%1").arg(i, 3, 10, QLatin1Char('0'));
    alegacion += QStringLiteral(" fin.");
    // The filer list's command: the answer of the filer, shown in the language given.
    const auto mostrar = [&](const QString& idioma, const std::function<void(anx::VentanaDocumento&)>& guion) {
        auto doc = tercio::componentes().crearDocumentoAdjunto(2);
        ASSERT_TRUE(doc);
        doc->AsignarNIF(false, QStringLiteral("12345678Z"));
        doc->AsignarNombre(false, QStringLiteral("GARCÍA LÓPEZ, ANE"));
        doc->AsignarNIF(true, QString());
        doc->AsignarNombre(true, QString());
        doc->setStrBDProgramaAyuda(programa() + QStringLiteral("/TERCIOR10.MDB"));
        kvtest::alAbrir<anx::VentanaDocumento>([&](anx::VentanaDocumento& w) {
            guion(w);
            w.close();
        });
        doc->Mostrar(idioma, QStringLiteral("347"), false);
    };
    mostrar(QStringLiteral("E"), [&](anx::VentanaDocumento& w) {
        kvtest::alAbrir<anx::VentanaPeriodos>([](anx::VentanaPeriodos& c) {
            c.cbo(0)->setCurrentIndex(0);
            c.txt(2)->setText(QStringLiteral("R-2010/77"));
            c.cmd(0)->click();
        });
        w.cmd_Click(0);
        kvtest::alAbrir<anx::F_PERSONAS>([](anx::F_PERSONAS& p) {
            p.txt(5)->setText(QStringLiteral("GARCÍA LÓPEZ, ANE"));
            p.txt(6)->setText(QStringLiteral("Kale Nagusia"));
            p.txt(24)->setText(QStringLiteral("E7"));
            p.txt(25)->setText(QStringLiteral("P9"));
            p.txt(9)->setText(QStringLiteral("48001"));
            p.txt(10)->setText(QStringLiteral("Alzábal"));
            p.txt(11)->setText(QStringLiteral("Orvalia"));
            p.cmd(0)->click();
        });
        w.cmd_Click(1);
        kvtest::alAbrir<anx::F_ALEG_DOCU>([&](anx::F_ALEG_DOCU& t) {
            t.txtMemo()->setPlainText(alegacion);
            t.cmd(0)->click();
        });
        w.cmd_Click(2);
    });
    EXPECT_EQ(kvtest::boxLines(), QStringList());
    kvtest::boxes().clear();
    QString mostrado;
    mostrar(QStringLiteral("C"), [&](anx::VentanaDocumento& w) {
        kvtest::alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) { emit l.grdLista()->DblClick(); });
        w.cmd_Click(6);
        kvtest::alAbrir<anx::VentanaPeriodos>([&](anx::VentanaPeriodos& c) {
            mostrado = c.cbo(0)->currentText();
            c.cmd(0)->click();
        });
        w.cmd_Click(0);
        w.cmd_Click(4);
    });
    EXPECT_EQ(mostrado, concepto) << "the concept chosen in Basque, in the Spanish list";
    const QStringList pdfs = QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    const QString pdf = QFileInfo(carpeta.file(pdfs.first())).absoluteFilePath();
    EXPECT_EQ(kvtest::boxLines(), QStringList{QStringLiteral("|Se ha impreso en el fichero PDF:\n") + pdf});
    const QString impreso = kvtest::pdfText(pdf);
    EXPECT_TRUE(impreso.contains(concepto)) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("GARCÍA LÓPEZ, ANE")));
    EXPECT_TRUE(impreso.contains(QStringLiteral("P600 FIN.")));
    EXPECT_TRUE(impreso.contains(QStringLiteral("ALZÁBAL 07/05/2010")));
    anx::clsImpresion::setPedirOpciones({});
    kvw::setCarpetaPdf(QString());
    giix::EstablecerSuperficieImpresora(nullptr);
}

} // namespace
} // namespace shelltest
