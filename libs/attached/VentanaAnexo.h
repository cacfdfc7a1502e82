// The frame of the library's modal windows: opened over the active window, loaded on the first
// show, Enter moving the focus to the next control instead of accepting anything, and Escape
// closing nothing (none of them has a cancel button).
#pragma once

#include <QDialog>

namespace anx {

class VentanaAnexo : public QDialog {
    Q_OBJECT

public:
    explicit VentanaAnexo(QWidget* parent = nullptr);
    ~VentanaAnexo() override;

protected:
    // Runs once, when the window is first shown.
    virtual void Cargar() = 0;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs a step of a handler whose errors are ignored.
    template <class F>
    static void SinErrores(F&& paso)
    {
        try {
            paso();
        } catch (...) {
        }
    }

private:
    bool m_cargada = false;
};

} // namespace anx
