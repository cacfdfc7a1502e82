// Filing variables of a record, error marks and the record count of a selection.
#include "ClsPresentacion.h"

#include "RegistroComun.h"
#include "clsDeclarado_Comun.h"

#include "DaoDatabase.h"
#include "core/Error.h"
#include "core/vb.h"

namespace tercio {

namespace {

const QString kOtrosVariables = QStringLiteral("OTROS");
const QString kDeclaranteVariables = QStringLiteral("DECLARANTE");
const QString kDeclaradoVariables = QStringLiteral("DECLARADO");
const QString kArrendamientoVariables = QStringLiteral("ARRENDAMIENTO");

QString marcaX(bool marcada)
{
    return marcada ? QStringLiteral("X") : QString();
}

} // namespace

bool ClsPresentacion::booAsignarTipoOperacion(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Otros)
{
    vb::Trap t(QStringLiteral("Asignar Tipo Operacion"));
    // The marks are written for every party of a run: their keys and types are kept ready.
    static registro::AsignacionPreparada seguro(kOtrosVariables, QStringLiteral("OPERACION_SEG"));
    static registro::AsignacionPreparada local(kOtrosVariables, QStringLiteral("ARREN_LOCAL"));
    t.step([&] {
        const QString tipo = vb::UCase(
            registro::Lecturas().strLeer(declarado::kDeclarado, declarado::propios::kTipoOper, p_Declarado));
        seguro.Asignar(marcaX(tipo == QLatin1String("S")), p_Otros);
        local.Asignar(marcaX(tipo == QLatin1String("A")), p_Otros);
    });
    return t.ok();
}

bool ClsPresentacion::booAsignarNumero(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Otros)
{
    vb::Trap t(QStringLiteral("Asignar Numero"));
    t.step([&] {
        const std::int32_t numero = registro::lngLeer(kDeclaranteVariables, QStringLiteral("NUMERO"), p_Declarante);
        registro::Asignar(kOtrosVariables, QStringLiteral("NUMERO"), numero == 0 ? QString() : QString::number(numero), p_Otros);
    });
    return t.ok();
}

bool ClsPresentacion::booAsignarTipoDeclaracion(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Otros)
{
    vb::Trap t(QStringLiteral("Asignar Tipo Declaracion"));
    t.step([&] {
        const QString tipo = vb::UCase(registro::strLeer(kDeclaranteVariables, QStringLiteral("TIPO_DEC"), p_Declarante));
        registro::Asignar(kOtrosVariables, QStringLiteral("SUSTITUTIVA"), marcaX(tipo == QLatin1String("S")), p_Otros);
        registro::Asignar(kOtrosVariables, QStringLiteral("COMPLEMENTARIA"), QString(), p_Otros);
    });
    return t.ok();
}

bool ClsPresentacion::booCalcularPersonaContacto(const gobj::Instancia& p_Declarante)
{
    vb::Trap t(QStringLiteral("Calcular Persona de Contacto"));
    t.step([&] {
        const QString tipo = vb::UCase(registro::strLeer(kDeclaranteVariables, QStringLiteral("TIPO_CONTACTO"), p_Declarante));
        if (tipo != QLatin1String("P"))
            return;
        kv::Collection filas;
        if (!gobjBDEscritura->booRecuperarDatosSQL(
                QStringLiteral("SELECT NOM_CONTACTO, TEL_CONTACTO, E_MAIL_CONTACTO FROM PRESENTADOR"), filas)
            || filas.count() == 0)
            return;
        const kv::CollectionPtr fila = filas.collection(1);
        const QString propiedades[] = { QStringLiteral("NOM_CONTACTO"), QStringLiteral("TEL_CONTACTO"),
            QStringLiteral("E_MAIL_CONTACTO") };
        for (int i = 0; i < 3; ++i) {
            const kv::Variant& v = fila->item(i + 1);
            registro::Asignar(kDeclaranteVariables, propiedades[i],
                vb::Trim(v.isNull() || v.isEmpty() ? QString() : vb::CStr(v)), p_Declarante);
        }
    });
    return t.ok();
}

bool ClsPresentacion::booActualizarMarcaError(
    const QString& p_strObjeto, const gobj::Instancia& p_Registro, const QString& p_strMarca)
{
    vb::Trap t(QStringLiteral("Actualizar Marca Error"));
    QString sql;
    dao::Parameters parametros { { {}, kv::Variant(p_strMarca) } };
    t.step([&] {
        if (p_strObjeto == kDeclaranteVariables) {
            sql = QStringLiteral("UPDATE DECLARANTE SET MARCA = ? WHERE NIF = ?");
            parametros.append({ {}, kv::Variant(registro::strLeer(kDeclaranteVariables, QStringLiteral("NIF"), p_Registro)) });
        } else if (p_strObjeto == kDeclaradoVariables) {
            sql = QStringLiteral("UPDATE DECLARADO SET MARCA = ? WHERE COD_OPER = ?");
            parametros.append(
                { {}, kv::Variant(registro::lngLeer(kDeclaradoVariables, QStringLiteral("COD_OPER"), p_Registro)) });
        } else if (p_strObjeto == kArrendamientoVariables) {
            sql = QStringLiteral("UPDATE ARRENDAMIENTO SET MARCA = ? WHERE COD_ARREN = ?");
            parametros.append(
                { {}, kv::Variant(registro::lngLeer(kArrendamientoVariables, QStringLiteral("COD_ARREN"), p_Registro)) });
        }
    });
    // The statement's own failure is not reported: the mark only helps the lists.
    if (t.ok() && !sql.isEmpty()) {
        try {
            gobjBDEscritura->Dtb()->execute(sql, parametros);
        } catch (...) {
        }
    }
    return t.ok();
}

std::optional<std::int32_t> ClsPresentacion::lngNumTotalReg(const kv::Collection& p_Datos)
{
    vb::Trap t(QStringLiteral("lngNumTotalReg"));
    std::optional<std::int32_t> total;
    t.step([&] {
        QString condiciones;
        dao::Parameters parametros;
        for (const kv::Variant& v : p_Datos) {
            const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
            condiciones += (condiciones.isEmpty() ? QString() : QStringLiteral(" OR ")) + QStringLiteral("NIF = ?");
            parametros.append({ {}, kv::Variant(fila->text(QStringLiteral("NIF"))) });
        }
        const dao::RecordsetPtr rs = gobjBDEscritura->Dtb()->openRecordset(
            QStringLiteral("SELECT SUM(NUM_TOTAL_REG) FROM CS_LISTA_REG_DEC WHERE ") + condiciones, parametros);
        std::int32_t suma = 0;
        if (!rs->eof() && !rs->value(0).isNull())
            suma = static_cast<std::int32_t>(vb::Val(vb::CStr(rs->value(0))));
        total = suma;
    });
    if (t.failed())
        return std::nullopt;
    return total;
}

} // namespace tercio
