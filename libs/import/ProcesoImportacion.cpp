// The processing of an import file and the import run.
#include "ProcesoImportacion.h"

#include "F_AVANCE.h"
#include "FuncionesBasicas.h"
#include "FuncionesBasicas_HOST.h"
#include "KUN_FIC.h"
#include "ClsFormato.h"
#include "KUN_STR.h"
#include "clsGesImportacion.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gimp {

namespace {

const QString kRechazoTotal = QStringLiteral("No se tratan más registros debido un error graves en el fichero.");
constexpr qint64 kBloque = 1 << 16;
constexpr qint64 kIntervaloMensaje = 100; // ms between two texts of the bytes read

QString formatoBytes(std::int64_t n)
{
    return vb::FormatNumber(static_cast<double>(n), QStringLiteral("###,###,###,###,##0"));
}

// Reads a file line by line: a line ends at CR, CR LF or a lone LF; a last line without an end
// counts too. Whole blocks are read, one line is handed out at a time as a view of the block,
// valid until the next call.
class LectorLineas {
public:
    explicit LectorLineas(QFile& f)
        : m_f(f)
    {
    }
    bool leer(const char*& linea, qsizetype& largo)
    {
        for (;;) {
            const char* const datos = m_buf.constData();
            const qsizetype n = m_buf.size();
            // The next CR and the next LF, each looked for again only once passed.
            if (m_cr < m_pos)
                m_cr = buscar(datos, n, '\r');
            if (m_lf < m_pos)
                m_lf = buscar(datos, n, '\n');
            const qsizetype i = std::min(m_cr, m_lf);
            // A CR at the end of the block: its LF may open the next one.
            if (i < n && !(datos[i] == '\r' && i + 1 == n && !m_fin)) {
                linea = datos + m_pos;
                largo = i - m_pos;
                m_pos = i + 1;
                if (datos[i] == '\r' && m_pos < n && datos[m_pos] == '\n')
                    ++m_pos;
                return true;
            }
            if (m_fin) {
                if (m_pos >= n)
                    return false;
                linea = datos + m_pos;
                largo = n - m_pos;
                m_pos = n;
                return true;
            }
            // The unread rest moves to the front and the next block is read behind it, in the
            // buffer's own room: one allocation for the whole file (QByteArray::remove at the
            // front would only move the start, and the next resize would allocate again).
            const qsizetype resto = n - m_pos;
            char* const base = m_buf.data();
            if (resto > 0 && m_pos > 0)
                std::memmove(base, base + m_pos, static_cast<std::size_t>(resto));
            m_pos = 0;
            m_cr = m_lf = -1;
            m_buf.resize(resto + kBloque);
            const qint64 leidos = m_f.read(m_buf.data() + resto, kBloque);
            m_buf.resize(resto + std::max<qint64>(leidos, 0));
            if (leidos <= 0) {
                if (m_f.error() != QFileDevice::NoError)
                    throw vb::Error(vb::errIo, m_f.errorString());
                m_fin = true;
            }
        }
    }

private:
    qsizetype buscar(const char* datos, qsizetype n, char c) const
    {
        const void* p = std::memchr(datos + m_pos, c, static_cast<std::size_t>(n - m_pos));
        return p ? static_cast<const char*>(p) - datos : n;
    }

    QFile& m_f;
    QByteArray m_buf;
    qsizetype m_pos = 0;
    qsizetype m_cr = -1; // position of the next CR (the size when none), -1 when not looked for
    qsizetype m_lf = -1;
    bool m_fin = false;
};

// An ANSI file's bytes as the processing reads them: decoded and put through the host conversion.
// Both work character by character, so each byte's character is converted once, in a table, and a
// line is made by looking its bytes up (the same text as decoding the line and converting it).
class TablaAnsi {
public:
    TablaAnsi()
    {
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            QString s = cp1252::decode(&c, 1);
            (void)fbas::booConvertirCadenaHOST(s);
            if (s.size() != 1) {
                m_valida = false;
                return;
            }
            m_tabla[static_cast<std::size_t>(b)] = s.at(0);
        }
        for (const auto& [desde, hasta] : kPropios)
            for (int b = desde; b <= hasta; ++b)
                if (m_tabla[static_cast<std::size_t>(b)].unicode() != b)
                    m_propios = false;
    }
    bool valida() const { return m_valida; }
    QString linea(const char* bytes, qsizetype largo) const
    {
        QString l(largo, Qt::Uninitialized);
        QChar* d = l.data();
        const auto* b = reinterpret_cast<const unsigned char*>(bytes);
        qsizetype i = 0;
#if defined(__SSE2__)
        // A block of sixteen bytes all of the usual ones (blank, digits, capitals, some signs),
        // each its own character, is widened at once; any other block goes through the table.
        if (m_propios) {
            const __m128i cero = _mm_setzero_si128();
            const auto en = [](__m128i v, int desde, int hasta) {
                return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(desde - 1))),
                    _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(hasta + 1))));
            };
            static_assert(kPropios.size() == 3);
            auto* salida = reinterpret_cast<char16_t*>(d);
            while (largo - i >= 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
                const __m128i propio = _mm_or_si128(en(v, kPropios[0].first, kPropios[0].second),
                    _mm_or_si128(en(v, kPropios[1].first, kPropios[1].second), en(v, kPropios[2].first, kPropios[2].second)));
                if (_mm_movemask_epi8(propio) == 0xFFFF) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(salida + i), _mm_unpacklo_epi8(v, cero));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(salida + i + 8), _mm_unpackhi_epi8(v, cero));
                } else {
                    for (qsizetype j = i; j < i + 16; ++j)
                        d[j] = m_tabla[b[j]];
                }
                i += 16;
            }
        }
#endif
        for (; i < largo; ++i)
            d[i] = m_tabla[b[i]];
        return l;
    }

private:
    // The bytes of most lines (blank, ", - . /", digits, ": ;", "@" and capitals); they
    // go the quick way only while the table keeps each of them as it is.
    static constexpr std::array<std::pair<int, int>, 3> kPropios { { { 0x20, 0x20 }, { 0x2C, 0x3B }, { 0x40, 0x5A } } };
    std::array<QChar, 256> m_tabla {};
    bool m_valida = true;
    bool m_propios = true;
};

} // namespace

ProcesoImportacion::ProcesoImportacion(clsGesImportacion& p_objGesImportacion)
    : m_ges(p_objGesImportacion)
{
}

ProcesoImportacion::~ProcesoImportacion() = default;

QString ProcesoImportacion::strMensaje(const QString& p_strClave) const
{
    return m_ges.objGestorMensajes ? m_ges.objGestorMensajes->strMensaje(p_strClave) : QString();
}

void ProcesoImportacion::Contar(
    IDestinoImportacion& p_destino, int p_intFila, IDestinoImportacion::TipoContador p_contador)
{
    std::int64_t valor = 0;
    if (p_intFila == IDestinoImportacion::kFilaOtros)
        valor = ++lngRechazados;
    else
        valor = ++m_filas[p_intFila].contadores[p_contador];
    p_destino.Contador(p_intFila, p_contador, valor);
}

bool ProcesoImportacion::ProcesarFichero(IDestinoImportacion& p_destino, IAvanceImportacion& p_avance)
{
    vb::Trap t(QStringLiteral("Procesar Fichero"));
    booFallo = false;
    booHayErrores = false;
    booExistenEnPrograma = false;
    colDatosImportacion = kv::Collection::create();
    m_macs.clear();
    m_strFicheroFormato.clear();
    booHayRegistrosImportables = false;
    lngRechazados = 0;
    lngLineas = 0;
    m_formato.reset();
    t.step([&] { m_formato = m_ges.colFormatosImportacion->item(intFormato).toObjectAs<clsFtoImportacion>(); });
    if (t.ok())
        t.step([&] { m_strFicheroFormato = m_formato->strFichero; });
    t.step([&] { m_ges.objArbolErrores->Inicializar(); });
    const std::shared_ptr<IAppImportacion> app = m_ges.objAppImportacion;
    t.step([&] {
        if (!app)
            throw vb::Error(vb::errObjectNotSet);
        app->CargarFormato(m_strFicheroFormato);
    });
    std::int64_t tamano = 0;
    if (t.ok())
        t.step([&] {
            m_log.close();
            (void)kun::booEliminarFichero(strFicheroLog);
            const QFileInfo info(strFichero);
            if (!info.isFile())
                throw vb::Error(vb::errFileNotFound, QStringLiteral("No se encuentra el fichero ") + strFichero);
            tamano = info.size();
            p_destino.InicializarContadores();
        });
    // The entity rows, the record type each takes and the latest key of each entity.
    m_lngRegistro = 0;
    m_filas.clear();
    m_filaPorTipo.clear();
    m_filaPorNombre.clear();
    m_ultimaClave.clear();
    m_nombreFormato.clear();
    t.step([&] {
        for (const kv::Variant& v : *m_ges.colEntidades) {
            Fila f;
            f.entidad = v.toObjectAs<clsEntidad>();
            const int fila = static_cast<int>(m_filas.size());
            if (!m_filaPorTipo.contains(f.entidad->strTipoRegistro))
                m_filaPorTipo.insert(f.entidad->strTipoRegistro, fila);
            m_filaPorNombre.insert(f.entidad->strNombre, fila);
            m_ultimaClave.insert(f.entidad->strNombre, QString());
            m_filas.append(f);
        }
    });
    if (t.failed()) {
        booFallo = true;
        m_formato.reset();
        return false;
    }

    QFile entrada(strFichero);
    bool mostrado = false;
    p_destino.Comienzo();
    t.step([&] {
        app->booRechazarTodo = false;
        if (!entrada.open(QIODevice::ReadOnly))
            throw vb::Error(vb::errPathFileAccess, entrada.errorString());
    });
    if (t.ok())
        t.step([&] {
            p_avance.Mostrar(strTitulo, tamano, true, true);
            mostrado = true;
        });
    std::int64_t leidos = 0;
    QElapsedTimer reloj;
    bool mensajeAlDia = true;
    auto mensajeBytes = [&](std::int64_t n) {
        return formatoBytes(n) + QStringLiteral(" / ") + formatoBytes(tamano) + QStringLiteral(" Bytes.");
    };
    LectorLineas lector(entrada);
    const TablaAnsi ansi;
    const bool porTabla = !booAscii && ansi.valida();
    const char* bytes = nullptr;
    qsizetype largo = 0;
    while (t.ok()) {
        if (p_avance.booCancelarPulsado())
            break;
        bool hay = false;
        if (!t.step([&] { hay = lector.leer(bytes, largo); }) || !hay)
            break;
        ++lngLineas;
        t.step([&] {
            const std::int64_t paso = largo + 2;
            leidos = std::min(leidos + paso, tamano);
            // The bytes read are written out now and then (nobody reads a text that changes
            // faster); between, the step leaves the message as it is.
            if (!reloj.isValid() || reloj.elapsed() >= kIntervaloMensaje) {
                p_avance.Incrementar(paso, mensajeBytes(leidos));
                reloj.start();
                mensajeAlDia = true;
            } else {
                p_avance.Incrementar(paso, gpre::F_AVANCE::strSinMensaje());
                mensajeAlDia = false;
            }
            const double fraccion = tamano == 0 ? 1.0 : static_cast<double>(leidos) / static_cast<double>(tamano);
            p_destino.Porcentaje(std::round(fraccion * 10000.0) / 100.0);
            p_avance.DejarCorrerMensajes();
        });
        QString linea;
        if (porTabla) {
            linea = ansi.linea(bytes, largo);
        } else {
            linea = cp1252::decode(bytes, largo);
            t.step([&] {
                if (booAscii)
                    linea = eg41::FuncionesBasicas::strOemToAnsi(linea);
                (void)fbas::booConvertirCadenaHOST(linea);
            });
        }
        if (!TratarLinea(linea, p_destino))
            t.fail();
    }
    entrada.close();
    m_log.close();
    if (mostrado && !mensajeAlDia)
        p_avance.Incrementar(0, mensajeBytes(leidos));
    if (mostrado)
        p_avance.Descargar(false);
    booFallo = t.failed();
    for (Fila& f : m_filas)
        CompactarReciente(f);
    m_ultimaClave.clear();
    m_formato.reset();
    return true;
}

bool ProcesoImportacion::TratarLinea(QString& p_strLinea, IDestinoImportacion& p_destino)
{
    const std::shared_ptr<IAppImportacion> app = m_ges.objAppImportacion;
    gfic::clsProcesadorFicheros& motor = *m_formato->objGesFicheros;
    kv::Collection mensajes;
    kv::CollectionPtr modificaciones = kv::Collection::create();
    QString tipo;
    QString especial;
    bool tratado = false;
    bool verificado = false;
    // Each step traps its own error and shows it; a failure ends the run after this line.
    vb::Trap t(QStringLiteral("Procesar Fichero"));
    bool rechazarTodo = false;
    t.step([&] { rechazarTodo = app->booRechazarTodo; });
    if (rechazarTodo) {
        mensajes.add(kRechazoTotal);
    } else {
        t.step([&] {
            bool personalizado = false;
            if (!app->booIdentificarRegistrosEspeciales(p_strLinea, tipo, personalizado, m_strFicheroFormato))
                tipo.clear();
            especial = tipo;
        });
        if (tipo.isEmpty())
            t.step([&] { tipo = motor.strFormato(p_strLinea); });
        if (!tipo.isEmpty()) {
            t.step([&] { verificado = motor.booCorregirYVerificar(p_strLinea, tipo, *modificaciones, mensajes); });
        }
        if (verificado) {
            const auto fila = m_filaPorTipo.constFind(vb::Trim(vb::UCase(tipo)));
            if (fila != m_filaPorTipo.constEnd()) {
                t.step([&] { TratarEntidad(*fila, p_strLinea, tipo, mensajes, modificaciones, p_destino); });
                tratado = true;
            }
        }
    }
    if (!tratado) {
        if (!vb::Trim(especial).isEmpty())
            mensajes.add(strMensaje(QStringLiteral("M_FORMATO_NO_TRATABLE_ESPECIAL")));
        else if (!vb::Trim(tipo).isEmpty())
            mensajes.add(strMensaje(QStringLiteral("M_FORMATO_NO_TRATABLE")));
        else
            mensajes.add(strMensaje(QStringLiteral("M_FORMATO_NO_TRATABLE_BIS")));
    }
    if (mensajes.count() > 0) {
        Contar(p_destino, IDestinoImportacion::kFilaOtros, IDestinoImportacion::Rechazados);
        GrabarRegistroRechazado(lngRechazados, p_strLinea, mensajes);
    }
    return t.ok();
}

void ProcesoImportacion::TratarEntidad(int p_intFila, QString& p_strLinea, const QString& p_strTipo,
    kv::Collection& p_colMensajes, kv::CollectionPtr& p_colModificaciones, IDestinoImportacion& p_destino)
{
    Fila& fila = m_filas[p_intFila];
    const clsEntidad& entidad = *fila.entidad;
    Contar(p_destino, p_intFila, IDestinoImportacion::Procesados);
    ++m_lngRegistro;
    QString clave = kv::key(m_lngRegistro);
    QString clavePadre;
    if (entidad.strPadre != entidad.strNombre) {
        // A parent that is no loaded entity is a run-time error: it ends the run after this line.
        const auto padre = m_filaPorNombre.constFind(entidad.strPadre);
        if (padre == m_filaPorNombre.constEnd())
            throw vb::Error(
                vb::errInvalidCall, QStringLiteral("No existe la entidad '") + entidad.strPadre + QStringLiteral("'."));
        clavePadre = m_ultimaClave.value(m_filas[*padre].entidad->strNombre);
    }
    m_ultimaClave.insert(entidad.strNombre, clave);
    // The line's record: its map is split only when the application asks for it.
    auto dato = std::make_shared<clsDatoImp>();
    dato->Leer(m_formato->objGesFicheros, p_strLinea, p_strTipo);
    const QString tipo = strNombreFormato(p_strTipo);
    bool rechazar = false;
    bool existe = false;
    clsRegistroImp datos;
    if (booAsociarDatos(datos, fila, dato)) {
        m_ges.objAppImportacion->strMotivoRechazo.clear();
        const bool correcto = m_ges.objAppImportacion->booValidar(
            datos, entidad.strNombre, m_ges, clave, clavePadre, rechazar, existe, p_colModificaciones);
        if (rechazar) {
            Contar(p_destino, p_intFila, IDestinoImportacion::Rechazados);
            p_colMensajes.add(entidad.strMensajeRechazo);
            if (!vb::Trim(m_ges.objAppImportacion->strMotivoRechazo).isEmpty())
                p_colMensajes.add(m_ges.objAppImportacion->strMotivoRechazo);
        } else {
            if (existe)
                booExistenEnPrograma = true;
            vb::Trap t(QStringLiteral("Almacenar Dato"));
            t.step([&] {
                dato->strClave = clave;
                dato->strClavePadre = clavePadre;
                dato->strEntidad = entidad.strNombre;
                colDatosImportacion->add(dato, clave);
                // The entity's previous record can no longer be a later line's ancestor.
                CompactarReciente(fila);
                fila.reciente = dato;
            });
            p_destino.RegistroAceptado(p_intFila, p_strLinea, tipo);
            if (correcto) {
                Contar(p_destino, p_intFila, IDestinoImportacion::Correctos);
            } else {
                Contar(p_destino, p_intFila, IDestinoImportacion::Erroneos);
                booHayErrores = true;
            }
            booHayRegistrosImportables = true;
            if (p_colModificaciones && p_colModificaciones->count() > 0)
                booHayErrores = true;
        }
    } else {
        Contar(p_destino, p_intFila, IDestinoImportacion::Rechazados);
        p_colMensajes.add(strMensaje(QStringLiteral("M_ERROR_ASOCIAR")));
    }
}

QString ProcesoImportacion::strNombreFormato(const QString& p_strFormato)
{
    auto hecho = m_nombreFormato.constFind(p_strFormato);
    if (hecho == m_nombreFormato.constEnd()) {
        QString nombre = p_strFormato;
        try {
            if (const auto f = m_formato->objGesFicheros->colFormatos().item(p_strFormato).toObjectAs<gfic::ClsFormato>())
                nombre = f->strNombre();
        } catch (...) {
        }
        hecho = m_nombreFormato.insert(p_strFormato, nombre);
    }
    return *hecho;
}

bool ProcesoImportacion::booAsociarDatos(
    clsRegistroImp& p_datos, const Fila& p_fila, const std::shared_ptr<clsDatoImp>& p_objDato)
{
    vb::Trap t(QString(), platform::vbInformation);
    bool ok = true;
    t.step([&] {
        const clsEntidad& entidad = *p_fila.entidad;
        p_datos.Agregar(p_objDato, entidad.strNombre);
        QString clave;
        if (entidad.strNombre != entidad.strPadre) {
            clave = m_ultimaClave.value(entidad.strPadre);
            if (clave.isEmpty()) {
                ok = false;
                return;
            }
        }
        while (!clave.isEmpty()) {
            // One lookup for the presence and the record.
            const kv::Variant* guardado = colDatosImportacion->find(clave);
            if (!guardado) {
                ok = false;
                return;
            }
            const auto dato = guardado->toObjectAs<clsDatoImp>();
            p_datos.Agregar(dato, dato->strEntidad);
            clave.clear();
            const auto padre = m_filaPorNombre.constFind(dato->strEntidad);
            if (padre == m_filaPorNombre.constEnd())
                throw vb::Error(vb::errInvalidCall);
            const clsEntidad& p = *m_filas[*padre].entidad;
            if (p.strNombre != p.strPadre) {
                clave = m_ultimaClave.value(p.strPadre);
                if (clave.isEmpty()) {
                    ok = false;
                    return;
                }
            }
        }
    });
    return t.ok() && ok;
}

void ProcesoImportacion::GrabarRegistroRechazado(
    std::int64_t p_lngNumero, const QString& p_strLinea, kv::Collection& p_colMensajes)
{
    try {
        if (lngRechazados <= kMaxRechazadosLog) {
            if (!m_log.isOpen()) {
                m_log.setFileName(strFicheroLog);
                if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append))
                    return;
            }
            QByteArray entrada;
            entrada += cp1252::encode(kun::strJustificarTexto(QString::number(p_lngNumero), kun::jusIzquierda, 7)
                           + QStringLiteral("  ") + p_strLinea)
                + "\r\n \r\n";
            for (const kv::Variant& m : p_colMensajes)
                entrada += cp1252::encode(QString(10, QLatin1Char(' ')) + QStringLiteral("* ") + vb::CStr(m)) + "\r\n";
            entrada += " \r\n";
            m_log.write(entrada);
        }
        while (p_colMensajes.count() > 0)
            p_colMensajes.remove(1);
    } catch (...) {
        // The rejected line is still counted.
    }
}

void ProcesoImportacion::ObtenerDatosImportacion(
    clsRegistroImp& p_datos, const std::shared_ptr<clsDatoImp>& p_objDato) const
{
    vb::Trap t(QStringLiteral("Obtener Datos Importación"));
    t.step([&] {
        p_datos.Agregar(p_objDato, p_objDato->strEntidad);
        QString clave = p_objDato->strClavePadre;
        while (!clave.isEmpty()) {
            const kv::Variant* guardado = colDatosImportacion->find(clave);
            if (!guardado)
                return;
            const auto padre = guardado->toObjectAs<clsDatoImp>();
            p_datos.Agregar(padre, padre->strEntidad);
            clave = padre->strClavePadre;
        }
    });
}

void ProcesoImportacion::CompactarReciente(Fila& p_fila)
{
    const std::shared_ptr<clsDatoImp> r = std::move(p_fila.reciente);
    p_fila.reciente.reset();
    if (r)
        r->Compactar();
}

kv::CollectionPtr ProcesoImportacion::macDe(const clsDatoImp& p_objDato) const
{
    if (!p_objDato.booCompacto())
        return p_objDato.colMac;
    auto& hecho = m_macs[p_objDato.strEntidad];
    if (hecho.dato != &p_objDato || hecho.clave != p_objDato.strClave || !hecho.mac)
        hecho = { &p_objDato, p_objDato.strClave, p_objDato.mac() };
    return hecho.mac;
}

bool ProcesoImportacion::booVisibleCancelar() const
{
    try {
        const auto& app = m_ges.objAppImportacion;
        return app && app->booTieneVisibleCancelar() && app->booVisibleCancelar();
    } catch (...) {
        return false;
    }
}

void ProcesoImportacion::ListarErrores(kv::Collection& p_colErrores, IDestinoImportacion& p_destino)
{
    while (p_colErrores.count() > 0) {
        if (m_intErroresListados < kMaxErroresLista) {
            p_destino.ErrorListado(vb::CStr(p_colErrores.item(1)));
            ++m_intErroresListados;
        }
        p_colErrores.remove(1);
    }
}

bool ProcesoImportacion::RealizarImportacion(
    bool p_booReemplazar, IDestinoImportacion& p_destino, IAvanceImportacion& p_avance)
{
    vb::Trap t(QStringLiteral("Realizar Importación"));
    m_intErroresListados = 0;
    m_macs.clear();
    bool siguienteTratado = false;
    const std::shared_ptr<IAppImportacion> app = m_ges.objAppImportacion;
    // The application may begin its transaction here; its failures are passed over.
    try {
        if (app && app->booTieneAntesDeImportar())
            app->AntesDeImportar();
    } catch (...) {
    }
    const int total = colDatosImportacion->count();
    bool mostrado = false;
    t.step([&] {
        p_avance.Mostrar(strMensaje(QStringLiteral("M_IMPORTANDO")), total, false, booVisibleCancelar());
        mostrado = true;
    });
    const QString deTotal = QStringLiteral("/") + QString::number(total);
    // The next record's ancestors are gathered only for an application that reads them.
    bool leeSiguiente = true;
    try {
        leeSiguiente = !app || app->booLeeDatosSiguiente();
    } catch (...) {
    }
    // The record's number is written out now and then, and for the last one (nobody reads a text
    // that changes faster); between, the step leaves the message as it is.
    QElapsedTimer reloj;
    const clsRegistroImp::FuenteMac fuente = [this](const clsDatoImp& d) { return macDe(d); };
    // One error list for the run while nobody else holds it: listing empties it after each call.
    kv::CollectionPtr errores;
    for (int i = 1; i <= total && t.ok(); ++i) {
        t.step([&] {
            if (i == total || !reloj.isValid() || reloj.elapsed() >= kIntervaloMensaje) {
                p_avance.Incrementar(1, QString::number(i) + deTotal);
                reloj.start();
            } else {
                p_avance.Incrementar(1, gpre::F_AVANCE::strSinMensaje());
            }
            p_avance.DejarCorrerMensajes();
        });
        clsRegistroImp datos(fuente);
        clsRegistroImp siguientes(fuente);
        if (!errores || errores.use_count() != 1 || errores->count() > 0)
            errores = kv::Collection::create();
        QString entidadSiguiente;
        std::shared_ptr<clsDatoImp> dato;
        t.step([&] {
            dato = colDatosImportacion->item(i).toObjectAs<clsDatoImp>();
            ObtenerDatosImportacion(datos, dato);
            if (i < total) {
                const auto proximo = colDatosImportacion->item(i + 1).toObjectAs<clsDatoImp>();
                if (leeSiguiente)
                    ObtenerDatosImportacion(siguientes, proximo);
                entidadSiguiente = proximo->strEntidad;
            }
        });
        bool reemplazar = booExistenEnPrograma && p_booReemplazar;
        if (!siguienteTratado) {
            if (dato)
                t.step([&] {
                    bool importable = true;
                    (void)app->booImportar(datos, dato->strEntidad, siguientes, entidadSiguiente, siguienteTratado,
                        reemplazar, importable, errores);
                });
            // The application's errors are listed even when its call failed.
            ListarErrores(*errores, p_destino);
        } else {
            siguienteTratado = false;
        }
    }
    // After a failure no further record is handed over: the application undoes the run.
    bool correcto = t.ok();
    t.step([&] {
        if (app)
            app->DespuesDeImportar(correcto);
    });
    if (correcto && t.failed()) {
        // The application could not keep what it stored: it was undone.
        correcto = false;
        try {
            app->DespuesDeImportar(false);
        } catch (...) {
        }
    }
    if (!correcto) {
        booFallo = true;
        const QString anulada = strMensaje(QStringLiteral("M_IMPORTACION_ANULADA"));
        if (!anulada.isEmpty()) {
            ++m_intErroresListados;
            p_destino.ErrorListado(anulada);
        }
    }
    m_macs.clear();
    if (mostrado)
        p_avance.Descargar(true);
    return correcto;
}

} // namespace gimp
