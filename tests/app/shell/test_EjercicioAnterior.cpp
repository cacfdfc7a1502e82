// The previous-year recovery of the first start: finding last year's database through ZEL.INI or
// the browse window, and the copy (exact, identification only, declined, failed).
#include "DaoDatabase.h"
#include "F_BUSCAR_BD.h"
#include "F_RD347.h"
#include "ProgramaFixture.h"
#include "Screens.h"
#include "core/vb.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace shelltest {
namespace {

// Rows of a query as text, one line per row, for exact comparisons.
QStringList filas(const QString& bd, const QString& sql)
{
    // Opened shared and read-only, so that comparing a database cannot change it.
    auto db = dao::Database::open(bd, false, true);
    auto rs = db->openRecordset(sql);
    QStringList out;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList campos;
        // A null becomes "<null>" so that it cannot be mistaken for an empty string: the fields 9
        // and null give "9|<null>". A query without rows gives an empty list.
        for (int i = 0; i < rs->fieldCount(); ++i)
            campos << (rs->value(i).isNull() ? QStringLiteral("<null>") : vb::CStr(rs->value(i)));
        out << campos.join(QLatin1Char('|'));
    }
    return out;
}

// Each test starts with a filled 2009 database that the client-wide INI points to, and may replace
// either before it calls arrancar(). The choices in the windows are prepared beforehand too,
// because arrancar() returns only when the start has ended, and the windows open and close inside
// it.
class EjercicioAnterior : public ProgramaFixture {
protected:
    void SetUp() override
    {
        ProgramaFixture::SetUp();
        // The file chooser is a global function that one test replaces with a lambda holding this
        // fixture's pointer. It is kept here so that TearDown can put it back before the fixture
        // goes.
        m_elegirOriginal = tercio::gfnElegirFichero();
        ASSERT_TRUE(QDir().mkpath(carpeta2009()));
        // Last year's database is a copy of the 2010 template under the 2009 name, so both years
        // have the same tables and columns and the tests can compare whole rows.
        ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOW10VB.MDB"), bd2009()));
        // QFile::copy carries the permissions of the source over, so write access is granted
        // before the inserts below.
        QFile::setPermissions(bd2009(), QFile::ReadOwner | QFile::WriteOwner);
        auto db = dao::Database::open(bd2009(), false, false);
        // The rows hold values that the copy has to change or drop: the exercise 2009, a
        // representative's tax id, the declaration type 'C' and a filing stamp. They are also
        // linked: operation 5 joins B48000001 with X1234567L, and rental 9 belongs to operation 5.
        for (const char* sql : {
                 "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('B48000001', 'ALFA SL', 48, 'ORVALIA')",
                 "INSERT INTO PERSONAS (NIF, NOMBRE, PAIS_COD, PAIS_DES) VALUES ('X1234567L', 'BETA', 'FR', 'FRANCIA')",
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GAMMA PRESENTADOR')",
                 "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, EJERCICIO, VIA, MUNICIPIO, CP, NOM_CONTACTO)"
                 " VALUES ('1', '12345678Z', 2009, 'MAYOR', 'ORVALIA', '48001', 'ANA')",
                 "INSERT INTO DECLARANTE (NIF, NIF_REP, TIPO_DEC, NOM_CONTACTO, TEL_CONTACTO, NOMBRE_REP, CARGO_REP,"
                 " NUMERO, FECHA, HORA, DESTINO, NUM_POS, PROVINCIA_COD)"
                 " VALUES ('B48000001', '11111111H', 'C', 'LUIS', '944000000', 'REP', 'GERENTE', 7, '01/02/2010',"
                 " '10:00:00', 'I', 3, 48)",
                 "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS, CLAVE_OPER,"
                 " TIPO_OPER, IMPORTE_OPER, IMPORTE_METALICO, EJ_DEVENGO, TIPO_DECLARADO)"
                 " VALUES (5, 'B48000001', 'X1234567L', '', 'FR', 'FRANCIA', 'B', 'A', 12500.5, 700, 2009, 'J')",
                 "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, SIGLAS, VIA, NUMERO, MUNICIPIO,"
                 " PROVINCIA, PROVINCIA_COD) VALUES (9, 5, 6000.25, 1, 'CL', 'LARGA', '3', 'ORVALIA', 'ORVALIA', 48)" })
            db->execute(QString::fromLatin1(sql));
        // The test lets go of the database here, before the program opens the same file.
        db.reset();
        // Last year's program is registered in the client-wide INI.
        m_dir.write(QStringLiteral("cliente/ZEL.INI"),
            "[PROGRAMAS DE AYUDA]\r\nKV09=" + carpeta2009().toUtf8() + "/TERCIO_2009.EXE\r\n");
    }

    // The folder name has a space in it, so the path read from the INI is tried with one.
    QString carpeta2009() const { return m_dir.file(QStringLiteral("zel 2009")); }
    QString bd2009() const { return carpeta2009() + QStringLiteral("/TERCIOW09.MDB"); }
    QString bd2010() const { return datos() + QStringLiteral("/TERCIOW10.MDB"); }

    // Presses a choice button of the copy window once it is open.
    void elegir(int boton)
    {
        // Must be called before arrancar(), since the timer does its work in the event loop that
        // runs during the start. Button 0 asks for the exact copy, 1 for the identification data
        // only and 2 declines.
        m_vigia = std::make_unique<QTimer>();
        QObject::connect(m_vigia.get(), &QTimer::timeout, [this, boton] {
            // The window is created by the program, so it is searched for among the top-level
            // widgets at each tick. Being visible is not enough: the button is pressed only once
            // booActivo is set as well.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<tercio::F_RD347*>(w); v && v->isVisible() && v->booActivo) {
                    // Stopped before the click, because the click may run events of its own and
                    // another tick would then press the button a second time.
                    m_vigia->stop();
                    ventanaVista = true;
                    // The language is part of the picture's name, so the Spanish and the Basque
                    // window do not overwrite each other.
                    kvtest::saveScreen(*v, QStringLiteral("F_RD347_") + v->strIdioma);
                    v->Cmd(boton)->click();
                    return;
                }
        });
        m_vigia->start(20);
    }
    // The timer goes first, as its lambda uses this fixture and it is still running if the copy
    // window never opened. The base class is taken down last, the reverse of SetUp.
    void TearDown() override
    {
        m_vigia.reset();
        tercio::gfnElegirFichero() = m_elegirOriginal;
        ProgramaFixture::TearDown();
    }

    // The browse window among the modal windows, shown; nullptr for the others.
    static tercio::F_BUSCAR_BD* buscador(QDialog& d)
    {
        auto* b = qobject_cast<tercio::F_BUSCAR_BD*>(&d);
        if (b)
            b->show();
        return b;
    }

    // Stays false if the copy window never opens, which tells a declined copy from one that was
    // not offered.
    bool ventanaVista = false;
    std::function<bool(QString&, const QString&, int)> m_elegirOriginal;
    std::unique_ptr<QTimer> m_vigia;  // waits for the copy window, then presses a choice
};

TEST_F(EjercicioAnterior, LaCopiaExactaTraeLosDatosDelAnoAnterior)
{
    elegir(0);
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_TRUE(ventanaVista);
    // No box at all: the INI entry was enough to find the database, without a question to the
    // user.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    const QString personas = QStringLiteral("SELECT * FROM PERSONAS ORDER BY NIF");
    // Every column is compared, nulls included. The ORDER BY matters, as the two databases need
    // not return their rows in the same order.
    EXPECT_EQ(filas(bd2010(), personas), filas(bd2009(), personas));
    // Only the exercise changes, from 2009 to 2010; the key, tax id and address come over as they
    // were.
    EXPECT_EQ(filas(bd2010(), QStringLiteral("SELECT COD_PRESENTADOR, NIF, EJERCICIO, VIA, MUNICIPIO, CP FROM PRESENTADOR")),
        QStringList { QStringLiteral("1|12345678Z|2010|MAYOR|ORVALIA|48001") });
    // Filers: representative's tax id emptied, declaration type normal, no filing stamp.
    EXPECT_EQ(filas(bd2010(), QStringLiteral("SELECT NIF, NIF_REP, NOM_CONTACTO, TEL_CONTACTO, NOMBRE_REP, CARGO_REP,"
                                             " NUM_POS, PROVINCIA_COD, FECHA, HORA, DESTINO, NUMERO FROM DECLARANTE")),
        QStringList { QStringLiteral("B48000001|<null>|LUIS|944000000|REP|GERENTE|3|48|<null>|<null>|-|<null>") });
    const QString declarados = QStringLiteral("SELECT * FROM DECLARADO");
    // EJ_DEVENGO is among the columns compared, so it has to stay 2009: the change of year does
    // not reach the operations.
    EXPECT_EQ(filas(bd2010(), declarados), filas(bd2009(), declarados));
    const QString arrendamientos = QStringLiteral("SELECT * FROM ARRENDAMIENTO");
    EXPECT_EQ(filas(bd2010(), arrendamientos), filas(bd2009(), arrendamientos));
    EXPECT_TRUE(leerIni().contains(QStringLiteral("PrimeraVez=N")));
}

TEST_F(EjercicioAnterior, SoloIdentificativosDejaLosImportesPorDefecto)
{
    // The INI carries the language but no PrimeraVez, and the start still counts as the first one,
    // so the recovery is offered.
    escribirIni("[Opciones]\r\nIdioma=E\r\n");
    elegir(1);
    ASSERT_NE(arrancar(), nullptr);
    // The keys, tax ids and type codes arrive, while the amounts 12500.5 and 700 and the accrual
    // year 2009 are left null.
    EXPECT_EQ(filas(bd2010(), QStringLiteral("SELECT COD_OPER, NIF_DEC, NIF, CLAVE_OPER, TIPO_OPER, TIPO_DECLARADO,"
                                             " IMPORTE_OPER, IMPORTE_METALICO, EJ_DEVENGO FROM DECLARADO")),
        QStringList { QStringLiteral("5|B48000001|X1234567L|B|A|J|<null>|<null>|<null>") });
    // The rental keeps its link to operation 5 and its address, but loses the amount 6000.25 and
    // the situation 1.
    EXPECT_EQ(filas(bd2010(), QStringLiteral("SELECT COD_ARREN, COD_OPER, SIGLAS, VIA, NUMERO, PROVINCIA_COD,"
                                             " IMPORTE_OPER, SITUACION FROM ARRENDAMIENTO")),
        QStringList { QStringLiteral("9|5|CL|LARGA|3|48|<null>|<null>") });
    // All three persons are copied, including the one that appears only as presenter.
    EXPECT_EQ(filas(bd2010(), QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), QStringList { QStringLiteral("3") });
}

TEST_F(EjercicioAnterior, NoRecuperarNoEscribeNada)
{
    elegir(2);
    ASSERT_NE(arrancar(), nullptr);
    // Without this check, the empty table below would also pass if the window had never been
    // offered.
    EXPECT_TRUE(ventanaVista);
    EXPECT_EQ(filas(bd2010(), QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), QStringList { QStringLiteral("0") });
}

TEST_F(EjercicioAnterior, UnaFilaQueFallaDejaLaBaseDe2010SinCambiosYTerminaElPrograma)
{
    // This year's database already holds an operation with the number of last year's.
    escribirIni("[Instalacion]\r\nPrimeraVez=S\r\n");
    // The work database is put in place before the start, while PrimeraVez=S keeps the recovery
    // pending, so the copy meets rows that are already there.
    ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOW10VB.MDB"), bd2010()));
    QFile::setPermissions(bd2010(), QFile::ReadOwner | QFile::WriteOwner);
    {
        // The block closes the database before it is read below and opened by the program.
        auto db = dao::Database::open(bd2010(), false, false);
        // Operation 5 collides with last year's. The filer has a type 'C', a date and a
        // destination, values that the copy resets in the rows it brings, so a reset that touched
        // this row would show too.
        for (const char* sql : { "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A01', 'UNO')",
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A02', 'DOS')",
                 "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, EJERCICIO) VALUES ('1', 'A01', 2010)",
                 "INSERT INTO DECLARANTE (NIF, TIPO_DEC, FECHA, DESTINO) VALUES ('A01', 'C', '05/05/2011', 'P')",
                 "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, IMPORTE_OPER) VALUES (5, 'A01', 'A02', 10)" })
            db->execute(QString::fromLatin1(sql));
    }
    // One query covers the five tables the copy writes to. The first column is a letter for the
    // table, nulls pad each part to the five columns that UNION ALL needs, and the order is fixed
    // so that two readings can be compared: a person reads "P|A01|UNO|<null>|<null>".
    const QString todo = QStringLiteral(
        "SELECT 'P', NIF, NOMBRE, NULL, NULL FROM PERSONAS UNION ALL SELECT 'S', COD_PRESENTADOR, NIF, EJERCICIO, NULL"
        " FROM PRESENTADOR UNION ALL SELECT 'D', NIF, TIPO_DEC, FECHA, DESTINO FROM DECLARANTE UNION ALL"
        " SELECT 'O', COD_OPER, NIF_DEC, NIF, IMPORTE_OPER FROM DECLARADO UNION ALL"
        " SELECT 'A', COD_ARREN, COD_OPER, NULL, NULL FROM ARRENDAMIENTO ORDER BY 1, 2");
    const QStringList antes = filas(bd2010(), todo);

    elegir(0);
    EXPECT_EQ(arrancar(), nullptr);
    EXPECT_TRUE(ventanaVista);
    // Equality means that rows inserted before the failing statement were undone as well.
    EXPECT_EQ(filas(bd2010(), todo), antes);
    // The engine's box for the failing statement, then PAN 72 under the heading; no failure box.
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("Recuperar Año Anterior"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Modelo 347 - Ejercicio 2009"));
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("No se han podido recuperar los datos del ejercicio anterior. El programa se cerrará."));
    // Everything was released and the first run is still pending, so the next start offers it again.
    EXPECT_FALSE(tercio::gobjGestorRed);
    EXPECT_FALSE(tercio::gobjBDEscritura);
    EXPECT_FALSE(tercio::gobjGestorPantallas);
    EXPECT_TRUE(QDir(datos() + QStringLiteral("/_Usuarios")).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(leerIni().contains(QStringLiteral("PrimeraVez=N")));
}

TEST_F(EjercicioAnterior, SinRegistroSeBuscaConLaVentanaQueExigeElNombre)
{
    // Replaces the INI written by SetUp. Without the KV09 entry the program has to ask for the
    // database.
    m_dir.write(QStringLiteral("cliente/ZEL.INI"), "[OTRA]\r\n");
    // Yes to the question; then a missing file, a file of another name, and last year's database.
    kvtest::boxes().pushAnswer(platform::vbYes);
    QStringList propuestas;
    int paso = 0;
    // Called for every modal window of the start, so the ones that are not the browse window are
    // left alone.
    alMostrar = [&](QDialog& d) {
        auto* b = buscador(d);
        if (!b)
            return;
        auto& w = *b;
        // Read before the text is changed, to keep the path that the window itself proposes.
        propuestas << w.Txt()->text();
        if (paso++ == 0)
            kvtest::saveScreen(w, QStringLiteral("F_BUSCAR_BD"));
        w.Txt()->setText(carpeta2009() + QStringLiteral("/no_existe/TERCIOW09.MDB"));
        w.Cmd(1)->click();
        w.Txt()->setText(programa() + QStringLiteral("/TERCIOW10VB.MDB"));
        w.Cmd(1)->click();
        // Neither refusal accepts or closes the window, so the same one serves for all three
        // attempts.
        EXPECT_FALSE(w.booAceptado);
        // Browsing picks the file; its name may differ in case.
        tercio::gfnElegirFichero() = [this](QString& ruta, const QString&, int filtro) {
            // Stands in for the file dialog: it checks the filter asked for, hands back last
            // year's database and reports that a file was chosen.
            EXPECT_EQ(filtro, 2);
            ruta = bd2009();
            return true;
        };
        // Button 0 browses and fills in the path, and button 1 then accepts it.
        w.Cmd(0)->click();
        w.Cmd(1)->click();
        w.hide();
    };
    // The copy is declined, since this test is only about finding the database.
    elegir(2);
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_TRUE(ventanaVista);
    ASSERT_EQ(propuestas.size(), 1);
    EXPECT_EQ(propuestas[0], QDir::homePath() + QStringLiteral("/ZEL/MOD_347/2009/TERCIOW09.MDB"));
    const auto& b = kvtest::boxes().boxes();
    // The question and the two refusals; the valid file adds no box.
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[1].text, QStringLiteral("No existe el fichero."));
    EXPECT_EQ(b[1].title, QStringLiteral("Modelo 347 - Recuperación de datos de la versión anterior."));
    EXPECT_EQ(b[2].text, QStringLiteral("Nombre de Fichero incorrecto. 'TERCIOW09.MDB'"));
}

TEST_F(EjercicioAnterior, UnaBaseQueNoEsDelAnoAnteriorSeAvisaYSeVuelveAPreguntar)
{
    m_dir.write(QStringLiteral("cliente/ZEL.INI"), "[OTRA]\r\n");
    kvtest::boxes().pushAnswer(platform::vbYes);
    // A file named like last year's database that is not one.
    const QString falsa = m_dir.write(QStringLiteral("otra/TERCIOW09.MDB"), "no es una base de datos");
    int ventanas = 0;
    alMostrar = [&](QDialog& d) {
        auto* b = buscador(d);
        if (!b)
            return;
        auto& w = *b;
        // The false file exists and has the right name, so it passes the window's own checks and
        // is refused only afterwards. The window then opens a second time, where button 2 gives
        // up.
        if (++ventanas == 1) {
            w.Txt()->setText(falsa);
            w.Cmd(1)->click();
        } else {
            EXPECT_EQ(w.Txt()->text(), falsa);  // the refused choice is proposed again
            w.Cmd(2)->click();
        }
        w.hide();
    };
    // Giving up the search does not stop the start.
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_EQ(ventanas, 2);
    // The question and one warning: the window comes back without the question being asked again.
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvaliako Kontseilua"));
}

TEST_F(EjercicioAnterior, EnUnaInstalacionDeRedSeBuscaEnSuCarpetaDeRed)
{
    // Last year's program folder holds no database; its INI names the network folder that does.
    const QString programa2009 = m_dir.file(QStringLiteral("programa 2009"));
    // KV09 leads to this folder, which has only an INI, so the database can be reached only by
    // following CarpetaRed.
    QDir().mkpath(programa2009);
    m_dir.write(QStringLiteral("programa 2009/TERCIO_2009.INI"),
        "[Instalacion]\r\nTipoInstalacion=red\r\nCarpetaRed=" + carpeta2009().toUtf8() + "\r\n");
    m_dir.write(QStringLiteral("cliente/ZEL.INI"),
        "[PROGRAMAS DE AYUDA]\r\nKV09=" + programa2009.toUtf8() + "/TERCIO_2009.EXE\r\n");
    elegir(0);
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_TRUE(ventanaVista);
    // The single rental exists only in last year's database, so finding it here proves that the
    // network folder was used.
    EXPECT_EQ(filas(bd2010(), QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), QStringList { QStringLiteral("1") });
}

} // namespace
} // namespace shelltest
