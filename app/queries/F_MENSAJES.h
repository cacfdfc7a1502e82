// F_MENSAJES: the small window the query engine shows while it reads the rows of a query: a line
// of text above a progress bar that advances one step per row. No buttons, no input.
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace tercio {

class F_MENSAJES : public QWidget {
    Q_OBJECT

public:
    explicit F_MENSAJES(QWidget* parent = nullptr);

    void strMensaje(const QString& p_strTexto);
    // The bar's maximum; error 380 when it is not above the minimum 0.
    void lngMaximo(std::int32_t p_lngMaximo);
    // One step more; a full bar stays full.
    void Incrementar();

    QProgressBar* pgb() const { return m_pgb; }
    QLabel* lbl() const { return m_lbl; }

private:
    QLabel* m_lbl;
    QProgressBar* m_pgb;
    int m_ultimoPintado = -1;
    // Steps taken; the bar shows them by hundredths.
    int m_lngPasos = 0;
};

} // namespace tercio
