// F_DatoFormat: the fields of one record of a filing file as a grid of field, length and value,
// with the record's total length; values exactly as the line holds them.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QTableWidget;

namespace kv {
class Collection;
}

namespace visor {

class clsVisor;

class F_DatoFormat : public QDialog {
    Q_OBJECT

public:
    // The opener sets the three members, then shows the window modally; it fills itself at show.
    explicit F_DatoFormat(QWidget* parent = nullptr);

    QString strRegistro;
    QString strNombre;
    clsVisor* objVisor = nullptr;

    QLabel* lblLongitud() const { return m_lblLongitud; }
    QTableWidget* GridValorCampo() const { return m_grid; }

    // The grid's total text: the total grouped by thousands with the locale's separator, and the
    // word of the language ("E" Basque).
    static QString strTotal(long p_lngTotal, const QString& p_strIdioma);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Cargar();
    void CargarGridValorCampo(kv::Collection& p_colCampos, kv::Collection& p_colFormato);
    void VaciarGrid();
    void ConfigurarColumna(int p_intColumna, int p_lngAncho, Qt::Alignment p_alineacion, const QString& p_strTexto);

    QLabel* m_lblLongitud;
    QTableWidget* m_grid;
    bool m_cargado = false;
    int m_margenAncho = 0;
    int m_margenAlto = 0;
};

} // namespace visor
