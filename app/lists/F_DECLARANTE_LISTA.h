// F_DECLARANTE_LISTA: the list of filers. From it the user creates, changes and deletes filers
// under their record locks, changes a filer's tax id, opens a document attached to the filer's
// declaration, and goes on to a filer's declared parties or rentals (the lock then stays until
// the filer list is opened again).
#pragma once

#include "FormularioLista.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"

class QMenu;
class QAction;

namespace tercio {

class F_DECLARANTE_LISTA : public FormularioLista {
    Q_OBJECT

public:
    explicit F_DECLARANTE_LISTA(QWidget* parent = nullptr);
    ~F_DECLARANTE_LISTA() override;

    // The filer to select at the first activation.
    QString strNif;
    bool booSeleccionar = false;

    // The attached-documents menu: 1 rectification writ, 2 answer to a requirement, 3 appeal.
    void mnuDocAdjuntos_Click(int p_intIndex);
    QMenu* mnuOtrasOpciones() const { return m_mnuOtrasOpciones; }

protected:
    QList<QPair<QString, QString>> colClavesIniciales() const override;
    void Comando(int p_intIndex) override;
    QString strTituloComandos() const override { return QStringLiteral("Lista de Declarantes"); }

private:
    void NuevoModificar(int p_intIndex, const QString& p_strNif);
    void Borrar(const QString& p_strNif);
    void IrALista(int p_intIndex, const QString& p_strNif);
    void ModificarNif(const QString& p_strNif);
    void Desbloquear();

    clsDeclarante m_clsDeclarante;
    clsDeclarado m_clsDeclarado;
    clsArrendamiento m_clsArrendamiento;
    QMenu* m_mnuOtrasOpciones;
};

} // namespace tercio
