// F_CONVER: progress of an import of declarations: filers done of the total and a bar with the
// percentage of operations done. It stays above the other windows.
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;

namespace tercio {

class F_CONVER : public QWidget {
    Q_OBJECT
public:
    explicit F_CONVER(QWidget* parent = nullptr);

    std::int32_t lngDec = 0;
    std::int32_t lngOpe = 0;
    std::int32_t lngDeclarantes = 0;
    std::int32_t lngOperaciones = 0;

    // One more filer / operation, never beyond its total; then Actualizar.
    void IncDeclarante();
    void IncOperacion();
    // Shows the counts, the bar (full width x done / total, half to even) and its percentage.
    void Actualizar();
    void Descargar();

    QLabel* lblDeclarante() const { return m_lblDeclarante; }
    QLabel* Label1() const { return m_label1; }
    QLabel* lblProgreso() const { return m_lblProgreso; }
    int intAnchoCompleto() const { return m_anchoCompleto; }

private:
    QLabel* m_lblDeclarante;
    QLabel* m_label1;
    QLabel* m_lblProgreso;
    QWidget* m_carril;
    int m_anchoCompleto = 300;
};

} // namespace tercio
