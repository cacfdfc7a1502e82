// The toolkit's texts in Spanish or Basque.
#include "TraduccionesToolkit.h"

#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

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
        return m_castellano.translate(contexto, fuente, desambiguacion, n);
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator m_castellano;
    QTranslator m_euskera;
};

} // namespace

QString strTextoToolkitEuskera(const char* p_contexto, const char* p_texto)
{
    if (!p_contexto || !p_texto)
        return {};
    static const std::unique_ptr<QTranslator> catalogo = [] {
        auto t = std::make_unique<QTranslator>();
        (void)CargarEuskera(*t);
        return t;
    }();
    return catalogo->translate(p_contexto, p_texto);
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
    return castellano;
}

} // namespace kvw
