// Every menu command of the main window run through its own handler: each window it opens is
// usable (enabled, not blocked by another window) while the main window waits, and the main
// window is free again once the command returns.
#include "ComandosFixture.h"

#include "F_ARRENDAMIENTO_LISTAS.h"
#include "F_DECLARADO_LISTA.h"
#include "F_DECLARANTE_LISTA.h"
#include "ListView.h"
#include "ctrlLista.h"

#include <QDialog>
#include <QMdiSubWindow>
#include <QPushButton>

namespace comandostest {
namespace {

struct CasoLista {
    int comando; // index of the list's command button
    const char* ventana; // class of the window it opens while the list waits
};

class ComandosVentanas : public ComandosFixture {
protected:
    // Runs each command of a list window on its chosen row; each window opens usable.
    void ComandosDeLista(tercio::FormularioLista& p_Lista, std::initializer_list<CasoLista> p_Casos)
    {
        for (const CasoLista& c : p_Casos) {
            SCOPED_TRACE(std::string(p_Lista.metaObject()->className()) + " " + std::to_string(c.comando));
            kvtest::boxes().clear();
            ASSERT_TRUE(p_Lista.cmd(c.comando)->isEnabled());
            Utilizables(mirar([&] { QTest::mouseClick(p_Lista.cmd(c.comando), Qt::LeftButton); }), c.ventana);
            EXPECT_FALSE(p_Lista.booOcupado());
        }
    }
};

struct CasoComando {
    const char* menu;
    int indice;
    const char* ventana; // class of the window it opens
    bool espera; // the main window waits (disabled) while it is open
};

// Each command opens its window usable; those the main window waits for open while it waits.
TEST_F(ComandosVentanas, CadaComandoAbreSuVentanaUtilizable)
{
    const CasoComando casos[] = {
        { "MnuHacerCopia", 0, "gcs::F_GUARDAR", false },
        { "MnuRecuperarCopia", 0, "gcs::F_ELEGIR", true },
        { "MnuImportacion", 0, "gimp::F_IMPORTAR", true },
        { "MnuVisor", 0, "visor::F_PANTALLA_VISOR", true },
        { "mnuImpresion", 0, "gpre::F_SELECCION", true },
        { "mnuConLis", 0, "tercio::F_CONSULTA_DDOS", true },
        { "mnuConLis", 1, "tercio::F_CONSULTA_ARREN", true },
        { "MnuPresentador", 0, "tercio::F_PRESENTADOR", false },
        { "mnuContestacion", 0, "anx::F_REQUER", false },
        { "mnuRecurso", 0, "anx::F_RECURSO", false },
        { "mnuAyInd", 0, "gayu::F_INTERNET", false },
        { "mnuAyCons", 0, "tercio::F_ATTCON", false },
        { "mnuAyActu", 0, "gdll::F_ZEL_FTP", false },
        { "mnuParams", 0, "gdll::F_APP_PARAM", false },
    };
    for (const CasoComando& c : casos) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.indice));
        kvtest::boxes().clear();
        const QList<Vista> vistas = mirar([&] { pulsar(QString::fromLatin1(c.menu), c.indice); });
        Utilizables(vistas, c.ventana);
        if (!vistas.isEmpty()) {
            EXPECT_EQ(vistas.first().esperando, c.espera);
        }
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas().toStdString();
        VentanaPrincipalLibre();
    }
}

// The commands run in the program as it sets itself up: the toolkit's dialogs in its language,
// titles without the application's name.
TEST_F(ComandosVentanas, ElProgramaPreparadoComoAlArrancar)
{
    EXPECT_EQ(QApplication::applicationName().toStdString(), "TERCIO_2010");
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "");
    EXPECT_NE(QApplication::translate("QFileDialog", "Look in:").toStdString(), "Look in:");
    platform::setMessageBoxLanguage(QStringLiteral("E"));
    const QString vasco = QApplication::translate("QFileDialog", "Look in:");
    platform::setMessageBoxLanguage(QStringLiteral("C"));
    EXPECT_EQ(vasco.toStdString(), "Begiratu hemen:");
}

// A dialog whose load lets events run is acted on only once its load is over: closed during it,
// its modal loop, which begins after, would wait for ever (here, for the watch below).
TEST_F(ComandosVentanas, UnaVentanaSeUsaCuandoTerminaDeAbrirse)
{
    class DialogoConCarga : public QDialog {
    public:
        bool booCargada = false;

    protected:
        void showEvent(QShowEvent* e) override
        {
            QDialog::showEvent(e);
            int vueltas = 0;
            QTimer reloj;
            reloj.setInterval(20);
            QObject::connect(&reloj, &QTimer::timeout, [&vueltas] { ++vueltas; });
            reloj.start();
            (void)QTest::qWaitFor([&vueltas] { return vueltas >= 5; }, 10000);
            booCargada = true;
        }
    };
    DialogoConCarga d;
    QTimer vigilante;
    vigilante.setSingleShot(true);
    vigilante.setInterval(20000);
    // A dialog hidden before its loop began ends that loop only by being shown and closed again.
    QObject::connect(&vigilante, &QTimer::timeout, [&d] {
        d.show();
        d.done(2);
    });
    int resultado = -1;
    const QList<Vista> vistas = mirar([&] {
        vigilante.start();
        resultado = d.exec();
        vigilante.stop();
    });
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(d.booCargada);
    EXPECT_EQ(resultado, static_cast<int>(QDialog::Rejected)) << "the dialog was closed while it loaded";
}

// The list window of a class open in the main window's area, or null.
template <class T> T* listaAbierta(tercio::Mdi& mdi)
{
    for (QMdiSubWindow* s : mdi.areaMdi()->subWindowList())
        if (auto* w = qobject_cast<T*>(s->widget()))
            return w;
    return nullptr;
}

// Picks the row holding a text, as a user clicks it; false when no row holds it.
bool escoger(tercio::FormularioLista& p_Lista, const QString& p_strTexto)
{
    kvw::ListView* filas = p_Lista.lista().lsvLista();
    for (int i = 1; i <= filas->itemCount(); ++i)
        for (int c = 0; c < filas->item(i)->cellCount(); ++c)
            if (filas->item(i)->text(c) == p_strTexto) {
                QTest::mouseClick(
                    filas->viewport(), Qt::LeftButton, {}, filas->visualItemRect(filas->item(i)).center());
                return true;
            }
    return false;
}

// The commands of the list windows, from the filer list down to a declared party's rentals and
// the filer's rentals: each window they open is usable while the list waits for it.
TEST_F(ComandosVentanas, CadaComandoDeLasListasAbreSuVentanaUtilizable)
{
    pulsar(QStringLiteral("MnuRet"), 1);
    auto* declarantes = listaAbierta<tercio::F_DECLARANTE_LISTA>(*mdi);
    ASSERT_NE(declarantes, nullptr);
    ASSERT_TRUE(escoger(*declarantes, QStringLiteral("22222222J")));
    ComandosDeLista(*declarantes,
        { { 0, "tercio::F_DECLARANTE" }, { 1, "tercio::F_DECLARANTE" }, { 5, "tercio::VentanaNif" }, { 7, "QMenu" } });
    // The filer's declared parties.
    ASSERT_TRUE(escoger(*declarantes, QStringLiteral("22222222J")));
    QTest::mouseClick(declarantes->cmd(3), Qt::LeftButton);
    auto* declarados = listaAbierta<tercio::F_DECLARADO_LISTA>(*mdi);
    ASSERT_NE(declarados, nullptr) << cajas().toStdString();
    EXPECT_EQ(declarados->lista().lsvLista()->itemCount(), 4);
    ASSERT_TRUE(escoger(*declarados, QStringLiteral("44444444A")));
    ComandosDeLista(
        *declarados, { { 0, "tercio::F_DECLARADO" }, { 1, "tercio::F_DECLARADO" }, { 3, "tercio::VentanaNif" } });
    // That party's rentals.
    ASSERT_TRUE(escoger(*declarados, QStringLiteral("44444444A")));
    QTest::mouseClick(declarados->cmd(6), Qt::LeftButton);
    auto* arrendamientos = listaAbierta<tercio::F_ARRENDAMIENTO_DDO_LISTA>(*mdi);
    ASSERT_NE(arrendamientos, nullptr) << cajas().toStdString();
    EXPECT_EQ(arrendamientos->lista().lsvLista()->itemCount(), 2);
    ASSERT_TRUE(escoger(*arrendamientos, QStringLiteral("ZABALBIDE")));
    ComandosDeLista(*arrendamientos, { { 1, "tercio::F_ARRENDAMIENTO" } });
    VentanaPrincipalLibre();
}

} // namespace
} // namespace comandostest
