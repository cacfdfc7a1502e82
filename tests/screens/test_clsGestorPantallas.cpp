// Loading the screen tables into per-screen records, format lookups and the bound-control key.
#include "ScreensFixture.h"

#include <gtest/gtest.h>

using roza::clsGestorPantallas;
using screenstest::cajas;
using screenstest::LecturaPantallas;

namespace {

// The F_UNO bindings are inserted with INDICE 1, 10, 0 and 2, so insertion order, text order (0,
// 1, 10, 2) and numeric order all differ and a wrong sort shows. The binding's 'importe' is lower
// case against the stored 'IMPORTE', so a load without messages also proves that format names
// match in any case. Several tests rely on the totals: two formats, two screens with bindings, two
// with captions and four bindings for F_UNO.
const char* const kDosPantallas = R"SQL(
INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, LONGITUD, SEPARADORES_MILES)
  VALUES ('IMPORTE', 'IMPORTE', 0, 'S'), ('NIF', 'TEXTO', 0, 'N');
INSERT INTO INTERFACES_PAN VALUES
  ('F_UNO', 'REG', 'NOMBRE', 'Txt', 1, 'TEXTBOX', '', ''),
  ('F_UNO', 'REG', 'IMPORTE', 'Txt', 10, 'TEXTBOX', 'importe', 'DER'),
  ('F_UNO', 'REG', 'NIF', 'Txt', 0, 'CUSTOM_TEXTBOX', 'NIF', 'CEN'),
  ('F_UNO', 'REG', 'CLAVE', 'Txt', 2, 'TEXTBOX', '   ', ''),
  ('F_DOS', 'REG', 'MARCA', 'chk', -1, 'CHECK', '', '');
INSERT INTO DEFINICIONES_PAN VALUES
  ('F_UNO', 'lbl', 0, 'Nombre', 'Izena', 'LABEL'),
  ('F_UNO', 'F_UNO', -1, 'Datos', 'Datuak', 'FORM'),
  ('F_UNO', 'lbl', 0, 'Nombre', 'Izena', 'LABEL'),
  ('F_TRES', 'cmd', 1, 'Salir', 'Irten', 'BOTON');
)SQL";

// Joins the fields of each record with '|' so that a row compares as one string; two blank fields
// at the end show as a trailing '||'. Every item must itself be a kv::Collection, because the
// converted pointer is dereferenced directly.
QStringList filas(const kv::Collection& controles)
{
    QStringList out;
    for (const kv::Variant& v : controles) {
        QStringList cols;
        for (const kv::Variant& c : *v.toObjectAs<kv::Collection>())
            cols.append(c.toString());
        out.append(cols.join(QLatin1Char('|')));
    }
    return out;
}

// Positions in a kv::Collection run from 1 to count(), and the keys are listed by position, so
// comparing the lists checks order as well as content.
QStringList claves(const kv::Collection& c)
{
    QStringList out;
    for (int i = 1; i <= c.count(); ++i)
        out.append(c.keyAt(i));
    return out;
}

} // namespace

TEST(clsGestorPantallas, ConstructorFillsTheFieldSortAndTableLists)
{
    clsGestorPantallas g;
    const auto lista = [](const kv::CollectionPtr& c) {
        QStringList out;
        for (const kv::Variant& v : *c)
            out.append(v.toString());
        return out.join(QLatin1Char(','));
    };
    // Loaded records hold their fields in this same order:
    // 'F_UNO|REG|NIF|Txt|0|CUSTOM_TEXTBOX|NIF|CEN' has the screen first, the index fifth and the
    // alignment last.
    EXPECT_EQ(lista(g.Interfaces_Campos()), "PANTALLA,OBJETO,PROPIEDAD,CONTROL,INDICE,TIPOCONTROL,FORMATO,ALINEACION");
    EXPECT_EQ(lista(g.Interfaces_CamposOrdenacion()), "PANTALLA,CONTROL,INDICE");
    EXPECT_EQ(lista(g.Interfaces_Tablas()), "INTERFACES_PAN");
    EXPECT_EQ(lista(g.Definiciones_Campos()), "PANTALLA,CONTROL,INDICE,DES_CAS,DES_EUS,TIPOCONTROL");
    EXPECT_EQ(lista(g.Definiciones_CamposOrdenacion()), "PANTALLA,CONTROL,INDICE");
    EXPECT_EQ(lista(g.Definiciones_Tablas()), "DEFINICIONES_PAN");
    EXPECT_EQ(lista(g.Formatos_Campos()),
              "FORMATO,FORMATO_GENERICO,SEPARADORES_MILES,SIGNO,LONGITUD,DECIMALES,CEROS_IZQUIERDA,CEROS_DERECHA,"
              "MAYUSCULAS,MOSTRAR_CERO,PUNTO_COMA,CUALQUIER_CARACTER,ALFABETICOS,DIGITOS,ESPACIOS,OTROS_CARACTERES,"
              "PROHIBIDOS");
    EXPECT_EQ(lista(g.Formatos_CamposOrdenacion()), "FORMATO");
    EXPECT_EQ(lista(g.Formatos_Tablas()), "INTERFACES_PAN_FORMATOS");
    // The collections must exist before any load, since they are dereferenced here straight after
    // construction.
    EXPECT_TRUE(g.Interfaces()->isEmpty() && g.Definiciones()->isEmpty() && g.Formatos()->isEmpty());
}

TEST(clsGestorPantallas, TwoScreenFixtureLoadsGroupedPerScreenInReadingOrder)
{
    LecturaPantallas db(QString::fromUtf8(kDosPantallas));
    ASSERT_TRUE(db.abierta);
    clsGestorPantallas g;
    EXPECT_TRUE(g.booCargarGestorPantallas(db.lectura));
    EXPECT_EQ(cajas(), QStringList());

    EXPECT_EQ(claves(*g.Formatos()), QStringList({"IMPORTE", "NIF"}));
    EXPECT_EQ(claves(*g.Interfaces()), QStringList({"F_DOS", "F_UNO"}));
    const auto uno = g.interfaz(QStringLiteral("f_uno"));
    EXPECT_EQ(uno->strPantalla, QStringLiteral("F_UNO"));
    EXPECT_EQ(uno->strKey(), QStringLiteral("F_UNO"));
    EXPECT_EQ(uno->GestorPantallas, &g);
    // Numeric INDICE order: 0, 1, 2, 10; a blank format name counts as existing.
    EXPECT_EQ(filas(*uno->Controles), QStringList({"F_UNO|REG|NIF|Txt|0|CUSTOM_TEXTBOX|NIF|CEN",
                                                   "F_UNO|REG|NOMBRE|Txt|1|TEXTBOX||",
                                                   "F_UNO|REG|CLAVE|Txt|2|TEXTBOX||",
                                                   "F_UNO|REG|IMPORTE|Txt|10|TEXTBOX|importe|DER"}));
    // Each key is OBJETO and PROPIEDAD joined by '_'. The control and its index take no part, so a
    // property can be bound only once per screen.
    EXPECT_EQ(claves(*uno->Controles), QStringList({"REG_NIF", "REG_NOMBRE", "REG_CLAVE", "REG_IMPORTE"}));
    EXPECT_TRUE(uno->Controles->contains(QStringLiteral("reg_importe")));

    // F_TRES has captions only, F_DOS bindings only; two identical caption rows count once.
    EXPECT_EQ(claves(*g.Definiciones()), QStringList({"F_TRES", "F_UNO"}));
    EXPECT_FALSE(g.Interfaces()->contains(QStringLiteral("F_TRES")));
    EXPECT_FALSE(g.Definiciones()->contains(QStringLiteral("F_DOS")));
    EXPECT_EQ(filas(*g.definicion(QStringLiteral("F_UNO"))->Controles),
              QStringList({"F_UNO|F_UNO|-1|Datos|Datuak|FORM", "F_UNO|lbl|0|Nombre|Izena|LABEL"}));
}

TEST(clsGestorPantallas, EmptyTablesLoadAsEmptyCollections)
{
    LecturaPantallas db({});
    clsGestorPantallas g;
    EXPECT_TRUE(g.booCargarGestorPantallas(db.lectura));
    EXPECT_TRUE(g.Interfaces()->isEmpty() && g.Definiciones()->isEmpty() && g.Formatos()->isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsGestorPantallas, MissingFormatIsReportedOnceAndTheControlStaysBound)
{
    LecturaPantallas db(QStringLiteral("INSERT INTO INTERFACES_PAN VALUES "
                                       "('F_A', 'REG', 'NOMBRE', 'Txt', 3, 'TEXTBOX', 'NOEXISTE', ''),"
                                       "('F_A', 'REG', 'NIF', 'Txt', 4, 'TEXTBOX', '', '');"));
    clsGestorPantallas g;
    // An unknown format is only a warning: the load goes on and still returns true.
    EXPECT_TRUE(g.booCargarGestorPantallas(db.lectura));
    EXPECT_EQ(cajas(), QStringList({"Cargar Interfaces|Error en el control 'Txt(3) de la pantalla 'F_A: Su formato "
                                    "'NOEXISTE' no está definido en la tabla INTERFACES_PAN_FORMATOS."}));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    // Both bindings are kept, and NIF, whose format is blank, adds no message of its own.
    EXPECT_EQ(g.interfaz(QStringLiteral("F_A"))->Controles->count(), 2);
}

TEST(clsGestorPantallas, SameObjectAndPropertyTwiceStopsTheLoad)
{
    // The second binding differs only in letter case; the rows after it and the captions are not loaded.
    LecturaPantallas db(QStringLiteral("INSERT INTO INTERFACES_PAN VALUES "
                                       "('F_A', 'REG', 'NOMBRE', 'Txt', 1, 'TEXTBOX', '', ''),"
                                       "('F_A', 'reg', 'nombre ', 'Txt', 2, 'TEXTBOX', '', ''),"
                                       "('F_A', 'REG', 'NIF', 'Txt', 3, 'TEXTBOX', '', ''),"
                                       "('F_B', 'REG', 'NIF', 'Txt', 1, 'TEXTBOX', '', '');"
                                       "INSERT INTO DEFINICIONES_PAN VALUES ('F_A', 'lbl', -1, 'a', 'b', 'LABEL');"));
    clsGestorPantallas g;
    // Trimmed and upper-cased, 'reg' and 'nombre ' give REG_NOMBRE, the key the first row already
    // took, so the load stops at the second row.
    EXPECT_FALSE(g.booCargarGestorPantallas(db.lectura));
    EXPECT_EQ(cajas(), QStringList({"Cargar Interfaces|Esta clave ya está asociada con un elemento de esta colección"}));
    // What was read before the failure stays: F_A with its first binding. After a false result the
    // collections may be partly filled, not emptied or restored.
    EXPECT_EQ(claves(*g.Interfaces()), QStringList({"F_A"}));
    EXPECT_EQ(g.interfaz(QStringLiteral("F_A"))->Controles->count(), 1);
    EXPECT_TRUE(g.Definiciones()->isEmpty());
}

TEST(clsGestorPantallas, ScreenNamesDifferingOnlyInCaseStopTheLoad)
{
    LecturaPantallas db(QStringLiteral("INSERT INTO INTERFACES_PAN VALUES "
                                       "('F_A', 'REG', 'NOMBRE', 'Txt', 1, 'TEXTBOX', '', ''),"
                                       "('f_a', 'REG', 'NIF', 'Txt', 2, 'TEXTBOX', '', '');"));
    clsGestorPantallas g;
    // 'f_a' is treated as a new screen, but its key equals 'F_A' in a collection that ignores
    // case, so adding the record is refused. Unlike a repeated binding, this does not stop the row
    // from being stored; it shows in the message and the false result.
    EXPECT_FALSE(g.booCargarGestorPantallas(db.lectura));
    EXPECT_EQ(cajas(), QStringList({"Agregar elemento|Esta clave ya está asociada con un elemento de esta colección"}));
    // The row's binding goes to the record added last.
    EXPECT_EQ(claves(*g.interfaz(QStringLiteral("F_A"))->Controles), QStringList({"REG_NOMBRE", "REG_NIF"}));
}

TEST(clsGestorPantallas, FailedFormatsSkipInterfacesAndDefinitions)
{
    // "FMT" and "FMT " are two rows of the table but one format name once trimmed.
    LecturaPantallas db(QStringLiteral("INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO) "
                                       "VALUES ('FMT', 'FECHA'), ('FMT ', 'HORA'), ('OTRO', 'FECHA');"
                                       "INSERT INTO INTERFACES_PAN VALUES ('F_A', 'REG', 'NIF', 'Txt', 1, 'TEXTBOX', '', '');"
                                       "INSERT INTO DEFINICIONES_PAN VALUES ('F_A', 'lbl', -1, 'a', 'b', 'LABEL');"));
    clsGestorPantallas g;
    // Formats load first because the bindings are checked against them, and a failure there ends
    // the whole load.
    EXPECT_FALSE(g.booCargarGestorPantallas(db.lectura));
    EXPECT_EQ(cajas(), QStringList({"Cargar Formatos|Esta clave ya está asociada con un elemento de esta colección"}));
    // Only the first 'FMT' is kept; 'OTRO' sorts after the repeated name and is not reached.
    EXPECT_EQ(g.Formatos()->count(), 1);
    EXPECT_TRUE(g.Interfaces()->isEmpty());
    EXPECT_TRUE(g.Definiciones()->isEmpty());
}

TEST(clsGestorPantallas, UnreadableTableFailsItsLoader)
{
    LecturaPantallas db(QStringLiteral("INSERT INTO INTERFACES_PAN VALUES ('F_A', 'REG', 'NIF', 'Txt', 1, 'TEXTBOX', '', '');"
                                       "DROP TABLE DEFINICIONES_PAN;"));
    clsGestorPantallas g;
    EXPECT_FALSE(g.booCargarGestorPantallas(db.lectura));
    // Captions are read after the bindings, so those are already in place when the dropped table
    // makes the load fail.
    EXPECT_EQ(g.Interfaces()->count(), 1);
    EXPECT_GE(kvtest::boxes().count(), 1);
}

TEST(clsGestorPantallas, SecondLoadReplacesTheCollections)
{
    LecturaPantallas db(QString::fromUtf8(kDosPantallas));
    clsGestorPantallas g;
    ASSERT_TRUE(g.booCargarGestorPantallas(db.lectura));
    const auto antes = g.interfaz(QStringLiteral("F_UNO"));
    // Entries left from the first load would collide on their keys, IMPORTE first, and give false
    // as in the duplicate tests, so success here shows that the collections start afresh.
    ASSERT_TRUE(g.booCargarGestorPantallas(db.lectura));
    EXPECT_EQ(g.Formatos()->count(), 2);
    EXPECT_EQ(g.Interfaces()->count(), 2);
    EXPECT_EQ(g.Definiciones()->count(), 2);
    // A reload builds new records, so code holding one from interfaz() must fetch it again.
    EXPECT_NE(g.interfaz(QStringLiteral("F_UNO")), antes);
    EXPECT_EQ(g.interfaz(QStringLiteral("F_UNO"))->Controles->count(), 4);
}

TEST(clsGestorPantallas, FormatLookupsAndCopy)
{
    LecturaPantallas db(QString::fromUtf8(kDosPantallas));
    clsGestorPantallas g;
    ASSERT_TRUE(g.booCargarGestorPantallas(db.lectura));
    // A blank or null name stands for no format, which is why controls without one load without a
    // message.
    EXPECT_TRUE(g.booExisteFormato(QStringLiteral("   ")));
    EXPECT_TRUE(g.booExisteFormato(QString()));
    EXPECT_TRUE(g.booExisteFormato(QStringLiteral(" importe ")));
    EXPECT_FALSE(g.booExisteFormato(QStringLiteral("FECHA")));

    roza::clsFormato f;
    // 13 is a marker: CopiarFormato must leave this field alone, as checked after the copy.
    f.lngNumeroMaximoDigitos = 13;
    f.booSigno = false;
    g.CopiarFormato(QStringLiteral("Importe"), f);
    EXPECT_EQ(f.strFormato, QStringLiteral("IMPORTE"));
    EXPECT_EQ(f.strFormatoGenerico, QStringLiteral("IMPORTE"));
    // The row stores LONGITUD 0, yet the copy has 21, so a zero is not passed through as a literal
    // length.
    EXPECT_EQ(f.lngLongitud, 21);
    EXPECT_EQ(f.lngDecimales, 2);
    EXPECT_TRUE(f.booSeparadoresMiles);
    EXPECT_EQ(f.lngNumeroMaximoDigitos, 13);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Not trimmed: " NIF" is no loaded name; the target is left as it was.
    g.CopiarFormato(QStringLiteral(" NIF"), f);
    // booExisteFormato trims its argument while CopiarFormato does not, so a yes from the first is
    // no guarantee for the second unless the caller trims the name.
    EXPECT_EQ(f.strFormato, QStringLiteral("IMPORTE"));
    // An ASSERT, because the checks below call last(), which needs at least one recorded box.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_EQ(kvtest::boxes().last().style, 64);
}

TEST(clsGestorPantallas, BoundControlKey)
{
    // Both parts are trimmed and upper-cased before joining. A part may contain '_' itself, as
    // nif_rep does, so the key cannot be split back reliably into object and property.
    EXPECT_EQ(clsGestorPantallas::strClaveCampoInterfaz(QStringLiteral(" declarado "), QStringLiteral("nif_rep")),
              QStringLiteral("DECLARADO_NIF_REP"));
    EXPECT_EQ(clsGestorPantallas::strClaveCampoInterfaz({}, {}), QStringLiteral("_"));
}
