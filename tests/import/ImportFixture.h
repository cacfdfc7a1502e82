// Fixture of the import manager's tests: the built read database and the wizard maker restored
// after each test.
#pragma once

#include "TestSupport.h"
#include "clsGesImportacion.h"

#include <gtest/gtest.h>

namespace importtest {

class ImportFixture : public ::testing::Test {
protected:
    void SetUp() override { m_fabrica = gimp::fabricaVentanaImportacion(); }
    void TearDown() override { gimp::fabricaVentanaImportacion() = m_fabrica; }

    static QString lectura() { return kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"); }

private:
    std::function<std::unique_ptr<gimp::IVentanaImportacion>()> m_fabrica;
};

} // namespace importtest
