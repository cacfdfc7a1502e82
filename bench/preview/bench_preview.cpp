// Times opening the print preview on print-record files of 1,000 and 10,000 pages (page index and
// the first page drawn) and going to the last and the middle page, against reading the file's
// lines raw, and prints the ratios.
#include "F_PREVIEW.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

namespace {

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

QString fichero(const QTemporaryDir& dir, int paginas, const QString& imagen)
{
    const QString ruta = dir.filePath(QStringLiteral("P%1.TXT").arg(paginas));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("DOC: CODIGO_APLICACION='KVM34710' VERSION_APLICACION='V0105'\r\n");
    for (int p = 1; p <= paginas; ++p) {
        f.write(QStringLiteral("PAG: COD_PAGINA='X' PREIMPRESO_WMF='%1' NUM_CAMPOS='20' NUM_HOJA='%2' "
                               "DESCRIPCION='Hoja %2' ORIENTACION='V' ESPECIAL='' IDENTIFICATIVO='X'\r\n")
                    .arg(imagen)
                    .arg(p)
                    .toLatin1());
        for (int c = 0; c < 20; ++c)
            f.write(QStringLiteral("CAM: PX='%1' PY='%2' VALOR='VALOR %3-%4' TIPO='TXT'\r\n")
                        .arg(500 + 100 * c)
                        .arg(500 + 500 * c)
                        .arg(p)
                        .arg(c)
                        .toLatin1());
    }
    return ruta;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QImage fondo(794, 1123, QImage::Format_RGB32);
    fondo.fill(Qt::white);
    const QString imagen = dir.filePath(QStringLiteral("fondo.png"));
    fondo.save(imagen, "PNG");

    std::printf("%-7s %10s %9s %9s %9s %9s %8s\n", "pages", "bytes", "raw ms", "open ms", "last ms", "middle ms",
                "open x");
    for (const int paginas : {1000, 10000}) {
        const QString ruta = fichero(dir, paginas, imagen);
        QElapsedTimer t;
        t.start();
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        qint64 lineas = 0;
        while (!f.readLine().isEmpty())
            ++lineas;
        const double crudo = ms(t);

        giix::F_PREVIEW v;
        v.strFichero = ruta;
        t.restart();
        v.show();
        const double abrir = ms(t);
        t.restart();
        v.cmdPaginacion_Click(3);
        const double ultima = ms(t);
        t.restart();
        v.txtPagina()->setText(QString::number(paginas / 2));
        emit v.txtPagina()->returnPressed();
        const double medio = ms(t);
        if (v.lngPaginaActual() != paginas / 2 || v.lngPaginasDibujadas() != 3 || lineas == 0)
            return 1;
        std::printf("%-7d %10lld %9.1f %9.1f %9.1f %9.1f %8.1f\n", paginas, static_cast<long long>(f.size()), crudo,
                    abrir, ultima, medio, abrir / crudo);
        v.cmd_Click(1);
    }
    return 0;
}
