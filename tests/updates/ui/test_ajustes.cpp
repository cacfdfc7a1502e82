// The update settings in the program INI and the relabelling of forms from tags.
#include "clsGesActualiz.h"
#include "clsGesMsgDll.h"

#include "KUN_FINI.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

using gdll::clsGesActualiz;

namespace {
// Reads one key of [Actualizacion] back from disk. The default <no> tells an absent key from one
// that is there but empty.
QString leer(const QString& ini, const char* clave)
{
    return kun::strLeerINI(
        kv::Variant(ini), QStringLiteral("Actualizacion"), QString::fromLatin1(clave), QStringLiteral("<no>"));
}
} // namespace

TEST(clsGesActualiz, NoSectionMeansOffZeroAndNow)
{
    kvtest::TempDir dir;
    const QString ini = dir.write(QStringLiteral("TERCIO_2010.INI"), "[Opciones]\r\nIdioma=C\r\n");
    clsGesActualiz g;
    // Both fields start with values other than the expected ones, so the load has to overwrite
    // them and not merely leave them.
    g.booAutomat = true;
    g.lngPeriodo = 9;
    const QDateTime antes = QDateTime::currentDateTime();
    g.CargarParametrosINI(ini);
    EXPECT_FALSE(g.booAutomat);
    EXPECT_EQ(g.lngPeriodo, 0);
    // Date and time are joined again to compare with the clock. The text holds whole seconds and
    // the load comes a little after antes, hence a tolerance of 2 seconds.
    const QDateTime leido
        = QDateTime::fromString(g.strUltimaF + QLatin1Char(' ') + g.strUltimaH, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    ASSERT_TRUE(leido.isValid());
    EXPECT_LE(qAbs(leido.secsTo(antes)), 2);
}

TEST(clsGesActualiz, AutomaticaValues)
{
    // Blanks around the value and its case do not count, but the whole value must be S: " S "
    // switches the search on while SI does not.
    const struct {
        const char* valor;
        bool activo;
    } casos[] = { { "S", true }, { "s", true }, { " S ", true }, { "SI", false }, { "N", false }, { "", false } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.valor);
        kvtest::TempDir dir;
        const QString ini = dir.write(QStringLiteral("t.ini"),
            QByteArray("[Actualizacion]\r\nAutomatica=") + k.valor
                + "\r\nPeriodo=7\r\nFechaUltimaComprobacion=01/02/2010\r\n");
        clsGesActualiz g;
        g.CargarParametrosINI(ini);
        EXPECT_EQ(g.booAutomat, k.activo);
        EXPECT_EQ(g.lngPeriodo, 7);
        EXPECT_EQ(g.strUltimaF, QStringLiteral("01/02/2010"));
    }
}

TEST(clsGesActualiz, SaveWritesTheFourValuesAsTheyStand)
{
    kvtest::TempDir dir;
    // The section starts with Automatica=si and a foreign key Otra, to show that saving replaces
    // the first and keeps the second.
    const QString ini = dir.write(QStringLiteral("t.ini"), "[Actualizacion]\r\nAutomatica=si\r\nOtra=1\r\n");
    clsGesActualiz g;
    g.booAutomat = false;
    g.lngPeriodo = 15;
    g.strUltimaF = QStringLiteral("31/12/2010");
    g.strUltimaH = QStringLiteral("23:59:01");
    g.GuardarParametrosINI(ini);
    EXPECT_EQ(leer(ini, "Automatica"), QStringLiteral("N"));
    EXPECT_EQ(leer(ini, "Periodo"), QStringLiteral("15"));
    EXPECT_EQ(leer(ini, "FechaUltimaComprobacion"), QStringLiteral("31/12/2010"));
    EXPECT_EQ(leer(ini, "HoraUltimaComprobacion"), QStringLiteral("23:59:01"));
    EXPECT_EQ(leer(ini, "Otra"), QStringLiteral("1"));
    g.booAutomat = true;
    g.GuardarParametrosINI(ini);
    EXPECT_EQ(leer(ini, "Automatica"), QStringLiteral("S"));
}

TEST(clsGesMsgDll, RelabelsControlsFromTheirTags)
{
    gdll::clsGesMsgDll c;
    c.strIdioma = QStringLiteral("E");
    gdll::CargarMensaje(c, {}, QStringLiteral("12"), QStringLiteral("doce"), QStringLiteral("hamabi"));
    QWidget form;
    // The tag is trimmed and its case ignored. An M with something after it names a message: m12
    // finds hamabi, while MENU and M13 find none and get a $ before the old text. A bare M,
    // another letter or an empty caption leaves the text as it was.
    struct Caso {
        const char* tag;
        const char* titulo;
        const char* esperado;
    } casos[] = {
        { " m12 ", "x", "hamabi" },
        { "M", "x", "x" },
        { "X12", "x", "x" },
        { "M12", "", "" },
        { "MENU", "&Salir", "$&Salir" },
        { "M13", "falta", "$falta" },
    };
    // etiquetas keeps the order of casos, so index i below pairs each label with its expected
    // text. The form owns the labels as their parent.
    QList<QLabel*> etiquetas;
    for (const Caso& k : casos) {
        auto* l = new QLabel(QString::fromUtf8(k.titulo), &form);
        l->setProperty("Tag", QString::fromUtf8(k.tag));
        etiquetas << l;
    }
    auto* boton = new QPushButton(QStringLiteral("b"), &form);
    boton->setProperty("Tag", QStringLiteral("M12"));
    auto* sinTag = new QLabel(QStringLiteral("igual"), &form);
    c.CargarMensajesFormulario(&form);
    for (int i = 0; i < etiquetas.size(); ++i)
        EXPECT_EQ(etiquetas[i]->text(), QString::fromUtf8(casos[i].esperado)) << casos[i].tag;
    EXPECT_EQ(boton->text(), QStringLiteral("hamabi"));
    EXPECT_EQ(sinTag->text(), QStringLiteral("igual"));
}

TEST(RefrescarBordesListas, GivesListsASingleFrameAndLeavesOthers)
{
    QWidget form;
    auto* lista = new QTreeWidget(&form);
    // The list starts at NoFrame and the label at Panel, so both a list left alone and a label
    // wrongly changed would show.
    lista->setFrameShape(QFrame::NoFrame);
    auto* etiqueta = new QLabel(QStringLiteral("l"), &form);
    etiqueta->setFrameShape(QFrame::Panel);
    gdll::RefrescarBordesListas(&form);
    EXPECT_EQ(lista->frameShape(), QFrame::Box);
    EXPECT_EQ(lista->frameShadow(), QFrame::Plain);
    EXPECT_EQ(etiqueta->frameShape(), QFrame::Panel);
}
