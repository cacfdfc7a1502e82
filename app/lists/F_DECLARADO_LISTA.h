// F_DECLARADO_LISTA: the declared operations of one filer. From it the user creates, changes and
// deletes operations, changes the tax id of one operation, opens the rentals of an operation
// and goes back to the filer list. After every accepted edit, deletion or change of tax id the
// other operations that shared the touched operation's former key lose their error mark when
// they now validate.
#pragma once

#include "FormularioLista.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"

#include <cstdint>

namespace tercio {

class F_DECLARADO_LISTA : public FormularioLista {
    Q_OBJECT

public:
    explicit F_DECLARADO_LISTA(QWidget* parent = nullptr);
    ~F_DECLARADO_LISTA() override;

    // The operation to select at the first activation.
    bool booSeleccionar = false;
    QString strNif;
    QString strCodRep;
    std::int32_t lngCodOper = 0;

    // Re-checks the operations of the filer that share the former key of p_Declarado (and, after
    // a change of tax id, that operation under its new tax id) and clears the error mark of each
    // one that now validates. Failures show "DesmarcarMarcaErrorClaveDuplicada".
    void DesmarcarMarcaErrorClaveDuplicada(const kv::CollectionPtr& p_Declarante, const kv::CollectionPtr& p_Declarado,
                                           bool p_booCambioNif, const QString& p_strNifNuevo);

protected:
    void EtiquetasVentana() override;
    QString strFiltro() const override;
    QList<QPair<QString, QString>> colClavesIniciales() const override;
    QString strSubtitulo() const override;
    void Comando(int p_intIndex) override;
    QString strTituloComandos() const override { return QStringLiteral("Lista de Declarados"); }
    void AlCerrarSinNavegar() override;
    bool booDeUnDeclarante() const override { return true; }

private:
    struct Fila {
        QString strNif, strCodRep, strProvinciaPais, strClaveOper, strNifRep;
        std::int32_t lngCodOper = 0;
    };
    void NuevoModificar(int p_intIndex, const Fila& p_Fila);
    void Borrar(const Fila& p_Fila);
    void Arrendamientos(const Fila& p_Fila);
    void ModificarNif(const Fila& p_Fila);
    // Loads an operation and, when it validates in full, stores it with an empty error mark.
    void Revalidar(const kv::CollectionPtr& p_Declarante, const QString& p_strNif, const QString& p_strCodRep,
                   std::int32_t p_lngCodOper);
    kv::CollectionPtr cargarDeclarado(const QString& p_strNif, const QString& p_strCodRep, std::int32_t p_lngCodOper,
                                      bool p_booNifInterno);

    clsDeclarado m_clsDeclarado;
    clsArrendamiento m_clsArrendamiento;
};

// The placeholder tax id of a represented party without one of its own.
inline const QString kNifSinNif = QStringLiteral("X0000000T");

} // namespace tercio
