#include "KUN_STR.h"

#include "KUN_COL.h"
#include "core/Error.h"
#include "core/vb.h"

namespace kun {

namespace {
const QString kModule = QStringLiteral("Funciones generales de cadenas de caracteres");
}

bool DividirCadena(const QString& text, QString separator, QString& first, QString& rest, bool trim)
{
    bool result = false;
    vb::Trap trap(kModule + QStringLiteral(":DividirCadena"));
    trap.step([&] {
        if (separator.isEmpty())
            separator = QStringLiteral("|");
        else if (separator.size() > 1)
            separator = separator.left(1);
        const int c = vb::InStr(1, text, separator);
        if (c == 0) {
            if (text.isEmpty()) {
                first.clear();
                rest.clear();
                result = false;
            } else {
                first = text;
                rest.clear();
                result = true;
            }
        } else {
            first = text.left(c - 1);
            rest = text.mid(c);
            result = true;
        }
        if (trim) {
            first = vb::Trim(first);
            rest = vb::Trim(rest);
        }
    });
    return result;
}

void DescomponerCadena(const QString& text, const QString& separator, kv::Collection* parts,
                       int minimumCount, bool trim, bool keyed)
{
    vb::Trap trap(kModule + QStringLiteral(":DescomponerCadena"));
    trap.step([&] { VaciarColeccion(parts); });
    QString rest = text;
    QString part;
    while (DividirCadena(rest, separator, part, rest)) {
        if (trim) {
            part = vb::Trim(part);
            rest = vb::Trim(rest);
        }
        trap.step([&] {
            if (!parts)
                throw vb::Error(vb::errObjectNotSet);
            if (keyed)
                parts->add(part, part);
            else
                parts->add(part);
        });
    }
    while (trap.ok() && parts && parts->count() < minimumCount) {
        trap.step([&] {
            if (keyed)
                parts->add(QString(), QString());
            else
                parts->add(QString());
        });
    }
}

} // namespace kun
