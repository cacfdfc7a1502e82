// Fixture of the network tests: a program folder, a work folder with a fresh copy of the built
// network database, and other running copies of the program as helper processes.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGestorRed.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace shelltest {

// Another running copy: the helper program red_copia driven through its standard streams.
class CopiaRed {
public:
    ~CopiaRed()
    {
        if (m_proceso.state() != QProcess::NotRunning) {
            m_proceso.kill();
            m_proceso.waitForFinished(5000);
        }
    }
    // Starts the copy; gives its first answer ("USUARIO Usuario_nnnn.TXT" or "FALLO").
    QString iniciar(const QString& programa, const QString& usuarios, const QString& bd)
    {
        m_proceso.start(QStringLiteral(RED_COPIA_PATH), { programa, usuarios, bd });
        if (!m_proceso.waitForStarted(10000))
            return QStringLiteral("NO ARRANCA");
        return linea();
    }
    // Sends one command and gives the answer line.
    QString orden(const QString& texto)
    {
        enviar(texto);
        return linea();
    }
    // Sends one command without waiting for its answer (read later with respuesta()), so that
    // two copies can be given theirs at the same moment.
    void enviar(const QString& texto)
    {
        m_proceso.write((texto + QLatin1Char('\n')).toUtf8());
        m_proceso.waitForBytesWritten(5000);
    }
    QString respuesta() { return linea(); }
    // Ends the copy normally: it releases its slot, locks and connection.
    void salir()
    {
        m_proceso.write("salir\n");
        m_proceso.closeWriteChannel();
        m_proceso.waitForFinished(10000);
    }
    // Kills the copy (SIGKILL): it dies holding everything.
    void matar()
    {
        m_proceso.kill();
        m_proceso.waitForFinished(10000);
    }

private:
    QString linea()
    {
        while (!m_proceso.canReadLine()) {
            if (!m_proceso.waitForReadyRead(10000))
                return QStringLiteral("SIN RESPUESTA");
        }
        return QString::fromUtf8(m_proceso.readLine()).trimmed();
    }
    QProcess m_proceso;
};

class RedFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(programa()));
        ASSERT_TRUE(QDir().mkpath(trabajo()));
        ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCION10.MDB"), bd()));
        QFile::setPermissions(bd(), QFile::ReadOwner | QFile::WriteOwner);
    }

    QString programa() const { return m_dir.file(QStringLiteral("programa")); }
    QString trabajo() const { return m_dir.file(QStringLiteral("trabajo")); }
    QString usuarios() const { return trabajo() + QStringLiteral("/_Usuarios"); }
    QString bd() const { return trabajo() + QStringLiteral("/TERCION10.MDB"); }
    QString ficheroUsuario(int n) const
    {
        return usuarios() + QLatin1Char('/') + tercio::clsGestorRed::strNombreFicheroUsuario(n);
    }

    // A manager of this process with a slot in the work folder's users folder, connected shared.
    std::unique_ptr<tercio::clsGestorRed> copia()
    {
        auto red = std::make_unique<tercio::clsGestorRed>(programa());
        QString carpeta = usuarios();
        EXPECT_TRUE(red->booInicializar(carpeta));
        red->setStrBD_RED(bd());
        EXPECT_TRUE(red->booConectarAccesoCompartido());
        return red;
    }

    // Rows of BLOQUEOS as "OBJETO|VALOR|USUARIO", ordered.
    QStringList filas() const
    {
        QStringList out;
        const dao::DatabasePtr db = dao::Database::open(bd(), false, true);
        const dao::RecordsetPtr rs =
            db->openRecordset(QStringLiteral("SELECT OBJETO, VALOR, USUARIO FROM BLOQUEOS ORDER BY OBJETO, VALOR"));
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(0).toString() + QLatin1Char('|') + rs->value(1).toString() + QLatin1Char('|')
                    + rs->value(2).toString();
        return out;
    }
    // Inserts a lock row as another copy would have left it.
    void insertar(const QString& objeto, const QString& valor, const QString& usuario) const
    {
        const dao::DatabasePtr db = dao::Database::open(bd(), false, false);
        db->execute(QStringLiteral("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"),
            { { {}, kv::Variant(objeto) }, { {}, kv::Variant(valor) }, { {}, kv::Variant(usuario) } });
    }

    kvtest::TempDir m_dir;
};

} // namespace shelltest
