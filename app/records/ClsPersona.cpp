// The person record over table PERSONAS.
#include "ClsPersona.h"

#include "RegistroComun.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace tercio {

namespace {
// Moves person rows between the database and PERSONA instances in memory, and copies a person's
// data into another object's instance. The class keeps no state: everything goes through the
// global object, SQL and write managers, and the results stay in the caller's collections. Loading
// starts from a new instance, gives it the tax identifier and then runs the read connection;
// storing generates one statement from the record and executes it. Each public method runs its
// risky steps in a trap, so a run-time error comes back as false or as a copy not made.
const QString kObjeto = QStringLiteral("PERSONA");
} // namespace

bool ClsPersona::booNUEVO(const gobj::Instancia& p_Datos)
{
    vb::Trap t(QStringLiteral("Nuevo Persona"));
    t.step([&] {
        p_Datos->clear();
        (void)gobjGestorObjetos->booCrearObjeto(kObjeto, p_Datos);
    });
    return t.ok();
}

bool ClsPersona::booMEM_BAS(const kv::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                            bool p_booImportacion)
{
    vb::Trap t(QStringLiteral("(Persona) MEM->BAS"));
    bool ok = false;
    t.step([&] {
        kv::Collection sql;
        const bool generado = p_booAlta
            ? gobjGestorSQL->booGenerarINSERT(QStringLiteral("DATOS_PERSONA_PRESENTADOR"), *p_Datos, *gobjGestorObjetos, sql)
            : gobjGestorSQL->booGenerarUPDATE(QStringLiteral("DATOS_PERSONA_PRESENTADOR"), *p_Datos, *gobjGestorObjetos, sql);
        // Leaving here keeps ok false, so a record that yields no statement is reported as not
        // stored.
        if (!generado || sql.isEmpty())
            return;
        // The last argument stops the storage from showing its own box for a duplicate key, which
        // is reported just below with message CLS 3.
        ok = gobjBDEscritura->booEjecutarSQL(sql.text(1), !p_booImportacion, false);
        if (!ok && !p_booImportacion && gobjBDEscritura->booClaveDuplicada())
            platform::MsgBox(strObtenerMensaje(QStringLiteral("CLS"), 3, p_strIdioma), platform::vbInformation,
                             strTituloAdministracion());
    });
    return ok && t.ok();
}

bool ClsPersona::booBAS_MEM(const gobj::Instancia& p_Datos, const QString& p_strNif)
{
    vb::Trap t(QStringLiteral("(Persona) BAS->MEM"));
    kv::Collection envoltorio;
    t.step([&] {
        (void)booNUEVO(p_Datos);
        // The statement generators look instances up by object name inside a record collection, so
        // the lone instance is wrapped under its name.
        envoltorio.add(p_Datos, kObjeto);
        // The identifier enters the read only through this property, so it has to be set before
        // the connection is run.
        registro::Asignar(kObjeto, QStringLiteral("NIF"), kv::Variant(p_strNif), p_Datos);
    });
    bool encontrado = false;
    // After a failed preparation no read is made, as the instance may lack its identifier.
    if (t.ok())
        t.step([&] { encontrado = booRecuperarDatosConexion(QStringLiteral("DATOS_PERSONA"), envoltorio,
                                                            *gobjGestorSQL, *gobjGestorObjetos); });
    return encontrado && t.ok();
}

// Both sides are trimmed and upper-cased, so " nif " matches "NIF". An element that cannot become
// text shows its error and the search goes on with the next.
bool ClsPersona::booExisteEnLista(const QString& p_strTexto, const kv::Collection& p_Lista)
{
    const QString buscado = vb::UCase(vb::Trim(p_strTexto));
    for (const kv::Variant& v : p_Lista) {
        try {
            if (vb::UCase(vb::Trim(vb::CStr(v))) == buscado)
                return true;
        } catch (const vb::Error& e) {
            platform::MsgBox(e.description(), platform::vbOKOnly);
        }
    }
    return false;
}

void ClsPersona::TraspasarDatosPersonales(const gobj::Instancia& p_colPersona, const kv::Collection& p_colDatosPantalla,
                                          const QString& p_strObjeto)
{
    vb::Trap t(QStringLiteral("Traspasar Datos Personales"));
    auto destino = kv::Collection::create();
    auto origen = kv::Collection::create();
    gobj::Instancia instancia;
    t.step([&] {
        gobjGestorObjetos->ObtenerListaPropiedades(p_strObjeto, destino);
        gobjGestorObjetos->ObtenerListaPropiedades(kObjeto, origen);
        instancia = registro::Instancia(p_colDatosPantalla, p_strObjeto);
    });
    if (t.failed())
        return;
    const bool declarado = p_strObjeto == QLatin1String("DECLARADO");
    // The source list is used up from the front; removing the name before any test lets the loop
    // advance even when the property is skipped.
    while (!origen->isEmpty()) {
        const QString propiedad = origen->text(1);
        origen->remove(1);
        // A property the target lacks is skipped whole, so the derived province/country fields are
        // filled only from source properties that the target has too.
        if (!booExisteEnLista(propiedad, *destino))
            continue;
        t.step([&] {
            const QString tipo = gobjGestorObjetos->strTipoDato(kObjeto, propiedad);
            if (tipo == QLatin1String("TEXTO")) {
                const QString valor = registro::strLeer(kObjeto, propiedad, p_colPersona);
                if (declarado) {
                    const QString p = vb::UCase(vb::Trim(propiedad));
                    // PAIS_COD and PROVINCIA_COD both write PROVINCIA_PAIS_COD, and the later one
                    // in the list wins. Skipping blank and "0" keeps an absent country from
                    // replacing the province's code. Country "011" goes to the formatter as
                    // "99011".
                    if (p == QLatin1String("PAIS_COD") && !vb::Trim(valor).isEmpty() && valor != QLatin1String("0"))
                        registro::Asignar(p_strObjeto, QStringLiteral("PROVINCIA_PAIS_COD"),
                                          strFormatearCodigoProvinciaPais(QStringLiteral("99") + valor), instancia);
                    // The same rule for the name: a blank PROVINCIA or PAIS leaves what the other
                    // one wrote.
                    if ((p == QLatin1String("PROVINCIA") || p == QLatin1String("PAIS")) && !vb::Trim(valor).isEmpty())
                        registro::Asignar(p_strObjeto, QStringLiteral("PROVINCIA_PAIS"), valor, instancia);
                }
                registro::Asignar(p_strObjeto, propiedad, valor, instancia);
            } else if (tipo == QLatin1String("ENTERO")) {
                const std::int32_t valor = registro::lngLeer(kObjeto, propiedad, p_colPersona);
                // A province code of 0 counts as none here, though the property itself is still
                // copied below; 28 goes to the formatter as "28".
                if (declarado && vb::UCase(vb::Trim(propiedad)) == QLatin1String("PROVINCIA_COD") && valor != 0)
                    registro::Asignar(p_strObjeto, QStringLiteral("PROVINCIA_PAIS_COD"),
                                      strFormatearCodigoProvinciaPais(QString::number(valor)), instancia);
                registro::Asignar(p_strObjeto, propiedad, valor, instancia);
            } else {
                // Properties of other types are not copied; the box shows the type's name.
                platform::MsgBox(tipo, platform::vbOKOnly);
            }
        });
    }
}

} // namespace tercio
