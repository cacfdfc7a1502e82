// ClsCampo: the field's side of masters (value collections): file texts taken from a master,
// raw texts put into one, and the listing of a master.
#include "ClsCampo.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {

constexpr auto kBoxInfoCampoMaestro = platform::vbInformation;

// Shared by the box and the refusal entry in comprobarObligatorioMaestro, so the user and the
// caller's list get the same wording.
QString mensajeObligatorio(const QString& nombre)
{
    return QStringLiteral("El campo ") + nombre + QStringLiteral("es obligatorio. No tiene valor");
}

// The length of a value once the formatter has cleaned it: tabs, line feeds and carriage returns
// dropped, blanks trimmed at both ends.
qsizetype longitudLimpia(QStringView v)
{
    // Blanks count as removable only at the two ends; the loop further down drops tabs and line
    // ends inside the text but keeps inner blanks. For a blank, "A", a tab, "B" and a line feed,
    // the trimmed stretch is three characters and the result is 2.
    const auto fuera = [](QChar c) {
        return c == QLatin1Char(' ') || c == QChar(9) || c == QChar(10) || c == QChar(13);
    };
    qsizetype inicio = 0;
    qsizetype fin = v.size();
    while (inicio < fin && fuera(v[inicio]))
        ++inicio;
    while (fin > inicio && fuera(v[fin - 1]))
        --fin;
    qsizetype n = 0;
    for (qsizetype i = inicio; i < fin; ++i)
        if (v[i] != QChar(9) && v[i] != QChar(10) && v[i] != QChar(13))
            ++n;
    return n;
}

} // namespace

// One flag per thread, so silencing the formatter's boxes in one thread leaves the others showing
// theirs.
thread_local bool RechazosCallados::s_activos = false;

// Tells of a missing mandatory value but stops nothing: callers go on to format whatever value
// they hold. The box is shown whether or not a refusal list is given, because RechazosCallados is
// consulted only for the formatter's boxes.
bool ClsCampo::comprobarObligatorioMaestro(const QString& valor, Rechazos* rechazos, int fila) const
{
    if (booComprobarObligatorio(valor))
        return true;
    const QString texto = mensajeObligatorio(m_nombre);
    platform::MsgBox(texto, kBoxInfoCampoMaestro, QStringLiteral("Carga Maestro"));
    if (rechazos)
        rechazos->append({m_nombre, fila, texto, Rechazo::Motivo::Obligatorio, valor, m_objeto, m_propiedad});
    return false;
}

// Must run after the value's type has been resolved by strFormatearValorFichero, since it relies
// on the kept format index. Index 0 is FTO_TXT, the one kind that shortens a long value; the
// numeric kinds refuse it with their own message.
void ClsCampo::anotarCorte(const QString& valor, Rechazos* rechazos, int fila) const
{
    // A text field cuts what does not fit without a word: the caller that lists refusals learns it.
    if (!rechazos || valor.size() <= m_longitud || m_longitud < 0 || derivados().formateo != 0)
        return;
    // The raw size may exceed the width only through characters the formatter drops. With width 3,
    // "AB" followed by a blank and a line feed has raw size 4 but clean length 2, so nothing is
    // lost and nothing is noted.
    if (longitudLimpia(valor) <= m_longitud)
        return;
    // The layout's own default is no stored value.
    if (booDefectoSinCaja() && valor == strValorDefecto())
        return;
    rechazos->append({m_nombre, fila,
        QStringLiteral("El texto '") + valor + QStringLiteral("' no cabe en el campo de texto '") + m_nombre
            + QStringLiteral("' de ") + QString::number(m_longitud) + QStringLiteral(" posiciones."),
        Rechazo::Motivo::Cortado, valor, m_objeto, m_propiedad});
}

// Common last step of the strValorFichero_ methods. The text is returned even when the value was
// refused, so the record keeps its layout.
QString ClsCampo::formatearDesdeMaestro(const QString& valor, Rechazos* rechazos, int fila) const
{
    QString mensaje;
    // The formatter's box is held back only when there is a list to receive the refusal and the
    // thread's flag is on; without a list the user is still told.
    const QString texto = strFormatearValorFichero(valor, !(rechazos && RechazosCallados::activos()), mensaje);
    // A format refusal and a cut are alternatives, so one call adds at most one entry here.
    // Without a list the else branch runs too, and anotarCorte returns at once.
    if (!mensaje.isEmpty() && rechazos)
        rechazos->append({m_nombre, fila, mensaje, Rechazo::Motivo::Formato, valor, m_objeto, m_propiedad});
    else
        anotarCorte(valor, rechazos, fila);
    return texto;
}

// A field with neither object nor property takes its default with no lookup and no mandatory
// check. With just one of the two names the lookup fails on purpose.
QString ClsCampo::strValorFichero_PorObjetoyPropiedad(kv::Collection& maestro, Rechazos* rechazos) const
{
    QString v = strValorDefecto();
    if (!(m_objeto.isEmpty() && m_propiedad.isEmpty())) {
        vb::Trap trap(QStringLiteral("Valor Fichero"));
        bool encontrado = trap.step([&] {
            if (m_objeto.isEmpty() || m_propiedad.isEmpty())
                throw vb::Error(vb::errInvalidCall);
            const kv::CollectionPtr objeto = maestro.collection(m_objeto);
            if (!objeto)
                throw vb::Error(vb::errTypeMismatch);
            // Assigned last, so a failure in the steps before it leaves the default in v, and that
            // default is then checked and formatted.
            v = textoValor(objeto->item(m_propiedad));
        });
        if (!comprobarObligatorioMaestro(v, rechazos, 0))
            encontrado = false;
        if (!encontrado)
            platform::MsgBox(QStringLiteral("No se encuentra la propiedad '") + m_propiedad
                                 + QStringLiteral("' en el objeto '") + m_objeto + QStringLiteral("'."),
                             kBoxInfoCampoMaestro, QStringLiteral("Valor Fichero"));
    }
    return formatearDesdeMaestro(v, rechazos, 0);
}

QString ClsCampo::strValorFichero_PorContador(kv::Collection& maestro, Rechazos* rechazos) const
{
    return strValorFichero_PorContador(FuenteColeccion(maestro), rechazos);
}

QString ClsCampo::strValorFichero_PorContador(const FuenteValores& maestro, Rechazos* rechazos) const
{
    // Counter 0 means the field has no place in the master: the default is formatted without a
    // mandatory check or a not-found box.
    QString v = strValorDefecto();
    if (m_contador != 0) {
        bool encontrado = true;
        try {
            encontrado = maestro.booTexto(m_contador, strClaveContador(), v);
        } catch (...) {
            encontrado = false;
        }
        if (!comprobarObligatorioMaestro(v, rechazos, 0))
            encontrado = false;
        if (!encontrado)
            platform::MsgBox(QStringLiteral("No se encuentra el contador '") + QString::number(m_contador)
                                 + QStringLiteral("' en el objeto '") + m_objeto + QStringLiteral("'."),
                             kBoxInfoCampoMaestro, QStringLiteral("Valor Fichero"));
    }
    return formatearDesdeMaestro(v, rechazos, 0);
}

// Appends what strValorFichero_PorContador would return, avoiding the formatting when the result
// is already known. A case that does not meet the conditions of a shortcut falls through to that
// method, which also shows the boxes.
void ClsCampo::AnadirValorFichero_PorContador(const FuenteValores& maestro, Rechazos* rechazos, QString& registro) const
{
    // A kept default (no box), a text held by the source, present when the field is mandatory
    // and equal to the value last formatted: the answer is the kept text.
    const Derivados& memoria = derivados();
    // Sizes are compared first, then the data pointers, so a shared string is recognised without
    // comparing its characters.
    const auto esLaEntrada = [&](const QString& t) {
        return memoria.formatoSabido && t.size() == memoria.entrada.size()
            && (t.constData() == memoria.entrada.constData() || t == memoria.entrada);
    };
    // The default is kept only for a catalogue type. Until then the full path must run, as working
    // out the default may itself show a box.
    if (memoria.defectoSabido) {
        if (m_contador == 0) {
            // A field without counter takes its default, formatted last time as it is now.
            if (booComprobarObligatorio(memoria.defecto) && esLaEntrada(memoria.defecto)) {
                registro += memoria.salida;
                return;
            }
        } else if (const QString* texto = maestro.textoGuardado(m_contador); texto && booComprobarObligatorio(*texto)) {
            if (esLaEntrada(*texto)) {
                // The kept output carries no trace of a cut, so the cut has to be noted again for
                // each record that repeats the value.
                anotarCorte(*texto, rechazos, 0);
                registro += memoria.salida;
                return;
            }
            // A plain text field refuses nothing: its text goes straight into the record, unless
            // it holds characters the formatter drops.
            if (memoria.formateo == 0 && memoria.sinMarcas && m_longitud >= 0 && !texto->contains(QChar(9))
                && !texto->contains(QChar(10)) && !texto->contains(QChar(13))) {
                anotarCorte(*texto, rechazos, 0);
                // booFormatearValorTexto builds its text with this same function, so both routes
                // agree. With width 4, "AB" is appended with two blanks and "ABCDE" as "ABCD". The
                // kept input and output are left as they were.
                AnadirTextoAncho(*texto, m_longitud, registro);
                return;
            }
        }
    }
    registro += strValorFichero_PorContador(maestro, rechazos);
}

// A failed read by position is silent: the default stands in for it, and only the mandatory check
// can complain.
QString ClsCampo::strValorFichero_Col(kv::Collection& valores, int posicion, Rechazos* rechazos) const
{
    QString v = strValorDefecto();
    try {
        v = textoValor(valores.item(posicion));
    } catch (...) {
    }
    comprobarObligatorioMaestro(v, rechazos, 0);
    return formatearDesdeMaestro(v, rechazos, 0);
}

QString ClsCampo::strValorFichero_ValDefect(Rechazos* rechazos) const
{
    return formatearDesdeMaestro(strValorDefecto(), rechazos, 0);
}

QString ClsCampo::strValorFichero_PorNombre(kv::Collection& fila, Rechazos* rechazos, int numFila) const
{
    QString v = strValorDefecto();
    bool encontrado = true;
    // An empty row is not a lookup failure; the default is used, and a box appears only if that
    // default fails the mandatory check.
    if (!fila.isEmpty()) {
        vb::Trap trap(QStringLiteral("Valor Fichero"));
        encontrado = trap.step([&] {
            const QString nombre = vb::Trim(m_nombre);
            if (nombre.isEmpty())
                throw vb::Error(vb::errInvalidCall);
            v = textoValor(fila.item(nombre));
        });
    }
    if (!comprobarObligatorioMaestro(v, rechazos, numFila))
        encontrado = false;
    if (!encontrado)
        platform::MsgBox(QStringLiteral("No se encuentra el Campo '") + m_nombre + QStringLiteral("' en el objeto '")
                             + m_objeto + QStringLiteral("'."),
                         kBoxInfoCampoMaestro, QStringLiteral("Valor Fichero"));
    return formatearDesdeMaestro(v, rechazos, numFila);
}

const QString& ClsCampo::strClaveContador() const
{
    // The emptiness test is needed as well as the counter test, because the remembered counter
    // could match before any key has been built.
    if (m_claveDe != m_contador || m_clave.isEmpty()) {
        m_clave = kv::permanentText(kv::key(static_cast<long long>(m_contador)));
        m_claveDe = m_contador;
    }
    return m_clave;
}

// Called for every property loaded in MAO mode, so finding the object already present is the
// normal case from its second property on.
void ClsCampo::CrearObjetoMaestro(kv::Collection& maestro) const
{
    try {
        maestro.add(kv::Collection::create(), m_objeto);
    } catch (...) {
        // The object's collection is there already: it stays.
    }
}

// Stores the field's slice of the record as it stands, padding included. The mode sets the shape
// of the master, and an unrecognised mode stores nothing.
bool ClsCampo::booCargar_Maestro(const QString& registro, int fila, kv::Collection& maestro, const QString& modo) const
{
    vb::Trap trap(QStringLiteral("Carga Maestro"));
    QString v = strValorDefecto();
    trap.quiet([&] { v = strExtraerValor(registro, fila); });
    trap.step([&] {
        if (modo == QLatin1String("MAO")) {
            if (!m_objeto.isEmpty() && !m_propiedad.isEmpty()) {
                CrearObjetoMaestro(maestro);
                // CrearObjetoMaestro swallows its failures, so the collection is fetched again and
                // checked before use.
                const kv::CollectionPtr objeto = maestro.collection(m_objeto);
                if (!objeto)
                    throw vb::Error(vb::errTypeMismatch);
                // Gives the two-level shape, object then property, that
                // strValorFichero_PorObjetoyPropiedad reads.
                objeto->add(v, m_propiedad);
            }
        } else if (modo == QLatin1String("MAP")) {
            if (!m_objeto.isEmpty() && !m_propiedad.isEmpty()) {
                auto entrada = kv::Collection::create();
                entrada->add(m_objeto, QStringLiteral("OBJETO"));
                entrada->add(m_propiedad, QStringLiteral("PROPIEDAD"));
                entrada->add(v, QStringLiteral("VALOR"));
                // Added without a key, so entries are told apart by their OBJETO and PROPIEDAD
                // items and not by a name in the master.
                maestro.add(entrada);
            }
        } else if (modo == QLatin1String("MAC")) {
            if (m_contador != 0)
                maestro.add(v, strClaveContador());
        }
    });
    return trap.ok();
}

// The caller keeps ultimoObjeto between calls so that a heading appears only when the object
// changes. Fields with objects A, A, B give two headings; A, B, A give three.
bool ClsCampo::booLstbox_Maestro(kv::Collection& maestro, kv::Collection& lineas, QString& ultimoObjeto) const
{
    if (m_objeto.isEmpty() || m_propiedad.isEmpty())
        return true;
    vb::Trap trap(QStringLiteral("Carga de Listbox"));
    trap.step([&] {
        if (m_objeto != ultimoObjeto) {
            lineas.add(QStringLiteral(" "));
            lineas.add(QStringLiteral("    Objeto: ") + m_objeto);
            lineas.add(QStringLiteral(" "));
            ultimoObjeto = m_objeto;
        }
        if (maestro.isEmpty()) {
            platform::MsgBox(QStringLiteral("La colección esta incompleta ,faltan datos"), kBoxInfoCampoMaestro,
                             QStringLiteral("Carga de Listbox"));
            // Leaves only the lambda; a heading added above stays in the list.
            return;
        }
        const kv::CollectionPtr objeto = maestro.collection(m_objeto);
        if (!objeto)
            throw vb::Error(vb::errTypeMismatch);
        lineas.add(QStringLiteral("    Propiedad  ") + m_propiedad + QStringLiteral(" ")
                   + textoValor(objeto->item(m_propiedad)));
        objeto->remove(1);
    });
    return trap.ok();
}

} // namespace gfic
