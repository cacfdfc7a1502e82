#include "ComprobadorDatos.h"

#include "ValorVisor.h"

#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"

#include "core/cp1252.h"
#include "core/vb.h"

#include <QFile>

#include <algorithm>

namespace kvm {

namespace {

const QString k0 = QStringLiteral("0"), k6 = QStringLiteral("6"), k1 = QStringLiteral("1"), k8 = QStringLiteral("8"),
              k2 = QStringLiteral("2"), k3 = QStringLiteral("3");

long entero(const QString& t)
{
    bool ok = false;
    const long n = vb::Trim(t).toLong(&ok);
    return ok ? n : 0;
}

} // namespace

ComprobadorDatos::ComprobadorDatos(gfic::clsProcesadorFicheros& motor) : m_motor(motor) {}

bool ComprobadorDatos::booLeerImporte(const QString& texto, qint64& centimos)
{
    return pm::booLeerImporte(texto, centimos);
}

QString ComprobadorDatos::strImporte(qint64 centimos)
{
    return pm::strImporte(centimos);
}

bool ComprobadorDatos::booComprobar(const QString& fichero)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly)) {
        problema(0, QStringLiteral("311"), {fichero + QStringLiteral(" (") + f.errorString() + QLatin1Char(')')}, {});
        return false;
    }
    // Read in blocks and each line decoded on its own: a large file is never held whole, as bytes
    // or as one text. Lines as split at every line feed (the last one, after the final line feed,
    // possibly empty), each without its carriage return.
    constexpr qint64 kBloque = 1 << 22;
    QStringList& lineas = m_lineas;
    lineas.clear();
    QByteArray bloque(kBloque, Qt::Uninitialized);
    QByteArray resto;
    const auto anadir = [&](const char* p, qsizetype largo) {
        if (largo > 0 && p[largo - 1] == '\r')
            --largo;
        lineas.append(cp1252::decode(QByteArray::fromRawData(p, largo)));
    };
    for (;;) {
        const qint64 n = f.read(bloque.data(), kBloque);
        if (n < 0 || f.error() != QFileDevice::NoError) {
            problema(0, QStringLiteral("311"), {fichero + QStringLiteral(" (") + f.errorString() + QLatin1Char(')')}, {});
            return false;
        }
        if (n == 0)
            break;
        const QByteArrayView leido(bloque.constData(), n);
        qsizetype desde = 0;
        for (qsizetype fin; (fin = leido.indexOf('\n', desde)) >= 0; desde = fin + 1) {
            if (resto.isEmpty()) {
                anadir(leido.data() + desde, fin - desde);
            } else {
                resto.append(leido.data() + desde, fin - desde);
                anadir(resto.constData(), resto.size());
                resto.clear();
            }
        }
        resto.append(leido.data() + desde, n - desde);
    }
    anadir(resto.constData(), resto.size());
    return booComprobarLineas(lineas);
}

bool ComprobadorDatos::booComprobarLineas(const QStringList& lineas)
{
    if (&lineas != &m_lineas)
        m_lineas = lineas;
    long numero = 0;
    for (const QString& l : lineas) {
        ++numero;
        if (std::any_of(l.cbegin(), l.cend(), [](QChar ch) { return ch != QLatin1Char(' '); }))
            linea(l, numero);
    }
    // The file must end after a complete filer.
    if (m_declaraciones.empty())
        problema(0, QStringLiteral("316"), {k1}, m_nifPresentador);
    else if (m_estado == Estado::Tras1)
        problema(posicionActual(), QStringLiteral("316"), {k8}, nifActual());
    else if (m_estado == Estado::Tras8)
        problema(posicionActual(), QStringLiteral("316"), {k2}, nifActual());
    cerrarDeclarante();
    // The submitter's records come with several filers, and only then.
    const long n = static_cast<long>(m_declaraciones.size());
    if (m_hayPresentador != (n > 1) && n > 0)
        problema(0, QStringLiteral("323"), {QString::number(n)}, m_nifPresentador);
    if (m_hayPresentador) {
        long declarados = 0;
        for (const Declaracion& d : m_declaraciones)
            declarados += d.declarados + d.inmuebles;
        if (m_totDeclarantes != n)
            problema(0, QStringLiteral("314"),
                     {QStringLiteral("TOT_DECLARANTES"), QString::number(m_totDeclarantes), QString::number(n)},
                     m_nifPresentador);
        if (m_totDeclarados != declarados)
            problema(0, QStringLiteral("314"),
                     {QStringLiteral("TOT_DECLARADOS"), QString::number(m_totDeclarados), QString::number(declarados)},
                     m_nifPresentador);
    }
    return m_problemas.empty();
}

long ComprobadorDatos::posicionActual() const
{
    return m_declaraciones.empty() ? 0 : m_declaraciones.back().posicion;
}

QString ComprobadorDatos::nifActual() const
{
    return m_declaraciones.empty() ? m_nifPresentador : m_declaraciones.back().nif;
}

QString ComprobadorDatos::campo(const QString& linea, const QString& nombre, const QString& formato) const
{
    return m_motor.strFTO_ExtraerCampo(linea, nombre, QString(), 0, formato);
}

void ComprobadorDatos::problema(long correlativo, const QString& codigo, const QStringList& argumentos,
                                const QString& referencia)
{
    m_problemas.push_back({correlativo, codigo, argumentos, vb::Trim(referencia)});
}

void ComprobadorDatos::linea(const QString& texto, long numero)
{
    // The engine identifies the record and verifies it in one pass.
    kv::Collection errores;
    QString tipo;
    const bool valido = m_motor.booVerificarRegistro_Extendida(texto, errores, tipo);
    if (tipo != k0 && tipo != k6 && tipo != k1 && tipo != k8 && tipo != k2 && tipo != k3) {
        problema(posicionActual(), QStringLiteral("312"),
                 {QString::number(numero), QStringLiteral("tipo de registro desconocido")}, nifActual());
        return;
    }
    // A filer record opens the filer whose position and tax id the following problems name.
    if (tipo == k1) {
        cerrarDeclarante();
        Declaracion d;
        d.posicion = static_cast<long>(m_declaraciones.size()) + 1;
        d.nif = vb::Trim(campo(texto, QStringLiteral("NIF"), tipo));
        d.nombre = vb::Trim(campo(texto, QStringLiteral("NOMBRE"), tipo));
        m_declaraciones.push_back(d);
        m_totales = {};
        m_totales.leidos = true;
        m_totales.numDeclarados = entero(campo(texto, QStringLiteral("NUM_DECLARADOS"), tipo));
        m_totales.numInmuebles = entero(campo(texto, QStringLiteral("NUM_INMUEBLES"), tipo));
        booLeerImporte(campo(texto, QStringLiteral("IMP_OPER_DEC"), tipo), m_totales.impDeclarados);
        booLeerImporte(campo(texto, QStringLiteral("IMP_OPER_ARREN"), tipo), m_totales.impInmuebles);
    } else if (tipo == k0) {
        m_nifPresentador = vb::Trim(campo(texto, QStringLiteral("NIF"), tipo));
        m_totDeclarantes = entero(campo(texto, QStringLiteral("TOT_DECLARANTES"), tipo));
        m_totDeclarados = entero(campo(texto, QStringLiteral("TOT_DECLARADOS"), tipo));
    }

    // A fixed-width record is exactly as long as its layout.
    auto conocida = m_longitudes.constFind(tipo);
    if (conocida == m_longitudes.constEnd())
        conocida = m_longitudes.insert(tipo, m_motor.colFormatos().item(tipo).toObjectAs<gfic::ClsFormato>()->lnglongitud());
    const long longitud = conocida.value();
    if (texto.size() != longitud)
        problema(posicionActual(), QStringLiteral("312"),
                 {QString::number(numero), QStringLiteral("longitud %1, se esperan %2").arg(texto.size()).arg(longitud)},
                 nifActual());
    if (!valido) {
        QString detalle;
        for (const kv::Variant& e : errores)
            detalle += (detalle.isEmpty() ? QString() : QStringLiteral("; ")) + vb::CStr(e);
        problema(posicionActual(), QStringLiteral("312"), {QString::number(numero), detalle}, nifActual());
    }

    orden(tipo, numero);

    if (tipo == k0 || tipo == k6) {
        m_presentador.append(texto);
        m_formatosPresentador.append(tipo);
    } else if (!m_declaraciones.empty() && m_estado != Estado::Inicio && m_estado != Estado::Tras0 &&
               m_estado != Estado::Tras6) {
        m_declaraciones.back().lineas.append(texto);
        m_declaraciones.back().formatos.append(tipo);
        if (tipo == k2 || tipo == k3) {
            qint64 importe = 0;
            booLeerImporte(campo(texto, QStringLiteral("IMPORTE_OPER"), tipo), importe);
            const bool declarado = tipo == k2;
            (declarado ? m_totales.cuentaDeclarados : m_totales.cuentaInmuebles) += 1;
            qint64& suma = declarado ? m_totales.sumaDeclarados : m_totales.sumaInmuebles;
            bool& desbordada = declarado ? m_totales.desbordeDeclarados : m_totales.desbordeInmuebles;
            // A total that no longer fits is this record's error, once; it is not compared.
            if (!desbordada && __builtin_add_overflow(suma, importe, &suma)) {
                desbordada = true;
                problema(posicionActual(), QStringLiteral("312"),
                         {QString::number(numero), QStringLiteral("IMPORTE_OPER: la suma de los importes no cabe en el total")},
                         nifActual());
            }
        }
    }
}

void ComprobadorDatos::orden(const QString& tipo, long numero)
{
    bool esperado = false;
    switch (m_estado) {
    case Estado::Inicio:
        esperado = tipo == k0 || tipo == k1;
        break;
    case Estado::Tras0:
        esperado = tipo == k6;
        break;
    case Estado::Tras6:
        esperado = tipo == k1;
        break;
    case Estado::Tras1:
        esperado = tipo == k8;
        break;
    case Estado::Tras8:
        esperado = tipo == k2;
        break;
    case Estado::EnDeclarados:
        esperado = tipo == k2 || tipo == k3 || tipo == k1;
        break;
    case Estado::EnInmuebles:
        esperado = tipo == k3 || tipo == k1;
        break;
    }
    if (!esperado)
        problema(posicionActual(), QStringLiteral("313"), {QString::number(numero), tipo}, nifActual());
    // Where to go on from: a filer record always opens its filer. Within a filer a record that
    // skips records goes on from itself, one that comes back is left out, so a missing record is
    // one problem and a misplaced one is one problem per record out of place.
    const auto rango = [](Estado e) {
        switch (e) {
        case Estado::Tras1: return 1;
        case Estado::Tras8: return 2;
        case Estado::EnDeclarados: return 3;
        case Estado::EnInmuebles: return 4;
        default: return 0;
        }
    };
    Estado siguiente = m_estado;
    if (tipo == k0)
        siguiente = Estado::Tras0;
    else if (tipo == k6)
        siguiente = Estado::Tras6;
    else if (tipo == k1)
        siguiente = Estado::Tras1;
    else if (tipo == k8)
        siguiente = Estado::Tras8;
    else if (tipo == k2)
        siguiente = Estado::EnDeclarados;
    else if (tipo == k3)
        siguiente = Estado::EnInmuebles;
    if (tipo == k0 && m_estado == Estado::Inicio)
        m_hayPresentador = true;
    if (esperado || tipo == k1)
        m_estado = siguiente;
    else if (tipo != k0 && tipo != k6 && !m_declaraciones.empty() && rango(siguiente) > rango(m_estado))
        m_estado = siguiente;
}

void ComprobadorDatos::cerrarDeclarante()
{
    if (!m_totales.leidos || m_declaraciones.empty())
        return;
    Declaracion& d = m_declaraciones.back();
    d.declarados = m_totales.cuentaDeclarados;
    d.inmuebles = m_totales.cuentaInmuebles;
    d.importeDeclarados = m_totales.sumaDeclarados;
    d.importeInmuebles = m_totales.sumaInmuebles;
    const auto comparar = [&](const char* nombre, const QString& declarado, const QString& contado) {
        if (declarado != contado)
            problema(d.posicion, QStringLiteral("314"), {QLatin1String(nombre), declarado, contado}, d.nif);
    };
    comparar("NUM_DECLARADOS", QString::number(m_totales.numDeclarados), QString::number(m_totales.cuentaDeclarados));
    comparar("NUM_INMUEBLES", QString::number(m_totales.numInmuebles), QString::number(m_totales.cuentaInmuebles));
    if (!m_totales.desbordeDeclarados)
        comparar("IMP_OPER_DEC", strImporte(m_totales.impDeclarados), strImporte(m_totales.sumaDeclarados));
    if (!m_totales.desbordeInmuebles)
        comparar("IMP_OPER_ARREN", strImporte(m_totales.impInmuebles), strImporte(m_totales.sumaInmuebles));
    m_totales = {};
}

} // namespace kvm
