// Backup copies made by hand for tests, in the program's layout (head line, one line per member,
// the members' DCL streams back to back) and without the digest trailer, as copies were written
// before it.
#pragma once

#include "PkwareDcl.h"
#include "clsGestorCopiaSeguridad.h"
#include "core/cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace kvtest {

// A member of a copy made by hand: its place, its expanded bytes and, when not -1, the size its
// line declares in their stead.
struct MiembroCopia {
    QString strSubRuta, strNombre;
    QByteArray datos;
    qint64 declarado = -1;
};

// The bytes of a copy of the members under the key.
inline QByteArray copiaHecha(const QList<MiembroCopia>& miembros, const QString& clave = QStringLiteral("COP_347_2010"))
{
    auto campo = gcs::clsGestorCopiaSeguridad::strAjustarCampo;
    QString texto = campo(QString::number(120 + 65 * miembros.size()), 10) + campo(clave, 40)
                    + QString(62, QLatin1Char(' ')) + campo(QString::number(miembros.size()), 6) + QStringLiteral("\r\n");
    QByteArray datos;
    for (const MiembroCopia& m : miembros) {
        QByteArray c;
        EXPECT_EQ(gdll::dcl::implodeBytes(m.datos, c, 1, 4096), gdll::dcl::Ok);
        texto += campo(m.strSubRuta, 30) + campo(m.strNombre, 15) + campo(QString::number(c.size()), 9)
                 + campo(QString::number(m.declarado < 0 ? m.datos.size() : m.declarado), 9) + QStringLiteral("\r\n");
        datos += c;
    }
    return cp1252::encode(texto) + datos;
}

} // namespace kvtest
