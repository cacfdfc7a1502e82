// Fixture of the list-window tests: the windows' managers and screen definitions on fresh
// databases, the main window with the list windows installed, the list control's double, a
// network manager whose locks another user can hold, helpers that read the list control, and a
// small declaration: filer
// 22222222J with five operations (two of them with rentals) and filer 33333333P with none.
#pragma once

#include "VentanasFixture.h"

#include "Componentes.h"
#include "FormularioLista.h"
#include "InstalarListas.h"
#include "ListView.h"
#include "Mdi.h"
#include "RegistroComun.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsDeclarante.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QDialog>
#include <QTreeWidget>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>

namespace liststest {

// Record locks as rows of one table shared by this copy ("YO") and another ("OTRO"); the
// network database is for this copy alone only while no other copy runs.
class RedDoble final : public tercio::IGestorRed {
public:
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor) override
    {
        const QString clave = p_strObjeto + QLatin1Char('=') + p_strValor;
        llamadas << QStringLiteral("bloquear ") + clave;
        if (bloqueos.contains(clave) && bloqueos.value(clave) != QLatin1String("YO"))
            return false;
        bloqueos.insert(clave, QStringLiteral("YO"));
        return true;
    }
    void Desbloquear(const QString& p_strObjeto, const QString& p_strValor) override
    {
        llamadas << QStringLiteral("desbloquear ") + p_strObjeto + QLatin1Char('=') + p_strValor;
        for (auto it = bloqueos.begin(); it != bloqueos.end();) {
            const bool mio = it.value() == QLatin1String("YO");
            const bool objeto = p_strObjeto.isEmpty() || it.key().startsWith(p_strObjeto + QLatin1Char('='));
            const bool valor = p_strValor.isEmpty() || it.key() == p_strObjeto + QLatin1Char('=') + p_strValor;
            if ((mio || !p_strValor.isEmpty()) && objeto && valor)
                it = bloqueos.erase(it);
            else
                ++it;
        }
    }
    bool booConectarAccesoExclusivo() override
    {
        llamadas << QStringLiteral("exclusivo");
        exclusivo = !otraCopia;
        return exclusivo;
    }
    bool booConectarAccesoCompartido() override
    {
        llamadas << QStringLiteral("compartido");
        exclusivo = false;
        return true;
    }
    // This copy's locks, "OBJETO=VALOR".
    QStringList mios() const
    {
        QStringList out;
        for (auto it = bloqueos.cbegin(); it != bloqueos.cend(); ++it)
            if (it.value() == QLatin1String("YO"))
                out << it.key();
        return out;
    }
    QMap<QString, QString> bloqueos;
    QStringList llamadas;
    bool otraCopia = false;
    bool exclusivo = false;
};

// A change of tax id whose window the test plays: it sees the settings and writes as the user's
// accept would.
class CambioNif final : public tercio::clsModNifPrivada {
public:
    explicit CambioNif(std::function<void(CambioNif&)> usuario) : m_usuario(std::move(usuario)) {}
    void ModificarNif() override { m_usuario(*this); }

private:
    std::function<void(CambioNif&)> m_usuario;
};

class ListasFixture : public ventanastest::VentanasFixture {
protected:
    static inline const QString kDec = QStringLiteral("22222222J");
    static inline const QString kDec2 = QStringLiteral("33333333P");

    void SetUp() override
    {
        VentanasFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The lists keep their column widths and sort order in the data folder's INI file: each
        // test starts from none and leaves nothing in the user's own folder.
        platform::setFolder(platform::Folder::Data, m_dir.path());
        m_redListas = std::make_shared<RedDoble>();
        tercio::gobjGestorRed = m_redListas;
        tercio::InstalarVentanasLista();
        // The main window's opening notices are not part of these tests.
        tercio::gfnMostrarModal() = [](QDialog&) { return 0; };
        m_mdi = new tercio::Mdi;
        m_mdi->show();
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ZUBIRI ETXEA SL'), ('33333333P', 'ARANA LOPEZ MIREN'),"
            " ('44444444A', 'GARCIA LOPEZ ANE'), ('55555555K', 'BERRIO OTXOA IKER'), ('12345678A', 'MAL NIF SL'),"
            " ('X1234567Z', 'DUPONT PIERRE'), ('X0000000T', '');"
            "INSERT INTO DECLARANTE (NIF, MARCA) VALUES ('22222222J', '*'), ('33333333P', ' ');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, NOMBRE_REP, PROVINCIA_PAIS_COD,"
            " PROVINCIA_PAIS, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, EJ_DEVENGO, MARCA) VALUES"
            " (1, '22222222J', '44444444A', '', '0', '', '48', 'ORVALIA', 'B', 'A', 1000, 2010, ''),"
            " (2, '22222222J', '55555555K', '', '0', '', '48', 'ORVALIA', 'B', 'A', 500, 0, ''),"
            " (3, '22222222J', '44444444A', '', '0', '', '48', 'ORVALIA', 'A', 'N', 3000, 0, ''),"
            " (4, '22222222J', 'X1234567Z', '', '0', '', '99FR', 'FRANCIA', 'B', 'A', 800, 0, ''),"
            " (5, '22222222J', 'X0000000T', '44444444A', '2', 'ETXEBERRIA ANE', '48', 'ORVALIA', 'B', 'N', 4000, 0, '');"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, VIA, NUMERO, MUNICIPIO) VALUES"
            " (1, 1, 400, 1, 'KALE NAGUSIA', '1', 'BILBO'), (2, 1, 600, 1, 'ZABALBIDE', '7', 'BILBO'),"
            " (3, 4, 100, 1, 'RUE DU PORT', '3', 'BILBO');"));
        kvtest::boxes().clear();
    }
    void TearDown() override
    {
        cerrarTodo();
        delete m_mdi;
        m_mdi = nullptr;
        tercio::componentes().crearModNifPrivada = nullptr;
        tercio::componentes().crearDocumentoAdjunto = nullptr;
        tercio::gfnMostrarModal() = [](QDialog& d) { return d.exec(); };
        platform::setFolder(platform::Folder::Data, QString());
        if (m_booCarpetaTrabajo)
            tercio::gstrCarpetaTrabajo = m_carpetaAnterior;
        VentanasFixture::TearDown();
    }

    // The test's folder becomes the work folder (the commands reopen its write database there)
    // until the test ends.
    void trabajarEnLaCarpetaDePrueba()
    {
        if (!m_booCarpetaTrabajo)
            m_carpetaAnterior = tercio::gstrCarpetaTrabajo;
        m_booCarpetaTrabajo = true;
        tercio::gstrCarpetaTrabajo = m_dir.path();
    }

    // Closes every window the test left open, the list windows first.
    void cerrarTodo()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<tercio::VentanaRegistro*>(w) && w->isVisible())
                w->close();
        if (m_mdi)
            m_mdi->areaMdi()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The only open list window of a kind (null when none or several).
    template<class T>
    T* abierta() const
    {
        T* encontrada = nullptr;
        int n = 0;
        for (QMdiSubWindow* s : m_mdi->areaMdi()->subWindowList())
            if (auto* w = qobject_cast<T*>(s->widget()); w && s->isVisible()) {
                encontrada = w;
                ++n;
            }
        return n == 1 ? encontrada : nullptr;
    }
    // Every open list window.
    int listasAbiertas() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (QMdiSubWindow* s : m_mdi->areaMdi()->subWindowList())
            if (s->isVisible())
                ++n;
        return n;
    }
    // Lets the first activation and pending work run.
    static void asentar()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The texts of a field in the rows of the list's page, top to bottom.
    static QStringList columna(tercio::FormularioLista& w, const QString& campo)
    {
        QStringList out;
        for (const kv::CollectionPtr& f : w.lista().nucleo().colPagina())
            out << texto(f, campo);
        return out;
    }
    // A field of the selected row ("" when none is selected).
    static QString seleccionado(tercio::FormularioLista& w, const QString& campo)
    {
        return texto(w.lista().colElementoSeleccionado(), campo);
    }
    // Clicks the row of the page whose field holds the value.
    static void elegir(tercio::FormularioLista& w, const QString& campo, const QString& valor)
    {
        const int fila = static_cast<int>(columna(w, campo).indexOf(valor));
        QTreeWidget* vista = w.lista().lsvLista();
        QTreeWidgetItem* item = fila < 0 ? nullptr : vista->topLevelItem(fila);
        if (!item)
            return;
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualItemRect(item).center());
        QCoreApplication::processEvents();
    }
    // Counts the rows the list shows from now on (a reload shows them again).
    void espiar(tercio::FormularioLista& w)
    {
        auto original = w.lista().BeforeShow;
        w.lista().BeforeShow = [this, original](kv::CollectionPtr& f, QString& m) {
            ++m_filasMostradas;
            if (original)
                original(f, m);
        };
    }
    static QString texto(const kv::CollectionPtr& f, const QString& campo)
    {
        if (!f || !f->contains(campo))
            return QString();
        const kv::Variant v = f->item(campo);
        return v.isNull() || v.isEmpty() ? QString() : vb::CStr(v);
    }

    // The record of a stored filer, as the main window hands it on.
    static kv::CollectionPtr registroDeclarante(const QString& nif)
    {
        auto r = kv::Collection::create();
        tercio::clsDeclarante c;
        (void)c.booBAS_MEM(r, nif);
        return r;
    }
    // The first visible edit window of a kind, or null.
    template<class T>
    static T* edicion()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && t->booActivo)
                return t;
        return nullptr;
    }
    // Runs `accion` on the edit window of kind T once it is open (inside the command's wait).
    template<class T>
    void alAbrirse(std::function<void(T&)> accion)
    {
        // The user acts once the check's timer has finished its turn.
        cuando(m_mdi, [] { return edicion<T>() != nullptr; }, [accion] {
            QTimer::singleShot(0, [accion] {
                if (T* e = edicion<T>())
                    accion(*e);
            });
        });
    }
    QStringList mensajes() const
    {
        QStringList out;
        for (const auto& b : kvtest::boxes().boxes())
            out << b.text;
        return out;
    }

    std::shared_ptr<RedDoble> m_redListas;
    QString m_carpetaAnterior;
    bool m_booCarpetaTrabajo = false;
    int m_filasMostradas = 0;
    tercio::Mdi* m_mdi = nullptr;
};

} // namespace liststest
