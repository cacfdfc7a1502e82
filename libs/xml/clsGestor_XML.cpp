// clsGestor_XML: creation and release, the format table and the section writer with its line
// forms and file helpers.
#include "clsGestor_XML.h"

#include "FCC.h"
#include "FileErrors.h"
#include "KUN_BAS.h"
#include "KUN_FIC.h"
#include "SalidaXML.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"
#include "platform/Processors.h"

#include <QFileInfo>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

namespace gxml {

namespace {

const QString SecComun = QStringLiteral("SEC_COMUN");

// Where an element takes its value.
enum class Regla { Vacio, Fijo, Fecha, Hora, Parametro, Dato };

Regla reglaDe(const clsCampo_XML& campo)
{
    if (campo.strVDefecto == QLatin1String("V"))
        return Regla::Vacio;
    if (!campo.strVDefecto.isEmpty())
        return Regla::Fijo;
    if (campo.strNombre == QLatin1String("FCREAC"))
        return Regla::Fecha;
    if (campo.strNombre == QLatin1String("HCREAC"))
        return Regla::Hora;
    if (campo.strNombre == QLatin1String("HASH") || campo.strNombre == QLatin1String("VERSION"))
        return Regla::Parametro;
    return Regla::Dato;
}

// The text form of a line; attributes given as name and value texts.
QString lineaTexto(salida::Forma forma, const QString& elemento, const lineas::Atributos& atributos = {},
                   const QString& contenido = {})
{
    QVarLengthArray<salida::Atributo, 4> vistas;
    for (const auto& [nombre, valor] : atributos)
        vistas.append({nombre, salida::Texto(valor)});
    QString out;
    salida::SalidaTexto s(out);
    salida::linea(s, forma, salida::Texto(elemento), std::span<const salida::Atributo>(vistas.data(), vistas.size()),
                  contenido);
    return out;
}

// Runs a step that shows its failure titled as given; answers whether it went through.
template <class Body>
bool paso(const QString& titulo, Body body)
{
    vb::Trap trap(titulo);
    return trap.step(body);
}

} // namespace

namespace lineas {

QString apertura(const QString& elemento, const Atributos& atributos)
{
    return lineaTexto(salida::Forma::Apertura, elemento, atributos);
}

QString cierre(const QString& elemento)
{
    return lineaTexto(salida::Forma::Cierre, elemento);
}

QString vacio(const QString& elemento, const Atributos& atributos)
{
    return lineaTexto(salida::Forma::Vacio, elemento, atributos);
}

QString valor(const QString& elemento, const QString& contenido, const Atributos& atributos)
{
    return lineaTexto(salida::Forma::Valor, elemento, atributos, contenido);
}

} // namespace lineas

clsGestor_XML::clsGestor_XML()
    : m_colFormato(kv::Collection::create())
    , m_colRegistrosPDF(kv::Collection::create())
    , m_colFicherosImpresos(kv::Collection::create())
{
    // The plain copy of the envelope holds taxpayer data: it goes to the user's own data folder.
    strZELNET = platform::folder(platform::Folder::Data) + QStringLiteral("/ZELNET.TXT");
    m_strFicheroDeclaraciones = kun::strNombreFicheroTemporal(QStringLiteral("ZEL"));
}

clsGestor_XML::~clsGestor_XML()
{
    m_colFormato.reset();
    m_colRegistrosPDF.reset();
    m_colMAC_RP.reset();
    BorrarFicherosImpresos();
    m_colFicherosImpresos.reset();
    kun::booEliminarFichero(m_strFicheroDeclaraciones);
}

void clsGestor_XML::BorrarFicherosImpresos()
{
    while (m_colFicherosImpresos && m_colFicherosImpresos->count() > 0) {
        const QString ruta = m_colFicherosImpresos->item(1).isString() ? m_colFicherosImpresos->text(1) : QString();
        if (!vb::Trim(ruta).isEmpty())
            kun::booEliminarFichero(ruta);
        m_colFicherosImpresos->remove(1);
    }
}

// ---- Format table -----------------------------------------------------------------------------

namespace {

std::shared_ptr<clsCampo_XML> elementoFormato(const kv::Collection& fila)
{
    auto campo = std::make_shared<clsCampo_XML>();
    vb::Trap trap(QStringLiteral("Agregar Elemento Formato"));
    auto texto = [&](const char* columna) { return vb::CStr(fila.item(QString::fromLatin1(columna))); };
    auto mayus = [&](const char* columna) { return vb::Trim(vb::UCase(texto(columna))); };
    auto marca = [&](const char* columna) { return fcc::booFlagText(fcc::strBooleanPAN_MEM(texto(columna))); };
    trap.step([&] { campo->strNombre = mayus("NOMBRE"); });
    trap.step([&] { campo->lngContador = fcc::lngLongPAN_MEM(texto("CONTADOR")); });
    trap.step([&] { campo->strVDefecto = vb::Trim(texto("VALOR")); });
    trap.step([&] { campo->strObjeto = mayus("OBJETO"); });
    trap.step([&] { campo->strPropiedad = mayus("PROPIEDAD"); });
    trap.step([&] { campo->booTratable = marca("TRATABLE"); });
    trap.step([&] { campo->booImprimible = marca("IMPRIMIBLE"); });
    trap.step([&] { campo->strFTO_XML = mayus("TIPO_DATO"); });
    trap.step([&] { campo->lngLongitud = fcc::lngLongPAN_MEM(texto("LONGITUD")); });
    trap.step([&] { campo->strTabla = mayus("TABLA"); });
    trap.step([&] { campo->strFormatoNombre = mayus("FTO"); });
    trap.step([&] { campo->booBiling = vb::Trim(texto("BILING")) == QLatin1String("S"); });
    trap.step([&] { campo->booGenerable = mayus("GENERABLE") != QLatin1String("N"); });
    return campo;
}

} // namespace

bool clsGestor_XML::booCargarFormato(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla)
{
    m_colFormato = kv::Collection::create();
    // The name goes between brackets, so it may not close them itself.
    if (p_strTabla.contains(QLatin1Char(']'))) {
        platform::MsgBox(QStringLiteral("Nombre de tabla no válido: '") + p_strTabla + QStringLiteral("'."),
                         platform::vbInformation, QStringLiteral("booCargarFormato"));
        return false;
    }
    const kv::CollectionPtr filas =
        kun::colConsultaDAO(p_Dtb, QStringLiteral("SELECT * FROM [") + p_strTabla + QStringLiteral("] ORDER BY [ORDEN]"));
    if (!filas) {
        platform::MsgBox(QStringLiteral("Error al cargar el formato XML."), platform::vbInformation);
        return false;
    }
    vb::Trap trap(QStringLiteral("booCargarFormato"));
    QString actual;
    kv::CollectionPtr campos = kv::Collection::create();
    for (const kv::Variant& f : *filas) {
        const auto fila = f.toObjectAs<kv::Collection>();
        QString clave;
        trap.step([&] { clave = vb::Trim(vb::UCase(vb::CStr(fila->item(QStringLiteral("TIPO_REG"))))); });
        if (clave != actual) {
            if (!actual.isEmpty())
                trap.step([&] { m_colFormato->add(campos, actual); });
            campos = kv::Collection::create();
            actual = clave;
        }
        campos->add(elementoFormato(*fila));
    }
    if (!actual.isEmpty())
        trap.step([&] { m_colFormato->add(campos, actual); });
    return trap.ok();
}

// ---- Section writer ---------------------------------------------------------------------------

bool clsGestor_XML::ObtenerValorMAC(const kv::CollectionPtr& colRegistro, std::int32_t lngContador, QString& strContenido)
{
    const QString clave = kv::key(lngContador);
    if (!colRegistro || !colRegistro->contains(clave))
        return false;
    strContenido = vb::CStr(colRegistro->item(clave));
    return true;
}

QString clsGestor_XML::FormarLineaXML(const QString& strElemento, const QString& strContenido,
                                      std::optional<bool> vntImprimible, std::optional<bool> vntTratable)
{
    QString linea;
    paso(QStringLiteral("Formar linea XML"), [&] {
        salida::SalidaTexto s(linea);
        salida::lineaElemento(s, salida::Texto(strElemento), strContenido, vntImprimible, vntTratable);
    });
    return linea;
}

// Where RecorrerSeccion hands each element: its descriptor, the record number appended to its name
// ("" in the common part) and its value.
struct clsGestor_XML::DestinoSeccion {
    virtual ~DestinoSeccion() = default;
    virtual void elemento(const clsCampo_XML& campo, QStringView numero, QStringView valor) = 0;
    // A destination of its own for records written on another thread (it shows nothing: a failure
    // is kept for fallido), or none when this one takes them itself; juntar adds what they took,
    // in their order, after what this one has.
    virtual std::unique_ptr<DestinoSeccion> aparte() { return nullptr; }
    virtual void juntar(std::span<const std::unique_ptr<DestinoSeccion>>) { }
    virtual bool fallido() const { return false; }
};

void clsGestor_XML::RecorrerSeccion(const QString& strSeccion, const kv::CollectionPtr& colDatos,
                                    const kv::CollectionPtr& colDatosTablas, const std::optional<QString>& vntValor,
                                    std::int32_t lngComienzo, DestinoSeccion& destino)
{
    vb::Trap trap(QStringLiteral("Generar sección"));
    kv::CollectionPtr campos;
    if (!trap.step([&] { campos = m_colFormato->collection(strSeccion); }) || !campos)
        return;

    struct Elemento {
        std::shared_ptr<clsCampo_XML> campo;
        Regla regla;
        QString clave; // "K_" + counter, for value collections
    };
    // Parts of the section in the order of their first element: the common part, then one part
    // per data table. Non-generable descriptors make a part but no element.
    struct Parte {
        QString tabla;
        std::vector<Elemento> elementos;
    };
    std::vector<Parte> partes;
    for (const kv::Variant& v : *campos) {
        const auto campo = v.toObjectAs<clsCampo_XML>();
        if (!campo)
            continue;
        const QString tabla = campo->booCampoTabla() ? campo->strTabla : QString();
        auto it = std::find_if(partes.begin(), partes.end(), [&](const Parte& p) { return p.tabla == tabla; });
        if (it == partes.end())
            it = partes.insert(partes.end(), Parte{tabla, {}});
        if (!campo->booGenerable)
            continue;
        const Regla regla = reglaDe(*campo);
        it->elementos.push_back({campo, regla, regla == Regla::Dato ? kv::key(campo->lngContador) : QString()});
    }

    // The clock is asked only by a section that writes it.
    QString fecha, hora;
    if (std::any_of(partes.begin(), partes.end(), [](const Parte& p) {
            return std::any_of(p.elementos.begin(), p.elementos.end(),
                               [](const Elemento& e) { return e.regla == Regla::Fecha || e.regla == Regla::Hora; });
        })) {
        const QDateTime momento = ahora();
        fecha = momento.toString(QStringLiteral("yyyyMMdd"));
        hora = momento.toString(QStringLiteral("HHmmss"));
    }
    const QString parametro = vntValor.value_or(QString());
    // The record number as each name pattern writes it, made once per record and pattern.
    struct Numero {
        QString fto, texto;
        bool hecho = false;
    };
    const auto numerar = [&](Numero& n, const clsCampo_XML& campo, qsizetype i) -> QStringView {
        if (!n.hecho || n.fto != campo.strFormatoNombre) {
            const qint64 numero = i + lngComienzo - 1;
            n.texto = campo.strFormatoNombre.isEmpty() ? QString::number(numero)
                                                       : vb::FormatNumber(double(numero), campo.strFormatoNombre);
            n.fto = campo.strFormatoNombre;
            n.hecho = true;
        }
        return n.texto;
    };
    // The value of an element of any rule but Dato.
    const auto valorFijo = [&](const Elemento& e) -> QStringView {
        switch (e.regla) {
        case Regla::Fijo: return e.campo->strVDefecto;
        case Regla::Fecha: return fecha;
        case Regla::Hora: return hora;
        case Regla::Parametro: return parametro;
        case Regla::Vacio:
        case Regla::Dato: break;
        }
        return {};
    };
    for (const Parte& parte : partes) {
        kv::CollectionPtr registros;
        std::shared_ptr<ITablaRegistros> tabla;
        qsizetype total = 1;
        if (!parte.tabla.isEmpty()) {
            if (!colDatosTablas || !colDatosTablas->contains(parte.tabla)) {
                platform::MsgBox(QStringLiteral("No se pudo recuperar la lista de datos de la tabla '") + parte.tabla
                                     + QStringLiteral("'."),
                                 platform::vbInformation);
                continue;
            }
            if (!trap.step([&] {
                    const kv::Variant& item = colDatosTablas->item(parte.tabla);
                    if (item.isObject())
                        tabla = item.toObjectAs<ITablaRegistros>();
                    if (!tabla)
                        registros = colDatosTablas->collection(parte.tabla);
                }) || (!registros && !tabla))
                continue;
            total = tabla ? tabla->count() : registros->count();
        }
        const bool repetida = !parte.tabla.isEmpty();
        // A large table read through a view that allows it: its records in contiguous runs, one
        // per thread, each into a destination of its own, then put together in order. Any value
        // not found (a message to show) or any failure, and the table is written below as always.
        const auto enParalelo = [&] {
            const unsigned nucleos = platform::processorCount();
            const qsizetype hilos = std::min<qsizetype>({qsizetype(8), qsizetype(nucleos > 1 ? nucleos - 1 : 1),
                                                         total / 1024});
            if (!repetida || !tabla || total < lngRegistrosEnParalelo || hilos < 2 || !tabla->booLecturaConcurrente())
                return false;
            std::vector<std::unique_ptr<DestinoSeccion>> trozos(static_cast<std::size_t>(hilos));
            for (auto& d : trozos)
                if (!(d = destino.aparte()))
                    return false;
            std::atomic<bool> bien{true};
            const auto registrosDe = [&](qsizetype desde, qsizetype hasta, DestinoSeccion& d) {
                try {
                    QString retenido;
                    for (qsizetype i = desde; i <= hasta && bien.load(std::memory_order_relaxed); ++i) {
                        Numero n;
                        for (const Elemento& e : parte.elementos) {
                            const clsCampo_XML& campo = *e.campo;
                            const QStringView numero = numerar(n, campo, i);
                            QStringView valor = valorFijo(e);
                            if (e.regla == Regla::Dato
                                && !tabla->booValorConcurrente(static_cast<int>(i), campo.lngContador, valor, retenido)) {
                                bien = false;
                                return;
                            }
                            d.elemento(campo, numero, valor);
                            if (d.fallido()) {
                                bien = false;
                                return;
                            }
                        }
                    }
                } catch (...) {
                    bien = false;
                }
            };
            const qsizetype porHilo = (total + hilos - 1) / hilos;
            std::vector<std::thread> trabajos;
            try {
                for (qsizetype h = 1; h < hilos; ++h)
                    trabajos.emplace_back(registrosDe, 1 + h * porHilo, std::min(total, (h + 1) * porHilo),
                                          std::ref(*trozos[static_cast<std::size_t>(h)]));
            } catch (const std::system_error&) {
                bien = false;
            }
            if (bien)
                registrosDe(1, std::min(total, porHilo), *trozos.front());
            for (std::thread& t : trabajos)
                t.join();
            if (!bien)
                return false;
            destino.juntar(trozos);
            return true;
        };
        if (enParalelo())
            continue;
        for (qsizetype i = 1; i <= total; ++i) {
            kv::CollectionPtr registro = colDatos;
            if (registros)
                trap.step([&] { registro = registros->collection(static_cast<int>(i)); });
            Numero n;
            for (const Elemento& e : parte.elementos) {
                const clsCampo_XML& campo = *e.campo;
                trap.step([&] {
                    const QStringView numero = repetida ? numerar(n, campo, i) : QStringView();
                    QStringView valor = valorFijo(e);
                    QString texto;
                    bool hallado = true;
                    if (e.regla == Regla::Dato) {
                        if (tabla) {
                            hallado = tabla->booValor(static_cast<int>(i), campo.lngContador, valor);
                        } else if (const kv::Variant* v = registro ? registro->find(e.clave) : nullptr) {
                            texto = vb::CStr(*v);
                            valor = texto;
                        } else {
                            hallado = false;
                        }
                    }
                    if (!hallado) {
                        valor = QStringView();
                        if (!booDesarrollo)
                            platform::MsgBox(QStringLiteral("Elemento no tratado:") + campo.strNombre + numero.toString(),
                                             platform::vbInformation, QStringLiteral("Generar Sección"));
                    }
                    destino.elemento(campo, numero, valor);
                });
            }
        }
    }
}

bool clsGestor_XML::booSeccionConReloj(const QString& strSeccion) const
{
    // A section that is not there shows its box when it is written: counted as asking the clock.
    const kv::CollectionPtr campos =
        m_colFormato->contains(strSeccion) ? m_colFormato->collection(strSeccion) : kv::CollectionPtr();
    if (!campos)
        return true;
    for (const kv::Variant& v : *campos) {
        const auto campo = v.toObjectAs<clsCampo_XML>();
        if (campo && campo->booGenerable && (reglaDe(*campo) == Regla::Fecha || reglaDe(*campo) == Regla::Hora))
            return true;
    }
    return false;
}

bool clsGestor_XML::GenerarSeccion(const QString& strSeccion, const kv::CollectionPtr& colDatos,
                                   const kv::CollectionPtr& colDatosTablas, QStringList& colLineas,
                                   bool booFormatoSimple, const std::optional<QString>& vntValor,
                                   std::int32_t lngComienzo)
{
    struct Lineas : DestinoSeccion {
        QStringList& lineas;
        bool simple;
        Lineas(QStringList& l, bool s) : lineas(l), simple(s) {}
        void elemento(const clsCampo_XML& campo, QStringView numero, QStringView valor) override
        {
            const QString nombre = campo.strNombre + numero.toString();
            lineas.append(simple ? FormarLineaXML(nombre, valor.toString())
                                 : FormarLineaXML(nombre, valor.toString(), campo.booImprimible, campo.booTratable));
        }
    } destino(colLineas, booFormatoSimple);
    RecorrerSeccion(strSeccion, colDatos, colDatosTablas, vntValor, lngComienzo, destino);
    return true;
}

void clsGestor_XML::EscribirSeccion(const QString& strSeccion, QByteArray& destino, const kv::CollectionPtr& colDatos,
                                    const kv::CollectionPtr& colDatosTablas, bool booFormatoSimple,
                                    const std::optional<QString>& vntValor, std::int32_t lngComienzo,
                                    const std::function<void(const char*, qsizetype)>& vaciado)
{
    // The element lines go straight into the buffer, each formed as FormarLineaXML forms it.
    // One element's line as FormarLineaXML forms it, without its end.
    const auto lineaDe = [](salida::SalidaCp1252& s, bool simple, const clsCampo_XML& campo, QStringView numero,
                            QStringView valor) {
        salida::lineaElemento(s, salida::Texto(campo.strNombre, numero), valor,
                              simple ? std::nullopt : std::optional<bool>(campo.booImprimible),
                              simple ? std::nullopt : std::optional<bool>(campo.booTratable));
    };
    using LineaDe = decltype(lineaDe);
    struct Bytes : DestinoSeccion {
        const LineaDe& lineaDe;
        salida::SalidaCp1252 s;
        bool simple;
        const std::function<void(const char*, qsizetype)>& vaciado;
        Bytes(const LineaDe& l, QByteArray& b, bool formatoSimple, const std::function<void(const char*, qsizetype)>& v)
            : lineaDe(l), s(b), simple(formatoSimple), vaciado(v)
        {
        }
        void elemento(const clsCampo_XML& campo, QStringView numero, QStringView valor) override
        {
            paso(QStringLiteral("Formar linea XML"), [&] { lineaDe(s, simple, campo, numero, valor); });
            s.marca(QLatin1StringView("\r\n"));
            constexpr qsizetype kBloque = 1 << 20;
            if (vaciado && s.usados() >= kBloque)
                s.vaciar(vaciado);
        }
        // Records made apart are held whole: only for a buffer that is not handed on as it fills.
        std::unique_ptr<DestinoSeccion> aparte() override
        {
            return vaciado ? nullptr : std::make_unique<Aparte>(lineaDe, simple);
        }
        void juntar(std::span<const std::unique_ptr<DestinoSeccion>> trozos) override
        {
            std::vector<QByteArray*> piezas;
            qsizetype total = 0;
            for (const auto& d : trozos) {
                auto& a = static_cast<Aparte&>(*d);
                a.s.reset();
                piezas.push_back(&a.bytes);
                total += a.bytes.size();
            }
            salida::juntarPiezas(s.reservar(total), piezas);
        }
        // The same lines into a buffer of its own, without a box.
        struct Aparte : DestinoSeccion {
            const LineaDe& lineaDe;
            QByteArray bytes;
            std::optional<salida::SalidaCp1252> s;
            bool simple;
            bool fallo = false;
            Aparte(const LineaDe& l, bool formatoSimple) : lineaDe(l), simple(formatoSimple) { s.emplace(bytes); }
            void elemento(const clsCampo_XML& campo, QStringView numero, QStringView valor) override
            {
                try {
                    lineaDe(*s, simple, campo, numero, valor);
                    s->marca(QLatin1StringView("\r\n"));
                } catch (...) {
                    fallo = true;
                }
            }
            bool fallido() const override { return fallo; }
        };
    } lineas(lineaDe, destino, booFormatoSimple, vaciado);
    const QString elemento = strSeccion.startsWith(QLatin1String("RP")) ? QStringLiteral("RP") : strSeccion;
    const auto marco = [&](salida::Forma forma) {
        paso(QStringLiteral("Escribir sección"), [&] {
            salida::linea(lineas.s, forma, salida::Texto(elemento));
            lineas.s.marca(QLatin1StringView("\r\n"));
        });
    };
    marco(salida::Forma::Apertura);
    RecorrerSeccion(strSeccion, colDatos, colDatosTablas, vntValor, lngComienzo, lineas);
    marco(salida::Forma::Cierre);
}

void clsGestor_XML::EscribirSeccion(const QString& strSeccion, QFile& fichero, const kv::CollectionPtr& colDatos,
                                    const kv::CollectionPtr& colDatosTablas, bool booFormatoSimple,
                                    const std::optional<QString>& vntValor, std::int32_t lngComienzo)
{
    // The section's lines go to the file a block at a time as they are formed (a large section is
    // never held whole), the rest at its end. The first failure is shown and ends the writing.
    QByteArray bytes;
    bool fallo = false;
    const std::function<void(const char*, qsizetype)> escribir = [&](const char* datos, qsizetype n) {
        if (fallo)
            return;
        fallo = !paso(QStringLiteral("Escribir sección"), [&] {
            if (!fichero.isOpen())
                throw vb::Error(vb::errBadFileName);
            if (fichero.write(datos, n) != n)
                throw vb::Error(vb::errIo);
        });
    };
    EscribirSeccion(strSeccion, bytes, colDatos, colDatosTablas, booFormatoSimple, vntValor, lngComienzo, escribir);
    escribir(bytes.constData(), bytes.size());
}

// ---- File helpers -----------------------------------------------------------------------------

bool clsGestor_XML::AbrirFichero(const QString& strRutaFichero, QFile& fichero)
{
    return paso(QStringLiteral("Abrir fichero"), [&] {
        if (fichero.isOpen())
            fichero.close();
        fichero.setFileName(strRutaFichero);
        if (!fichero.open(QIODevice::WriteOnly | QIODevice::Append))
            throw kun::detail::openError(strRutaFichero, false);
    });
}

void clsGestor_XML::EscribirLinea(QFile& fichero, const QString& strLinea, bool booSaltoLinea)
{
    paso(QStringLiteral("Escribir linea"), [&] {
        QByteArray bytes = cp1252::encode(strLinea);
        if (booSaltoLinea)
            bytes.append("\r\n");
        if (!fichero.isOpen())
            throw vb::Error(vb::errBadFileName);
        if (fichero.write(bytes) != bytes.size())
            throw vb::Error(vb::errIo);
    });
}

void clsGestor_XML::CerrarFichero(QFile& fichero)
{
    paso(QStringLiteral("Cerrar fichero"), [&] {
        if (!fichero.isOpen())
            return;
        const bool flushed = fichero.flush();
        fichero.close();
        if (!flushed)
            throw vb::Error(vb::errIo);
    });
}

namespace {

// Opens the source of an append for reading; a missing file raises the runtime's error.
void abrirOrigen(QFile& origen, const QString& ruta)
{
    origen.setFileName(ruta);
    if (!QFileInfo(ruta).isFile() || !origen.open(QIODevice::ReadOnly))
        throw kun::detail::openError(ruta, true);
}

} // namespace

bool clsGestor_XML::ConcatenarFicheros(const QString& strDestino, const QString& strOrigen)
{
    return paso(QStringLiteral("Concatenar Ficheros"), [&] {
        QFile origen;
        abrirOrigen(origen, strOrigen);
        QFile destino(strDestino);
        if (!destino.open(QIODevice::WriteOnly | QIODevice::Append))
            throw kun::detail::openError(strDestino, false);
        qint64 restante = origen.size();
        char bloque[512];
        while (restante > 0) {
            const qint64 leidos = origen.read(bloque, std::min<qint64>(restante, sizeof bloque));
            if (leidos <= 0)
                throw vb::Error(vb::errInputPastEnd);
            if (destino.write(bloque, leidos) != leidos)
                throw vb::Error(vb::errIo);
            restante -= leidos;
        }
        if (!destino.flush())
            throw vb::Error(vb::errIo);
    });
}

bool clsGestor_XML::AnadirFichero(QByteArray& destino, const QString& strOrigen)
{
    const qsizetype antes = destino.size();
    const bool ok = paso(QStringLiteral("Concatenar Ficheros"), [&] {
        QFile origen;
        abrirOrigen(origen, strOrigen);
        const qint64 tamano = origen.size();
        destino.resize(antes + tamano);
        qint64 leido = 0;
        while (leido < tamano) {
            const qint64 n = origen.read(destino.data() + antes + leido, tamano - leido);
            if (n <= 0)
                throw vb::Error(vb::errInputPastEnd);
            leido += n;
        }
    });
    if (!ok)
        destino.resize(antes);
    return ok;
}

void clsGestor_XML::CopiarFichero(const QString& strOrigen, const QString& strDestino)
{
    if (QFileInfo(strOrigen).absoluteFilePath() == QFileInfo(strDestino).absoluteFilePath())
        return;
    QFile::remove(strDestino);
    QFile::copy(strOrigen, strDestino);
}

} // namespace gxml
