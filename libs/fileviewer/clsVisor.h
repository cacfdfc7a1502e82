// clsVisor: the way into the filing-file viewer. Its caller sets the configuration, calls
// booInicializar (configuration test, then window texts, record formats and record types loaded
// from the read database, which is open for that call only) and Mostrar. The viewer window and
// the field grid classify and split the file's lines through its record operations.
#pragma once

#include "ClsGestorTipos.h"
#include "DaoDatabase.h"
#include "clsGesMSG.h"
#include "clsProcesadorFicheros.h"
#include "core/Collection.h"

#include <QString>
#include <memory>

namespace visor {

class clsVisor {
public:
    // The archive password of Internet filing files when Visor.ini names none.
    static QString strClaveArchivoPorDefecto();

    clsVisor();
    ~clsVisor();
    clsVisor(const clsVisor&) = delete;
    clsVisor& operator=(const clsVisor&) = delete;

    QString strIdioma = QStringLiteral("C");
    // Full path of the viewer's INI file ([Visor] Fichero: the last file shown).
    QString strFicheroConfiguracion;
    // Table of the read database holding the record formats of the filing file.
    QString strTablaFormatoEntrada;
    // Released with the object; the viewer neither sets nor reads it.
    dao::DatabasePtr objBDatos;
    // File-name patterns of fixed-layout files on disk and of Internet filing files.
    QString strMascaraFicDisquete;
    QString strMascaraFicInternet;
    // Full path of the read database.
    QString strBDL;
    // Record format tried for a line that no format accepts (see strObtenerFormato).
    QString strFormatoDesconocido;
    std::shared_ptr<gfic::clsProcesadorFicheros> GesFicheros;
    // Font size in points of the printed listing.
    int lngTamano = 7;
    std::shared_ptr<ClsGestorTipos> objGesTipos;
    std::shared_ptr<forms::clsGesMSG> objGesMsg;
    // Prefix of the viewer's two tables: <strNombre>_MENSAJES and <strNombre>_REGISTROS_TRATABLES.
    QString strNombre = QStringLiteral("VISOR");

    // True when the configuration passed and messages, formats and record types loaded; each
    // failure shows its box first.
    bool booInicializar();
    // Shows the viewer window and returns when it has closed.
    void Mostrar();
    // The record split into one item per field (the engine identifies its format); False on failure.
    bool booFTO_CamposValoresCOL(const QString& p_strRegistro, kv::Collection& p_Col);
    QString strObtenerCampoContenido(const QString& p_strTipo);
    QString strObtenerDescripcion(const QString& p_strTipo);
    QString strObtenerTipoPadre(const QString& p_strTipo);
    // The type's collective-only flag; a type the table lacks: box "Exclusivo Colectivas", False.
    bool booExclusivoColectivas(const QString& p_strTipo);
    // The record type of a line; "" when the line is not shown (no format verifies it, or its
    // format is no listed record type). The line itself is never changed.
    QString strObtenerFormato(const QString& p_strReg);
    // The named field's text exactly as the line holds it.
    QString strObtenerValorCampo(const QString& p_strReg, const QString& p_strCampo);

    // The password of Internet filing files: [Visor] ClaveArchivo of the viewer's INI, else the default.
    QString strClaveArchivo() const;

private:
    bool booComprobarConfiguracion();
};

} // namespace visor
