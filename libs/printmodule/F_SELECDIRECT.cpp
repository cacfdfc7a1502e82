#include "F_SELECDIRECT.h"

#include "ArbolCarpetas.h"
#include "FuncionesBasicas.h"
#include "KUN_FIC.h"
#include "clsGestorMensajes.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cerrno>
#include <sys/stat.h>

namespace pm {

namespace {

const QString kTituloUnidad = QStringLiteral("Drive Change");

// The drive-error number of a folder that cannot be opened: errno of stat on it.
int errorDeUnidad(const QString& unidad, const QString& carpeta)
{
    struct stat st {};
    if (::stat(QFile::encodeName(carpeta).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : 76;
    const int e = errno;
    // A diskette drive whose disk is not there shows as a missing mount folder.
    if (unidad == QLatin1String("A:") || unidad == QLatin1String("B:"))
        return 68;
    switch (e) {
    case ENOSPC: return 61;
    case ENOMEDIUM:
    case ENODEV:
    case EIO: return 68;
    case ENOENT:
    case ENOTDIR: return 76;
    default: return vb::errPermissionDenied;
    }
}

} // namespace

F_SELECDIRECT::F_SELECDIRECT(QWidget* parent)
    : QDialog(parent)
    , fnErrorUnidad(&errorDeUnidad)
    , m_dir(new kvw::ArbolCarpetas(this))
    , m_fra(new QFrame(this))
    , m_crear(new QPushButton(QStringLiteral("Crear Carpeta"), this))
    , m_cancelar(new QPushButton(QStringLiteral("Cancelar"), this))
    , m_aceptar(new QPushButton(QStringLiteral("Seleccionar"), this))
{
    setObjectName(QStringLiteral("F_SELECDIRECT"));
    setWindowTitle(QStringLiteral("Seleccionar directorio"));
    // Above the other windows, as the print module's progress window is not.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_crear->setObjectName(QStringLiteral("CmdCrearCarpeta"));
    m_cancelar->setObjectName(QStringLiteral("CmdCancelar"));
    m_aceptar->setObjectName(QStringLiteral("CmdAceptar"));
    m_aceptar->setDefault(true);
    m_dir->setObjectName(QStringLiteral("Dir"));
    m_fra->setObjectName(QStringLiteral("Fra"));

    m_lbl[0] = new QLabel(QStringLiteral("Unidad o carpeta destino:"), this);
    m_lbl[1] = new QLabel(QStringLiteral("C:\\"), m_fra);
    m_lbl[2] = new QLabel(QStringLiteral("Unidades:"), this);
    for (int i = 0; i < 3; ++i)
        m_lbl[i]->setObjectName(QStringLiteral("Lbl_%1").arg(i));
    // The path in a small font, on one line, within the frame.
    QFont pequena = m_lbl[1]->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    m_lbl[1]->setFont(pequena);
    m_lbl[1]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fra->setFrameShape(QFrame::StyledPanel);
    m_fra->setFixedWidth(330);
    auto* capaFra = new QHBoxLayout(m_fra);
    capaFra->setContentsMargins(6, 4, 6, 4);
    capaFra->addWidget(m_lbl[1]);
    m_lbl[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(m_lbl[0]);
    izquierda->addWidget(m_fra);
    izquierda->addWidget(m_lbl[2]);
    izquierda->addWidget(m_dir, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    botones->addSpacing(16);
    botones->addWidget(m_crear);
    botones->addStretch(1);
    auto* capa = new QHBoxLayout(this);
    capa->addLayout(izquierda, 1);
    capa->addLayout(botones);
    resize(500, 380);

    m_dir->fnLugarNoDisponible = [this](const QString& carpeta) { return unidadNoDisponible(carpeta); };
    connect(m_dir, &kvw::ArbolCarpetas::rutaCambiada, this, [this](const QString& c) { mostrarRuta(c); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] {
        booAceptado = true;
        strPath = strRutaUnidad(m_dir->strRuta());
        accept();
    });
    connect(m_cancelar, &QPushButton::clicked, this, [this] {
        booAceptado = false;
        reject();
    });
    connect(m_crear, &QPushButton::clicked, this, &F_SELECDIRECT::crearCarpeta);
}

bool F_SELECDIRECT::espanol() const
{
    return vb::UCase(strIdioma) == QLatin1String("C");
}

QString F_SELECDIRECT::mensaje(const char* p_codigo) const
{
    return GestorMensajes ? GestorMensajes->strMensaje(QLatin1String(p_codigo), QStringLiteral("MEN"), strIdioma)
                          : QString();
}

void F_SELECDIRECT::showEvent(QShowEvent* event)
{
    if (!m_cargado) {
        m_cargado = true;
        cargar();
    }
    QDialog::showEvent(event);
}

void F_SELECDIRECT::cargar()
{
    vb::Trap trap(QStringLiteral("Form Load"));
    trap.step([&] {
        if (GestorMensajes) {
            setWindowTitle(mensaje("301"));
            m_aceptar->setText(mensaje("302"));
            m_cancelar->setText(mensaje("303"));
        }
    });
    trap.step([&] {
        const bool es = espanol();
        m_lbl[0]->setText(es ? QStringLiteral("Unidad o carpeta destino:") : QStringLiteral("Destinoko unitatea edo karpeta:"));
        m_lbl[2]->setText(es ? QStringLiteral("Unidades") : QStringLiteral("Unitateak"));
        m_crear->setText(es ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"));
    });
    // The drive letters lead the drive list, A: first; a drive whose disk is missing is listed too.
    trap.step([&] {
        const QList<QChar> letras = Unidades.letras();
        for (auto it = letras.crbegin(); it != letras.crend(); ++it)
            m_dir->agregarLugar(QString(*it) + QLatin1Char(':'), Unidades.strCarpeta(*it), true);
    });
    // The opening folder; errors ignored. An empty one leaves the tree on drive C:'s folder.
    try {
        int error = 0;
        const QString local = vb::Trim(strArchivoDefecto).isEmpty()
                                  ? Unidades.strRutaLocal(QStringLiteral("C:"), error)
                                  : Unidades.strRutaLocal(strArchivoDefecto, error);
        if (error == 0)
            m_dir->booAbrir(local);
    } catch (...) {
    }
    mostrarRuta(m_dir->strRuta());
    trap.step([&] {
        const QRect pantalla = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        move(pantalla.center() - rect().center());
    });
}

QString F_SELECDIRECT::strRutaUnidad(const QString& p_strCarpeta) const
{
    QChar mejor;
    qsizetype largo = -1;
    QString resto;
    for (const QChar letra : Unidades.letras()) {
        const QString raiz = QDir::cleanPath(Unidades.strCarpeta(letra));
        const QString conBarra = raiz.endsWith(QLatin1Char('/')) ? raiz : raiz + QLatin1Char('/');
        if ((p_strCarpeta == raiz || p_strCarpeta.startsWith(conBarra)) && raiz.size() > largo) {
            mejor = letra;
            largo = raiz.size();
            resto = p_strCarpeta.mid(conBarra.size());
        }
    }
    if (largo < 0)
        return p_strCarpeta;
    return QString(mejor) + QStringLiteral(":\\") + QString(resto).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString F_SELECDIRECT::strAcortarRuta(const QString& p_strRuta, const QFontMetrics& p_Metricas, int p_intAncho)
{
    const QChar sep = p_strRuta.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    const qsizetype primera = p_strRuta.indexOf(sep);
    if (p_Metricas.horizontalAdvance(p_strRuta) <= p_intAncho || primera < 0)
        return p_strRuta;
    QString cabeza = p_strRuta.left(primera + 1);
    QString resto = p_strRuta.mid(primera + 1);
    QString mostrada = p_strRuta;
    while (p_Metricas.horizontalAdvance(mostrada) > p_intAncho) {
        const qsizetype i = resto.indexOf(sep);
        if (i < 0)
            break;
        cabeza += QStringLiteral("..") + sep;
        resto = resto.mid(i + 1);
        mostrada = cabeza + resto;
    }
    return mostrada;
}

void F_SELECDIRECT::mostrarRuta(const QString& p_strCarpeta)
{
    vb::Trap trap(QStringLiteral("Lbl_Change"));
    trap.step([&] {
        const QString texto = strRutaUnidad(p_strCarpeta);
        strPath = vb::Trim(texto);
        const int ancho = m_fra->width() - m_fra->contentsMargins().left() - m_fra->contentsMargins().right() - 12;
        m_lbl[1]->setText(strAcortarRuta(texto, m_lbl[1]->fontMetrics(), ancho));
        m_lbl[1]->setToolTip(texto);
    });
}

bool F_SELECDIRECT::unidadNoDisponible(const QString& p_strCarpeta)
{
    QString unidad = p_strCarpeta;
    for (const QChar letra : Unidades.letras())
        if (QDir::cleanPath(Unidades.strCarpeta(letra)) == QDir::cleanPath(p_strCarpeta))
            unidad = QString(letra) + QLatin1Char(':');
    const int error = fnErrorUnidad ? fnErrorUnidad(unidad, p_strCarpeta) : 76;
    platform::setBusyPointer(false);
    const char* codigo = error == 61 ? "305" : error == 68 ? "306" : error == 76 ? "307" : nullptr;
    if (!codigo) {
        platform::MsgBox(vb::errorDescription(error), platform::vbInformation, kTituloUnidad);
        return false;
    }
    // Retry tries the drive again; Cancel puts the drive list back on the shown folder's drive.
    return platform::MsgBox(mensaje(codigo) + QStringLiteral(": ") + unidad,
                            platform::vbCritical | platform::vbRetryCancel, kTituloUnidad) == platform::vbRetry;
}

void F_SELECDIRECT::crearCarpeta()
{
    const bool es = espanol();
    const QString nombre = platform::InputBox(
        es ? QStringLiteral("Escriba el nombre de la nueva carpeta") : QStringLiteral("Idatzi karpeta berriaren izena"),
        es ? QStringLiteral("Crear Carpeta") : QStringLiteral("Sortu Karpeta"));
    if (eg41::FuncionesBasicas::booStrVacio(nombre))
        return;
    const QString nueva = m_dir->strRuta() + (m_dir->strRuta().endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + nombre;
    kun::CrearCarpeta(nueva);
    if (!m_dir->booAbrir(nueva))
        platform::MsgBox(vb::errorDescription(vb::errPathNotFound), platform::vbInformation,
                         QStringLiteral("CmdCrearCarpeta_Click"));
    mostrarRuta(m_dir->strRuta());
}

namespace {

class SelectorDestino : public ISelectorDestino {
public:
    explicit SelectorDestino(MapaUnidades unidades) : m_unidades(std::move(unidades)) {}
    bool booMostrar(clsGestorMensajes* p_GestorMensajes, const QString& p_strIdioma, QString& p_strPath) override
    {
        F_SELECDIRECT d(QApplication::activeWindow());
        d.GestorMensajes = p_GestorMensajes;
        d.strIdioma = p_strIdioma;
        d.Unidades = m_unidades;
        d.exec();
        if (d.booAceptado)
            p_strPath = d.strPath;
        return d.booAceptado;
    }

private:
    MapaUnidades m_unidades;
};

} // namespace

std::unique_ptr<ISelectorDestino> crearSelectorDestino(const MapaUnidades& p_Unidades)
{
    return std::make_unique<SelectorDestino>(p_Unidades);
}

} // namespace pm
