// The print module's two windows: the parameter editor (rows by kind, filled from and written to
// its own INI file) and the destination folder dialog (drive letters, folder tree, shortened path,
// new folders, drive errors), and a manual run of the module through the editor.
#include "ArbolCarpetas.h"
#include "ClsGestorErrores.h"
#include "clsGestorProgreso.h"
#include "F_SELECDIRECT.h"
#include "FuncionesBasicas.h"
#include "ModuloImpresion.h"
#include "PrintModuleFixtures.h"
#include "PrintModuleSupport.h"
#include "Screens.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "frmCargarParametros.h"
#include "core/vb.h"
#include "platform/InputBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace pmtest;

namespace {

// Four rows, one per branch of the editor: SFC gives a text with a file button, TXT a plain text,
// PRI a printer list, and XYZ is a kind the editor does not know. SECUENCIA fixes the order, and
// the tests below rely on it when they index filas() from 0 to 3. The first row's NOMBRE (DATOS)
// differs from its INI key (FICHERODATOS), so mixing the two up shows.
const char* kDefiniciones =
    "CREATE TABLE DEF (NOMBRE TEXT, SECUENCIA INTEGER, SECCION_INI TEXT, ENTRADA_INI TEXT, VALOR_DEFECTO TEXT,"
    " OBLIGATORIO TEXT, TIPO_DATO TEXT, TIPO_CONTROL_PANTALLA TEXT);\n"
    "INSERT INTO DEF VALUES ('DATOS',1,'Parametros','FICHERODATOS','d.txt','S','TXT','SFC'),"
    "('COPIAS',2,'Parametros','COPIAS','1','S','NUM','TXT'),"
    "('IMPRESORA',3,'Parametros','IMPRESORA','$(PRINTER)','N','TXT','PRI'),"
    "('RARO',4,'Otra','RARO','r','N','TXT','XYZ');\n";

// Loads the rows through the real parameter manager, then puts them in a collection of their own
// keyed by NOMBRE. The manager p is local and gone on return, so the caller gets c and not p's
// collection.
kv::CollectionPtr definiciones(const kvtest::TempDir& dir)
{
    pm::clsGestorParametros p;
    EXPECT_TRUE(p.booCargarConfiguracion(baseFixture(dir, QString::fromLatin1(kDefiniciones)), QStringLiteral("DEF")));
    auto c = kv::Collection::create();
    for (const kv::Variant& v : p.colDefiniciones())
        c->add(v, vb::CStr(v.toObjectAs<kv::Collection>()->item(QStringLiteral("NOMBRE"))));
    return c;
}

// An editor window over a temporary INI file. dir is declared before f, so it is destroyed after
// the window that uses its file. The file chooser's lambda holds this, so an Editor must stay
// where it was built and not be copied or moved.
struct Editor {
    kvtest::TempDir dir;
    pm::frmCargarParametros f;
    explicit Editor(const QByteArray& ini, QStringList impresoras = {"Impresora A", "Impresora B", "PDF"},
                    bool valdef = false)
    {
        // The INI path and the printer list have to be in place before booConstruir, which fills
        // the rows from them. The check is an EXPECT because the ASSERT macros cannot be used in a
        // constructor.
        f.setStrFicheroINI(dir.write(QStringLiteral("~FicPar.ini"), ini));
        f.fnImpresoras = [impresoras] { return impresoras; };
        // Stands in for the file dialog: it returns whatever eleccion holds at the moment of the
        // click, so a test can change the answer between clicks. An empty string plays the
        // cancelled dialog.
        f.fnElegirFichero = [this](QWidget*) { return eleccion; };
        EXPECT_TRUE(f.booConstruir(valdef, definiciones(dir)));
    }
    // Reads the file itself, not the window, so it shows what was really written. The default
    // "<nada>" keeps a missing key apart from a key stored with an empty value.
    QString leer(const char* seccion, const char* clave) const
    {
        return eg41::FuncionesBasicas::INI_strLeerString(f.strFicheroINI(), QLatin1String(seccion),
                                                         QLatin1String(clave), QStringLiteral("<nada>"));
    }
    QString eleccion;
};

// Answers the next modal window of type W once it is open.
template <class W>
void alAbrirse(std::function<void(W&)> respuesta)
{
    // A modal window blocks the code that opens it, so the answer has to be arranged beforehand
    // and run from the window's own event loop. Call this before the code under test; the timer
    // keeps looking every 10 ms until the active modal window is a W, and ignores windows of other
    // types.
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, [reloj, respuesta] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before answering, since an answer that runs an event loop would otherwise
            // let the timer fire again. deleteLater is needed because this code runs inside the
            // timer's own signal.
            reloj->stop();
            reloj->deleteLater();
            respuesta(*w);
        }
    });
    reloj->start(10);
}

// Runs the event loop until the condition holds or five seconds have passed. The condition is
// tested once more at the end, so the result tells whether it was reached, not whether time ran
// out.
bool esperar(const std::function<bool()>& hecho)
{
    QElapsedTimer t;
    t.start();
    while (!hecho() && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return hecho();
}

} // namespace

TEST(EditorParametros, OneRowPerDefinitionByKind)
{
    // IMPRESORA and RARO are missing from this file. The printer list then falls on its first
    // entry, and RARO stays empty instead of taking its default "r", because the editor is built
    // with valdef false.
    Editor e("[Parametros]\r\nFICHERODATOS=/datos/a.txt\r\nCOPIAS=2\r\n");
    const auto& filas = e.f.filas();
    ASSERT_EQ(filas.size(), 4);
    struct Caso {
        const char* nombre;
        bool lista;
        bool boton;
        const char* valor;
    } casos[] = {{"DATOS", false, true, "/datos/a.txt"}, {"COPIAS", false, false, "2"},
                 {"IMPRESORA", true, false, "Impresora A"},
                 // An unknown kind is a plain text, never the previous row's control.
                 {"RARO", false, false, ""}};
    // Shown before the loop because isVisible() is false for every child of a window that is not
    // on screen, which would make the button check fail for DATOS.
    e.f.show();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(casos[i].nombre);
        EXPECT_EQ(filas[i].nombre, QLatin1String(casos[i].nombre));
        EXPECT_EQ(filas[i].lista != nullptr, casos[i].lista);
        // A row has either a list or a text, and the other pointer is null. Code that walks the
        // rows must test which one it has, as the next check does.
        EXPECT_EQ(filas[i].texto != nullptr, !casos[i].lista);
        EXPECT_EQ(filas[i].boton->isVisible(), casos[i].boton);
        EXPECT_EQ(filas[i].lista ? filas[i].lista->currentText() : filas[i].texto->text(), QLatin1String(casos[i].valor));
        // The caption comes from the INI key and not from the row's name: the DATOS row reads
        // FICHERODATOS followed by dots.
        EXPECT_TRUE(filas[i].etiqueta->text().startsWith(filas[i].nombre == QLatin1String("DATOS") ? "FICHERODATOS . . ."
                                                                                                   : ""));
    }
    EXPECT_EQ(filas[2].lista->count(), 3);
    EXPECT_EQ(e.f.windowTitle(), QStringLiteral("Cargar Parámetros"));
    kvtest::saveScreen(e.f, QStringLiteral("frmCargarParametros"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(EditorParametros, PrinterRowMatchesIgnoringCaseAndBlanks)
{
    // Each case gives the stored printer, the printers installed and the one expected. A stored
    // name that matches none of them, "$(PRINTER)" and an empty value all end on the first
    // printer; with no printers at all the choice is empty.
    struct Caso {
        const char* guardada;
        QStringList impresoras;
        const char* elegida;
    } casos[] = {
        {" impresora b ", {"Impresora A", "Impresora B"}, "Impresora B"},
        {"PDF", {"Impresora A", "PDF"}, "PDF"},
        {"$(PRINTER)", {"Impresora A", "Impresora B"}, "Impresora A"},
        {"Otra", {"Impresora A", "Impresora B"}, "Impresora A"},
        {"", {"Impresora A", "Impresora B"}, "Impresora A"},
        {"Impresora A", {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardada);
        Editor e(QByteArray("[Parametros]\r\nIMPRESORA=") + c.guardada + "\r\n", c.impresoras);
        EXPECT_EQ(e.f.filas()[2].lista->currentText(), QLatin1String(c.elegida));
        // Accepting without touching the row writes the list's own spelling: " impresora b " in
        // the file becomes "Impresora B", and an unknown "Otra" is replaced by "Impresora A".
        e.f.cmdAceptar()->click();
        EXPECT_EQ(e.leer("Parametros", "IMPRESORA"), QLatin1String(c.elegida));
    }
}

TEST(EditorParametros, DefaultsOnlyWithValdef)
{
    // A value of blanks only counts as empty. With valdef true FICHERODATOS therefore takes
    // "d.txt", just as the missing COPIAS takes "1"; with valdef false both rows stay blank.
    const QByteArray ini = "[Parametros]\r\nFICHERODATOS=  \r\n";
    Editor sin(ini, {"A"}, false);
    Editor con(ini, {"A"}, true);
    EXPECT_EQ(sin.f.filas()[0].texto->text(), QString());
    EXPECT_EQ(sin.f.filas()[1].texto->text(), QString());
    EXPECT_EQ(con.f.filas()[0].texto->text(), QStringLiteral("d.txt"));
    EXPECT_EQ(con.f.filas()[1].texto->text(), QStringLiteral("1"));
    EXPECT_EQ(con.f.filas()[3].texto->text(), QStringLiteral("r"));
    // "$(PRINTER)" stays unresolved: no printer has that name, so the first is chosen.
    EXPECT_EQ(con.f.filas()[2].lista->currentText(), QStringLiteral("A"));
}

TEST(EditorParametros, FileButtonAcceptAndCancel)
{
    {
        // The section Ajena belongs to no definition. It is there to show that accepting changes
        // single keys and does not rewrite the file from the rows alone.
        Editor e("[Parametros]\r\nFICHERODATOS=/antes.txt\r\n[Ajena]\r\nK=v\r\n");
        // The window must be on screen first, or the later check that accepting hides it would
        // hold without anything having happened.
        e.f.show();
        e.eleccion = QString();
        e.f.filas()[0].boton->click();
        EXPECT_EQ(e.f.filas()[0].texto->text(), QStringLiteral("/antes.txt")) << "a cancelled file dialog changes nothing";
        e.eleccion = QStringLiteral("/elegido/zeldat.txt");
        e.f.filas()[0].boton->click();
        EXPECT_EQ(e.f.filas()[0].texto->text(), QStringLiteral("/elegido/zeldat.txt"));
        e.f.filas()[3].texto->setText(QStringLiteral("x"));
        e.f.cmdAceptar()->click();
        EXPECT_TRUE(e.f.booAceptado());
        EXPECT_FALSE(e.f.isVisible());
        // Every row is written, the unchanged ones too; other keys stay.
        EXPECT_EQ(e.leer("Parametros", "FICHERODATOS"), QStringLiteral("/elegido/zeldat.txt"));
        // COPIAS was not in the file before. Reading an empty string here, and not "<nada>",
        // proves that the untouched row was written as an empty key.
        EXPECT_EQ(e.leer("Parametros", "COPIAS"), QString());
        EXPECT_EQ(e.leer("Parametros", "IMPRESORA"), QStringLiteral("Impresora A"));
        EXPECT_EQ(e.leer("Otra", "RARO"), QStringLiteral("x"));
        EXPECT_EQ(e.leer("Ajena", "K"), QStringLiteral("v"));
        // The accepted texts are also kept in colValores, so a caller can take them from the
        // window without reading the file again.
        EXPECT_EQ(vb::CStr(e.f.colValores->item(QStringLiteral("RARO"))), QStringLiteral("x"));
    }
    // The Cancel button and the window's close box must behave alike: hidden, not accepted, and
    // the edited text dropped.
    for (bool cierre : {false, true}) {
        const QByteArray ini = "[Parametros]\r\nFICHERODATOS=/antes.txt\r\n";
        Editor e(ini);
        e.f.show();
        e.f.filas()[0].texto->setText(QStringLiteral("/otro.txt"));
        if (cierre)
            e.f.close();
        else
            e.f.cmdCancelar()->click();
        EXPECT_FALSE(e.f.booAceptado());
        EXPECT_FALSE(e.f.isVisible());
        // Compares the whole file byte for byte, so even a rewrite with the same values but
        // another layout would be noticed.
        EXPECT_EQ(kvtest::readAll(e.f.strFicheroINI()), ini) << "nothing written";
    }
}

// The parameters open the real window when no file is named, and read what it wrote.
TEST(EditorParametros, ParametersLoadThroughTheWindow)
{
    kvtest::TempDir dir;
    pm::clsGestorParametros p;
    // The default printer is A, while the answer below picks the second entry of the list. The
    // "Impresora B" expected at the end can therefore only come from the window.
    p.setImpresoraPredeterminada([] { return QStringLiteral("Impresora A"); });
    ASSERT_TRUE(p.booCargarConfiguracion(baseFixture(dir, QString::fromLatin1(kDefiniciones)), QStringLiteral("DEF")));
    const QString ini = dir.file(QStringLiteral("~FicPar.ini"));
    // The manager calls this when it needs a window and takes ownership of the result. The lambda
    // refers to the local ini, so p may use it only while this test runs. No file exists at that
    // path yet, and the editor has to cope with that.
    p.setFabricaEditor([&] {
        auto f = std::make_unique<pm::frmCargarParametros>();
        f->setStrFicheroINI(ini);
        f->fnImpresoras = [] { return QStringList{"Impresora A", "Impresora B"}; };
        return f;
    });
    // Armed before booCargar_FicParametros, which does not return until the window closes.
    alAbrirse<pm::frmCargarParametros>([](pm::frmCargarParametros& f) {
        f.filas()[0].texto->setText(QStringLiteral("/tmp/zeldat.txt"));
        f.filas()[2].lista->setCurrentIndex(1);
        f.cmdAceptar()->click();
    });
    bool aceptado = false;
    // The empty file name is what sends the manager to the editor. aceptado is a separate answer
    // from the return value: one tells whether the user accepted, the other whether the load
    // worked.
    ASSERT_TRUE(p.booCargar_FicParametros(QString(), aceptado, true));
    EXPECT_TRUE(aceptado);
    // The manager adopts the window's file as its own parameter file, although the caller named
    // none.
    EXPECT_EQ(p.strFicheroParametros, ini);
    EXPECT_EQ(p.strParametro(QStringLiteral("DATOS")), QStringLiteral("/tmp/zeldat.txt"));
    // The answer leaves COPIAS alone and no earlier file held it, so this 1 is the default from
    // the definitions, carried through the window and its file.
    EXPECT_EQ(p.strParametro(QStringLiteral("COPIAS")), QStringLiteral("1"));
    EXPECT_EQ(p.strParametro(QStringLiteral("IMPRESORA")), QStringLiteral("Impresora B"));
}

namespace {

// A dialog over invented drives: C: is the folder casa, A: the folder disquete. mensajes is
// declared before d, which keeps a pointer to it, so the table outlives the dialog.
struct Dialogo {
    kvtest::TempDir dir;
    pm::clsGestorMensajes mensajes;
    pm::F_SELECDIRECT d;
    QString casa = QDir(dir.file(QStringLiteral("casa"))).absolutePath();
    // Only the path is set and the folder is not created. A drive letter whose folder is missing
    // plays a diskette drive with no disk in it.
    QString disquete = dir.file(QStringLiteral("disquete"));
    explicit Dialogo(const char* idioma = "C")
    {
        EXPECT_TRUE(mensajes.booCargarMensajes(baseModulo(), QStringLiteral("MI_MENSAJES_MODIMP")));
        // mkpath also creates the parents, so this one call gives drive C: its root as well as the
        // folders uno and dos below it.
        QDir().mkpath(casa + QStringLiteral("/uno/dos"));
        d.GestorMensajes = &mensajes;
        d.strIdioma = QLatin1String(idioma);
        d.Unidades.asignar(QLatin1Char('C'), casa);
        d.Unidades.asignar(QLatin1Char('A'), disquete);
    }
    QComboBox* unidades() { return d.Dir()->Unidad(); }
    // Compares only the beginning of each entry, so "C:" finds its drive whatever text follows the
    // letter. Returns -1 if no entry begins that way.
    int indiceUnidad(const QString& texto)
    {
        for (int i = 0; i < unidades()->count(); ++i)
            if (unidades()->itemText(i).startsWith(texto))
                return i;
        return -1;
    }
    void elegirUnidad(const QString& texto)
    {
        const int i = indiceUnidad(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user.
        // The signal is sent by hand so that the dialog reacts as it does to a real choice.
        unidades()->setCurrentIndex(i);
        emit unidades()->activated(i);
    }
};

} // namespace

TEST(DestinoCarpeta, CaptionsByLanguage)
{
    // "c" and "C" must give the same texts, so case does not matter for the language. "X" is
    // neither C nor E and shows where each caption comes from.
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* aceptar;
        const char* destino;
        const char* unidades;
        const char* crear;
    } casos[] = {
        {"c", "Unidad o carpeta de destino", "&Aceptar", "Unidad o carpeta destino:", "Unidades", "Crear Carpeta"},
        {"C", "Unidad o carpeta de destino", "&Aceptar", "Unidad o carpeta destino:", "Unidades", "Crear Carpeta"},
        {"E", "Helburuko unitatea edo karpeta", "&Onartu", "Destinoko unitatea edo karpeta:", "Unitateak",
         "Sortu Karpeta"},
        // Captions fixed in Basque, the message table's texts in Spanish.
        {"X", "Unidad o carpeta de destino", "&Aceptar", "Destinoko unitatea edo karpeta:", "Unitateak",
         "Sortu Karpeta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Dialogo t(c.idioma);
        t.d.show();
        EXPECT_EQ(t.d.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(t.d.CmdAceptar()->text(), QString::fromUtf8(c.aceptar));
        EXPECT_EQ(t.d.Lbl(0)->text(), QString::fromUtf8(c.destino));
        EXPECT_EQ(t.d.Lbl(2)->text(), QString::fromUtf8(c.unidades));
        EXPECT_EQ(t.d.CmdCrearCarpeta()->text(), QString::fromUtf8(c.crear));
        EXPECT_TRUE(t.d.windowFlags() & Qt::WindowStaysOnTopHint);
        // Opens on drive C:'s folder; the drive letters lead the drive list.
        EXPECT_EQ(t.d.Dir()->strRuta(), t.casa);
        // The label shows the path by drive letter and not the real folder: casa itself reads
        // "C:\".
        EXPECT_EQ(t.d.Lbl(1)->text(), QStringLiteral("C:\\"));
        EXPECT_TRUE(t.unidades()->currentText().startsWith(QStringLiteral("C:")));
        // A: was assigned after C: and still comes first, so the list does not follow the order of
        // assignment.
        EXPECT_EQ(t.indiceUnidad(QStringLiteral("A:")), 0);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(DestinoCarpeta, DriveWithoutDiskRetryOrCancel)
{
    Dialogo t;
    t.d.strArchivoDefecto = QStringLiteral("C:\\uno");
    t.d.show();
    ASSERT_EQ(t.d.Dir()->strRuta(), t.casa + QStringLiteral("/uno"));
    // Cancel: back on the drive of the folder still shown.
    kvtest::boxes().pushAnswer(platform::vbCancel);
    t.elegirUnidad(QStringLiteral("A:"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El disco o la unidad no está preparado: A:"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Drive Change"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbCritical | platform::vbRetryCancel);
    EXPECT_EQ(t.d.Dir()->strRuta(), t.casa + QStringLiteral("/uno"));
    EXPECT_TRUE(t.unidades()->currentText().startsWith(QStringLiteral("C:")));
    // Retry after the disk went in opens it.
    kvtest::boxes().clear();
    // The real check runs first and reports the missing folder; only then is the folder created.
    // In the other order the first try would already succeed, and there would be no box to answer
    // with Retry.
    t.d.fnErrorUnidad = [&](const QString& unidad, const QString& carpeta) {
        const int e = pm::F_SELECDIRECT().fnErrorUnidad(unidad, carpeta);
        QDir().mkpath(t.disquete);
        return e;
    };
    kvtest::boxes().pushAnswer(platform::vbRetry);
    t.elegirUnidad(QStringLiteral("A:"));
    // Exactly one box: the second try found the folder and went through without asking again.
    EXPECT_EQ(kvtest::boxes().count(), 1);
    // canonicalFilePath gives an empty string for a path that does not exist, so it is worked out
    // here, once the folder has been created.
    EXPECT_EQ(t.d.Dir()->strRuta(), QFileInfo(t.disquete).canonicalFilePath());
    EXPECT_EQ(t.d.Lbl(1)->text(), QStringLiteral("A:\\"));
    t.d.CmdAceptar()->click();
    EXPECT_TRUE(t.d.booAceptado);
    // The result goes out by drive letter, not as the real folder behind it.
    EXPECT_EQ(t.d.strPath, QStringLiteral("A:\\"));
}

TEST(DestinoCarpeta, DriveErrorsByErrno)
{
    struct Caso {
        int error;
        const char* texto;
        const char* titulo;
    } casos[] = {{61, "El disco está lleno: B:", "Drive Change"},
                 {68, "El disco o la unidad no está preparado: B:", "Drive Change"},
                 {76, "No se encuentra la ruta de destino: B:", "Drive Change"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error);
        Dialogo t;
        t.d.Unidades.asignar(QLatin1Char('B'), t.dir.file(QStringLiteral("b")));
        // The replacement ignores the drive and the folder, so each case tests only how a code
        // turns into a message.
        t.d.fnErrorUnidad = [&](const QString&, const QString&) { return c.error; };
        t.d.show();
        // The replacement fails for C: too, so anything raised while opening is cleared here. The
        // single box counted below then belongs to the change to B:.
        kvtest::boxes().clear();
        kvtest::boxes().pushAnswer(platform::vbCancel);
        t.elegirUnidad(QStringLiteral("B:"));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(c.texto));
    }
    // A missing folder of a lettered drive other than a diskette is a missing path.
    EXPECT_EQ(pm::F_SELECDIRECT().fnErrorUnidad(QStringLiteral("D:"), QStringLiteral("/no/existe/d")), 76);
    // The same kind of missing folder gives 68 on a diskette drive, where it means no disk, and 76
    // on D:. An existing folder gives 0, meaning no error.
    EXPECT_EQ(pm::F_SELECDIRECT().fnErrorUnidad(QStringLiteral("A:"), QStringLiteral("/no/existe/a")), 68);
    EXPECT_EQ(pm::F_SELECDIRECT().fnErrorUnidad(QStringLiteral("C:"), QDir::tempPath()), 0);
}

TEST(DestinoCarpeta, CreateFolderAndBlankNames)
{
    Dialogo t;
    platform::InputBoxRecorder* respuestas = nullptr;
    auto recorder = std::make_shared<platform::InputBoxRecorder>();
    respuestas = recorder.get();
    // The handler is global to the process. The former one is kept so that it can be put back at
    // the end, before other tests ask for input.
    const auto anterior = platform::setInputBoxHandler(recorder);
    t.d.show();
    const QStringList antes = QDir(t.casa).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // An empty answer and one of blanks only are both ignored: no folder, no message, no change of
    // place. The question was still asked each time, hence the two requests counted below.
    for (const char* vacio : {"", "   "}) {
        respuestas->pushAnswer(QLatin1String(vacio));
        t.d.CmdCrearCarpeta()->click();
        EXPECT_EQ(QDir(t.casa).entryList(QDir::Dirs | QDir::NoDotAndDotDot), antes);
        EXPECT_EQ(t.d.Dir()->strRuta(), t.casa);
    }
    ASSERT_EQ(respuestas->requests().size(), 2);
    EXPECT_EQ(respuestas->requests()[0].prompt, QStringLiteral("Escriba el nombre de la nueva carpeta"));
    EXPECT_EQ(respuestas->requests()[0].title, QStringLiteral("Crear Carpeta"));
    respuestas->pushAnswer(QStringLiteral("Nueva Carpeta"));
    // The new folder is made inside the current one and then becomes the current one, so a second
    // creation would go one level deeper.
    t.d.CmdCrearCarpeta()->click();
    EXPECT_TRUE(QFileInfo(t.casa + QStringLiteral("/Nueva Carpeta")).isDir());
    EXPECT_EQ(t.d.Dir()->strRuta(), t.casa + QStringLiteral("/Nueva Carpeta"));
    EXPECT_EQ(t.d.Lbl(1)->text(), QStringLiteral("C:\\Nueva Carpeta"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // A name no folder can take: the run-time's message, and the dialog stays where it was.
    respuestas->pushAnswer(QStringLiteral("no/puede"));
    t.d.CmdCrearCarpeta()->click();
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("CmdCrearCarpeta_Click"));
    EXPECT_EQ(t.d.Dir()->strRuta(), t.casa + QStringLiteral("/Nueva Carpeta"));
    platform::setInputBoxHandler(anterior);
    t.d.CmdAceptar()->click();
    EXPECT_EQ(t.d.strPath, QStringLiteral("C:\\Nueva Carpeta"));
}

TEST(DestinoCarpeta, LongPathKeepsRootAndLastFolder)
{
    const QFontMetrics m(QApplication::font());
    const QString ruta = QStringLiteral("C:\\primera carpeta\\segunda carpeta\\tercera carpeta\\ultima");
    // A path that fits is shown whole.
    EXPECT_EQ(pm::F_SELECDIRECT::strAcortarRuta(ruta, m, m.horizontalAdvance(ruta)), ruta);
    // Folders after the root turn into ".." from the left, one by one, until the text fits. The
    // width is measured on the expected text itself: one replacement is still too wide, two fit
    // exactly, so "tercera carpeta" survives.
    const int ancho = m.horizontalAdvance(QStringLiteral("C:\\..\\..\\tercera carpeta\\ultima"));
    EXPECT_EQ(pm::F_SELECDIRECT::strAcortarRuta(ruta, m, ancho), QStringLiteral("C:\\..\\..\\tercera carpeta\\ultima"));
    // The root and the last folder are kept whatever the width, so at 10 pixels the result is
    // wider than asked. A text without backslashes has nothing to replace and comes back whole.
    EXPECT_EQ(pm::F_SELECDIRECT::strAcortarRuta(ruta, m, 10), QStringLiteral("C:\\..\\..\\..\\ultima"));
    EXPECT_EQ(pm::F_SELECDIRECT::strAcortarRuta(QStringLiteral("sinbarras"), m, 1), QStringLiteral("sinbarras"));

    // In the dialog: a deep folder shows shortened, strPath keeps it whole.
    Dialogo t;
    QString profunda = t.casa;
    for (int i = 0; i < 8; ++i)
        profunda += QStringLiteral("/carpeta con nombre largo %1").arg(i);
    QDir().mkpath(profunda);
    // Turns the real path into a lettered one: the part after casa and its slash is kept and the
    // slashes are turned round, so casa/x/y becomes C:\x\y.
    t.d.strArchivoDefecto = QStringLiteral("C:\\") + profunda.mid(t.casa.size() + 1).replace(QLatin1Char('/'), QLatin1Char('\\'));
    t.d.show();
    // Lets the window handle events until the deep folder is the current one; the label is read
    // only after that.
    ASSERT_TRUE(esperar([&] { return t.d.Dir()->strRuta() == profunda; }));
    const QString mostrada = t.d.Lbl(1)->text();
    EXPECT_TRUE(mostrada.startsWith(QStringLiteral("C:\\..\\"))) << mostrada.toStdString();
    EXPECT_TRUE(mostrada.endsWith(QStringLiteral("\\carpeta con nombre largo 7"))) << mostrada.toStdString();
    // Measured with the label's own font against the width of the frame, so the check does not
    // depend on the fonts installed.
    EXPECT_LE(t.d.Lbl(1)->fontMetrics().horizontalAdvance(mostrada), t.d.Fra()->width());
    EXPECT_EQ(t.d.strPath, t.d.strArchivoDefecto);
    kvtest::saveScreen(t.d, QStringLiteral("F_SELECDIRECT"));
}

TEST(DestinoCarpeta, CloseBoxIsCancelAndTheCopyShowsTheDialog)
{
    {
        Dialogo t;
        t.d.show();
        t.d.close();
        EXPECT_FALSE(t.d.booAceptado);
    }
    // The copy without a destination opens the dialog over its drive letters and copies into the
    // folder chosen there.
    kvtest::TempDir dir;
    const QString casa = dir.file(QStringLiteral("casa"));
    QDir().mkpath(casa + QStringLiteral("/salida"));
    pm::clsGestorMensajes mensajes;
    ASSERT_TRUE(mensajes.booCargarMensajes(baseModulo(), QStringLiteral("MI_MENSAJES_MODIMP")));
    pm::ClsGestorErrores errores;
    errores.setStrFicheroErrores(dir.file(QStringLiteral("ZELERR.TXT")));
    ASSERT_TRUE(errores.booInicializar(baseModulo(), QStringLiteral("MI_FORMATO_ERRORES")));
    pm::clsGestorProgreso progreso;
    pm::clsFicherosSalida salida;
    salida.Unidades.asignar(QLatin1Char('C'), casa);
    salida.GestorMensajes = &mensajes;
    salida.GestorErrores = &errores;
    salida.GestorProgreso = &progreso;
    salida.strIdioma = QStringLiteral("C");
    // The source is a full path, while strFicheroSalida is a bare name: the folder for it is the
    // one chosen in the dialog.
    salida.strFicheroDisco = dir.write(QStringLiteral("fuente.347"), "contenido");
    salida.strFicheroSalida = QStringLiteral("fuente.347");
    // Builds the dialog over the same drive letters as the copy, so the lettered path it returns
    // leads back to the same real folder.
    salida.FabricaSelector = [&salida] { return pm::crearSelectorDestino(salida.Unidades); };
    alAbrirse<pm::F_SELECDIRECT>([&](pm::F_SELECDIRECT& d) {
        EXPECT_TRUE(d.Dir()->booAbrir(casa + QStringLiteral("/salida")));
        d.CmdAceptar()->click();
    });
    // The empty destination is what opens the dialog. The answer above has to be waiting by now,
    // since this call returns only after the dialog closes.
    ASSERT_TRUE(salida.booMostrar(QString()));
    EXPECT_TRUE(salida.BooAceptar);
    EXPECT_EQ(kvtest::readAll(casa + QStringLiteral("/salida/fuente.347")), QByteArray("contenido"));
}

// The module started without an argument asks for its parameters in the editor and runs with
// them as it would with a parameter file holding the same values.
TEST(ModuloImpresion, ManualRunThroughTheEditor)
{
    Constructor c;
    kvtest::TempDir dir;
    const QString datos = escribir(dir, "ZELDAT.TXT", fichero(c, {{"A48765432", {150075, -2500}, {}}}));
    const QString errores = dir.file(QStringLiteral("ZELERR.TXT"));
    CarpetasAisladas carpetas(dir);
    const kvm::EntornoModulo entorno{kvtest::buildDir() + QStringLiteral("/bin/MODIMP"), dir.file(QStringLiteral("datos")),
                                     TERCIO_REVISION, {}};

    // The error file with its PDF names made alike.
    const auto leerErrores = [&] {
        QStringList l = lineas(errores);
        // The PDF names differ from run to run. The pattern also takes the blanks after each name,
        // because the padding varies with its length; without that, two equal runs would compare
        // as different.
        for (QString& s : l)
            s.replace(QRegularExpression(QStringLiteral("\\S+\\.pdf\\s*")), QStringLiteral("<pdf>"));
        return l;
    };

    const QString par = dir.write(QStringLiteral("ZELPAR.TXT"),
                                  "[Parametros]\r\nFICHERODATOS=" + datos.toUtf8() + "\r\nFICHEROERRORES=" +
                                      errores.toUtf8() +
                                      "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=0\r\n"
                                      "IMPRESORA=PDF\r\nIDIOMA=C\r\nPREVISUALIZAR=\r\nTIPO_ORIGEN=I\r\nMAXIMOSIMBOLOS=200\r\n");
    ASSERT_EQ(kvm::Ejecutar({par}, entorno), kvm::SalidaCorrecta);
    const QStringList conFichero = leerErrores();
    EXPECT_FALSE(conFichero.join('\n').contains(QStringLiteral("GRV"))) << conFichero.join('\n').toStdString();
    ASSERT_GE(conFichero.size(), 3);
    // Removed so that the lines compared later can only come from the second run.
    QFile::remove(errores);

    QString ini;
    alAbrirse<pm::frmCargarParametros>([&](pm::frmCargarParametros& f) {
        ini = f.strFicheroINI();
        // Rows are found by name here. Only four are filled in; the rest keep what the editor
        // proposes, and the run must still give the same error file as the explicit values above.
        for (const auto& fila : f.filas()) {
            if (fila.nombre == QLatin1String("FICHERODATOS"))
                fila.texto->setText(datos);
            else if (fila.nombre == QLatin1String("FICHEROERRORES"))
                fila.texto->setText(errores);
            else if (fila.nombre == QLatin1String("COPIASINTERESADO"))
                fila.texto->setText(QStringLiteral("1"));
            else if (fila.nombre == QLatin1String("IMPRESORA"))
                fila.lista->setCurrentIndex(fila.lista->findText(QStringLiteral("PDF")));
        }
        kvtest::saveScreen(f, QStringLiteral("frmCargarParametros_modulo"));
        f.cmdAceptar()->click();
    });
    EXPECT_EQ(kvm::Ejecutar({}, entorno), kvm::SalidaCorrecta);
    // ini was filled in while the window was open. It shows that the module keeps the editor's
    // file in the data folder given in entorno.
    EXPECT_EQ(ini, dir.file(QStringLiteral("datos/~FicPar.ini")));
    EXPECT_EQ(leerErrores(), conFichero);
    EXPECT_EQ(carpetas.escritorio->requests().size(), 2) << "each run's PDF handed to the desktop";

    // Cancelling the editor starts nothing.
    QFile::remove(errores);
    alAbrirse<pm::frmCargarParametros>([](pm::frmCargarParametros& f) { f.cmdCancelar()->click(); });
    EXPECT_EQ(kvm::Ejecutar({}, entorno), kvm::SalidaSinArrancar);
    EXPECT_FALSE(QFile::exists(errores));
}
