// Builders of format-table rows and fields for the engine's tests.
#pragma once

#include "ClsCampo.h"
#include "ClsFormato.h"

#include <QString>
#include <initializer_list>
#include <ostream>
#include <utility>

// Readable QString values in assertion failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace fftest {

struct DefCampo {
    QString nombre{};
    QString tipo = QStringLiteral("TXT");
    int longitud = 1;
    QString valDef{};
    long contador = 0;
    bool obligatorio = false;
    QString objeto{};
    QString propiedad{};
    bool defineReg = false;
    QString descripcion{};
    QString tipoVisor{};
};

// A format-table row with every column a field reads.
inline kv::CollectionPtr fila(const DefCampo& d)
{
    auto f = kv::Collection::create();
    f->add(d.nombre, QStringLiteral("NOMBRE"));
    f->add(d.tipo, QStringLiteral("TIPO_DATO"));
    f->add(d.valDef, QStringLiteral("VAL_DEF"));
    f->add(d.descripcion, QStringLiteral("DESCRIPCION"));
    f->add(d.objeto, QStringLiteral("OBJETO"));
    f->add(d.propiedad, QStringLiteral("PROPIEDAD"));
    f->add(d.tipoVisor, QStringLiteral("TIPO_VISOR"));
    f->add(QString::number(d.contador), QStringLiteral("CONTADOR"));
    f->add(QString::number(d.longitud), QStringLiteral("LONGITUD"));
    f->add(d.defineReg ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("DEFINE_REG"));
    f->add(d.obligatorio ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("OBLIGATORIO"));
    return f;
}

// A field filled from its row and placed at a position outside any table.
inline gfic::ClsCampoPtr campo(const DefCampo& d, long inicio = 1)
{
    auto c = std::make_shared<gfic::ClsCampo>();
    (void)c->booAsignarPropiedades(*fila(d), QStringLiteral("F"), QStringLiteral("T"));
    long p = inicio;
    c->booAgregar_LngIni_Campos(false, p, 0);
    return c;
}

// A table header row: rows in TIPO_DATO, expected fields in LONGITUD.
inline kv::CollectionPtr cabeceraTabla(const QString& nombre, const QString& filas, const QString& campos)
{
    auto f = kv::Collection::create();
    f->add(nombre, QStringLiteral("NOMBRE"));
    f->add(filas, QStringLiteral("TIPO_DATO"));
    f->add(campos, QStringLiteral("LONGITUD"));
    f->add(QStringLiteral("TAB"), QStringLiteral("CONTADOR"));
    return f;
}

// A format built from field definitions, placed.
inline gfic::ClsFormatoPtr formato(const QString& nombre, std::initializer_list<DefCampo> campos)
{
    auto f = std::make_shared<gfic::ClsFormato>();
    f->setStrNombre(nombre);
    for (const auto& d : campos)
        (void)f->booAgregarCampo(*fila(d), nombre, QStringLiteral("MI_FORMATO_PRUEBA"));
    (void)f->booAgregar_LngIni_Campos();
    return f;
}

// A collection of texts under keys.
inline kv::CollectionPtr textos(std::initializer_list<std::pair<QString, QString>> items)
{
    auto c = kv::Collection::create();
    for (const auto& [k, v] : items)
        c->add(v, k);
    return c;
}

} // namespace fftest
