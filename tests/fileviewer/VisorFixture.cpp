/*
 * Makes the input of the viewer tests: configured viewers, filing records, files of those records
 * and small databases. Records are not typed out by hand but produced by the viewer's own record
 * formats, so the viewer must be initialised before records are asked of it. They are then
 * gathered into filings in the order a real file has, and can be written to disk as cp1252 lines.
 * A database of our own gets the schema first and the test's rows afterwards, and is closed before
 * its path is handed back.
 */
#include "VisorFixture.h"

#include "DaoDatabase.h"
#include "core/cp1252.h"

#include <QFile>
#include <gtest/gtest.h>

namespace visortest {

QString bdLectura()
{
    return kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB");
}

// Initialisation is left to the caller so that a test can still change strBDL or
// strTablaFormatoEntrada; the tests that use a database of their own do so before calling
// booInicializar.
std::unique_ptr<visor::clsVisor> visorConfigurado(const QString& idioma)
{
    auto v = std::make_unique<visor::clsVisor>();
    v->strIdioma = idioma;
    v->lngTamano = 5;
    v->strBDL = bdLectura();
    v->strTablaFormatoEntrada = QStringLiteral("MI_FORMATO_ENTRADA");
    v->strMascaraFicDisquete = QStringLiteral("*.*");
    v->strMascaraFicInternet = QStringLiteral("*.347");
    return v;
}

QString registro(visor::clsVisor& v, const QString& tipo, const QMap<QString, QString>& campos)
{
    // The format's default record already has its full layout, and each named field is then
    // written into that same string, which is passed by reference.
    QString r = v.GesFicheros->strGenerarRegistroValDefecto(tipo);
    // QMap walks its keys in sorted order, not in the order the caller wrote them. Each value is
    // placed by its field name, so the order of writing does not decide its position.
    for (auto it = campos.constBegin(); it != campos.constEnd(); ++it) {
        QString mensaje;
        // EXPECT and not ASSERT, because the fatal macros cannot be used in a function that
        // returns a value. After a failure the remaining fields are still set, and the message
        // names the format and field.
        EXPECT_TRUE(v.GesFicheros->booFTO_AsignarValor(r, it.value(), it.key(), QString(), 0, tipo, false, mensaje))
            << qPrintable(tipo + QLatin1Char(' ') + it.key() + QLatin1Char(' ') + mensaje);
    }
    return r;
}

namespace {

QMap<QString, QString> comunes(const QString& nif)
{
    return {{QStringLiteral("MODELO"), QStringLiteral("347")}, {QStringLiteral("EJERCICIO"), QStringLiteral("2010")},
            {QStringLiteral("NIF"), nif}};
}

// base is taken by value, so the caller's map is untouched. insert replaces an existing key, so a
// value in mas wins over the common one.
QMap<QString, QString> con(QMap<QString, QString> base, const QMap<QString, QString>& mas)
{
    for (auto it = mas.constBegin(); it != mas.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Writes one filer as types 1 and 8, one type 2 for each party and, if asked, a type 3 for the
// rental. NUM_DECLARADOS counts the parties alone: two parties with a rental make five records but
// declare 2.
QStringList declarante(visor::clsVisor& v, const QString& nif, const QString& nombre, const QStringList& partes, bool alquiler)
{
    QStringList l;
    l << registro(v, QStringLiteral("1"), con(comunes(nif), {{QStringLiteral("NOMBRE"), nombre}, {QStringLiteral("NUM_DECLARADOS"), QString::number(partes.size())}}));
    l << registro(v, QStringLiteral("8"), con(comunes(nif), {{QStringLiteral("LOCALIDAD"), QStringLiteral("BILBAO")}}));
    // Each party its own tax id; the rental, written after all the parties as the program
    // writes it, names the first one.
    const auto nifParte = [](qsizetype i) { return QStringLiteral("1111111%1").arg(i + 1) + QLatin1Char("HJKLMN"[i % 6]); };
    // The tax id comes from the party's position: the first gets 11111111H, the second 11111112J,
    // and the letters start again after six. indexOf finds the first equal name, so two parties
    // with the same name would share one id.
    for (const QString& p : partes) {
        auto c = comunes(QString());
        // Records of types 2 and 3 name the filer in NIF_DEC and the party in NIF_DDO. The NIF key
        // that comunes always adds is taken out, or registro would try to set it as well.
        c.remove(QStringLiteral("NIF"));
        c.insert(QStringLiteral("NIF_DEC"), nif);
        c.insert(QStringLiteral("NIF_DDO"), nifParte(partes.indexOf(p)));
        c.insert(QStringLiteral("NOMBRE"), p);
        // Given without padding: the format adds the sign and leading zeros, and the grid test
        // reads the field back as +000000000123456.
        c.insert(QStringLiteral("IMPORTE_OPER"), QStringLiteral("123456"));
        l << registro(v, QStringLiteral("2"), c);
    }
    // A rental needs at least one party, since it takes the name and the tax id of the first.
    if (alquiler) {
        auto c = comunes(QString());
        c.remove(QStringLiteral("NIF"));
        c.insert(QStringLiteral("NIF_DEC"), nif);
        c.insert(QStringLiteral("NIF_DDO"), nifParte(0));
        c.insert(QStringLiteral("NOMBRE"), partes.constFirst());
        c.insert(QStringLiteral("REFERENCIA_CAT"), QStringLiteral("1234567AB1234C0001XY"));
        l << registro(v, QStringLiteral("3"), c);
    }
    return l;
}

} // namespace

// Yields ten records of types 0, 6, 1, 8, 2, 2, 3, 1, 8, 2. The grid tests pick index 4, the first
// party of the first filer, so adding or moving a record ahead of it changes what they show.
QStringList ficheroColectivo(visor::clsVisor& v)
{
    QStringList l;
    l << registro(v, QStringLiteral("0"), con(comunes(QStringLiteral("12345678Z")), {{QStringLiteral("NOMBRE"), QStringLiteral("ASESORIA ZUBIA SL")}}));
    l << registro(v, QStringLiteral("6"), con(comunes(QStringLiteral("12345678Z")), {{QStringLiteral("NOM_CONTACTO"), QStringLiteral("ANE ZUBIA")}}));
    l << declarante(v, QStringLiteral("B00000000"), QStringLiteral("TALLERES ARRATIA SA"),
                    {QStringLiteral("FERRETERIA URKIOLA"), QStringLiteral("MADERAS ORDUÑA")}, true);
    l << declarante(v, QStringLiteral("A48000000"), QStringLiteral("PESCADOS BERMEO SL"), {QStringLiteral("CONSERVAS LEKEITIO")}, false);
    return l;
}

// The same five records that stand at indexes 2 to 6 of the collective filing, without the
// submitter's two in front.
QStringList ficheroIndividual(visor::clsVisor& v)
{
    return declarante(v, QStringLiteral("B00000000"), QStringLiteral("TALLERES ARRATIA SA"),
                      {QStringLiteral("FERRETERIA URKIOLA"), QStringLiteral("MADERAS ORDUÑA")}, true);
}

QString escribirFichero(const kvtest::TempDir& dir, const QString& nombre, const QStringList& lineas)
{
    // cp1252 keeps Ñ as a single byte, so the fixed field positions hold in bytes as well as in
    // characters. The last line gets its CR LF too.
    QByteArray bytes;
    for (const QString& l : lineas)
        bytes += cp1252::encode(l) + "\r\n";
    return dir.write(nombre, bytes);
}

// FORMATOS is keyed by type and order, ignoring case, but VISOR_REGISTROS_TRATABLES has no key at
// all. That lets a test insert the same type twice and see how the loader reacts.
QString esquemaVisor()
{
    return QStringLiteral(
        "CREATE TABLE VISOR_MENSAJES (TAG TEXT COLLATE NOCASE PRIMARY KEY, DES_CAS TEXT, DES_EUS TEXT);"
        "INSERT INTO VISOR_MENSAJES VALUES ('M_FRM_DATOF', 'Contenido del registro:', 'Erregistroaren edukia:'),"
        " ('M_FRM_DATOF_LBL', 'Longitud total: ', 'Luzera osoa: '), ('M_FRM_ARCHIVOS', 'Visor', 'Ikustailea'),"
        " ('M_LBLBUSCAR', 'Abrir', 'Ireki'), ('M_LBLMOSTRAR', 'Ver', 'Ikusi'), ('M_LBLSALIR', 'Salir', 'Irten'),"
        " ('M_LBLIMPRIMIR', 'Imprimir', 'Inprimatu'), ('M_ERR_TREE', 'Seleccione un registro', 'Hautatu'),"
        " ('M_TIPO_INT', 'Internet', 'Internet'), ('M_TIPO_DIS', 'Soporte', 'Euskarria'),"
        " ('M_CONFIGURACION', 'Leyendo', 'Irakurtzen'), ('M_CANCELAR', 'Cancelar', 'Ezeztatu'),"
        " ('M_VACIADO_PANTALLA', 'Vaciando', 'Husten'), ('M_ESPERE', 'Espere', 'Itxaron');"
        "CREATE TABLE VISOR_REGISTROS_TRATABLES (TIPO_REG TEXT, PADRE_COLECTIVA TEXT, PADRE_INDIVIDUAL TEXT,"
        " EXCLUSIVO_COLECTIVAS TEXT, CAMPO_CONTENIDO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
        "CREATE TABLE FORMATOS (TIPO_REG TEXT COLLATE NOCASE NOT NULL, ORDEN INTEGER NOT NULL, CONTADOR TEXT,"
        " NOMBRE TEXT NOT NULL, TIPO_DATO TEXT NOT NULL, LONGITUD INTEGER NOT NULL, VAL_DEF TEXT, DESCRIPCION TEXT,"
        " OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, DEFINE_REG TEXT, OBLIGATORIO TEXT, PRIMARY KEY (TIPO_REG, ORDEN));");
}

// The file name is fixed, so use one database per folder. An empty script still leaves the tables
// in place, with messages but with no record types or formats.
QString bdPropia(const kvtest::TempDir& dir, const QString& script)
{
    const QString ruta = dir.file(QStringLiteral("PROPIA.MDB"));
    auto bd = dao::Database::create(ruta);
    bd->executeScript(esquemaVisor());
    if (!script.isEmpty())
        bd->executeScript(script);
    // Closed here because the test or the viewer opens the file again by its path.
    bd->close();
    return ruta;
}

} // namespace visortest
