// F_LISTA (of the attached documents; not the screen engine's pick list of the same name): the
// stored documents of one kind for one tax id, in a grid sorted by name or tax id, with printing
// of the list and opening of the chosen document.
#pragma once

#include "IDocumentoAnexo.h"
#include "VentanaAnexo.h"
#include "clsControladorGrid.h"

#include <QMap>

class QPushButton;

namespace roza {
class FlexGrid;
}

namespace anx {

class F_LISTA : public VentanaAnexo {
    Q_OBJECT

public:
    explicit F_LISTA(ContextoPtr p_ctx, QWidget* parent = nullptr);

    void Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso, const QString& p_strNif,
                     const QString& p_strTitulo, const QString& p_strIdioma);
    // The chosen document's number; 0 when the window was left without a choice.
    std::int32_t lngSecuencia = 0;

    roza::FlexGrid* grdLista() const { return m_grdLista; }
    QPushButton* cmd(int i) const { return m_cmd.value(i); }
    roza::clsControladorGrid& controlador() { return m_controlador; }
    const QString& strCampoOrden() const { return m_strCampoOrden; }
    void cmd_Click(int p_intIndice);

    // The list shown modally over the document's managers (installed as the library's chooser).
    static std::int32_t lngElegir(const ContextoPtr& p_ctx, bool p_booRectificacion, bool p_booRequerimiento,
                                  bool p_booRecurso, const QString& p_strNif, const QString& p_strTitulo,
                                  const QString& p_strIdioma);

protected:
    void Cargar() override;

private:
    void CargarListaDocumentos(std::int32_t p_lngSecuencia);
    void ImprimirListaDocumentos();
    std::int32_t lngSecuenciaSeleccionada() const;

    ContextoPtr m_ctx;
    QString m_strIdioma = QStringLiteral("C");
    QString m_strNif, m_strTitulo;
    bool m_booRectificacion = false, m_booRequerimiento = false, m_booRecurso = false;
    QString m_strCampoOrden = QStringLiteral("NOMBRE");
    QString m_strItem;
    roza::clsControladorGrid m_controlador;
    roza::FlexGrid* m_grdLista;
    QMap<int, QPushButton*> m_cmd;
};

} // namespace anx
