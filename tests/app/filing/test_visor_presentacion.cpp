// The data file the program's own filing writes, opened in the filing-file viewer as a user does:
// two filers with several parties and rentals. The program writes a filer's rentals after all
// its parties; each rental must still hang under the party it belongs to, and the printed
// listing must hold every field of every rental.
#include "PresentacionFixture.h"

#include "LectorPdf.h"
#include "Screens.h"

#include "F_PANTALLA_VISOR.h"
#include "PrinterObject.h"
#include "clsVisor.h"

#include <QAbstractButton>
#include <QTreeWidget>

namespace filingdriver {
namespace {

// Appends the node before its children, depth first, so the list runs in the order the expanded
// tree shows. Each level adds two spaces: a rental at level 3 starts with six. Nothing clears out,
// so calls for several roots build one list.
void volcar(const QTreeWidgetItem* n, int nivel, QStringList& out)
{
    out << QString(2 * nivel, QLatin1Char(' ')) + n->text(0);
    for (int i = 0; i < n->childCount(); ++i)
        volcar(n->child(i), nivel + 1, out);
}

// One rental's test data, used twice: arrendar stores it, and the test later looks for its texts
// in the printed listing. The members point at string literals, so copying the struct is cheap and
// nothing needs freeing.
struct Inmueble {
    const char* referencia;
    const char* importe;
    const char* via;
    const char* localidad;
    const char* municipio;
    // Begins with 48, as the postcode does, to agree with the PROVINCIA_COD that arrendar gives to
    // every rental.
    const char* codMunicipio;
    const char* cp;
};

class VisorDeLaPresentacion : public PresentacionFixture {
protected:
    // Stores one rental by handing over three instances: the rental, its filer known by tax id
    // alone, and the party it belongs to. A failed ASSERT leaves only this function, so guardar
    // carries on and the test has to ask for the failure itself.
    static void arrendar(const QString& nifDec, const gobj::Instancia& ddo, const Inmueble& i)
    {
        const auto arr = instancia(kArr,
            { { u("IMPORTE_OPER"), importe(i.importe) }, { u("SITUACION"), std::int32_t(2) },
                { u("REFERENCIA_CAT"), u(i.referencia) }, { u("TIPO_VIA"), u("CALLE") }, { u("VIA"), u(i.via) },
                { u("NUMERO"), u("7") }, { u("LOCALIDAD"), u(i.localidad) }, { u("MUNICIPIO"), u(i.municipio) },
                { u("MUNICIPIO_COD"), u(i.codMunicipio) }, { u("PROVINCIA_COD"), std::int32_t(48) },
                { u("PROVINCIA"), u("ORVALIA") }, { u("CP"), u(i.cp) } });
        tercio::clsArrendamiento a;
        ASSERT_TRUE(a.booMEM_BAS(*registro({ { kArr, arr }, { kDec, instancia(kDec, { { u("NIF"), nifDec } }) }, { kDdo, ddo } }),
            true, u("C"), false))
            << cajas();
    }
    // Builds the party without storing it, because guardar needs the same instance twice: once for
    // guardarParte and again as the owner of each rental.
    static gobj::Instancia arrendatario(const char* nif, const char* nombre, const char* importeTexto)
    {
        return parte({ { u("NIF"), u(nif) }, { u("NOMBRE"), u(nombre) }, { u("CLAVE_OPER"), u("B") }, { u("TIPO_OPER"), u("A") },
            { u("IMPORTE_OPER"), importe(importeTexto) } });
    }

    // This amount and that of kDos add up to their party's total: 7000.00 + 5500.00 = 12500.00.
    // The other two rentals each equal their party's whole amount, so a changed figure here needs
    // its match in guardar.
    static inline const Inmueble kUno{ "1111111AA1111A0001AA", "7000.00", "CALLE DEL ROBLE ALTO", "ARBELAIZ DE ABAJO", "VALDELUNA",
        "48901", "48990" };
    static inline const Inmueble kDos{ "2222222BB2222B0002BB", "5500.00", "PLAZA DE LAS ENCINAS", "SOTOMAYOR DEL RIO", "VALDELUNA",
        "48901", "48991" };
    static inline const Inmueble kTres{ "3333333CC3333C0003CC", "9000.00", "CAMINO DE LOS MOLINOS", "ERREKALDE DE ORVALIA",
        "MONTEGRIS", "48902", "48992" };
    static inline const Inmueble kCuatro{ "4444444DD4444D0004DD", "6100.00", "RONDA DEL PUERTO VIEJO", "ITSASBIDE", "MARISMAS",
        "48903", "48993" };

    // Filer A: a party with two rentals, a party with none, a party with one; filer B: a party
    // with none, then a party with one.
    void guardar()
    {
        guardarPresentador();
        guardarDeclarante(kNifA, "CONSTRUCCIONES ARRÚE Y PEÑA SA");
        guardarDeclarante(kNifB, "TALLERES ÓPTICOS GÜEÑAR SL");
        const auto a1 = arrendatario("12345678Z", "ALDAY IRIONDO MIREN", "12500.00");
        // The party is stored before the rentals that refer to it.
        guardarParte(kNifA, a1);
        arrendar(kNifA, a1, kUno);
        arrendar(kNifA, a1, kDos);
        // A party without rentals sits between two that have them. In the data file the three
        // rentals of this filer follow its last party, so a viewer that hung each one on the
        // latest party read would put all three under COMERCIAL ZUBIETA SL.
        guardarParte(kNifA, parte({ { u("NIF"), u("78945612K") }, { u("NOMBRE"), u("BERASATEGI SOLANA JON") } }));
        const auto a3 = arrendatario("87654321X", "COMERCIAL ZUBIETA SL", "9000.00");
        guardarParte(kNifA, a3);
        arrendar(kNifA, a3, kTres);
        // Here the first party has no rental, so pairing the first rental with the first party
        // would also show up as a wrong tree.
        guardarParte(kNifB, parte({ { u("NIF"), u("Q4800000D") }, { u("NOMBRE"), u("DIPUTACIÓN DE EJEMPLO") } }));
        const auto b2 = arrendatario("11223344B", "DOMINGUEZ ETXEBERRIA ANA", "6100.00");
        guardarParte(kNifB, b2);
        arrendar(kNifB, b2, kCuatro);
    }

    static QString pdfTexto(const QString& pdf) { return kvtest::pdfText(pdf); }
};

TEST_F(VisorDeLaPresentacion, CadaInmuebleCuelgaDeSuDeclaradoYElListadoLlevaTodosSusCampos)
{
    guardar();
    // An ASSERT that fails inside guardar or its helpers does not end the test by itself; without
    // this check the filing would run on incomplete data.
    if (HasFatalFailure())
        return;
    Respuesta r;
    // The expected tree shows this place as the signature node under both filers.
    r.localidad = "VALDELUNA";
    ASSERT_TRUE(presentar({ kNifA, kNifB }, QStringLiteral("P"), r)) << cajas() << arbol().join(QLatin1Char('\n')).toStdString();
    const QString datos = copia("ZELDAT.TXT");
    ASSERT_TRUE(QFileInfo::exists(datos));

    visor::clsVisor v;
    v.strFicheroConfiguracion = m_dir.file(QStringLiteral("Visor.ini"));
    v.strIdioma = u("C");
    v.lngTamano = 5;
    v.strBDL = kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB");
    v.strTablaFormatoEntrada = QStringLiteral("MI_FORMATO_ENTRADA");
    v.strMascaraFicDisquete = QStringLiteral("*.*");
    v.strMascaraFicInternet = QStringLiteral("*.347");
    ASSERT_TRUE(v.booInicializar()) << cajas();
    visor::F_PANTALLA_VISOR w(&v);
    w.show();
    // The first activation (nothing remembered yet) passes before the user can press a button.
    QCoreApplication::processEvents();
    // The chooser hook is shared by all viewer windows, not held by w. It returns the data file at
    // once, so the click opens no dialog, and it is set back to null right after so that no later
    // test inherits it.
    visor::F_PANTALLA_VISOR::fnElegirFichero() = [datos](QWidget*, const QString&, const QStringList&, int) { return datos; };
    w.cmd(4)->click();
    visor::F_PANTALLA_VISOR::fnElegirFichero() = nullptr;
    QStringList nodos;
    for (int i = 0; i < w.Arbol()->topLevelItemCount(); ++i)
        volcar(w.Arbol()->topLevelItem(i), 0, nodos);
    // The whole list is compared, so a missing, extra, reordered or wrongly indented node fails,
    // not just a rental under the wrong party.
    EXPECT_EQ(nodos, (QStringList{ u("Presentador: ASESORÍA FISCAL ÑANDÚ SL"),
                          u("  Contacto del presentador: MARÍA IBÁÑEZ"),
                          u("  Declarante: CONSTRUCCIONES ARRÚE Y PEÑA SA"),
                          u("    Firma del declarante: VALDELUNA"),
                          u("    Declarado: ALDAY IRIONDO MIREN"),
                          u("      Inmueble arrendado: 1111111AA1111A0001AA"),
                          u("      Inmueble arrendado: 2222222BB2222B0002BB"),
                          u("    Declarado: BERASATEGI SOLANA JON"),
                          u("    Declarado: COMERCIAL ZUBIETA SL"),
                          u("      Inmueble arrendado: 3333333CC3333C0003CC"),
                          u("  Declarante: TALLERES ÓPTICOS GÜEÑAR SL"),
                          u("    Firma del declarante: VALDELUNA"),
                          u("    Declarado: DIPUTACIÓN DE EJEMPLO"),
                          u("    Declarado: DOMINGUEZ ETXEBERRIA ANA"),
                          u("      Inmueble arrendado: 4444444DD4444D0004DD") }))
        << nodos.join(QLatin1Char('\n')).toStdString();
    kvtest::saveScreen(w, QStringLiteral("F_PANTALLA_VISOR_inmuebles"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // The printed listing holds every field of every rental.
    const QString pdf = qEnvironmentVariableIsSet("VISOR_LISTADO_PDF") ? qEnvironmentVariable("VISOR_LISTADO_PDF")
                                                                       : m_dir.file(QStringLiteral("listado.pdf"));
    // The printer object is a single instance shared by the process: the PDF path must be set
    // before the print button is pressed and is cleared afterwards, so later printing does not go
    // to this file.
    auto& impresora = kvw::PrinterObject::instance();
    impresora.setPdfFile(pdf);
    w.cmd(7)->click();
    impresora.setPdfFile({});
    // Runs of spaces and line breaks become one space, so a value of several words such as CAMINO
    // DE LOS MOLINOS is still found when the listing breaks it across lines.
    const QString texto = pdfTexto(pdf).simplified();
    // Stops here on an unreadable or blank listing, which would otherwise report 24 separate
    // failures, six values for each of four rentals.
    ASSERT_FALSE(texto.isEmpty());
    for (const Inmueble& i : { kUno, kDos, kTres, kCuatro }) {
        SCOPED_TRACE(i.referencia);
        for (const char* valor : { i.referencia, i.via, i.localidad, i.municipio, i.codMunicipio, i.cp })
            EXPECT_TRUE(texto.contains(u(valor))) << valor;
    }
    w.close();
}

} // namespace
} // namespace filingdriver
