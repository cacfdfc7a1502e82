#include "F_APP_PARAM.h"

#include "F_ESC_CARPETA.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "MostrarModal.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/DesktopServices.h"
#include "platform/MsgBox.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace gdll {

namespace {

const QString kActualizacion = QStringLiteral("Actualizacion");
const QString kInstalacion = QStringLiteral("Instalacion");
const QString kVELTA = QStringLiteral("VELTA");

// The leading number of a text ("." as decimal point) rounded half to even; 0 when none.
qint32 numero(const QString& texto)
{
    try {
        return vb::CLng(vb::Val(vb::UCase(vb::Trim(texto))));
    } catch (...) {
        return 0;
    }
}

QLabel* etiqueta(const QString& texto, const char* tag = nullptr)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    if (tag)
        l->setProperty("Tag", QString::fromLatin1(tag));
    return l;
}

template <class W> W* conTag(W* w, const char* tag)
{
    w->setProperty("Tag", QString::fromLatin1(tag));
    return w;
}

} // namespace

F_APP_PARAM::F_APP_PARAM(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("F_APP_PARAM"));
    setWindowTitle(QStringLiteral("Configuración de la aplicación"));
    setProperty("Tag", QStringLiteral("M1"));
    setFixedSize(710, 289);
    QStyle* st = style();

    // Header band: the program on the left, the description of the page on the right.
    auto* banda = new QWidget;
    banda->setFixedHeight(51);
    auto* izquierda = new QWidget;
    izquierda->setFixedWidth(208);
    izquierda->setAutoFillBackground(true);
    QPalette pi = izquierda->palette();
    pi.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    izquierda->setPalette(pi);
    auto* image2 = new QLabel;
    image2->setPixmap(st->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    m_lblAplicacion = new QLabel(QStringLiteral("Descripción de la aplicación"));
    QPalette pb = m_lblAplicacion->palette();
    pb.setColor(QPalette::WindowText, Qt::white);
    m_lblAplicacion->setPalette(pb);
    auto* hi = new QHBoxLayout(izquierda);
    hi->setContentsMargins(6, 4, 6, 4);
    hi->addWidget(image2);
    hi->addWidget(m_lblAplicacion, 1);
    m_lblDescripcion = new QLabel(QStringLiteral("Descripción del apartado seleccionado"));
    m_lblDescripcion->setWordWrap(true);
    QFont fd(QStringLiteral("Arial"), 9);
    fd.setBold(true);
    m_lblDescripcion->setFont(fd);
    QPalette pd = m_lblDescripcion->palette();
    pd.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    m_lblDescripcion->setPalette(pd);
    auto* derecha = new QWidget;
    derecha->setAutoFillBackground(true);
    QPalette pw = derecha->palette();
    pw.setColor(QPalette::Window, Qt::white);
    derecha->setPalette(pw);
    auto* hd = new QHBoxLayout(derecha);
    hd->setContentsMargins(10, 4, 10, 4);
    hd->addWidget(m_lblDescripcion);
    auto* hb = new QHBoxLayout(banda);
    hb->setContentsMargins(0, 0, 0, 0);
    hb->setSpacing(0);
    hb->addWidget(izquierda);
    hb->addWidget(derecha, 1);

    // Option list.
    auto* lista = new QWidget;
    lista->setFixedWidth(208);
    lista->setAutoFillBackground(true);
    lista->setPalette(pw);
    lista->installEventFilter(this);
    auto* vl = new QVBoxLayout(lista);
    const char* titulos[] = { "Actualizaciones automáticas", "Tipo de instalación de la aplicación",
        "Copia de seguridad automática", "Archivo de configuración" };
    const QStyle::StandardPixmap iconos[] = { QStyle::SP_BrowserReload, QStyle::SP_DriveNetIcon,
        QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogDetailedView };
    for (int i = 0; i < 4; ++i) {
        m_imgOpc[i] = new QLabel;
        m_imgOpc[i]->setPixmap(st->standardIcon(iconos[i]).pixmap(24, 24));
        m_lblOpcion[i] = conTag(new QLabel(QString::fromUtf8(titulos[i])), "");
        m_lblOpcion[i]->setProperty("Tag", QStringLiteral("M%1").arg(i + 2));
        m_lblOpcion[i]->setFont(QFont(QStringLiteral("Arial"), 9));
        m_lblOpcion[i]->setWordWrap(true);
        for (QLabel* w : { m_imgOpc[i], m_lblOpcion[i] }) {
            w->setCursor(Qt::PointingHandCursor);
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        auto* fila = new QHBoxLayout;
        fila->addWidget(m_imgOpc[i]);
        fila->addWidget(m_lblOpcion[i], 1);
        vl->addLayout(fila);
    }
    vl->addStretch();

    // Pages.
    m_paginas = new QStackedWidget;
    m_paginas->installEventFilter(this);
    for (auto& f : m_fraOpciones) {
        f = new QWidget;
        f->installEventFilter(this);
        m_paginas->addWidget(f);
    }
    // 0: update search.
    m_optComprobar[0] = conTag(new QRadioButton(QStringLiteral("Comprobar siempre")), "M10");
    m_optComprobar[1] = conTag(new QRadioButton(QStringLiteral("Comprobar cada cierto número de días.")), "M11");
    m_optComprobar[2] = conTag(new QRadioButton(QStringLiteral("No comprobar nunca")), "M12");
    m_txtIntervalo = new QLineEdit;
    m_txtIntervalo->setAlignment(Qt::AlignRight);
    m_txtIntervalo->setFixedWidth(48);
    m_txtIntervalo->installEventFilter(this);
    // At most three characters typed; a longer value read from the INI is kept whole.
    connect(m_txtIntervalo, &QLineEdit::textEdited, this, [this](const QString& s) {
        if (s.size() > 3 && s.size() > m_strIntervaloTecleado.size()) {
            m_txtIntervalo->setText(m_strIntervaloTecleado);
            return;
        }
        m_strIntervaloTecleado = s;
    });
    connect(m_txtIntervalo, &QLineEdit::textChanged, this, [this](const QString& s) { m_strIntervaloTecleado = s; });
    {
        auto* g = new QGridLayout(m_fraOpciones[0]);
        g->addWidget(m_optComprobar[0], 0, 0, 1, 2);
        g->addWidget(m_optComprobar[1], 1, 0);
        g->addWidget(m_txtIntervalo, 1, 1, Qt::AlignLeft);
        g->addWidget(m_optComprobar[2], 2, 0, 1, 2);
        g->setColumnStretch(2, 1);
        g->setRowStretch(3, 1);
    }
    for (int i = 0; i < 3; ++i)
        connect(m_optComprobar[i], &QRadioButton::toggled, this, [this] { ActualizarHabilitados(); });
    // 1: installation type.
    m_optTipoInstalacion[0] = conTag(new QRadioButton(QStringLiteral("Instalación local ")), "M6");
    m_optTipoInstalacion[1] = conTag(new QRadioButton(QStringLiteral("Instalación en Red")), "M7");
    m_txtCarpetaRed = new QLineEdit;
    m_cmdCarpetaRed = new QPushButton(QStringLiteral("..."));
    m_cmdCarpetaRed->setFixedWidth(32);
    connect(m_cmdCarpetaRed, &QPushButton::clicked, this, [this] { ExaminarCarpetaRed(); });
    {
        auto* g = new QGridLayout(m_fraOpciones[1]);
        g->addWidget(m_optTipoInstalacion[0], 0, 0, 1, 2);
        g->addWidget(m_optTipoInstalacion[1], 1, 0, 1, 2);
        g->addWidget(m_txtCarpetaRed, 2, 0);
        g->addWidget(m_cmdCarpetaRed, 2, 1);
        g->setRowStretch(3, 1);
    }
    for (int i = 0; i < 2; ++i)
        connect(m_optTipoInstalacion[i], &QRadioButton::toggled, this, [this] { ActualizarHabilitados(); });
    // 2: automatic backup.
    m_chkVELTA = conTag(new QCheckBox(QStringLiteral("Activar copia de seguridad automática.")), "M13");
    m_cmdVELTA = new QToolButton;
    m_cmdVELTA->setIcon(st->standardIcon(QStyle::SP_TrashIcon));
    m_cmdVELTA->setIconSize(QSize(24, 24));
    connect(m_cmdVELTA, &QToolButton::clicked, this, [this] { EliminarArchivoVELTA(); });
    m_Label1_2 = etiqueta(
        QStringLiteral("Eliminar el archivo donde se almacenan las copias de seguridad automáticas."), "M14");
    {
        auto* g = new QGridLayout(m_fraOpciones[2]);
        g->addWidget(m_chkVELTA, 0, 0, 1, 2);
        g->addWidget(m_cmdVELTA, 1, 0);
        g->addWidget(m_Label1_2, 1, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(2, 1);
    }
    // 3: the program INI.
    m_cmdArchivoConfiguracion = new QToolButton;
    m_cmdArchivoConfiguracion->setIcon(st->standardIcon(QStyle::SP_FileDialogContentsView));
    m_cmdArchivoConfiguracion->setIconSize(QSize(24, 24));
    connect(m_cmdArchivoConfiguracion, &QToolButton::clicked, this, [this] {
        try {
            platform::desktopServices().openUrl(QUrl::fromLocalFile(kun::strRutaLocal(strIni)));
        } catch (...) {
        }
    });
    m_lblArchivoConfiguracion = etiqueta(QStringLiteral("<Archivo de configuración>"));
    m_lblArchivoConfiguracion->setTextFormat(Qt::PlainText);
    {
        auto* g = new QGridLayout(m_fraOpciones[3]);
        g->addWidget(m_cmdArchivoConfiguracion, 0, 0);
        g->addWidget(m_lblArchivoConfiguracion, 0, 1);
        g->setColumnStretch(1, 1);
        g->setRowStretch(1, 1);
    }

    m_cmd[0] = conTag(new QPushButton(QStringLiteral("&Aceptar")), "M8");
    m_cmd[1] = conTag(new QPushButton(QStringLiteral("&Cancelar")), "M9");
    for (QPushButton* b : m_cmd) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(95);
    }
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] { reject(); });

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_cmd[0]);
    botones->addWidget(m_cmd[1]);
    auto* der = new QVBoxLayout;
    der->addWidget(m_paginas, 1);
    der->addLayout(botones);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setContentsMargins(0, 0, 8, 8);
    cuerpo->addWidget(lista);
    cuerpo->addLayout(der, 1);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addWidget(banda);
    todo->addLayout(cuerpo, 1);
    QWidget* orden[] = { m_optComprobar[0], m_optComprobar[1], m_txtIntervalo, m_optComprobar[2],
        m_optTipoInstalacion[0], m_optTipoInstalacion[1], m_txtCarpetaRed, m_cmdCarpetaRed, m_chkVELTA, m_cmdVELTA,
        m_cmdArchivoConfiguracion, m_cmd[0], m_cmd[1] };
    for (std::size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

QString F_APP_PARAM::strTexto(int n, const QString& defecto) const
{
    return objGesMsg ? objGesMsg->strMensaje(n, defecto) : defecto;
}

int F_APP_PARAM::intOpcionActual() const { return m_paginas->currentIndex(); }

void F_APP_PARAM::showEvent(QShowEvent* e)
{
    if (!m_booCargada) {
        m_booCargada = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

void F_APP_PARAM::Form_Load()
{
    vb::Trap t(QStringLiteral("Form_Load"));
    t.step([&] {
        m_descripciones = { strTexto(15,
                                QStringLiteral(
                                    "Permite configurar el programa para que este busque actualizaciones de manera "
                                    "automática siempre que inicie la aplicación o cada cierto número de días")),
            strTexto(16, QStringLiteral("Permite modificar el tipo de instalación del programa")),
            strTexto(17,
                QStringLiteral("Permite configurar la copia de seguridad que el programa hace de forma automática")),
            strTexto(18, QStringLiteral("Archivo de configuración de la aplicación")) };
    });
    t.step([&] { setWindowTitle(strTexto(1, QStringLiteral("Configuración de la aplicación"))); });
    t.step([&] {
        if (objGesMsg)
            objGesMsg->CargarMensajesFormulario(this);
    });
    t.step([&] {
        m_lblAplicacion->clear();
        const QFileInfo fi(kun::strRutaLocal(vb::Trim(strArchivoExe)));
        if (!vb::Trim(strArchivoExe).isEmpty() && fi.isFile()) {
            QString v
                = QStringLiteral("v") + QString::number(lngAppMajor) + QLatin1Char('.') + QString::number(lngAppMinor);
            if (lngAppRevision > 0)
                v += QLatin1Char('.') + QString::number(lngAppRevision);
            m_lblAplicacion->setText(fi.fileName() + QStringLiteral("\n")
                + fi.lastModified().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("     ") + v);
        }
    });
    t.step([&] {
        m_lblOpcion[2]->setEnabled(booHabilitarVELTA);
        m_imgOpc[2]->setEnabled(booHabilitarVELTA);
        m_lblOpcion[2]->setCursor(booHabilitarVELTA ? Qt::PointingHandCursor : Qt::ArrowCursor);
        m_imgOpc[2]->setCursor(booHabilitarVELTA ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    t.step([&] { MostrarOpcion(0); });
    t.step([&] { Cargar(); });
}

void F_APP_PARAM::MostrarOpcion(int i)
{
    try {
        if (i >= 0 && i < m_descripciones.size())
            m_lblDescripcion->setText(m_descripciones.at(i));
        m_paginas->setCurrentIndex(i);
        for (int k = 0; k < 4; ++k) {
            QFont f = m_lblOpcion[k]->font();
            f.setBold(k == i);
            m_lblOpcion[k]->setFont(f);
        }
    } catch (...) {
    }
}

void F_APP_PARAM::ResaltarOpcion(int i)
{
    for (int k = 0; k < 4; ++k) {
        QFont f = m_lblOpcion[k]->font();
        f.setUnderline(k == i);
        m_lblOpcion[k]->setFont(f);
    }
}

bool F_APP_PARAM::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_txtIntervalo && e->type() == QEvent::FocusOut)
        NormalizarIntervalo();
    for (int i = 0; i < 4; ++i) {
        if (o != m_lblOpcion[i] && o != m_imgOpc[i])
            continue;
        if (!static_cast<QWidget*>(o)->isEnabled())
            return false;
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove)
            ResaltarOpcion(i);
        else if (e->type() == QEvent::MouseButtonPress)
            MostrarOpcion(i);
        return false;
    }
    if (e->type() == QEvent::Enter && (o == m_paginas || o == m_lblDescripcion || o->parent() == m_paginas))
        ResaltarOpcion(-1);
    return QDialog::eventFilter(o, e);
}

void F_APP_PARAM::NormalizarIntervalo()
{
    try {
        const qint32 n = numero(m_txtIntervalo->text());
        m_txtIntervalo->setText(n == 0 ? QString() : QString::number(n));
    } catch (...) {
    }
}

void F_APP_PARAM::ActualizarHabilitados()
{
    m_txtIntervalo->setEnabled(m_optComprobar[1]->isChecked());
    const bool red = m_optTipoInstalacion[1]->isChecked();
    m_txtCarpetaRed->setEnabled(red);
    m_cmdCarpetaRed->setEnabled(red);
}

void F_APP_PARAM::Cargar()
{
    vb::Trap t(QStringLiteral("Cargar"));
    const kv::Variant ini(strIni);
    t.step([&] {
        const bool automatica
            = vb::UCase(
                  vb::Trim(kun::strLeerINI(ini, kActualizacion, QStringLiteral("Automatica"), QStringLiteral("N"))))
            == QLatin1String("S");
        qint32 dias = 0;
        if (automatica)
            dias = numero(kun::strLeerINI(ini, kActualizacion, QStringLiteral("Periodo"), QStringLiteral("0")));
        m_txtIntervalo->clear();
        if (automatica && dias != 0) {
            m_optComprobar[1]->setChecked(true);
            m_txtIntervalo->setText(QString::number(dias));
        } else if (automatica) {
            m_optComprobar[0]->setChecked(true);
        } else {
            m_optComprobar[2]->setChecked(true);
        }
    });
    t.step([&] {
        const QString tipo
            = vb::UCase(vb::Trim(kun::strLeerINI(ini, kInstalacion, QStringLiteral("TipoInstalacion"), QString())));
        m_txtCarpetaRed->setText(vb::Trim(kun::strLeerINI(ini, kInstalacion, QStringLiteral("CarpetaRed"), QString())));
        m_optTipoInstalacion[tipo == QLatin1String("RED") ? 1 : 0]->setChecked(true);
    });
    t.step([&] {
        m_chkVELTA->setChecked(
            vb::UCase(vb::Trim(kun::strLeerINI(ini, kVELTA, QStringLiteral("Activa"), QStringLiteral("N"))))
            == QLatin1String("S"));
    });
    t.step([&] { m_lblArchivoConfiguracion->setText(strIni); });
    ActualizarHabilitados();
}

void F_APP_PARAM::Guardar()
{
    const auto escribir = [&](const QString& seccion, const char* clave, const QString& valor) {
        vb::Trap t(QStringLiteral("Guardar"));
        t.step([&] { kun::EscribirINI(strIni, seccion, QString::fromLatin1(clave), valor); });
    };
    escribir(kActualizacion, "Automatica", m_optComprobar[2]->isChecked() ? QStringLiteral("N") : QStringLiteral("S"));
    QString periodo;
    if (m_optComprobar[1]->isChecked()) {
        const qint32 n = numero(m_txtIntervalo->text());
        if (n > 0)
            periodo = QString::number(n);
    }
    escribir(kActualizacion, "Periodo", periodo);
    escribir(kInstalacion, "TipoInstalacion",
        m_optTipoInstalacion[1]->isChecked() ? QStringLiteral("RED") : QStringLiteral("LOCAL"));
    escribir(kInstalacion, "CarpetaRed", m_txtCarpetaRed->text());
    escribir(kVELTA, "Activa", m_chkVELTA->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void F_APP_PARAM::Aceptar()
{
    vb::Trap t(QStringLiteral("cmd_Click"));
    NormalizarIntervalo();
    bool error = false;
    int pagina = 0;
    QString mensaje;
    t.step([&] {
        if (m_optComprobar[1]->isChecked() && numero(m_txtIntervalo->text()) <= 0) {
            mensaje = strTexto(31, QStringLiteral("Debe introducir un número superior a cero"));
            error = true;
        }
        if (error)
            return;
        pagina = 1;
        if (!m_optTipoInstalacion[1]->isChecked())
            return;
        const QString carpeta = vb::Trim(m_txtCarpetaRed->text());
        if (carpeta.isEmpty()) {
            mensaje = strTexto(19, QStringLiteral("Debe indicar la carpeta de Red de Instalación de la aplicación"));
            error = true;
        } else if (!kun::booExisteCarpeta(kun::strRutaLocal(carpeta))) {
            mensaje = strTexto(20, QStringLiteral("No se encuentra la carpeta de Red"));
            error = true;
        } else {
            const QString red
                = kun::strComponerRuta(carpeta, kun::strExtraerNombreFichero(kun::strRutaLocal(strBaseDatosRed)));
            const QString escritura
                = kun::strComponerRuta(carpeta, kun::strExtraerNombreFichero(kun::strRutaLocal(strBaseDatosEscritura)));
            if (!kun::booExisteFichero(red) || !kun::booExisteFichero(escritura)) {
                mensaje
                    = strTexto(21, QStringLiteral("La carpeta de Red seleccionada no contiene una instalación en Red"))
                    + QStringLiteral("\r\n\r\n")
                    + strTexto(22, QStringLiteral("No se han encontrado los archivos necesarios"))
                    + QStringLiteral("\r\n\r\n") + red + QStringLiteral("\r\n") + escritura;
                error = true;
            }
        }
    });
    if (t.failed())
        return;
    if (error) {
        MostrarOpcion(pagina);
        platform::MsgBox(mensaje, platform::vbInformation, windowTitle());
        return;
    }
    Guardar();
    platform::MsgBox(strTexto(25, QStringLiteral("Para que tengan efecto los cambios, debe reiniciar la aplicación")),
        platform::vbExclamation, windowTitle());
    accept();
}

void F_APP_PARAM::EliminarArchivoVELTA()
{
    vb::Trap t(QStringLiteral("Eliminar archivo de copias automáticas"));
    t.step([&] {
        for (;;) {
            const QString fichero
                = kun::strLeerINI(kv::Variant(strIni), kVELTA, QStringLiteral("ArchivoVELTA"), QString());
            if (fichero.isEmpty())
                return;
            if (!kun::booExisteFichero(fichero)) {
                platform::MsgBox(strTexto(27, QStringLiteral("El archivo ya está eliminado")), platform::vbInformation,
                    windowTitle());
                return;
            }
            if (platform::MsgBox(
                    strTexto(28, QStringLiteral("¿Desea eliminar el archivo de copia de seguridad automática?")),
                    platform::vbQuestion | platform::vbYesNo, windowTitle())
                != platform::vbYes)
                return;
            if (!kun::booEliminarFichero(fichero)) {
                platform::MsgBox(strTexto(29, QStringLiteral("No se pudo eliminar el archivo")),
                    platform::vbInformation, windowTitle());
                return;
            }
        }
    });
}

void F_APP_PARAM::ExaminarCarpetaRed()
{
    try {
        QString inicio = m_txtCarpetaRed->text();
        if (inicio.isEmpty())
            inicio = kun::strExtraerRuta(kun::strRutaLocal(strIni), false);
        F_ESC_CARPETA elegir(this);
        elegir.strIdioma = objGesMsg ? objGesMsg->strIdioma : QString();
        elegir.strCarpeta = inicio;
        fnMostrarModal()(elegir);
        if (elegir.booAceptar)
            m_txtCarpetaRed->setText(elegir.strCarpeta);
    } catch (...) {
    }
}

} // namespace gdll
