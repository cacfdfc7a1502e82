// Captions, value transfer between instances and controls, and the operations on bound controls,
// on an offscreen form registered by control name and index.
#include "B_Controles.h"
#include "Controles.h"
#include "ScreensFixture.h"
#include "clsgestorObjetos.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using roza::clsGestorPantallas;
using screenstest::cajas;

namespace {

// A yes/no control of the program's own: answers to Text, strToolTipText and strIdioma.
class SiNo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString strToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(QString strIdioma READ idioma WRITE setIdioma)

public:
    // Q_OBJECT makes these accessors reachable by property name, so code that knows only QWidget
    // can use them. As the class is defined in a .cpp file, the moc output has to be included at
    // the end of it. strToolTipText is separate from the toolTip of QWidget: setting one does not
    // change the other.
    QString text() const { return m_text; }
    void setText(const QString& t) { m_text = t; }
    QString toolTipText() const { return m_tip; }
    void setToolTipText(const QString& t) { m_tip = t; }
    QString idioma() const { return m_idioma; }
    void setIdioma(const QString& i) { m_idioma = i; }

private:
    QString m_text, m_tip, m_idioma;
};

// OBJETOS defines the properties with their lengths, types and descriptions in both languages.
// INTERFACES_PAN binds a property to a control by name and index, -1 meaning no index, and names
// its format and alignment. DEFINICIONES_PAN holds the captions, Spanish before Basque. F_PRUEBA
// has nine bound rows, a number the tests on missing controls rely on. The mixed case and the
// trailing blank in an alignment such as 'der ' are part of what is tested.
const char* const kPantalla = R"SQL(
INSERT INTO OBJETOS VALUES
  ('REG', 1, 'NOMBRE', 20, 20, 20, 0, 0, 'STR', 'TEXTO', '', '', '', '', '', '', 'Nombre', 'Izena', '', 0, '', 0, ''),
  ('REG', 2, 'IMPORTE', 15, 15, 15, 0, 0, 'CUR', 'IMPORTE', '', '', '', '', '', 'S', 'Importe', 'Zenbatekoa', '', 0, '', 2, ''),
  ('REG', 3, 'CODIGO', 5, 5, 5, 0, 0, 'LNG', 'ENTERO', '', '', '', '', '', '', 'Código', 'Kodea', '', 0, '', 0, ''),
  ('REG', 4, 'PROV', 2, 2, 2, 0, 0, 'LNG', 'ENTERO', '', '', '', '', '', '', 'Provincia', 'Probintzia', '', 0, '', 0, ''),
  ('REG', 5, 'MARCA', 1, 1, 1, 0, 0, 'BOO', 'LOGICO', '', '', '', '', '', '', 'Marca', 'Marka', '', 0, '', 0, ''),
  ('REG', 6, 'OPCION', 1, 1, 1, 0, 0, 'BOO', 'LOGICO', '', '', '', '', '', '', 'Opción', 'Aukera', '', 0, '', 0, ''),
  ('REG', 7, 'NOTA', 30, 30, 30, 0, 0, 'STR', 'TEXTO', '', '', '', '', '', '', 'Nota', 'Oharra', '', 0, '', 0, ''),
  ('REG', 8, 'SINO', 1, 1, 1, 0, 0, 'STR', 'TEXTO', '', '', '', '', '', '', 'Sí o no', 'Bai ala ez', '', 0, '', 0, ''),
  ('REG', 9, 'CANTIDAD', 6, 6, 6, 0, 0, 'CUR', 'IMPORTE', '', '', '', '', '', '', 'Cantidad', 'Kopurua', '', 0, '', 2, ''),
  ('OTRO', 1, 'A', 3, 3, 3, 0, 0, 'STR', 'TEXTO', '', '', '', '', '', '', 'A', 'A', '', 0, '', 0, ''),
  ('OTRO', 2, 'B', 3, 3, 3, 0, 0, 'STR', 'TEXTO', '', '', '', '', '', '', 'B', 'B', '', 0, '', 0, ''),
  ('OTRO', 3, 'C', 3, 3, 3, 0, 0, 'STR', 'TEXTO', '', '', '', '', '', '', 'C', 'C', '', 0, '', 0, '');
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, SIGNO, PUNTO_COMA, CEROS_IZQUIERDA,
                                     MAYUSCULAS, CUALQUIER_CARACTER, ALFABETICOS, LONGITUD, DECIMALES) VALUES
  ('IMPORTE', 'IMPORTE', 'S', 'N', 'S', 'N', 'N', 'S', 'N', 0, 0),
  ('CODIGO', 'CODIGO', 'N', 'N', 'N', 'S', 'N', 'S', 'N', 0, 0),
  ('LETRAS', 'TEXTO', 'N', 'N', 'N', 'N', 'S', 'N', 'S', 0, 0),
  ('DECIMAL', 'NUMERO', 'N', 'N', 'N', 'N', 'N', 'S', 'N', 0, 2);
INSERT INTO INTERFACES_PAN VALUES
  ('F_PRUEBA', 'REG', 'NOMBRE', 'Txt', 0, 'TEXTBOX', '', ''),
  ('F_PRUEBA', 'REG', 'IMPORTE', 'Txt', 1, 'CUSTOM_TEXTBOX', 'IMPORTE', 'der '),
  ('F_PRUEBA', 'REG', 'CODIGO', 'Txt', 2, 'CUSTOM_TEXTBOX', 'CODIGO', 'CEN'),
  ('F_PRUEBA', 'REG', 'PROV', 'cboProv', -1, 'COMBO', '', ''),
  ('F_PRUEBA', 'REG', 'MARCA', 'chkMarca', -1, 'CHECK', '', ''),
  ('F_PRUEBA', 'REG', 'OPCION', 'optTipo', 0, 'OPTION', '', ''),
  ('F_PRUEBA', 'REG', 'NOTA', 'lblNota', -1, 'LABEL', '', ''),
  ('F_PRUEBA', 'REG', 'SINO', 'ctlSiNo', -1, 'CUSTOM_SINO', '', ''),
  ('F_PRUEBA', 'REG', 'CANTIDAD', 'txtCantidad', -1, 'TEXTBOX', 'DECIMAL', ''),
  ('F_TABLA', 'OTRO', 'A', 'col', 1, 'TEXTBOX', '', ''),
  ('F_TABLA', 'OTRO', 'B', 'col', 2, 'TEXTBOX', '', ''),
  ('F_TABLA', 'OTRO', 'C', 'col', 3, 'TEXTBOX', '', '');
INSERT INTO DEFINICIONES_PAN VALUES
  ('F_PRUEBA', 'F_PRUEBA', -1, 'Datos de prueba', 'Proba datuak', 'FORM'),
  ('F_PRUEBA', 'lblNombre', -1, 'Nombre', 'Izena', 'LABEL'),
  ('F_PRUEBA', 'chkMarca', -1, 'Marcado', 'Markatua', 'CHECK'),
  ('F_PRUEBA', 'optTipo', 0, 'Primero', 'Lehena', 'OPTION'),
  ('F_PRUEBA', 'fraDatos', -1, 'Datos', 'Datuak', 'FRAME'),
  ('F_PRUEBA', 'cmd', 0, '&Aceptar', '&Onartu', 'BOTON'),
  ('F_PRUEBA', 'mnuArchivo', -1, '&Archivo', '&Fitxategia', 'MENU'),
  ('F_PRUEBA', 'Txt', 0, 'no caption', 'no caption', 'TEXTBOX');
)SQL";

// The screen F_PRUEBA: Txt(0) a standard text box, Txt(1) and Txt(2) the program's own, a combo
// with codes in ItemData, a check box, an option button, labels, a frame, a button and a menu.
struct Formulario {
    // Declared first because the menu action takes it as parent while the members are being built.
    // The other controls start without a parent and pass to this window when the constructor lays
    // them out; from then on it deletes them.
    QWidget ventana;
    QLineEdit* txt0 = new QLineEdit;
    kvw::ctlTextBox* txt1 = new kvw::ctlTextBox;
    kvw::ctlTextBox* txt2 = new kvw::ctlTextBox;
    QComboBox* cbo = new QComboBox;
    QCheckBox* chk = new QCheckBox(QStringLiteral("chk"));
    // The starting texts of the buttons differ from every caption, so a control that no caption
    // row touches can be recognised.
    QRadioButton* opt0 = new QRadioButton(QStringLiteral("opt0"));
    QRadioButton* opt1 = new QRadioButton(QStringLiteral("opt1"));
    QLabel* lblNota = new QLabel;
    QLabel* lblNombre = new QLabel;
    QGroupBox* fra = new QGroupBox;
    QPushButton* cmd0 = new QPushButton;
    SiNo* sino = new SiNo;
    QLineEdit* txtCantidad = new QLineEdit;
    QAction* mnu = new QAction(&ventana);

    Formulario()
    {
        // Adding a widget to the layout makes the window its parent. That also puts both option
        // buttons under one parent, where Qt lets only one of them be checked.
        auto* l = new QVBoxLayout(&ventana);
        for (QWidget* w : std::initializer_list<QWidget*>{lblNombre, txt0, txt1, txt2, cbo, chk, opt0, opt1, lblNota,
                                                          fra, cmd0, sino, txtCantidad})
            l->addWidget(w);
        // The codes 1, 7 and 48 sit at positions 0, 1 and 2, so a mix-up of code and position
        // shows in the results.
        const std::pair<int, const char*> provincias[] = {{1, "Araba"}, {7, "Illes Balears"}, {48, "Bizkaia"}};
        for (const auto& [codigo, nombre] : provincias)
            cbo->addItem(QString::fromUtf8(nombre), codigo);
        // Qt selects the first item added to an empty combo box; this returns it to no selection.
        cbo->setCurrentIndex(-1);
        // The registry belongs to this one window, so another window finds none of these controls.
        // Names and indexes must match those in the database rows, or the lookup fails with a
        // message box.
        auto& r = roza::RegistroControles::de(&ventana);
        r.registrar(QStringLiteral("Txt"), 0, txt0);
        r.registrar(QStringLiteral("Txt"), 1, txt1);
        r.registrar(QStringLiteral("Txt"), 2, txt2);
        r.registrar(QStringLiteral("cboProv"), cbo);
        r.registrar(QStringLiteral("chkMarca"), chk);
        r.registrar(QStringLiteral("optTipo"), 0, opt0);
        // Registered, but with no caption row or bound property, so it serves to show what stays
        // untouched.
        r.registrar(QStringLiteral("optTipo"), 1, opt1);
        r.registrar(QStringLiteral("lblNota"), lblNota);
        r.registrar(QStringLiteral("lblNombre"), lblNombre);
        r.registrar(QStringLiteral("fraDatos"), fra);
        r.registrar(QStringLiteral("cmd"), 0, cmd0);
        r.registrar(QStringLiteral("mnuArchivo"), mnu);
        r.registrar(QStringLiteral("ctlSiNo"), sino);
        r.registrar(QStringLiteral("txtCantidad"), txtCantidad);
    }
};

class Pantalla : public ::testing::Test {
protected:
    screenstest::LecturaPantallas db{QString::fromUtf8(kPantalla)};
    gobj::clsgestorObjetos objetos;
    clsGestorPantallas gestor;
    Formulario f;

    // The object definitions and the screen tables come from the same open database, so that is
    // checked first. The boxes are emptied last, so that a test counts only the messages it causes
    // itself.
    void SetUp() override
    {
        ASSERT_TRUE(db.abierta);
        ASSERT_TRUE(objetos.booCargarGestorObjetos(db.lectura.Dtb(), QStringLiteral("OBJETOS")));
        ASSERT_TRUE(gestor.booCargarGestorPantallas(db.lectura));
        kvtest::boxes().clear();
    }

    // A record collection holding one instance of REG (and of OTRO) at its defaults.
    kv::CollectionPtr registro()
    {
        // Each instance is stored under its object's name, the key by which the transfer finds it.
        // A record without that key makes the rows of that object fail.
        auto valores = kv::Collection::create();
        for (const char* objeto : {"REG", "OTRO"}) {
            auto i = kv::Collection::create();
            objetos.booCrearObjeto(QString::fromLatin1(objeto), i);
            valores->add(i, QString::fromLatin1(objeto));
        }
        return valores;
    }
    // Stores through the object manager, under the property's definition, and not by writing into
    // the collection directly.
    void poner(const kv::CollectionPtr& valores, const char* prop, const kv::Variant& v)
    {
        objetos.AsignarValor(QStringLiteral("REG"), QString::fromLatin1(prop), v, valores->collection(QStringLiteral("REG")));
    }
    // The stored value as "kind number:runtime text", so a failure shows both.
    QString valor(const kv::CollectionPtr& valores, const char* prop)
    {
        // The numbers are those of the Visual Basic variant types: 3 is a Long, 6 a Currency, 8 a
        // String and 11 a Boolean. The text uses a decimal comma and Spanish words, so a true
        // value reads 11:Verdadero.
        const kv::Variant v = valores->collection(QStringLiteral("REG"))->item(QString::fromLatin1(prop));
        return QString::number(v.typeNumber()) + QLatin1Char(':') + vb::CStr(v);
    }
};

} // namespace

TEST_F(Pantalla, CaptionsFollowTheLanguage)
{
    const auto def = gestor.definicion(QStringLiteral("F_PRUEBA"));
    EXPECT_TRUE(def->booInicializarPantalla(&f.ventana, QStringLiteral("E"), false));
    EXPECT_EQ(cajas(), QStringList());
    EXPECT_EQ(f.ventana.windowTitle(), QStringLiteral("Proba datuak"));
    EXPECT_EQ(f.lblNombre->text(), QStringLiteral("Izena"));
    EXPECT_EQ(f.chk->text(), QStringLiteral("Markatua"));
    EXPECT_EQ(f.opt0->text(), QStringLiteral("Lehena"));
    // No caption row names index 1, so this button keeps its starting text.
    EXPECT_EQ(f.opt1->text(), QStringLiteral("opt1"));
    EXPECT_EQ(f.fra->title(), QStringLiteral("Datuak"));
    EXPECT_EQ(f.cmd0->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(f.mnu->text(), QStringLiteral("&Fitxategia"));
    // The row for this text box has the type TEXTBOX, which takes no caption; it is passed over
    // without a message.
    EXPECT_EQ(f.txt0->text(), QString());

    // Only a capital E selects Basque. Any of these three values, the empty one included, puts the
    // Spanish captions back over the Basque ones set above.
    for (const char* idioma : {"C", "e", ""}) {
        SCOPED_TRACE(idioma);
        def->booInicializarPantalla(&f.ventana, QString::fromLatin1(idioma), false);
        EXPECT_EQ(f.ventana.windowTitle(), QStringLiteral("Datos de prueba"));
        EXPECT_EQ(f.chk->text(), QStringLiteral("Marcado"));
        EXPECT_EQ(f.mnu->text(), QStringLiteral("&Archivo"));
    }
    EXPECT_EQ(cajas(), QStringList());
}

TEST_F(Pantalla, CaptionRowsThatCannotBeApplied)
{
    // A definition filled by hand allows rows that are not in the test's database.
    auto def = std::make_shared<roza::clsDefinicionPantalla>();
    // The values are added without keys, so their order counts: screen, control, index, Spanish,
    // Basque, type.
    const auto fila = [](std::initializer_list<const char*> cols) {
        auto c = kv::Collection::create();
        for (const char* s : cols)
            c->add(QString::fromUtf8(s));
        return c;
    };
    def->Controles->add(fila({"F", "lblFalta", "-1", "x", "x", "LABEL"}));
    // The type FORM is recognised only in capitals. Written as Form, the row is treated as an
    // ordinary control and its name looked up, which fails.
    def->Controles->add(fila({"F", "Ventana", "-1", "Título", "Izenburua", "Form"}));
    // The control exists, so the lookup succeeds and it is the type that gets reported.
    def->Controles->add(fila({"F", "lblNombre", "-1", "Rejilla", "Sareta", "GRID"}));
    // An empty index counts as 0 and reaches the first option button. Unlike FORM, this type is
    // accepted in lower case.
    def->Controles->add(fila({"F", "optTipo", "", "Vacío es 0", "Hutsa 0 da", "option"}));
    // A FORM row sets the window's title whatever control name it carries.
    def->Controles->add(fila({"F", "cualquiera", "-1", "Ventana", "Leihoa", "FORM"}));
    f.ventana.move(13, 17);
    def->booInicializarPantalla(&f.ventana, QStringLiteral("C"), false);
    // The messages come in the order of the rows, and a row that fails does not stop the later
    // ones: the option and the title are still set.
    EXPECT_EQ(cajas(), QStringList({"Asignar control|No se encuentra el control 'lblFalta'",
                                    "Asignar control|No se encuentra el control 'Ventana'",
                                    "Asignar Descripcion|No se encuentra el tipo de control 'GRID' del control 'lblNombre'"}));
    EXPECT_EQ(f.opt0->text(), QStringLiteral("Vacío es 0"));
    EXPECT_EQ(f.ventana.windowTitle(), QStringLiteral("Ventana"));
    // With the last argument false the window is not centred and stays where it was put.
    EXPECT_EQ(f.ventana.pos(), QPoint(13, 17));
}

TEST_F(Pantalla, CentringMovesTheWindowToTheMiddleOfItsScreen)
{
    f.ventana.resize(300, 200);
    // Shown first, so that the window has a screen and its frame a real size when it is centred.
    f.ventana.show();
    gestor.definicion(QStringLiteral("F_PRUEBA"))->booInicializarPantalla(&f.ventana, QStringLiteral("C"), true);
    const QRect pantalla = f.ventana.screen()->geometry();
    // Compares the centres of the outer frame and of the whole screen; the two pixels allow for
    // rounding when halving odd sizes.
    EXPECT_NEAR(f.ventana.frameGeometry().center().x(), pantalla.center().x(), 2);
    EXPECT_NEAR(f.ventana.frameGeometry().center().y(), pantalla.center().y(), 2);
}

TEST_F(Pantalla, InicializarInterfazPreparesTheBoundControls)
{
    // The screen is found although its name is given in lower case.
    gestor.InicializarInterfaz(&f.ventana, objetos, QStringLiteral("f_prueba"), QStringLiteral("E"));
    EXPECT_EQ(cajas(), QStringList());
    EXPECT_EQ(f.sino->idioma(), QStringLiteral("E"));
    // No format: length from the definition; tooltips are the property's description.
    EXPECT_EQ(f.txt0->maxLength(), 20);
    EXPECT_EQ(f.txt0->toolTip(), QStringLiteral("Izena"));
    // An empty alignment in the binding leaves the text on the left.
    EXPECT_EQ(f.txt0->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // IMPORTE format: length 21, 2 decimals, digits limited to the definition's length, right-aligned.
    EXPECT_EQ(f.txt1->maxLength(), 21);
    EXPECT_EQ(f.txt1->format(), QStringLiteral("IMPORTE"));
    EXPECT_EQ(f.txt1->lngDecimales(), 2);
    EXPECT_EQ(f.txt1->lngNumeroMaximoDigitos(), 15);
    // The format row has N for the sign, so this box refuses a minus.
    EXPECT_FALSE(f.txt1->signAllowed());
    // The binding says 'der ', in lower case and with a trailing blank, and still means
    // right-aligned.
    EXPECT_EQ(f.txt1->Txt()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // CODIGO format: length from the definition, no digit limit, centred.
    EXPECT_EQ(f.txt2->maxLength(), 5);
    EXPECT_EQ(f.txt2->lngNumeroMaximoDigitos(), 0);
    EXPECT_EQ(f.txt2->Txt()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // A control of the program's own gets its tooltip through its strToolTipText property.
    EXPECT_EQ(f.sino->toolTipText(), QStringLiteral("Bai ala ez"));
    EXPECT_EQ(f.chk->toolTip(), QStringLiteral("Marka"));
    EXPECT_EQ(f.cbo->toolTip(), QStringLiteral("Probintzia"));
    // NUMERO with length 0 and 2 decimals: the definition's length plus one for the comma.
    EXPECT_EQ(f.txtCantidad->maxLength(), 7);
}

TEST_F(Pantalla, InicializarInterfazOfAScreenNeverLoaded)
{
    gestor.InicializarInterfaz(&f.ventana, objetos, QStringLiteral("F_NADA"), QStringLiteral("C"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Inicializar Interfaz"));
    // The language reaches the control even though the screen is unknown; only the steps that need
    // the screen's rows are left out.
    EXPECT_EQ(f.sino->idioma(), QStringLiteral("C"));
    // This is Qt's default for a line edit, so no length was applied.
    EXPECT_EQ(f.txt0->maxLength(), 32767);
}

TEST_F(Pantalla, ValuesRoundTripForEveryMemoryType)
{
    const auto interfaz = gestor.interfaz(QStringLiteral("F_PRUEBA"));
    // Run before the transfer because it gives the text boxes the format and length their bindings
    // define.
    gestor.InicializarInterfaz(&f.ventana, objetos, QStringLiteral("F_PRUEBA"), QStringLiteral("C"));
    auto valores = registro();
    poner(valores, "NOMBRE", QStringLiteral("Ibai Etxeberria"));
    poner(valores, "IMPORTE", kv::Currency::fromDouble(1234.5));
    poner(valores, "CODIGO", std::int32_t(42));
    poner(valores, "PROV", std::int32_t(7));
    poner(valores, "MARCA", true);
    poner(valores, "OPCION", true);
    poner(valores, "NOTA", QStringLiteral("Nota fija"));
    poner(valores, "SINO", QStringLiteral("S"));
    // The values go into controls of different kinds: the amount is written with its thousands
    // point, 1234.5 as 1.234,50, the code is filled with zeros to its length of 5, and the combo
    // box selects the item whose code is 7. The transfer reports false when a row fails.
    ASSERT_TRUE(interfaz->booMEM_PAN(&f.ventana, *valores, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas(), QStringList());
    EXPECT_EQ(f.txt0->text(), QStringLiteral("Ibai Etxeberria"));
    EXPECT_EQ(f.txt1->Text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f.txt2->Text(), QStringLiteral("00042"));
    EXPECT_EQ(f.cbo->currentText(), QStringLiteral("Illes Balears"));
    EXPECT_TRUE(f.chk->isChecked());
    EXPECT_TRUE(f.opt0->isChecked());
    EXPECT_EQ(f.lblNota->text(), QStringLiteral("Nota fija"));
    EXPECT_EQ(f.sino->text(), QStringLiteral("S"));

    // Back into a fresh record: every type comes back as it went.
    auto leidos = registro();
    ASSERT_TRUE(interfaz->booPAN_MEM(&f.ventana, *leidos, objetos, QStringLiteral("C")));
    EXPECT_EQ(cajas(), QStringList());
    EXPECT_EQ(valor(leidos, "NOMBRE"), QStringLiteral("8:Ibai Etxeberria"));
    // The thousands point and the final zero are gone: what is stored is the number and not the
    // text shown.
    EXPECT_EQ(valor(leidos, "IMPORTE"), QStringLiteral("6:1234,5"));
    EXPECT_EQ(valor(leidos, "CODIGO"), QStringLiteral("3:42"));
    // The code of the selected item is stored, not its position, which is 1.
    EXPECT_EQ(valor(leidos, "PROV"), QStringLiteral("3:7"));
    EXPECT_EQ(valor(leidos, "MARCA"), QStringLiteral("11:Verdadero"));
    EXPECT_EQ(valor(leidos, "OPCION"), QStringLiteral("11:Verdadero"));
    EXPECT_EQ(valor(leidos, "NOTA"), QStringLiteral("8:Nota fija"));
    EXPECT_EQ(valor(leidos, "SINO"), QStringLiteral("8:S"));
}

TEST_F(Pantalla, TypedTextsAreFoldedAndConvertedOnTheWayIn)
{
    const auto interfaz = gestor.interfaz(QStringLiteral("F_PRUEBA"));
    // Trimmed, the text is 23 characters long and the property takes 20. The twentieth is the
    // blank before the quoted x, and that blank is dropped as well, so 19 characters are stored.
    // On the way ñ and á become the capitals Ñ and A, and the apostrophe a blank, while plain
    // letters keep their case.
    f.txt0->setText(QStringLiteral("  piñata ácida d'Orio \"x\"  "));
    // The lone point is read as the decimal mark, giving 12,5 and not 125.
    f.txt1->setText(QStringLiteral("12.5"));
    f.txt2->setText(QStringLiteral("-8"));
    f.txtCantidad->setText(QStringLiteral("-3,5"));
    f.cbo->setCurrentIndex(-1);
    f.chk->setChecked(false);
    // Checking the second option unchecks the first, as they share a parent. Only the first is
    // bound, so OPCION is stored as false.
    f.opt1->setChecked(true);
    auto leidos = registro();
    ASSERT_TRUE(interfaz->booPAN_MEM(&f.ventana, *leidos, objetos, QStringLiteral("C")));
    EXPECT_EQ(valor(leidos, "NOMBRE"), QStringLiteral("8:piÑata Acida d Orio"));
    EXPECT_EQ(valor(leidos, "IMPORTE"), QStringLiteral("6:12,5"));
    // CODIGO does not read SIGNO, so its sign stays allowed; DECIMAL (NUMERO) refuses negatives.
    EXPECT_EQ(valor(leidos, "CODIGO"), QStringLiteral("3:-8"));
    EXPECT_EQ(valor(leidos, "CANTIDAD"), QStringLiteral("6:0"));
    // A combo box without a selection gives an empty text, which becomes 0 in a numeric property.
    EXPECT_EQ(valor(leidos, "PROV"), QStringLiteral("3:0"));
    EXPECT_EQ(valor(leidos, "MARCA"), QStringLiteral("11:Falso"));
    EXPECT_EQ(valor(leidos, "OPCION"), QStringLiteral("11:Falso"));

    // A manager whose host stores what was typed: the text is only trimmed.
    gestor.setTextosHOST(false);
    auto tecleados = registro();
    ASSERT_TRUE(interfaz->booPAN_MEM(&f.ventana, *tecleados, objetos, QStringLiteral("C")));
    // Accents and apostrophe stay as typed, but the limit of 20 characters still applies.
    EXPECT_EQ(valor(tecleados, "NOMBRE"), QStringLiteral("8:piñata ácida d'Orio")) << "cut to its length";
}

TEST_F(Pantalla, ControlValueRules)
{
    // Empty texts: check unticked, option selected, combo keeps its selection.
    f.chk->setChecked(true);
    // Cleared beforehand, so that the empty text below is what selects it.
    f.opt0->setChecked(false);
    f.cbo->setCurrentIndex(2);
    roza::AsignarValorControl(f.chk, QStringLiteral("CHECK"), QString());
    // The control type is matched without regard to case.
    roza::AsignarValorControl(f.opt0, QStringLiteral("option"), QString());
    roza::AsignarValorControl(f.cbo, QStringLiteral("COMBO"), QString());
    EXPECT_FALSE(f.chk->isChecked());
    EXPECT_TRUE(f.opt0->isChecked());
    EXPECT_EQ(f.cbo->currentIndex(), 2);
    // The text is compared as a number, so 07 finds code 7 at position 1.
    roza::AsignarValorControl(f.cbo, QStringLiteral("COMBO"), QStringLiteral("07"));
    EXPECT_EQ(f.cbo->currentIndex(), 1);
    // A code that is not in the list, or a text that is no number, leaves the selection alone and
    // raises no message.
    roza::AsignarValorControl(f.cbo, QStringLiteral("COMBO"), QStringLiteral("99"));
    roza::AsignarValorControl(f.cbo, QStringLiteral("COMBO"), QStringLiteral("x"));
    EXPECT_EQ(f.cbo->currentIndex(), 1);
    // A code beyond 16 bits is still a code.
    f.cbo->addItem(QStringLiteral("grande"), 40000);
    roza::AsignarValorControl(f.cbo, QStringLiteral("COMBO"), QStringLiteral("40000"));
    EXPECT_EQ(f.cbo->currentText(), QStringLiteral("grande"));
    EXPECT_EQ(roza::strRecuperarValorControl(f.cbo, QStringLiteral("COMBO")), QStringLiteral("40000"));
    f.cbo->setCurrentIndex(-1);
    // No selection reads as an empty text and not as 0; the 0 appears only when the text is stored
    // in a numeric property.
    EXPECT_EQ(roza::strRecuperarValorControl(f.cbo, QStringLiteral("COMBO")), QString());
    EXPECT_EQ(cajas(), QStringList());

    // A frame or a button can have a caption but holds no value. Reading gives an empty text and
    // writing does nothing, each with its own message.
    EXPECT_EQ(roza::strRecuperarValorControl(f.fra, QStringLiteral("FRAME")), QString());
    roza::AsignarValorControl(f.fra, QStringLiteral("BOTON"), QStringLiteral("x"));
    EXPECT_EQ(cajas(), QStringList({"Recuperar Valor|Tipo de control no tratable: 'FRAME'",
                                    "Asignar Valor|Tipo de control no tratable: 'BOTON'"}));
}

TEST_F(Pantalla, MissingControlsAndObjectsAreReportedPerRow)
{
    const auto interfaz = gestor.interfaz(QStringLiteral("F_PRUEBA"));
    // Has no registered controls, so the lookup fails for each of the nine bound rows. Nine
    // messages, and not one, show that the transfer carries on after a failure and reports it only
    // in its result.
    QWidget vacia;
    auto valores = registro();
    EXPECT_FALSE(interfaz->booMEM_PAN(&vacia, *valores, objetos, QStringLiteral("C")));
    EXPECT_EQ(kvtest::boxes().count(), 9);
    for (const auto& b : kvtest::boxes().boxes())
        EXPECT_EQ(b.title, QStringLiteral("Asignar control"));

    kvtest::boxes().clear();
    // A record without REG, the object that all nine rows of this screen belong to. The controls
    // are found this time, so the message is about the transfer and not about the control.
    kv::Collection sinReg;
    sinReg.add(valores->item(QStringLiteral("OTRO")), QStringLiteral("OTRO"));
    // A marker text: a row whose value is missing must leave its control as it was and not clear
    // it.
    f.txt0->setText(QStringLiteral("sin tocar"));
    EXPECT_FALSE(interfaz->booMEM_PAN(&f.ventana, sinReg, objetos, QStringLiteral("C")));
    EXPECT_EQ(kvtest::boxes().count(), 9);
    for (const auto& b : kvtest::boxes().boxes())
        EXPECT_EQ(b.title, QStringLiteral("Transferencia"));
    EXPECT_EQ(f.txt0->text(), QStringLiteral("sin tocar"));
}

TEST_F(Pantalla, GridAndListTextsWithoutAWindow)
{
    // The bindings of this screen name columns for which no control is registered; these two
    // functions need only the record and the formats.
    const auto tabla = gestor.interfaz(QStringLiteral("F_TABLA"));
    auto valores = registro();
    objetos.AsignarValor(QStringLiteral("OTRO"), QStringLiteral("B"), QStringLiteral("x"),
                         valores->collection(QStringLiteral("OTRO")));
    // The three columns are joined by two tabs. An empty value still keeps its place, so A and C
    // appear as nothing on either side of the x.
    EXPECT_EQ(tabla->strMEM_GRID(*valores, objetos, &gestor, QStringLiteral("C")), QStringLiteral("\tx\t"));
    auto lista = kv::Collection::create();
    // An entry already in the list shows that the values are added after it, one item per column,
    // and that the list is not emptied first.
    lista->add(QStringLiteral("antes"));
    tabla->MEM_LIST(*valores, objetos, &gestor, QStringLiteral("C"), lista);
    QStringList textos;
    for (const kv::Variant& v : *lista)
        textos.append(v.toString());
    EXPECT_EQ(textos, QStringList({"antes", "", "x", ""}));
    // A null list is accepted and does nothing, without a message.
    tabla->MEM_LIST(*valores, objetos, &gestor, QStringLiteral("C"), nullptr);
    EXPECT_EQ(cajas(), QStringList());
}

TEST_F(Pantalla, OperationsByObjectAndProperty)
{
    const QString pantalla = QStringLiteral("F_PRUEBA");
    // Disabling also takes the control out of the tab order, and enabling has to give back both.
    gestor.DesHabilitar(QStringLiteral("REG"), QStringLiteral("NOMBRE"), &f.ventana, pantalla);
    EXPECT_FALSE(f.txt0->isEnabled());
    EXPECT_EQ(f.txt0->focusPolicy(), Qt::NoFocus);
    // Object and property names are matched without regard to case.
    gestor.Habilitar(QStringLiteral("reg"), QStringLiteral("nombre"), &f.ventana, pantalla);
    EXPECT_TRUE(f.txt0->isEnabled());
    EXPECT_TRUE(f.txt0->focusPolicy() & Qt::TabFocus);

    gestor.DesHabilitar(QStringLiteral("REG"), QStringLiteral("IMPORTE"), &f.ventana, pantalla);
    // The program's own text box keeps its enabled and tab-stop states in members of its own, and
    // is also given the colour for disabled boxes.
    EXPECT_FALSE(f.txt1->boxEnabled());
    EXPECT_FALSE(f.txt1->booTabStop());
    EXPECT_EQ(f.txt1->lngBackColor(), clsGestorPantallas::lngColorDeshabilitado);
    gestor.Habilitar(QStringLiteral("REG"), QStringLiteral("IMPORTE"), &f.ventana, pantalla);
    EXPECT_TRUE(f.txt1->boxEnabled());
    EXPECT_TRUE(f.txt1->booTabStop());

    f.lblNota->setText(QStringLiteral("algo"));
    gestor.Vaciar(QStringLiteral("REG"), QStringLiteral("NOTA"), &f.ventana, pantalla);
    EXPECT_EQ(f.lblNota->text(), QString());
    f.cbo->setCurrentIndex(0);
    gestor.Vaciar(QStringLiteral("REG"), QStringLiteral("PROV"), &f.ventana, pantalla);
    // Emptying sends an empty text, which a combo box ignores, so the selection stays, unlike in
    // the label and the text box.
    EXPECT_EQ(f.cbo->currentText(), QStringLiteral("Araba"));
    f.txt1->setText(QStringLiteral("5"));
    gestor.Vaciar(QStringLiteral("REG"), QStringLiteral("IMPORTE"), &f.ventana, pantalla);
    EXPECT_EQ(f.txt1->Text(), QString());
    gestor.EnviarValor(QStringLiteral("REG"), QStringLiteral("NOMBRE"), 12.5, &f.ventana, pantalla);
    // A number sent to a text property is written with the decimal comma.
    EXPECT_EQ(f.txt0->text(), QStringLiteral("12,5"));
    EXPECT_EQ(cajas(), QStringList());

    f.ventana.show();
    f.ventana.activateWindow();
    // Qt reports a focus widget only for the active window, so the test waits for activation
    // before it asks for the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.ventana));
    gestor.Enfocar(QStringLiteral("REG"), QStringLiteral("MARCA"), &f.ventana, pantalla);
    EXPECT_EQ(QApplication::focusWidget(), f.chk);
    f.ventana.hide();
    // Asking for the focus in a hidden window raises no message.
    gestor.Enfocar(QStringLiteral("REG"), QStringLiteral("NOMBRE"), &f.ventana, pantalla);
    EXPECT_EQ(cajas(), QStringList());
}

TEST_F(Pantalla, OperationsOnUnknownScreensOrProperties)
{
    f.txt0->setText(QStringLiteral("queda"));
    // With an unknown screen the control cannot be resolved, so the operation ends after one
    // message and the text remains.
    gestor.Vaciar(QStringLiteral("REG"), QStringLiteral("NOMBRE"), &f.ventana, QStringLiteral("F_NADA"));
    EXPECT_EQ(f.txt0->text(), QStringLiteral("queda"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Obtener Referencia de Control"));

    kvtest::boxes().clear();
    // Starts out pointing at a real control, to show that a failed search sets it to null and does
    // not leave the old one.
    QObject* control = f.txt0;
    EXPECT_FALSE(gestor.booObtenerReferenciaControl(&f.ventana, QStringLiteral("F_PRUEBA"), QStringLiteral("REG"),
                                                    QStringLiteral("NADA"), control));
    EXPECT_EQ(control, nullptr);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Obtener Control"));

    // Outer blanks and case are ignored in both names. The property is bound to optTipo with index
    // 0, hence the first button.
    EXPECT_TRUE(gestor.booObtenerReferenciaControl(&f.ventana, QStringLiteral("F_PRUEBA"), QStringLiteral(" reg"),
                                                   QStringLiteral("opcion "), control));
    EXPECT_EQ(control, f.opt0);
}

#include "test_Transferencia.moc"
