// What the start-up loads ahead against the same loaded in the open: the screen manager taken from
// the early load holds what step 16 would have loaded, and is taken only in place of a fresh one
// that reads the same tables; the fonts and image readers loaded on their thread are the ones the
// windows find, and the start window shows the face drawn there.
#include "DaoDatabase.h"
#include "F_INICIO.h"
#include "PrecargaGestores.h"
#include "PrecargaGrafica.h"
#include "ProgramaFixture.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsFormato.h"
#include "clsInterfazAlmacDAO36.h"
#include "core/vb.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>
#include <QTest>

namespace shelltest {
namespace {

// A row of values as text, Null marked apart from "".
QString fila(const kv::Collection& c)
{
    QStringList valores;
    for (int i = 1; i <= c.count(); ++i)
        valores.append(c.item(i).isNull() ? QStringLiteral("<null>") : vb::CStr(c.item(i)));
    return valores.join(QLatin1Char('|'));
}

// Everything the screen manager loaded, in its order, each element found again by its key.
QStringList contenido(const roza::clsGestorPantallas& g)
{
    QStringList r;
    const kv::Collection& formatos = *g.Formatos();
    for (int i = 1; i <= formatos.count(); ++i) {
        const auto f = formatos.item(i).toObjectAs<roza::clsFormato>();
        r.append(QStringLiteral("F %1 %2 %3 %4 %5 %6 %7").arg(f->strFormato, f->strFormatoGenerico).arg(f->lngLongitud)
                     .arg(f->lngDecimales).arg(f->booSigno).arg(f->booMayusculas).arg(f->strProhibidos));
        EXPECT_EQ(formatos.item(f->strFormato).toObjectAs<roza::clsFormato>(), f);
    }
    const kv::Collection& interfaces = *g.Interfaces();
    for (int i = 1; i <= interfaces.count(); ++i) {
        const auto p = interfaces.item(i).toObjectAs<roza::clsInterfazPantalla>();
        // The interfaces answer to the manager that holds them.
        EXPECT_EQ(p->GestorPantallas, &g) << qPrintable(p->strPantalla);
        EXPECT_EQ(interfaces.item(p->strKey()).toObjectAs<roza::clsInterfazPantalla>(), p);
        for (int j = 1; j <= p->Controles->count(); ++j)
            r.append(QStringLiteral("I ") + p->strPantalla + QLatin1Char(' ') + fila(*p->Controles->collection(j)));
    }
    const kv::Collection& definiciones = *g.Definiciones();
    for (int i = 1; i <= definiciones.count(); ++i) {
        const auto d = definiciones.item(i).toObjectAs<roza::clsDefinicionPantalla>();
        EXPECT_EQ(definiciones.item(d->strKey()).toObjectAs<roza::clsDefinicionPantalla>(), d);
        for (int j = 1; j <= d->Controles->count(); ++j)
            r.append(QStringLiteral("D ") + d->strPantalla + QLatin1Char(' ') + fila(*d->Controles->collection(j)));
    }
    return r;
}

class PrecargaGestores : public ProgramaFixture {
protected:
    QString bd() const { return programa() + QStringLiteral("/TERCIOR10.MDB"); }

    // The screen manager loaded in the open, as step 16 loads it.
    std::shared_ptr<roza::clsGestorPantallas> cargarALaVista() const
    {
        gbd::clsInterfazAlmacDAO36 lectura;
        EXPECT_TRUE(lectura.booConectar(bd(), false, true));
        auto g = std::make_shared<roza::clsGestorPantallas>();
        EXPECT_TRUE(g->booCargarGestorPantallas(lectura));
        return g;
    }
};

TEST_F(PrecargaGestores, LasPantallasCargadasAntesSonLasDeLaCargaALaVista)
{
    // Awkward rows of the screen tables: a screen whose controls come in two runs, a description
    // with a quote and non-ASCII text, one with blanks around it.
    {
        const auto db = dao::Database::open(bd(), false, false);
        db->execute(QStringLiteral("UPDATE DEFINICIONES_PAN SET DES_CAS = 'Año ''fiscal'' ñ€' WHERE rowid = (SELECT min(rowid) FROM DEFINICIONES_PAN)"));
        db->execute(QStringLiteral("UPDATE DEFINICIONES_PAN SET DES_EUS = '  con blancos  ' WHERE rowid = (SELECT max(rowid) FROM DEFINICIONES_PAN)"));
    }
    tercio::PrecargaGestores precarga(bd());
    auto cargados = precarga.tomar();
    ASSERT_TRUE(cargados);
    ASSERT_TRUE(cargados->pantallas);
    ASSERT_TRUE(cargados->ficheros);
    const QStringList antes = contenido(*cargados->pantallas);
    const QStringList vista = contenido(*cargarALaVista());
    EXPECT_GT(cargados->pantallas->Interfaces()->count(), 0);
    EXPECT_GT(cargados->pantallas->Definiciones()->count(), 0);
    EXPECT_EQ(antes, vista);
    // The awkward rows were read, not left out by both loads alike.
    EXPECT_FALSE(vista.filter(QStringLiteral("Año 'fiscal' ñ€")).isEmpty());
    EXPECT_FALSE(vista.filter(QStringLiteral("con blancos")).isEmpty());
    // Given once.
    EXPECT_FALSE(precarga.tomar());
}

// A screen row whose format is not defined shows a box when it loads: the early load drops
// everything, and the start shows that box as the load in the open does, then goes on.
TEST_F(PrecargaGestores, UnFormatoDePantallaSinDefinirSeMuestraComoEnLaCargaALaVista)
{
    dao::Database::open(bd(), false, false)
        ->execute(QStringLiteral("UPDATE INTERFACES_PAN SET FORMATO = 'SIN_DEFINIR' WHERE rowid = (SELECT min(rowid) FROM INTERFACES_PAN)"));
    {
        tercio::PrecargaGestores precarga(bd());
        EXPECT_FALSE(precarga.tomar());
    }
    kvtest::boxes().clear();
    (void)cargarALaVista();
    const QList<platform::MessageBoxRecorder::Box> esperadas = kvtest::boxes().boxes();
    ASSERT_EQ(esperadas.size(), 1);
    kvtest::boxes().clear();

    escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n");
    ASSERT_NE(arrancar(), nullptr);
    const auto& vistas = kvtest::boxes().boxes();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].text, esperadas[0].text);
    EXPECT_EQ(vistas[0].title, esperadas[0].title);
    EXPECT_EQ(tercio::gobjGestorPantallas->Interfaces()->count(), cargarALaVista()->Interfaces()->count());
}

TEST_F(PrecargaGestores, SoloSustituyeAUnGestorNuevoQueLeeLoMismo)
{
    const auto cargado = cargarALaVista();
    struct Caso {
        const char* nombre;
        std::function<void(roza::clsGestorPantallas&)> cambiar;
        bool equivalente;
    };
    const auto textos = [](std::initializer_list<const char*> items) {
        auto c = kv::Collection::create();
        for (const char* s : items)
            c->add(QString::fromLatin1(s));
        return c;
    };
    const Caso casos[] = {
        { "nuevo", [](roza::clsGestorPantallas&) {}, true },
        { "ya cargado", [&](roza::clsGestorPantallas& g) { g.setInterfaces(cargado->Interfaces()); }, false },
        { "con formatos", [&](roza::clsGestorPantallas& g) { g.setFormatos(cargado->Formatos()); }, false },
        { "otra tabla", [&](roza::clsGestorPantallas& g) { g.setDefiniciones_Tablas(textos({ "OTRA" })); }, false },
        { "un campo menos",
            [&](roza::clsGestorPantallas& g) {
                auto c = textos({});
                for (int i = 1; i < g.Interfaces_Campos()->count(); ++i)
                    c->add(g.Interfaces_Campos()->item(i));
                g.setInterfaces_Campos(c);
            },
            false },
        { "otro orden", [&](roza::clsGestorPantallas& g) { g.setFormatos_CamposOrdenacion(textos({ "FORMATO_GENERICO" })); },
            false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        roza::clsGestorPantallas actual;
        c.cambiar(actual);
        EXPECT_EQ(tercio::PrecargaGestores::booPantallasEquivalentes(actual, roza::clsGestorPantallas()), c.equivalente);
    }
}

// The windows ask for fonts and image readers while the thread loads them: they get what they get
// once it is done, and an object gone at once still waits for its thread.
TEST(PrecargaGrafica, LoQueCargaEsLoQueLasVentanasEncuentran)
{
    { const tercio::PrecargaGrafica nada; }
    QStringList familias;
    QList<QByteArray> formatos;
    QStringList resueltas;
    const auto resolver = [] {
        QStringList r;
        for (const char* familia : { "MS Sans Serif", "Arial", "DejaVu Sans", "Sin Tal Familia" }) {
            const QFontInfo info { QFont(QString::fromLatin1(familia)) };
            r.append(info.family() + QLatin1Char('/') + QString::number(info.pointSizeF()));
        }
        return r;
    };
    {
        const tercio::PrecargaGrafica precarga;
        familias = QFontDatabase::families();
        formatos = QImageReader::supportedImageFormats();
        resueltas = resolver();
    }
    EXPECT_FALSE(familias.isEmpty());
    EXPECT_TRUE(formatos.contains("png"));
    EXPECT_EQ(familias, QFontDatabase::families());
    EXPECT_EQ(formatos, QImageReader::supportedImageFormats());
    EXPECT_EQ(resueltas, resolver());
}

// The program's start window, its texts as the start-up sets them, shows the face drawn on the
// load's thread: every such window shows that one image, where a window drawing its own has one
// of its own.
TEST(PrecargaGrafica, LaVentanaDeInicioMuestraLaFachadaDibujadaEnElHilo)
{
    const auto clave = [] {
        roza::F_INICIO v;
        v.strAplicacion = tercio::kAplicacionInicio;
        v.strEjercicio = tercio::kEjercicio;
        v.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        (void)v.grab();
        return v.lngClaveFachada();
    };
    { const tercio::PrecargaGrafica precarga; }
    const qint64 dibujada = clave();
    EXPECT_NE(dibujada, 0);
    EXPECT_EQ(clave(), dibujada);
    roza::F_INICIO::RetirarFachada();
    const qint64 propia = clave();
    EXPECT_NE(propia, 0);
    EXPECT_NE(propia, dibujada);
}

} // namespace
} // namespace shelltest
