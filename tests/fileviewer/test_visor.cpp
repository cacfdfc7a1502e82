// The viewer's configuration test, its loading over the built read database and the record
// operations that classify and read the lines of a filing file.
#include "VisorFixture.h"

#include <gtest/gtest.h>

namespace {

using visortest::visorConfigurado;

// Checks the order of the start-up tests: first the masks, then the existence of the read
// database. A failure gives one box and stops there.
TEST(Visor, LaConfiguracionSeCompruebaAntesDeAbrirLaBaseDeDatos)
{
    struct Caso {
        const char* nombre;
        const char* disquete;
        const char* internet;
        bool bdExiste;
        bool resultado;
        const char* caja; // "" when no box
    };
    // The second case has blank masks and also lacks the database, yet the box is about the masks.
    // That shows both that blanks count as no mask and that the masks are looked at first. Either
    // mask alone is enough to start.
    const Caso casos[] = {
        {"sin mascaras", "", "", true, false, "Debe consignar al menos una de las máscaras."},
        {"mascaras en blanco", "  ", " ", false, false, "Debe consignar al menos una de las máscaras."},
        {"solo disquete", "*.*", "", true, true, ""},
        {"solo internet", "", "*.347", true, true, ""},
        {"falta la base de datos", "*.*", "*.347", false, false, "Falta (o no existe) la base de datos de lectura.'/no/hay/TERCIOR10.MDB'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        // A new viewer for each case, since booInicializar loads state into it and a case must not
        // profit from an earlier load.
        auto v = visorConfigurado();
        v->strMascaraFicDisquete = QString::fromUtf8(c.disquete);
        v->strMascaraFicInternet = QString::fromUtf8(c.internet);
        // visorConfigurado points at the built database, so just the cases without one need their
        // path replaced.
        if (!c.bdExiste)
            v->strBDL = QStringLiteral("/no/hay/TERCIOR10.MDB");
        EXPECT_EQ(v->booInicializar(), c.resultado);
        // An empty caja means that no box is expected; looking at its first character is enough to
        // tell.
        if (*c.caja) {
            ASSERT_EQ(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(c.caja));
            EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("ZEL"));
        } else {
            EXPECT_EQ(kvtest::boxLines(), QStringList());
        }
    }
}

TEST(Visor, CargaMensajesFormatosYTiposDeLaBaseDeLectura)
{
    // Loaded in language E, so the message and the description below must come out in Basque.
    // Texts in the other language would show that the setting was ignored.
    auto v = visorConfigurado(QStringLiteral("E"));
    ASSERT_TRUE(v->booInicializar());
    EXPECT_EQ(v->objGesMsg->strMensaje(QStringLiteral("M_TIPO_INT")), QStringLiteral("Interneteko aurkezpen-fitxategiak"));
    // Six types, the same ones that the lines of the collective file use: 0, 1, 2, 3, 6 and 8.
    EXPECT_EQ(v->objGesTipos->colTipos.count(), 6);
    EXPECT_EQ(v->strObtenerDescripcion(QStringLiteral("1")), QStringLiteral("Aitorlea"));
    EXPECT_TRUE(v->booExclusivoColectivas(QStringLiteral("0")));
    EXPECT_FALSE(v->booExclusivoColectivas(QStringLiteral("1")));
    // Every listed type has its format and its labelling field.
    for (const auto& t : v->objGesTipos->colTipos.tipos()) {
        kv::Collection formato;
        v->GesFicheros->ObtenerDatosFormato(t.strTipo, formato);
        EXPECT_GT(formato.count(), 0) << qPrintable(t.strTipo);
        EXPECT_GT(v->GesFicheros->lngContadorCampo(t.strTipo, t.strCampoContenido), 0) << qPrintable(t.strTipo);
    }
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST(Visor, UnaTablaDeMensajesQueFaltaHaceFallarLaCarga)
{
    auto v = visorConfigurado();
    // The name chooses the message table, so it has to be changed before booInicializar reads it.
    // The load stops at this first failure with a single box.
    v->strNombre = QStringLiteral("NOHAY");
    EXPECT_FALSE(v->booInicializar());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST(Visor, CadaLineaDeUnFicheroColectivoEIndividualRecibeSuTipo)
{
    auto v = visorConfigurado();
    ASSERT_TRUE(v->booInicializar());
    const QStringList colectivo = visortest::ficheroColectivo(*v);
    QStringList tipos;
    for (const QString& l : colectivo)
        tipos << v->strObtenerFormato(l);
    // The types in file order: submitter, contact, filer, signature, two parties and a rental,
    // then the second filer with its signature and party.
    EXPECT_EQ(tipos.join(QLatin1Char(' ')), QStringLiteral("0 6 1 8 2 2 3 1 8 2"));
    tipos.clear();
    for (const QString& l : visortest::ficheroIndividual(*v))
        tipos << v->strObtenerFormato(l);
    EXPECT_EQ(tipos.join(QLatin1Char(' ')), QStringLiteral("1 8 2 2 3"));
    // Values come back with the padding of their fixed-width field, so they are trimmed before
    // comparing.
    EXPECT_EQ(v->strObtenerValorCampo(colectivo.at(2), QStringLiteral("NOMBRE")).trimmed(), QStringLiteral("TALLERES ARRATIA SA"));
    EXPECT_EQ(v->strObtenerValorCampo(colectivo.at(4), QStringLiteral("NOMBRE")).trimmed(), QStringLiteral("FERRETERIA URVIOLA"));
    kv::Collection campos;
    ASSERT_TRUE(v->booFTO_CamposValoresCOL(colectivo.at(4), campos));
    // The whole party record taken apart: 18 fields, put into the collection passed in.
    EXPECT_EQ(campos.count(), 18);
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST(Visor, LineasQueNoSeMuestranDanFormatoVacio)
{
    auto v = visorConfigurado();
    ASSERT_TRUE(v->booInicializar());
    const QStringList fichero = visortest::ficheroColectivo(*v);
    // A type whose format verifies but which the record-type table lacks.
    v->objGesTipos = std::make_shared<visor::ClsGestorTipos>();
    EXPECT_EQ(v->strObtenerFormato(fichero.at(2)), QString());

    // A second viewer, since the first one has lost its types and would answer with an empty
    // format for any line.
    auto w = visorConfigurado();
    ASSERT_TRUE(w->booInicializar());
    QString malo = fichero.at(2);
    // Overwrites three characters after the leading type digit. The length and the digit stay the
    // same, so the line is still taken for its type and fails on the field's content.
    malo.replace(1, 3, QStringLiteral("ABC")); // MODELO is numeric
    EXPECT_EQ(w->strObtenerFormato(malo), QString()) << "identified but failing its check";
    EXPECT_EQ(w->strObtenerFormato(QStringLiteral("texto que no es un registro")), QString());
    EXPECT_EQ(w->strObtenerFormato(QString()), QString());
    EXPECT_FALSE(w->booExclusivoColectivas(QStringLiteral("9")));
    // One box in all, and its title belongs to the question about type 9. The unrecognised lines
    // before it were therefore turned down without a message.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Exclusivo Colectivas"));
}

TEST(Visor, UnaLineaNoReconocidaSeReintentaConElFormatoDesconocidoSinTocarLaDelLlamador)
{
    auto v = visorConfigurado();
    ASSERT_TRUE(v->booInicializar());
    // A type 1 line whose first character is replaced by X: it no longer announces a type, but the
    // rest is still laid out as a type 1 record.
    const QString linea = QStringLiteral("X") + visortest::ficheroColectivo(*v).at(2).mid(1);
    const QString copia = linea;
    EXPECT_EQ(v->strObtenerFormato(linea), QString()) << "no unknown format set";
    // With an unknown format set, the line is tried again as that type. As a type 1 it verifies,
    // so "1" is returned although the line itself begins with X.
    v->strFormatoDesconocido = QStringLiteral("1");
    EXPECT_EQ(v->strObtenerFormato(linea), QStringLiteral("1"));
    // The retry needs a line that begins with the type, but the caller's string must keep its X,
    // as the caller goes on using it.
    EXPECT_EQ(linea, copia);
    v->strFormatoDesconocido = QStringLiteral("8");
    // The unknown format is a second attempt and not a default answer: the line must still pass
    // that type's check, or the result is empty.
    EXPECT_EQ(v->strObtenerFormato(linea), QString()) << "the line does not verify as a type 8 either";
}

} // namespace
