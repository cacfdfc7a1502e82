// Fixture of the declaration records: the main module's managers loaded on the built read
// database and on a fresh write database made from the built template, in a temporary folder;
// test doubles for the network manager and the submitter window.
#pragma once

#include "TERCIO_MAIN.h"
#include "TestSupport.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace recordstest {

using Rows = QList<QStringList>;

// Record locks answered from a flag; every call is remembered.
class GestorRedDoble final : public tercio::IGestorRed {
public:
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor) override
    {
        bloqueos.append(p_strObjeto + QLatin1Char('=') + p_strValor);
        return concede;
    }
    void Desbloquear(const QString& p_strObjeto, const QString& p_strValor) override
    {
        desbloqueos.append(p_strObjeto + QLatin1Char('=') + p_strValor);
    }
    bool concede = true;
    QStringList bloqueos;
    QStringList desbloqueos;
};

class RecordsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString bin = kvtest::buildDir() + QStringLiteral("/bin/");
        m_strBDEscritura = m_dir.file(QStringLiteral("TERCIOW10.MDB"));
        ASSERT_TRUE(QFile::copy(bin + QStringLiteral("TERCIOW10VB.MDB"), m_strBDEscritura));
        QFile::setPermissions(m_strBDEscritura, QFile::ReadOwner | QFile::WriteOwner);
        m_red = std::make_shared<GestorRedDoble>();
        tercio::gobjGestorRed = m_red;
        tercio::gfnMostrarF_PRESENTADOR = [this](const QString& idioma, const kv::CollectionPtr& datos) {
            m_ventanas.append({ idioma, datos });
        };
        ASSERT_TRUE(tercio::booCrearGestores(bin + QStringLiteral("TERCIOR10.MDB"), m_strBDEscritura)) << cajas();
        ASSERT_EQ(kvtest::boxes().count(), 0) << cajas();
    }

    void TearDown() override { tercio::LiberarGestores(); }

    // The boxes shown so far, for failure messages.
    static std::string cajas()
    {
        QStringList out;
        for (const auto& b : kvtest::boxes().boxes())
            out << b.title + QStringLiteral(": ") + b.text;
        return out.join(QStringLiteral(" | ")).toStdString();
    }

    // Rows of a query on the write database, every value as its text (Null as "").
    static Rows filas(const QString& sql)
    {
        Rows out;
        const dao::RecordsetPtr rs = tercio::gobjBDEscritura->Dtb()->openRecordset(sql);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList fila;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fila.append(rs->value(i).isNull() ? QString() : dao::textOf(rs->value(i)));
            out.append(fila);
        }
        return out;
    }
    // First value of the first row, "" when there is none.
    static QString valor(const QString& sql)
    {
        const Rows r = filas(sql);
        return r.isEmpty() || r.first().isEmpty() ? QString() : r.first().first();
    }
    static int cuenta(const QString& sql) { return valor(sql).toInt(); }
    // Runs fixture statements on the write database (never with outside values).
    static void ejecutar(const QString& sql) { tercio::gobjBDEscritura->Dtb()->executeScript(sql); }

    // A fresh instance of an object with its defaults, then the given values.
    static gobj::Instancia instancia(const QString& objeto, const std::map<QString, kv::Variant>& valores = {})
    {
        auto inst = kv::Collection::create();
        tercio::gobjGestorObjetos->booCrearObjeto(objeto, inst);
        for (const auto& [propiedad, v] : valores)
            tercio::gobjGestorObjetos->AsignarValor(objeto, propiedad, v, inst);
        return inst;
    }
    // A record collection of instances keyed by object name.
    static kv::CollectionPtr registro(std::initializer_list<std::pair<QString, gobj::Instancia>> instancias)
    {
        auto c = kv::Collection::create();
        for (const auto& [objeto, inst] : instancias)
            c->add(inst, objeto);
        return c;
    }
    // The text value of a property of an instance.
    static QString texto(const QString& objeto, const QString& propiedad, const gobj::Instancia& inst)
    {
        kv::Variant v { QString() };
        tercio::gobjGestorObjetos->RecuperarValor(objeto, propiedad, v, inst);
        return v.isString() ? v.toString() : QString();
    }
    static kv::Variant importe(const char* text)
    {
        return kv::Variant(*kv::Currency::parse(QString::fromLatin1(text)));
    }

    // True when the file manager has the record formats (the read database carries them).
    static bool hayFormatos() { return tercio::gobjBDLectura->Dtb()->hasTable(QStringLiteral("MI_FORMATO_ENTRADA")); }

    kvtest::TempDir m_dir;
    QString m_strBDEscritura;
    std::shared_ptr<GestorRedDoble> m_red;
    QList<std::pair<QString, kv::CollectionPtr>> m_ventanas;
};

} // namespace recordstest
