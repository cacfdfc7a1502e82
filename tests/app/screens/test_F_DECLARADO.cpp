// The declared-party edit window worked like a user: a new party (and the rental that follows a
// rental operation), a changed key or type with rentals, the amount question, the placeholder tax
// id, a represented minor, province and country codes, lookups, the rentals grid and totals.
#include "F_ARRENDAMIENTO.h"
#include "F_DECLARADO.h"
#include "F_LISTA.h"
#include "FlexGrid.h"
#include "QtMessageBoxHandler.h"
#include "Screens.h"
#include "VentanasFixture.h"
#include "clsDeclarante.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using tercio::F_DECLARADO;

namespace {

const QString kDdo = QStringLiteral("DECLARADO");

class FDeclarado : public ventanastest::VentanasFixture {
protected:
    void SetUp() override
    {
        VentanasFixture::SetUp();
        if (HasFatalFailure())
            return;
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, PAIS_COD) VALUES ('22222222J', 'INDUSTRIAS LEA SA', 48,"
            " 'ORVALIA', '0'), ('33333333P', 'GARCIA LOPEZ MIKEL', 48, 'ORVALIA', '0'), ('55555555K', 'TUTOR ANE', 48, 'ORVALIA', '0'), ('X0000000T', 'MENOR IKER', 48, 'ORVALIA', '0');"
            "INSERT INTO DECLARANTE (NIF) VALUES ('22222222J');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, NOMBRE_REP, CLAVE_OPER, TIPO_OPER, EJ_DEVENGO,"
            " IMPORTE_OPER, PROVINCIA_PAIS_COD, PROVINCIA_PAIS, NIF_REP) VALUES"
            " (7, '22222222J', '33333333P', '0', '', 'B', 'A', 0, 1000, '48', 'ORVALIA', ''),"
            " (9, '22222222J', 'X0000000T', '3', '', 'A', 'N', 0, 4000, '99FR', 'FRANCIA', '');"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, VIA, NUMERO, MUNICIPIO) VALUES"
            " (12, 7, 400, 'MAYOR', '1', 'BORVAL'), (13, 7, 600, 'ALBOTA', '2', 'BORVAL');"));
        tercio::clsDeclarante dec;
        ASSERT_TRUE(dec.booBAS_MEM(m_dec, QStringLiteral("22222222J")));
    }
    // The window as the declared-party list opens it: a new party, or the stored operation.
    void preparar(F_DECLARADO& w, bool alta, const QString& nif = QString(), const QString& codRep = QString(),
                  std::int32_t codOper = 0)
    {
        auto d = kv::Collection::create();
        tercio::clsDeclarado c;
        if (alta)
            ASSERT_TRUE(c.booNUEVO(d));
        else
            ASSERT_TRUE(c.booBAS_MEM(d, m_dec, nif, codRep, codOper, true)) << cajas();
        auto a = kv::Collection::create();
        tercio::clsArrendamiento ca;
        ASSERT_TRUE(ca.booNUEVO(a));
        w.booAlta = alta;
        w.Datos->add(m_dec, QStringLiteral("DECLARANTE"));
        w.Datos->add(d, kDdo);
        w.Datos->add(a, QStringLiteral("ARRENDAMIENTO"));
    }
    static void teclear(F_DECLARADO& w, int txt, const QString& texto)
    {
        escribir(w.Txt(txt), texto);
        salir();
    }
    // A new party's fields, typed: tax id, name, province, key, amount, type, accrual year.
    static void nuevaParte(F_DECLARADO& w, const QString& clave, int tipo, const QString& devengo)
    {
        teclear(w, 0, QStringLiteral("44444444A"));
        teclear(w, 1, QStringLiteral("GARCIA LOPEZ ANE"));
        teclear(w, 4, QStringLiteral("48"));
        teclear(w, 3, clave);
        teclear(w, 6, QStringLiteral("5000"));
        QTest::mouseClick(w.opt1(tipo), Qt::LeftButton);
        if (!devengo.isEmpty())
            teclear(w, 10, devengo);
    }

    gobj::Instancia m_dec = kv::Collection::create();
};

TEST_F(FDeclarado, ANewPartyShowsAnEmptyGridAndItsFilter)
{
    F_DECLARADO w;
    preparar(w, true);
    abrir(w);
    EXPECT_EQ(w.strNifDeclarante, QStringLiteral("22222222J"));
    EXPECT_EQ(enfocado(), w.Txt(0));
    EXPECT_EQ(w.controladorGrid().lngFilas(), 0);
    // The grid's blank row is no rental: nothing shows selected.
    EXPECT_TRUE(w.grdArrendamientos()->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_DECLARADO_nuevo")));
    EXPECT_EQ(w.txt1(0)->text(), QStringLiteral("0"));
    EXPECT_EQ(w.txt1(1)->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(w.Txt(5)->Txt()->isEnabled());
    // No key yet: cash, property and accrual year are disabled.
    EXPECT_FALSE(w.Txt(7)->Txt()->isEnabled());
    teclear(w, 3, QStringLiteral("b"));
    EXPECT_TRUE(w.Txt(7)->Txt()->isEnabled());
    EXPECT_TRUE(w.Txt(10)->Txt()->isEnabled());
    teclear(w, 7, QStringLiteral("100"));
    teclear(w, 3, QStringLiteral("A"));
    EXPECT_FALSE(w.Txt(7)->Txt()->isEnabled());
    EXPECT_EQ(w.Txt(7)->Text(), QString());
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FDeclarado, AStoredRentalOperationShowsItsRentalsAndTotal)
{
    F_DECLARADO w;
    preparar(w, false, QStringLiteral("33333333P"), QStringLiteral("0"), 7);
    abrir(w);
    EXPECT_FALSE(w.Txt(0)->Txt()->isEnabled());
    EXPECT_EQ(enfocado(), w.Txt(1));
    EXPECT_TRUE(w.opt1(2)->isChecked());
    ASSERT_EQ(w.controladorGrid().lngFilas(), 2);
    // Ordered by street: ALBOTA before MAYOR.
    EXPECT_EQ(w.grdArrendamientos()->TextMatrix(1, 1), QStringLiteral("ALBOTA"));
    EXPECT_EQ(w.grdArrendamientos()->TextMatrix(2, 4), QStringLiteral("400,00"));
    EXPECT_TRUE(w.grdArrendamientos()->isColumnHidden(0));
    EXPECT_EQ(w.txt1(0)->text(), QStringLiteral("2"));
    EXPECT_EQ(w.txt1(1)->text(), QStringLiteral("1.000,00"));
}

TEST_F(FDeclarado, SavingANewPartyOpensARentalOnlyForARentalOperationOfTheYear)
{
    struct Caso {
        const char* nombre;
        const char* clave;
        int tipo;
        const char* devengo;
        bool alquiler;
    };
    const Caso casos[] = {
        {"B/A, year 0", "B", 2, "", true},
        {"B/N", "B", 0, "", false},
        {"key A", "A", 0, "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QStringLiteral("DELETE FROM DECLARADO WHERE NIF = '44444444A'; DELETE FROM PERSONAS WHERE NIF = '44444444A';"));
        kvtest::boxes().clear();
        F_DECLARADO w;
        preparar(w, true);
        abrir(w);
        bool alquilerVisto = false;
        QString maximo;
        std::int32_t operacionAlquiler = -1;
        esperarMientras(w, [&] {
            nuevaParte(w, QString::fromLatin1(c.clave), c.tipo, QString::fromLatin1(c.devengo));
            cuando(&w, [&] { return w.ventanaArrendamiento() && w.ventanaArrendamiento()->isVisible(); }, [&] {
                auto* a = w.ventanaArrendamiento();
                alquilerVisto = true;
                maximo = a->lblMaximo()->text();
                operacionAlquiler =
                    a->Datos->collection(kDdo)->item(QStringLiteral("COD_OPER")).toLong();
                a->close();
            });
            QTest::mouseClick(w.cmd(0), Qt::LeftButton);
            if (!c.alquiler)
                QCoreApplication::processEvents();
        });
        EXPECT_TRUE(w.booAceptar) << vistas().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(w.DatosGrabados);
        const std::int32_t cod = w.DatosGrabados->collection(kDdo)->item(QStringLiteral("COD_OPER")).toLong();
        EXPECT_EQ(cod, 10) << "one more than the highest stored operation";
        EXPECT_EQ(alquilerVisto, c.alquiler);
        if (c.alquiler) {
            EXPECT_EQ(operacionAlquiler, cod);
            EXPECT_EQ(maximo, QStringLiteral("5.000,00"));
        }
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE COD_OPER = 10 AND NIF = '44444444A'")),
                  QStringLiteral("1"));
    }
}

TEST_F(FDeclarado, ChangingTheKeyOfARentalOperationDeletesItsRentalsOnlyWithTheSave)
{
    struct Caso {
        const char* nombre;
        int respuesta;
        bool falla;
        int quedan;
        bool cerrada;
    };
    const Caso casos[] = {
        {"No: nothing stored", platform::vbNo, false, 2, false},
        {"Yes but the save fails: the rentals stay", platform::vbYes, true, 2, false},
        {"Yes: rentals deleted with the save", platform::vbYes, false, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        if (c.falla)
            ejecutar(QStringLiteral("CREATE TRIGGER sin_cambios BEFORE UPDATE ON DECLARADO BEGIN"
                                    " SELECT RAISE(ABORT, 'sin cambios'); END;"));
        F_DECLARADO w;
        preparar(w, false, QStringLiteral("33333333P"), QStringLiteral("0"), 7);
        abrir(w);
        teclear(w, 3, QStringLiteral("A"));
        QTest::mouseClick(w.opt1(0), Qt::LeftButton);
        teclear(w, 6, QStringLiteral("5000"));
        kvtest::boxes().pushAnswer(c.respuesta);
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
        ASSERT_GE(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().boxes().first().text, mensaje(16));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO WHERE COD_OPER = 7")), c.quedan);
        EXPECT_EQ(valor(QStringLiteral("SELECT CLAVE_OPER FROM DECLARADO WHERE COD_OPER = 7")),
                  c.cerrada ? QStringLiteral("A") : QStringLiteral("B"));
        EXPECT_EQ(w.isVisible(), !c.cerrada);
        if (c.falla)
            ejecutar(QStringLiteral("DROP TRIGGER sin_cambios;"));
    }
}

TEST_F(FDeclarado, ChangingOnlyTheTypeAsksPan17)
{
    F_DECLARADO w;
    preparar(w, false, QStringLiteral("33333333P"), QStringLiteral("0"), 7);
    abrir(w);
    QTest::mouseClick(w.opt1(0), Qt::LeftButton);
    teclear(w, 10, QString());
    kvtest::boxes().pushAnswer(platform::vbNo);
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    ASSERT_EQ(kvtest::boxes().count(), 1) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(kvtest::boxes().last().text, mensaje(17));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo + platform::vbQuestion);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(FDeclarado, ANewAmountUnderRentalsThatMatchedTheOldOneAsksAfterTheSave)
{
    F_DECLARADO w;
    preparar(w, false, QStringLiteral("33333333P"), QStringLiteral("0"), 7);
    abrir(w);
    teclear(w, 6, QStringLiteral("4000"));
    kvtest::boxes().pushAnswer(platform::vbNo);
    esperarMientras(w, [&] {
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
        EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(82)})
            << vistas().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(enfocado(), w.Txt(6));
        w.close(); // title bar
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPORTE_OPER FROM DECLARADO WHERE COD_OPER = 7")), QStringLiteral("4000"));
    // Stored: the opener must reload although the window was not accepted.
    EXPECT_TRUE(w.DatosGrabados);
    EXPECT_FALSE(w.booAceptar);
}

TEST_F(FDeclarado, AStoredPlaceholderPartyKeepsItsRepresentativeCode)
{
    // Placeholder as the party's tax id and as its representative's (imported data).
    ejecutar(QStringLiteral("UPDATE DECLARADO SET PROVINCIA_PAIS_COD = '48', PROVINCIA_PAIS = 'ORVALIA',"
                            " NIF_REP = 'X0000000T' WHERE COD_OPER = 9;"));
    F_DECLARADO w;
    preparar(w, false, QStringLiteral("X0000000T"), QStringLiteral("3"), 9);
    abrir(w);
    EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("X0000000T"));
    teclear(w, 1, QStringLiteral("MENOR SIN NIF"));
    // What is collected keeps the stored code, so the operation stays the same row.
    auto recogido = kv::Collection::create();
    w.RecogerRegistro(recogido);
    EXPECT_EQ(texto(kDdo, QStringLiteral("COD_REP"), recogido->collection(kDdo)), QStringLiteral("3"));
    EXPECT_EQ(recogido->collection(kDdo)->item(QStringLiteral("COD_OPER")), kv::Variant(std::int32_t(9)));
    // The rules refuse the placeholder: the error is shown and nothing is stored.
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF, COD_REP FROM DECLARADO WHERE COD_OPER = 9")),
              (recordstest::Rows{{QStringLiteral("X0000000T"), QStringLiteral("3")}}));
}

TEST_F(FDeclarado, RefusedTaxIdsAndAMinorWithoutTaxId)
{
    for (const auto& [nif, numero] : {std::pair{"22222222j", 15}, std::pair{" 22222222J ", 15}, std::pair{"X0000000T", 90}}) {
        SCOPED_TRACE(nif);
        kvtest::boxes().clear();
        F_DECLARADO w;
        preparar(w, true);
        abrir(w);
        teclear(w, 0, QString::fromLatin1(nif));
        EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(numero)});
        EXPECT_EQ(w.Txt(0)->Text(), QString());
        EXPECT_EQ(enfocado(), w.Txt(0));
    }

    // A minor without tax id, with the representative's: stored as a represented party.
    kvtest::boxes().clear();
    F_DECLARADO w;
    preparar(w, true);
    abrir(w);
    teclear(w, 1, QStringLiteral("ETXEBARRIA LOPEZ IKER"));
    teclear(w, 9, QStringLiteral("55555555k"));
    EXPECT_EQ(w.Txt(9)->Text(), QStringLiteral("55555555K"));
    teclear(w, 4, QStringLiteral("48"));
    teclear(w, 3, QStringLiteral("B"));
    teclear(w, 6, QStringLiteral("5000"));
    QTest::mouseClick(w.opt1(0), Qt::LeftButton);
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible()) << vistas().join(QLatin1Char('\n')).toStdString();
    const recordstest::Rows r = filas(QStringLiteral("SELECT NIF_REP, COD_REP FROM DECLARADO WHERE COD_OPER = 10"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0], QStringLiteral("55555555K"));
    EXPECT_NE(r[0][1], QStringLiteral("0"));
}

TEST_F(FDeclarado, ProvinceAndCountryCodes)
{
    F_DECLARADO w;
    preparar(w, true);
    abrir(w);
    teclear(w, 4, QStringLiteral("5"));
    EXPECT_EQ(w.Txt(4)->Text(), QStringLiteral("05"));
    EXPECT_EQ(w.Txt(5)->Text(), QStringLiteral("AVILA"));
    teclear(w, 4, QStringLiteral("xx"));
    EXPECT_EQ(w.Txt(4)->Text(), QString());
    teclear(w, 4, QStringLiteral("99FR"));
    EXPECT_EQ(w.Txt(5)->Text(), QStringLiteral("FRANCIA"));
    // A foreign party's tax id is kept as typed; a national code normalises it again.
    teclear(w, 0, QStringLiteral("FR123"));
    EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("FR123"));
    teclear(w, 4, QStringLiteral("48"));
    EXPECT_EQ(w.Txt(0)->Text(), tercio::strFormatearNif(QStringLiteral("FR123")));
    EXPECT_NE(w.Txt(0)->Text(), QStringLiteral("FR123"));
}

TEST_F(FDeclarado, CountryLookupFillsCodeAndName)
{
    F_DECLARADO w;
    preparar(w, true);
    abrir(w);
    QTimer::singleShot(0, [&] {
        auto* lista = qobject_cast<roza::F_LISTA*>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        for (int r = 0; r < lista->grdLista()->Rows(); ++r)
            if (lista->grdLista()->TextMatrix(r, 0) == QLatin1String("PT"))
                lista->grdLista()->setRow(r);
        QTest::mouseClick(lista->cmd(0), Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdL(2), Qt::LeftButton);
    EXPECT_EQ(w.Txt(4)->Text(), QStringLiteral("99PT"));
    EXPECT_EQ(w.Txt(5)->Text(), QStringLiteral("PORTUGAL"));
    EXPECT_EQ(w.Txt(5)->strCodigo(), QStringLiteral("99PT"));

    QTimer::singleShot(0, [&] {
        auto* lista = qobject_cast<roza::F_LISTA*>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        lista->grdLista()->setRow(1);
        QTest::mouseClick(lista->cmd(0), Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdL(1), Qt::LeftButton);
    EXPECT_EQ(w.Txt(3)->Text(), QStringLiteral("B"));
}

TEST_F(FDeclarado, CancellingAnUnchangedPartyClosesWithoutAsking)
{
    struct Caso {
        const char* nif;
        const char* codRep;
        std::int32_t codOper;
    };
    for (const Caso& c : {Caso{"33333333P", "0", 7}, Caso{"X0000000T", "3", 9}}) {
        SCOPED_TRACE(c.nif);
        kvtest::boxes().clear();
        F_DECLARADO w;
        preparar(w, false, QString::fromLatin1(c.nif), QString::fromLatin1(c.codRep), c.codOper);
        abrir(w);
        // Walking through the boxes without typing is no change either.
        for (int i = 0; i < 4; ++i)
            salir();
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(w.isVisible());
    }
    // A real change asks.
    F_DECLARADO w;
    preparar(w, false, QStringLiteral("33333333P"), QStringLiteral("0"), 7);
    abrir(w);
    teclear(w, 1, QStringLiteral("GARCIA LOPEZ MIKELE"));
    kvtest::boxes().clear();
    kvtest::boxes().pushAnswer(platform::vbCancel);
    QTest::mouseClick(w.cmd(1), Qt::LeftButton);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes().at(0).text, mensaje(1));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(FDeclarado, Pictures)
{
    for (const char* idioma : {"C", "E"}) {
        F_DECLARADO w;
        w.strIdioma = QString::fromLatin1(idioma);
        preparar(w, false, QStringLiteral("33333333P"), QStringLiteral("0"), 7);
        abrir(w);
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_DECLARADO_") + QString::fromLatin1(idioma)));
    }
}

} // namespace

namespace {

// Saving an operation writes only what the window edits: the stored columns it does not show
// (the represented party's name and mark, the kind of party) keep their values.
TEST_F(FDeclarado, SavingKeepsTheColumnsTheWindowDoesNotShow)
{
    ejecutar(QStringLiteral("UPDATE DECLARADO SET MARCA_REP = '*', NOMBRE_REP = 'REPRESENTADO ANE', TIPO_DECLARADO = 'R'"
                            " WHERE COD_OPER = 7;"));
    F_DECLARADO w;
    preparar(w, false, QStringLiteral("33333333P"), QStringLiteral("0"), 7);
    abrir(w);
    teclear(w, 1, QStringLiteral("GARCIA LOPEZ MIKEL ANDONI"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '33333333P'")),
              QStringLiteral("GARCIA LOPEZ MIKEL ANDONI"))
        << cajas() << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT IFNULL(MARCA_REP, 'NULL') || '|' || IFNULL(NOMBRE_REP, 'NULL') || '|'"
                                   " || IFNULL(TIPO_DECLARADO, 'NULL') FROM DECLARADO WHERE COD_OPER = 7")),
              QStringLiteral("*|REPRESENTADO ANE|R"));
}

} // namespace

// Key B enables cash, property and accrual year when the key box is left; the box the user then
// clicks into is current at once, and so is the next one clicked while the window re-shows the
// record (the enabling then must not paint the current box white under its white text).
TEST_F(FDeclarado, BoxesEnabledByTheKeyShowTypingAndTheCurrentColour)
{
    F_DECLARADO w;
    preparar(w, true);
    abrir(w);
    escribir(w.Txt(3), QStringLiteral("B"));
    salir();
    for (const int indice : { 7, 10, 8 }) {
        SCOPED_TRACE(indice);
        QLineEdit* caja = w.Txt(indice)->Txt();
        ASSERT_TRUE(caja->isEnabled());
        QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(enfocado(), w.Txt(indice));
        QTest::keyClicks(caja, QStringLiteral("2010"));
        QCoreApplication::processEvents();
        EXPECT_EQ(caja->text(), QStringLiteral("2010"));
        EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(0, 0, 255));
        EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(Qt::white));
    }
    salir();
    EXPECT_EQ(w.Txt(8)->Txt()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(w.Txt(8)->Txt()->palette().color(QPalette::Text), QColor(Qt::black));
}

// An accented capital typed with its own key is kept as the letter it is stored as.
TEST_F(FDeclarado, AnAccentedCapitalTypedIntoTheNameIsKept)
{
    F_DECLARADO w;
    preparar(w, true);
    abrir(w);
    escribir(w.Txt(1), QStringLiteral("MUNOZ JOS"));
    QTest::sendKeyEvent(QTest::Click, w.Txt(1)->Txt(), Qt::Key_Eacute, QStringLiteral("É"), Qt::ShiftModifier);
    EXPECT_EQ(w.Txt(1)->Text(), QStringLiteral("MUNOZ JOSE"));
}

// The question about a stored person opens on the program's real box while the user is already
// typing the name after the tax id: the letters and blanks typed at the box answer nothing (and
// go nowhere); the user reads the box and answers it with its key.
TEST_F(FDeclarado, AQuestionOpenedWhileTypingTheNameTakesNoneOfIt)
{
    const auto previo = platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    const std::unique_ptr<void, std::function<void(void*)>> restaurar(this, [previo](void*) {
        platform::setMessageBoxHandler(previo);
        platform::setMessageBoxLanguage(QStringLiteral("C"));
    });
    const struct {
        const char* idioma;
        const char* nombre;
        Qt::Key no;
    } casos[] = {
        {"C", "SANCHEZ PEREZ LUIS", Qt::Key_N},
        {"E", "BARRENETXEA EZKURRA IKER", Qt::Key_E},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        const QString idioma = QString::fromLatin1(c.idioma);
        platform::setMessageBoxLanguage(idioma);
        F_DECLARADO w;
        w.strIdioma = idioma;
        preparar(w, true);
        abrir(w);
        escribir(w.Txt(0), QStringLiteral("33333333P"));
        QPointer<QMessageBox> caja;
        bool vista = false;
        QString pregunta;
        bool abiertaTrasTeclear = false;
        // The name typed key by key at whatever has the focus, once the box has the keyboard.
        cuando(
            &w,
            [] {
                auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return b && QApplication::activeWindow() == b;
            },
            [&] {
                caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                vista = true;
                pregunta = caja->text();
                // Should the box never close, the test goes on.
                QTimer::singleShot(10000, caja, [caja] { caja->done(-1); });
                // As the keyboard does: each key to what has the focus, if anything has it.
                const auto tecla = [](auto key, Qt::KeyboardModifiers mod) {
                    if (QWidget* f = QApplication::focusWidget())
                        QTest::keyClick(f, key, mod);
                };
                for (const QChar ch : QString::fromLatin1(c.nombre))
                    tecla(ch.toLatin1(), Qt::NoModifier);
                abiertaTrasTeclear = QApplication::activeModalWidget() == caja;
                for (QAbstractButton* b : caja->buttons())
                    abiertaTrasTeclear = abiertaTrasTeclear && !b->isDown();
                tecla(c.no, Qt::AltModifier);
            });
        QTest::keyClick(w.Txt(0)->Txt(), Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return vista && (!caja || !caja->isVisible()); }, 20000));
        // The box gives the keyboard back to the window's name box (which control is current in
        // the window; the test platform does not activate the window again by itself).
        EXPECT_EQ(w.focusWidget(), w.Txt(1)->Txt()) << "answered No, the name box is next";
        EXPECT_EQ(pregunta, platform::QtMessageBoxHandler::displayText(mensaje(2, idioma)));
        EXPECT_TRUE(abiertaTrasTeclear) << "the typed name answered the box";
        // Answered No: nothing recovered, the name and the representative's tax id untouched.
        EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("33333333P"));
        EXPECT_TRUE(w.Txt(1)->Text().isEmpty()) << w.Txt(1)->Text().toStdString();
        EXPECT_TRUE(w.Txt(9)->Text().isEmpty()) << w.Txt(9)->Text().toStdString();
    }
}
