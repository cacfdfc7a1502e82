// Heap sort of list rows: amounts as numbers in either decimal convention, texts by codes.
#include "TestSupport.h"
#include "clsOrdenacion.h"

#include <gtest/gtest.h>

namespace {

// Rows of one value each (column 1), with a second column that remembers the start position.
kv::CollectionPtr filas(const QStringList& valores)
{
    // Both values of a row are added without a key, so columns are reached by position, counted
    // from 1.
    auto c = kv::Collection::create();
    for (int i = 0; i < valores.size(); ++i) {
        auto f = kv::Collection::create();
        f->add(valores[i]);
        f->add(QString::number(i));
        // The keys K0, K1 and so on follow the start order and count from 0, while rows are read
        // by position from 1.
        c->add(kv::Variant(f), QStringLiteral("K") + QString::number(i));
    }
    return c;
}

QStringList columna(const kv::Collection& c)
{
    QStringList out;
    for (int i = 1; i <= c.count(); ++i)
        out.append(c.collection(i)->text(1));
    return out;
}

TEST(clsOrdenacion, OrdenaImportesComoNumerosYTextosPorCodigos)
{
    // Amounts compare by value: "1.000" counts as 1 and so stands before "250,5", and an empty
    // amount is the lowest, first when ascending and last when descending. The other types compare
    // as texts: "10" comes before "9", and "B" before "a".
    struct Caso {
        const char* nombre;
        QStringList valores;
        QString tipo;
        bool descendente;
        QStringList esperado;
    } casos[] = {
        { "importes ascendentes", { "1.000", "250,5", "" }, "IMPORTE", false, { "", "1.000", "250,5" } },
        { "importes descendentes", { "1.000", "", "250,5" }, "IMP", true, { "250,5", "1.000", "" } },
        { "textos con mayusculas", { "b", "B", "a" }, "STR", false, { "B", "a", "b" } },
        { "cifras como texto", { "9", "10" }, "NUM", false, { "10", "9" } },
        { "textos descendentes", { "ab", "a", "b" }, "STR", true, { "b", "ab", "a" } },
        { "una fila", { "x" }, "STR", false, { "x" } },
        { "vacia", {}, "STR", false, {} },
        { "muchas", { "5", "3", "9", "1", "7", "2", "8", "6", "4" }, "IMPORTE", false,
            { "1", "2", "3", "4", "5", "6", "7", "8", "9" } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const kv::CollectionPtr col = filas(c.valores);
        gcs::clsOrdenacion().Ordenar(*col, c.tipo, 1, c.descendente);
        EXPECT_EQ(columna(*col), c.esperado);
        // A message box here would mean that the sort reported a problem, even if the order came
        // out right.
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
}

TEST(clsOrdenacion, LasFilasMovidasPierdenSuClaveYUnaColumnaQueFaltaSeAvisa)
{
    const kv::CollectionPtr col = filas({ "b", "a" });
    gcs::clsOrdenacion().Ordenar(*col, QStringLiteral("STR"), 1, false);
    EXPECT_EQ(columna(*col), (QStringList { "a", "b" }));
    // K0 was the key of "b", which the sort moved to second place.
    EXPECT_FALSE(col->contains(QStringLiteral("K0")));

    // The rows have two columns, so column 5 does not exist: the call must show a box and return,
    // not throw.
    gcs::clsOrdenacion().Ordenar(*col, QStringLiteral("STR"), 5, false);
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("Método de ordenación del montículo:Criba"));
}

} // namespace
