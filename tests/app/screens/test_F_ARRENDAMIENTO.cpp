// The rental edit window: the amount still free of its operation, the refusal above it, the
// chained rental of the same operation, a changed rental, the province rule.
#include "F_ARRENDAMIENTO.h"
#include "Screens.h"
#include "VentanasFixture.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"

#include <QLabel>
#include <QPushButton>

using tercio::F_ARRENDAMIENTO;

namespace {

const QString kArr = QStringLiteral("ARRENDAMIENTO");

class FArrendamiento : public ventanastest::VentanasFixture {
protected:
    void SetUp() override
    {
        VentanasFixture::SetUp();
        if (HasFatalFailure())
            return;
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'INDUSTRIAS LEA SA'), ('33333333P', 'LOCALES SL');"
            "INSERT INTO DECLARANTE (NIF) VALUES ('22222222J');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER, EJ_DEVENGO, IMPORTE_OPER)"
            " VALUES (7, '22222222J', '33333333P', '0', 'B', 'A', 2010, 1000),"
            " (8, '22222222J', '33333333P', '1', 'B', 'A', 2010, 5000);"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION) VALUES (12, 7, 400, 1);"));
        tercio::clsDeclarante dec;
        ASSERT_TRUE(dec.booBAS_MEM(m_dec, QStringLiteral("22222222J")));
        tercio::clsDeclarado ddo;
        ASSERT_TRUE(ddo.booBAS_MEM(m_ddo, m_dec, QStringLiteral("33333333P"), QStringLiteral("0"), 7, false)) << cajas();
    }
    // A window on the operation, for a new rental (a valid one but for its amount) or a stored one.
    void preparar(F_ARRENDAMIENTO& w, bool alta, std::int32_t codigo = 0)
    {
        gobj::Instancia a = kv::Collection::create();
        if (alta) {
            a = instancia(kArr, {{QStringLiteral("SITUACION"), std::int32_t(2)},
                                 {QStringLiteral("REFERENCIA_CAT"), QStringLiteral("9872023VH5797S0001WX")},
                                 {QStringLiteral("TIPO_VIA"), QStringLiteral("CALLE")},
                                 {QStringLiteral("VIA"), QStringLiteral("MAYOR")},
                                 {QStringLiteral("MUNICIPIO"), QStringLiteral("BORVAL")},
                                 {QStringLiteral("PROVINCIA"), QStringLiteral("ORVALIA")},
                                 {QStringLiteral("CP"), QStringLiteral("48001")}});
        } else {
            tercio::clsArrendamiento c;
            ASSERT_TRUE(c.booBAS_MEM(a, m_dec, m_ddo, codigo));
        }
        w.booAlta = alta;
        w.Datos->add(m_dec, QStringLiteral("DECLARANTE"));
        w.Datos->add(m_ddo, QStringLiteral("DECLARADO"));
        w.Datos->add(a, kArr);
    }
    static void importe(F_ARRENDAMIENTO& w, const QString& texto)
    {
        escribir(w.Txt(0), texto);
        salir();
    }

    gobj::Instancia m_dec = kv::Collection::create();
    gobj::Instancia m_ddo = kv::Collection::create();
};

TEST_F(FArrendamiento, RentalsAreAddedUpToTheOperationsAmountAndNoFurther)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    EXPECT_EQ(w.lblMaximo()->text(), QStringLiteral("600,00"));
    EXPECT_EQ(w.LblDat(1)->text(), QStringLiteral("22222222J"));
    EXPECT_EQ(w.LblDat(5)->text(), QStringLiteral("LOCALES SL"));
    EXPECT_EQ(enfocado(), w.Txt(0));

    importe(w, QStringLiteral("600,01"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    const QString refusal = mensaje(46) + QStringLiteral(":\r")
        + tercio::gobjGestorObjetos->strDescripcion(kArr, QStringLiteral("IMPORTE_OPER"), QStringLiteral("C"));
    ASSERT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + refusal});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), 1);

    // Exactly the amount still free: stored under the window's operation, no question.
    kvtest::boxes().clear();
    importe(w, QStringLiteral("600"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.booAceptar);
    ASSERT_TRUE(w.DatosGrabados);
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN, COD_OPER, IMPORTE_OPER FROM ARRENDAMIENTO WHERE COD_ARREN = 13")),
              (recordstest::Rows{{QStringLiteral("13"), QStringLiteral("7"), QStringLiteral("600")}}));

    // The operation is used up: the next rental sees 0 and any amount is refused.
    kvtest::boxes().clear();
    F_ARRENDAMIENTO otra;
    preparar(otra, true);
    abrir(otra);
    EXPECT_EQ(otra.lblMaximo()->text(), QStringLiteral("0,00"));
    importe(otra, QStringLiteral("1"));
    QTest::mouseClick(otra.cmd(0), Qt::LeftButton);
    EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + refusal});
    EXPECT_TRUE(otra.isVisible());
}

TEST_F(FArrendamiento, BelowTheMaximumOffersAChainedRentalOfTheSameOperation)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    QString maximoEncadenada;
    bool mismaOperacion = false;
    bool abiertaAlEncadenar = true;
    esperarMientras(w, [&] {
        importe(w, QStringLiteral("200"));
        kvtest::boxes().pushAnswer(platform::vbYes);
        cuando(&w, [&] { return w.encadenada() && w.encadenada()->isVisible(); }, [&] {
            F_ARRENDAMIENTO* n = w.encadenada();
            abiertaAlEncadenar = w.booActivo;
            maximoEncadenada = n->lblMaximo()->text();
            mismaOperacion = n->Datos->collection(QStringLiteral("DECLARADO")) == m_ddo && n->booAlta;
            QTest::mouseClick(n->cmd(1), Qt::LeftButton);
        });
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    });
    EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(22)});
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo + platform::vbQuestion);
    EXPECT_FALSE(abiertaAlEncadenar) << "the first window has unloaded";
    EXPECT_EQ(maximoEncadenada, QStringLiteral("400,00"));
    EXPECT_TRUE(mismaOperacion);
    // The chain's last window was cancelled: accepted, nothing handed back.
    EXPECT_TRUE(w.booAceptar);
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPORTE_OPER FROM ARRENDAMIENTO WHERE COD_ARREN = 13")), QStringLiteral("200"));

    // Answering No closes at once.
    kvtest::boxes().clear();
    F_ARRENDAMIENTO otra;
    preparar(otra, true);
    abrir(otra);
    importe(otra, QStringLiteral("100"));
    kvtest::boxes().pushAnswer(platform::vbNo);
    QTest::mouseClick(otra.cmd(0), Qt::LeftButton);
    EXPECT_FALSE(otra.isVisible());
    EXPECT_TRUE(otra.booAceptar);
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST_F(FArrendamiento, AChangedRentalDoesNotCountItsOwnAmount)
{
    ejecutar(QStringLiteral("UPDATE ARRENDAMIENTO SET REFERENCIA_CAT = '9872023VH5797S0001WX', SIGLAS = 'CALLE',"
                            " VIA = 'MAYOR', MUNICIPIO = 'BORVAL', PROVINCIA = 'ORVALIA', PROVINCIA_COD = 48, CP = '48001',"
                            " SITUACION = 2, MARCA = '*' WHERE COD_ARREN = 12;"));
    F_ARRENDAMIENTO w;
    preparar(w, false, 12);
    abrir(w);
    EXPECT_EQ(w.lblMaximo()->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("400,00"));
    importe(w, QStringLiteral("1000"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*), MAX(IMPORTE_OPER), MAX(COALESCE(TRIM(MARCA), '')) FROM ARRENDAMIENTO")),
              (recordstest::Rows{{QStringLiteral("1"), QStringLiteral("1000"), QString()}}));
}

TEST_F(FArrendamiento, ProvinceAndSituation)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    EXPECT_FALSE(w.Txt(10)->Txt()->isEnabled()) << "the situation's description is filled from its code";
    EXPECT_FALSE(w.Txt(10)->Text().isEmpty());
    escribir(w.Txt(8), QStringLiteral("  orvenia "));
    salir();
    EXPECT_EQ(w.Txt(8)->Text(), QStringLiteral("ORVALIA"));
    escribir(w.Txt(2), QStringLiteral("cal"));
    salir();
    EXPECT_EQ(w.Txt(2)->Text(), QStringLiteral("CALLE"));
    escribir(w.Txt(11), QStringLiteral("1"));
    salir();
    EXPECT_EQ(w.Txt(10)->Text(), tercio::strDescripcionLista(std::int32_t(1), QStringLiteral("SITUACION"), QStringLiteral("C")));
}

TEST_F(FArrendamiento, Pictures)
{
    for (const char* idioma : {"C", "E"}) {
        F_ARRENDAMIENTO w;
        w.strIdioma = QString::fromLatin1(idioma);
        preparar(w, false, 12);
        abrir(w);
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_ARRENDAMIENTO_") + QString::fromLatin1(idioma)));
    }
}

} // namespace
