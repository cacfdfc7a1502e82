// Heap sort of list rows.
#include "clsOrdenacion.h"

#include "core/Error.h"
#include "core/vb.h"

namespace gcs {

namespace {

const QString kTitulo = QStringLiteral("Método de ordenación del montículo");

QString valor(const kv::Variant& fila, int columna)
{
    const kv::CollectionPtr c = fila.toObjectAs<kv::Collection>();
    if (!c)
        throw vb::Error(vb::errObjectNotSet);
    return vb::CStr(c->item(columna));
}

// An amount in either decimal convention: "," read as the decimal point, the leading number.
double importeOrdenacion(QString texto)
{
    // Val accepts only the point as decimal sign, so "12,50" must become "12.50" to give 12.5;
    // unchanged it would stop at 12.
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return vb::Val(texto);
}

} // namespace

// Sorts in place with 1-based positions. The comparison settings are stored first because
// booComparar reads them on every sift. Ascending order keeps the largest row at the root,
// descending the smallest.
void clsOrdenacion::Ordenar(kv::Collection& p_Col, const QString& p_strTipo, int p_intColumna, bool p_booDescendente)
{
    vb::Trap trap(kTitulo + QStringLiteral(":Ordenar"));
    trap.step([&] {
        m_booImporte = vb::UCase(p_strTipo.left(2)) == QLatin1String("IM");
        m_intColumna = p_intColumna;
        m_booDescendente = p_booDescendente;
        int n = p_Col.count();
        // Rows after n / 2 have no children, so with 5 rows only positions 2 and 1 are sifted;
        // with 0 or 1 rows neither loop runs.
        for (int k = n / 2; k >= 1; --k)
            Criba(p_Col, k, n);
        while (n >= 2) {
            IntercambiarElementos(p_Col, 1, n);
            // Shrinking the heap before sifting keeps the row just placed at the end out of it:
            // 3,1,2 becomes 2,1,3, then 1,2,3.
            --n;
            Criba(p_Col, 1, n);
        }
    });
}

// Requires the subtrees below i to be heaps already. Children that outrank x move up one level
// until x fits. Equal rows may change their relative order.
void clsOrdenacion::Criba(kv::Collection& p_Col, int i, int n)
{
    vb::Trap trap(kTitulo + QStringLiteral(":Criba"));
    trap.step([&] {
        const kv::Variant x = p_Col.item(i);
        int j = 2 * i;
        while (j <= n) {
            // Picks the child that sorts later; j < n guards a node with no right child.
            if (j < n && booComparar(p_Col.item(j), p_Col.item(j + 1)))
                ++j;
            if (!booComparar(x, p_Col.item(j)))
                break;
            SustituirElemento(p_Col, i, kv::Variant(p_Col.item(j)));
            i = j;
            j = 2 * i;
        }
        SustituirElemento(p_Col, i, x);
    });
}

void clsOrdenacion::IntercambiarElementos(kv::Collection& p_Col, int i, int j)
{
    vb::Trap trap(kTitulo + QStringLiteral(":IntercambiarElementos"));
    trap.step([&] {
        if (i == j)
            return;
        const kv::Variant a = p_Col.item(i);
        const kv::Variant b = p_Col.item(j);
        SustituirElemento(p_Col, i, b);
        SustituirElemento(p_Col, j, a);
    });
}

void clsOrdenacion::SustituirElemento(kv::Collection& p_Col, int p_intPosicion, const kv::Variant& p_elemento)
{
    vb::Trap trap(kTitulo + QStringLiteral(":SustituirElemento"));
    trap.step([&] {
        // After the last item is removed nothing is left at that position to insert before, so it
        // is appended.
        if (p_intPosicion == p_Col.count()) {
            p_Col.remove(p_intPosicion);
            p_Col.add(p_elemento);
        } else {
            p_Col.remove(p_intPosicion);
            p_Col.addBefore(p_elemento, p_intPosicion);
        }
    });
}

bool clsOrdenacion::booComparar(const kv::Variant& a, const kv::Variant& b) const
{
    const QString ta = valor(a, m_intColumna);
    const QString tb = valor(b, m_intColumna);
    if (m_booImporte) {
        const double na = importeOrdenacion(ta);
        const double nb = importeOrdenacion(tb);
        return m_booDescendente ? na > nb : na < nb;
    }
    // Text compares by character code: "10" sorts before "9", and capitals before lower case.
    return m_booDescendente ? ta > tb : ta < tb;
}

} // namespace gcs
