// The import end to end offscreen: a file made from the real layouts goes through the import
// wizard (processing, existing records, import) with this program's call-backs into a fresh work
// database; the rows are compared with SQL.
#include "ImportacionFixture.h"

#include "F_IMPORTAR.h"
#include "Screens.h"
#include "core/cp1252.h"
#include "platform/Memory.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace importtest {
namespace {

using recordstest::Rows;

const QString kDec1 = QStringLiteral("87654321X");
const QString kDec2 = QStringLiteral("11223344B");

class ImportacionCompleta : public ImportacionFixture {
protected:
    // The sample: two filers; the first with one party in three lines (grouped: key B, premises,
    // this year) and its two rentals, and a party of key A (alone); a broken line; the second
    // filer with a grouped party and one of another year (alone).
    QStringList muestra()
    {
        return { declarante(kDec1, u("URIBE SOLA MIKEL")),
            declarado(kDec1, u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000")),
            arrendamiento(kDec1, u("12345678Z"), u("PEREZ GARCIA JUAN")),
            declarado(kDec1, u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("250050")),
            arrendamiento(kDec1, u("12345678Z"), u("PEREZ GARCIA JUAN"), u("9876543CD5678E0001ZZ")),
            declarado(kDec1, u("11111111H"), u("GIL LOPEZ ANA"), u("A"), u("300000"), u("0000"), u("48"), QString()),
            u("ESTA LINEA ESTA ROTA"), declarante(kDec2, u("ETXEBERRIA SL")),
            declarado(kDec2, u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("700000")),
            declarado(
                kDec2, u("22222222J"), u("ZUBIA ROMO LEIRE"), u("B"), u("400000"), u("2009"), u("48"), QString()) };
    }
    // One record handed to the importer's storing as a run hands it: the line's map under its
    // entity and, for a party, its filer's map; the storing state carried from call to call and
    // the errors gathered in `m_errores`.
    bool guardar(const kv::CollectionPtr& linea, const QString& entidadLinea, const kv::CollectionPtr& filer = nullptr)
    {
        auto datos = kv::Collection::create();
        datos->add(linea, entidadLinea);
        if (filer)
            datos->add(filer, u("DECLARANTE"));
        return importador.booImportar(gimp::clsRegistroImp::desdeColeccion(*datos), entidadLinea, m_siguiente,
            m_entidad, m_tratado, m_reemplazar, m_importable, m_errores);
    }
    kv::CollectionPtr m_errores = kv::Collection::create();
    const gimp::clsRegistroImp m_siguiente {};
    QString m_entidad;
    bool m_tratado = false;
    bool m_reemplazar = false;
    bool m_importable = true;
    QString fichero(const QStringList& lineas)
    {
        QByteArray bytes;
        for (const QString& l : lineas)
            bytes += cp1252::encode(l) + "\r\n";
        return m_dir.write(QStringLiteral("importar.txt"), bytes);
    }
    // Runs the wizard through its steps; option 0 adds, 1 replaces. The error list's texts.
    QStringList importar(
        const QString& ruta, int opcion, const QString& idioma = QStringLiteral("C"), const QString& fotos = QString())
    {
        auto llamadas = std::make_shared<tercio::clsImportador>();
        llamadas->strIdioma = idioma;
        gimp::clsGesImportacion g;
        g.objAppImportacion = llamadas;
        g.StrFicheroINI = m_dir.file(u("TERCIO_2010.INI"));
        g.strModelo = u("347");
        g.strIdioma = idioma;
        g.strCarpetaTrabajo = m_dir.path();
        const QString lectura = kvtest::buildDir() + u("/bin/TERCIOR10.MDB");
        EXPECT_TRUE(g.booInicializar(lectura));
        EXPECT_TRUE(g.booAgregarFormato(u("GZT2001"), lectura, u("MI_FORMATO_ENTRADA"), u("Declaración"), false));
        gimp::F_IMPORTAR w;
        w.Mostrar(idioma, g);
        w.txt()->setText(ruta);
        w.cmd(1)->click();
        EXPECT_EQ(w.lngPaso(), 1) << cajas();
        if (!fotos.isEmpty())
            kvtest::saveScreen(w, fotos + u("_paso1"));
        w.cmd(1)->click();
        EXPECT_EQ(w.lngPaso(), 2) << cajas();
        existian = w.booExistenEnPrograma;
        if (w.opt(opcion)->isEnabled())
            w.opt(opcion)->setChecked(true);
        w.cmd(1)->click();
        EXPECT_EQ(w.lngPaso(), 3) << cajas();
        if (!fotos.isEmpty())
            kvtest::saveScreen(w, fotos + u("_paso3"));
        QStringList errores;
        for (int i = 0; i < w.lstErrores()->count(); ++i)
            errores << w.lstErrores()->item(i)->text();
        w.cmd(2)->click();
        EXPECT_FALSE(w.booActivo());
        return errores;
    }
    // Everything the import writes, in a stable order.
    Rows estado()
    {
        Rows r = filas(u("SELECT D.NIF_DEC, D.NIF, D.CLAVE_OPER, D.TIPO_OPER, D.IMPORTE_OPER, D.EJ_DEVENGO, "
                         "(SELECT COUNT(*) FROM ARRENDAMIENTO A WHERE A.COD_OPER = D.COD_OPER) FROM DECLARADO D "
                         "ORDER BY D.NIF_DEC, D.NIF, D.COD_OPER"));
        r += filas(u("SELECT 'DEC', NIF, NOM_CONTACTO FROM DECLARANTE ORDER BY NIF"));
        r += filas(u("SELECT 'MARCA', IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR"));
        r += filas(u("SELECT 'ARR', REFERENCIA_CAT, IMPORTE_OPER FROM ARRENDAMIENTO ORDER BY REFERENCIA_CAT"));
        return r;
    }
    static Rows esperado()
    {
        return { { u("11223344B"), u("12345678Z"), u("B"), u("A"), u("7000"), QString(), u("0") },
            { u("11223344B"), u("22222222J"), u("B"), u("N"), u("4000"), u("2009"), u("0") },
            { u("87654321X"), u("11111111H"), u("A"), u("N"), u("3000"), QString(), u("0") },
            { u("87654321X"), u("12345678Z"), u("B"), u("A"), u("3500,5"), QString(), u("2") },
            { u("DEC"), u("11223344B"), u("ANA LOPEZ") }, { u("DEC"), u("87654321X"), u("ANA LOPEZ") },
            { u("MARCA"), u("11223344B") }, { u("MARCA"), u("87654321X") },
            { u("ARR"), u("1234567AB1234C0001XY"), u("1200") }, { u("ARR"), u("9876543CD5678E0001ZZ"), u("1200") } };
    }

    bool existian = false;
};

TEST_F(ImportacionCompleta, SampleFileIntoAFreshDatabaseThenReplaceThenAdd)
{
    const QString ruta = fichero(muestra());
    const QStringList errores = importar(ruta, 1);
    EXPECT_FALSE(existian);
    EXPECT_TRUE(errores.isEmpty()) << errores.join(u("\n")).toStdString();
    const Rows primera = estado();
    EXPECT_EQ(primera, esperado());
    // The broken line, and only it, in the rejected lines.
    const QByteArray log = kvtest::readAll(m_dir.file(u("Importacion.Log")));
    EXPECT_TRUE(log.startsWith("      1  ESTA LINEA ESTA ROTA\r\n")) << log.left(200).toStdString();
    EXPECT_EQ(log.count("\r\n \r\n"), 2);

    // Again, replacing: the same rows; the filers are reported as existing.
    const QStringList reemplazo = importar(ruta, 1);
    EXPECT_TRUE(existian);
    EXPECT_EQ(estado(), primera);
    const QString existe = tercio::strObtenerMensaje(u("PAN"), 9, u("C"));
    EXPECT_EQ(reemplazo, (QStringList { existe + u(" (87654321X)"), existe + u(" (11223344B)") }));

    // Again, adding: every party twice, the filers reported.
    const QStringList agregado = importar(ruta, 0);
    EXPECT_EQ(agregado, reemplazo);
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARADO")), 8);
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM ARRENDAMIENTO")), 4);
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARANTE")), 2);
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM MARCAS_IMPORTACION")), 2);
}

// Each rejected line lists, under its entity's rejection text, why this program rejected it, in
// the program's language: a party or a rental of another filer, a party without any tax id, a
// representative with the placeholder tax id, and a filer without a tax id (which ends the file).
TEST_F(ImportacionCompleta, RejectedLinesSayWhyInTheProgramsLanguage)
{
    const QString ruta = fichero({ declarante(kDec1),
        declarado(kDec2, u("12345678Z"), u("PEREZ GARCIA JUAN"), u("A"), u("300000"), u("0000"), u("48"), QString()),
        declarado(kDec1, QString(), u("SIN NIF SL"), u("A"), u("300000"), u("0000"), u("48"), QString()),
        declarado(kDec1, QString(), u("MENOR IKER"), u("A"), u("300000"), u("0000"), u("48"), QString(),
            u("X0000000T")),
        declarado(kDec1, u("12345678Z"), u("PEREZ GARCIA JUAN")),
        arrendamiento(kDec2, u("12345678Z"), u("PEREZ GARCIA JUAN")), declarante(QString(), u("SIN NIF SA")),
        declarante(kDec2) });
    for (const QString& idioma : { u("C"), u("E") }) {
        SCOPED_TRACE(idioma.toStdString());
        (void)importar(ruta, 0, idioma);
        const QString log = cp1252::decode(kvtest::readAll(m_dir.file(u("Importacion.Log"))));
        const QString ddo = idioma == u("C") ? u("Declarado rechazado") : u("Aitortua baztertua");
        const QString arr = idioma == u("C") ? u("Arrendamiento rechazado") : u("Errentamendua baztertua");
        const QString dec = idioma == u("C") ? u("Declarante rechazado") : u("Aitorpen-egilea baztertua");
        const auto motivo = [&](int n) { return tercio::strObtenerMensaje(u("IMP"), n, idioma); };
        const QString marca = QString(10, QLatin1Char(' ')) + u("* ");
        for (const auto& [entidad, n] : { std::pair { ddo, 5 }, { ddo, 7 }, { ddo, 6 }, { arr, 8 }, { dec, 3 } }) {
            SCOPED_TRACE(n);
            ASSERT_FALSE(motivo(n).isEmpty());
            EXPECT_TRUE(log.contains(marca + entidad + u("\r\n") + marca + motivo(n) + u("\r\n")))
                << log.toStdString();
        }
        // The line after the filer without a tax id is rejected unexamined: six rejected lines.
        EXPECT_TRUE(log.contains(u("\r\n      6  ")));
        EXPECT_EQ(log.count(marca), 12) << log.toStdString();
    }
}

TEST_F(ImportacionCompleta, AFailureInTheMiddleLeavesEveryTableAsBefore)
{
    // Something already stored, which replacing would delete.
    const QString ruta = fichero(muestra());
    (void)importar(ruta, 1);
    const Rows antes = estado();
    // A file of 600 parties of one filer; the 500th stored operation fails.
    QStringList lineas { declarante(kDec1, u("URIBE SOLA MIKEL")) };
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    for (int i = 0; i < 600; ++i) {
        const int numero = 30000000 + i;
        lineas << declarado(kDec1, QString::number(numero) + QLatin1Char(letras[numero % 23]), u("PEREZ GARCIA JUAN"),
            u("A"), QString::number(1000 + i), u("0000"), u("48"), QString());
    }
    ejecutar(u("CREATE TEMP TABLE CUENTA_PRUEBA (N INTEGER); INSERT INTO CUENTA_PRUEBA VALUES (0);"
               "CREATE TEMP TRIGGER FALLO_PRUEBA BEFORE INSERT ON DECLARADO BEGIN "
               "UPDATE CUENTA_PRUEBA SET N = N + 1; "
               "SELECT RAISE(ABORT, 'fallo de prueba') WHERE (SELECT N FROM CUENTA_PRUEBA) >= 500; END;"));
    kvtest::boxes().clear();
    const QStringList errores = importar(fichero(lineas), 1);
    EXPECT_EQ(estado(), antes);
    ASSERT_FALSE(errores.isEmpty());
    EXPECT_TRUE(errores.last().startsWith(u("La importación no se ha completado")))
        << errores.join(u("\n")).toStdString();
    // The run stopped at the 500th party (the counter of the trigger was undone with the rest).
    const int numero = 30000000 + 499;
    const QString quinientos = QString::number(numero) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[numero % 23]);
    bool realizar = false;
    for (const auto& b : kvtest::boxes().boxes())
        realizar = realizar || (b.title == u("Realizar Importación") && b.text.contains(quinientos));
    EXPECT_TRUE(realizar) << cajas();
    EXPECT_EQ(cuenta(u("SELECT N FROM CUENTA_PRUEBA")), 0);
}

TEST_F(ImportacionCompleta, AFewThousandLinesInBasque)
{
    // Two filers with 1,500 parties each (every tenth a broken line), looked at in Basque.
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    QStringList lineas;
    for (const QString& dec : { kDec1, kDec2 }) {
        lineas << declarante(dec);
        for (int i = 0; i < 1500; ++i) {
            const int numero = 40000000 + i;
            if (i % 10 == 9)
                lineas << u("LINEA ROTA %1").arg(i);
            else
                lineas << declarado(dec, QString::number(numero) + QLatin1Char(letras[numero % 23]),
                    u("GARCIA LOPEZ ANE"), i % 3 == 0 ? u("A") : u("B"), QString::number(10000 + i), u("0000"), u("48"),
                    QString());
        }
    }
    const QStringList errores = importar(fichero(lineas), 0, u("E"), u("F_IMPORTAR_miles_eus"));
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARADO")), 2700);
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM MARCAS_IMPORTACION")), 2);
    EXPECT_TRUE(errores.isEmpty()) << errores.join(u("\n")).toStdString();
}

// Of many parties all but the latest are kept packed until a line or the storing looks them up:
// the sample with 300 parties of key A after the grouped party's first line and its first rental
// (so that the party, its rentals with it, is packed before its second line adds to it) stores
// what the sample alone stores, and each of the 300 as it was read.
TEST_F(ImportacionCompleta, PartiesKeptPackedBetweenTheirLinesStoreAsTheSampleAlone)
{
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    QStringList lineas = muestra();
    QStringList relleno;
    Rows esperados;
    for (int i = 0; i < 300; ++i) {
        const int numero = 50000000 + i;
        const QString nif = QString::number(numero) + QLatin1Char(letras[numero % 23]);
        relleno << declarado(kDec1, nif, u("ARANA GOIRI %1").arg(i), u("A"), QString::number(100000 + i), u("0000"),
            u("48"), QString());
        // The amount as stored: hundredths after a comma, without a trailing zero.
        QString importe = QString::number(1000 + i / 100);
        if (i % 100 != 0) {
            QString centimos = QString::number(i % 100).rightJustified(2, u'0');
            if (centimos.endsWith(u'0'))
                centimos.chop(1);
            importe += u',' + centimos;
        }
        esperados << QStringList { nif, u("A"), importe };
    }
    // After the first rental of the grouped party.
    for (int i = 0; i < relleno.size(); ++i)
        lineas.insert(3 + i, relleno[i]);
    const QStringList errores = importar(fichero(lineas), 0);
    EXPECT_TRUE(errores.isEmpty()) << errores.join(u("\n")).toStdString();
    Rows estado = this->estado();
    Rows rellenos;
    for (auto fila = estado.begin(); fila != estado.end();) {
        if (fila->size() > 1 && fila->at(1).startsWith(u("5"))) {
            rellenos << QStringList { fila->at(1), fila->at(2), fila->at(4) };
            fila = estado.erase(fila);
        } else {
            ++fila;
        }
    }
    EXPECT_EQ(estado, esperado());
    EXPECT_EQ(rellenos, esperados);
}

// A large file's import holds its records compactly: through the wizard, its peak memory grows
// by less than four and a half bytes per byte of the file (about three now; the records once held
// several copies of every line: above seven bytes per byte). Run in a process of its own, started afresh, so that the
// peak is this import's alone; under a sanitizer, whose allocator keeps memory of its own, the
// bound is not looked at.
TEST_F(ImportacionCompleta, ALargeFileImportsWithinFourAndAHalfBytesOfMemoryPerByte)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's allocator changes what memory holds";
#else
    if (!platform::resetPeakResidentMemory() || platform::residentMemory() < 0)
        GTEST_SKIP() << "the system does not tell the process's peak memory";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Two filers with 20,000 party lines each: every seventh of key A (alone), every fifth
            // a repeat of the party before it (grouped), one party in ten with a rental line.
            static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
            const QString ruta = m_dir.file(u("grande.txt"));
            int personas = 0;
            {
                QFile f(ruta);
                if (!f.open(QIODevice::WriteOnly))
                    std::exit(2);
                const auto escribir = [&](const QString& l) { f.write(cp1252::encode(l) + "\r\n"); };
                for (const QString& dec : { kDec1, kDec2 }) {
                    escribir(declarante(dec));
                    for (int i = 0; i < 20000; ++i) {
                        const bool solo = i % 7 == 6;
                        const bool repite = !solo && i % 5 == 4;
                        if (!repite)
                            ++personas;
                        const int numero = 40000000 + personas;
                        const QString nif = QString::number(numero) + QLatin1Char(letras[numero % 23]);
                        const QString nombre = u("GOIRI ARANA %1").arg(personas);
                        escribir(declarado(dec, nif, nombre, solo ? u("A") : u("B"), QString::number(10000 + i),
                            u("0000"), u("48"), solo ? QString() : u("X")));
                        if (!solo && !repite && personas % 10 == 3)
                            escribir(arrendamiento(dec, nif, nombre,
                                u("1234567AB1234C%1XY").arg(personas % 10000, 4, 10, QLatin1Char('0'))));
                    }
                }
            }
            const double tamano = static_cast<double>(QFileInfo(ruta).size());
            (void)platform::resetPeakResidentMemory();
            const double antes = static_cast<double>(platform::residentMemory());
            const QStringList errores = importar(ruta, 0);
            const double crecido = static_cast<double>(platform::peakResidentMemory()) - antes;
            std::fprintf(stderr, "file %.1f MB, peak grew %.1f MB, %.2f bytes per byte\n", tamano / 1048576.0,
                crecido / 1048576.0, crecido / tamano);
            if (tamano < 15e6 || !errores.isEmpty() || cuenta(u("SELECT COUNT(*) FROM MARCAS_IMPORTACION")) != 2)
                std::exit(3);
            std::exit(crecido < 4.5 * tamano && !::testing::Test::HasFailure() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}

TEST_F(ImportacionCompleta, APartyWithoutValidatedInstanceIsReportedNotStored)
{
    const auto lineas = procesar({ declarante(kDec1), declarado(kDec1, u("12345678Z"), u("PEREZ GARCIA JUAN")) });
    ASSERT_EQ(lineas.size(), 2u);
    importador.AntesDeImportar();
    EXPECT_TRUE(guardar(lineas[0].mac, u("DECLARANTE")));
    // The party's line lost the key validation gave it.
    lineas[1].mac->set(tercio::kClaveDeclaradoValidado, u("NO-EXISTE"));
    EXPECT_FALSE(guardar(lineas[1].mac, u("DECLARADO"), lineas[0].mac));
    importador.DespuesDeImportar(true);
    ASSERT_EQ(m_errores->count(), 1);
    EXPECT_EQ(m_errores->text(1), tercio::strObtenerMensaje(u("IMP"), 2, u("C")) + u(" (12345678Z)"));
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARADO")), 0);
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARANTE")), 1);
    EXPECT_FALSE(tercio::gobjBDEscritura->Dtb()->inTransaction());
}

// Storing finds a party in the current filer's validated parties, kept from one party to the
// next: a change of the validated filers, of the filer's parties collection or of the current
// filer is seen as a fresh lookup sees it; a party missing there is reported, never stored.
TEST_F(ImportacionCompleta, ValidatedPartiesAreFoundAfreshWhenTheValidatedFilersChange)
{
    const auto lineas = procesar({ declarante(kDec1), declarado(kDec1, u("12345678Z"), u("PEREZ GARCIA JUAN"), u("A")),
        declarado(kDec1, u("11111111H"), u("GIL LOPEZ ANA"), u("A")),
        declarado(kDec1, u("22222222J"), u("ZUBIA ROMO LEIRE"), u("A")), declarante(kDec2),
        declarado(kDec2, u("33333333P"), u("SOLA URIBE IKER"), u("A")) });
    ASSERT_EQ(lineas.size(), 6u);
    const kv::CollectionPtr validados = importador.colDeclarantesValidados();
    const kv::CollectionPtr filer1 = validados->collection(kDec1);
    ASSERT_TRUE(filer1 && filer1->contains(u("DECLARADOS")));
    const kv::CollectionPtr partes1 = filer1->collection(u("DECLARADOS"));
    ASSERT_EQ(partes1->count(), 3);
    importador.AntesDeImportar();
    const auto importar = [&](const Linea& l, const Linea& filer) {
        return guardar(l.mac, l.entidad, &l != &filer ? filer.mac : nullptr);
    };
    EXPECT_TRUE(importar(lineas[0], lineas[0]));
    EXPECT_TRUE(importar(lineas[1], lineas[0]));
    // The filer's parties replaced by a collection without the second party: reported.
    auto sinSegunda = kv::Collection::create();
    sinSegunda->add(partes1->item(1), partes1->keyAt(1));
    sinSegunda->add(partes1->item(3), partes1->keyAt(3));
    filer1->set(u("DECLARADOS"), sinSegunda);
    EXPECT_FALSE(importar(lineas[2], lineas[0]));
    // Another instance of the filer put in the validated filers, without the third party either.
    auto soloPrimera = kv::Collection::create();
    soloPrimera->add(partes1->item(1), partes1->keyAt(1));
    const kv::CollectionPtr otro = kv::Collection::create();
    otro->add(soloPrimera, u("DECLARADOS"));
    validados->remove(kDec1);
    validados->add(otro, kDec1);
    EXPECT_FALSE(importar(lineas[3], lineas[0]));
    // The next filer's party is found among its own parties.
    EXPECT_TRUE(importar(lineas[4], lineas[4]));
    EXPECT_TRUE(importar(lineas[5], lineas[4]));
    importador.DespuesDeImportar(true);
    ASSERT_EQ(m_errores->count(), 2);
    EXPECT_EQ(m_errores->text(1), tercio::strObtenerMensaje(u("IMP"), 2, u("C")) + u(" (11111111H)"));
    EXPECT_EQ(m_errores->text(2), tercio::strObtenerMensaje(u("IMP"), 2, u("C")) + u(" (22222222J)"));
    EXPECT_EQ(filas(u("SELECT NIF_DEC, NIF FROM DECLARADO ORDER BY COD_OPER")),
        (Rows { { kDec1, u("12345678Z") }, { kDec2, u("33333333P") } }));
}

} // namespace
} // namespace importtest
