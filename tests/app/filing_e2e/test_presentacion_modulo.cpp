// Filing end to end as a new user tries it: the program's filing manager and driver on a fresh
// program folder holding only the installed print module (MODIMP/), a small declaration of two
// filers, and the selection screen worked offscreen: select all, file, answer the options, the
// hand-off and whatever the run shows. The print module is the real program, started as a child
// process with the folders of the test; its desktop opener is a recording stand-in on PATH.
#include "PresentacionFixture.h"

#include "Componentes.h"
#include "F_ORVANET.h"
#include "F_SELECCION.h"
#include "LectorCodigos.h"
#include "PkwareDcl.h"
#include "PresentacionPrograma.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsPDF.h"
#include "platform/DesktopServices.h"
#include "F_MOSTRAR.h"
#include "F_ARBOL_ERRORES.h"
#include "ListadoVisor.h"
#include "clsCompresorZip.h"
#include "core/cp1252.h"

#include <QDate>
#include <QDirIterator>
#include <QProcess>

#include <map>

namespace filingdriver {
namespace {

// What the user saw and did during one filing from the selection screen.
struct Recorrido {
    int opciones = 0;          // options dialogs answered
    int ofertas = 0;           // hand-offs offered
    QStringList mostrados;     // files shown in the file viewer (their window titles)
    int arboles = 0;           // error trees shown
    QStringList filasDespues;  // the list's rows once the run ended, columns joined by "|"
};

class PresentacionModulo : public PresentacionFixture {
protected:
    void SetUp() override
    {
        PresentacionFixture::SetUp();
        if (HasFatalFailure())
            return;
        // A fresh program folder: what the build installs (the program's own executable aside),
        // the print module in MODIMP/ included.
        const QString instalado = kvtest::buildDir() + QStringLiteral("/bin");
        QDirIterator it(instalado, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString origen = it.next();
            const QString relativa = QDir(instalado).relativeFilePath(origen);
            if (relativa == QLatin1String("TERCIO_2010"))
                continue;
            const QString destino = carpeta("programa") + QLatin1Char('/') + relativa;
            QDir().mkpath(QFileInfo(destino).absolutePath());
            ASSERT_TRUE(QFile::copy(origen, destino)) << origen.toStdString();
            QFile::setPermissions(destino, QFileInfo(origen).permissions());
        }
        platform::setFolder(platform::Folder::Program, carpeta("programa"));

        // The module runs in the folders of the test.
        m_entorno = { { "TERCIO_DATA_DIR", carpeta("datos") }, { "TERCIO_TEMP_DIR", carpeta("tmp") },
            { "TERCIO_CLIENT_DIR", carpeta("cliente") }, { "TERCIO_SYSTEM_DIR", carpeta("sistema") },
            { "PATH", carpeta("bin") + QStringLiteral(":") + qEnvironmentVariable("PATH") } };
        for (const auto& [v, valor] : m_entorno) {
            m_anterior[v] = qgetenv(v);
            qputenv(v, valor.toLocal8Bit());
        }
        for (const char* v : { "KVM_BATCH", "KVM_TEST_CANCELAR", "TERCIO_PDF_DIR", "TERCIO_PROGRAM_DIR" })
            qunsetenv(v);
        // The desktop's opener, as the module starts it: it notes what it was asked to open.
        QDir().mkpath(carpeta("bin"));
        const QString abridor = carpeta("bin") + QStringLiteral("/xdg-open");
        QFile f(abridor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + abiertos().toLocal8Bit() + "'\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        m_escritorio = std::make_shared<platform::DesktopServicesRecorder>();
        m_escritorioAnterior = platform::setDesktopServices(m_escritorio);
        tercio::InstalarPresentacion();
        guardarDeclaracion();
    }

    void TearDown() override
    {
        platform::setDesktopServices(m_escritorioAnterior);
        for (const auto& [v, valor] : m_anterior)
            valor.isNull() ? qunsetenv(v) : qputenv(v, valor);
        for (const char* v : { "KVM_BATCH", "KVM_TEST_CANCELAR" })
            qunsetenv(v);
        platform::setFolder(platform::Folder::Program, {});
        PresentacionFixture::TearDown();
    }

    QString abiertos() const { return carpeta("abiertos.txt"); }
    QString modulo() const { return carpeta("programa") + QStringLiteral("/MODIMP/kvm34710"); }

    // Files from the menu: the program's manager on the selection screen; the user selects every
    // filer and presses the paper (1) or Internet (2) button, then closes the screen.
    Recorrido presentarDesdeLaPantalla(int boton, bool conectar = false, const QString& idioma = u("C"))
    {
        tercio::ConfiguracionPresentacion c;
        c.strIdioma = idioma;
        c.strModelo = u("347");
        c.strBD = m_strBDEscritura;
        c.strCaption = u("Presentación");
        c.strConsulta = u("LST06");
        c.strFicConfiguracion = tercio::strFicheroINI();
        auto presentacion = tercio::componentes().crearGesPresentacion(c);
        Recorrido r;
        if (!presentacion->booCargarConfiguracion(carpeta("programa") + QStringLiteral("/TERCIOR10.MDB"))) {
            ADD_FAILURE() << "configuration: " << cajas();
            return r;
        }
        // The dialogs of the run are answered as they come up (this timer also fires while the
        // filing runs inside the button's click).
        QTimer dialogos;
        QObject::connect(&dialogos, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible())
                    continue;
                if (auto* opciones = qobject_cast<gpre::F_IMPRESORA*>(w)) {
                    ++r.opciones;
                    contestar(*opciones, Respuesta {});
                } else if (auto* oferta = qobject_cast<gpre::F_ORVANET*>(w)) {
                    ++r.ofertas;
                    oferta->cmd(conectar ? 0 : 1)->click();
                } else if (auto* visor = qobject_cast<kvw::F_MOSTRAR*>(w)) {
                    r.mostrados << visor->windowTitle();
                    visor->reject();
                } else if (auto* arbol = qobject_cast<gpre::F_ARBOL_ERRORES*>(w)) {
                    ++r.arboles;
                    arbol->close();
                } else {
                    continue;
                }
                return;
            }
        });
        dialogos.start(10);
        bool hecho = false;
        QTimer pantalla;
        QObject::connect(&pantalla, &QTimer::timeout, [&] {
            if (hecho)
                return;
            gpre::F_SELECCION* s = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<gpre::F_SELECCION*>(w); p && p->isVisible())
                    s = p;
            if (!s)
                return;
            hecho = true;
            s->cmdSelAll()->click();
            s->cmd(boton)->click(); // the whole filing runs inside this click
            for (int i = 1; i <= s->lstPresentacion()->itemCount(); ++i) {
                QStringList columnas;
                for (int k = 0; k < s->lstPresentacion()->columnCount(); ++k)
                    columnas << s->lstPresentacion()->item(i)->text(k);
                r.filasDespues << columnas.join(QLatin1Char('|'));
            }
            s->cmd(4)->click();
        });
        pantalla.start(10);
        presentacion->booMostrarPantallaSeleccion();
        pantalla.stop();
        dialogos.stop();
        EXPECT_TRUE(hecho) << "the selection screen was never shown";
        presentacion->Cerrar();
        return r;
    }

    // Lines of the run's error file as copied to ZELERR.TXT: type and code of each record.
    QStringList errores() const
    {
        QStringList out;
        for (const QByteArray& l : kvtest::readAll(copia("ZELERR.TXT")).split('\n'))
            if (l.size() > 65 && l.mid(58, 7).trimmed() != "-----")
                out << QString::fromLatin1(l.mid(58, 7).trimmed() + ' ' + l.mid(52, 5).trimmed());
        return out;
    }
    QStringList pdfs() const
    {
        QStringList out;
        for (const QString& f : QDir(carpeta("datos") + QStringLiteral("/PDF")).entryList({ u("*.pdf") }, QDir::Files))
            out << carpeta("datos") + QStringLiteral("/PDF/") + f;
        return out;
    }
    QStringList lineasAbiertos() const
    {
        return QString::fromLocal8Bit(kvtest::readAll(abiertos())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // An online run ends with one information box telling, each after its label, where the online
    // filing file and its information sheet were written, and the data file by its kept copy.
    void resumenInternet(const QString& fichero, const QString& hoja, const QString& datos) const
    {
        const QStringList ficheros = QDir(carpeta("datos") + QStringLiteral("/OrvaNet")).entryList(QDir::Files);
        const QStringList hojas = pdfs();
        ASSERT_EQ(ficheros.size(), 1);
        ASSERT_EQ(hojas.size(), 1);
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        const auto& caja = kvtest::boxes().boxes().first();
        EXPECT_EQ(caja.style & 0x70, platform::vbInformation);
        for (const QString& nombrado : { fichero + carpeta("datos") + QStringLiteral("/OrvaNet/") + ficheros.first(),
                 hoja + hojas.first(), datos + copia("ZELDAT.TXT") })
            EXPECT_TRUE(caja.text.contains(nombrado)) << nombrado.toStdString() << " not in: " << caja.text.toStdString();
    }

    std::map<const char*, QString> m_entorno;
    std::map<const char*, QByteArray> m_anterior;
    std::shared_ptr<platform::DesktopServicesRecorder> m_escritorio;
    std::shared_ptr<platform::IDesktopServices> m_escritorioAnterior;
};

// The lines of a filer in the data file: its "1", "8", parties and rentals, each with CR LF.
QByteArray lineasDelDeclarante(const QByteArray& datos, const QByteArray& nif)
{
    QByteArray out;
    bool suyo = false;
    for (const QByteArray& l : datos.split('\n')) {
        if (l.isEmpty())
            continue;
        if (l.startsWith('1'))
            suyo = l.mid(8, 9) == nif;
        if (suyo && !l.startsWith('0') && !l.startsWith('6'))
            out += l + '\n';
    }
    return out;
}

TEST_F(PresentacionModulo, PaperRunStampsTheFilersAndLeavesOnePdfThatOpens)
{
    ASSERT_FALSE(HasFatalFailure());
    const Recorrido r = presentarDesdeLaPantalla(1);
    EXPECT_EQ(r.opciones, 1);
    EXPECT_EQ(r.ofertas, 0);
    EXPECT_TRUE(r.mostrados.isEmpty()) << r.mostrados.join(u(", ")).toStdString();
    // The run ends with its summary: what was checked, printed and where.
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    const auto resumen = kvtest::boxes().boxes().first();
    EXPECT_EQ(resumen.style & 0x70, platform::vbInformation);

    // Both filers stamped "P" today, and the reloaded list shows it.
    const QString hoy = QDate::currentDate().toString(u("dd/MM/yyyy"));
    for (const QString& nif : { kNifA, kNifB }) {
        EXPECT_EQ(sello(nif).value(0), hoy);
        EXPECT_EQ(sello(nif).value(2), u("P"));
    }
    ASSERT_EQ(r.filasDespues.size(), 2);
    for (const QString& fila : r.filasDespues)
        EXPECT_TRUE(fila.contains(hoy)) << fila.toStdString();

    // The module's summary in the run's error file: filers and parties, pages and PDF, data file.
    EXPECT_EQ(errores(), (QStringList { u("MEN 340"), u("MEN 341"), u("MEN 342") }));

    // One PDF in the PDF printer's folder, handed to the desktop once.
    const QStringList lista = pdfs();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lineasAbiertos(), QStringList { lista.first() });
    EXPECT_TRUE(resumen.text.contains(u("Comprobadas 2 declaraciones"))) << resumen.text.toStdString();
    EXPECT_TRUE(resumen.text.contains(u("Impresas 2 declaraciones"))) << resumen.text.toStdString();
    EXPECT_TRUE(resumen.text.contains(lista.first())) << resumen.text.toStdString();
    // The data file is named by the copy the user can open, not by the run's deleted temporary.
    EXPECT_TRUE(resumen.text.contains(copia("ZELDAT.TXT"))) << resumen.text.toStdString();
    EXPECT_FALSE(resumen.text.contains(carpeta("tmp"))) << resumen.text.toStdString();
    EXPECT_TRUE(QFileInfo(copia("ZELDAT.TXT")).size() > 0);

    // Forms with their labels, then the barcode sheets: the symbols of each filer's sheets, in
    // macro order and unpacked, are that filer's own lines of the data file.
    const QByteArray datos = kvtest::readAll(copia("ZELDAT.TXT"));
    const QStringList paginas = pmtest::textosPdf(lista.first());
    ASSERT_GE(paginas.size(), 4);
    // Each printed copy of a filer carries the whole set of symbols on its own: a copy begins where
    // a symbol number comes round again.
    std::map<QString, std::vector<std::map<int, QByteArray>>> copias;
    std::map<QString, int> etiquetas;
    for (int i = 0; i < paginas.size(); ++i) {
        const QString nif = paginas.at(i).contains(kNifA) ? kNifA : paginas.at(i).contains(kNifB) ? kNifB : QString();
        ASSERT_FALSE(nif.isEmpty()) << "page " << i + 1 << " names no filer";
        const QImage imagen = pmtest::paginaPdf(lista.first(), i + 1, 300);
        for (const pmtest::Simbolo& s : pmtest::leerCodigos(imagen, u("PDF417"))) {
            auto& suyas = copias[nif];
            const int indice = qMax(s.indice, 0);
            if (suyas.empty() || suyas.back().count(indice))
                suyas.emplace_back();
            suyas.back()[indice] = s.bytes;
        }
        etiquetas[nif] += static_cast<int>(pmtest::leerCodigos(imagen, u("Code128")).size());
    }
    for (const QString& nif : { kNifA, kNifB }) {
        SCOPED_TRACE(nif.toStdString());
        EXPECT_GE(etiquetas[nif], 1);
        ASSERT_FALSE(copias[nif].empty());
        EXPECT_EQ(copias[nif].front().size(), copias[nif].back().size()) << copias[nif].size() << " copies";
        for (const auto& simbolos : copias[nif]) {
        QByteArray comprimido;
        for (const auto& [indice, bytes] : simbolos)
            comprimido += bytes;
        QByteArray conRC;
        ASSERT_EQ(gdll::dcl::explodeBytes(comprimido, conRC), gdll::dcl::Ok);
        const QString rutaConRC = carpeta("tmp") + QStringLiteral("/") + nif + QStringLiteral(".RC");
        QFile f(rutaConRC);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conRC);
        f.close();
        QString sinRC, codigo = u("?");
        gdll::clsPDF pdf;
        ASSERT_TRUE(pdf.booExtraerRC(rutaConRC, sinRC, codigo));
        EXPECT_EQ(codigo, QString());
        EXPECT_EQ(kvtest::readAll(sinRC), lineasDelDeclarante(datos, nif.toLatin1()));
        QFile::remove(sinRC);
        QFile::remove(rutaConRC);
        }
    }
}

// Without a desktop opener the run still ends with its summary, which says the PDF could not be
// opened and where it is.
TEST_F(PresentacionModulo, APdfTheDesktopCannotOpenIsNamedInTheSummary)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QFile::remove(carpeta("bin") + QStringLiteral("/xdg-open")));
    const Recorrido r = presentarDesdeLaPantalla(1);
    EXPECT_EQ(r.opciones, 1);
    const QStringList lista = pdfs();
    ASSERT_EQ(lista.size(), 1);
    EXPECT_TRUE(errores().contains(u("MEN 345"))) << errores().join(u(", ")).toStdString();
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    const QString texto = kvtest::boxes().boxes().first().text;
    EXPECT_TRUE(texto.contains(u("No se pudo abrir el PDF"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(lista.first())) << texto.toStdString();
    EXPECT_EQ(sello(kNifA).value(2), u("P"));
}

TEST_F(PresentacionModulo, InternetRunWritesTheOnlineFileStampsAndOffersTheHandOff)
{
    ASSERT_FALSE(HasFatalFailure());
    const Recorrido r = presentarDesdeLaPantalla(2, true);
    EXPECT_EQ(r.opciones, 1);
    EXPECT_EQ(r.ofertas, 1);
    EXPECT_TRUE(r.mostrados.isEmpty()) << r.mostrados.join(u(", ")).toStdString();
    for (const QString& nif : { kNifA, kNifB })
        EXPECT_EQ(sello(nif).value(2), u("I"));

    // A collective file of the online filing folder: a zip holding the envelope.
    const QStringList ficheros = QDir(carpeta("datos") + QStringLiteral("/OrvaNet")).entryList(QDir::Files);
    ASSERT_EQ(ficheros.size(), 1);
    resumenInternet(u("Fichero de presentación telemática: "), u("Hoja informativa impresa en "), u("Fichero de datos: "));
    EXPECT_TRUE(ficheros.first().startsWith(u("2010A00c"))) << ficheros.first().toStdString();
    EXPECT_TRUE(ficheros.first().endsWith(u(".347")));
    EXPECT_TRUE(kvtest::readAll(carpeta("datos") + QStringLiteral("/OrvaNet/") + ficheros.first()).startsWith("PK"));
    EXPECT_TRUE(errores().contains(u("MEN 343"))) << errores().join(u(", ")).toStdString();
    EXPECT_FALSE(errores().join(u(" ")).contains(u("GRV")));

    // Yes in the hand-off opens the online filing service's page; no PDF is opened.
    ASSERT_EQ(m_escritorio->requests().size(), 1);
    EXPECT_TRUE(m_escritorio->requests().first().scheme().startsWith(u("http")));
    EXPECT_TRUE(lineasAbiertos().isEmpty());
}

// In Basque the run's end names the same files in Basque.
TEST_F(PresentacionModulo, AnInternetRunInBasqueEndsNamingItsFilesInBasque)
{
    ASSERT_FALSE(HasFatalFailure());
    const Recorrido r = presentarDesdeLaPantalla(2, false, u("E"));
    EXPECT_EQ(r.ofertas, 1);
    resumenInternet(
        u("Aurkezpen telematikoaren fitxategia: "), u("Orri informatiboa hemen inprimatu da: "), u("Datu-fitxategia: "));
}

// A party whose name holds "&" files online as it is stored: the SUBREG values of the XML filing
// file inside the online file are the data file's lines byte for byte, in order, and the viewer
// reads the same records back from it.
TEST_F(PresentacionModulo, InternetRunFilesANameWithAnAmpersandAsTheDataFileLine)
{
    ASSERT_FALSE(HasFatalFailure());
    ejecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'GARCIA & HIJOS SL' WHERE NIF = 'Q4800000D';"));
    const Recorrido r = presentarDesdeLaPantalla(2);
    // Only the run's summary.
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().boxes().first().style & 0x70, platform::vbInformation);
    for (const QString& nif : { kNifA, kNifB })
        EXPECT_EQ(sello(nif).value(2), u("I"));

    const QByteArray datos = kvtest::readAll(copia("ZELDAT.TXT"));
    ASSERT_TRUE(datos.contains("GARCIA & HIJOS SL"));
    QList<QByteArray> lineas = datos.split('\n');
    lineas.removeAll(QByteArray());
    for (QByteArray& l : lineas)
        l.chop(l.endsWith('\r') ? 1 : 0);

    const QStringList ficheros = QDir(carpeta("datos") + QStringLiteral("/OrvaNet")).entryList(QDir::Files);
    ASSERT_EQ(ficheros.size(), 1);
    gdll::clsCompresorZip zip;
    ASSERT_TRUE(zip.booDescomprimir(carpeta("datos") + QStringLiteral("/OrvaNet/") + ficheros.first(), carpeta("zip")));
    const QByteArray envio = kvtest::readAll(zip.strArchivo(1));
    EXPECT_FALSE(envio.contains("&amp;"));
    QList<QByteArray> subregs;
    QStringList leidos;
    for (QByteArray l : envio.split('\n')) {
        l.chop(l.endsWith('\r') ? 1 : 0);
        if (!l.startsWith("<SUBREG"))
            continue;
        subregs << l;
        leidos << visor::strRegistroXML(cp1252::decode(l));
    }
    ASSERT_EQ(subregs.size(), lineas.size());
    for (int j = 0; j < lineas.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(lineas[j].size(), 500);
        const qsizetype valor = subregs[j].indexOf('>') + 1;
        EXPECT_EQ(subregs[j].mid(valor, subregs[j].size() - valor - 9), lineas[j]);
        EXPECT_TRUE(subregs[j].endsWith("</SUBREG>"));
        EXPECT_EQ(cp1252::encode(leidos[j]), lineas[j]);
    }
    EXPECT_EQ(r.ofertas, 1);
}

// A run stopped by validation errors: once the user closed the error tree, the list shows the
// error mark of the filer whose record has errors in its error column, and no other.
TEST_F(PresentacionModulo, AfterARunStoppedByErrorsTheListShowsTheFilersErrorMark)
{
    ASSERT_FALSE(HasFatalFailure());
    ejecutar(QStringLiteral("UPDATE DECLARANTE SET NIF_REP = '12345678Z' WHERE NIF = '") + kNifB + QStringLiteral("';"));
    const Recorrido r = presentarDesdeLaPantalla(2);
    EXPECT_EQ(r.arboles, 1);
    EXPECT_EQ(r.ofertas, 0);
    EXPECT_TRUE(sinSellos());
    ASSERT_EQ(r.filasDespues.size(), 2) << r.filasDespues.join(u("\n")).toStdString();
    for (const QString& fila : r.filasDespues) {
        SCOPED_TRACE(fila.toStdString());
        EXPECT_EQ(fila.section(QLatin1Char('|'), -1).trimmed(), fila.startsWith(kNifB) ? u("@") : QString());
    }
}

TEST_F(PresentacionModulo, CancelInTheModulesProgressWindowStampsNothing)
{
    ASSERT_FALSE(HasFatalFailure());
    // Cancel at the module's first test for it; its question answered Yes (the default).
    qputenv("KVM_TEST_CANCELAR", "1");
    qputenv("KVM_BATCH", "1");
    const Recorrido r = presentarDesdeLaPantalla(1);
    EXPECT_TRUE(sinSellos());
    // The run ends in failure: the module's error file is shown, with the cancel as a grave error.
    EXPECT_EQ(r.mostrados.size(), 1);
    EXPECT_TRUE(errores().contains(u("GRV 322"))) << errores().join(u(", ")).toStdString();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_TRUE(lineasAbiertos().isEmpty());
    ASSERT_EQ(r.filasDespues.size(), 2);
    for (const QString& fila : r.filasDespues)
        EXPECT_FALSE(fila.contains(QDate::currentDate().toString(u("dd/MM/yyyy")))) << fila.toStdString();
}

TEST_F(PresentacionModulo, ModuleWithoutItsDatabaseExitsWith2AndNothingIsStamped)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(QFile::remove(carpeta("programa") + QStringLiteral("/MODIMP/KVM34710.MDB")));
    const Recorrido r = presentarDesdeLaPantalla(1);
    EXPECT_TRUE(sinSellos());
    EXPECT_TRUE(r.mostrados.isEmpty());
    // The run says the print module did not end properly, naming it.
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_TRUE(kvtest::boxes().boxes().first().text.contains(u("no ha terminado correctamente")));
    EXPECT_TRUE(kvtest::boxes().boxes().first().text.contains(modulo()));
    EXPECT_TRUE(pdfs().isEmpty());

    // The same module on the run's parameter file: exit status 2, its reason in its own log.
    QProcess p;
    p.start(modulo(), { copia("ZELPAR.TXT") });
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(kvtest::readAll(carpeta("datos") + QStringLiteral("/MODIMP/kvm34710.log")))
                    .contains(u("KVM34710.MDB")));
}

} // namespace
} // namespace filingdriver
