/*
 * Holds printed boxes per list and later feeds them into the data file. booAgregarDatosLista files
 * each box under the id that strId normalises, and lookups go through the same function.
 * booGenerarDatosListas then makes one pass over the file: ordinary lines are copied, while a
 * bookmark takes its list out of colListas, has it renumbered, or regrouped in the case of TFI,
 * and writes its boxes there. Both treatments change the SECUENCIA line inside the shared box
 * collections, so other holders of a box see the new number. Boxes must therefore be added before
 * the pass, which confirms the rewritten file only when it noted no error.
 */
#include "clsInfoListasXML.h"

#include "DaoDatabase.h"
#include "GIIX.h"
#include "LineasFormatoComun.h"
#include "PasadaFicheroDatos.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <cmath>

namespace giix {

namespace {

QString strId(const QString& lista) { return vb::UCase(vb::Trim(lista)); }

// The value of an element line as a number: trimmed, upper-cased, tags removed; 0 when it is none.
double dblValorElemento(const QString& linea)
{
    // For example "<CODIGO>4174</CODIGO>" loses its opening tag, then everything from the last
    // "</", and gives 4174. An opening "<" without ">" leaves an empty text, which counts as 0.
    QString t = vb::UCase(vb::Trim(linea));
    if (t.startsWith(QLatin1Char('<'))) {
        const qsizetype fin = t.indexOf(QLatin1Char('>'));
        t = fin < 0 ? QString() : t.mid(fin + 1);
    }
    const qsizetype cierre = t.lastIndexOf(QLatin1String("</"));
    if (cierre >= 0)
        t.truncate(cierre);
    return vb::Val(t);
}

QString strNumero(double v)
{
    // Whole values print without a decimal part (3.0 gives "3"), and the bound keeps the cast to
    // qint64 within range. Other values keep up to 15 significant digits, so 3.5 gives "3.5".
    return v == std::floor(v) && std::fabs(v) < 9.0e15 ? QString::number(static_cast<qint64>(v))
                                                       : QString::number(v, 'g', 15);
}

// The text of the box's element line that begins with the tag (trimmed, upper-cased), tags removed.
QString strElemento(const kv::CollectionPtr& partida, const QString& etiqueta)
{
    // The first matching line wins. The tag must be passed in upper case, and the text returned is
    // upper case too, so values compared through it ignore case.
    for (const kv::Variant& v : *partida) {
        const QString t = vb::UCase(vb::Trim(v.toString()));
        if (!t.startsWith(etiqueta))
            continue;
        QString r = t.mid(etiqueta.size());
        const qsizetype cierre = r.lastIndexOf(QLatin1String("</"));
        if (cierre >= 0)
            r.truncate(cierre);
        return r;
    }
    return {};
}

// Replaces the box's sequence line in place: number, and ".k" when k is above 0. Errors are
// ignored (a box without its sequence line keeps what it has).
void ReescribirSecuencia(const kv::CollectionPtr& partida, const QString& numero, qint32 k)
{
    try {
        const QString texto = k > 0 ? numero + QLatin1Char('.') + QString::number(k) : numero;
        partida->set(QStringLiteral("SECUENCIA"), fc::strElementoPartida(QStringLiteral("SECUENCIA"), texto));
    } catch (...) {
    }
}

} // namespace

bool clsInfoListasXML::booListaRegistrada(const QString& lista) const
{
    return colListas.contains(strId(lista));
}

bool clsInfoListasXML::booAgregarDatosLista(const QString& lista, const kv::CollectionPtr& datos)
{
    try {
        const QString id = strId(lista);
        // colListas and colIdListas gain an id together and lose it together.
        // booGenerarDatosListas relies on that when it takes an empty colIdListas to mean there is
        // nothing to do.
        if (!booListaRegistrada(id)) {
            colListas.insert(id, {});
            colIdListas << id;
        }
        colListas[id].append(datos);
        return true;
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booAgregarDatosLista"));
        return false;
    }
}

QList<kv::CollectionPtr> clsInfoListasXML::colDatosLista(const QString& lista) const
{
    return colListas.value(strId(lista));
}

const QSet<qint64>& clsInfoListasXML::totales(const QString& bd)
{
    if (m_totales)
        return *m_totales;
    // The set exists before the read begins, so after a failure later calls in the same run return
    // what was gathered without opening the database or reporting again.
    m_totales.emplace();
    try {
        const dao::DatabasePtr db = dao::Database::open(bd, false, true);
        const dao::RecordsetPtr rs = db->openRecordset(QStringLiteral("SELECT [NUM_PARTIDA] FROM [MI_TOTALES_ANEXOS1_2]"));
        for (; !rs->eof(); rs->moveNext()) {
            // Numbers with a fraction are skipped because the set is compared with whole box
            // numbers.
            const double n = vb::Val(vb::CStr(rs->value(0)));
            if (n == std::floor(n))
                m_totales->insert(static_cast<qint64>(n));
        }
        db->close();
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booExisteRegistro"));
    }
    return *m_totales;
}

bool clsInfoListasXML::booRecalcularNumerosSecuencia(const QList<kv::CollectionPtr>& lista,
                                                     const QSet<qint64>& totales)
{
    bool ok = true;
    // Printed sequences 5, 5, 7, 5 become 1, 1, 2, 3: a value that returns after another one opens
    // a new run. Starting at -1 lets a first sequence of 0 open run 1.
    double anterior = -1;
    qint32 contador = 0;
    for (const kv::CollectionPtr& partida : lista) {
        try {
            const double s = dblValorElemento(partida->text(QStringLiteral("SECUENCIA")));
            const double c = dblValorElemento(partida->text(QStringLiteral("CODIGO")));
            // A total box leaves anterior and contador alone, so boxes with equal sequence on both
            // sides of it still form one run. The range test comes before the cast to qint64.
            if (c == std::floor(c) && std::fabs(c) < 9.0e15 && totales.contains(static_cast<qint64>(c))) {
                ReescribirSecuencia(partida, strNumero(s), 0);
                continue;
            }
            if (s != anterior) {
                ++contador;
                anterior = s;
            }
            ReescribirSecuencia(partida, QString::number(contador), 0);
        } catch (...) {
            MostrarErrorActual(QStringLiteral("booRecalcularNumerosSecuencia"));
            ok = false;
        }
    }
    return ok;
}

void clsInfoListasXML::GenerarDatosListaTFI(QList<kv::CollectionPtr>& lista)
{
    struct Entrada {
        QList<kv::CollectionPtr> datos;
        QList<kv::CollectionPtr> administradores;
        QString clave;
    };
    try {
        // Runs of data boxes and of administrator boxes, each closing the other.
        QList<QList<kv::CollectionPtr>> datos, administradores;
        QList<kv::CollectionPtr> corridaDatos, corridaAdmin;
        const QString codigo = QStringLiteral("<CODIGO>");
        for (const kv::CollectionPtr& partida : lista) {
            if (vb::Val(strElemento(partida, codigo)) == kPartidaAdministrador) {
                // std::exchange hands over the finished run and leaves the variable empty for the
                // next one of its kind.
                if (!corridaDatos.isEmpty())
                    datos.append(std::exchange(corridaDatos, {}));
                corridaAdmin.append(partida);
            } else {
                if (!corridaAdmin.isEmpty())
                    administradores.append(std::exchange(corridaAdmin, {}));
                corridaDatos.append(partida);
            }
        }
        if (!corridaDatos.isEmpty())
            datos.append(corridaDatos);
        if (!corridaAdmin.isEmpty())
            administradores.append(corridaAdmin);

        // Data run i is entry i with administrator run i; spare administrator runs are dropped.
        QList<Entrada> entradas;
        const QString valor = QStringLiteral("<VALOR>");
        for (qsizetype i = 0; i < datos.size(); ++i) {
            Entrada e;
            e.datos = datos[i];
            if (i < administradores.size())
                e.administradores = administradores[i];
            // The slash before each value keeps neighbours apart: values 1 and 23 give "/1/23",
            // while 12 and 3 give "/12/3".
            for (const kv::CollectionPtr& p : e.datos)
                e.clave += QLatin1Char('/') + strElemento(p, valor);
            entradas.append(e);
        }

        // Entries with the same data values become one, with the administrators of all of them.
        for (qsizetype i = 0; i + 1 < entradas.size(); ++i) {
            // With entries A{x}, B{y}, A{z}, the third joins the first as A{x, z}. Its own data
            // boxes are dropped and its administrators go after those already there. After a
            // removal j stays put, because the next entry has moved into that position.
            qsizetype j = i + 1;
            while (j < entradas.size()) {
                if (entradas[j].clave == entradas[i].clave) {
                    entradas[i].administradores += entradas[j].administradores;
                    entradas.removeAt(j);
                } else {
                    ++j;
                }
            }
        }

        // The runs hold pointers to the boxes, so clearing the list loses none that is still to be
        // appended. Merged A{x, z} is then written as A with 1, x with 1.1 and z with 1.2.
        lista.clear();
        for (qsizetype i = 0; i < entradas.size(); ++i) {
            const QString numero = QString::number(i + 1);
            for (const kv::CollectionPtr& p : entradas[i].datos) {
                ReescribirSecuencia(p, numero, 0);
                lista.append(p);
            }
            qint32 k = 0;
            for (const kv::CollectionPtr& p : entradas[i].administradores) {
                ReescribirSecuencia(p, numero, ++k);
                lista.append(p);
            }
        }
    } catch (...) {
        MostrarErrorActual(QStringLiteral("GenerarDatosListaTFI"));
    }
}

bool clsInfoListasXML::booGenerarDatosListas(const QString& ficheroDatosFtoComun, const QString& bd)
{
    if (colIdListas.isEmpty())
        return true;
    // Dropping the cached totals makes each run read the database afresh, and bd may differ
    // between calls.
    m_totales.reset();
    bool error = false;
    const QByteArray marca = fc::kMarcaLista.toLatin1();
    try {
        PasadaFicheroDatos pasada(ficheroDatosFtoComun);
        QByteArray linea;
        while (pasada.booLeer(linea)) {
            if (!linea.startsWith(marca)) {
                // After an error nothing more is written, but reading goes on so that further
                // unregistered lists are reported in the same pass.
                if (!error)
                    pasada.Escribir(linea + QByteArrayLiteral("\r\n"));
                continue;
            }
            const QString id = strId(cp1252::decode(linea.mid(marca.size())));
            if (!booListaRegistrada(id)) {
                platform::MsgBox(QStringLiteral("Proceso de generación del formato de transmisión común.\r\n\r\n"
                                                "No se encontró la información asociada a la lista '")
                                     + id + QStringLiteral("'."),
                                 platform::vbInformation, QStringLiteral("booGenerarDatosListas"));
                error = true;
                continue;
            }
            // The list is removed before it is treated, so a second bookmark with the same id
            // finds it unregistered, and a list whose run failed has to be added again.
            QList<kv::CollectionPtr> partidas = colListas.take(id);
            colIdListas.removeAll(id);
            // TFI takes its numbers from the regrouping, so the totals database is not opened for
            // it.
            if (id == QLatin1String("TFI"))
                GenerarDatosListaTFI(partidas);
            else if (!booRecalcularNumerosSecuencia(partidas, totales(bd)))
                error = true;
            if (error)
                continue;
            for (const kv::CollectionPtr& p : partidas)
                for (const kv::Variant& l : *p)
                    pasada.Escribir(fc::bytesLinea(l.toString()));
        }
        if (!error)
            pasada.Confirmar();
    } catch (...) {
        MostrarErrorActual(QStringLiteral("booGenerarDatosListas"));
        error = true;
    }
    return !error;
}

} // namespace giix
