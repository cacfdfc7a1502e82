// XML page data: value conversions by box type, element and bookmark lines, annex pages, and the
// lines a file-mode job hands to the common-format data file.
#include "F_PROCESADOR_DOC.h"
#include "FicheroFormatoComun.h"
#include "PrintFixture.h"
#include "RegistrosImpresion.h"
#include "XMLPagina.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;
using printtest::procesadorIniciado;

namespace {

// A common-format data file that records lines and list data; box 99 has no place in the common
// format and box 50 is an integer box whose bad values become "0".
class FicheroGrabado : public IFicheroFormatoComun {
public:
    QStringList escritas;
    QMap<QString, QStringList> listas;
    QString bd;
    bool creado = false;
    bool cerrado = false;

    void strBD(const QString& ruta) override { bd = ruta; }
    bool booCrear(const QString&, const kv::CollectionPtr&) override { return creado = true; }
    bool booEscribirColeccion(const kv::CollectionPtr& lineas) override
    {
        for (const kv::Variant& l : *lineas)
            escritas << l.toString();
        return true;
    }
    bool booCerrar() override { return cerrado = true; }
    void ConversionOrvalia_Comun(qint32 partida, qint32 secuencia, qint32& partidaComun, qint32& secuenciaComun,
                                 QString& tipoComun, QString& valorError) override
    {
        partidaComun = partida == 99 ? -1 : partida + 1000;
        secuenciaComun = secuencia;
        if (partida == 50) {
            tipoComun = QStringLiteral("ENT");
            valorError = QStringLiteral("0");
        }
    }
    bool booListaRegistrada(const QString& lista) override { return listas.contains(lista); }
    bool booAgregarDatosLista(const QString& lista, const kv::CollectionPtr& lineas) override
    {
        for (const kv::Variant& l : *lineas)
            listas[lista] << l.toString();
        return true;
    }
};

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

// A page of fields written through the writer with the recording common-format file.
class XMLPaginaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
        EstablecerFabricaFicheroFormatoComun([this] { return fichero; });
        doc = std::make_shared<F_PROCESADOR_DOC>();
        pi->EstablecerSalida(ClsProcesadorImpresion::ModoFichero, doc);
        ASSERT_TRUE(doc->booIniciarDOC(strCrearCarpetaTrabajo(), "A", "R", 1, *pi, dir.file("DATOS.XML"), {}));
        EXPECT_TRUE(fichero->creado);
        EXPECT_EQ(fichero->bd, pi->objDtbImpresos()->path());
    }
    void TearDown() override
    {
        doc->Cerrar();
        EstablecerFabricaFicheroFormatoComun({});
    }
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
    ProcesadorPtr pi;
    std::shared_ptr<FicheroGrabado> fichero = std::make_shared<FicheroGrabado>();
    std::shared_ptr<F_PROCESADOR_DOC> doc;
};

TEST_F(XMLPaginaTest, PageLinesElementsAndBookmarks)
{
    pagina("P1", "");
    campo(0, "IM", "1,00");                     // no box number, no list: nothing
    campo(3, "IM", "1.234,56");                 // an element
    campo(99, "TX", "fuera");                   // no place in the common format: nothing
    campo(50, "N0", "12A");                     // an integer box with a letter: the error value
    campo(4, "TX", "GARCIA & HIJOS <SL>");      // escaped once
    campo(21, "TX", "fila 1", "S", "LST1", "", 1);    // list data: a bookmark, the element to the registry
    campo(22, "TX", "fila 2", "S", "lst1", "", 2);    // same list: no second bookmark
    campo(23, "TX", "suelto", "", "LST1");             // grouped but not marked: dropped
    campo(24, "TX", "no agrupar", "S", "L2", "NO_AGRUPAR", 5); // written into the page
    campo(25, "TX", "tfi", "S", "OTRA", "TFI PONER_SECUENCIA_CERO", 5);
    doc->NuevaPagina();

    QStringList esperadas = {QStringLiteral("   <PAGINA NUM=''>")};
    esperadas << elemento(1003, 2, "123456", "IMP") << elemento(1050, 2, "0", "ENT")
              << elemento(1004, 2, "GARCIA &amp; HIJOS &lt;SL&gt;", "TXT")
              << QStringLiteral(">>>LIST-BOOKMARK<<<LST1") << elemento(1024, 5, "no agrupar", "TXT")
              << QStringLiteral(">>>LIST-BOOKMARK<<<TFI") << QStringLiteral("   </PAGINA>");
    EXPECT_EQ(fichero->escritas, esperadas);
    EXPECT_EQ(fichero->listas.value("LST1"), elemento(1021, 1, "fila 1", "TXT") + elemento(1022, 2, "fila 2", "TXT"));
    EXPECT_EQ(fichero->listas.value("TFI"), elemento(1025, 0, "tfi", "TXT"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // An annex page adds no page lines, only bookmarks of lists met for the first time; a page
    // whose lines would be its two tags writes nothing.
    fichero->escritas.clear();
    pagina("anx", "9");
    campo(3, "IM", "5");
    campo(21, "TX", "fila 3", "S", "LST1", "", 3);
    campo(26, "TX", "nueva", "S", "LST3", "", 1);
    doc->NuevaPagina();
    EXPECT_TRUE(fichero->escritas.isEmpty()); // one bookmark line only: not written
    pagina("ANX", "9");
    campo(27, "TX", "a", "S", "LST4", "", 1);
    campo(28, "TX", "b", "S", "LST5", "", 1);
    campo(29, "TX", "c", "S", "LST6", "", 1);
    doc->NuevaPagina();
    pagina("P3", "3");
    campo(0, "TX", "nada");
    doc->FinDocumento();
    EXPECT_EQ(fichero->escritas, QStringList({">>>LIST-BOOKMARK<<<LST4", ">>>LIST-BOOKMARK<<<LST5",
                                              ">>>LIST-BOOKMARK<<<LST6"}));
    EXPECT_EQ(fichero->listas.value("LST1").size(), 24);
    EXPECT_TRUE(fichero->cerrado);
}

TEST_F(XMLPaginaTest, AFieldThatDoesNotConvertFailsItsPage)
{
    pagina("P1", "1");
    campo(3, "FE", "1/2/09");
    campo(4, "TX", "después");
    EXPECT_FALSE(doc->booGuardarPagina());
    EXPECT_TRUE(fichero->escritas.isEmpty());
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().boxes().first().text.startsWith(QStringLiteral("Error al generar partida XML")));
}

} // namespace
