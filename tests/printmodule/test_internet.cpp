// Electronic runs of the print module: the filing file is a zip with one member, the envelope,
// whose control section carries the keyed mark of the XML filing file inside it; the XML is well
// formed and its records are the data file's lines in order. A run that fails leaves an earlier
// file of that name as it was.
#include "PrintModuleFixtures.h"
#include "clsCompresorZip.h"
#include "LectorCodigos.h"
#include "clsZelMD5.h"
#include "core/vb.h"

#include <QDir>
#include <QXmlStreamReader>

using namespace pmtest;

namespace {

struct Sobre {
    QStringList miembros;
    QByteArray bytes; // the envelope
    QByteArray xml;   // the XML filing file inside it
    QString hash;
};

Sobre abrir(const kvtest::TempDir& dir, const QString& zip)
{
    Sobre s;
    const QString carpeta = dir.file("extraido");
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);
    gdll::clsCompresorZip z;
    EXPECT_TRUE(z.booDescomprimir(zip, carpeta));
    for (const kv::Variant& v : *z.colFiles())
        s.miembros << vb::CStr(v);
    if (s.miembros.size() != 1)
        return s;
    s.bytes = kvtest::readAll(z.strArchivo(1));
    // <ENVIO>, the control section, the XML file, an empty line and </ENVIO>.
    const qsizetype finRC = s.bytes.indexOf("</RC>\r\n");
    EXPECT_TRUE(s.bytes.startsWith("<ENVIO>\r\n<RC>\r\n<HASH>"));
    EXPECT_TRUE(s.bytes.endsWith("\r\n</ENVIO>\r\n"));
    if (finRC < 0)
        return s;
    const qsizetype inicio = finRC + 7;
    s.xml = s.bytes.mid(inicio, s.bytes.size() - inicio - QByteArray("\r\n</ENVIO>\r\n").size());
    const qsizetype h = s.bytes.indexOf("<HASH>") + 6;
    s.hash = QString::fromLatin1(s.bytes.mid(h, s.bytes.indexOf("</HASH>") - h));
    return s;
}

// Reads the XML filing file: every SUBREG value in order, the RI values, the DECLAR count; false
// when it is not well formed.
struct Lectura {
    bool bienFormado = false;
    QStringList registros;
    QStringList tiposRI, nifsRI;
    int declaraciones = 0;
    QString numero;
    QMap<QString, QString> campos; // CMP ID -> value, of every declaration
};

Lectura leer(const QByteArray& xml)
{
    Lectura l;
    QXmlStreamReader r(QStringLiteral("<RAIZ>") + cp1252::decode(xml) + QStringLiteral("</RAIZ>"));
    QString seccion;
    while (!r.atEnd()) {
        if (!r.readNext() || !r.isStartElement())
            continue;
        const QString n = r.name().toString();
        if (n == QLatin1String("RD"))
            l.numero = r.attributes().value(QStringLiteral("NUMERO")).toString();
        else if (n == QLatin1String("DECLAR"))
            ++l.declaraciones;
        else if (n == QLatin1String("RI") || n == QLatin1String("RP"))
            seccion = n;
        else if (n == QLatin1String("SUBREG"))
            l.registros << r.readElementText();
        else if (n == QLatin1String("CMP")) {
            const QString id = r.attributes().value(QStringLiteral("ID")).toString();
            l.campos.insert(id, r.readElementText());
        }
        else if (seccion == QLatin1String("RI") && n == QLatin1String("TIPO"))
            l.tiposRI << r.readElementText();
        else if (seccion == QLatin1String("RI") && n == QLatin1String("NIF"))
            l.nifsRI << r.readElementText();
    }
    l.bienFormado = !r.hasError();
    return l;
}

QString markOf(const kvtest::TempDir& dir, const QByteArray& bytes)
{
    giix::clsZelMD5 md5;
    md5.booUtilizarTemporal = true;
    EXPECT_TRUE(md5.booCodificarFichero(dir.write("interno.xml", bytes)));
    md5.DestruirFicheroTemporal();
    return md5.strMD5();
}

} // namespace

TEST(ModuloInternet, IndividualAndCollectiveRunsWriteOneZippedEnvelope)
{
    Constructor c;
    struct Caso {
        const char* nombre;
        const char* fichero;
        std::vector<Declarante> declarantes;
        QStringList tipos;
    };
    const std::vector<Caso> casos = {
        {"individual", "2010A00iA4876543.347", {{"A48765432", {150075, -2500}, {125000}}}, {"D"}},
        {"collective", "2010A00cE000001.347",
         {{"A48765432", {150075}, {125000, 99}}, {"B20987654", {987654321}, {}}, {"12345678Z", {1, 2, 3}, {4}}},
         {"P", "D", "D", "D"}},
    };
    for (const Caso& caso : casos) {
        kvtest::TempDir dir;
        const QStringList datos = fichero(c, caso.declarantes);
        const QString destino = dir.file(QStringLiteral("OrvaNet/") + QLatin1String(caso.fichero));
        const Ejecucion e = ejecutar(dir, datos, "FICHEROINTERNET=" + destino.toUtf8() + "\r\n", "");
        EXPECT_EQ(e.salida, kvm::SalidaCorrecta) << caso.nombre;
        EXPECT_EQ(e.codigos, (QStringList{"340", "342", "343", "344"})) << caso.nombre;

        const Sobre s = abrir(dir, destino);
        ASSERT_EQ(s.miembros.size(), 1) << caso.nombre;
        EXPECT_EQ(s.miembros[0], QString::fromLatin1(caso.fichero).replace(QLatin1Char('.'), QLatin1Char('_')) +
                                     QStringLiteral(".tmp"));
        EXPECT_EQ(s.hash, markOf(dir, s.xml)) << caso.nombre;
        EXPECT_EQ(s.hash.size(), 32);

        const Lectura l = leer(s.xml);
        EXPECT_TRUE(l.bienFormado) << caso.nombre;
        EXPECT_EQ(l.registros, datos) << "the records are the data file's lines in order: " << caso.nombre;
        EXPECT_EQ(l.tiposRI, caso.tipos) << caso.nombre;
        EXPECT_EQ(l.declaraciones, caso.tipos.size()) << caso.nombre;
        EXPECT_EQ(l.numero, QString::number(caso.tipos.size())) << caso.nombre;
        // Values are the fields' texts, trimmed; parties and rentals numbered per filer.
        EXPECT_EQ(l.campos.value(QStringLiteral("NIF")), QString::fromLatin1(caso.declarantes.back().nif.toLatin1()));
        EXPECT_EQ(l.campos.value(QStringLiteral("D_IMPORTE_OPER00001")),
                  QString::number(caso.declarantes.back().declarados[0]).rightJustified(15, QLatin1Char('0'))
                      .prepend(QLatin1Char('+')));
        EXPECT_EQ(l.campos.value(QStringLiteral("D_NOMBRE00001")), QStringLiteral("DECLARADO 1"));
        EXPECT_TRUE(l.campos.contains(QStringLiteral("I_IMPORTE_OPER00001")));
        // The information sheet names the file, its mark and every declaration.
        const QStringList pdfs = QDir(dir.file("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1) << caso.nombre;
        EXPECT_EQ(QDir(dir.file("pdf")).entryList(QDir::Files | QDir::Hidden), pdfs) << caso.nombre;
        const QStringList hojas = textosPdf(dir.file("pdf/" + pdfs.first()));
        ASSERT_EQ(hojas.size(), 1) << caso.nombre;
        const QString hoja = hojas.first();
        EXPECT_TRUE(hoja.contains(QLatin1String(caso.fichero))) << hoja.toStdString();
        EXPECT_TRUE(hoja.contains(s.hash)) << hoja.toStdString();
        for (const Declarante& d : caso.declarantes) {
            EXPECT_TRUE(hoja.contains(d.nif)) << d.nif.toStdString();
            EXPECT_TRUE(hoja.contains(QStringLiteral("DECLARANTE ") + d.nif)) << d.nif.toStdString();
        }
        EXPECT_TRUE(hoja.contains(QStringLiteral("1.475,75")) || caso.declarantes.size() > 1) << hoja.toStdString();
        // The plain copy of the envelope, for its owner only.
        const QFileInfo zelnet(dir.file("datos/ZELNET.TXT"));
        ASSERT_TRUE(zelnet.exists());
        EXPECT_EQ(kvtest::readAll(zelnet.filePath()), s.bytes);
        EXPECT_EQ(zelnet.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    for (const auto& b : kvtest::boxes().boxes())
        ADD_FAILURE() << b.title.toStdString() << ": " << b.text.toStdString();
}

// A name holding "&", "<" and ">" (the form the receiving service reads: cp1252 text cut by
// lengths, no entities) is written as it is, and its record is the data file's line byte for byte.
TEST(ModuloInternet, ValuesAreWrittenUnchangedAndTheNameKindIsChecked)
{
    Constructor c;
    kvtest::TempDir dir;
    QStringList datos = fichero(c, {{"A48765432", {100}, {}}});
    c.asignar(datos[0], "1", "NOMBRE", QStringLiteral("GARCÍA & HIJOS <S.L.>"));
    // An individual file under a collective name is a warning.
    const QString destino = dir.file("2010A00cE000001.347");
    const Ejecucion e = ejecutar(dir, datos, "FICHEROINTERNET=" + destino.toUtf8() + "\r\n", "");
    EXPECT_EQ(e.salida, kvm::SalidaCorrecta);
    EXPECT_EQ(e.codigos, (QStringList{"340", "342", "336", "343", "344"}));
    const Sobre s = abrir(dir, destino);
    EXPECT_TRUE(s.xml.contains(
        cp1252::encode(QStringLiteral("<CMP ID='NOMBRE' IMP='S' PRC='S'>GARCÍA & HIJOS <S.L.></CMP>\r\n"))));
    EXPECT_FALSE(s.xml.contains("&amp;"));
    for (int j = 0; j < datos.size(); ++j)
        EXPECT_TRUE(s.xml.contains(cp1252::encode(QStringLiteral("<SUBREG ORDEN='%1'>").arg(j + 1) + datos[j]
                                                  + QStringLiteral("</SUBREG>\r\n"))))
            << j;
    EXPECT_EQ(s.hash, markOf(dir, s.xml));
}

// Without an available printer there is no sheet, and the filing file is still made.
TEST(ModuloInternet, NoPrinterNoSheet)
{
    Constructor c;
    kvtest::TempDir dir;
    const QString destino = dir.file("2010A00iA4876543.347");
    const Ejecucion e = ejecutar(dir, fichero(c, {{"A48765432", {100}, {}}}),
                                 "FICHEROINTERNET=" + destino.toUtf8() + "\r\nIMPRESORA=NO EXISTE\r\n", "");
    EXPECT_EQ(e.salida, kvm::SalidaCorrecta);
    EXPECT_EQ(e.codigos, (QStringList{"330", "340", "342", "343"}));
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_TRUE(QDir(dir.file("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

// A run that fails before or during the output leaves an earlier file of that name byte for byte.
TEST(ModuloInternet, FailingRunLeavesAnEarlierFileWhole)
{
    Constructor c;
    const QByteArray anterior = "PK presentación anterior";
    struct Caso {
        const char* nombre;
        std::function<QStringList()> datos;
        const char* codigo;
    };
    const std::vector<Caso> casos = {
        {"a data fault",
         [&] {
             QStringList l = fichero(c, {{"A48765432", {100, 200}, {}}});
             c.asignar(l[0], "1", "NUM_DECLARADOS", "3");
             return l;
         },
         "314"},
        // 101 filers and the submitter are 102 declarations, one more than a file may hold.
        {"too many declarations",
         [&] {
             std::vector<Declarante> muchos;
             for (int i = 0; i < 101; ++i)
                 muchos.push_back({QStringLiteral("A4%1").arg(i, 7, 10, QLatin1Char('0')), {100}, {}});
             return fichero(c, muchos);
         },
         "320"},
    };
    for (const Caso& caso : casos) {
        kvtest::TempDir dir;
        const QString destino = dir.write("2010A00cE000001.347", anterior);
        const Ejecucion e = ejecutar(dir, caso.datos(), "FICHEROINTERNET=" + destino.toUtf8() + "\r\n", "");
        EXPECT_EQ(e.salida, kvm::SalidaErrorGrave) << caso.nombre;
        EXPECT_TRUE(e.codigos.contains(QLatin1String(caso.codigo))) << caso.nombre << ": " << e.codigos.join(' ').toStdString();
        EXPECT_TRUE(e.grave) << caso.nombre;
        EXPECT_EQ(kvtest::readAll(destino), anterior) << caso.nombre;
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.347*")}, QDir::Files | QDir::Hidden).size(), 1)
            << caso.nombre;
        // No sheet: nothing of it is left (its document may have been begun ahead).
        EXPECT_FALSE(QFileInfo::exists(dir.file("pdf"))) << caso.nombre;
    }
    kvtest::boxes().clear();
}

// A run told that its process ends right after it (as the program is) writes what a run that frees
// everything writes: its exit status, its error file's lines, the envelope (its mark and creation
// time apart) and the sheet; for an online run, a paper run and a run with a data fault.
TEST(ModuloInternet, ARunWhoseProcessEndsAfterItWritesTheSame)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the memory left to the process's end is what the leak check reports";
#endif
    Constructor c;
    struct Caso {
        const char* nombre;
        bool internet;
        std::function<QStringList()> datos;
    };
    const std::vector<Caso> casos = {
        {"online", true, [&] { return fichero(c, {{"A48765432", {150075, -2500}, {125000}}, {"B20987654", {9}, {}}}); }},
        {"paper", false, [&] { return fichero(c, {{"A48765432", {100, 200}, {300}}}); }},
        {"a data fault", true,
         [&] {
             QStringList l = fichero(c, {{"A48765432", {100, 200}, {}}});
             c.asignar(l[0], "1", "NUM_DECLARADOS", "3");
             return l;
         }},
    };
    const auto sinMarcas = [](QByteArray xml) {
        static const QRegularExpression re(QStringLiteral("<(HASH|FCREAC|HCREAC)>[^<]*"));
        return QString::fromLatin1(xml).replace(re, QStringLiteral("<\\1>"));
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QStringList datos = caso.datos();
        struct Salida {
            int salida;
            QStringList tipos, codigos;
            QString sobre;
            QStringList hoja;
        };
        std::vector<Salida> salidas;
        for (const bool termina : {false, true}) {
            kvtest::TempDir dir;
            const QString destino = dir.file("OrvaNet/2010A00cE000001.347");
            const Ejecucion e = caso.internet ? ejecutar(dir, datos, "FICHEROINTERNET=" + destino.toUtf8() + "\r\n", "", termina)
                                              : ejecutar(dir, datos, {}, "COPIASINTERESADO=1\r\n", termina);
            Salida s{e.salida, e.tipos, e.codigos, {}, {}};
            if (QFile::exists(destino))
                s.sobre = sinMarcas(abrir(dir, destino).xml);
            const QStringList pdfs = QDir(dir.file("pdf")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            for (const QString& pdf : pdfs)
                s.hoja << textosPdf(dir.file("pdf/" + pdf));
            salidas.push_back(s);
        }
        const Salida& libre = salidas[0];
        const Salida& dejada = salidas[1];
        EXPECT_EQ(dejada.salida, libre.salida);
        EXPECT_EQ(dejada.tipos, libre.tipos);
        EXPECT_EQ(dejada.codigos, libre.codigos);
        EXPECT_EQ(dejada.sobre, libre.sobre);
        EXPECT_EQ(dejada.hoja.size(), libre.hoja.size());
        EXPECT_FALSE(libre.codigos.isEmpty());
    }
}
