// Commands whose windows are worked to their result through the main window's and the list
// windows' own handlers: a backup copy written and restored (its chooser and its content report
// opened while the main window waits), a file imported through the import wizard, the
// submitter changed, the application parameters changed, the filing selection's list printed, a
// new filer from the filer list and the filer's declared parties opened from it.
#include "ComandosFixture.h"

#include "F_APP_PARAM.h"
#include "F_DECLARADO.h"
#include "F_DECLARADO_LISTA.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "F_GUARDAR.h"
#include "F_IMPORTAR.h"
#include "F_MOSTRAR.h"
#include "F_INFORME_CS.h"
#include "F_PRESENTADOR.h"
#include "F_SELECCION.h"
#include "Impresoras.h"
#include "KUN_FINI.h"
#include "LectorPdf.h"
#include "LineaImportacion.h"
#include "ListView.h"
#include "PrinterObject.h"
#include "core/cp1252.h"
#include "ctrlLista.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace comandostest {
namespace {

class ComandosUso : public ComandosFixture {
protected:
    static QString valor(const QString& sql)
    {
        const auto rs = tercio::gobjBDEscritura->Dtb()->openRecordset(sql);
        return rs->eof() ? QString() : dao::textOf(rs->value(0));
    }
    // The list window of a class open in the main window's area, or null.
    template <class T> T* lista() const
    {
        for (QMdiSubWindow* s : mdi->areaMdi()->subWindowList())
            if (auto* w = qobject_cast<T*>(s->widget()))
                return w;
        return nullptr;
    }
};

TEST_F(ComandosUso, CopiaDeSeguridadYRecuperacionDesdeElMenu)
{
    // The copy: its chooser proposes a name in the work folder; the user names it and accepts.
    bool guardar = false;
    alAbrirse<gcs::F_GUARDAR>([&](gcs::F_GUARDAR& d) {
        guardar = true;
        EXPECT_TRUE(d.isEnabled());
        EXPECT_FALSE(d.txtArchivo()->text().isEmpty());
        d.txtArchivo()->selectAll();
        QTest::keyClicks(d.txtArchivo(), QStringLiteral("copia2010"));
        QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
    });
    pulsar(QStringLiteral("MnuHacerCopia"));
    ASSERT_TRUE(guardar);
    const QString copia = datos() + QStringLiteral("/copia2010.ZEL");
    ASSERT_TRUE(QFile::exists(copia)) << cajas().toStdString();
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, mensaje(27, QStringLiteral("C")) + QLatin1Char(' ') + copia);
    VentanaPrincipalLibre();

    // A filer lost, then the copy restored: the chooser lists it, the content report shows its
    // filers, both usable while the main window waits; the filer is back.
    tercio::gobjBDEscritura->Dtb()->execute(QStringLiteral("DELETE FROM DECLARADO WHERE NIF_DEC = '33333333P'"));
    tercio::gobjBDEscritura->Dtb()->execute(QStringLiteral("DELETE FROM DECLARANTE WHERE NIF = '33333333P'"));
    ASSERT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE")), QStringLiteral("1"));
    kvtest::boxes().clear();
    bool elegir = false, informe = false;
    alAbrirse<gcs::F_ELEGIR>([&](gcs::F_ELEGIR& d) {
        elegir = true;
        EsperaLaVentanaPrincipal();
        EXPECT_TRUE(d.isEnabled());
        QModelIndex fichero;
        // The folder's files are read in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const auto* modelo = qobject_cast<const QFileSystemModel*>(d.Archivo()->model());
            if (!modelo)
                return false;
            fichero = modelo->index(copia);
            return fichero.isValid() && d.Archivo()->visualRect(fichero).isValid();
        }));
        ASSERT_TRUE(fichero.isValid());
        QTest::mouseClick(d.Archivo()->viewport(), Qt::LeftButton, {}, d.Archivo()->visualRect(fichero).center());
        QTest::mouseClick(d.Cmd(0), Qt::LeftButton);
    });
    alAbrirse<gcs::F_INFORME_CS>([&](gcs::F_INFORME_CS& r) {
        informe = true;
        EsperaLaVentanaPrincipal();
        EXPECT_TRUE(r.isEnabled()) << "the content report opens greyed out";
        EXPECT_TRUE(r.Cmd(0)->isEnabled());
        EXPECT_GT(r.LtCS()->itemCount(), 0);
        kvtest::boxes().pushAnswer(platform::vbYes);
        QTest::mouseClick(r.Cmd(0), Qt::LeftButton);
    });
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    EXPECT_TRUE(elegir);
    EXPECT_TRUE(informe);
    ASSERT_FALSE(kvtest::boxes().boxes().isEmpty());
    EXPECT_EQ(kvtest::boxes().last().text, mensaje(29, QStringLiteral("C"))) << cajas().toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE")), QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE NIF_DEC = '33333333P'")), QStringLiteral("1"));
    VentanaPrincipalLibre();
}

using importtest::lineaImportacion;

TEST_F(ComandosUso, ImportacionDesdeElMenu)
{
    const QString nif = QStringLiteral("87654321X");
    const QStringList lineas = {
        lineaImportacion(QStringLiteral("1"),
            { { "TIPO_REG", QStringLiteral("1") }, { "MODELO", QStringLiteral("347") },
                { "EJERCICIO", QStringLiteral("2010") }, { "NIF", nif },
                { "NOMBRE", QStringLiteral("URIBE SOLA MIKEL") }, { "TEL_CONTACTO", QStringLiteral("944000000") },
                { "NOM_CONTACTO", QStringLiteral("ANA LOPEZ") } }),
        lineaImportacion(QStringLiteral("2"),
            { { "TIPO_REG", QStringLiteral("2") }, { "MODELO", QStringLiteral("347") },
                { "EJERCICIO", QStringLiteral("2010") }, { "NIF_DEC", nif }, { "NIF_DDO", QStringLiteral("11111111H") },
                { "NOMBRE", QStringLiteral("GIL LOPEZ ANA") }, { "TIPO_HOJA", QStringLiteral("D") },
                { "PROVINCIA_PAIS_COD", QStringLiteral("48") }, { "CLAVE_OPER", QStringLiteral("A") },
                { "IMPORTE_OPER", QStringLiteral("300000") }, { "EJ_DEVENGO", QStringLiteral("2010") } }),
    };
    QByteArray bytes;
    for (const QString& l : lineas)
        bytes += cp1252::encode(l) + "\r\n";
    const QString fichero = m_dir.write(QStringLiteral("importar.txt"), bytes);

    bool asistente = false;
    alAbrirse<gimp::F_IMPORTAR>([&](gimp::F_IMPORTAR& w) {
        asistente = true;
        EsperaLaVentanaPrincipal();
        ASSERT_TRUE(w.isEnabled());
        // The file typed into its box, then the steps: processing, existing records, import.
        w.txt()->selectAll();
        QTest::keyClicks(w.txt(), fichero);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        ASSERT_EQ(w.lngPaso(), 1) << cajas().toStdString();
        // The record grids show each accepted record, every value whole.
        int registros = 0;
        for (int r = 0; r < 100; ++r)
            if (QTableWidget* grid = w.GrdEntidad(r)) {
                registros += gimp::F_IMPORTAR::intRegistrosGrid(grid);
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (!grid->isColumnHidden(c) && gimp::F_IMPORTAR::intRegistrosGrid(grid) > 0) {
                        EXPECT_GE(grid->columnWidth(c), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(c))
                            << r << " " << c;
                    }
            }
        EXPECT_EQ(registros, 2);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        ASSERT_EQ(w.lngPaso(), 2) << cajas().toStdString();
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        ASSERT_EQ(w.lngPaso(), 3) << cajas().toStdString();
        QTest::mouseClick(w.cmd(2), Qt::LeftButton);
        EXPECT_FALSE(w.booActivo());
    });
    pulsar(QStringLiteral("MnuImportacion"));
    EXPECT_TRUE(asistente);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE WHERE NIF = '87654321X'")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPORTE_OPER FROM DECLARADO WHERE NIF_DEC = '87654321X'")),
        QStringLiteral("3000"));
    VentanaPrincipalLibre();
}

// The import's rejected lines, from the menu: the wizard's "Registros rechazados" shows them in
// the viewer, whose printer list offers "PDF"; printing there writes the PDF the box names.
TEST_F(ComandosUso, ImportacionDesdeElMenuImprimeLosRegistrosRechazados)
{
    const QString fichero = m_dir.write(QStringLiteral("rechazos.txt"), "una linea que no es de ningun tipo\r\n");
    kvw::setCarpetaPdf(m_dir.file(QStringLiteral("PDF")));
    QStringList impresoras;
    QString vistas;
    alAbrirse<kvw::F_MOSTRAR>([&](kvw::F_MOSTRAR& v) {
        vistas = v.txtMensajes()->toPlainText();
        for (int i = 0; i < v.cboImpresoras()->count(); ++i)
            impresoras << v.cboImpresoras()->itemText(i);
        v.cboImpresoras()->setCurrentIndex(v.cboImpresoras()->findText(kvw::strImpresoraPdf()));
        QTest::mouseClick(v.cmd(), Qt::LeftButton);
    });
    alAbrirse<gimp::F_IMPORTAR>([&](gimp::F_IMPORTAR& w) {
        EsperaLaVentanaPrincipal();
        w.txt()->selectAll();
        QTest::keyClicks(w.txt(), fichero);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        ASSERT_EQ(w.lngPaso(), 1) << cajas().toStdString();
        ASSERT_TRUE(w.cmd(3)->isEnabled());
        QTest::mouseClick(w.cmd(3), Qt::LeftButton); // the viewer, answered above
        kvtest::boxes().pushAnswer(platform::vbYes); // yes, leave the import
    });
    pulsar(QStringLiteral("MnuImportacion"));
    kvw::setCarpetaPdf(QString());
    kvw::PrinterObject::instance().setPdfFile(QString());
    EXPECT_TRUE(vistas.contains(QStringLiteral("UNA LINEA QUE NO ES DE NINGUN TIPO"))) << vistas.toStdString();
    EXPECT_TRUE(impresoras.contains(kvw::strImpresoraPdf())) << impresoras.join(QLatin1Char('|')).toStdString();
    const QStringList pdfs = QDir(m_dir.file(QStringLiteral("PDF"))).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << cajas().toStdString();
    EXPECT_TRUE(cajas().contains(pdfs.first())) << cajas().toStdString();
    VentanaPrincipalLibre();
}

TEST_F(ComandosUso, PresentadorDesdeElMenu)
{
    bool visto = false;
    alAbrirse<tercio::F_PRESENTADOR>([&](tercio::F_PRESENTADOR& w) {
        visto = true;
        EXPECT_TRUE(w.isEnabled());
        EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("12345678Z"));
        escribir(w.Txt(1), QStringLiteral("asesoria  iturribe berria sl"));
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << cajas().toStdString();
    });
    pulsar(QStringLiteral("MnuPresentador"));
    EXPECT_TRUE(visto);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '12345678Z'")),
        QStringLiteral("ASESORIA ITURRIBE BERRIA SL"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas().toStdString();
    VentanaPrincipalLibre();
}

TEST_F(ComandosUso, ParametrosDesdeElMenu)
{
    bool visto = false;
    alAbrirse<gdll::F_APP_PARAM>([&](gdll::F_APP_PARAM& w) {
        visto = true;
        EXPECT_TRUE(w.isEnabled());
        // A search for updates every 15 days.
        QTest::mouseClick(w.optComprobar(1), Qt::LeftButton);
        ASSERT_TRUE(w.txtIntervalo()->isEnabled());
        w.txtIntervalo()->selectAll();
        QTest::keyClicks(w.txtIntervalo(), QStringLiteral("15"));
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    });
    pulsar(QStringLiteral("mnuParams"));
    EXPECT_TRUE(visto);
    EXPECT_EQ(
        kun::strLeerINI(kv::Variant(ini()), QStringLiteral("Actualizacion"), QStringLiteral("Periodo"), QString()),
        QStringLiteral("15"));
    EXPECT_EQ(
        kun::strLeerINI(kv::Variant(ini()), QStringLiteral("Actualizacion"), QStringLiteral("Automatica"), QString()),
        QStringLiteral("S"));
    VentanaPrincipalLibre();
}

TEST_F(ComandosUso, SeleccionDePresentacionDesdeElMenu)
{
    bool visto = false;
    const QString pdf = m_dir.file(QStringLiteral("seleccion.pdf"));
    alAbrirse<gpre::F_SELECCION>([&](gpre::F_SELECCION& w) {
        visto = true;
        EsperaLaVentanaPrincipal();
        EXPECT_TRUE(w.isEnabled());
        // Both filers are offered; all of them selected, the list printed.
        EXPECT_EQ(w.lstPresentacion()->itemCount(), 2);
        QTest::mouseClick(w.cmdSelAll(), Qt::LeftButton);
        kvw::PrinterObject::instance().setPdfFile(pdf);
        QTest::mouseClick(w.cmdImprimirLista(), Qt::LeftButton);
        kvw::PrinterObject::instance().setPdfFile(QString());
    });
    pulsar(QStringLiteral("mnuImpresion"));
    EXPECT_TRUE(visto);
    const QString texto = kvtest::pdfText(pdf);
    for (const char* nif : { "22222222J", "33333333P" })
        EXPECT_TRUE(texto.contains(QLatin1String(nif))) << nif << texto.toStdString();
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas().toStdString();
    VentanaPrincipalLibre();
}

TEST_F(ComandosUso, ListaDeDeclarantesNuevoDeclaranteYSusDeclarados)
{
    pulsar(QStringLiteral("MnuRet"), 1);
    auto* declarantes = lista<tercio::F_DECLARANTE_LISTA>();
    ASSERT_NE(declarantes, nullptr);
    EXPECT_TRUE(declarantes->isEnabled());
    EXPECT_EQ(declarantes->lista().lsvLista()->itemCount(), 2);

    // "Nuevo": the filer window opens while the list waits, is typed into and accepted.
    bool nuevo = false;
    alAbrirse<tercio::F_DECLARANTE>([&](tercio::F_DECLARANTE& e) {
        nuevo = true;
        EXPECT_TRUE(e.isEnabled());
        EXPECT_TRUE(e.booRegistroNuevo());
        escribir(e.Txt(0), QStringLiteral("11111111h"));
        escribir(e.Txt(1), QStringLiteral("talleres  lurra sa"));
        // Another contact person than the submitter's.
        QTest::mouseClick(e.opt1(2), Qt::LeftButton);
        escribir(e.Txt(13), QStringLiteral("URIARTE MIKEL"));
        escribir(e.Txt(14), QStringLiteral("946000000"));
        QTest::mouseClick(e.cmd(0), Qt::LeftButton);
        EXPECT_FALSE(e.isVisible()) << cajas().toStdString();
    });
    QTest::mouseClick(declarantes->cmd(0), Qt::LeftButton);
    EXPECT_TRUE(nuevo);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '11111111H'")),
        QStringLiteral("TALLERES LURRA SA"));
    EXPECT_EQ(declarantes->lista().lsvLista()->itemCount(), 3);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas().toStdString();

    // The declared parties of the first filer: its list opens with them; "Nuevo" opens the
    // declared-party window, usable while the list waits.
    bool escogido = false;
    kvw::ListView* filas = declarantes->lista().lsvLista();
    for (int i = 1; i <= filas->itemCount(); ++i)
        for (int c = 0; c < filas->item(i)->cellCount(); ++c)
            if (filas->item(i)->text(c) == QLatin1String("22222222J") && !escogido) {
                // Clicked as a user picks a row.
                QTest::mouseClick(
                    filas->viewport(), Qt::LeftButton, {}, filas->visualItemRect(filas->item(i)).center());
                escogido = true;
            }
    ASSERT_TRUE(escogido);
    QTest::mouseClick(declarantes->cmd(3), Qt::LeftButton);
    // The new list's first activation runs, as it does before a user's next click.
    QCoreApplication::processEvents();
    auto* declarados = lista<tercio::F_DECLARADO_LISTA>();
    ASSERT_NE(declarados, nullptr) << cajas().toStdString();
    EXPECT_EQ(declarados->lista().lsvLista()->itemCount(), 4);
    bool declarado = false;
    alAbrirse<tercio::F_DECLARADO>([&](tercio::F_DECLARADO& e) {
        declarado = true;
        EXPECT_TRUE(e.isEnabled());
        EXPECT_TRUE(e.cmd(0)->isEnabled());
        e.close();
    });
    QTest::mouseClick(declarados->cmd(0), Qt::LeftButton);
    EXPECT_TRUE(declarado);
    VentanaPrincipalLibre();
}

} // namespace
} // namespace comandostest
