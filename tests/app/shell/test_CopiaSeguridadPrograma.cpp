// The main window's backup and restore commands with the backup library installed: save, change
// the data, restore, with the choosers and the content report answered as a user would.
#include "CopiaSeguridadPrograma.h"
#include "F_GUARDAR.h"
#include "F_INFORME_CS.h"
#include "ArbolCarpetas.h"
#include "BDEscritura.h"
#include "CopiaHecha.h"
#include "clsGestorCopiaSeguridad.h"
#include "ProgramaFixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace shelltest {
namespace {

// Runs the installed backup library behind the main window's menu and compares the database and
// the folders before and after. SetUp sends the library's modal dialogs to responder(), which
// points the chooser at a temporary folder and clicks a button, so a command runs through
// unattended. The tests make a copy or build one by hand, change the data or the copy, and
// restore. A restore that succeeds must bring back the saved rows; a refused one must leave the
// database as it was, with no restore folder behind.
QString panCopia(int numero) { return tercio::strObtenerMensaje(QStringLiteral("PAN"), numero, QStringLiteral("C")); }

// The tables that contenido() compares. A change in a table that is not listed here would go
// unnoticed by the row comparisons.
const QStringList kTablas { QStringLiteral("PERSONAS"), QStringLiteral("PRESENTADOR"), QStringLiteral("DECLARANTE"),
    QStringLiteral("DECLARADO"), QStringLiteral("ARRENDAMIENTO"), QStringLiteral("MARCAS_IMPORTACION"),
    QStringLiteral("T_DESTINOS"), QStringLiteral("T_VERSION"), QStringLiteral("RESUMEN_CONFIGURACION") };

// Every table's rows of a database file, as text.
QStringList contenido(const QString& ruta)
{
    QStringList out;
    // Opens the file by path and not through the program's connection, so the same function serves
    // for the write database and for a file in "_bak".
    const dao::DatabasePtr db = dao::Database::open(ruta, false, true);
    for (const QString& t : kTablas) {
        // Sorting by the first column keeps the comparison from depending on the order in which
        // rows were stored.
        const dao::RecordsetPtr rs = db->openRecordset(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY 1"));
        for (; !rs->eof(); rs->moveNext()) {
            // Each row starts with its table's name, so equal values in two tables give different
            // lines.
            QStringList fila { t };
            for (int i = 0; i < rs->fieldCount(); ++i)
                fila.append(dao::textOf(rs->value(i)));
            out.append(fila.join(QLatin1Char('|')));
        }
    }
    return out;
}

class CopiaPrograma : public ProgramaFixture {
protected:
    void SetUp() override
    {
        ProgramaFixture::SetUp();
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n");
        ASSERT_NE(arrancar(), nullptr);
        kvtest::boxes().clear();
        tercio::InstalarCopiaSeguridad();
        // The hook is global and captures this fixture, so it must be replaced before the fixture
        // is destroyed.
        gcs::gfnMostrarModal() = [this](QDialog& d) { return responder(d); };
    }
    void TearDown() override
    {
        // Puts back ordinary modal execution and empties the other hooks before the base class
        // tears down, so a later test cannot call into this fixture or into a finished test's
        // locals.
        gcs::gfnMostrarModal() = [](QDialog& d) { return d.exec(); };
        gcs::gfnInformeMostrado() = nullptr;
        tercio::componentes().crearGestorCopiaSeguridad = nullptr;
        ProgramaFixture::TearDown();
    }

    // Answers a chooser as a user does: looks at the places, types a name or picks a file.
    int responder(QDialog& d)
    {
        // The dialog is shown, not executed: the clicks below finish it without a nested event
        // loop, and its result is read at the end.
        d.show();
        ++dialogos;
        if (auto* g = qobject_cast<gcs::F_GUARDAR*>(&d)) {
            // The places and the starting folder are noted before booAbrir() moves the chooser, so
            // they are what the user would see first.
            lugares = g->Carpeta()->Unidad()->count();
            carpetaInicial = g->Carpeta()->strRuta();
            if (!cancelarDialogo) {
                g->Carpeta()->booAbrir(carpetaCopias.path());
                g->txtArchivo()->setText(QStringLiteral("copia"));
            }
            // Button 0 accepts and button 1 cancels, in both choosers.
            g->Cmd(cancelarDialogo ? 1 : 0)->click();
        } else if (auto* e = qobject_cast<gcs::F_ELEGIR*>(&d)) {
            carpetaInicial = e->Carpeta()->strRuta();
            e->Carpeta()->booAbrir(carpetaCopias.path());
            QListView* lista = e->Archivo();
            QElapsedTimer t;
            t.start();
            // The model fills in a folder in the background, so its rows appear only as events are
            // processed. The limit of 5000 ms keeps an empty folder from hanging the test; the
            // index is then invalid and nothing is picked.
            while (lista->model()->rowCount(lista->rootIndex()) == 0 && t.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            const QModelIndex primera = lista->model()->index(0, 0, lista->rootIndex());
            if (!cancelarDialogo && primera.isValid()) {
                lista->setCurrentIndex(primera);
                // Setting the current index does not emit clicked(), so the signal is emitted by
                // hand, as a mouse click would.
                emit lista->clicked(primera);
            }
            e->Cmd(cancelarDialogo ? 1 : 0)->click();
        }
        return d.result();
    }

    void pulsar(const QString& menu) { mdi->menu(menu, 0)->trigger(); }
    QString bd() const { return datos() + QStringLiteral("/TERCIOW10.MDB"); }
    QStringList bak() const { return QDir(datos() + QStringLiteral("/_bak")).entryList(QDir::Files); }
    // Restore folders left in the work folder.
    QStringList restos() const
    {
        // QDir leaves hidden and system entries out unless asked, and a leftover folder of that
        // kind would pass unseen.
        return QDir(datos()).entryList({ QStringLiteral("_TmpCs*") }, QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // A copy in the program's layout, without the digest trailer, of the members given.
    void copiaHecha(const QString& nombre, const QList<QPair<QString, QByteArray>>& miembros)
    {
        QList<kvtest::MiembroCopia> hechos;
        for (const auto& [fichero, contenido] : miembros)
            hechos.append({ QString(), fichero, contenido });
        carpetaCopias.write(nombre, kvtest::copiaHecha(hechos));
    }

    void declaracion(const QString& nif, const QString& nombre)
    {
        auto db = tercio::gobjBDEscritura->Dtb();
        // The person is stored before the filer that carries the same NIF.
        db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '%2')").arg(nif, nombre));
        db->execute(QStringLiteral("INSERT INTO DECLARANTE (NIF) VALUES ('%1')").arg(nif));
    }

    kvtest::TempDir carpetaCopias;
    int dialogos = 0;
    int lugares = 0;
    bool cancelarDialogo = false;
    QString carpetaInicial;
};

TEST_F(CopiaPrograma, GuardarCambiarYRestaurarDevuelveLasFilasGuardadasYGuardaLasAnterioresEnBak)
{
    declaracion(QStringLiteral("B00000001"), QStringLiteral("PRIMERO SL"));
    tercio::gobjBDEscritura->Dtb()->execute(
        QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', 'B00000001')"));
    pulsar(QStringLiteral("MnuHacerCopia"));
    // The message shows the resolved path, which differs from the temporary folder's own if that
    // goes through a symbolic link. The name typed was "copia"; the program adds the extension.
    const QString copia = QFileInfo(carpetaCopias.path()).canonicalFilePath() + QStringLiteral("/copia.ZEL");
    ASSERT_EQ(kvtest::boxLines(), QStringList { mdi->windowTitle() + QLatin1Char('|') + panCopia(27) + QLatin1Char(' ') + copia });
    EXPECT_EQ(carpetaInicial, QFileInfo(datos()).canonicalFilePath());
    EXPECT_GE(lugares, 3);
    ASSERT_TRUE(QFile::exists(copia));
    ASSERT_TRUE(tercio::gobjBDEscritura->Dtb());
    // Taken after the backup has reopened the database and before any change, so it is what the
    // copy should bring back.
    const QStringList guardado = contenido(bd());

    // The user goes on working, then restores the copy: report accepted.
    declaracion(QStringLiteral("B00000002"), QStringLiteral("SEGUNDO SA"));
    tercio::gobjBDEscritura->Dtb()->execute(QStringLiteral("DELETE FROM PRESENTADOR"));
    const QStringList cambiado = contenido(bd());
    // Guards the test itself: if the changes had not reached the file, the later comparison with
    // the saved rows would prove nothing.
    ASSERT_NE(cambiado, guardado);
    kvtest::boxes().clear();
    QStringList filasInforme;
    gcs::gfnInformeMostrado() = [&](gcs::F_INFORME_CS& f) {
        // The collection counts from 1, so the loop runs up to and including count(). Field 1 of a
        // row is the NIF.
        for (int i = 1; i <= f.colFilas().count(); ++i)
            filasInforme.append(f.colFilas().collection(i)->text(1));
        // The answer is queued before the click, because the click brings up the question that
        // consumes it.
        kvtest::boxes().pushAnswer(platform::vbYes);
        f.Cmd(0)->click();
    };
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    EXPECT_EQ(filasInforme, QStringList { QStringLiteral("B00000001") });
    // The question answered above and the final message 29 make two boxes.
    ASSERT_EQ(kvtest::boxes().count(), 2) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(kvtest::boxes().last().text, panCopia(29));
    EXPECT_TRUE(tercio::gobjBDEscritura->Dtb());
    EXPECT_EQ(contenido(bd()), guardado);
    // The database as it was before the restore is kept in "_bak".
    ASSERT_EQ(bak(), QStringList { QStringLiteral("TERCIOW101.BAK") });
    // The file in "_bak" holds the changed rows, not the saved ones: it was taken just before the
    // restore replaced them.
    EXPECT_EQ(contenido(datos() + QStringLiteral("/_bak/TERCIOW101.BAK")), cambiado);
    EXPECT_TRUE(restos().isEmpty()) << restos().join(' ').toStdString();
}

TEST_F(CopiaPrograma, UnDialogoCanceladoOUnInformeRehusadoNoCambianNada)
{
    declaracion(QStringLiteral("B00000001"), QStringLiteral("PRIMERO SL"));
    cancelarDialogo = true;
    pulsar(QStringLiteral("MnuHacerCopia"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(QDir(carpetaCopias.path()).isEmpty());
    cancelarDialogo = false;
    // A real copy is needed for the second half, where the restore has to find a file to choose.
    pulsar(QStringLiteral("MnuHacerCopia"));
    ASSERT_EQ(kvtest::boxes().count(), 1);

    declaracion(QStringLiteral("B00000002"), QStringLiteral("SEGUNDO SA"));
    const QStringList antes = contenido(bd());
    kvtest::boxes().clear();
    cancelarDialogo = true;
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    // Accepting the chooser again takes the second restore as far as the content report, which is
    // then refused with its button 1.
    cancelarDialogo = false;
    gcs::gfnInformeMostrado() = [](gcs::F_INFORME_CS& f) { f.Cmd(1)->click(); };
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    // Two save choosers and two open choosers, one for each command pressed. The report is
    // answered through its own hook and is not among them.
    EXPECT_EQ(dialogos, 4);
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(contenido(bd()), antes);
    EXPECT_TRUE(bak().isEmpty());
    EXPECT_TRUE(restos().isEmpty()) << restos().join(' ').toStdString();
}

TEST_F(CopiaPrograma, UnaCopiaDeOtraClaveSeRechazaAntesDeDesempaquetar)
{
    // A copy of another fiscal year: same layout, another key.
    QFile f(carpetaCopias.file(QStringLiteral("otra.ZEL")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A header is enough, because the key is compared before anything is unpacked. It differs from
    // the program's COP_347_2010 in the year alone.
    f.write(QByteArray("120       COP_347_2009") + QByteArray(28 + 62, ' ') + QByteArray("0     \r\n"));
    f.close();
    declaracion(QStringLiteral("B00000001"), QStringLiteral("PRIMERO SL"));
    const QStringList antes = contenido(bd());
    kvtest::boxes().clear();
    pulsar(QStringLiteral("MnuRecuperarCopia"));
    // The library first gives its reason in a box of its own, then the command closes with message
    // 28.
    ASSERT_EQ(kvtest::boxes().count(), 2) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(kvtest::boxLines().first(),
        QStringLiteral("Restaurar copia de seguridad|La clave no coincide con la de esta copia de seguridad (COP_347_2010)"));
    EXPECT_EQ(kvtest::boxes().last().text, panCopia(28));
    EXPECT_TRUE(bak().isEmpty());
    EXPECT_TRUE(restos().isEmpty()) << restos().join(' ').toStdString();
    EXPECT_EQ(contenido(bd()), antes);
    EXPECT_TRUE(tercio::gobjBDEscritura->Dtb());
}

TEST_F(CopiaPrograma, UnaCopiaConUnByteCambiadoSeRehusaYNoCambiaNada)
{
    declaracion(QStringLiteral("B00000001"), QStringLiteral("PRIMERO SL"));
    tercio::gobjBDEscritura->Dtb()->execute(
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B00000003', 'TERCERO DE ORVALIA SL')"));
    pulsar(QStringLiteral("MnuHacerCopia"));
    const QString copia = carpetaCopias.file(QStringLiteral("copia.ZEL"));
    const QByteArray bytes = kvtest::readAll(copia);
    // The offsets used below start at 165 and go past 185, so a file shorter than expected has to
    // stop the test here.
    ASSERT_GT(bytes.size(), 400);
    const qint64 comp = bytes.mid(165, 9).trimmed().toLongLong();
    declaracion(QStringLiteral("B00000002"), QStringLiteral("SEGUNDO SA"));
    // Bytes and not rows are compared, so a refused restore that rewrote the file with equal data
    // would show too.
    const QByteArray antes = kvtest::readAll(bd());
    for (int i = 0; i < 48; ++i) {
        // Spreads 48 positions evenly with both ends included: i = 0 gives 185 and i = 47 gives
        // 185 + comp - 1. With comp = 471 the step is 10: 185, 195, 205 and so on up to 655.
        // Multiplying before dividing keeps the integer division from losing the spread.
        const qint64 sitio = 185 + (comp - 1) * i / 47;
        SCOPED_TRACE(sitio);
        // Starts from the intact bytes in each round, so the file has one damaged byte at a time
        // and not a growing number.
        QByteArray danada = bytes;
        // Flipping one bit guarantees a byte different from the original, whereas writing a fixed
        // value might leave it unchanged.
        danada[sitio] = static_cast<char>(danada[sitio] ^ 0x10);
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(danada);
        f.close();
        kvtest::boxes().clear();
        pulsar(QStringLiteral("MnuRecuperarCopia"));
        ASSERT_EQ(kvtest::boxes().count(), 2) << kvtest::boxLines().join('\n').toStdString();
        EXPECT_TRUE(kvtest::boxLines().first().startsWith(QStringLiteral("ZEL|La copia de seguridad está dañada")));
        EXPECT_EQ(kvtest::boxes().last().text, panCopia(28));
        EXPECT_EQ(kvtest::readAll(bd()), antes);
    }
    EXPECT_TRUE(bak().isEmpty());
    EXPECT_TRUE(restos().isEmpty());
    EXPECT_TRUE(tercio::gobjBDEscritura->Dtb());
}

TEST_F(CopiaPrograma, UnaCopiaAjenaOConOtrosFicherosNoCambiaNada)
{
    declaracion(QStringLiteral("B00000001"), QStringLiteral("PRIMERO SL"));
    const QByteArray antes = kvtest::readAll(bd());
    // The number is read from the live database, so the foreign one agrees with it and has to be
    // refused for its tables, not for its version.
    const QString version = kvtest::filasBD(bd(), QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION")).value(0);
    const QString ini = tercio::strFicheroINI();
    const QByteArray iniAntes = kvtest::readAll(ini);

    // A database of the program's design number with the year's queries, and nothing else.
    kvtest::TempDir otra;
    const QString ajena = otra.file(QStringLiteral("ajena.db"));
    {
        // The connection is released at the end of this block, before the file's bytes are read to
        // build the copy.
        const dao::DatabasePtr db = dao::Database::create(ajena);
        db->execute(QStringLiteral("CREATE TABLE T_VERSION (NUMERO INTEGER)"));
        db->execute(QStringLiteral("INSERT INTO T_VERSION VALUES (%1)").arg(version));
        // These are the two query names that the program hands to the backup library, so their
        // absence cannot be the reason for the refusal either.
        db->execute(QStringLiteral("CREATE VIEW RESUMEN_PRESENTADOR AS SELECT 1 AS X"));
        db->execute(QStringLiteral("CREATE VIEW RESUMEN_DECLARANTES AS SELECT 1 AS X"));
    }
    // caja is the complete first box expected, as title, bar and text; nombre just labels the
    // trace.
    struct Caso {
        const char* nombre;
        QList<QPair<QString, QByteArray>> miembros;
        QString caja;
    };
    // The second case carries the program's own database, so the extra settings file is the one
    // thing that can have it refused.
    const QList<Caso> casos {
        { "diseño ajeno", { { QStringLiteral("TERCIOW10.MDB"), kvtest::readAll(ajena) } },
            QStringLiteral("ZEL|La base de datos de la copia de seguridad no tiene las tablas y los campos que necesita "
                           "el programa. No se recuperarán los datos.") },
        { "INI del programa", { { QStringLiteral("TERCIOW10.MDB"), antes }, { QFileInfo(ini).fileName(), "[Instalacion]\r\n" } },
            QStringLiteral("ZEL|La copia de seguridad contiene el fichero '") + QFileInfo(ini).fileName()
                + QStringLiteral("', que no es de los que guardan las copias de este programa. No se recuperarán los datos.") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // responder() picks the first entry of the folder, so the previous case's copy must be
        // gone. Removing the files takes the folder with them, hence the mkpath() that follows.
        QDir(carpetaCopias.path()).removeRecursively();
        QDir().mkpath(carpetaCopias.path());
        copiaHecha(QStringLiteral("hecha.ZEL"), c.miembros);
        kvtest::boxes().clear();
        pulsar(QStringLiteral("MnuRecuperarCopia"));
        ASSERT_EQ(kvtest::boxes().count(), 2) << kvtest::boxLines().join('\n').toStdString();
        EXPECT_EQ(kvtest::boxLines().first(), c.caja);
        EXPECT_EQ(kvtest::boxes().last().text, panCopia(28));
        EXPECT_TRUE(tercio::gobjBDEscritura->Dtb());
        EXPECT_EQ(kvtest::readAll(bd()), antes);
        // The second copy carries a file with the settings file's name, so equal bytes here prove
        // that it was not unpacked over the real one.
        EXPECT_EQ(kvtest::readAll(ini), iniAntes);
        EXPECT_TRUE(restos().isEmpty());
    }
}

} // namespace
} // namespace shelltest
