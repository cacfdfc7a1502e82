// The print module's error file: records of type "ERROR" built by position, as the print module
// writes them, and read back by the filing run through the field TIPO_ERROR.
#include "FilingDataSupport.h"

#include <gtest/gtest.h>

using namespace filingtest;

namespace {

struct ProcesadorLog {
    dao::DatabasePtr db = baseLectura();
    gfic::clsProcesadorFicheros p;
    bool cargado = p.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_LOG"));
};

// The nine values of an error record in field order: number, -, reference, -, code, -, type, -,
// description.
kv::CollectionPtr registroError(const char* numero, const char* referencia, const char* codigo, const char* tipo,
                                const char* descripcion)
{
    auto c = kv::Collection::create();
    for (const char* v : {numero, "", referencia, "", codigo, "", tipo, "", descripcion})
        c->add(QString::fromUtf8(v));
    return c;
}

} // namespace

TEST(FicheroErrores, ErrorRecordsMatchTheGoldenFileAndTellTheirType)
{
    ProcesadorLog t;
    ASSERT_TRUE(t.cargado);
    kv::Collection nombres;
    t.p.ColeccionFormato(nombres);
    ASSERT_EQ(nombres.count(), 1);
    EXPECT_EQ(nombres.item(1).toString(), QStringLiteral("ERROR"));
    EXPECT_EQ(formato(t.p, QStringLiteral("ERROR"))->lnglongitud(), 166);
    // The width the print module splits long descriptions by.
    EXPECT_EQ(t.p.lngLongitudCampo(QStringLiteral("ERROR"), QString(), QStringLiteral("DESCRIPCION_ERROR")), 100);

    kv::Collection lineas;
    lineas.add(t.p.strCOL_FTO(QStringLiteral("ERROR"),
                              *registroError("7", "NIF", "E0103", "GRV", "El NIF del declarante no es correcto")));
    lineas.add(t.p.strCOL_FTO(QStringLiteral("ERROR"),
                              *registroError("0", "Fichero de salida", "E0900", "AVI",
                                             "No se ha podido copiar el fichero en la unidad indicada")));
    kvtest::TempDir dir;
    const QString ruta = dir.file(QStringLiteral("ZELERR.TXT"));
    ASSERT_TRUE(t.p.booCOL_FTX(ruta, lineas));
    EXPECT_TRUE(kvtest::readAll(ruta) == kvtest::readAll(fixture("ZELERR_grave.txt")))
        << "the error file differs from the golden file";

    // Read back as the filing run does: the format left empty, each line identified by itself.
    QStringList tipos;
    for (const QString& linea : lineasCp1252(fixture("ZELERR_grave.txt")))
        tipos << t.p.strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_ERROR"), QString(), 0).trimmed();
    EXPECT_EQ(tipos, (QStringList{"GRV", "AVI"}));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Every type the print module writes fits the type field whole, the longest name and the mark
// of continuation records included; the other fields keep their values.
TEST(FicheroErrores, EveryErrorTypeFitsItsField)
{
    ProcesadorLog t;
    ASSERT_TRUE(t.cargado);
    for (const char* tipo : {"GRV", "GRAVE", "AVI", "AVISO", "MEN", "MENSAJE", "-----"}) {
        const QString linea = t.p.strCOL_FTO(
            QStringLiteral("ERROR"), *registroError("123", "Declarado 12", "000", tipo, "Descripción con tildes"));
        ASSERT_EQ(linea.size(), 166) << tipo;
        EXPECT_EQ(t.p.strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_ERROR"), QString(), 0).trimmed(),
                  QString::fromLatin1(tipo));
        EXPECT_EQ(t.p.lngFTO_ExtraerCampo(linea, QStringLiteral("CORRELATIVO"), QString(), 0), 123);
        EXPECT_EQ(t.p.strFTO_ExtraerCampo(linea, QStringLiteral("CODIGO"), QString(), 0).trimmed(),
                  QStringLiteral("000"));
        EXPECT_EQ(t.p.strFTO_ExtraerCampo(linea, QStringLiteral("DESCRIPCION_ERROR"), QString(), 0).trimmed(),
                  QStringLiteral("Descripción con tildes"));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
