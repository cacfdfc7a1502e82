// clsGestor_XML: creation and release, the format table and the section writer with its line
// forms and file helpers.
#include "clsGestor_XML.h"

#include "FCC.h"
#include "FileErrors.h"
#include "KUN_BAS.h"
#include "KUN_FIC.h"
#include "KUN_XML.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QFileInfo>
#include <algorithm>

namespace gxml {

namespace {

const QString SecComun = QStringLiteral("SEC_COMUN");

// Appends the attributes, each as a blank, its name, "='", its escaped value and "'".
void agregarAtributos(QString& out, const lineas::Atributos& atributos)
{
    for (const auto& [nombre, valor] : atributos) {
        out += QLatin1Char(' ');
        out += nombre;
        out += QLatin1String("='");
        out += kun::strEscaparXML(valor);
        out += QLatin1Char('\'');
    }
}

// The opening of an element into a buffer sized for the whole line.
QString abrir(const QString& elemento, const lineas::Atributos& atributos, qsizetype resto)
{
    qsizetype n = 2 + elemento.size() + resto;
    for (const auto& [nombre, valor] : atributos)
        n += 4 + nombre.size() + valor.size();
    QString out;
    out.reserve(n);
    out += QLatin1Char('<');
    out += elemento;
    agregarAtributos(out, atributos);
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
    QString out = abrir(elemento, atributos, 0);
    out += QLatin1Char('>');
    return out;
}

QString cierre(const QString& elemento)
{
    return QStringLiteral("</") + elemento + QLatin1Char('>');
}

QString vacio(const QString& elemento, const Atributos& atributos)
{
    QString out = abrir(elemento, atributos, 2);
    out += QLatin1String(" />");
    return out;
}

QString valor(const QString& elemento, const QString& contenido, const Atributos& atributos)
{
    QString out = abrir(elemento, atributos, contenido.size() + elemento.size() + 3);
    out += QLatin1Char('>');
    out += kun::strEscaparXML(contenido);
    out += QLatin1String("</");
    out += elemento;
    out += QLatin1Char('>');
    return out;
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
        const bool vacioValor = vb::Trim(strContenido).isEmpty();
        if (!vntImprimible) {
            linea = vacioValor ? lineas::vacio(strElemento) : lineas::valor(strElemento, strContenido);
            return;
        }
        const lineas::Atributos atributos = {
            {QStringLiteral("ID"), strElemento},
            {QStringLiteral("IMP"), *vntImprimible ? QStringLiteral("S") : QStringLiteral("N")},
            {QStringLiteral("PRC"), vntTratable.value_or(false) ? QStringLiteral("S") : QStringLiteral("N")},
        };
        linea = vacioValor ? lineas::vacio(QStringLiteral("CMP"), atributos)
                           : lineas::valor(QStringLiteral("CMP"), strContenido, atributos);
    });
    return linea;
}

bool clsGestor_XML::GenerarSeccion(const QString& strSeccion, const kv::CollectionPtr& colDatos,
                                   const kv::CollectionPtr& colDatosTablas, QStringList& colLineas,
                                   bool booFormatoSimple, const std::optional<QString>& vntValor,
                                   std::int32_t lngComienzo)
{
    vb::Trap trap(QStringLiteral("Generar sección"));
    kv::CollectionPtr campos;
    if (!trap.step([&] { campos = m_colFormato->collection(strSeccion); }) || !campos)
        return true;

    // Parts of the section in the order of their first element: the common part, then one part
    // per data table.
    struct Parte {
        QString tabla;
        QList<std::shared_ptr<clsCampo_XML>> campos;
    };
    QList<Parte> partes;
    for (const kv::Variant& v : *campos) {
        const auto campo = v.toObjectAs<clsCampo_XML>();
        if (!campo)
            continue;
        const QString tabla = campo->booCampoTabla() ? campo->strTabla : QString();
        auto it = std::find_if(partes.begin(), partes.end(), [&](const Parte& p) { return p.tabla == tabla; });
        if (it == partes.end()) {
            partes.append(Parte{tabla, {}});
            it = std::prev(partes.end());
        }
        it->campos.append(campo);
    }

    const QDateTime momento = ahora();
    for (const Parte& parte : partes) {
        kv::CollectionPtr registros;
        qsizetype total = 1;
        if (!parte.tabla.isEmpty()) {
            if (!colDatosTablas || !colDatosTablas->contains(parte.tabla)) {
                platform::MsgBox(QStringLiteral("No se pudo recuperar la lista de datos de la tabla '") + parte.tabla
                                     + QStringLiteral("'."),
                                 platform::vbInformation);
                continue;
            }
            if (!trap.step([&] { registros = colDatosTablas->collection(parte.tabla); }) || !registros)
                continue;
            total = registros->count();
        }
        // The value keys of the part's elements, made once for all its records.
        QStringList claves;
        claves.reserve(parte.campos.size());
        for (const auto& campo : parte.campos)
            claves.append(kv::key(campo->lngContador));
        for (qsizetype i = 1; i <= total; ++i) {
            kv::CollectionPtr registro = colDatos;
            if (registros)
                trap.step([&] { registro = registros->collection(static_cast<int>(i)); });
            // The record number as each name pattern writes it, made once per record and pattern.
            QString numeroFto, numeroTexto;
            bool numeroHecho = false;
            for (qsizetype j = 0; j < parte.campos.size(); ++j) {
                const auto& campo = parte.campos.at(j);
                if (!campo->booGenerable)
                    continue;
                trap.step([&] {
                    QString nombre = campo->strNombre;
                    if (registros) {
                        if (!numeroHecho || numeroFto != campo->strFormatoNombre) {
                            const qint64 numero = i + lngComienzo - 1;
                            numeroTexto = campo->strFormatoNombre.isEmpty()
                                              ? QString::number(numero)
                                              : vb::FormatNumber(double(numero), campo->strFormatoNombre);
                            numeroFto = campo->strFormatoNombre;
                            numeroHecho = true;
                        }
                        nombre += numeroTexto;
                    }
                    QString valor;
                    if (campo->strVDefecto == QLatin1String("V")) {
                        valor.clear();
                    } else if (!campo->strVDefecto.isEmpty()) {
                        valor = campo->strVDefecto;
                    } else if (campo->strNombre == QLatin1String("FCREAC")) {
                        valor = momento.toString(QStringLiteral("yyyyMMdd"));
                    } else if (campo->strNombre == QLatin1String("HCREAC")) {
                        valor = momento.toString(QStringLiteral("HHmmss"));
                    } else if (campo->strNombre == QLatin1String("HASH") || campo->strNombre == QLatin1String("VERSION")) {
                        valor = vntValor.value_or(QString());
                    } else if (const kv::Variant* v = registro ? registro->find(claves.at(j)) : nullptr) {
                        valor = vb::CStr(*v);
                    } else {
                        valor.clear();
                        if (!booDesarrollo)
                            platform::MsgBox(QStringLiteral("Elemento no tratado:") + nombre, platform::vbInformation,
                                             QStringLiteral("Generar Sección"));
                    }
                    colLineas.append(booFormatoSimple
                                         ? FormarLineaXML(nombre, valor)
                                         : FormarLineaXML(nombre, valor, campo->booImprimible, campo->booTratable));
                });
            }
        }
    }
    return true;
}

void clsGestor_XML::EscribirSeccion(const QString& strSeccion, QFile& fichero, const kv::CollectionPtr& colDatos,
                                    const kv::CollectionPtr& colDatosTablas, bool booFormatoSimple,
                                    const std::optional<QString>& vntValor, std::int32_t lngComienzo)
{
    QStringList colLineas;
    GenerarSeccion(strSeccion, colDatos, colDatosTablas, colLineas, booFormatoSimple, vntValor, lngComienzo);
    paso(QStringLiteral("Escribir sección"), [&] {
        const QString elemento = strSeccion.startsWith(QLatin1String("RP")) ? QStringLiteral("RP") : strSeccion;
        // The section's lines go to the file in one write, each ended by CR LF.
        QByteArray bytes;
        const auto anadir = [&](const QString& linea) {
            bytes += cp1252::encode(linea);
            bytes += "\r\n";
        };
        anadir(lineas::apertura(elemento));
        for (const QString& linea : colLineas)
            anadir(linea);
        anadir(lineas::cierre(elemento));
        if (!fichero.isOpen())
            throw vb::Error(vb::errBadFileName);
        if (fichero.write(bytes) != bytes.size())
            throw vb::Error(vb::errIo);
    });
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

bool clsGestor_XML::ConcatenarFicheros(const QString& strDestino, const QString& strOrigen)
{
    return paso(QStringLiteral("Concatenar Ficheros"), [&] {
        QFile origen(strOrigen);
        if (!QFileInfo(strOrigen).isFile() || !origen.open(QIODevice::ReadOnly))
            throw kun::detail::openError(strOrigen, true);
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

void clsGestor_XML::CopiarFichero(const QString& strOrigen, const QString& strDestino)
{
    if (QFileInfo(strOrigen).absoluteFilePath() == QFileInfo(strDestino).absoluteFilePath())
        return;
    QFile::remove(strDestino);
    QFile::copy(strOrigen, strDestino);
}

} // namespace gxml
