// Data-file records for the print module's benchmarks: a record from its fields by counter, and a
// declared party with varied values (name, tax id, amount) drawn from the run's generator.
#pragma once

#include "RegistroPorContadores.h"
#include "clsProcesadorFicheros.h"

#include <QRandomGenerator>
#include <QString>

#include <initializer_list>
#include <map>
#include <utility>

namespace banco {

inline QString registro(gfic::clsProcesadorFicheros& motor, const char* tipo,
                        std::initializer_list<std::pair<long, QString>> v)
{
    return kvm::strRegistroPorContadores(motor, QString::fromLatin1(tipo), std::map<long, QString>(v.begin(), v.end()));
}

// A declared party of the filer with a random 30-letter name, tax id and amount; adds the amount to
// the filer's total.
inline QString declaradoVariado(gfic::clsProcesadorFicheros& motor, QRandomGenerator& g, const QString& nif,
                                qint64& total)
{
    QString nombre;
    for (int c = 0; c < 30; ++c)
        nombre += QChar(u'A' + static_cast<char16_t>(g.bounded(26)));
    const qint64 importe = 300000 + g.bounded(100000000);
    total += importe;
    return registro(motor, "2", {{201, "2"}, {202, "347"}, {204, "2010"}, {203, nif},
                                 {205, QStringLiteral("%1S").arg(g.bounded(10000000, 99999999))},
                                 {207, nombre}, {208, "D"}, {209, "48"}, {211, "B"},
                                 {212, QString::number(importe)}, {215, "0"}, {216, "0"}, {217, "2010"}});
}

} // namespace banco
