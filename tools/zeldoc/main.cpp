// zeldoc: official documents from the command line.
//
//   zeldoc guardar <definiciones> <biblioteca> <registros> <documento> [NOMBRE=VALOR ...]
//   zeldoc listar <definiciones> <documento>
//
// <definiciones> is a database holding the table FORMATO_ZEL; <biblioteca> the print-library root
// with the page forms; <registros> a print-record file. "listar" prints the variables, the page
// forms (code, size, MD5 of the content) and the print records of a document.
#include "B_FUN_IMAGEN.h"
#include "KUN_FIC.h"
#include "ZipServices.h"
#include "clsB64.h"
#include "clsDocZEL.h"
#include "clsFicIMP.h"
#include "clsGesDocZEL.h"
#include "core/Error.h"
#include "core/cp1252.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTextStream>

namespace {

QTextStream& out()
{
    // One stream serves the whole run, so text written by different functions keeps its order in a
    // single buffer.
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

void volcarLog(const kv::CollectionPtr& log)
{
    if (log)
        for (const kv::Variant& v : *log)
            if (v.toString().startsWith(QStringLiteral("[ERR]")))
                err() << v.toString() << '\n';
}

// Builds a document from the variables and print records, then saves it. Returns 2 if the record
// file cannot be opened, 1 if saving fails and 0 if it succeeds; a vb::Error passes through to
// main. A rejected record is reported but neither stops the run nor changes the status.
int guardar(const QStringList& a)
{
    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    ges.objDTB = dao::Database::open(a.at(2), false, true);
    ges.strBiblioteca = a.at(3);
    QFile f(a.at(4));
    if (!f.open(QIODevice::ReadOnly)) {
        err() << "No se puede leer " << a.at(4) << '\n';
        return 2;
    }
    giix::clsDocZEL doc;
    // Positions 0 to 5 are the program, the command and the four paths, so variables start at 6.
    for (int i = 6; i < a.size(); ++i) {
        // The first '=' splits the argument: "nif=A=B" gives the name NIF and the value "A=B". An
        // argument without '=' or starting with it is skipped silently.
        const qsizetype igual = a.at(i).indexOf(QLatin1Char('='));
        if (igual <= 0)
            continue;
        auto v = kv::Collection::create();
        const QString nombre = a.at(i).left(igual).trimmed().toUpper();
        v->add(nombre, QStringLiteral("NOMBRE"));
        v->add(a.at(i).mid(igual + 1), QStringLiteral("VALOR"));
        // The name is also the key, so the first of two equal names is kept.
        if (!doc.colVariablesInternet->contains(nombre))
            doc.colVariablesInternet->add(v, nombre);
    }
    while (!f.atEnd()) {
        QByteArray linea = f.readLine();
        while (linea.endsWith('\n') || linea.endsWith('\r'))
            linea.chop(1);
        // Trimming serves only the blank-line test; the record itself keeps its leading and
        // trailing spaces, having lost just its line end.
        if (!linea.trimmed().isEmpty() && !doc.booAgregarRegistroImpresion(cp1252::decode(linea)))
            err() << "Registro rechazado: " << cp1252::decode(linea) << '\n';
    }
    if (!doc.booGuardar(a.at(5), ges)) {
        err() << "No se pudo guardar " << a.at(5) << '\n';
        return 1;
    }
    return 0;
}

// Unpacks the document in two steps, each into its own temporary file, then prints what the reader
// loaded from the second one.
int listar(const QStringList& a)
{
    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    ges.objDTB = dao::Database::open(a.at(2), false, true);
    kv::CollectionPtr log = kv::Collection::create();
    const QString b64 = kun::strNuevoFicheroTemporal(QStringLiteral("ZE1"));
    const QString imp = kun::strNuevoFicheroTemporal(QStringLiteral("ZE2"));
    int rc = 1;
    gxml::clsB64 dec;
    giix::clsFicIMP lector;
    bool xrp = false;
    // Each step needs the result of the one before, and && stops at the first failure, which
    // leaves rc at 1 and prints no listing.
    if (ges.booDescomprimir(a.at(3), b64, log) && dec.booDecodificarFichero(b64, imp)
        && lector.booCargarFormato(ges.objDTB, log, QStringLiteral("FORMATO_ZEL"))
        && lector.booCargar(imp, &ges, xrp, log)) {
        out() << "VARIABLES " << lector.colVariables->count() << '\n';
        for (const kv::Variant& v : *lector.colVariables) {
            const auto c = v.toObjectAs<kv::Collection>();
            const QString nombre = c->text(QStringLiteral("NOMBRE"));
            // The value of PASSWORD is masked, so it never reaches the output.
            out() << nombre << '=' << (nombre == QStringLiteral("PASSWORD") ? QStringLiteral("********")
                                                                            : c->text(QStringLiteral("VALOR")))
                  << '\n';
        }
        out() << "PREIMPRESOS " << lector.colArchivosWMF->count() << '\n';
        for (const kv::Variant& v : *lector.colArchivosWMF) {
            const auto c = v.toObjectAs<kv::Collection>();
            QFile img(c->text(QStringLiteral("ARCHIVO")));
            img.open(QIODevice::ReadOnly);
            // Size and MD5 are both taken from these bytes, so they describe the same content.
            const QByteArray bytes = img.readAll();
            out() << c->text(QStringLiteral("COD_WMF")) << ' ' << bytes.size() << ' '
                  << QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() << '\n';
        }
        out() << "REGISTROS " << lector.colRegsRIM->count() << '\n';
        for (const kv::Variant& v : *lector.colRegsRIM)
            out() << v.toString() << '\n';
        rc = 0;
    } else {
        err() << "No se pudo cargar " << a.at(3) << '\n';
    }
    // Done on success too: a load that worked may still have logged errors.
    volcarLog(log);
    kun::booEliminarFichero(b64);
    kun::booEliminarFichero(imp);
    return rc;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    giix::EstablecerLogHabilitado(true);
    // Stays 2 when the arguments match neither command and only the usage text is written.
    int rc = 2;
    try {
        // The counts include the program name and the command: guardar needs four paths and takes
        // any number of variables after them, listar takes exactly two paths.
        if (a.size() >= 6 && a.at(1) == QStringLiteral("guardar"))
            rc = guardar(a);
        else if (a.size() == 4 && a.at(1) == QStringLiteral("listar"))
            rc = listar(a);
        else
            err() << "Uso: zeldoc guardar <definiciones> <biblioteca> <registros> <documento> [NOMBRE=VALOR ...]\n"
                     "     zeldoc listar <definiciones> <documento>\n";
    } catch (const vb::Error& e) {
        err() << e.description() << '\n';
        rc = 1;
    }
    out().flush();
    err().flush();
    return rc;
}
