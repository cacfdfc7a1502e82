// Consultas > Consulta Declarados and Consulta Arrendamientos, opened through the main window's
// own menu handler and worked while it waits: a box typed into, "Buscar ahora" with its totals
// against SQL over the same rows, the column sort, "Ordenar por..." through its dialog, the
// printed list and "Salir", in Spanish and Basque; the pictures of both windows come from here.
#include "ComandosFixture.h"

#include "FCC.h"
#include "F_CONSULTA_ARREN.h"
#include "F_CONSULTA_DDOS.h"
#include "F_ORDENAR_CONSULTA.h"
#include "LectorPdf.h"
#include "ListView.h"
#include "PrinterObject.h"
#include "Screens.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

namespace comandostest {
namespace {

using tercio::VentanaConsulta;

struct CasoConsulta {
    const char* nombre;
    int indice; // of the menu array mnuConLis
    const char* idioma;
    int caja; // the box typed into
    const char* texto; // what is typed
    const char* filtroSQL; // the same rows in SQL, over DECLARADO d, PERSONAS p and ARRENDAMIENTO a
    QList<const char*> sumas; // the amounts the window totals, in the controller's order
    int mensajeFilas; // PAN message of the status text
};

// The rows a window lists, their count and amount sums, straight from the write database.
struct Resultado {
    QStringList nombres;
    QList<kv::Currency> sumas;
};

class ComandosConsultas : public ComandosFixture, public ::testing::WithParamInterface<CasoConsulta> {
protected:
    static Resultado sql(const CasoConsulta& c)
    {
        const bool arrendamientos = c.indice == 1;
        const QString desde = arrendamientos
            ? QStringLiteral(" FROM ARRENDAMIENTO a JOIN DECLARADO d ON d.COD_OPER = a.COD_OPER"
                             " JOIN PERSONAS p ON p.NIF = d.NIF WHERE d.NIF_DEC = '22222222J'")
            : QStringLiteral(" FROM DECLARADO d JOIN PERSONAS p ON p.NIF = d.NIF WHERE d.NIF_DEC = '22222222J'");
        const QString filtro = c.filtroSQL ? QStringLiteral(" AND ") + QString::fromUtf8(c.filtroSQL) : QString();
        Resultado r;
        auto bd = tercio::gobjBDEscritura->Dtb();
        const auto nombres
            = bd->openRecordset(QStringLiteral("SELECT p.NOMBRE") + desde + filtro + QStringLiteral(" ORDER BY 1"));
        for (; !nombres->eof(); nombres->moveNext())
            r.nombres << nombres->value(0).toString();
        for (const char* columna : c.sumas) {
            const QString prefijo = arrendamientos ? QStringLiteral("a.") : QStringLiteral("d.");
            const auto suma = bd->openRecordset(QStringLiteral("SELECT CAST(ROUND(TOTAL(") + prefijo
                + QString::fromUtf8(columna) + QStringLiteral(") * 100) AS INTEGER) AS CENTIMOS") + desde + filtro);
            r.sumas << kv::Currency::fromRaw(static_cast<std::int64_t>(suma->value(0).toDouble()) * 100);
        }
        return r;
    }

    // The status text the window must show for those rows: the count, then each total once.
    static QString estado(const CasoConsulta& c, const Resultado& r)
    {
        const QString idioma = QString::fromLatin1(c.idioma);
        QString texto = mensaje(c.mensajeFilas, idioma) + QLatin1Char(' ') + QString::number(r.nombres.size())
            + QStringLiteral("  ");
        for (int i = 0; i < r.sumas.size(); ++i) {
            const QString descripcion = mensaje(6 + i, idioma, QStringLiteral("LIS"));
            const QString valor = fcc::strCurrencyMEM_PAN(r.sumas.at(i), true, 2, true);
            texto += idioma == QLatin1String("E")
                ? QStringLiteral("  ") + descripcion + QStringLiteral(" guztira: ") + valor + QStringLiteral("  ")
                : QStringLiteral("  Total ") + descripcion + QStringLiteral(": ") + valor + QStringLiteral("  ");
        }
        return texto;
    }

    static QStringList columna(VentanaConsulta& w, int c)
    {
        QStringList out;
        for (int i = 1; i <= w.Lis()->itemCount(); ++i)
            out << w.Lis()->item(i)->text(c);
        return out;
    }
    static QStringList ordenadas(QStringList l)
    {
        std::sort(l.begin(), l.end());
        return l;
    }

    static QString pdfATexto(const QString& pdf) { return kvtest::pdfText(pdf).simplified(); }

    // Works the window as a user would; every step checks what the window shows.
    void usar(VentanaConsulta& w, const CasoConsulta& c)
    {
        const QString idioma = QString::fromLatin1(c.idioma);
        EsperaLaVentanaPrincipal();
        ASSERT_TRUE(w.isEnabled()) << "the query window opens greyed out";
        for (int i : { 0, 2, 3 })
            EXPECT_TRUE(w.cmd(i)->isEnabled()) << i;
        EXPECT_TRUE(w.Cbo()->isEnabled());
        EXPECT_TRUE(w.Lis()->isEnabled());
        EXPECT_EQ(w.strIdioma, idioma);
        EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("22222222J"));
        // Over the main window, which owns it (centred as far as the screen lets it).
        ASSERT_TRUE(w.windowHandle());
        EXPECT_EQ(w.windowHandle()->transientParent(), mdi->windowHandle());
        EXPECT_LE(std::abs(w.frameGeometry().center().y() - mdi->frameGeometry().center().y()), 2);

        // A box typed into, then "Buscar ahora": the filer's matching rows, each total once.
        escribir(w.Txt(c.caja), QString::fromUtf8(c.texto));
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
        const Resultado filtrado = sql(c);
        ASSERT_FALSE(filtrado.nombres.isEmpty());
        EXPECT_EQ(ordenadas(columna(w, 0)), filtrado.nombres);
        EXPECT_EQ(w.lblEstado()->text(), estado(c, filtrado));

        // "Vaciar campos" and a new search: every row of the filer.
        QTest::mouseClick(w.cmd(3), Qt::LeftButton);
        EXPECT_EQ(w.Lis()->itemCount(), 0);
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
        CasoConsulta todos = c;
        todos.filtroSQL = nullptr;
        const Resultado completo = sql(todos);
        EXPECT_EQ(ordenadas(columna(w, 0)), completo.nombres);
        EXPECT_EQ(w.lblEstado()->text(), estado(c, completo));
        ASSERT_TRUE(w.cmd(1)->isEnabled());
        ASSERT_TRUE(w.cmd(4)->isEnabled());

        // "Ordenar por...": the dialog opens over the query window, usable; the name, descending.
        bool dialogo = false;
        alAbrirse<tercio::F_ORDENAR_CONSULTA>([&](tercio::F_ORDENAR_CONSULTA& d) {
            dialogo = true;
            EXPECT_TRUE(d.isEnabled());
            EXPECT_EQ(d.parentWidget(), &w);
            d.elegirDireccion = [] { return 2; };
            ASSERT_GT(d.lvCampos()->topLevelItemCount(), 0);
            // The first sortable column is the name.
            d.lvCampos()->topLevelItem(0)->setSelected(true);
            QTest::mouseClick(d.cmdOrden(1), Qt::LeftButton);
            EXPECT_EQ(d.lvOrden()->topLevelItemCount(), 1);
            QTest::mouseClick(d.cmdOrdenar(0), Qt::LeftButton);
        });
        QTest::mouseClick(w.cmd(4), Qt::LeftButton);
        EXPECT_TRUE(dialogo);
        QStringList descendente = completo.nombres;
        std::reverse(descendente.begin(), descendente.end());
        EXPECT_EQ(columna(w, 0), descendente);

        // Then the column sort, which holds for later loads too: by the amount, one way and back.
        const auto importe = [&] {
            QList<double> l;
            for (const QString& t : columna(w, 8))
                l << QString(t).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            return l;
        };
        w.Lis()->columnClicked(8);
        QList<double> primero = importe();
        w.Lis()->columnClicked(8);
        QList<double> segundo = importe();
        EXPECT_TRUE(
            std::is_sorted(primero.cbegin(), primero.cend()) || std::is_sorted(primero.crbegin(), primero.crend()));
        std::reverse(segundo.begin(), segundo.end());
        EXPECT_EQ(primero, segundo);

        // The printed list, to PDF: the rows and the controller's totals, each once.
        const QString pdf = m_dir.file(QStringLiteral("consulta.pdf"));
        kvw::PrinterObject::instance().setPdfFile(pdf);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        kvw::PrinterObject::instance().setPdfFile(QString());
        const QString texto = pdfATexto(pdf);
        for (const QString& nombre : completo.nombres)
            EXPECT_TRUE(texto.contains(nombre)) << nombre.toStdString();
        EXPECT_EQ(texto.count(mensaje(6, idioma, QStringLiteral("LIS"))), 1) << texto.toStdString();
        if (idioma == QLatin1String("C"))
            EXPECT_EQ(texto.count(QStringLiteral("Total ")), c.sumas.size());
        else
            EXPECT_EQ(texto.count(QStringLiteral(" guztira")), c.sumas.size());

        EXPECT_TRUE(
            kvtest::saveScreen(w, w.strNombre + (idioma == QLatin1String("E") ? QStringLiteral("_eus") : QString())));
        // "Salir" ends the main window's wait.
        QTest::mouseClick(w.cmd(2), Qt::LeftButton);
        EXPECT_FALSE(w.booActivo);
    }
};

TEST_P(ComandosConsultas, LaVentanaAbiertaDesdeElMenuSeUsaMientrasLaPrincipalEspera)
{
    const CasoConsulta& c = GetParam();
    if (QLatin1String(c.idioma) == QLatin1String("E"))
        pulsar(QStringLiteral("mnuIdEus"));
    bool usada = false;
    const auto accion = [&](VentanaConsulta& w) {
        usada = true;
        usar(w, c);
    };
    if (c.indice == 0)
        alAbrirse<tercio::F_CONSULTA_DDOS>(accion);
    else
        alAbrirse<tercio::F_CONSULTA_ARREN>(accion);
    pulsar(QStringLiteral("mnuConLis"), c.indice);
    EXPECT_TRUE(usada);
    VentanaPrincipalLibre();
    EXPECT_EQ(visible<VentanaConsulta>(), nullptr);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Menu, ComandosConsultas,
    ::testing::Values(CasoConsulta { "DeclaradosCastellano", 0, "C", 2, "garcia", "instr(p.NOMBRE, 'GARCIA') = 1",
                          { "IMPORTE_OPER", "IMPORTE_METALICO", "IMPORTE_INMU_IVA" }, 62 },
        CasoConsulta { "DeclaradosEuskera", 0, "E", 1, "48", "d.PROVINCIA_PAIS_COD = '48'",
            { "IMPORTE_OPER", "IMPORTE_METALICO", "IMPORTE_INMU_IVA" }, 62 },
        CasoConsulta { "ArrendamientosCastellano", 1, "C", 1, "1", "a.PROVINCIA_COD = 1", { "IMPORTE_OPER" }, 75 },
        CasoConsulta { "ArrendamientosEuskera", 1, "E", 2, "garcia lopez", "instr(p.NOMBRE, 'GARCIA LOPEZ') = 1",
            { "IMPORTE_OPER" }, 75 }),
    [](const ::testing::TestParamInfo<CasoConsulta>& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace comandostest
