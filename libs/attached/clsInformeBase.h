// clsInformeBase: a list report printed straight onto a printer in a fixed-pitch font, line by
// line: page header (title, subtitle, header lines, column titles), one line per row with a dash
// line under it, a totals line, and a footer with the date and "page / pages" on every page. In
// text mode the same frame holds one free text broken into lines. No window uses it.
#pragma once

#include "FInformes.h"
#include "core/Collection.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace anx {

class clsInformeBase {
public:
    // Prints on the program's printer object unless an output is given.
    explicit clsInformeBase(std::shared_ptr<ISalidaInforme> p_salida = {});
    ~clsInformeBase();

    QString strTitulo;
    QString strSubTitulo;
    QString Literal_Total;
    std::int16_t Pos_Total = 0;
    QString strLineaPie;
    std::int32_t Orientacion = 1;
    bool ModoTexto = false;
    QString m_Texto;
    // "EUS": Basque footer; anything else Spanish.
    QString strIdioma;
    QString strImpresora;
    // Today, for the footer.
    std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTime(); };

    // The rows: a collection of rows, each a collection of cell values in column order (kept,
    // not copied).
    void Datos(const kv::CollectionPtr& p_colDatos) { m_colDatos = p_colDatos; }
    void AddCol(const QString& p_strTitulo, std::int16_t p_intAncho, std::int32_t p_Alin, std::int32_t p_Tipo,
                std::int32_t p_Alin_Tit = 0, bool p_booTotal = false);
    void AddLineaCabecera();
    void AddItemCabecera(const QString& p_strValor, std::int16_t p_intTama);
    // Prints the whole report. Totals start afresh on every call.
    void Inicializar();

    // Lines the text mode prints for a text at a width (the page total counts these).
    static int lngLineasTexto(const QString& p_strTexto, int p_intAncho);

private:
    bool booSeleccionarImpresora();
    void LanzarInforme();
    void LanzarTexto();
    void ImprimirCabecera();
    void ImprimirFila(const kv::CollectionPtr& p_fila, bool p_booGuiones);
    void ImprimirPie(int p_intPagina, int p_intTotal);
    // Ends a page with its footer and starts the next with its header; the body count starts again.
    void NuevaPagina(int& p_intPagina, int p_intTotal, int& p_intLineas);
    static QString strSiguienteLineaTexto(QString& p_strResto, int p_intAncho);

    std::shared_ptr<ISalidaInforme> m_salida;
    kv::CollectionPtr m_colDatos = kv::Collection::create();
    kv::Collection m_colColumnas;
    kv::Collection m_colCabecera;
    int m_intLineas = 65;
};

} // namespace anx
