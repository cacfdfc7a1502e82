// The section writer: element names and values, the two line forms, repeated tables, keywords,
// and the file helpers.
#include "XmlFixture.h"
#include "XmlTestSupport.h"
#include "core/cp1252.h"

#include <QFile>
#include <gtest/gtest.h>

using gxml::clsGestor_XML;
using xmltest::valores;

namespace {

// The format of the golden sections: R0 in the plain form, "RPX" (written as RP) with two tables.
dao::DatabasePtr baseSecciones(const kvtest::TempDir& dir)
{
    return xmltest::baseFormato(dir, {
        {"R0", 1, "MODELO", "", "347"},
        {"R0", 2, "VACIO", "", "V"},
        {"R0", 3, "FCREAC", "", "V"},
        {"R0", 4, "FCREAC"},
        {"R0", 5, "HCREAC"},
        {"R0", 6, "VERSION"},
        {"R0", 7, "NOMBRE", "1"},
        {"R0", 8, "BLANCOS", "2"},
        {"R0", 9, "OCULTO", "1", "", "", "", "", "N"},
        {"R0", 10, "RAZON", "3"},
        {"R0", 11, "FALTA", "99"},
        {"RPX", 20, "NIF", "1", "", "S", "S"},
        {"RPX", 21, "OPE", "5", "", "", "S", "OPS"},
        {"RPX", 22, "TOTAL", "2"},
        {"RPX", 23, "IMP", "6", "", "", "", "OPS", "", "00"},
        {"RPX", 24, "INM", "7", "", "", "", "INMS"},
    });
}

class Seccion : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = baseSecciones(dir);
        ASSERT_TRUE(gestor.booCargarFormato(db, QStringLiteral("FORMATO")));
        gestor.ahora = [] { return QDateTime(QDate(2011, 3, 5), QTime(14, 7, 9)); };
    }

    // Writes one section into a new file and returns its bytes.
    QByteArray escribir(const QString& seccion, const kv::CollectionPtr& datos, const kv::CollectionPtr& tablas,
                        bool simple, const std::optional<QString>& valor = std::nullopt, int comienzo = 1)
    {
        const QString path = dir.file(QStringLiteral("seccion.xml"));
        QFile::remove(path);
        QFile file;
        EXPECT_TRUE(clsGestor_XML::AbrirFichero(path, file));
        gestor.EscribirSeccion(seccion, file, datos, tablas, simple, valor, comienzo);
        clsGestor_XML::CerrarFichero(file);
        return kvtest::readAll(path);
    }

    kv::CollectionPtr tablas()
    {
        auto t = kv::Collection::create();
        auto ops = kv::Collection::create();
        ops->add(valores({{5, "A"}, {6, "100"}}));
        ops->add(valores({{5, "B"}, {6, "200"}}));
        t->add(ops, QStringLiteral("OPS"));
        auto inms = kv::Collection::create();
        inms->add(valores({{7, "X"}}));
        t->add(inms, QStringLiteral("inms"));
        return t;
    }

    kvtest::TempDir dir;
    dao::DatabasePtr db;
    clsGestor_XML gestor;
};

} // namespace

TEST_F(Seccion, PlainFormMatchesGolden)
{
    gestor.booDesarrollo = true;
    const QByteArray out = escribir(QStringLiteral("R0"), valores({{1, "Peña"}, {2, "   "}, {3, "A & B <C>"}}), nullptr,
                                    true, QStringLiteral("1.2.0"));
    EXPECT_EQ(out, xmltest::dorado(QStringLiteral("seccion_R0.xml")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // "&", "<" and ">" are written as they are, without entities.
    EXPECT_TRUE(out.contains("<RAZON>A & B <C></RAZON>\r\n"));
}

TEST_F(Seccion, AttributedFormWithTablesMatchesGolden)
{
    const QByteArray out = escribir(QStringLiteral("RPX"), valores({{1, "12345678Z"}, {2, ""}}), tablas(), false,
                                    std::nullopt, 5);
    EXPECT_EQ(out, xmltest::dorado(QStringLiteral("seccion_RP.xml")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Seccion, MissingValuesTablesAndSections)
{
    // A missing counter: an empty element and a message unless in development.
    QStringList lineas;
    ASSERT_TRUE(gestor.GenerarSeccion(QStringLiteral("R0"), valores({}), nullptr, lineas, true, std::nullopt, 1));
    EXPECT_EQ(lineas.at(6), QStringLiteral("<NOMBRE />"));
    EXPECT_EQ(lineas.at(5), QStringLiteral("<VERSION />"));
    ASSERT_EQ(kvtest::boxes().count(), 4);
    EXPECT_EQ(kvtest::boxes().boxes().at(0).text, QStringLiteral("Elemento no tratado:NOMBRE"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Elemento no tratado:FALTA"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar Sección"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);

    // No value collection at all reads as missing items.
    kvtest::boxes().clear();
    gestor.booDesarrollo = true;
    lineas.clear();
    ASSERT_TRUE(gestor.GenerarSeccion(QStringLiteral("R0"), nullptr, nullptr, lineas, true, std::nullopt, 1));
    EXPECT_EQ(lineas.size(), 10);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A missing data table: its part gives no element, after a message.
    auto sinInms = tablas();
    sinInms->remove(QStringLiteral("INMS"));
    lineas.clear();
    ASSERT_TRUE(gestor.GenerarSeccion(QStringLiteral("RPX"), valores({{1, "N"}, {2, "T"}}), sinInms, lineas, false,
                                      std::nullopt, 1));
    EXPECT_EQ(lineas.size(), 6);
    EXPECT_EQ(lineas.at(2), QStringLiteral("<CMP ID='OPE1' IMP='S' PRC='N'>A</CMP>"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo recuperar la lista de datos de la tabla 'INMS'."));
    EXPECT_EQ(kvtest::boxes().last().title, QString());

    // A section the format does not hold: the error, and still its two lines.
    kvtest::boxes().clear();
    EXPECT_EQ(escribir(QStringLiteral("NOPE"), nullptr, nullptr, true), QByteArray("<NOPE>\r\n</NOPE>\r\n"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar sección"));
}

TEST_F(Seccion, LineForms)
{
    struct Case {
        const char* name;
        QString line;
        const char* expected;
    } cases[] = {
        {"plain, blanks", clsGestor_XML::FormarLineaXML(QStringLiteral("A"), QStringLiteral("   ")), "<A />"},
        {"plain, value kept untrimmed", clsGestor_XML::FormarLineaXML(QStringLiteral("A"), QStringLiteral(" x ")),
         "<A> x </A>"},
        {"attributed, empty", clsGestor_XML::FormarLineaXML(QStringLiteral("A"), QString(), false, false),
         "<CMP ID='A' IMP='N' PRC='N' />"},
        {"attributed, value", clsGestor_XML::FormarLineaXML(QStringLiteral("A"), QStringLiteral("1"), true, false),
         "<CMP ID='A' IMP='S' PRC='N'>1</CMP>"},
        {"apostrophe in a value", clsGestor_XML::FormarLineaXML(QStringLiteral("A"), QStringLiteral("O'Neil")),
         "<A>O'Neil</A>"},
        {"markup in a value, unchanged", clsGestor_XML::FormarLineaXML(QStringLiteral("A"), QStringLiteral("<b>&amp;")),
         "<A><b>&amp;</A>"},
        {"ampersand in an attributed value",
         clsGestor_XML::FormarLineaXML(QStringLiteral("NOMBRE"), QStringLiteral("GARCIA & HIJOS SL"), true, true),
         "<CMP ID='NOMBRE' IMP='S' PRC='S'>GARCIA & HIJOS SL</CMP>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.line, QString::fromUtf8(c.expected));
    }
}

TEST_F(Seccion, SectionsPastTheSixteenBitLineCount)
{
    auto ops = kv::Collection::create();
    for (int i = 0; i < 17000; ++i)
        ops->add(valores({{5, "A"}, {6, "1"}}));
    auto t = kv::Collection::create();
    t->add(ops, QStringLiteral("OPS"));
    t->add(kv::Collection::create(), QStringLiteral("INMS"));
    const QByteArray out = escribir(QStringLiteral("RPX"), valores({{1, "N"}, {2, "T"}}), t, false);
    EXPECT_EQ(out.count("\r\n"), 2 + 2 + 34000);
    EXPECT_TRUE(out.endsWith("<CMP ID='IMP17000' IMP='N' PRC='N'>1</CMP>\r\n</RP>\r\n"));
}

TEST(FicherosXML, ConcatenateAndCopy)
{
    kvtest::TempDir dir;
    const QByteArray big(1300, 'x');
    const QString dst = dir.write(QStringLiteral("dst"), "head\r\n");
    const QString src = dir.write(QStringLiteral("src"), big);
    EXPECT_TRUE(clsGestor_XML::ConcatenarFicheros(dst, src));
    EXPECT_EQ(kvtest::readAll(dst), QByteArray("head\r\n") + big);
    const QString empty = dir.write(QStringLiteral("empty"), QByteArray());
    EXPECT_TRUE(clsGestor_XML::ConcatenarFicheros(dst, empty));
    EXPECT_EQ(kvtest::readAll(dst), QByteArray("head\r\n") + big);

    EXPECT_FALSE(clsGestor_XML::ConcatenarFicheros(dst, dir.file(QStringLiteral("missing"))));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Concatenar Ficheros"));

    clsGestor_XML::CopiarFichero(src, dst);
    EXPECT_EQ(kvtest::readAll(dst), big);
    clsGestor_XML::CopiarFichero(dir.file(QStringLiteral("missing")), dir.file(QStringLiteral("other")));
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST(GestorXML, CreationAndRelease)
{
    QString declaraciones;
    {
        clsGestor_XML gestor;
        EXPECT_EQ(gestor.lngMaxDeclaraciones, 100);
        EXPECT_EQ(gestor.lngMaxTamano, 10000);
        EXPECT_EQ(gestor.strNomRegistroP, QStringLiteral("RP"));
        EXPECT_FALSE(gestor.booDesarrollo);
        EXPECT_TRUE(gestor.strCodigoError.isEmpty());
        EXPECT_TRUE(gestor.strZELNET.endsWith(QStringLiteral("/ZELNET.TXT")));
        declaraciones = gestor.strFicheroDeclaraciones();
        EXPECT_TRUE(QFileInfo::exists(declaraciones));
        EXPECT_EQ(QFileInfo(declaraciones).size(), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(declaraciones));
}

namespace {

// A data table read through the view interface, from the same values the collections hold.
class TablaVista : public gxml::ITablaRegistros {
public:
    explicit TablaVista(const kv::CollectionPtr& registros)
    {
        for (const kv::Variant& r : *registros)
            m_registros.push_back(r.toObjectAs<kv::Collection>());
    }
    int count() const override { return static_cast<int>(m_registros.size()); }
    bool booValor(int i, std::int32_t lngContador, QStringView& valor) const override
    {
        const kv::Variant* v = m_registros.at(static_cast<std::size_t>(i - 1))->find(kv::key(lngContador));
        if (!v)
            return false;
        m_texto = v->toString();
        valor = m_texto;
        return true;
    }

private:
    std::vector<kv::CollectionPtr> m_registros;
    mutable QString m_texto;
};

// The same tables, every data table given as a view.
kv::CollectionPtr comoVistas(const kv::CollectionPtr& tablas)
{
    auto out = kv::Collection::create();
    for (int i = 1; i <= tablas->count(); ++i)
        out->add(std::make_shared<TablaVista>(tablas->collection(i)), tablas->keyAt(i));
    return out;
}

struct Mensajes {
    QStringList textos;
    explicit Mensajes(const platform::MessageBoxRecorder& r)
    {
        for (const auto& b : r.boxes())
            textos << b.title + QLatin1Char('|') + b.text;
    }
};

} // namespace

// Records read through a view give the bytes and the messages that value collections give:
// escaped and blank values, a record without a counter, a value outside the code page.
TEST_F(Seccion, TablesReadThroughAViewWriteAsCollections)
{
    auto ops = kv::Collection::create();
    ops->add(valores({{5, "A & B"}, {6, "   "}}));
    ops->add(valores({{5, "<Ω>"}}));
    ops->add(valores({{5, ""}, {6, "300,5"}}));
    auto inms = kv::Collection::create();
    inms->add(valores({{7, "PEÑA"}}));
    auto tablas = kv::Collection::create();
    tablas->add(ops, QStringLiteral("OPS"));
    tablas->add(inms, QStringLiteral("INMS"));
    const auto datos = valores({{1, "12345678Z"}, {2, "1800"}});

    const QByteArray conColecciones = escribir(QStringLiteral("RPX"), datos, tablas, false, std::nullopt, 5);
    const QStringList mensajesColecciones = Mensajes(kvtest::boxes()).textos;
    kvtest::boxes().clear();
    const QByteArray conVistas = escribir(QStringLiteral("RPX"), datos, comoVistas(tablas), false, std::nullopt, 5);
    EXPECT_EQ(conVistas, conColecciones);
    EXPECT_EQ(Mensajes(kvtest::boxes()).textos, mensajesColecciones);
    EXPECT_EQ(mensajesColecciones, QStringList{QStringLiteral("Generar Sección|Elemento no tratado:IMP06")});
    EXPECT_TRUE(conVistas.contains("<CMP ID='OPE5' IMP='S' PRC='N'>A & B</CMP>\r\n<CMP ID='IMP05' IMP='N' PRC='N' />"));
    EXPECT_TRUE(conVistas.contains("<CMP ID='OPE6' IMP='S' PRC='N'><?></CMP>"));
    EXPECT_TRUE(conVistas.contains(cp1252::encode(QStringLiteral("<CMP ID='INM5' IMP='N' PRC='N'>PEÑA</CMP>"))));
}

// The file writer's bytes are the text lines of GenerarSeccion in cp1252, between the section's
// opening and closing lines, in both forms.
TEST_F(Seccion, WrittenBytesAreTheTextLinesEncoded)
{
    gestor.booDesarrollo = true;
    const auto datos = valores({{1, "Ω & <b>"}, {2, "   "}, {3, "RAZÓN \"S.L.\" 'x'"}});
    for (const bool simple : {true, false}) {
        SCOPED_TRACE(simple);
        for (const QString& seccion : {QStringLiteral("R0"), QStringLiteral("RPX")}) {
            SCOPED_TRACE(seccion.toStdString());
            QStringList lineas;
            ASSERT_TRUE(gestor.GenerarSeccion(seccion, datos, tablas(), lineas, simple, QStringLiteral("1.2.0"), 3));
            const QString elemento = seccion.startsWith(QLatin1String("RP")) ? QStringLiteral("RP") : seccion;
            QByteArray esperado = cp1252::encode(QLatin1Char('<') + elemento + QStringLiteral(">\r\n"));
            for (const QString& l : lineas)
                esperado += cp1252::encode(l) + "\r\n";
            esperado += cp1252::encode(QStringLiteral("</") + elemento + QStringLiteral(">\r\n"));
            EXPECT_EQ(escribir(seccion, datos, tablas(), simple, QStringLiteral("1.2.0"), 3), esperado);
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Long values go through the writer sixteen characters at a time: markup, characters beyond ASCII
// (in the code page or not, a surrogate pair) and blanks at the edges of those steps and between
// them give the bytes of the text lines all the same.
TEST_F(Seccion, LongValuesAtEveryPositionAreTheTextLinesEncoded)
{
    gestor.booDesarrollo = true;
    const QString base = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");
    QStringList valoresLargos = {base, base.left(15), base.left(16), base.left(17), base.left(32) + QStringLiteral("  ")};
    for (const QString& especial : {QStringLiteral("&"), QStringLiteral("<"), QStringLiteral(">"),
                                    QStringLiteral("Ñ"), QStringLiteral("€"), QStringLiteral("ş"),
                                    QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("'")})
        for (const int en : {0, 1, 7, 8, 15, 16, 17, 31, 32, 47, 62})
            valoresLargos << QString(base).insert(en, especial);
    for (const QString& v : valoresLargos) {
        SCOPED_TRACE(v.toStdString());
        const auto datos = valores({{1, v.toUtf8().constData()}, {3, (v + v).toUtf8().constData()}});
        for (const bool simple : {true, false}) {
            QStringList lineas;
            ASSERT_TRUE(gestor.GenerarSeccion(QStringLiteral("R0"), datos, nullptr, lineas, simple, v, 1));
            QByteArray esperado = "<R0>\r\n";
            for (const QString& l : lineas)
                esperado += cp1252::encode(l) + "\r\n";
            esperado += "</R0>\r\n";
            EXPECT_EQ(escribir(QStringLiteral("R0"), datos, nullptr, simple, v, 1), esperado);
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A section of several megabytes goes to its file in blocks as it is formed: the file holds the
// text lines encoded all the same, after what the file held before. A file that is not open shows
// one box however large the section, and gets nothing.
TEST_F(Seccion, LargeSectionsGoToTheFileInBlocksAsTheTextLines)
{
    gestor.booDesarrollo = true;
    auto ops = kv::Collection::create();
    for (int i = 0; i < 40000; ++i)
        ops->add(valores({{5, i % 3 ? "OPERACIÓN & <COMPRA> AL CONTADO EN METÁLICO" : "B"}, {6, "12345"}}));
    auto t = kv::Collection::create();
    t->add(ops, QStringLiteral("OPS"));
    t->add(kv::Collection::create(), QStringLiteral("INMS"));
    const auto datos = valores({{1, "N"}, {2, "T"}});
    QStringList lineas;
    ASSERT_TRUE(gestor.GenerarSeccion(QStringLiteral("RPX"), datos, t, lineas, false, std::nullopt, 1));
    QByteArray esperado = "YA ESTABA\r\n<RP>\r\n";
    for (const QString& l : lineas)
        esperado += cp1252::encode(l) + "\r\n";
    esperado += "</RP>\r\n";
    ASSERT_GT(esperado.size(), 3 << 20);

    const QString path = dir.file(QStringLiteral("grande.xml"));
    QFile file;
    ASSERT_TRUE(clsGestor_XML::AbrirFichero(path, file));
    file.write("YA ESTABA\r\n");
    gestor.EscribirSeccion(QStringLiteral("RPX"), file, datos, t, false, std::nullopt, 1);
    clsGestor_XML::CerrarFichero(file);
    EXPECT_EQ(kvtest::readAll(path), esperado);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    QFile cerrado(dir.file(QStringLiteral("cerrado.xml")));
    gestor.EscribirSeccion(QStringLiteral("RPX"), cerrado, datos, t, false, std::nullopt, 1);
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_FALSE(QFile::exists(cerrado.fileName()));
}
