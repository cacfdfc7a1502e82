// The text window, the print options dialog and the persons window, driven offscreen.
#include "AnxFixture.h"
#include "F_ALEG_DOCU.h"
#include "F_IMPRESORA.h"
#include "F_PERSONAS.h"
#include "PRINCIPAL.h"
#include "Screens.h"
#include "clsRecurso.h"
#include "clsRequerimiento.h"

#include "DaoDatabase.h"
#include "IniFile.h"
#include "ctlTextBox.h"
#include "core/vb.h"
#include "core/Error.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace anxtest;

namespace {

class VentanasTest : public AnxTest {
protected:
    void SetUp() override
    {
        AnxTest::SetUp();
        platform::setFolder(platform::Folder::Client, dir.path());
        req.setStrBDProgramaAyuda(rutaLecturaConstruida());
        ASSERT_TRUE(iniciar(req)) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
        kvtest::boxes().clear();
    }
    void TearDown() override
    {
        anx::FinalizarLibreria(req);
        platform::setFolder(platform::Folder::Client, QString());
        AnxTest::TearDown();
    }
    QString ini(const QString& clave)
    {
        return kun::IniFile(dir.file(QStringLiteral("ZEL.INI"))).value(QStringLiteral("OPCIONES IMPRESION"), clave);
    }

    anx::clsRequerimiento req;
};

// ---- Text window ----

TEST_F(VentanasTest, TextWindowAcceptsWithDoubleQuotesForApostrophesAndCancelKeepsTheText)
{
    struct Caso {
        const char* nombre;
        QString escrito;
        bool aceptar;
        QString resultado;
    };
    const QString inicial = QStringLiteral("al cargar");
    const Caso casos[] = {
        {"apostrophes", QStringLiteral("L'escrit d'ahir\nsegunda línea ñ"), true, QStringLiteral("L\"escrit d\"ahir\nsegunda línea ñ")},
        {"double quotes unchanged", QStringLiteral("dice \"sí\"  "), true, QStringLiteral("dice \"sí\"  ")},
        {"empty", QString(), true, QString()},
        {"cancelled", QStringLiteral("L'otro"), false, inicial},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        anx::F_ALEG_DOCU w(req.contexto());
        w.booAlegacion = true;
        w.strTexto = inicial;
        w.strIdioma = QStringLiteral("E");
        w.show();
        EXPECT_EQ(w.txtMemo()->toPlainText(), inicial);
        w.txtMemo()->setPlainText(c.escrito);
        QTest::mouseClick(w.cmd(c.aceptar ? 0 : 1), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.booAceptar, c.aceptar);
        EXPECT_EQ(w.strTexto, c.resultado);
    }
}

TEST_F(VentanasTest, TextWindowCaptionsAndLimit)
{
    struct Caso {
        bool alegacion, documentacion;
        QString idioma, titulo, aceptar;
    };
    const Caso casos[] = {
        {true, false, QStringLiteral("C"), QStringLiteral("Alegaciones"), QStringLiteral("&Aceptar")},
        {false, false, QStringLiteral("C"), QStringLiteral("Documentación que se aporta"), QStringLiteral("&Aceptar")},
        {false, true, QStringLiteral("E"), QStringLiteral("Aurkezten den dokumentazioa"), QStringLiteral("&Onartu")},
    };
    for (const Caso& c : casos) {
        anx::F_ALEG_DOCU w(req.contexto());
        w.booAlegacion = c.alegacion;
        w.booDocumentacion = c.documentacion;
        w.strIdioma = c.idioma;
        w.strTexto = QStringLiteral("Se aporta copia de las facturas.");
        w.show();
        EXPECT_EQ(w.windowTitle(), c.titulo);
        EXPECT_EQ(w.cmd(0)->text(), c.aceptar);
        if (c.alegacion)
            kvtest::saveScreen(w, QStringLiteral("anx_F_ALEG_DOCU"));
        else if (c.documentacion)
            kvtest::saveScreen(w, QStringLiteral("anx_F_ALEG_DOCU_eus"));
    }
    anx::F_ALEG_DOCU w(req.contexto());
    w.show();
    w.txtMemo()->setPlainText(QString(anx::F_ALEG_DOCU::kLongitudMaxima - 1, QLatin1Char('a')));
    w.txtMemo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtMemo(), QStringLiteral("bcd"));
    EXPECT_EQ(w.txtMemo()->toPlainText().size(), anx::F_ALEG_DOCU::kLongitudMaxima);
    EXPECT_TRUE(w.txtMemo()->toPlainText().endsWith(QStringLiteral("ab")));
}

// ---- Print options ----

class ImpresoraTest : public VentanasTest {
protected:
    std::unique_ptr<anx::F_IMPRESORA> abrir(const QString& idioma, bool administracion = true)
    {
        auto d = std::make_unique<anx::F_IMPRESORA>(req.contexto());
        d->strIdioma = idioma;
        d->booAdministracion = administracion;
        d->reloj = [] { return QDateTime(QDate(2010, 5, 7), QTime(10, 0)); };
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }
    static void escribir(QLineEdit* caja, const QString& texto)
    {
        caja->setFocus();
        caja->clear();
        QTest::keyClicks(caja, texto);
    }
};

TEST_F(ImpresoraTest, FirstUseDefaultsAndThePdfPrinter)
{
    auto d = abrir(QStringLiteral("C"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Opciones de Impresión"));
    EXPECT_EQ(d->txt(0)->text(), QString());
    EXPECT_EQ(d->txt(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(d->txt(2)->text(), QStringLiteral("1"));
    EXPECT_EQ(d->txt(3)->text(), QStringLiteral("07/05/2010"));
    EXPECT_GE(d->cboImpresoras()->findText(QStringLiteral("PDF")), 0);
    EXPECT_TRUE(d->Cmd(0)->isEnabled());
    EXPECT_EQ(d->Lbl(1)->text(), QStringLiteral("Copias Interesado"));
    kvtest::saveScreen(*d, QStringLiteral("anx_F_IMPRESORA"));
    auto e = abrir(QStringLiteral("E"), false);
    EXPECT_EQ(e->txt(3)->text(), QStringLiteral("2010/05/07"));
    EXPECT_FALSE(e->txt(2)->isVisible());
    EXPECT_EQ(e->Lbl(1)->text(), QStringLiteral("Aldakien Kopurua"));
    kvtest::saveScreen(*e, QStringLiteral("anx_F_IMPRESORA_eus"));
}

TEST_F(ImpresoraTest, DateTypingAddsTheSeparators)
{
    struct Caso {
        QString idioma;
        QStringList tecleos, vistos;
    };
    const Caso casos[] = {
        {QStringLiteral("E"), {QStringLiteral("2010"), QStringLiteral("05")}, {QStringLiteral("2010/"), QStringLiteral("2010/05/")}},
        {QStringLiteral("C"), {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("12")}, {QStringLiteral("3"), QStringLiteral("31/"), QStringLiteral("31/12/")}},
        {QStringLiteral("C"), {QStringLiteral("3a-"), QStringLiteral("1")}, {QStringLiteral("3"), QStringLiteral("31/")}},
    };
    for (const Caso& c : casos) {
        auto d = abrir(c.idioma);
        d->txt(3)->setFocus();
        d->txt(3)->clear();
        for (int i = 0; i < c.tecleos.size(); ++i) {
            QTest::keyClicks(d->txt(3), c.tecleos[i]);
            EXPECT_EQ(d->txt(3)->text(), c.vistos[i]);
        }
        QTest::keyClick(d->txt(3), Qt::Key_Backspace);
        EXPECT_EQ(d->txt(3)->text(), QString()) << "Backspace empties the box";
    }
}

TEST_F(ImpresoraTest, ValidationMessagesAndFocus)
{
    struct Caso {
        const char* nombre;
        QString localidad, fecha, copias;
        QString mensaje;
        int foco;
    };
    const Caso casos[] = {
        {"empty place", QString(), QStringLiteral("01/01/2010"), QStringLiteral("1"), QStringLiteral("Falta dato obligatorio"), 0},
        {"impossible date", QStringLiteral("Borval"), QStringLiteral("31/02/2010"), QStringLiteral("1"), QStringLiteral("Fecha incorrecta"), 3},
        {"empty date", QStringLiteral("Borval"), QString(), QStringLiteral("1"), QStringLiteral("Falta dato obligatorio"), 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        auto d = abrir(QStringLiteral("C"));
        d->txt(0)->setText(c.localidad);
        d->txt(3)->setText(c.fecha);
        d->txt(1)->setText(c.copias);
        QTest::mouseClick(d->Cmd(0), Qt::LeftButton);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, c.mensaje);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Opciones de Impresión"));
        EXPECT_FALSE(d->booAceptarPulsado);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->txt(c.foco)->hasFocus());
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("ZEL.INI"))));
    }
}

TEST_F(ImpresoraTest, ZeroCopiesShowOneAndAcceptStoresTheOptionsButNotTheDate)
{
    auto d = abrir(QStringLiteral("C"));
    escribir(d->txt(1), QStringLiteral("0"));
    d->txt(0)->setFocus();
    EXPECT_EQ(d->txt(1)->text(), QStringLiteral("1"));
    escribir(d->txt(0), QStringLiteral("borval"));
    EXPECT_EQ(d->txt(0)->text(), QStringLiteral("BORVAL")) << "letters typed in capitals";
    d->txt(0)->setText(QStringLiteral(" vitoria-gasteiz "));
    escribir(d->txt(2), QStringLiteral("3"));
    d->cboImpresoras()->setCurrentIndex(d->cboImpresoras()->findText(QStringLiteral("PDF")));
    QTest::mouseClick(d->Cmd(0), Qt::LeftButton);
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(d->booAceptarPulsado);
    EXPECT_EQ(ini(QStringLiteral("Localidad")), QStringLiteral("VITORIA-GASTEIZ"));
    EXPECT_EQ(ini(QStringLiteral("Interesado")), QStringLiteral("1"));
    EXPECT_EQ(ini(QStringLiteral("Administracion")), QStringLiteral("3"));
    EXPECT_EQ(ini(QStringLiteral("Impresora")), QStringLiteral("PDF"));
    EXPECT_FALSE(QString::fromLatin1(kvtest::readAll(dir.file(QStringLiteral("ZEL.INI")))).contains(QStringLiteral("2010")));
    EXPECT_EQ(d->strValorParametro(QStringLiteral("FEC")), QStringLiteral("07/05/2010"));
    EXPECT_EQ(d->strValorParametro(QStringLiteral("INT")), QStringLiteral("1"));

    // The next dialog starts from what was stored; a printer no longer installed leaves the default.
    (void)kun::IniFile(dir.file(QStringLiteral("ZEL.INI"))).setValue(QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Impresora"),
                                                              QStringLiteral("RETIRADA"));
    auto otra = abrir(QStringLiteral("C"));
    EXPECT_EQ(otra->txt(0)->text(), QStringLiteral("VITORIA-GASTEIZ"));
    EXPECT_EQ(otra->txt(2)->text(), QStringLiteral("3"));
    EXPECT_NE(otra->cboImpresoras()->currentIndex(), -1);
    EXPECT_NE(otra->cboImpresoras()->currentText(), QStringLiteral("RETIRADA"));
}

TEST_F(ImpresoraTest, NoCopiesAtAll)
{
    // Typed without leaving the boxes (leaving the interested party's box would show 1 copy).
    auto d = abrir(QStringLiteral("C"));
    d->cboImpresoras()->setFocus();
    d->txt(0)->setText(QStringLiteral("BORVAL"));
    d->txt(2)->setText(QStringLiteral("0"));
    d->txt(1)->setText(QStringLiteral("abc"));
    QTest::mouseClick(d->Cmd(0), Qt::LeftButton);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El número de copias no puede ser 0"));
    EXPECT_TRUE(d->txt(1)->hasFocus());
}

TEST_F(ImpresoraTest, UnknownParameterKeys)
{
    anx::F_IMPRESORA d(req.contexto());
    EXPECT_EQ(d.strValorParametro(QStringLiteral("XYZ")), QString());
    d.strValorParametro(QStringLiteral("XYZ"), QStringLiteral("1"));
    EXPECT_EQ(kvtest::boxLines(), (QStringList{QStringLiteral("Get Parametros|No existe la clave: XYZ"),
                                               QStringLiteral("Let Parametro|Intentaba insertar una Clave XYZ incorrecta")}));
    d.strValorParametro(QStringLiteral("loc"), QStringLiteral("A"));
    EXPECT_EQ(d.strValorParametro(QStringLiteral("LOC")), QStringLiteral("A"));
}

// ---- Persons window ----

class PersonasTest : public VentanasTest {
protected:
    std::unique_ptr<anx::F_PERSONAS> abrir(bool alta, const QList<QPair<QString, QString>>& contribuyente = {},
                                           const QList<QPair<QString, QString>>& representante = {})
    {
        auto con = kv::Collection::create();
        for (const auto& [k, v] : contribuyente)
            con->add(v, k);
        if (con->count())
            anx::CompletarDatosPersona(*con);
        auto rep = kv::Collection::create();
        for (const auto& [k, v] : representante)
            rep->add(v, k);
        if (rep->count())
            anx::CompletarDatosPersona(*rep);
        auto w = std::make_unique<anx::F_PERSONAS>();
        w->Inicializar(req, QStringLiteral("CONTESTACION"), QStringLiteral("C"), alta, QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"),
                       QStringLiteral("PERSONA_REPRESENTANTE_REQ"), QStringLiteral("CONTESTACION_REQUERIMIENTO"),
                       QStringLiteral("F_REQ_PERSONAS"), QStringLiteral("CONT_CON_"), QStringLiteral("CONT_REP_"), false, con, rep);
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static void rellenar(anx::F_PERSONAS& w, const QString& nif, const QString& cpo = QStringLiteral("48001"))
    {
        w.txt(4)->setText(nif);
        w.txt(5)->setText(QStringLiteral("ANE GARCIA"));
        w.txt(6)->setText(QStringLiteral("KALE NAGUSIA"));
        w.txt(9)->setText(cpo);
        w.txt(10)->setText(QStringLiteral("BORVAL"));
        w.txt(11)->setText(QStringLiteral("ORBANIA"));
    }
    QStringList personas()
    {
        const dao::DatabasePtr db = dao::Database::open(rutaBD, false, true);
        auto rs = db->openRecordset(QStringLiteral("SELECT NIF || '|' || IFNULL(NOMBRE,'') || '|' || IFNULL(CPO,'') FROM PERSONAS ORDER BY NIF"));
        QStringList filas;
        for (; !rs->eof(); rs->moveNext())
            filas << rs->value(0).toString();
        return filas;
    }
    QStringList documentos()
    {
        const dao::DatabasePtr db = dao::Database::open(rutaBD, false, true);
        auto rs = db->openRecordset(QStringLiteral("SELECT SECUENCIA || '|' || IFNULL(CON_NIF,'') || '|' || IFNULL(REP_NIF,'') FROM REQUERIMIENTO"));
        QStringList filas;
        for (; !rs->eof(); rs->moveNext())
            filas << rs->value(0).toString();
        return filas;
    }
};

TEST_F(PersonasTest, ANewAnswerShowsTheCallersPersonsWithTheTaxIdLocked)
{
    auto w = abrir(true, {{QStringLiteral("NIF"), QStringLiteral("12345678Z")}, {QStringLiteral("NOM"), QStringLiteral("ANE GARCIA")}},
                   {{QStringLiteral("NIF"), QStringLiteral("11111111H")}});
    EXPECT_EQ(w->txt(4)->Text(), QStringLiteral("12345678Z"));
    EXPECT_FALSE(w->txt(4)->boxEnabled());
    EXPECT_EQ(w->txt(5)->Text(), QStringLiteral("ANE GARCIA"));
    EXPECT_EQ(w->txt(6)->Text(), QString());
    EXPECT_EQ(w->txt(14)->Text(), QStringLiteral("11111111H"));
    EXPECT_TRUE(w->txt(14)->boxEnabled());
    // An answer has no bank row.
    EXPECT_FALSE(w->txt(0)->isVisible());
    EXPECT_FALSE(w->lbl(20)->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Contestación a requerimiento: personas"));
    EXPECT_EQ(w->lbl(26)->text(), QStringLiteral("Contribuyente"));
    kvtest::saveScreen(*w, QStringLiteral("anx_F_PERSONAS"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PersonasTest, AppealWindowShowsTheBankRowInBasque)
{
    anx::clsRecurso recu;
    recu.setContexto(req.contexto());
    auto w = std::make_unique<anx::F_PERSONAS>();
    w->Inicializar(recu, QStringLiteral("RECURSO"), QStringLiteral("E"), true, QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
                   QStringLiteral("PERSONA_REPRESENTANTE_RECURSO"), QStringLiteral("RECURSO_REPOSICION"),
                   QStringLiteral("F_RECU_PERSONAS"), QStringLiteral("RECU_REC_"), QStringLiteral("RECU_REP_"), true,
                   kv::Collection::create(), kv::Collection::create());
    w->show();
    EXPECT_TRUE(w->txt(0)->isVisible());
    EXPECT_EQ(w->lbl(26)->text(), QStringLiteral("Errekurtsogilea"));
    EXPECT_EQ(w->lbl(20)->text(), QStringLiteral("Banku-datuak"));
    kvtest::saveScreen(*w, QStringLiteral("anx_F_PERSONAS_recurso_eus"));
    recu.setContexto(nullptr);
}

TEST_F(PersonasTest, LeavingTheBoxesFormatsTaxIdAndPostcode)
{
    struct Caso {
        QString valor, nif, cpo;
    };
    const Caso casos[] = {
        {QStringLiteral("1001"), QStringLiteral("00001001"), QStringLiteral("01001")},
        {QStringLiteral("480"), QStringLiteral("00000480"), QStringLiteral("00480")},
        {QStringLiteral("0"), QStringLiteral("00000000"), QString()},
        {QStringLiteral("ABC"), QStringLiteral("A000000BC"), QString()},
        {QStringLiteral("48001"), QStringLiteral("00048001"), QStringLiteral("48001")},
        {QStringLiteral(" 1234567z "), QStringLiteral("01234567Z"), QStringLiteral("1234567z")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        EXPECT_EQ(anx::F_PERSONAS::strCodigoPostalAlSalir(vb::Trim(c.valor)), c.cpo);
        EXPECT_EQ(anx::F_PERSONAS::strNifAlSalir(c.valor), c.nif);
    }
    // Through the window: type a postcode and leave the box.
    auto w = abrir(true);
    w->txt(9)->Enfocar();
    QTest::keyClicks(w->txt(9)->Txt(), QStringLiteral("1001"));
    w->txt(10)->Enfocar();
    EXPECT_EQ(w->txt(9)->Text(), QStringLiteral("01001"));
}

TEST_F(PersonasTest, PostcodeReachingAcceptUnformatted)
{
    struct Caso {
        QString valor, guardado;
        bool error;
    };
    const Caso casos[] = {
        {QStringLiteral("48"), QStringLiteral("48000"), false},  {QStringLiteral("7"), QStringLiteral("07000"), false},
        {QStringLiteral("1001"), QStringLiteral("01001"), false}, {QStringLiteral("480"), QStringLiteral("00480"), false},
        {QStringLiteral("48001"), QStringLiteral("48001"), false}, {QString(), QString(), false},
        {QStringLiteral("480011"), QStringLiteral("480011"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        QString r = c.valor;
        bool error = false;
        try {
            r = anx::F_PERSONAS::strFormatearCodigoPostal(c.valor);
        } catch (const vb::Error&) {
            error = true;
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(r, c.guardado);
    }
    // A caller's two-digit value accepted without passing the box.
    auto w = abrir(true, {{QStringLiteral("NIF"), QStringLiteral("12345678Z")}});
    rellenar(*w, QStringLiteral("12345678Z"), QStringLiteral("48"));
    QTest::mouseClick(w->cmd(0), Qt::LeftButton);
    EXPECT_TRUE(w->booAceptar) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(personas(), QStringList{QStringLiteral("12345678Z|ANE GARCIA|48000")});
}

TEST_F(PersonasTest, AcceptStoresPersonsThenTheDocument)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, CPO) VALUES ('12345678Z', 'ANTES', '01001');"));
    // Taxpayer already stored: updated; no representative: only two rows written.
    auto w = abrir(true);
    rellenar(*w, QStringLiteral("12345678Z"));
    QTest::mouseClick(w->cmd(0), Qt::LeftButton);
    EXPECT_TRUE(w->booAceptar) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(personas(), QStringList{QStringLiteral("12345678Z|ANE GARCIA|48001")});
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("1|12345678Z|")});
    EXPECT_FALSE(req.booPrimeraVez());

    // The stored document reopened: the boxes show what is stored, not what is handed in.
    auto otra = abrir(false, {{QStringLiteral("NIF"), QStringLiteral("99999999R")}, {QStringLiteral("NOM"), QStringLiteral("OTRO")}});
    EXPECT_EQ(otra->txt(5)->Text(), QStringLiteral("ANE GARCIA"));
    // A new representative with an apostrophe in the tax id does not break the existence query.
    otra->txt(14)->setText(QStringLiteral("O'BRIEN"));
    otra->txt(15)->setText(QStringLiteral("X"));
    QTest::mouseClick(otra->cmd(0), Qt::LeftButton);
    EXPECT_FALSE(otra->booAceptar) << "an invalid representative tax id is refused";
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Contestación a requerimiento"));
    otra->txt(14)->setText(QStringLiteral("11111111H"));
    otra->txt(16)->setText(QStringLiteral("K"));
    otra->txt(19)->setText(QStringLiteral("20001"));
    otra->txt(20)->setText(QStringLiteral("DONOSTIA"));
    otra->txt(21)->setText(QStringLiteral("GIPUZKOA"));
    kvtest::boxes().clear();
    QTest::mouseClick(otra->cmd(0), Qt::LeftButton);
    EXPECT_TRUE(otra->booAceptar) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(personas(), (QStringList{QStringLiteral("11111111H|X|20001"), QStringLiteral("12345678Z|ANE GARCIA|48001")}));
    EXPECT_EQ(documentos(), QStringList{QStringLiteral("1|12345678Z|11111111H")});
}

TEST_F(PersonasTest, AnInvalidTaxIdStoresNothingAndFocusesItsBox)
{
    auto w = abrir(true);
    rellenar(*w, QStringLiteral("12345678A"));
    QTest::mouseClick(w->cmd(0), Qt::LeftButton);
    EXPECT_FALSE(w->booAceptar);
    EXPECT_TRUE(w->isVisible());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("El NIF no es correcto")));
    EXPECT_TRUE(w->txt(4)->Txt()->hasFocus());
    EXPECT_EQ(personas(), QStringList());
    QTest::mouseClick(w->cmd(1), Qt::LeftButton);
    EXPECT_FALSE(w->booAceptar);
}

TEST_F(PersonasTest, AFailingDocumentStoreLeavesThePersonsAsTheyWere)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, CPO) VALUES ('12345678Z', 'ANTES', '01001');"
                            "CREATE TRIGGER FALLO BEFORE INSERT ON REQUERIMIENTO BEGIN SELECT RAISE(ABORT, 'fallo'); END;"));
    auto w = abrir(true);
    rellenar(*w, QStringLiteral("12345678Z"));
    w->txt(14)->setText(QStringLiteral("11111111H"));
    w->txt(15)->setText(QStringLiteral("REPRESENTANTE"));
    w->txt(16)->setText(QStringLiteral("K"));
    w->txt(19)->setText(QStringLiteral("20001"));
    w->txt(20)->setText(QStringLiteral("DONOSTIA"));
    w->txt(21)->setText(QStringLiteral("GIPUZKOA"));
    QTest::mouseClick(w->cmd(0), Qt::LeftButton);
    EXPECT_FALSE(w->booAceptar);
    EXPECT_TRUE(w->isVisible());
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().title.startsWith(QStringLiteral("Error de grabación")));
    EXPECT_EQ(personas(), QStringList{QStringLiteral("12345678Z|ANTES|01001")});
    EXPECT_EQ(documentos(), QStringList());
    EXPECT_TRUE(req.booPrimeraVez());
}

} // namespace
