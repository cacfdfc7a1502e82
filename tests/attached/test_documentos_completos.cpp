// The three documents as a user fills them in Basque and prints them in Spanish: a long
// allegation, accented names and symbols, a staircase and a door, a concept chosen from the Basque
// list; the document reopened from the list, its header accepted unchanged, printed into the PDF
// printer and read back.
#include "DocumentosFixture.h"
#include "GuionesDocumentos.h"
#include "F_ALEG_DOCU.h"
#include "F_CABECERA.h"
#include "F_IDENTIFICACION.h"
#include "F_LISTA_ANEXOS.h"
#include "F_PERSONAS.h"
#include "LectorPdf.h"
#include "PRINCIPAL.h"
#include "VentanaDocumento.h"
#include "VentanaPeriodos.h"
#include "clsRectificacion.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"

#include "FlexGrid.h"
#include "ctlTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>

using namespace anxtest;

namespace {

const QString kCompletoConceptoCas = QStringLiteral("Modelo 347 - Declaración anual de operaciones con terceras personas");
const QString kCompletoConceptoEus = QStringLiteral("347 eredua - Hirugarren pertsonekin egindako eragiketen urteko aitorpena");
const QString kCompletoNombre = QStringLiteral("GARCÍA O'NEIL [Iñaki] (Ñandú)");
const QString kCompletoCorreo = QStringLiteral("ane~garcia@correo.example");

// One document as its windows reach it.
struct DocumentoCompleto {
    const BotonesDocumento& b;
    std::function<std::unique_ptr<anx::clsDocumentoAnexo>()> clase;
    std::function<std::unique_ptr<anx::VentanaDocumento>()> ventana;
};

const DocumentoCompleto kCompletoDocumentos[] = {
    {kBotonesDocumentos[0], [] { return std::make_unique<anx::clsRequerimiento>(); }, [] { return std::make_unique<anx::F_REQUER>(); }},
    {kBotonesDocumentos[1], [] { return std::make_unique<anx::clsRectificacion>(); }, [] { return std::make_unique<anx::F_RECTIF>(); }},
    {kBotonesDocumentos[2], [] { return std::make_unique<anx::clsRecurso>(); }, [] { return std::make_unique<anx::F_RECURSO>(); }},
};

class DocumentosCompletos : public DocumentosTest {
protected:
    void TearDown() override
    {
        if (doc)
            anx::FinalizarLibreria(*doc);
        DocumentosTest::TearDown();
    }
    std::unique_ptr<anx::VentanaDocumento> abrir(const DocumentoCompleto& d, const QString& idioma)
    {
        if (doc)
            anx::FinalizarLibreria(*doc);
        doc = d.clase();
        doc->setStrBDProgramaAyuda(rutaLecturaConstruida());
        EXPECT_TRUE(iniciar(*doc, QString::fromLatin1(d.b.codigo), idioma)) << cajas().toStdString();
        auto w = d.ventana();
        w->Inicializar(*doc, persona({{QStringLiteral("NIF"), QStringLiteral("12345678Z")}}), kv::Collection::create(), idioma,
                       QStringLiteral("347"));
        w->show();
        return w;
    }
    // The x, in points, where each word equal to the text begins on the PDF's first page.
    QList<double> columnas(const QString& texto)
    {
        const QString html = kvtest::pdfWordBoxes(dir.file(QStringLiteral("PDF/") + pdfs().value(0)), 1, 1);
        QList<double> r;
        static const QRegularExpression palabra(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        for (auto it = palabra.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(2) == texto)
                r << m.captured(1).toDouble();
        }
        return r;
    }

    std::unique_ptr<anx::clsDocumentoAnexo> doc;
};

TEST_F(DocumentosCompletos, FilledInBasqueReopenedAndPrintedInSpanishEveryValueWholeAndInItsBox)
{
    const QString alegacion = alegacionLarga();
    ASSERT_EQ(alegacion.size(), 6000);
    for (const DocumentoCompleto& d : kCompletoDocumentos) {
        SCOPED_TRACE(d.b.codigo);
        kvtest::boxes().clear();
        const QString tabla = QString::fromLatin1(d.b.tabla);
        {
            auto w = abrir(d, QStringLiteral("E"));
            rellenarCabeceraYPersonas(
                *w, d.b, [](anx::F_PERSONAS& p) { rellenarPersona(p, kCompletoNombre, kCompletoCorreo); },
                [](anx::VentanaPeriodos& c) { EXPECT_EQ(c.cbo(0)->itemText(0), kCompletoConceptoEus); });
            alAbrir<anx::F_ALEG_DOCU>([&](anx::F_ALEG_DOCU& t) {
                t.txtMemo()->setPlainText(alegacion);
                t.cmd(0)->click();
            });
            w->cmd_Click(d.b.alegacion);
            alAbrir<anx::F_ALEG_DOCU>([](anx::F_ALEG_DOCU& t) {
                t.txtMemo()->setPlainText(QStringLiteral("Copia de la factura nº 7 (2010)."));
                t.cmd(0)->click();
            });
            w->cmd_Click(d.b.documentacion);
            w->close();
        }
        EXPECT_EQ(cajas(), QString());
        EXPECT_EQ(filas(QStringLiteral("SELECT NOMBRE||'|'||ESC||'|'||PTA||'|'||PISO||'|'||MUN||'|'||EMAIL FROM PERSONAS")),
                  QStringList{kCompletoNombre + QStringLiteral("|E7|P9|3|Alzábal|") + kCompletoCorreo})
            << "stored as typed";
        EXPECT_EQ(filas(QStringLiteral("SELECT CONC_IMP||'|'||ORGANO FROM ") + tabla), QStringList{kCompletoConceptoEus + QLatin1Char('|') + QStringLiteral("Zuzeneko Zergak Kudeatzeko Zerbitzua")});
        const QStringList guardada = filas(QStringLiteral("SELECT ALEGACION FROM ") + tabla);
        ASSERT_EQ(guardada.size(), 1);
        // Whole: the store trims only the blanks in front, as it does every text it writes.
        EXPECT_EQ(guardada.first(), alegacion.mid(5));

        // Reopened in Spanish from the list: the same concept, shown and stored in Spanish.
        auto w = abrir(d, QStringLiteral("C"));
        alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) { emit l.grdLista()->DblClick(); });
        w->cmd_Click(d.b.buscar);
        ASSERT_EQ(w->lngSecuencia, 1);
        QString mostrada;
        alAbrir<anx::F_ALEG_DOCU>([&](anx::F_ALEG_DOCU& t) {
            mostrada = t.txtMemo()->toPlainText();
            t.cmd(1)->click();
        });
        w->cmd_Click(d.b.alegacion);
        EXPECT_EQ(mostrada, alegacion.mid(5)) << "shown again as stored";
        alAbrir<anx::VentanaPeriodos>([](anx::VentanaPeriodos& c) {
            EXPECT_EQ(c.cbo(0)->currentText(), kCompletoConceptoCas);
            EXPECT_EQ(c.cbo(1)->currentText(), QStringLiteral("2010"));
            c.cmd(0)->click();
        });
        w->cmd_Click(d.b.cabecera);
        EXPECT_EQ(filas(QStringLiteral("SELECT CONC_IMP FROM ") + tabla), QStringList{kCompletoConceptoCas});

        kvtest::boxes().clear();
        opcionesImpresion(QStringLiteral("1"));
        w->cmd_Click(d.b.imprimir);
        EXPECT_TRUE(soloAvisoPdf()) << cajas().toStdString();
        const QString texto = textoPdf();
        // The concept whole, on a line of its own: the fiscal year is not inside it.
        const QRegularExpression lineaConcepto(QStringLiteral("^\\s*") + QRegularExpression::escape(kCompletoConceptoCas) + QStringLiteral("\\s*$"),
                                               QRegularExpression::MultilineOption);
        EXPECT_TRUE(texto.contains(lineaConcepto)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("^\\s*2010\\s+Anual\\b"), QRegularExpression::MultilineOption)));
        // Printed as typed, but for the apostrophe: the print-record file has no room for one.
        EXPECT_TRUE(texto.contains(QStringLiteral("GARCÍA O NEIL [Iñaki] (Ñandú)"))) << texto.toStdString();
        // The allegation in the printed form's upper case, whole: its last word and every
        // numbered word in between, over the page and its annex sheets.
        EXPECT_TRUE(texto.contains(QStringLiteral("PRIMERA PALABRA W0001")));
        EXPECT_TRUE(texto.contains(QStringLiteral("W0995 ULTIMA."))) << texto.right(400).toStdString();
        EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("\\bW\\d{4}\\b"))), 995);
        // The staircase under "Esc." and the door under "Pta.": the page image puts those labels
        // 7,000 and 9,000 twips (350 and 450 points) right of the tax id's.
        const QList<double> nif = columnas(QStringLiteral("12345678Z"));
        const QList<double> e7 = columnas(QStringLiteral("E7")), p9 = columnas(QStringLiteral("P9"));
        ASSERT_FALSE(nif.isEmpty());
        ASSERT_EQ(e7.size(), 1);
        ASSERT_EQ(p9.size(), 1);
        EXPECT_NEAR(e7.first() - nif.first(), 350, 1);
        EXPECT_NEAR(p9.first() - nif.first(), 450, 1);
        QDir(dir.file(QStringLiteral("PDF"))).removeRecursively();
        w->close();
        ejecutar(QStringLiteral("DELETE FROM PERSONAS;"));
    }
}

TEST_F(DocumentosCompletos, EscapeClosesNeitherTheWritNorItsHeaderNorTheTextWindow)
{
    // None of them has a cancel button: Escape changes nothing; Cancel and the close box still close.
    auto w = abrir(kCompletoDocumentos[1], QStringLiteral("C"));
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());

    bool abierta = false;
    alAbrir<anx::VentanaPeriodos>([&](anx::VentanaPeriodos& c) {
        c.cbo(0)->setFocus();
        QTest::keyClick(c.cbo(0), Qt::Key_Escape);
        abierta = c.isVisible();
        c.cmd(1)->click();
    });
    w->cmd_Click(0);
    EXPECT_TRUE(abierta) << "the header window";
    EXPECT_TRUE(filas(QStringLiteral("SELECT SECUENCIA FROM RECTIFICACION")).isEmpty());

    // The texts open once the header and the persons are stored.
    ejecutar(QStringLiteral("INSERT INTO RECTIFICACION (SECUENCIA, CON_NIF, ALEGACION) VALUES (1, '12345678Z', 'Guardada');"));
    doc->setLngSecuencia(1);
    QString visto;
    bool booAceptar = true;
    alAbrir<anx::F_ALEG_DOCU>([&](anx::F_ALEG_DOCU& t) {
        t.txtMemo()->setFocus();
        t.txtMemo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(t.txtMemo(), QStringLiteral(" y mas"));
        QTest::keyClick(t.txtMemo(), Qt::Key_Escape);
        abierta = t.isVisible();
        visto = t.txtMemo()->toPlainText();
        t.close();
        booAceptar = t.booAceptar;
    });
    w->cmd(2)->setEnabled(true);
    w->cmd_Click(2);
    EXPECT_TRUE(abierta) << "the text window";
    EXPECT_EQ(visto, QStringLiteral("Guardada y mas"));
    EXPECT_FALSE(booAceptar) << "the close box is a cancel";
    EXPECT_EQ(filas(QStringLiteral("SELECT ALEGACION FROM RECTIFICACION")), QStringList{QStringLiteral("Guardada")});
    EXPECT_TRUE(w->isVisible());
}

} // namespace

