// The backup's windows: the two file choosers and the content report.
#include "ArbolCarpetas.h"
#include "BDEscritura.h"
#include "Columnas.h"
#include "F_GUARDAR.h"
#include "F_INFORME_CS.h"
#include "IniFile.h"
#include "KUN_FINI.h"
#include "Screens.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString canonica(const QString& ruta) { return QFileInfo(ruta).canonicalFilePath(); }

// Lets the file list load (QFileSystemModel reads folders in the background).
bool esperar(const std::function<bool()>& hecho)
{
    QElapsedTimer t;
    t.start();
    while (!hecho() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
}

QStringList nombresLista(QListView* lista)
{
    QStringList out;
    const QModelIndex raiz = lista->rootIndex();
    for (int i = 0; i < lista->model()->rowCount(raiz); ++i)
        out.append(lista->model()->index(i, 0, raiz).data().toString());
    out.sort();
    return out;
}

TEST(F_GUARDAR, ElNombreElegidoLlevaSiempreLaExtensionZEL)
{
    kvtest::TempDir trabajo;
    struct Caso {
        const char* escrito;
        const char* esperado;
    } casos[] = { { "copia", "copia.ZEL" }, { "copia.2010.bak", "copia.ZEL" }, { " copia.bak ", "copia.ZEL" },
        { "Copia Seguridad 347 2010", "Copia Seguridad 347 2010.ZEL" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito);
        gcs::F_GUARDAR d;
        d.strPathDefecto = trabajo.path();
        d.strArchivoDefecto = QStringLiteral("Copia Seguridad 347 2010");
        d.show();
        EXPECT_EQ(d.txtArchivo()->text(), QStringLiteral("Copia Seguridad 347 2010"));
        d.txtArchivo()->setText(QString::fromUtf8(c.escrito));
        d.Cmd(0)->click();
        EXPECT_TRUE(d.booAceptar);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.strArchivoEscogido(), canonica(trabajo.path()) + QLatin1Char('/') + QString::fromUtf8(c.esperado));
    }
}

TEST(F_GUARDAR, SinNombreNoSeAceptaYCerrarEsCancelar)
{
    kvtest::TempDir trabajo;
    gcs::F_GUARDAR d;
    d.strPathDefecto = trabajo.path();
    d.strArchivoDefecto = QStringLiteral("Copia Seguridad 347 2010");
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"));
    EXPECT_EQ(d.Cmd(0)->text(), QStringLiteral("&Aceptar"));
    EXPECT_TRUE(d.Cmd(0)->isEnabled());
    // A new user reaches the work folder and the home folder straight from the places.
    QComboBox* lugares = d.Carpeta()->Unidad();
    EXPECT_EQ(lugares->itemData(0).toString(), canonica(trabajo.path()));
    EXPECT_NE(lugares->findData(canonica(QDir::homePath())), -1);
    EXPECT_EQ(d.Carpeta()->strRuta(), canonica(trabajo.path()));
    EXPECT_TRUE(kvtest::saveScreen(d, QStringLiteral("F_GUARDAR")));

    d.txtArchivo()->clear();
    EXPECT_FALSE(d.Cmd(0)->isEnabled());
    d.txtArchivo()->setText(QStringLiteral("   "));
    EXPECT_FALSE(d.Cmd(0)->isEnabled());
    d.close();
    EXPECT_FALSE(d.booAceptar);

    gcs::F_GUARDAR e;
    e.strIdioma = QStringLiteral("E");
    e.strPathDefecto = trabajo.path();
    e.strArchivoDefecto = QStringLiteral("Copia Seguridad 347 2010");
    e.show();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena"));
    EXPECT_EQ(e.Cmd(1)->text(), QStringLiteral("&Ezeztatu"));
    EXPECT_TRUE(kvtest::saveScreen(e, QStringLiteral("F_GUARDAR_E")));
    e.Cmd(1)->click();
    EXPECT_FALSE(e.booAceptar);
}

TEST(F_ELEGIR, MuestraLasCopiasSinDistinguirMayusculasYDevuelveLaElegida)
{
    kvtest::TempDir trabajo;
    trabajo.write(QStringLiteral("a.ZEL"), "x");
    trabajo.write(QStringLiteral("b.zel"), "x");
    trabajo.write(QStringLiteral("c.txt"), "x");
    gcs::F_ELEGIR d;
    d.strPathDefecto = trabajo.path();
    d.AddExtension(QStringLiteral("*.ZEL"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
    d.show();
    ASSERT_EQ(d.cboExtension()->count(), 2);
    EXPECT_EQ(d.cboExtension()->itemText(0), QStringLiteral("Copia de seguridad (*.ZEL)"));
    EXPECT_EQ(d.cboExtension()->itemText(1), QStringLiteral("Todos los archivos (*.*)"));
    EXPECT_FALSE(d.Cmd(0)->isEnabled());
    EXPECT_EQ(d.Carpeta()->Unidad()->itemData(0).toString(), canonica(trabajo.path()));
    EXPECT_NE(d.Carpeta()->Unidad()->findData(canonica(QDir::homePath())), -1);
    ASSERT_TRUE(esperar([&] { return nombresLista(d.Archivo()).size() == 2; })) << nombresLista(d.Archivo()).join(' ').toStdString();
    EXPECT_EQ(nombresLista(d.Archivo()), (QStringList { "a.ZEL", "b.zel" }));
    EXPECT_TRUE(kvtest::saveScreen(d, QStringLiteral("F_ELEGIR")));

    d.cboExtension()->setCurrentIndex(1);
    ASSERT_TRUE(esperar([&] { return nombresLista(d.Archivo()).size() == 3; }));

    const QModelIndex raiz = d.Archivo()->rootIndex();
    QModelIndex b;
    for (int i = 0; i < d.Archivo()->model()->rowCount(raiz); ++i)
        if (d.Archivo()->model()->index(i, 0, raiz).data().toString() == QLatin1String("b.zel"))
            b = d.Archivo()->model()->index(i, 0, raiz);
    ASSERT_TRUE(b.isValid());
    d.Archivo()->setCurrentIndex(b);
    emit d.Archivo()->clicked(b);
    EXPECT_TRUE(d.Cmd(0)->isEnabled());
    d.Cmd(0)->click();
    EXPECT_TRUE(d.booAceptar);
    EXPECT_EQ(d.strArchivoEscogido(), canonica(trabajo.path()) + QStringLiteral("/b.zel"));
}

TEST(F_ELEGIR, CambiarDeCarpetaTrasElegirDejaSoloLaCarpetaYUnLugarPerdidoOfreceReintentar)
{
    kvtest::TempDir trabajo;
    QDir(trabajo.path()).mkpath(QStringLiteral("otra"));
    trabajo.write(QStringLiteral("a.ZEL"), "x");
    gcs::F_ELEGIR d;
    d.strIdioma = QStringLiteral("E");
    d.strPathDefecto = trabajo.path();
    d.AddExtension(QStringLiteral("*.ZEL"), QStringLiteral("Copia de seguridad"), QStringLiteral("Segurtasun  kopia"));
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"));
    EXPECT_EQ(d.cboExtension()->itemText(0), QStringLiteral("Segurtasun  kopia (*.ZEL)"));
    ASSERT_TRUE(esperar([&] { return nombresLista(d.Archivo()).size() == 1; }));
    EXPECT_TRUE(kvtest::saveScreen(d, QStringLiteral("F_ELEGIR_E")));
    const QModelIndex a = d.Archivo()->model()->index(0, 0, d.Archivo()->rootIndex());
    d.Archivo()->setCurrentIndex(a);
    emit d.Archivo()->clicked(a);
    ASSERT_TRUE(d.Carpeta()->booAbrir(trabajo.file(QStringLiteral("otra"))));

    // A place gone meanwhile: the box offers Retry and Cancel; Cancel keeps the open folder.
    kvtest::TempDir efimera;
    d.Carpeta()->agregarLugar(QStringLiteral("USB"), efimera.path());
    const QString perdida = canonica(efimera.path());
    ASSERT_TRUE(QDir(perdida).removeRecursively());
    kvtest::boxes().pushAnswer(platform::vbCancel);
    emit d.Carpeta()->Unidad()->activated(0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxLines().last(), QStringLiteral("Unidad Change|Ez da aurkitu bidea.: ") + perdida);
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbRetryCancel + platform::vbCritical);

    d.Cmd(0)->click();
    EXPECT_EQ(d.strArchivoEscogido(), canonica(trabajo.file(QStringLiteral("otra"))) + QLatin1Char('/'));
}

// ---- Content report ----

class Informe : public ::testing::Test {
protected:
    void SetUp() override
    {
        bde = kvtest::plantillaEscritura(m_dir.file(QStringLiteral("COPIA.MDB")), 3);
        ASSERT_FALSE(bde.isEmpty());
        const dao::DatabasePtr db = dao::Database::open(bde, false, false);
        db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'PRESENTADOR SL')"));
        db->execute(QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', '12345678Z')"));
        const char* const declarantes[][3] = { { "B00000001", "ZETA SA", "1234.5" }, { "A00000002", "alfa sl", "250" },
            { "C00000003", "Beta SL", "99999.99" } };
        int oper = 0;
        for (const auto& d : declarantes) {
            db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')").arg(d[0], d[1]));
            db->execute(QStringLiteral("INSERT INTO DECLARANTE (NIF) VALUES ('%1')").arg(d[0]));
            db->execute(QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, IMPORTE_OPER) VALUES (%1, '%2', "
                                       "'12345678Z', %3)")
                            .arg(++oper)
                            .arg(d[0], d[2]));
        }
        ini = m_dir.write(QStringLiteral("TERCIO_2010.INI"), "[Opciones]\r\nIdioma=C\r\n");
        // A copy of the read database: other tests check that nobody holds the built one.
        bdl = m_dir.file(QStringLiteral("TERCIOR10.MDB"));
        ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), bdl));
        copia = m_dir.write(QStringLiteral("copia.ZEL"), "x");
    }

    std::unique_ptr<gcs::F_INFORME_CS> abrir(const QString& idioma, const QStringList& lista)
    {
        auto f = std::make_unique<gcs::F_INFORME_CS>();
        f->strBDE = bde;
        f->strBDL = bdl;
        f->strConfiguracion = ini;
        f->strRutaCs = copia;
        f->setStrIdioma(idioma);
        f->colConsultas = lista;
        f->show();
        return f;
    }

    static QStringList columna(const gcs::F_INFORME_CS& f, int c)
    {
        QStringList out;
        for (int i = 0; i < f.LtCS()->topLevelItemCount(); ++i)
            out.append(f.LtCS()->topLevelItem(i)->text(c));
        return out;
    }

    kvtest::TempDir m_dir;
    QString bde, bdl, ini, copia;
    const QStringList consultas { QStringLiteral("RESUMEN_PRESENTADOR"), QStringLiteral("RESUMEN_DECLARANTES") };
};

TEST_F(Informe, MuestraLosDeclarantesConImportesYOrdenaPorColumna)
{
    const auto f = abrir(QStringLiteral("C"), consultas);
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Informe de la Copia de Seguridad"));
    EXPECT_EQ(f->LblDato(0)->text(), copia);
    EXPECT_FALSE(f->LblDato(1)->text().isEmpty());
    EXPECT_EQ(f->LblDato(2)->text(), QStringLiteral("12345678Z  PRESENTADOR SL"));
    EXPECT_EQ(f->Lbl(4)->text(), QStringLiteral("Nº Declarantes: 3"));
    ASSERT_EQ(f->LtCS()->columnCount(), 6);
    EXPECT_EQ(f->LtCS()->headerItem()->text(4), QStringLiteral("Importe operaciones"));
    EXPECT_TRUE(kvtest::saveScreen(*f, QStringLiteral("F_INFORME_CS")));

    // Amounts in Spanish form; sorting compares them as numbers.
    f->LtCS_ColumnClick(4);
    EXPECT_EQ(columna(*f, 4), (QStringList { "250,00", "1.234,50", "99.999,99" }));
    f->LtCS_ColumnClick(4);
    EXPECT_EQ(columna(*f, 4), (QStringList { "99.999,99", "1.234,50", "250,00" }));
    f->LtCS_ColumnClick(4);
    EXPECT_EQ(columna(*f, 4), (QStringList { "250,00", "1.234,50", "99.999,99" }));
    // Another header starts ascending again; names compare by character codes.
    f->LtCS_ColumnClick(1);
    EXPECT_EQ(columna(*f, 1), (QStringList { "Beta SL", "ZETA SA", "alfa sl" }));

    // Widths the user set are found again by the next report.
    kvtest::ArrastrarBordeColumna(*f->LtCS()->header(), 1, 234);
    ASSERT_EQ(f->LtCS()->columnWidth(1), 234);
    f->Cmd(1)->click();
    EXPECT_FALSE(f->BooActivo);
    EXPECT_FALSE(f->booAceptar);
    EXPECT_EQ(kun::strLeerINI(ini, QStringLiteral("LtCS - Configuracion"), QStringLiteral("Columnas"), QString()),
        QStringLiteral("6"));
    const auto g = abrir(QStringLiteral("C"), consultas);
    EXPECT_EQ(g->LtCS()->columnWidth(1), 234);
}

// A column the user narrowed below its heading comes back as narrow in the next report, which
// still widens the columns the user never sized to its own values (longer than the first
// report's): the widening once took a narrowed width back, and a fitted width saved as the
// user's would cut the next copy's longer values.
TEST_F(Informe, UnAnchoQueElUsuarioEligioSeRespetaYLasDemasColumnasCabenEnLaSiguiente)
{
    {
        const auto f = abrir(QStringLiteral("C"), consultas);
        kvtest::ArrastrarBordeColumna(*f->LtCS()->header(), 0, 30);
        ASSERT_EQ(f->LtCS()->columnWidth(0), 30);
        f->Cmd(1)->click();
    }
    {
        const dao::DatabasePtr db = dao::Database::open(bde, false, false);
        db->execute(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'FERRETERIA Y SUMINISTROS DEL VALLE DE URVIOLA SA' "
                                   "WHERE NIF = 'B00000001'"));
        db->execute(QStringLiteral("UPDATE DECLARADO SET IMPORTE_OPER = 987654321.5 WHERE NIF_DEC = 'A00000002'"));
    }
    for (const char* idioma : { "C", "E" }) {
        SCOPED_TRACE(idioma);
        const auto g = abrir(QString::fromLatin1(idioma), consultas);
        kvw::ListView& l = *g->LtCS();
        EXPECT_EQ(l.columnWidth(0), 30);
        QStringList cortados = kvtest::textosCortados(l, *l.header());
        cortados.removeIf([](const QString& t) { return t.startsWith(QLatin1String("column 0:")); });
        EXPECT_EQ(cortados.join(QLatin1Char('\n')).toStdString(), "");
        g->Cmd(1)->click();
    }
}

// Counts show as whole numbers and amounts whole with their cents; no title and no value is cut,
// in either language.
TEST_F(Informe, LosRecuentosSonEnterosYNingunaColumnaCortaSusValores)
{
    {
        const dao::DatabasePtr db = dao::Database::open(bde, false, false);
        db->execute(QStringLiteral("UPDATE DECLARADO SET IMPORTE_OPER = 150907712.34 WHERE NIF_DEC = 'B00000001'"));
        db->execute(QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (1, 1, 10)"));
        db->execute(QStringLiteral("BEGIN"));
        for (int i = 0; i < 3011; ++i)
            db->execute(QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, IMPORTE_OPER) VALUES (%1, "
                                       "'A00000002', '12345678Z', 0)")
                            .arg(100 + i));
        db->execute(QStringLiteral("COMMIT"));
    }
    for (const QString& idioma : { QStringLiteral("C"), QStringLiteral("E") }) {
        SCOPED_TRACE(idioma.toStdString());
        const auto f = abrir(idioma, consultas);
        f->LtCS_ColumnClick(0);
        EXPECT_EQ(columna(*f, 0), (QStringList { "A00000002", "B00000001", "C00000003" }));
        EXPECT_EQ(columna(*f, 2), (QStringList { "3.012", "1", "1" }));
        EXPECT_EQ(columna(*f, 3), (QStringList { "0", "1", "0" }));
        EXPECT_EQ(columna(*f, 4).at(1), QStringLiteral("150.907.712,34"));
        kvw::ListView* l = f->LtCS();
        EXPECT_EQ(kvtest::textosCortados(*l, *l->header()).join(QLatin1Char('\n')).toStdString(), "");
        if (idioma == QLatin1String("C")) {
            EXPECT_TRUE(kvtest::saveScreen(*f, QStringLiteral("F_INFORME_CS_grande")));
        }
        f->Cmd(1)->click();
    }
}

TEST_F(Informe, EnEuskeraYSinPresentador)
{
    const auto f = abrir(QStringLiteral("E"), { QStringLiteral("RESUMEN_DECLARANTES") });
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Segurtasun-kopiaren txostena"));
    EXPECT_EQ(f->LtCS()->headerItem()->text(4), QStringLiteral("Eragiketen zenbatekoa"));
    EXPECT_TRUE(f->LblDato(2)->isHidden());
    EXPECT_TRUE(f->Lbl(3)->isHidden());
    EXPECT_EQ(f->Lbl(4)->text(), QStringLiteral("Aitortzaileen kop.: 3"));
    EXPECT_TRUE(kvtest::saveScreen(*f, QStringLiteral("F_INFORME_CS_E")));
}

TEST_F(Informe, SinConsultasAvisaYNoMuestraDatos)
{
    const auto f = abrir(QStringLiteral("C"), {});
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("|Falta la Consulta RESUMEN_DECLARANTES en la base de Datos") });
    EXPECT_EQ(f->LtCS()->topLevelItemCount(), 0);
    EXPECT_TRUE(f->LblDato(0)->text().isEmpty());
    EXPECT_EQ(f->Lbl(4)->text(), QStringLiteral("Nº Declarantes:"));
}

TEST_F(Informe, AceptarPreguntaYElCallerRecibeLaRespuesta)
{
    for (const int respuesta : { platform::vbYes, platform::vbNo }) {
        SCOPED_TRACE(respuesta);
        kvtest::boxes().clear();
        gcs::ClsLLamarInforme llamar;
        llamar.strBDE = bde;
        llamar.strBDL = bdl;
        llamar.strConfiguracion = ini;
        llamar.strRutaCs = copia;
        for (const QString& c : consultas)
            ASSERT_TRUE(llamar.booAgregarConsultas(c));
        EXPECT_FALSE(llamar.booAgregarConsultas(consultas[0]));
        kvtest::boxes().clear();
        kvtest::boxes().pushAnswer(respuesta);
        gcs::gfnInformeMostrado() = [](gcs::F_INFORME_CS& f) { f.Cmd(0)->click(); };
        llamar.MostrarFormularioInforme();
        gcs::gfnInformeMostrado() = nullptr;
        EXPECT_EQ(llamar.booAceptar, respuesta == platform::vbYes);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Informe de la Copia de Seguridad"));
        EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("Al restaurar la copia de seguridad perderá")));
    }
}

} // namespace
