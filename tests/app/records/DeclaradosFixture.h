// Fixture of the declared-party and rental tests: two stored filers and helpers to build parties,
// rentals and record collections.
#pragma once

#include "RecordsFixture.h"

#include "clsArrendamiento.h"
#include "clsDeclarado.h"

namespace recordstest {

// Prepares the database with two filers and offers static helpers that build parties, filers and
// the record collections handed to the record class. A test makes a filer with declarante() and a
// party with parte(), then stores them with guardar(), which joins the two through datos().
// numero() and asignar() read and change single properties of an instance through the shared
// object manager gobjGestorObjetos.
class DeclaradosFixture : public RecordsFixture {
protected:
    static inline const QString kDdo = QStringLiteral("DECLARADO");
    static inline const QString kDec = QStringLiteral("DECLARANTE");
    static inline const QString kArr = QStringLiteral("ARRENDAMIENTO");
    // Must match the NIFs written out in the SetUp statement, or declarante() would describe a
    // filer that is not stored.
    static inline const QString kNif1 = QStringLiteral("11111111H");
    static inline const QString kNif2 = QStringLiteral("44444444A");

    void SetUp() override
    {
        RecordsFixture::SetUp();
        // Stops here if the base could not prepare the database, since the inserts below depend on
        // it.
        if (HasFatalFailure())
            return;
        ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'DECLARANTE UNO SA'),"
                                " ('44444444A', 'DECLARANTE DOS SA');"
                                "INSERT INTO DECLARANTE (NIF) VALUES ('11111111H'), ('44444444A');"));
    }

    // Fills in the NIF and nothing else.
    static gobj::Instancia declarante(const QString& nif = kNif1)
    {
        return instancia(kDec, { { QStringLiteral("NIF"), nif } });
    }
    // A party in its own right with key B, province 48 and an amount above the minimum, then the
    // given values.
    static gobj::Instancia parte(const std::map<QString, kv::Variant>& valores = {})
    {
        std::map<QString, kv::Variant> v = { { QStringLiteral("NOMBRE"), QStringLiteral("GARCIA LOPEZ ANE") },
            { QStringLiteral("COD_REP"), QStringLiteral("0") },
            { QStringLiteral("PROVINCIA_PAIS_COD"), QStringLiteral("48") },
            { QStringLiteral("PROVINCIA_PAIS"), QStringLiteral("ORVALIA") },
            { QStringLiteral("CLAVE_OPER"), QStringLiteral("B") }, { QStringLiteral("TIPO_OPER"), QStringLiteral("N") },
            { QStringLiteral("IMPORTE_OPER"), importe("5000.00") } };
        // Assignment overwrites a default where map::insert would keep it. Passing just CLAVE_OPER
        // changes the key and leaves the amount at 5000.00; a name not in the defaults is added.
        for (const auto& [k, val] : valores)
            v[k] = val;
        return instancia(kDdo, v);
    }
    static kv::CollectionPtr datos(const gobj::Instancia& ddo, const gobj::Instancia& dec)
    {
        return registro({ { kDdo, ddo }, { kDec, dec } });
    }
    // Stores a party of the filer through the record class.
    static bool guardar(
        const gobj::Instancia& ddo, const gobj::Instancia& dec, bool alta = true, bool anoAnterior = false)
    {
        // A new record object for each call, so a test can store several parties without one
        // affecting the next through the object's members.
        tercio::clsDeclarado c;
        return c.booMEM_BAS(*datos(ddo, dec), alta, QStringLiteral("C"), false, anoAnterior);
    }
    static std::int32_t numero(const QString& objeto, const QString& propiedad, const gobj::Instancia& inst)
    {
        // Starts as a 32-bit zero, which is also the result if RecuperarValor leaves it untouched.
        kv::Variant v { std::int32_t(0) };
        tercio::gobjGestorObjetos->RecuperarValor(objeto, propiedad, v, inst);
        return v.toLong();
    }
    static void asignar(
        const QString& objeto, const QString& propiedad, const kv::Variant& v, const gobj::Instancia& inst)
    {
        tercio::gobjGestorObjetos->AsignarValor(objeto, propiedad, v, inst);
    }
};

} // namespace recordstest
