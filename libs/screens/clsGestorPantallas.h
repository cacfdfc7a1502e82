// clsGestorPantallas: the screen manager — loads the screen tables of the read database into
// per-screen records and offers the operations windows use on their bound controls.
#pragma once

#include "clsFormato.h"
#include "clsPantallaRegistros.h"
#include "core/Collection.h"
#include "core/Error.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace gbd {
class clsInterfazAlmacDAO36;
}
namespace gobj {
class clsgestorObjetos;
}

namespace roza {

class F_INICIO;

class clsGestorPantallas : public kv::Object {
public:
    clsGestorPantallas();
    ~clsGestorPantallas() override;

    // ---- What the loads read and what they fill. Each list is a collection of texts; a host
    // may replace any of them before loading.
    // clsInterfazPantalla per screen, keyed by screen name.
    const kv::CollectionPtr& Interfaces() const { return m_Interfaces; }
    void setInterfaces(kv::CollectionPtr c) { m_Interfaces = std::move(c); }
    const kv::CollectionPtr& Interfaces_Campos() const { return m_Interfaces_Campos; }
    void setInterfaces_Campos(kv::CollectionPtr c) { m_Interfaces_Campos = std::move(c); }
    const kv::CollectionPtr& Interfaces_CamposOrdenacion() const { return m_Interfaces_CamposOrdenacion; }
    void setInterfaces_CamposOrdenacion(kv::CollectionPtr c) { m_Interfaces_CamposOrdenacion = std::move(c); }
    const kv::CollectionPtr& Interfaces_Tablas() const { return m_Interfaces_Tablas; }
    void setInterfaces_Tablas(kv::CollectionPtr c) { m_Interfaces_Tablas = std::move(c); }
    // clsDefinicionPantalla per screen, keyed by screen name.
    const kv::CollectionPtr& Definiciones() const { return m_Definiciones; }
    void setDefiniciones(kv::CollectionPtr c) { m_Definiciones = std::move(c); }
    const kv::CollectionPtr& Definiciones_Campos() const { return m_Definiciones_Campos; }
    void setDefiniciones_Campos(kv::CollectionPtr c) { m_Definiciones_Campos = std::move(c); }
    const kv::CollectionPtr& Definiciones_CamposOrdenacion() const { return m_Definiciones_CamposOrdenacion; }
    void setDefiniciones_CamposOrdenacion(kv::CollectionPtr c) { m_Definiciones_CamposOrdenacion = std::move(c); }
    const kv::CollectionPtr& Definiciones_Tablas() const { return m_Definiciones_Tablas; }
    void setDefiniciones_Tablas(kv::CollectionPtr c) { m_Definiciones_Tablas = std::move(c); }
    // clsFormato per format, keyed by format name.
    const kv::CollectionPtr& Formatos() const { return m_Formatos; }
    void setFormatos(kv::CollectionPtr c) { m_Formatos = std::move(c); }
    const kv::CollectionPtr& Formatos_Campos() const { return m_Formatos_Campos; }
    void setFormatos_Campos(kv::CollectionPtr c) { m_Formatos_Campos = std::move(c); }
    const kv::CollectionPtr& Formatos_CamposOrdenacion() const { return m_Formatos_CamposOrdenacion; }
    void setFormatos_CamposOrdenacion(kv::CollectionPtr c) { m_Formatos_CamposOrdenacion = std::move(c); }
    const kv::CollectionPtr& Formatos_Tablas() const { return m_Formatos_Tablas; }
    void setFormatos_Tablas(kv::CollectionPtr c) { m_Formatos_Tablas = std::move(c); }

    // Loads formats, then interfaces, then definitions from the read database, each replacing
    // what an earlier load left. True when all three loaded; a failed step stops the rest.
    // A bound control whose format is not loaded is reported ("Cargar Interfaces") and stays bound.
    bool booCargarGestorPantallas(gbd::clsInterfazAlmacDAO36& p_InterfazAlmacenamiento);

    // Whether a typed text is folded into the host character set as the windows store it (the
    // record windows of the declaration, whose data go into the files for the administration).
    // A host whose data never reach such a file switches it off and stores what was typed.
    bool booTextosHOST() const { return m_booTextosHOST; }
    void setTextosHOST(bool p_booTextosHOST) { m_booTextosHOST = p_booTextosHOST; }

    // The records of a screen (error 5 when the screen has none).
    InterfazPtr interfaz(const QString& p_strPantalla) const;
    DefinicionPtr definicion(const QString& p_strPantalla) const;

    // ---- Formats ----
    // Whether a format of that name is loaded: an empty or blank name counts as existing, others
    // are trimmed and looked up without regard to case. Shows nothing.
    bool booExisteFormato(const QString& p_strFormato) const;
    // Copies the loaded format named p_strFto (not trimmed) into p_Fto, all but
    // lngNumeroMaximoDigitos. An unknown name shows the error (empty title) and leaves p_Fto.
    void CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) const;

    // ---- Bound-control key ----
    // Object and property, each upper-cased and trimmed, joined by "_"; "" on an internal error.
    static QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad);

    // ---- Operations on the control that shows a property of an object on a screen ----
    // The control; false with p_Control null when the screen was never loaded ("Obtener
    // Referencia de Control") or does not bind that object and property ("Obtener Control").
    bool booObtenerReferenciaControl(QWidget* p_Form, const QString& p_strInterfaz, const QString& p_strObjeto,
                                     const QString& p_strPropiedad, QObject*& p_Control);
    // Each gets the control as above and then ignores failures of its own steps.
    void Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                 const QString& p_strInterfaz);
    void Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                   const QString& p_strInterfaz);
    // Disables the control, paints it pale yellow (where it has lngBackColor) and takes it out of
    // the tab order.
    void DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                      const QString& p_strInterfaz);
    void Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                const QString& p_strInterfaz);
    // As Vaciar with the value's runtime text instead of the empty text; no screen format applied.
    void EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Variant& p_strValor,
                     QWidget* p_Form, const QString& p_strInterfaz);
    // Gives every control of the window the language, then prepares the screen's bound controls
    // (booPAN_INI). A screen never loaded is reported ("Inicializar Interfaz").
    void InicializarInterfaz(QWidget* p_Form, gobj::clsgestorObjetos& p_GestorObjetos, const QString& p_strInterfaz,
                             const QString& p_strIdioma);

    // Back colour of a disabled field: &H00C0FFFF, pale yellow.
    static constexpr std::int32_t lngColorDeshabilitado = 0x00C0FFFF;

    // ---- Code and description pick list ----
    // Shows the modal pick list F_LISTA over p_Lista (entries with CODIGO, DES_CAS, DES_EUS).
    // True when the user accepted a row: its code and description are handed back; otherwise
    // both become "". Failures show "Desplegar Lista Descripciones".
    bool booDesplegarListaDescripciones(const kv::CollectionPtr& p_Lista, const QString& p_strIdioma,
                                        QString& p_strCodigo, QString& p_strDescripcion,
                                        const QString& p_strTitulo = QStringLiteral("Orvalko Kontseilua"),
                                        std::int32_t p_lngAncho = 0, std::int32_t p_lngAlto = 0,
                                        bool p_booOrdenable = true, const QString& p_strCaptionOption1 = QString(),
                                        const QString& p_strCaptionOption2 = QString());

    // ---- Splash window ----
    // A new splash window, created but not yet loaded or shown.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form);

private:
    void PonerTexto(const QString& p_strObjeto, const QString& p_strPropiedad, const kv::Variant& valor,
                    QWidget* p_Form, const QString& p_strInterfaz);

    using Procesar = std::function<void(const kv::CollectionPtr& fila, vb::Trap& t)>;
    bool booCargarTabla(gbd::clsInterfazAlmacDAO36& almacen, kv::Collection& destino, kv::Collection& campos,
                        kv::Collection& tablas, kv::Collection& orden, const QString& titulo,
                        const Procesar& procesar);
    bool booCargarFormatos(gbd::clsInterfazAlmacDAO36& almacen);
    bool booCargarInterfaces(gbd::clsInterfazAlmacDAO36& almacen);
    bool booCargarDefiniciones(gbd::clsInterfazAlmacDAO36& almacen);
    // Adds a screen record under its key (unkeyed when the key is empty); false ("Agregar
    // elemento") when the key is taken.
    static bool booAgregarElemento(kv::Collection& destino, const kv::ObjectPtr& registro, const QString& clave);

    kv::CollectionPtr m_Interfaces;
    kv::CollectionPtr m_Interfaces_Campos;
    kv::CollectionPtr m_Interfaces_CamposOrdenacion;
    kv::CollectionPtr m_Interfaces_Tablas;
    kv::CollectionPtr m_Definiciones;
    kv::CollectionPtr m_Definiciones_Campos;
    kv::CollectionPtr m_Definiciones_CamposOrdenacion;
    kv::CollectionPtr m_Definiciones_Tablas;
    kv::CollectionPtr m_Formatos;
    kv::CollectionPtr m_Formatos_Campos;
    kv::CollectionPtr m_Formatos_CamposOrdenacion;
    kv::CollectionPtr m_Formatos_Tablas;
    // Conditions of every read: always empty, so each read takes the whole table.
    kv::CollectionPtr m_colOpciones;
    bool m_booTextosHOST = true;
};

using GestorPantallasPtr = std::shared_ptr<clsGestorPantallas>;

} // namespace roza
