// The input formats, importable entities and read records of an import.
#include "clsFtoImportacion.h"

#include "KUN_STR.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QCoreApplication>

namespace gimp {

clsFtoImportacion::clsFtoImportacion()
    : objGesFicheros(std::make_shared<gfic::clsProcesadorFicheros>())
{
}

clsFtoImportacion::~clsFtoImportacion()
{
    objGesFicheros.reset();
    QCoreApplication::processEvents();
}

bool clsEntidad::booComprobarExistencia() const
{
    try {
        return colFrases->text(1) != QLatin1String("-");
    } catch (...) {
        return false;
    }
}

bool clsEntidad::booCargar(const kv::Collection& p_Dato)
{
    vb::Trap t(QStringLiteral("Cargar Entidad"));
    const QString sufijo = strIdioma == QLatin1String("E") ? QStringLiteral("_EUS") : QStringLiteral("_CAS");
    auto texto = [&](const QString& columna) { return vb::CStr(p_Dato.item(columna)); };
    auto nombre = [&](const QString& columna) { return vb::Trim(vb::UCase(texto(columna))); };
    t.step([&] { strNombre = nombre(QStringLiteral("ENTIDAD")); });
    t.step([&] { strDescricion = texto(QStringLiteral("DES") + sufijo); });
    t.step([&] { strDescripcionPlural = texto(QStringLiteral("DES_PLURAL") + sufijo); });
    t.step([&] { strPadre = nombre(QStringLiteral("PADRE")); });
    t.step([&] { strListaMensaje = texto(QStringLiteral("LISTA_MSG") + sufijo); });
    t.step([&] { strListaCodigo = nombre(QStringLiteral("LISTA_CODIGO")); });
    t.step([&] { strListaCampo = nombre(QStringLiteral("LISTA_CAMPO")); });
    t.step([&] { strTipoRegistro = nombre(QStringLiteral("TIPO_REGISTRO")); });
    t.step([&] { strMensajeRechazo = texto(QStringLiteral("RECHAZO") + sufijo); });
    for (int i = 1; i <= 4; ++i)
        t.step([&] { colFrases->add(texto(QStringLiteral("FRASE") + QString::number(i) + sufijo)); });
    t.step([&] {
        const QString asociadas =
            p_Dato.contains(QStringLiteral("ENTIDAD_ASOCIADA")) ? texto(QStringLiteral("ENTIDAD_ASOCIADA")) : QString();
        if (!asociadas.isEmpty())
            kun::DescomponerCadena(asociadas, QStringLiteral(","), colEntidadesAsociadas.get(), 0, true, true);
    });
    return t.ok();
}

clsDatoImp::~clsDatoImp()
{
    colMac.reset();
    QCoreApplication::processEvents();
}

} // namespace gimp
