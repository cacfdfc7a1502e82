// Times opening the print preview on print-record files of 1,000 and 10,000 pages (page index and
// the first page drawn) and going to the last and the middle page, against reading the file's
// lines raw, and prints the ratios. Each size runs in a fresh process: the first preview is cold,
// the second (another file of the same size, other values) warm; the raw reading runs last.
#include "F_PREVIEW.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "../support/CasosAislados.h"

namespace {

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

QString fichero(const QTemporaryDir& dir, int paginas, const QString& imagen, int semilla)
{
    const QString ruta = dir.filePath(QStringLiteral("P%1_%2.TXT").arg(paginas).arg(semilla));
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
                        .arg(p * 7919 % 100003 + semilla)
                        .arg(c)
                        .toLatin1());
    }
    return ruta;
}

struct Vista {
    double abrir = 0, ultima = 0, medio = 0;
    bool ok = false;
};

// Opens the preview, goes to the last page and to the middle one.
Vista previsualizar(const QString& ruta, int paginas)
{
    Vista r;
    giix::F_PREVIEW v;
    v.strFichero = ruta;
    QElapsedTimer t;
    t.start();
    v.show();
    r.abrir = ms(t);
    t.restart();
    v.cmdPaginacion_Click(3);
    r.ultima = ms(t);
    t.restart();
    v.txtPagina()->setText(QString::number(paginas / 2));
    emit v.txtPagina()->returnPressed();
    r.medio = ms(t);
    r.ok = v.lngPaginaActual() == paginas / 2 && v.lngPaginasDibujadas() == 3;
    v.cmd_Click(1);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::casosAislados(
        argc, argv, {QStringLiteral("1000"), QStringLiteral("10000")},
        "pages   run       bytes    raw ms   open ms   last ms middle ms   open x", [](const QString& caso) {
            const int paginas = caso.toInt();
            QTemporaryDir dir;
            QImage fondo(794, 1123, QImage::Format_RGB32);
            fondo.fill(Qt::white);
            const QString imagen = dir.filePath(QStringLiteral("fondo.png"));
            fondo.save(imagen, "PNG");
            const QString primero = fichero(dir, paginas, imagen, 1);
            const QString segundo = fichero(dir, paginas, imagen, 2);
            const Vista frio = previsualizar(primero, paginas);
            const Vista caliente = previsualizar(segundo, paginas);
            QElapsedTimer t;
            t.start();
            QFile f(segundo);
            f.open(QIODevice::ReadOnly);
            qint64 lineas = 0;
            while (!f.readLine().isEmpty())
                ++lineas;
            const double crudo = ms(t);
            for (const auto& [que, v] : {std::pair{"cold", frio}, {"warm", caliente}})
                std::printf("%-7d %-5s %10lld %9.1f %9.1f %9.1f %9.1f %8.1f\n", paginas, que,
                            static_cast<long long>(f.size()), crudo, v.abrir, v.ultima, v.medio, v.abrir / crudo);
            return frio.ok && caliente.ok && lineas > 0 ? 0 : 1;
        });
}
