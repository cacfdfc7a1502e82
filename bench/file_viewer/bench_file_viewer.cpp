// Filing-file viewer: a collective filing file of 1,000 / 10,000 / 100,000 declared parties
// (varied names and amounts, a rental in ten parties) loaded into the record tree, next to a raw
// load of the same file: lines read, each record's type taken from its first character and sheet
// letter, its name cut at the known columns and a node added under the latest node of its parent
// type. Each size runs in a fresh process: the viewer's first load is cold, its second (another
// file of the same size, other names and amounts) warm; the baseline runs last.
#include "F_PANTALLA_VISOR.h"
#include "clsVisor.h"
#include "core/cp1252.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

#include "../support/CasosAislados.h"

namespace {

QString registro(visor::clsVisor& v, const QString& tipo, const QList<std::pair<QString, QString>>& campos)
{
    QString r = v.GesFicheros->strGenerarRegistroValDefecto(tipo);
    QString m;
    for (const auto& [campo, valor] : campos)
        (void)v.GesFicheros->booFTO_AsignarValor(r, valor, campo, {}, 0, tipo, false, m);
    return r;
}

// The file: submitter, contact, one filer with its signature, n parties and a rental in ten.
QString fichero(visor::clsVisor& v, const QString& carpeta, int n, int desde = 0)
{
    const QString ruta = carpeta + QStringLiteral("/datos_%1_%2.txt").arg(n).arg(desde);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    const QList<std::pair<QString, QString>> comun{{QStringLiteral("MODELO"), QStringLiteral("347")},
                                                   {QStringLiteral("EJERCICIO"), QStringLiteral("2010")}};
    auto con = [&](QList<std::pair<QString, QString>> mas) { return comun + mas; };
    auto escribir = [&](const QString& r) { f.write(cp1252::encode(r) + "\r\n"); };
    escribir(registro(v, QStringLiteral("0"), con({{QStringLiteral("NIF"), QStringLiteral("12345678Z")}, {QStringLiteral("NOMBRE"), QStringLiteral("ASESORIA")}})));
    escribir(registro(v, QStringLiteral("6"), con({{QStringLiteral("NIF"), QStringLiteral("12345678Z")}, {QStringLiteral("NOM_CONTACTO"), QStringLiteral("ANE")}})));
    escribir(registro(v, QStringLiteral("1"), con({{QStringLiteral("NIF"), QStringLiteral("B00000000")}, {QStringLiteral("NOMBRE"), QStringLiteral("TALLERES")}})));
    escribir(registro(v, QStringLiteral("8"), con({{QStringLiteral("NIF"), QStringLiteral("B00000000")}, {QStringLiteral("LOCALIDAD"), QStringLiteral("BORVAL")}})));
    const QString parte = registro(v, QStringLiteral("2"), con({{QStringLiteral("NIF_DEC"), QStringLiteral("B00000000")}}));
    const QString alquiler = registro(v, QStringLiteral("3"), con({{QStringLiteral("NIF_DEC"), QStringLiteral("B00000000")}}));
    for (int i = desde; i < desde + n; ++i) {
        QString r = parte;
        QString m;
        (void)v.GesFicheros->booFTO_AsignarValor(r, QStringLiteral("PROVEEDOR %1 %2").arg(i * 7919 % 100003).arg(QChar(u'A' + i % 26)),
                                                 QStringLiteral("NOMBRE"), {}, 0, QStringLiteral("2"), false, m);
        (void)v.GesFicheros->booFTO_AsignarValor(r, QString::number(100000 + i * 37 % 900000), QStringLiteral("IMPORTE_OPER"), {}, 0,
                                                 QStringLiteral("2"), false, m);
        escribir(r);
        if (i % 10 == 0) {
            QString a = alquiler;
            (void)v.GesFicheros->booFTO_AsignarValor(a, QStringLiteral("REF%1").arg(i), QStringLiteral("REFERENCIA_CAT"), {}, 0,
                                                     QStringLiteral("3"), false, m);
            escribir(a);
        }
    }
    return ruta;
}

double cargarVisor(visor::clsVisor& v, const QString& ruta, int& nodos)
{
    visor::F_PANTALLA_VISOR w(&v);
    visor::F_PANTALLA_VISOR::fnElegirFichero() = [ruta](QWidget*, const QString&, const QStringList&, int) { return ruta; };
    QElapsedTimer reloj;
    reloj.start();
    w.cmd_Click(0);
    const double ms = reloj.nsecsElapsed() / 1e6;
    nodos = 0;
    for (QTreeWidgetItemIterator it(w.Arbol()); *it; ++it)
        ++nodos;
    return ms;
}

// The same load by hand: the type from the first character and the sheet letter (column 76 of a
// "2" record), the label at the labelling field's columns, parents by the collective rule.
double cargarBase(const QString& ruta, int& nodos)
{
    QElapsedTimer reloj;
    reloj.start();
    QTreeWidget arbol;
    QHash<QChar, QTreeWidgetItem*> ultimo;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    nodos = 0;
    while (!f.atEnd()) {
        const qint64 posicion = f.pos() + 1;
        QByteArray b = f.readLine();
        while (b.endsWith('\n') || b.endsWith('\r'))
            b.chop(1);
        const QString l = cp1252::decode(b);
        if (l.size() != 500)
            continue;
        QChar tipo = l.at(0);
        if (tipo == QLatin1Char('2') && l.at(75) == QLatin1Char('I'))
            tipo = QLatin1Char('3');
        const QChar padre = tipo == u'0' ? QChar() : tipo == u'6' || tipo == u'1' ? QChar(u'0') : tipo == u'3' ? QChar(u'2') : QChar(u'1');
        QTreeWidgetItem* n = padre.isNull() ? new QTreeWidgetItem(&arbol) : new QTreeWidgetItem(ultimo.value(padre));
        // The labelling field's columns per type.
        const int desde = tipo == u'2' ? 35 : tipo == u'3' ? 115 : tipo == u'6' ? 18 : 17;
        const int largo = tipo == u'3' ? 25 : tipo == u'8' ? 30 : 40;
        n->setText(0, QStringLiteral("Tipo: ") + l.mid(desde, largo).trimmed());
        n->setData(0, Qt::UserRole, posicion);
        n->setExpanded(true);
        ultimo.insert(tipo, n);
        ++nodos;
    }
    return reloj.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::casosAislados(argc, argv, {QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000")},
                                  "parties     cold ms    warm ms     raw ms   cold x   warm x    nodes",
                                  [](const QString& caso) {
    const int n = caso.toInt();
    platform::setMessageBoxHandler(std::make_shared<platform::MessageBoxRecorder>());
    QTemporaryDir dir;
    platform::setFolder(platform::Folder::Temp, dir.path());
    visor::clsVisor v;
    v.strBDL = QStringLiteral(KV_BUILD_DIR "/bin/TERCIOR10.MDB");
    v.strTablaFormatoEntrada = QStringLiteral("MI_FORMATO_ENTRADA");
    v.strMascaraFicDisquete = QStringLiteral("*.*");
    v.strMascaraFicInternet = QStringLiteral("*.347");
    v.strFicheroConfiguracion = dir.filePath(QStringLiteral("Visor.ini"));
    if (!v.booInicializar()) {
        std::fprintf(stderr, "the viewer did not initialise over %s\n", qPrintable(v.strBDL));
        return 1;
    }
    const QString primero = fichero(v, dir.path(), n);
    const QString segundo = fichero(v, dir.path(), n, 500000);
    int nodosFrio = 0, nodosCaliente = 0, nodosBase = 0;
    const double frio = cargarVisor(v, primero, nodosFrio);
    const double caliente = cargarVisor(v, segundo, nodosCaliente);
    const double base = cargarBase(segundo, nodosBase);
    std::printf("%-9d %10.1f %10.1f %10.1f %8.1f %8.1f %8d%s\n", n, frio, caliente, base, frio / base, caliente / base,
                nodosCaliente, nodosCaliente == nodosBase && nodosFrio == nodosBase ? "" : "  (node counts differ)");
    return 0;
                                  });
}
