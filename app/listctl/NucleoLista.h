// The list control's logic: the column definitions of a list, its query over the write database,
// the page on show with the rows' marks, the current row with its neighbours, and positioning on
// a row by its key fields. The list view is reached through VistaLista; the window around it
// (buttons, page box, count labels) shows the state kept here.
#pragma once

#include "ClsAlmacenarMarcas.h"
#include "DaoDatabase.h"
#include "VistaLista.h"
#include "clsControlLista.h"
#include "core/Error.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace listctl {

// Value class of a column: 0 text, 1 other number, 2 date, 3 amount, 4 percentage.
enum ClaseValor : std::int32_t { Texto = 0, Numero = 1, Fecha = 2, Importe = 3, Porcentaje = 4 };

// The control's standard report of a failure in flight: a box titled "Error" (information icon)
// with its description and "en <objeto>.<procedimiento>.".
void InformarErrorLista(const char* procedimiento, const char* objeto = "ctrlLista");

class NucleoLista {
public:
    explicit NucleoLista(VistaLista* vista = nullptr);
    void setVista(VistaLista* vista) { m_vista = vista; }
    // Lets go of the open query and the page (the list view keeps what it shows).
    void CerrarConsulta();

    dao::DatabasePtr BDRead;
    dao::DatabasePtr BDWrite;
    // Rows per page given by the host (0: from the list's height).
    std::int32_t FilasPagina = 0;
    // Height of the list when the control was set up, and the list view's width, in twips.
    std::int32_t lngAlturaInicialLista = 1700;
    std::int32_t lngAnchoLista = 7000;
    // Select part (built by the first load when blank) and the host's filter.
    QString strSQLSelect;
    QString strSQLWhere;

    // The host's look at each row before it is shown: it may change or empty the row and set
    // its mark ("*" tax-id mark, "@" error mark).
    std::function<void(kv::CollectionPtr& fila, QString& marca)> BeforeShow;
    // Raised after every refresh of the element collections.
    std::function<void()> ItemSelChange;
    // Why a load could not read its rows: the write database is held by another copy of the
    // program, busy or not open (BaseDatosEnUso), or the engine refused the statement (Consulta).
    enum class CausaFallo { BaseDatosEnUso, Consulta };
    // Raised once when a load cannot read its rows; without it the control's standard message
    // reports the failure. The rows of the last load that worked stay on show.
    std::function<void(const vb::Error& error, CausaFallo causa)> ErrorCargarDatos;

    // ---- Language: "C"/"CAS" Spanish, "E"/"EUS" Basque in any case; anything else is kept as
    // the value and changes nothing.
    QString Idioma() const { return m_idioma; }
    void setIdioma(const QString& idioma);
    QString strCodigoIdioma() const { return m_codigoIdioma; }
    // Offset of the fixed texts of the language: 0 Spanish, 100 Basque.
    std::int16_t intIdioma() const { return m_offsetIdioma; }
    // Caption before the record count ("Núm. Registros:" / "Erregistro kop.:").
    QString strNumRegistros() const;

    // ---- Column definitions.
    void ConfigurarLista(const QString& nombre, const QString& tablaDefiniciones = QStringLiteral("DefGListas"));
    const QList<ControlListaPtr>& Definicion() const { return m_definicion; }
    // The definition of a field (without regard to case), or null.
    ControlListaPtr definicion(const QString& campo) const;
    QStringList colClaves;
    QString strNombreLista() const { return m_nombreLista; }
    std::int32_t lngAnchoTotalColumnas() const { return m_anchoTotal; }
    bool booObtenerCamposVisibles(QStringList& etiquetas) const;

    // ---- Query and loading.
    void CargarDatos(bool actualizarConsulta, bool actualizarContador = false);
    void CargarElementos();
    std::int32_t booTipo(const QString& campo) const;
    QString ValidarTipo(const QString& campo, const QString& valor) const;
    static std::int32_t lngAlinearColumna(const QString& letra);
    // The statement of the last load.
    QString strConsulta() const { return m_consulta; }
    // The list holds rows (false: switched off until a load finds rows).
    bool booListaActiva() const { return m_activa; }

    // ---- Pages.
    std::int32_t lngFilasPorPagina() const;
    std::int32_t lngNumPaginas() const { return m_numPaginas; }
    std::int32_t lngPaginaActual() const { return m_paginaActual; }
    // The page box text ("3 / 10") and whether the paging bar is shown (several pages).
    QString strTextoPagina() const { return m_textoPagina; }
    bool booBarraPaginas() const { return m_barraPaginas; }
    std::int32_t lngNumRegistros() const;
    const QList<kv::CollectionPtr>& colPagina() const { return m_pagina; }
    void ActualizarContadorPaginas(std::int32_t pagina);
    void cmdPrimero_Click();
    void cmdAnterior_Click();
    void cmdSiguiente_Click();
    void cmdUltimo_Click();
    // Enter in the page box: the number before "/" (a page past the end shows the last page).
    void IrAPagina(const QString& textoCaja);
    // A key typed in the page box (its text so far): let through, or dropped.
    static bool booTeclaPaginaAdmitida(const QString& textoCaja, QChar tecla);

    // ---- Current row, neighbours, positioning.
    std::int32_t lngFilaActual = 0;
    kv::CollectionPtr colElementoSeleccionado;
    kv::CollectionPtr colElementoSiguiente;
    kv::CollectionPtr colElementoAnterior;
    void RellenarElemento(std::int32_t fila);
    void SeleccionarFilaLista(std::int32_t fila);
    void Posicionar(const kv::CollectionPtr& valores);
    void InicializarColeccionSeleccion(kv::Collection& seleccion) const;
    static void ModificarCampoElementoSel(kv::Collection& seleccion, const QString& clave, const QString& valor);
    // The row number when a row of the page carries it, else 0; a row click makes it current.
    std::int32_t lngBuscarClave(std::int32_t fila) const;
    void FilaPulsada(std::int32_t fila);
    bool booHayRegistros() const;
    // Rows of a recordset (every field under its name, then "K_CLAVE"), at most `maximo` (-1 all);
    // null on any failure or for an empty recordset.
    static kv::CollectionPtr colLeerRegistros(const dao::RecordsetPtr& rs, std::int32_t maximo);
    // The open query of the last load (null when none is open).
    const dao::RecordsetPtr& recordset() const { return m_rs; }

    // ---- Stored sort order (program INI, section "CONF_" + list name).
    QString FicheroINI;
    // Set once the sort dialog has been opened on the list: from then on every order set is also
    // written to the INI file.
    bool booGuardarOrden = false;
    // The stored order when the INI file holds one for the list, else the order in memory; null
    // (after a warning) without an INI file. Stored entries that name no field of the list, or a
    // direction other than ASC or DESC, are left out; a missing direction is ASC.
    kv::CollectionPtr Orden();
    void setOrden(const kv::CollectionPtr& orden);
    // Appends a field to the order (a new one when null) and makes it the list's order, unless
    // the INI file's "CONFIGURACIONLISTAS" names the list. False without an INI file.
    bool booEstablecerOrden(const QString& campo, const kv::CollectionPtr& orden = nullptr,
                            const QString& tipoOrden = QStringLiteral("ASC"));
    static QString INI_strLeerString(const QString& fichero, const QString& seccion, const QString& entrada,
                                     const QString& defecto);
    static std::int16_t INI_intEscribirString(const QString& fichero, const QString& seccion,
                                              const QString& entrada, const QString& valor);
    // The order clause of an order ("C020_NOMBRE ASC,C010_NIF DESC"): only fields of the list,
    // spelled as the definitions spell them, and ASC or DESC (blank: ASC); "" when none is left.
    QString strTextoOrden(const kv::CollectionPtr& orden) const;

    // ---- Search over the whole query: the first row from the top (or after the current row)
    // whose field matches the text in the mode (0 anywhere, 1 whole field, 2 beginning) becomes the
    // current row, shown selected on its page. The text is normalised in place (trimmed, capitals).
    void Buscar(QString& texto, const QString& campo, std::int16_t& modo, bool siguiente);
    // "1" or the position of the text in the value when it matches (a number above 0), "0" when
    // not, "" for an unknown mode. Both texts are trimmed and put in capitals in place.
    static QString intBuscarCadena(QString& texto, QString& valor, std::int16_t modo);

    // ---- Printing: the listing of the rows (from colLeerRegistros) as lines, raising
    // BeforeShow for each row. With lineasPorPagina above the header block's height, the rows
    // go on page after page, each page opening with the header block (title block with the page
    // number, column labels) and holding at most that many lines; the first line of each page
    // after the first is marked nuevaPagina. 0: one page, however long.
    struct LineaImpresa {
        QString texto;
        bool negrita = false;
        bool nuevaPagina = false;
        bool operator==(const LineaImpresa&) const = default;
    };
    QList<LineaImpresa> lineasImpresion(const QString& titulo, const QString& subtitulo, const QString& modelo,
                                        const kv::CollectionPtr& registros, const QStringList* totales,
                                        const QDateTime& ahora, int lineasPorPagina = 0);
    // Fits a text to a width: trimmed, cut keeping its left part, filled with blanks after it
    // (alineacion 0), before it (1) or around it (2).
    static QString strAjustar(const QString& texto, std::int32_t alineacion, std::int32_t ancho);

private:
    kv::CollectionPtr colDatos(std::int32_t posicion);
    void RellenarLista();
    bool booCargarElemento(kv::CollectionPtr& elemento, std::int32_t fila);
    void BuscarPosicion(const QList<QPair<QString, QString>>& condicion);
    std::int32_t claseColumna(int posicion) const;
    void informar(const char* operacion) const;
    static QString formatoImporte(const kv::Variant& v, int decimales);
    kv::CollectionPtr ObtenerColeccionINI(std::int32_t numero);
    bool booHayFicheroINI() const;
    QString strSeccionOrden() const { return QStringLiteral("CONF_") + m_nombreLista; }
    void ImprimirTitulo(QList<LineaImpresa>& lineas, const QString& titulo, const QString& subtitulo,
                        const QString& modelo, const QString& regla, const QDateTime& ahora, int pagina) const;
    QString strCeldaImpresa(int columna, const kv::Variant& valor) const;

    VistaLista* m_vista;
    QString m_idioma = QStringLiteral("CAS");
    QString m_codigoIdioma = QStringLiteral("CAS");
    std::int16_t m_offsetIdioma = 0;
    kv::CollectionPtr m_colOrden;
    QList<ControlListaPtr> m_definicion;
    bool m_hayDefinicion = false;
    QHash<QString, int> m_porCampo;
    QString m_nombreLista;
    std::int32_t m_anchoTotal = 0;
    dao::RecordsetPtr m_rs;
    QString m_consulta;
    bool m_activa = true;
    std::int32_t m_numPaginas = 0;
    std::int32_t m_paginaActual = 0;
    QString m_textoPagina;
    bool m_barraPaginas = true;
    QList<kv::CollectionPtr> m_pagina;
};

} // namespace listctl
