// Test doubles of the services the import manager uses, and a fixture that installs them.
#pragma once

#include "TestSupport.h"
#include "clsGesImportacion.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace importtest {

// A message table read whole into memory (codes without case).
class MensajesDoble final : public gimp::IGesMSG {
public:
    void setStrTabla(const QString& t) override { tabla = t; }
    void setStrIdioma(const QString& i) override { idioma = i; }
    bool booCargar(const dao::DatabasePtr& db) override
    {
        try {
            const dao::RecordsetPtr rs =
                db->openRecordset(QStringLiteral("SELECT CODIGO, DES_CAS, DES_EUS FROM [") + tabla + QLatin1Char(']'));
            for (; !rs->eof(); rs->moveNext())
                textos[rs->value(0).toString().toUpper()] = {rs->value(1).toString(), rs->value(2).toString()};
            return true;
        } catch (...) {
            return false;
        }
    }
    QString strMensaje(const QString& codigo) override
    {
        const auto it = textos.find(codigo.toUpper());
        if (it == textos.end())
            return {};
        return idioma == QLatin1String("E") ? it->second.second : it->second.first;
    }
    QString tabla;
    QString idioma;
    std::map<QString, std::pair<QString, QString>> textos;
};

class ArbolDoble final : public gimp::IArbolErrores {
public:
    void setStrModelo(const QString& m) override { modelo = m; }
    void Inicializar() override {}
    QString modelo;
};

class AvanceDoble final : public gimp::IAvance {
public:
    explicit AvanceDoble(QStringList* registro) : m_registro(registro) {}
    void Mostrar(const QString& titulo, const QString& cancelar) override { *m_registro << titulo << cancelar; }
    void Descargar() override { *m_registro << QStringLiteral("Descargar"); }

private:
    QStringList* m_registro;
};

class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& f = gimp::fabricasImportacion();
        m_anteriores = f;
        f.mensajes = [this] {
            mensajes = std::make_shared<MensajesDoble>();
            return mensajes;
        };
        f.arbolErrores = [this] {
            arbol = std::make_shared<ArbolDoble>();
            return arbol;
        };
        f.avance = [this] { return std::make_unique<AvanceDoble>(&avance); };
    }
    void TearDown() override { gimp::fabricasImportacion() = m_anteriores; }

    static QString lectura() { return kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"); }

    std::shared_ptr<MensajesDoble> mensajes;
    std::shared_ptr<ArbolDoble> arbol;
    QStringList avance;

private:
    gimp::FabricasImportacion m_anteriores;
};

} // namespace importtest
