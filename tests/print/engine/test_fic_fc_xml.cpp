// The common-format data file: its life (create, write, close, copy), the page pass with the
// generated reinvestment boxes, the passes run on closing, and a whole file-mode print job whose
// final transmission file is compared byte for byte.
#include "ClsProcesadorImpresion.h"
#include "LineasFormatoComun.h"
#include "PrintFixture.h"
#include "TestSupport.h"
#include "clsFicFC_XML.h"
#include "clsGenDatRein.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using giix::clsFicFC_XML;
using giix::clsGenDatRein;

namespace {

QByteArray leerFicFc(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList lineasFicFc(const QString& ruta)
{
    QStringList r = QString::fromLatin1(leerFicFc(ruta)).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

void escribir(const QString& ruta, const QStringList& l)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& x : l)
        f.write(x.toLatin1() + "\r\n");
}

// The eight lines of a box in the data file.
QStringList caja(qint32 codigo, const QString& valor = QStringLiteral("1"), const QString& tipo = QStringLiteral("IMP"),
                 const QString& secuencia = QStringLiteral("0"), const QString& pos = QStringLiteral("100"))
{
    using namespace giix::fc;
    return {strInicioPartida(),
            strElementoPartida(QStringLiteral("CODIGO"), QString::number(codigo)),
            strElementoPartida(QStringLiteral("SECUENCIA"), secuencia),
            strElementoPartida(QStringLiteral("VALOR"), valor),
            strElementoPartida(QStringLiteral("TIPO"), tipo),
            strElementoPartida(QStringLiteral("PX"), pos),
            strElementoPartida(QStringLiteral("PY"), pos),
            strFinPartida()};
}

// The same box as the print engine hands it to the list data: its lines, five of them keyed.
kv::CollectionPtr cajaLista(qint32 codigo)
{
    auto c = kv::Collection::create();
    const QStringList l = caja(codigo);
    const char* claves[] = {"", "CODIGO", "SECUENCIA", "VALOR", "TIPO", "PX", "PY", ""};
    for (int i = 0; i < 8; ++i)
        c->add(l[i], QLatin1String(claves[i]));
    return c;
}

// A generated box: sequence and position 0.
QStringList generada(qint32 codigo, const char* valor, const char* tipo)
{
    return caja(codigo, QString::fromLatin1(valor), QString::fromLatin1(tipo), QStringLiteral("0"), QStringLiteral("0"));
}

QStringList pagina(const QString& num, const QStringList& cuerpo)
{
    return QStringList{giix::fc::strInicioPagina(num)} + cuerpo + QStringList{giix::fc::strFinPagina()};
}

// The box's lines as the page pass hands them over: trimmed, without the box tags.
QStringList recortadas(const QStringList& l)
{
    QStringList r;
    for (qsizetype i = 1; i + 1 < l.size(); ++i)
        r << l[i].trimmed();
    return r;
}

TEST(GenDatRein, ElementLines)
{
    const struct {
        const char* linea;
        const char* nombre;
        const char* valor;
    } casos[] = {
        {"<CODIGO>1815</CODIGO>", "CODIGO", "1815"},
        {"      <codigo> 1815 </codigo>", "CODIGO", "1815 "},
        {"<VALOR></VALOR>", "VALOR", ""},
        {"<VALOR>Hasta 31-12-1983</VALOR>", "VALOR", "Hasta 31-12-1983"},
        {"</PARTIDA>", "/PARTIDA", ""},
        {"sin etiqueta", "", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        QString nombre, valor;
        clsGenDatRein::LeerElemento(QString::fromLatin1(c.linea), nombre, valor);
        EXPECT_EQ(nombre, QString::fromLatin1(c.nombre));
        EXPECT_EQ(valor, QString::fromLatin1(c.valor));
    }
}

TEST(GenDatRein, SourceBoxesGenerateTheirYearOncePerPage)
{
    const struct {
        const char* nombre;
        QList<qint32> cajas; // the boxes of one page, in order
        QList<QStringList> generadas; // after each box
    } casos[] = {
        {"not a source", {1700, 1813, 1976}, {{}, {}, {}}},
        {"generated boxes are no sources", {1814, 1817, 1820, 1823, 1964, 1967}, {{}, {}, {}, {}, {}, {}}},
        {"first block",
         {1815},
         {generada(1814, "Hasta 31-12-1983", "TXT") + generada(1817, "2.231", "PCT")}},
        {"two sources of one block: once, after the first",
         {1822, 1821, 1824, 1825},
         {generada(1820, "1984", "TXT") + generada(1823, "2.027", "PCT"), {}, {}, {}}},
        {"last block", {1969}, {generada(1964, "2008", "TXT") + generada(1967, "1.000", "PCT")}},
        {"two blocks on one page",
         {1946 + 5, 1958 + 1},
         {generada(1946, "2005", "TXT") + generada(1949, "1.076", "PCT"),
          generada(1958, "2007", "TXT") + generada(1961, "1.032", "PCT")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        clsGenDatRein g;
        for (qsizetype i = 0; i < c.cajas.size(); ++i) {
            QStringList salida;
            g.ControlDatosReinvesion(recortadas(caja(c.cajas[i])), salida);
            EXPECT_EQ(salida, c.generadas[i]) << "box " << c.cajas[i];
        }
    }
    // A new page generates again; a box without its number generates nothing.
    clsGenDatRein g;
    QStringList salida;
    g.ControlDatosReinvesion(recortadas(caja(1815)), salida);
    g.ClearRegistroPagina();
    salida.clear();
    g.ControlDatosReinvesion(recortadas(caja(1816)), salida);
    EXPECT_EQ(salida.size(), 16);
    salida.clear();
    g.ClearRegistroPagina();
    g.ControlDatosReinvesion({QStringLiteral("<VALOR>1815</VALOR>")}, salida);
    EXPECT_TRUE(salida.isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The page pass on prepared data files.
TEST(FicFC_XML, PagePass)
{
    const QStringList p25a = pagina("25", caja(2000, "A") + caja(4170, "T1"));
    const QStringList p25b = pagina("25", caja(2000, "B") + caja(1815));
    const QStringList p02 = pagina("02", caja(1815) + caja(1816));
    const QStringList p02Generada = pagina("02", caja(1815) + generada(1814, "Hasta 31-12-1983", "TXT") +
                                                     generada(1817, "2.231", "PCT") + caja(1816));
    const struct {
        const char* nombre;
        qint32 numero;
        QStringList entrada;
        QStringList salida;
    } casos[] = {
        {"later copies of page 25 go", 25, pagina("01", caja(1)) + p25a + p25b + pagina("25", {}) + pagina("26", caja(3)),
         pagina("01", caja(1)) + p25a + pagina("26", caja(3))},
        {"page 25 once", 25, pagina("01", caja(1)) + p25a, pagina("01", caja(1)) + p25a},
        {"no page 25", 25, pagina("01", caja(1)) + pagina("26", caja(2)), pagina("01", caja(1)) + pagina("26", caja(2))},
        {"page 250 is not page 25", 25, p25a + pagina("250", caja(5)) + pagina("250", caja(6)),
         p25a + pagina("250", caja(5)) + pagina("250", caja(6))},
        {"page 5 with and without its leading zero", 5, pagina("05", caja(1)) + pagina("5", caja(2)) + pagina("15", caja(3)),
         pagina("05", caja(1)) + pagina("15", caja(3))},
        {"a box of a removed copy generates nothing; the page record is cleared at its end", 25,
         pagina("25", caja(1815)) + pagina("25", caja(1816)) + p02,
         pagina("25", caja(1815) + generada(1814, "Hasta 31-12-1983", "TXT") + generada(1817, "2.231", "PCT")) +
             p02Generada},
        {"the same source on two pages generates on each", 25, p02 + p02, p02Generada + p02Generada},
    };
    kvtest::TempDir dir;
    const QString ruta = dir.file(QStringLiteral("DATOS.TXT"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(ruta, c.entrada);
        EXPECT_TRUE(clsFicFC_XML::booEliminarSegundasPaginasTFI(ruta, c.numero));
        EXPECT_EQ(lineasFicFc(ruta), c.salida);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"DATOS.TXT"}));

    EXPECT_FALSE(clsFicFC_XML::booEliminarSegundasPaginasTFI(dir.file(QStringLiteral("NO_HAY.TXT")), 25));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booEliminarSegundasPaginasTFI"));
}

TEST(FicFC_XML, LifeOfTheDataFile)
{
    kvtest::TempDir dir;
    auto& cajas = kvtest::boxes();
    const QString ruta = dir.file(QStringLiteral("DATOS.TXT"));
    QString temporal;
    {
        clsFicFC_XML f;
        EXPECT_TRUE(f.booCerrar()); // never opened
        EXPECT_TRUE(f.booEscribirColeccion({}));
        EXPECT_FALSE(f.booEscribirRegistro(QStringLiteral("x")));
        EXPECT_EQ(cajas.last().text, QStringLiteral("No se puede escribir en el archivo ya que no está abierto."));
        EXPECT_FALSE(f.booCopiar(dir.file(QStringLiteral("C.XML"))));
        EXPECT_EQ(cajas.last().text, QStringLiteral("No se encuentra el archivo ''"));

        auto valores = printtest::valoresCompletos();
        ASSERT_TRUE(f.booCrear(ruta, valores));
        EXPECT_EQ(f.objGeneradorFtoComun()->colValoresObjetoPropiedad, valores);
        auto l = kv::Collection::create();
        l->add(QStringLiteral("   <PAGINA NUM='01'>"));
        l->add(QStringLiteral("   </PAGINA>"));
        EXPECT_TRUE(f.booEscribirColeccion(l));
        cajas.clear();
        EXPECT_FALSE(f.booCrear(dir.file(QStringLiteral("OTRO.TXT")), valores));
        EXPECT_EQ(cajas.last().text, QStringLiteral("No puede utilizar este objeto sin cerrar previamente."));
        EXPECT_TRUE(f.booAbierto());
        EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("OTRO.TXT"))));
        EXPECT_FALSE(f.booCopiar(dir.file(QStringLiteral("C.XML"))));
        EXPECT_EQ(cajas.last().text, QStringLiteral("No se puede copiar el archivo ya que se encuentra abierto.\r\n\r\n"
                                                    "Fichero: '") + ruta + QStringLiteral("'."));

        // A character the file's code page cannot hold is a write error, never a "?".
        EXPECT_FALSE(f.booEscribirRegistro(QStringLiteral("Ł")));
        EXPECT_TRUE(cajas.last().text.startsWith(QStringLiteral("Error de escritura en fichero.\r\n\r\nFichero: '") + ruta
                                                 + QStringLiteral("'.\r\n\r\nError:   '")));
        EXPECT_TRUE(cajas.last().text.endsWith(QStringLiteral("'.\r\n\r\nRegistro: 'Ł'.")));
        EXPECT_TRUE(f.booEscribirRegistro(QStringLiteral("Peña")));
        EXPECT_EQ(leerFicFc(ruta).toHex(' ').toStdString(), QByteArray("   <PAGINA NUM='01'>\r\n   </PAGINA>\r\nPe\xf1" "a\r\n").toHex(' ').toStdString());

        cajas.clear();
        EXPECT_TRUE(f.booCerrar());
        EXPECT_EQ(cajas.count(), 0);
        EXPECT_TRUE(leerFicFc(ruta).startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<ENVIO>"));
        EXPECT_TRUE(f.booCerrar()); // closed already: nothing happens
        EXPECT_TRUE(f.booCopiar(dir.file(QStringLiteral("C.XML"))));
        EXPECT_EQ(leerFicFc(dir.file(QStringLiteral("C.XML"))), leerFicFc(ruta));

        // An empty name makes a temporary file, deleted with the object.
        ASSERT_TRUE(f.booCrear(QString(), valores));
        temporal = f.strFicheroDatos();
        EXPECT_TRUE(QFileInfo(temporal).fileName().startsWith(QStringLiteral("GII")));
        EXPECT_TRUE(QFileInfo::exists(temporal));
    }
    EXPECT_FALSE(QFileInfo::exists(temporal));
    EXPECT_TRUE(QFileInfo::exists(ruta)); // a named file stays

    clsFicFC_XML f;
    EXPECT_FALSE(f.booCrear(dir.file(QStringLiteral("NO_HAY/DATOS.TXT")), {}));
    EXPECT_EQ(cajas.last().title, QStringLiteral("booCrear"));
    EXPECT_FALSE(f.booAbierto());
}

// Closing runs the passes in order and stops at the first that fails, which leaves the file as
// the pass before it left it.
TEST(FicFC_XML, AFailedPassLeavesTheFileAsThePreviousOneLeftIt)
{
    kvtest::TempDir dir;
    const QString ruta = dir.file(QStringLiteral("DATOS.TXT"));
    const QStringList impresas = pagina("01", QStringList{">>>LIST-BOOKMARK<<<L1"} + caja(1)) +
                                 pagina("25", caja(2)) + pagina("25", caja(3)) + pagina("02", QStringList{">>>LIST-BOOKMARK<<<L2"});
    auto escribirTodo = [&](clsFicFC_XML& f) {
        auto l = kv::Collection::create();
        for (const QString& x : impresas)
            l->add(x);
        return f.booEscribirColeccion(l);
    };
    {
        // L2 has no data: the list pass fails and the file stays as printed.
        clsFicFC_XML f;
        ASSERT_TRUE(f.booCrear(ruta, printtest::valoresCompletos()));
        ASSERT_TRUE(escribirTodo(f));
        f.objInfoListasXML()->booAgregarDatosLista(QStringLiteral("L1"), cajaLista(7));
        kvtest::boxes().clear();
        EXPECT_FALSE(f.booCerrar());
        EXPECT_EQ(lineasFicFc(ruta), impresas);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booGenerarDatosListas"));
    }
    {
        // A header value missing: the generator fails; the list and page passes stay done.
        clsFicFC_XML f;
        auto valores = printtest::valoresCompletos();
        valores->collection(QStringLiteral("CABECERA"))->remove(QStringLiteral("NUM_CTA"));
        f.strBD(printtest::crearBaseDefiniciones(dir, {})->path());
        ASSERT_TRUE(f.booCrear(ruta, valores));
        ASSERT_TRUE(escribirTodo(f));
        f.objInfoListasXML()->booAgregarDatosLista(QStringLiteral("L1"), cajaLista(7));
        f.objInfoListasXML()->booAgregarDatosLista(QStringLiteral("L2"), cajaLista(8));
        kvtest::boxes().clear();
        EXPECT_FALSE(f.booCerrar());
        EXPECT_EQ(lineasFicFc(ruta), pagina("01", caja(7, "1", "IMP", "1") + caja(1)) + pagina("25", caja(2)) +
                                    pagina("02", caja(8, "1", "IMP", "1")));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_TRUE(kvtest::boxes().last().text.contains(QStringLiteral("NUM_CTA")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("DATOS")), QStringList({"DATOS.TXT"}));
}

// A whole print job in file mode: a data page, a reinvestment page printed twice, the TFI list
// spilling over three copies of page 25 and a detail list over two copies of page 26.
TEST(FicFC_XML, APrintJobGivesTheTransmissionFile)
{
    using printtest::valores;
    kvtest::TempDir dir;
    const auto maestro =
        printtest::procesadorIniciado(dir, printtest::crearBaseDefiniciones(dir, {"ftocomun.sql"}), QStringLiteral("FC"));
    ASSERT_TRUE(maestro);
    const QString ruta = dir.file(QStringLiteral("FC.XML"));
    const giix::ProcesadorPtr pi =
        maestro->objProcesadorImpresion_ModoFichero("A", "R", false, ruta, printtest::valoresCompletos());
    ASSERT_TRUE(pi);
    giix::clsFicFC_XML* fichero = pi->frmProcesadorDOC()->objFicheroFtoComun();
    ASSERT_TRUE(fichero);
    fichero->objGeneradorFtoComun()->ahora = [] { return QDateTime(QDate(2011, 2, 3), QTime(4, 5, 6)); };

    auto lista = [](std::initializer_list<kv::CollectionPtr> filas, const kv::CollectionPtr& totales) {
        auto d = kv::Collection::create();
        for (const auto& f : filas)
            d->add(f);
        auto l = kv::Collection::create();
        l->add(d, QStringLiteral("DATOS"));
        l->add(totales, QStringLiteral("TOTALES"));
        return l;
    };
    auto listas = kv::Collection::create();
    listas->add(lista({valores({{51, "11111111H"}, {52, "ANE"}, {53, "22222222J"}}),
                       valores({{51, "33333333P"}, {52, "BEÑAT"}, {53, "88888888Y"}}),
                       valores({{51, "11111111H"}, {52, "ANE"}, {53, "44444444A"}}),
                       valores({{51, "55555555K"}, {52, "CARMEN & CIA"}, {53, "66666666Q"}}),
                       valores({{51, "77777777B"}, {52, "DANEL"}, {53, ""}})},
                      kv::Collection::create()),
                QStringLiteral("TIT"));
    listas->add(lista({valores({{61, "uno"}, {62, "10,00"}}), valores({{61, "dos"}, {62, "20,00"}}),
                       valores({{61, "tres"}, {62, "30,00"}})},
                      valores({{63, "60,00"}})),
                QStringLiteral("DET"));

    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos(
        "F01", valores({{1, "B12345678"}, {2, "Peña & Hijos"}, {3, "31/12/2010"}, {4, "1.234,56"}, {5, "ABC"}}), listas,
        true));
    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos(
        "F02", valores({{21, "100,00"}, {22, "200,00"}, {23, "300,00"}, {24, "2,027"}}), listas, true));
    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("F02", valores({{21, "50,00"}, {22, ""}, {23, ""}, {24, ""}}), listas, true));
    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("F25", valores({{50, "TITULARES"}}), listas, true));
    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("F26", valores({}), listas, true));
    pi->FinalizarDocumento();
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxes().last().text.toStdString();

    const QString golden = kvtest::sourceDir() + QStringLiteral("/engine/fixtures/ftocomun/golden/FC.XML");
    EXPECT_EQ(leerFicFc(ruta), leerFicFc(golden));
    pi->Cerrar_DOC();
    maestro->DestruirCarpetasTemporales();
}

} // namespace
