// ClsProcesadorImpresion: page and annex printing on a mode processor.
#include "B_Impresion.h"
#include "ClsProcesadorImpresion.h"
#include "GIIX.h"
#include "SuperficieImpresora.h"
#include "clsCampoImpresion.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace giix {

namespace {

const QString kDatos = QStringLiteral("DATOS");
const QString kTotales = QStringLiteral("TOTALES");

kv::CollectionPtr par(const kv::CollectionPtr& datos, const kv::CollectionPtr& totales)
{
    auto c = kv::Collection::create();
    c->add(datos, kDatos);
    c->add(totales, kTotales);
    return c;
}

// A detail element as the overflow works on it: its own DATOS (a copy of the row list, so the
// caller's element keeps its rows), its TOTALES and its annex sheets.
struct Elemento {
    kv::CollectionPtr original;
    kv::CollectionPtr datos;
    kv::CollectionPtr totales;
    QList<kv::CollectionPtr> anexos;
};

// The job title (the document name of the printed job) for the while of one call.
class TituloTemporal {
public:
    explicit TituloTemporal(const QString& titulo) { cambiar(titulo); }
    ~TituloTemporal() { cambiar(QString()); }

private:
    static void cambiar(const QString& t)
    {
        try {
            if (ISuperficieImpresora* s = superficieImpresora())
                s->tituloDocumento(t);
        } catch (...) {
        }
    }
};

} // namespace

bool ClsProcesadorImpresion::booImprimirPagina(const QString& codigo, const kv::CollectionPtr& datos,
                                               const kv::CollectionPtr& datosListas, bool imprimirSiempre,
                                               bool* paginaImpresa)
{
    bool ok = false;
    booPaso(QStringLiteral("booImprimirPagina"), [&] {
        const PaginaPtr p = objPagina(vb::UCase(vb::Trim(codigo)));
        if (!p)
            return;
        p->ImprimirPag(*this, datos, imprimirSiempre, datosListas, paginaImpresa);
        ok = true;
    });
    return ok;
}

bool ClsProcesadorImpresion::booImprimirPagina_y_Anexos(const QString& codigo, const kv::CollectionPtr& datos,
                                                        const kv::CollectionPtr& datosListas, bool imprimirSiempre,
                                                        bool* paginaImpresa)
{
    bool error = false;
    const QString titulo = QStringLiteral("booImprimirPagina_ConAnexos");
    auto paso = [&](const std::function<void()>& cuerpo) {
        if (!error && !booPaso(titulo, cuerpo))
            error = true;
    };
    // An unknown page is a failure, as for booImprimirPagina.
    const PaginaPtr pagina = objPagina(vb::UCase(vb::Trim(codigo)));
    if (!pagina)
        return false;

    bool mismaPagina = false;
    bool paginaAnexo = false;
    ListaPtr listaDetalle;
    QList<QList<Elemento>> grupos;                     // element groups of the detail list
    QHash<QString, QList<kv::CollectionPtr>> paginas;  // pages of rows of each simple list
    qint32 maxPaginas = 0;
    const kv::CollectionPtr listas = pagina->colListas();
    paso([&] {
        for (const kv::Variant& v : *listas) {
            const auto lista = v.toObjectAs<clsListaImpresion>();
            const qint32 filasAnexo = lista->strID_PaginaAnexo.isEmpty() ? lista->lngCapacidad() : lista->lngAdi_NumLineas;
            (lista->strID_PaginaAnexo.isEmpty() ? mismaPagina : paginaAnexo) = true;
            if (mismaPagina && paginaAnexo) {
                MsgBoxGIIX(QStringLiteral("Los anexos de las listas de la página deben ser, TODOS IGUALES ó TODOS "
                                          "DIFERENTES a la primera página."));
                error = true;
                return;
            }
            if (lista->strSublista_Tipo == QLatin1String("DETALLE")) {
                listaDetalle = lista;
                grupos.clear();
                const kv::CollectionPtr elementos = datosListas ? datosListas->collection(lista->strID_Lista) : nullptr;
                const int porGrupo = lista->lngSublista_Numero + 1;
                for (int i = 1; elementos && i <= elementos->count(); ++i) {
                    if ((i - 1) % porGrupo == 0)
                        grupos.append(QList<Elemento>());
                    Elemento e;
                    e.original = elementos->collection(i);
                    e.totales = e.original->collection(kTotales);
                    e.datos = kv::Collection::create();
                    const kv::CollectionPtr filas = e.original->collection(kDatos);
                    kv::CollectionPtr hoja;
                    for (int f = 1; f <= filas->count(); ++f) {
                        if (f <= lista->lngLineas) {
                            e.datos->add(filas->item(f));
                            continue;
                        }
                        if (!hoja)
                            hoja = kv::Collection::create();
                        hoja->add(filas->item(f));
                        if (lista->lngAdi_NumLineas > 0 && hoja->count() >= lista->lngAdi_NumLineas) {
                            e.anexos.append(hoja);
                            hoja.reset();
                        }
                    }
                    if (hoja && hoja->count() > 0)
                        e.anexos.append(hoja);
                    grupos.last().append(e);
                }
                continue;
            }
            kv::CollectionPtr filas;
            const bool hay = booPaso(titulo, [&] { filas = datosListas->collection(lista->strID_Lista)->collection(kDatos); });
            if (!hay || !filas) {
                MsgBoxGIIX(QStringLiteral("No se encontró la colección de datos de la lista '") + lista->strID_Lista
                           + QStringLiteral("' en la colección p_colDatosImpresionListas"));
                error = true;
                return;
            }
            QList<kv::CollectionPtr> trozos;
            kv::CollectionPtr actual = kv::Collection::create();
            for (const kv::Variant& fila : *filas) {
                actual->add(fila);
                const qint32 tam = trozos.isEmpty() ? lista->lngCapacidad() : filasAnexo;
                if (tam > 0 && actual->count() >= tam) {
                    trozos.append(actual);
                    actual = kv::Collection::create();
                }
            }
            if (actual->count() > 0 || trozos.isEmpty())
                trozos.append(actual);
            maxPaginas = qMax(maxPaginas, static_cast<qint32>(trozos.size()));
            paginas.insert(lista->strID_Lista, trozos);
        }
    });
    if (error)
        return false;

    qint32 copias = 1;
    if (mismaPagina) {
        copias = maxPaginas;
        for (auto it = paginas.begin(); it != paginas.end(); ++it)
            while (it->size() < maxPaginas)
                it->append(kv::Collection::create());
        while (grupos.size() < maxPaginas)
            grupos.append(QList<Elemento>());
    } else if (listaDetalle) {
        copias = static_cast<qint32>(grupos.size());
    }

    for (qint32 i = 0; i < copias && !error; ++i) {
        auto datosCopia = kv::Collection::create();
        QList<kv::CollectionPtr> hojas;
        paso([&] {
            for (const kv::Variant& v : *listas) {
                const auto lista = v.toObjectAs<clsListaImpresion>();
                if (lista->strSublista_Tipo == QLatin1String("DETALLE")) {
                    auto grupo = kv::Collection::create();
                    if (i < grupos.size())
                        for (const Elemento& e : grupos[i]) {
                            grupo->add(par(e.datos, e.totales));
                            for (const kv::CollectionPtr& h : e.anexos)
                                hojas.append(par(h, e.totales));
                        }
                    datosCopia->add(grupo, lista->strID_Lista);
                } else {
                    datosCopia->add(par(paginas.value(lista->strID_Lista).value(i),
                                        datosListas->collection(lista->strID_Lista)->collection(kTotales)),
                                    lista->strID_Lista);
                }
            }
        });
        if (error)
            break;
        if (!booImprimirPagina(codigo, datos, datosCopia, imprimirSiempre, paginaImpresa))
            error = true;
        if (error || !listaDetalle)
            continue;
        for (const kv::CollectionPtr& hoja : hojas) {
            // The element's totals stand in for the page's total values while its sheet prints.
            QList<std::tuple<QString, QString, bool>> mezcla;
            booPaso(QStringLiteral("CombinarMaestros"), [&] {
                for (const kv::Variant& v : *listaDetalle->colCampos()) {
                    const auto campo = v.toObjectAs<clsCampoImpresion>();
                    if (vb::UCase(vb::Trim(campo->strLST_Tipo)) != QLatin1String("TOTAL"))
                        continue;
                    const QString k = kv::key(campo->lngContador);
                    const bool habia = datos->contains(k);
                    mezcla.append({k, habia ? vb::CStr(datos->item(k)) : QString(), habia});
                    if (habia)
                        datos->remove(k);
                    datos->add(hoja->collection(kTotales)->item(k), k);
                }
            });
            auto datosHoja = kv::Collection::create();
            datosHoja->add(hoja, listaDetalle->strID_Lista);
            if (!booImprimirPagina(listaDetalle->strID_PaginaAnexo, datos, datosHoja, true, paginaImpresa))
                error = true;
            booPaso(QStringLiteral("DeshacerCombinacion"), [&] {
                for (const auto& [k, valor, restaurar] : mezcla) {
                    if (datos->contains(k))
                        datos->remove(k);
                    if (restaurar)
                        datos->add(valor, k);
                }
            });
        }
    }

    if (!error && paginaAnexo && !listaDetalle) {
        paso([&] {
            for (const kv::Variant& v : *listas) {
                const auto lista = v.toObjectAs<clsListaImpresion>();
                const PaginaPtr anexo = objPagina(vb::UCase(vb::Trim(lista->strID_PaginaAnexo)));
                if (!anexo)
                    continue;
                const QList<kv::CollectionPtr> trozos = paginas.value(lista->strID_Lista);
                for (int j = 1; j < trozos.size(); ++j) {
                    if (trozos[j]->count() == 0)
                        continue;
                    auto datosAnexo = kv::Collection::create();
                    datosAnexo->add(par(trozos[j], kv::Collection::create()), lista->strID_Lista);
                    if (!booImprimirPagina(lista->strID_PaginaAnexo, datos, datosAnexo, true, nullptr))
                        error = true;
                }
            }
        });
    }
    return !error;
}

PaginaPtr ClsProcesadorImpresion::objPaginaExacta(const QString& codigo, const QString& titulo)
{
    PaginaPtr p;
    booPaso(titulo, [&] { p = m_paginas->item(codigo).toObjectAs<clsPaginaImpresion>(); });
    if (!p)
        platform::MsgBox(QStringLiteral("No se encuentra la página cuyo código es '") + codigo + QStringLiteral("'"),
                         platform::vbInformation, QString());
    return p;
}

void ClsProcesadorImpresion::MAC_ImprimirPagina(const kv::CollectionPtr& datos, const QString& pagina,
                                                bool imprimirSiempre, const kv::CollectionPtr& datosListas)
{
    if (const PaginaPtr p = objPaginaExacta(pagina, QStringLiteral("Imprimir Documento")))
        booPaso(QStringLiteral("Imprimir Documento"), [&] { p->ImprimirPag(*this, datos, imprimirSiempre, datosListas); });
}

void ClsProcesadorImpresion::ImprimirPagina(const kv::CollectionPtr& datos, const QString& pagina, const QString& titulo,
                                            bool imprimirSiempre, const kv::CollectionPtr& datosListas)
{
    try {
        TituloTemporal t(titulo);
        MAC_ImprimirPagina(datos, pagina, imprimirSiempre, datosListas);
    } catch (...) {
    }
}

void ClsProcesadorImpresion::MAC_ImprimirListado(const kv::CollectionPtr& datos, const kv::CollectionPtr& filas,
                                                 const QString& pagina, qint32 maximo, const QString& titulo,
                                                 qint32 salto)
{
    TituloTemporal t(titulo);
    const PaginaPtr p = objPaginaExacta(pagina, QStringLiteral("Imprimir Documento"));
    if (!p)
        return;
    booPaso(QStringLiteral("Imprimir Documento"), [&] {
        const qint32 total = filas ? filas->count() : 0;
        const qint32 paginas = maximo > 0 ? total / maximo + (total % maximo ? 1 : 0) : 0;
        for (qint32 i = 0; i < paginas; ++i) {
            p->ImprimirListado(*this, datos, filas, maximo, salto);
            NuevaPaginaModoSalida(*this);
        }
    });
}

void ClsProcesadorImpresion::COL_ImprimirAnexo(const kv::CollectionPtr& datos, const QString& pagina)
{
    if (const PaginaPtr p = objPaginaExacta(pagina, QStringLiteral("Imprimir Documento")))
        booPaso(QStringLiteral("Imprimir Documento"), [&] {
            p->ImprimirAnexo(*this, datos);
            NuevaPaginaModoSalida(*this);
        });
}

void ClsProcesadorImpresion::ImprimirDePrueba(const QString& pagina)
{
    if (const PaginaPtr p = objPaginaExacta(pagina, QStringLiteral("Impresion de prueba")))
        booPaso(QStringLiteral("Impresion de prueba"), [&] {
            p->ImprimirPaginaPrueba(*this);
            FinalizarDocumento();
        });
}

} // namespace giix
