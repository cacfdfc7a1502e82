// Times closing the common-format data file of a 1,000-page document (list pass, page-25 pass with
// reinvestment boxes, wrapping into the final file) against three raw line-by-line copies of the
// same file, and prints the ratios. The closing runs first in the process (cold), then on another
// document of the same size (other values, warm); the raw copies run last, on a third one.
#include "DaoDatabase.h"
#include "LineasFormatoComun.h"
#include "clsFicFC_XML.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// Builds one box as eight entries: the opening mark, six elements and the closing mark. Only the
// elements carry a key, their own name, while the two marks are added without one. TIPO, PX and PY
// are the same in every box, so boxes differ just in code, sequence and value.
kv::CollectionPtr partida(qint32 codigo, qint32 secuencia, const QString& valor)
{
    using namespace giix::fc;
    auto p = kv::Collection::create();
    p->add(strInicioPartida());
    p->add(strElementoPartida(QStringLiteral("CODIGO"), QString::number(codigo)), QStringLiteral("CODIGO"));
    p->add(strElementoPartida(QStringLiteral("SECUENCIA"), QString::number(secuencia)), QStringLiteral("SECUENCIA"));
    p->add(strElementoPartida(QStringLiteral("VALOR"), valor), QStringLiteral("VALOR"));
    p->add(strElementoPartida(QStringLiteral("TIPO"), QStringLiteral("IMP")), QStringLiteral("TIPO"));
    p->add(strElementoPartida(QStringLiteral("PX"), QStringLiteral("1000")), QStringLiteral("PX"));
    p->add(strElementoPartida(QStringLiteral("PY"), QStringLiteral("2000")), QStringLiteral("PY"));
    p->add(strFinPartida());
    return p;
}

// Every property gets the same value "1", stored under its name.
kv::CollectionPtr objeto(const QStringList& propiedades)
{
    auto o = kv::Collection::create();
    for (const QString& p : propiedades)
        o->add(QStringLiteral("1"), p);
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto cajas = std::make_shared<platform::MessageBoxRecorder>();
    // Installed before any document exists, so boxes raised while building or closing are counted.
    // The shared pointer is kept here to read that count for the last line printed.
    platform::setMessageBoxHandler(cajas);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("DATOS.TXT"));
    const QString bd = dir.filePath(QStringLiteral("DEFIMP.MDB"));
    {
        auto db = dao::Database::create(bd);
        db->execute(QStringLiteral("CREATE TABLE MI_TOTALES_ANEXOS1_2 (NUM_PARTIDA INTEGER NOT NULL PRIMARY KEY)"));
        // 3003 is one of the four codes, 3000 to 3003, that the lists of every tenth page use
        // below.
        db->execute(QStringLiteral("INSERT INTO MI_TOTALES_ANEXOS1_2 VALUES (3003)"));
        db->close();
    }

    // One collection serves all three documents, so they differ only in their pages.
    auto valores = kv::Collection::create();
    valores->add(objeto({"EJERCICIO", "NIF_ENT", "NOMBRE_ENT", "NIF_CON", "NOMBRE_CON", "TELEFONO_CON", "EMAIL",
                         "FECHA_INI", "FECHA_FIN", "IDIOMA", "DEC_COMP", "RES_POS", "RES_DEV", "RES_NEG", "RENUNCIA_DEV",
                         "IMPORTE_RES_POS", "IMPORTE_RES_DEV", "BANCO", "SUCURSAL", "DIG_CONT", "NUM_CTA",
                         "NOMBRE_REP_1", "NIF_REP_1", "FECHA_REP_1", "NOTARIA_REP_1", "NOMBRE_REP_2", "NIF_REP_2",
                         "FECHA_REP_2", "NOTARIA_REP_2", "NOMBRE_REP_3", "NIF_REP_3", "FECHA_REP_3", "NOTARIA_REP_3"}),
                 QStringLiteral("CABECERA"));
    valores->add(objeto({"RDO", "IMPORTETOTAL", "FP"}), QStringLiteral("XML"));

    // 1,000 pages of 20 boxes, page numbers 01-30 in turn (so page 25 repeats), a reinvestment
    // source on every page, a list of 20 boxes every tenth page and the TFI list on every page 25.
    const auto construir = [&](const QString& destino, int desde) {
    // Both failure exits return an empty pointer of the full type, because a lambda without a
    // declared return type needs the same type from each return.
    auto fichero = std::make_unique<giix::clsFicFC_XML>();
    fichero->strBD(bd);
    if (!fichero->booCrear(destino, valores))
        return std::unique_ptr<giix::clsFicFC_XML>();
    auto& listas = *fichero->objInfoListasXML();
    const int paginas = 1000;
    for (int i = 0; i < paginas; ++i) {
        // Page 25 comes at i = 24, 54 and so on up to 984, 33 times in 1,000 pages.
        const int numero = i % 30 + 1;
        auto lineas = kv::Collection::create();
        lineas->add(giix::fc::strInicioPagina(QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'))));
        for (int b = 0; b < 20; ++b) {
            // The first box cycles through 26 codes, 1815 to 1965 in steps of 6: i = 27 gives
            // 1821. Values do not repeat within a document: with desde 7000, page i = 3 and b = 5
            // give 140065.
            const auto p = partida(b == 0 ? 1815 + (i % 26) * 6 : 2100 + b, 0, QString::number((desde + i) * 20 + b));
            // The entries are added without their keys, since each of the twenty boxes brings the
            // same names.
            for (const kv::Variant& l : *p)
                lineas->add(l);
        }
        // These pages never coincide with page 25, where i ends in 4.
        if (i % 10 == 0) {
            const QString lista = QStringLiteral("L%1").arg(i);
            lineas->add(giix::fc::strMarcaLista(lista));
            // Five rows of four codes: r = 6 gives code 3002 in sequence 2.
            for (int r = 0; r < 20; ++r)
                listas.booAgregarDatosLista(lista, partida(3000 + r % 4, r / 4 + 1, QString::number(r)));
        }
        if (numero == 25) {
            // Tested before this page adds its rows, and the marker is skipped once the list is
            // registered.
            if (!listas.booListaRegistrada(QStringLiteral("TFI")))
                lineas->add(giix::fc::strMarcaLista(QStringLiteral("TFI")));
            for (int r = 0; r < 4; ++r) {
                // T0 occurs twice on each page, at r = 0 and r = 3, whereas the A values are all
                // distinct because pages 25 lie 30 apart.
                listas.booAgregarDatosLista(QStringLiteral("TFI"), partida(4170, 1, QStringLiteral("T%1").arg(r % 3)));
                listas.booAgregarDatosLista(QStringLiteral("TFI"), partida(4174, 1, QStringLiteral("A%1").arg(desde + i + r)));
            }
        }
        lineas->add(giix::fc::strFinPagina());
        if (!fichero->booEscribirColeccion(lineas))
            return std::unique_ptr<giix::clsFicFC_XML>();
    }
    return fichero;
    };
    const auto cerrar = [](giix::clsFicFC_XML& f, bool& ok) {
        QElapsedTimer timer;
        timer.start();
        ok = f.booCerrar();
        return timer.nsecsElapsed() / 1e6;
    };
    const QString ruta2 = dir.filePath(QStringLiteral("DATOS2.TXT"));
    const QString ruta3 = dir.filePath(QStringLiteral("DATOS3.TXT"));
    // All three are built before the first closing, which keeps building out of the times and
    // nothing but the size reading ahead of the cold one.
    auto primero = construir(ruta, 0);
    auto segundo = construir(ruta2, 7000);
    auto tercero = construir(ruta3, 7000);
    if (!primero || !segundo || !tercero)
        return 1;
    const qint64 bytes = QFile(ruta).size();
    bool ok = false, ok2 = false;
    const double frio = cerrar(*primero, ok);
    const double caliente = cerrar(*segundo, ok2);

    QElapsedTimer raw;
    raw.start();
    // Both files are local to the pass, so their closing and the final flush count in the raw
    // time.
    for (int pasada = 0; pasada < 3; ++pasada) {
        QFile in(ruta3);
        QFile out(dir.filePath(QStringLiteral("COPIA%1.TXT").arg(pasada)));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        while (!in.atEnd())
            out.write(in.readLine());
    }
    const double rawMs = raw.nsecsElapsed() / 1e6;

    std::printf("%-16s %10s %10s %16s %8s %8s\n", "case", "cold ms", "warm ms", "3 raw copies ms", "cold x", "warm x");
    std::printf("%-16s %10.1f %10.1f %16.1f %8.1f %8.1f  %s (%lld bytes printed, %d boxes shown)\n", "1,000 pages", frio,
                caliente, rawMs, frio / rawMs, caliente / rawMs, ok && ok2 ? "ok" : "FAILED",
                static_cast<long long>(bytes), cajas->count());
    // Only the two closings decide the exit code; boxes shown are reported but do not fail the
    // run.
    return ok && ok2 ? 0 : 1;
}
