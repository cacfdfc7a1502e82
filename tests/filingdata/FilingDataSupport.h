// Shared helpers of the filing-layout tests: the built read database, value collections keyed by
// counter as the record classes hand them to the file engine, and the golden files.
#pragma once

#include "ClsCampo.h"
#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "core/cp1252.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace filingtest {

inline dao::DatabasePtr baseLectura()
{
    return dao::Database::open(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), false, true);
}

// One value of a record's value collection: counter and text (UTF-8 in the source).
struct Valor {
    long contador;
    const char* texto;
};
using Valores = std::vector<Valor>;

inline kv::CollectionPtr mac(const Valores& valores)
{
    auto c = kv::Collection::create();
    for (const auto& v : valores)
        c->add(QString::fromUtf8(v.texto), kv::key(v.contador));
    return c;
}

// The lines of a cp1252 file whose lines end in CR LF (the last one included).
inline QStringList lineasCp1252(const QString& ruta)
{
    QStringList lineas = cp1252::decode(kvtest::readAll(ruta)).split(QStringLiteral("\r\n"));
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    return lineas;
}

inline QString fixture(const char* nombre)
{
    return kvtest::sourceDir() + QStringLiteral("/fixtures/") + QLatin1String(nombre);
}

// The format of a loaded catalogue and its fields in record order.
inline gfic::ClsFormatoPtr formato(gfic::clsProcesadorFicheros& p, const QString& tipo)
{
    return p.colFormatos().item(tipo).toObjectAs<gfic::ClsFormato>();
}

inline std::vector<gfic::ClsCampoPtr> campos(const gfic::ClsFormato& f)
{
    std::vector<gfic::ClsCampoPtr> r;
    for (const auto& item : f.colCampos())
        r.push_back(item.toObjectAs<gfic::ClsCampo>());
    return r;
}

// --- the golden collective filing: a submitter, filer A (two parties, one rental), filer B ----

inline const Valores& presentador()
{
    static const Valores v = {
        {1, "0"}, {2, "347"}, {3, "2010"}, {4, "B48123456"}, {5, "ASESORÍA FISCAL ÑANDÚ, S.L."}, {6, "CL"},
        {7, "GRAN RÚA DE DON DIEGO LÓPEZ DE HARO"}, {8, "45"}, {9, "B"}, {10, "2"}, {11, "3"}, {12, "IZQ"},
        {13, "BORVAL"}, {14, "48"}, {15, "48001"}, {16, "2"}, {17, "4"},
        {601, "6"}, {602, "347"}, {603, "2010"}, {604, "B48123456"}, {605, "P"},
        {606, "MARÍA JOSÉ IBÁÑEZ ETXEBERRIA"}, {607, "944123456"}, {608, "asesoria@ejemplo.es"},
        {609, "JOSÉ MARÍA ORTIZ DE ZÁRATE"}, {610, "ADMINISTRADOR ÚNICO"}};
    return v;
}

// A substitutive declaration with a negative total of operations and a zero rental total.
inline const Valores& declaranteA()
{
    static const Valores v = {
        {101, "1"}, {102, "347"}, {103, "A48765432"}, {104, "2010"}, {105, "CONSTRUCCIONES ARRÚE Y PEÑA, S.A."},
        {107, "944000111"}, {108, "MARÍA JOSÉ IBÁÑEZ ETXEBERRIA"}, {109, "3470000012345"}, {110, ""},
        {111, "X"}, {113, "2"}, {114, "-150075"}, {115, "1"}, {116, "0"}, {118, "12345678Z"},
        {801, "8"}, {802, "347"}, {803, "A48765432"}, {804, "2010"}, {805, "DONOSTIA/SAN SEBASTIÁN"},
        {806, "5"}, {807, "MARZO"}, {808, "2011"}, {809, "JOSÉ MARÍA ORTIZ DE ZÁRATE"}, {810, "GERENTE"},
        {811, "contacto@arrue-pena.es"}, {812, "C"}, {813, "E"}};
    return v;
}

// A domestic party with a representative: negative operations, no cash, accrual year 2009.
inline const Valores& declaradoA1()
{
    static const Valores v = {
        {201, "2"}, {202, "347"}, {203, "A48765432"}, {204, "2010"}, {205, "78945612S"}, {206, "11223344B"},
        {207, "LÓPEZ DE GOÑI ÁLVAREZ, AINHOA"}, {208, "D"}, {209, "20"}, {211, "B"}, {212, "-150075"},
        {213, ""}, {214, "X"}, {215, "0"}, {216, "1200000"}, {217, "2009"}};
    return v;
}

// A foreign party without tax id whose name is longer than its field: zero amounts.
inline const Valores& declaradoA2()
{
    static const Valores v = {
        {201, "2"}, {202, "347"}, {203, "A48765432"}, {204, "2010"}, {205, ""}, {206, ""},
        {207, "SOCIÉTÉ GÉNÉRALE DES ÉQUIPEMENTS À L'ÉTRANGER SARL"}, {208, "D"}, {209, "99FR"}, {211, "A"},
        {212, "0"}, {213, "X"}, {214, ""}, {215, "0"}, {216, "0"}, {217, "0"}};
    return v;
}

// The rental of the first party.
inline const Valores& arrendamientoA1()
{
    static const Valores v = {
        {901, "2"}, {902, "347"}, {903, "A48765432"}, {904, "2010"}, {905, "78945612S"}, {906, "11223344B"},
        {907, "LÓPEZ DE GOÑI ÁLVAREZ, AINHOA"}, {908, "I"}, {910, "1250000"}, {911, "1"},
        {912, "9872023VH5797S0001WX"}, {913, "CALLE"}, {914, "ALAMEDA DE MORVALEDO"}, {915, "NUM"}, {916, "12"},
        {917, "BIS"}, {918, "A"}, {919, "2"}, {920, "DCH"}, {921, "4"}, {922, "B"},
        {923, "LOCAL COMERCIAL EN ESQUINA"}, {924, "BORVAL"}, {925, "BORVAL"}, {926, "48020"}, {927, "48"},
        {928, "48009"}};
    return v;
}

// An Internet filing: no place or date of signature, no representative.
inline const Valores& declaranteB()
{
    static const Valores v = {
        {101, "1"}, {102, "347"}, {103, "B20987654"}, {104, "2010"}, {105, "TALLERES ÓPTICOS GÜEÑAR, S.L."},
        {107, "943555666"}, {108, "IÑAKI ZUBIZARRETA"}, {109, "3470000012346"}, {110, ""}, {111, ""},
        {113, "1"}, {114, "987654321"}, {115, "0"}, {116, "0"}, {118, ""},
        {801, "8"}, {802, "347"}, {803, "B20987654"}, {804, "2010"}, {805, ""}, {806, ""}, {807, ""},
        {808, ""}, {809, ""}, {810, ""}, {811, ""}, {812, "E"}, {813, "E"}};
    return v;
}

inline const Valores& declaradoB1()
{
    static const Valores v = {
        {201, "2"}, {202, "347"}, {203, "B20987654"}, {204, "2010"}, {205, "Q4800000J"}, {206, ""},
        {207, "DIPUTACIÓN DE EJEMPLO"}, {208, "D"}, {209, "48"}, {211, "E"}, {212, "987654321"},
        {213, ""}, {214, ""}, {215, "0"}, {216, "0"}, {217, "0"}};
    return v;
}

// One line of the golden file: the record type asked for and the values it is built from.
struct Linea {
    const char* tipo;
    const Valores& (*valores)();
};

// The golden collective filing, line by line (ZELDAT_colectiva.txt).
inline const std::vector<Linea>& ficheroColectivo()
{
    static const std::vector<Linea> l = {
        {"0", presentador}, {"6", presentador}, {"1", declaranteA}, {"8", declaranteA},
        {"2", declaradoA1}, {"2", declaradoA2}, {"3", arrendamientoA1},
        {"1", declaranteB}, {"8", declaranteB}, {"2", declaradoB1}};
    return l;
}

} // namespace filingtest
