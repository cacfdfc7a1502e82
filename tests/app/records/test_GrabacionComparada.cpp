// Saving with bound, kept statements stores what saving with statement texts stores: the same
// rows (values and storage classes), operation and rental numbers, internal identifiers and
// boxes, over a run of many parties of two filers interleaved inside an outer transaction, with a
// party that fails half way, a run rolled back, and saves in transactions of their own.
#include "DeclaradosFixture.h"

#include "DaoDatabase.h"
#include "RegistroComun.h"

#include <QFile>

namespace recordstest {
namespace {

using namespace tercio;

const QString kNifRechazado = QStringLiteral("99999999R");

// What a run gave: each save's answer and the numbers it left in the instance, the boxes, and
// every stored row.
struct CorridaGrabacion {
    QStringList guardados;
    QStringList cajas;
    QStringList filas;
    bool operator==(const CorridaGrabacion&) const = default;
};

class GrabacionComparada : public DeclaradosFixture {
protected:
    void TearDown() override
    {
        registro::EnlazarSentencias(true);
        DeclaradosFixture::TearDown();
    }

    // Managers on a fresh copy of the template with the fixture's two filers, and a test trigger
    // that refuses the operation row of one tax id (its person row goes in first).
    void BaseNueva(const QString& nombre)
    {
        LiberarGestores();
        const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
        m_strBDEscritura = m_dir.file(nombre);
        ASSERT_TRUE(QFile::copy(bin + QStringLiteral("TERCIOW10VB.MDB"), m_strBDEscritura));
        QFile::setPermissions(m_strBDEscritura, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(booCrearGestores(bin + QStringLiteral("TERCIOR10.MDB"), m_strBDEscritura)) << cajas();
        ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'DECLARANTE UNO SA'),"
                                " ('44444444A', 'DECLARANTE DOS SA');"
                                "INSERT INTO DECLARANTE (NIF) VALUES ('11111111H'), ('44444444A');"
                                "CREATE TEMP TRIGGER FALLA_PRUEBA BEFORE INSERT ON DECLARADO WHEN NEW.NIF = '")
            + kNifRechazado + QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"));
        kvtest::boxes().clear();
    }

    // Party i: varied tax ids (none, repeated, new, in lower case, with a trailing blank),
    // representatives, province and country codes, names with an apostrophe, amounts with cents.
    static gobj::Instancia parteVariada(int i)
    {
        static const char* const codigos[] = { "48", "07", "99FRA", "00", "", "20", "1", "99PRT  " };
        std::map<QString, kv::Variant> v;
        QString nif = QStringLiteral("%1").arg(20000000 + i % 23);
        nif += QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[(20000000 + i % 23) % 23]);
        if (i % 5 == 0)
            nif.clear(); // internal identifier from its operation number
        else if (i % 11 == 4)
            nif = nif.toLower(); // the tax id of a stored person, or stored, in other case
        else if (i % 13 == 8)
            nif += QLatin1Char(' '); // stored trimmed, looked for as it is
        v[QStringLiteral("NIF")] = nif;
        v[QStringLiteral("NOMBRE")] = QStringLiteral("O'GARCIA %1").arg(i % 17);
        v[QStringLiteral("PROVINCIA_PAIS_COD")] = QString::fromLatin1(codigos[i % 8]);
        v[QStringLiteral("PROVINCIA_PAIS")] = i % 3 == 0 ? QString() : QStringLiteral("LUGAR %1").arg(i % 8);
        v[QStringLiteral("CLAVE_OPER")] = i % 2 ? QStringLiteral("A") : QStringLiteral("B");
        v[QStringLiteral("IMPORTE_OPER")]
            = kv::Variant(*kv::Currency::parse(QStringLiteral("%1.%2").arg(3000 + i).arg(i % 100, 2, 10, QChar('0'))));
        if (i % 7 == 3) {
            // Declared through a representative: the code comes from the stored parties.
            v[QStringLiteral("COD_REP")] = QStringLiteral("1");
            v[QStringLiteral("NIF_REP")] = QStringLiteral("33333333P");
            v[QStringLiteral("NIF")] = QString();
            v[QStringLiteral("NOMBRE")] = QStringLiteral("MENOR %1").arg(i % 2);
        }
        return parte(v);
    }

    // One save of a party of filer `nif`, with a rental every fourth party; its answer and the
    // numbers and identifier it left.
    static void guardarUna(int i, const QString& nif, CorridaGrabacion& r, const gobj::Instancia& ddo)
    {
        const gobj::Instancia dec = declarante(nif);
        const bool ok = guardar(ddo, dec);
        QString linea = QStringLiteral("%1 %2 op=%3 nif=%4 rep=%5")
                            .arg(i)
                            .arg(ok)
                            .arg(numero(kDdo, QStringLiteral("COD_OPER"), ddo))
                            .arg(texto(kDdo, QStringLiteral("NIF"), ddo), texto(kDdo, QStringLiteral("COD_REP"), ddo));
        if (ok && i % 4 == 1) {
            const auto arr = instancia(kArr,
                { { QStringLiteral("IMPORTE_OPER"), importe("250.50") },
                    { QStringLiteral("SITUACION"), std::int32_t(1 + i % 3) },
                    { QStringLiteral("VIA"), QStringLiteral("KALEA %1").arg(i) } });
            clsArrendamiento a;
            const bool okArr = a.booMEM_BAS(
                *registro({ { kArr, arr }, { kDec, dec }, { kDdo, ddo } }), true, QStringLiteral("C"), false);
            linea += QStringLiteral(" arr=%1 %2").arg(okArr).arg(numero(kArr, QStringLiteral("COD_ARREN"), arr));
        }
        r.guardados.append(linea);
    }

    // Every row of the three tables, with each value's storage class, in key order.
    static QStringList volcado()
    {
        QStringList out;
        const dao::DatabasePtr db = gobjBDEscritura->Dtb();
        for (const auto& [tabla, orden] : { std::pair { "PERSONAS", "NIF" }, std::pair { "DECLARADO", "COD_OPER" },
                 std::pair { "ARRENDAMIENTO", "COD_ARREN" } }) {
            QStringList columnas { QStringLiteral("quote(rowid)") };
            for (const QString& c : db->tableFields(QString::fromLatin1(tabla)))
                columnas << QStringLiteral("quote(%1) || ':' || typeof(%1)").arg(c);
            const Rows rows = filas(
                QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                    .arg(columnas.join(QStringLiteral(", ")), QString::fromLatin1(tabla), QString::fromLatin1(orden)));
            for (const QStringList& f : rows)
                out << QString::fromLatin1(tabla) + QLatin1Char(' ') + f.join(QLatin1Char('|'));
        }
        return out;
    }

    // The run: 30 parties of two filers interleaved inside an outer transaction (one fails on its
    // operation row), committed; 10 more in a second one, rolled back; 6 in transactions of
    // their own.
    CorridaGrabacion correr()
    {
        CorridaGrabacion r;
        const dao::DatabasePtr db = gobjBDEscritura->Dtb();
        {
            dao::Transaction t(*db);
            for (int i = 0; i < 30; ++i) {
                const gobj::Instancia ddo = parteVariada(i);
                if (i == 13)
                    asignar(kDdo, QStringLiteral("NIF"), kNifRechazado, ddo);
                guardarUna(i, i % 3 ? kNif1 : kNif2, r, ddo);
            }
            t.commit();
        }
        {
            dao::Transaction t(*db);
            for (int i = 30; i < 40; ++i)
                guardarUna(i, i % 2 ? kNif2 : kNif1, r, parteVariada(i));
            // The run is undone, as an import undoes a run that failed.
        }
        for (int i = 40; i < 46; ++i)
            guardarUna(i, i % 2 ? kNif1 : kNif2, r, parteVariada(i));
        for (const auto& b : kvtest::boxes().boxes())
            r.cajas << b.title + QStringLiteral(": ") + b.text;
        r.filas = volcado();
        return r;
    }
};

TEST_F(GrabacionComparada, BoundSavingStoresWhatTheTextsStore)
{
    registro::EnlazarSentencias(false);
    BaseNueva(QStringLiteral("TEXTOS.MDB"));
    ASSERT_FALSE(HasFatalFailure());
    const CorridaGrabacion textos = correr();

    registro::EnlazarSentencias(true);
    BaseNueva(QStringLiteral("ENLAZADAS.MDB"));
    ASSERT_FALSE(HasFatalFailure());
    const CorridaGrabacion enlazadas = correr();

    EXPECT_EQ(enlazadas.guardados, textos.guardados);
    EXPECT_EQ(enlazadas.cajas, textos.cajas);
    EXPECT_EQ(enlazadas.filas, textos.filas);

    // Checked on their own, so that a fault both roads share shows too. The party refused on its
    // operation row left nothing, not even its person row, and took no number: the 29 others of
    // the first run are 1..29, the rolled-back run's numbers are taken again after it.
    EXPECT_TRUE(enlazadas.guardados.at(13).startsWith(QStringLiteral("13 0 ")))
        << enlazadas.guardados.at(13).toStdString();
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '") + kNifRechazado + QLatin1Char('\'')), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 29 + 6);
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(COD_OPER) FROM (SELECT COD_OPER FROM DECLARADO ORDER BY 1)")),
        QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,"
                       "34,35"));
    EXPECT_TRUE(enlazadas.guardados.at(30).contains(QStringLiteral(" op=30 ")))
        << enlazadas.guardados.at(30).toStdString();
    EXPECT_TRUE(enlazadas.guardados.at(40).contains(QStringLiteral(" op=30 ")))
        << enlazadas.guardados.at(40).toStdString();
    // Internal identifiers of parties in their own right are those of their own numbers (a
    // represented person keeps the one it was first stored with); every rental belongs to a stored
    // operation and rentals are numbered without gaps.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE SUBSTR(NIF, 1, 2) = '~~' AND COD_REP = '0'"
                                    " AND NIF <> '~~' || SUBSTR('0000000' || COD_OPER, -7)")),
        0);

    EXPECT_GT(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE SUBSTR(NIF, 1, 2) = '~~'")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO WHERE COD_OPER NOT IN"
                                    " (SELECT COD_OPER FROM DECLARADO)")),
        0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT MAX(COD_ARREN) - COUNT(*) FROM ARRENDAMIENTO")), 0);
    EXPECT_GT(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), 5);
}

} // namespace
} // namespace recordstest
