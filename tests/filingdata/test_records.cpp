// The filing data file built through the file engine from the shipped layouts: every record type
// against its golden line, identification, verification, reading back, and the whole golden file.
#include "FilingDataSupport.h"

#include <gtest/gtest.h>

using namespace filingtest;

namespace {

struct Procesador {
    dao::DatabasePtr db = baseLectura();
    gfic::clsProcesadorFicheros p;
    bool cargado = p.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA"));
};

// What a field's text stands for: texts without their filling blanks, numbers as numbers (so
// "-000000000150075" and "-150075" agree, and an empty value counts as zero).
QString significado(const gfic::ClsCampo& c, const QString& valor)
{
    if (c.strTipoCampo() == QLatin1String("TXT"))
        return valor.trimmed().left(c.intLongCampo()).trimmed();
    bool ok = false;
    const qlonglong n = valor.trimmed().isEmpty() ? 0 : valor.trimmed().toLongLong(&ok);
    return valor.trimmed().isEmpty() || ok ? QString::number(n) : QStringLiteral("?") + valor;
}

QString valorDe(const Valores& valores, long contador)
{
    for (const auto& v : valores)
        if (v.contador == contador)
            return QString::fromUtf8(v.texto);
    return QStringLiteral("<sin valor>");
}

} // namespace

TEST(FormatosPresentacion, LoadInTypeOrderWithRecordsOfFiveHundredCharacters)
{
    Procesador t;
    ASSERT_TRUE(t.cargado);
    kv::Collection nombres;
    t.p.ColeccionFormato(nombres);
    QStringList tipos;
    for (const auto& n : nombres)
        tipos << n.toString();
    EXPECT_EQ(tipos, (QStringList{"0", "1", "2", "3", "6", "8"}));
    for (const QString& tipo : tipos)
        EXPECT_EQ(formato(t.p, tipo)->lnglongitud(), 500) << tipo.toStdString();
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Each line of the golden collective filing, built from its value collection: exactly the golden
// text, its own type when identified (a rental is format "3" although it starts with "2"), clean
// verification, and the same values when read back by counter.
TEST(RegistrosPresentacion, EveryRecordTypeMatchesItsGoldenLineAndReadsBack)
{
    Procesador t;
    ASSERT_TRUE(t.cargado);
    const QStringList golden = lineasCp1252(fixture("ZELDAT_colectiva.txt"));
    const auto& lineas = ficheroColectivo();
    ASSERT_EQ(golden.size(), static_cast<int>(lineas.size()));

    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const QString tipo = QString::fromLatin1(lineas[i].tipo);
        SCOPED_TRACE("line " + std::to_string(i + 1) + ", type " + tipo.toStdString());
        const Valores& valores = lineas[i].valores();
        const QString linea = t.p.strMAC_FTO(tipo, *mac(valores));
        EXPECT_TRUE(t.p.strErrorUltimoRegistro().isEmpty()) << t.p.strErrorUltimoRegistro().toStdString();
        // Only the foreign party's name is longer than its field: cut, and listed for the caller
        // (the filing refuses to file it so).
        if (&valores == &declaradoA2()) {
            ASSERT_EQ(t.p.rechazosUltimoRegistro().size(), 1);
            EXPECT_EQ(t.p.rechazosUltimoRegistro()[0].campo, QStringLiteral("NOMBRE"));
            EXPECT_EQ(t.p.rechazosUltimoRegistro()[0].motivo, gfic::Rechazo::Motivo::Cortado);
        } else {
            EXPECT_TRUE(t.p.rechazosUltimoRegistro().isEmpty());
        }
        EXPECT_EQ(linea.size(), 500);
        EXPECT_EQ(linea, golden[static_cast<int>(i)]);
        EXPECT_EQ(t.p.strFormato(linea), tipo);

        kv::Collection errores;
        EXPECT_TRUE(t.p.booFTO_VerificarRegistro(linea, errores, tipo));
        EXPECT_EQ(errores.count(), 0);

        kv::Collection leidos;
        QString leido;
        EXPECT_TRUE(t.p.booFTO_MAC(linea, leidos, leido));
        EXPECT_EQ(leido, tipo);
        for (const auto& campo : campos(*formato(t.p, tipo))) {
            const long n = campo->lngContador();
            if (n == 0)
                continue;
            SCOPED_TRACE(campo->strNombreCampo().toStdString());
            ASSERT_TRUE(leidos.contains(kv::key(n)));
            EXPECT_EQ(significado(*campo, leidos.item(kv::key(n)).toString()),
                      significado(*campo, valorDe(valores, n)));
        }
        // The values read back build the very same line.
        EXPECT_EQ(t.p.strMAC_FTO(tipo, leidos), linea);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The data file handed to the print module: the lines in filing order, cp1252, CR LF after each.
TEST(RegistrosPresentacion, CollectiveFilingFileIsByteForByteTheGoldenFile)
{
    Procesador t;
    ASSERT_TRUE(t.cargado);
    kv::Collection lineas;
    for (const auto& l : ficheroColectivo())
        lineas.add(t.p.strMAC_FTO(QString::fromLatin1(l.tipo), *mac(l.valores())));
    kvtest::TempDir dir;
    const QString ruta = dir.file(QStringLiteral("ZELDAT.TXT"));
    ASSERT_TRUE(t.p.booCOL_FTX(ruta, lineas));
    const QByteArray escrito = kvtest::readAll(ruta);
    const QByteArray golden = kvtest::readAll(fixture("ZELDAT_colectiva.txt"));
    EXPECT_EQ(escrito.size(), 10 * 502);
    EXPECT_TRUE(escrito == golden) << "the data file differs from the golden file";

    // Read back line by line, every record is identified as the type it was built as.
    QStringList tipos;
    for (const QString& linea : lineasCp1252(ruta))
        tipos << t.p.strFormato(linea);
    EXPECT_EQ(tipos, (QStringList{"0", "6", "1", "8", "2", "2", "3", "1", "8", "2"}));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A collective run writes the submitter's records with zero totals first and overwrites them in
// place at the end: both builds have the same length and differ only in the two totals.
TEST(RegistrosPresentacion, SubmitterRecordsRewrittenWithTotalsKeepTheirLength)
{
    Procesador t;
    ASSERT_TRUE(t.cargado);
    auto provisional = mac(presentador());
    provisional->remove(kv::key(16));
    provisional->remove(kv::key(17));
    provisional->add(QStringLiteral("0"), kv::key(16));
    provisional->add(QStringLiteral("0"), kv::key(17));
    const QString antes = t.p.strMAC_FTO(QStringLiteral("0"), *provisional);
    const QString despues = t.p.strMAC_FTO(QStringLiteral("0"), *mac(presentador()));
    ASSERT_EQ(antes.size(), 500);
    ASSERT_EQ(despues.size(), 500);
    EXPECT_EQ(antes.mid(166, 18), QStringLiteral("000000000000000000"));
    EXPECT_EQ(despues.mid(166, 18), QStringLiteral("000000002000000004"));
    EXPECT_EQ(antes.left(166), despues.left(166));
    EXPECT_EQ(antes.mid(184), despues.mid(184));
}

// Both identifying fields of a party or rental line count: the type digit and the sheet letter.
TEST(RegistrosPresentacion, SheetLetterTellsPartyFromRental)
{
    Procesador t;
    ASSERT_TRUE(t.cargado);
    const QString alquiler = t.p.strMAC_FTO(QStringLiteral("3"), *mac(arrendamientoA1()));
    ASSERT_EQ(alquiler.mid(75, 1), QStringLiteral("I"));
    struct Caso {
        int posicion; // 0-based
        const char* texto;
        const char* formato;
    };
    const Caso casos[] = {
        {75, "I", "3"}, {75, "i", "3"}, {75, "D", "2"}, {75, "X", ""}, {0, "3", ""}};
    for (const auto& c : casos) {
        QString linea = alquiler;
        linea.replace(c.posicion, 1, QString::fromLatin1(c.texto));
        EXPECT_EQ(t.p.strFormato(linea), QString::fromLatin1(c.formato)) << c.posicion << " " << c.texto;
    }
}

// Values the golden file leaves empty or zero (complementary mark, cash amount) and the widest
// amounts land at their positions, verify and read back.
TEST(RegistrosPresentacion, FieldsTheGoldenFileLeavesEmptyLandAtTheirPositions)
{
    Procesador t;
    ASSERT_TRUE(t.cargado);
    struct Caso {
        const char* nombre;
        const char* tipo;
        const Valores& (*base)();
        Valor cambio;
        int posicion; // 1-based, as in the layout
        const char* esperado;
    };
    const Caso casos[] = {
        {"complementary declaration", "1", declaranteB, {110, "X"}, 121, "X "},
        {"cash amount", "2", declaradoA1, {215, "650050"}, 101, "000000000650050"},
        {"widest cash amount", "2", declaradoA1, {215, "100000000000000"}, 101, "100000000000000"},
        {"operations at the ceiling", "2", declaradoA1, {212, "100000000000000"}, 83, "+100000000000000"},
        {"widest negative filer total", "1", declaranteA, {114, "-999999999999999"}, 145, "-999999999999999"},
        {"rental amount", "3", arrendamientoA1, {910, "-1"}, 99, "-000000000000001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        const QString tipo = QString::fromLatin1(c.tipo);
        auto valores = mac(c.base());
        const QString clave = kv::key(c.cambio.contador);
        ASSERT_TRUE(valores->contains(clave));
        valores->remove(clave);
        valores->add(QString::fromUtf8(c.cambio.texto), clave);
        const QString linea = t.p.strMAC_FTO(tipo, *valores);
        ASSERT_EQ(linea.size(), 500);
        const QString esperado = QString::fromUtf8(c.esperado);
        EXPECT_EQ(linea.mid(c.posicion - 1, esperado.size()), esperado);
        EXPECT_EQ(t.p.strFormato(linea), tipo);
        kv::Collection errores;
        EXPECT_TRUE(t.p.booFTO_VerificarRegistro(linea, errores, tipo));
        EXPECT_EQ(errores.count(), 0);
        kv::Collection leidos;
        QString leido;
        ASSERT_TRUE(t.p.booFTO_MAC(linea, leidos, leido));
        EXPECT_EQ(t.p.strMAC_FTO(tipo, leidos), linea);
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
}
