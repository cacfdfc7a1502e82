// F_IMPRESORA: the print and output options dialog.
#include "F_IMPRESORA.h"

#include "Controles.h"
#include "Impresoras.h"
#include "ZelIni.h"
#include "clsValFecha.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace gpre {

namespace {

// Collects the options for printing declarations or for producing a file to file online, with
// booImpresion choosing between the two. The values live in m_parametros under these fixed keys:
// Cargar fills them on show, MostrarParametros copies them to the boxes and RecogerParametros
// reads the controls back. Aceptar collects, validates through booComprobarDatos, saves some
// values for the next time and closes. The caller sets the flags, the language and the FIN value
// before showing the dialog, then checks booAceptarPulsado before using the parameters.
const char* const kClaves[] = {"LOC", "FEC", "IMP", "INT", "ADM", "FIN", "APL", "DEU", "SUS", "COM", "PREV", "HJS"};

// The decimal text of the leading number of a copies box: "03" -> "3", "2A" -> "2", "" -> "0".
QString copias(const QString& texto)
{
    // Fix cuts any decimals, and the integer conversion gives plain digits without leading zeros.
    return QString::number(static_cast<qint64>(vb::Fix(vb::Val(texto))));
}

} // namespace

// The controls are created without a parent and get one when a layout places them. The order
// matters: placing first, then adopting whatever was left over, then the tab order, which needs
// both controls of a pair in the same window.
F_IMPRESORA::F_IMPRESORA(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , colMensajes(kv::Collection::create())
    , m_parametros(kv::Collection::create())
    , m_txtFichero(new QLineEdit)
    , m_cbo(new QComboBox)
    , m_chkPreVi(new QCheckBox)
    , m_lblInternet(new QLabel)
{
    setObjectName(QStringLiteral("F_IMPRESORA"));
    // Paired with kClaves by position: the two "1" belong to INT and ADM, the two "N" to APL and
    // DEU, and the blanks to SUS, COM, PREV and HJS. A new key needs its default at the same
    // position and a higher loop limit.
    const QString valores[] = {{}, {}, {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("N"),
                               QStringLiteral("N"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                               QStringLiteral(" ")};
    for (int i = 0; i < 12; ++i)
        m_parametros->add(valores[i], QString::fromLatin1(kClaves[i]));

    for (int i = 0; i < 7; ++i)
        m_fra.append(new QWidget);
    for (int i = 0; i < 4; ++i) {
        m_txt.append(new QLineEdit);
        m_txt[i]->installEventFilter(this);
        QLineEdit* t = m_txt[i];
        // Letters typed in the boxes appear in upper case.
        connect(t, &QLineEdit::textEdited, t, [t](const QString& s) {
            // setText sends the cursor to the end, so its position is kept and restored; otherwise
            // typing in the middle of a word would jump. setText does not emit textEdited, so this
            // handler does not call itself.
            const int pos = t->cursorPosition();
            const QString upper = vb::UCase(s);
            if (upper != s) {
                t->setText(upper);
                t->setCursorPosition(pos);
            }
        });
    }
    m_txtFichero->installEventFilter(this);
    for (int i = 0; i < 6; ++i)
        m_lbl.append(new QLabel);
    for (int i = 0; i < 5; ++i) {
        m_chk.append(new QCheckBox);
        // Checking one box clears the other four, even those in other panels, yet unlike radio
        // buttons all may be clear. Checking 3 after 0 leaves APL as "N" and COM as "C". The
        // clearing emits toggled(false), which returns at once, so there is no loop.
        connect(m_chk[i], &QCheckBox::toggled, this, [this, i](bool marcado) {
            if (!marcado)
                return;
            for (int j = 0; j < m_chk.size(); ++j)
                if (j != i)
                    m_chk[j]->setChecked(false);
        });
    }
    for (int i = 0; i < 2; ++i)
        m_cmd.append(new QPushButton);

    // Print panel: date and place, the two copies boxes, the printer label.
    auto* impresion = new QGridLayout(m_fra[0]);
    impresion->setContentsMargins(0, 0, 0, 0);
    impresion->addWidget(m_lbl[3], 0, 0);
    impresion->addWidget(m_lbl[0], 0, 1, 1, 2);
    impresion->addWidget(m_txt[3], 1, 0);
    impresion->addWidget(m_txt[0], 1, 1, 1, 2);
    impresion->addWidget(m_lbl[1], 2, 1, Qt::AlignRight);
    impresion->addWidget(m_txt[1], 2, 2);
    impresion->addWidget(m_lbl[2], 3, 1, Qt::AlignRight);
    impresion->addWidget(m_txt[2], 3, 2);
    impresion->setColumnStretch(1, 1);
    // Room for one digit more than a ten-character date, plus 12 pixels for the frame and margins.
    m_txt[3]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    m_txt[1]->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    m_txt[2]->setFixedWidth(m_txt[1]->width());
    m_lbl[3]->setBuddy(m_txt[3]);
    m_lbl[0]->setBuddy(m_txt[0]);
    m_lbl[1]->setBuddy(m_txt[1]);
    m_lbl[2]->setBuddy(m_txt[2]);
    m_lbl[4]->setBuddy(m_cbo);

    // Internet panel: the file, read-only, and the printer's purpose.
    auto* internet = new QVBoxLayout(m_fra[1]);
    internet->setContentsMargins(0, 0, 0, 0);
    internet->addWidget(m_lbl[5]);
    internet->addWidget(m_txtFichero);
    internet->addWidget(m_lblInternet);
    // The user cannot type the path; it arrives through the FIN parameter.
    m_txtFichero->setReadOnly(true);
    m_txtFichero->setMinimumWidth(320);
    QPalette amarillo = m_txtFichero->palette();
    amarillo.setColor(QPalette::Base, QColor(0xff, 0xff, 0xe1));
    m_txtFichero->setPalette(amarillo);
    m_lblInternet->setWordWrap(true);

    auto* prevision = new QHBoxLayout(m_fra[5]);
    prevision->setContentsMargins(0, 0, 0, 0);
    prevision->addWidget(m_chkPreVi);

    auto* botones = new QHBoxLayout;
    botones->addWidget(m_cbo, 1);
    botones->addWidget(m_cmd[0]);
    botones->addWidget(m_cmd[1]);
    // Enter accepts from the edit boxes.
    m_cmd[0]->setDefault(true);
    m_cmd[0]->setAutoDefault(true);

    const auto panel = [](QWidget* fra, QCheckBox* a, QCheckBox* b) {
        auto* l = new QHBoxLayout(fra);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        if (b)
            l->addWidget(b);
        l->addStretch(1);
    };
    panel(m_fra[2], m_chk[0], m_chk[1]);
    // Complementaria (3) is placed before Sustitutiva (2), so the order on screen is not the index
    // order.
    panel(m_fra[3], m_chk[3], m_chk[2]);
    panel(m_fra[6], m_chk[4], nullptr);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(m_fra[0]);
    principal->addWidget(m_fra[1]);
    principal->addWidget(m_fra[5]);
    // The printer label belongs to the print panel; it sits just above the printer list.
    principal->addWidget(m_lbl[4]);
    principal->addLayout(botones);
    principal->addWidget(m_fra[3]);
    principal->addWidget(m_fra[2]);
    principal->addWidget(m_fra[6]);
    // The window follows the layout's size hint, so it shrinks or grows as Cargar hides or shows
    // panels and the user cannot resize it.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // Controls the layout does not place (kept for their indexes) belong to the window, hidden.
    QList<QWidget*> controles{m_txtFichero, m_cbo, m_chkPreVi, m_lblInternet};
    for (QWidget* w : m_fra)
        controles.append(w);
    for (QWidget* w : m_txt)
        controles.append(w);
    for (QWidget* w : m_lbl)
        controles.append(w);
    for (QWidget* w : m_chk)
        controles.append(w);
    for (QWidget* w : m_cmd)
        controles.append(w);
    // Must run after all the layouts are in place. At this point only m_fra[4] still lacks a
    // parent; without one it would be a separate top-level widget that nobody deletes.
    for (QWidget* w : controles)
        if (!w->parent()) {
            w->setParent(this);
            w->hide();
        }

    setTabOrder(m_txt[3], m_txt[0]);
    setTabOrder(m_txt[0], m_txt[1]);
    setTabOrder(m_txt[1], m_txt[2]);
    setTabOrder(m_txt[2], m_txtFichero);
    setTabOrder(m_txtFichero, m_cbo);
    setTabOrder(m_cbo, m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);

    auto& r = roza::RegistroControles::de(this);
    for (int i = 0; i < 4; ++i)
        r.registrar(QStringLiteral("Txt"), i, m_txt[i]);
    for (int i = 0; i < 6; ++i)
        r.registrar(QStringLiteral("Lbl"), i, m_lbl[i]);
    for (int i = 0; i < 5; ++i)
        r.registrar(QStringLiteral("chk"), i, m_chk[i]);
    for (int i = 0; i < 2; ++i)
        r.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
    // Index 4 is skipped: that panel is neither placed nor registered.
    for (int i : {0, 1, 2, 3, 5, 6})
        r.registrar(QStringLiteral("Fra"), i, m_fra[i]);
    r.registrar(QStringLiteral("ChkPreVi"), 0, m_chkPreVi);
    r.registrar(QStringLiteral("txtFichero"), m_txtFichero);
    r.registrar(QStringLiteral("LblInternet"), m_lblInternet);
    r.registrar(QStringLiteral("cboImpresoras"), m_cbo);

    connect(m_cmd[0], &QPushButton::clicked, this, &F_IMPRESORA::Aceptar);
    connect(m_cmd[1], &QPushButton::clicked, this, &F_IMPRESORA::reject);
}

F_IMPRESORA::~F_IMPRESORA() = default;

QString F_IMPRESORA::texto(const char* castellano, const char* euskera) const
{
    // Only an exact "C" gives Spanish; any other value, also empty, gives Basque. The literals
    // hold accented letters, hence fromUtf8.
    return QString::fromUtf8(strIdioma == QLatin1String("C") ? castellano : euskera);
}

// An unknown key shows a message and returns an empty string, which the caller cannot tell from a
// parameter that is really empty.
QString F_IMPRESORA::strValorParametro(const QString& p_strParametro)
{
    if (!m_parametros->contains(p_strParametro)) {
        platform::MsgBox(QStringLiteral("No existe la clave: ") + p_strParametro, platform::vbInformation,
                         QStringLiteral("Get Parametros"));
        return {};
    }
    return m_parametros->text(p_strParametro);
}

// Changes only the stored value; the boxes follow at the next MostrarParametros. An unknown key is
// reported and not added, so the set of keys stays fixed.
void F_IMPRESORA::strValorParametro(const QString& p_strParametro, const QString& p_strValor)
{
    if (!m_parametros->contains(p_strParametro)) {
        platform::MsgBox(QStringLiteral("Intentaba insertar una Clave ") + p_strParametro + QStringLiteral(" incorrecta"),
                         platform::vbInformation, QStringLiteral("Let Parametro"));
        return;
    }
    m_parametros->set(p_strParametro, p_strValor);
}

QString F_IMPRESORA::strTextoMensaje(int numero) const
{
    // Numbers start at 1. Outside the range the result is empty, and so it is before the first
    // Cargar, when the collection has no messages yet.
    return numero >= 1 && numero <= colMensajes->count() ? colMensajes->text(numero) : QString();
}

void F_IMPRESORA::Mostrar()
{
    // Returns when the dialog closes; the answer is left in booAceptarPulsado.
    exec();
}

void F_IMPRESORA::showEvent(QShowEvent* event)
{
    // Loaded before the base handler runs, on each show event, so reusing the dialog starts again
    // with today's date and the saved options.
    Cargar();
    QDialog::showEvent(event);
}

// Refreshes texts, messages, limits, panels and printers before the parameters are displayed. LOC,
// FEC, INT, ADM and IMP are overwritten here, so values the caller gave them before showing are
// lost; FIN is left as the caller set it.
void F_IMPRESORA::Cargar()
{
    vb::Trap trap(QStringLiteral("Form_Load"));
    trap.step([&] {
        m_cmd[0]->setText(texto("&Aceptar", "&Onartu"));
        m_cmd[1]->setText(texto("&Cancelar", "&Utzi"));
        m_lbl[0]->setText(texto("Localidad", "Herria"));
        // With a single copies box the label is general; when the Administration box is also
        // shown, this one has to say whose copies it counts.
        m_lbl[1]->setText(booAdministracion ? texto("Copias Interesado", "Interesatuaren Kopiak")
                                            : texto("Número de copias", "Aldakien Kopurua"));
        m_lbl[2]->setText(texto("Copias Administración", "Administrazioaren Kopiak"));
        m_lbl[3]->setText(texto("Fecha", "Data"));
        m_lbl[4]->setText(texto("Impresora", "Inprimagailua"));
        m_lbl[5]->setText(texto("Fichero Internet", "Interneteko Fitxategia"));
        m_lblInternet->setText(texto("Impresión de la Hoja Informativa de las presentaciones telemáticas",
                                     "Aurkezpen telematikoen informazio orriaren inprimaketa"));
        m_chk[0]->setText(texto("Solicitud de Aplazamiento", "Gerorapen eskabidea"));
        m_chk[1]->setText(texto("Reconocimiento de Deuda", "Zorraren aintzatespena"));
        m_chk[2]->setText(texto("Sustitutiva", "Ordezkoa"));
        m_chk[3]->setText(texto("Complementaria", "Osagarria"));
        m_chk[4]->setText(texto("Imprimir Hojas Internas", "Inprimatu barne orriak"));
        m_chkPreVi->setText(booImpresion ? texto("Previsualizar antes de imprimir (sólo ejemplar de Administración)",
                                                 "Inprimatu aurretik aurreikusia (Bakarrik Administrazio Alea)")
                                         : texto("Previsualizar antes de imprimir", "Inprimatu aurretik aurreikusia"));
        m_lbl[2]->setVisible(booAdministracion);
        m_txt[2]->setVisible(booAdministracion);
    });
    trap.step([&] {
        // Cleared first so that a second show does not append. The order is fixed by
        // strTextoMensaje: 1 is the wrong date, 2 the existing file, 3 the zero copies.
        colMensajes->clear();
        colMensajes->add(texto("Fecha incorrecta", "Data oker dago"));
        colMensajes->add(texto("El Fichero ya existe ¿Desea sobreescribirlo?",
                               "Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"));
        colMensajes->add(texto("El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu"));
    });
    trap.step([&] {
        // The limits also cut text set by the program: a saved place of 25 characters shows its
        // first 20, and those 20 are what gets collected. Two characters keep the copies at 99 or
        // below.
        m_txt[0]->setMaxLength(20);
        m_txt[1]->setMaxLength(2);
        m_txt[2]->setMaxLength(2);
        m_txt[3]->setMaxLength(10);
        for (QCheckBox* c : m_chk)
            c->setChecked(false);
    });
    trap.step([&] {
        // booImpresion swaps panels 0 and 1. Panels 2, 3 and 6 need printing mode as well as their
        // own flag, so in Internet mode they stay hidden whatever the flags say. The printer list
        // remains visible in both modes.
        m_fra[5]->setVisible(booHabilPrevisualizacion);
        m_fra[0]->setVisible(booImpresion);
        // Hidden on its own because it sits outside panel 0.
        m_lbl[4]->setVisible(booImpresion);
        m_fra[1]->setVisible(!booImpresion);
        m_fra[2]->setVisible(booImpresion && booHabilDeudaAplaza);
        m_fra[6]->setVisible(booImpresion && booHabilImpHojasInternas);
        m_fra[3]->setVisible(booImpresion && booHabilCompleSustit);
        setWindowTitle(booImpresion ? texto("Opciones de Impresión", "Inprimatzeko aukerak")
                                    : texto("Obtener fichero para presentar por Internet",
                                            "Eskuratu Interneten bidez aurkezteko Fitxategia"));
    });
    trap.step([&] {
        // The printer list: installed printers and the PDF printer; the default one selected.
        m_cmd[0]->setEnabled(kvw::booLlenarListaImpresoras(*m_cbo, kvw::strImpresoraPredeterminada()));
    });
    // The date always with "/", whatever the locale, so the driver can read it back.
    m_parametros->set(QStringLiteral("FEC"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const kun::zel::OpcionesImpresion ini = kun::zel::leerOpcionesImpresion();
    m_parametros->set(QStringLiteral("LOC"), ini.localidad);
    m_parametros->set(QStringLiteral("INT"), ini.interesado);
    m_parametros->set(QStringLiteral("ADM"), ini.administracion);
    m_parametros->set(QStringLiteral("IMP"), ini.impresora);
    MostrarParametros();
    adjustSize();
    // The date box is hidden in Internet mode, so the focus goes to the printer list there.
    if (booImpresion)
        m_txt[3]->setFocus();
    else
        m_cbo->setFocus();
}

void F_IMPRESORA::MostrarParametros()
{
    // Only the boxes and the printer are refreshed; the check boxes are read by RecogerParametros
    // but never set from the parameters.
    m_txt[0]->setText(m_parametros->text(QStringLiteral("LOC")));
    m_txt[1]->setText(m_parametros->text(QStringLiteral("INT")));
    m_txt[2]->setText(m_parametros->text(QStringLiteral("ADM")));
    m_txt[3]->setText(m_parametros->text(QStringLiteral("FEC")));
    m_txtFichero->setText(m_parametros->text(QStringLiteral("FIN")));
    // A saved printer that is no longer in the list gives -1 and leaves the current selection
    // alone. The test for an empty name stops a blank saved value from selecting an entry with no
    // text.
    const int i = m_cbo->findText(m_parametros->text(QStringLiteral("IMP")), Qt::MatchExactly);
    if (i >= 0 && !m_parametros->text(QStringLiteral("IMP")).isEmpty())
        m_cbo->setCurrentIndex(i);
}

// Reads every control into m_parametros in normal form. The date is only trimmed here;
// booComprobarDatos checks and rewrites it.
void F_IMPRESORA::RecogerParametros()
{
    const auto marca = [](const QCheckBox* c, const char* si, const char* no) {
        return QString::fromLatin1(c->isChecked() ? si : no);
    };
    // For example " bilbao " is kept as "BILBAO".
    m_parametros->set(QStringLiteral("LOC"), vb::Trim(vb::UCase(m_txt[0]->text())));
    m_parametros->set(QStringLiteral("INT"), copias(m_txt[1]->text()));
    m_parametros->set(QStringLiteral("ADM"), copias(m_txt[2]->text()));
    m_parametros->set(QStringLiteral("FEC"), vb::Trim(m_txt[3]->text()));
    m_parametros->set(QStringLiteral("FIN"), vb::Trim(m_txtFichero->text()));
    m_parametros->set(QStringLiteral("IMP"), m_cbo->currentText());
    // The marks differ by key: APL and DEU use "S" or "N", COM uses "C" or a blank, SUS "S" or a
    // blank, PREV and HJS "X" or a blank. A clear box in the last four is one space, not an empty
    // string.
    m_parametros->set(QStringLiteral("APL"), marca(m_chk[0], "S", "N"));
    m_parametros->set(QStringLiteral("DEU"), marca(m_chk[1], "S", "N"));
    m_parametros->set(QStringLiteral("COM"), marca(m_chk[3], "C", " "));
    m_parametros->set(QStringLiteral("SUS"), marca(m_chk[2], "S", " "));
    m_parametros->set(QStringLiteral("PREV"), marca(m_chkPreVi, "X", " "));
    m_parametros->set(QStringLiteral("HJS"), marca(m_chk[4], "X", " "));
}

bool F_IMPRESORA::eventFilter(QObject* watched, QEvent* event)
{
    auto* caja = qobject_cast<QLineEdit*>(watched);
    // Delayed until the current event is over, because the mouse click that gives the focus would
    // then place the cursor and undo the selection. Passing the box as context drops the call if
    // it is destroyed first.
    if (caja && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, caja, &QLineEdit::selectAll);
    // The file box is left out since it is read-only and has nothing to normalise.
    if (caja && caja != m_txtFichero && event->type() == QEvent::FocusOut) {
        // Leaving a box shows the normalised values at once.
        RecogerParametros();
        // Collecting first matters: it stores the text of all the boxes and the chosen printer, so
        // showing them again loses no input. "03" in a copies box turns into "3".
        MostrarParametros();
    }
    return QDialog::eventFilter(watched, event);
}

bool F_IMPRESORA::booDatoObligatorio(const QString& clave, QWidget* control)
{
    // Looks at the stored value, not the control, so RecogerParametros must have run. The required
    // values are trimmed there, so one made only of spaces counts as missing.
    if (!m_parametros->text(clave).isEmpty())
        return true;
    platform::MsgBox(texto("Falta dato obligatorio", "Nahitezko datuak falta dira"), platform::vbInformation,
                     windowTitle());
    control->setFocus();
    return false;
}

// Stops at the first problem, after telling the user, and leaves the dialog open. The required
// values are tested before the more specific checks of each mode.
bool F_IMPRESORA::booComprobarDatos()
{
    if (booImpresion) {
        // The || stops at the first missing value, so the user sees one message at a time and the
        // focus stays on that box.
        if (!booDatoObligatorio(QStringLiteral("LOC"), m_txt[0]) || !booDatoObligatorio(QStringLiteral("FEC"), m_txt[3]))
            return false;
    } else {
        if (!booDatoObligatorio(QStringLiteral("FIN"), m_txtFichero))
            return false;
        // The question appears only when the file exists; answering No ends the check and keeps
        // the dialog open.
        if (QFileInfo::exists(vb::Trim(m_parametros->text(QStringLiteral("FIN"))))
            && platform::MsgBox(strTextoMensaje(2), platform::vbYesNo | platform::vbInformation, windowTitle())
                == platform::vbNo)
            return false;
    }
    if (booImpresion) {
        eg41::clsValFecha fecha;
        const QString escrita = vb::Trim(m_txt[3]->text());
        fecha.strValor(escrita);
        // Both the form and the value must be right.
        if (!fecha.booFmt_Correcto() || !fecha.booVal_Correcto()) {
            platform::MsgBox(strTextoMensaje(1), platform::vbInformation, windowTitle());
            m_txt[3]->setFocus();
            return false;
        }
        // Kept as DD/MM/YYYY whatever form was typed ("5-3-11", "05032011", "2011/03/05" in
        // Basque), so that the forms carry the day, month and four-digit year the validator read.
        const QString normalizada = fecha.strFechaS_ddmmaaaa(QStringLiteral("/"));
        // Written to the box and to the parameter, because Aceptar does not collect again after
        // the check and the caller reads FEC.
        m_txt[3]->setText(normalizada);
        m_parametros->set(QStringLiteral("FEC"), normalizada);
        // The two counts are added, so one of them may be zero: 0 and 1 pass, 0 and 0 give message
        // 3.
        if (vb::Val(m_parametros->text(QStringLiteral("ADM"))) + vb::Val(m_parametros->text(QStringLiteral("INT"))) == 0) {
            platform::MsgBox(strTextoMensaje(3), platform::vbInformation, windowTitle());
            // This copies box is visible in printing mode whether or not the Administration one
            // is, so it can take the focus.
            m_txt[1]->setFocus();
            return false;
        }
    }
    return true;
}

void F_IMPRESORA::Aceptar()
{
    // Cleared first, so a failed check leaves the dialog open with the flag false even if an
    // earlier use had set it.
    booAceptarPulsado = false;
    RecogerParametros();
    if (!booComprobarDatos())
        return;
    // Only these four values are remembered; the date, the file and the check marks are not. The
    // result of saving is ignored, so a failure there does not stop the user from going on.
    kun::zel::OpcionesImpresion ini;
    ini.localidad = m_parametros->text(QStringLiteral("LOC"));
    ini.interesado = m_parametros->text(QStringLiteral("INT"));
    ini.administracion = m_parametros->text(QStringLiteral("ADM"));
    ini.impresora = m_parametros->text(QStringLiteral("IMP"));
    (void)kun::zel::grabarOpcionesImpresion(ini);
    // Set before accept(), which emits the closing signals, so slots connected to them already see
    // the answer.
    booAceptarPulsado = true;
    accept();
}

// The Cancel button, Escape and the window's close button all pass through here. Parameters
// already collected on leaving a box are not restored, so after a cancel the caller should not
// take them as the user's choice.
void F_IMPRESORA::reject()
{
    booAceptarPulsado = false;
    QDialog::reject();
}

} // namespace gpre
