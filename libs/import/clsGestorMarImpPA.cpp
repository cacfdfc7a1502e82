// The import marks of a write database and the marks file of a filing run.
#include "clsGestorMarImpPA.h"

#include "KUN_FINI.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>

namespace gimp {

namespace {

// In upper case because booComprobarBD compares it with normalised table names; the same holds for
// the column.
const QString kTabla = QStringLiteral("MARCAS_IMPORTACION");
const QString kColumna = QStringLiteral("IDENTIFICADOR");

// The one form in which marks are written, searched and listed: " ab12" becomes "AB12".
QString normalizado(const QString& identificador)
{
    return vb::Trim(vb::UCase(identificador));
}

// Runs a statement that changes data; a refusal is silent and answers false.
bool ejecutar(const dao::DatabasePtr& db, const QString& sql, const dao::Parameters& parametros = {})
{
    // Thrown outside the try below, so a null database reaches the caller's trap as an error
    // instead of passing for a silent refusal.
    if (!db)
        throw vb::Error(vb::errObjectNotSet);
    try {
        db->execute(sql, parametros);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

} // namespace

// Marking twice leaves one row, since the identifier's rows are deleted before the new one is
// added. A blank identifier has nothing to mark and counts as done.
bool clsGestorMarImpPA::booMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb)
{
    const QString id = normalizado(p_strIdentificador);
    if (id.isEmpty())
        return true;
    bool ok = false;
    vb::Trap t(QStringLiteral("booMarcar"));
    t.step([&] {
        const dao::Parameters p{{QStringLiteral("ID"), id}};
        // The second statement runs only when the first was accepted, so a refused delete adds no
        // duplicate.
        ok = ejecutar(p_Dtb, QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = :ID"), p)
             && ejecutar(p_Dtb, QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (:ID)"), p);
    });
    return t.ok() && ok;
}

// Removes one mark, or with the flag every mark that begins with the identifier: "ab" then removes
// "AB" and "AB12" but not "CAB". Finding no row to delete is still a success.
bool clsGestorMarImpPA::booDesMarcar(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb,
                                     bool p_booTodosLosQueComiencenPor)
{
    const QString id = normalizado(p_strIdentificador);
    // This return also protects the prefix form: a prefix of length 0 would match every mark and
    // empty the table.
    if (id.isEmpty())
        return true;
    bool ok = false;
    vb::Trap t(QStringLiteral("booDesMarcar"));
    t.step([&] {
        // The prefix is compared as it is: "*", "?", "#" and "[" are plain characters.
        ok = ejecutar(p_Dtb,
                      p_booTodosLosQueComiencenPor
                          ? QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE SUBSTR(UPPER(IDENTIFICADOR), 1, "
                                           "LENGTH(:ID)) = :ID")
                          : QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = :ID"),
                      {{QStringLiteral("ID"), id}});
    });
    return t.ok() && ok;
}

// False covers both "not marked" and "could not be read": an error is trapped and answered the
// same way.
bool clsGestorMarImpPA::booMarcado(const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb)
{
    const QString id = normalizado(p_strIdentificador);
    if (id.isEmpty())
        return false;
    bool marcado = false;
    vb::Trap t(QStringLiteral("booMarcado"));
    t.step([&] {
        if (!p_Dtb)
            throw vb::Error(vb::errObjectNotSet);
        const dao::RecordsetPtr rs = p_Dtb->openRecordset(
            QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = :ID"),
            {{QStringLiteral("ID"), id}});
        marcado = rs->recordCount() > 0;
        rs->close();
    });
    return t.ok() && marcado;
}

namespace {

// Marking deletes an identifier's rows before adding it: found through this index (the one the
// work database's template has), not by reading every mark. A database that refuses it (read
// only) still works without it.
void Indexar(const dao::DatabasePtr& db)
{
    (void)ejecutar(db, QStringLiteral("CREATE INDEX IF NOT EXISTS MARCAS_IMPORTACION_IDENTIFICADOR")
                           + QStringLiteral(" ON MARCAS_IMPORTACION (IDENTIFICADOR)"));
}

} // namespace

// Makes sure the marks table is there. A table that has the identifier column is kept with its
// rows; one without it is dropped only if the user agrees, and then a new one is created. ok
// becomes true just at the two successful ends, so every other way out answers false.
bool clsGestorMarImpPA::booComprobarBD(const dao::DatabasePtr& p_Dtb)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("booComprobarBD"));
    t.step([&] {
        if (!p_Dtb)
            throw vb::Error(vb::errObjectNotSet);
        QString tabla;
        for (const QString& nombre : p_Dtb->tableNames())
            if (normalizado(nombre) == kTabla)
                tabla = nombre;
        if (!tabla.isEmpty()) {
            for (const QString& campo : p_Dtb->tableFields(tabla))
                if (normalizado(campo) == kColumna) {
                    // Done for an existing table too, as it may come without the index; its
                    // refusal does not change the result.
                    Indexar(p_Dtb);
                    ok = true;
                    return;
                }
            const int respuesta = platform::MsgBox(QStringLiteral("Ya existe la tabla '") + tabla
                                                       + QStringLiteral("' ¿Desea eliminarla?"),
                                                   platform::vbQuestion | platform::vbYesNo);
            // Any answer but yes leaves the existing table as it is.
            if (respuesta != platform::vbYes)
                return;
            if (!ejecutar(p_Dtb, QStringLiteral("DROP TABLE [") + tabla + QLatin1Char(']'))) {
                platform::MsgBox(QStringLiteral("No se pudo eliminar la tabla existente '") + tabla + QStringLiteral("'."),
                                 platform::vbInformation);
                return;
            }
        }
        if (ejecutar(p_Dtb, QStringLiteral("CREATE TABLE ") + kTabla + QStringLiteral(" (") + kColumna
                                + QStringLiteral(" TEXT(50))"))) {
            Indexar(p_Dtb);
            ok = true;
        } else
            platform::MsgBox(QStringLiteral("No se pudo crear la tabla de marcas de importación."),
                             platform::vbInformation);
    });
    return t.ok() && ok;
}

// Writes one mark a line in cp1252, sorted by the query, each ended by CR LF: the marks A1 and B2
// give 8 bytes. Without marks the file is written empty and still counts as generated.
bool clsGestorMarImpPA::booGenerarFicheroMarcas(const dao::DatabasePtr& p_Dtb, const QString& p_strFicheroMarcas,
                                                const QString& p_strFicheroParametros)
{
    vb::Trap t(QStringLiteral("booGenerarFicheroMarcas"));
    dao::RecordsetPtr rs;
    try {
        if (!p_Dtb)
            return false;
        rs = p_Dtb->openRecordset(QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY IDENTIFICADOR"));
    } catch (const vb::Error&) {
        // A marks table that cannot be read answers false here, without passing through the trap.
        return false;
    }
    t.step([&] {
        QByteArray contenido;
        for (; !rs->eof(); rs->moveNext()) {
            const kv::Variant& v = rs->value(0);
            // Null and blank marks are left out, so the file has no empty lines.
            const QString id = v.isNull() ? QString() : normalizado(vb::CStr(v));
            if (!id.isEmpty())
                contenido += cp1252::encode(id) + "\r\n";
        }
        // Opened only once the whole content is built: an error while reading the marks leaves an
        // earlier file untouched.
        QFile f(p_strFicheroMarcas);
        // The flush is checked as well because QFile buffers: a full disk may show only then,
        // after write has accepted every byte.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenido) != contenido.size()
            || !f.flush())
            throw vb::Error(vb::errPathFileAccess,
                            QStringLiteral("No se puede escribir el fichero '") + p_strFicheroMarcas + QStringLiteral("'."));
    });
    rs->close();
    // The parameters file gets the name of the marks file only after that file was written in
    // full.
    if (t.failed())
        return false;
    (void)kun::EscribirINI(p_strFicheroParametros, QStringLiteral("ZEL"), QStringLiteral("FicheroMarcasImportacion"),
                           p_strFicheroMarcas);
    return true;
}

} // namespace gimp
