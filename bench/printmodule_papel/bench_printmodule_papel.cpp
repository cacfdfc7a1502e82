// Times a paper run of the print module for one filer with 1,000 and 3,000 declared parties (10,000
// need more than the 200 symbols a paper filing takes), one copy to the PDF printer: the
// preparation (slice, special marks, PDF417 symbols, labels) and the printing, as the module's own
// log gives them, beside raw baselines measured in the same run: the slice's symbols made raw with
// the same output (bench/support/SimbolosCrudos.h: control record, implode, zint, BMP files); a PDF of the same number of pages, each with a page image and
// the same number of text items, painted straight with QPainter. Then a paper run of 100,000
// parties, far over the symbol limit, refused with the grave error 318: timed whole (start to
// error file) beside the raw reading of the same data file (lines split and decoded, their type,
// length and amount read, the amounts summed).
// Each case runs in a fresh process: its first run is cold; a second run on other parties of the
// same size is warm. Parties vary as real ones do (names, tax ids, amounts).
//
//   bench_printmodule_papel [1000 | 3000 | rechazo ...] (default: all three)
//   BENCH_PDF=<folder> keeps the PDFs; BENCH_LOG=1 prints the module's log of each run.
#include "DaoDatabase.h"
#include "RegistroPorContadores.h"
#include "Impresoras.h"
#include "ModuloImpresion.h"
#include "clsProcesadorFicheros.h"

#include "core/cp1252.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include "../support/CasosAislados.h"
#include "../support/LineasVariadas.h"
#include "../support/SimbolosCrudos.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>


#include <cstdio>
#include <sys/resource.h>
#include <map>

namespace {

using banco::registro;

// One filer; its parties with names and amounts that vary as real ones do.
QByteArray fichero(gfic::clsProcesadorFicheros& motor, int declarados, quint32 semilla)
{
    QByteArray b;
    const auto linea = [&](const QString& l) { b += cp1252::encode(l) + "\r\n"; };
    const QString nif = QStringLiteral("A48765432");
    QRandomGenerator g(semilla);
    QStringList partes;
    qint64 total = 0;
    for (int i = 0; i < declarados; ++i)
        partes << banco::declaradoVariado(motor, g, nif, total);
    linea(registro(motor, "1", {{101, "1"}, {102, "347"}, {104, "2010"}, {103, nif}, {105, "DECLARANTE"},
                                {113, QString::number(declarados)}, {114, QString::number(total)}, {115, "0"},
                                {116, "0"}}));
    linea(registro(motor, "8", {{801, "8"}, {802, "347"}, {804, "2010"}, {803, nif}, {805, "BORVAL"}}));
    for (const QString& p : partes)
        linea(p);
    return b;
}

// CPU time of the process (user and system), in ms: steadier than the elapsed time on a busy machine.
double cpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

long milisegundos(const QString& log, const QString& patron)
{
    const auto m = QRegularExpression(patron).match(log);
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

// Raw pages: the page image rendered once at 300 dpi, then each page drawn with it and 45 texts.
double paginasCrudas(const QString& ruta, int paginas)
{
    QElapsedTimer t;
    t.start();
    QSvgRenderer svg(QStringLiteral(KVM_MODULO "/IMAGENES/347_2_C.SVG"));
    QImage fondo(2244, 3272, QImage::Format_RGB32);
    fondo.fill(Qt::white);
    {
        QPainter p(&fondo);
        svg.render(&p);
    }
    QPdfWriter pdf(ruta);
    pdf.setResolution(1200);
    QPainter p(&pdf);
    p.setFont(QFont(QStringLiteral("Courier New"), 8));
    for (int i = 0; i < paginas; ++i) {
        if (i > 0)
            pdf.newPage();
        p.drawImage(QRectF(0, 0, 190 / 25.4 * 1200, 277 / 25.4 * 1200), fondo);
        for (int l = 0; l < 45; ++l)
            p.drawText(QPointF(500, 1000 + l * 300), QStringLiteral("A48765432 DECLARADO %1 1.234,56").arg(l));
    }
    p.end();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}


struct Entorno {
    QTemporaryDir& dir;
    gfic::clsProcesadorFicheros& motor;

    // The module's folders for a run of this benchmark.
    kvm::EntornoModulo modulo() const
    {
        kvm::EntornoModulo m;
        m.carpetaModulo = QStringLiteral(KVM_MODULO);
        m.carpetaDatos = dir.filePath(QStringLiteral("datos"));
        return m;
    }
};

QString escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return ruta;
}

QString parametros(const Entorno& e, const QString& nombre, const QString& datos, const QString& errores)
{
    return escribir(e.dir.filePath(nombre),
                    "[Parametros]\r\nFICHERODATOS=" + datos.toUtf8() + "\r\nFICHEROERRORES=" + errores.toUtf8() +
                        "\r\nCOPIASINTERESADO=0\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\nIDIOMA=C\r\n");
}

QString registroModulo(const Entorno& e)
{
    QFile l(e.dir.filePath(QStringLiteral("datos/kvm34710.log")));
    l.open(QIODevice::ReadOnly);
    const QString log = QString::fromUtf8(l.readAll());
    if (qEnvironmentVariableIsSet("BENCH_LOG"))
        std::printf("%s\n", qPrintable(log));
    return log;
}

// One printed run: preparation and printing as the log gives them; false when the run failed.
bool impresa(const Entorno& e, const QString& datos, long& prep, long& impresion, long& paginas)
{
    const QString par = parametros(e, QStringLiteral("ZELPAR.TXT"), datos, e.dir.filePath(QStringLiteral("ZELERR.TXT")));
    const int salida = kvm::Ejecutar({par}, e.modulo());
    const QString log = registroModulo(e);
    prep = milisegundos(log, QStringLiteral("declaraciones preparadas en (\\d+) ms"));
    impresion = milisegundos(log, QStringLiteral("impresión: \\d+ páginas en (\\d+) ms"));
    paginas = milisegundos(log, QStringLiteral("impresión: (\\d+) páginas"));
    return salida == 0;
}

int casoImpreso(const Entorno& e, int declarados)
{
    const QByteArray frio = fichero(e.motor, declarados, 347);
    const QByteArray caliente = fichero(e.motor, declarados, 2010);
    long prep[2] = {}, impresion[2] = {}, paginas[2] = {};
    const bool ok = impresa(e, escribir(e.dir.filePath(QStringLiteral("ZELDAT1.TXT")), frio), prep[0], impresion[0],
                            paginas[0]) &&
                    impresa(e, escribir(e.dir.filePath(QStringLiteral("ZELDAT2.TXT")), caliente), prep[1],
                            impresion[1], paginas[1]);
    if (!ok) {
        std::printf("%-10d run failed\n", declarados);
        return 1;
    }
    const kvbench::SimbolosCrudos crudo = kvbench::simbolosCrudos(e.dir.filePath(QStringLiteral("ZELDAT2.TXT")), e.dir.path());
    const int simbolos = crudo.simbolos;
    const double rawSimbolos = crudo.ms;
    const double rawPaginas = paginasCrudas(e.dir.filePath(QStringLiteral("crudo.pdf")), static_cast<int>(paginas[1]));
    for (int i = 0; i < 2; ++i)
        std::printf("%-10d %-5s %8d %8ld | %10.0f %10ld %6.1f | %10.0f %10ld %6.1f\n", declarados,
                    i == 0 ? "cold" : "warm", simbolos, paginas[i], rawSimbolos, prep[i], prep[i] / rawSimbolos,
                    rawPaginas, impresion[i], impresion[i] / rawPaginas);
    std::fflush(stdout);
    return 0;
}

// A paper run far over the symbol limit, refused with the grave error 318.
int casoRechazo(const Entorno& e, int declarados)
{
    const QString errores = e.dir.filePath(QStringLiteral("ZELERR_RECHAZO.TXT"));
    double ms[2] = {}, cpu[2] = {};
    bool rechazo[2] = {};
    QString ultimo;
    for (int i = 0; i < 2; ++i) {
        ultimo = escribir(e.dir.filePath(QStringLiteral("ZELDAT_R%1.TXT").arg(i)), fichero(e.motor, declarados, 347 + i));
        const QString par = parametros(e, QStringLiteral("ZELPAR_R.TXT"), ultimo, errores);
        QFile::remove(errores);
        QElapsedTimer t;
        t.start();
        const double cpuAntes = cpuMs();
        const int salida = kvm::Ejecutar({par}, e.modulo());
        ms[i] = static_cast<double>(t.nsecsElapsed()) / 1e6;
        cpu[i] = cpuMs() - cpuAntes;
        QFile f(errores);
        f.open(QIODevice::ReadOnly);
        rechazo[i] = salida != 0 && f.readAll().contains(" 318 ");
        registroModulo(e);
    }
    // Raw: the same file read, split into lines, each decoded, its type, length and amount read,
    // the amounts summed.
    QElapsedTimer crudo;
    crudo.start();
    QFile r(ultimo);
    r.open(QIODevice::ReadOnly);
    const QByteArray todo = r.readAll();
    qint64 lineas = 0, suma = 0, largas = 0;
    for (qsizetype desde = 0; desde < todo.size();) {
        qsizetype fin = todo.indexOf('\n', desde);
        if (fin < 0)
            fin = todo.size();
        const qsizetype largo = fin - desde - (fin > desde && todo.at(fin - 1) == '\r' ? 1 : 0);
        const QString l = QString::fromLatin1(todo.constData() + desde, largo);
        desde = fin + 1;
        if (l.isEmpty())
            continue;
        ++lineas;
        largas += l.size() == 500 ? 1 : 0;
        if (l.at(0) == QLatin1Char('2'))
            suma += QStringView(l).mid(82, 16).toLongLong();
    }
    const double rawLectura = static_cast<double>(crudo.nsecsElapsed()) / 1e6;
    std::printf("%-10d refused paper run (318 %s): cold %.0f ms (cpu %.0f), warm %.0f ms (cpu %.0f) whole run; raw read "
                "of %lld lines (%lld of 500, sum %lld) %.0f ms; ratio cold %.1f, warm %.1f\n",
                declarados, rechazo[0] && rechazo[1] ? "written" : "MISSING", ms[0], cpu[0], ms[1], cpu[1],
                static_cast<long long>(lineas), static_cast<long long>(largas), static_cast<long long>(suma), rawLectura,
                ms[0] / rawLectura, ms[1] / rawLectura);
    std::fflush(stdout);
    return rechazo[0] && rechazo[1] ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No user at the screen: the printed PDFs are not opened.
    qputenv("KVM_BATCH", "1");
    QApplication app(argc, argv);
    return kvbench::casosAislados(
        argc, argv, {QStringLiteral("1000"), QStringLiteral("3000"), QStringLiteral("rechazo")},
        "declarados run   simbolos  paginas |     raw ms    prep ms  ratio |     raw ms   print ms  ratio",
        [](const QString& caso) {
            platform::setMessageBoxHandler(std::make_shared<platform::MessageBoxRecorder>());
            QTemporaryDir dir;
            const QString guardar = qEnvironmentVariable("BENCH_PDF");
            platform::setFolder(platform::Folder::Client, dir.filePath(QStringLiteral("cliente")));
            platform::setFolder(platform::Folder::System, dir.filePath(QStringLiteral("sistema")));
            kvw::setCarpetaPdf(guardar.isEmpty() ? dir.filePath(QStringLiteral("pdf")) : guardar);
            auto db = dao::Database::open(QStringLiteral(KVM_MODULO "/KVM34710.MDB"), false, true);
            gfic::clsProcesadorFicheros motor;
            if (!motor.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA")))
                return 1;
            const Entorno e{dir, motor};
            if (caso == QLatin1String("rechazo"))
                return casoRechazo(e, 100000);
            return casoImpreso(e, caso.toInt());
        });
}
