// The frame shared by the three document record classes: the caller's person values, the show
// operation, a fresh record, storing one part, loading the whole document, the number of a new
// document. Each class gives its constants and its own validation and printed values.
#pragma once

#include "IDocumentoAnexo.h"
#include "clsGestorPeriodos.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace anx {

// What tells one document apart in the frame.
struct ConstantesDocumento {
    QString strCodigo;           // document code handed to start-up: "REQ", "REC", "REP"
    QString strObjeto;           // object of the object definitions
    QString strTabla;            // table whose SECUENCIA numbers the documents
    QString strCampoSecuencia;   // the object's number property
    QString strNifContribuyente; // taxpayer's (appellant's) tax id property
    QString strNifRepresentante;
    QStringList colConexiones;   // loaded in this order; the last two are the person rows
    QString strPantallaPersonas; // screen name of the persons window
    std::int32_t lngTituloErrores; // message "CLS" n titling the validation messages
    QString strVentana;          // main window's name
    // Titles of trapped failures.
    QString strTituloMostrar, strTituloNuevo, strTituloMEM_BAS, strTituloBAS_MEM, strTituloValidar,
        strTituloCalculados;
};

// A document's main window as its show operation drives it.
class IVentanaPrincipal {
public:
    virtual ~IVentanaPrincipal() = default;
    virtual void Inicializar(IDocumentoAnexo& p_objDocumento, const kv::CollectionPtr& p_colContribuyente,
                             const kv::CollectionPtr& p_colRepresentante, const QString& p_strIdioma,
                             const QString& p_strModelo)
        = 0;
    // Shows the window modally; returns when it has closed.
    virtual void MostrarModal() = 0;
};
// Makes the main window of a document code ("REQ", "REC", "REP"); the document windows install
// themselves here. Without one, a plain stand-in window shows the document's number.
using CrearVentanaPrincipal = std::function<std::unique_ptr<IVentanaPrincipal>(const QString& p_strCodigo)>;
void setCrearVentanaPrincipal(const QString& p_strCodigo, CrearVentanaPrincipal p_crear);

class clsDocumentoAnexo : public IDocumentoAnexo {
public:
    explicit clsDocumentoAnexo(ConstantesDocumento p_constantes);
    ~clsDocumentoAnexo() override;

    const ConstantesDocumento& constantes() const { return m_k; }

    // ---- IDocumentoAnexo ----
    bool booPrimeraVez() const override { return m_booPrimeraVez; }
    void setBooPrimeraVez(bool p_valor) override { m_booPrimeraVez = p_valor; }
    std::int32_t lngSecuencia() const override { return m_lngSecuencia; }
    // A number set from outside (a stored document chosen) is the document's for good: it is not
    // renumbered when stored.
    void setLngSecuencia(std::int32_t p_valor) override;
    bool booVariosModelos() const override { return m_booVariosModelos; }
    void setBooVariosModelos(bool p_valor) { m_booVariosModelos = p_valor; }
    QString strBDProgramaAyuda() const override { return m_strBDProgramaAyuda; }
    void setStrBDProgramaAyuda(const QString& p_valor) { m_strBDProgramaAyuda = p_valor; }
    clsGestorPeriodos& objPeriodo() override { return *m_objPeriodo; }
    ContextoPtr contexto() const override { return m_ctx; }
    void setContexto(ContextoPtr p_ctx) override { m_ctx = std::move(p_ctx); }
    QString strObjeto() const override { return m_k.strObjeto; }

    bool booNuevo(const kv::CollectionPtr& p_colDatos) override;
    // Stores one connection: INSERT (p_booAlta) or UPDATE. A new document takes its number at its
    // first INSERT, inside one immediate transaction (the greatest SECUENCIA of its table plus one,
    // tried again once when another user took it meanwhile), and keeps it. A duplicate key shows
    // "CLS" 1 titled "ZEL" and fails, except for a person row (p_booPersona), which counts as stored.
    bool booMEM_BAS(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, const QString& p_strConexion,
                    bool p_booAlta, bool p_booPersona) override;
    bool booBAS_MEM(const kv::CollectionPtr& p_colDatos) override;

    // ---- The caller's person values (assigning a key twice keeps the first, with a box) ----
    void AsignarNIF(bool p_booRepre, const QString& p_strNif) { AsignarCampo(p_booRepre, QStringLiteral("NIF"), p_strNif, QStringLiteral("Asignar Nif")); }
    void AsignarNombre(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("NOM"), v, QStringLiteral("Asignar Nombre")); }
    void AsignarDomicilio(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("VIA"), v, QStringLiteral("Asignar domicilio")); }
    void AsignarNumero(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("NUM"), v, QStringLiteral("Asignar número")); }
    void AsignarPiso(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("PISO"), v, QStringLiteral("Asignar Piso")); }
    void AsignarEscalera(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("ESC"), v, QStringLiteral("Asignar Escalera")); }
    void AsignarPuerta(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("PTA"), v, QStringLiteral("Asignar Puerta")); }
    void AsignarCPO(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("CPO"), v, QStringLiteral("Asignar CPO")); }
    void AsignarMunicipio(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("MUN"), v, QStringLiteral("Asignar municipio")); }
    void AsignarProvincia(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("PRO"), v, QStringLiteral("Asignar provincia")); }
    void AsignarTelefono(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("TEL"), v, QStringLiteral("Asignar Teléfono")); }
    void AsignarEmail(bool p_booRepre, const QString& v) { AsignarCampo(p_booRepre, QStringLiteral("EMAIL"), v, QStringLiteral("Asignar email")); }

    // The show operation: start-up, number, main window (modal), shutdown. Nothing opens when
    // start-up fails or no number can be worked out.
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);

protected:
    // The checks of a window (p_strForm) or of the whole document (""), in the frame's order; the
    // first failure is shown and stops the rest. p_booObligatoriosSiempre: the persons window's
    // mandatory fields are checked after a failed tax id too (their error then not shown);
    // p_booRecurso: the appeal's bank account, appealed act and guarantee checks.
    bool booValidarDocumento(const kv::CollectionPtr& p_colDatos, const QString& p_strIdioma, QString& p_strCampo,
                             const QString& p_strForm, bool p_booObligatoriosSiempre, bool p_booRecurso);
    // Runs MostrarError with the class's title; returns the field of the first entry.
    QString MostrarErrores(const kv::Collection& p_colErrores, const QString& p_strIdioma, bool p_booPregunta,
                           bool& p_booRespuesta);
    // Reads and writes one text field of an instance through the object manager.
    QString strTexto(const kv::CollectionPtr& p_instancia, const QString& p_strPropiedad);
    void AsignarTexto(const kv::CollectionPtr& p_instancia, const QString& p_strPropiedad, const QString& p_strValor);
    // Called by Mostrar before the window opens (the appeal keeps the model).
    virtual void AntesDeMostrar(const QString& p_strModelo) { Q_UNUSED(p_strModelo); }

private:
    void AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor, const QString& p_strTitulo);
    // The next free number of the table; false when the statement cannot run.
    bool booSiguienteNumero(std::int32_t& p_lngNumero);
    bool CalcularSecuencia();

    ConstantesDocumento m_k;
    bool m_booPrimeraVez = true;
    std::int32_t m_lngSecuencia = 0;
    bool m_booNumeroFijado = false;
    bool m_booVariosModelos = false;
    QString m_strBDProgramaAyuda;
    std::unique_ptr<clsGestorPeriodos> m_objPeriodo = std::make_unique<clsGestorPeriodos>();
    kv::CollectionPtr m_colContribuyente = kv::Collection::create();
    kv::CollectionPtr m_colRepresentante = kv::Collection::create();
    bool m_booDatosContribuyente = false;
    bool m_booDatosRepresentante = false;
    ContextoPtr m_ctx;
};

} // namespace anx
