// Fixture of the command tests: the program set up and started as main() sets it up and starts
// it (its real libraries, window placement, titles, the toolkit's texts); a submitter,
// two filers, their declared parties and rentals. The helpers act inside a window that a command
// opens, while the command's handler waits for it, as a user would.
#pragma once

#include "ProgramaFixture.h"

#include "DeclaracionConsultas.h"
#include "EsperaDeVentana.h"
#include "PrepararPrograma.h"
#include "ctlTextBox.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QSet>
#include <QShowEvent>
#include <QTimer>
#include <functional>
#include <memory>

namespace comandostest {

// What a command showed: each window it opened, by class, and whether it could be used.
struct Vista {
    QString clase;
    bool habilitada = false;
    bool bloqueada = false; // another window's modality blocks it
    bool esperando = false; // the main window waited for it
};

// Marks each window once its opening is over: its show event handled, the load that runs there
// and lets events run included. A dialog closed before that would leave the modal loop that its
// show precedes waiting for ever.
class VigiaAperturas : public QObject {
public:
    static bool booAbierta(const QWidget& p_Ventana)
    {
        return p_Ventana.isVisible() && p_Ventana.property(kAbierta).toBool();
    }

protected:
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override
    {
        if (p_Evento->type() != QEvent::Show || !p_Objeto->isWidgetType() || m_entregando.contains(p_Objeto))
            return false;
        QPointer<QWidget> ventana(static_cast<QWidget*>(p_Objeto));
        if (!ventana->isWindow())
            return false;
        ventana->setProperty(kAbierta, false);
        m_entregando.insert(p_Objeto);
        QCoreApplication::sendEvent(p_Objeto, p_Evento);
        m_entregando.remove(p_Objeto);
        if (ventana)
            ventana->setProperty(kAbierta, true);
        return true;
    }

private:
    static constexpr const char* kAbierta = "comandostestAbierta";
    QSet<QObject*> m_entregando;
};

class ComandosFixture : public shelltest::ProgramaFixture {
protected:
    // How long a window opened may take to become active, at most, before the test acts (ms).
    static constexpr int kAbriendo = 30000;

    void SetUp() override
    {
        qApp->installEventFilter(&m_vigia);
        ProgramaFixture::SetUp();
        // The attached-documents library's database and page images, as the installation places
        // them.
        const QString anexos = kvtest::buildDir() + QStringLiteral("/bin/_ANX");
        QDirIterator it(anexos, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString destino = programa() + QStringLiteral("/_ANX/") + QDir(anexos).relativeFilePath(f);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(destino).absolutePath()));
            ASSERT_TRUE(QFile::copy(f, destino));
        }
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n");
        InstalarLibrerias();
        ASSERT_NE(arrancar(), nullptr);
        // Modal windows are shown for real from here on: the test answers them itself.
        tercio::gfnMostrarModal() = [](QDialog& d) { return d.exec(); };
        mdi->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mdi.data()));
        Declaracion();
        kvtest::boxes().clear();
    }

    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != mdi.data() && w->isVisible())
                w->close();
        ProgramaFixture::TearDown();
        qApp->removeEventFilter(&m_vigia);
    }

    // The program set up as it sets itself up before its start: the libraries behind the
    // commands, the window placement, the titles, the toolkit's texts.
    static void InstalarLibrerias() { tercio::PrepararPrograma(*qApp); }

    // True once the window is shown and its opening is over.
    static bool booAbierta(const QWidget& p_Ventana) { return VigiaAperturas::booAbierta(p_Ventana); }

    // A submitter with its contact, and the query tests' declaration.
    static void Declaracion()
    {
        tercio::gobjBDEscritura->Dtb()->executeScript(
            QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'ASESORIA ITURRIBE SL');"
                           "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO,"
                           " SIGLAS, VIA, NUMERO, MUNICIPIO, PROVINCIA, PROVINCIA_COD, CP) VALUES ('PRESENTADOR',"
                           " '12345678Z', 'O', 'ETXEBERRIA ANE', '944000000', 'CL', 'KALE NAGUSIA', '1', 'ITURRIBE',"
                           " 'ORVALIA', 48, '48001');")
            + consultastest::sqlDeclaracionConsultas());
    }

    // Triggers a menu item of the main window; returns when its handler does.
    void pulsar(const QString& p_strMenu, int p_intIndice = 0)
    {
        QAction* a = mdi->menu(p_strMenu, p_intIndice);
        ASSERT_NE(a, nullptr) << p_strMenu.toStdString();
        ASSERT_TRUE(a->isEnabled()) << p_strMenu.toStdString();
        a->trigger();
    }

    // The visible window of a class (the first one), or null.
    template <class T> static T* visible()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

    // Runs p_accion on the window of class T as soon as one is visible (inside the handler that
    // opened it and waits for it), with the window made active as a user's click makes it; a
    // window the action leaves open is closed, so the handler's wait ends whatever the action
    // found.
    template <class T> void alAbrirse(std::function<void(T&)> p_accion)
    {
        auto* t = new QTimer(mdi.data());
        t->setInterval(10);
        QObject::connect(t, &QTimer::timeout, [t, p_accion] {
            T* w = visible<T>();
            // Used once its opening is over (see mirar).
            if (!w || !booAbierta(*w))
                return;
            t->stop();
            t->deleteLater();
            QPointer<T> p(w);
            w->activateWindow();
            (void)QTest::qWaitForWindowActive(w, kAbriendo);
            p_accion(*w);
            if (p && p->isVisible())
                p->close();
        });
        t->start();
    }

    // Runs a command; every window it opens is looked at and closed as a user closes it (list
    // windows open in the main window's area, not as windows of their own).
    QList<Vista> mirar(const std::function<void()>& p_comando)
    {
        QList<Vista> vistas;
        QSet<QWidget*> antes;
        QSet<QWidget*> vistas_;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                antes.insert(w);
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
                // Closed once its opening is over: a dialog closed while its show still runs
                // (a load that lets events run) would leave its modal loop waiting for ever.
                if (!booAbierta(*w))
                    continue;
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
            }
        });
        vigia.start();
        p_comando();
        vigia.stop();
        return vistas;
    }
    // The windows seen were usable, the first of the class given.
    static void Utilizables(const QList<Vista>& p_vistas, const char* p_strClase)
    {
        ASSERT_FALSE(p_vistas.isEmpty()) << cajas().toStdString();
        EXPECT_EQ(p_vistas.first().clase, QString::fromLatin1(p_strClase));
        for (const Vista& v : p_vistas) {
            SCOPED_TRACE(v.clase.toStdString());
            EXPECT_TRUE(v.habilitada);
            EXPECT_FALSE(v.bloqueada);
        }
    }

    // What the main window shows while a command waits: nothing of its own can be used.
    void EsperaLaVentanaPrincipal() const
    {
        EXPECT_TRUE(kvw::booEnEspera(*mdi));
        EXPECT_FALSE(mdi->menuBar()->isEnabled());
        EXPECT_FALSE(mdi->areaMdi()->isEnabled());
    }
    // ... and once the command has returned: all of it again.
    void VentanaPrincipalLibre() const
    {
        EXPECT_FALSE(kvw::booEnEspera(*mdi));
        EXPECT_TRUE(mdi->isEnabled());
        EXPECT_TRUE(mdi->menuBar()->isEnabled());
        EXPECT_TRUE(mdi->areaMdi()->isEnabled());
    }

    // Types into a box as the user would, and leaves it with Tab.
    static void escribir(kvw::ctlTextBox* p_Caja, const QString& p_strTexto)
    {
        ASSERT_NE(p_Caja, nullptr);
        p_Caja->Enfocar();
        p_Caja->Txt()->selectAll();
        if (p_strTexto.isEmpty())
            QTest::keyClick(p_Caja->Txt(), Qt::Key_Delete);
        else
            QTest::keyClicks(p_Caja->Txt(), p_strTexto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    static QString mensaje(
        int p_intNumero, const QString& p_strIdioma, const QString& p_strGrupo = QStringLiteral("PAN"))
    {
        return tercio::strObtenerMensaje(p_strGrupo, p_intNumero, p_strIdioma);
    }
    VigiaAperturas m_vigia;

    static QString cajas()
    {
        QStringList out;
        for (const auto& b : kvtest::boxes().boxes())
            out << b.title + QLatin1Char('|') + b.text;
        return out.join(QLatin1Char('\n'));
    }
};

} // namespace comandostest
