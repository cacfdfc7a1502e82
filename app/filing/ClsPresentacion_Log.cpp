/*
 * Reads the error file of a run through the field layout MI_FORMATO_LOG, once to decide whether
 * the run failed and once to gather its messages as text. Both passes load the layout first, then
 * take the file line by line as cp1252, skip blank lines and pick fields by name, with TIPO_ERROR
 * deciding what a line means. They share no state, so each can be called without the other. They
 * treat trouble differently: the first counts it as a grave error, the second returns what it has
 * gathered.
 */
#include "ClsPresentacion_Log.h"

#include "clsProcesadorFicheros.h"

#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <QStringList>

namespace tercio {

// Stops at the first line typed GRV or GRAVE, in any case. A layout that does not load also
// answers true, so a run whose outcome cannot be read does not pass as good.
bool booHayErrorGrave(const dao::DatabasePtr& p_dbLectura, const QString& p_strFicheroErrores)
{
    vb::Trap trap(QStringLiteral(" Hay Error Grave"));
    gfic::clsProcesadorFicheros procesador;
    bool cargado = false;
    trap.step([&] { cargado = procesador.booFormatos_Cargar(p_dbLectura, QStringLiteral("MI_FORMATO_LOG")); });
    if (!cargado)
        return true;

    QFile fichero(p_strFicheroErrores);
    bool grave = false;
    const bool leido = trap.step([&] {
        if (!fichero.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errFileNotFound, fichero.errorString());
        while (!grave && !fichero.atEnd()) {
            QByteArray bytes = fichero.readLine();
            // An empty read with an error set is a failure, not a blank line; throwing here makes
            // the answer true.
            if (bytes.isEmpty() && fichero.error() != QFileDevice::NoError)
                throw vb::Error(vb::errIo, fichero.errorString());
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            const QString linea = cp1252::decode(bytes);
            if (vb::Trim(linea).isEmpty())
                continue;
            const QString tipo =
                vb::UCase(vb::Trim(procesador.strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_ERROR"), QString(), 0)));
            grave = tipo == QLatin1String("GRV") || tipo == QLatin1String("GRAVE");
        }
    });
    return grave || !leido;
}

// Gives one text line per MEN entry, or an empty string when the layout does not load or the file
// does not open.
QString strResumenEjecucion(const dao::DatabasePtr& p_dbLectura, const QString& p_strFicheroErrores)
{
    gfic::clsProcesadorFicheros procesador;
    QStringList lineas;
    vb::Trap trap(QStringLiteral("Resumen de la presentacion"));
    trap.step([&] {
        if (!procesador.booFormatos_Cargar(p_dbLectura, QStringLiteral("MI_FORMATO_LOG")))
            return;
        QFile fichero(p_strFicheroErrores);
        if (!fichero.open(QIODevice::ReadOnly))
            return;
        bool seguir = false;
        // A long text is cut at a blank into lines of the field's width; the blank is lost in the
        // file (each piece is written from the field's start), so a piece that ends short of the
        // width gives back one blank before the next.
        bool cortadaEnBlanco = false;
        while (!fichero.atEnd()) {
            QByteArray bytes = fichero.readLine();
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            const QString linea = cp1252::decode(bytes);
            if (vb::Trim(linea).isEmpty())
                continue;
            const auto campo = [&](const char* nombre) {
                return procesador.strFTO_ExtraerCampo(linea, QString::fromLatin1(nombre), QString(), 0);
            };
            const QString tipo = vb::UCase(vb::Trim(campo("TIPO_ERROR")));
            QString descripcion = campo("DESCRIPCION_ERROR");
            // Measured before the trailing blanks go. With a width of 10, "DATOS DEL " shrinks to
            // 9 and counts as short, so a following "FICHERO" is joined as "DATOS DEL FICHERO"; a
            // piece filling all 10 is joined directly.
            const qsizetype ancho = descripcion.size();
            while (descripcion.endsWith(QLatin1Char(' ')))
                descripcion.chop(1);
            const bool corta = descripcion.size() < ancho;
            if (tipo == QLatin1String("MEN")) {
                lineas << vb::Trim(descripcion);
                seguir = true;
                cortadaEnBlanco = corta;
            } else if (tipo == QLatin1String("-----") && seguir) {
                // A long text goes on in the next lines.
                if (cortadaEnBlanco && !descripcion.startsWith(QLatin1Char(' ')))
                    lineas.last() += QLatin1Char(' ');
                // The list cannot be empty here, since seguir is set only after a message was
                // added.
                lineas.last() += descripcion;
                cortadaEnBlanco = corta;
            } else {
                // Another type closes the message, so "-----" lines after it are dropped until the
                // next MEN.
                seguir = false;
            }
        }
    });
    return lineas.join(QLatin1Char('\n'));
}

} // namespace tercio
