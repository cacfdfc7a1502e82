// Window captions of the read database: no two controls of one window share an accelerator
// letter, in either language (menus have their own letters and are left out).
#include "Aceleradores.h"
#include "DataFixture.h"

#include <QMap>
#include <gtest/gtest.h>

using datatest::Db;

TEST(WindowCaptions, NoTwoControlsOfAWindowShareAnAcceleratorLetter)
{
    Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    const auto rows = db.rows("SELECT PANTALLA, DES_CAS, DES_EUS FROM DEFINICIONES_PAN"
                              " WHERE TIPOCONTROL NOT IN ('MENU', 'FORM')");
    ASSERT_GT(rows.size(), 50u);
    for (int idioma : {1, 2}) {
        QMap<QString, QMap<QChar, QStringList>> ventanas;
        for (const auto& r : rows) {
            const QChar l = kvtest::letraAceleradora(r[idioma]);
            if (!l.isNull())
                ventanas[r[0]][l].append(r[idioma]);
        }
        for (auto v = ventanas.cbegin(); v != ventanas.cend(); ++v)
            for (auto l = v.value().cbegin(); l != v.value().cend(); ++l)
                EXPECT_EQ(l.value().size(), 1) << v.key().toStdString() << " (" << (idioma == 1 ? "C" : "E")
                                               << "): " << l.value().join(QStringLiteral(" | ")).toStdString();
    }
}
