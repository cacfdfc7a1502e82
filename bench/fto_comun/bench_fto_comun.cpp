// Times wrapping a common-format data file of 100,000 lines into the final transmission file,
// against copying the same file line by line with the indentation added, and prints the ratio.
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
    const QString ruta = dir.filePath(QStringLiteral("DATOS.TXT"));
    QByteArray datos;
    const int partidas = 12500; // eight lines each
    for (int i = 0; i < partidas; ++i)
        datos += "   <PARTIDA>\r\n      <CODIGO>" + QByteArray::number(1700 + i % 300) +
                 "</CODIGO>\r\n      <SECUENCIA>0</SECUENCIA>\r\n      <VALOR>" + QByteArray::number(i) +
                 ",00</VALOR>\r\n      <TIPO>IMP</TIPO>\r\n      <PX>1000</PX>\r\n      <PY>2000</PY>\r\n   </PARTIDA>\r\n";
    auto escribir = [&] {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    };
    if (!escribir())
        return 1;

    QElapsedTimer raw;
    raw.start();
    {
        QFile in(ruta), out(dir.filePath(QStringLiteral("COPIA.TXT")));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        for (const QByteArray& l : in.readAll().split('\n'))
            out.write("            " + l + '\n');
    }
    const double rawMs = raw.nsecsElapsed() / 1e6;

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

    giix::clsGeneradorFtoComun g;
    g.colValoresObjetoPropiedad = valores;
    QElapsedTimer timer;
    timer.start();
    const bool ok = g.booGenerarFichero(ruta);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%-24s %12s %12s %8s\n", "case", "wrap ms", "raw copy ms", "ratio");
    std::printf("%-24s %12.1f %12.1f %8.1f  %s\n", "100,000 data lines", ms, rawMs, ms / rawMs, ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
