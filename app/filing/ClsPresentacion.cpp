// The filing run: selection check, options, validation of every selected filer into the error
// tree, the data and parameter files, the print-module program, its error file and the stamps.
#include "ClsPresentacion.h"

#include "CargaDeclarante.h"
#include "ClsPresentacion_Log.h"
#include "EventosPendientes.h"
#include "F_IMPRESORA.h"
#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "RegistroComun.h"
#include "TextosVistos.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"
#include "clsDeclarado_Comun.h"
#include "clsDeclarante.h"
#include "clsFicheroTemporal.h"
#include "clsGesPresentacion.h"
#include "clsGestorMarImpPA.h"
#include "clsPresentador.h"
#include "frmProgreso.h"

#include "DaoDatabase.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

namespace tercio {

namespace {

const QString kOtros = QStringLiteral("OTROS");
const QString kPresentador = QStringLiteral("PRESENTADOR");
const QString kDeclarante = QStringLiteral("DECLARANTE");
// The party's names own their texts: the rules' binding knows them again by their buffers.
using declarado::kDeclarado;
namespace propios = declarado::propios;
const QString kArrendamiento = QStringLiteral("ARRENDAMIENTO");
const QString kModelo = QStringLiteral("347");
const QString kPlaceholderNif = QStringLiteral("X0000000T");
const QString kInformativo = QStringLiteral("INFORMATIVO");
const QString kGrupo = QStringLiteral("GRUPO");
// The record limit of one online filing.
constexpr std::int32_t kMaxRegistrosInternet = 50000;
constexpr int kMaxDeclaracionesInternet = 100;

QString clave(std::int32_t n)
{
    return QStringLiteral("K_") + QString::number(n);
}

// The name is given as a literal: the same text at the same address on every call, which the
// definitions answer without looking the name up again.
QString propiedad(const QString& objeto, const QString& nombre, const gobj::Instancia& inst)
{
    return registro::strLeer(objeto, nombre, inst);
}

} // namespace

// Everything one call of booRealizarPresentacion holds.
struct ClsPresentacion::Run {
    kv::CollectionPtr datos;
    QString tipo;
    bool papel = true;
    bool colectiva = false;
    // The four flags of the run.
    bool fallo = false;
    bool errores = false;
    bool cancelado = false;
    bool sano() const { return !fallo; }
    bool limpio() const { return !fallo && !errores && !cancelado; }

    kv::CollectionPtr colOtros = kv::Collection::create();
    gobj::Instancia otros;
    QString ficDatos, ficParametros, ficErrores, ficMarcas;
    std::int32_t contador = 1;
    std::int32_t ejercicio = 0;
    QString nifIndividual;
    // Options of the dialog.
    QString prev, loc, fec, imp, fin;
    std::int32_t copiasInteresado = 0, copiasAdministracion = 0;
    // Collective runs: the submitter and its group.
    gobj::Instancia presentador;
    std::int32_t grupoPresentador = 0;
    // Declared parties plus rentals of every filer.
    std::int64_t totalTipo2 = 0;
    gpre::frmProgreso* progreso = nullptr;

    // Lets pending window messages run (at most every few tens of milliseconds) and sees a
    // Cancel click.
    bool booCancelar()
    {
        gpre::DejarCorrerMensajes();
        if (progreso && progreso->booCancelarPulsado)
            cancelado = true;
        return cancelado;
    }
    void avanzar(const QString& texto)
    {
        if (progreso)
            progreso->Avanzar(texto);
    }
};

// ---- Selection check ----

bool ClsPresentacion::booValidarSeleccion(kv::CollectionPtr& p_Datos, QString& p_strTipo, kv::CollectionPtr& p_colErrores)
{
    // The filing library never says; its selections come from the screen.
    return booValidarSeleccion(p_Datos, p_strTipo, p_colErrores, true);
}

bool ClsPresentacion::booValidarSeleccion(
    kv::CollectionPtr& p_Datos, QString& p_strTipo, kv::CollectionPtr& p_colErrores, bool p_booPantalla)
{
    vb::Trap t(QStringLiteral("Validar Seleccion"));
    t.step([&] {
        if (!p_colErrores)
            p_colErrores = kv::Collection::create();
        const auto val = [&](std::int32_t n) { p_colErrores->add(strObtenerMensaje(QStringLiteral("VAL"), n, strIdioma)); };
        const int filas = p_Datos ? p_Datos->count() : 0;
        if (filas == 0) {
            val(3);
            return;
        }
        if (p_strTipo != QLatin1String("I"))
            return;
        if (filas > kMaxDeclaracionesInternet)
            val(4);
        const std::int32_t extra = !p_booPantalla && filas > 1 ? 1 : 0;
        const std::optional<std::int32_t> registros = lngNumTotalReg(*p_Datos);
        // A count that could not be made never lets the limit pass.
        if (!registros)
            val(9400);
        else if (static_cast<std::int64_t>(*registros) + extra > kMaxRegistrosInternet)
            val(filas == 1 ? 11 : 10);
    });
    return t.ok() && p_colErrores && p_colErrores->count() == 0;
}

// ---- The run ----

bool ClsPresentacion::booRealizarPresentacion(
    kv::CollectionPtr& p_Datos, QString& p_strTipo, bool& p_booRefresh, gpre::clsGesPresentacion& p_Presentacion)
{
    vb::Trap t(QStringLiteral("Realizar Presentacion"));
    gpre::clsGesPresentacion& g = p_Presentacion;
    booFaltaPresentador = false;

    // 1. Without a submitter nothing can be filed: the screen closes once its handler is done and
    // the host opens the submitter window.
    if (!booExistePresentador()) {
        platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 31, strIdioma), platform::vbInformation,
            strTituloAdministracion());
        booFaltaPresentador = true;
        if (g.frmSeleccion)
            QMetaObject::invokeMethod(g.frmSeleccion.data(), "close", Qt::QueuedConnection);
        return false;
    }

    Run r;
    r.datos = p_Datos ? p_Datos : kv::Collection::create();
    r.tipo = p_strTipo;
    r.papel = p_strTipo == QLatin1String("P");

    // 2. The four run files.
    t.step([&] {
        eg41::clsFicheroTemporal temporal;
        QString* ficheros[] = { &r.ficDatos, &r.ficParametros, &r.ficErrores, &r.ficMarcas };
        for (QString* f : ficheros) {
            *f = temporal.strCrear(std::nullopt, QStringLiteral("ZEL"), std::int16_t(0));
            if (f->isEmpty())
                throw vb::Error(vb::errIo, QStringLiteral("No se pudo crear un fichero temporal"));
        }
    });
    if (t.failed())
        r.fallo = true;

    // 3. Individual or collective run.
    t.step([&] {
        r.colectiva = r.datos->count() != 1;
        if (r.datos->count() > 0) {
            const kv::CollectionPtr primera = r.datos->collection(1);
            if (!r.colectiva)
                r.nifIndividual = primera->text(QStringLiteral("NIF"));
            r.ejercicio = static_cast<std::int32_t>(vb::Val(primera->text(QStringLiteral("EJERCICIO"))));
        }
    });
    if (t.failed())
        r.fallo = true;

    // 4-5. The options.
    if (r.sano()) {
        const bool aceptado = t.step([&] {
            gpre::F_IMPRESORA& d = *g.frmImpresora;
            d.booHabilPrevisualizacion = false;
            d.strIdioma = strIdioma;
            d.booImpresion = r.papel;
            QDir().mkpath(kun::strComponerRuta(carpetaDatos(), QStringLiteral("OrvaNet")));
            QString nif = r.nifIndividual;
            d.strValorParametro(QStringLiteral("FIN"),
                strCalcularNombreFicheroInternet(r.ejercicio, QStringLiteral("00A"), r.datos->count(), kModelo, nif));
            g.MostrarFormularioImpresion();
        });
        if (!aceptado || !g.frmImpresora->booAceptarPulsado) {
            r.fallo = true;
        } else {
            t.step([&] {
                gpre::F_IMPRESORA& d = *g.frmImpresora;
                r.prev = d.strValorParametro(QStringLiteral("PREV"));
                if (d.booImpresion) {
                    r.loc = d.strValorParametro(QStringLiteral("LOC"));
                    r.fec = d.strValorParametro(QStringLiteral("FEC"));
                    r.imp = d.strValorParametro(QStringLiteral("IMP"));
                    r.copiasInteresado = static_cast<std::int32_t>(vb::Val(d.strValorParametro(QStringLiteral("INT"))));
                    r.copiasAdministracion
                        = static_cast<std::int32_t>(vb::Val(d.strValorParametro(QStringLiteral("ADM"))));
                } else {
                    r.fin = d.strValorParametro(QStringLiteral("FIN"));
                    r.imp = d.strValorParametro(QStringLiteral("IMP"));
                }
            });
            if (t.failed())
                r.fallo = true;
        }
    }

    // 6. The filing variables.
    if (r.sano()) {
        t.step([&] {
            r.otros = kv::Collection::create();
            if (!gobjGestorObjetos->booCrearObjeto(kOtros, r.otros))
                throw vb::Error(vb::errObjectNotSet);
            r.colOtros->add(r.otros, kOtros);
            QString dia, mes, ano;
            if (r.papel) {
                // The date of signature as day, month name and year.
                const QStringList partes = r.fec.split(QLatin1Char('/'));
                const bool legible = partes.size() == 3 && partes.at(2).trimmed().size() == 4
                    && vb::Val(partes.at(0)) >= 1 && vb::Val(partes.at(0)) <= 31 && vb::Val(partes.at(1)) >= 1
                    && vb::Val(partes.at(1)) <= 12;
                // A date the forms cannot carry stops the run before anything is filed or stamped.
                if (!legible)
                    throw vb::Error(vb::errInvalidCall,
                        (strIdioma == QLatin1String("E") ? QStringLiteral("Sinaduraren data oker dago: '")
                                                          : QStringLiteral("Fecha de firma incorrecta: '"))
                            + r.fec + QLatin1Char('\''));
                {
                    dia = QString::number(static_cast<std::int32_t>(vb::Val(partes.at(0))));
                    const int numeroMes = static_cast<int>(vb::Val(partes.at(1)));
                    const kv::CollectionPtr meses = gcolListas->collection(QStringLiteral("MESES"));
                    const kv::CollectionPtr filaMes = meses->collection(numeroMes);
                    mes = filaMes->text(strIdioma == QLatin1String("C") ? QStringLiteral("DES_CAS")
                                                                         : QStringLiteral("DES_EUS"));
                    ano = QStringLiteral("%1").arg(static_cast<int>(vb::Val(partes.at(2))), 4, 10, QLatin1Char('0'));
                }
            }
            const auto asignar = [&](const char* p, const kv::Variant& v) {
                registro::Asignar(kOtros, QString::fromLatin1(p), v, r.otros);
            };
            asignar("MODELO", kModelo);
            asignar("EJERCICIO", r.ejercicio);
            asignar("LOCALIDAD", r.papel ? r.loc : QString());
            asignar("FECHA_DIA", dia);
            asignar("FECHA_MES", mes);
            asignar("FECHA_ANO", ano);
            asignar("IDIOMA", strIdioma);
            asignar("MONEDA", QStringLiteral("E"));
            asignar("EJ_DEVENGO", r.ejercicio);
            asignar("TIPO_REG_0", QStringLiteral("0"));
            asignar("TIPO_REG_1", QStringLiteral("1"));
            asignar("TIPO_REG_2", QStringLiteral("2"));
            asignar("TIPO_REG_6", QStringLiteral("6"));
            asignar("TIPO_REG_8", QStringLiteral("8"));
            asignar("TIPO_REG_3", QStringLiteral("2"));
        });
        if (t.failed())
            r.fallo = true;
    }

    // 7-11. Validation and records. Their reads share one read transaction of the work database
    // (locked once, not per statement); a mark written on the way ends it for the write.
    if (r.sano()) {
        t.step([&] {
            const dao::ReadPhase lectura(gobjBDEscritura ? gobjBDEscritura->Dtb() : nullptr);
            Presentar(r, g);
        });
        if (t.failed())
            r.fallo = true;
    }

    // 12. Errors found: the tree shows them all; nothing is handed off. The error marks written
    // meanwhile are in the tables: the list reloads, so that its error column shows them.
    if (!r.fallo && !r.cancelado && r.errores) {
        t.step([&] { g.objArbolErrores->MostrarVentana(g.objGestorMensajes.get(), true); });
        p_booRefresh = true;
    }

    // 13. The parameter file, the marks file and the print module.
    bool ficherosEscritos = false;
    if (r.limpio()) {
        if (!booEscribirParametros(r))
            r.fallo = true;
        else
            ficherosEscritos = true;
        if (r.limpio()) {
            t.step([&] {
                (void)gimp::clsGestorMarImpPA().booGenerarFicheroMarcas(
                    gobjBDEscritura->Dtb(), r.ficMarcas, r.ficParametros);
            });
            const QString modulo = strModuloImpresion.isEmpty()
                ? strModuloPorDefecto(platform::folder(platform::Folder::Program))
                : strModuloImpresion;
            bool ejecutado = false;
            t.step([&] { ejecutado = g.booLlamarModuloImpresion(modulo, { r.ficParametros }); });
            if (!ejecutado) {
                r.fallo = true;
                // The user learns why nothing was filed: the module's error file when it wrote
                // one, else that the program did not start or did not end properly.
                if (QFileInfo(r.ficErrores).size() > 0)
                    t.step([&] { g.booMostrarFichero(r.ficErrores); });
                else
                    platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 9250, strIdioma) + QStringLiteral("\n")
                            + modulo,
                        platform::vbExclamation, strTituloAdministracion());
            }
        }
    }

    // 14. The print module's verdict, then the stamps.
    if (r.limpio()) {
        bool grave = true;
        t.step([&] { grave = booHayErrorGrave(gobjBDLectura->Dtb(), r.ficErrores); });
        if (grave) {
            // A file that could not be read has had its own box.
            if (QFileInfo(r.ficErrores).size() > 0)
                t.step([&] { g.booMostrarFichero(r.ficErrores); });
            r.fallo = true;
        } else if (!r.papel && (r.fin.isEmpty() || QFileInfo(r.fin).size() <= 0)) {
            // The online filing file must be there for an electronic filing to count.
            platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 9400, strIdioma) + QStringLiteral("\n") + r.fin,
                platform::vbInformation, strTituloAdministracion());
            r.fallo = true;
        } else {
            p_booRefresh = true;
            bool sellados = true;
            t.step([&] {
                // Every filer of the run is stamped, or none: the first stamp that fails (it shows
                // its storage error) rolls the others back.
                dao::Transaction transaccion(*gobjBDEscritura->Dtb());
                for (const kv::Variant& v : *r.datos) {
                    if (!booActualizarTabla(*v.toObjectAs<kv::Collection>(), r.tipo)) {
                        sellados = false;
                        return;
                    }
                }
                transaccion.commit();
            });
            if (t.failed() || !sellados)
                r.fallo = true;
        }
    }

    // 15. The run's files in the program folder, whatever the module did; a run stopped before it
    // wrote them (validation, options, a failure) leaves the last run's copies as they were.
    const QPair<QString, const char*> copias[] = { { r.ficDatos, "ZELDAT.TXT" }, { r.ficErrores, "ZELERR.TXT" },
        { r.ficParametros, "ZELPAR.TXT" }, { r.ficMarcas, "ZELMAR.TXT" } };
    for (const auto& [origen, nombre] : copias) {
        if (origen.isEmpty())
            continue;
        if (ficherosEscritos)
            CopiarFicheroResultado(origen, kun::strComponerRuta(carpetaDatos(), QString::fromLatin1(nombre)));
        else
            QFile::remove(origen);
    }

    // 16.
    t.step([&] { (void)g.booActivarFormularioSeleccion(); });
    // A run that printed (or wrote the online filing file) and stamped ends telling the user what
    // was made and where: the PDF (and that the desktop could not open it, when so), the online
    // filing file and its information sheet, the data file. The module names the data file by the
    // temporary path it was given, deleted by now: the user is shown the copy kept above.
    if (p_booRefresh && !r.fallo && !r.errores && !r.cancelado) {
        QString resumen = strResumenEjecucion(
            gobjBDLectura->Dtb(), kun::strComponerRuta(carpetaDatos(), QStringLiteral("ZELERR.TXT")));
        if (!r.ficDatos.isEmpty())
            resumen.replace(QString(r.ficDatos).replace(QLatin1Char('\\'), QLatin1Char('/')),
                kun::strComponerRuta(carpetaDatos(), QStringLiteral("ZELDAT.TXT")));
        if (!resumen.isEmpty())
            platform::MsgBox(resumen, platform::vbInformation, strTituloAdministracion());
    }
    return !r.fallo && !r.errores && !r.cancelado && t.ok();
}

bool ClsPresentacion::booEscribirParametros(const Run& r)
{
    vb::Trap t(QStringLiteral("Escribir Parametros"));
    bool escrito = true;
    t.step([&] {
        const QString seccion = QStringLiteral("Parametros");
        const QPair<const char*, QString> claves[] = {
            { "FICHERODATOS", r.ficDatos },
            { "FICHEROERRORES", r.ficErrores },
            { "FICHEROINTERNET", r.papel ? QString() : r.fin },
            { "COPIASINTERESADO", r.papel ? QString::number(r.copiasInteresado) : QStringLiteral("0") },
            { "COPIASADMINISTRACION", r.papel ? QString::number(r.copiasAdministracion) : QStringLiteral("0") },
            { "IMPRESORA", r.imp },
            { "ZEL", QStringLiteral("S") },
            { "IDIOMA", strIdioma },
            { "PREVISUALIZAR", r.prev == QLatin1String("X") ? QStringLiteral("X") : QStringLiteral(" ") },
        };
        // The keys in their order, the file read and written once.
        QList<kun::IniFile::Valor> valores;
        for (const auto& [nombre, valor] : claves)
            valores.append({ seccion, QString::fromLatin1(nombre), valor });
        escrito = kun::EscribirINI(r.ficParametros, valores);
        kun::GrabarMarcaOrigenPrograma(r.ficParametros);
    });
    return escrito && t.ok();
}

void ClsPresentacion::Presentar(Run& r, gpre::clsGesPresentacion& g)
{
    vb::Trap t(QStringLiteral("Realizar Presentacion"));
    // 7. A fresh error tree and the progress window.
    g.objArbolErrores->Inicializar();
    g.objArbolErrores->setStrModelo(kModelo);
    r.progreso = g.frmProgreso.get();
    if (r.progreso) {
        r.progreso->lngIncremento = 1;
        r.progreso->setLngTotal(r.datos->count());
        r.progreso->setStrMensaje(QString());
        r.progreso->booHabilitarCancelar = true;
        r.progreso->booCancelarPulsado = false;
    }
    g.MostrarFormularioProgreso();

    // 8. The submitter's records go first, as placeholders of the final totals.
    if (r.colectiva) {
        t.step([&] {
            r.presentador = kv::Collection::create();
            if (!clsPresentador().booBAS_MEM(r.presentador))
                r.fallo = true;
            r.grupoPresentador = r.contador;
            g.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 1, strIdioma) + QStringLiteral(": ")
                    + propiedad(kPresentador, QStringLiteral("NOMBRE"), r.presentador),
                clave(r.contador), QString(), true, kInformativo);
        });
        if (t.failed())
            r.fallo = true;
        if (r.sano() && !booValidarRegistroPresentador(r.presentador, g, r.grupoPresentador, r.errores))
            r.fallo = true;
        ++r.contador;
        if (r.sano() && !r.errores && !booRegistrosPresentador(r, g, false))
            r.fallo = true;
    }

    // 9. Every selected filer, also after a grave error, so that the tree shows every problem.
    for (const kv::Variant& v : *r.datos) {
        PresentarDeclarante(r, g, *v.toObjectAs<kv::Collection>());
        if (r.cancelado)
            break;
    }

    // 10.
    if (r.progreso)
        r.progreso->Descargar();

    // 11. The submitter's records again, now with the totals, over the placeholders.
    if (r.colectiva && !r.fallo && !r.cancelado) {
        t.step([&] {
            registro::Asignar(kOtros, QStringLiteral("TOT_DECLARANTES"), std::int32_t(r.datos->count()), r.otros);
            registro::Asignar(kOtros, QStringLiteral("TOT_DECLARADOS"), std::int32_t(r.totalTipo2), r.otros);
        });
        if (t.failed())
            r.fallo = true;
        if (r.sano() && !booValidarTotalesPresentador(r.otros, g, r.grupoPresentador, r.errores))
            r.fallo = true;
        if (r.sano() && !r.errores && !booRegistrosPresentador(r, g, true))
            r.fallo = true;
    }
}

bool ClsPresentacion::booRegistrosPresentador(Run& r, gpre::clsGesPresentacion& g, bool p_booSobrescribir)
{
    kv::Collection registros;
    registro::ValoresNoAdmitidos noAdmitidos;
    bool ok = clsPresentador().booObtenerRegistros(r.presentador, r.otros, registros, &noAdmitidos);
    if (!booValoresNoAdmitidos(noAdmitidos, kPresentador, r.presentador, g, r.grupoPresentador, r.errores))
        ok = false;
    if (ok && !r.errores && !booGuardarRegistros(registros, r.ficDatos, p_booSobrescribir))
        ok = false;
    return ok;
}

void ClsPresentacion::PresentarDeclarante(Run& r, gpre::clsGesPresentacion& g, const kv::Collection& p_Fila)
{
    vb::Trap t(QStringLiteral("Realizar Presentacion"));
    const auto paso = [&](auto&& cuerpo) {
        if (!t.step(cuerpo))
            r.fallo = true;
    };
    const QString nif = p_Fila.text(QStringLiteral("NIF"));
    auto declarante = kv::Collection::create();
    kv::Collection registrosDeclarante, registrosDeclarados, registrosArrendamientos;
    // The parties' records are laid out for the data file as they are made, in order; the file
    // takes them at the filer's end as before. A record that cannot be laid out then (memory)
    // stays in the list with every later one, for that write to lay out and report.
    LineasRegistro lineasDeclarados;
    bool declaradosEnLista = false;
    const auto disponerDeclarados = [&](qsizetype partes) {
        if (declaradosEnLista)
            return;
        int hechos = 0;
        try {
            for (const kv::Variant& v : registrosDeclarados) {
                const QString& texto = v.toString();
                if (lineasDeclarados.longitudes.isEmpty())
                    lineasDeclarados.reservar((texto.size() + 2) * partes, partes);
                lineasDeclarados.agregar(texto);
                ++hechos;
            }
            registrosDeclarados.clear();
        } catch (...) {
            declaradosEnLista = true;
            for (; hechos > 0; --hechos)
                registrosDeclarados.remove(1);
        }
    };
    std::int32_t numDeclarados = 0, numInmuebles = 0;
    kv::Currency sumaDeclarados, sumaArrendamientos;
    std::int32_t nifsDistintos = 0, nifsErroneos = 0;
    TextosVistos nifsVistos;
    bool tieneArrendamientos = false;
    std::int32_t grupoDeclarados = 0;
    kv::Collection totalesMetalico;

    // 9.1-9.2 The filer, its node, its filing variables and its validation.
    if (r.sano())
        paso([&] { registro::Asignar(kOtros, QStringLiteral("REFERENCIA"), nif, r.otros); });
    const std::int32_t grupoDeclarante = r.contador;
    if (r.sano()) {
        paso([&] {
            if (!clsDeclarante().booBAS_MEM(declarante, nif))
                r.fallo = true;
            g.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 2, strIdioma) + QStringLiteral(": ")
                    + propiedad(kDeclarante, QStringLiteral("NOMBRE"), declarante),
                clave(grupoDeclarante), QString(), true, kInformativo);
        });
        if (!booAsignarNumero(declarante, r.otros) || !booCalcularPersonaContacto(declarante)
            || !booAsignarTipoDeclaracion(declarante, r.otros))
            r.fallo = true;
        if (!booValidarRegistroDeclarante(declarante, g, grupoDeclarante, r.errores))
            r.fallo = true;
    }

    // 9.3
    r.avanzar(propiedad(kDeclarante, QStringLiteral("NOMBRE"), declarante));
    if (r.booCancelar())
        return;

    // 9.4 The filer's parties and rentals, one query each.
    CargaDeclarante carga;
    if (r.sano() && !carga.booLeer(nif))
        r.fallo = true;
    const QList<CargaDeclarante::Declarado>& declarados = carga.Declarados();

    if (declarados.isEmpty()) {
        // 9.5
        if (r.sano()) {
            paso([&] {
                (void)g.objArbolErrores->booAgregarError(clave(grupoDeclarante),
                    strObtenerMensaje(QStringLiteral("PAN"), 41, strIdioma), QString(), QString());
            });
            r.errores = true;
        }
    } else {
        // 9.6
        if (r.progreso) {
            r.progreso->lngIncremento = 1;
            r.progreso->setLngTotal(static_cast<std::int32_t>(declarados.size()));
            r.progreso->setStrProceso(propiedad(kDeclarante, QStringLiteral("NOMBRE"), declarante));
        }
        ++r.contador;
        grupoDeclarados = r.contador;
        nifsVistos.reservar(static_cast<std::size_t>(declarados.size()));
        if (r.sano())
            paso([&] {
                g.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 3, strIdioma),
                    clave(grupoDeclarados), clave(grupoDeclarados - 1), true, kGrupo);
            });
        // The last party's and rental's instances, when nothing else holds them, are loaded again
        // in place: the load fills each with the object's defaults first, as it fills a fresh one.
        gobj::Instancia declarado, arrendamiento;
        for (int i = 0; i < declarados.size(); ++i) {
            if (r.sano()) {
                const CargaDeclarante::Declarado& fila = declarados.at(i);
                if (!declarado || declarado.use_count() != 1)
                    declarado = kv::Collection::create();
                // The party's reads go through the rules' binding when there is one.
                const registro::Lecturas lecturas;
                if (!carga.booDeclarado(i, declarado, declarante))
                    r.fallo = true;
                paso([&] {
                    if (lecturas.strLeer(kDeclarado, propios::kNifRep, declarado) == kPlaceholderNif)
                        AsignarDatosRepresentante(declarado, QStringLiteral("0"), false, false);
                });
                ++r.contador;
                const std::int32_t grupoDeclarado = r.contador;
                // The party's node, once, when a step below needs it.
                const auto nodoDeclarado = [&] {
                    if (!g.objArbolErrores->colErrores->contains(clave(grupoDeclarado)))
                        g.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 4, strIdioma)
                                + QStringLiteral(": ") + lecturas.strLeer(kDeclarado, propios::kNombre, declarado),
                            clave(grupoDeclarado), clave(grupoDeclarados), true, kInformativo);
                };
                if (r.sano()) {
                    if (!booAsignarTipoOperacion(declarado, r.otros))
                        r.fallo = true;
                    static registro::AsignacionPreparada hoja(kOtros, QStringLiteral("TIPO_HOJA_2"));
                    paso([&] { hoja.Asignar(QStringLiteral("D"), r.otros); });
                }
                r.avanzar(lecturas.strLeer(kDeclarado, propios::kNombre, declarado));
                if (r.booCancelar())
                    return;

                bool errorNif = false;
                bool erroresAgregados = false;
                if (r.sano()) {
                    if (!booValidarRegistroDeclarado(declarado, declarante, g, grupoDeclarado, grupoDeclarados,
                            errorNif, erroresAgregados, &carga)) {
                        r.fallo = true;
                        r.errores = true;
                    }
                    if (erroresAgregados)
                        r.errores = true;
                }
                if (!booAgregarImporteMetalicoDeclarado(declarado, totalesMetalico))
                    r.fallo = true;
                if (nifsVistos.insertar(vb::UCase(vb::Trim(fila.strNif)))) {
                    ++nifsDistintos;
                    if (errorNif)
                        ++nifsErroneos;
                }
                if (r.sano()) {
                    AcumularTotales(declarado, kDeclarado, QStringLiteral("IMPORTE_OPER"), sumaDeclarados);
                    if (!r.errores) {
                        registro::ValoresNoAdmitidos noAdmitidos;
                        if (!clsDeclarado().booObtenerRegistros(
                                declarante, declarado, r.otros, registrosDeclarados, &noAdmitidos))
                            r.fallo = true;
                        if (!noAdmitidos.isEmpty()) {
                            erroresAgregados = true;
                            if (!booValoresNoAdmitidos(
                                    noAdmitidos, kDeclarado, declarado, g, grupoDeclarado, r.errores, nodoDeclarado))
                                r.fallo = true;
                        }
                    }
                    disponerDeclarados(declarados.size());
                }
                numDeclarados = static_cast<std::int32_t>(declarados.size());
                const QList<std::int32_t> arrendamientos
                    = r.sano() ? carga.Arrendamientos(fila.lngCodOper) : QList<std::int32_t>();
                kv::Currency sumaParte;
                if (arrendamientos.isEmpty()) {
                    const QString claveOper = vb::UCase(lecturas.strLeer(kDeclarado, propios::kClaveOper, declarado));
                    const QString tipoOper = vb::UCase(lecturas.strLeer(kDeclarado, propios::kTipoOper, declarado));
                    const std::int32_t devengo = lecturas.lngLeer(kDeclarado, propios::kEjDevengo, declarado);
                    if (claveOper == QLatin1String("B") && tipoOper == QLatin1String("A")
                        && (devengo == 2010 || devengo == 0) && r.sano()) {
                        paso([&] {
                            nodoDeclarado();
                            (void)g.objArbolErrores->booAgregarError(clave(grupoDeclarado),
                                strObtenerMensaje(QStringLiteral("PAN"), 40, strIdioma), QString(), QString());
                        });
                        r.errores = true;
                        erroresAgregados = true;
                    }
                } else {
                    tieneArrendamientos = true;
                    if (r.sano() && !erroresAgregados && !errorNif)
                        paso(nodoDeclarado);
                    ++r.contador;
                    const std::int32_t grupoArrendamientos = r.contador;
                    if (r.sano())
                        paso([&] {
                            g.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 5, strIdioma),
                                clave(grupoArrendamientos), clave(grupoArrendamientos - 1), true, kGrupo);
                        });
                    for (const std::int32_t codArren : arrendamientos) {
                        if (!r.sano())
                            continue;
                        if (!arrendamiento || arrendamiento.use_count() != 1)
                            arrendamiento = kv::Collection::create();
                        if (!carga.booArrendamiento(fila.lngCodOper, codArren, arrendamiento, declarante, declarado))
                            r.fallo = true;
                        ++r.contador;
                        const std::int32_t grupoArrendamiento = r.contador;
                        if (r.sano())
                            paso([&] {
                                registro::Asignar(kOtros, QStringLiteral("TIPO_HOJA_3"), QStringLiteral("I"), r.otros);
                            });
                        r.avanzar(propiedad(kArrendamiento, QStringLiteral("REFERENCIA_CAT"), arrendamiento));
                        if (r.booCancelar())
                            return;
                        if (r.sano()
                            && !booValidarRegistroArrendamiento(
                                arrendamiento, declarado, g, grupoArrendamiento, grupoArrendamientos, r.errores))
                            r.fallo = true;
                        if (r.sano())
                            AcumularTotales(arrendamiento, kArrendamiento, QStringLiteral("IMPORTE_OPER"), sumaArrendamientos);
                        AcumularTotales(arrendamiento, kArrendamiento, QStringLiteral("IMPORTE_OPER"), sumaParte);
                        if (r.sano() && !r.errores) {
                            registro::ValoresNoAdmitidos noAdmitidos;
                            if (!clsArrendamiento().booObtenerRegistros(
                                    declarante, declarado, arrendamiento, r.otros, registrosArrendamientos, &noAdmitidos))
                                r.fallo = true;
                            const auto nodoArrendamiento = [&] {
                                if (!g.objArbolErrores->colErrores->contains(clave(grupoArrendamiento)))
                                    g.objArbolErrores->AgregarGrupo(strObtenerMensaje(QStringLiteral("GRP"), 6, strIdioma)
                                            + QStringLiteral(": ")
                                            + propiedad(kArrendamiento, QStringLiteral("REFERENCIA_CAT"), arrendamiento),
                                        clave(grupoArrendamiento), clave(grupoArrendamientos), true, kInformativo);
                            };
                            if (!booValoresNoAdmitidos(noAdmitidos, kArrendamiento, arrendamiento, g, grupoArrendamiento,
                                    r.errores, nodoArrendamiento))
                                r.fallo = true;
                        }
                    }
                    numInmuebles += static_cast<std::int32_t>(arrendamientos.size());
                    // The rentals must add up to the operation.
                    if (registro::curLeer(kDeclarado, QStringLiteral("IMPORTE_OPER"), declarado) != sumaParte && r.sano()) {
                        paso([&] {
                            nodoDeclarado();
                            (void)g.objArbolErrores->booAgregarError(clave(grupoDeclarado),
                                strObtenerMensaje(QStringLiteral("PAN"), 44, strIdioma), QString(), QString());
                        });
                        r.errores = true;
                    }
                }
            }
            if (r.booCancelar())
                return;
        }
    }

    // 9.7 The filer's totals and cash totals.
    r.totalTipo2 += numDeclarados + numInmuebles;
    if (r.sano()) {
        paso([&] {
            registro::Asignar(kOtros, QStringLiteral("NUM_DECLARADOS"), numDeclarados, r.otros);
            registro::Asignar(kOtros, QStringLiteral("NUM_INMUEBLES"), numInmuebles, r.otros);
            registro::Asignar(kOtros, QStringLiteral("IMP_OPER_DEC"), sumaDeclarados, r.otros);
            registro::Asignar(kOtros, QStringLiteral("IMP_OPER_ARREN"), sumaArrendamientos, r.otros);
        });
        if (r.sano() && !booValidarTotalesDeclarante(r.otros, g, grupoDeclarante, tieneArrendamientos, r.errores))
            r.fallo = true;
        if (r.sano() && !booValidarImportesDeOperacion(totalesMetalico, g, grupoDeclarados, r.errores))
            r.fallo = true;
    }

    // 9.8 More than one invalid tax id in ten stops the filing.
    if (r.sano() && static_cast<std::int64_t>(nifsErroneos) * 100 > static_cast<std::int64_t>(nifsDistintos) * 10) {
        paso([&] {
            (void)g.objArbolErrores->booAgregarError(clave(grupoDeclarante),
                strObtenerMensaje(QStringLiteral("PAN"), 42, strIdioma), QString(), QString());
        });
        r.errores = true;
    }

    // 9.9 The filer's records, its parties' and its rentals', through one opening of the file.
    if (r.sano() && !r.errores) {
        LineasRegistro lineasDeclarante, lineasArrendamientos;
        PiezaRegistros piezas[] = { { lineasDeclarante, registrosDeclarante }, { lineasDeclarados, registrosDeclarados },
            { lineasArrendamientos, registrosArrendamientos } };
        registro::ValoresNoAdmitidos noAdmitidos;
        if (!clsDeclarante().booObtenerRegistros(declarante, r.otros, registrosDeclarante, &noAdmitidos))
            r.fallo = true;
        else if (!booValoresNoAdmitidos(noAdmitidos, kDeclarante, declarante, g, grupoDeclarante, r.errores))
            r.fallo = true;
        else if (!r.errores && !booGuardarRegistros(piezas, r.ficDatos, false))
            r.fallo = true;
    }

    // 9.10
    ++r.contador;
    (void)r.booCancelar();
}

} // namespace tercio
