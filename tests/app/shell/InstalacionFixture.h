// Fixture of the installation tests: an install folder with the built template and network
// database, an empty writable program folder holding the program INI, and the other folders of
// the platform moved into the test's temporary folder.
#pragma once

#include "BDEscritura.h"
#include "ClsConfInstalacion.h"
#include "clsConversorPersonalizado.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace shelltest {

// Prepares a separate folder tree for each test, points the platform's folders at it and registers
// the database tables in one conversion object. configuracion() then builds the configuration
// under test on those paths, with its two dialogs answered from respuestasRed and
// respuestasCarpeta. Tests fill these lists, and escribirIni if they need an INI, before running
// the configuration, and read the counters afterwards.
class InstalacionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& f : { programa(), datos(), cliente(), sistema(), temporal() })
            ASSERT_TRUE(QDir().mkpath(f));
        // These settings outlive the fixture object, so TearDown has to clear them or a later test
        // would still point at this test's folders.
        platform::setFolder(platform::Folder::Program, programa());
        platform::setFolder(platform::Folder::Data, datos());
        platform::setFolder(platform::Folder::Client, cliente());
        platform::setFolder(platform::Folder::System, sistema());
        platform::setFolder(platform::Folder::Temp, temporal());
        const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
        // Both databases go to the program folder only. The paths registered in configuracion()
        // lie in the data folder, where no database exists yet.
        for (const QString& n : { QStringLiteral("TERCIOW10VB.MDB"), QStringLiteral("TERCION10.MDB") })
            ASSERT_TRUE(QFile::copy(bin + n, programa() + QLatin1Char('/') + n));

        // Built once for each test and shared: every configuration made by configuracion()
        // receives this same object.
        registro = std::make_shared<gcs::ClsConversionBD>();
        for (const auto& t : std::initializer_list<std::pair<const char*, bool>> { { "PERSONAS", true },
                 { "PRESENTADOR", true }, { "DECLARANTE", true }, { "DECLARADO", true }, { "ARRENDAMIENTO", true },
                 { "MARCAS_IMPORTACION", true }, { "T_DESTINOS", false }, { "T_VERSION", false },
                 { "RESUMEN_CONFIGURACION", true } })
            ASSERT_TRUE(registro->booAgregarTabla(QString::fromLatin1(t.first), t.second));
        registro->setObjConversorPersonalizado(std::make_shared<tercio::clsConversorPersonalizado>());
    }
    void TearDown() override
    {
        for (auto f : { platform::Folder::Program, platform::Folder::Data, platform::Folder::Client,
                 platform::Folder::System, platform::Folder::Temp })
            platform::setFolder(f, QString());
    }

    QString programa() const { return m_dir.file(QStringLiteral("instalacion")); }
    QString datos() const { return m_dir.file(QStringLiteral("datos")); }
    QString cliente() const { return m_dir.file(QStringLiteral("cliente")); }
    QString sistema() const { return m_dir.file(QStringLiteral("sistema")); }
    QString temporal() const { return m_dir.file(QStringLiteral("temporal")); }
    QString ini() const { return datos() + QStringLiteral("/TERCIO_2010.INI"); }

    // The installation configuration as the start-up sets it up; dialogs answered from scripts
    // (an exhausted script answers "local" and "cancel").
    std::unique_ptr<tercio::ClsConfInstalacion> configuracion()
    {
        auto c = std::make_unique<tercio::ClsConfInstalacion>();
        c->setStrCarpetaPrograma(programa());
        c->setStrCarpetaDatos(datos());
        c->setStrFicheroINI(ini());
        c->setStrBDVacia(QStringLiteral("TERCIOW10VB.MDB"));
        c->setClsConverBD(registro);
        c->AgregarArchivosRed(datos() + QStringLiteral("/TERCIOW10.MDB"), QStringLiteral("BD_ESCRITURA"));
        c->AgregarArchivosRed(datos() + QStringLiteral("/TERCION10.MDB"), QString());
        // Both callbacks capture this, so the returned configuration must not be used after the
        // fixture is gone.
        c->fnPreguntarInstalacionRed = [this] {
            ++preguntasRed;
            // The empty check comes first because takeFirst needs a non-empty list. With
            // respuestasRed holding one true, the first question gives true, the second false, and
            // preguntasRed ends at 2.
            return !respuestasRed.isEmpty() && respuestasRed.takeFirst();
        };
        c->fnPedirCarpetaRed = [this](QString& ruta) {
            ++preguntasCarpeta;
            // An exhausted script leaves ruta untouched, whereas a scripted empty answer
            // overwrites it before also returning false.
            if (respuestasCarpeta.isEmpty())
                return false;
            ruta = respuestasCarpeta.takeFirst();
            return !ruta.isEmpty();
        };
        return c;
    }

    void escribirIni(const QByteArray& texto) const
    {
        // WriteOnly truncates, so texto replaces the whole INI. The data folder must already
        // exist, which SetUp ensures.
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }

    kvtest::TempDir m_dir;
    std::shared_ptr<gcs::ClsConversionBD> registro;
    QList<bool> respuestasRed;
    QStringList respuestasCarpeta;  // "" answers "cancel"
    // Counts questions asked, including those that found the script exhausted.
    int preguntasRed = 0;
    int preguntasCarpeta = 0;
};

} // namespace shelltest
