// The processor's preview entry points, the printing of stored print-record files, the appending
// of one to the job's file and the grid texts of definition browsers.
#include "B_Impresion.h"
#include "B_PRINTER.h"
#include "ClsProcesadorImpresion.h"
#include "GIIX.h"
#include "KUN_FIC.h"
#include "RegistrosImpresion.h"
#include "VentanaPreview.h"
#include "core/Error.h"
#include "core/vb.h"

namespace giix {

namespace {
FnVentanaPreview& ventana()
{
    static FnVentanaPreview f;
    return f;
}
} // namespace

FnVentanaPreview EstablecerVentanaPreview(FnVentanaPreview fn)
{
    FnVentanaPreview anterior = std::move(ventana());
    ventana() = std::move(fn);
    return anterior;
}

const FnVentanaPreview& ventanaPreview()
{
    return ventana();
}

void ClsProcesadorImpresion::Preview(bool noValido, const QString& referencia, const QString& impresora, qint32 tipo,
                                     bool& solicitada)
{
    solicitada = false;
    booPaso(QStringLiteral("Preview"), [&] {
        if (m_modo == ModoImpresora) {
            MsgBoxGIIX(QStringLiteral("La función de previsualización solo está disponible en modo FICHERO"));
            return;
        }
        if (m_modo != ModoFichero)
            return;
        const QString fichero = strFicheroDOC();
        if (!kun::booExisteFichero(fichero)) {
            MsgBoxGIIX(QStringLiteral("Antes de previsualizar debe realizar la impresión a fichero."));
            return;
        }
        if (!ventanaPreview())
            throw vb::Error(vb::errObjectNotSet, QStringLiteral("No hay ventana de previsualización instalada."));
        PeticionPreview p;
        p.pi = this;
        p.fichero = fichero;
        p.referencia = vb::UCase(vb::Trim(referencia));
        p.impresora = impresora;
        p.tipo = tipo;
        p.noValido = noValido;
        solicitada = ventanaPreview()(p);
    });
}

void ClsProcesadorImpresion::Preview_ModoLibre(const QString& /*p_strIdioma*/, const QString& p_strImpresora,
                                               bool& p_booImpresionSolicitada)
{
    Preview(false, QString(), p_strImpresora, 0, p_booImpresionSolicitada);
}

void ClsProcesadorImpresion::Preview_ModoBorrador(const QString& p_strReferenciaDocumento,
                                                  const QString& /*p_strIdioma*/, const QString& p_strImpresora)
{
    bool ignorado = false;
    Preview(true, p_strReferenciaDocumento, p_strImpresora, 1, ignorado);
}

void ClsProcesadorImpresion::Preview_ModoDeclaracion(const QString& p_strReferenciaDocumento,
                                                     const QString& /*p_strIdioma*/, const QString& p_strImpresora,
                                                     bool& p_booImpresionSolicitada)
{
    Preview(true, p_strReferenciaDocumento, p_strImpresora, 2, p_booImpresionSolicitada);
}

bool ClsProcesadorImpresion::booImprimir_DocFichero(const QString& p_strFichero, const QString& p_strImpresora,
                                                    bool p_booEndDoc, const QString& p_strPaginaAdic,
                                                    const kv::CollectionPtr& p_colDatoAdic)
{
    return booImprimirDocumentoFichero(*this, p_strFichero, p_strImpresora, p_booEndDoc, p_strPaginaAdic,
                                       p_colDatoAdic);
}

void ClsProcesadorImpresion::FinImpresionDocFichero()
{
    try {
        if (ISuperficieImpresora* s = superficieImpresora())
            s->finDocumento();
    } catch (...) {
    }
}

bool ClsProcesadorImpresion::booAgregarFicheroImpresion(const QString& p_strFichero)
{
    try {
        const QString destino = strFicheroDOC();
        return !destino.isEmpty() && booAgregarFicImpresion(p_strFichero, destino);
    } catch (...) {
        return false;
    }
}

QString ClsProcesadorImpresion::strPaginaGrid(qint16 p_intPagina)
{
    QString r;
    booPaso(QStringLiteral("Grid Página"), [&] {
        r = m_paginas->item(p_intPagina).toObjectAs<clsPaginaImpresion>()->strPropiedadesGrid();
    });
    return r;
}

QString ClsProcesadorImpresion::strCamposGrid(ClsProcesadorImpresion& p_objPi, const QString& p_strPagina,
                                              qint32 p_lngNumCampo)
{
    QString r;
    booPaso(QStringLiteral("Grid Campos"), [&] {
        r = m_paginas->item(p_strPagina).toObjectAs<clsPaginaImpresion>()->strPropiedadesCampos(p_objPi, p_lngNumCampo);
    });
    return r;
}

} // namespace giix
