// The filing run end to end with the stand-in print module.
#include "PresentacionFixture.h"

namespace filingdriver {
namespace {

class Presentacion : public PresentacionFixture {};

TEST_F(Presentacion, Exploracion)
{
    guardarDeclaracion();
    qputenv("STUB_COPIA_PARAMETROS", m_dir.file(QStringLiteral("copia.ini")).toUtf8());
    const bool ok = presentar({ kNifA, kNifB });
    std::cerr << "ok=" << ok << " boxes=" << cajas() << "\n";
    std::cerr << "refresh=" << m_refrescar << " sello=" << sello(kNifA).join(',').toStdString() << " modulo=" << QFile::exists(m_dir.file(QStringLiteral("copia.ini"))) << " shown=" << m_arbolesMostrados << "\n";
    std::cerr << valor("SELECT NUMERO FROM DECLARANTE WHERE NIF='A48765432'").toStdString() << "\n";
    for (const QString& l : arbol())
        std::cerr << l.toStdString() << "\n";
    std::cerr << kvtest::readAll(copia("ZELDAT.TXT")).toStdString() << "\n";
    std::cerr << kvtest::readAll(copia("ZELPAR.TXT")).toStdString() << "\n";
}

} // namespace
} // namespace filingdriver
