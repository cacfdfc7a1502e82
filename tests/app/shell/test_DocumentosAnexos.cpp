// The attached documents reached from the main window's menu and from the filer list's factory,
// with the attached-documents library installed as the program installs it.
#include "DocumentosAnexosPrograma.h"
#include "DaoDatabase.h"
#include "GuionesDocumentos.h"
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
#include "core/vb.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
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
        prepararDatos();
        ASSERT_NE(arrancar(), nullptr);
        kvtest::boxes().clear();
        tercio::InstalarDocumentosAnexos();
    }
    // What the data folder holds before the program starts.
    virtual void prepararDatos() {}
    void TearDown() override
    {
        anx::clsImpresion::setPedirOpciones({});
        kvw::setCarpetaPdf(QString());
        giix::EstablecerSuperficieImpresora(nullptr);
        tercio::componentes().crearDocumentoAdjunto = nullptr;
        tercio::componentes().mostrarDocumentoAnexo = nullptr;
        ProgramaFixture::TearDown();
    }
    // Prints go to a PDF file in the folder, with these place and date of signature.
    void imprimirEnPdf(const QString& carpeta, const QString& lugar, const QString& fecha)
    {
        // The print engine's printers, as the program installs them at its start.
        giix::InstalarSuperficieImpresoras();
        kvw::setCarpetaPdf(carpeta);
        anx::clsImpresion::setPedirOpciones([lugar, fecha](const anx::ContextoPtr&, const QString&, QString& loc,
                                                           QString& f, QString& impresora, QString& copias) {
            loc = lugar;
            f = fecha;
            impresora = QStringLiteral("PDF");
            copias = QStringLiteral("1");
            return true;
        });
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
    kvtest::TempDir carpeta;
    imprimirEnPdf(carpeta.path(), QStringLiteral("ALZÁBAL"), QStringLiteral("07/05/2010"));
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
        kvtest::alAbrir<anx::F_PERSONAS>([](anx::F_PERSONAS& p) { anxtest::rellenarPersona(p, QStringLiteral("GARCÍA LÓPEZ, ANE")); });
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
}

// The library's database as an earlier build of the program left it in the data folder: the
// definitions it was first copied with (texts cut at 4,000 characters, staircase and door printed
// in each other's place, the concept cut short) and one stored document of each kind.
class DocumentosAnexosAnteriores : public DocumentosAnexos {
protected:
    void prepararDatos() override
    {
        const QString bd = datos() + QStringLiteral("/_ANX/ANX10.MDB");
        ASSERT_TRUE(QDir().mkpath(datos() + QStringLiteral("/_ANX")));
        dao::copyDatabase(programa() + QStringLiteral("/_ANX/ANX10.MDB"), bd);
        const dao::DatabasePtr db = dao::Database::open(bd, false, false);
        db->executeScript(QString::fromUtf8(
            kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/../attached/fixtures/definiciones_anteriores.sql"))));
        db->executeScript(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, ESC, PTA, CPO, MUN, PRO) VALUES "
            "  ('87654321X', 'ZUBIRI ARRATE, MIREN', 'Kale Berria', 'A', 'D', '48002', 'Alzábal', 'Orvalia');"
            "INSERT INTO REQUERIMIENTO (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, NUM_REQ, CON_NIF, REP_NIF, ALEGACION) VALUES "
            "  (1, 'Modelo 347', 2009, '20', 'R-2009/12', '87654321X', '', 'Alegación del requerimiento de 2009.');"
            "INSERT INTO RECTIFICACION (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, CON_NIF, REP_NIF, ALEGACION) VALUES "
            "  (1, 'Modelo 347', 2009, '20', '87654321X', '', 'Alegación del escrito de 2009.');"
            "INSERT INTO RECURSO (SECUENCIA, REC_NIF, REP_NIF, NUM_EXPEDIENTE, SANCION, CONC_IMP, EJERCICIO, PERIODO, ALEGACION) VALUES "
            "  (1, '87654321X', '', 'EXP-2009-3', 'S', 'Modelo 347', 2009, '20', 'Alegación del recurso de 2009.');"));
    }
    // One text per row of a query on the data folder's ANX10.MDB.
    QStringList filas(const QString& sql) const
    {
        const dao::DatabasePtr db = dao::Database::open(datos() + QStringLiteral("/_ANX/ANX10.MDB"), false, true);
        QStringList r;
        for (auto rs = db->openRecordset(sql); !rs->eof(); rs->moveNext())
            r << rs->value(0).toString();
        return r;
    }
};

// Picks the stored document of that sequence in the list of stored documents.
void elegirDocumento(std::int32_t secuencia)
{
    kvtest::alAbrir<anx::F_LISTA>([secuencia](anx::F_LISTA& l) {
        bool hallado = false;
        for (int r = 1; r <= l.controlador().lngFilas(); ++r)
            if (vb::CStr(l.controlador().Datos()->collection(r)->item(QStringLiteral("SECUENCIA"))).toInt() == secuencia) {
                l.grdLista()->setRow(r);
                hallado = true;
            }
        EXPECT_TRUE(hallado) << "document " << secuencia << " listed";
        emit l.grdLista()->DblClick();
    });
}

TEST_F(DocumentosAnexosAnteriores, NewDocumentsTakeTheProgramsDefinitionsAndTheEarlierOnesOpenAsStored)
{
    kvtest::TempDir carpeta;
    imprimirEnPdf(carpeta.path(), QStringLiteral("BORVAL"), QStringLiteral("07/05/2010"));
    const QString concepto = QStringLiteral("Modelo 347 - Declaración anual de operaciones con terceras personas");
    // Stored whole but for the blanks in front, which the store trims from every text.
    const QString alegacion = anxtest::alegacionLarga().mid(5);
    ASSERT_EQ(alegacion.size(), 5995);
    // The main menu's command of each document; none for the writ: the filer list's component.
    const char* const menus[] = {"mnuContestacion", nullptr, "mnuRecurso"};
    for (int k = 0; k < 3; ++k) {
        const anxtest::BotonesDocumento& c = anxtest::kBotonesDocumentos[k];
        SCOPED_TRACE(c.tabla);
        const QString tabla = QString::fromLatin1(c.tabla);
        // The earlier document as stored.
        const QString fila = QStringLiteral("SELECT SECUENCIA||'|'||%1||'|'||CONC_IMP||'|'||EJERCICIO||'|'||ALEGACION FROM %2 WHERE SECUENCIA = 1")
                                 .arg(QString::fromLatin1(c.nif), tabla);
        const QStringList anterior = filas(fila);
        const QStringList alegacionAnterior = filas(QStringLiteral("SELECT ALEGACION FROM ") + tabla + QStringLiteral(" WHERE SECUENCIA = 1"));
        ASSERT_EQ(anterior.size(), 1);
        // The document opened as the user opens it, its window handed to the script.
        const auto abrir = [&](const std::function<void(anx::VentanaDocumento&)>& guion) {
            kvtest::alAbrir<anx::VentanaDocumento>([&](anx::VentanaDocumento& w) {
                guion(w);
                w.close();
            });
            if (menus[k]) {
                mdi->menu(QString::fromLatin1(menus[k]))->trigger();
                return;
            }
            auto doc = tercio::componentes().crearDocumentoAdjunto(1);
            ASSERT_TRUE(doc);
            // No filer chosen: the list of stored documents shows them all, as from the menu.
            doc->AsignarNIF(false, QString());
            doc->AsignarNombre(false, QString());
            doc->AsignarNIF(true, QString());
            doc->AsignarNombre(true, QString());
            doc->setStrBDProgramaAyuda(programa() + QStringLiteral("/TERCIOR10.MDB"));
            doc->Mostrar(QStringLiteral("C"), QStringLiteral("347"), false);
        };
        kvtest::boxes().clear();
        abrir([&](anx::VentanaDocumento& w) {
            anxtest::rellenarCabeceraYPersonas(w, c, [](anx::F_PERSONAS& p) { anxtest::rellenarPersona(p, QStringLiteral("GARCÍA LÓPEZ, ANE")); });
            kvtest::alAbrir<anx::F_ALEG_DOCU>([&](anx::F_ALEG_DOCU& t) {
                t.txtMemo()->setPlainText(anxtest::alegacionLarga());
                t.cmd(0)->click();
            });
            w.cmd_Click(c.alegacion);
        });
        EXPECT_EQ(kvtest::boxLines(), QStringList());
        const QString guardada = filas(QStringLiteral("SELECT ALEGACION FROM ") + tabla + QStringLiteral(" WHERE SECUENCIA = 2")).value(0);
        EXPECT_EQ(guardada.size(), 5995) << "stored whole";
        EXPECT_TRUE(guardada == alegacion);

        // A stored document chosen from the list: the allegation its text window shows; printed
        // when asked.
        const auto reabrir = [&](std::int32_t secuencia, bool imprimir) {
            QString mostrada;
            abrir([&](anx::VentanaDocumento& w) {
                elegirDocumento(secuencia);
                w.cmd_Click(c.buscar);
                kvtest::alAbrir<anx::F_ALEG_DOCU>([&](anx::F_ALEG_DOCU& t) {
                    mostrada = t.txtMemo()->toPlainText();
                    t.cmd(1)->click();
                });
                w.cmd_Click(c.alegacion);
                if (imprimir)
                    w.cmd_Click(c.imprimir);
            });
            return mostrada;
        };

        // Reopened from the list of stored documents, shown whole and printed whole.
        const QString mostrada = reabrir(2, true);
        EXPECT_EQ(mostrada.size(), 5995) << "shown whole";
        EXPECT_TRUE(mostrada == alegacion);
        const QStringList pdfs = QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
        const QString impreso = kvtest::pdfText(carpeta.file(pdfs.first()));
        ASSERT_TRUE(QFile::remove(carpeta.file(pdfs.first())));
        EXPECT_EQ(impreso.count(QRegularExpression(QStringLiteral("\\bW\\d{4}\\b"))), 995) << impreso.toStdString();
        EXPECT_TRUE(impreso.contains(QStringLiteral("W0995 ULTIMA.")));
        EXPECT_TRUE(impreso.contains(concepto)) << "the concept whole";
        // The staircase and the door under their own labels: the line reads number, staircase,
        // floor and door, where the earlier definitions printed the door first.
        const QRegularExpressionMatch linea = QRegularExpression(QStringLiteral("^.*\\bE7\\b.*$"), QRegularExpression::MultilineOption).match(impreso);
        ASSERT_TRUE(linea.hasMatch());
        EXPECT_TRUE(linea.captured().contains(QRegularExpression(QStringLiteral("\\bE7\\s+3\\s+P9\\b")))) << linea.captured().toStdString();

        // The earlier document opens as it was stored, and stays so.
        EXPECT_EQ(reabrir(1, false).toStdString(), alegacionAnterior.value(0).toStdString());
        EXPECT_EQ(filas(fila).join(QString()).toStdString(), anterior.join(QString()).toStdString());
        EXPECT_EQ(kvtest::boxLines(), QStringList{QStringLiteral("|Se ha impreso en el fichero PDF:\n")
                                                  + QFileInfo(carpeta.file(pdfs.first())).absoluteFilePath()});
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT NOMBRE||'|'||ESC||'|'||PTA FROM PERSONAS WHERE NIF = '87654321X'")),
              QStringList{QStringLiteral("ZUBIRI ARRATE, MIREN|A|D")});
}

} // namespace
} // namespace shelltest
