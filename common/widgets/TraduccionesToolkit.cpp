// The toolkit's texts in Spanish or Basque.
#include "TraduccionesToolkit.h"

#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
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
    { "QFileDialog", "File &name:", "Fitxategi-&izena:" },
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
        return m_castellano.translate(contexto, fuente, desambiguacion, n);
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator m_castellano;
};

} // namespace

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
    return castellano;
}

} // namespace kvw
