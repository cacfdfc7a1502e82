#include "ClsGestorErrores.h"

#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QFile>

namespace pm {

namespace {

const QString kFormato = QStringLiteral("ERROR");
const QString kCampoDescripcion = QStringLiteral("DESCRIPCION_ERROR");
const QString kTituloGrabar = QStringLiteral("Grabar Error");

QString texto(const kv::Collection& c, const char* clave)
{
    return vb::CStr(c.item(QLatin1String(clave)));
}

// Opens the error file for appending (created when missing); raises the file's error.
void abrirParaAnadir(QFile& f)
{
    if (f.fileName().isEmpty())
        throw vb::Error(vb::errBadFileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw vb::Error(vb::errPathFileAccess, f.errorString());
}

} // namespace

ClsGestorErrores::ClsGestorErrores() = default;
ClsGestorErrores::~ClsGestorErrores() = default;

ClsGestorErrores::Clase ClsGestorErrores::clase(const QString& tipo)
{
    const QString t = vb::UCase(vb::Trim(tipo));
    if (t == QLatin1String("GRAVE") || t == QLatin1String("GRV"))
        return Clase::Grave;
    if (t == QLatin1String("AVISO") || t == QLatin1String("AVI"))
        return Clase::Aviso;
    if (t == QLatin1String("MENSAJE") || t == QLatin1String("MEN"))
        return Clase::Mensaje;
    return Clase::Otra;
}

bool ClsGestorErrores::booInicializar(const dao::DatabasePtr& p_Dtb, const QString& p_strTablaFtoFicErrores)
{
    vb::Trap trap(QStringLiteral("Formato De Errores"));
    trap.step([&] {
        if (!m_procesador.booFormatos_Cargar(p_Dtb, p_strTablaFtoFicErrores))
            trap.fail();
        m_graves = 0;
    });
    return trap.ok();
}

bool ClsGestorErrores::aceptar(const QString& tipo)
{
    switch (clase(tipo)) {
    case Clase::Grave:
        if (booDemasiadosErroresGraves())
            return false;
        ++m_graves;
        return true;
    case Clase::Aviso:
        if (booDemasiadosAvisos())
            return false;
        ++m_avisos;
        return true;
    case Clase::Mensaje:
        if (booDemasiadosMensajes())
            return false;
        ++m_mensajes;
        return true;
    case Clase::Otra:
        break;
    }
    return true;
}

kv::CollectionPtr ClsGestorErrores::entrada(long numero, const QString& codigo, const QString& tipo,
                                            const QString& descripcion, const QString& referencia)
{
    auto e = kv::Collection::create();
    e->add(static_cast<std::int32_t>(numero), QLatin1String(kCorrelativo));
    e->add(codigo, QLatin1String(kCodigo));
    // A grave error is always written "GRV", whatever the caller wrote: the driver stops only on it.
    e->add(clase(tipo) == Clase::Grave ? QString::fromLatin1(kTipoGrave) : tipo, QLatin1String(kTipo));
    e->add(descripcion, QLatin1String(kDescripcion));
    e->add(referencia, QLatin1String(kReferencia));
    return e;
}

bool ClsGestorErrores::booActualizarColeccionErrores(long p_lngNumeroDeclaracion, const QString& p_strCodigo,
                                                     const QString& p_strTipo, const QString& p_strDescripcion,
                                                     const QString& p_strReferencia, kv::Collection& p_colErrores)
{
    vb::Trap trap(QStringLiteral("Actualizar Coleccion de Errores"));
    trap.step([&] {
        if (aceptar(p_strTipo))
            p_colErrores.add(entrada(p_lngNumeroDeclaracion, p_strCodigo, p_strTipo, p_strDescripcion, p_strReferencia));
    });
    return trap.ok();
}

bool ClsGestorErrores::booActualizarFicheroErrores(long p_lngNumeroDeclaracion, const QString& p_strCodigo,
                                                   const QString& p_strTipo, const QString& p_strDescripcion,
                                                   const QString& p_strReferencia)
{
    vb::Trap trap(QStringLiteral("Actualizar Fichero de Errores"));
    bool escrito = true;
    trap.step([&] {
        if (!aceptar(p_strTipo))
            return;
        kv::Collection una;
        una.add(entrada(p_lngNumeroDeclaracion, p_strCodigo, p_strTipo, p_strDescripcion, p_strReferencia));
        // Without a file held open the write fails, and so does this operation: an error that was
        // not written must not pass for written.
        if (!m_abierto || !m_abierto->isOpen()) {
            platform::MsgBox(vb::errorDescription(vb::errBadFileName), platform::vbInformation,
                             QStringLiteral("Escritura De Fichero Errores"));
            escrito = false;
            return;
        }
        escrito = booEscribirListaErrores(*m_abierto, una);
    });
    return escrito && trap.ok();
}

bool ClsGestorErrores::anadir(const std::vector<kv::Collection*>& errores)
{
    vb::Trap trap(kTituloGrabar);
    bool ok = true;
    QFile f(m_fichero);
    if (!trap.step([&] { abrirParaAnadir(f); }))
        return false;
    trap.step([&] {
        for (kv::Collection* e : errores) {
            if (!e)
                throw vb::Error(vb::errTypeMismatch);
            if (!booEscribirError(f, *e)) {
                ok = false;
                break;
            }
        }
    });
    trap.step([&] {
        f.close();
        if (f.error() != QFileDevice::NoError)
            throw vb::Error(vb::errIo, f.errorString());
    });
    return ok && trap.ok();
}

bool ClsGestorErrores::booGrabarListaErrores(kv::Collection& p_Errores)
{
    // Every item must be an entry; keep them alive while they are written.
    std::vector<kv::CollectionPtr> entradas;
    std::vector<kv::Collection*> lista;
    vb::Trap trap(kTituloGrabar);
    trap.step([&] {
        for (const kv::Variant& v : p_Errores) {
            entradas.push_back(v.toObjectAs<kv::Collection>());
            lista.push_back(entradas.back().get());
        }
    });
    return anadir(lista) && trap.ok();
}

bool ClsGestorErrores::booGrabarError(kv::Collection& p_Errores)
{
    return anadir({&p_Errores});
}

bool ClsGestorErrores::booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef)
{
    const kv::CollectionPtr e = entrada(0, m_codigoEjecucion, QString::fromLatin1(kTipoGrave), p_strDescripcion, p_strRef);
    return anadir({e.get()});
}

bool ClsGestorErrores::booEscribirListaErrores(QFile& fichero, kv::Collection& errores)
{
    vb::Trap trap(kTituloGrabar);
    bool ok = true;
    trap.step([&] {
        for (const kv::Variant& v : errores) {
            const kv::CollectionPtr e = v.toObjectAs<kv::Collection>();
            if (!e || !booEscribirError(fichero, *e)) {
                ok = false;
                break;
            }
        }
    });
    return ok && trap.ok();
}

long ClsGestorErrores::anchoDescripcion() const
{
    return m_procesador.lngLongitudCampo(kFormato, QString(), kCampoDescripcion);
}

bool ClsGestorErrores::booEscribirError(QFile& fichero, kv::Collection& e)
{
    vb::Trap trap(QStringLiteral("Escribir Fichero Errores"));
    bool ok = true;
    long numero = 0;
    QString codigo, tipo, descripcion, referencia;
    const bool leido = trap.step([&] {
        const kv::Variant& n = e.item(QLatin1String(kCorrelativo));
        if (n.isString()) {
            const QString t = vb::Trim(n.toString());
            bool esNumero = false;
            numero = t.toLong(&esNumero);
            if (!esNumero)
                throw vb::Error(vb::errTypeMismatch);
        } else {
            numero = n.toLong();
        }
        codigo = texto(e, kCodigo);
        tipo = texto(e, kTipo);
        descripcion = texto(e, kDescripcion);
        referencia = texto(e, kReferencia);
    });
    if (!leido)
        return false;

    QStringList piezas;
    DescomponerDescripcion(descripcion, anchoDescripcion(), piezas);
    bool primera = true;
    for (const QString& pieza : piezas) {
        kv::Collection valores;
        for (const QString& v : {QString::number(numero), QString(), referencia, QString(),
                                 primera ? codigo : QStringLiteral("000"), QString(),
                                 primera ? tipo : QStringLiteral("-----"), QString(), pieza})
            valores.add(v);
        const QString registro = m_procesador.strCOL_FTO(kFormato, valores);
        // A record the engine could not build is a failure, never an empty line the reader skips.
        if (registro.isEmpty() || !booEscribirLinea(fichero, registro)) {
            ok = false;
            break;
        }
        primera = false;
    }
    return ok && trap.ok();
}

bool ClsGestorErrores::booEscribirLinea(QFile& fichero, const QString& texto)
{
    vb::Trap trap(QStringLiteral("Escritura De Fichero Errores"));
    trap.step([&] {
        if (!fichero.isOpen())
            throw vb::Error(vb::errBadFileName);
        const QByteArray linea = cp1252::encode(texto) + QByteArrayLiteral("\r\n");
        if (fichero.write(linea) != linea.size() || !fichero.flush())
            throw vb::Error(vb::errIo, fichero.errorString());
    });
    return trap.ok();
}

void ClsGestorErrores::DescomponerDescripcion(const QString& descripcion, long ancho, QStringList& piezas)
{
    piezas.clear();
    const int w = static_cast<int>(std::max(0L, ancho));
    QString resto = descripcion;
    while (!resto.isEmpty()) {
        QString pieza;
        if (resto.size() <= w) {
            pieza = resto;
        } else {
            // The last blank among characters 2 to W + 1 ends the piece before it.
            int k = 0;
            for (int i = std::min<int>(w + 1, static_cast<int>(resto.size())); i >= 2 && k == 0; --i)
                if (resto.at(i - 1) == QLatin1Char(' '))
                    k = i;
            if (k > 0)
                pieza = resto.left(k - 1);
            else if (resto.at(0) == QLatin1Char(' '))
                pieza = resto.left(w + 1);
            else
                pieza = resto.left(std::max(w, 1));
        }
        piezas.append(pieza);
        resto = resto.mid(pieza.size());
    }
}

bool ClsGestorErrores::booAbrirFicErrores()
{
    vb::Trap trap(QStringLiteral("booAbrirFicErrores"));
    trap.step([&] {
        if (m_abierto)
            m_abierto->close();
        vb::Trap abrir(QStringLiteral("booAbrir"));
        abrir.step([&] {
            auto f = std::make_unique<QFile>(m_fichero);
            if (m_fichero.isEmpty())
                throw vb::Error(vb::errBadFileName);
            if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw vb::Error(vb::errPathFileAccess, f->errorString());
            m_abierto = std::move(f);
        });
        if (abrir.failed())
            trap.fail();
    });
    return trap.ok();
}

bool ClsGestorErrores::booCerrarFicErrores()
{
    vb::Trap trap(QString{});
    trap.step([&] {
        if (!m_abierto)
            return;
        m_abierto->close();
        const bool fallo = m_abierto->error() != QFileDevice::NoError;
        const QString motivo = m_abierto->errorString();
        m_abierto.reset();
        if (fallo)
            throw vb::Error(vb::errIo, motivo);
    });
    return trap.ok();
}

} // namespace pm
