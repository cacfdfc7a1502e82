// The filing run end to end, with the stand-in print module: the data file and the parameter file
// against golden files, the outcomes of the print module, cancelled runs, refused filings and the
// selection check.
#include "PresentacionFixture.h"

#include "frmProgreso.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace filingdriver {
namespace {

class Presentacion : public PresentacionFixture {
protected:
    static QByteArray golden(const char* nombre)
    {
        return kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/filing/fixtures/") + QLatin1String(nombre));
    }
    // The parameter file with the run's temporary files masked.
    static QByteArray enmascarado(QByteArray parametros)
    {
        QString texto = QString::fromLatin1(parametros);
        texto.replace(QRegularExpression(QStringLiteral("=[^\r\n]*/ZEL[0-9A-F]{4}\\.TMP")), QStringLiteral("=<TMP>"));
        return texto.toLatin1();
    }
    bool hayCopias() const
    {
        for (const char* f : { "ZELDAT.TXT", "ZELERR.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
            if (!QFileInfo::exists(copia(f)))
                return false;
        return true;
    }
    // Where the stand-in module leaves the parameter file it was given (nothing when not started).
    QString parametrosDelModulo()
    {
        const QString ruta = m_dir.file(QStringLiteral("parametros_modulo.ini"));
        qputenv("STUB_COPIA_PARAMETROS", ruta.toUtf8());
        return ruta;
    }
    // A declaration with a filer that has no parties: the run finds an error.
    void guardarDeclaracionConError()
    {
        guardarDeclaracion();
        guardarDeclarante(QStringLiteral("11111111H"), "SIN DECLARADOS SL");
    }
    // The temporary folder holds nothing once a run ended.
    bool temporalVacia() const { return QDir(carpeta("tmp")).entryList(QDir::Files).isEmpty(); }
    // One record of the print module's error file of a type.
    static QByteArray lineaError(const char* tipo)
    {
        return QByteArray("0000000001 ") + QByteArray("A48765432").leftJustified(40, ' ') + ' '
            + QByteArray("311").leftJustified(5, ' ') + ' ' + QByteArray(tipo).leftJustified(7, ' ') + ' '
            + QByteArray("Texto del error").leftJustified(100, ' ') + "\r\n";
    }
};

TEST_F(Presentacion, PaperRunOfTwoFilersFilesTheGoldenDataAndParameterFiles)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    const QString parametrosVistos = parametrosDelModulo();
    const QString modos = m_dir.file(QStringLiteral("modos.txt"));
    qputenv("STUB_MODOS", modos.toUtf8());
    ASSERT_TRUE(presentar({ kNifA, kNifB })) << cajas() << arbol().join(QLatin1Char('\n')).toStdString();
    // The run's parameter, data and error files were owner-only while the module ran.
    EXPECT_EQ(kvtest::readAll(modos), QByteArray("600\n600\n600\n"));

    EXPECT_EQ(kvtest::readAll(copia("ZELDAT.TXT")), golden("ZELDAT_presentacion.txt"));
    // The module got the parameter file as it was written, [ZEL] included.
    const QByteArray parametros = kvtest::readAll(copia("ZELPAR.TXT"));
    EXPECT_EQ(kvtest::readAll(parametrosVistos), parametros);
    EXPECT_EQ(enmascarado(parametros), golden("ZELPAR_papel.txt"));
    EXPECT_TRUE(kvtest::readAll(copia("ZELMAR.TXT")).isEmpty());

    // Both filers stamped, the list reloads, nothing shown.
    EXPECT_TRUE(m_refrescar);
    const QRegularExpression fecha(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
    const QRegularExpression hora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    for (const QString& nif : { kNifA, kNifB }) {
        const QStringList s = sello(nif);
        ASSERT_EQ(s.size(), 3);
        EXPECT_TRUE(fecha.match(s[0]).hasMatch()) << s[0].toStdString();
        EXPECT_EQ(s[0], QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(hora.match(s[1]).hasMatch()) << s[1].toStdString();
        EXPECT_EQ(s[2], u("P"));
    }
    EXPECT_EQ(m_arbolesMostrados, 0);
    EXPECT_TRUE(m_ficherosMostrados.isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    EXPECT_FALSE(m_gestor->frmProgreso->booCargado());

    // The copies hold tax data: owner-only; the temporary files are gone.
    for (const char* f : { "ZELDAT.TXT", "ZELERR.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
        EXPECT_EQ(QFileInfo(copia(f)).permissions() & 0x0077, QFileDevice::Permissions()) << f;
    EXPECT_TRUE(temporalVacia());
}

TEST_F(Presentacion, IndividualRunHasNoSubmitterRecords)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(presentar({ kNifB })) << cajas();
    const QByteArray datos = kvtest::readAll(copia("ZELDAT.TXT"));
    const QList<QByteArray> lineas = datos.split('\n');
    // "1", "8" and the public body's "2", each of 500 characters and CR LF.
    ASSERT_EQ(lineas.size(), 4);
    EXPECT_TRUE(lineas[0].startsWith("1347"));
    EXPECT_TRUE(lineas[1].startsWith("8347"));
    EXPECT_TRUE(lineas[2].startsWith("2347"));
    EXPECT_EQ(datos.size(), 3 * 502);
    // Only the filer of the run is stamped.
    EXPECT_EQ(sello(kNifB).value(2), u("P"));
    EXPECT_EQ(sello(kNifA).value(2), QString());
}

TEST_F(Presentacion, OutcomesOfThePrintModule)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    struct Caso {
        const char* nombre;
        QString tipo;
        QByteArray errores; // "" leaves the error file as the run made it (empty)
        const char* salida;
        bool abortar;
        const char* internet;
        bool sellado;
    } casos[] = {
        { "a grave line", u("P"), lineaError("AVI") + lineaError("GRV"), "", false, nullptr, false },
        { "GRAVE, the long name", u("P"), lineaError("GRAVE"), "", false, nullptr, false },
        { "exit code 1", u("P"), "", "1", false, nullptr, false },
        { "exit code 1 with its grave line", u("P"), lineaError("GRV"), "1", false, nullptr, false },
        { "a crash", u("P"), "", "", true, nullptr, false },
        { "no error file", u("P"), "-", "", false, nullptr, false },
        { "Internet run without the electronic file", u("I"), "", "", false, nullptr, false },
        { "warnings only", u("P"), lineaError("AVI") + lineaError("MEN"), "", false, nullptr, true },
        { "Internet run with its file", u("I"), "", "", false, "<T-FICHERO/>", true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QStringLiteral("UPDATE DECLARANTE SET FECHA = NULL, HORA = NULL, DESTINO = NULL;"));
        for (const char* f : { "ZELDAT.TXT", "ZELERR.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
            QFile::remove(copia(f));
        QDir(carpeta("datos") + QStringLiteral("/OrvaNet")).removeRecursively();
        kvtest::boxes().clear();
        m_ficherosMostrados.clear();
        qunsetenv("STUB_ERRORES");
        qunsetenv("STUB_INTERNET");
        if (!c.errores.isEmpty())
            qputenv("STUB_ERRORES", c.errores);
        qputenv("STUB_SALIDA", c.salida);
        qputenv("STUB_ABORTAR", c.abortar ? "1" : "0");
        if (c.internet)
            qputenv("STUB_INTERNET", c.internet);

        const bool ok = presentar({ kNifA, kNifB }, c.tipo);
        EXPECT_EQ(ok, c.sellado) << cajas();
        EXPECT_EQ(m_refrescar, c.sellado);
        EXPECT_EQ(sello(kNifA).value(2), c.sellado ? c.tipo : QString());
        EXPECT_EQ(sello(kNifB).value(2), c.sellado ? c.tipo : QString());
        // Every copy is made, but that of an error file the module removed.
        for (const char* f : { "ZELDAT.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
            EXPECT_TRUE(QFileInfo::exists(copia(f))) << f;
        EXPECT_EQ(QFileInfo::exists(copia("ZELERR.TXT")), c.errores != "-");
        // A grave line is shown in the file viewer; a module that failed without one is named in a box.
        EXPECT_EQ(m_ficherosMostrados.size(), c.errores.contains("GR") ? 1 : 0);
        const bool fallido = QByteArray(c.salida) == "1" || c.abortar;
        if (fallido) {
            EXPECT_EQ(kvtest::boxes().count(), c.errores.isEmpty() ? 1 : 0) << cajas();
            if (c.errores.isEmpty() && kvtest::boxes().count() == 1) {
                EXPECT_TRUE(kvtest::boxes().boxes().first().text.endsWith(QStringLiteral(MODULO_STUB_PATH)));
            }
        }
        EXPECT_TRUE(temporalVacia());
    }
}

TEST_F(Presentacion, InternetRunWritesTheOnlineFileAndNoCopyCounts)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    qputenv("STUB_INTERNET", "<T-FICHERO/>");
    ASSERT_TRUE(presentar({ kNifA }, u("I"))) << cajas();
    const QString fichero = carpeta("datos") + QStringLiteral("/OrvaNet/2010A00iA4876543.347");
    EXPECT_EQ(kvtest::readAll(fichero), QByteArray("<T-FICHERO/>"));
    const QByteArray parametros = kvtest::readAll(copia("ZELPAR.TXT"));
    EXPECT_TRUE(parametros.contains("FICHEROINTERNET=" + fichero.toUtf8() + "\r\n")) << parametros.toStdString();
    EXPECT_TRUE(parametros.contains("COPIASINTERESADO=0\r\nCOPIASADMINISTRACION=0\r\n"));
    EXPECT_EQ(sello(kNifA).value(2), u("I"));
}

// A declaration entered in one language files with the program in the other: a province or
// country stored under its name in either language is valid, and the run files and stamps.
TEST_F(Presentacion, ADeclarationEnteredInOneLanguageFilesInTheOther)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    struct Caso {
        const char* nombre;
        const char* idioma;
        const char* provincia; // of the first filer's rented party (code 20)
        const char* pais;      // of its foreign party (FR)
    };
    const Caso casos[] = {
        { "entered in Spanish, filed in Basque", "E", "GUIPUZCOA", "FRANCIA" },
        { "entered in Basque, filed in Spanish", "C", "GIPUZKOA", "FRANTZIA" },
    };
    qputenv("STUB_INTERNET", "<T-FICHERO/>");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QStringLiteral("UPDATE DECLARANTE SET FECHA = NULL, HORA = NULL, DESTINO = NULL;"));
        ejecutar(QStringLiteral("UPDATE DECLARADO SET PROVINCIA_PAIS = '%1' WHERE PROVINCIA_PAIS_COD = '20';")
                     .arg(QLatin1String(c.provincia)));
        ejecutar(QStringLiteral("UPDATE DECLARADO SET PROVINCIA_PAIS = '%1' WHERE PROVINCIA_PAIS_COD = '99FR';")
                     .arg(QLatin1String(c.pais)));
        m_driver->strIdioma = u(c.idioma);
        m_gestor->strIdioma = u(c.idioma);
        EXPECT_TRUE(presentar({ kNifA, kNifB }, u("I"))) << cajas() << arbol().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(m_arbolesMostrados, 0);
        for (const QString& nif : { kNifA, kNifB })
            EXPECT_EQ(sello(nif).value(2), u("I"));
    }
}

TEST_F(Presentacion, RefusedOptionsDialogKeepsTheEarlierCopiesAndStampsNothing)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    // The copies of an earlier run stay: a stopped run wrote nothing to replace them with.
    for (const char* f : { "ZELDAT.TXT", "ZELERR.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
        m_dir.write(QStringLiteral("datos/") + QLatin1String(f), "anterior");
    const QString parametrosVistos = parametrosDelModulo();
    Respuesta no;
    no.aceptar = false;
    EXPECT_FALSE(presentar({ kNifA, kNifB }, u("P"), no));
    EXPECT_EQ(m_dialogos, 1);
    for (const char* f : { "ZELDAT.TXT", "ZELERR.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
        EXPECT_EQ(kvtest::readAll(copia(f)), QByteArray("anterior")) << f;
    EXPECT_FALSE(QFileInfo::exists(parametrosVistos));
    EXPECT_TRUE(sinSellos());
    EXPECT_EQ(m_arbolesMostrados, 0);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    EXPECT_TRUE(temporalVacia());
}

TEST_F(Presentacion, CancelDuringTheRunStopsItWithoutTreeOrStamps)
{
    // An error that would show the tree, had the run not been cancelled.
    guardarDeclaracionConError();
    if (HasFatalFailure())
        return;
    const QString parametrosVistos = parametrosDelModulo();
    // Cancel is clicked as soon as the progress window is up.
    QTimer cancelar;
    cancelar.setInterval(0);
    QObject::connect(&cancelar, &QTimer::timeout, [&] {
        if (m_gestor->frmProgreso->isVisible() && m_gestor->frmProgreso->cmdCancelar()->isEnabled()) {
            m_gestor->frmProgreso->cmdCancelar()->click();
            cancelar.stop();
        }
    });
    cancelar.start();
    EXPECT_FALSE(presentar({ u("11111111H"), kNifA, kNifB }));
    EXPECT_TRUE(m_gestor->frmProgreso->booCancelarPulsado);
    EXPECT_EQ(m_arbolesMostrados, 0);
    EXPECT_TRUE(sinSellos());
    EXPECT_FALSE(QFileInfo::exists(parametrosVistos));
    EXPECT_FALSE(hayCopias());
}

TEST_F(Presentacion, ValidationErrorsShowTheTreeAndFileNothing)
{
    guardarDeclaracionConError();
    if (HasFatalFailure())
        return;
    const QString parametrosVistos = parametrosDelModulo();
    for (const char* f : { "ZELDAT.TXT", "ZELERR.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
        m_dir.write(QStringLiteral("datos/") + QLatin1String(f), "anterior");
    EXPECT_FALSE(presentar({ kNifA, u("11111111H"), kNifB }));
    EXPECT_EQ(m_arbolesMostrados, 1);
    // The list reloads, so that it shows the error marks the run wrote.
    EXPECT_TRUE(m_refrescar);
    // The filer without parties, and every filer validated all the same.
    const QStringList a = arbol();
    EXPECT_TRUE(a.contains(u("Declarante: SIN DECLARADOS SL")));
    EXPECT_TRUE(a.contains(u("  El declarante no tiene declarados"))) << a.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(parametrosVistos));
    EXPECT_TRUE(sinSellos());
    // The last good run's copies are kept.
    for (const char* f : { "ZELDAT.TXT", "ZELERR.TXT", "ZELPAR.TXT", "ZELMAR.TXT" })
        EXPECT_EQ(kvtest::readAll(copia(f)), QByteArray("anterior")) << f;
}

// A stored value that its record cannot hold as it is stops the filing: never filed as another
// value (zeros for a negative cash amount in an unsigned field, a code of five characters cut to
// the record's four). The tree names the value under its party, no box comes up, nothing goes to
// the print module, nobody is stamped and the party is marked.
TEST_F(Presentacion, AValueItsRecordCannotHoldStopsTheFilingAndIsNamed)
{
    struct Caso {
        const char* nombre;
        std::map<QString, kv::Variant> parte; // the second filer's party, valid for the rules
        QString despues;                      // what the work database got afterwards (another program)
        QStringList entrada;                  // error | field | value as stored, in the run's language
        const char* idioma = "C";
    };
    const QString error = u("El valor guardado no cabe tal como está en su registro del fichero de presentación y no se presenta");
    const QString errorEus = u("Gordetako balioa ez da dagoen bezala sartzen aurkezpen-fitxategiko erregistroan, eta ez da aurkezten");
    const std::map<QString, kv::Variant> metalicoNegativo = { { u("CLAVE_OPER"), u("B") },
        { u("IMPORTE_OPER"), importe("9000.00") }, { u("IMPORTE_METALICO"), importe("-10.00") },
        { u("EJ_DEVENGO"), std::int32_t(2010) } };
    const Caso casos[] = {
        { "negative cash, in an unsigned field", metalicoNegativo, {},
            { error, u("Importe percibido en metálico"), u("-10,00") } },
        { "negative cash, told in Basque", metalicoNegativo, {},
            { errorEus, u("Eskudirutan jasotako zenbatekoa"), u("-10,00") }, "E" },
        // The program keeps two characters of a province code; a work database written otherwise
        // holds five, which the rules take by its first two and the record's four would cut.
        { "province code longer than its field", {},
            u("UPDATE DECLARADO SET PROVINCIA_PAIS_COD = '48ABC' WHERE NIF = '87654321X';"),
            { error, u("Código de provincia o país"), u("48ABC") } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(u("DELETE FROM ARRENDAMIENTO; DELETE FROM DECLARADO; DELETE FROM DECLARANTE;"));
        guardarDeclaracion();
        auto valores = c.parte;
        valores[u("NIF")] = u("87654321X");
        valores[u("NOMBRE")] = u("EMPRESA DE COBROS SL");
        const std::int32_t operacion = guardarParte(kNifB, parte(valores));
        if (HasFatalFailure())
            return;
        if (!c.despues.isEmpty())
            ejecutar(c.despues);
        m_arbolesMostrados = 0;
        m_driver->strIdioma = u(c.idioma);
        m_gestor->strIdioma = u(c.idioma);
        const QString parametrosVistos = parametrosDelModulo();
        kvtest::boxes().clear();
        EXPECT_FALSE(presentar({ kNifA, kNifB }, u("I")));
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
        EXPECT_EQ(m_arbolesMostrados, 1);
        const QString texto = arbol().join(QLatin1Char('\n'));
        EXPECT_TRUE(texto.contains(QStringLiteral(": EMPRESA DE COBROS SL\n  ") + c.entrada.join(QStringLiteral(" | "))))
            << texto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(parametrosVistos));
        EXPECT_TRUE(sinSellos());
        EXPECT_EQ(valor(u("SELECT MARCA FROM DECLARADO WHERE COD_OPER = %1").arg(operacion)), u("@"));
    }
}

// A stamp that fails fails the run: its storage error is shown, and no filer is stamped, not even
// those stamped before it.
TEST_F(Presentacion, AFailingStampFailsTheRunAndStampsNobody)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    ejecutar(QStringLiteral("CREATE TRIGGER SELLO_FALLA BEFORE UPDATE OF DESTINO ON DECLARANTE WHEN NEW.NIF = '")
        + kNifB + QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'sello rechazado'); END;"));
    EXPECT_FALSE(presentar({ kNifA, kNifB }));
    EXPECT_TRUE(sinSellos());
    ASSERT_GE(kvtest::boxes().count(), 1) << cajas();
    // The storage error is shown, under the step that failed.
    EXPECT_NE(cajas().find("Actualizar Tabla"), std::string::npos) << cajas();
    EXPECT_TRUE(temporalVacia());
}

TEST_F(Presentacion, PartyAndRentalChecksOfTheRun)
{
    guardarPresentador();
    guardarDeclarante(kNifA, "CONSTRUCCIONES ARRÚE Y PEÑA SA");
    if (HasFatalFailure())
        return;
    // Key B, type A, this year, no rentals: PAN 40; the same of 2009: nothing.
    guardarParte(kNifA, parte({ { u("NIF"), u("78945612K") }, { u("NOMBRE"), u("ALQUILER SIN INMUEBLE ANE") },
                            { u("CLAVE_OPER"), u("B") }, { u("TIPO_OPER"), u("A") } }));
    guardarParte(kNifA, parte({ { u("NIF"), u("12345678Z") }, { u("NOMBRE"), u("ALQUILER DE DOSMILNUEVE") },
                            { u("CLAVE_OPER"), u("B") }, { u("TIPO_OPER"), u("A") }, { u("IMPORTE_OPER"), importe("0") },
                            { u("IMPORTE_METALICO"), importe("7000.00") }, { u("EJ_DEVENGO"), std::int32_t(2009) } }));
    // Rentals that do not add up to the operation: PAN 44.
    const auto descuadre = parte({ { u("NIF"), u("11223344B") }, { u("NOMBRE"), u("ALQUILER DESCUADRADO JON") },
        { u("CLAVE_OPER"), u("B") }, { u("TIPO_OPER"), u("A") }, { u("IMPORTE_OPER"), importe("9000.00") } });
    guardarParte(kNifA, descuadre);
    guardarArrendamiento(kNifA, descuadre, "4000.00");
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(presentar({ kNifA }));
    const QStringList a = arbol();
    const QString texto = a.join(QLatin1Char('\n'));
    EXPECT_TRUE(texto.contains(u("Declarado: ALQUILER SIN INMUEBLE ANE\n  Operación de arrendamiento sin inmuebles arrendados")))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(u("ALQUILER DE DOSMILNUEVE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("Declarado: ALQUILER DESCUADRADO JON\n"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("  Los importes de los arrendamientos no suman el importe de la operación")));
    EXPECT_TRUE(sinSellos());
}

TEST_F(Presentacion, TheShareOfInvalidTaxIdsIsCountedPerDistinctTaxId)
{
    guardarPresentador();
    guardarDeclarante(kNifA, "CONSTRUCCIONES ARRÚE Y PEÑA SA");
    if (HasFatalFailure())
        return;
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    // 20 distinct tax ids; the first `malos` with a wrong control letter.
    const auto declarar = [&](int malos) {
        ejecutar(QStringLiteral("DELETE FROM DECLARADO;"));
        for (int i = 0; i < 20; ++i) {
            const int n = 30000000 + i;
            const QChar letra = QLatin1Char(letras[(n + (i < malos ? 1 : 0)) % 23]);
            guardarParte(kNifA, parte({ { u("NIF"), QString::number(n) + letra },
                                    { u("NOMBRE"), QStringLiteral("PERSONA %1 ETXEBERRIA").arg(QChar(u'A' + i)) } }));
        }
    };
    declarar(2);
    EXPECT_TRUE(presentar({ kNifA })) << arbol().join(QLatin1Char('\n')).toStdString();
    // The invalid tax ids are marked "*" all the same.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE MARCA = '*'")), u("2"));

    declarar(3);
    EXPECT_FALSE(presentar({ kNifA }));
    EXPECT_TRUE(arbol().contains(u("  Más del 10 % de los NIF declarados son incorrectos")))
        << arbol().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Presentacion, WithoutSubmitterNothingIsFiledAndTheScreenCloses)
{
    guardarDeclarante(kNifA, "CONSTRUCCIONES ARRÚE Y PEÑA SA");
    if (HasFatalFailure())
        return;
    QWidget pantalla;
    pantalla.show();
    m_gestor->frmSeleccion = &pantalla;
    EXPECT_FALSE(presentar({ kNifA }));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, u("Orvalko Kontseilua"));
    EXPECT_EQ(kvtest::boxes().last().text, u("No se puede presentar: no se han introducido los datos del presentador."));
    EXPECT_TRUE(m_driver->booFaltaPresentador);
    EXPECT_EQ(m_dialogos, 0);
    EXPECT_FALSE(hayCopias());
    // The screen closes once the handler that called the run has returned.
    EXPECT_TRUE(pantalla.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(pantalla.isVisible());
    m_gestor->frmSeleccion = nullptr;
}

// ---- The selection check ----

class Seleccion : public PresentacionFixture {
protected:
    // Gives the filer n records (declared operations) in one statement.
    static void registros(const QString& nif, int n)
    {
        ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'DECLARANTE %1');"
                                "INSERT INTO DECLARANTE (NIF) VALUES ('%1');"
                                "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %2)"
                                " INSERT INTO DECLARADO (COD_OPER, NIF_DEC) SELECT (SELECT IFNULL(MAX(COD_OPER), 0)"
                                " FROM DECLARADO) + I, '%1' FROM N;")
                     .arg(QString(nif).replace(QLatin1Char('\''), QStringLiteral("''")))
                     .arg(n));
    }
    QStringList comprobar(const QStringList& nifs, const char* tipo, bool& ok)
    {
        auto datos = seleccion(nifs);
        QString t = QString::fromLatin1(tipo);
        auto errores = kv::Collection::create();
        ok = m_driver->booValidarSeleccion(datos, t, errores);
        QStringList out;
        for (const kv::Variant& v : *errores)
            out << v.toString();
        return out;
    }
};

TEST_F(Seleccion, LimitsOfAnInternetFiling)
{
    registros(u("50000000A"), 50000);
    registros(u("50000001B"), 1);
    registros(u("O'NEIL"), 1);
    QStringList muchas;
    for (int i = 0; i < 101; ++i)
        muchas << QStringLiteral("X%1").arg(i);
    const QString val3 = u("No se ha seleccionado ninguna declaración.");
    const QString val4 = u("Por Internet no se pueden presentar más de 100 declaraciones a la vez.");
    const QString val10 = u("Por Internet no se pueden presentar a la vez varios declarantes con más de 50.000 registros en total.");
    const QString val11 = u("Por Internet no se puede presentar una declaración de más de 50.000 registros.");
    struct Caso {
        const char* nombre;
        QStringList nifs;
        const char* tipo;
        QStringList errores;
    } casos[] = {
        { "nothing selected", {}, "I", { val3 } },
        { "nothing selected on paper", {}, "P", { val3 } },
        { "101 declarations online", muchas, "I", { val4 } },
        { "101 declarations on paper", muchas, "P", {} },
        { "one filer of exactly 50,000 records", { u("50000000A") }, "I", {} },
        { "a tax id with an apostrophe counts alone", { u("O'NEIL") }, "I", {} },
        { "50,001 records of two filers", { u("50000000A"), u("50000001B") }, "I", { val10 } },
        { "on paper no record limit", { u("50000000A"), u("50000001B") }, "P", {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        bool ok = false;
        EXPECT_EQ(comprobar(c.nifs, c.tipo, ok), c.errores);
        EXPECT_EQ(ok, c.errores.isEmpty());
    }
    // One more record for the single filer.
    ejecutar(QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC) VALUES (900001, '50000000A');"));
    bool ok = true;
    EXPECT_EQ(comprobar({ u("50000000A") }, "I", ok), QStringList { val11 });
    EXPECT_FALSE(ok);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Seleccion, ACountThatFailsNeverLetsTheLimitPass)
{
    registros(u("50000000A"), 3);
    ejecutar(QStringLiteral("DROP VIEW CS_LISTA_REG_DEC;"));
    bool ok = true;
    const QStringList errores = comprobar({ u("50000000A") }, "I", ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(errores,
        QStringList { u("No se ha podido contar el número de registros de las declaraciones seleccionadas.") });
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, u("lngNumTotalReg"));
}

} // namespace
} // namespace filingdriver
