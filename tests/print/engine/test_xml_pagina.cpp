// XML page data: value conversions by box type, element and bookmark lines, annex pages, and the
// lines a file-mode job hands to the common-format data file.
#include "F_PROCESADOR_DOC.h"
#include "clsFicFC_XML.h"
#include "PrintFixture.h"
#include "RegistrosImpresion.h"
#include "XMLPagina.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;
using printtest::procesadorIniciado;

namespace {

// The data file's lines as written so far (the writer flushes each page).
QStringList lineasEscritas(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList r = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// Every line of a registered list's boxes, in order.
QStringList lineasLista(const clsInfoListasXML& listas, const char* lista)
{
    QStringList r;
    for (const kv::CollectionPtr& p : listas.colDatosLista(QString::fromLatin1(lista)))
        for (const kv::Variant& l : *p)
            r << l.toString();
    return r;
}

TEST(XMLConversion, ValuesByBoxType)
{
    const struct {
        const char* tipo;
        const char* valor;
        const char* tipoXML;
        const char* valorXML;
    } casos[] = {
        {"im", "  -1.234,56 ", "IMP", "-123456"},
        {"IM", "1.234", "IMP", "1234"},
        {"N3", "1.234,567", "DEC", "1234.567"},
        {"PR", "12,5", "PCT", "12.5"},
        {"N0", "1.234", "ENT", "1234"},
        {"EP", "A 12 B", "TXT", "A12B"},
        {"TX", " A 12 B ", "TXT", "A 12 B"},
        {"MR", "X", "MAR", "X"},
        {"FE", "01/02/2009", "FEC", "20090201"},
        {"FE", "01-02-2009", "FEC", "20090201"},
        {"FE", "01022009", "FEC", "20090201"},
        {"FE", "ABCDEFGH", "FEC", "EFGHCDAB"},
        {"FE", "", "FEC", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.valor);
        QString tipo;
        QString valor;
        EXPECT_TRUE(booConversionValorTipoXML(QString::fromLatin1(c.tipo), QString::fromLatin1(c.valor), tipo, valor));
        EXPECT_EQ(tipo, QString::fromLatin1(c.tipoXML));
        EXPECT_EQ(valor, QString::fromLatin1(c.valorXML));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    QString tipo;
    QString valor;
    EXPECT_FALSE(booConversionValorTipoXML(QStringLiteral("fe"), QStringLiteral(" 1/2/09"), tipo, valor));
    EXPECT_EQ(tipo, QStringLiteral("FEC"));
    EXPECT_EQ(valor, QStringLiteral("1/2/09"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al generar partida XML: Valor incorrecto en partida "
                                                          "tipo fecha.\r\n\r\nValor:  1/2/09\r\n\r\nTipo:  FE"));
    EXPECT_FALSE(booConversionValorTipoXML(QStringLiteral(" zz "), QStringLiteral("1"), tipo, valor));
    EXPECT_TRUE(tipo.isEmpty() && valor.isEmpty());
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al generar partida XML: Tipo de partida desconocido."
                                                          "\r\n\r\nValor: 1\r\n\r\nTipo:  ZZ"));
}

// A page of fields written through the writer into its common-format data file.
class XMLPaginaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
        doc = std::make_shared<F_PROCESADOR_DOC>();
        pi->EstablecerSalida(ClsProcesadorImpresion::ModoFichero, doc);
        ASSERT_TRUE(doc->booIniciarDOC(strCrearCarpetaTrabajo(), "A", "R", 1, *pi, datos,
                                       printtest::valoresCompletos()));
        fichero = doc->objFicheroFtoComun();
        ASSERT_TRUE(fichero && fichero->booAbierto());
        EXPECT_EQ(fichero->strFicheroDatos(), datos);
        EXPECT_EQ(fichero->strBD(), pi->objDtbImpresos()->path());
    }
    void TearDown() override { doc->Cerrar(); }
    void pagina(const char* identificativo, const char* numFtoComun)
    {
        doc->booCargarPreimpreso("X.WMF", "1", "D", "V", "", QString::fromLatin1(identificativo),
                                 QString::fromLatin1(numFtoComun));
    }
    void campo(qint32 numero, const char* tipo, const char* valor, const char* marca = "", const char* lista = "",
               const char* opciones = "", qint32 secuencia = 2)
    {
        doc->booImprimirValor(100, 200, QString::fromUtf8(valor), "TXT", "7", secuencia, numero,
                              QString::fromLatin1(tipo), QString::fromLatin1(marca), QString::fromLatin1(lista), "DETALLE",
                              QString::fromLatin1(opciones));
    }
    static QStringList elemento(int codigo, int secuencia, const char* valor, const char* tipo)
    {
        return {QStringLiteral("   <PARTIDA>"),
                QStringLiteral("      <CODIGO>%1</CODIGO>").arg(codigo),
                QStringLiteral("      <SECUENCIA>%1</SECUENCIA>").arg(secuencia),
                QStringLiteral("      <VALOR>%1</VALOR>").arg(QString::fromUtf8(valor)),
                QStringLiteral("      <TIPO>%1</TIPO>").arg(QString::fromLatin1(tipo)),
                QStringLiteral("      <PX>100</PX>"),
                QStringLiteral("      <PY>200</PY>"),
                QStringLiteral("   </PARTIDA>")};
    }
    kvtest::TempDir dir;
    const QString datos = dir.file(QStringLiteral("DATOS.XML"));
    ProcesadorPtr pi;
    std::shared_ptr<F_PROCESADOR_DOC> doc;
    clsFicFC_XML* fichero = nullptr;
};

TEST_F(XMLPaginaTest, PageLinesElementsAndBookmarks)
{
    pagina("P1", "");
    campo(0, "IM", "1,00");                     // no box number, no list: nothing
    campo(3, "IM", "1.234,56");                 // an element, its number kept (no conversion row)
    campo(1700, "TX", "conv", "", "", "", 0);   // converted: sequence 0 becomes 1
    campo(-7, "TX", "fuera", "S", "L9", "NO_AGRUPAR"); // no place in the common format: nothing
    campo(6000, "N0", "12A");                   // an integer box with a letter: the error value
    campo(4, "TX", "GARCIA & HIJOS <SL>");      // escaped once
    campo(21, "TX", "fila 1", "S", "LST1", "", 1);    // list data: a bookmark, the element to the registry
    campo(22, "TX", "fila 2", "S", "lst1", "", 2);    // same list: no second bookmark
    campo(23, "TX", "suelto", "", "LST1");             // grouped but not marked: dropped
    campo(24, "TX", "no agrupar", "S", "L2", "NO_AGRUPAR", 5); // written into the page
    campo(25, "TX", "tfi", "S", "OTRA", "TFI PONER_SECUENCIA_CERO", 5);
    doc->NuevaPagina();

    QStringList esperadas = {QStringLiteral("   <PAGINA NUM=''>")};
    esperadas << elemento(3, 2, "123456", "IMP") << elemento(1700, 1, "conv", "TXT") << elemento(6000, 2, "0000", "ENT")
              << elemento(4, 2, "GARCIA &amp; HIJOS &lt;SL&gt;", "TXT")
              << QStringLiteral(">>>LIST-BOOKMARK<<<LST1") << elemento(24, 5, "no agrupar", "TXT")
              << QStringLiteral(">>>LIST-BOOKMARK<<<TFI") << QStringLiteral("   </PAGINA>");
    EXPECT_EQ(lineasEscritas(datos), esperadas);
    const clsInfoListasXML& listas = *fichero->objInfoListasXML();
    EXPECT_EQ(lineasLista(listas, "LST1"), elemento(21, 1, "fila 1", "TXT") + elemento(22, 2, "fila 2", "TXT"));
    EXPECT_EQ(lineasLista(listas, "TFI"), elemento(25, 0, "tfi", "TXT"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // An annex page adds no page lines, only bookmarks of lists met for the first time; a page
    // whose lines would be its two tags writes nothing.
    pagina("anx", "9");
    campo(3, "IM", "5");
    campo(21, "TX", "fila 3", "S", "LST1", "", 3);
    campo(26, "TX", "nueva", "S", "LST3", "", 1);
    doc->NuevaPagina();
    EXPECT_EQ(lineasEscritas(datos), esperadas); // one bookmark line only: not written
    pagina("ANX", "9");
    campo(27, "TX", "a", "S", "LST4", "", 1);
    campo(28, "TX", "b", "S", "LST5", "", 1);
    campo(29, "TX", "c", "S", "LST6", "", 1);
    doc->NuevaPagina();
    esperadas << QStringLiteral(">>>LIST-BOOKMARK<<<LST4") << QStringLiteral(">>>LIST-BOOKMARK<<<LST5")
              << QStringLiteral(">>>LIST-BOOKMARK<<<LST6");
    EXPECT_EQ(lineasEscritas(datos), esperadas);
    EXPECT_EQ(lineasLista(listas, "LST1").size(), 24);

    // The end of the document completes the file: the bookmarks are replaced by their lists and
    // the whole is wrapped into the transmission file.
    pagina("P3", "3");
    campo(0, "TX", "nada");
    doc->FinDocumento();
    EXPECT_FALSE(fichero->booAbierto());
    const QStringList final = lineasEscritas(datos);
    ASSERT_FALSE(final.isEmpty());
    EXPECT_EQ(final.first(), QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
    EXPECT_FALSE(final.join(QLatin1Char('\n')).contains(QStringLiteral("LIST-BOOKMARK")));
    EXPECT_TRUE(final.contains(QString(12, QLatin1Char(' ')) + QStringLiteral("      <VALOR>fila 3</VALOR>")));
    EXPECT_FALSE(listas.booListaRegistrada(QStringLiteral("LST1")));
    EXPECT_TRUE(listas.booListaRegistrada(QStringLiteral("LST3"))); // its bookmark never reached the file
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(XMLPaginaTest, AFieldThatDoesNotConvertFailsItsPage)
{
    pagina("P1", "1");
    campo(3, "FE", "1/2/09");
    campo(4, "TX", "después");
    EXPECT_FALSE(doc->booGuardarPagina());
    EXPECT_TRUE(lineasEscritas(datos).isEmpty());
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().boxes().first().text.startsWith(QStringLiteral("Error al generar partida XML")));
}

} // namespace
