/*
 * Guides the user through an application update in three steps: search, download and install.
 * m_intPaso selects the page, and m_intProceso tells which long operation is running (0 none, 1 a
 * download, 2 a digest), which decides what the exit button does and whether the window may close.
 * The search leaves the published data in m_objActualizacion, from which the later steps derive
 * the package path and its checks. Progress calls reach ControlProceso, whose status texts also
 * pump events so that a cancel click is seen. The caller has to fill the public fields before the
 * first show.
 */
#include "F_ZEL_FTP.h"

#include "FirmaPaquete.h"
#include "KUN_FIC.h"
#include "ListView.h"
#include "MostrarModal.h"
#include "TablaGESACTS.h"
#include "clsGesActualiz.h"
#include "clsListView.h"
#include "clsZEL_FTP.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/DesktopServices.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"
#include "platform/Process.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace gdll {

namespace {

const QString kTitulo = QStringLiteral("Orvalko Kontseilua");
const QString kSeparador = QStringLiteral(" ") + QString(80, QLatin1Char('-'));

// Keeps the message number in the Tag property, 5 becoming "M5", beside the Spanish text shown
// until Form_Load has the form's messages loaded. The number and the text must therefore belong
// together.
QLabel* etiquetaFtp(const QString& texto, int mensaje, bool negrita = false)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    l->setProperty("Tag", QStringLiteral("M%1").arg(mensaje));
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// A plain QWidget does not paint its palette's Window colour unless autoFillBackground is on,
// hence both settings. The same widget is returned so that the call can wrap a new one.
QWidget* blanco(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    return w;
}

// Megabytes with the locale's separators, "###,###,##0.00".
QString megas(qint64 bytes) { return QLocale().toString(double(bytes) / 1024.0 / 1024.0, 'f', 2); }

} // namespace

// Returns a reference to one static function object, so assigning to it replaces the launcher for
// each dialog of the process. A replacement must return whether the program started and, if it did
// not, fill the error text that Instalar shows. The default uses 53 when the failure carries no
// error number.
F_ZEL_FTP::LanzarInstalador& F_ZEL_FTP::fnLanzarInstalador()
{
    static LanzarInstalador f = [](const QString& programa, const QStringList& argumentos, QString& error) {
        const platform::ProcessOutcome r = platform::startProgram(programa, argumentos, false);
        if (!r.started)
            error = vb::errorDescription(r.errorNumber ? r.errorNumber : 53) + QStringLiteral(": ") + programa;
        return r.started;
    };
    return f;
}

F_ZEL_FTP::F_ZEL_FTP(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("F_ZEL_FTP"));
    setWindowTitle(QStringLiteral("Gestión de actualizaciones"));
    setFixedSize(677, 492);
    m_strFicheroLog = kun::strComponerRuta(platform::folder(platform::Folder::Data), QStringLiteral("KV10_GDLL.LOG"));
    // The previous log goes away here even when logging is off, as booLogActivado is looked at
    // only when a line is written.
    kun::booEliminarFichero(m_strFicheroLog);
    QStyle* st = style();

    // Header band.
    auto* fra = blanco(new QWidget);
    fra->setFixedHeight(95);
    auto* lbl0 = etiquetaFtp(QStringLiteral("Proceso de actualización de la aplicación"), 1, true);
    auto* lbl3 = etiquetaFtp(
        QStringLiteral("Este proceso le permite tener actualizada su aplicación con la última versión disponible, "
                       "de manera automática."),
        2);
    m_lblPaso = new QLabel(QStringLiteral("1/3"));
    QFont fp = m_lblPaso->font();
    fp.setBold(true);
    fp.setPointSize(fp.pointSize() + 4);
    m_lblPaso->setFont(fp);
    auto* image1 = new QLabel;
    image1->setPixmap(st->standardIcon(QStyle::SP_BrowserReload).pixmap(40, 40));
    auto* hf = new QHBoxLayout(fra);
    auto* vt = new QVBoxLayout;
    vt->addWidget(lbl0);
    vt->addWidget(lbl3);
    hf->addWidget(image1, 0, Qt::AlignTop);
    hf->addLayout(vt, 1);
    hf->addWidget(m_lblPaso, 0, Qt::AlignTop);

    // Step 1: search.
    m_frmPaso[0] = new QWidget;
    {
        auto* v = new QVBoxLayout(m_frmPaso[0]);
        v->addWidget(etiquetaFtp(QStringLiteral("El proceso de actualización consta de 3 pasos"), 5, true));
        for (int i = 0; i < 3; ++i) {
            const char* pasos[] = { "1.- Búsqueda de actualizaciones", "2.- Descarga de actualizaciones",
                "3.- Instalación de actualizaciones" };
            // The narrow literals hold accented letters, so they are read as UTF-8. The three
            // lines take messages 6, 7 and 8.
            auto* l = etiquetaFtp(QString::fromUtf8(pasos[i]), 6 + i);
            l->setContentsMargins(24, 0, 0, 0);
            v->addWidget(l);
        }
        v->addWidget(
            etiquetaFtp(QStringLiteral("Para realizar este proceso es necesario disponer de conexión a Internet"), 9));
        v->addSpacing(6);
        v->addWidget(etiquetaFtp(QStringLiteral("En el caso de instalaciones en red"), 10, true));
        v->addWidget(etiquetaFtp(
            QStringLiteral("Los equipos deberán actualizarse uno por uno, estando el resto de los equipos fuera de "
                           "la aplicación."),
            11));
        v->addWidget(
            etiquetaFtp(QStringLiteral("El primer equipo que vaya a actualizar deberá disponer de conexión a Internet "
                                    "obligatoriamente, el resto de equipos, no es necesario que dispongan de ella."),
                12));
        v->addSpacing(6);
        auto* copia = new QHBoxLayout;
        copia->addWidget(
            etiquetaFtp(QStringLiteral("Realice una copia de seguridad de los datos de la aplicación antes de "
                                    "actualizarla, para evitar pérdidas de información importante en caso de "
                                    "interrupción o fallo del proceso."),
                3),
            1);
        m_cmd[2] = new QPushButton(QStringLiteral("Hacer copia de seguridad ..."));
        copia->addWidget(m_cmd[2], 0, Qt::AlignVCenter);
        v->addLayout(copia);
        v->addWidget(etiquetaFtp(
            QStringLiteral("Para volver al proceso de actualización, acceda al menú Ayuda / Buscar actualizaciones"),
            4));
        v->addStretch();
    }
    // Step 2: download.
    m_frmPaso[1] = new QWidget;
    {
        auto* v = new QVBoxLayout(m_frmPaso[1]);
        v->addWidget(etiquetaFtp(
            QStringLiteral("Tiene disponible una nueva versión de la aplicación con las modificaciones incluidas "
                           "en el informe. Pulse SIGUIENTE para obtenerla."),
            13));
        m_txtVersion = new QTextEdit;
        m_txtVersion->setReadOnly(true);
        m_txtVersion->setAcceptRichText(false);
        v->addWidget(m_txtVersion, 1);
    }
    // Step 3: install.
    m_frmPaso[2] = new QWidget;
    {
        auto* v = new QVBoxLayout(m_frmPaso[2]);
        v->addWidget(etiquetaFtp(QStringLiteral("Ya tiene disponible el archivo de actualización."), 14, true));
        v->addWidget(etiquetaFtp(
            QStringLiteral("Si trabaja en Red, asegúrese de que ningún otro usuario esté utilizando la aplicación."),
            15));
        v->addWidget(
            etiquetaFtp(QStringLiteral("Pulse el botón ACTUALIZAR para iniciar el proceso de actualización."), 16));
        m_lvDetalles = new kvw::ListView;
        m_lvDetalles->setRootIsDecorated(false);
        v->addWidget(m_lvDetalles, 1);
        // Among the rows EstablecerEstado adds, just the folder row has a tag, so a double click
        // elsewhere does nothing. The folder is tested at click time because it may have gone
        // since the row was made. The cast relies on the list holding nothing but
        // kvw::ListViewItem rows.
        connect(m_lvDetalles, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) {
            if (!item)
                return;
            const QString tag = static_cast<kvw::ListViewItem*>(item)->tag();
            if (!tag.isEmpty() && kun::booExisteCarpeta(tag))
                platform::desktopServices().openUrl(QUrl::fromLocalFile(tag));
        });
    }

    // Status bar.
    m_fraStatus = blanco(new QWidget);
    m_fraStatus->setFixedHeight(24);
    m_imgNet = new QLabel;
    m_imgNet->setPixmap(st->standardIcon(QStyle::SP_DriveNetIcon).pixmap(16, 16));
    m_imgNet->setFixedWidth(20);
    m_imgNet->hide();
    m_lblStatus = new QLabel;
    auto* hs = new QHBoxLayout(m_fraStatus);
    hs->setContentsMargins(6, 2, 6, 2);
    hs->addWidget(m_imgNet);
    hs->addWidget(m_lblStatus, 1);
    m_timEjecucion = new QTimer(this);
    m_timEjecucion->setInterval(500);
    // Toggles the network icon every 500 ms, a full blink per second. The handler pumps events, so
    // other slots can run inside it, and it lets no exception out into Qt's event loop.
    connect(m_timEjecucion, &QTimer::timeout, this, [this] {
        try {
            m_imgNet->setVisible(!m_imgNet->isVisible());
            m_imgNet->repaint();
            QThread::msleep(2);
            QCoreApplication::processEvents();
        } catch (...) {
        }
    });

    m_cmd[0] = new QPushButton(QStringLiteral("&Anterior"));
    m_cmd[1] = new QPushButton(QStringLiteral("S&iguiente"));
    m_cmdSalir = new QPushButton(QStringLiteral("Sali&r"));
    // m_cmd[2] was created with the page of step 1, so the three buttons exist by now. The
    // captured index is what cmd_Click switches on.
    for (int i = 0; i < 3; ++i) {
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    m_cmdSalir->setAutoDefault(false);
    // The button's meaning follows m_intProceso: it asks a download or a digest to stop, and
    // closes the window when neither runs. A cancel is just a request; the running operation has
    // to notice it and return by itself. The two pointers are set only while their local objects
    // live, hence the null tests.
    connect(m_cmdSalir, &QPushButton::clicked, this, [this] {
        try {
            if (m_intProceso == 1 && m_objFTP)
                m_objFTP->Socilitud_CancelarProceso();
            else if (m_intProceso == 2 && m_objMD5)
                m_objMD5->booSolicitudCancelacion = true;
            else if (m_intProceso == 0)
                close();
        } catch (...) {
        }
    });
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : { m_cmd[0], m_cmd[1], m_cmdSalir }) {
        b->setMinimumWidth(95);
        botones->addWidget(b);
    }

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 8);
    todo->setSpacing(0);
    todo->addWidget(fra);
    auto* paneles = new QVBoxLayout;
    paneles->setContentsMargins(12, 8, 12, 8);
    // The three pages share one layout, and EstablecerEstado keeps a single one visible, which
    // then takes the whole space.
    for (QWidget* p : m_frmPaso)
        paneles->addWidget(p, 1);
    todo->addLayout(paneles, 1);
    todo->addWidget(m_fraStatus);
    botones->setContentsMargins(12, 8, 12, 0);
    todo->addLayout(botones);
}

// Deletes the temporary downloads still listed. The copies in the download folder were never
// listed, so they remain for a later run.
F_ZEL_FTP::~F_ZEL_FTP()
{
    CerrarLog();
    BorrarTemporales();
}

// objGesMsg must be set before the first show: without it the result is empty and the default text
// is not used.
QString F_ZEL_FTP::strTexto(int n, const QString& defecto) const
{
    return objGesMsg ? objGesMsg->strMensaje(n, defecto) : QString();
}

void F_ZEL_FTP::Aviso(const QString& p_strTexto) { platform::MsgBox(p_strTexto, platform::vbInformation, kTitulo); }

// Splits the configured command line into the program, first, and its arguments. A line whose
// program is an empty pair of quotes counts as not configured, so callers need to test nothing but
// isEmpty().
QStringList F_ZEL_FTP::strLineaInstalador() const
{
    QStringList args = platform::splitCommandLine(vb::Trim(strInstalador));
    if (!args.isEmpty() && args.first().isEmpty())
        args.clear();
    return args;
}

void F_ZEL_FTP::AvisoSinInstalador()
{
    Aviso(strTexto(kTxtSinInstalador,
              QStringLiteral("La instalación de actualizaciones no está configurada en este equipo (no se ha indicado "
                             "el programa de instalación), por lo que la actualización no se descargará"))
        + QLatin1Char('.'));
}

// "E" is passed on, while any other language, or no message object, becomes "C". The value selects
// the report that ProcesoBusqueda shows.
QString F_ZEL_FTP::strIdioma() const
{
    const QString i = objGesMsg ? objGesMsg->strIdioma : QString();
    return i == QLatin1String("E") ? i : QStringLiteral("C");
}

// Creates the folder on first use. The path comes back whether or not that worked, so a failure
// shows up later, when a file is copied there.
QString F_ZEL_FTP::strCarpetaDescargas()
{
    const QString c = kun::strComponerRuta(strCarpetaTrabajo, QStringLiteral("Descargas"));
    if (!kun::booExisteCarpeta(c))
        kun::booCrearRuta(c);
    return c;
}

// Both kinds of slash count as separators: "acts\v2/pack.exe" gives "pack.exe", while an address
// ending in ".." gives an empty string. Callers join the name to the download folder and must
// treat an empty one as having no kept file.
QString F_ZEL_FTP::strNombreEnDireccion(const QString& p_strDireccion)
{
    // The last segment of the address; one that could name a folder is no file name.
    const QString nombre
        = kun::strExtraerNombreFichero(QString(p_strDireccion).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return {};
    return nombre;
}

// The path is worked out on each call from m_objActualizacion and not stored, so the download, the
// details list and the installation agree on one file for as long as that object stays the same.
// It is empty without an update or a usable file name.
QString F_ZEL_FTP::strFicheroMemorizado()
{
    if (!m_objActualizacion)
        return {};
    const QString nombre = strNombreEnDireccion(m_objActualizacion->strFile);
    if (nombre.isEmpty())
        return {};
    return kun::strComponerRuta(strCarpetaDescargas(), nombre);
}

void F_ZEL_FTP::showEvent(QShowEvent* e)
{
    // Loading waits for the first show because the log, the texts and the list setup use fields
    // the caller sets after construction. Showing the window again does not send the user back to
    // step 1.
    if (!m_booCargada) {
        m_booCargada = true;
        Form_Load();
    }
    QDialog::showEvent(e);
}

void F_ZEL_FTP::Form_Load()
{
    vb::Trap t(QStringLiteral("Form_Load"));
    t.step([&] {
        m_intPaso = 1;
        EstablecerEstado();
    });
    t.step([&] {
        const QDateTime ahora = QDateTime::currentDateTime();
        EscribirLog(kSeparador);
        EscribirLog(QStringLiteral("     Inicio Proceso "));
        EscribirLog(kSeparador);
        EscribirLog(QStringLiteral("     Fecha           : ") + ahora.toString(QStringLiteral("yyyy/MM/dd")));
        EscribirLog(QStringLiteral("     Hora            : ") + ahora.toString(QStringLiteral("HH:mm:ss")));
        EscribirLog(QStringLiteral("     Carpeta Trabajo : ") + strCarpetaTrabajo);
        EscribirLog(QStringLiteral("     Archivo acts.   : ") + strArchivoActualizaciones);
        EscribirLog(kSeparador);
    });
    t.step([&] {
        m_objListView = std::make_unique<forms::clsListView>();
        m_objListView->strNombre = QStringLiteral("DetallesFTP");
        m_objListView->Conectar(m_lvDetalles, true, false, true);
        // The attach turns grid lines on; a details list does without them.
        m_lvDetalles->setGridLines(false);
        // The third column takes what the first two leave, with a floor of 600. A list width of
        // 600 gives 600 * 15 - 500 - 2300 = 6200; one of 200 gives 200, which is raised to 600.
        const int ancho = qMax(600, m_lvDetalles->width() * 15 - 500 - 2300);
        (void)m_objListView->booAgregarColumna(QStringLiteral("C1"), 500, -1, true, 0, QString());
        (void)m_objListView->booAgregarColumna(QStringLiteral("C2"), 1500, -1, true, 0, QString());
        (void)m_objListView->booAgregarColumna(QStringLiteral("C3"), ancho, -1, true, 0, QString());
        m_lvDetalles->setHeaderHidden(true);
    });
    t.step([&] {
        setWindowTitle(strTexto(56, QStringLiteral("Gestión de actualizaciones")));
        if (objGesMsg)
            objGesMsg->CargarMensajesFormulario(this);
        // This button was given no Tag with a message number, so its text is set by hand.
        m_cmd[2]->setText(strTexto(57, QStringLiteral("Hacer copia de seguridad ...")));
        RefrescarBordesListas(this);
    });
}

// Brings pages, buttons and stored data into line with m_intPaso; step 2, for instance, shows
// m_frmPaso[1]. It has to run after each change of step and after any work that showed a status
// text, because MostrarEstado disables buttons and leaves it to this method to enable them again.
void F_ZEL_FTP::EstablecerEstado()
{
    vb::Trap t(QStringLiteral("EstablecerEstado"));
    t.step([&] {
        m_lblPaso->setText(QString::number(m_intPaso) + QStringLiteral("/3"));
        for (int i = 0; i < 3; ++i)
            m_frmPaso[i]->setVisible(i + 1 == m_intPaso);
        m_cmdSalir->setEnabled(true);
        m_cmdSalir->setText(strTexto(53, QStringLiteral("Sali&r")));
        switch (m_intPaso) {
        case 1:
            // Step 1 is a fresh start: temporary files and the update found before are dropped, so
            // going back here makes a new search necessary. Whatever must outlast this, such as
            // the kept information file, has to be copied first.
            BorrarTemporales();
            m_cmd[0]->setText(strTexto(31, QStringLiteral("&Anterior")));
            m_cmd[0]->setEnabled(false);
            m_cmd[1]->setText(strTexto(32, QStringLiteral("S&iguiente")));
            m_cmd[1]->setEnabled(true);
            m_cmd[2]->setEnabled(true);
            m_objActualizacion.reset();
            break;
        case 2:
            m_cmd[0]->setText(strTexto(31, QStringLiteral("&Anterior")));
            m_cmd[1]->setText(strTexto(32, QStringLiteral("S&iguiente")));
            m_cmd[0]->setEnabled(true);
            m_cmd[1]->setEnabled(true);
            break;
        case 3: {
            // Emptied first, so that entering step 3 again does not repeat the rows.
            if (m_objListView)
                m_objListView->Clear();
            const QString kept = strFicheroMemorizado();
            if (m_objActualizacion) {
                const clsActualizacion& a = *m_objActualizacion;
                AgregarDetalle(strTexto(34, QStringLiteral("Versión")),
                    QString::number(a.lngAppMajor) + QLatin1Char('.') + QString::number(a.lngAppMinor), false, {});
                AgregarDetalle(strTexto(35, QStringLiteral("Fecha")), a.strDate, false, {});
                AgregarDetalle(strTexto(36, QStringLiteral("Archivo")), kun::strExtraerNombreFichero(kept), true, {});
                const QString carpeta = kun::strExtraerRuta(kept, false);
                // The folder is passed a second time as the row's tag, which is what the double
                // click handler opens.
                AgregarDetalle(strTexto(37, QStringLiteral("Carpeta")), carpeta, false, carpeta);
                AgregarDetalle(strTexto(38, QStringLiteral("Tamaño")),
                    QLocale().toString(qlonglong(a.lngSize)) + QStringLiteral(" Bytes"), false, {});
                AgregarDetalle(strTexto(39, QStringLiteral("Control")), a.strControl, false, {});
            }
            m_cmd[0]->setText(strTexto(31, QStringLiteral("&Anterior")));
            m_cmd[1]->setText(strTexto(33, QStringLiteral("Actuali&zar")));
            m_cmd[0]->setEnabled(true);
            m_cmd[1]->setEnabled(true);
            break;
        }
        default:
            break;
        }
        // Hiding the status stops the blinking and leaves the buttons as just set. Showing a text
        // here instead would disable them again.
        MostrarEstado(QString(), false, true);
    });
}

// The first cell stays empty to match the narrow column C1; name and value go to C2 and C3. A row
// that cannot be added is left out without stopping the others.
void F_ZEL_FTP::AgregarDetalle(
    const QString& p_strNombre, const QString& p_strValor, bool p_booNegrita, const QString& p_strTag)
{
    try {
        kv::Collection fila;
        fila.add(kv::Variant(QString()));
        fila.add(kv::Variant(p_strNombre));
        fila.add(kv::Variant(p_strValor));
        (void)m_objListView->booAgregarFila(fila, QString(), QString(), p_booNegrita, p_strTag, false, -1);
    } catch (...) {
    }
}

// With p_booOcultar the text and the icon disappear and p_booAnimar is ignored; otherwise the text
// is shown, with the blinking icon if p_booAnimar is set. Either way it sleeps 5 ms and pumps
// events, so clicks and close requests can be handled before it returns. Callers must have
// m_intProceso and the exit button in the right state beforehand.
void F_ZEL_FTP::MostrarEstado(const QString& p_strTexto, bool p_booAnimar, bool p_booOcultar)
{
    try {
        if (p_booOcultar) {
            m_lblStatus->clear();
            m_lblStatus->hide();
        } else {
            ++m_intEstadosMostrados;
            m_lblStatus->setText(p_strTexto);
            m_lblStatus->show();
            // Done before the events are pumped below, so that a click cannot start a second step
            // inside the running one. m_cmdSalir is not touched, as it serves to cancel.
            for (QPushButton* b : m_cmd)
                b->setEnabled(false);
        }
        if (p_booOcultar || !p_booAnimar) {
            m_timEjecucion->stop();
            m_imgNet->hide();
        } else {
            m_cmdSalir->setText(strTexto(40, QStringLiteral("&Cancelar")));
            // Starting a running QTimer restarts its interval. With progress arriving faster than
            // every 500 ms the icon would never blink, so an active timer is left alone.
            if (!m_timEjecucion->isActive()) {
                m_imgNet->show();
                m_timEjecucion->start();
            }
        }
        m_lblStatus->repaint();
        QThread::msleep(5);
        QCoreApplication::processEvents();
    } catch (...) {
    }
}

// Receives the progress of both long operations and tells them apart by m_intProceso. A download
// passes named values, while a digest passes its progress as the first item. Exceptions end here,
// so a failure to show progress does not break the operation itself.
void F_ZEL_FTP::ControlProceso(kv::Collection& p_colParametros)
{
    try {
        if (m_intProceso == 1) {
            const qint32 s = p_colParametros.item(QStringLiteral("ESTADO")).toLong();
            const qint32 b = p_colParametros.item(QStringLiteral("BYTES_LEIDOS")).toLong();
            QString texto;
            switch (s) {
            case 1:
                texto = strTexto(41, QStringLiteral("Inicializando")) + QStringLiteral(" ...");
                break;
            case 2:
                texto = strTexto(42, QStringLiteral("Comprobando conexión con Internet")) + QStringLiteral(" ...");
                break;
            case 3:
                texto = strTexto(43, QStringLiteral("Localizando archivo")) + QStringLiteral(" ...");
                break;
            case 5:
                texto = strTexto(46, QStringLiteral("Cerrando conexión")) + QStringLiteral(" ...");
                break;
            case 4:
                // State 4 covers the start and the transfer. With 1572864 bytes read of 3145728
                // the text ends in "1.50 / 3.00 Mb", using the locale's separators. The search
                // sets m_lngTamanoTotal to 0, which leaves the total out.
                if (b == 0) {
                    texto = strTexto(45, QStringLiteral("Iniciando descarga del archivo")) + QStringLiteral(" ...");
                } else {
                    texto = strTexto(44, QStringLiteral("Descargando archivo")) + QStringLiteral(" ... ") + megas(b);
                    if (m_lngTamanoTotal > 0)
                        texto += QStringLiteral(" / ") + megas(m_lngTamanoTotal);
                    texto += QStringLiteral(" Mb");
                }
                break;
            default:
                texto = QStringLiteral("Proceso en Estado '") + QString::number(s) + QStringLiteral("'.");
                break;
            }
            MostrarEstado(texto, true, false);
        } else if (m_intProceso == 2) {
            // One call in 1200 updates the text; the 1199 before it just count. Each update costs
            // a 5 ms sleep and an event pump, which would slow the digest greatly if done at every
            // call.
            if (++m_lngContadorMD5 < 1200)
                return;
            m_lngContadorMD5 = 0;
            MostrarEstado(strTexto(21, QStringLiteral("Comprobando integridad del archivo descargado"))
                    + QStringLiteral(" ... ") + p_colParametros.item(1).toString(),
                false, false);
        }
    } catch (...) {
    }
}

// m_intProceso alone is not enough: while a file is loaded or checked it is 0 although work goes
// on. The exit button is disabled during those stretches, so its state is the second half of the
// test.
bool F_ZEL_FTP::booPuedeCerrar() const { return m_intProceso == 0 && m_cmdSalir->isEnabled(); }

void F_ZEL_FTP::closeEvent(QCloseEvent* e)
{
    // Applies to each way of closing that raises a close event, the title bar button included. The
    // pointer below is dropped only once the close goes ahead, because ProcesoBusqueda still uses
    // it.
    if (!booPuedeCerrar()) {
        e->ignore();
        return;
    }
    objGesActualiz = nullptr;
    QDialog::closeEvent(e);
}

void F_ZEL_FTP::keyPressEvent(QKeyEvent* e)
{
    // No button answers Enter or Escape.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // QDialog's own handler would turn Escape into reject(), even in the middle of a download.
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The file is opened, and emptied, by the first line written and then stays open for the next
// ones. Each line is flushed at once so that the log can be read up to the point where a run
// stopped. If it cannot be opened the line is lost, and the next call tries again.
void F_ZEL_FTP::EscribirLog(const QString& p_strLinea)
{
    if (!booLogActivado)
        return;
    try {
        if (!m_log.isOpen()) {
            m_log.setFileName(m_strFicheroLog);
            if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return;
        }
        m_log.write(p_strLinea.toUtf8() + "\r\n");
        m_log.flush();
    } catch (...) {
    }
}

void F_ZEL_FTP::CerrarLog()
{
    if (m_log.isOpen())
        m_log.close();
}

void F_ZEL_FTP::BorrarTemporales()
{
    // Each name leaves the list before its file is deleted, so the loop ends even if a deletion
    // fails, and no file is tried twice.
    while (!m_colTemporales.isEmpty())
        kun::booEliminarFichero(m_colTemporales.takeFirst());
}

// The name is listed at once, so the file is removed on a return to step 1 or with the dialog,
// however the download ends. An empty name means none could be made and is not listed.
QString F_ZEL_FTP::strNuevoTemporal()
{
    const QString t = kun::strNombreFicheroTemporal(QStringLiteral("FTP"));
    if (!t.isEmpty())
        m_colTemporales.append(t);
    return t;
}

// Runs one download and returns when it is over. The caller sets m_intProceso to 1 first, since
// both ControlProceso and the exit button depend on it. Without p_booControlador no progress
// object is passed, which is how a silent search stays off the screen.
bool F_ZEL_FTP::booDescargar(const QString& p_strDireccion, const QString& p_strLocal, QString& p_strError,
    qint32& p_lngEstado, bool p_booControlador)
{
    clsZEL_FTP ftp;
    ftp.objGesMensajes = objGesMsg;
    ftp.booPruebas = booPruebas;
    ftp.strServidorOficial = strServidorOficial;
    ftp.strServidorPruebas = strServidorPruebas;
    // The package is held to the size its information file announces; the information file to
    // the download's own small bound.
    if (m_lngTamanoTotal > 0)
        ftp.lngTamanoMaximo = m_lngTamanoTotal;
    // ftp is a local object, so the pointer is valid only during the call below and is cleared
    // before the method returns.
    m_objFTP = &ftp;
    const bool ok = ftp.booDescargarFicheroFTP(
        p_strDireccion, p_strLocal, p_strError, p_booControlador ? this : nullptr, p_lngEstado);
    m_objFTP = nullptr;
    return ok;
}

// Fetches the information file, loads it and compares its version with the application's. In
// visible mode a newer version is stored in m_objActualizacion and moves the dialog to step 2,
// while p_booHayNuevaVersion stays false. In silent mode no messages appear, the step does not
// change and the answer comes back in the two output parameters.
void F_ZEL_FTP::ProcesoBusqueda(bool p_booModoSilecioso, bool& p_booHayNuevaVersion, QString& p_strMensaje)
{
    const bool visible = !p_booModoSilecioso;
    vb::Trap t(QStringLiteral("ProcesoBusqueda"));
    // Cleared before anything can fail, so a silent search that breaks off reads as no new
    // version.
    p_booHayNuevaVersion = false;
    p_strMensaje.clear();
    QString temporal, copiaLocal, aCargar;
    bool usarCopia = false;
    bool error = false;
    std::unique_ptr<clsActualizacion> info;
    t.step([&] {
        if (visible)
            m_cmdSalir->setEnabled(false);
        temporal = strNuevoTemporal();
        const QString nombre = strNombreEnDireccion(strArchivoActualizaciones);
        copiaLocal = nombre.isEmpty() ? QString() : kun::strComponerRuta(strCarpetaDescargas(), nombre);
        if (visible)
            MostrarEstado(strTexto(24, QStringLiteral("Iniciando descarga")) + QStringLiteral(" ..."), true, false);
        // The size of a package from an earlier round would otherwise limit this download and
        // appear as the total in its progress text.
        m_lngTamanoTotal = 0;
        m_intProceso = 1;
        // Enabled again only now that m_intProceso is 1, so a click cancels the download. Any
        // earlier it would have closed the window.
        if (visible)
            m_cmdSalir->setEnabled(true);
        aCargar = temporal;
        QString texto;
        qint32 estado = 0;
        if (!booDescargar(strArchivoActualizaciones, temporal, texto, estado, visible)) {
            EscribirLog(QStringLiteral("Error en Descarga del archivo de Actualizaciones"));
            EscribirLog(texto + QStringLiteral(" en estado ") + QString::number(estado));
            error = true;
            if (visible) {
                // Without a connection the information file kept by an earlier search can stand in
                // for the new one. The question gives its date and time so the user can judge how
                // old it is. A refusal leaves error set, and the search ends there.
                const QFileInfo fi(copiaLocal);
                if (!copiaLocal.isEmpty() && fi.isFile()) {
                    const QString pregunta
                        = strTexto(25, QStringLiteral("No se puede recuperar el archivo de actualizaciones"))
                        + QStringLiteral(".\r\n\r\n")
                        + strTexto(26, QStringLiteral("¿Desea utilizar el archivo recuperado anteriormente?"))
                        + QLatin1Char(' ') + fi.lastModified().toString(QStringLiteral("dd/MM/yyyy"))
                        + QStringLiteral(" .. ") + fi.lastModified().toString(QStringLiteral("HH:mm:ss"));
                    if (platform::MsgBox(pregunta, platform::vbQuestion | platform::vbYesNo, kTitulo)
                        == platform::vbYes) {
                        error = false;
                        usarCopia = true;
                        aCargar = copiaLocal;
                    }
                } else {
                    Aviso(texto);
                }
            }
        }
    });
    // Placed outside the step, so it also runs when the step broke off. A value left at 1 would
    // keep booPuedeCerrar false and the window open.
    m_intProceso = 0;
    if (visible)
        m_cmdSalir->setEnabled(false);
    if (!error && t.ok())
        t.step([&] {
            if (visible)
                MostrarEstado(
                    strTexto(27, QStringLiteral("Cargando fichero de configuración")) + QStringLiteral(" ..."), false,
                    false);
            info = std::make_unique<clsActualizacion>();
            if (!info->booCargarArchivoIAV(aCargar)) {
                if (visible)
                    Aviso(
                        strTexto(55,
                            QStringLiteral("El archivo de actualizaciones está dañado, pruebe a descargarlo de nuevo"))
                        + QStringLiteral("\r\n\r\nError: ") + info->strMensajeError);
                info.reset();
                error = true;
            }
        });
    if (!error && t.ok())
        t.step([&] {
            // Copied only after the file has loaded, so a damaged download does not replace a good
            // copy. When the kept copy itself was used there is nothing new to store.
            if (!usarCopia && !copiaLocal.isEmpty())
                kun::booCopiarFichero(temporal, copiaLocal);
            // The time of the search is recorded whatever the comparison below says, in silent
            // mode too.
            if (objGesActualiz) {
                const QDateTime ahora = QDateTime::currentDateTime();
                objGesActualiz->strUltimaF = ahora.toString(QStringLiteral("dd/MM/yyyy"));
                objGesActualiz->strUltimaH = ahora.toString(QStringLiteral("HH:mm:ss"));
                objGesActualiz->GuardarParametrosINI(strArchivoINI);
            }
            if (visible)
                MostrarEstado(
                    strTexto(28, QStringLiteral("Comprobando versión")) + QStringLiteral(" ..."), false, false);
            // Each version becomes a single number, so one comparison puts the two in order.
            const qint32 actual = clsActualizacion::lngVersionUnica(lngAppMajor, lngAppMinor, lngAppRevision);
            const qint32 publicada = info->lngVersionUnica();
            if (actual == publicada) {
                if (visible)
                    Aviso(strTexto(29, QStringLiteral("Su aplicación ya está actualizada con la última versión"))
                        + QStringLiteral(". (") + info->strDescripcionVersion() + QStringLiteral(" )"));
            } else if (actual > publicada) {
                if (visible)
                    Aviso(strTexto(30,
                              QStringLiteral("Su aplicación tiene una versión superior a la disponible en Internet"))
                        + QLatin1Char('.'));
            } else if (visible) {
                QStringList lineas;
                if (const auto informe = info->colInforme(strIdioma())) {
                    for (const kv::Variant& l : *informe)
                        lineas << l.toString();
                }
                m_txtVersion->setPlainText(lineas.join(QStringLiteral("\r\n")));
                // info is null from here on, so the report has to be read from it before this
                // line.
                m_objActualizacion = std::move(info);
                m_intPaso = 2;
            } else {
                p_booHayNuevaVersion = true;
                p_strMensaje = strTexto(58, QStringLiteral("Versión")) + QStringLiteral(": ")
                    + info->strDescripcionVersion_Numero() + QStringLiteral("\r\n\r\n")
                    + strTexto(59, QStringLiteral("Fecha de publicación")) + QStringLiteral(": ") + info->strDate;
            }
        });
    // After a failure or with no newer version m_intPaso is still 1, and this enables the buttons
    // again and deletes the temporary file. With a newer version it opens step 2.
    if (visible) {
        MostrarEstado(QString(), false, true);
        EstablecerEstado();
    }
}

// Works out the digest while the user may cancel. An empty result means there is no digest,
// through a cancellation or an exception, and the caller must not take it for a match. The
// pointer, the exit button and m_intProceso are reset after the catch, so this happens in both
// cases.
QString F_ZEL_FTP::strDigestoMD5(const QString& p_strFichero)
{
    giix::clsMD5 md5;
    m_intProceso = 2;
    m_lngContadorMD5 = 0;
    m_cmdSalir->setEnabled(true);
    md5.booSolicitudCancelacion = false;
    md5.strMensajeSolicitudCancelacion
        = strTexto(54, QStringLiteral("¿Desea cancelar el proceso de comprobación de la integridad del archivo?"));
    m_objMD5 = &md5;
    QString digesto;
    try {
        digesto = md5.DigestFileToHexStr(p_strFichero, 0, std::nullopt, this);
    } catch (...) {
    }
    m_objMD5 = nullptr;
    m_cmdSalir->setEnabled(false);
    m_intProceso = 0;
    return digesto;
}

// Checks size, digest and signature, the quickest first, and stops at the first mismatch.
// m_objActualizacion must not be null, which both callers make sure of. The file is left in place
// on failure, as the caller decides its fate. With p_booDigestoHecho the digest given is used
// instead of reading the file again.
bool F_ZEL_FTP::booVerificarPaquete(const QString& p_strFichero, bool p_booDigestoHecho, const QString& p_strDigesto)
{
    const clsActualizacion& a = *m_objActualizacion;
    MostrarEstado(strTexto(20, QStringLiteral("Comprobando tamaño del archivo descargado")) + QStringLiteral(" ..."),
        false, false);
    if (QFileInfo(kun::strRutaLocal(p_strFichero)).size() != a.lngSize) {
        Aviso(strTexto(kTxtTamanoIncorrecto, QStringLiteral("Tamaño del archivo Incorrecto")) + QLatin1Char('.'));
        return false;
    }
    MostrarEstado(
        strTexto(21, QStringLiteral("Comprobando integridad del archivo descargado")) + QStringLiteral(" ..."), false,
        false);
    // Without a control value nothing is verified: such a package is refused.
    if (a.strControl.isEmpty()) {
        Aviso(strTexto(22, QStringLiteral("El archivo de actualizaciones no se descargó correctamente"))
            + QLatin1Char('.'));
        return false;
    }
    const QString digesto = p_booDigestoHecho ? p_strDigesto : strDigestoMD5(p_strFichero);
    if (digesto.isEmpty())
        return false; // cancelled by the user
    // The comparison is case sensitive, so strControl has to use the same letter case as
    // DigestFileToHexStr.
    if (digesto != a.strControl) {
        Aviso(strTexto(22, QStringLiteral("El archivo de actualizaciones no se descargó correctamente"))
            + QLatin1Char('.'));
        return false;
    }
    // A matching size and digest are not enough: without a valid signature the package is refused.
    if (!booFirmaValida(p_strFichero, a.strFirma)) {
        Aviso(strTexto(kTxtFirmaNoValida,
                  QStringLiteral("La firma del paquete de actualización no es válida: no se instalará"))
            + QLatin1Char('.'));
        return false;
    }
    return true;
}

// Gets the package, from the download folder if it is already there and otherwise from the server,
// checks it and keeps it. The dialog moves to step 3 only if error stayed false and the trap saw
// no failure; otherwise it remains in step 2 and the user can try again.
void F_ZEL_FTP::DescargarYVerificar()
{
    vb::Trap t(QStringLiteral("cmd_Click"));
    bool error = false;
    t.step([&] {
        m_cmdSalir->setEnabled(false);
        if (!m_objActualizacion)
            throw vb::Error(vb::errObjectNotSet);
        // Nothing is downloaded that could not be installed afterwards.
        if (strLineaInstalador().isEmpty()) {
            AvisoSinInstalador();
            error = true;
            return;
        }
        // The download goes to a temporary file and reaches the kept name only after passing the
        // checks. A partial file under the kept name would be taken for a finished download on the
        // next try.
        QString fichero = strNuevoTemporal();
        const QString kept = strFicheroMemorizado();
        if (kept.isEmpty()) {
            Aviso(strTexto(22, QStringLiteral("El archivo de actualizaciones no se descargó correctamente"))
                + QLatin1Char('.'));
            error = true;
            return;
        }
        MostrarEstado(strTexto(18, QStringLiteral("Comprobando descargas")) + QStringLiteral(" ..."), false, false);
        const bool guardado = kun::booExisteFichero(kept);
        if (guardado) {
            fichero = kept;
        } else {
            Aviso(strTexto(61,
                QStringLiteral("Dependiendo del tamaño de la actualización y de la velocidad de la conexión, el "
                               "proceso puede durar varios minutos.")));
            MostrarEstado(strTexto(19, QStringLiteral("Iniciando descarga")) + QStringLiteral(" ..."), true, false);
            // Serves twice: as the upper limit booDescargar sets for the transfer and as the total
            // in the progress text.
            m_lngTamanoTotal = m_objActualizacion->lngSize;
            m_intProceso = 1;
            m_cmdSalir->setEnabled(true);
            QString texto;
            qint32 estado = 0;
            const bool ok = booDescargar(m_objActualizacion->strFile, fichero, texto, estado, true);
            // From here until the digest starts nothing can be cancelled, so the button is
            // disabled before m_intProceso returns to 0. The other way round, a click could close
            // the window between the two.
            m_cmdSalir->setEnabled(false);
            m_intProceso = 0;
            if (!ok) {
                Aviso(texto);
                error = true;
                return;
            }
        }
        // A kept file passes the same checks as a fresh one; one that fails is not kept.
        if (!booVerificarPaquete(fichero, false, QString())) {
            // Removing it makes the next try download again instead of meeting the same file. A
            // cancelled check counts as a failure here, so the kept file goes then too.
            if (guardado)
                kun::booEliminarFichero(kept);
            error = true;
            return;
        }
        MostrarEstado(
            strTexto(23, QStringLiteral("Guardando el archivo descargado")) + QStringLiteral(" ..."), false, false);
        // A file that was already kept is in its place, so only a fresh download is copied.
        if (!guardado && !MemorizarDescarga(fichero))
            error = true;
    });
    m_intProceso = 0;
    MostrarEstado(QString(), false, true);
    if (!error && t.ok())
        m_intPaso = 3;
    EstablecerEstado();
}

// Copies the checked file to its kept name. The temporary original stays listed and is deleted
// later by BorrarTemporales.
bool F_ZEL_FTP::MemorizarDescarga(const QString& p_strFichero)
{
    vb::Trap t(QStringLiteral("MemorizarDescarga"));
    bool ok = false;
    t.step([&] { ok = kun::booCopiarFichero(p_strFichero, strFicheroMemorizado()); });
    return ok && t.ok();
}

// Starts the configured installer with the kept package and closes the dialog. A failure is told
// to the user and leaves the window open, and cmd_Click then restores the buttons.
void F_ZEL_FTP::Instalar()
{
    vb::Trap t(QStringLiteral("cmd_Click"));
    bool error = false;
    t.step([&] {
        m_cmdSalir->setEnabled(false);
        const QString kept = strFicheroMemorizado();
        if (kept.isEmpty() || !kun::booExisteFichero(kept)) {
            Aviso(strTexto(17, QStringLiteral("Archivo no encontrado")) + QStringLiteral(" '") + kept
                + QStringLiteral("'."));
            error = true;
            return;
        }
        // Checked again just before it starts: the download folder may be shared.
        if (!m_objActualizacion || !booVerificarPaquete(kept, false, QString())) {
            // A package that no longer passes is deleted, so step 2 has to download it again.
            kun::booEliminarFichero(kept);
            MostrarEstado(QString(), false, true);
            error = true;
            return;
        }
        MostrarEstado(QString(), false, true);
        QStringList args = strLineaInstalador();
        if (args.isEmpty()) {
            AvisoSinInstalador();
            error = true;
            return;
        }
        const QString programa = args.takeFirst();
        // The package path goes last: "setup.exe /s" runs setup.exe with "/s" and then the path.
        args << kun::strRutaLocal(kept);
        QString motivo;
        if (!fnLanzarInstalador()(programa, args, motivo)) {
            Aviso(motivo);
            error = true;
        }
    });
    // close() is refused while this button is disabled, so enabling it must come first. After a
    // failure it also lets the user leave.
    m_cmdSalir->setEnabled(true);
    if (!error && t.ok()) {
        // Set before closing, so that cmd_Click knows the installer has started and does not
        // refresh the page.
        m_booTerminar = true;
        close();
    }
}

// Handles the back (0), next (1) and backup (2) buttons. What next does depends on the step:
// search, download or install.
void F_ZEL_FTP::cmd_Click(int i)
{
    vb::Trap t(QStringLiteral("cmd_Click"));
    t.step([&] {
        switch (i) {
        case 0:
            if (m_intPaso > 1) {
                // From step 3 to 2 the update found is kept, while going on to step 1 discards it.
                --m_intPaso;
                EstablecerEstado();
            }
            break;
        case 1:
            if (m_intPaso == 1) {
                // A visible search reports through m_intPaso, so these two serve just to fill the
                // parameters.
                bool hay = false;
                QString mensaje;
                ProcesoBusqueda(false, hay, mensaje);
            } else if (m_intPaso == 2) {
                DescargarYVerificar();
            } else {
                Instalar();
                if (!m_booTerminar)
                    EstablecerEstado();
            }
            break;
        case 2:
            // No backup is made here: the flag records the request, the user is told how to come
            // back, and the window closes.
            m_booCopia = true;
            Aviso(strTexto(60,
                QStringLiteral("Recuerde que una vez que haya realizado la copia de seguridad, deberá acceder a la "
                               "opción Ayuda / Buscar actualizaciones")));
            close();
            break;
        default:
            break;
        }
    });
}

} // namespace gdll
