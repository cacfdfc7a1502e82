// The main window's commands: exclusive access with another copy running, the submitter and filer
// checks, backup and restore around the write database, busy windows, list launchers and the
// commands whose library is not installed.
#include "EsperaDeVentana.h"
#include "ProgramaFixture.h"
#include "RedFixture.h"
#include "clsGestorRed.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTimer>

namespace shelltest {
namespace {

// Presses the main window's menu actions and judges them by the boxes shown, the calls that reach
// fake libraries and the state of the write database afterwards. The fixture starts the program on
// a local work folder and then puts fakes in the component table. The fakes write what they see
// into the fixture's fields and take their answers from it, so a test sets those fields before it
// triggers a menu. Several tests start a second copy on the same folder to find out whether
// exclusive access was taken or given back. Most expected texts are looked up by message number.
QString pan(int numero) { return tercio::strObtenerMensaje(QStringLiteral("PAN"), numero, QStringLiteral("C")); }

class Comandos : public ProgramaFixture {
protected:
    void SetUp() override
    {
        ProgramaFixture::SetUp();
        // The settings are written before arrancar(), so the program finds them when it starts.
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n");
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs with a null mdi.
        ASSERT_NE(arrancar(), nullptr);
        // Drops whatever boxes the start produced, so the counts in the tests begin at zero.
        kvtest::boxes().clear();
        instalarLibrerias();
    }

    // Fake libraries that record what they were asked.
    void instalarLibrerias()
    {
        // Holds a pointer to the fixture and no results of its own: the program owns this object
        // through a unique_ptr and may destroy it before the test looks at what happened.
        struct Copia : tercio::IGestorCopiaSeguridad {
            Comandos* t;
            explicit Copia(Comandos* c) : t(c) {}
            // The comma operator stores the path first and then yields true, so registering a file
            // succeeds.
            bool booAgregarFichero(const QString&, const QString& ruta) override { return t->ficheros.append(ruta), true; }
            bool booSalvar(QString& fichero, bool& p_cancelar) override
            {
                // A null Dtb() means the write database is closed. It has to be sampled inside the
                // call, because the command reopens the database before it returns to the test.
                t->bdCerradaDurante = !tercio::gobjBDEscritura->Dtb();
                // The path is filled in whatever the result, so both the success and the failure
                // message can be checked for it.
                fichero = QStringLiteral("/copias/copia.cs");
                p_cancelar = t->cancelar;
                return t->resultado;
            }
            bool booRestaurar(bool& p_cancelar, bool usar) override
            {
                t->bdCerradaDurante = !tercio::gobjBDEscritura->Dtb();
                t->usarConversor = usar;
                // The hook runs while the restore is still in progress, after the closed state was
                // sampled and before the answer is given. Tests use it to take the database file
                // away or to try to close the window.
                if (t->alRestaurar)
                    t->alRestaurar();
                p_cancelar = t->cancelar;
                return t->resultado;
            }
        };
        // The counter lets a test prove that a command stopped before it asked for a library. The
        // configuration is copied into the fixture so that it can be checked once the command is
        // over.
        tercio::componentes().crearGestorCopiaSeguridad = [this](const tercio::ConfiguracionCopia& c) {
            ++librerias;
            copia = c;
            return std::make_unique<Copia>(this);
        };
        // Accepts what it is given and records queries and formats in one list, in call order, so
        // a test can compare content and sequence together.
        struct Importacion : tercio::IGesImportacion {
            Comandos* t;
            explicit Importacion(Comandos* c) : t(c) {}
            bool booInicializar(const QString&) override { return true; }
            bool booAgregarListaSQL(const QString& sql, const QString&, const QString&) override
            {
                return t->listas.append(sql), true;
            }
            bool booAgregarFormato(const QString& n, const QString&, const QString&, const QString& d, bool,
                const QString&) override
            {
                // Keeps the name and the fourth argument with a colon between them, for example
                // "GZT2001:" followed by the text of message 34.
                return t->listas.append(n + QLatin1Char(':') + d), true;
            }
            void MostrarVentana() override
            {
                // Two signs of being busy must agree here: the window's own flag and the wait
                // state that kvw reports for it.
                t->ocupadoDurante = t->mdi->booOcupado() && kvw::booEnEspera(*t->mdi);
                // QWidget::close() returns false when the window refuses the close event, so false
                // is the wanted value while the import is running.
                t->cerradaDurante = t->mdi->close();
            }
        };
        tercio::componentes().crearGesImportacion = [this](const tercio::ConfiguracionImportacion&) {
            ++librerias;
            return std::make_unique<Importacion>(this);
        };
        // Counts the request and hands back an empty pointer. The tests that press mnuImpresion
        // with this factory in place expect a message box instead of a presentation.
        tercio::componentes().crearGesPresentacion = [this](const tercio::ConfiguracionPresentacion&) {
            ++librerias;
            return std::unique_ptr<tercio::IGesPresentacion>();
        };
        // Keeps the kind of list and its records for the test. The widget is created without a
        // parent, so the receiver has to take charge of it.
        tercio::componentes().crearVentanaLista = [this](tercio::VentanaLista tipo, const tercio::ListaRegistros& l) {
            listasAbiertas.append({ tipo, l });
            return new QWidget;
        };
    }

    // Stores the rows that the commands look for. With false there is a submitter but no filer,
    // the state that stops mnuImpresion with message 33 yet lets the import go ahead.
    void presentadorYDeclarante(bool declarante)
    {
        auto bd = tercio::gobjBDEscritura->Dtb();
        bd->execute(QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', '12345678Z')"));
        if (declarante) {
            bd->execute(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('B00000000')"));
            bd->execute(QStringLiteral("INSERT INTO DECLARANTE (NIF) VALUES ('B00000000')"));
        }
    }

    // Another copy of the program using the same work folder.
    QString otraCopia(CopiaRed& otra)
    {
        // Gives back the other copy's answer to its start. The tests take an answer beginning with
        // USUARIO as proof that it got in, which requires this copy to be in shared mode.
        return otra.iniciar(datos(), datos() + QStringLiteral("/_Usuarios"), datos() + QStringLiteral("/TERCION10.MDB"));
    }

    // The command has run by the time this returns, so its effects can be checked on the next
    // line. The index tells apart actions that share one menu name. A disabled action would ignore
    // trigger().
    void pulsar(const QString& menu, int indice = 0) { mdi->menu(menu, indice)->trigger(); }

    int librerias = 0;
    QStringList ficheros, listas;
    tercio::ConfiguracionCopia copia;
    // With these defaults a fake library succeeds without being cancelled, so a test sets just
    // what should go differently.
    bool bdCerradaDurante = false, usarConversor = false, cancelar = false, resultado = true;
    // Both start at the value the import test rejects, so a command that did not reach
    // MostrarVentana() cannot pass by accident.
    bool ocupadoDurante = false, cerradaDurante = true;
    std::function<void()> alRestaurar;
    QList<QPair<tercio::VentanaLista, tercio::ListaRegistros>> listasAbiertas;
};

TEST_F(Comandos, ConOtraCopiaEnMarchaLasOperacionesExclusivasMuestranPAN7)
{
    // With a submitter and a filer stored, the checks behind messages 25, 30 and 33 cannot be what
    // stops the commands; the other copy is the reason left.
    presentadorYDeclarante(true);
    CopiaRed otra;
    ASSERT_TRUE(otraCopia(otra).startsWith(QStringLiteral("USUARIO")));
    QSignalSpy avisos(mdi, &tercio::Mdi::datosCambiados);
    for (const QString& m : { QStringLiteral("MnuHacerCopia"), QStringLiteral("MnuRecuperarCopia"),
             QStringLiteral("MnuImportacion"), QStringLiteral("mnuImpresion") }) {
        SCOPED_TRACE(m.toStdString());
        kvtest::boxes().clear();
        pulsar(m);
        // Nothing stored changed: the open lists are left alone.
        EXPECT_EQ(avisos.count(), 0);
        // This has to be fatal, because the lines after it read last() and need a box to be there.
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, pan(7));
        EXPECT_EQ(kvtest::boxes().last().title, mdi->windowTitle());
        EXPECT_TRUE(tercio::gobjBDEscritura->Dtb());
    }
    // No factory was called in the four rounds: the refusal comes before the library is created.
    EXPECT_EQ(librerias, 0);
    // The other copy keeps working: its shared connection was never broken.
    EXPECT_EQ(otra.orden(QStringLiteral("bloquear DECLARANTE B00000000")), QStringLiteral("1"));
    otra.salir();
}

// Import, backup and restore close or change the write database under the open lists: each tells
// them to show the rows as stored, once, after the database is open again.
TEST_F(Comandos, ImportarCopiarYRecuperarAvisanALasListasAbiertas)
{
    presentadorYDeclarante(true);
    QSignalSpy avisos(mdi, &tercio::Mdi::datosCambiados);
    bool abiertaAlAvisar = false;
    // The state is read while the signal is being emitted. Read after pulsar() it would prove
    // nothing, since a database reopened too late for the lists would look the same by then.
    QObject::connect(mdi, &tercio::Mdi::datosCambiados, mdi, [&] { abiertaAlAvisar = tercio::gobjBDEscritura->Dtb() != nullptr; });
    for (const QString& m : { QStringLiteral("MnuImportacion"), QStringLiteral("MnuHacerCopia"),
             QStringLiteral("MnuRecuperarCopia") }) {
        SCOPED_TRACE(m.toStdString());
        // Both the spy and the flag are reset, or the result of the previous command could satisfy
        // this round.
        avisos.clear();
        abiertaAlAvisar = false;
        pulsar(m);
        EXPECT_EQ(avisos.count(), 1);
        EXPECT_TRUE(abiertaAlAvisar);
    }
    // A restore that failed reopened the file all the same.
    resultado = false;
    avisos.clear();
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    EXPECT_EQ(avisos.count(), 1);
}

TEST_F(Comandos, PresentarSinPresentadorVuelveACompartidoYAbreElPresentador)
{
    // The checks come in steps: no submitter gives message 25, a submitter without a filer gives
    // message 33. Both refusals must also give up exclusive access, which a second copy proves by
    // starting.
    pulsar(QStringLiteral("mnuImpresion"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, pan(25));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
    EXPECT_EQ(presentador, QStringList { QStringLiteral("C") });
    EXPECT_EQ(librerias, 0);
    // Shared again: another copy can start on the work folder.
    CopiaRed otra;
    EXPECT_TRUE(otraCopia(otra).startsWith(QStringLiteral("USUARIO")));
    otra.salir();

    // With a submitter but no filer: PAN 33 with the exclamation icon.
    presentadorYDeclarante(false);
    kvtest::boxes().clear();
    pulsar(QStringLiteral("mnuImpresion"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, pan(33));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    CopiaRed tercera;
    EXPECT_TRUE(otraCopia(tercera).startsWith(QStringLiteral("USUARIO")));
    tercera.salir();
}

TEST_F(Comandos, ImportarSinPresentadorNoTomaLaExclusiva)
{
    CopiaRed otra;
    ASSERT_TRUE(otraCopia(otra).startsWith(QStringLiteral("USUARIO")));
    pulsar(QStringLiteral("MnuImportacion"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    // The other copy is still running, so getting message 30 and not 7 shows that the submitter is
    // checked before exclusive access is tried.
    EXPECT_EQ(kvtest::boxes().last().text, pan(30));
    EXPECT_EQ(presentador, QStringList { QStringLiteral("C") });
    otra.salir();
}

TEST_F(Comandos, LaCopiaCierraLaBaseYLaReabreConLosAvisosDeResultado)
{
    pulsar(QStringLiteral("MnuHacerCopia"));
    EXPECT_TRUE(bdCerradaDurante);
    EXPECT_TRUE(tercio::gobjBDEscritura->Dtb());
    // The file is registered by its bare name, and the folder travels in the configuration. This
    // is compared after the first run because ficheros keeps growing with the later ones.
    EXPECT_EQ(ficheros, QStringList { QStringLiteral("TERCIOW10.MDB") });
    EXPECT_EQ(copia.strClave, QStringLiteral("COP_347_2010"));
    EXPECT_EQ(copia.intEjercicio, 2010);
    EXPECT_EQ(copia.strCarpetaTrabajo, datos());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, pan(27) + QStringLiteral(" /copias/copia.cs"));

    kvtest::boxes().clear();
    resultado = false;
    pulsar(QStringLiteral("MnuHacerCopia"));
    EXPECT_EQ(kvtest::boxes().last().text, pan(26) + QStringLiteral(" /copias/copia.cs"));

    kvtest::boxes().clear();
    resultado = true;
    // The library still returns true here, so the absence of a box shows that cancelling takes
    // precedence over the result.
    cancelar = true;
    pulsar(QStringLiteral("MnuHacerCopia"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(tercio::gobjBDEscritura->Dtb());
    // Exclusive access was returned each time.
    CopiaRed otra;
    EXPECT_TRUE(otraCopia(otra).startsWith(QStringLiteral("USUARIO")));
    otra.salir();
}

TEST_F(Comandos, RecuperarCompruebaLaTablaDeMarcasSalvoTrasUnFallo)
{
    // Dropping the table makes the program's check visible: if the table exists after a command,
    // the command created it. Both helpers ask for Dtb() anew, since a restore closes the
    // connection that was in use before.
    auto sinMarcas = [] { tercio::gobjBDEscritura->Dtb()->execute(QStringLiteral("DROP TABLE MARCAS_IMPORTACION")); };
    auto hayMarcas = [] { return tercio::gobjBDEscritura->Dtb()->hasTable(QStringLiteral("MARCAS_IMPORTACION")); };

    sinMarcas();
    resultado = false;
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    EXPECT_TRUE(bdCerradaDurante);
    EXPECT_TRUE(usarConversor);
    EXPECT_EQ(copia.objConversorBD, tercio::gobjConversionBD);
    EXPECT_EQ(copia.colConsultas,
        (QStringList { QStringLiteral("RESUMEN_PRESENTADOR"), QStringLiteral("RESUMEN_DECLARANTES") }));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, pan(28));
    EXPECT_FALSE(hayMarcas());
    EXPECT_TRUE(mdi->isEnabled());

    kvtest::boxes().clear();
    // The table is still missing after the failed run, so it need not be dropped for this one. The
    // cancelled run brings it back, which is why it is dropped again before the third.
    resultado = true;
    cancelar = true;
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(hayMarcas());

    sinMarcas();
    cancelar = false;
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    EXPECT_EQ(kvtest::boxes().last().text, pan(29));
    EXPECT_TRUE(hayMarcas());
}

TEST_F(Comandos, UnaBaseQueNoSePuedeReabrirSeAvisa)
{
    // The restore leaves no write database behind.
    alRestaurar = [this] { QFile::rename(datos() + QStringLiteral("/TERCIOW10.MDB"), datos() + QStringLiteral("/x.MDB")); };
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    // The boxes are searched because the command may show others besides this one, and their order
    // is not what is being tested.
    bool avisado = false;
    for (const auto& b : kvtest::boxes().boxes())
        avisado = avisado || (b.title == QStringLiteral("Recuperar Copia") && b.text.contains(QStringLiteral("TERCIOW10.MDB")));
    EXPECT_TRUE(avisado);
    // The manager object survives the failed reopening; what it lacks is a connection.
    EXPECT_FALSE(tercio::gobjBDEscritura->Dtb());
    // Shared mode is back all the same.
    CopiaRed otra;
    EXPECT_TRUE(otraCopia(otra).startsWith(QStringLiteral("USUARIO")));
    otra.salir();
}

TEST_F(Comandos, DuranteLaImportacionLaVentanaEstaOcupadaYNoSeCierra)
{
    // A submitter is enough for importing. The same data would stop mnuImpresion for lack of a
    // filer.
    presentadorYDeclarante(false);
    pulsar(QStringLiteral("MnuImportacion"));
    // These two values were taken inside MostrarVentana(); the checks after them look at the
    // window once the command has ended and must find it free again.
    EXPECT_TRUE(ocupadoDurante);
    EXPECT_FALSE(cerradaDurante);
    EXPECT_FALSE(mdi->booOcupado());
    EXPECT_TRUE(mdi->isEnabled());
    EXPECT_TRUE(tercio::gobjBDEscritura);
    EXPECT_EQ(listas,
        (QStringList { QStringLiteral("SELECT * FROM LST01"), QStringLiteral("SELECT * FROM LST07"),
            QStringLiteral("GZT2001:") + pan(34) }));
    // The refused close said why.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("Hay una operación en curso: espere a que termine para cerrar el programa."));
}

// A restore runs with the window disabled, not "busy" for the re-show: a close is refused all the
// same, with its message, and every manager is still there when the restore returns.
TEST_F(Comandos, DuranteUnaRestauracionLaVentanaNoSeCierra)
{
    // Starts as true so that the test fails if the hook is not run. Capturing locals by reference
    // is sound because the restore ends before pulsar() returns.
    bool cerrada = true;
    alRestaurar = [&] { cerrada = mdi->close(); };
    resultado = true;
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    EXPECT_FALSE(cerrada);
    EXPECT_TRUE(mdi->isEnabled());
    EXPECT_TRUE(tercio::gobjBDEscritura);
    // A successful restore adds its own message 29, so the refusal is looked for among the boxes
    // and not taken from the last one.
    bool avisado = false;
    for (const auto& b : kvtest::boxes().boxes())
        avisado = avisado || b.text == QStringLiteral("Hay una operación en curso: espere a que termine para cerrar el programa.");
    EXPECT_TRUE(avisado);
}

TEST_F(Comandos, SinLibreriaInstaladaElComandoLoDice)
{
    // Empties the whole table, fakes included. The rows stored next let the submitter and filer
    // checks pass, so the missing library is what remains to be reported.
    tercio::componentes() = {};
    presentadorYDeclarante(true);
    for (const QString& m : { QStringLiteral("MnuVisor"), QStringLiteral("mnuAyInd"), QStringLiteral("mnuAyActu"),
             QStringLiteral("mnuParams"), QStringLiteral("mnuContestacion"), QStringLiteral("mnuRecurso"),
             QStringLiteral("MnuHacerCopia"), QStringLiteral("mnuImpresion") }) {
        SCOPED_TRACE(m.toStdString());
        kvtest::boxes().clear();
        pulsar(m);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, pan(9500));
        EXPECT_TRUE(mdi->isEnabled());
    }
    kvtest::boxes().clear();
    // Pressed apart from the loop because this action is chosen by index, while the loop uses
    // index 0.
    pulsar(QStringLiteral("mnuConLis"), 1);
    EXPECT_EQ(kvtest::boxes().last().text, pan(9500));
}

TEST_F(Comandos, ConsultasSinDeclarantesMuestranPAN33)
{
    int creadas = 0;
    tercio::componentes().crearConsulta = [&](int, const tercio::ConfiguracionConsulta&) {
        ++creadas;
        return static_cast<QWidget*>(nullptr);
    };
    pulsar(QStringLiteral("mnuConLis"), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    // The database is empty, so message 33 instead of 25 shows that a query asks for filers
    // without first asking for a submitter.
    EXPECT_EQ(kvtest::boxes().last().text, pan(33));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    EXPECT_EQ(creadas, 0);
    EXPECT_TRUE(mdi->isEnabled());
}

TEST_F(Comandos, LaConsultaEsperaMientrasEstaActiva)
{
    presentadorYDeclarante(true);
    tercio::ConfiguracionConsulta recibida;
    tercio::componentes().crearConsulta = [&](int indice, const tercio::ConfiguracionConsulta& c) {
        // Copied, because the checks on the configuration come after the command has ended.
        recibida = c;
        auto* w = new QWidget;
        // The window declares itself active through this property, and the command stays in its
        // wait until the timer sets it to false.
        w->setProperty("booActivo", true);
        // The busy state and the refused close can be observed only during the wait, so they are
        // checked from a timer that fires within it. With w as context, the callback is dropped if
        // the window is destroyed first.
        QTimer::singleShot(250, w, [this, w] {
            EXPECT_TRUE(mdi->booOcupado());
            EXPECT_FALSE(mdi->close());
            w->setProperty("booActivo", false);
        });
        EXPECT_EQ(indice, 1);
        return w;
    };
    pulsar(QStringLiteral("mnuConLis"), 1);
    EXPECT_FALSE(recibida.booDesarrollo);
    EXPECT_EQ(recibida.strBDEscritura, datos() + QStringLiteral("/TERCIOW10.MDB"));
    EXPECT_FALSE(mdi->booOcupado());
    EXPECT_TRUE(mdi->isEnabled());
}

TEST_F(Comandos, AbrirDeclarantesYLanzadoresDeListas)
{
    // With no submitter stored, the filer list is refused before any list window is created.
    pulsar(QStringLiteral("MnuRet"), 1);
    EXPECT_EQ(kvtest::boxes().last().text, pan(25));
    EXPECT_EQ(presentador, QStringList { QStringLiteral("C") });
    EXPECT_TRUE(listasAbiertas.isEmpty());

    presentadorYDeclarante(false);
    // A filer lock of this copy is released when the filer list opens.
    ASSERT_TRUE(tercio::gobjGestorRed->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("B00000000")));
    kvtest::boxes().clear();
    pulsar(QStringLiteral("MnuRet"), 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    ASSERT_EQ(listasAbiertas.size(), 1);
    EXPECT_EQ(listasAbiertas[0].first, tercio::VentanaLista::Declarantes);
    EXPECT_FALSE(listasAbiertas[0].second.booSeleccionar);
    EXPECT_TRUE(listasAbiertas[0].second.Datos->contains(QStringLiteral("DECLARANTE")));
    EXPECT_EQ(mdi->areaMdi()->subWindowList().size(), 1);
    CopiaRed otra;
    ASSERT_TRUE(otraCopia(otra).startsWith(QStringLiteral("USUARIO")));
    // The other copy asks for the very lock taken above. The answer 1 means that it was granted,
    // so this copy no longer holds it.
    EXPECT_EQ(otra.orden(QStringLiteral("bloquear DECLARANTE B00000000")), QStringLiteral("1"));
    otra.salir();

    // The declared-party list reads the row to select only when asked to select.
    auto declarante = kv::Collection::create();
    auto vacio = kv::Collection::create();
    kvtest::boxes().clear();
    mdi->ListaDeclarados(declarante, vacio, false);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The record has no fields, so reading the row to select fails and gives a box; the call
    // before it passed the same empty record without one.
    mdi->ListaDeclarados(declarante, vacio, true);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Lista Declarados"));
    // One filer list and two declared-party lists make three.
    EXPECT_EQ(listasAbiertas.size(), 3);  // shown all the same

    auto declarado = kv::Collection::create();
    declarado->add(kv::Variant(QStringLiteral("A11111111")), QStringLiteral("NIF"));
    declarado->add(kv::Variant(QStringLiteral("R")), QStringLiteral("COD_REP"));
    // A value halfway between two integers tells rounding rules apart: rounding half up would give
    // 3 where 2 is expected.
    declarado->add(kv::Variant(2.5), QStringLiteral("COD_OPER"));
    mdi->ListaDeclarados(declarante, declarado, true);
    EXPECT_EQ(listasAbiertas.last().second.strNif, QStringLiteral("A11111111"));
    EXPECT_EQ(listasAbiertas.last().second.lngCodOper, 2);  // half to even

    // The pick list: nothing chosen leaves the caller's record.
    tercio::componentes().escogerDeclarado = [](const tercio::ListaRegistros&, kv::CollectionPtr& e) {
        // The fake returns true with a null record, so the null must be what counts as nothing
        // chosen, not the return value alone.
        e = nullptr;
        return true;
    };
    kv::CollectionPtr actual = declarado;
    EXPECT_FALSE(mdi->booEscogerDeclarado(declarante, actual));
    EXPECT_EQ(actual, declarado);
    auto elegido = kv::Collection::create();
    tercio::componentes().escogerDeclarado = [&](const tercio::ListaRegistros&, kv::CollectionPtr& e) {
        e = elegido;
        return true;
    };
    EXPECT_TRUE(mdi->booEscogerDeclarado(declarante, actual));
    EXPECT_EQ(actual, elegido);
}

TEST_F(Comandos, AtencionAConsultasEnElIdiomaDeLaVentana)
{
    mdi->menu(QStringLiteral("mnuIdEus"))->trigger();
    // Cleared after the language change, so the list holds just the dialogs of the command under
    // test.
    modales.clear();
    alMostrar = [](QDialog& d) { EXPECT_EQ(d.windowTitle(), QStringLiteral("Kontsultak artatzea")); };
    pulsar(QStringLiteral("mnuAyCons"));
    // If no dialog were shown, the title check in the hook would not run and the test would pass;
    // comparing the list closes that gap.
    EXPECT_EQ(modales, QStringList { QStringLiteral("F_ATTCON") });
}

} // namespace
} // namespace shelltest
