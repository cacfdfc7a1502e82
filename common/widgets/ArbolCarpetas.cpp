// The folder chooser widget: places combo and folder tree.
#include "ArbolCarpetas.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace kvw {

namespace {

// Gives a path one spelling, so that places and the open folder can be compared as plain text.
// Symbolic links are resolved; canonicalFilePath is empty for a path that does not exist, and then
// the absolute path is used.
QString limpia(const QString& ruta)
{
    const QFileInfo fi(ruta);
    const QString c = fi.canonicalFilePath();
    return QDir::cleanPath(c.isEmpty() ? fi.absoluteFilePath() : c);
}

} // namespace

ArbolCarpetas::ArbolCarpetas(QWidget* parent)
    : QWidget(parent)
    , m_unidad(new QComboBox(this))
    , m_carpeta(new QTreeView(this))
    , m_modelo(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("ArbolCarpetas"));
    m_unidad->setObjectName(QStringLiteral("Unidad"));
    m_carpeta->setObjectName(QStringLiteral("Carpeta"));
    m_modelo->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_modelo->setReadOnly(true);
    m_modelo->setRootPath(QDir::rootPath());
    m_carpeta->setModel(m_modelo);
    // Column 0 holds the folder name; the model's further columns (size, type, date) are of no use
    // here.
    for (int c = 1; c < m_modelo->columnCount(); ++c)
        m_carpeta->hideColumn(c);
    m_carpeta->header()->hide();
    m_carpeta->setUniformRowHeights(true);
    m_carpeta->setSelectionMode(QAbstractItemView::SingleSelection);
    m_carpeta->setSortingEnabled(true);
    m_carpeta->sortByColumn(0, Qt::AscendingOrder);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(m_unidad);
    capa->addWidget(m_carpeta, 1);

    const QString casa = QDir::homePath();
    // The item's data carries the cleaned path, and the caption is display only: findData,
    // lugarElegido and situarLugar all work on the data.
    m_unidad->addItem(tr("Carpeta personal") + QStringLiteral(" (") + casa + QLatin1Char(')'), limpia(casa));
    m_unidad->addItem(QDir::rootPath(), QDir::rootPath());
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const QString raiz = limpia(v.rootPath());
        // A volume mounted on a folder already offered would otherwise appear twice.
        if (!v.isValid() || !v.isReady() || raiz == QDir::rootPath() || m_unidad->findData(raiz) >= 0)
            continue;
        // Only volumes a user keeps files on: skip the system's virtual file systems.
        const QByteArray tipo = v.fileSystemType();
        if (tipo == "proc" || tipo == "sysfs" || tipo == "tmpfs" || tipo == "devtmpfs" || tipo == "overlay"
            || tipo.startsWith("cgroup") || raiz.startsWith(QStringLiteral("/proc")) || raiz.startsWith(QStringLiteral("/sys"))
            || raiz.startsWith(QStringLiteral("/dev")) || raiz.startsWith(QStringLiteral("/run")))
            continue;
        m_unidad->addItem(v.displayName() == raiz ? raiz : v.displayName() + QStringLiteral(" (") + raiz + QLatin1Char(')'),
            raiz);
    }

    // Folders load in the background: once the open folder's parent is read, bring it into view.
    connect(m_modelo, &QFileSystemModel::directoryLoaded, this, [this](const QString& carpeta) {
        // With "/home/x/docs" open, the reading of "/home/x" gives the row its final position, and
        // the reading of the folder itself adds its children.
        if (QFileInfo(m_ruta).absolutePath() == carpeta || m_ruta == carpeta)
            m_carpeta->scrollTo(m_carpeta->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
    // activated comes from a choice by the user, not from setCurrentIndex, so situarLugar does not
    // lead back into lugarElegido.
    connect(m_unidad, &QComboBox::activated, this, &ArbolCarpetas::lugarElegido);
    connect(m_carpeta, &QTreeView::clicked, this, &ArbolCarpetas::carpetaElegida);
    // A double click can deliver both signals; the second booAbrir finds the same path and emits
    // nothing.
    connect(m_carpeta, &QTreeView::activated, this, &ArbolCarpetas::carpetaElegida);
    booAbrir(QDir::homePath());
}

void ArbolCarpetas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Laid out only now: bring the open folder into view.
    m_carpeta->scrollTo(m_carpeta->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void ArbolCarpetas::agregarLugar(const QString& p_strTexto, const QString& p_strRuta, bool p_booAunqueFalte)
{
    if (p_strRuta.trimmed().isEmpty() || (!p_booAunqueFalte && !QFileInfo(p_strRuta).isDir()))
        return;
    const QString ruta = limpia(p_strRuta);
    const int i = m_unidad->findData(ruta);
    // The old entry goes first, so a path stays unique in the combo. Removing and inserting can
    // shift the current item, which situarLugar then sets again.
    if (i >= 0)
        m_unidad->removeItem(i);
    m_unidad->insertItem(0, p_strTexto + QStringLiteral(" (") + ruta + QLatin1Char(')'), ruta);
    situarLugar();
}

bool ArbolCarpetas::booAbrir(const QString& p_strRuta)
{
    if (p_strRuta.trimmed().isEmpty() || !QFileInfo(p_strRuta).isDir())
        return false;
    const QString ruta = limpia(p_strRuta);
    const QModelIndex i = m_modelo->index(ruta);
    // Both refusals come before the first change, which is what leaves tree, combo and m_ruta
    // untouched on false.
    if (!i.isValid())
        return false;
    m_carpeta->setCurrentIndex(i);
    m_carpeta->expand(i);
    m_carpeta->scrollTo(i, QAbstractItemView::PositionAtCenter);
    // Compared before m_ruta is overwritten. The signal goes out last, so a listener finds tree,
    // combo and strRuta() already in agreement.
    const bool cambia = ruta != m_ruta;
    m_ruta = ruta;
    situarLugar();
    if (cambia)
        emit rutaCambiada(m_ruta);
    return true;
}

void ArbolCarpetas::lugarElegido(int p_intIndice)
{
    const QString ruta = m_unidad->itemData(p_intIndice).toString();
    // A place that cannot be opened leaves the tree as it was and the combo on the open folder.
    while (!booAbrir(ruta)) {
        // Each true answer leads to one more attempt, so the loop ends when the folder opens or
        // the callback declines.
        if (!fnLugarNoDisponible || !fnLugarNoDisponible(ruta)) {
            // The user's choice has already moved the combo, although the open folder is still the
            // old one.
            situarLugar();
            return;
        }
    }
}

void ArbolCarpetas::carpetaElegida(const QModelIndex& p_indice)
{
    if (p_indice.isValid())
        booAbrir(m_modelo->filePath(p_indice));
}

void ArbolCarpetas::situarLugar()
{
    // The place holding the open folder, the one with the longest path.
    int mejor = -1;
    // With "/home/x/docs" open and the places "/" and "/home/x", both hold it; the second wins
    // with length 7 against 1.
    qsizetype largo = -1;
    for (int i = 0; i < m_unidad->count(); ++i) {
        const QString lugar = m_unidad->itemData(i).toString();
        // The added "/" stops "/home/xy" from counting as inside "/home/x"; the root already ends
        // in one.
        const bool dentro = m_ruta == lugar
                            || m_ruta.startsWith(lugar.endsWith(QLatin1Char('/')) ? lugar : lugar + QLatin1Char('/'));
        if (dentro && lugar.size() > largo) {
            mejor = i;
            largo = lugar.size();
        }
    }
    // Code listening to the combo's index should not take this adjustment for a choice. With no
    // matching place, -1 leaves the combo without a current item.
    const QSignalBlocker bloqueo(m_unidad);
    m_unidad->setCurrentIndex(mejor);
}

} // namespace kvw
