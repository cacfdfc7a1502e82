// The two rental lists: all rentals of one filer (F_ARRENDAMIENTO_DEC_LISTA) and the rentals of
// one declared operation against its declared amount (F_ARRENDAMIENTO_DDO_LISTA). Both edit a
// rental in the rental window and position the list on the rental stored last; both go back up
// the chain on Exit, and release the filer's lock when closed any other way.
#pragma once

#include "FormularioLista.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"
#include "core/Currency.h"

#include <cstdint>

class QLineEdit;

namespace tercio {

class VentanaListaArrendamientos : public FormularioLista {
    Q_OBJECT

protected:
    using FormularioLista::FormularioLista;

    // Opens the rental window on the operation's rental p_lngCodArren (0: a new one), waits, and
    // when it stored a rental reloads the list on the rental stored last.
    void EditarArrendamiento(const kv::CollectionPtr& p_Declarado, std::int32_t p_lngCodArren, bool p_booAlta);
    // Asks PAN 20 and deletes the rental (only its row).
    void BorrarArrendamiento(const kv::CollectionPtr& p_Declarado, std::int32_t p_lngCodArren);
    void AlCerrarSinNavegar() override;
    bool booDeUnDeclarante() const override { return true; }

    clsArrendamiento m_clsArrendamiento;
    clsDeclarado m_clsDeclarado;
};

class F_ARRENDAMIENTO_DEC_LISTA : public VentanaListaArrendamientos {
    Q_OBJECT

public:
    explicit F_ARRENDAMIENTO_DEC_LISTA(QWidget* parent = nullptr);
    ~F_ARRENDAMIENTO_DEC_LISTA() override;

protected:
    void EtiquetasVentana() override;
    QString strFiltro() const override;
    QString strSubtitulo() const override;
    void Comando(int p_intIndex) override;
    QString strTituloComandos() const override { return QStringLiteral("Lista de Arrendamientos"); }
};

class F_ARRENDAMIENTO_DDO_LISTA : public VentanaListaArrendamientos {
    Q_OBJECT

public:
    explicit F_ARRENDAMIENTO_DDO_LISTA(QWidget* parent = nullptr);
    ~F_ARRENDAMIENTO_DDO_LISTA() override;

    // Total of the listed rentals (1) and the operation's amount, their maximum (2).
    QLineEdit* txt1(int p_intIndex) const { return p_intIndex == 1 ? m_txtSuma : m_txtMaximo; }
    QLabel* Lbl(int p_intIndex) const;

protected:
    void EtiquetasVentana() override;
    QString strFiltro() const override;
    QString strSubtitulo() const override;
    void Comando(int p_intIndex) override;
    QString strTituloComandos() const override { return QStringLiteral("Lista de Declarados"); }
    // The total of the operation's rentals after every reload.
    void TrasRecargar() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    kv::CollectionPtr declarado() const;

    QLineEdit* m_txtSuma;
    QLineEdit* m_txtMaximo;
    QMap<int, QLabel*> m_lbl;
    kv::Currency m_curSuma;
    kv::Currency m_curMaximo;
};

} // namespace tercio
