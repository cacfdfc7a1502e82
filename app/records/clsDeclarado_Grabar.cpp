// clsDeclarado: storing a declared party (representative code, operation number, internal
// identifier, person and operation rows, province or country of its other rows).
#include "clsDeclarado.h"

#include "RegistroComun.h"
#include "clsDeclarado_Comun.h"

#include "DaoLiterals.h"
#include "KUN_STR.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <optional>

namespace tercio {

using namespace declarado;

namespace {

// The highest operation number stored, of which a new party takes the next.
const QString kMaximoOperacion = QStringLiteral("SELECT MAX(COD_OPER) FROM DECLARADO");

// The province or country a saved party gives its rows: the code (empty for none or zero), the
// name, and for the person row whether it is a province and the code it stores.
struct ProvinciaPais {
    QString codigo;
    QString nombre;
    bool provincia = true;
    QString valor;
};

ProvinciaPais LeerProvinciaPais(const registro::Lecturas& lecturas, const gobj::Instancia& declarado)
{
    ProvinciaPais p;
    p.codigo = lecturas.strLeer(kDeclarado, propios::kProvinciaPaisCod, declarado);
    p.nombre = lecturas.strLeer(kDeclarado, propios::kProvinciaPais, declarado);
    // The usual form, a province's two digits: its number, 00 none, as the general reading below
    // gives them (99, a country without its code, goes there).
    const auto digito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (p.codigo.size() == 2 && digito(p.codigo[0]) && digito(p.codigo[1]) && p.codigo != QLatin1String("99")) {
        const int numero = (p.codigo[0].unicode() - u'0') * 10 + (p.codigo[1].unicode() - u'0');
        if (numero == 0)
            p.codigo.clear();
        p.valor = QString::number(numero);
        return p;
    }
    const QString recortado = vb::Trim(p.codigo);
    if (recortado.isEmpty() || (kun::booTodoDigitos(recortado) && vb::Val(recortado) == 0))
        p.codigo.clear();
    p.provincia = vb::Left(p.codigo, 2) != QLatin1String("99");
    p.valor = p.provincia ? QString::number(vb::CLng(vb::Val(vb::Left(p.codigo, 2)))) : vb::Trim(vb::Mid(p.codigo, 3, 3));
    return p;
}

// The party's province or country on its other rows: this filer's rows of the same party and
// code for a represented party; otherwise the person row (at filaPersona when this save inserted
// it) and the party's rows of every filer. What the save's INSERTs already wrote (see
// booPlegarProvinciaPais) is not written again.
void AlinearProvinciaPais(const ProvinciaPais& p, const QString& nifDec, const QString& nif, const QString& codRep,
    std::optional<qint64> filaPersona, bool personaEscrita, bool declaradoEscrito)
{
    if (vb::Trim(codRep) > QLatin1String("0")) {
        ActualizarDeclarado(nifDec, nif, codRep, p.codigo, p.nombre);
        return;
    }
    if (!personaEscrita)
        ActualizarPersona(nif, p.valor, p.nombre, p.provincia, filaPersona);
    if (!declaradoEscrito)
        ActualizarDeclarado(QString(), nif, codRep, p.codigo, p.nombre);
}

// Puts the province or country of a party in its own right into the save's INSERTs of the person
// row (sql 1) and the operation row (sql 2), where the UPDATEs that follow them would write it:
// false, with nothing changed, when they would not write exactly those rows with those values.
// The person UPDATE writes the row the person INSERT stores, when that INSERT stores one: the
// row at its rowid, of the same tax id. The operation UPDATE writes every row of the tax id and
// code: when the person INSERT stored a row, no operation row of the tax id was stored before
// (the key compares without regard to case, and foreign keys, which every connection of the
// storage enforces, keep an operation row from being without its person), so that the one
// written is the operation INSERT's, when it stores the same tax id and code.
bool booPlegarProvinciaPais(registro::Sentencias& sql, const ProvinciaPais& p, const QString& nif, const QString& codRep)
{
    if (!registro::booSentenciasEnlazadas() || sql.count() < 2 || vb::Trim(codRep) > QLatin1String("0")
        || !gobjBDEscritura || !gobjBDEscritura->Dtb() || !gobjBDEscritura->Dtb()->foreignKeysEnforced())
        return false;
    gsql::SentenciaEnlazada* persona = sql.enlazada(1);
    gsql::SentenciaEnlazada* operacion = sql.enlazada(2);
    if (!persona || !operacion)
        return false;
    const auto texto = [](const gsql::SentenciaEnlazada& s, int i, const QString& t) {
        return i >= 0 && s.valores[static_cast<std::size_t>(i)].kind == dao::BoundValue::Kind::Text
            && s.valores[static_cast<std::size_t>(i)].text == t;
    };
    // Each column bound as a plain value, never through "CAST(? AS REAL)". Their places are found
    // once for the columns of a table as loaded (held, so that their address names no other).
    struct Lugares {
        std::shared_ptr<const std::vector<QString>> columnas;
        std::vector<int> donde;
    };
    const auto lugares = [](const gsql::SentenciaEnlazada& s, std::initializer_list<const char16_t*> columnas,
                             Lugares& sabidos) -> const std::vector<int>* {
        if (!s.columnas)
            return nullptr;
        if (sabidos.columnas != s.columnas) {
            sabidos = Lugares { s.columnas, {} };
            for (const char16_t* c : columnas)
                sabidos.donde.push_back(s.intValorDe(QStringView(c)));
        }
        for (const int i : sabidos.donde)
            if (i < 0 || static_cast<std::size_t>(i) >= s.valores.size() || ((s.fracciones >> i) & 1))
                return nullptr;
        return &sabidos.donde;
    };
    static thread_local Lugares sabidosPersona;
    static thread_local Lugares sabidosOperacion;
    const std::vector<int>* enPersona
        = lugares(*persona, { u"NIF", u"PRO_COD", u"PRO_DES", u"PAIS_COD", u"PAIS_DES" }, sabidosPersona);
    const std::vector<int>* enOperacion
        = lugares(*operacion, { u"NIF", u"COD_REP", u"PROVINCIA_PAIS_COD", u"PROVINCIA_PAIS" }, sabidosOperacion);
    if (!enPersona || !enOperacion || !texto(*persona, (*enPersona)[0], nif) || !texto(*operacion, (*enOperacion)[0], nif)
        || !texto(*operacion, (*enOperacion)[1], codRep))
        return false;
    const std::array<dao::BoundValue, 4> dePersona = ValoresProvinciaPaisPersona(p.valor, p.nombre, p.provincia);
    const std::array<dao::BoundValue, 2> deOperacion = ValoresProvinciaPaisDeclarado(p.codigo, p.nombre);
    for (std::size_t i = 0; i < dePersona.size(); ++i)
        persona->valores[static_cast<std::size_t>((*enPersona)[i + 1])] = dePersona[i];
    for (std::size_t i = 0; i < deOperacion.size(); ++i)
        operacion->valores[static_cast<std::size_t>((*enOperacion)[i + 2])] = deOperacion[i];
    return true;
}

// Nothing was stored: the party gets back the number, identifier and code it came with, so that
// saving it again numbers it afresh.
void Restaurar(const gobj::Instancia& declarado, std::int32_t codOper, const QString& nif, const QString& codRep)
{
    try {
        registro::Asignar(kDeclarado, QStringLiteral("COD_OPER"), codOper, declarado);
        registro::Asignar(kDeclarado, QStringLiteral("NIF"), nif, declarado);
        registro::Asignar(kDeclarado, QStringLiteral("COD_REP"), codRep, declarado);
    } catch (...) {
        // The failure has been reported already.
    }
}

} // namespace

bool clsDeclarado::booCodigoRepresentado(
    const gobj::Instancia& declarado, const QString& nifDec, QString& nif, QString& codRep)
{
    const QString nombre = registro::strLeer(kDeclarado, QStringLiteral("NOMBRE"), declarado);
    const QString nifRep = registro::strLeer(kDeclarado, QStringLiteral("NIF_REP"), declarado);
    const QString nombreNormalizado = strFormatearNombre(nombre, nif);
    kv::Collection filas;
    (void)gobjBDEscritura->booRecuperarDatosSQL(
        QStringLiteral("SELECT DECLARADO.NIF, DECLARADO.COD_REP FROM DECLARADO, PERSONAS")
            + QStringLiteral(" WHERE DECLARADO.NIF_DEC = ") + dao::quoteText(nifDec)
            + QStringLiteral(" AND DECLARADO.NIF_REP = ") + dao::quoteText(nifRep)
            + QStringLiteral(" AND PERSONAS.NIF = DECLARADO.NIF") + QStringLiteral(" AND PERSONAS.NOMBRE = ")
            + dao::quoteText(nombreNormalizado),
        filas, false);
    if (filas.count() > 0) {
        const kv::CollectionPtr fila = filas.collection(1);
        if (vb::Trim(fila->text(1)).isEmpty()) {
            codRep = QStringLiteral("0");
        } else {
            // The same person keeps its code and its identifier.
            codRep = fila->text(2);
            nif = fila->text(1);
        }
        return true;
    }
    QString mayor;
    if (!booObtenerCodRepMaximo(nifDec, nifRep, mayor))
        return false;
    codRep = QString::number(vb::CLng(vb::Val(mayor)) + 1);
    return true;
}

bool clsDeclarado::booObtenerCodRepMaximo(const QString& p_strNifDec, const QString& p_strNifRep, QString& p_strCodRep)
{
    bool ok = false;
    vb::Trap trap(QStringLiteral("Obtener CodRep Máximo"));
    trap.step([&] {
        p_strCodRep.clear();
        kv::Collection filas;
        if (!gobjBDEscritura->booRecuperarDatosSQL(QStringLiteral("SELECT MAX(VAL(COD_REP)) FROM DECLARADO")
                    + QStringLiteral(" WHERE NIF_DEC = ") + dao::quoteText(p_strNifDec)
                    + QStringLiteral(" AND NIF_REP = ") + dao::quoteText(p_strNifRep),
                filas, false))
            return;
        const QString mayor = filas.collection(1)->text(1);
        p_strCodRep = mayor.isEmpty() ? QStringLiteral("0") : mayor;
        ok = true;
    });
    return ok && trap.ok();
}

bool clsDeclarado::booMEM_BAS(
    kv::Collection& p_Datos, bool p_booAlta, const QString& p_strIdioma, bool p_booImportacion, bool p_booAnoAnterior)
{
    m_strNifGuardado.clear();
    m_strCodRepGuardado.clear();
    vb::Trap trap(QStringLiteral("(Declarado) MEM->BAS"));
    registro::Escritura escritura(trap);
    const registro::Lecturas lecturas;
    // The numbers (operation, representative code) are read and used under one write lock, so
    // two copies sharing the work folder never take the same one.
    std::optional<registro::TransaccionEscritura> transaccion;
    gobj::Instancia declarado;
    gobj::Instancia declarante;
    trap.step([&] {
        static const kv::Collection::Key claveDeclarado(kDeclarado);
        static const kv::Collection::Key claveDeclarante(kDeclarante);
        declarado = registro::Instancia(p_Datos, claveDeclarado);
        declarante = registro::Instancia(p_Datos, claveDeclarante);
        transaccion.emplace();
    });
    if (trap.failed())
        return false;

    QString codRep;
    QString nif;
    QString nifDec;
    std::int32_t codOperPrevio = 0;
    const bool leido = trap.step([&] {
        codRep = lecturas.strLeer(kDeclarado, propios::kCodRep, declarado);
        nif = lecturas.strLeer(kDeclarado, propios::kNif, declarado);
        nifDec = lecturas.strLeer(kDeclarante, propios::kNif, declarante);
        codOperPrevio = lecturas.lngLeer(kDeclarado, propios::kCodOper, declarado);
    });
    const QString nifPropio = nif;
    const QString codRepPrevio = codRep;
    // The code is written below only for a party declared through a representative.
    bool codRepEscrito = false;

    if (trap.ok() && vb::Trim(codRep) > QLatin1String("0"))
        trap.step([&] {
            if (!booCodigoRepresentado(declarado, nifDec, nif, codRep)) {
                trap.fail();
                return;
            }
            codRepEscrito = true;
            registro::Asignar(kDeclarado, QStringLiteral("COD_REP"), codRep, declarado);
        });

    const bool numerada = p_booAlta && !p_booImportacion && !p_booAnoAnterior;
    if (trap.ok() && numerada)
        trap.step([&] {
            if (const auto siguiente = registro::lngSiguienteNumero(kMaximoOperacion)) {
                static registro::AsignacionPreparada codOper(kDeclarado, QStringLiteral("COD_OPER"));
                codOper.Asignar(*siguiente, declarado);
            }
        });

    // The identifier to store: the internal one of the number just taken for a party without tax
    // id; when adding a party whose own tax id is empty, the one of the stored party found above.
    // Until it is written, a read of it answers what the first read did.
    bool nifEscrito = false;
    if (trap.ok())
        trap.step([&] {
            if (p_booAlta) {
                if (vb::Trim(nif).isEmpty()) {
                    const std::int32_t codOper = lecturas.lngLeer(kDeclarado, propios::kCodOper, declarado);
                    nif = strObtenerNifInterno(codOper);
                    nifEscrito = true;
                    registro::Asignar(kDeclarado, QStringLiteral("NIF"), nif, declarado);
                } else if (booEsNifInterno(nif) || vb::Trim(nifPropio).isEmpty()) {
                    nifEscrito = true;
                    registro::Asignar(kDeclarado, QStringLiteral("NIF"), nif, declarado);
                }
            } else {
                nifEscrito = true;
                if (vb::UCase(vb::Trim(nif)).isEmpty())
                    registro::Asignar(kDeclarado, QStringLiteral("NIF"),
                        lecturas.strLeer(kDeclarado, QStringLiteral("NIF_INTERNO"), declarado), declarado);
                else
                    registro::Asignar(kDeclarado, QStringLiteral("NIF"), nif, declarado);
            }
        });

    registro::Sentencias sql;
    // The rowid of the person row this save inserted.
    std::optional<qint64> filaPersona;
    if (trap.ok())
        trap.step([&] {
            bool generado = true;
            if (p_booAlta) {
                if (!p_booImportacion)
                    generado = sql.booGenerar(registro::Sentencia::Insert, kConexionPersona, p_Datos);
                if (generado)
                    generado = sql.booGenerar(registro::Sentencia::Insert, kConexionDeclarado, p_Datos);
            } else {
                // The person INSERT serves a tax identifier changed to one without person row.
                generado = sql.booGenerar(registro::Sentencia::Update, kConexionDeclarado, p_Datos)
                    && sql.booGenerar(registro::Sentencia::Update, kConexionPersona, p_Datos)
                    && sql.booGenerar(registro::Sentencia::Insert, kConexionPersona, p_Datos);
            }
            if (!generado)
                trap.fail();
        });

    // The province or country put into the INSERTs (as read for them), and whether the rows they
    // stored hold it. A failure here changes nothing: the values are read again for the UPDATEs.
    std::optional<ProvinciaPais> plegada;
    QString nifPlegado;
    bool personaEscrita = false;
    bool declaradoEscrito = false;
    if (trap.ok() && p_booAlta && !p_booImportacion) {
        try {
            const QString nifGuardado
                = nifEscrito ? lecturas.strLeer(kDeclarado, propios::kNif, declarado) : nifPropio;
            ProvinciaPais p = LeerProvinciaPais(lecturas, declarado);
            if (booPlegarProvinciaPais(sql, p, nifGuardado, codRep)) {
                plegada = std::move(p);
                nifPlegado = nifGuardado;
            }
        } catch (...) {
        }
    }

    if (trap.failed()) {
        // Nothing is run.
    } else if (p_booAlta && p_booImportacion) {
        // An imported operation brings its own number and writes no person row; a refused row is
        // a failure like any other, and the storage's box says why.
        escritura.booEjecutar(sql, 1, true, true);
    } else if (p_booAlta) {
        if (escritura.booEjecutar(sql, 1, true, false, true)) {
            // A new person row: the operation row must follow, or the transaction drops both.
            filaPersona = escritura.lngFilaInsertada();
            const int filasPersona = escritura.lngFilas();
            personaEscrita = plegada && filaPersona && escritura.booEnlazadaHecha();
            if (escritura.booEjecutar(sql, 2, true, true)) {
                declaradoEscrito = personaEscrita && escritura.booEnlazadaHecha();
                if (numerada)
                    registro::NumeroEscrito(kMaximoOperacion, escritura.lngFilaInsertada(), filasPersona);
            }
        } else if (!escritura.booClaveDuplicada()) {
            escritura.fallar();
        } else if (!escritura.booEjecutar(sql, 2, true, false)) {
            // The person row exists already; the operation row did not go in.
            if (escritura.booClaveDuplicada())
                platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 14, p_strIdioma), platform::vbInformation,
                    strTituloAdministracion());
        } else {
            // The person row exists already; the operation row went in.
            if (numerada)
                registro::NumeroEscrito(kMaximoOperacion, escritura.lngFilaInsertada(), 0);
            if (vb::Trim(codRep) == QLatin1String("0")) {
                // A party in its own right brings its new name and address to the stored person.
                trap.step([&] {
                    if (!sql.booGenerar(registro::Sentencia::Update, kConexionPersona, p_Datos))
                        trap.fail();
                });
                if (trap.ok())
                    escritura.booEjecutar(sql, 3, true, true);
            }
        }
    } else {
        // The person row first (written when a changed tax identifier has none yet), then the
        // operation row, which must still be stored.
        if (escritura.booActualizarPersona(sql, 2, 3))
            escritura.booActualizarRegistro(sql, 1, p_strIdioma);
    }

    // The tax id as last read, after its last write here (nothing below writes the instance).
    QString nifFinal;
    if (trap.ok())
        trap.step([&] {
            const QString nifGuardado
                = plegada ? nifPlegado : lecturas.strLeer(kDeclarado, propios::kNif, declarado);
            nifFinal = nifGuardado;
            AlinearProvinciaPais(plegada ? *plegada : LeerProvinciaPais(lecturas, declarado), nifDec, nifGuardado,
                codRep, filaPersona, personaEscrita, declaradoEscrito);
        });
    if (trap.ok() && !transaccion->booConfirmar())
        trap.fail();
    if (trap.ok() && numerada)
        registro::NumeroConfirmado(kMaximoOperacion);
    if (trap.ok()) {
        m_strNifGuardado = nifFinal;
        if (!codRepEscrito)
            m_strCodRepGuardado = codRepPrevio;
    }
    if (trap.failed() && leido)
        Restaurar(declarado, codOperPrevio, nifPropio, codRepPrevio);
    return trap.ok();
}

} // namespace tercio
