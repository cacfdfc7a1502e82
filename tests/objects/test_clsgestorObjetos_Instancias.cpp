// Object instances: defaults, typed reads and writes, empty test, counters, lists, dump and copies.
#include "ObjectsFixture.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using gobj::clsgestorObjetos;

namespace {

// Gives the keys in their present order and with the case they were stored in, so one comparison
// shows additions, losses, moves and renames. Positions start at 1, and an item without a key
// gives an empty text.
QStringList keys(const kv::Collection& c)
{
    QStringList result;
    for (int i = 1; i <= c.count(); ++i)
        result << c.keyAt(i);
    return result;
}

// Makes an instance with its defaults. The check is not fatal, because a function that returns a
// value cannot use ASSERT; after a failure the collection is handed back as it is.
kv::CollectionPtr nuevo(clsgestorObjetos& g, const QString& objeto)
{
    auto instancia = kv::Collection::create();
    EXPECT_TRUE(g.booCrearObjeto(objeto, instancia));
    return instancia;
}

// The object used by most tests here: A (LNG, 5), B (CUR, 0), C (BOO, true), D (STR, "abc"), E
// (12) and F (-0.01).
const QString kDefectos = QStringLiteral("DEFECTOS");

} // namespace

// Creation empties the given collection and adds one item per property, in definition order and
// under its name, with the kind that the memory type asks for.
TEST(Instancias, NewInstanceHoldsTheDefaults)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = kv::Collection::create();
    // An item foreign to the object, to show that it is gone afterwards.
    i->add(QStringLiteral("viejo"), QStringLiteral("VIEJO"));
    ASSERT_TRUE(g.booCrearObjeto(kDefectos, i));
    EXPECT_EQ(keys(*i), (QStringList{"A", "B", "C", "D", "E", "F"}));
    EXPECT_TRUE(i->item(QStringLiteral("A")) == std::int32_t(5));
    EXPECT_TRUE(i->item(QStringLiteral("B")) == kv::Currency());
    EXPECT_TRUE(i->item(QStringLiteral("C")) == true);
    EXPECT_TRUE(i->item(QStringLiteral("D")) == QStringLiteral("abc"));
    EXPECT_TRUE(i->item(QStringLiteral("E")) == std::int32_t(12)); // memory type "lng": trimmed, upper-cased
    // The default is stored already rounded to the property's decimals; raw -100 is -0.01.
    EXPECT_TRUE(i->item(QStringLiteral("F")) == kv::Currency::fromRaw(-100));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The two faults are treated differently. An unknown memory type costs just that property and the
// answer stays true; an unknown object makes the creation fail.
TEST(Instancias, CreationFailures)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // A property of an unknown memory type gets no item; the creation still succeeds.
    auto raro = kv::Collection::create();
    EXPECT_TRUE(g.booCrearObjeto(QStringLiteral("RARO"), raro));
    // Only X is there, so code that reads an instance cannot count on an item for every property
    // of the definition.
    EXPECT_EQ(keys(*raro), QStringList{"X"});
    EXPECT_EQ(objtest::boxLines(), QStringList{"Crear Objeto|Propiedad de tipo desconocido 'DBL'"});

    kvtest::boxes().clear();
    auto i = kv::Collection::create();
    i->add(1, QStringLiteral("Z"));
    EXPECT_FALSE(g.booCrearObjeto(QStringLiteral("NINGUNO"), i));
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Crear Objeto|") + vb::errorDescription(5)});
    // The old item survives: for an unknown object the collection is not emptied, whereas
    // booCopiarObjeto does empty its destination in that case.
    EXPECT_EQ(i->count(), 1);
}

// RecuperarValor writes into the caller's variable only if that variable already holds the kind of
// the property. Callers must therefore give it a value of the right type before the call.
TEST(Instancias, TypedReadChecksTheVariable)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = nuevo(g, kDefectos);

    // A is a LNG property, so a text variable is refused: the box names the property as it was
    // asked, in lower case, and the text stays.
    kv::Variant texto = QStringLiteral("sin tocar");
    EXPECT_FALSE(g.RecuperarValor(kDefectos, QStringLiteral("a"), texto, i));
    EXPECT_TRUE(texto == QStringLiteral("sin tocar"));
    EXPECT_EQ(objtest::boxLines(),
              QStringList{"Recuperar Valor|Intenta recuperar la propiedad 'a' del objeto 'DEFECTOS' una variable que "
                          "no es del tipo 'LNG'"});

    // Each variable has the right kind but a value other than the expected one, so a read that did
    // nothing would show: 0 must become 5, and false must become true.
    const struct {
        const char* prop;
        kv::Variant variable;
        kv::Variant expected;
    } matches[] = {
        {"a", std::int32_t(0), std::int32_t(5)},
        {"B", kv::Currency::fromRaw(1), kv::Currency()},
        {"c", false, true},
        {"D", QString(), QStringLiteral("abc")},
    };
    for (const auto& m : matches) {
        SCOPED_TRACE(m.prop);
        kvtest::boxes().clear();
        // A copy, because the call changes the variable and the table is const.
        kv::Variant v = m.variable;
        EXPECT_FALSE(g.RecuperarValor(kDefectos, QString::fromUtf8(m.prop), v, i)); // the answer is always false
        EXPECT_TRUE(v == m.expected);
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
    // An Integer is not a Long.
    kvtest::boxes().clear();
    // The kinds are compared strictly, with no widening: a 16-bit 1 is turned down for a 32-bit
    // property although the value would fit.
    kv::Variant entero = std::int16_t(1);
    g.RecuperarValor(kDefectos, QStringLiteral("A"), entero, i);
    EXPECT_TRUE(entero == std::int16_t(1));
    EXPECT_EQ(kvtest::boxes().count(), 1);

    // Unknown object, missing item: the error's description, the variable unchanged.
    const struct {
        const char* objeto;
        const char* prop;
        // The expected titles, parted by ";" and each with its "|" still attached, so that the
        // loop can append the error text directly.
        const char* boxes;
    } failures[] = {
        {"NINGUNO", "A", "Recuperar Valor|"},
        {"DEFECTOS", "NO_EXISTE", "Tipo Memoria|;Recuperar Valor|"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.prop);
        kvtest::boxes().clear();
        // A value that no property here holds, so any write into the variable would be seen.
        kv::Variant v = std::int32_t(77);
        g.RecuperarValor(QString::fromUtf8(c.objeto), QString::fromUtf8(c.prop), v, i);
        EXPECT_TRUE(v == std::int32_t(77));
        QStringList expected;
        // For NO_EXISTE this gives two lines: first the type getter reports the missing property,
        // then the read reports its own failure. An unknown object gives a single line.
        for (const QString& title : QString::fromUtf8(c.boxes).split(QLatin1Char(';')))
            expected << title + vb::errorDescription(5);
        EXPECT_EQ(objtest::boxLines(), expected);
    }
}

// A write that is refused must leave the instance as it was. An accepted write moves the property
// to the end, so an unchanged key order also shows that nothing was taken out and put back.
TEST(Instancias, RefusedWriteKeepsTheOldValue)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = nuevo(g, kDefectos);

    // A text for an amount: refused, and the property is still there with its value and place.
    EXPECT_FALSE(g.AsignarValor(kDefectos, QStringLiteral("B"), QStringLiteral("12,5"), i));
    EXPECT_EQ(objtest::boxLines(),
              QStringList{"Asignar Valor|Intenta asignar a la propiedad 'B' del objeto 'DEFECTOS' una variable que "
                          "no es del tipo 'CUR'"});
    EXPECT_EQ(keys(*i), (QStringList{"A", "B", "C", "D", "E", "F"}));
    kvtest::boxes().clear();
    // Raw 1 is different from the stored 0, so the check below proves that the old amount can
    // still be read.
    kv::Variant importe = kv::Currency::fromRaw(1);
    g.RecuperarValor(kDefectos, QStringLiteral("B"), importe, i);
    EXPECT_TRUE(importe == kv::Currency());
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // An object that is not loaded: reported, the instance keeps the property.
    g.AsignarValor(QStringLiteral("NINGUNO"), QStringLiteral("A"), std::int32_t(9), i);
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Asignar Valor|") + vb::errorDescription(5)});
    EXPECT_TRUE(i->item(QStringLiteral("A")) == std::int32_t(5));

    // A property the instance lacks is never added.
    kvtest::boxes().clear();
    g.AsignarValor(kDefectos, QStringLiteral("NUEVA"), QStringLiteral("x"), i);
    // Just the box of the write. A read of a missing property shows "Tipo Memoria" before its own,
    // as the typed read test expects.
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Asignar Valor|") + vb::errorDescription(5)});
    EXPECT_EQ(i->count(), 6);
}

// An accepted write takes the property out and adds it at the end under the key as the caller
// wrote it. Code that goes by position must not hold on to a place across a write.
TEST(Instancias, AcceptedWriteMovesThePropertyLast)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = nuevo(g, kDefectos);
    g.AsignarValor(kDefectos, QStringLiteral("a"), std::int32_t(42), i);
    g.AsignarValor(kDefectos, QStringLiteral("D"), QStringLiteral("O'Neill"), i);
    g.AsignarValor(kDefectos, QStringLiteral("c"), false, i);
    g.AsignarValor(kDefectos, QStringLiteral("B"), kv::Currency::fromRaw(12345), i);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // From A B C D E F, writing a gives B C D E F a, writing D gives B C E F a D, c gives B E F a
    // D c, and B gives E F a D c B.
    EXPECT_EQ(keys(*i), (QStringList{"E", "F", "a", "D", "c", "B"}));
    kv::Variant v = std::int32_t(0);
    // The key is now stored as "a", and asking for "A" still finds it.
    g.RecuperarValor(kDefectos, QStringLiteral("A"), v, i);
    EXPECT_TRUE(v == std::int32_t(42));
    // The variable holds a number from the read above, and a text property would refuse it; it is
    // given a text first.
    v = QString();
    g.RecuperarValor(kDefectos, QStringLiteral("d"), v, i);
    EXPECT_TRUE(v == QStringLiteral("O'Neill"));
}

// What counts as empty depends on the memory type: a text of blanks, or a zero in an amount or
// number. A flag is never empty, so a mandatory flag cannot raise the error.
TEST(Instancias, EmptyTestByMemoryType)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = nuevo(g, kDefectos);
    const struct {
        const char* prop;
        kv::Variant value;
        bool empty;
    } cases[] = {
        {"D", QStringLiteral("   "), true},
        {"D", QStringLiteral(" x "), false},
        {"C", false, false},
        {"C", true, false},
        {"B", kv::Currency::fromRaw(0), true},
        {"B", kv::Currency::fromRaw(1), false},
        {"A", std::int32_t(0), true},
        {"A", std::int32_t(-1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        // The cases share one instance and overwrite each other's values. That is harmless, since
        // each one writes its own property just before asking.
        g.AsignarValor(kDefectos, QString::fromUtf8(c.prop), c.value, i);
        EXPECT_EQ(g.booVacio(kDefectos, QString::fromUtf8(c.prop), i), c.empty);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A mandatory property is an error only when empty.
    auto d = nuevo(g, QStringLiteral("DECLARANTE"));
    // A new instance has blank texts, so NIF fails at once. NOMBRE is blank as well but gives no
    // error, and NUMERO is still 0 when it is asked at the end.
    EXPECT_TRUE(g.booErrorDatoObligatorio(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), d));
    EXPECT_FALSE(g.booErrorDatoObligatorio(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), d));
    g.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), QStringLiteral("12345678Z"), d);
    EXPECT_FALSE(g.booErrorDatoObligatorio(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), d));
    EXPECT_TRUE(g.booErrorDatoObligatorio(QStringLiteral("DECLARANTE"), QStringLiteral("NUMERO"), d));

    // An unknown object: the getter's box, then the box for a type it does not handle.
    EXPECT_FALSE(g.booVacio(QStringLiteral("NINGUNO"), QStringLiteral("A"), i));
    EXPECT_EQ(objtest::boxLines(),
              (QStringList{QStringLiteral("Tipo|") + vb::errorDescription(5),
                           "Gestor de Objetos|La propiedad 'A' del objeto 'NINGUNO' tiene un tipo desconocido ''"}));
}

// The key is "K_" followed by a number, and it is handed back through the last argument only when
// the answer is true.
TEST(Instancias, CounterKey)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = nuevo(g, QStringLiteral("VALORES"));
    // A text that the call could not produce itself, so an untouched argument can be recognised
    // after the false answer.
    QString key = QStringLiteral("antes");
    EXPECT_FALSE(g.booContador(QStringLiteral("VALORES"), QStringLiteral("EPIGRAFE"), i, key));
    EXPECT_EQ(key, QStringLiteral("antes"));
    EXPECT_TRUE(g.booContador(QStringLiteral("VALORES"), QStringLiteral("importe"), i, key));
    EXPECT_EQ(key, QStringLiteral("K_12"));
    // The instance passed is still the one of VALORES, yet the answer is that of PRESENTADOR: the
    // key comes from the definition and not from the instance's items.
    EXPECT_TRUE(g.booContador(QStringLiteral("PRESENTADOR"), QStringLiteral("NOMBRE"), i, key));
    EXPECT_EQ(key, QStringLiteral("K_102"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The list follows the definition and not the instance, whose order changes with each write. An
// item is itself a collection with three keyed texts.
TEST(Instancias, ValueListInDefinitionOrder)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    const QString obj = QStringLiteral("DECLARANTE");
    auto i = nuevo(g, obj);
    g.AsignarValor(obj, QStringLiteral("NIF"), QStringLiteral(" 12345678Z "), i); // now stands last
    // A negative number, to see it come out as plain text, "-7".
    g.AsignarValor(obj, QStringLiteral("NUMERO"), std::int32_t(-7), i);
    auto lista = kv::Collection::create();
    lista->add(QStringLiteral("viejo"));
    // Both rounds use the same list; three items after the second show that the first three were
    // cleared.
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EXPECT_TRUE(g.ListaValores(obj, i, lista, QString::fromUtf8(idioma)).isEmpty());
        ASSERT_EQ(lista->count(), 3);
        const bool eus = idioma[0] == 'E';
        // The value is trimmed, "12345678Z" instead of " 12345678Z ", and the untouched NOMBRE
        // appears with an empty text rather than being skipped. Only the description changes with
        // the language.
        const QString rows[3][3] = {
            {"NIF", eus ? "Aitorpen-egilearen IFZ" : "NIF del declarante", "12345678Z"},
            {"NOMBRE", eus ? "Izena" : "Nombre", ""},
            {"NUMERO", eus ? "Zenbakia" : "Número", "-7"},
        };
        for (int r = 0; r < 3; ++r) {
            const auto item = lista->collection(r + 1);
            EXPECT_EQ(lista->keyAt(r + 1), QString());
            EXPECT_EQ(keys(*item), (QStringList{"PROPIEDAD", "DESCRIPCION", "VALOR"}));
            EXPECT_EQ(item->text(QStringLiteral("PROPIEDAD")), rows[r][0]);
            EXPECT_EQ(item->text(QStringLiteral("DESCRIPCION")), rows[r][1]);
            EXPECT_EQ(item->text(QStringLiteral("VALOR")), rows[r][2]);
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The dump writes NAME=value lines to ZEL_ plus the object name plus .TXT, in definition order and
// in the cp1252 encoding.
TEST(Instancias, DumpFileInTheTemporaryFolder)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // Declared in the test, so the folder and the files written into it last until the test ends;
    // the platform's temporary folder points to it meanwhile.
    kvtest::TempDir temp;
    platform::setFolder(platform::Folder::Temp, temp.path());
    auto i = nuevo(g, kDefectos);
    // The two writes move D and then B to the end of the instance, yet the file lists A to F.
    g.AsignarValor(kDefectos, QStringLiteral("D"), QStringLiteral("año"), i);
    g.AsignarValor(kDefectos, QStringLiteral("B"), kv::Currency::fromRaw(12345), i);

    const QString folder = platform::folder(platform::Folder::Temp);
    const QString path = folder + QStringLiteral("/ZEL_DEFECTOS.TXT");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new dump, so any part left of it would show up at the end of the file.
    old.write("contenido anterior que es mas largo que el volcado nuevo, para ver que se trunca........\r\n");
    // Closed before the dump, so the old bytes are on disk and the file is free to be written
    // again.
    old.close();

    g.MostrarValoresObjeto(folder, i, kDefectos);
    // Amounts use a decimal comma and keep the decimals they have: raw 12345 is 1,2345 and raw
    // -100 is -0,01. A true flag is written as Verdadero. The encoded bytes are compared, so the ñ
    // must be a single cp1252 byte.
    EXPECT_EQ(kvtest::readAll(path),
              cp1252::encode(QStringLiteral("A=5\r\nB=1,2345\r\nC=Verdadero\r\nD=año\r\nE=12\r\nF=-0,01\r\n")));
    // Undoes the folder setting, which is shared by the whole process and would otherwise point
    // later tests to a folder that is gone.
    platform::setFolder(platform::Folder::Temp, {});

    // A folder that does not exist, or an unknown object: nothing written, no message.
    g.MostrarValoresObjeto(temp.file(QStringLiteral("no/existe")), i, kDefectos);
    EXPECT_FALSE(QFileInfo::exists(temp.file(QStringLiteral("no/existe/ZEL_DEFECTOS.TXT"))));
    g.MostrarValoresObjeto(temp.path(), i, QStringLiteral("NINGUNO"));
    EXPECT_EQ(kvtest::readAll(temp.file(QStringLiteral("ZEL_NINGUNO.TXT"))), QByteArray());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The copy goes property by property through the definition, so the destination has the
// definition's order even if writes have reordered the source, and items the object does not know
// are dropped.
TEST(Instancias, CopyGivesEveryPropertyInDefinitionOrder)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto origen = nuevo(g, kDefectos);
    // After the two writes the source stands as B C E F A D.
    g.AsignarValor(kDefectos, QStringLiteral("A"), std::int32_t(1), origen);
    g.AsignarValor(kDefectos, QStringLiteral("D"), QStringLiteral("copia"), origen);
    auto destino = kv::Collection::create();
    destino->add(QStringLiteral("x"), QStringLiteral("SOBRA"));
    ASSERT_TRUE(g.booCopiarObjeto(kDefectos, origen, destino));
    EXPECT_EQ(keys(*destino), (QStringList{"A", "B", "C", "D", "E", "F"}));
    EXPECT_TRUE(destino->item(QStringLiteral("A")) == std::int32_t(1));
    EXPECT_TRUE(destino->item(QStringLiteral("D")) == QStringLiteral("copia"));
    // F was never written, so its default must come over from the source like the changed values.
    EXPECT_TRUE(destino->item(QStringLiteral("F")) == kv::Currency::fromRaw(-100));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Unknown object: two messages, destination empty.
    EXPECT_FALSE(g.booCopiarObjeto(QStringLiteral("NINGUNO"), origen, destino));
    EXPECT_EQ(objtest::boxLines(),
              (QStringList{QStringLiteral("Copiar Objeto|") + vb::errorDescription(5),
                           "|No se encuentra el objeto 'NINGUNO' en la lista de objetos."}));
    EXPECT_EQ(kvtest::boxes().last().style, 0);
    EXPECT_EQ(destino->count(), 0);
}

// A record is a collection of instances keyed by object name. One call copies a single object from
// record to record, and another fills a record with a new instance of every object.
TEST(Instancias, RecordCollections)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto origen = kv::Collection::create();
    auto declarante = nuevo(g, QStringLiteral("DECLARANTE"));
    g.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), QStringLiteral("ACME"), declarante);
    // The key is what booAgregarObjeto_Col looks for in the source; an instance under another key
    // would not be found.
    origen->add(declarante, QStringLiteral("DECLARANTE"));

    auto destino = kv::Collection::create();
    ASSERT_TRUE(g.booAgregarObjeto_Col(QStringLiteral("declarante"), origen, destino));
    const auto copia = destino->collection(QStringLiteral("DECLARANTE"));
    ASSERT_TRUE(copia);
    // Two separate collections: the destination receives a copy, so a later write to the source's
    // instance does not show in it.
    EXPECT_NE(copia.get(), declarante.get());
    EXPECT_TRUE(copia->item(QStringLiteral("NOMBRE")) == QStringLiteral("ACME"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The destination has DECLARANTE already, and its key can be used once. The error's own box
    // comes first and then the one that tells the user what to check.
    EXPECT_FALSE(g.booAgregarObjeto_Col(QStringLiteral("DECLARANTE"), origen, destino));
    EXPECT_EQ(objtest::boxLines(),
              (QStringList{QStringLiteral("Agregar Objeto|") + vb::errorDescription(457),
                           "Agregar Objeto|No se puedo agregar el objeto 'DECLARANTE' a la colección destino de "
                           "objetos.\r\nCompruebe que no le ha agregado antes."}));

    kvtest::boxes().clear();
    // PRESENTADOR is a known object but the source record has no instance of it, so the fault is
    // reported against the source and not against the definitions.
    EXPECT_FALSE(g.booAgregarObjeto_Col(QStringLiteral("PRESENTADOR"), origen, destino));
    EXPECT_EQ(objtest::boxLines(),
              (QStringList{QStringLiteral("Agregar Objeto|") + vb::errorDescription(5),
                           "Agregar Objeto|No se encuentra el objeto 'PRESENTADOR' en la colección origen de "
                           "objetos.\r\nCompruebe que lo ha insertado con la clave correspondiente: 'PRESENTADOR'"}));

    // One new instance of every object, keyed by object name.
    kvtest::boxes().clear();
    // Leaves two objects, so that the expected keys stay short and RARO, whose unknown type shows
    // a box at creation, takes no part.
    f->db->execute(QStringLiteral("DELETE FROM OBJETOS WHERE OBJETO NOT IN ('DECLARANTE', 'PRESENTADOR')"));
    // The manager does not follow the table by itself; the deleted rows go out of the definitions
    // with this load.
    ASSERT_TRUE(g.booCargarGestorObjetos(f->db, QStringLiteral("OBJETOS")));
    auto todos = kv::Collection::create();
    ASSERT_TRUE(g.booAgregarObjetos(todos));
    EXPECT_EQ(keys(*todos), (QStringList{"DECLARANTE", "PRESENTADOR"}));
    EXPECT_EQ(keys(*todos->collection(2)), (QStringList{"NIF", "NOMBRE"}));
    // The same record a second time: its keys are taken, so the call fails. Callers have to start
    // from a record without these objects.
    EXPECT_FALSE(g.booAgregarObjetos(todos));
    EXPECT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Objetos"));
}

// AsignarValor has a form that is given the memory type by a caller that knows it already. For
// each case the same write is done in both forms on equal instances, and items, order and boxes
// have to match.
TEST(Instancias, WriteWithTheTypeKnownActsAsTheWriteThatAsksIt)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    const struct {
        const char* name;
        const char* objeto;
        const char* prop;
        kv::Variant value;
    } cases[] = {
        {"a long", "DEFECTOS", "A", std::int32_t(42)},
        {"an amount", "DEFECTOS", "b", kv::Currency::fromRaw(12345)},
        {"a flag", "DEFECTOS", "C", false},
        {"a text", "DEFECTOS", "D", QStringLiteral("O'Neill")},
        {"the last property", "DEFECTOS", "F", kv::Currency::fromRaw(1)},
        {"a text for an amount", "DEFECTOS", "B", QStringLiteral("12,5")},
        {"a property the instance lacks", "DEFECTOS", "NUEVA", QStringLiteral("x")},
        {"a refused value for a property the instance lacks", "DEFECTOS", "NUEVA", std::int32_t(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString objeto = QString::fromUtf8(c.objeto);
        const QString prop = QString::fromUtf8(c.prop);
        auto pedida = nuevo(g, kDefectos);
        // Emptied after the instance is made, so that only the write itself is recorded.
        kvtest::boxes().clear();
        g.AsignarValor(objeto, prop, c.value, pedida);
        // Taken now, because asking for the type on the next line may add a box of its own.
        const QStringList cajasPedida = objtest::boxLines();
        const QString tipo = g.strTipoMemoria(objeto, prop);
        auto sabida = nuevo(g, kDefectos);
        kvtest::boxes().clear();
        // A property without definition has no code, and STR is passed in its place, so the known
        // type never is an empty text.
        g.AsignarValor(objeto, prop, c.value, sabida, tipo.isEmpty() ? QStringLiteral("STR") : tipo);
        EXPECT_EQ(objtest::boxLines(), cajasPedida);
        EXPECT_EQ(keys(*sabida), keys(*pedida));
        // Positions can be compared one by one, since the keys were just found equal in number and
        // order.
        for (int k = 1; k <= pedida->count(); ++k)
            EXPECT_TRUE(sabida->item(k) == pedida->item(k)) << pedida->keyAt(k).toStdString();
    }
    // A missing instance fails the same way.
    kvtest::boxes().clear();
    // Error 91, as for a missing object, and not the error 5 of a name that is not found.
    g.AsignarValor(kDefectos, QStringLiteral("A"), std::int32_t(1), nullptr, QStringLiteral("LNG"));
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Asignar Valor|") + vb::errorDescription(91)});
}

// An EstadoDefinicion is taken at one moment, and vigente tells whether what was derived then
// still holds. Changes at three levels must end it: a column of a row, the property list and the
// definitions list.
TEST(Instancias, DefinitionStateFollowsEveryChange)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // The manager's own definition object, so the changes below are made behind the manager's back
    // and must still be noticed.
    const auto def = g.Objetos()->item(kDefectos).toObjectAs<gobj::clsDefinicionObjeto>();
    ASSERT_TRUE(def);
    const kv::CollectionPtr fila = def->Propiedades()->collection(QStringLiteral("A"));

    gobj::EstadoDefinicion estado = g.estadoDefinicion(kDefectos);
    EXPECT_TRUE(estado.vigente(g));
    (void)g.strTipoMemoria(kDefectos, QStringLiteral("A"));
    EXPECT_TRUE(estado.vigente(g)) << "asking changes nothing";

    // NUM has no part in the type asked above; a change in any column of the row is expected to
    // end the state.
    fila->set(QStringLiteral("NUM"), QStringLiteral("7"));
    EXPECT_FALSE(estado.vigente(g)) << "a row's column";
    // Taken afresh before each change. The old state is already out of date, and it would answer
    // false whatever the next change did.
    estado = g.estadoDefinicion(kDefectos);
    def->Propiedades()->remove(QStringLiteral("A"));
    EXPECT_FALSE(estado.vigente(g)) << "the property list";
    // The very same row goes back, and the state is taken after that, so the replaced list below
    // is the only change it meets.
    def->Propiedades()->add(fila, QStringLiteral("A"));
    estado = g.estadoDefinicion(kDefectos);
    def->setPropiedades(kv::Collection::create());
    EXPECT_FALSE(estado.vigente(g)) << "the property list replaced";
    estado = g.estadoDefinicion(kDefectos);
    // DEFECTOS itself is untouched here: an entry for another name is enough, as the state covers
    // the definitions list as a whole.
    g.Objetos()->add(def, QStringLiteral("OTRO"));
    EXPECT_FALSE(estado.vigente(g)) << "the definitions list";

    // An object without definition stays so while the definitions list is unchanged.
    gobj::EstadoDefinicion ninguno = g.estadoDefinicion(QStringLiteral("NINGUNO"));
    EXPECT_TRUE(ninguno.vigente(g));
    g.setObjetos(kv::Collection::create());
    EXPECT_FALSE(ninguno.vigente(g)) << "the definitions replaced";
    // Another manager over the same definitions gives the same answers.
    gobj::clsgestorObjetos otro;
    // The state depends on the definitions and not on the manager that gave it, so managers
    // sharing one list can share what they derived.
    otro.setObjetos(g.Objetos());
    EXPECT_TRUE(g.estadoDefinicion(kDefectos).vigente(otro));
}

// booAsignarConocido is the quick path: it stores when all is in order, and otherwise answers
// false with nothing changed and nothing shown. A caller must then make the ordinary write, which
// reports the fault.
TEST(Instancias, WriteWithAReadyKeyStoresOnlyWhatTheWriteWouldStoreSilently)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // Each value goes through the ready-key write; where it answers false the ordinary write
    // follows, as the loads do. The result and the boxes are those of the ordinary write alone.
    const struct {
        const char* name;
        const char* prop;
        kv::Variant value;
        // Whether the quick path is expected to do the write itself; false means that it leaves
        // the value to AsignarValor.
        bool stored;
    } cases[] = {
        {"a long, other case", "a", std::int32_t(42), true},
        {"an amount", "B", kv::Currency::fromRaw(12345), true},
        {"a flag", "C", false, true},
        {"a text", "D", QStringLiteral("O'Neill"), true},
        {"the last property", "F", kv::Currency::fromRaw(1), true},
        {"a text for an amount", "B", QStringLiteral("12,5"), false},
        {"a long for a text", "D", std::int32_t(7), false},
        {"a property the instance lacks", "NUEVA", QStringLiteral("x"), false},
        {"no key", "", QStringLiteral("x"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prop = QString::fromUtf8(c.prop);
        const QString codigo = g.strTipoMemoria(kDefectos, prop);
        const QString tipo = codigo.isEmpty() ? QStringLiteral("STR") : codigo;
        auto pedida = nuevo(g, kDefectos);
        kvtest::boxes().clear();
        g.AsignarValor(kDefectos, prop, c.value, pedida, tipo);
        const QStringList cajasPedida = objtest::boxLines();

        auto lista = nuevo(g, kDefectos);
        // The revision changes with the collection, so an equal number after a refusal shows that
        // not even a removal and re-adding took place.
        const auto revision = lista->revision();
        kvtest::boxes().clear();
        // The key is prepared and the type is turned into its enum value before the call, the work
        // that a loop over many values would do once.
        const bool guardado = g.booAsignarConocido(kv::Collection::Key(prop), c.value, lista, gobj::tipoMemoria(tipo));
        EXPECT_EQ(guardado, c.stored);
        // Checked before the fallback, because the ordinary write below is allowed to show its
        // box.
        EXPECT_EQ(kvtest::boxes().count(), 0);
        if (!guardado) {
            EXPECT_EQ(lista->revision(), revision);
            g.AsignarValor(kDefectos, prop, c.value, lista, tipo);
        }
        // After either way the outcome must be the same as in pedida, including the move of the
        // written property to the end.
        EXPECT_EQ(objtest::boxLines(), cajasPedida);
        EXPECT_EQ(keys(*lista), keys(*pedida));
        for (int k = 1; k <= pedida->count(); ++k)
            EXPECT_TRUE(lista->item(k) == pedida->item(k)) << pedida->keyAt(k).toStdString();
    }
    kvtest::boxes().clear();
    // A null instance is also a plain false without a box, where AsignarValor shows error 91.
    EXPECT_FALSE(g.booAsignarConocido(kv::Collection::Key(QStringLiteral("A")), std::int32_t(1), nullptr,
        gobj::TipoMemoria::LNG));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The codes are matched exactly: "str" and "STR " are both Otro. Text taken from a row has to be
// trimmed and upper-cased first, as strTipoMemoria does.
TEST(Instancias, MemoryTypeCodes)
{
    const struct {
        const char* codigo;
        gobj::TipoMemoria tipo;
    } cases[] = {
        {"CUR", gobj::TipoMemoria::CUR}, {"LNG", gobj::TipoMemoria::LNG}, {"BOO", gobj::TipoMemoria::BOO},
        {"STR", gobj::TipoMemoria::STR}, {"str", gobj::TipoMemoria::Otro}, {"STR ", gobj::TipoMemoria::Otro},
        {"DBL", gobj::TipoMemoria::Otro}, {"", gobj::TipoMemoria::Otro},
    };
    // A value of each known kind plus a Double and a Null, which none of the four codes admits.
    const kv::Variant valores[] = {std::int32_t(1), kv::Currency::fromRaw(1), true, QStringLiteral("x"), 1.5,
        kv::Variant::null()};
    for (const auto& c : cases) {
        const QString codigo = QString::fromUtf8(c.codigo);
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(gobj::tipoMemoria(codigo), c.tipo);
        // Eight codes by six values: in all 48 pairs the form with the enum must agree with the
        // form with the text.
        for (const kv::Variant& v : valores)
            EXPECT_EQ(gobj::booTipoAdmitido(c.tipo, v), gobj::booTipoAdmitido(codigo, v));
    }
    // Each known code admits its own kind only; any other code admits everything.
    EXPECT_TRUE(gobj::booTipoAdmitido(gobj::TipoMemoria::CUR, kv::Currency::fromRaw(1)));
    EXPECT_FALSE(gobj::booTipoAdmitido(gobj::TipoMemoria::CUR, std::int32_t(1)));
    EXPECT_TRUE(gobj::booTipoAdmitido(gobj::TipoMemoria::LNG, std::int32_t(1)));
    EXPECT_FALSE(gobj::booTipoAdmitido(gobj::TipoMemoria::LNG, 1.5));
    EXPECT_TRUE(gobj::booTipoAdmitido(gobj::TipoMemoria::BOO, true));
    EXPECT_FALSE(gobj::booTipoAdmitido(gobj::TipoMemoria::STR, kv::Variant::null()));
    // An unknown code refuses nothing, so this test alone does not show that a property has a
    // usable type.
    EXPECT_TRUE(gobj::booTipoAdmitido(gobj::TipoMemoria::Otro, 1.5));
}

TEST(Instancias, UntypedWriteWithAReadyKeyMatchesTheUntypedWrite)
{
    // Each case: the ready-key write, then the untyped write where it answered false, against the
    // untyped write alone on an instance made the same way: same items, order, values and boxes.
    const struct {
        // Names the case in the trace when a check fails.
        const char* name;
        const char* objeto;
        const char* prop;
        kv::Variant value;
        const char* nuevoTipo; // the property row's memory type changed after the instances were made
        // True when booAsignarSabido does the write itself, false when the value is left to
        // AsignarValor.
        bool stored;
    } cases[] = {
        { "a long", "DEFECTOS", "A", std::int32_t(42), nullptr, true },
        { "a key in other case", "DEFECTOS", "d", QStringLiteral("O'Neill"), nullptr, true },
        { "a flag", "DEFECTOS", "C", false, nullptr, true },
        { "the last property", "DEFECTOS", "F", kv::Currency::fromRaw(1), nullptr, true },
        { "a text for an amount", "DEFECTOS", "B", QStringLiteral("12,5"), nullptr, false },
        { "a property the instance lacks", "DEFECTOS", "NUEVA", QStringLiteral("x"), nullptr, false },
        { "an unknown object", "NINGUNO", "A", std::int32_t(1), nullptr, false },
        { "a row changed to a type the value has not", "DEFECTOS", "D", QStringLiteral("x"), "LNG", false },
        { "a row changed to the value's type", "DEFECTOS", "A", QStringLiteral("x"), "STR", false },
    };
    // The last two cases change the type after the instance was made, so the stored value and the
    // row disagree. The quick write declines even when the new type suits the value, and
    // AsignarValor decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, because a changed TIPO stays in the definition and would
        // spoil the cases after it.
        auto f = objtest::load();
        auto& g = *f->gestor;
        const QString objeto = QString::fromUtf8(c.objeto);
        const QString prop = QString::fromUtf8(c.prop);
        // Both instances are made before the type is changed, so they start with the same values
        // of the old type.
        auto pedida = nuevo(g, kDefectos);
        auto lista = nuevo(g, kDefectos);
        if (c.nuevoTipo)
            g.Objetos()->item(kDefectos).toObjectAs<gobj::clsDefinicionObjeto>()->Propiedades()->collection(prop)->set(
                QStringLiteral("TIPO"), QString::fromUtf8(c.nuevoTipo));

        const auto revision = lista->revision();
        kvtest::boxes().clear();
        const bool guardado = g.booAsignarSabido(objeto, kv::Collection::Key(prop), c.value, lista);
        EXPECT_EQ(guardado, c.stored);
        EXPECT_EQ(kvtest::boxes().count(), 0);
        if (!guardado) {
            // As in the typed variant, a refusal must not have touched the instance, or the
            // fallback would start from another state than pedida.
            EXPECT_EQ(lista->revision(), revision);
            g.AsignarValor(objeto, prop, c.value, lista);
        }
        // Collected before the boxes are emptied for the second write; together with the silent
        // quick path these are the boxes of the fallback alone.
        const QStringList cajas = objtest::boxLines();

        kvtest::boxes().clear();
        g.AsignarValor(objeto, prop, c.value, pedida);
        EXPECT_EQ(cajas, objtest::boxLines());
        EXPECT_EQ(keys(*lista), keys(*pedida));
        for (int k = 1; k <= pedida->count(); ++k)
            EXPECT_TRUE(lista->item(k) == pedida->item(k)) << pedida->keyAt(k).toStdString();
    }
    // A manager of its own, since those in the loop end with their pass.
    auto f = objtest::load();
    kvtest::boxes().clear();
    EXPECT_FALSE(
        f->gestor->booAsignarSabido(kDefectos, kv::Collection::Key(QStringLiteral("A")), std::int32_t(1), nullptr));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// booValorVacio judges a value by its type code alone, without object or instance, and gives the
// answers that booVacio builds on the definition.
TEST(Instancias, EmptyValuesByMemoryType)
{
    // The mandatory test's empty value: zero amount or number, blank text; a flag or an unknown
    // code is never empty. The text form answers as its code.
    const struct {
        const char* codigo;
        kv::Variant valor;
        bool vacio;
    } cases[] = {
        { "CUR", kv::Currency(), true },
        { "CUR", kv::Currency::fromRaw(1), false },
        { "LNG", std::int32_t(0), true },
        { "LNG", std::int32_t(-3), false },
        { "STR", QString(), true },
        { "STR", QStringLiteral("   "), true },
        { "STR", QStringLiteral(" a "), false },
        { "BOO", false, false },
        { "DBL", 0.0, false },
        { "str", QString(), false },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const QString codigo = QString::fromUtf8(c.codigo);
        // Several cases share a code, so the index is added to tell them apart.
        SCOPED_TRACE(std::string(c.codigo) + " #" + std::to_string(i));
        // The enum form and the text form are both held to the same table, so neither can drift
        // from the other.
        EXPECT_EQ(gobj::booValorVacio(gobj::tipoMemoria(codigo), c.valor), c.vacio);
        EXPECT_EQ(gobj::booValorVacio(codigo, c.valor), c.vacio);
    }
}
