// Fixtures of the attached-documents tests: a private copy of the built ANX10.MDB, the built read
// database or a small one made from SQL text, and a test double of a document.
#pragma once

#include "IDocumentoAnexo.h"
#include "TestSupport.h"
#include "clsGestorPeriodos.h"

#include <gtest/gtest.h>

namespace anxtest {

// The built databases (build/bin).
QString rutaAnxConstruida();
QString rutaLecturaConstruida();

// A read database holding only the three tables the periods manager reads, filled by the SQL text.
QString crearLecturaAyuda(const kvtest::TempDir& dir, const QString& filas);

// A document of no kind of its own: what start-up and the shared routines need.
class DocumentoPrueba : public anx::IDocumentoAnexo {
public:
    bool primeraVez = true;
    std::int32_t secuencia = 0;
    bool variosModelos = false;
    QString bdAyuda;
    anx::clsGestorPeriodos periodo;
    anx::ContextoPtr ctx;

    bool booPrimeraVez() const override { return primeraVez; }
    void setBooPrimeraVez(bool v) override { primeraVez = v; }
    std::int32_t lngSecuencia() const override { return secuencia; }
    void setLngSecuencia(std::int32_t v) override { secuencia = v; }
    bool booVariosModelos() const override { return variosModelos; }
    QString strBDProgramaAyuda() const override { return bdAyuda; }
    anx::clsGestorPeriodos& objPeriodo() override { return periodo; }
    anx::ContextoPtr contexto() const override { return ctx; }
    void setContexto(anx::ContextoPtr c) override { ctx = std::move(c); }
    QString strObjeto() const override { return QStringLiteral("CONTESTACION"); }
    bool booNuevo(const kv::CollectionPtr&) override { return true; }
    bool booMEM_BAS(const kv::CollectionPtr&, const QString&, const QString&, bool, bool) override { return true; }
    bool booBAS_MEM(const kv::CollectionPtr&) override { return false; }
    bool booValidar(const kv::CollectionPtr&, const QString&, QString&, const QString&) override { return true; }
    void ObtenerValoresCalculados(const kv::CollectionPtr&, const QString&) override {}
};

// A private ANX10.MDB (copy of the built one, plus optional SQL) installed as the library's
// database, with the built page-image folder; restored to the defaults afterwards.
class AnxTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs SQL on the private copy (before start-up).
    void ejecutar(const QString& sql);
    // Starts the library for a document over the built read database.
    bool iniciar(anx::IDocumentoAnexo& doc, const QString& codigo = QStringLiteral("REQ"),
                 const QString& idioma = QStringLiteral("C"));

    kvtest::TempDir dir;
    QString rutaBD;
};

} // namespace anxtest
