// Sort order of a grid from its arguments or from the order stored for a list in the program
// INI, and the check of a database chosen as last year's.
#include "TERCIO_MAIN.h"

#include "DaoDatabase.h"
#include "FuncionesBasicas.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QFileInfo>

namespace tercio {

namespace {

namespace fb = eg41::FuncionesBasicas;

QString ficheroINI()
{
    return kun::strComponerRuta(platform::folder(platform::Folder::Data), QStringLiteral("TERCIO_2010.INI"));
}

QString seccion(const QString& lista)
{
    return QStringLiteral("CONF_") + lista;
}

void agregarEntrada(kv::Collection& orden, const QString& campo, const QString& tipo)
{
    auto entrada = kv::Collection::create();
    entrada->add(campo, QStringLiteral("CAMPO"));
    entrada->add(tipo, QStringLiteral("TIPO_ORDEN"));
    orden.add(entrada);
}

// A 16-bit whole number of a text, as the runtime converts it: error 13 when the text is not a
// number, error 6 out of range.
std::int16_t entero16(const QString& texto)
{
    bool ok = false;
    const double d = vb::Trim(texto).toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CInt(d);
}

// The tables a write database of this program keeps the declaration in.
const char* const kTablasDeclaracion[] = { "PERSONAS", "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO",
    "T_VERSION" };

// The fiscal year of this edition: a database whose submitter declares it is not last year's.
constexpr int kEjercicio = 2010;

bool mismoFichero(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool booObtenerOrdenFicheroINI(QString& p_strLista, kv::Collection& p_colOrden)
{
    vb::Trap t(QStringLiteral("Obtener Orden Fichero .INI"));
    QString fichero;
    std::int16_t campos = 0;
    t.step([&] { fichero = ficheroINI(); });
    t.step([&] {
        campos = entero16(fb::INI_strLeerString(fichero, seccion(p_strLista), QStringLiteral("NUMEROCAMPOS"),
            QStringLiteral("0")));
    });
    for (int i = 1; i <= campos; ++i) {
        t.step([&] {
            const QString n = QString::number(i);
            const QString campo = fb::INI_strLeerString(fichero, seccion(p_strLista), QStringLiteral("CAMPO_") + n, {});
            const QString tipo = fb::INI_strLeerString(fichero, seccion(p_strLista), QStringLiteral("ORDEN_") + n, {});
            agregarEntrada(p_colOrden, campo, tipo);
        });
    }
    return t.ok();
}

bool EstablecerOrdenLista(QString& p_strCampo, kv::Collection& p_colOrden, QString& p_strTipoOrden,
    QString& p_strLista, bool& p_booLeerINI)
{
    vb::Trap t(QStringLiteral("Establecer Orden"));
    QString guardado;
    if (p_booLeerINI)
        t.step([&] {
            guardado = fb::INI_strLeerString(ficheroINI(), seccion(p_strLista), QStringLiteral("NUMEROCAMPOS"), {});
        });
    if (fb::booStrVacio(guardado)) {
        if (!vb::Trim(p_strCampo).isEmpty())
            t.step([&] { agregarEntrada(p_colOrden, p_strCampo, p_strTipoOrden); });
    } else if (p_colOrden.count() == 0) {
        // The list has a stored order: it replaces the given field.
        if (!booObtenerOrdenFicheroINI(p_strLista, p_colOrden))
            t.fail();
    }
    return t.ok();
}

bool booEsBDAnterior(QString& p_strRuta)
{
    vb::Trap t(QStringLiteral("Es BD anterior"));
    bool aceptada = false;
    t.step([&] {
        if (vb::Trim(p_strRuta).isEmpty() || !QFileInfo(p_strRuta).isFile())
            return;
        // The database this run works on is never last year's.
        if (gobjBDEscritura && gobjBDEscritura->Dtb() && mismoFichero(p_strRuta, gobjBDEscritura->Dtb()->path()))
            return;
        dao::DatabasePtr bd;
        try {
            bd = dao::Database::open(p_strRuta, false, true);
        } catch (const vb::Error&) {
            // Not a database, or one held exclusively: not acceptable as last year's.
            return;
        }
        for (const char* tabla : kTablasDeclaracion)
            if (!bd->hasTable(QString::fromLatin1(tabla)))
                return;
        const dao::RecordsetPtr version = bd->openRecordset(QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"));
        if (version->eof() || version->value(0).isNull())
            return;
        if (bd->tableFields(QStringLiteral("PRESENTADOR")).contains(QStringLiteral("EJERCICIO"), Qt::CaseInsensitive)) {
            const dao::RecordsetPtr ejercicio = bd->openRecordset(
                QStringLiteral("SELECT COUNT(*) FROM PRESENTADOR WHERE EJERCICIO >= ?"), { { {}, std::int32_t(kEjercicio) } });
            if (!ejercicio->eof() && ejercicio->value(0).toLong() > 0)
                return;
        }
        aceptada = true;
    });
    return aceptada;
}

} // namespace tercio
