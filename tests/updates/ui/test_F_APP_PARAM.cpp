// The application parameters dialog, driven offscreen through clsGesParamApp.
#include "F_APP_PARAM.h"
#include "F_ESC_CARPETA.h"
#include "MostrarModal.h"
#include "clsGesParamApp.h"

#include "KUN_FINI.h"
#include "Screens.h"
#include "TestSupport.h"
#include "platform/DesktopServices.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using gdll::F_APP_PARAM;

namespace {

class ParametrosTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        gdll::fnMostrarModal() = [](QDialog& d) { d.exec(); };
    }

    // Runs Gestionar over an INI with this content; the body drives the shown window.
    void gestionar(const QByteArray& contenido, const std::function<void(F_APP_PARAM&)>& cuerpo,
        const QString& idioma = QStringLiteral("C"), bool velta = true)
    {
        m_ini = m_dir.write(QStringLiteral("TERCIO_2010.INI"), contenido);
        gdll::fnMostrarModal() = [&](QDialog& d) {
            auto& v = dynamic_cast<F_APP_PARAM&>(d);
            v.show();
            cuerpo(v);
            m_abierta = v.isVisible();
            v.close();
        };
        gdll::clsGesParamApp().Gestionar(idioma, m_ini, m_dir.file(QStringLiteral("work/TERCIOW10.MDB")),
            m_dir.file(QStringLiteral("TERCION10.MDB")), m_dir.write(QStringLiteral("TERCIO_2010"), "exe"), 1, 2, 0,
            velta);
    }
    QString leer(const char* seccion, const char* clave)
    {
        return kun::strLeerINI(
            kv::Variant(m_ini), QString::fromLatin1(seccion), QString::fromLatin1(clave), QStringLiteral("<no>"));
    }
    static void aceptar(F_APP_PARAM& v) { QTest::mouseClick(v.cmd(0), Qt::LeftButton); }

    kvtest::TempDir m_dir;
    QString m_ini;
    bool m_abierta = false;
};

const QString kTitulo = QStringLiteral("Configuración de la aplicación");

} // namespace

TEST_F(ParametrosTest, DayCountNotAboveZeroGivesMessage31AndWritesNothing)
{
    for (const char* texto : { "abc", "0", "" }) {
        SCOPED_TRACE(texto);
        kvtest::boxes().clear();
        const QByteArray ini = "[Actualizacion]\r\nAutomatica=N\r\n";
        gestionar(ini, [&](F_APP_PARAM& v) {
            v.MostrarOpcion(1);
            v.optComprobar(1)->setChecked(true);
            v.txtIntervalo()->setText(QString::fromLatin1(texto));
            aceptar(v);
            EXPECT_EQ(v.intOpcionActual(), 0);
        });
        EXPECT_TRUE(m_abierta);
        EXPECT_EQ(kvtest::readAll(m_ini), ini);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Debe introducir un número de días superior a Cero"));
        EXPECT_EQ(kvtest::boxes().last().title, kTitulo);
    }
}

TEST_F(ParametrosTest, UpdateOptionsWriteTheirValues)
{
    const struct {
        int opcion;
        const char* dias;
        const char* automatica;
        const char* periodo;
    } casos[] = { { 1, "7", "S", "7" }, { 1, "3.5", "S", "4" }, { 0, "", "S", "" }, { 2, "", "N", "" } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.dias);
        kvtest::boxes().clear();
        gestionar("", [&](F_APP_PARAM& v) {
            v.optComprobar(k.opcion)->setChecked(true);
            v.txtIntervalo()->setText(QString::fromLatin1(k.dias));
            aceptar(v);
        });
        EXPECT_FALSE(m_abierta);
        EXPECT_EQ(leer("Actualizacion", "Automatica"), QString::fromLatin1(k.automatica));
        EXPECT_EQ(leer("Actualizacion", "Periodo"), QString::fromLatin1(k.periodo));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text,
            QStringLiteral("Para que tengan efecto los cambios, debe reiniciar la aplicación"));
        EXPECT_EQ(kvtest::boxes().last().style, 48);
    }
}

TEST_F(ParametrosTest, LoadingTable)
{
    const struct {
        QByteArray ini;
        int opcion;
        const char* dias;
        int tipo;
        const char* carpeta;
        bool velta;
    } casos[] = {
        { "[Actualizacion]\r\nAutomatica=S\r\nPeriodo=0\r\n", 0, "", 0, "", false },
        { "[Actualizacion]\r\nAutomatica= s \r\n", 0, "", 0, "", false },
        { "[Actualizacion]\r\nAutomatica=SI\r\nPeriodo=5\r\n", 2, "", 0, "", false },
        { "[Actualizacion]\r\nAutomatica=S\r\nPeriodo=2.5\r\n", 1, "2", 0, "", false },
        { "[Actualizacion]\r\nAutomatica=S\r\nPeriodo=-3\r\n", 1, "-3", 0, "", false },
        { "[Actualizacion]\r\nAutomatica=S\r\nPeriodo=1500\r\n", 1, "1500", 0, "", false },
        { "[Instalacion]\r\nTipoInstalacion=Red \r\nCarpetaRed= /srv/red \r\n[VELTA]\r\nActiva=s\r\n", 2, "", 1,
            "/srv/red", true },
        { "[Instalacion]\r\nTipoInstalacion=LOCALX\r\nCarpetaRed=/x\r\n", 2, "", 0, "/x", false },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.ini.toStdString());
        gestionar(k.ini, [&](F_APP_PARAM& v) {
            EXPECT_TRUE(v.optComprobar(k.opcion)->isChecked());
            EXPECT_EQ(v.txtIntervalo()->text(), QString::fromLatin1(k.dias));
            EXPECT_EQ(v.txtIntervalo()->isEnabled(), k.opcion == 1);
            EXPECT_TRUE(v.optTipoInstalacion(k.tipo)->isChecked());
            EXPECT_EQ(v.txtCarpetaRed()->text(), QString::fromLatin1(k.carpeta));
            EXPECT_EQ(v.txtCarpetaRed()->isEnabled(), k.tipo == 1);
            EXPECT_EQ(v.cmdCarpetaRed()->isEnabled(), k.tipo == 1);
            EXPECT_EQ(v.chkVELTA()->isChecked(), k.velta);
            EXPECT_EQ(v.lblArchivoConfiguracion()->text(), m_ini);
        });
    }
}

TEST_F(ParametrosTest, LongPeriodKeptAndNegativeRefused)
{
    gestionar("[Actualizacion]\r\nAutomatica=S\r\nPeriodo=1500\r\n", [&](F_APP_PARAM& v) { aceptar(v); });
    EXPECT_EQ(leer("Actualizacion", "Periodo"), QStringLiteral("1500"));
    kvtest::boxes().clear();
    gestionar("[Actualizacion]\r\nAutomatica=S\r\nPeriodo=-3\r\n", [&](F_APP_PARAM& v) { aceptar(v); });
    EXPECT_TRUE(m_abierta);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Debe introducir un número de días superior a Cero"));
}

TEST_F(ParametrosTest, NetworkChecksGiveMessages19To22OnPage1)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("red"));
    const QString red = m_dir.file(QStringLiteral("red"));
    const struct {
        QString carpeta;
        QString mensaje;
    } casos[] = {
        { QStringLiteral("   "), QStringLiteral("Debe indicar la carpeta de Red de Instalación de la aplicación") },
        { m_dir.file(QStringLiteral("no_existe")), QStringLiteral("No se encuentra la carpeta de Red") },
        { red,
            QStringLiteral("La carpeta de Red seleccionada no contiene una instalación en Red\r\n\r\nNo se han "
                           "encontrado los archivos "
                           "necesarios\r\n\r\n")
                + red + QStringLiteral("/TERCION10.MDB\r\n") + red + QStringLiteral("/TERCIOW10.MDB") },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.carpeta.toStdString());
        kvtest::boxes().clear();
        gestionar("", [&](F_APP_PARAM& v) {
            v.optTipoInstalacion(1)->setChecked(true);
            v.txtCarpetaRed()->setText(k.carpeta);
            aceptar(v);
            EXPECT_EQ(v.intOpcionActual(), 1);
        });
        EXPECT_TRUE(m_abierta);
        EXPECT_EQ(kvtest::readAll(m_ini), QByteArray());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, k.mensaje);
    }
    // With both databases there the network installation is accepted.
    m_dir.write(QStringLiteral("red/TERCION10.MDB"), "n");
    m_dir.write(QStringLiteral("red/TERCIOW10.MDB"), "w");
    gestionar("", [&](F_APP_PARAM& v) {
        v.optTipoInstalacion(1)->setChecked(true);
        v.txtCarpetaRed()->setText(red);
        aceptar(v);
    });
    EXPECT_FALSE(m_abierta);
    EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), QStringLiteral("RED"));
    EXPECT_EQ(leer("Instalacion", "CarpetaRed"), red);
}

TEST_F(ParametrosTest, AcceptingUnchangedWritesAllFiveValues)
{
    gestionar("[Instalacion]\r\nCarpetaRed=texto\r\n", [&](F_APP_PARAM& v) { aceptar(v); });
    EXPECT_EQ(leer("Actualizacion", "Automatica"), QStringLiteral("N"));
    EXPECT_EQ(leer("Actualizacion", "Periodo"), QString());
    EXPECT_EQ(leer("Instalacion", "TipoInstalacion"), QStringLiteral("LOCAL"));
    EXPECT_EQ(leer("Instalacion", "CarpetaRed"), QStringLiteral("texto"));
    EXPECT_EQ(leer("VELTA", "Activa"), QStringLiteral("N"));
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("Para que tengan efecto los cambios, debe reiniciar la aplicación"));
}

TEST_F(ParametrosTest, CancelWritesNothing)
{
    gestionar("[VELTA]\r\nActiva=S\r\n", [&](F_APP_PARAM& v) {
        v.chkVELTA()->setChecked(false);
        QTest::mouseClick(v.cmd(1), Qt::LeftButton);
    });
    EXPECT_FALSE(m_abierta);
    EXPECT_EQ(kvtest::readAll(m_ini), QByteArray("[VELTA]\r\nActiva=S\r\n"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ParametrosTest, DeletingTheAutomaticBackupFile)
{
    const QString copias = m_dir.write(QStringLiteral("copias.zel"), "c");
    // No key: nothing at all.
    gestionar("", [&](F_APP_PARAM& v) { v.cmdVELTA()->click(); });
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Answered No: kept.
    kvtest::boxes().pushAnswer(platform::vbNo);
    gestionar("[VELTA]\r\nArchivoVELTA=" + copias.toUtf8() + "\r\n", [&](F_APP_PARAM& v) { v.cmdVELTA()->click(); });
    EXPECT_TRUE(QFile::exists(copias));
    // Yes: deleted, then the confirmation that it is gone.
    kvtest::boxes().clear();
    kvtest::boxes().pushAnswer(platform::vbYes);
    gestionar("[VELTA]\r\nArchivoVELTA=" + copias.toUtf8() + "\r\n", [&](F_APP_PARAM& v) { v.cmdVELTA()->click(); });
    EXPECT_FALSE(QFile::exists(copias));
    EXPECT_EQ(kvtest::boxLines(),
        (QStringList { kTitulo + QStringLiteral("|¿Desea eliminar el archivo de copia de seguridad automática?"),
            kTitulo + QStringLiteral("|El archivo ya está eliminado") }));
}

TEST_F(ParametrosTest, ConfigurationFileOpensThroughTheDesktop)
{
    auto escritorio = std::make_shared<platform::DesktopServicesRecorder>();
    auto anterior = platform::setDesktopServices(escritorio);
    gestionar("", [&](F_APP_PARAM& v) {
        v.MostrarOpcion(3);
        v.cmdArchivoConfiguracion()->click();
    });
    platform::setDesktopServices(anterior);
    ASSERT_EQ(escritorio->requests().size(), 1);
    EXPECT_EQ(escritorio->requests().first().toLocalFile(), m_ini);
}

TEST_F(ParametrosTest, BackupEntryDisabledStillRewritesItsValue)
{
    gestionar(
        "[VELTA]\r\nActiva=S\r\n",
        [&](F_APP_PARAM& v) {
            EXPECT_FALSE(v.lblOpcion(2)->isEnabled());
            QTest::mouseClick(v.lblOpcion(2), Qt::LeftButton);
            EXPECT_EQ(v.intOpcionActual(), 0);
            QTest::mouseClick(v.lblOpcion(1), Qt::LeftButton);
            EXPECT_EQ(v.intOpcionActual(), 1);
            EXPECT_TRUE(v.lblOpcion(1)->font().bold());
            aceptar(v);
        },
        QStringLiteral("C"), false);
    EXPECT_EQ(leer("VELTA", "Activa"), QStringLiteral("S"));
}

TEST_F(ParametrosTest, TextsInBothLanguagesAndScreens)
{
    gestionar("[Actualizacion]\r\nAutomatica=S\r\nPeriodo=7\r\n", [&](F_APP_PARAM& v) {
        EXPECT_EQ(v.windowTitle(), kTitulo);
        EXPECT_EQ(v.cmd(0)->text(), QStringLiteral("&Aceptar"));
        EXPECT_EQ(v.optComprobar(1)->text(), QStringLiteral("Comprobar cada cierto número de días"));
        EXPECT_EQ(v.optTipoInstalacion(0)->text(), QStringLiteral("Instalación local"));
        EXPECT_TRUE(v.lblAplicacion()->text().startsWith(QStringLiteral("TERCIO_2010\n")));
        EXPECT_TRUE(v.lblAplicacion()->text().endsWith(QStringLiteral("     v1.2")));
        EXPECT_TRUE(kvtest::saveScreen(v, QStringLiteral("F_APP_PARAM_C")));
    });
    gestionar(
        "[Instalacion]\r\nTipoInstalacion=RED\r\nCarpetaRed=/srv/tercio\r\n",
        [&](F_APP_PARAM& v) {
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Aplikazioaren konfigurazioa"));
            EXPECT_EQ(v.cmd(1)->text(), QStringLiteral("&Utzi"));
            EXPECT_EQ(v.lblDescripcion()->text(),
                QStringLiteral(
                    "Aplikazioa hasieratzen den guztietan edo egun jakin batzuetan programa konfiguratzen uzten du, "
                    "egunerapenak automatikoki bilatzeko."));
            v.MostrarOpcion(1);
            EXPECT_TRUE(kvtest::saveScreen(v, QStringLiteral("F_APP_PARAM_E")));
        },
        QStringLiteral("E"));
}
