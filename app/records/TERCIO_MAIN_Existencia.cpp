// Existence checks of the submitter and the filers, the submitter window under its record lock,
// and the grave errors of an error list as plain texts.
#include "TERCIO_MAIN.h"

#include "DaoLiterals.h"
#include "clsPresentador.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>

namespace tercio {

// Answers from the write database whether a submitter or a given filer is stored, opens the
// submitter window, and turns an error list into collections of plain texts. Each function runs
// its steps under its own vb::Trap, and those that return a value fold a trapped error into false
// or -1, so a caller can't tell "not there" from "could not be read". The text conversion consumes
// the list it is given: it asks for the first grave error, finds that entry's position with
// intClaveError, and removes it before asking again.
bool booExistePresentador()
{
    bool existe = false;
    vb::Trap t(QStringLiteral("Existe Presentador"));
    t.step([&] {
        kv::Collection filas;
        if (!gobjBDEscritura->booRecuperarDatosSQL(QStringLiteral("SELECT NIF FROM PRESENTADOR"), filas))
            return;
        // Only the first row is looked at, and collections count from 1. A row alone isn't enough:
        // one row with an empty NIF still means no submitter. The order of the tests keeps
        // collection(1) and text(1) from being read when there is nothing in them.
        existe = filas.count() > 0 && filas.collection(1)->count() > 0 && !filas.collection(1)->text(1).isEmpty();
    });
    return existe && t.ok();
}

bool booExisteDeclarante(const QString& p_strNif)
{
    bool existe = false;
    vb::Trap t(QStringLiteral("Existe Declarante"));
    t.step([&] {
        kv::Collection filas;
        const QString sql
            = QStringLiteral("SELECT NIF FROM DECLARANTE") + QStringLiteral(" WHERE NIF = ") + dao::quoteText(p_strNif);
        // The WHERE clause has already matched the identifier, so a single row is proof enough and
        // its content isn't read. A query that answers false leaves the result at false.
        if (gobjBDEscritura->booRecuperarDatosSQL(sql, filas))
            existe = filas.count() > 0;
    });
    return existe && t.ok();
}

void MostrarDatosPresentador(const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("Datos Presentador"));
    auto instancia = kv::Collection::create();
    clsPresentador presentador;
    // With no stored submitter the instance keeps its defaults.
    t.step([&] { (void)presentador.booBAS_MEM(instancia); });
    QString nif;
    t.step([&] {
        kv::Variant v { QString() };
        gobjGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF"), v, instancia);
        nif = v.isString() ? v.toString() : QString();
    });
    // Starts as true so that a blank NIF, which leaves nothing to lock, goes straight on to the
    // window.
    bool bloqueado = true;
    if (!vb::Trim(nif).isEmpty()) {
        t.step([&] {
            if (!gobjGestorRed)
                throw vb::Error(vb::errObjectNotSet);
            bloqueado = gobjGestorRed->booBloquear(QStringLiteral("PRESENTADOR"), nif);
        });
        if (!bloqueado) {
            platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 64, p_strIdioma), platform::vbInformation,
                strTituloAdministracion());
            return;
        }
    }
    t.step([&] {
        if (!gfnMostrarF_PRESENTADOR)
            throw vb::Error(vb::errObjectNotSet);
        auto datos = kv::Collection::create();
        datos->add(instancia, QStringLiteral("PRESENTADOR"));
        gfnMostrarF_PRESENTADOR(p_strIdioma, datos);
        QCoreApplication::processEvents();
    });
}

// Gives the 1-based position of the first entry with this object, field and code, or -1 when none
// matches or an error was trapped. Entries of another type or without a field are passed over.
std::int16_t intClaveError(const gerr::clsListaErrores& p_objListaErrores, const QString& p_strObjeto,
    const QString& p_strCampo, std::int32_t p_lngCodigo)
{
    std::int16_t posicion = -1;
    vb::Trap t(QStringLiteral("Clave Error"));
    t.step([&] {
        const kv::CollectionPtr& errores = p_objListaErrores.colErrores();
        for (int i = 1; i <= errores->count(); ++i) {
            const auto e = errores->item(i).toObjectAs<gerr::clsRegError>();
            if (e && e->strObjeto == p_strObjeto && e->objCampo && e->objCampo->strNombre == p_strCampo
                && e->lngCodigo == p_lngCodigo) {
                posicion = static_cast<std::int16_t>(i);
                return;
            }
        }
    });
    return t.ok() ? posicion : std::int16_t(-1);
}

// Appends to p_colSalida without clearing it. p_Origenes grows in step with it, so the new texts
// and their source errors keep the same order. Grave errors are taken out of the list as they are
// converted; with p_booTodas the rest follow and the list ends up empty.
bool booObtenerColeccion(gerr::clsListaErrores& p_objListaErrores, const QString& p_strIdioma,
    kv::Collection& p_colSalida, QList<gerr::RegErrorPtr>* p_Origenes, bool p_booTodas)
{
    vb::Trap t(QStringLiteral("booObtenerColeccion"));
    const bool eus = p_strIdioma == QLatin1String("E");
    // The texts of one entry: error, field, value, each only when not empty.
    const auto agregar = [&](const gerr::RegErrorPtr& error) {
        // Empty texts are dropped, so a position inside the item doesn't tell which text it holds:
        // with no error definition, a field text and the value "12" give two texts, the field text
        // first.
        QString textoError, textoCampo;
        if (const gerr::DefErrorPtr def = gobjGestorErrores->objDefError(error->lngCodigo))
            textoError = eus ? def->strDesEus() : def->strDesCas();
        QString objeto = error->strObjeto;
        QString campo = error->objCampo->strNombre;
        if (const gerr::DefCampoPtr defCampo = gobjGestorErrores->objDefCampo(objeto, campo))
            textoCampo = eus ? defCampo->strDesEus : defCampo->strDesCas;
        const QString valor = error->objCampo->strValor;
        auto item = kv::Collection::create();
        for (const QString& s : { textoError, textoCampo, valor })
            if (!s.isEmpty())
                item->add(s);
        p_colSalida.add(item);
        if (p_Origenes)
            p_Origenes->append(error);
    };
    // One pass per grave error still in the list: warnings and notices are left where they are
    // (the first grave error of a list without any would be a box of its own each pass).
    bool seguir = true;
    // Testing the trap here matters: an entry whose step failed is still in the list and would
    // come back on each pass.
    while (seguir && t.ok()) {
        t.step([&] {
            if (!p_objListaErrores.booHayErroresGraves()) {
                seguir = false;
                return;
            }
            const gerr::RegErrorPtr error = p_objListaErrores.objPrimerError();
            if (!error) {
                seguir = false;
                return;
            }
            agregar(error);
            const std::int16_t posicion
                = intClaveError(p_objListaErrores, error->strObjeto, error->objCampo->strNombre, error->lngCodigo);
            // Without a position nothing can be removed, and the next pass would get the same
            // error again without end; the throw stops the loop.
            if (posicion < 1)
                throw vb::Error(vb::errSubscript);
            p_objListaErrores.colErrores()->remove(posicion);
        });
    }
    if (p_booTodas && t.ok())
        t.step([&] {
            const kv::CollectionPtr& resto = p_objListaErrores.colErrores();
            // Item 1 is removed even when it isn't a clsRegError, so the count falls on each turn
            // and the loop ends.
            while (resto->count() > 0) {
                if (const auto error = resto->item(1).toObjectAs<gerr::clsRegError>())
                    agregar(error);
                resto->remove(1);
            }
        });
    return t.ok();
}

} // namespace tercio
