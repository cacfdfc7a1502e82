// The electronic filing file reads the data file's records in place: every value is what the
// engine extracts for the field, trimmed, and the envelope is byte for byte the one written from
// a value collection per record.
#include "PrintModuleFixtures.h"
#include "ClsFormato.h"
#include "ComprobadorDatos.h"
#include "FicheroInternet.h"
#include "TablaLineas.h"
#include "clsGestor_XML.h"
#include "clsInspectorFicheros.h"
#include "core/cp1252.h"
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
    // Read with a held text of the caller's own, as threads read it: the same answers; and only
    // a table whose fields all lie at fixed places is read so.
    QString propio;
    QStringView concurrente;
    ASSERT_TRUE(tabla.booValorConcurrente(1, 212, concurrente, propio));
    ASSERT_TRUE(tabla.booValor(1, 212, valor));
    EXPECT_EQ(concurrente.toString(), valor.toString());
    EXPECT_FALSE(tabla.booValorConcurrente(2, 212, concurrente, propio));
    EXPECT_TRUE(campos2.todosFijos());
    EXPECT_TRUE(tabla.booLecturaConcurrente());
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
        const QStringList lineas = fichero(c, caso.declarantes);
        ASSERT_TRUE(datos.booComprobarLineas(lineas));
        QDir().mkpath(dir.file("vistas"));
        kvm::FicheroInternet xml(c.motor, c.db);
        xml.ahora = momento;
        xml.strZELNET = dir.file("ZELNET.TXT");
        QString motivo;
        ASSERT_TRUE(xml.booGenerar(datos, dir.file("vistas/2010A00cE000001.347"), motivo)) << motivo.toStdString();
        const QByteArray sobre = kvtest::readAll(xml.strZELNET);
        ASSERT_FALSE(sobre.isEmpty());
        EXPECT_EQ(sobre, sobreConColecciones(c, datos, dir));
        // Names with "&", "<" and ">" are written as they are: every SUBREG value is its data-file
        // line byte for byte.
        EXPECT_FALSE(sobre.contains("&amp;"));
        EXPECT_FALSE(sobre.contains("&lt;"));
        for (const QString& linea : lineas)
            EXPECT_TRUE(sobre.contains("'>" + cp1252::encode(linea) + "</SUBREG>\r\n")) << linea.toStdString();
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

namespace {

// The inspector's count as its reading of the file always gave it: each line up to its line feed,
// its line ends removed, decoded, upper-cased and trimmed before the tests.
struct Cuenta {
    bool ok = false;
    long registros = 0;
    bool operator==(const Cuenta&) const = default;
    friend void PrintTo(const Cuenta& c, std::ostream* os) { *os << (c.ok ? "ok, " : "refused, ") << c.registros; }
};
Cuenta cuentaLeida(const QByteArray& bytes, const pm::clsInspectorFicheros& reglas, const QStringList& ignorables,
                   const QStringList& excluyentes, long maximo)
{
    Cuenta c;
    bool excluido = false;
    for (qsizetype desde = 0; desde < bytes.size();) {
        const qsizetype fin = bytes.indexOf('\n', desde);
        QByteArray linea = bytes.mid(desde, fin < 0 ? -1 : fin + 1 - desde);
        desde = fin < 0 ? bytes.size() : fin + 1;
        while (linea.endsWith('\n') || linea.endsWith('\r'))
            linea.chop(1);
        const QString t = vb::Trim(vb::UCase(cp1252::decode(linea)));
        if (reglas.booIgnorarRegistrosEnBlanco && t.isEmpty())
            continue;
        if (pm::clsInspectorFicheros::booTipoEnLista(t, excluyentes)) {
            excluido = true;
            break;
        }
        if (pm::clsInspectorFicheros::booTipoEnLista(t, ignorables))
            continue;
        ++c.registros;
        if (c.registros == 1 && !reglas.strPrimerRegistroEsperado.isEmpty() &&
            !pm::clsInspectorFicheros::booTipoEnLista(t, {reglas.strPrimerRegistroEsperado}))
            excluido = true;
        if (excluido || (maximo > 0 && c.registros >= maximo))
            break;
    }
    c.ok = !excluido;
    return c;
}

} // namespace

// The H mark from the lines the check read is the file's own: line ends of every kind, blank and
// near-blank lines, characters a type is not told from at a glance (a tab, a no-break space, a
// NUL, a lower-case or accented letter), a last line with and without its end; and the file's own
// reading, under the mark's rules and others (letters, blank lines counted, longer or empty
// types), counts as it always did.
TEST(InspectorFicheros, TheCheckedLinesCountAsTheFileRead)
{
    Constructor c;
    kvtest::TempDir dir;
    static constexpr char conNulos[] = "1\0\r\n\0" "2\r\n2\r\n2\r\n";
    const QByteArray casos[] = {
        "1A\r\n2B\r\n2C\r\n2D\r\n",
        "1A\r\r\n2B\r\r\r\n2C\n2D",
        "\r\n\r\r\n   \r\n1A\r\n8X\r\n6Y\r\n2B\r\n2C\r\n2D\r\n",
        "\t1A\r\n2B\r\n2C\r\n2D\r\n",
        " 1A\r\n 2B\r\n2C\r\n  2D  \r\n",
        "\xA0" "1A\r\n2B\r\n2C\r\n2D\r\n",
        "1A\r\n2B\r\n0C\r\n2D\r\n2E\r\n",
        "1A\r\n\r2B\r\n\r\r\n2C\r\n2D\r\n",
        "1A\n\n\n2B\n2C\n2D\n\n",
        "a1\r\nb2\r\nC3\r\nA4\r\nc5\r\n1\r\n",
        "",
        "\r",
        QByteArray(conNulos, sizeof conNulos - 1),
        "\x9a" "1\r\n1\r\n\xe9" "2\r\n2\r\n2\r\n",
        "8X\r\n1A\r\n2B\r\n6Y\r\n2C\r\n2D",
    };
    // The H mark's own rules, and others with letters, blanks counted and types of other lengths.
    struct Reglas {
        const char* nombre;
        bool blancos;
        const char* primero;
        QStringList ignorables, excluyentes;
    };
    const Reglas reglas[] = {
        {"H", true, "1", {"6", "8"}, {"0"}},
        {"letters", false, "A", {"b"}, {" c "}},
        {"blank lines count", false, "", {"A"}, {}},
        {"longer types", true, "1", {"2B", "8"}, {"0"}},
        {"an empty type", true, "", {""}, {"0"}},
    };
    for (const QByteArray& bytes : casos) {
        SCOPED_TRACE(bytes.toPercentEncoding().toStdString());
        const QString ruta = dir.write(QStringLiteral("datos.txt"), bytes);
        kvm::ComprobadorDatos comprobador(c.motor);
        comprobador.booComprobar(ruta);
        for (long tope : {0L, 1L, 2L, 3L}) {
            pm::clsInspectorFicheros h;
            h.booIgnorarRegistrosEnBlanco = true;
            h.strPrimerRegistroEsperado = QStringLiteral("1");
            const Cuenta esperada = cuentaLeida(bytes, h, {"6", "8"}, {"0"}, tope > 0 ? tope + 1 : 50001);
            const bool marca = esperada.ok && esperada.registros > (tope > 0 ? tope : 50000);
            pm::clsInspectorFicheros porFichero, porLineas;
            EXPECT_EQ(porFichero.booCalculoGeneral_MarcaH(ruta, tope), marca) << tope;
            EXPECT_EQ(porFichero.lngRegistrosProcesados(), esperada.registros) << tope;
            EXPECT_EQ(porLineas.booCalculoGeneral_MarcaH(comprobador.lineas(), tope), marca) << tope;
            EXPECT_EQ(porLineas.lngRegistrosProcesados(), esperada.registros) << tope;
        }
        for (const Reglas& r : reglas) {
            for (long maximo : {0L, 2L}) {
                pm::clsInspectorFicheros i;
                i.booIgnorarRegistrosEnBlanco = r.blancos;
                i.strPrimerRegistroEsperado = QString::fromLatin1(r.primero);
                for (const QString& t : r.ignorables)
                    i.AgregarTipoRegistroIgnorable(t);
                for (const QString& t : r.excluyentes)
                    i.AgregarTipoRegistroExcluyente(t);
                QStringList ignorables, excluyentes;
                for (const QString& t : r.ignorables)
                    if (const QString u = vb::UCase(vb::Trim(t)); !ignorables.contains(u))
                        ignorables << u;
                for (const QString& t : r.excluyentes)
                    if (const QString u = vb::UCase(vb::Trim(t)); !excluyentes.contains(u))
                        excluyentes << u;
                const Cuenta fichero{i.booProcesarFichero(ruta, maximo), i.lngRegistrosProcesados()};
                EXPECT_EQ(fichero, cuentaLeida(bytes, i, ignorables, excluyentes, maximo)) << r.nombre << " " << maximo;
            }
        }
    }
    kvtest::boxes().clear();
}
