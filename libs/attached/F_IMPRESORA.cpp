// F_IMPRESORA: print options of the attached documents.
#include "F_IMPRESORA.h"

#include "clsGestorMensajes.h"
#include "clsValFecha.h"

#include "Controles.h"
#include "Impresoras.h"
#include "ZelIni.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace anx {

namespace {
// Asks for the place, date, copies and printer of a print job and remembers them for the next one.
// The five values live in m_parametros: Cargar fills it from the clock and the stored options,
// MostrarParametros copies it to the controls and RecogerParametros copies the controls back. Both
// run when a box loses the focus, so the user sees each value as it will be used. Aceptar collects
// once more, validates, stores the options and only then closes the window.
const QStringList& claves()
{
    static const QStringList c{QStringLiteral("LOC"), QStringLiteral("FEC"), QStringLiteral("IMP"), QStringLiteral("INT"),
                               QStringLiteral("ADM")};
    return c;
}

// The leading whole number of a text, 0 when it has none.
long long numeroImpresora(const QString& texto)
{
    // Decimals are dropped, not rounded: "3.9" gives 3, and an empty box gives 0.
    return static_cast<long long>(vb::Fix(vb::Val(texto)));
}

// Used around each single transfer between controls and parameters, so one that fails keeps its
// old value and the others still go through.
template <class F>
void ignorarImpresora(F&& paso)
{
    try {
        paso();
    } catch (...) {
    }
}
} // namespace

F_IMPRESORA::F_IMPRESORA(ContextoPtr p_ctx, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_ctx(std::move(p_ctx)), m_cbo(new QComboBox(this)),
      m_fra(new QGroupBox(this))
{
    setObjectName(QStringLiteral("F_IMPRESORA"));
    // All the keys are created here because strValorParametro refuses any other. Both copy counts
    // start at 1.
    for (const QString& c : claves())
        m_parametros->add(c == QLatin1String("INT") || c == QLatin1String("ADM") ? QStringLiteral("1") : QString(), c);
    auto& r = roza::RegistroControles::de(this);
    // These captions stand only until Cargar puts in the texts of the chosen language. Labels 0 to
    // 3 go with the boxes of the same index: place, the two copy counts and date.
    const char* disenos[] = {"Localidad_", "Copias interesado_", "Copias administración_", "Fecha_", "Impresora_"};
    for (int i = 0; i < 5; ++i) {
        m_lbl.append(new QLabel(QString::fromUtf8(disenos[i]), this));
        r.registrar(QStringLiteral("Lbl"), i, m_lbl[i]);
    }
    for (int i = 0; i < 4; ++i) {
        auto* t = new QLineEdit(m_fra);
        t->setObjectName(QStringLiteral("txt%1").arg(i));
        // The filter gives the boxes their Enter, date, capitals and focus behaviour; a box
        // without it would also miss the collecting on focus loss.
        t->installEventFilter(this);
        m_txt.append(t);
        r.registrar(QStringLiteral("txt"), i, t);
        m_lbl[i]->setBuddy(t);
    }
    m_txt[0]->setMaxLength(20);
    // Two characters limit each copy count to 99; the ten of the date box fit a full date with its
    // separators.
    m_txt[1]->setMaxLength(2);
    m_txt[2]->setMaxLength(2);
    m_txt[3]->setMaxLength(10);
    m_lbl[4]->setVisible(false);
    m_cbo->setObjectName(QStringLiteral("cboImpresoras"));
    m_cbo->setEditable(false);
    m_cbo->setMinimumContentsLength(18);
    m_cbo->installEventFilter(this);
    r.registrar(QStringLiteral("cboImpresoras"), -1, m_cbo);
    r.registrar(QStringLiteral("Fra"), 0, m_fra);
    for (int i = 0; i < 2; ++i) {
        m_cmd.append(new QPushButton(i == 0 ? QStringLiteral("Aceptar_") : QStringLiteral("Cancelar_"), this));
        // Enter is used to move between fields, so no button may take it as its default key.
        m_cmd[i]->setAutoDefault(false);
        r.registrar(QStringLiteral("Cmd"), i, m_cmd[i]);
    }
    connect(m_cmd[0], &QPushButton::clicked, this, &F_IMPRESORA::Aceptar);
    connect(m_cmd[1], &QPushButton::clicked, this, [this] {
        booAceptarPulsado = false;
        reject();
    });
    // textEdited is emitted only for the user's edits. With textChanged, the setText calls in
    // FechaCambiada and MostrarParametros would come back into the handler.
    connect(m_txt[3], &QLineEdit::textEdited, this, &F_IMPRESORA::FechaCambiada);

    auto* rejilla = new QGridLayout(m_fra);
    rejilla->addWidget(m_lbl[3], 0, 0);
    rejilla->addWidget(m_txt[3], 0, 1);
    rejilla->addWidget(m_lbl[0], 0, 2);
    rejilla->addWidget(m_txt[0], 0, 3);
    rejilla->addWidget(m_lbl[1], 1, 0, 1, 3);
    rejilla->addWidget(m_txt[1], 1, 3);
    rejilla->addWidget(m_lbl[2], 2, 0, 1, 3);
    rejilla->addWidget(m_txt[2], 2, 3);
    auto* pie = new QHBoxLayout;
    pie->addWidget(m_lbl[4]);
    pie->addWidget(m_cbo, 1);
    pie->addWidget(m_cmd[0]);
    pie->addWidget(m_cmd[1]);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_fra);
    capa->addLayout(pie);
    // The date is visited first, as it stands first on screen, although its box has index 3.
    setTabOrder(m_txt[3], m_txt[0]);
    setTabOrder(m_txt[0], m_txt[1]);
    setTabOrder(m_txt[1], m_txt[2]);
    setTabOrder(m_txt[2], m_cbo);
    setTabOrder(m_cbo, m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);
}

QString F_IMPRESORA::mensaje(int n) const
{
    return m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), n, strIdioma);
}

// An unknown key only shows a message; nothing is stored. Cargar sets all five keys on the first
// show, so a value given before that is replaced by the loaded one.
void F_IMPRESORA::strValorParametro(const QString& p_strClave, const QString& p_strValor)
{
    if (!m_parametros->contains(p_strClave)) {
        platform::MsgBox(QStringLiteral("Intentaba insertar una Clave ") + p_strClave + QStringLiteral(" incorrecta"),
                         platform::vbInformation, QStringLiteral("Let Parametro"));
        return;
    }
    m_parametros->moveToEnd(p_strClave, p_strValor);
}

QString F_IMPRESORA::strValorParametro(const QString& p_strClave)
{
    if (!m_parametros->contains(p_strClave)) {
        platform::MsgBox(QStringLiteral("No existe la clave: ") + p_strClave, platform::vbInformation,
                         QStringLiteral("Get Parametros"));
        return QString();
    }
    // Gives the value last collected, which is not yet what is being typed in the box that has the
    // focus.
    return m_parametros->text(p_strClave);
}

void F_IMPRESORA::showEvent(QShowEvent* event)
{
    // Loaded on the first show only; showing the window again keeps the values entered.
    if (!m_cargada) {
        m_cargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_IMPRESORA::Cargar()
{
    vb::Trap t(QStringLiteral("Form_Load"));
    t.step([&] {
        m_cmd[0]->setText(mensaje(13));
        m_cmd[1]->setText(mensaje(14));
        m_lbl[0]->setText(mensaje(15));
        m_lbl[1]->setText(mensaje(booAdministracion ? 16 : 17));
        m_lbl[2]->setText(mensaje(18));
        m_lbl[3]->setText(mensaje(19));
        m_lbl[4]->setText(mensaje(20));
        setWindowTitle(mensaje(24));
        // The administration's copies are asked for only when booAdministracion is set, so the
        // caller must set it before the first show. It also chooses the caption of the other copy
        // count above.
        m_lbl[2]->setVisible(booAdministracion);
        m_txt[2]->setVisible(booAdministracion);
    });
    t.step([&] {
        m_strFechaIncorrecta = mensaje(21);
        m_strSinCopias = mensaje(23);
    });
    t.step([&] {
        // Installed printers and the PDF printer, which is always there; the default one selected.
        m_cmd[0]->setEnabled(kvw::booLlenarListaImpresoras(*m_cbo, kvw::strImpresoraPredeterminada()));
    });
    t.step([&] {
        const QDate hoy = reloj().date();
        // The order must match the one FechaCambiada types and booValidarDatos checks: year first
        // for language "E", day first for any other.
        m_parametros->set(QStringLiteral("FEC"), hoy.toString(strIdioma == QLatin1String("E") ? QStringLiteral("yyyy/MM/dd")
                                                                                                : QStringLiteral("dd/MM/yyyy")));
    });
    t.step([&] {
        const kun::zel::OpcionesImpresion ini = kun::zel::leerOpcionesImpresion();
        m_parametros->set(QStringLiteral("LOC"), ini.localidad);
        m_parametros->set(QStringLiteral("INT"), ini.interesado);
        m_parametros->set(QStringLiteral("ADM"), ini.administracion);
        m_parametros->set(QStringLiteral("IMP"), ini.impresora);
    });
    // Shown once everything is loaded; the window is then resized, since the captions and the
    // hidden row change the space needed.
    MostrarParametros();
    adjustSize();
    m_txt[3]->setFocus();
}

void F_IMPRESORA::MostrarParametros()
{
    ignorarImpresora([&] { m_txt[0]->setText(m_parametros->text(QStringLiteral("LOC"))); });
    ignorarImpresora([&] {
        const QString copias = vb::Trim(m_parametros->text(QStringLiteral("INT")));
        bool esNumero = false;
        const double n = copias.toDouble(&esNumero);
        if (esNumero)
            m_txt[1]->setText(n > 0 ? copias : QStringLiteral("1"));
    });
    ignorarImpresora([&] { m_txt[2]->setText(m_parametros->text(QStringLiteral("ADM"))); });
    ignorarImpresora([&] { m_txt[3]->setText(m_parametros->text(QStringLiteral("FEC"))); });
    ignorarImpresora([&] {
        const int i = m_cbo->findText(m_parametros->text(QStringLiteral("IMP")), Qt::MatchExactly);
        // A stored printer that is no longer in the list leaves the selection made when the list
        // was filled.
        if (i >= 0)
            m_cbo->setCurrentIndex(i);
    });
}

// Values are normalised on the way in: the place is trimmed and put in capitals, and the counts
// become plain whole numbers, so "07" is kept as "7" and an empty box as "0".
void F_IMPRESORA::RecogerParametros()
{
    ignorarImpresora([&] { m_parametros->set(QStringLiteral("LOC"), vb::UCase(vb::Trim(m_txt[0]->text()))); });
    ignorarImpresora([&] { m_parametros->set(QStringLiteral("INT"), QString::number(numeroImpresora(m_txt[1]->text()))); });
    ignorarImpresora([&] { m_parametros->set(QStringLiteral("ADM"), QString::number(numeroImpresora(m_txt[2]->text()))); });
    ignorarImpresora([&] { m_parametros->set(QStringLiteral("FEC"), vb::Trim(m_txt[3]->text())); });
    ignorarImpresora([&] { m_parametros->set(QStringLiteral("IMP"), m_cbo->currentIndex() >= 0 ? m_cbo->currentText() : QString()); });
}

void F_IMPRESORA::FechaCambiada()
{
    // The separator goes in by itself: YYYY/MM/DD in Basque, DD/MM/YYYY in Castilian.
    const QString t = m_txt[3]->text();
    const bool eus = strIdioma == QLatin1String("E");
    const int n = static_cast<int>(t.size());
    // The lengths are those at which a group has just been completed. Day first, "25" becomes
    // "25/" and "25/03" becomes "25/03/"; year first, "2024" becomes "2024/" and "2024/03" becomes
    // "2024/03/".
    if ((eus && (n == 4 || n == 7)) || (!eus && (n == 2 || n == 5)))
        m_txt[3]->setText(t + QLatin1Char('/'));
    // The cursor goes to the end after each edit, because the rule above counts on the date being
    // written from left to right.
    m_txt[3]->setCursorPosition(static_cast<int>(m_txt[3]->text().size()));
}

// The filter serves the boxes and the printer list. For the list caja is null, so only the Enter
// rule applies to it.
bool F_IMPRESORA::eventFilter(QObject* watched, QEvent* event)
{
    auto* caja = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Enter moves to the next control.
            focusNextChild();
            return true;
        }
        if (caja == m_txt[3]) {
            // Either key empties the whole date. Removing single characters could stop at a length
            // where FechaCambiada adds the separator again.
            if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
                m_txt[3]->clear();
                return true;
            }
            const QString texto = k->text();
            // Control combinations carry no printable text and pass through, so shortcuts such as
            // paste keep working.
            if (!texto.isEmpty() && texto.at(0).isPrint() && !(texto.size() == 1 && texto.at(0).isDigit()))
                return true; // only digits
        } else if (caja) {
            const QString texto = k->text();
            if (texto.size() == 1 && texto.at(0).isLetter() && texto.at(0).isLower()) {
                // The capital is inserted in place of the typed letter, and returning true keeps
                // the original key from being added too. insert replaces the selection and
                // respects the maximum length, as typing does.
                caja->insert(texto.toUpper());
                return true;
            }
        }
    }
    if (caja && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, caja, &QLineEdit::selectAll);
    if (caja && event->type() == QEvent::FocusOut) {
        // Collecting first and showing afterwards puts the normalised value in the box: " bilbao "
        // turns into "BILBAO" on leaving it.
        RecogerParametros();
        MostrarParametros();
    }
    return QDialog::eventFilter(watched, event);
}

// Tests the collected parameter, not the box, so RecogerParametros has to run before. On failure
// the focus goes to the control to be filled.
bool F_IMPRESORA::booComprobarDatoObligatorio(const QString& p_strClave, QWidget* p_control)
{
    if (!m_parametros->text(p_strClave).isEmpty())
        return true;
    platform::MsgBox(mensaje(26), platform::vbInformation, windowTitle());
    p_control->setFocus();
    return false;
}

// Checks the place, the date's presence, its format and the copies, in that order, and stops at
// the first failure, so the user gets one message with the focus on its box. ok is set last, so an
// exception on the way also counts as not valid.
bool F_IMPRESORA::booValidarDatos()
{
    bool ok = false;
    ignorarImpresora([&] {
        if (!booComprobarDatoObligatorio(QStringLiteral("LOC"), m_txt[0])
            || !booComprobarDatoObligatorio(QStringLiteral("FEC"), m_txt[3]))
            return;
        eg41::clsValFecha fecha;
        fecha.Formato(strIdioma == QLatin1String("E") ? 1 : 0);
        fecha.strValor(vb::Trim(m_txt[3]->text()));
        if (!fecha.booVal_Correcto()) {
            platform::MsgBox(m_strFechaIncorrecta, platform::vbInformation, windowTitle());
            m_txt[3]->setFocus();
            return;
        }
        m_parametros->set(QStringLiteral("FEC"), vb::Trim(m_txt[3]->text()));
        // The two counts are added, so either may be 0 as long as the other is not: 0 and 1 pass,
        // 0 and 0 are refused.
        if (numeroImpresora(m_parametros->text(QStringLiteral("ADM"))) + numeroImpresora(m_parametros->text(QStringLiteral("INT"))) == 0) {
            platform::MsgBox(m_strSinCopias, platform::vbInformation, windowTitle());
            m_txt[1]->setFocus();
            return;
        }
        ok = true;
    });
    return ok;
}

void F_IMPRESORA::Aceptar()
{
    vb::Trap t(QStringLiteral("Cmd_click"));
    // Cleared first, so that an attempt stopped by validation does not leave a true from before.
    booAceptarPulsado = false;
    // The box being edited may not have lost the focus yet, so the values are collected again
    // before they are checked.
    RecogerParametros();
    if (!booValidarDatos())
        return;
    t.step([&] {
        // The date is not stored: Cargar takes the current day each time the window is created and
        // shown.
        kun::zel::OpcionesImpresion o;
        o.localidad = m_parametros->text(QStringLiteral("LOC"));
        o.interesado = m_parametros->text(QStringLiteral("INT"));
        o.administracion = m_parametros->text(QStringLiteral("ADM"));
        o.impresora = m_parametros->text(QStringLiteral("IMP"));
        kun::zel::grabarOpcionesImpresion(o);
    });
    booAceptarPulsado = true;
    accept();
}

} // namespace anx
