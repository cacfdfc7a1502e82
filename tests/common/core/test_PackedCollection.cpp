// A packed collection unpacks to the collection packed: keys as given, order, kinds and values,
// null and empty texts told apart; collections of objects or dates are not packed.
#include "core/Currency.h"
#include "core/PackedCollection.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

using kv::Collection;
using kv::PackedCollection;
using kv::Variant;

// Key, kind number and text of every item, in order.
QStringList describe(const Collection& c)
{
    QStringList out;
    for (int i = 1; i <= c.count(); ++i) {
        const Variant& v = c.item(i);
        QString value;
        switch (v.type()) {
        case kv::VarType::String:
            value = v.toString().isNull() ? QStringLiteral("<null text>") : QLatin1Char('"') + v.toString() + QLatin1Char('"');
            break;
        case kv::VarType::Currency:
            value = QString::number(v.toCurrency().raw());
            break;
        case kv::VarType::Double:
            value = QString::number(v.toDouble(), 'g', 17);
            break;
        case kv::VarType::Integer:
        case kv::VarType::Long:
            value = QString::number(v.toLong());
            break;
        case kv::VarType::Boolean:
            value = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        default:
            break;
        }
        out << c.keyAt(i) + QLatin1Char('|') + QString::number(v.typeNumber()) + QLatin1Char('|') + value;
    }
    return out;
}

TEST(PackedCollection, UnpacksEveryKindOfValueAsPacked)
{
    Collection c;
    c.add(Variant(), QStringLiteral("K_1"));
    c.add(Variant::null(), QStringLiteral("k_2"));
    c.add(std::int16_t(-7), QStringLiteral("K_3"));
    c.add(std::int32_t(2010), QStringLiteral("Nif"));
    c.add(0.1 + 0.2, QStringLiteral("K_5"));
    c.add(kv::Currency::fromRaw(-123456789012LL), QStringLiteral("IMPORTE_OPER"));
    c.add(true, QStringLiteral("K_7"));
    c.add(false, QStringLiteral("K_8"));
    c.add(QString(), QStringLiteral("K_9"));
    c.add(QStringLiteral(""), QStringLiteral("K_10"));
    c.add(QStringLiteral("IBARGOITI ÑANDU S.L."), QStringLiteral("NOMBRE"));
    c.add(QStringLiteral("ORVALIA €"), QStringLiteral("K_12")); // a character above one byte
    c.add(QString(300, QLatin1Char('X')), QStringLiteral("K_13")); // a length of two bytes
    c.add(QStringLiteral("sin clave"));
    PackedCollection::Layouts layouts;
    const auto packed = PackedCollection::pack(c, layouts);
    ASSERT_TRUE(packed);
    EXPECT_EQ(packed->count(), c.count());
    const kv::CollectionPtr back = packed->unpack();
    EXPECT_EQ(describe(*back), describe(c));
    EXPECT_TRUE(back->item(QStringLiteral("K_9")).toString().isNull());
    EXPECT_FALSE(back->item(QStringLiteral("K_10")).toString().isNull());
    // Found by key as the original is (keys compared without regard to case).
    EXPECT_EQ(back->item(QStringLiteral("nif")).toLong(), 2010);
    // A text of 20 one-byte characters takes about its length, not two bytes a character.
    Collection texto;
    texto.add(QStringLiteral("ETXEBARRIA GOIRI ANE"), QStringLiteral("NOMBRE"));
    EXPECT_LE(PackedCollection::pack(texto, layouts)->packedBytes(), 22u);
}

TEST(PackedCollection, CollectionsWithTheSameKeysShareThem)
{
    PackedCollection::Layouts layouts;
    Collection a;
    a.add(QStringLiteral("1"), QStringLiteral("NIF"));
    a.add(QStringLiteral("A"), QStringLiteral("NOMBRE"));
    Collection b;
    b.add(QStringLiteral("2"), QStringLiteral("NIF"));
    b.add(QStringLiteral("B"), QStringLiteral("NOMBRE"));
    Collection otroOrden;
    otroOrden.add(QStringLiteral("C"), QStringLiteral("NOMBRE"));
    otroOrden.add(QStringLiteral("3"), QStringLiteral("NIF"));
    const auto pa = PackedCollection::pack(a, layouts);
    const auto pb = PackedCollection::pack(b, layouts);
    const auto pc = PackedCollection::pack(otroOrden, layouts);
    EXPECT_EQ(describe(*pa->unpack()), describe(a));
    EXPECT_EQ(describe(*pb->unpack()), describe(b));
    EXPECT_EQ(describe(*pc->unpack()), describe(otroOrden));
}

TEST(PackedCollection, CollectionsHeldByItAlonePackWithItOthersAndDatesDoNot)
{
    PackedCollection::Layouts layouts;
    // A party holding its rentals: packed whole, unpacked into new collections alike.
    Collection parte;
    parte.add(QStringLiteral("12345678Z"), QStringLiteral("NIF"));
    {
        auto alquileres = Collection::create();
        auto alquiler = Collection::create();
        alquiler->add(QStringLiteral("CALLE MAYOR"), QStringLiteral("VIA"));
        alquiler->add(kv::Currency::fromRaw(1200000), QStringLiteral("IMPORTE"));
        alquileres->add(alquiler);
        alquileres->add(Collection::create(), QStringLiteral("VACIA"));
        parte.add(alquileres, QStringLiteral("ARRENDAMIENTOS"));
    }
    parte.add(kv::ObjectPtr(), QStringLiteral("NADA"));
    const auto packed = PackedCollection::pack(parte, layouts);
    ASSERT_TRUE(packed);
    const kv::CollectionPtr back = packed->unpack();
    EXPECT_EQ(describe(*back), describe(parte));
    const kv::CollectionPtr alquileres = back->collection(QStringLiteral("ARRENDAMIENTOS"));
    ASSERT_TRUE(alquileres);
    EXPECT_NE(alquileres, parte.collection(QStringLiteral("ARRENDAMIENTOS")));
    EXPECT_EQ(describe(*alquileres), describe(*parte.collection(QStringLiteral("ARRENDAMIENTOS"))));
    EXPECT_EQ(describe(*alquileres->collection(1)), describe(*parte.collection(QStringLiteral("ARRENDAMIENTOS"))->collection(1)));
    EXPECT_FALSE(back->item(QStringLiteral("NADA")).toObject());

    // A collection someone else holds too stays one, and so does its holder.
    Collection compartida;
    const auto otra = Collection::create();
    compartida.add(otra, QStringLiteral("ARRENDAMIENTOS"));
    EXPECT_FALSE(PackedCollection::pack(compartida, layouts));
    // Neither is an object of another kind, nor a date.
    Collection conObjeto;
    conObjeto.add(std::make_shared<kv::Object>(), QStringLiteral("OBJETO"));
    EXPECT_FALSE(PackedCollection::pack(conObjeto, layouts));
    Collection conFecha;
    conFecha.add(QDateTime::fromSecsSinceEpoch(0), QStringLiteral("FECHA"));
    EXPECT_FALSE(PackedCollection::pack(conFecha, layouts));
    Collection vacia;
    const auto nada = PackedCollection::pack(vacia, layouts);
    ASSERT_TRUE(nada);
    EXPECT_EQ(nada->unpack()->count(), 0);
}

} // namespace
