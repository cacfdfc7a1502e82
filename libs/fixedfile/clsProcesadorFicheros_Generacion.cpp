// clsProcesadorFicheros: building records of a type, splitting separated lines, format reports
// to the printer and to text files, the type list and the definition rows.
#include "clsProcesadorFicheros.h"
#include "KUN_COL.h"

#include "EscritorLineas.h"
#include "ImpresoraLineas.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"


namespace gfic {

namespace {

// Builds fixed-width records, splits separated lines, and sends format reports to the printer or a
// text file. The record builders share construir, which settles the type, finds its format, lets
// that format make the line and returns "" on failure. It leaves the reason and the refused values
// in members that the next build clears, so they must be read before building again. Reports run
// in two stages: lines are gathered from the catalogue, then passed to the printing or
// file-writing method. Errors are mostly caught by a vb::Trap, whose state decides the result.
constexpr auto kBoxInfoProcesadorFicherosGeneracion = platform::vbInformation;

} // namespace

QString clsProcesadorFicheros::construir(const QString& tipoDado, kv::Collection* datos, const QString& modo,
                                         const QString& titulo, const FuenteValores* fuente)
{
    m_errorUltimoRegistro.clear();
    m_rechazosUltimoRegistro.clear();
    // The same type text as last time needs no second normalising nor lookup while the catalogue
    // is unchanged.
    const bool mismoTipo = !m_tipoVisto.isNull() && tipoDado.constData() == m_tipoVisto.constData()
        && tipoDado.size() == m_tipoVisto.size();
    // The test above compares the address and length of the text, not its characters. That is
    // enough because m_tipoVisto shares the buffer: a caller that changes its own string detaches
    // to another one. The isNull test keeps a null type from matching the state before the first
    // build.
    const QString tipo = mismoTipo ? m_tipoNormalVisto : vb::Trim(vb::UCase(tipoDado));
    vb::Trap trap(titulo);
    const bool vac = modo == QLatin1String("VAC");
    if (!vac) {
        // With neither source the step records the error and execution goes on. The next test is
        // then true as well, so the build still ends with the "sin datos" reason and "".
        if (!datos && !fuente)
            trap.step([] { throw vb::Error(vb::errObjectNotSet); });
        if (fuente ? fuente->vacia() : !datos || datos->isEmpty()) {
            m_errorUltimoRegistro = QStringLiteral("Intenta generar un registro del tipo '") + tipo
                                    + QStringLiteral("' sin datos.");
            platform::MsgBox(m_errorUltimoRegistro, kBoxInfoProcesadorFicherosGeneracion, QStringLiteral("Generar Registro"));
            return {};
        }
    }
    ClsFormatoPtr f;
    // The format is reused only for the same collection at the same revision. Holding
    // m_formatosVistos also stops a new collection from taking the address of the old one and
    // passing this comparison.
    if (mismoTipo && m_formatoVisto && m_formatosVistos == m_formatos
        && m_revisionFormatosVistos == m_formatos->revision()) {
        f = m_formatoVisto;
    } else {
        if (!trap.step([&] { f = formato(tipo); })) {
            m_errorUltimoRegistro = QStringLiteral("No se encuentra el formato '") + tipo + QStringLiteral("'.");
            platform::MsgBox(m_errorUltimoRegistro, kBoxInfoProcesadorFicherosGeneracion, QStringLiteral("Generar registro"));
            return {};
        }
        // Reached only after a successful lookup, so a type that is not found leaves the
        // remembered type and format untouched. The five members describe one lookup and must
        // change together.
        m_tipoVisto = tipoDado;
        m_tipoNormalVisto = tipo;
        m_formatoVisto = f;
        m_formatosVistos = m_formatos;
        m_revisionFormatosVistos = m_formatos->revision();
    }
    // Stands in for datos in "VAC" mode, where datos is null and must not be dereferenced.
    kv::Collection vacia;
    QString linea;
    trap.step([&] {
        linea = fuente ? f->strConstruirRegistroCompleto(*fuente, m_errorUltimoRegistro)
                       : f->strConstruirRegistroCompleto(vac ? vacia : *datos, modo, m_errorUltimoRegistro);
        // Copied in the same step as the build: if the build throws, the refused values stay empty
        // as cleared at the start, instead of showing those of an earlier record.
        m_rechazosUltimoRegistro = f->rechazosUltimaConstruccion();
    });
    // A line that is not exactly as long as its format would corrupt the data file (and the
    // in-place rewrite of fixed records): it is dropped, and the reason is shown and kept.
    if (!m_errorUltimoRegistro.isEmpty())
        platform::MsgBox(m_errorUltimoRegistro, kBoxInfoProcesadorFicherosGeneracion, QStringLiteral("Generar Registro"));
    return trap.ok() ? linea : QString();
}

QString clsProcesadorFicheros::strGenerarRegistro(const QString& tipo, kv::Collection& datos)
{
    return strMAC_FTO(tipo, datos);
}

QString clsProcesadorFicheros::strGenerarRegistroValDefecto(const QString& tipo)
{
    return strMAVAC_FTO(tipo);
}

// "VAC" is the mode that skips the test for missing data in construir, which is why a null
// collection is accepted here.
QString clsProcesadorFicheros::strMAVAC_FTO(const QString& tipo)
{
    return construir(tipo, nullptr, QStringLiteral("VAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAO_FTO(const QString& tipo, kv::Collection& datos)
{
    return construir(tipo, &datos, QStringLiteral("MAO"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& tipo, kv::Collection& datos)
{
    return construir(tipo, &datos, QStringLiteral("MAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& tipo, const FuenteValores& datos)
{
    return construir(tipo, nullptr, QStringLiteral("MAC"), QStringLiteral("MAC_FTO"), &datos);
}

QString clsProcesadorFicheros::strCOL_FTO(const QString& tipo, kv::Collection& datos)
{
    return construir(tipo, &datos, QStringLiteral("COL"), QStringLiteral("strCOL_FTO"));
}

bool clsProcesadorFicheros::booDescomponerRegistro(const QString& registro, kv::Collection& datos,
                                                   const QString& separador, int campos) const
{
    return booFSP_COL(registro, datos, separador, campos);
}

// Splits on one character and trims each piece. With ";" the text "A;;B" gives "A", "" and "B".
// "A;" gives only "A", because an empty last piece is not added; with campos = 2 the padding then
// supplies "". Pieces beyond campos are kept, and a campos of zero or less adds no padding.
bool clsProcesadorFicheros::booFSP_COL(const QString& registro, kv::Collection& datos, const QString& separador,
                                       int campos) const
{
    vb::Trap trap(QStringLiteral("FSP_COL"));
    trap.step([&] {
        kun::VaciarColeccion(&datos);
        if (registro.size() > 32767)
            throw vb::Error(vb::errOverflow);
        QString actual;
        for (QChar c : registro) {
            QString ch(c);
            // Tabs, line feeds and carriage returns become empty text before the comparison, so
            // they vanish from the values and cannot act as the separator themselves.
            if (c == QChar(9) || c == QChar(10) || c == QChar(13))
                ch.clear();
            if (ch == separador) {
                datos.add(vb::Trim(actual));
                actual.clear();
            } else {
                actual += ch;
            }
        }
        if (!actual.isEmpty())
            datos.add(vb::Trim(actual));
        while (campos > 0 && datos.count() < campos)
            datos.add(QString());
    });
    return trap.ok();
}

bool clsProcesadorFicheros::booObtenerInformeFormatos(const QString& nombre, kv::Collection& lineas) const
{
    vb::Trap trap(QStringLiteral("Obtener informe"));
    trap.step([&] {
        const QString buscado = vb::Trim(vb::UCase(nombre));
        kun::VaciarColeccion(&lineas);
        for (int i = 1; i <= m_formatos->count(); ++i) {
            const auto f = m_formatos->item(i).toObjectAs<ClsFormato>();
            // An empty name takes every format. A name that matches none leaves lineas without
            // lines and still answers true, so the result tells only whether an error occurred.
            if (f && (buscado.isEmpty() || vb::Trim(vb::UCase(f->strNombre())) == buscado))
                f->ObtenerInforme(lineas);
        }
    });
    return trap.ok();
}

bool clsProcesadorFicheros::booFormato_A_Impresora(const QString& nombre)
{
    vb::Trap trap(QStringLiteral("Impresión de Formatos"));
    // An empty name prints format by format, each as its own finished job through the recursive
    // call. A failure makes the answer false but does not stop the formats after it.
    // booFormato_A_Fichero differs: there an empty name gathers all the formats into one file.
    if (nombre.isEmpty()) {
        bool ok = true;
        for (int i = 1; i <= m_formatos->count(); ++i)
            trap.step([&] {
                const auto f = m_formatos->item(i).toObjectAs<ClsFormato>();
                if (!f || !booFormato_A_Impresora(f->strNombre()))
                    ok = false;
            });
        return ok && trap.ok();
    }
    kv::Collection lineas;
    bool ok = false;
    // The && keeps the printer from being used when gathering the lines failed.
    trap.step([&] { ok = booObtenerInformeFormatos(nombre, lineas) && booGenerarImpreso(lineas, true); });
    return ok && trap.ok();
}

bool clsProcesadorFicheros::booFormato_A_Fichero(const QString& nombre, const QString& fichero)
{
    vb::Trap trap(QStringLiteral("Fichero de Formatos"));
    kv::Collection lineas;
    bool ok = false;
    trap.step([&] { ok = booObtenerInformeFormatos(nombre, lineas) && booGenerarFichero(fichero, lineas); });
    return ok && trap.ok();
}

bool clsProcesadorFicheros::booGenerarImpreso(kv::Collection& datos, bool finalizar)
{
    return booCOL_IMP(datos, finalizar);
}

bool clsProcesadorFicheros::booCOL_IMP(kv::Collection& datos, bool finalizar)
{
    return booImprimirLineas(datos, finalizar, QStringLiteral("COL_IMP"));
}

bool clsProcesadorFicheros::booGenerarFichero(const QString& fichero, kv::Collection& datos)
{
    return booCOL_FTX(fichero, datos, false);
}

bool clsProcesadorFicheros::booCOL_FTX(const QString& fichero, kv::Collection& datos, bool sinSaltoL)
{
    vb::Trap trap(QStringLiteral("COL_FXT"));
    EscritorLineas escritor;
    if (!trap.step([&] {
            if (!escritor.booAbrir(fichero))
                throw vb::Error(vb::errPathFileAccess);
        }))
        return false;
    // Each line has its own step, so one failed write does not prevent the following writes or the
    // close; it only makes the final answer false.
    for (const kv::Variant& linea : datos)
        trap.step([&] {
            if (!escritor.booEscribir(textoValor(linea)))
                throw vb::Error(vb::errIo);
        });
    trap.step([&] {
        // Whether the last line ends in CR LF is settled at the close, so sinSaltoL is passed here
        // and not with the lines.
        if (!escritor.booCerrar(sinSaltoL))
            throw vb::Error(vb::errIo);
    });
    return trap.ok();
}

void clsProcesadorFicheros::ListaTiposDeCampo(kv::Collection& col)
{
    try {
        ClsCampo::ObtenerListaTipos(col);
    } catch (...) {
    }
}

// The rows are delivered in datos; the returned Variant is always empty, whether or not the format
// was found.
kv::Variant clsProcesadorFicheros::ObtenerDatosFormato(const QString& nombre, kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("Obtener Datos Formato"));
    trap.step([&] { formato(nombre)->ObtenerDatosFormato(datos); });
    return {};
}

} // namespace gfic
