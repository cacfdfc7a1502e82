// The printed listing of a list: the exact lines (title block, labels, numbered rows with their
// marks, totals), amounts printed whole, row numbers past 9999, and the print button's question.
#include "ListaFixture.h"
#include "ElegirImpresora.h"
#include "Impresoras.h"
#include "LectorPdf.h"
#include "PrinterObject.h"
#include "Screens.h"
#include "TitulosVentanas.h"
#include "ctrlLista.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace listtest {
namespace {

using listctl::ctrlLista;
using listctl::NucleoLista;

class Impresion : public ListaFixture {
protected:
    void SetUp() override
    {
        ListaFixture::SetUp();
        // Narrow print widths: the printed texts must widen the columns.
        m_db->execute(QStringLiteral("UPDATE DefGListas SET dgMaxLong = 11 WHERE dgOrigenDato = 'C020_NOMBRE'"));
        m_db->execute(QStringLiteral("UPDATE DefGListas SET dgMaxLong = 4 WHERE dgOrigenDato = 'IMPORTE'"));
    }
    QStringList lineas(NucleoLista& lista, const QString& titulo, const kv::CollectionPtr& registros,
                       const QStringList* totales)
    {
        QStringList r;
        for (const auto& l : lista.lineasImpresion(titulo, QStringLiteral("Declarante  b00000000"),
                                                   QStringLiteral("347"), registros, totales, m_ahora))
            r << (l.negrita ? QStringLiteral("B|") : QStringLiteral("N|")) + l.texto;
        return r;
    }
    // The list control over the fixture's filers, printing into a PDF file.
    void imprimeEn(ctrlLista& l, kvw::PrinterObject& impresora, const QString& pdf)
    {
        impresora.setPdfFile(pdf);
        l.impresora = &impresora;
        l.setBDRead(m_db);
        l.setBDWrite(m_db);
    }
    const QDateTime m_ahora{ QDate(2026, 12, 17), QTime(9, 5, 3) };
};

TEST_F(Impresion, ListingLinesAreExact)
{
    filas(3);
    m_db->execute(QStringLiteral("UPDATE LST01 SET IMPORTE = 1234567.891 WHERE C010_NIF = 'NIF0003'"));
    NucleoLista lista(&m_vista);
    cargar(lista);
    lista.BeforeShow = [](kv::CollectionPtr& fila, QString& marca) {
        const std::int32_t n = fila->item(QStringLiteral("K_CLAVE")).toLong();
        if (n == 2)
            marca = QStringLiteral("@");
        else if (n == 3)
            marca = QStringLiteral("*X");
    };
    const kv::CollectionPtr registros = NucleoLista::colLeerRegistros(lista.recordset(), -1);
    const QStringList totales{ QStringLiteral(" importe ") };
    const QString regla(4 + 9 + 11 + 12 + 10 + 10, QLatin1Char('-'));
    const QString esperadas[] = {
        "B|" + regla,
        "B|" + QString(38, ' ') + "Fecha : 17/12/2026",
        "B|          LISTA DE DECLARANTES        Hora  :   09:05:03",
        "B|" + QString(38, ' ') + "Modelo:        347",
        "B|" + QString(38, ' ') + "Página:          1",
        "B|          " + QStringLiteral("DECLARANTE  B00000000").leftJustified(56, ' '),
        "B|",
        "B|" + regla,
        "B|      NIF       Nombre           Importe      Fecha",
        "B|" + regla,
        "B|",
        "N|   1.  NIF0001   NOMBRE 0001     1.234,50 01/02/2010",
        "N|   2.@ NIF0002   NOMBRE 0002     2.469,00 01/02/2010",
        "N|   3.* NIF0003   NOMBRE 0003 1.234.567,89 01/02/2010",
        "B|",
        "B|" + regla,
        "B|" + QString(28, ' ') + "1.238.271,39" + QString(11, ' '),
        "B|" + regla,
    };
    const QStringList obtenidas = lineas(lista, QStringLiteral("Lista de declarantes"), registros, &totales);
    ASSERT_EQ(obtenidas.size(), std::size(esperadas)) << obtenidas.join('\n').toStdString();
    for (int i = 0; i < obtenidas.size(); ++i)
        EXPECT_EQ(obtenidas[i].toStdString(), esperadas[i].toStdString()) << "line " << i;
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // Without a title no title block; without totals no totals block; an empty total is blank.
    const QStringList sinTitulo = lineas(lista, QString(), registros, nullptr);
    ASSERT_EQ(sinTitulo.size(), 7);
    EXPECT_EQ(sinTitulo[0], "B|" + regla);
    EXPECT_EQ(sinTitulo[1].toStdString(), std::string("B|      NIF       Nombre           Importe      Fecha"));
    const QStringList otros{ QStringLiteral("FECHA") };
    EXPECT_EQ(lineas(lista, QString(), registros, &otros).at(9), "B|     " + QString(4 + 9 + 11 + 12 + 10, ' '));
}

// A listing longer than a page: every page opens with the rules, the title block with its own
// page number and the column labels, and holds no more lines than the page does; a row or the
// totals block is never split from its page's header.
TEST_F(Impresion, EveryPageCarriesTheTitleTheLabelsAndItsNumber)
{
    filas(30);
    NucleoLista lista(&m_vista);
    cargar(lista);
    const QStringList totales{ QStringLiteral("IMPORTE") };
    const auto paginas = [&](int lineasPorPagina) {
        QList<QStringList> out;
        for (const auto& l : lista.lineasImpresion(QStringLiteral("Lista de declarantes"), QStringLiteral("Declarante"),
                 QStringLiteral("347"), NucleoLista::colLeerRegistros(lista.recordset(), -1), &totales, m_ahora,
                 lineasPorPagina)) {
            if (out.isEmpty() || l.nuevaPagina)
                out.append(QStringList());
            out.last() << l.texto;
        }
        return out;
    };
    // Header block: rule, date, title and time, model, page, subtitle, blank, rule, labels, rule, blank.
    const int cabecera = 11;
    const QList<QStringList> p = paginas(cabecera + 10);
    // 30 rows at 10 a page, then the four lines of totals on a page of their own.
    ASSERT_EQ(p.size(), 4);
    for (int i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(p[i].size(), cabecera + 10);
        EXPECT_TRUE(p[i][2].contains(QStringLiteral("LISTA DE DECLARANTES"))) << p[i][2].toStdString();
        EXPECT_TRUE(p[i][4].endsWith(QStringLiteral("Página: ") + QString::number(i + 1).rightJustified(10, ' ')))
            << p[i][4].toStdString();
        EXPECT_EQ(p[i][8].simplified(), QStringLiteral("NIF Nombre Importe Fecha"));
    }
    EXPECT_TRUE(p[1][cabecera].startsWith(QStringLiteral("  11. "))) << p[1][cabecera].toStdString();
    EXPECT_TRUE(p[2].last().startsWith(QStringLiteral("  30. "))) << p[2].last().toStdString();
    EXPECT_EQ(p[3].size(), cabecera + 4);
    // Not paged: a page too small for its header and one line, or no page height known.
    EXPECT_EQ(paginas(cabecera).size(), 1);
    EXPECT_EQ(paginas(0).size(), 1);
    EXPECT_EQ(paginas(0).first().size(), cabecera + 30 + 4);
}

// The print button sends the pages so to the printer: each page of the PDF has the title, the
// labels and its number, in the list's language.
TEST_F(Impresion, ThePrintedPagesCarryTheirHeadersInTheListsLanguage)
{
    if (!kvtest::havePdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    filas(150);
    for (const char* idioma : { "C", "E" }) {
        SCOPED_TRACE(idioma);
        kvtest::TempDir dir;
        kvw::PrinterObject impresora;
        const QString pdf = dir.file(QStringLiteral("lista.pdf"));
        ctrlLista l;
        imprimeEn(l, impresora, pdf);
        l.setIdioma(QString::fromLatin1(idioma));
        l.ConfigurarLista(QStringLiteral("LST01_ITEM"));
        l.BeforePrint = [&] {
            l.TipoImpresion = 1;
            l.strTituloImpresion = QStringLiteral("Lista de declarantes");
            l.strTituloModelo = QStringLiteral("347");
            l.intTamanoFuenteImpresion = 9;
        };
        l.CargarDatos(true, true);
        kvtest::boxes().pushAnswer(platform::vbYes);
        l.cmdImprimirLista_Click();
        QStringList paginas = kvtest::pdfText(pdf).split(QLatin1Char('\f'));
        paginas.removeIf([](const QString& p) { return p.trimmed().isEmpty(); });
        ASSERT_GE(paginas.size(), 2);
        const bool cas = QString::fromLatin1(idioma) == QLatin1String("C");
        const QString etiqueta = cas ? QStringLiteral("Página:") : QStringLiteral("Orria :");
        const QString columnas = cas ? QStringLiteral("NIF Nombre") : QStringLiteral("IFZ Izena");
        for (int i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE(i);
            const QString texto = paginas[i].simplified();
            EXPECT_TRUE(texto.contains(QStringLiteral("LISTA DE DECLARANTES"))) << texto.left(300).toStdString();
            EXPECT_TRUE(texto.contains(columnas)) << texto.left(300).toStdString();
            EXPECT_TRUE(texto.contains(etiqueta.simplified() + QLatin1Char(' ') + QString::number(i + 1)))
                << texto.left(300).toStdString();
        }
        EXPECT_TRUE(paginas.last().contains(QStringLiteral("150.")));
    }
}

TEST_F(Impresion, RowNumbersPastNineThousandNineHundredNinetyNinePrintWhole)
{
    filas(10001);
    NucleoLista lista(&m_vista);
    cargar(lista);
    const QStringList l = lineas(lista, QString(), NucleoLista::colLeerRegistros(lista.recordset(), -1), nullptr);
    ASSERT_EQ(l.size(), 4 + 10001);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("B|       NIF"))) << l[1].toStdString();
    EXPECT_TRUE(l[4].startsWith(QStringLiteral("N|    1.  NIF0001"))) << l[4].toStdString();
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("N|10001.  NIF10001"))) << l.last().toStdString();
    EXPECT_EQ(l[0].size() - 2, l[1].size() - 2 + 5);
}

TEST_F(Impresion, PrintButtonAsksFirst)
{
    filas(3);
    kvtest::TempDir dir;
    kvw::PrinterObject impresora;
    const QString pdf = dir.file(QStringLiteral("lista.pdf"));
    ctrlLista l;
    imprimeEn(l, impresora, pdf);
    l.ConfigurarLista(QStringLiteral("LST01_ITEM"));
    int antesDeImprimir = 0;
    int filasVistas = 0;
    l.BeforePrint = [&] {
        ++antesDeImprimir;
        l.strTituloImpresion = QStringLiteral("Lista de declarantes");
        l.intTamanoFuenteImpresion = 9;
    };
    // Without an open query nothing is asked.
    l.cmdImprimirLista_Click();
    EXPECT_EQ(antesDeImprimir, 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    l.CargarDatos(true, true);
    // The program's windows carry their own titles only: the print names the application after
    // its listing while it runs, and puts the program's way back.
    kvw::InstalarTitulosVentanas();
    QString tituloDurante;
    l.BeforeShow = [&](kv::CollectionPtr&, QString&) {
        ++filasVistas;
        tituloDurante = QGuiApplication::applicationDisplayName();
    };
    const QString titulo = QGuiApplication::applicationDisplayName();
    EXPECT_EQ(titulo, QString());
    kvtest::boxes().pushAnswer(platform::vbNo);
    l.cmdImprimirLista_Click();
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Va a imprimir los datos. ¿Está Vd. seguro?"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Lista de declarantes"));
    EXPECT_EQ(filasVistas, 0);
    EXPECT_FALSE(QFileInfo::exists(pdf));

    kvtest::boxes().pushAnswer(platform::vbYes);
    l.cmdImprimirLista_Click();
    EXPECT_EQ(filasVistas, 3);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(tituloDurante, QStringLiteral("Lista de declarantes"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), titulo);
    EXPECT_EQ(kvtest::boxes().count(), 2) << cajas();
}

// With a printer installed beside the PDF printer, the user chooses where the listing goes: the
// current printer is preselected, Cancel prints nothing, the PDF printer writes a new file and
// names it, a printer that is gone is said in a box; in the list's language.
TEST_F(Impresion, ThePrinterIsChosenWhenThereIsMoreThanOne)
{
    filas(3);
    kvtest::TempDir dir;
    kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
    const auto pdfs = [&] { return QDir(dir.file(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files); };
    kvw::PrinterObject impresora;
    ctrlLista l;
    l.impresora = &impresora;
    l.impresoras = [] { return QStringList{QStringLiteral("Oficina"), QStringLiteral("PDF")}; };
    l.setBDRead(m_db);
    l.setBDWrite(m_db);
    l.ConfigurarLista(QStringLiteral("LST01_ITEM"));
    l.BeforePrint = [&] { l.strTituloImpresion = QStringLiteral("Lista de declarantes"); };
    l.CargarDatos(true, true);

    QStringList ofrecidas;
    QString preseleccionada, titulo;
    const auto responder = [&](const QString& eleccion, bool aceptar, const QString& foto) {
        l.mostrarImpresora = [=, &ofrecidas, &preseleccionada, &titulo](kvw::DialogoImpresora& d) {
            ofrecidas.clear();
            for (int i = 0; i < d.cboImpresoras()->count(); ++i)
                ofrecidas << d.cboImpresoras()->itemText(i);
            preseleccionada = d.strImpresora();
            titulo = d.windowTitle();
            if (!foto.isEmpty()) {
                EXPECT_TRUE(kvtest::saveScreen(d, foto));
            }
            d.cboImpresoras()->setCurrentText(eleccion);
            aceptar ? d.accept() : d.reject();
        };
    };

    // Cancel: nothing printed, nothing said after the question.
    responder(QStringLiteral("PDF"), false, QStringLiteral("DialogoImpresora"));
    kvtest::boxes().pushAnswer(platform::vbYes);
    l.cmdImprimirLista_Click();
    EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("Oficina"), QStringLiteral("PDF")}));
    EXPECT_EQ(preseleccionada, QStringLiteral("PDF"));
    EXPECT_EQ(titulo, QStringLiteral("Imprimir"));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 1) << cajas();

    // The PDF printer: a new file each time, named to the user.
    for (int vez = 1; vez <= 2; ++vez) {
        responder(QStringLiteral("PDF"), true, QString());
        kvtest::boxes().pushAnswer(platform::vbYes);
        l.cmdImprimirLista_Click();
        ASSERT_EQ(pdfs().size(), vez);
        EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("Se ha impreso en el fichero PDF:")))
            << cajas();
        EXPECT_TRUE(kvtest::boxes().last().text.endsWith(impresora.ultimoPdf())) << cajas();
    }

    // In Basque; a printer that is no longer there prints nothing and says so.
    kvtest::boxes().clear();
    l.setIdioma(QStringLiteral("EUS"));
    responder(QStringLiteral("Oficina"), true, QStringLiteral("DialogoImpresora_eus"));
    kvtest::boxes().pushAnswer(platform::vbYes);
    l.cmdImprimirLista_Click();
    EXPECT_EQ(titulo, QStringLiteral("Inprimatu"));
    EXPECT_EQ(pdfs().size(), 2);
    ASSERT_EQ(kvtest::boxes().count(), 2) << cajas();
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Ezin da inprimagailu honetan inprimatu: Oficina"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    kvw::setCarpetaPdf({});
}

} // namespace
} // namespace listtest
