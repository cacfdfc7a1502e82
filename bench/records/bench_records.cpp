// Times the declaration road at 1,000 / 10,000 / 100,000 declared parties of one filer: saving
// every party through the record class inside one write transaction (as an import runs), then
// loading, validating and building the filing records of each party and writing the filing data
// file line by line. The parties and their rentals are loaded as the filing run loads them: one
// query for the filer's parties with their persons and one for their rentals (CargaDeclarante),
// then each party's instance filled from its rows. Beside each phase, a raw SQLite baseline doing the same work in the
// same run: two prepared INSERTs per party in one transaction; one sorted read of the joined rows with one formatted
// 500-character line written per row. The program checks its own output (N saved, N valid, N + 4 lines of 502 bytes:
// submitter 2, filer 2, one per party; no box) and prints the file's MD5, so that two builds can be compared byte for
// byte. The saving and its raw baseline are also given in CPU seconds of the thread.
//
// Usage: bench_records [N ...]   (default 1000 10000 100000; medians of 3 runs below 100,000)
#include "CargaDeclarante.h"
#include "CarreteraBench.h"
#include "EscritorLineas.h"
#include "TERCIO_MAIN.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"
#include "clsPresentador.h"

#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using namespace tercio;
using namespace carretera;
// The benchmark's record builder, not the program's record namespace of the same name.
using carretera::registro;
using namespace carretera::datos;

// Each size goes through medir, up to three times, in a fresh temporary folder. The raw baseline
// fills and reads one copy of the template database; guardarCabecera and guardarDeclarados then
// fill a second copy through the record classes, and presentar turns that one into the data file.
// The two sides never share a database, but they take party identifiers and names from the same
// helpers, so their rows match. The managers behind gobjBDEscritura are global state: they must be
// created before any saving or loading, and released before the next run.
const QString kDdo = QStringLiteral("DECLARADO");
const QString kDec = QStringLiteral("DECLARANTE");
const QString kNifDec = QStringLiteral("A48765432");

// The figures of one run, all in seconds. They start at zero because presentar adds to load,
// validate, records and write party by party with +=.
struct Figures {
    double rawInsert = 0;
    double save = 0;
    double cpuRawInsert = 0; // CPU seconds of this thread
    double cpuSave = 0;
    double rawRoad = 0;
    double load = 0;
    double validate = 0;
    double records = 0;
    double write = 0;
    // The whole road is the sum of the four phases, so whatever runs between one reading of the
    // timer and its restart is left out.
    double road() const { return load + validate + records + write; }
};


// The submitter and the filer, stored through their record classes.
void guardarCabecera()
{
    // The submitter is stored outside the timed span. presentar loads it back first, since its
    // records open the data file.
    clsPresentador presentador;
    check(presentador.booMEM_BAS(registro({ { QStringLiteral("PRESENTADOR"),
                                     instancia(QStringLiteral("PRESENTADOR"),
                                         { { QStringLiteral("NIF"), QStringLiteral("B48123456") },
                                             { QStringLiteral("NOMBRE"), QStringLiteral("ASESORIA FISCAL SL") },
                                             { QStringLiteral("SIGLAS"), QStringLiteral("CL") },
                                             { QStringLiteral("VIA"), QStringLiteral("GRAN RUA") },
                                             { QStringLiteral("NUMERO"), QStringLiteral("45") },
                                             { QStringLiteral("MUNICIPIO"), QStringLiteral("BORVAL") },
                                             { QStringLiteral("PROVINCIA_COD"), std::int32_t(48) },
                                             { QStringLiteral("CP"), QStringLiteral("48001") },
                                             { QStringLiteral("TIPO_CONTACTO"), QStringLiteral("P") },
                                             { QStringLiteral("TEL_CONTACTO"), QStringLiteral("944123456") } }) } }),
              true, QStringLiteral("C")),
        QStringLiteral("submitter saved"));
    // The filer is stored under kNifDec, the same key that guardarDeclarados puts in each party
    // and presentar uses to load the filer and its parties. A different NIF here would leave the
    // parties without their filer.
    clsDeclarante declarante;
    bool importacion = false;
    check(declarante.booMEM_BAS(registro({ { kDec,
                                    instancia(kDec,
                                        { { QStringLiteral("NIF"), kNifDec },
                                            { QStringLiteral("NOMBRE"), QStringLiteral("CONSTRUCCIONES ARRUE SA") },
                                            { QStringLiteral("TEL_CONTACTO"), QStringLiteral("944000111") },
                                            { QStringLiteral("NOM_CONTACTO"), QStringLiteral("MARIA IBANEZ") } }) } }),
              true, QStringLiteral("C"), importacion),
        QStringLiteral("filer saved"));
}

// N parties through clsDeclarado in one write transaction, as an import runs them.
void guardarDeclarados(int n)
{
    // Built once and shared by all the parties, so the loop pays only for what changes from one
    // party to the next.
    const gobj::Instancia dec = instancia(kDec, { { QStringLiteral("NIF"), kNifDec } });
    // One transaction spans the whole loop, as in the raw baseline. A commit per party would
    // measure the disk rather than the record class.
    dao::Transaction transaccion(*gobjBDEscritura->Dtb());
    for (int i = 0; i < n; ++i) {
        // Even parties get province 48 and key A, odd ones 20 and B. insertarCrudo alternates in
        // the same way, so both databases hold the same mix.
        const bool a = i % 2 == 0;
        const gobj::Instancia ddo = instancia(kDdo,
            { { QStringLiteral("NIF"), nif(i) }, { QStringLiteral("NOMBRE"), nombre(i) },
                { QStringLiteral("COD_REP"), QStringLiteral("0") },
                { QStringLiteral("PROVINCIA_PAIS_COD"), a ? QStringLiteral("48") : QStringLiteral("20") },
                { QStringLiteral("PROVINCIA_PAIS"), a ? QStringLiteral("ORVALIA") : QStringLiteral("GUIPUZCOA") },
                { QStringLiteral("CLAVE_OPER"), a ? QStringLiteral("A") : QStringLiteral("B") },
                { QStringLiteral("TIPO_OPER"), QStringLiteral("N") }, { QStringLiteral("IMPORTE_OPER"), importe(i) } });
        // A new record object for each party, so nothing is carried over from the previous one;
        // building it counts as part of the saving time.
        clsDeclarado cls;
        check(cls.booMEM_BAS(*registro({ { kDdo, ddo }, { kDec, dec } }), true, QStringLiteral("C"), false, false),
            QStringLiteral("party %1 saved").arg(i));
    }
    // The commit falls inside the span that medir times, as the raw COMMIT does on the other side.
    transaccion.commit();
}

// Writes lines to the data file as they are built.
class Fichero {
public:
    explicit Fichero(const QString& ruta) { check(m_e.booAbrir(ruta), QStringLiteral("data file opened")); }
    // Closes the file when a failed check leaves presentar early. The result is ignored here,
    // because throwing from a destructor would end the program; cerrar is the call that reports a
    // failed close.
    ~Fichero() { m_e.booCerrar(); }
    void escribir(const kv::Collection& lineas)
    {
        for (const kv::Variant& l : lineas) {
            // The length is checked before writing, so a malformed record is reported with its
            // first 20 characters rather than only as a wrong file size at the end.
            check(l.toString().size() == 500, QStringLiteral("line of 500 characters: ") + l.toString().left(20));
            check(m_e.booEscribir(l.toString()), QStringLiteral("line written"));
        }
    }
    void cerrar() { check(m_e.booCerrar(), QStringLiteral("data file closed")); }

private:
    gfic::EscritorLineas m_e;
};

// Loads, validates and builds the records of every party of the filer; the file is written as the
// lines come. Returns the number of valid parties.
int presentar(const QString& ruta, Figures& f)
{
    QElapsedTimer t;
    // Opened before the timer starts, so creating the file is not counted in any phase; closing it
    // is counted under write.
    Fichero fichero(ruta);
    // One collection serves as the buffer for the whole file. booObtenerRegistros adds lines to
    // it, and it must be emptied after each writing or the earlier lines would be written again.
    kv::Collection lineas;

    t.start();
    clsPresentador presentador;
    auto pres = kv::Collection::create();
    check(presentador.booBAS_MEM(pres), QStringLiteral("submitter loaded"));
    clsDeclarante declarante;
    auto dec = kv::Collection::create();
    check(declarante.booBAS_MEM(dec, kNifDec), QStringLiteral("filer loaded"));
    // Reads the rows of all the parties at once; the loop below then takes each party from memory
    // by its index. It has to outlive the loop, since partes is a reference to its list.
    CargaDeclarante carga;
    check(carga.booLeer(kNifDec), QStringLiteral("parties and rentals read"));
    const QList<CargaDeclarante::Declarado>& partes = carga.Declarados();
    f.load += seconds(t);

    t.restart();
    // The totals come from the number of parties just read, so the submitter and filer records can
    // be built only after booLeer.
    auto otros = instancia(QStringLiteral("OTROS"),
        { { QStringLiteral("TOT_DECLARANTES"), std::int32_t(1) },
            { QStringLiteral("TOT_DECLARADOS"), std::int32_t(partes.size()) } });
    check(presentador.booObtenerRegistros(pres, otros, lineas), QStringLiteral("submitter records"));
    // The filer's variables are passed again with each party's record below, so they are kept for
    // the whole loop. The count of properties is 0 because no rental is ever saved.
    auto variables = instancia(QStringLiteral("OTROS"),
        { { QStringLiteral("NUMERO"), QStringLiteral("3470000012345") },
            { QStringLiteral("NUM_DECLARADOS"), std::int32_t(partes.size()) },
            { QStringLiteral("IMP_OPER_DEC"), kv::Currency() }, { QStringLiteral("NUM_INMUEBLES"), std::int32_t(0) },
            { QStringLiteral("IMP_OPER_ARREN"), kv::Currency() }, { QStringLiteral("IDIOMA"), QStringLiteral("C") },
            { QStringLiteral("MONEDA"), QStringLiteral("E") } });
    check(declarante.booObtenerRegistros(dec, variables, lineas), QStringLiteral("filer records"));
    f.records += seconds(t);
    t.restart();
    // The submitter's and the filer's lines go out before the loop, which puts them ahead of the
    // parties in the file.
    fichero.escribir(lineas);
    lineas.clear();
    f.write += seconds(t);

    int validos = 0;
    for (int i = 0; i < partes.size(); ++i) {
        // Each party passes through load, validate, records and write before the next one starts,
        // so lines never pile up in memory. The timer restarts at each change of phase and its
        // reading is added to that phase's total.
        t.restart();
        auto ddo = kv::Collection::create();
        check(carga.booDeclarado(i, ddo, dec), QStringLiteral("party loaded"));
        AsignarDatosRepresentante(ddo, QStringLiteral("0"), false, false);
        // The rentals are looked up by the party's operation code. None is expected, but the
        // lookup is part of the filing run and is timed under load.
        const QList<std::int32_t> rentas = carga.Arrendamientos(partes.at(i).lngCodOper);
        check(rentas.isEmpty(), QStringLiteral("the parties have no rentals"));
        f.load += seconds(t);

        t.restart();
        clsDeclarado cls;
        QString prop;
        bool soloNif = false;
        std::int32_t mensaje = 0;
        kv::Collection datos;
        // The validation receives the party and the filer together, each under its own key.
        datos.add(ddo, kDdo);
        datos.add(dec, kDec);
        // A party counts as valid only if booValidar returns true and soloNif is still false. One
        // that fails does not stop the run: its record is still built, and medir compares the
        // total with N afterwards.
        if (cls.booValidar(datos, prop, soloNif, QStringLiteral("C"), false, mensaje, false) && !soloNif)
            ++validos;
        f.validate += seconds(t);

        t.restart();
        // The record comes from the same object that has just validated the party.
        check(cls.booObtenerRegistros(dec, ddo, variables, lineas), QStringLiteral("party record"));
        f.records += seconds(t);
        t.restart();
        fichero.escribir(lineas);
        lineas.clear();
        f.write += seconds(t);
    }
    // Closing is timed as writing, so anything still buffered at that point is paid for in the
    // write figure.
    t.restart();
    fichero.cerrar();
    f.write += seconds(t);
    return validos;
}

// ---- Raw SQLite baseline -----------------------------------------------------------------------

void texto(sqlite3_stmt* st, int i, const QString& v)
{
    // The UTF-8 bytes live only until this function returns. SQLITE_TRANSIENT makes SQLite take
    // its own copy during the call; without it the statement would later read freed memory.
    // Parameter indexes start at 1.
    const QByteArray u = v.toUtf8();
    sqlite3_bind_text(st, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

// The same rows as the save stores (a person and an operation per party), with prepared INSERTs
// in one transaction.
void insertarCrudo(const QString& ruta, int n)
{
    sqlite3* db = abrir(ruta);
    sqlite3_stmt* persona = nullptr;
    sqlite3_stmt* operacion = nullptr;
    // Takes the write lock at the start instead of at the first INSERT, and keeps every row in a
    // single transaction.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('A48765432', 'CONSTRUCCIONES ARRUE SA');"
                     "INSERT INTO DECLARANTE (NIF) VALUES ('A48765432')",
        nullptr, nullptr, nullptr);
    check(sqlite3_prepare_v2(db, "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES (?, ?, ?, ?)", -1,
              &persona, nullptr)
            == SQLITE_OK,
        QStringLiteral("raw prepare"));
    check(sqlite3_prepare_v2(db,
              "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS,"
              " CLAVE_OPER, TIPO_OPER, IMPORTE_OPER) VALUES (?, 'A48765432', ?, '', '0', ?, ?, ?, 'N', ?)",
              -1, &operacion, nullptr)
            == SQLITE_OK,
        QStringLiteral("raw prepare"));
    // Both statements are prepared once and reused, so each party costs only the binding, two
    // steps and two resets.
    for (int i = 0; i < n; ++i) {
        const bool a = i % 2 == 0;
        const QString id = nif(i);
        texto(persona, 1, id);
        texto(persona, 2, nombre(i));
        sqlite3_bind_int(persona, 3, a ? 48 : 20);
        texto(persona, 4, a ? QStringLiteral("ORVALIA") : QStringLiteral("GUIPUZCOA"));
        check(sqlite3_step(persona) == SQLITE_DONE, QStringLiteral("raw person row"));
        // A statement that has been stepped must be reset before it can be bound again. The reset
        // keeps the old values, but each pass binds every parameter anew.
        sqlite3_reset(persona);
        // Operation codes run from 1 to n, so no two parties share one.
        sqlite3_bind_int(operacion, 1, i + 1);
        texto(operacion, 2, id);
        texto(operacion, 3, a ? QStringLiteral("48") : QStringLiteral("20"));
        texto(operacion, 4, a ? QStringLiteral("ORVALIA") : QStringLiteral("GUIPUZCOA"));
        texto(operacion, 5, a ? QStringLiteral("A") : QStringLiteral("B"));
        // The amount differs from party to party and has cents: for i = 123 it is 5000 + 123 +
        // 0.23 = 5123.23.
        sqlite3_bind_double(operacion, 6, 5000.0 + i + (i % 100) / 100.0);
        check(sqlite3_step(operacion) == SQLITE_DONE, QStringLiteral("raw operation row"));
        sqlite3_reset(operacion);
    }
    // Both statements are finalized before the close, because sqlite3_close refuses to close a
    // connection that still has open statements.
    sqlite3_finalize(persona);
    sqlite3_finalize(operacion);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, QStringLiteral("raw commit"));
    sqlite3_close(db);
}

// ---- One run at one size -------------------------------------------------------------------------

Figures medir(int n, const QString& bin, QByteArray& md5)
{
    // Holds both databases and both text files of this run, and is deleted with them on return, so
    // no run finds files left by an earlier one.
    QTemporaryDir dir;
    check(dir.isValid(), QStringLiteral("temporary folder"));
    platform::setFolder(platform::Folder::Temp, dir.path());
    Figures f;
    const QString plantilla = bin + QStringLiteral("/TERCIOW10VB.MDB");

    const QString crudo = dir.filePath(QStringLiteral("CRUDO.MDB"));
    check(QFile::copy(plantilla, crudo), QStringLiteral("raw database copied"));
    // The copy inherits the template's permissions. If the template is read-only, the copy could
    // not be written without this.
    QFile::setPermissions(crudo, QFile::ReadOwner | QFile::WriteOwner);
    QElapsedTimer t;
    t.start();
    double cpu = segundosCpu();
    // The raw side runs before the managers exist, so it works with plain SQLite on its own file.
    insertarCrudo(crudo, n);
    f.cpuRawInsert = segundosCpu() - cpu;
    f.rawInsert = seconds(t);
    t.restart();
    const int crudas = leerCrudo(crudo, dir.filePath(QStringLiteral("CRUDO.TXT")));
    f.rawRoad = seconds(t);
    // The baseline must have read one row per party; a join that lost or repeated rows would make
    // its time meaningless.
    check(crudas == n, QStringLiteral("raw rows read"));

    const QString escritura = dir.filePath(QStringLiteral("TERCIOW10.MDB"));
    check(QFile::copy(plantilla, escritura), QStringLiteral("write database copied"));
    QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
    // Set up before the managers are created, so that a message box raised at any later point of
    // the run is recorded and makes the run fail below.
    platform::ScopedMessageBoxRecorder cajas;
    check(booCrearGestores(bin + QStringLiteral("/TERCIOR10.MDB"), escritura), QStringLiteral("managers created"));
    // Done before the timer restarts: only the parties are measured, and the raw baseline's own
    // filer rows are a fixed cost that does not grow with N.
    guardarCabecera();

    t.restart();
    cpu = segundosCpu();
    guardarDeclarados(n);
    f.cpuSave = segundosCpu() - cpu;
    f.save = seconds(t);
    kv::Collection filas;
    // Counts the rows in the table itself, after the clock has been read, so the check does not
    // depend on what booMEM_BAS returned.
    check(gobjBDEscritura->booRecuperarDatosSQL(QStringLiteral("SELECT COUNT(*) FROM DECLARADO"), filas, false),
        QStringLiteral("count"));
    check(filas.collection(1)->text(1).toInt() == n, QStringLiteral("N parties saved"));

    const QString fichero = dir.filePath(QStringLiteral("ZELDAT.TXT"));
    const int validos = presentar(fichero, f);
    check(validos == n, QStringLiteral("N valid (%1 of %2)").arg(validos).arg(n));
    QFile datos(fichero);
    check(datos.open(QIODevice::ReadOnly), QStringLiteral("data file read"));
    const QByteArray bytes = datos.readAll();
    // Each line is the 500 characters checked in escribir plus two bytes. For N = 1,000 that makes
    // 1,004 x 502 = 504,008 bytes. The product is taken in 64 bits because it would pass the int
    // limit from about 4.3 million parties.
    check(bytes.size() == qint64(n + 4) * 502, QStringLiteral("N + 4 lines of 502 bytes"));
    md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    // The text of the boxes is gathered first, so that the failure message says which ones
    // appeared, cut to 400 characters.
    QString boxes;
    for (const auto& b : cajas->boxes())
        boxes += b.title + QStringLiteral(": ") + b.text + QStringLiteral(" | ");
    check(cajas->count() == 0, QStringLiteral("no box: ") + boxes.left(400));
    // The managers work on the database in this run's folder, so they are released before the
    // folder is deleted on return.
    LiberarGestores();
    return f;
}

// Takes a copy, because sorting reorders it. Three values give the middle one and a single value
// gives itself; the vector must not be empty, which holds because main calls it only after at
// least one complete run.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Lives as long as main, so the client and data folders stay the same for all the sizes; medir
    // changes only the temporary folder.
    QTemporaryDir carpeta;
    platform::setFolder(platform::Folder::Client, carpeta.path());
    platform::setFolder(platform::Folder::Data, carpeta.path());
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");

    std::vector<int> tamanos;
    // Sizes given on the command line replace the default list and run in the order given.
    for (int i = 1; i < argc; ++i)
        tamanos.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (tamanos.empty())
        tamanos = { 1000, 10000, 100000 };

    std::printf("declaration road, one filer, N declared parties; seconds (median of 3 below 100,000)\n");
    std::printf("%8s | %10s %10s %6s | %10s %8s %8s %8s %8s %10s %6s | %8s %8s | %8s %8s %6s\n", "N", "raw insert",
        "save", "ratio", "raw read", "load", "validate", "records", "write", "road", "ratio", "us/save", "us/road",
        "cpu raw", "cpu save", "ratio");
    int fallos = 0;
    for (const int n : tamanos) {
        const int veces = n < 100000 ? 3 : 1;
        std::vector<Figures> runs;
        QByteArray md5;
        // One failed run discards the whole size: its earlier runs are not printed, the failure is
        // counted for the exit code and the next size goes on.
        try {
            for (int r = 0; r < veces; ++r)
                runs.push_back(medir(n, bin, md5));
        } catch (const Failure& e) {
            std::printf("%8d | FAILED: %s\n", n, qPrintable(e.what));
            ++fallos;
            // The exception skipped the release at the end of medir, so it is done here before
            // another size creates its managers.
            LiberarGestores();
            continue;
        }
        // Takes the median of one figure over the runs. Each column is treated on its own, so the
        // printed phases may come from different runs and need not add up to the printed road.
        auto m = [&](auto campo) {
            std::vector<double> v;
            for (const Figures& f : runs)
                v.push_back(campo(f));
            return mediana(v);
        };
        const double rawInsert = m([](const Figures& f) { return f.rawInsert; });
        const double save = m([](const Figures& f) { return f.save; });
        const double rawRoad = m([](const Figures& f) { return f.rawRoad; });
        const double road = m([](const Figures& f) { return f.road(); });
        const double cpuRaw = m([](const Figures& f) { return f.cpuRawInsert; });
        const double cpuSave = m([](const Figures& f) { return f.cpuSave; });
        // The ratios divide the program's time by the raw time, so 2.0x means twice as slow. The
        // us columns are per party: 0.25 s for 1,000 parties gives 250 us.
        std::printf("%8d | %10.3f %10.3f %5.1fx | %10.3f %8.3f %8.3f %8.3f %8.3f %10.3f %5.1fx | %8.1f %8.1f | %8.3f "
                    "%8.3f %5.1fx\n",
            n, rawInsert, save, save / rawInsert, rawRoad, m([](const Figures& f) { return f.load; }),
            m([](const Figures& f) { return f.validate; }), m([](const Figures& f) { return f.records; }),
            m([](const Figures& f) { return f.write; }), road, road / rawRoad, save / n * 1e6, road / n * 1e6, cpuRaw,
            cpuSave, cpuSave / cpuRaw);
        // The value left by the last run of this size, since medir overwrites it each time.
        std::printf("%8s   data file MD5 %s\n", "", md5.constData());
        // Shows each size as soon as it is done, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }
    return fallos == 0 ? 0 : 1;
}
