// The toolkit's texts in Spanish or Basque.
#include "TraduccionesToolkit.h"

#include "AnchoColumnas.h"

#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>
#include <cstring>

namespace kvw {

namespace {

struct Texto {
    const char* contexto;
    const char* fuente;
    const char* euskera;
};

// The toolkit's texts of the dialogs the program shows, in Basque.
constexpr Texto kEuskera[] = {
    { "QFileDialog", "Look in:", "Begiratu hemen:" },
    { "QFileDialog", "File &name:", "Fitxategi-i&zena:" },
    { "QFileDialog", "Files of type:", "Fitxategi mota:" },
    { "QFileDialog", "Back", "Atzera" },
    { "QFileDialog", "Forward", "Aurrera" },
    { "QFileDialog", "Parent Directory", "Goiko karpeta" },
    { "QFileDialog", "Create New Folder", "Sortu karpeta berria" },
    { "QFileDialog", "Create a New Folder", "Sortu karpeta berri bat" },
    { "QFileDialog", "List View", "Zerrenda-ikuspegia" },
    { "QFileDialog", "Detail View", "Xehetasun-ikuspegia" },
    { "QFileDialog", "Change to list view mode", "Aldatu zerrenda-ikuspegira" },
    { "QFileDialog", "Change to detail view mode", "Aldatu xehetasun-ikuspegira" },
    { "QFileDialog", "Go back", "Joan atzera" },
    { "QFileDialog", "Go forward", "Joan aurrera" },
    { "QFileDialog", "Go to the parent directory", "Joan goiko karpetara" },
    { "QFileDialog", "List of places and bookmarks", "Lekuen eta laster-marken zerrenda" },
    { "QFileDialog", "Sidebar", "Alboko barra" },
    { "QFileDialog", "Files", "Fitxategiak" },
    { "QFileDialog", "&Open", "&Ireki" },
    { "QFileDialog", "&Save", "&Gorde" },
    { "QFileDialog", "Open", "Ireki" },
    { "QFileDialog", "Save As", "Gorde honela" },
    { "QFileDialog", "All Files (*)", "Fitxategi guztiak (*)" },
    { "QFileDialog", "&New Folder", "Karpeta &berria" },
    { "QFileDialog", "New Folder", "Karpeta berria" },
    { "QFileDialog", "&Rename", "&Aldatu izena" },
    { "QFileDialog", "&Delete", "&Ezabatu" },
    { "QFileDialog", "Show &hidden files", "Erakutsi fitxategi &ezkutuak" },
    { "QFileDialog", "Directory:", "Karpeta:" },
    { "QFileDialog", "&Choose", "&Aukeratu" },
    { "QFileDialog", "Find Directory", "Bilatu karpeta" },
    { "QFileSystemModel", "Name", "Izena" },
    { "QFileSystemModel", "Size", "Tamaina" },
    { "QFileSystemModel", "Type", "Mota" },
    { "QFileSystemModel", "Date Modified", "Aldatze-data" },
    { "QFileSystemModel", "Computer", "Ordenagailua" },
    { "QFileSystemModel", "My Computer", "Ordenagailua" },
    { "QAbstractFileIconProvider", "Drive", "Unitatea" },
    { "QAbstractFileIconProvider", "Folder", "Karpeta" },
    { "QAbstractFileIconProvider", "File", "Fitxategia" },
    { "QPlatformTheme", "OK", "Onartu" },
    { "QPlatformTheme", "Cancel", "Utzi" },
    { "QPlatformTheme", "Open", "Ireki" },
    { "QPlatformTheme", "Save", "Gorde" },
    { "QPlatformTheme", "Close", "Itxi" },
    { "QPlatformTheme", "&Yes", "&Bai" },
    { "QPlatformTheme", "&No", "&Ez" },
    { "QPlatformTheme", "Apply", "Aplikatu" },
    { "QPlatformTheme", "Help", "Laguntza" },
    { "QPlatformTheme", "Discard", "Baztertu" },
    { "QPlatformTheme", "Retry", "Saiatu berriro" },
    { "QPlatformTheme", "Abort", "Eten" },
    { "QPrintDialog", "Print", "Inprimatu" },
    { "QPrintDialog", "&Print", "&Inprimatu" },
    { "QPrintDialog", "&Options >>", "&Aukerak >>" },
    { "QPrintDialog", "&Options <<", "&Aukerak <<" },
    { "QPrintDialog", "All Pages", "Orri guztiak" },
    { "QPrintDialog", "Odd Pages", "Orri bakoitiak" },
    { "QPrintDialog", "Even Pages", "Orri bikoitiak" },
    { "QPrintDialog", "Print to File (PDF)", "Inprimatu fitxategira (PDF)" },
    { "QPrintDialog", "Local file", "Fitxategi lokala" },
    { "QPrintDialog", "Write PDF file", "Idatzi PDF fitxategia" },
    { "QPrintWidget", "Printer", "Inprimagailua" },
    { "QPrintWidget", "&Name:", "&Izena:" },
    { "QPrintWidget", "P&roperties", "&Propietateak" },
    { "QPrintWidget", "Location:", "Kokapena:" },
    { "QPrintWidget", "Preview", "Aurrebista" },
    { "QPrintWidget", "Type:", "Mota:" },
    { "QPrintWidget", "Output &file:", "Irteerako &fitxategia:" },
    { "QPrintSettingsOutput", "Copies", "Kopiak" },
    { "QPrintSettingsOutput", "Copies:", "Kopiak:" },
    { "QPrintSettingsOutput", "Collate", "Ordenatu" },
    { "QPrintSettingsOutput", "Reverse", "Alderantziz" },
    { "QPrintSettingsOutput", "Options", "Aukerak" },
    { "QPrintSettingsOutput", "Color Mode", "Kolore modua" },
    { "QPrintSettingsOutput", "Color", "Koloretan" },
    { "QPrintSettingsOutput", "Grayscale", "Gris-eskalan" },
    { "QPrintSettingsOutput", "Double Sided Printing", "Bi aldeetan inprimatzea" },
    { "QPrintSettingsOutput", "Off", "Ez" },
    { "QPrintSettingsOutput", "Long side binding", "Alde luzetik koadernatuta" },
    { "QPrintSettingsOutput", "Short side binding", "Alde laburretik koadernatuta" },
    { "QPrintSettingsOutput", "Print range", "Inprimatzeko tartea" },
    { "QPrintSettingsOutput", "Print all", "Inprimatu dena" },
    { "QPrintSettingsOutput", "Pages from", "Orriak, hemendik" },
    { "QPrintSettingsOutput", "to", "hona" },
    { "QPrintSettingsOutput", "Pages", "Orriak" },
    { "QPrintSettingsOutput", "Current Page", "Uneko orria" },
    { "QPrintSettingsOutput", "Selection", "Hautapena" },
    { "QPrintSettingsOutput", "Page Set:", "Orri multzoa:" },
    { "QPrintSettingsOutput", "Output Settings", "Irteerako ezarpenak" },
    { "QLineEdit", "&Undo", "&Desegin" },
    { "QLineEdit", "&Redo", "&Berregin" },
    { "QLineEdit", "Cu&t", "&Ebaki" },
    { "QLineEdit", "&Copy", "&Kopiatu" },
    { "QLineEdit", "&Paste", "&Itsatsi" },
    { "QLineEdit", "Delete", "Ezabatu" },
    { "QLineEdit", "Select All", "Hautatu dena" },
    { "QWidgetTextControl", "&Undo", "&Desegin" },
    { "QWidgetTextControl", "&Redo", "&Berregin" },
    { "QWidgetTextControl", "Cu&t", "&Ebaki" },
    { "QWidgetTextControl", "&Copy", "&Kopiatu" },
    { "QWidgetTextControl", "&Paste", "&Itsatsi" },
    { "QWidgetTextControl", "Delete", "Ezabatu" },
    { "QWidgetTextControl", "Select All", "Hautatu dena" },
    { "QWidgetTextControl", "Copy &Link Location", "Kopiatu &estekaren helbidea" },
};

const QHash<QString, QString>& tablaEuskera()
{
    static const QHash<QString, QString> tabla = [] {
        QHash<QString, QString> t;
        for (const Texto& x : kEuskera)
            t.insert(QString::fromLatin1(x.contexto) + QLatin1Char('\n') + QString::fromLatin1(x.fuente),
                QString::fromUtf8(x.euskera));
        return t;
    }();
    return tabla;
}

// Spanish from the toolkit's translations; Basque from the table, Spanish where it has none.
class TraductorToolkit final : public QTranslator {
public:
    bool cargar()
    {
        const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        return m_castellano.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
            QStringLiteral("_"), carpeta);
    }
    QString translate(const char* contexto, const char* fuente, const char* desambiguacion, int n) const override
    {
        if (platform::messageBoxLanguage() == QLatin1String("E")) {
            const QString eus = strTextoToolkitEuskera(contexto, fuente);
            if (!eus.isEmpty())
                return eus;
        }
        const QString castellano = m_castellano.translate(contexto, fuente, desambiguacion, n);
        // The toolkit names the file types "Folder", "File" and "Drive" in a context its Spanish
        // translations lack; they hold the same words under the file dialog's.
        if (castellano.isEmpty() && contexto && std::strcmp(contexto, "QAbstractFileIconProvider") == 0)
            return m_castellano.translate("QFileDialog", fuente, nullptr, n);
        return castellano;
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator m_castellano;
};

// The file dialog's model writes its dates in the system's locale, which a program that
// speaks Spanish or Basque on an English desktop does not follow: they are written again in the
// program's (QLocale's default, set with the language).
class FechasDelIdioma final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int rol) const override
    {
        if (rol == Qt::DisplayRole && indice.column() == kColumnaFecha)
            if (const auto* modelo = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(modelo->lastModified(mapToSource(indice)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, rol);
    }

private:
    static constexpr int kColumnaFecha = 3;
};

// Gives every file dialog of the toolkit's own the dates above when it shows (it is polished
// while it is made, before the caller chooses the toolkit's dialog over the desktop's).
class DialogosDeFicheros final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* dialogo = qobject_cast<QFileDialog*>(objeto);
                dialogo && dialogo->testOption(QFileDialog::DontUseNativeDialog)) {
                if (!dialogo->proxyModel())
                    dialogo->setProxyModel(new FechasDelIdioma(dialogo));
                // Its detail view's headings ("Última modificación") are wider in Spanish and
                // Basque than the widths the toolkit gives them for English.
                if (auto* detalle = dialogo->findChild<QTreeView*>(QStringLiteral("treeView")))
                    AmpliarColumnasAlTitulo(*detalle->header());
            }
        return false;
    }
};

} // namespace

void AplicarIdiomaPrograma(const QString& p_strIdioma)
{
    platform::setMessageBoxLanguage(p_strIdioma);
    const bool euskera = platform::messageBoxLanguage() == QLatin1String("E");
    QLocale::setDefault(euskera ? QLocale(QLocale::Basque, QLocale::Spain) : QLocale(QLocale::Spanish, QLocale::Spain));
}

QString strTextoToolkitEuskera(const char* p_contexto, const char* p_texto)
{
    if (!p_contexto || !p_texto)
        return {};
    return tablaEuskera().value(
        QString::fromLatin1(p_contexto) + QLatin1Char('\n') + QString::fromLatin1(p_texto));
}

bool InstalarTraduccionesToolkit(QCoreApplication& app)
{
    const QString nombre = QStringLiteral("TraductorToolkit");
    // Installed once per application; a second call only loads the Spanish texts again.
    auto* traductor = static_cast<TraductorToolkit*>(app.findChild<QTranslator*>(nombre, Qt::FindDirectChildrenOnly));
    if (!traductor) {
        traductor = new TraductorToolkit;
        traductor->setObjectName(nombre);
        traductor->setParent(&app);
    }
    const bool castellano = traductor->cargar();
    QCoreApplication::installTranslator(traductor);
    const QString filtro = QStringLiteral("DialogosDeFicheros");
    if (!app.findChild<QObject*>(filtro, Qt::FindDirectChildrenOnly)) {
        auto* dialogos = new DialogosDeFicheros(&app);
        dialogos->setObjectName(filtro);
        app.installEventFilter(dialogos);
    }
    return castellano;
}

} // namespace kvw
