// The shipped filing layouts against the object definitions that feed them, and the viewer types
// of their fields.
#include "FilingDataSupport.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using namespace filingtest;

namespace {

struct Propiedad {
    long contador = 0;
    QStringList tag; // entries upper-cased and trimmed
    long longitud = 0;
    bool admiteNegativo = false;
};

// OBJETOS of the read database keyed "OBJETO.CAMPO" (upper case).
QMap<QString, Propiedad> propiedades(const dao::DatabasePtr& db)
{
    QMap<QString, Propiedad> r;
    auto rs = db->openRecordset(QStringLiteral(
        "SELECT UPPER(OBJETO) AS O, UPPER(CAMPO) AS C, CAST(CONTADOR AS TEXT) AS N, IFNULL(TAG, '') AS T,"
        " CAST(NUM AS TEXT) AS L, IFNULL(ADMITE_NEG, '') AS A FROM OBJETOS"));
    for (; !rs->eof(); rs->moveNext()) {
        Propiedad p;
        p.contador = rs->value(QStringLiteral("N")).toString().toLong();
        for (const QString& t : rs->value(QStringLiteral("T")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
            p.tag << t.trimmed().toUpper();
        p.longitud = rs->value(QStringLiteral("L")).toString().toLong();
        p.admiteNegativo = rs->value(QStringLiteral("A")).toString() == QLatin1String("S");
        r.insert(rs->value(QStringLiteral("O")).toString() + QLatin1Char('.') + rs->value(QStringLiteral("C")).toString(),
                 p);
    }
    return r;
}

// The objects whose values a record class gathers into the collection of each record type.
const QMap<QString, QStringList>& objetosDelRegistro()
{
    static const QMap<QString, QStringList> m = {
        {"0", {"PRESENTADOR", "OTROS"}},
        {"6", {"PRESENTADOR", "OTROS"}},
        {"1", {"DECLARANTE", "OTROS"}},
        {"8", {"DECLARANTE", "OTROS"}},
        {"2", {"DECLARANTE", "DECLARADO", "OTROS", "REG_DECLARADO"}},
        {"3", {"DECLARANTE", "DECLARADO", "ARRENDAMIENTO", "OTROS", "REG_DECLARADO"}},
    };
    return m;
}

} // namespace

// Every field takes the value its object property puts into the record's collection: the
// property's own counter or one of its "C" + n repeats. A counter missing from the collection
// would make the engine show a box for every record built during a filing.
TEST(DefinicionesPresentacion, EveryFieldCounterIsPlacedByItsProperty)
{
    auto db = baseLectura();
    gfic::clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA")));
    const auto props = propiedades(db);
    ASSERT_FALSE(props.isEmpty());

    QMap<long, QString> usado; // counter -> type.field
    for (auto it = objetosDelRegistro().cbegin(); it != objetosDelRegistro().cend(); ++it) {
        const QString tipo = it.key();
        for (const auto& c : campos(*formato(p, tipo))) {
            const QString id = tipo + QLatin1Char('.') + c->strNombreCampo();
            SCOPED_TRACE(id.toStdString());
            const long n = c->lngContador();
            if (n == 0) {
                // Fixed texts and fillers only.
                EXPECT_FALSE(c->strCampoCiego().isEmpty());
                EXPECT_TRUE(c->strObjeto().isEmpty());
                continue;
            }
            EXPECT_FALSE(usado.contains(n)) << "counter " << n << " also in " << usado.value(n).toStdString();
            usado.insert(n, id);
            EXPECT_TRUE(it.value().contains(c->strObjeto())) << c->strObjeto().toStdString();
            const QString clave = c->strObjeto() + QLatin1Char('.') + c->strPropiedad();
            ASSERT_TRUE(props.contains(clave)) << clave.toStdString();
            const Propiedad& prop = props.value(clave);
            EXPECT_TRUE(prop.contador == n || prop.tag.contains(QStringLiteral("C") + QString::number(n)))
                << clave.toStdString() << " has counter " << prop.contador << " and tag "
                << prop.tag.join(',').toStdString() << ", the field " << n;

            const QString tipoDato = c->strTipoCampo();
            if (prop.tag.contains(QStringLiteral("IMP"))) {
                EXPECT_TRUE(tipoDato == QLatin1String("NUM") || tipoDato == QLatin1String("NUM+-"));
            }
            // An unsigned field would refuse a negative amount and write zeros in its place.
            if (prop.admiteNegativo) {
                EXPECT_EQ(tipoDato, QStringLiteral("NUM+-"));
            }
            // A text longer than its field is cut without a word. The place code is checked
            // against the province and country lists, whose codes have at most four characters.
            if (tipoDato == QLatin1String("TXT") && clave != QLatin1String("DECLARADO.PROVINCIA_PAIS_COD")) {
                EXPECT_LE(prop.longitud, c->intLongCampo()) << clave.toStdString();
            }
        }
    }
    // The marks that import adds to a line's values must not clash with a field.
    for (long marca : {1031L, 1032L, 1033L})
        EXPECT_FALSE(usado.contains(marca));
}

// The import compares the filer's tax id of a party or rental line with that of the filer line
// under the counters 203, 903 and 103; the closing record follows the filer record (803).
TEST(DefinicionesPresentacion, FilerTaxIdSitsUnderTheCountersImportCompares)
{
    auto db = baseLectura();
    gfic::clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA")));
    struct Caso {
        const char* tipo;
        long contador;
    };
    for (const Caso& c : {Caso{"1", 103}, Caso{"2", 203}, Caso{"3", 903}, Caso{"8", 803}}) {
        SCOPED_TRACE(c.tipo);
        gfic::ClsCampoPtr nif;
        for (const auto& campo : campos(*formato(p, QString::fromLatin1(c.tipo))))
            if (campo->lngContador() == c.contador)
                nif = campo;
        ASSERT_TRUE(nif);
        EXPECT_EQ(nif->strObjeto(), QStringLiteral("DECLARANTE"));
        EXPECT_EQ(nif->strPropiedad(), QStringLiteral("NIF"));
        EXPECT_EQ(nif->lngPosicionInicial(0), 9);
    }
}

// Every field has a viewer type made of display kinds, each followed by a comma. Blank fields
// are hidden and not importable; amounts show as amounts.
TEST(DefinicionesPresentacion, EveryFieldHasAViewerType)
{
    const QSet<QString> tipos = {"IMPORTE", "NUMERO", "CODIGO_DER", "CODIGO_IZQ", "NUMERO_CERO", "FILLER",
                                 "OCULTO", "TEXTO"};
    auto db = baseLectura();
    for (const char* tabla : {"MI_FORMATO_ENTRADA", "MI_FORMATO_LOG"}) {
        gfic::clsProcesadorFicheros p;
        ASSERT_TRUE(p.booFormatos_Cargar(db, QString::fromLatin1(tabla)));
        for (const auto& item : p.colFormatos()) {
            const auto f = item.toObjectAs<gfic::ClsFormato>();
            for (const auto& c : campos(*f)) {
                SCOPED_TRACE((f->strNombre() + QLatin1Char('.') + c->strNombreCampo()).toStdString());
                const QString visor = c->strTipoVisor();
                ASSERT_TRUE(visor.endsWith(QLatin1Char(',')));
                kv::Collection atributos;
                c->ObtenerAtributosTipoVisor(atributos);
                ASSERT_GT(atributos.count(), 0);
                for (const auto& a : atributos)
                    EXPECT_TRUE(tipos.contains(a.toString())) << a.toString().toStdString();
                const bool relleno = c->strCampoCiego() == QLatin1String("FILLER");
                EXPECT_EQ(atributos.contains(QStringLiteral("OCULTO")), relleno);
                EXPECT_EQ(c->booImportable(), !relleno);
                if (c->strTipoCampo() == QLatin1String("NUM+-")) {
                    EXPECT_EQ(visor, QStringLiteral("IMPORTE,"));
                }
                if (c->strTipoCampo() == QLatin1String("TXT") && !relleno) {
                    EXPECT_EQ(visor, QStringLiteral("TEXTO,"));
                }
            }
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
