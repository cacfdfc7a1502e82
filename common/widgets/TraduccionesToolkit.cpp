// The toolkit's texts in Spanish or Basque.
#include "TraduccionesToolkit.h"

#include "AnchoColumnas.h"

#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>
#include <cstring>

namespace kvw {

namespace {

// The program's Basque catalogue of the toolkit's texts, built into the program
// (traducciones/toolkit_eu.ts).
bool CargarEuskera(QTranslator& p_catalogo)
{
    return p_catalogo.load(QLocale(QLocale::Basque, QLocale::Spain), QStringLiteral("toolkit"), QStringLiteral("_"),
        QStringLiteral(":/i18n"));
}

// The toolkit's Spanish catalogue, as Debian installs it.
bool CargarCastellano(QTranslator& p_catalogo)
{
    return p_catalogo.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Spanish from the toolkit's catalogue; Basque from the program's, Spanish where it has none.
class TraductorToolkit final : public QTranslator {
public:
    bool cargar()
    {
        (void)CargarEuskera(m_euskera);
        return CargarCastellano(m_castellano);
    }
    QString translate(const char* contexto, const char* fuente, const char* desambiguacion, int n) const override
    {
        if (platform::messageBoxLanguage() == QLatin1String("E")) {
            const QString eus = m_euskera.translate(contexto, fuente, desambiguacion, n);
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
    QTranslator m_euskera;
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

bool InstalarTraduccionesToolkit(QCoreApplication& app)
{
    const QString nombre = QStringLiteral("TraductorToolkit");
    // Installed once per application; a second call only loads the catalogues again.
    auto* traductor = static_cast<TraductorToolkit*>(app.findChild<QTranslator*>(nombre, Qt::FindDirectChildrenOnly));
    if (!traductor) {
        traductor = new TraductorToolkit;
        traductor->setObjectName(nombre);
        traductor->setParent(&app);
    }
    const bool castellano = traductor->cargar();
    // Taken out first: the application would otherwise hold it twice, and a removal would leave
    // it working.
    QCoreApplication::removeTranslator(traductor);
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
