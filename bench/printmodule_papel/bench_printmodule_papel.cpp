// Times a paper run of the print module for one filer with 1,000 and 3,000 declared parties (10,000 need more than the 200 symbols a paper filing takes), one
// copy to the PDF printer: the preparation (slice, special marks, PDF417 symbols, labels) and the
// printing, as the module's own log gives them, beside raw baselines measured in the same run:
// imploding the slice and encoding its symbols straight with zint; a PDF of the same number of
// pages, each with a page image and the same number of text items, painted straight with QPainter.
//
//   bench_printmodule_papel [folder to keep the PDFs in]
#include "DaoDatabase.h"
#include "RegistroPorContadores.h"
#include "Impresoras.h"
#include "ModuloImpresion.h"
#include "PkwareDcl.h"
#include "clsProcesadorFicheros.h"

#include "core/cp1252.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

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

#include <zint.h>

#include <cstdio>
#include <map>

namespace {

QString registro(gfic::clsProcesadorFicheros& motor, const char* tipo, std::initializer_list<std::pair<long, QString>> v)
{
    return kvm::strRegistroPorContadores(motor, QString::fromLatin1(tipo), std::map<long, QString>(v.begin(), v.end()));
}

// One filer; its parties with names and amounts that vary as real ones do.
QByteArray fichero(gfic::clsProcesadorFicheros& motor, int declarados)
{
    QByteArray b;
    const auto linea = [&](const QString& l) { b += cp1252::encode(l) + "\r\n"; };
    const QString nif = QStringLiteral("A48765432");
    QRandomGenerator g(347);
    QStringList partes;
    qint64 total = 0;
    for (int i = 0; i < declarados; ++i) {
        QString nombre;
        for (int c = 0; c < 30; ++c)
            nombre += QChar(u'A' + static_cast<char16_t>(g.bounded(26)));
        const qint64 importe = 300000 + g.bounded(100000000);
        total += importe;
        partes << registro(motor, "2", {{201, "2"}, {202, "347"}, {204, "2010"}, {203, nif},
                                        {205, QStringLiteral("%1S").arg(g.bounded(10000000, 99999999))},
                                        {207, nombre}, {208, "D"}, {209, "48"}, {211, "B"},
                                        {212, QString::number(importe)}, {215, "0"}, {216, "0"}, {217, "2010"}});
    }
    linea(registro(motor, "1", {{101, "1"}, {102, "347"}, {104, "2010"}, {103, nif}, {105, "DECLARANTE"},
                                {113, QString::number(declarados)}, {114, QString::number(total)}, {115, "0"},
                                {116, "0"}}));
    linea(registro(motor, "8", {{801, "8"}, {802, "347"}, {804, "2010"}, {803, nif}, {805, "BILBAO"}}));
    for (const QString& p : partes)
        linea(p);
    return b;
}

long milisegundos(const QString& log, const QString& patron)
{
    const auto m = QRegularExpression(patron).match(log);
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

// Raw symbols: the slice imploded, cut into 1,000-byte pieces, each encoded by zint at 58 rows.
double simbolosCrudos(const QByteArray& datos, int& simbolos)
{
    QElapsedTimer t;
    t.start();
    QByteArray comprimido;
    if (gdll::dcl::implodeBytes(datos, comprimido, 0, 4096) != 0)
        return -1;
    simbolos = 0;
    for (qsizetype i = 0; i < comprimido.size(); i += 1000) {
        const QByteArray trozo = comprimido.mid(i, 1000);
        zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_PDF417;
        s->input_mode = DATA_MODE;
        s->option_3 = 58;
        ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(trozo.constData()),
                                   static_cast<int>(trozo.size()), 0);
        QImage(s->bitmap, s->bitmap_width, s->bitmap_height, s->bitmap_width * 3, QImage::Format_RGB888)
            .save(QDir::temp().filePath(QStringLiteral("bench_simbolo.bmp")), "BMP");
        ZBarcode_Delete(s);
        ++simbolos;
    }
    QFile::remove(QDir::temp().filePath(QStringLiteral("bench_simbolo.bmp")));
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No user at the screen: the printed PDFs are not opened.
    qputenv("KVM_BATCH", "1");
    QApplication app(argc, argv);
    platform::setMessageBoxHandler(std::make_shared<platform::MessageBoxRecorder>());
    QTemporaryDir dir;
    const QString guardar = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    platform::setFolder(platform::Folder::Client, dir.filePath(QStringLiteral("cliente")));
    platform::setFolder(platform::Folder::System, dir.filePath(QStringLiteral("sistema")));
    kvw::setCarpetaPdf(guardar.isEmpty() ? dir.filePath(QStringLiteral("pdf")) : guardar);
    auto db = dao::Database::open(QStringLiteral(KVM_MODULO "/KVM34710.MDB"), false, true);
    gfic::clsProcesadorFicheros motor;
    if (!motor.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA")))
        return 1;
    std::printf("%-10s %8s %8s | %10s %10s %6s | %10s %10s %6s\n", "declarados", "simbolos", "paginas", "raw ms",
                "prep ms", "ratio", "raw ms", "print ms", "ratio");
    for (int declarados : qEnvironmentVariableIsSet("BENCH_SOLO_RECHAZO") ? QList<int>{} : QList<int>{1000, 3000}) {
        const QByteArray datos = fichero(motor, declarados);
        const QString rutaDatos = dir.filePath(QStringLiteral("ZELDAT%1.TXT").arg(declarados));
        QFile f(rutaDatos);
        f.open(QIODevice::WriteOnly);
        f.write(datos);
        f.close();
        const QString par = dir.filePath(QStringLiteral("ZELPAR%1.TXT").arg(declarados));
        QFile p(par);
        p.open(QIODevice::WriteOnly);
        p.write("[Parametros]\r\nFICHERODATOS=" + rutaDatos.toUtf8() + "\r\nFICHEROERRORES=" +
                dir.filePath(QStringLiteral("ZELERR.TXT")).toUtf8() +
                "\r\nCOPIASINTERESADO=0\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\nIDIOMA=C\r\n");
        p.close();
        const QString datosModulo = dir.filePath(QStringLiteral("datos"));
        const int salida = kvm::Ejecutar({par}, {QStringLiteral(KVM_MODULO), datosModulo});
        QFile l(datosModulo + QStringLiteral("/kvm34710.log"));
        l.open(QIODevice::ReadOnly);
        const QString log = QString::fromUtf8(l.readAll());
        if (salida != 0) {
            std::printf("%-10d run failed (exit %d)\n", declarados, salida);
            continue;
        }
        const long prep = milisegundos(log, QStringLiteral("declaraciones preparadas en (\\d+) ms"));
        const long impresion = milisegundos(log, QStringLiteral("impresión: \\d+ páginas en (\\d+) ms"));
        const long paginas = milisegundos(log, QStringLiteral("impresión: (\\d+) páginas"));
        int simbolos = 0;
        const double rawSimbolos = simbolosCrudos(datos, simbolos);
        const double rawPaginas = paginasCrudas(dir.filePath(QStringLiteral("crudo.pdf")), static_cast<int>(paginas));
        std::printf("%-10d %8d %8ld | %10.0f %10ld %6.1f | %10.0f %10ld %6.1f\n", declarados, simbolos, paginas,
                    rawSimbolos, prep, prep / rawSimbolos, rawPaginas, impresion, impresion / rawPaginas);
        std::fflush(stdout);
    }

    // A paper run far over the symbol limit is refused with the grave error 318: timed whole
    // (start to error file), beside the raw reading of the same data file.
    for (int declarados : {100000}) {
        const QByteArray datos = fichero(motor, declarados);
        const QString rutaDatos = dir.filePath(QStringLiteral("ZELDAT%1.TXT").arg(declarados));
        QFile f(rutaDatos);
        f.open(QIODevice::WriteOnly);
        f.write(datos);
        f.close();
        const QString errores = dir.filePath(QStringLiteral("ZELERR_RECHAZO.TXT"));
        const QString par = dir.filePath(QStringLiteral("ZELPAR%1.TXT").arg(declarados));
        QFile p(par);
        p.open(QIODevice::WriteOnly);
        p.write("[Parametros]\r\nFICHERODATOS=" + rutaDatos.toUtf8() + "\r\nFICHEROERRORES=" + errores.toUtf8() +
                "\r\nCOPIASINTERESADO=0\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\nIDIOMA=C\r\n");
        p.close();
        QElapsedTimer crudo;
        crudo.start();
        QFile r(rutaDatos);
        r.open(QIODevice::ReadOnly);
        qint64 lineas = 0;
        while (!r.atEnd())
            lineas += r.readLine().isEmpty() ? 0 : 1;
        const double rawLectura = static_cast<double>(crudo.nsecsElapsed()) / 1e6;
        QElapsedTimer t;
        t.start();
        const int salida = kvm::Ejecutar({par}, {QStringLiteral(KVM_MODULO), dir.filePath(QStringLiteral("datos"))});
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        QFile e(errores);
        e.open(QIODevice::ReadOnly);
        const bool rechazo = e.readAll().contains(" 318 ");
        std::printf("%-10d refused paper run: exit %d, 318 %s, %.0f ms whole run (raw read of %lld lines %.0f ms)\n",
                    declarados, salida, rechazo ? "written" : "MISSING", ms, static_cast<long long>(lineas), rawLectura);
        // The module's own log tells where the time went.
        if (qEnvironmentVariableIsSet("BENCH_LOG")) {
            QFile l(dir.filePath(QStringLiteral("datos/kvm34710.log")));
            l.open(QIODevice::ReadOnly);
            std::printf("%s\n", l.readAll().constData());
        }
        std::fflush(stdout);
    }
    return 0;
}
