// A data folder's ANX10.MDB written by an earlier build, holding the user's documents, takes the
// definitions of the shipped file and keeps every document: in one go, once when two copies start
// together, and whole whatever step a copy is killed at.
#include "AnxFixture.h"
#include "DefinicionesAnexos.h"

#include "DaoDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

using namespace anxtest;

namespace {

// A digest of every definition of a database file: the rows of each table that is no document
// table, and the text of every other object (views, indexes, triggers). Opened for writing, as the
// program opens it, so that a write cut short by a kill is rolled back first.
QString definicionesDe(const QString& p_strBD)
{
    const dao::DatabasePtr db = dao::Database::open(p_strBD, false, false);
    QCryptographicHash h(QCryptographicHash::Sha256);
    auto objetos = db->openRecordset(QStringLiteral(
        "SELECT type, name, IFNULL(sql, '') FROM sqlite_master WHERE substr(name, 1, 7) <> 'sqlite_' "
        "AND name <> '_KV_DEFINICIONES' ORDER BY type, name"));
    for (; !objetos->eof(); objetos->moveNext()) {
        const QString tipo = objetos->value(0).toString(), nombre = objetos->value(1).toString();
        if (tipo == QLatin1String("table") && anx::tablasDocumentos().contains(nombre, Qt::CaseInsensitive))
            continue;
        h.addData((tipo + QLatin1Char('|') + nombre + QLatin1Char('|') + objetos->value(2).toString()).toUtf8());
        if (tipo != QLatin1String("table"))
            continue;
        auto filas = db->openRecordset(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(nombre));
        for (; !filas->eof(); filas->moveNext())
            for (int i = 0; i < filas->fieldCount(); ++i)
                h.addData((QLatin1Char('|') + dao::textOf(filas->value(i))).toUtf8());
    }
    return QString::fromLatin1(h.result().toHex());
}

// Every stored document and person, one text per row, in the columns the earlier file had.
QStringList documentosDe(const QString& p_strBD, const QList<QPair<QString, QStringList>>& p_columnas)
{
    const dao::DatabasePtr db = dao::Database::open(p_strBD, false, false);
    QStringList r;
    for (const auto& [tabla, columnas] : p_columnas) {
        auto rs = db->openRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1").arg(columnas.join(QLatin1Char(',')), tabla));
        for (; !rs->eof(); rs->moveNext()) {
            QStringList v{ tabla };
            for (int i = 0; i < rs->fieldCount(); ++i)
                v << (rs->value(i).isNull() ? QStringLiteral("<null>") : dao::textOf(rs->value(i)));
            r << v.join(QLatin1Char('|'));
        }
    }
    return r;
}

class DefinicionesAnteriores : public ::testing::Test {
protected:
    void SetUp() override
    {
        envio = rutaAnxConstruida();
        datos = dir.file(QStringLiteral("ANX10.MDB"));
        crearAnterior(datos);
        antes = definicionesDe(datos);
        columnas = dao::Database::open(datos, false, true)->tablesFields();
        columnas.removeIf([](const auto& t) { return !anx::tablasDocumentos().contains(t.first, Qt::CaseInsensitive); });
        documentos = documentosDe(datos, columnas);
        nuevas = definicionesDe(envio);
        ASSERT_NE(antes, nuevas);
        ASSERT_EQ(documentos.size(), 5);
    }

    // The shipped file as an earlier build left it in the data folder: its definitions, a table
    // the shipped design no longer has, an appeal table without the guaranteed amount, and one
    // stored document of each kind with its persons.
    static void crearAnterior(const QString& p_strRuta)
    {
        dao::copyDatabase(rutaAnxConstruida(), p_strRuta);
        const dao::DatabasePtr db = dao::Database::open(p_strRuta, false, false);
        db->executeScript(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/definiciones_anteriores.sql"))));
        db->executeScript(QStringLiteral(
            "CREATE TABLE ANX_RETIRADA (CLAVE TEXT); INSERT INTO ANX_RETIRADA VALUES ('vieja');"
            "ALTER TABLE RECURSO DROP COLUMN IMP_GARAN;"
            "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, ESC, PTA, CPO, MUN, PRO) VALUES "
            "  ('12345678Z', 'ZUBIRI ARRATE, MIREN', 'Kale Berria', 'A', 'D', '48002', 'Alzábal', 'Orvalia'),"
            "  ('87654321X', 'ASESORES BORVAL SL', 'Plaza Vieja', '', '', '48003', 'Borval', 'Orvalia');"
            "INSERT INTO REQUERIMIENTO (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, NUM_REQ, CON_NIF, REP_NIF, ALEGACION) VALUES "
            "  (1, 'Modelo 347', 2009, '20', 'R-2009/12', '12345678Z', '87654321X', 'Alegación guardada antes.');"
            "INSERT INTO RECTIFICACION (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, CON_NIF, DOCUMENTACION) VALUES "
            "  (4, 'Modelo 347', 2009, '1', '12345678Z', 'Copia del contrato.');"
            "INSERT INTO RECURSO (SECUENCIA, REC_NIF, NUM_EXPEDIENTE, IMP_ACTO, SANCION, AVAL) VALUES "
            "  (2, '12345678Z', 'EXP-2009-3', 250.5, 'S', 'S');"));
    }

    struct Salida {
        QProcess::ExitStatus estado = QProcess::NormalExit;
        int codigo = -1;
        QString texto;
    };
    // Another copy of the program refreshing the file; killed right after that step when given.
    static Salida renovarEnOtraCopia(const QString& p_strBD, int p_intMatarEn = 0)
    {
        QProcess p;
        QStringList args{ p_strBD, rutaAnxConstruida() };
        if (p_intMatarEn > 0)
            args << QStringLiteral("matar=%1").arg(p_intMatarEn);
        p.start(QStringLiteral(RENOVAR_DEFINICIONES_PATH), args);
        p.waitForFinished(120000);
        return { p.exitStatus(), p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed() };
    }

    kvtest::TempDir dir;
    QString envio, datos, antes, nuevas;
    QList<std::pair<QString, QStringList>> columnas;
    QStringList documentos;
};

TEST_F(DefinicionesAnteriores, TakesTheShippedDefinitionsOnceAndKeepsEveryDocumentAndPerson)
{
    EXPECT_TRUE(anx::booRenovarDefiniciones(datos, envio));
    EXPECT_EQ(definicionesDe(datos), nuevas) << "every definition the shipped one, the earlier ones gone";
    EXPECT_EQ(documentosDe(datos, columnas), documentos);
    const dao::DatabasePtr db = dao::Database::open(datos, false, true);
    EXPECT_FALSE(db->hasTable(QStringLiteral("ANX_RETIRADA")));
    EXPECT_EQ(dao::textOf(db->openRecordset(QStringLiteral("SELECT NUM FROM OBJETOS WHERE CAMPO = 'CONT_CON_ALEG'"))->value(0)),
              QStringLiteral("65000"));
    // The appeal table takes the column of the shipped design, empty in the stored appeal.
    auto recurso = db->openRecordset(QStringLiteral("SELECT IMP_GARAN, NUM_EXPEDIENTE FROM RECURSO"));
    ASSERT_EQ(recurso->recordCount(), 1);
    EXPECT_TRUE(recurso->value(0).isNull());
    EXPECT_EQ(recurso->value(1).toString(), QStringLiteral("EXP-2009-3"));
    // The list queries read the refreshed tables.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT NOMBRE FROM LISTA_REQUERIMIENTO"))->value(0).toString(),
              QStringLiteral("ZUBIRI ARRATE, MIREN"));
    db->close();

    // The same program again: nothing to do, and a document stored meanwhile stays.
    dao::Database::open(datos, false, false)
        ->executeScript(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF) VALUES (2, '12345678Z');"));
    EXPECT_FALSE(anx::booRenovarDefiniciones(datos, envio));
    EXPECT_EQ(documentosDe(datos, columnas).size(), 6);
}

TEST_F(DefinicionesAnteriores, AShippedFileThatCannotBeReadChangesNothing)
{
    const QString roto = dir.write(QStringLiteral("ROTO.MDB"), QByteArray("no es una base de datos"));
    EXPECT_THROW(anx::booRenovarDefiniciones(datos, roto), vb::Error);
    EXPECT_THROW(anx::booRenovarDefiniciones(datos, dir.file(QStringLiteral("FALTA.MDB"))), vb::Error);
    EXPECT_EQ(definicionesDe(datos), antes);
    EXPECT_EQ(documentosDe(datos, columnas), documentos);
}

TEST_F(DefinicionesAnteriores, ACopyKilledAtAnyStepOfTheRefreshLeavesOneWholeSetOfDefinitionsAndEveryDocument)
{
    // How many steps a whole refresh takes, in a copy of the earlier file.
    const QString prueba = dir.file(QStringLiteral("PASOS.MDB"));
    crearAnterior(prueba);
    const Salida entera = renovarEnOtraCopia(prueba);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^renovado=1 pasos=(\\d+)$")).match(entera.texto);
    ASSERT_TRUE(m.hasMatch()) << entera.texto.toStdString();
    const int pasos = m.captured(1).toInt();
    ASSERT_GT(pasos, 10);

    // KV_SEMILLA_DEFINICIONES=<seed> replays the kill points of a failing run.
    bool dada = false;
    const quint32 elegida = qEnvironmentVariable("KV_SEMILLA_DEFINICIONES").toUInt(&dada);
    const quint32 semilla = dada ? elegida : QRandomGenerator::global()->generate();
    std::cout << "kill points drawn from seed KV_SEMILLA_DEFINICIONES=" << semilla << std::endl;
    QRandomGenerator azar(semilla);
    // The first and the last steps (the stamp written, the commit still to come) and a few between.
    QList<int> puntos{ 1, pasos };
    for (int i = 0; i < 6; ++i)
        puntos << 1 + static_cast<int>(azar.bounded(static_cast<quint32>(pasos)));
    for (const int punto : puntos) {
        SCOPED_TRACE(testing::Message() << "KV_SEMILLA_DEFINICIONES=" << semilla << ", killed after step " << punto << " of " << pasos);
        const QString bd = dir.file(QStringLiteral("MATADA_%1.MDB").arg(punto));
        crearAnterior(bd);
        const Salida matada = renovarEnOtraCopia(bd, punto);
        ASSERT_EQ(matada.estado, QProcess::CrashExit) << matada.texto.toStdString();
        const QString quedan = definicionesDe(bd);
        EXPECT_TRUE(quedan == antes || quedan == nuevas) << "the earlier definitions or the new ones, whole";
        EXPECT_EQ(documentosDe(bd, columnas), documentos);
        // The next start finishes the work.
        const Salida siguiente = renovarEnOtraCopia(bd);
        EXPECT_EQ(siguiente.codigo, 0) << siguiente.texto.toStdString();
        EXPECT_EQ(definicionesDe(bd), nuevas);
        EXPECT_EQ(documentosDe(bd, columnas), documentos);
    }
}

TEST_F(DefinicionesAnteriores, TwoCopiesStartingTogetherRefreshOnceAndKeepEveryDocument)
{
    // The first copy stops inside its refresh; the second finds the stamp old before the first
    // has committed, and only then does the first go on.
    QProcess primera, segunda;
    const auto esperar = [](QProcess& p) {
        p.waitForStarted(120000);
        while (!p.canReadLine() && p.state() == QProcess::Running)
            p.waitForReadyRead(120000);
        return p.readLine().trimmed().toStdString();
    };
    primera.start(QStringLiteral(RENOVAR_DEFINICIONES_PATH), { datos, envio, QStringLiteral("esperar=1") });
    ASSERT_EQ(esperar(primera), "esperando");
    segunda.start(QStringLiteral(RENOVAR_DEFINICIONES_PATH), { datos, envio, QStringLiteral("esperar=0") });
    ASSERT_EQ(esperar(segunda), "esperando");
    segunda.write("\n");
    primera.write("\n");
    QStringList respuestas;
    for (QProcess* p : { &primera, &segunda }) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0);
        respuestas << QString::fromUtf8(p->readAllStandardOutput()).trimmed().section(QLatin1Char(' '), 0, 0);
    }
    EXPECT_EQ(respuestas.join(QLatin1Char(' ')).toStdString(), "renovado=1 renovado=0")
        << "the second copy finds the definitions renewed once it has the lock";
    EXPECT_EQ(definicionesDe(datos), nuevas);
    EXPECT_EQ(documentosDe(datos, columnas), documentos);
}

} // namespace
