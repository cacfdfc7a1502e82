// The change of a tax identifier as the list windows reach it: the program's own change (window
// F_NIF) installed behind the lists' command, on the work folder's write database.
#include "ListasFixture.h"

#include "CambioNif.h"
#include "F_DECLARADO_LISTA.h"
#include "F_DECLARANTE_LISTA.h"
#include "clsDeclarado.h"
#include "TERCIO_MAIN_Inicio.h"
#include "VentanaNif.h"

#include <QLineEdit>
#include <QPushButton>

using namespace liststest;
using tercio::F_DECLARANTE_LISTA;
using tercio::VentanaNif;

namespace {

class CambioNifListas : public ListasFixture {
protected:
    void SetUp() override
    {
        ListasFixture::SetUp();
        if (HasFatalFailure())
            return;
        trabajarEnLaCarpetaDePrueba();
        tercio::InstalarCambioNif();
    }
    void TearDown() override
    {
        VentanaNif::fnMostrarModal() = [](VentanaNif& v) { return v.exec(); };
        ListasFixture::TearDown();
    }
};

TEST_F(CambioNifListas, FilerTaxIdChangedFromTheListCarriesItsParties)
{
    // The filer came in by an import and also submits the declarations; another filer's mark stays.
    ejecutar(QStringLiteral("UPDATE PRESENTADOR SET NIF = '22222222J';"
                            "INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('22222222J'), ('33333333P')"));
    m_mdi->ListaDeclarantes(registroDeclarante(kDec), true);
    asentar();
    auto* w = abierta<F_DECLARANTE_LISTA>();
    ASSERT_NE(w, nullptr);
    QStringList vistos;
    VentanaNif::fnMostrarModal() = [&](VentanaNif& v) {
        v.show();
        // A tax id of another filer is refused and the window stays; then a new one is accepted.
        for (const char* nif : { "33333333P", "66666666Q" }) {
            v.txtNif()->setText(QString::fromLatin1(nif));
            QTest::mouseClick(v.cmd(0), Qt::LeftButton);
            vistos << (v.isVisible() ? QStringLiteral("abierta") : QStringLiteral("cerrada"));
        }
        return v.result();
    };
    w->cmd_Click(5);
    EXPECT_EQ(vistos, (QStringList { QStringLiteral("abierta"), QStringLiteral("cerrada") }));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE NIF_DEC = '66666666Q'")), QStringLiteral("5"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '66666666Q'")),
        QStringLiteral("ZUBIRI ETXEA SL"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE WHERE NIF = '22222222J'")), QStringLiteral("0"));
    EXPECT_EQ(filas(QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR")),
        (recordstest::Rows { { QStringLiteral("33333333P") }, { QStringLiteral("66666666Q") } }));
    EXPECT_EQ(valor(QStringLiteral("SELECT NIF FROM PRESENTADOR")), QStringLiteral("66666666Q"));
    // The list shows the filer under its new tax id, and the network database is shared again.
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), QStringLiteral("66666666Q"));
    EXPECT_FALSE(m_redListas->exclusivo);
}

// The filer's declared-party list, open beside the filer list, no longer stands for a stored
// filer once the filer's tax id changed: it closes, and the filer list shows the new tax id.
TEST_F(CambioNifListas, AFilersOtherOpenListsFollowItsTaxIdChange)
{
    auto ddo = kv::Collection::create();
    (void)tercio::clsDeclarado().booNUEVO(ddo);
    m_mdi->ListaDeclarados(registroDeclarante(kDec), ddo, false);
    asentar();
    ASSERT_NE(abierta<tercio::F_DECLARADO_LISTA>(), nullptr);
    m_mdi->ListaDeclarantes(registroDeclarante(kDec), true);
    asentar();
    auto* w = abierta<F_DECLARANTE_LISTA>();
    ASSERT_NE(w, nullptr);
    VentanaNif::fnMostrarModal() = [&](VentanaNif& v) {
        v.show();
        v.txtNif()->setText(QStringLiteral("66666666Q"));
        QTest::mouseClick(v.cmd(0), Qt::LeftButton);
        return v.result();
    };
    w->cmd_Click(5);
    asentar();
    EXPECT_EQ(abierta<tercio::F_DECLARADO_LISTA>(), nullptr);
    EXPECT_EQ(abierta<F_DECLARANTE_LISTA>(), w);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), QStringLiteral("66666666Q"));
}

} // namespace
