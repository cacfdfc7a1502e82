// The declared-party list: its commands and the corrections of tax ids and duplicate-key marks.
#include "F_DECLARADO_LISTA.h"

#include "Componentes.h"
#include "DaoLiterals.h"
#include "F_DECLARADO.h"
#include "Mdi.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QVBoxLayout>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace tercio {

namespace {

const QString kDeclaranteDeclaradoLista = QStringLiteral("DECLARANTE");
const QString kDeclaradoDeclaradoLista = QStringLiteral("DECLARADO");
const QString kArrendamientoDeclaradoLista = QStringLiteral("ARRENDAMIENTO");

} // namespace

F_DECLARADO_LISTA::F_DECLARADO_LISTA(QWidget* parent)
    : FormularioLista(QStringLiteral("F_DECLARADO_LISTA"),
                   Configuracion{QStringLiteral("LST02_ITEM"), QStringLiteral("grdDeclarados"), {1, 2, 3, 6},
                                 QStringLiteral("CMD"), -1, {QStringLiteral("NOMBRE")}, false, 62, true, true, 18},
                   parent)
{
    lblTitulo()->setText(QStringLiteral("Lista de Declarados_"));
    crearLblDat(0, QStringLiteral("Declarante_"), 0, 0, false);
    crearLblDat(1, QStringLiteral("Nif_"), 0, 1, true);
    crearLblDat(2, QStringLiteral("Nombre del Declarante_"), 0, 2, true);
    crearCmd(0, QStringLiteral("&Nuevo_"));
    crearCmd(1, QStringLiteral("&Modificar_"));
    crearCmd(3, QStringLiteral("Modificar &Nif_"));
    crearCmd(2, QStringLiteral("&Borrar_"));
    crearCmd(6, QStringLiteral("&Arrendamientos_"));
    columnaBotones()->addSpacing(12);
    crearCmd(4, QStringLiteral("&Salir_"));
}

F_DECLARADO_LISTA::~F_DECLARADO_LISTA() = default;

void F_DECLARADO_LISTA::EtiquetasVentana()
{
    LblDat(0)->setText(mensaje(2, QStringLiteral("GRP")));
    LblDat(1)->setText(registro::strLeer(kDeclaranteDeclaradoLista, QStringLiteral("NIF"), declarante()));
    LblDat(2)->setText(registro::strLeer(kDeclaranteDeclaradoLista, QStringLiteral("NOMBRE"), declarante()));
}

QString F_DECLARADO_LISTA::strFiltro() const
{
    return QStringLiteral("NIF_DEC =") + dao::quoteText(registro::strLeer(kDeclaranteDeclaradoLista, QStringLiteral("NIF"), declarante()));
}

QList<QPair<QString, QString>> F_DECLARADO_LISTA::colClavesIniciales() const
{
    if (!booSeleccionar)
        return {};
    return {{QStringLiteral("NIF"), strNif},
            {QStringLiteral("COD_REP"), strCodRep},
            {QStringLiteral("COD_OPER"), QString::number(lngCodOper)}};
}

QString F_DECLARADO_LISTA::strSubtitulo() const
{
    return LblDat(0)->text() + QStringLiteral("  ") + LblDat(1)->text() + QStringLiteral("  ") + LblDat(2)->text();
}

void F_DECLARADO_LISTA::AlCerrarSinNavegar()
{
    // The visit to the filer's data ends here: its lock goes.
    red().Desbloquear(QStringLiteral("DECLARANTE"), QString());
}

kv::CollectionPtr F_DECLARADO_LISTA::cargarDeclarado(const QString& p_strNif, const QString& p_strCodRep,
                                                     std::int32_t p_lngCodOper, bool p_booNifInterno)
{
    auto ddo = kv::Collection::create();
    (void)m_clsDeclarado.booBAS_MEM(ddo, declarante(), p_strNif, p_strCodRep, p_lngCodOper, p_booNifInterno);
    return ddo;
}

void F_DECLARADO_LISTA::Comando(int p_intIndex)
{
    if (p_intIndex == 4) {
        vb::Trap t(strTituloComandos());
        t.step([&] { principal().ListaDeclarantes(declarante(), true); });
        CerrarNavegando();
        return;
    }
    Fila f;
    if (p_intIndex == 0) {
        f.strCodRep = QStringLiteral("0");
    } else {
        const kv::CollectionPtr fila = filaSeleccionada();
        if (!fila)
            return;
        f.strNif = strCampo(fila, QStringLiteral("NIF"));
        f.strCodRep = strCampo(fila, QStringLiteral("COD_REP"));
        f.lngCodOper = lngCampo(fila, QStringLiteral("COD_OPER"));
        f.strProvinciaPais = strCampo(fila, QStringLiteral("PROVINCIA_PAIS_COD"));
        f.strClaveOper = strCampo(fila, QStringLiteral("CLAVE_OPER"));
        f.strNifRep = strCampo(fila, QStringLiteral("NIF_REP"));
    }
    switch (p_intIndex) {
    case 0:
    case 1:
        NuevoModificar(p_intIndex, f);
        break;
    case 2:
        Borrar(f);
        break;
    case 3:
        ModificarNif(f);
        break;
    case 6:
        Arrendamientos(f);
        break;
    default:
        break;
    }
}

void F_DECLARADO_LISTA::NuevoModificar(int p_intIndex, const Fila& p_Fila)
{
    vb::Trap t(strTituloComandos());
    Fila f = p_Fila;
    kv::CollectionPtr ddo;
    t.step([&] { ddo = cargarDeclarado(f.strNif, f.strCodRep, f.lngCodOper, true); });
    auto arrendamiento = kv::Collection::create();
    t.step([&] { (void)m_clsArrendamiento.booNUEVO(arrendamiento); });
    std::unique_ptr<F_DECLARADO> ventana;
    t.step([&] {
        ventana = std::make_unique<F_DECLARADO>(Mdi::instancia());
        ventana->strIdioma = strIdioma;
        if (p_intIndex == 0)
            ventana->booAlta = true;
        ventana->Datos->add(declarante(), kDeclaranteDeclaradoLista);
        ventana->Datos->add(ddo, kDeclaradoDeclaradoLista);
        ventana->Datos->add(arrendamiento, kArrendamientoDeclaradoLista);
        AbrirYEsperar(*ventana);
    });
    if (!ventana)
        return;
    t.step([&] {
        if (!ventana->DatosGrabados)
            return;
        const kv::CollectionPtr grabado = ventana->DatosGrabados->collection(kDeclaradoDeclaradoLista);
        f.strNif = registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("NIF"), grabado);
        // A party without a tax id is listed under its internal one.
        if (vb::Trim(f.strNif).isEmpty())
            f.strNif = registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("NIF_INTERNO"), grabado);
        f.strCodRep = registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("COD_REP"), grabado);
        f.lngCodOper = registro::lngLeer(kDeclaradoDeclaradoLista, QStringLiteral("COD_OPER"), grabado);
        f.strProvinciaPais = registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("PROVINCIA_PAIS_COD"), grabado);
    });
    // A window that stored its record and stayed open has changed the list too.
    if (ventana->booAceptar || ventana->DatosGrabados) {
        t.step([&] { DesmarcarMarcaErrorClaveDuplicada(declarante(), ddo, false, QString()); });
        t.step([&] {
            RecargarYPosicionar({{QStringLiteral("NIF"), f.strNif},
                                 {QStringLiteral("COD_REP"), f.strCodRep},
                                 {QStringLiteral("COD_OPER"), QString::number(f.lngCodOper)}});
        });
    }
}

void F_DECLARADO_LISTA::Borrar(const Fila& p_Fila)
{
    vb::Trap t(strTituloComandos());
    QString cuenta = QStringLiteral("0");
    t.step([&] {
        kv::Collection filas;
        if (gobjBDEscritura->booRecuperarDatosSQL(
                QStringLiteral("SELECT COUNT(COD_ARREN) FROM ARRENDAMIENTO WHERE COD_OPER = ")
                    + QString::number(p_Fila.lngCodOper),
                filas)
            && filas.count() > 0)
            cuenta = vb::CStr(filas.collection(1)->item(1));
    });
    const bool conArrendamientos = cuenta != QLatin1String("0");
    if (platform::MsgBox(mensaje(conArrendamientos ? 12 : 11), platform::vbYesNo + platform::vbQuestion, mensaje(10))
        != platform::vbYes)
        return;
    kv::CollectionPtr ddo;
    t.step([&] { ddo = cargarDeclarado(p_Fila.strNif, p_Fila.strCodRep, p_Fila.lngCodOper, conArrendamientos); });
    // The operation's rentals go with it, in the same transaction.
    t.step([&] { (void)m_clsDeclarado.booELIMINAR(ddo, declarante(), strIdioma); });
    t.step([&] { DesmarcarMarcaErrorClaveDuplicada(declarante(), ddo, false, QString()); });
    t.step([&] { RecargarTrasBorrar(); });
}

void F_DECLARADO_LISTA::Arrendamientos(const Fila& p_Fila)
{
    vb::Trap t(strTituloComandos());
    kv::CollectionPtr ddo;
    t.step([&] { ddo = cargarDeclarado(p_Fila.strNif, p_Fila.strCodRep, p_Fila.lngCodOper, true); });
    bool admite = false;
    t.step([&] {
        const QString clave = vb::UCase(vb::Trim(registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("CLAVE_OPER"), ddo)));
        const QString tipo = vb::UCase(vb::Trim(registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("TIPO_OPER"), ddo)));
        const std::int32_t devengo = registro::lngLeer(kDeclaradoDeclaradoLista, QStringLiteral("EJ_DEVENGO"), ddo);
        admite = clave == QLatin1String("B") && tipo == QLatin1String("A") && (devengo == 0 || devengo == 2010);
    });
    if (!admite) {
        platform::MsgBox(mensaje(39), platform::vbExclamation, strTituloAdministracion());
        return;
    }
    t.step([&] {
        auto arrendamiento = kv::Collection::create();
        (void)m_clsArrendamiento.booNUEVO(arrendamiento);
        principal().ListaArrendamientos_Ddo(declarante(), ddo, arrendamiento);
    });
    CerrarNavegando();
}

// ---- Change of tax id ---------------------------------------------------------------------------

void F_DECLARADO_LISTA::ModificarNif(const Fila& p_Fila)
{
    vb::Trap t(strTituloComandos());
    const QString antiguo = p_Fila.strNif;
    QString nif = antiguo;
    QString codRep = p_Fila.strCodRep;
    bool exclusivo = false;
    t.step([&] { exclusivo = red().booConectarAccesoExclusivo(); });
    if (!exclusivo) {
        platform::MsgBox(mensaje(7), platform::vbInformation, strTituloAdministracion());
    } else if (!componentes().crearModNifPrivada) {
        AvisarNoDisponible(lblTitulo()->text(), strIdioma);
        t.step([] { (void)red().booConectarAccesoCompartido(); });
        return;
    } else {
        bool cambiado = false;
        {
            std::unique_ptr<clsModNifPrivada> cambio;
            kv::CollectionPtr antes;
            t.step([&] {
                cambio = componentes().crearModNifPrivada();
                if (!cambio)
                    throw vb::Error(vb::errObjectNotSet);
                F_NIF& f = cambio->frmNif;
                f.intAppRevision = intAppRevision;
                f.strNif = antiguo;
                f.strIdioma = strIdioma;
                f.strMensajeDup = mensaje(14);
                f.strMensajeProhibido = mensaje(15);
                f.strTabla = kDeclaradoDeclaradoLista;
                f.strCampo = QStringLiteral("NIF");
                (void)f.booAgregarNif(registro::strLeer(kDeclaranteDeclaradoLista, QStringLiteral("NIF"), declarante()), mensaje(15));
                if (!vb::Trim(p_Fila.strNifRep).isEmpty())
                    (void)f.booAgregarNif(p_Fila.strNifRep, mensaje(91));
                f.strcampoOpcional = QStringLiteral("COD_OPER");
                f.varValorOpcional = p_Fila.lngCodOper;
                f.strCampoMarcaError = QStringLiteral("MARCA");
                f.varValorErrorNif = QStringLiteral("*");
                // A party abroad may get a tax id that fails the national check; any other
                // party's must pass it and is written in its normal form.
                const bool extranjero = vb::Left(p_Fila.strProvinciaPais, 2) == QLatin1String("99");
                f.booAdmitirNifIncorrecto = extranjero;
                f.booFormatearNifIncorrecto = !extranjero;
            });
            t.step([&] {
                antes = cargarDeclarado(antiguo, p_Fila.strCodRep, p_Fila.lngCodOper, true);
                cambio->Datos->add(cargarDeclarado(antiguo, p_Fila.strCodRep, p_Fila.lngCodOper, true), kDeclaradoDeclaradoLista);
                cambio->Datos->add(declarante(), kDeclaranteDeclaradoLista);
            });
            t.step([&] { cambio->ModificarNif(); });
            if (cambio && cambio->frmNif.booModificado) {
                cambiado = true;
                const QString nuevo = cambio->frmNif.strNif;
                t.step([&] { DesmarcarMarcaErrorClaveDuplicada(declarante(), antes, true, nuevo); });
                nif = nuevo;
                if (antiguo == kNifSinNif) {
                    // The represented party now has a tax id of its own.
                    if (cambio->frmNif.booNifNuevoExistente)
                        t.step([&] { (void)cambio->booPoneraCeroCodRep(p_Fila.lngCodOper); });
                    else
                        t.step([&] { (void)cambio->booTraspasarNombreDeRepresentado_a_Persona(nif, p_Fila.lngCodOper); });
                    codRep = QStringLiteral("0");
                }
            }
        }
        t.step([] { (void)red().booConectarAccesoCompartido(); });
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!cambiado)
            return;
    }
    t.step([&] {
        RecargarYPosicionar({{QStringLiteral("NIF"), nif},
                             {QStringLiteral("COD_REP"), codRep},
                             {QStringLiteral("COD_OPER"), QString::number(p_Fila.lngCodOper)}});
    });
    // The party's other operations and rentals show the new tax id in the other open lists.
    t.step([&] { principal().AvisarDatosCambiados(this); });
}

// ---- Duplicate-key re-check ---------------------------------------------------------------------

void F_DECLARADO_LISTA::Revalidar(const kv::CollectionPtr& p_Declarante, const QString& p_strNif,
                                  const QString& p_strCodRep, std::int32_t p_lngCodOper)
{
    vb::Trap t(QStringLiteral("DesmarcarMarcaErrorClaveDuplicada"));
    auto ddo = kv::Collection::create();
    bool cargado = false;
    t.step([&] {
        cargado = m_clsDeclarado.booBAS_MEM(ddo, p_Declarante, p_strNif, p_strCodRep, p_lngCodOper, true);
    });
    if (!cargado)
        return;
    kv::Collection datos;
    datos.add(ddo, kDeclaradoDeclaradoLista);
    datos.add(p_Declarante, kDeclaranteDeclaradoLista);
    QString propiedad;
    bool soloErrorNif = false;
    std::int32_t lngMensaje = 0;
    bool valido = false;
    t.step([&] {
        valido = m_clsDeclarado.booValidar(datos, propiedad, soloErrorNif, strIdioma, false, lngMensaje, false);
    });
    // A tax id that still fails keeps its mark.
    if (!valido || soloErrorNif)
        return;
    t.step([&] { registro::Asignar(kDeclaradoDeclaradoLista, QStringLiteral("MARCA"), QString(), ddo); });
    t.step([&] { (void)m_clsDeclarado.booMEM_BAS(datos, false, strIdioma, false, false); });
}

void F_DECLARADO_LISTA::DesmarcarMarcaErrorClaveDuplicada(const kv::CollectionPtr& p_Declarante,
                                                          const kv::CollectionPtr& p_Declarado, bool p_booCambioNif,
                                                          const QString& p_strNifNuevo)
{
    vb::Trap t(QStringLiteral("DesmarcarMarcaErrorClaveDuplicada"));
    std::int32_t codOper = 0;
    QString nif, codRep;
    t.step([&] {
        codOper = registro::lngLeer(kDeclaradoDeclaradoLista, QStringLiteral("COD_OPER"), p_Declarado);
        nif = registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("NIF"), p_Declarado);
        codRep = registro::strLeer(kDeclaradoDeclaradoLista, QStringLiteral("COD_REP"), p_Declarado);
    });
    if (p_booCambioNif && !vb::Trim(p_strNifNuevo).isEmpty())
        Revalidar(p_Declarante, p_strNifNuevo, codRep, codOper);
    std::int32_t otras = 0;
    bool existe = false;
    t.step([&] { existe = booExisteClaveOperacion(p_Declarado, p_Declarante, codOper, false, otras, false); });
    if (!existe)
        return;
    kv::CollectionPtr operaciones;
    t.step([&] { operaciones = ColCodOperClaveTOperacion(p_Declarado, p_Declarante, codOper, false); });
    if (!operaciones)
        return;
    for (const kv::Variant& v : *operaciones) {
        std::int32_t otra = 0;
        t.step([&] { otra = static_cast<std::int32_t>(vb::Val(vb::CStr(v.toObjectAs<kv::Collection>()->item(1)))); });
        if (otra > 0)
            Revalidar(p_Declarante, nif, codRep, otra);
    }
}

} // namespace tercio
