// Every menu command of the main window run through its own handler: each window it opens is
// usable (enabled, not blocked by another window) while the main window waits, and the main
// window is free again once the command returns.
#include "ComandosFixture.h"

#include <QDialog>
#include <QSet>

namespace comandostest {
namespace {

// What a command showed: each window it opened, by class, and whether it could be used.
struct Vista {
    QString clase;
    bool habilitada = false;
    bool bloqueada = false;
    bool esperando = false; // the main window waited for it
};

class ComandosVentanas : public ComandosFixture {
protected:
    // Runs the command; every window it opens is looked at and closed as a user closes it.
    QList<Vista> ejecutar(const QString& p_strMenu, int p_intIndice = 0)
    {
        QList<Vista> vistas;
        QSet<QWidget*> antes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                antes.insert(w);
        QSet<QWidget*> vistas_;
        QTimer vigia;
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || antes.contains(w) || w == mdi.data())
                    continue;
                if (!vistas_.contains(w)) {
                    vistas_.insert(w);
                    Vista v;
                    v.clase = QString::fromLatin1(w->metaObject()->className());
                    v.habilitada = w->isEnabled();
                    QWidget* modal = QApplication::activeModalWidget();
                    v.bloqueada = modal && modal != w && !modal->isAncestorOf(w);
                    v.esperando = kvw::booEnEspera(*mdi);
                    vistas.append(v);
                }
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        vigia.start();
        pulsar(p_strMenu, p_intIndice);
        vigia.stop();
        return vistas;
    }
};

struct CasoComando {
    const char* menu;
    int indice;
    const char* ventana; // class of the window it opens
    bool espera;         // the main window waits (disabled) while it is open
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
        const QList<Vista> vistas = ejecutar(QString::fromLatin1(c.menu), c.indice);
        ASSERT_FALSE(vistas.isEmpty()) << cajas().toStdString();
        EXPECT_EQ(vistas.first().clase, QString::fromLatin1(c.ventana));
        EXPECT_EQ(vistas.first().esperando, c.espera);
        for (const Vista& v : vistas) {
            SCOPED_TRACE(v.clase.toStdString());
            EXPECT_TRUE(v.habilitada);
            EXPECT_FALSE(v.bloqueada);
        }
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas().toStdString();
        VentanaPrincipalLibre();
    }
}

} // namespace
} // namespace comandostest
