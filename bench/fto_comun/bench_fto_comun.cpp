// Times wrapping a common-format data file of 100,000 lines into the final transmission file,
// against copying the same file line by line with the indentation added, and prints the ratios.
// The wrapping runs first in the process (cold), then on another file of the same size (warm);
// the copy runs last, on the second file.
#include "clsGeneradorFtoComun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const auto escribir = [&](const QString& ruta, int desde) {
        QByteArray datos;
        const int partidas = 12500; // eight lines each
        for (int i = desde; i < desde + partidas; ++i)
            datos += "   <PARTIDA>\r\n      <CODIGO>" + QByteArray::number(1700 + i * 7919 % 300) +
                     "</CODIGO>\r\n      <SECUENCIA>0</SECUENCIA>\r\n      <VALOR>" + QByteArray::number(i * 37 % 1000003) +
                     ",00</VALOR>\r\n      <TIPO>IMP</TIPO>\r\n      <PX>" + QByteArray::number(1000 + i % 700) +
                     "</PX>\r\n      <PY>" + QByteArray::number(2000 + i % 900) + "</PY>\r\n   </PARTIDA>\r\n";
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    };
    const QString ruta = dir.filePath(QStringLiteral("DATOS.TXT"));
    const QString ruta2 = dir.filePath(QStringLiteral("DATOS2.TXT"));
    // The raw copy reads the second file's data as they were before the wrapping.
    const QString ruta3 = dir.filePath(QStringLiteral("DATOS3.TXT"));
    if (!escribir(ruta, 0) || !escribir(ruta2, 50000) || !escribir(ruta3, 50000))
        return 1;

    auto valores = kv::Collection::create();
    auto cabecera = kv::Collection::create();
    for (const char* p : {"EJERCICIO", "NIF_ENT", "NOMBRE_ENT", "NIF_CON", "NOMBRE_CON", "TELEFONO_CON", "EMAIL",
                          "FECHA_INI", "FECHA_FIN", "IDIOMA", "DEC_COMP", "RES_POS", "RES_DEV", "RES_NEG",
                          "RENUNCIA_DEV", "IMPORTE_RES_POS", "IMPORTE_RES_DEV", "BANCO", "SUCURSAL", "DIG_CONT",
                          "NUM_CTA", "NOMBRE_REP_1", "NIF_REP_1", "FECHA_REP_1", "NOTARIA_REP_1", "NOMBRE_REP_2",
                          "NIF_REP_2", "FECHA_REP_2", "NOTARIA_REP_2", "NOMBRE_REP_3", "NIF_REP_3", "FECHA_REP_3",
                          "NOTARIA_REP_3"})
        cabecera->add(QStringLiteral("X"), QLatin1String(p));
    valores->add(cabecera, QStringLiteral("CABECERA"));
    auto xml = kv::Collection::create();
    for (const char* p : {"RDO", "IMPORTETOTAL", "FP"})
        xml->add(QStringLiteral("1"), QLatin1String(p));
    valores->add(xml, QStringLiteral("XML"));

    const auto envolver = [&](const QString& fichero, bool& ok) {
        giix::clsGeneradorFtoComun g;
        g.colValoresObjetoPropiedad = valores;
        QElapsedTimer timer;
        timer.start();
        ok = g.booGenerarFichero(fichero);
        return timer.nsecsElapsed() / 1e6;
    };
    bool ok = false, ok2 = false;
    const double frio = envolver(ruta, ok);
    const double caliente = envolver(ruta2, ok2);

    // Raw: the second file's data copied line by line with the indentation added.
    QElapsedTimer raw;
    raw.start();
    {
        QFile in(ruta3), out(dir.filePath(QStringLiteral("COPIA.TXT")));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        for (const QByteArray& l : in.readAll().split('\n'))
            out.write("            " + l + '\n');
    }
    const double rawMs = raw.nsecsElapsed() / 1e6;
    std::printf("%-24s %10s %10s %12s %8s %8s\n", "case", "cold ms", "warm ms", "raw copy ms", "cold x", "warm x");
    std::printf("%-24s %10.1f %10.1f %12.1f %8.1f %8.1f  %s\n", "100,000 data lines", frio, caliente, rawMs, frio / rawMs,
                caliente / rawMs, ok && ok2 ? "ok" : "FAILED");
    return ok && ok2 ? 0 : 1;
}
