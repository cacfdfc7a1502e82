// clsGestor_XML: the declarations of a filing, the XML filing file and its printed-forms block.
#include "clsGestor_XML.h"

#include "CopiaSobre.h"
#include "DeflateBloques.h"
#include "KUN_FIC.h"
#include "RegistroImpresion.h"
#include "SalidaXML.h"
#include "clsZelMD5.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/Processors.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <vector>

namespace gxml {

namespace {

// The marker of "no group open": no real page group has this value.
const QString kSinGrupo = QStringLiteral("911-@@##ZEL_A_LEZ##@@-119");

lineas::Atributos atributo(const char* nombre, qint64 numero)
{
    return {{QString::fromLatin1(nombre), QString::number(numero)}};
}

// One line at the end of a buffer of cp1252 bytes, ended by CR LF when asked.
void anadirLinea(QByteArray& b, salida::Forma forma, QStringView elemento,
                 std::initializer_list<salida::Atributo> atributos = {}, QStringView valor = {}, bool salto = true)
{
    salida::SalidaCp1252 s(b);
    salida::linea(s, forma, salida::Texto(elemento), std::span<const salida::Atributo>(atributos.begin(), atributos.size()),
                  valor);
    if (salto)
        s.marca(QLatin1StringView("\r\n"));
}

// The lines of a text file as the runtime reads them: cp1252, each ended by CR LF or CR (a final
// line without end counts too).
QStringList lineasFichero(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw vb::Error(vb::errFileNotFound);
    const QString texto = cp1252::decode(f.readAll());
    QStringList out;
    QString linea;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r')) {
            out.append(linea);
            linea.clear();
            if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            linea += c;
        }
    }
    if (!linea.isEmpty())
        out.append(linea);
    return out;
}

// A reader of a filing file on a thread while the file is written: it is handed the bytes
// published so far, which are never written again, from a buffer that must not move while it runs.
class LectorCreciente {
public:
    // p_leer(datos, listos) is called on the thread whenever more bytes are published: datos is the
    // buffer's first byte, listos how many are final.
    LectorCreciente(const QByteArray& datos, std::function<void(const char*, qsizetype)> p_leer)
        : m_datos(datos.constData()), m_leer(std::move(p_leer)), m_listos(datos.size()), m_hilo([this] { leer(); })
    {
    }
    ~LectorCreciente() { parar(); }
    LectorCreciente(const LectorCreciente&) = delete;
    LectorCreciente& operator=(const LectorCreciente&) = delete;

    bool activo() const { return m_hilo.joinable(); }
    // The first p_bytes bytes of the buffer are final.
    void publicar(qsizetype p_bytes)
    {
        {
            const std::lock_guard l(m_m);
            m_listos = p_bytes;
        }
        m_cv.notify_one();
    }
    // The thread reads what was published and ends; the buffer may move afterwards.
    void parar()
    {
        if (!m_hilo.joinable())
            return;
        {
            const std::lock_guard l(m_m);
            m_fin = true;
        }
        m_cv.notify_one();
        m_hilo.join();
    }

private:
    void leer()
    {
        qsizetype leidos = 0;
        for (;;) {
            qsizetype listos = 0;
            bool fin = false;
            {
                std::unique_lock l(m_m);
                m_cv.wait(l, [&] { return m_fin || m_listos > leidos; });
                listos = m_listos;
                fin = m_fin;
            }
            if (listos > leidos) {
                m_leer(m_datos, listos);
                leidos = listos;
            } else if (fin) {
                return;
            }
        }
    }

    const char* const m_datos;
    const std::function<void(const char*, qsizetype)> m_leer;
    std::mutex m_m;
    std::condition_variable m_cv;
    qsizetype m_listos;
    bool m_fin = false;
    std::thread m_hilo;
};

} // namespace

// ---- Declarations -------------------------------------------------------------------------------

void clsGestor_XML::AgregarMAC_RP(const kv::CollectionPtr& p_Datos, bool p_booPresentador)
{
    vb::Trap t(QStringLiteral("AgregarMAC_RP"));
    t.step([&] {
        if (!m_colMAC_RP) {
            m_colMAC_RP = kv::Collection::create();
            m_colMAC_RP->add(kv::Collection::create(), QStringLiteral("COL_PRESENTADOR"));
            m_colMAC_RP->add(kv::Collection::create(), QStringLiteral("COL_DECLARANTES"));
        }
        if (!p_Datos)
            throw vb::Error(vb::errObjectNotSet);
        m_colMAC_RP->collection(p_booPresentador ? QStringLiteral("COL_PRESENTADOR") : QStringLiteral("COL_DECLARANTES"))
            ->add(p_Datos);
    });
}

void clsGestor_XML::EscribirDeclaracion(vb::Trap& t, QByteArray& p_bytes, qint64 p_lngNumero,
                                        const kv::CollectionPtr& p_Datos, const kv::CollectionPtr& p_colDatosTablas,
                                        std::int32_t p_lngComienzo)
{
    // The declaration's lines are kept as the bytes the filing file takes them in.
    const auto linea = [&](const QString& texto) {
        p_bytes.append(cp1252::encode(texto));
        p_bytes.append("\r\n");
    };
    t.step([&] { linea(lineas::apertura(QStringLiteral("DECLAR"), atributo("NAME", p_lngNumero))); });
    EscribirSeccion(QStringLiteral("RI"), p_bytes, p_Datos, nullptr, true, std::nullopt, 1);
    EscribirSeccion(strNomRegistroP, p_bytes, p_Datos, p_colDatosTablas, false, std::nullopt, p_lngComienzo);
    t.step([&] { linea(lineas::cierre(QStringLiteral("DECLAR"))); });
}

void clsGestor_XML::GuardarDeclaracion(vb::Trap& t, const kv::CollectionPtr& p_Datos, const kv::CollectionPtr& p_colPDF,
                                       bool p_booPresentador, const QString& p_strFicheroCoordenadas)
{
    t.step([&] { m_colRegistrosPDF->add(p_colPDF ? p_colPDF : kv::Collection::create()); });
    AgregarMAC_RP(p_Datos, p_booPresentador);
    t.step([&] { m_colFicherosImpresos->add(p_strFicheroCoordenadas); });
}

void clsGestor_XML::AddDeclaracion(const kv::CollectionPtr& p_Datos, const kv::CollectionPtr& p_colDatosTablas,
                                   const kv::CollectionPtr& p_colPDF, bool p_booPresentador,
                                   const QString& p_strFicheroCoordenadas, std::int32_t p_lngComienzo)
{
    vb::Trap t(QStringLiteral("Añadir declaración"));
    EscribirDeclaracion(t, bytDeclaraciones(), m_colRegistrosPDF->count() + 1, p_Datos, p_colDatosTablas, p_lngComienzo);
    GuardarDeclaracion(t, p_Datos, p_colPDF, p_booPresentador, p_strFicheroCoordenadas);
}

void clsGestor_XML::AddDeclaraciones(const std::vector<NuevaDeclaracion>& p_Declaraciones)
{
    const std::size_t total = p_Declaraciones.size();
    // Each declaration's bytes, written on the threads; a declaration is taken from there only
    // when it and every one before it were written without a box or a failure.
    std::vector<QByteArray> escritas;
    std::vector<char> bien;
    const qint64 primera = m_colRegistrosPDF->count() + 1;
    const unsigned nucleos = platform::processorCount();
    const std::size_t hilos = std::min<std::size_t>({8, nucleos > 1 ? nucleos - 1 : 1, total});
    // A data table read through a view is read there by one thread at a time: each must allow it
    // and belong to one declaration only.
    const auto tablasAparte = [&] {
        std::unordered_set<const ITablaRegistros*> vistas;
        for (const NuevaDeclaracion& d : p_Declaraciones) {
            if (!d.tablas)
                continue;
            for (const kv::Variant& v : *d.tablas) {
                const auto tabla = v.isObject() ? v.toObjectAs<ITablaRegistros>() : nullptr;
                if (tabla && (!tabla->booLecturaConcurrente() || !vistas.insert(tabla.get()).second))
                    return false;
            }
        }
        return true;
    };
    if (total >= static_cast<std::size_t>(std::max<std::int32_t>(lngDeclaracionesEnParalelo, 2)) && hilos >= 2
        && !booSeccionConReloj(QStringLiteral("RI")) && !booSeccionConReloj(strNomRegistroP) && tablasAparte()) {
        escritas.resize(total);
        bien.assign(total, 0);
        std::atomic<std::size_t> siguiente{0};
        std::atomic<bool> parar{false};
        const auto escribir = [&] {
            for (;;) {
                const std::size_t k = siguiente.fetch_add(1);
                if (k >= total || parar.load(std::memory_order_relaxed))
                    return;
                const NuevaDeclaracion& d = p_Declaraciones[k];
                platform::CajasSilenciadas cajas;
                try {
                    vb::Trap t(QStringLiteral("Añadir declaración"));
                    if (d.datos)
                        EscribirDeclaracion(t, escritas[k], primera + static_cast<qint64>(k), d.datos, d.tablas,
                                            d.comienzo);
                    bien[k] = d.datos && t.ok() && cajas.pedidas() == 0;
                } catch (...) {
                }
                // What comes after a declaration to be written in the open is written there too.
                if (!bien[k])
                    parar = true;
            }
        };
        {
            std::vector<std::jthread> trabajos;
            try {
                for (std::size_t h = 1; h < hilos; ++h)
                    trabajos.emplace_back(escribir);
            } catch (const std::system_error&) {
            }
            escribir();
        }
    }

    std::size_t k = 0;
    if (!escritas.empty()) {
        std::size_t hechas = 0;
        while (hechas < total && bien[hechas])
            ++hechas;
        // Each was numbered as the next one kept: should keeping one fail, the rest are numbered anew.
        std::size_t guardadas = 0;
        for (; guardadas < hechas && m_colRegistrosPDF->count() + 1 == primera + static_cast<qint64>(guardadas);
             ++guardadas) {
            const NuevaDeclaracion& d = p_Declaraciones[guardadas];
            vb::Trap t(QStringLiteral("Añadir declaración"));
            GuardarDeclaracion(t, d.datos, d.pdf, d.presentador, d.coordenadas);
        }
        std::vector<QByteArray*> piezas;
        qsizetype bytes = 0;
        for (; k < guardadas; ++k) {
            piezas.push_back(&escritas[k]);
            bytes += escritas[k].size();
        }
        QByteArray& destino = bytDeclaraciones();
        salida::SalidaCp1252 s(destino);
        salida::juntarPiezas(s.reservar(bytes), piezas);
    }
    for (; k < total; ++k) {
        const NuevaDeclaracion& d = p_Declaraciones[k];
        AddDeclaracion(d.datos, d.tablas, d.pdf, d.presentador, d.coordenadas, d.comienzo);
    }
}

kv::CollectionPtr clsGestor_XML::colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante)
{
    kv::CollectionPtr resultado;
    vb::Trap t(QStringLiteral("colObtenerMAC_RP"));
    t.step([&] {
        if (!m_colMAC_RP) {
            platform::MsgBox(QStringLiteral("No se ha agregado ningún MAC_RP al objeto"), platform::vbOKOnly);
            return;
        }
        const kv::CollectionPtr grupo = m_colMAC_RP->collection(
            p_booPresentador ? QStringLiteral("COL_PRESENTADOR") : QStringLiteral("COL_DECLARANTES"));
        const std::int32_t posicion = p_booPresentador ? 1 : p_lngDeclarante;
        if (posicion < 1 || posicion > grupo->count()) {
            platform::MsgBox(QStringLiteral("No se encuentra el MAC_RC número ") + QString::number(posicion)
                                 + QStringLiteral(". (Número de MAC_RP cargados= ") + QString::number(grupo->count())
                                 + QStringLiteral(" )."),
                             platform::vbInformation);
            return;
        }
        resultado = grupo->collection(posicion);
    });
    return resultado;
}

// ---- XML filing file ----------------------------------------------------------------------------

bool clsGestor_XML::booGenerarFichero(const QString& p_strFichero, const kv::CollectionPtr& p_colDatos,
                                      bool p_booGenerarUnRegPorPag, std::int32_t p_lngNumDeclaraciones,
                                      const QString& p_strMajor, const QString& p_strMinor,
                                      const QString& p_strRevision, bool p_booComprimir)
{
    const qint64 declaraciones = m_colRegistrosPDF->count();
    if (declaraciones > lngMaxDeclaraciones) {
        strCodigoError = QStringLiteral("E1");
        kun::booEliminarFichero(m_strFicheroDeclaraciones);
        return false;
    }

    vb::Trap t(QStringLiteral("Generar fichero"));
    const QString version = p_strMajor + QLatin1Char('.') + p_strMinor + QLatin1Char('.') + p_strRevision;

    // The XML filing file is put together in memory, once, and handed to the envelope as it is:
    // its size is that of the declarations and the records with their markup. The declarations
    // already are the bytes it takes: their buffer becomes the file's, grown in place to the whole
    // size, and the head goes in front of them there, so that the declarations of a large filing
    // are neither copied nor written again into fresh memory.
    QByteArray& declaracionesHechas = bytDeclaraciones();
    const qsizetype tamanoDeclaraciones = declaracionesHechas.size();
    qint64 previsto = tamanoDeclaraciones + 4096;
    t.step([&] {
        for (qint64 d = 1; d <= declaraciones; ++d)
            for (const kv::Variant& r : *m_colRegistrosPDF->collection(static_cast<int>(d)))
                previsto += (r.isString() ? r.toString().size() : 0) + 40;
    });
    QByteArray cabezaXml;
    EscribirSeccion(QStringLiteral("R0"), cabezaXml, p_colDatos, nullptr, true, version, 1);
    anadirLinea(cabezaXml, salida::Forma::Apertura, u"RD", {{u"NUMERO", salida::Texto(QString::number(declaraciones))}});
    QByteArray fichero;
    if (!t.step([&] {
            fichero = std::move(declaracionesHechas);
            declaracionesHechas = QByteArray();
            fichero.reserve(previsto + cabezaXml.size());
            fichero.resize(tamanoDeclaraciones + cabezaXml.size());
            char* const datos = fichero.data();
            std::memmove(datos + cabezaXml.size(), datos, static_cast<size_t>(tamanoDeclaraciones));
            std::memcpy(datos, cabezaXml.constData(), static_cast<size_t>(cabezaXml.size()));
        })) {
        // Only an allocation can fail, before anything is moved within the buffer.
        if (declaracionesHechas.isEmpty())
            declaracionesHechas = std::move(fichero);
        return false;
    }
    // Until another declaration is added, they are read back from here.
    m_declaracionesEnFichero = {cabezaXml.size(), tamanoDeclaraciones};

    // While the records are written after what is written so far, the mark of the file is
    // digested and, for a zipped envelope, its plain copy written and its deflate begun ahead, on
    // the bytes handed over as they are done (a quarter of a MiB at a time); the buffer must not
    // move meanwhile, so what might not fit in its room stops them first (a line takes a byte a
    // character and its markup). What they leave, the envelope does.
    giix::clsZelMD5 marca;
    marca.EmpezarMD5Datos(fichero.constData(), 0);
    qsizetype digeridos = 0; // whole blocks
    const qsizetype cabeza = p_booComprimir ? lngCabezaPrevista() : -1;
    std::unique_ptr<CopiaSobre> copia = copiaAnticipada(p_strFichero, cabeza, previsto);
    // The zip's deflate in blocks, begun ahead on the blocks after the head's, when it will be
    // used: a level asked for and an envelope expected large enough.
    std::unique_ptr<gdll::deflate_bloques::Adelanto> adelanto;
    if (cabeza >= 0 && intNivelCompresion >= 1 && intNivelCompresion <= 9
        && cabeza + previsto >= gdll::deflate_bloques::kUmbral)
        adelanto = std::make_unique<gdll::deflate_bloques::Adelanto>(
            intNivelCompresion, gdll::deflate_bloques::kBloque, gdll::deflate_bloques::hilosPara(previsto), cabeza);
    std::vector<std::unique_ptr<LectorCreciente>> lectores;
    lectores.push_back(std::make_unique<LectorCreciente>(fichero, [&](const char* datos, qsizetype listos) {
        const qsizetype bloques = listos / 64 - digeridos;
        if (bloques > 0)
            marca.SeguirMD5Datos(datos + 64 * digeridos, bloques);
        digeridos += std::max<qsizetype>(bloques, 0);
    }));
    // The copy and the deflate are left to the envelope when their thread cannot be had.
    const auto otroLector = [&](std::function<void(const char*, qsizetype)> leer) {
        try {
            lectores.push_back(std::make_unique<LectorCreciente>(fichero, std::move(leer)));
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    };
    if (copia && !otroLector([&copia](const char* datos, qsizetype listos) { copia->escribir(datos, listos); }))
        copia.reset();
    if (adelanto
        && !otroLector([&adelanto](const char* datos, qsizetype listos) { adelanto->avanzar(datos, listos); }))
        adelanto.reset();
    const auto publicar = [&] {
        for (const auto& l : lectores)
            l->publicar(fichero.size());
    };
    const auto parar = [&] {
        for (const auto& l : lectores)
            l->parar();
    };
    qsizetype publicados = fichero.size();
    const auto cabe = [&](qsizetype caracteres) {
        if (!lectores.front()->activo())
            return;
        if (fichero.capacity() - fichero.size() < caracteres + 128) {
            parar();
        } else if (fichero.size() - publicados >= (qsizetype(1) << 18)) {
            publicados = fichero.size();
            publicar();
        }
    };

    cabe(0);
    anadirLinea(fichero, salida::Forma::Cierre, u"RD");
    anadirLinea(fichero, salida::Forma::Apertura, u"DATOS");

    for (qint64 d = 1; d <= declaraciones; ++d) {
        t.step([&] {
            const kv::CollectionPtr registros = m_colRegistrosPDF->collection(static_cast<int>(d));
            cabe(0);
            anadirLinea(fichero, salida::Forma::Apertura, u"REG", {{u"NAME", salida::Texto(QString::number(d))}});
            for (int j = 1; j <= registros->count(); ++j) {
                const QString registro = vb::CStr(registros->item(j));
                cabe(registro.size());
                anadirLinea(fichero, salida::Forma::Valor, u"SUBREG", {{u"ORDEN", salida::Texto(QString::number(j))}},
                            registro);
            }
            cabe(0);
            anadirLinea(fichero, salida::Forma::Cierre, u"REG");
        });
    }
    cabe(0);
    if (lectores.front()->activo())
        publicar();
    anadirLinea(fichero, salida::Forma::Cierre, u"DATOS", {}, {}, !p_strFichero.isEmpty());
    parar();

    const qint64 ficheros = m_colFicherosImpresos->count();
    if (ficheros != p_lngNumDeclaraciones) {
        t.fail();
        strCodigoError = QStringLiteral("E3");
    }
    if (ficheros > 0 && t.ok()) {
        anadirLinea(fichero, salida::Forma::Apertura, u"IMPRESOS");
        for (qint64 k = 1; k <= ficheros; ++k) {
            const QString ruta = vb::CStr(m_colFicherosImpresos->item(static_cast<int>(k)));
            if (vb::Trim(ruta).isEmpty())
                continue;
            if (!booAgregarInfoImpresos(fichero, ruta, k, p_booGenerarUnRegPorPag))
                t.fail();
        }
        anadirLinea(fichero, salida::Forma::Cierre, u"IMPRESOS", {}, {}, false);
        BorrarFicherosImpresos();
    }

    if (!booCrearFicNetDatos(fichero, p_strFichero, p_booComprimir, &marca, copia.get(), adelanto.get()))
        t.fail();
    m_bytFichero = std::move(fichero);
    return t.ok();
}

QByteArray& clsGestor_XML::bytDeclaraciones()
{
    if (m_declaracionesEnFichero.second > 0 && m_bytDeclaraciones.isEmpty())
        m_bytDeclaraciones = m_bytFichero.mid(m_declaracionesEnFichero.first, m_declaracionesEnFichero.second);
    m_declaracionesEnFichero = {};
    m_bytFichero = QByteArray();
    return m_bytDeclaraciones;
}

// ---- Printed-forms block ------------------------------------------------------------------------

bool clsGestor_XML::booAgregarInfoImpresos(QFile& fichero, const QString& strFicheroImpresos, std::int64_t lngIndice,
                                           bool booUnRegPorPag)
{
    QByteArray bytes;
    const bool ok = booAgregarInfoImpresos(bytes, strFicheroImpresos, lngIndice, booUnRegPorPag);
    if (!bytes.isEmpty()) {
        vb::Trap t(QStringLiteral("Escribir linea"));
        t.step([&] {
            if (!fichero.isOpen())
                throw vb::Error(vb::errBadFileName);
            if (fichero.write(bytes) != bytes.size())
                throw vb::Error(vb::errIo);
        });
    }
    return ok;
}

bool clsGestor_XML::booAgregarInfoImpresos(QByteArray& destino, const QString& strFicheroImpresos, std::int64_t lngIndice,
                                           bool booUnRegPorPag)
{
    if (!kun::booExisteFichero(strFicheroImpresos)) {
        platform::MsgBox(QStringLiteral("Error al agregar la generación de información de los impresos al fichero "
                                        "XML: No se encuentra '")
                             + strFicheroImpresos + QStringLiteral("'."),
                         platform::vbInformation);
        return false;
    }
    vb::Trap t(QStringLiteral("booAgregarInfoImpresos"));
    std::int64_t grupo = booUnRegPorPag ? 1 : lngIndice;
    std::int64_t registro = 0;
    QString anterior = kSinGrupo;
    QString lineaDOC;
    bool visto = false;
    bool abierto = false;

    auto escribirRegistro = [&](const QString& linea) {
        ++registro;
        anadirLinea(destino, salida::Forma::Valor, u"SUBREG", {{u"ORDEN", salida::Texto(QString::number(registro))}},
                    linea);
    };

    QStringList lineasImpresos;
    if (!t.step([&] { lineasImpresos = lineasFichero(strFicheroImpresos); }))
        return false;
    for (const QString& linea : lineasImpresos) {
        QString tipo, contenido;
        if (!giix::booDescomponerRegistroImpresion(linea, tipo, contenido)) {
            platform::MsgBox(QStringLiteral("Error al descomponer el registro '") + linea + QStringLiteral("'."),
                             platform::vbInformation);
            t.fail();
            break;
        }
        if (tipo == QLatin1String("DOC")) {
            lineaDOC = linea;
            visto = true;
        } else if (tipo == QLatin1String("PAG")) {
            visto = true;
            const kv::CollectionPtr propiedades = giix::colObtenerValoresRegistro(contenido);
            if (!propiedades) {
                platform::MsgBox(QStringLiteral("Error en el fichero de impresos: No se pudieron obtener los valores '")
                                     + contenido + QStringLiteral("'."),
                                 platform::vbInformation);
                t.fail();
                break;
            }
            const QString suGrupo = booUnRegPorPag
                                        ? QString::number(grupo)
                                        : vb::Trim(vb::UCase(giix::strPropiedadObjeto(propiedades, QStringLiteral("GRUPO"))));
            if (suGrupo != anterior) {
                if (abierto)
                    anadirLinea(destino, salida::Forma::Cierre, u"REG");
                anadirLinea(destino, salida::Forma::Apertura, u"REG", {{u"NAME", salida::Texto(QString::number(grupo))}});
                abierto = true;
                anterior = suGrupo;
                ++grupo;
                registro = 0;
                escribirRegistro(lineaDOC);
            }
            escribirRegistro(linea);
        } else {
            escribirRegistro(linea);
        }
    }
    if (abierto)
        anadirLinea(destino, salida::Forma::Cierre, u"REG");
    if (!visto) {
        strCodigoError = QStringLiteral("E3");
        t.fail();
    }
    return t.ok();
}

} // namespace gxml
