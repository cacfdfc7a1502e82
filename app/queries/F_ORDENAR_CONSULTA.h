// F_ORDENAR_CONSULTA: the sort-order dialog of the query windows, the list control's sort dialog
// captioned from its screen definition and fed with the query's sortable columns. Everything goes
// in and out through its public members.
#pragma once

#include "frmListaOrdenar.h"

namespace tercio {

class F_ORDENAR_CONSULTA : public listctl::frmListaOrdenar {
    Q_OBJECT

public:
    explicit F_ORDENAR_CONSULTA(QWidget* parent = nullptr);

    // Key of the window's screen definition.
    QString strNombre = QStringLiteral("F_ORDENAR_CONSULTA");
    // The columns that may be sorted: records {"CAMPO", "DESCRIPCION"}, in the opener's order.
    kv::CollectionPtr CamposOrdenables = kv::Collection::create();
    // strIdioma, Orden, booOrdenEstablecido and booAceptar are the list dialog's.

protected:
    void Rotular() override;
    QString strTextoDireccion(int direccion) const override;
    QList<QPair<QString, QString>> colOfrecidos() const override;
};

} // namespace tercio
