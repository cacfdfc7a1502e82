#include "FicheroInternet.h"

#include "ClsCampo.h"
#include "ClsFormato.h"
#include "ComprobadorDatos.h"
#include "TablaLineas.h"
#include "clsGestor_XML.h"
#include "clsProcesadorFicheros.h"

#include "core/vb.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvm {

namespace {

// The print module's own counters of the identification section.
const QString kNifRI = kv::key(5201);
const QString kNombreRI = kv::key(5202);
const QString kTipoRI = kv::key(5203);

// Replaces a file by a copy that only its owner may read.
void copiarPrivado(const QString& origen, const QString& destino)
{
    QFile entrada(origen);
    if (destino.isEmpty() || !entrada.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = entrada.readAll();
    QFile::remove(destino);
    const int fd = ::open(QFile::encodeName(destino).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    QFile salida;
    if (salida.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        salida.write(bytes);
    else
        ::close(fd);
}

// Puts the plain copy in place for its owner only: renamed when both are on one file system,
// copied otherwise.
void moverPrivado(const QString& origen, const QString& destino)
{
    if (destino.isEmpty())
        return;
    const QByteArray desde = QFile::encodeName(origen);
    if (QFileInfo(origen).isFile() && ::chmod(desde.constData(), 0600) == 0
        && ::rename(desde.constData(), QFile::encodeName(destino).constData()) == 0)
        return;
    copiarPrivado(origen, destino);
}

} // namespace

FicheroInternet::FicheroInternet(gfic::clsProcesadorFicheros& motor, dao::DatabasePtr db)
    : m_motor(motor), m_db(std::move(db))
{
}

bool FicheroInternet::booGenerar(const ComprobadorDatos& p_Datos, const QString& p_strFichero, QString& p_strMotivo)
{
    auto propio = std::make_unique<gxml::clsGestor_XML>();
    gxml::clsGestor_XML& gestor = *propio;
    gestor.lngMaxDeclaraciones = kMaxDeclaraciones;
    gestor.lngMaxTamano = kMaxTamano;
    // The envelope's plain copy is made in the file's own private folder, then moved to
    // strZELNET readable by its owner only.
    const QString copiaPrivada = QFileInfo(p_strFichero).absolutePath() + QStringLiteral("/ZELNET.TXT");
    gestor.strZELNET = copiaPrivada;
    gestor.ahora = ahora;
    // The zip library's own level (the best compression) takes seconds over a large filing for
    // a few per cent of size: the usual level.
    gestor.intNivelCompresion = 6;
    // A filer's rentals, a tenth of its parties in a large filing, are worth writing on threads too.
    gestor.lngRegistrosEnParalelo = 4096;
    if (!gestor.booCargarFormato(m_db, QStringLiteral("MI_FORMATO_XML"))) {
        p_strMotivo = QStringLiteral("MI_FORMATO_XML");
        return false;
    }

    // The counted fields of each record format, looked up once per format; a record is then read
    // in place. Its format is the one the check identified.
    std::unordered_map<QString, CamposContados> camposFormato;
    const auto camposDe = [&](const QString& formato) -> const CamposContados& {
        auto it = camposFormato.find(formato);
        if (it == camposFormato.end()) {
            const auto f = m_motor.colFormatos().contains(formato)
                               ? m_motor.colFormatos().item(formato).toObjectAs<gfic::ClsFormato>()
                               : nullptr;
            it = camposFormato.emplace(formato, CamposContados(f.get())).first;
        }
        return it->second;
    };
    // Adds the trimmed values of a record's counted fields to a value collection.
    const auto valores = [&](const QString& linea, const QString& formato, kv::Collection& destino) {
        QString retenido;
        for (const CamposContados::Campo& c : camposDe(formato).campos())
            destino.add(CamposContados::valor(c, linea, retenido).toString(), c.clave);
    };
    const auto identificacion = [](kv::Collection& datos, const QString& nif, const QString& nombre, const char* tipo) {
        datos.add(nif, kNifRI);
        datos.add(nombre, kNombreRI);
        datos.add(QString::fromLatin1(tipo), kTipoRI);
    };

    long declaraciones = 0;
    if (!p_Datos.lineasPresentador().isEmpty()) {
        auto datos = kv::Collection::create();
        auto registros = kv::Collection::create();
        const QStringList& lineas = p_Datos.lineasPresentador();
        for (qsizetype k = 0; k < lineas.size(); ++k) {
            valores(lineas[k], p_Datos.formatosPresentador().value(k), *datos);
            registros->add(lineas[k]);
        }
        identificacion(*datos, vb::CStr(datos->item(kv::key(4))), vb::CStr(datos->item(kv::key(5))), "P");
        gestor.strNomRegistroP = QStringLiteral("RPP");
        gestor.AddDeclaracion(datos, kv::Collection::create(), registros, true, QString());
        ++declaraciones;
    }
    gestor.strNomRegistroP = QStringLiteral("RPD");
    std::vector<gxml::clsGestor_XML::NuevaDeclaracion> nuevas;
    nuevas.reserve(p_Datos.declaraciones().size());
    for (const Declaracion& d : p_Datos.declaraciones()) {
        auto datos = kv::Collection::create();
        auto declarados = std::make_shared<TablaLineas>();
        auto inmuebles = std::make_shared<TablaLineas>();
        auto registros = kv::Collection::create();
        for (qsizetype k = 0; k < d.lineas.size(); ++k) {
            const QString& linea = d.lineas[k];
            const QString formato = d.formatos.value(k);
            registros->add(linea);
            if (linea.startsWith(QLatin1Char('1')) || linea.startsWith(QLatin1Char('8'))) {
                valores(linea, formato, *datos);
                continue;
            }
            (formato == QLatin1String("3") ? inmuebles : declarados)->anadir(linea, camposDe(formato));
        }
        identificacion(*datos, d.nif, d.nombre, "D");
        auto tablas = kv::Collection::create();
        tablas->add(declarados, QStringLiteral("DECLARADOS"));
        tablas->add(inmuebles, QStringLiteral("INMUEBLES"));
        nuevas.push_back({datos, tablas, registros, false, QString(), 1});
        ++declaraciones;
    }
    // The filers' sections are written on several threads when there are enough of them.
    gestor.AddDeclaraciones(nuevas);

    const bool ok = gestor.booGenerarFichero(p_strFichero, kv::Collection::create(), false,
                                             static_cast<std::int32_t>(declaraciones), strMajor, strMinor, strRevision,
                                             true);
    m_hash.clear();
    {
        QFile sobre(copiaPrivada);
        if (sobre.open(QIODevice::ReadOnly)) {
            const QByteArray control = sobre.read(512);
            const qsizetype desde = control.indexOf("<HASH>"), hasta = control.indexOf("</HASH>");
            if (desde >= 0 && hasta > desde)
                m_hash = QString::fromLatin1(control.mid(desde + 6, hasta - desde - 6));
        }
    }
    moverPrivado(copiaPrivada, strZELNET);
    QFile::remove(copiaPrivada);
    if (!ok) {
        p_strMotivo = gestor.strCodigoError.isEmpty() ? QStringLiteral("XML") : gestor.strCodigoError;
        QFile::remove(p_strFichero);
    }
    // What the file was made from (in a large filing, hundreds of MB) is let go on a thread while
    // the module goes on; it is gone by the time this object is.
    try {
        m_liberacion = std::jthread([g = std::move(propio)]() mutable { g.reset(); });
    } catch (const std::system_error&) {
    }
    return ok;
}

} // namespace kvm
