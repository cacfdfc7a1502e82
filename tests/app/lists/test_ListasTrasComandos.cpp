// Open lists after the main window's commands that change the stored data behind them: an import
// adds parties, a restore replaces the database (rows gone, amounts and names changed, the file
// reopened) and a change of tax id in one list shows in the others.
#include "ListasFixture.h"

#include "F_DECLARADO_LISTA.h"
#include "F_DECLARANTE_LISTA.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsDeclarado.h"
#include "DaoDatabase.h"
#include "LockHolder.h"

#include <QLabel>

using namespace liststest;
using tercio::F_DECLARADO_LISTA;
using tercio::F_DECLARANTE_LISTA;

namespace {

// An import whose wizard runs the given work, as the user's import would.
class ImportacionDoble final : public tercio::IGesImportacion {
public:
    explicit ImportacionDoble(std::function<void()> trabajo) : m_trabajo(std::move(trabajo)) {}
    bool booInicializar(const QString&) override { return true; }
    bool booAgregarListaSQL(const QString&, const QString&, const QString&) override { return true; }
    bool booAgregarFormato(const QString&, const QString&, const QString&, const QString&, bool, const QString&) override
    {
        return true;
    }
    void MostrarVentana() override { m_trabajo(); }

private:
    std::function<void()> m_trabajo;
};

// A restore that rewrites the closed write database file as the chosen copy holds it.
class CopiaDoble final : public tercio::IGestorCopiaSeguridad {
public:
    CopiaDoble(QString fichero, QString sql) : m_fichero(std::move(fichero)), m_sql(std::move(sql)) {}
    bool booAgregarFichero(const QString&, const QString&) override { return true; }
    bool booSalvar(QString&, bool&) override { return true; }
    bool booRestaurar(bool& cancelar, bool) override
    {
        cancelar = false;
        dao::DatabasePtr bd = dao::Database::open(m_fichero, true, false);
        bd->executeScript(m_sql);
        bd->close();
        return true;
    }

private:
    QString m_fichero, m_sql;
};

// A restore during which another copy of the program takes the closed write database and keeps
// it exclusively: this copy cannot open it again.
class CopiaTomadaPorOtraCopia final : public tercio::IGestorCopiaSeguridad {
public:
    CopiaTomadaPorOtraCopia(QString fichero, std::unique_ptr<storagetest::Holder>& otra)
        : m_fichero(std::move(fichero)), m_otra(otra) {}
    bool booAgregarFichero(const QString&, const QString&) override { return true; }
    bool booSalvar(QString&, bool&) override { return true; }
    bool booRestaurar(bool& cancelar, bool) override
    {
        cancelar = false;
        m_otra = std::make_unique<storagetest::Holder>(m_fichero, true);
        return m_otra->answer() == QLatin1String("OPEN");
    }

private:
    QString m_fichero;
    std::unique_ptr<storagetest::Holder>& m_otra;
};

class ListasTrasComandos : public ListasFixture {
protected:
    void SetUp() override
    {
        ListasFixture::SetUp();
        if (HasFatalFailure())
            return;
        trabajarEnLaCarpetaDePrueba();
        ASSERT_TRUE(m_redListas->booBloquear(QStringLiteral("DECLARANTE"), kDec));
    }
    void TearDown() override
    {
        tercio::componentes().crearGesImportacion = nullptr;
        tercio::componentes().crearGestorCopiaSeguridad = nullptr;
        ListasFixture::TearDown();
    }
    F_DECLARADO_LISTA* abrirDeclarados(const QString& nif, std::int32_t codOper)
    {
        auto ddo = kv::Collection::create();
        tercio::clsDeclarado c;
        const QString parte = valor(QStringLiteral("SELECT NIF FROM DECLARADO WHERE COD_OPER = %1").arg(codOper));
        (void)c.booBAS_MEM(ddo, registroDeclarante(nif), parte, QStringLiteral("0"), codOper, false);
        m_mdi->ListaDeclarados(registroDeclarante(nif), ddo, true);
        asentar();
        return abierta<F_DECLARADO_LISTA>();
    }
    // A restore during which another copy takes the write database and keeps it; the user
    // cancels the reopen's Retry/Cancel after the restore's notice.
    void restaurarMientrasOtraCopiaLaToma(std::unique_ptr<storagetest::Holder>& otraCopia)
    {
        const QString fichero = m_dir.file(QStringLiteral("TERCIOW10.MDB"));
        tercio::componentes().crearGestorCopiaSeguridad = [fichero, &otraCopia](const tercio::ConfiguracionCopia&) {
            return std::make_unique<CopiaTomadaPorOtraCopia>(fichero, otraCopia);
        };
        kvtest::boxes().pushAnswer(platform::vbOK);
        kvtest::boxes().pushAnswer(platform::vbCancel);
        m_mdi->MnuRecuperarCopia_Click();
        asentar();
        ASSERT_TRUE(otraCopia);
        ASSERT_EQ(otraCopia->answer(), QStringLiteral("OPEN"));
    }
    void restaurar(const QString& sql)
    {
        const QString fichero = m_dir.file(QStringLiteral("TERCIOW10.MDB"));
        tercio::componentes().crearGestorCopiaSeguridad = [fichero, sql](const tercio::ConfiguracionCopia&) {
            return std::make_unique<CopiaDoble>(fichero, sql);
        };
        m_mdi->MnuRecuperarCopia_Click();
        asentar();
    }
};

TEST_F(ListasTrasComandos, AnImportShowsTheNewPartiesAndKeepsTheSelection)
{
    F_DECLARADO_LISTA* w = abrirDeclarados(kDec, 3);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->lista().lngNumRegistros(), 5);
    ASSERT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("3"));
    tercio::componentes().crearGesImportacion = [](const tercio::ConfiguracionImportacion&) {
        return std::make_unique<ImportacionDoble>([] {
            ejecutar(QStringLiteral(
                "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS, CLAVE_OPER,"
                " TIPO_OPER, IMPORTE_OPER, MARCA) VALUES"
                " (6, '22222222J', '55555555K', '0', '48', 'ORVALIA', 'A', 'N', 100, ''),"
                " (7, '22222222J', '12345678A', '0', '48', 'ORVALIA', 'A', 'N', 200, ''),"
                " (8, '33333333P', '44444444A', '0', '48', 'ORVALIA', 'A', 'N', 300, '')"));
        });
    };
    m_mdi->MnuImportacion_Click();
    asentar();
    EXPECT_EQ(w->lista().lngNumRegistros(), 7);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("3"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ListasTrasComandos, ARestoreShowsTheCopysRowsOnTheReopenedDatabase)
{
    F_DECLARADO_LISTA* w = abrirDeclarados(kDec, 2);
    ASSERT_NE(w, nullptr);
    restaurar(QStringLiteral("DELETE FROM DECLARADO WHERE COD_OPER = 2;"
                             "UPDATE DECLARADO SET IMPORTE_OPER = 1234.5 WHERE COD_OPER = 3;"
                             "UPDATE PERSONAS SET NOMBRE = 'ZUBIRI ETXEA BERRIA SL' WHERE NIF = '22222222J'"));
    ASSERT_EQ(abierta<F_DECLARADO_LISTA>(), w);
    EXPECT_EQ(w->lista().lngNumRegistros(), 4);
    EXPECT_FALSE(columna(*w, QStringLiteral("COD_OPER")).contains(QStringLiteral("2")));
    // The selected row went with the copy: its neighbour is selected.
    EXPECT_FALSE(seleccionado(*w, QStringLiteral("COD_OPER")).isEmpty());
    EXPECT_NE(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("2"));
    const QStringList importes = columna(*w, QStringLiteral("IMPORTE_OPER"));
    EXPECT_TRUE(importes.join(QLatin1Char('|')).contains(QStringLiteral("1.234,50")))
        << importes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w->LblDat(2)->text(), QStringLiteral("ZUBIRI ETXEA BERRIA SL"));

    // The list reads the reopened file from now on: a row stored later shows at its next reload.
    ejecutar(QStringLiteral("UPDATE DECLARADO SET IMPORTE_OPER = 77 WHERE COD_OPER = 1"));
    w->RecargarDatosGuardados();
    EXPECT_TRUE(columna(*w, QStringLiteral("IMPORTE_OPER")).contains(QStringLiteral("77,00")))
        << columna(*w, QStringLiteral("IMPORTE_OPER")).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mensajes(), QStringList { mensaje(29) });
}

TEST_F(ListasTrasComandos, ARestoreWithoutTheFilerClosesItsListsAndReloadsTheFilerList)
{
    F_DECLARADO_LISTA* declarados = abrirDeclarados(kDec, 1);
    ASSERT_NE(declarados, nullptr);
    m_mdi->ListaDeclarantes(registroDeclarante(kDec2), true);
    asentar();
    auto* declarantes = abierta<F_DECLARANTE_LISTA>();
    ASSERT_NE(declarantes, nullptr);
    ASSERT_EQ(declarantes->lista().lngNumRegistros(), 2);
    restaurar(QStringLiteral("DELETE FROM DECLARADO WHERE NIF_DEC = '22222222J';"
                             "DELETE FROM DECLARANTE WHERE NIF = '22222222J'"));
    EXPECT_EQ(abierta<F_DECLARADO_LISTA>(), nullptr);
    ASSERT_EQ(abierta<F_DECLARANTE_LISTA>(), declarantes);
    EXPECT_EQ(declarantes->lista().lngNumRegistros(), 1);
    EXPECT_EQ(seleccionado(*declarantes, QStringLiteral("C010_NIF")), kDec2);
}

// A filer's list that cannot read its filer (the database held exclusively by another copy when
// the notice comes) stays open on its rows and says so; it reloads once the file is back.
TEST_F(ListasTrasComandos, AFilersListStaysOpenWhileAnotherCopyHoldsTheDatabase)
{
    F_DECLARADO_LISTA* w = abrirDeclarados(kDec, 3);
    ASSERT_NE(w, nullptr);
    const QStringList operaciones = columna(*w, QStringLiteral("COD_OPER"));
    ASSERT_EQ(operaciones.size(), 5);
    const QString fichero = m_dir.file(QStringLiteral("TERCIOW10.MDB"));
    std::unique_ptr<storagetest::Holder> otraCopia;
    restaurarMientrasOtraCopiaLaToma(otraCopia);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(abierta<F_DECLARADO_LISTA>(), w) << cajas();
    EXPECT_EQ(columna(*w, QStringLiteral("COD_OPER")), operaciones);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("3"));
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, mensaje(8)) << cajas();
    EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());
    // The window is still the user's: a row can be picked.
    elegir(*w, QStringLiteral("COD_OPER"), QStringLiteral("1"));
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("1"));

    // The other copy lets go and the database is open again: the next notice reloads the list.
    otraCopia->stop();
    ASSERT_TRUE(tercio::gobjBDEscritura->booConectar(fichero, false, false));
    ejecutar(QStringLiteral("UPDATE DECLARADO SET IMPORTE_OPER = 77 WHERE COD_OPER = 1"));
    kvtest::boxes().clear();
    m_mdi->AvisarDatosCambiados();
    ASSERT_EQ(abierta<F_DECLARADO_LISTA>(), w);
    EXPECT_TRUE(columna(*w, QStringLiteral("IMPORTE_OPER")).contains(QStringLiteral("77,00")))
        << columna(*w, QStringLiteral("IMPORTE_OPER")).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("1"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The same when the database is open but the filer's statement is refused: the list is not
// closed as if its filer had gone.
TEST_F(ListasTrasComandos, AFilersListStaysOpenWhenReadingItsFilerFails)
{
    F_DECLARADO_LISTA* w = abrirDeclarados(kDec, 3);
    ASSERT_NE(w, nullptr);
    ejecutar(QStringLiteral("ALTER TABLE DECLARANTE RENAME TO DECLARANTE_APARTE"));
    m_mdi->AvisarDatosCambiados();
    asentar();
    ASSERT_EQ(abierta<F_DECLARADO_LISTA>(), w);
    EXPECT_EQ(columna(*w, QStringLiteral("COD_OPER")).size(), 5);
    EXPECT_EQ(mensajes(), QStringList{mensaje(8)});
    ejecutar(QStringLiteral("ALTER TABLE DECLARANTE_APARTE RENAME TO DECLARANTE"));
}

// The filers' list, open in the main window when another copy of the program takes the write
// database during a restore and keeps it exclusively: the notice cannot read the rows, the list
// keeps the filers and the selected one, says so once in the program's language, and the next
// notice after the other copy lets go reads the rows again.
TEST_F(ListasTrasComandos, TheFilersListKeepsItsRowsWhileAnotherCopyHoldsTheDatabase)
{
    const QString fichero = m_dir.file(QStringLiteral("TERCIOW10.MDB"));
    const QString nuevo = QStringLiteral("66666666Q");
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(idioma.toStdString());
        ejecutar(QStringLiteral("DELETE FROM DECLARANTE WHERE NIF = '66666666Q'"));
        m_mdi->setStrIdioma(idioma);
        m_mdi->ListaDeclarantes(registroDeclarante(kDec2), true);
        asentar();
        F_DECLARANTE_LISTA* w = abierta<F_DECLARANTE_LISTA>();
        ASSERT_NE(w, nullptr);
        const QStringList nifs = columna(*w, QStringLiteral("C010_NIF"));
        ASSERT_EQ(nifs, (QStringList{kDec2, kDec}));
        ASSERT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec2);

        std::unique_ptr<storagetest::Holder> otraCopia;
        kvtest::boxes().clear();
        restaurarMientrasOtraCopiaLaToma(otraCopia);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(abierta<F_DECLARANTE_LISTA>(), w) << cajas();
        EXPECT_EQ(columna(*w, QStringLiteral("C010_NIF")), nifs);
        EXPECT_EQ(w->lista().lngNumRegistros(), 2);
        EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec2);
        EXPECT_EQ(mensajes().count(mensaje(7, idioma)), 1) << cajas();
        ASSERT_GE(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, mensaje(7, idioma)) << cajas();
        EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());
        for (const QString& texto : mensajes())
            EXPECT_FALSE(texto.contains(QStringLiteral("ctrlLista"))) << texto.toStdString();
        // The rows are still the user's: another one can be picked and worked on.
        EXPECT_TRUE(w->cmd(1)->isEnabled());
        elegir(*w, QStringLiteral("C010_NIF"), kDec);
        EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec);

        // The other copy lets go and the database is open again: the next notice reads the rows.
        otraCopia->stop();
        ASSERT_TRUE(tercio::gobjBDEscritura->booConectar(fichero, false, false));
        ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) SELECT '66666666Q', 'BIDEGAIN ETXE SL'"
                                " WHERE NOT EXISTS (SELECT 1 FROM PERSONAS WHERE NIF = '66666666Q');"
                                "INSERT INTO DECLARANTE (NIF, MARCA) VALUES ('66666666Q', ' ')"));
        kvtest::boxes().clear();
        m_mdi->AvisarDatosCambiados();
        ASSERT_EQ(abierta<F_DECLARANTE_LISTA>(), w);
        EXPECT_EQ(columna(*w, QStringLiteral("C010_NIF")), (QStringList{kDec2, nuevo, kDec}));
        EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec);
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
        w->cmd_Click(4);
        asentar();
    }
}

// The same list when the engine refuses its statement (the saved query of the filers gone): the
// rows stay, the message says the list could not be updated, and once the query is back the next
// notice reloads it.
TEST_F(ListasTrasComandos, TheFilersListKeepsItsRowsWhenItsStatementIsRefused)
{
    m_mdi->ListaDeclarantes(registroDeclarante(kDec2), true);
    asentar();
    F_DECLARANTE_LISTA* w = abierta<F_DECLARANTE_LISTA>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec2);
    const QString consulta = valor(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'LST01'"));
    ASSERT_FALSE(consulta.isEmpty());
    ejecutar(QStringLiteral("DROP VIEW LST01"));
    kvtest::boxes().clear();
    m_mdi->AvisarDatosCambiados();
    asentar();
    ASSERT_EQ(abierta<F_DECLARANTE_LISTA>(), w);
    EXPECT_EQ(columna(*w, QStringLiteral("C010_NIF")), (QStringList{kDec2, kDec}));
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec2);
    EXPECT_TRUE(w->cmd(1)->isEnabled());
    EXPECT_EQ(mensajes(), QStringList{mensaje(9520)});
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());

    ejecutar(consulta);
    ejecutar(QStringLiteral("DELETE FROM DECLARADO WHERE NIF_DEC = '33333333P'; DELETE FROM DECLARANTE WHERE NIF = '33333333P'"));
    kvtest::boxes().clear();
    m_mdi->AvisarDatosCambiados();
    EXPECT_EQ(columna(*w, QStringLiteral("C010_NIF")), QStringList{kDec});
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The filers' list's commands on the selected filer while another copy holds the database: the
// filer cannot be read, which says nothing of it being gone. Each command tells so once in the
// program's language (not "the filer no longer exists") and ends with the list as it is, no lock
// taken and no window opened.
TEST_F(ListasTrasComandos, TheFilersCommandsDoNotTakeAFailedReadForAFilerGone)
{
    m_mdi->ListaDeclarantes(registroDeclarante(kDec2), true);
    asentar();
    F_DECLARANTE_LISTA* w = abierta<F_DECLARANTE_LISTA>();
    ASSERT_NE(w, nullptr);
    std::unique_ptr<storagetest::Holder> otraCopia;
    restaurarMientrasOtraCopiaLaToma(otraCopia);
    ASSERT_FALSE(HasFatalFailure());
    for (const int indice : {1, 2, 3, 6}) {
        SCOPED_TRACE(indice);
        kvtest::boxes().clear();
        w->cmd_Click(indice);
        asentar();
        EXPECT_EQ(mensajes(), QStringList{mensaje(8)});
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());
        EXPECT_FALSE(m_redListas->mios().contains(QStringLiteral("DECLARANTE=") + kDec2));
        EXPECT_EQ(abierta<F_DECLARANTE_LISTA>(), w);
        EXPECT_EQ(listasAbiertas(), 1);
        EXPECT_EQ(edicion<tercio::VentanaRegistro>(), nullptr);
        EXPECT_EQ(columna(*w, QStringLiteral("C010_NIF")), (QStringList{kDec2, kDec}));
        EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec2);
    }
}

} // namespace

namespace {

// A list window opens at the same place every time, centred over the main window and wholly
// inside it, even when the main window is smaller than the list would like.
TEST_F(ListasTrasComandos, AListOpensCentredAndWhollyInsideTheMainWindow)
{
    for (const QSize principal : { QSize(1400, 1000), QSize(900, 620) }) {
        SCOPED_TRACE(principal.width());
        m_mdi->resize(principal);
        asentar();
        const QRect zona = m_mdi->areaMdi()->viewport()->rect();
        QList<QRect> sitios;
        for (int vez = 0; vez < 3; ++vez) {
            F_DECLARADO_LISTA* w = abrirDeclarados(kDec, 1);
            ASSERT_NE(w, nullptr);
            asentar();
            auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
            ASSERT_NE(sub, nullptr);
            const QRect g = sub->geometry();
            EXPECT_TRUE(zona.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
                                          << zona.width() << "x" << zona.height();
            EXPECT_LE(std::abs(g.center().x() - zona.center().x()), 1);
            EXPECT_LE(std::abs(g.center().y() - zona.center().y()), 1);
            sitios << g;
            if (vez == 0 && principal.width() == 1400) {
                EXPECT_TRUE(kvtest::saveScreen(*m_mdi, QStringLiteral("Mdi_lista_centrada")));
            }
            sub->close();
            asentar();
        }
        EXPECT_EQ(sitios[1], sitios[0]);
        EXPECT_EQ(sitios[2], sitios[0]);
    }
}

} // namespace
