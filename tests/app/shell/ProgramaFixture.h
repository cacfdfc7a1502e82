// Fixture of the program's start-up and main-window tests: an install folder with the built
// databases, the shipped files and the automatic-backup program, an empty writable program
// folder, and the other folders in the test's temporary folder. Modal windows are answered by a
// hook that records their names.
#pragma once

#include "Componentes.h"
#include "Mdi.h"
#include "TERCIO_MAIN.h"
#include "TERCIO_MAIN_Inicio.h"
#include "ClsConfInstalacion.h"
#include "TestSupport.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace shelltest {

// Lays out an install folder from the built files, redirects the platform's folders and replaces
// the program's window hooks, so that start-up runs without waiting for a user. arrancar() calls
// Main and processes the first events, while the hooks note modal windows in modales and submitter
// openings in presentador. Tests set alMostrar or write the INI before calling arrancar(), and
// TearDown destroys the window before the managers.
class ProgramaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const QString& f : { programa(), datos(), cliente(), temporal() })
            ASSERT_TRUE(QDir().mkpath(f));
        const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
        // The INI copied here is the one in the program folder. ini() names the one in the data
        // folder, which does not exist until the program or escribirIni creates it.
        for (const QString& n : { QStringLiteral("TERCIOR10.MDB"), QStringLiteral("TERCIOW10VB.MDB"),
                 QStringLiteral("TERCION10.MDB"), QStringLiteral("TERCIO_2010.INI") })
            ASSERT_TRUE(QFile::copy(bin + n, programa() + QLatin1Char('/') + n)) << qPrintable(n);
        ASSERT_TRUE(QDir().mkpath(programa() + QStringLiteral("/_html")));
        // Without the subdirectories flag the iterator gives only the files directly inside _html.
        QDirIterator html(bin + QStringLiteral("_html"), QDir::Files);
        while (html.hasNext()) {
            html.next();
            ASSERT_TRUE(QFile::copy(html.filePath(), programa() + QStringLiteral("/_html/") + html.fileName()));
        }
        // Being called from SetUp and not from a constructor, the virtual call reaches a derived
        // fixture's override, which can leave the program out.
        if (conVELTA()) {
            ASSERT_TRUE(QFile::link(bin + QStringLiteral("VELTA"), programa() + QStringLiteral("/VELTA")));
        }
        platform::setFolder(platform::Folder::Program, programa());
        platform::setFolder(platform::Folder::Data, datos());
        platform::setFolder(platform::Folder::Client, cliente());
        platform::setFolder(platform::Folder::System, datos() + QStringLiteral("/system"));
        platform::setFolder(platform::Folder::Temp, temporal());

        tercio::hooksInicio().prepararInstalacion = [](tercio::ClsConfInstalacion& c) {
            c.fnPreguntarInstalacionRed = [] { return false; };
        };
        // The dialog is never executed, so nothing blocks. The result is Accepted whatever
        // alMostrar does to the dialog, so a test cannot simulate a cancelled window through it.
        tercio::gfnMostrarModal() = [this](QDialog& d) {
            modales.append(d.objectName());
            if (alMostrar)
                alMostrar(d);
            return static_cast<int>(QDialog::Accepted);
        };
        tercio::gfnMostrarF_PRESENTADOR = [this](const QString& idioma, const kv::CollectionPtr&) {
            presentador.append(idioma);
        };
    }

    void TearDown() override
    {
        if (mdi) {
            // Delete-on-close is switched off so that the explicit delete is the only one. mdi is
            // null here if the window was never created or has already gone.
            mdi->setAttribute(Qt::WA_DeleteOnClose, false);
            delete mdi.data();
        }
        tercio::LiberarGestoresPrograma();
        tercio::hooksInicio() = {};
        tercio::componentes() = {};
        // Puts the real exec back, because the replacement captures this fixture.
        tercio::gfnMostrarModal() = [](QDialog& d) { return d.exec(); };
        for (auto f : { platform::Folder::Program, platform::Folder::Data, platform::Folder::Client,
                 platform::Folder::System, platform::Folder::Temp })
            platform::setFolder(f, QString());
    }

    virtual bool conVELTA() const { return true; }

    // Runs the start-up and lets the first activation's notices run.
    tercio::Mdi* arrancar()
    {
        mdi = tercio::Main();
        // Several passes are made because handling one event can post others that a single pass
        // might leave pending.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        // Gives null if the window was destroyed while those events ran.
        return mdi.data();
    }

    void escribirIni(const QByteArray& texto) const
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // Latin-1 turns each byte into one character, so no byte of the INI is lost in decoding.
    QString leerIni() const { return QString::fromLatin1(kvtest::readAll(ini())); }

    QString programa() const { return m_dir.file(QStringLiteral("programa")); }
    QString datos() const { return m_dir.file(QStringLiteral("datos")); }
    QString cliente() const { return m_dir.file(QStringLiteral("cliente")); }
    QString temporal() const { return m_dir.file(QStringLiteral("temporal")); }
    QString ini() const { return datos() + QStringLiteral("/TERCIO_2010.INI"); }

    kvtest::TempDir m_dir;
    // Clears itself when the window is destroyed, which lets TearDown tell whether there is still
    // something to delete.
    QPointer<tercio::Mdi> mdi;
    QStringList modales;                       // objectName of every modal window shown
    std::function<void(QDialog&)> alMostrar;   // answers a modal window before it "closes"
    QStringList presentador;                   // languages the submitter window was opened in
};

} // namespace shelltest
