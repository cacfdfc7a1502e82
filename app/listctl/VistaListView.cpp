// The list control's view over a list view.
#include "VistaListView.h"

#include "ListView.h"
#include "core/vb.h"

#include <QApplication>
#include <QStyle>

namespace listctl {

VistaListView::VistaListView(kvw::ListView* lista)
    : m_lista(lista)
{
    // The two mark icons: a tax-identifier mark and an error mark.
    const QStyle* estilo = QApplication::style();
    m_lista->addImage(QStringLiteral("MARCA_NIF"), estilo->standardIcon(QStyle::SP_MessageBoxInformation));
    m_lista->addImage(QStringLiteral("MARCA_ERR"), estilo->standardIcon(QStyle::SP_MessageBoxCritical));
}

void VistaListView::Conectar(const QString& nombre)
{
    m_envoltorio.strNombre = nombre;
    m_envoltorio.Conectar(m_lista, true, false, false);
    m_campos.clear();
}

bool VistaListView::booAgregarColumna(const QString& campo, const QString& titulo, std::int32_t ancho,
                                      std::int32_t alineacion)
{
    m_campos.append(campo);
    return m_envoltorio.booAgregarColumna(titulo, ancho, alineacion, ancho != 0, 0, QString());
}

void VistaListView::Clear() { m_envoltorio.Clear(); }

void VistaListView::AgregarFila(const kv::Collection& fila, const QString& icono, std::int32_t numeroFila)
{
    // The wrapper places values by position: they go in the order of the recorded columns, each
    // taken from the row by its field's name.
    kv::Collection valores;
    for (const QString& campo : m_campos)
        valores.add(fila.contains(campo) ? fila.item(campo) : kv::Variant(QString()));
    m_envoltorio.booAgregarFila(valores, QStringLiteral("K") + QString::number(numeroFila), icono, false, QString(),
                                false, -1);
}

void VistaListView::SeleccionarElemento(int n)
{
    m_lista->setFocus();
    m_envoltorio.SeleccionarFila(n);
}

void VistaListView::CargarConfiguracion(const QString& fichero)
{
    if (!vb::Trim(fichero).isEmpty()) {
        QString ruta = fichero;
        m_envoltorio.CargarConfiguracion(ruta);
    }
    // Every heading shows whole, but in a column the user sized.
    m_envoltorio.AmpliarColumnasAlContenido(false);
}

void VistaListView::GuardarConfiguracion(const QString& fichero)
{
    if (vb::Trim(fichero).isEmpty())
        return;
    QString ruta = fichero;
    m_envoltorio.GuardarConfiguracion(ruta);
}

std::int32_t VistaListView::lngNumeroFila(const QString& claveElemento)
{
    if (!claveElemento.startsWith(QLatin1Char('K')))
        return 0;
    bool ok = false;
    const int n = claveElemento.mid(1).toInt(&ok);
    return ok ? n : 0;
}

} // namespace listctl
