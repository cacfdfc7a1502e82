#include "ComprobadorDatos.h"

#include "ValorVisor.h"

#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"

#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/Processors.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>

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

// The fields read of a filer's record and of the submitter's, in this order; of a party's or a
// rental's, its amount.
const QString kCamposDeclarante[] = {QStringLiteral("NIF"),           QStringLiteral("NOMBRE"),
                                     QStringLiteral("NUM_DECLARADOS"), QStringLiteral("NUM_INMUEBLES"),
                                     QStringLiteral("IMP_OPER_DEC"),   QStringLiteral("IMP_OPER_ARREN")};
const QString kCamposPresentador[] = {QStringLiteral("NIF"), QStringLiteral("TOT_DECLARANTES"),
                                      QStringLiteral("TOT_DECLARADOS")};
const QString kCampoImporte = QStringLiteral("IMPORTE_OPER");

bool blanca(const QString& l)
{
    return std::all_of(l.cbegin(), l.cend(), [](QChar ch) { return ch == QLatin1Char(' '); });
}

// The engine's errors of a record as one text.
QString detalleDe(const kv::Collection& errores)
{
    QString detalle;
    for (const kv::Variant& e : errores)
        detalle += (detalle.isEmpty() ? QString() : QStringLiteral("; ")) + vb::CStr(e);
    return detalle;
}

// Below this many lines a thread is not worth starting.
constexpr qsizetype kLineasPorHilo = 2048;
constexpr int kMaxHilos = 4;

} // namespace

struct ComprobadorDatos::Lecturas {
    struct Linea {
        qint64 importe = 0; // "2", "3": IMPORTE_OPER as read
        qint32 valores = -1; // "0", "1": its first field in `valores`
        qint16 formato = -1; // its format in `nombres`, -1 for none
        bool valido = false;
    };
    QStringList nombres; // the formats' names, in the engine's order
    std::vector<Linea> lineas; // one per line, blank ones as they are
    QStringList valores;
    QHash<qsizetype, QString> detalles; // the errors of each line that failed
};

std::unique_ptr<ComprobadorDatos::Lecturas> ComprobadorDatos::leerAparte(const QStringList& lineas, int hilos) const
{
    if (hilos == 0)
        hilos = static_cast<int>(std::min<qsizetype>(
            {kMaxHilos, static_cast<qsizetype>(platform::processorCount()), lineas.size() / kLineasPorHilo}));
    hilos = static_cast<int>(std::min<qsizetype>(hilos, lineas.size()));
    if (hilos < 2)
        return nullptr;

    // The engine is read on several threads only when nothing it does for a line can show a box and
    // what it keeps of its formats is made; the formats and fields the checks read are found here.
    // Any box or error meanwhile and the lines are read as before, in the open.
    auto l = std::make_unique<Lecturas>();
    std::vector<const gfic::ClsFormato*> formatos; // as l->nombres
    struct Campos {
        const gfic::ClsFormato* formato = nullptr;
        std::vector<const gfic::ClsCampo*> campos;
    };
    Campos de0, de1, de2, de3;
    {
        platform::CajasSilenciadas silencio;
        try {
            if (!m_motor.booPrepararLecturaConcurrente())
                return nullptr;
            for (const kv::Variant& v : m_motor.colFormatos()) {
                const auto f = v.toObjectAs<gfic::ClsFormato>();
                formatos.push_back(f.get());
                l->nombres.append(f->strNombre());
            }
            if (l->nombres.size() > INT16_MAX)
                return nullptr;
            const auto campos = [&](const QString& tipo, std::span<const QString> nombres) {
                Campos c;
                if (!m_motor.colFormatos().contains(tipo))
                    return c;
                c.formato = m_motor.colFormatos().item(tipo).toObjectAs<gfic::ClsFormato>().get();
                for (const QString& n : nombres)
                    c.campos.push_back(c.formato ? c.formato->campoConcurrente(n) : nullptr);
                return c;
            };
            de0 = campos(k0, kCamposPresentador);
            de1 = campos(k1, kCamposDeclarante);
            de2 = campos(k2, {&kCampoImporte, 1});
            de3 = campos(k3, {&kCampoImporte, 1});
        } catch (...) {
            return nullptr;
        }
        if (silencio.pedidas() > 0)
            return nullptr;
    }
    l->lineas.resize(static_cast<std::size_t>(lineas.size()));

    // Each thread reads a run of lines; what it finds beside each line's own entry is its own.
    struct Tramo {
        qsizetype desde = 0, hasta = 0;
        QStringList valores;
        std::vector<std::pair<qsizetype, QString>> detalles;
        bool fallo = false;
    };
    std::vector<Tramo> tramos(static_cast<std::size_t>(hilos));
    for (int k = 0; k < hilos; ++k) {
        tramos[k].desde = lineas.size() * k / hilos;
        tramos[k].hasta = lineas.size() * (k + 1) / hilos;
    }
    const auto leer = [&](Tramo& t) {
        platform::CajasSilenciadas silencio;
        try {
            for (qsizetype i = t.desde; i < t.hasta; ++i) {
                const QString& texto = lineas[i];
                if (blanca(texto))
                    continue;
                Lecturas::Linea& e = l->lineas[static_cast<std::size_t>(i)];
                const gfic::ClsFormato* f = m_motor.formatoConcurrente(texto);
                // A line of no format is left to the engine, in the open.
                if (!f)
                    continue;
                const auto donde = std::find(formatos.begin(), formatos.end(), f);
                if (donde == formatos.end())
                    throw std::logic_error("formato");
                kv::Collection errores;
                e.valido = f->booVerificarRegistro(texto, errores, nullptr, true);
                e.formato = static_cast<qint16>(donde - formatos.begin());
                if (!e.valido)
                    t.detalles.emplace_back(i, detalleDe(errores));
                // The fields as the engine's extraction by the format's name gives them.
                const QString& tipo = l->nombres.at(e.formato);
                const Campos* c = tipo == k1 ? &de1 : tipo == k0 ? &de0 : tipo == k2 ? &de2 : tipo == k3 ? &de3 : nullptr;
                if (!c)
                    continue;
                if (!c->formato)
                    throw std::logic_error("formato");
                const auto campo = [&](std::size_t k) {
                    if (!c->campos[k])
                        throw std::logic_error("campo");
                    return c->formato->strExtraerCampo(texto, *c->campos[k]);
                };
                if (c == &de2 || c == &de3) {
                    booLeerImporte(campo(0), e.importe);
                    continue;
                }
                e.valores = static_cast<qint32>(t.valores.size());
                for (std::size_t k = 0; k < c->campos.size(); ++k)
                    t.valores.append(campo(k));
            }
        } catch (...) {
            t.fallo = true;
        }
        if (silencio.pedidas() > 0)
            t.fallo = true;
    };
    bool fallo = false;
    {
        std::vector<std::jthread> trabajadores;
        for (int k = 1; k < hilos && !fallo; ++k) {
            try {
                trabajadores.emplace_back([&leer, &t = tramos[k]] { leer(t); });
            } catch (const std::system_error&) {
                fallo = true;
            }
        }
        if (!fallo)
            leer(tramos[0]);
    }
    for (const Tramo& t : tramos)
        fallo = fallo || t.fallo;
    if (fallo)
        return nullptr;
    for (const Tramo& t : tramos) {
        const auto base = static_cast<qint32>(l->valores.size());
        for (qsizetype i = t.desde; i < t.hasta; ++i)
            if (l->lineas[static_cast<std::size_t>(i)].valores >= 0)
                l->lineas[static_cast<std::size_t>(i)].valores += base;
        l->valores.append(t.valores);
        for (const auto& [i, detalle] : t.detalles)
            l->detalles.insert(i, detalle);
    }
    return l;
}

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
    // The engine's reading of the lines is done ahead on several threads when it can be.
    const std::unique_ptr<Lecturas> leidas = leerAparte(lineas, m_hilos);
    m_leidoAparte = leidas != nullptr;
    long numero = 0;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        ++numero;
        if (!blanca(lineas[i]))
            linea(lineas[i], numero, leidas.get(), i);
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

void ComprobadorDatos::linea(const QString& texto, long numero, const Lecturas* leidas, qsizetype indice)
{
    // The engine identifies the record and verifies it in one pass (or did, ahead).
    // (A line of no format was left to the engine.)
    const Lecturas::Linea* leida = leidas && leidas->lineas[static_cast<std::size_t>(indice)].formato >= 0
                                       ? &leidas->lineas[static_cast<std::size_t>(indice)]
                                       : nullptr;
    kv::Collection errores;
    QString tipo;
    bool valido = false;
    if (leida) {
        valido = leida->valido;
        tipo = leidas->nombres.at(leida->formato);
    } else {
        valido = m_motor.booVerificarRegistro_Extendida(texto, errores, tipo);
    }
    // The i-th field of a filer's or the submitter's record.
    const auto valor = [&](int i, const QString& nombre) {
        return leida ? leidas->valores.at(leida->valores + i) : campo(texto, nombre, tipo);
    };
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
        d.nif = vb::Trim(valor(0, kCamposDeclarante[0]));
        d.nombre = vb::Trim(valor(1, kCamposDeclarante[1]));
        m_declaraciones.push_back(d);
        m_totales = {};
        m_totales.leidos = true;
        m_totales.numDeclarados = entero(valor(2, kCamposDeclarante[2]));
        m_totales.numInmuebles = entero(valor(3, kCamposDeclarante[3]));
        booLeerImporte(valor(4, kCamposDeclarante[4]), m_totales.impDeclarados);
        booLeerImporte(valor(5, kCamposDeclarante[5]), m_totales.impInmuebles);
    } else if (tipo == k0) {
        m_nifPresentador = vb::Trim(valor(0, kCamposPresentador[0]));
        m_totDeclarantes = entero(valor(1, kCamposPresentador[1]));
        m_totDeclarados = entero(valor(2, kCamposPresentador[2]));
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
    if (!valido)
        problema(posicionActual(), QStringLiteral("312"),
                 {QString::number(numero), leida ? leidas->detalles.value(indice) : detalleDe(errores)}, nifActual());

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
            if (leida)
                importe = leida->importe;
            else
                booLeerImporte(campo(texto, kCampoImporte, tipo), importe);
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
