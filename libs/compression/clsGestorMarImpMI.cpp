// The import-marks file: the identifiers of records that came in by import.
#include "clsGestorMarImpMI.h"

#include "IniFile.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>

namespace gdll {

// Reads a text file with one identifier per line into a keyed collection and answers membership
// tests against it. Loading adds each line through AgregarIdentificador, and booMarcado trims and
// upper-cases its argument the same way, so a lookup matches whatever the case or outer spaces.
clsGestorMarImpMI::clsGestorMarImpMI() : m_colMarcas(kv::Collection::create()) {}

bool clsGestorMarImpMI::booCargarFicheroMarcas(const QString& p_strFicheroParametros)
{
    QString ruta;
    {
        vb::Trap lectura(QString{}, platform::vbOKOnly);
        lectura.step([&] {
            // Assigned only when the whole read succeeds; otherwise ruta stays empty and counts as
            // no marks file.
            ruta = vb::Trim(kun::IniFile(p_strFicheroParametros)
                                .value(QStringLiteral("ZEL"), QStringLiteral("FicheroMarcasImportacion"), {}, 256));
        });
    }

    // Replaced before the path is tested, so earlier marks are gone even when the new file cannot
    // be opened.
    m_colMarcas = kv::Collection::create();
    if (ruta.isEmpty())
        return true;

    vb::Trap trap(QStringLiteral("booCargarFicheroMarcas"));
    QFile fichero(kun::strRutaLocal(ruta));
    if (!fichero.open(QIODevice::ReadOnly)) {
        platform::MsgBox(QStringLiteral("No se puede acceder al fichero '") + ruta + QStringLiteral("'."),
                         platform::vbInformation);
        return false;
    }
    trap.step([&] {
        while (!fichero.atEnd()) {
            const QByteArray linea = fichero.readLine();
            // A blank line still carries its line feed, so an empty result with an error set means
            // a failed read.
            if (linea.isEmpty() && fichero.error() != QFileDevice::NoError)
                throw vb::Error(vb::errIo);
            // The line "ab1" plus CR LF is stored as "AB1".
            AgregarIdentificador(cp1252::decode(linea).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
        }
    });
    fichero.close();
    return trap.ok();
}

bool clsGestorMarImpMI::booMarcado(const QString& p_strID) const
{
    const QString id = vb::Trim(vb::UCase(p_strID));
    return !id.isEmpty() && m_colMarcas->contains(id);
}

void clsGestorMarImpMI::AgregarIdentificador(const QString& p_strID)
{
    const QString id = vb::Trim(vb::UCase(p_strID));
    if (id.isEmpty() || m_colMarcas->contains(id))
        return;
    m_colMarcas->add(kv::Variant(id), id);
}

} // namespace gdll
