// Small in-code fixtures for the declaration rules: object definitions, lookup lists, records,
// a recording error list and tax identifiers with their right control characters.
#pragma once

#include "clsGesVal347.h"

#include "core/Collection.h"
#include "core/Currency.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace reglas {

// One error as a rule handed it to the list.
struct Err {
    int codigo = 0;
    QString objeto;
    QString campo;
    QString valor;
    friend bool operator==(const Err&, const Err&) = default;
};
void PrintTo(const Err& e, std::ostream* os);
using Errs = std::vector<Err>;

class ErroresGrabados final : public gesval::ListaErrores {
public:
    bool booAgregarError(std::int32_t codigo, const QString& objeto, const QString& campo,
                         const QString& valorCampo) override
    {
        lista.push_back({codigo, objeto, campo, valorCampo});
        return true;
    }
    Errs lista;
};

// Object definitions in memory with the object manager's typed reads.
class ObjetosPrueba final : public gesval::GestorObjetos {
public:
    struct Propiedad {
        QString nombre;
        QString tipo; // "STR", "LNG" or "CUR"
        bool obligatorio = false;
        std::int32_t num = 0;
    };

    void definir(const QString& objeto, const QList<Propiedad>& propiedades) { m_defs[objeto] = propiedades; }
    // An instance with every property at its empty value.
    kv::CollectionPtr crear(const QString& objeto) const;

    bool RecuperarValor(const QString& objeto, const QString& propiedad, kv::Variant& valor,
                        const kv::CollectionPtr& instancia) override;
    bool booErrorDatoObligatorio(const QString& objeto, const QString& propiedad,
                                 const kv::CollectionPtr& instancia) override;
    void ObtenerListaPropiedades(const QString& objeto, const kv::CollectionPtr& lista) override;
    std::int32_t lngNumero(const QString& objeto, const QString& propiedad) override;

    void numero(const QString& objeto, const QString& propiedad, std::int32_t num);
    // Reads the manager refused ("OBJETO.PROPIEDAD").
    QStringList lecturasRechazadas;

private:
    const Propiedad* buscar(const QString& objeto, const QString& propiedad) const;
    QMap<QString, QList<Propiedad>> m_defs;
};

// The manager with its shared rules reachable for tests.
class GesValPrueba : public gesval::clsGesVal347 {
public:
    using clsGesVal347::booComprobarNif;
    using clsGesVal347::booNifExtranjero;
    using clsGesVal347::booPersonaFisica;
    using clsGesVal347::booValidarCamposObligatorios;
    using clsGesVal347::booValidarClaveOperacionDE;
    using clsGesVal347::booValidarCodigoPostal;
    using clsGesVal347::booValidarNombre;
    using clsGesVal347::booValidarNombreContacto;
    using clsGesVal347::booValidarRepresentante;
    using clsGesVal347::booValidarTelefono;
    using clsGesVal347::booValidarTipoContacto;
    using clsGesVal347::booValidarTipoOperacion;
    using clsGesVal347::booValidarTopeImporte;
    using clsGesVal347::strObtenerMsg;
};

// Lookup lists.
kv::CollectionPtr fila(const QString& codigo, const QString& desCas, const QString& desEus);
// A list with rows keyed "K_" + code.
kv::CollectionPtr listaPorCodigo(const QList<QStringList>& filas);
// A list with rows keyed "K_1".."K_n" (or "K_001".. with three digits).
kv::CollectionPtr listaNumerada(const QList<QStringList>& filas, int digitos = 0);
// The ten lists of the program, as small as the tests need.
kv::CollectionPtr listasPrueba();

// Tax identifiers: the control character the validator accepts after a prefix of 8.
QString conControl(const QString& prefijo8);
inline const QString kDni = QStringLiteral("12345678Z");      // natural person
inline const QString kDni2 = QStringLiteral("87654321X");     // natural person
inline const QString kNie = QStringLiteral("X1234567L");      // foreign natural person with NIE
inline const QString kIdPrueba = QStringLiteral("OVTX12345"); // accepted only in test builds
QString cifSociedad();     // a limited company
QString cifSociedad2();    // another one
QString cifAyuntamiento(); // a local corporation (kind P)

inline kv::Currency eur(const char* texto) { return *kv::Currency::parse(QString::fromLatin1(texto)); }

// The manager initialised with the fixture objects and lists.
class ReglasTest : public ::testing::Test {
protected:
    ReglasTest();

    // A record of an object with some values set.
    kv::CollectionPtr registro(const QString& objeto,
                               std::initializer_list<std::pair<QString, kv::Variant>> valores) const;
    static void poner(const kv::CollectionPtr& r, const QString& propiedad, const kv::Variant& v)
    {
        r->set(propiedad, v);
    }

    // Sound records of each kind, for tests to spoil one field at a time.
    kv::CollectionPtr presentadorCorrecto() const;
    kv::CollectionPtr declaranteCorrecto() const;
    kv::CollectionPtr declaradoCorrecto() const;
    kv::CollectionPtr arrendamientoCorrecto() const;

    std::shared_ptr<ObjetosPrueba> objetos;
    kv::CollectionPtr listas;
    GesValPrueba gv;
    ErroresGrabados errores;
};

} // namespace reglas
