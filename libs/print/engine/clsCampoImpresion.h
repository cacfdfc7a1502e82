// clsCampoImpresion: one box of a print definition page: position, width, alignment, value type
// and the box counter under which its value is found; it prints itself as a page field, a listing
// row, a list element or totals entry, an annex entry or a test datum.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

class ClsProcesadorImpresion;
class clsListaImpresion;

class clsCampoImpresion : public kv::Object {
public:
    QString strDescripcion;
    QString strPagina;
    qint32 lngPx = 0;
    qint32 lngPy = 0;
    qint32 lngLongitud = 0;
    QString strTipo;
    QString strAlineacion;
    qint32 lngContador = 0;
    qint32 lngPartida_Numero = 0;
    QString strPartida_Tipo;
    QString strObjeto;
    QString strPropiedad;
    QString strVital;
    QString strTag;
    bool booTabla = false;
    QString strLST_ID;
    QString strLST_Tipo;
    QString strLST_FtoComun;
    qint32 lngSalto = 200;

    bool booListaConAnexoPersonalizado() const { return true; }
    // Prints the test datum at the field's position; silent.
    void ImprimirCampoPrueba(ClsProcesadorImpresion& pi);
    // The value "K_" + counter of the collection, fitted for printing; "" after a box titled
    // "Valor Campo" when it cannot be read.
    QString strValor(const kv::CollectionPtr& datos, ClsProcesadorImpresion* pi);
    // Prints one loose field described by K_PX, K_PY, K_ALIN, K_LON, K_TIP and K_VALOR; the field
    // is set up anew from them.
    void ImprimirAnexo(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos);
    // Prints the field's value at its own position.
    void ImprimirCampo(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos);
    // Prints an element (e from 1) or totals entry of sub-list s (from 0) of a list.
    void ImprimirCampoListaImpresion(ClsProcesadorImpresion& pi, const clsListaImpresion& lista, qint32 subLista,
                                     qint32 numElemento, const QString& valor, bool recuperarValorColeccion = false,
                                     const kv::CollectionPtr& colDatos = {});
    // Prints row n of a listing, (n - 1) x step below the field; the step is kept.
    void ImprimirCampoListado(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, qint32 fila,
                              qint32 salto = 200);
    // The counter padded with "X" to the width, or width times "X" when the width is shorter.
    QString StrDatoPrueba() const;
    bool booListaNueva() const { return !strLST_ID.isEmpty(); }
    QString strPropiedadesGrid() const;
    bool booVital() const { return strVital != QLatin1String("N"); }

    // Library-internal.
    // Sets the field from a definition row; false when a column is missing or does not convert,
    // or the type code is unknown. Boxes titled "Asignar Propiedades" unless quiet; the type
    // message always.
    bool AsignarPropiedades(const kv::CollectionPtr& fila, bool silencioso = false);
    // The value fitted to the width by the alignment; placeholders "($n$...$)" and "BMP" values
    // unchanged; while the processor writes XML page data longer values are kept whole.
    QString strAjustarValorImpresion(const QString& valor, ClsProcesadorImpresion* pi) const;
    void ImprimirValorCampo(ClsProcesadorImpresion& pi, const QString& valor);
    void ImprimirValorFila(ClsProcesadorImpresion& pi, const QString& valor, qint32 fila);
    // Sends one value to the processor's output by its mode; an all-blank value prints nothing.
    void ImprimirValorEnPosicion(ClsProcesadorImpresion& pi, const QString& valor, qint64 x, qint64 y,
                                 qint32 secuencia);
};

using CampoPtr = std::shared_ptr<clsCampoImpresion>;

// True for "($" + digits + "$" ... + "$)" of at least 7 characters.
bool booValorMarcador(const QString& valor);
// The leading number of a definition text rounded half to even to 32 bits ("" gives 0).
qint32 lngNumeroDefinicion(const QString& texto);
// A definition text trimmed and upper-cased.
QString strTextoDefinicion(const QString& texto);

} // namespace giix
