// clsListView: the list as a fixed-width text listing, on the printer or into a text file.
#include "clsListView.h"

#include "KUN_STR.h"
#include "ListView.h"
#include "PrinterObject.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/UiHooks.h"

#include <QFile>

namespace forms {

using kv::Collection;
using kv::Variant;

namespace {

const QString B5 = QStringLiteral("     ");

std::int32_t anchoDe(const Collection& anchos, int j)
{
    const Variant& v = anchos.item(j);
    return v.isNumeric() ? vb::CLng(v.toDouble()) : vb::CLng(vb::Val(vb::CStr(v)));
}

// Alignment of a cell: right-aligned columns fill on the left (10), centred ones on both sides
// (12), the others on the right (11).
qint16 alineacionCelda(int alineacionCabecera)
{
    return alineacionCabecera == 1 ? kun::jusIzquierda : alineacionCabecera == 2 ? kun::jusCentro : kun::jusDerecha;
}

} // namespace

QList<clsListView::LineaListado> clsListView::lineasListado(const QString& p_strTitulo, const kv::Collection& anchos,
                                                            const kv::CollectionPtr& p_colTitulos)
{
    vb::Trap trap(QStringLiteral("Imprimir"));
    kvw::ListView* c = m_control;
    const int columnas = c ? c->columnCount() : 0;

    QString h = B5;
    for (int j = 1; j <= columnas; ++j)
        trap.step([&] {
            const std::int32_t w = anchoDe(anchos, j);
            if (w > 0)
                h += kun::strJustificarTexto(c->headerText(j - 1), kun::jusDerecha, w) + QLatin1Char(' ');
        });
    h += B5;
    const QString r = B5 + QString(h.size(), QLatin1Char('-'));

    QList<LineaListado> out;
    auto linea = [&](const QString& t, bool negrita = false) { out.append({t, negrita}); };
    linea(r);
    linea({});
    if (p_colTitulos)
        for (const Variant& t : *p_colTitulos)
            linea(B5 + B5 + vb::CStr(t), true);
    const QDateTime ahora = reloj();
    linea(B5 + QStringLiteral("     Listado     : ") + p_strTitulo, true);
    linea(B5 + QStringLiteral("     Fecha       : ") + ahora.toString(QStringLiteral("dd/MM/yyyy")), true);
    linea(B5 + QStringLiteral("     Hora        : ") + ahora.toString(QStringLiteral("HH:mm:ss")), true);
    linea({});
    linea(r);
    linea(B5 + h);
    linea(r);
    linea({});

    if (c) {
        c->ensureSorted();
        for (int i = 0; i < c->itemCount(); ++i) {
            const kvw::ListViewItem* fila = c->item(i + 1);
            QString texto = B5 + B5;
            for (int j = 1; j <= fila->cellCount(); ++j)
                trap.step([&] {
                    const std::int32_t w = anchoDe(anchos, j);
                    if (w > 0)
                        texto += kun::strJustificarTexto(fila->text(j - 1), alineacionCelda(c->headerAlignment(j - 1)), w)
                            + QLatin1Char(' ');
                });
            linea(texto);
        }
    }
    linea({});
    linea(r);
    return out;
}

void clsListView::Imprimir(const QString& p_strTitulo, const kv::CollectionPtr& p_colAnchos,
                           std::int32_t p_lngOrientacion, const QString& p_strFont, std::int32_t p_lngTama,
                           const kv::CollectionPtr& p_colTitulos, const QString& p_strFichero)
{
    vb::Trap trap(QStringLiteral("Imprimir"));
    platform::setBusyPointer(true);
    kv::CollectionPtr anchos = p_colAnchos;
    trap.step([&] {
        if (anchos)
            return;
        anchos = Collection::create();
        if (m_control)
            for (int h = 0; h < m_control->columnCount(); ++h)
                anchos->add(vb::CLng(vb::Int(vb::Val(m_control->headerTag(h)))));
    });
    QFile fichero;
    const bool aFichero = !p_strFichero.isEmpty();
    trap.step([&] {
        if (!aFichero)
            return;
        fichero.setFileName(p_strFichero);
        if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw vb::Error(vb::errPathFileAccess, QStringLiteral("Error de acceso a la ruta o el archivo: ") + p_strFichero);
    });
    if (trap.failed()) {
        platform::setBusyPointer(false);
        return;
    }

    const QList<LineaListado> lineas = lineasListado(p_strTitulo, *anchos, p_colTitulos);
    if (aFichero) {
        trap.step([&] {
            QByteArray bytes;
            for (const LineaListado& l : lineas)
                bytes += cp1252::encode(l.texto) + "\r\n";
            if (fichero.write(bytes) != bytes.size())
                throw vb::Error(vb::errIo);
            fichero.close();
        });
    } else {
        kvw::PrinterObject& p = impresora ? *impresora : kvw::PrinterObject::instance();
        trap.step([&] { p.setOrientation(p_lngOrientacion); });
        trap.step([&] { p.setFontName(p_strFont); });
        trap.step([&] { p.setFontSize(p_lngTama); });
        trap.step([&] {
            for (const LineaListado& l : lineas) {
                p.setFontBold(l.negrita);
                p.Print(l.texto);
            }
            p.setFontBold(false);
        });
        trap.step([&] { p.EndDoc(); });
    }
    platform::setBusyPointer(false);
}

} // namespace forms
