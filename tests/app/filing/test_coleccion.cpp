// The tree entries of an error list during filing: grave entries first, then those of other
// severities in list order, the list left empty, and the entry each item came from.
#include "RecordsFixture.h"

#include "clsRegError.h"

#include <QFile>

namespace filingdriver {
namespace {

class ColeccionErrores : public recordstest::RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        // An error manager whose codes 1 and 20 are warnings.
        const QString lectura = m_dir.file(QStringLiteral("lectura.mdb"));
        ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), lectura));
        QFile::setPermissions(lectura, QFile::ReadOwner | QFile::WriteOwner);
        dao::Database::open(lectura, false, false)
            ->executeScript(QStringLiteral("UPDATE LISTA_ERRORES SET TIPO = 'AVISO' WHERE CODIGO IN (1, 20);"));
        ASSERT_TRUE(tercio::booCrearGestorErrores(lectura));
    }
    static QString primero(const kv::Collection& c, int i) { return c.collection(i)->text(1); }
};

TEST_F(ColeccionErrores, WarningsFollowTheGraveEntriesInListOrder)
{
    const gerr::ListaErroresPtr lista = tercio::gobjGestorErrores->objCrearListaErrores();
    const QString ddo = QStringLiteral("DECLARADO");
    ASSERT_TRUE(lista->booAgregarError(20, ddo, 0, QStringLiteral("NIF"), {}, 0, 0, QStringLiteral("A48765432")));
    ASSERT_TRUE(lista->booAgregarError(3, ddo, 0, QStringLiteral("NIF"), {}, 0, 0, QStringLiteral("1234")));
    ASSERT_TRUE(lista->booAgregarError(1, ddo, 0, QStringLiteral("NOMBRE")));
    const QList<gerr::RegErrorPtr> entradas = [&] {
        QList<gerr::RegErrorPtr> l;
        for (const kv::Variant& v : *lista->colErrores())
            l << v.toObjectAs<gerr::clsRegError>();
        return l;
    }();

    // Without the flag the warnings stay in the list (the former behaviour, kept for the windows).
    {
        const gerr::ListaErroresPtr copia = tercio::gobjGestorErrores->objCrearListaErrores();
        for (const auto& e : entradas)
            copia->colErrores()->add(e);
        kv::Collection salida;
        ASSERT_TRUE(tercio::booObtenerColeccion(*copia, QStringLiteral("C"), salida));
        EXPECT_EQ(salida.count(), 1);
        EXPECT_EQ(copia->lngNumErrores(), 2);
    }

    kv::Collection salida;
    QList<gerr::RegErrorPtr> origenes;
    ASSERT_TRUE(tercio::booObtenerColeccion(*lista, QStringLiteral("C"), salida, &origenes, true));
    EXPECT_EQ(lista->lngNumErrores(), 0);
    ASSERT_EQ(salida.count(), 3);
    EXPECT_EQ(origenes, (QList<gerr::RegErrorPtr> { entradas[1], entradas[0], entradas[2] }));
    // Each item is made from its own entry: its value when it has one.
    EXPECT_EQ(salida.collection(1)->text(salida.collection(1)->count()), QStringLiteral("1234"));
    EXPECT_EQ(salida.collection(2)->text(salida.collection(2)->count()), QStringLiteral("A48765432"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace filingdriver
