// clsListaErrores: the errors one check found, with limits per severity, the first error by the
// definitions' orders, counts, listings of display texts and the ready-made dialog.
#pragma once

#include "clsGestorErrores.h"
#include "clsPropiedadesError.h"
#include "clsRegError.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gerr {

// The arguments of one error. booAgregarError(ArgumentosError&) normalises them in place, as
// the caller's variables: object and field always, the other texts when not blank (and blank ones
// to "" once the error is built).
struct ArgumentosError {
    std::int32_t lngCodigo = 0;
    QString strObjeto;
    std::int32_t lngObjetoNdx = 0;
    QString strCampo;
    QString strCampoAdicional;
    std::int32_t lngNdxCampo = 0;
    std::int32_t lngNdxCampoAdicional = 0;
    QString strValorCampo;
    QString strValorCampoAdicional;
    QString strTextoComplementario;
    kv::CollectionPtr colValoresAdicionales;
};

class clsListaErrores : public kv::Object {
public:
    // A new list has a manager of its own without definitions (it refuses every error) until
    // objGestorErrores is replaced; clsGestorErrores::objCrearListaErrores does that.
    clsListaErrores();

    const kv::CollectionPtr& colErrores() const { return m_colErrores; }
    void setColErrores(kv::CollectionPtr c) { m_colErrores = std::move(c); }
    const kv::CollectionPtr& colIdentificadores() const { return m_colIdentificadores; }
    void setColIdentificadores(kv::CollectionPtr c) { m_colIdentificadores = std::move(c); }
    // The list's own empty manager is made when first asked for: most lists get their manager's
    // at once and never need one.
    const GestorErroresPtr& objGestorErrores() const
    {
        if (m_booGestorPorCrear) {
            m_objGestorErrores = std::make_shared<clsGestorErrores>();
            m_booGestorPorCrear = false;
        }
        return m_objGestorErrores;
    }
    void setObjGestorErrores(GestorErroresPtr g)
    {
        m_objGestorErrores = std::move(g);
        m_booGestorPorCrear = false;
    }

    // Limits of GRAVE and AVISO errors kept; 0 or less means none.
    std::int32_t lngNumMax_Errores() const { return m_lngNumMax_Errores; }
    void setLngNumMax_Errores(std::int32_t v) { m_lngNumMax_Errores = v; }
    std::int32_t lngNumMax_Avisos() const { return m_lngNumMax_Avisos; }
    void setLngNumMax_Avisos(std::int32_t v) { m_lngNumMax_Avisos = v; }
    bool booDemasiados_Avisos() const { return m_lngNumMax_Avisos > 0 && m_booDemasiadosAvisos; }
    bool booDemasiados_ErroresGraves() const { return m_lngNumMax_Errores > 0 && m_booDemasiadosGraves; }

    // Adds an error when the manager defines its code, object and field(s). True also when a limit
    // refused it; false (nothing added) when a definition is missing, after the manager's box.
    bool booAgregarError(ArgumentosError& p_args);
    bool booAgregarError(std::int32_t p_lngCodigo, const QString& p_strObjeto, std::int32_t p_lngObjetoNdx,
                         const QString& p_strCampo, const QString& p_strCampoAdicional = {},
                         std::int32_t p_lngNdxCampo = 0, std::int32_t p_lngNdxCampoAdicional = 0,
                         const QString& p_strValorCampo = {}, const QString& p_strValorCampoAdicional = {},
                         const QString& p_strTextoComplementario = {},
                         const kv::CollectionPtr& p_colValoresAdicionales = nullptr);

    // Display text of the first GRAVE error / AVISO; empty when there is none.
    QString strMensajePrimerError(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma);
    QString strMensajePrimerAviso(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma);
    // First error of a severity: by master object order, then field order, then definition order.
    RegErrorPtr objPrimerAviso();
    RegErrorPtr objPrimerError();
    RegErrorPtr objPrimerMensaje();
    // Display texts of the GRAVE / AVISO errors in list order; none after a failure.
    kv::CollectionPtr colListadoErrores(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma);
    kv::CollectionPtr colListadoAvisos(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma);
    // One item {TIPO, MENSAJE_COMPLETO, DES_CAMPO, DES_ERROR} per error, the message on one line.
    kv::CollectionPtr colListadoGenerico(const GestorErroresPtr& p_objGesErrores, const QString& p_strIdioma);

    bool booHayRegistros(const QString& p_strTipo);
    bool booHayErroresGraves() { return booHayRegistros(strCodigoGRAVE()); }
    bool booHayAvisos() { return booHayRegistros(strCodigoAVISO()); }
    bool booHayMensajes() { return booHayRegistros(strCodigoMENSAJE()); }

    void ObtenerPartesError(const GestorErroresPtr& p_objGestorErrores, std::int32_t p_lngError,
                            const QString& p_strIdioma, QString& p_strDescripcionCampo,
                            QString& p_strDescripcionError, QString& p_strTipo);
    std::int32_t lngNumElementosRegistrados() const { return lngNumErrores(); }
    std::int32_t lngNumErroresGraves(const GestorErroresPtr& p_objGesErr);
    std::int32_t lngNumAvisos(const GestorErroresPtr& p_objGesErr);
    std::int32_t lngNumMensajes(const GestorErroresPtr& p_objGesErr);
    QString strCodigoGRAVE() const { return clsGestorErrores::strCodigoGRAVE(); }
    QString strCodigoAVISO() const { return clsGestorErrores::strCodigoAVISO(); }
    QString strCodigoMENSAJE() const { return clsGestorErrores::strCodigoMENSAJE(); }

    // Shows the first GRAVE error (exclamation, OK) or asks about the first AVISO (question,
    // Yes/No), titled p_strTitulo, and tells the caller whether to go on and what to focus.
    void GestionMensaje(const QString& p_strIdioma, const QString& p_strTitulo, bool& p_booHayErrorGrave,
                        bool& p_booContinuar, bool& p_booEnfocar, QString& p_strObjeto, QString& p_strPropiedad);

    std::int32_t lngNumErrores() const { return m_colErrores ? m_colErrores->count() : 0; }
    PropiedadesErrorPtr objPropiedadesRegistro(std::int32_t p_lngRegistro, const GestorErroresPtr& p_objGE,
                                               const QString& p_strIdioma);
    std::int32_t lng_NumErroresGraves_Rapida() const { return m_lngGraves; }
    std::int32_t lng_NumAvisos_Rapida() const { return m_lngAvisos; }
    std::int32_t lng_NumMensajes_Rapida() const { return m_lngMensajes; }

private:
    bool booExisteError(std::int32_t codigo);
    bool booExisteObjeto(QString& objeto);
    bool booExisteCampo(QString& objeto, QString& campo);
    RegErrorPtr objCrearRegError(ArgumentosError& a);
    CampoRegErrorPtr objCrearCampoRegError(QString& nombre, std::int32_t ndx, QString& valor);
    RegErrorPtr objPrimerObjeto(const QString& tipo, bool informar);
    QString strPrimerObjetoErroneo(const QString& tipo);
    QString strPrimerCampoErroneo(const QString& objeto, const QString& tipo);
    kv::CollectionPtr colErroresEnTexto(const GestorErroresPtr& gestor, const QString& idioma, const QString& tipo);
    std::int32_t lngNumRegistrosTipo(const GestorErroresPtr& gestor, const QString& tipo);
    // The registered error at a position of colErrores (error 13 when it is something else).
    RegErrorPtr registro(int position) const;
    // The definition of a registered error's code in a manager (error 91 when none).
    DefErrorPtr definicion(const clsGestorErrores& gestor, const clsRegError& error) const;

    kv::CollectionPtr m_colErrores = kv::Collection::create();
    kv::CollectionPtr m_colIdentificadores = kv::Collection::create();
    mutable GestorErroresPtr m_objGestorErrores;
    mutable bool m_booGestorPorCrear = true;
    std::int32_t m_lngNumMax_Errores = 0;
    std::int32_t m_lngNumMax_Avisos = 0;
    std::int32_t m_lngGraves = 0;
    std::int32_t m_lngAvisos = 0;
    std::int32_t m_lngMensajes = 0;
    bool m_booDemasiadosGraves = false;
    bool m_booDemasiadosAvisos = false;
};

} // namespace gerr
