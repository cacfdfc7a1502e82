// The form message manager: loading a component's message table, lookups by language and the
// labelling of a window from Tag and ToolTipText codes.
#include "Controles.h"
#include "DaoDatabase.h"
#include "Screens.h"
#include "FormsTestSupport.h"
#include "clsGesMSG.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using forms::clsGesMSG;

namespace {

using formstest::q;

// Holds a throwaway database with one message table. Members are destroyed in reverse order, so db
// lets go of its handle before dir is torn down; keep dir declared first.
struct Base {
    kvtest::TempDir dir;
    dao::DatabasePtr db;
    // Each entry of filas is pasted between the parentheses of VALUES as raw SQL, so it must bring
    // its own quotes and can say NULL, as the ABC row does.
    explicit Base(const QStringList& filas)
    {
        db = dao::Database::create(dir.file(q("LECTURA.MDB")));
        db->execute(q("CREATE TABLE PRUEBA_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT)"));
        for (const QString& f : filas)
            db->execute(q("INSERT INTO PRUEBA_MENSAJES VALUES (") + f + q(")"));
    }
};

// Columns are code, Spanish text and Basque text. Tests look the codes up in other letter cases,
// and ABC has no Basque text so that a null column can be told from an unknown code.
const QStringList kFilas = {
    q("'TITULO', 'Selección de declarantes', 'Aitorpenen hautaketa'"),
    q("'ACEPTAR', 'Aceptar', 'Onartu'"),
    q("'AYUDA_1', 'Pulse para aceptar', 'Sakatu onartzeko'"),
    q("'ABC', 'Con nulo', NULL"),
};

// Flattens the recorded message boxes to "title|text" in the order they appeared, so one
// comparison checks number, order and content. A box without a title starts with the bar.
QStringList cajas()
{
    QStringList out;
    for (const auto& b : kvtest::boxes().boxes())
        out << b.title + q("|") + b.text;
    return out;
}

TEST(GesMSG, LoadsTheTableAndAnswersByLanguageWithoutReload)
{
    Base base(kFilas);
    clsGesMSG m;
    m.strTabla = q("PRUEBA_MENSAJES");
    ASSERT_TRUE(m.booCargar(base.db));
    ASSERT_TRUE(m.booCargar(base.db)); // a second load replaces the catalogue
    EXPECT_EQ(m.colMensajes->count(), 4);
    // No language has been set yet, so this also fixes the default: Spanish, the same column that
    // "C" selects further down. The lower-case code finds the upper-case row.
    EXPECT_EQ(m.strMensaje(q("titulo")), q("Selección de declarantes"));
    m.strIdioma = q("E");
    EXPECT_EQ(m.strMensaje(q("TITULO")), q("Aitorpenen hautaketa"));
    EXPECT_EQ(m.strMensaje(q("abc")), QString()); // a null column reads as empty text
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A language without a column and a code without a row both give empty text plus a box, unlike
    // the null column above, which stays silent.
    m.strIdioma = q("F");
    EXPECT_EQ(m.strMensaje(q("TITULO")), QString());
    m.strIdioma = q("C");
    EXPECT_EQ(m.strMensaje(q("NADA")), QString());
    EXPECT_EQ(cajas(), (QStringList{q("|No se pudo encontrar el mensaje 'TITULO' en el idioma 'F'."),
                                    q("|No se pudo encontrar el mensaje 'NADA' en el idioma 'C'.")}));
}

TEST(GesMSG, FailedLoads)
{
    // Codes are compared without case, so 'aceptar' collides with 'ACEPTAR'. Loading stops at that
    // fifth row, which is why ZZZ, a valid row after it, is not counted below.
    Base base(kFilas + QStringList{q("'aceptar', 'Otra', 'Beste'"), q("'ZZZ', 'z', 'z'")});
    clsGesMSG m;
    m.strTabla = q("PRUEBA_MENSAJES");
    EXPECT_FALSE(m.booCargar(base.db));
    EXPECT_EQ(m.colMensajes->count(), 4); // the rows before the repeated code
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_TRUE(kvtest::boxes().last().text.contains(q("clave")));

    // Clearing the boxes lets the next count cover the second failure alone. That load fails at
    // the query and leaves the catalogue empty instead of keeping the four earlier rows.
    kvtest::boxes().clear();
    m.strTabla = q("NO_EXISTE");
    EXPECT_FALSE(m.booCargar(base.db));
    EXPECT_EQ(m.colMensajes->count(), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Consulta Base Datos"));
}

// A small window whose texts come from codes.
struct Ventana {
    // The controls below are created without a parent. Adding them to the layout installed on w
    // makes them its children, so w deletes them and they must not be deleted here.
    QWidget w;
    QLabel* lblTitulo = new QLabel(q("lblTitulo_"));
    QLabel* lblSinPrefijo = new QLabel(q("sin prefijo"));
    QLabel* lblSoloPrefijo = new QLabel(q("solo prefijo"));
    QLabel* lblDesconocido = new QLabel(q("x"));
    QLineEdit* txtNombre = new QLineEdit;
    QPushButton* cmdAceptar = new QPushButton(q("cmdAceptar_"));
    Ventana()
    {
        auto* l = new QFormLayout(&w);
        l->addRow(lblTitulo);
        l->addRow(lblSinPrefijo);
        l->addRow(lblSoloPrefijo);
        l->addRow(lblDesconocido);
        l->addRow(q("Nombre"), txtNombre);
        l->addRow(cmdAceptar);
        // Puts the six controls in the window's registry under their names. The "Nombre" label
        // that addRow creates by itself is not registered.
        auto& r = roza::RegistroControles::de(&w);
        const std::pair<const char*, QWidget*> controles[] = {
            {"lblTitulo", lblTitulo}, {"lblSinPrefijo", lblSinPrefijo}, {"lblSoloPrefijo", lblSoloPrefijo},
            {"lblDesconocido", lblDesconocido}, {"txtNombre", txtNombre}, {"cmdAceptar", cmdAceptar}};
        for (const auto& [n, c] : controles)
            r.registrar(q(n), c);
        // Blanks around the prefix and the code, and lower case, are all tolerated: this Tag
        // resolves to the code TITULO.
        roza::AsignarPropiedad(lblTitulo, q("Tag"), q("  msg:  titulo "));
        roza::AsignarPropiedad(lblSinPrefijo, q("Tag"), q("TITULO"));
        roza::AsignarPropiedad(lblSoloPrefijo, q("Tag"), q("MSG:"));
        roza::AsignarPropiedad(lblDesconocido, q("Tag"), q("MSG:otro"));
        roza::AsignarPropiedad(txtNombre, q("Tag"), q("MSG:TITULO")); // a text box has no caption
        roza::AsignarPropiedad(cmdAceptar, q("Tag"), q("MSG:ACEPTAR"));
        cmdAceptar->setToolTip(q(" ttt: ayuda_1"));
        lblTitulo->setToolTip(q("Sin prefijo"));
    }
};

// The fixture table loaded into a manager.
class GesMSGCargado : public ::testing::Test {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests can rely on a
    // filled catalogue.
    void SetUp() override
    {
        m.strTabla = q("PRUEBA_MENSAJES");
        ASSERT_TRUE(m.booCargar(base.db));
    }
    Base base{kFilas};
    clsGesMSG m;
};

TEST_F(GesMSGCargado, LabelsAWindowInBothLanguages)
{
    Ventana v;
    // With true, a Tag counts as a code if it starts with the prefix. "TITULO" without it leaves
    // its label alone, and so does a bare "MSG:", with no box.
    m.CargarMensajes(&v.w, q("TITULO"), true);
    EXPECT_EQ(v.w.windowTitle(), q("Selección de declarantes"));
    EXPECT_EQ(v.lblTitulo->text(), q("Selección de declarantes"));
    EXPECT_EQ(v.lblSinPrefijo->text(), q("sin prefijo"));
    EXPECT_EQ(v.lblSoloPrefijo->text(), q("solo prefijo"));
    // An unknown code is shown in place of its text, trimmed and in upper case, and reported once:
    // "MSG:otro" becomes "OTRO".
    EXPECT_EQ(v.lblDesconocido->text(), q("OTRO"));
    EXPECT_EQ(v.cmdAceptar->text(), q("Aceptar"));
    EXPECT_EQ(v.cmdAceptar->toolTip(), q("Pulse para aceptar"));
    EXPECT_EQ(v.lblTitulo->toolTip(), q("Sin prefijo"));
    EXPECT_EQ(cajas(), QStringList{q("|No se pudo encontrar el mensaje 'OTRO' en el idioma 'C'.")});
    EXPECT_TRUE(kvtest::saveScreen(v.w, q("clsGesMSG_C")));

    kvtest::boxes().clear();
    // The Tags still hold their codes after the first pass, so the captions can be translated
    // again.
    m.strIdioma = q("E");
    m.CargarMensajes(&v.w, q("TITULO"), true);
    EXPECT_EQ(v.w.windowTitle(), q("Aitorpenen hautaketa"));
    EXPECT_EQ(v.lblTitulo->text(), q("Aitorpenen hautaketa"));
    EXPECT_EQ(v.cmdAceptar->text(), q("Onartu"));
    EXPECT_EQ(v.cmdAceptar->toolTip(), q("Pulse para aceptar")); // no longer a "TTT:" code
    EXPECT_TRUE(kvtest::saveScreen(v.w, q("clsGesMSG_E")));

    // Without prefix mode the whole Tag is the code.
    kvtest::boxes().clear();
    m.strIdioma = q("C");
    m.CargarMensajes(&v.w, {}, false);
    EXPECT_EQ(v.lblSinPrefijo->text(), q("Selección de declarantes"));
    // The whole Tag, trimmed and upper-cased, is looked up. The two inner blanks stay, no row
    // matches, and the code itself becomes the caption.
    EXPECT_EQ(v.lblTitulo->text(), q("MSG:  TITULO"));
    EXPECT_EQ(v.w.windowTitle(), q("Aitorpenen hautaketa")); // no caption code: untouched
}

TEST_F(GesMSGCargado, OlderLabellingUsesTheTagAsItIs)
{
    Ventana v;
    m.CargarMensajes(&v.w, q("NADA"));
    // In this overload an unknown code blanks the text, where the three-argument form shows the
    // code.
    EXPECT_EQ(v.w.windowTitle(), QString());
    EXPECT_EQ(v.lblSinPrefijo->text(), q("Selección de declarantes"));
    EXPECT_EQ(v.lblDesconocido->text(), QString()); // MSG:otro is no code here
    EXPECT_EQ(v.cmdAceptar->toolTip(), q(" ttt: ayuda_1"));
    // The text box is among the five: its Tag is looked up and reported although it has no caption
    // to fill.
    EXPECT_EQ(kvtest::boxes().count(), 6); // NADA and the five prefixed tags
}

} // namespace
