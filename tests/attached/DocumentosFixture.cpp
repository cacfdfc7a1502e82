/*
 * Prepares the process for tests that drive document windows and print to PDF, then reads back
 * what was printed, stored or shown. Printing goes to a PDF folder inside the test's temporary
 * directory, so the file helpers see only this test's output. The print-options callback replaces
 * the dialog, and the hooks set here are cleared in TearDown because they outlive the fixture
 * object.
 */
#include "DocumentosFixture.h"

#include "Impresoras.h"
#include "LectorPdf.h"
#include "PRINCIPAL.h"
#include "SuperficieImpresora.h"
#include "VentanaDocumento.h"
#include "clsImpresion.h"

#include "DaoDatabase.h"
#include "FocoSiguiente.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace anxtest {


void DocumentosTest::SetUp()
{
    // The base comes first because it sets the private database path.
    AnxTest::SetUp();
    platform::setFolder(platform::Folder::Client, dir.path());
    kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
    giix::InstalarSuperficieImpresoras();
    kvw::InstalarFocoSiguiente();
    anx::InstalarVentanasDocumentos();
    kvtest::boxes().clear();
}

void DocumentosTest::TearDown()
{
    // The document windows installed for this test go with it: a later test may count on none.
    for (const char* c : {"REQ", "REC", "REP"})
        anx::setCrearVentanaPrincipal(QLatin1String(c), {});
    anx::setElegirDocumento({});
    anx::clsImpresion::setPedirOpciones({});
    kvw::setCarpetaPdf(QString());
    platform::setFolder(platform::Folder::Client, QString());
    // The base part is undone last, in reverse order of SetUp.
    AnxTest::TearDown();
}

void DocumentosTest::opcionesImpresion(const QString& p_strCopias, const QString& p_strLugar)
{
    preguntasImpresion = 0;
    // The callback holds this fixture's pointer, so it must be cleared before the fixture dies;
    // the texts are captured by value. Returning true stands for accepting the dialog.
    anx::clsImpresion::setPedirOpciones([this, p_strCopias, p_strLugar](const anx::ContextoPtr&, const QString&, QString& loc,
                                                                       QString& fecha, QString& impresora, QString& copias) {
        ++preguntasImpresion;
        loc = p_strLugar;
        fecha = QStringLiteral("07/05/2010");
        impresora = QStringLiteral("PDF");
        copias = p_strCopias;
        return true;
    });
}

QStringList DocumentosTest::pdfs()
{
    return QDir(dir.file(QStringLiteral("PDF"))).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

QString DocumentosTest::textoPdf()
{
    const QStringList f = pdfs();
    // Any count other than one gives a marker such as "<2 files>", so a failed text comparison
    // shows how many files there were.
    if (f.size() != 1)
        return QStringLiteral("<%1 files>").arg(f.size());
    return kvtest::pdfText(dir.file(QStringLiteral("PDF/") + f.first()));
}

int DocumentosTest::paginasPdf()
{
    const QStringList f = pdfs();
    // A count of -1 cannot be mistaken for a real number of pages.
    if (f.size() != 1)
        return -1;
    return kvtest::pdfPages(dir.file(QStringLiteral("PDF/") + f.first()));
}

QStringList DocumentosTest::filas(const QString& sql)
{
    const dao::DatabasePtr db = dao::Database::open(rutaBD, false, true);
    auto rs = db->openRecordset(sql);
    QStringList r;
    for (; !rs->eof(); rs->moveNext())
        r << rs->value(0).toString();
    return r;
}

bool DocumentosTest::soloAvisoPdf(const QString& p_strIdioma)
{
    const QStringList f = pdfs();
    if (f.size() != 1 || kvtest::boxes().count() != 1)
        return false;
    // Only "E" selects the Basque text; other codes expect the Spanish one.
    const QString aviso = p_strIdioma == QLatin1String("E") ? QStringLiteral("PDF fitxategi honetan inprimatu da:\n")
                                                             : QStringLiteral("Se ha impreso en el fichero PDF:\n");
    return kvtest::boxes().last().text == aviso + QFileInfo(dir.file(QStringLiteral("PDF/") + f.first())).absoluteFilePath();
}

QString DocumentosTest::cajas()
{
    return kvtest::boxLines().join(QLatin1Char('\n'));
}

kv::CollectionPtr persona(const QList<QPair<QString, QString>>& valores)
{
    auto c = kv::Collection::create();
    // Collection entries take the value first and the key second, the reverse of the pair.
    for (const auto& [k, v] : valores)
        c->add(v, k);
    anx::CompletarDatosPersona(*c);
    return c;
}

} // namespace anxtest
