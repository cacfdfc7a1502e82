// F_ORVANET: the online filing hand-off.
#include "F_ORVANET.h"

#include "Controles.h"
#include "IniFile.h"
#include "core/vb.h"
#include "platform/DesktopServices.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

namespace gpre {

namespace {

// Asks whether to go to the online filing page and, on Yes, hands its address to the desktop.
// booConectarOrvanet settles language, texts and INI file, shows the window and waits in a local
// event loop until done has run; Pulsado handles both buttons. Two INI files with the same section
// take part: the one in the program folder supplies the built-in addresses, while m_fichero holds
// the configured addresses and the switches Mostrar and MostrarCheck. Pulsado writes Mostrar to
// the file from which the next call reads it.
const QString kSeccion = QStringLiteral("Orvanet");

QString leer(const QString& fichero, const QString& clave, const QString& defecto)
{
    return vb::Trim(kun::IniFile(fichero).value(kSeccion, clave, defecto, 256));
}

// Needs an http or https scheme and a host. An address written without its scheme parses as a bare
// path, so it has neither and is refused.
bool esWeb(const QString& direccion)
{
    const QUrl url(direccion, QUrl::TolerantMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

} // namespace

F_ORVANET::F_ORVANET(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_fichero(platform::folder(platform::Folder::Data) + QStringLiteral("/ORVANET.INI"))
    , m_pregunta(QStringLiteral("¿Desea Acceder a la página de Orvanet para realizar la transmisión de la declaración?"))
    , m_textoCheck(QStringLiteral("No volver a preguntar."))
    , m_aviso(QStringLiteral("Para transmitir por Internet, debe estar dado de alta en el sistema Orvanet"))
    , m_lblPregunta(new QLabel)
    , m_lblAviso(new QLabel)
    , m_lblCheck(new QLabel)
    , m_chk(new QCheckBox)
    , m_si(new QPushButton)
    , m_no(new QPushButton)
    , m_img(new QLabel)
{
    setObjectName(QStringLiteral("F_ORVANET"));
    setWindowTitle(QStringLiteral("Orvanet"));
    const QString incorporado = platform::folder(platform::Folder::Program) + QStringLiteral("/ORVANET.INI");
    // Read once per window; strDireccion uses them both as the default for a missing key and as
    // the replacement for a refused address.
    m_direccionCas = leer(incorporado, QStringLiteral("WWWCas"), {});
    m_direccionEus = leer(incorporado, QStringLiteral("WWWEus"), {});

    QFont negrita = m_lblPregunta->font();
    negrita.setBold(true);
    m_lblPregunta->setFont(negrita);
    m_lblPregunta->setWordWrap(true);
    m_lblAviso->setWordWrap(true);
    m_lblPregunta->setMinimumWidth(360);
    m_img->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    // The text of the box is a separate label, so its clicks have to be passed on to the box by
    // eventFilter.
    m_lblCheck->installEventFilter(this);
    m_si->setDefault(true);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_img, 0, 0, 2, 1, Qt::AlignTop);
    rejilla->addWidget(m_lblPregunta, 0, 1);
    rejilla->addWidget(m_lblAviso, 1, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(m_chk);
    abajo->addWidget(m_lblCheck);
    abajo->addStretch(1);
    abajo->addWidget(m_si);
    abajo->addWidget(m_no);
    // The widgets were created without a parent; joining the grid makes them children of the
    // dialog. The tab order below needs that, since setTabOrder works on widgets of the same
    // window.
    rejilla->addLayout(abajo, 2, 0, 1, 2);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_si, m_no);
    setTabOrder(m_no, m_chk);

    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("lblPregunta"), m_lblPregunta);
    r.registrar(QStringLiteral("lblAviso"), m_lblAviso);
    r.registrar(QStringLiteral("lblCheck"), m_lblCheck);
    r.registrar(QStringLiteral("chk"), m_chk);
    r.registrar(QStringLiteral("cmd"), 0, m_si);
    r.registrar(QStringLiteral("cmd"), 1, m_no);
    r.registrar(QStringLiteral("Img"), m_img);

    connect(m_si, &QPushButton::clicked, this, [this] { Pulsado(0); });
    connect(m_no, &QPushButton::clicked, this, [this] { Pulsado(1); });
}

// Reads the INI at each call, so an edited file counts without a new window. The fallback stays
// within the language: a refused Basque address gives the built-in Basque one, not the Spanish.
QString F_ORVANET::strDireccion() const
{
    const bool euskera = m_idioma == QLatin1String("E");
    const QString configurada = leer(m_fichero, euskera ? QStringLiteral("WWWEus") : QStringLiteral("WWWCas"),
                                     euskera ? m_direccionEus : m_direccionCas);
    // Only web addresses are opened: a path or a program named in the file never runs.
    return esWeb(configurada) ? configurada : (euskera ? m_direccionEus : m_direccionCas);
}

// Returns true only after Yes. Non-empty arguments are stored in the members, so they also hold
// for later calls on the same window that leave them empty.
bool F_ORVANET::booConectarOrvanet(const QString& p_strIdioma, const QString& p_strMensajePregunta,
                                   const QString& p_strMensajeCheck, const QString& p_strMensajeAviso,
                                   const QString& p_strFicheroConfiguracion)
{
    if (!p_strFicheroConfiguracion.isEmpty())
        m_fichero = p_strFicheroConfiguracion;
    // Trimmed and without case, so " e " is Basque; anything that is not E, the empty text
    // included, becomes Spanish.
    m_idioma = vb::UCase(vb::Trim(p_strIdioma)) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("C");
    if (!p_strMensajePregunta.isEmpty())
        m_pregunta = p_strMensajePregunta;
    if (!p_strMensajeCheck.isEmpty())
        m_textoCheck = p_strMensajeCheck;
    if (!p_strMensajeAviso.isEmpty())
        m_aviso = p_strMensajeAviso;
    m_mostrarCheck = vb::UCase(leer(m_fichero, QStringLiteral("MostrarCheck"), QStringLiteral("S"))) == QLatin1String("S");
    // A missing key counts as S, so the question appears until an N is stored; any value other
    // than S silences it and the call returns false without opening the page.
    const bool preguntar = vb::UCase(leer(m_fichero, QStringLiteral("Mostrar"), QStringLiteral("S"))) == QLatin1String("S");
    booSiPulsado = false;
    if (!preguntar)
        return false;

    m_lblPregunta->setText(m_pregunta);
    m_lblCheck->setText(m_textoCheck);
    m_lblAviso->setText(m_aviso);
    const bool castellano = m_idioma == QLatin1String("C");
    m_si->setText(castellano ? QStringLiteral("&Sí") : QStringLiteral("&Bai"));
    m_no->setText(castellano ? QStringLiteral("&No") : QStringLiteral("&Ez"));
    m_chk->setVisible(m_mostrarCheck);
    m_lblCheck->setVisible(m_mostrarCheck);

    // Set again for each call, because done leaves it false after the previous one.
    booActivo = true;
    QEventLoop espera;
    connect(this, &QDialog::finished, &espera, &QEventLoop::quit);
    show();
    raise();
    // If the dialog has already finished during show or raise, its quit came before the loop began
    // and would have no effect; entering the loop then would wait with nothing left to end it.
    if (booActivo)
        espera.exec();
    return booSiPulsado;
}

// Button 0 is Yes, 1 is No. Either one stores the state of the box, so a ticked box with No also
// stops later questions. Closing the window by its frame does not come through here and leaves the
// INI as it was.
void F_ORVANET::Pulsado(int boton)
{
    if (boton == 0) {
        // The window stays on top of others, so it is hidden before the browser or the message box
        // appears.
        hide();
        const QString direccion = strDireccion();
        if (!platform::desktopServices().openUrl(QUrl(direccion)))
            platform::MsgBox(QStringLiteral("No se pudo abrir la dirección '") + direccion + QLatin1Char('\''),
                             platform::vbInformation, QStringLiteral("Abrir con programa asociado"));
        booSiPulsado = true;
    }
    (void)kun::IniFile(m_fichero).setValue(kSeccion, QStringLiteral("Mostrar"),
                                           m_chk->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
    accept();
}

// Buttons, Escape and the frame's close button all end here. QDialog::done emits finished, which
// quits the waiting loop; the loop returns only after this method has completed, so the caller
// finds booActivo false.
void F_ORVANET::done(int r)
{
    QDialog::done(r);
    booActivo = false;
}

bool F_ORVANET::eventFilter(QObject* watched, QEvent* event)
{
    // The release is not consumed; the label still gets it below.
    if (watched == m_lblCheck && event->type() == QEvent::MouseButtonRelease)
        m_chk->toggle();
    return QDialog::eventFilter(watched, event);
}

} // namespace gpre
