// The run's set of distinct tax ids answers as QSet<QString> does, with and without room made
// beforehand and across its growth.
#include "TextosVistos.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace filingdriver {
namespace {

// Inserts every text into both sets and checks each answer and the count as it goes.
void compararConQSet(const QStringList& textos, std::size_t reserva)
{
    tercio::TextosVistos vistos;
    if (reserva > 0)
        vistos.reservar(reserva);
    QSet<QString> referencia;
    for (const QString& t : textos) {
        const qsizetype antes = referencia.size();
        referencia.insert(t);
        const bool nuevo = vistos.insertar(t);
        EXPECT_EQ(nuevo, referencia.size() != antes) << qPrintable(t);
        EXPECT_EQ(vistos.cantidad(), static_cast<std::size_t>(referencia.size()));
    }
}

TEST(TextosVistos, AnswersAsQSetForTextsOfEveryKind)
{
    const QStringList textos { QString(), QStringLiteral(""), QStringLiteral("A48765432"), QStringLiteral("a48765432"),
        QStringLiteral("A48765432"), QStringLiteral(" A48765432"), QStringLiteral("A48765432 "),
        QStringLiteral("Ñ1234567"), QStringLiteral("ñ1234567"), QStringLiteral("Ñ1234567"),
        QString(QChar(0)), QStringLiteral("X0000000T"), QStringLiteral("X0000000T") };
    compararConQSet(textos, 0);
    compararConQSet(textos, textos.size());
}

TEST(TextosVistos, KeepsEveryTextThroughItsGrowth)
{
    // Many texts, each repeated later, more than the room made: the table grows several times.
    QStringList textos;
    for (int i = 0; i < 5000; ++i)
        textos << QString::number(10000000 + i * 7) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[i % 23]);
    for (int i = 0; i < 5000; i += 3)
        textos << textos.at(i);
    compararConQSet(textos, 0);
    compararConQSet(textos, 100);
    compararConQSet(textos, 5000);
}

} // namespace
} // namespace filingdriver
