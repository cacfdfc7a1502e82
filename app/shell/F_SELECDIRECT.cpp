/*
 * Lets the user walk the folder tree, switch between mounted volumes, create a folder and choose
 * one. The first show triggers Cargar, which fills the volumes and opens the start folder.
 * AbrirCarpeta is the one place that changes m_strCarpeta, the open folder and the dialog's
 * result; it throws before touching anything if the folder cannot be opened, and the handlers rely
 * on that to fall back to the previous folder. MostrarRuta only updates the path label above the
 * list.
 */
#include "F_SELECDIRECT.h"

#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

namespace tercio {

namespace {

// Holds each item's full path, since its visible text is just an indented folder name.
constexpr int kRolRuta = Qt::UserRole;

// Mount points a user keeps folders on (the system's own file systems left out).
bool booUnidadVisible(const QString& raiz)
{
    static const char* const sistema[] = { "/proc", "/sys", "/dev", "/run", "/boot", "/snap" };
    for (const char* s : sistema) {
        const QString p = QString::fromLatin1(s);
        // The added slash limits the match to whole names: "/dev/shm" is left out, "/devel" is
        // kept.
        if (raiz == p || raiz.startsWith(p + QLatin1Char('/')))
            return false;
    }
    return true;
}

} // namespace

F_SELECDIRECT::F_SELECDIRECT(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("F_SELECDIRECT"));
    for (int i = 0; i < 3; ++i) {
        m_lbl[i] = new QLabel(this);
        m_lbl[i]->setObjectName(QStringLiteral("Lbl_%1").arg(i));
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        m_cmd[i]->setAutoDefault(false);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsar(i); });
    }
    m_cmd[0]->setDefault(true);

    m_dir = new QListWidget(this);
    m_dir->setObjectName(QStringLiteral("Dir"));
    m_dir->setMinimumHeight(220);
    connect(m_dir, &QListWidget::itemClicked, this, &F_SELECDIRECT::PulsarCarpeta);
    // Activation covers the keyboard, which produces no click.
    connect(m_dir, &QListWidget::itemActivated, this, &F_SELECDIRECT::PulsarCarpeta);
    m_lbl[0]->setBuddy(m_dir);

    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("Fra"));
    m_fra->setFrameShape(QFrame::StyledPanel);
    m_lbl[1]->setParent(m_fra);
    QFont pequena = m_lbl[1]->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    m_lbl[1]->setFont(pequena);
    // The label is placed by hand inside the frame, so the frame's height is derived from the
    // font.
    m_lbl[1]->move(6, 4);
    m_fra->setFixedHeight(m_lbl[1]->fontMetrics().height() + 10);

    m_unidades = new QComboBox(this);
    m_unidades->setObjectName(QStringLiteral("DriveListBox"));
    // activated fires only on a choice by the user, so setCurrentIndex calls in the code do not
    // come back through CambiarUnidad.
    connect(m_unidades, &QComboBox::activated, this, &F_SELECDIRECT::CambiarUnidad);
    m_lbl[2]->setBuddy(m_unidades);

    auto* lista = new QVBoxLayout;
    lista->addWidget(m_lbl[0]);
    lista->addWidget(m_fra);
    lista->addWidget(m_dir, 1);
    lista->addWidget(m_lbl[2]);
    lista->addWidget(m_unidades);

    auto* botones = new QVBoxLayout;
    botones->addWidget(m_cmd[0]);
    botones->addWidget(m_cmd[1]);
    botones->addSpacing(12);
    botones->addWidget(m_cmd[2]);
    botones->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lista, 1);
    layout->addLayout(botones);
    resize(440, 360);
}

bool F_SELECDIRECT::booEspanol() const
{
    // "C" or "c" selects Spanish; any other value gives the Basque texts.
    return vb::UCase(strIdioma) == QStringLiteral("C");
}

void F_SELECDIRECT::PonerTextos()
{
    const bool es = booEspanol();
    setWindowTitle(es ? QStringLiteral("Seleccionar directorio") : QStringLiteral("Aukeratu Direktorioa"));
    m_lbl[0]->setText(es ? QStringLiteral("Unidad o carpeta destino:") : QStringLiteral("Destinoko unitatea edo karpeta:"));
    m_lbl[2]->setText(es ? QStringLiteral("Unidades") : QStringLiteral("Unitateak"));
    m_cmd[0]->setText(es ? QStringLiteral("Seleccionar") : QStringLiteral("Aukeratu"));
    m_cmd[1]->setText(es ? QStringLiteral("Cancelar") : QStringLiteral("Utzi"));
    m_cmd[2]->setText(es ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"));
}

void F_SELECDIRECT::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading waits for the first show, so strIdioma and strArchivoDefecto must be set by then.
    // Later shows keep the open folder.
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
}

void F_SELECDIRECT::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A new width changes how much of the path fits. Before the first load there is no path to
    // show.
    if (!m_strRutaMostrada.isEmpty())
        MostrarRuta(m_strRutaMostrada);
}

void F_SELECDIRECT::LlenarUnidades()
{
    // The home folder always comes first, so index 0 exists even when no volume qualifies, and
    // contains() keeps it from appearing twice.
    QStringList raices { QDir::homePath() };
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (v.isValid() && v.isReady() && booUnidadVisible(v.rootPath()) && !raices.contains(v.rootPath()))
            raices.append(v.rootPath());
    }
    const QSignalBlocker bloqueo(m_unidades);
    m_unidades->clear();
    for (const QString& r : raices)
        m_unidades->addItem(r, r);
}

void F_SELECDIRECT::Cargar()
{
    vb::Trap trap(QStringLiteral("Form Load"));
    trap.step([&] { PonerTextos(); });
    trap.step([&] { LlenarUnidades(); });
    // Errors while placing the start folder are passed over.
    const QString inicio = kun::strRutaLocal(vb::Trim(strArchivoDefecto));
    try {
        // The drive of the start folder is the longest mount point that holds it.
        int unidad = 0;
        int largo = 0;
        for (int i = 0; i < m_unidades->count() && !inicio.isEmpty(); ++i) {
            const QString r = m_unidades->itemData(i).toString();
            // The closing slash stops "/mnt/dat" from claiming "/mnt/datos", and the root is not
            // doubled to "//".
            const QString prefijo = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
            // For "/mnt/datos/a" with volumes "/" and "/mnt/datos", the first matches with length
            // 1 and the second then wins with 10. Without a match, or without a start folder,
            // index 0 remains.
            if ((inicio == r || inicio.startsWith(prefijo)) && r.size() > largo) {
                unidad = i;
                largo = static_cast<int>(r.size());
            }
        }
        m_unidades->setCurrentIndex(unidad);
        m_intUnidad = unidad;
        // The volume is opened before the start folder, so if the latter is missing or unreadable
        // the list still shows the volume.
        AbrirCarpeta(m_unidades->itemData(unidad).toString());
        if (!inicio.isEmpty())
            AbrirCarpeta(inicio);
    } catch (const std::exception&) {
    }
    trap.step([&] { MostrarRuta(m_strCarpeta); });
}

void F_SELECDIRECT::AbrirCarpeta(const QString& p_strCarpeta)
{
    const QFileInfo info(p_strCarpeta);
    if (!info.isDir())
        throw vb::Error(vb::errPathNotFound);
    // On a folder, the execute permission is what allows entering it.
    if (!info.isReadable() || !info.isExecutable())
        throw vb::Error(vb::errPathFileAccess);
    const QString carpeta = QDir::cleanPath(info.absoluteFilePath());

    // As a folder list shows it: the open folder's ancestors from the root down, indented, then
    // its sub-folders.
    QStringList ancestros;
    // Climbs from the folder to the root and prepends each step: "/srv/datos" yields "/", "/srv",
    // "/srv/datos".
    for (QDir d(carpeta);; ) {
        ancestros.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    m_dir->clear();
    const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon cerrada = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int nivel = 0;
    for (const QString& a : ancestros) {
        // The root has an empty file name, so its path is shown instead.
        const QString nombre = QFileInfo(a).fileName().isEmpty() ? a : QFileInfo(a).fileName();
        auto* item = new QListWidgetItem(abierta, QString(nivel * 2, QLatin1Char(' ')) + nombre, m_dir);
        item->setData(kRolRuta, a);
        ++nivel;
    }
    // Marks the open folder, which is the last of the ancestors.
    m_dir->setCurrentRow(static_cast<int>(ancestros.size()) - 1);
    const QStringList hijas =
        QDir(carpeta).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // nivel now equals the number of ancestors, so the sub-folders sit one step deeper than the
    // open folder: for "/srv/datos", six spaces against four.
    for (const QString& h : hijas) {
        auto* item = new QListWidgetItem(cerrada, QString(nivel * 2, QLatin1Char(' ')) + h, m_dir);
        item->setData(kRolRuta, QDir(carpeta).filePath(h));
    }
    m_strCarpeta = carpeta;
}

QString F_SELECDIRECT::strRutaAcortada(const QString& p_strRuta, const QFontMetrics& p_metricas, int p_intAncho)
{
    if (p_metricas.horizontalAdvance(p_strRuta) <= p_intAncho)
        return p_strRuta;
    // Keeps everything up to the first slash and then replaces leading folders one at a time:
    // "/srv/datos/x" becomes "/../datos/x" and then "/../../x".
    const int primera = static_cast<int>(p_strRuta.indexOf(QLatin1Char('/')));
    QString cabeza = primera < 0 ? QString() : p_strRuta.left(primera + 1);
    QString resto = primera < 0 ? p_strRuta : p_strRuta.mid(primera + 1);
    QString texto = cabeza + resto;
    while (p_metricas.horizontalAdvance(texto) > p_intAncho) {
        const int barra = static_cast<int>(resto.indexOf(QLatin1Char('/')));
        // Only the last name is left, and it is never cut, so the result can still be wider than
        // asked.
        if (barra < 0)
            break;
        cabeza += QStringLiteral("../");
        resto = resto.mid(barra + 1);
        texto = cabeza + resto;
    }
    return texto;
}

void F_SELECDIRECT::MostrarRuta(const QString& p_strRuta)
{
    // The full path is kept because the label may hold a shortened one, which could not be widened
    // again on resize.
    m_strRutaMostrada = p_strRuta;
    const int ancho = m_fra->contentsRect().width() - 8;
    m_lbl[1]->setText(strRutaAcortada(p_strRuta, m_lbl[1]->fontMetrics(), ancho));
    m_lbl[1]->adjustSize();
}

void F_SELECDIRECT::CambiarUnidad(int index)
{
    vb::Trap trap(QStringLiteral("Drive Change "));
    trap.step([&] {
        AbrirCarpeta(m_unidades->itemData(index).toString());
        // Reached only if the volume opened, so m_intUnidad is the last one that worked and the
        // combo box can return to it below.
        m_intUnidad = index;
    });
    if (trap.failed()) {
        const QSignalBlocker bloqueo(m_unidades);
        m_unidades->setCurrentIndex(m_intUnidad);
    }
    MostrarRuta(m_strCarpeta);
}

void F_SELECDIRECT::PulsarCarpeta(QListWidgetItem* item)
{
    if (!item)
        return;
    vb::Trap trap(QStringLiteral("Dir List Box"));
    // Copied out first, because AbrirCarpeta clears the list and thereby deletes the item.
    const QString ruta = item->data(kRolRuta).toString();
    trap.step([&] { MostrarRuta(ruta); });
    trap.step([&] { AbrirCarpeta(ruta); });
    if (trap.failed())
        MostrarRuta(m_strCarpeta);
}

void F_SELECDIRECT::Pulsar(int index)
{
    vb::Trap trap(QStringLiteral("Click Boton"));
    trap.step([&] {
        switch (index) {
        case 0:
            booAceptado = true;
            // The result is the open folder. Moving the highlight with the arrow keys does not
            // change it until an item is activated.
            strPath = m_strCarpeta;
            accept();
            break;
        case 1: reject(); break;
        default: {
            const bool es = booEspanol();
            const QString nombre =
                platform::InputBox(es ? QStringLiteral("Escriba el nombre de la nueva carpeta")
                                      : QStringLiteral("Idatzi karpeta berriaren izena"),
                    es ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"), QString());
            // A blank name creates nothing; the return leaves only the lambda, and the dialog
            // stays open.
            if (vb::Trim(nombre).isEmpty())
                return;
            QString base = vb::Trim(m_strCarpeta);
            // In the root the base is already "/", so the new path does not start with two
            // slashes.
            if (!base.endsWith(QLatin1Char('/')))
                base += QLatin1Char('/');
            const QString nueva = base + nombre;
            kun::CrearCarpeta(nueva);
            // The new folder becomes the open one, so "Seleccionar" can be pressed straight away.
            // An exception from the creation skips this and leaves the list as it was.
            AbrirCarpeta(nueva);
            MostrarRuta(m_strCarpeta);
            break;
        }
        }
    });
}

} // namespace tercio
