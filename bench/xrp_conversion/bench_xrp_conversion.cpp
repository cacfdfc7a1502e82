// Times the conversion of an XRP data file of 10,000 fields (100 pages of 100 printed fields) into
// print records and a RIM XML file, against the same conversion done raw: the XRP file's names and
// values read into a hash, the field and name tables split at their semicolons, each printed field
// given its value through its name and written as one XML element, and prints the ratios. The
// conversion runs first in the process (cold), then on other values in another folder (warm); the
// raw conversion and the two timed phases run last, on the second folder.
#include "basic/KUN_COL.h"
#include "clsConversorFormatos.h"
#include "clsParserXML.h"
#include "core/cp1252.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>

namespace {

bool escribir(const QString& ruta, const QString& texto)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(cp1252::encode(texto)) >= 0;
}

// The conversion's input in a folder: definitions and an XRP file whose values depend on `semilla`.
bool crear(const QString& base, int semilla)
{
    const int paginas = 100, porPagina = 100;
    QString docs = QStringLiteral("ID_DOCUMENTO;RP_ASOCIADO\r\nD1;RP1\r\n");
    QString pags = QStringLiteral("ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n");
    QString cpos = QStringLiteral("ID_DOCUMENTO;ID_PAGINA;PX;PY;NUM;ALINEACION;TIPO;CONTADORPARTIDA;TAG;VITAL;PARTIDA_NUMERO;PARTIDA_TIPO;TABLA;LST_ID;LST_TIPO;LST_FTO_COMUN\r\n");
    QString fxml = QStringLiteral("TIPO_REG;CONTADOR;NOMBRE_ORVANET;BILING\r\n");
    QString xrp = QStringLiteral("<?xml version=\"1.0\"?>\r\n<FIELDS>\r\n");
    int contador = 0;
    for (int p = 1; p <= paginas; ++p) {
        pags += QStringLiteral("D1;P%1;P%1C.WMF;P%1E.WMF;Hoja %1;Orria %1;%1;V\r\n").arg(p);
        for (int i = 0; i < porPagina; ++i) {
            ++contador;
            cpos += QStringLiteral("D1;P%1;%2;%3;12;D;I;%4;;S;%4;IM;N;;;\r\n").arg(p).arg(1000 + i).arg(200 * i).arg(contador);
            fxml += QStringLiteral("RP1;%1;CAMPO%1;N\r\n").arg(contador);
            xrp += QStringLiteral("  <FIELD NAME=\"CAMPO%1\" TYPE=I><VALUE>%2,%3</VALUE></FIELD>\r\n")
                       .arg(contador)
                       .arg((contador * 7919 + semilla) % 1000003)
                       .arg(contador % 100, 2, 10, QLatin1Char('0'));
        }
    }
    xrp += QStringLiteral("</FIELDS>\r\n");
    return escribir(base + QStringLiteral("DOCS.TXT"), docs) && escribir(base + QStringLiteral("PAGS.TXT"), pags) &&
           escribir(base + QStringLiteral("CPOS.TXT"), cpos) && escribir(base + QStringLiteral("FXML.TXT"), fxml) &&
           escribir(base + QStringLiteral("DATOS.XRP"), xrp);
}

double convertir(const QString& carpeta, bool& ok, bool& falta)
{
    const QString base = carpeta + QLatin1Char('/');
    giix::clsConversorFormatos c;
    kv::CollectionPtr informe;
    QElapsedTimer timer;
    timer.start();
    ok = c.booGenerarXML_RIM(base + QStringLiteral("DATOS.XRP"), carpeta, base + QStringLiteral("R.XML"),
                             QStringLiteral("APP"), QStringLiteral("1.0"), QStringLiteral("D1"), QStringLiteral("C"),
                             informe, falta);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dirFrio, dir;
    if (!crear(dirFrio.path() + QLatin1Char('/'), 0) || !crear(dir.path() + QLatin1Char('/'), 500000))
        return 1;
    const QString base = dir.path() + QLatin1Char('/');
    bool ok = false, ok2 = false, falta = false, falta2 = false;
    const double frio = convertir(dirFrio.path(), ok, falta);
    const double caliente = convertir(dir.path(), ok2, falta2);

    QElapsedTimer raw;
    raw.start();
    qsizetype lineas = 0;
    {
        const auto leer = [&](const QString& n) {
            QFile f(base + n);
            f.open(QIODevice::ReadOnly);
            QStringList l = cp1252::decode(f.readAll()).split(QStringLiteral("\r\n"));
            lineas += l.size();
            return l;
        };
        QHash<QString, QString> valores;
        for (const QString& l : leer(QStringLiteral("DATOS.XRP"))) {
            const qsizetype n = l.indexOf(QStringLiteral("NAME=\""));
            if (n < 0)
                continue;
            const qsizetype finNombre = l.indexOf(QLatin1Char('"'), n + 6);
            const qsizetype v = l.indexOf(QStringLiteral("<VALUE>"), finNombre);
            const qsizetype finValor = l.indexOf(QStringLiteral("</VALUE>"), v);
            valores.insert(l.mid(n + 6, finNombre - n - 6), l.mid(v + 7, finValor - v - 7));
        }
        QHash<QString, QString> nombres;
        for (const QString& l : leer(QStringLiteral("FXML.TXT")).mid(1)) {
            const QStringList c = l.split(QLatin1Char(';'));
            if (c.size() > 2)
                nombres.insert(c.at(1), c.at(2));
        }
        QFile salida(base + QStringLiteral("RAW.XML"));
        salida.open(QIODevice::WriteOnly);
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<RIM>\r\n";
        for (const QString& l : leer(QStringLiteral("CPOS.TXT")).mid(1)) {
            const QStringList c = l.split(QLatin1Char(';'));
            if (c.size() < 8)
                continue;
            xml += cp1252::encode(QStringLiteral("<CAMPO PAGINA=\"%1\" PX=\"%2\" PY=\"%3\">%4</CAMPO>\r\n")
                                      .arg(c.at(1), c.at(2), c.at(3), valores.value(nombres.value(c.at(7)))));
        }
        xml += "</RIM>\r\n";
        salida.write(xml);
    }
    const double rawMs = raw.nsecsElapsed() / 1e6;

    // The two readings the conversion is made of, timed apart.
    QElapsedTimer fase;
    fase.start();
    kv::CollectionPtr log;
    giix::clsParserXML parser;
    const int campos = parser.colObtenerDatosXRP(base + QStringLiteral("DATOS.XRP"), log)->count();
    const double parserMs = fase.nsecsElapsed() / 1e6;
    fase.restart();
    auto errores = kv::Collection::create();
    kun::colCargarFicheroGenerico(base + QStringLiteral("CPOS.TXT"), QStringLiteral(";"), QStringLiteral("ID_PAGINA"),
                                  true, {}, false, QStringLiteral("ID_DOCUMENTO"), QStringLiteral("D1"), errores.get());
    kun::colCargarFicheroGenerico(base + QStringLiteral("FXML.TXT"), QStringLiteral(";"), QStringLiteral("TIPO_REG"),
                                  true, QStringLiteral("CONTADOR"), true, QStringLiteral("TIPO_REG"),
                                  QStringLiteral("RP1"), errores.get());
    const double cargaMs = fase.nsecsElapsed() / 1e6;

    std::printf("%-28s %10s %10s %12s %8s %8s\n", "case", "cold ms", "warm ms", "raw conv ms", "cold x", "warm x");
    std::printf("%-28s %10.1f %10.1f %12.1f %8.1f %8.1f  %s, missing %s, %lld lines\n", "10,000 fields, 100 pages", frio,
                caliente, rawMs, frio / rawMs, caliente / rawMs, ok && ok2 ? "ok" : "FAILED",
                falta || falta2 ? "yes" : "no", static_cast<long long>(lineas));
    std::printf("%-28s %10s %10.1f %12.1f %8s %8.1f  %d fields\n", "  of which: XRP scan", "", parserMs, rawMs, "",
                parserMs / rawMs, campos);
    std::printf("%-28s %10s %10.1f %12.1f %8s %8.1f\n", "  of which: CPOS+FXML load", "", cargaMs, rawMs, "",
                cargaMs / rawMs);
    return ok && ok2 && !falta && !falta2 ? 0 : 1;
}
