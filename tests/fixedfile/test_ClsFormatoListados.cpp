// Format listings: the layout report, summary, grid, table flag, master listing and
// format-file description.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using fftest::textos;

namespace {

gfic::ClsFormatoPtr formatoDos()
{
    return fftest::formato(QStringLiteral("0"),
                           {{.nombre = "TIPO", .tipo = "NUM", .longitud = 1, .valDef = "0", .defineReg = true},
                            {.nombre = "NIF", .tipo = "NE+", .longitud = 9, .contador = 3, .objeto = "PRESENTADOR",
                             .propiedad = "NIF"}});
}

QStringList lineasDe(const kv::Collection& c)
{
    QStringList t;
    for (const auto& v : c)
        t << v.toString();
    return t;
}

const QString kRegla = QString(100, QLatin1Char('-'));

} // namespace

TEST(ListadoFormato, LayoutReportColumnByColumn)
{
    kv::Collection lineas;
    formatoDos()->ObtenerInforme(lineas);
    const QStringList esperadas = {
        kRegla,
        QStringLiteral("    Formato: 0"),
        kRegla,
        QStringLiteral("    1     1     1     1       NUM  0         TIPO") + QString(36, QLatin1Char(' ')),
        QStringLiteral("    2     2    14     9     3 NE+  0         NIF") + QString(37, QLatin1Char(' ')),
        QString(),
        QStringLiteral("    Formato: 0  tiene longitud de Registro 14"),
    };
    EXPECT_EQ(lineasDe(lineas), esperadas);
    EXPECT_EQ(lineas.text(4).size(), 85);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ListadoFormato, SummaryAndGrid)
{
    auto f = formatoDos();
    kv::Collection resumen;
    f->ObtenerResumen(resumen);
    ASSERT_EQ(resumen.count(), 5);
    EXPECT_EQ(resumen.text(2), QStringLiteral("    Formato: 0"));
    EXPECT_EQ(resumen.text(5).size(), 4 + 99);
    EXPECT_TRUE(resumen.text(5).startsWith(QStringLiteral("    3  NIF               N 9 3  ")));

    kv::Collection grid;
    EXPECT_TRUE(f->booGridCampos(grid));
    EXPECT_EQ(grid.count(), 2);

    // A table among the fields: its message once, every field still listed, result false.
    auto t = std::make_shared<gfic::clsTabla>();
    t->AsignarPropiedades(*fftest::cabeceraTabla(QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("0")));
    f->AgregarTabla(t);
    (void)f->booAgregarCampo(*fftest::fila({.nombre = "Z"}), "0", "T");
    kv::Collection grid2;
    EXPECT_FALSE(f->booGridCampos(grid2));
    EXPECT_EQ(grid2.count(), 3);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Esta intentando cargar una Tabla en un Grid Campos"));
}

TEST(ListadoFormato, FormatWithItsTableFlag)
{
    auto f = formatoDos();
    kv::Collection lista;
    EXPECT_TRUE(f->booExiste_Si_No_Tabla(lista));
    ASSERT_EQ(lista.count(), 1);
    EXPECT_EQ(lista.collection(QStringLiteral("0"))->text(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(lista.collection(QStringLiteral("0"))->text(QStringLiteral("TAB")), QString());
    EXPECT_FALSE(f->booExiste_Si_No_Tabla(lista));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Formato-Tabla"));

    gfic::ClsFormato vacio;
    EXPECT_FALSE(vacio.booExiste_Si_No_Tabla(lista));
    EXPECT_EQ(lista.count(), 1);
}

TEST(ListadoFormato, MasterListingDropsEarlierLines)
{
    auto f = formatoDos();
    kv::Collection mao;
    mao.add(textos({{"NIF", "12345678Z"}}), QStringLiteral("PRESENTADOR"));
    kv::Collection lineas;
    lineas.add(QStringLiteral("vieja"));
    EXPECT_TRUE(f->booLstbox_Maestro_For(mao, lineas));
    EXPECT_EQ(lineasDe(lineas), (QStringList{kRegla, QStringLiteral("    Formato: 0"), kRegla, QStringLiteral(" "),
                                             QStringLiteral("    Objeto: PRESENTADOR"), QStringLiteral(" "),
                                             QStringLiteral("    Propiedad  NIF 12345678Z")}));
}

TEST(ListadoFormato, FormatFileDescription)
{
    kv::Collection lineas;
    EXPECT_TRUE(formatoDos()->booFicheroFormato(QStringLiteral(";"), lineas));
    EXPECT_EQ(lineasDe(lineas), (QStringList{QStringLiteral(" "), QStringLiteral("0;TIPO;NUM;1;0"),
                                             QStringLiteral("0;NIF;NE+;9;")}));
    gfic::ClsFormato vacio;
    kv::Collection sola;
    EXPECT_TRUE(vacio.booFicheroFormato(QStringLiteral(";"), sola));
    EXPECT_EQ(lineasDe(sola), QStringList{QStringLiteral(" ")});
}
