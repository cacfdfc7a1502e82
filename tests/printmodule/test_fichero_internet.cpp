// The electronic filing file reads the data file's records in place: every value is what the
// engine extracts for the field, trimmed, and the envelope is byte for byte the one written from
// a value collection per record.
#include "PrintModuleFixtures.h"
#include "ClsFormato.h"
#include "ComprobadorDatos.h"
#include "FicheroInternet.h"
#include "TablaLineas.h"
#include "clsGestor_XML.h"
#include "core/vb.h"

using namespace pmtest;

namespace {

QDateTime momento()
{
    return QDateTime(QDate(2011, 2, 3), QTime(10, 11, 12));
}

// The envelope as the module wrote it with a value collection for every record: the submitter's
// declaration, then one per filer with its parties and rentals as tables of value collections.
QByteArray sobreConColecciones(Constructor& c, const kvm::ComprobadorDatos& datos, const kvtest::TempDir& dir)
{
    gxml::clsGestor_XML gestor;
    gestor.lngMaxDeclaraciones = kvm::FicheroInternet::kMaxDeclaraciones;
    gestor.lngMaxTamano = kvm::FicheroInternet::kMaxTamano;
    gestor.strZELNET = dir.file("colecciones/ZELNET.TXT");
    gestor.ahora = momento;
    EXPECT_TRUE(gestor.booCargarFormato(c.db, QStringLiteral("MI_FORMATO_XML")));
    const auto valores = [&](const QString& linea, kv::Collection& destino) {
        const QString formato = c.motor.strFormato(linea);
        const auto f = c.motor.colFormatos().item(formato).toObjectAs<gfic::ClsFormato>();
        for (const kv::Variant& v : f->colCampos())
            if (const auto campo = v.toObjectAs<gfic::ClsCampo>(); campo && campo->lngContador() != 0)
                destino.add(vb::Trim(campo->strExtraerValor(linea, 0)), kv::key(static_cast<long long>(campo->lngContador())));
        return formato;
    };
    const auto identificacion = [](kv::Collection& d, const QString& nif, const QString& nombre, const char* tipo) {
        d.add(nif, kv::key(5201));
        d.add(nombre, kv::key(5202));
        d.add(QString::fromLatin1(tipo), kv::key(5203));
    };
    int declaraciones = 0;
    if (!datos.lineasPresentador().isEmpty()) {
        auto d = kv::Collection::create();
        auto registros = kv::Collection::create();
        for (const QString& linea : datos.lineasPresentador()) {
            valores(linea, *d);
            registros->add(linea);
        }
        identificacion(*d, vb::CStr(d->item(kv::key(4))), vb::CStr(d->item(kv::key(5))), "P");
        gestor.strNomRegistroP = QStringLiteral("RPP");
        gestor.AddDeclaracion(d, kv::Collection::create(), registros, true, QString());
        ++declaraciones;
    }
    gestor.strNomRegistroP = QStringLiteral("RPD");
    for (const kvm::Declaracion& decl : datos.declaraciones()) {
        auto d = kv::Collection::create();
        auto declarados = kv::Collection::create();
        auto inmuebles = kv::Collection::create();
        auto registros = kv::Collection::create();
        for (const QString& linea : decl.lineas) {
            registros->add(linea);
            if (linea.startsWith(QLatin1Char('1')) || linea.startsWith(QLatin1Char('8'))) {
                valores(linea, *d);
                continue;
            }
            auto registro = kv::Collection::create();
            (valores(linea, *registro) == QLatin1String("3") ? inmuebles : declarados)->add(registro);
        }
        identificacion(*d, decl.nif, decl.nombre, "D");
        auto tablas = kv::Collection::create();
        tablas->add(declarados, QStringLiteral("DECLARADOS"));
        tablas->add(inmuebles, QStringLiteral("INMUEBLES"));
        gestor.AddDeclaracion(d, tablas, registros, false, QString());
        ++declaraciones;
    }
    QDir().mkpath(dir.file("colecciones"));
    EXPECT_TRUE(gestor.booGenerarFichero(dir.file("colecciones/2010A00cE000001.347"), kv::Collection::create(), false,
                                         declaraciones, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                         true));
    return kvtest::readAll(gestor.strZELNET);
}

} // namespace

TEST(FicheroInternet, CountedFieldsReadAsTheEngineExtractsThem)
{
    Constructor c;
    QStringList lineas = fichero(c, {{"A48765432", {150075, -2500}, {125000}, QStringLiteral("  GARCÍA & HIJOS  ")},
                                     {"B20987654", {1}, {}}});
    // Lines shorter than their layout, and longer.
    lineas << lineas[4].left(40) << lineas[4].left(1) << QString() << lineas[5] + QStringLiteral("   EXTRA  ");
    int comparados = 0;
    for (const kv::Variant& v : c.motor.colFormatos()) {
        const auto formato = v.toObjectAs<gfic::ClsFormato>();
        const kvm::CamposContados campos(formato.get());
        ASSERT_FALSE(campos.campos().empty()) << formato->strNombre().toStdString();
        for (const QString& linea : lineas) {
            QString retenido;
            for (const auto& campo : campos.campos()) {
                SCOPED_TRACE(formato->strNombre().toStdString() + " " + std::to_string(campo.contador) + " of '" +
                             linea.left(30).toStdString() + "'");
                EXPECT_EQ(kvm::CamposContados::valor(campo, linea, retenido).toString(),
                          vb::Trim(campo.campo->strExtraerValor(linea, 0)));
                EXPECT_EQ(campos.buscar(campo.contador), &campo);
                ++comparados;
            }
        }
        EXPECT_EQ(campos.buscar(0), nullptr);
        EXPECT_EQ(campos.buscar(99999), nullptr);
    }
    EXPECT_GT(comparados, 100);

    // A table of lines answers by record and counter, and not past its records.
    kvm::TablaLineas tabla;
    QString formato2 = c.motor.strFormato(lineas[4]);
    const kvm::CamposContados campos2(c.motor.colFormatos().item(formato2).toObjectAs<gfic::ClsFormato>().get());
    tabla.anadir(lineas[4], campos2);
    QStringView valor;
    ASSERT_TRUE(tabla.booValor(1, 212, valor));
    EXPECT_EQ(valor.toString(), vb::Trim(c.motor.strFTO_ExtraerCampo(lineas[4], QStringLiteral("IMPORTE_OPER"), QString(), 0, formato2)));
    EXPECT_FALSE(tabla.booValor(1, 99999, valor));
    EXPECT_FALSE(tabla.booValor(2, 212, valor));
    EXPECT_FALSE(tabla.booValor(0, 212, valor));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(FicheroInternet, EnvelopeIsTheOneWrittenFromValueCollections)
{
    Constructor c;
    kvtest::TempDir dir;
    struct Caso {
        const char* nombre;
        std::vector<Declarante> declarantes;
    };
    const std::vector<Caso> casos = {
        {"individual", {{"A48765432", {150075, -2500}, {125000}, QStringLiteral("GARCÍA & HIJOS <S.L.>")}}},
        {"collective",
         {{"A48765432", {150075}, {125000, 99}, QStringLiteral("PEÑA 'Ñ' & CÍA")},
          {"B20987654", {987654321, 5, 7}, {}, {}, true},
          {"12345678Z", {1, 2, 3}, {4}}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        kvm::ComprobadorDatos datos(c.motor);
        ASSERT_TRUE(datos.booComprobarLineas(fichero(c, caso.declarantes)));
        QDir().mkpath(dir.file("vistas"));
        kvm::FicheroInternet xml(c.motor, c.db);
        xml.ahora = momento;
        xml.strZELNET = dir.file("ZELNET.TXT");
        QString motivo;
        ASSERT_TRUE(xml.booGenerar(datos, dir.file("vistas/2010A00cE000001.347"), motivo)) << motivo.toStdString();
        const QByteArray sobre = kvtest::readAll(xml.strZELNET);
        ASSERT_FALSE(sobre.isEmpty());
        EXPECT_EQ(sobre, sobreConColecciones(c, datos, dir));
        EXPECT_TRUE(sobre.contains(cp1252::encode(QStringLiteral("&amp;"))));
        EXPECT_TRUE(sobre.contains(" />\r\n")) << "blank values give empty elements";
        EXPECT_TRUE(sobre.contains(xml.strHash().toLatin1()));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Ten thousand parties each near the field's largest amount add up past 64 bits: that is one error
// of the file at the record where the total stops fitting, not a wrapped total compared.
TEST(FicheroInternet, AmountsThatAddUpPastAnyTotalAreOneClearError)
{
    Constructor c;
    const qint64 casiMaximo = 999999999999999;
    for (const bool inmuebles : {false, true}) {
        SCOPED_TRACE(inmuebles ? "rentals" : "parties");
        Declarante d{QStringLiteral("A48765432"), {}, {}};
        (inmuebles ? d.inmuebles : d.declarados).assign(10000, casiMaximo);
        if (inmuebles)
            d.declarados = {1};
        kvm::ComprobadorDatos datos(c.motor);
        EXPECT_FALSE(datos.booComprobarLineas(fichero(c, {d})));
        ASSERT_EQ(datos.problemas().size(), 1u);
        const kvm::Problema& p = datos.problemas().front();
        EXPECT_EQ(p.codigo, QStringLiteral("312"));
        EXPECT_TRUE(p.argumentos.join(' ').contains(QStringLiteral("no cabe"))) << p.argumentos.join(' ').toStdString();
        // The total stops fitting at the 9,224th amount: records 1 and 8 come first.
        EXPECT_EQ(p.argumentos.value(0), QString::number(2 + 9224 + (inmuebles ? 1 : 0)));
    }
}

// The check reads a file in blocks of 4 MB: lines that straddle a block, a carriage return at the
// end of one block with its line feed at the start of the next, bare line feeds and a last line
// without its end give the lines they are, as reading the whole file would.
TEST(FicheroInternet, AFileReadFromDiskGivesTheLinesItHolds)
{
    Constructor c;
    kvtest::TempDir dir;
    Declarante d{QStringLiteral("A48765432"), {}, {}};
    d.declarados.assign(8400, 1000);
    // A blank first line of 93 characters puts the carriage return of the 8,355th record on the
    // last byte of the first block.
    const QStringList lineas = QStringList{QString(93, QLatin1Char(' '))} + fichero(c, {d});
    for (const auto& [fin, ultimo] : {std::pair{"\r\n", true}, {"\n", true}, {"\r\n", false}}) {
        SCOPED_TRACE(std::string(fin == std::string("\n") ? "LF" : "CRLF") + (ultimo ? "" : ", last without"));
        QByteArray bytes;
        for (qsizetype i = 0; i < lineas.size(); ++i)
            bytes += cp1252::encode(lineas.at(i)) + (ultimo || i + 1 < lineas.size() ? QByteArray(fin) : QByteArray());
        ASSERT_GT(bytes.size(), 4 << 20);
        if (QByteArray(fin) == "\r\n" && ultimo) {
            ASSERT_EQ(bytes.mid((4 << 20) - 1, 2), QByteArray("\r\n"));
        }
        kvm::ComprobadorDatos leido(c.motor), dado(c.motor);
        EXPECT_TRUE(leido.booComprobar(dir.write("datos.txt", bytes)));
        EXPECT_TRUE(dado.booComprobarLineas(lineas));
        ASSERT_EQ(leido.declaraciones().size(), 1u);
        EXPECT_EQ(leido.declaraciones().front().lineas, dado.declaraciones().front().lineas);
        EXPECT_EQ(leido.declaraciones().front().declarados, 8400);
        EXPECT_TRUE(leido.problemas().empty());
    }
}
