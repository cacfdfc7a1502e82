// The list control's view over a list view and its wrapper: columns by field, each row's values
// placed by field name, the mark icons, the row number kept as the item's key ("K" + number).
#pragma once

#include "VistaLista.h"
#include "clsListView.h"

#include <QStringList>

namespace kvw {
class ListView;
}

namespace listctl {

class VistaListView final : public VistaLista {
public:
    explicit VistaListView(kvw::ListView* lista);

    void Conectar(const QString& nombre) override;
    bool booAgregarColumna(const QString& campo, const QString& titulo, std::int32_t ancho,
                           std::int32_t alineacion) override;
    void Clear() override;
    void AgregarFila(const kv::Collection& fila, const QString& icono, std::int32_t numeroFila) override;
    void SeleccionarElemento(int n) override;
    void CargarConfiguracion(const QString& fichero) override;
    void GuardarConfiguracion(const QString& fichero) override;

    // The row number an item carries (0 when it carries none).
    static std::int32_t lngNumeroFila(const QString& claveElemento);
    forms::clsListView& envoltorio() { return m_envoltorio; }

private:
    kvw::ListView* m_lista;
    forms::clsListView m_envoltorio;
    // The field of each column the wrapper recorded, in order.
    QStringList m_campos;
};

} // namespace listctl
