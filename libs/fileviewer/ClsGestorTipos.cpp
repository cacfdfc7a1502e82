// ClsGestorTipos: the viewer's record-type definitions.
#include "ClsGestorTipos.h"

#include "KUN_BAS.h"
#include "core/Collection.h"
#include "core/Error.h"
#include "core/vb.h"

namespace visor {

// Finds the position by the case-folded code and returns the stored type itself, so changes made
// through the reference stay. Do not keep the reference across add(): appending may move the
// list's elements.
ClsTipo& ColeccionTipos::item(const QString& codigo)
{
    const auto it = m_indice.constFind(codigo.toCaseFolded());
    if (it == m_indice.constEnd())
        throw vb::Error(vb::errInvalidCall);
    return m_tipos[it.value()];
}

const ClsTipo& ColeccionTipos::item(const QString& codigo) const
{
    return const_cast<ColeccionTipos*>(this)->item(codigo);
}

void ColeccionTipos::add(const ClsTipo& tipo)
{
    // Folded exactly as in item() and contains(); a key made in another way would not be found
    // again.
    const QString clave = tipo.strTipo.toCaseFolded();
    // Needed because QHash::insert would silently replace the position of the type already held.
    if (m_indice.contains(clave))
        throw vb::Error(vb::errDuplicateKey);
    // The size before the append is the position the new type will get: with two types loaded it
    // is 2, the third place. Swapping the two statements would make the index point one too far.
    m_indice.insert(clave, static_cast<int>(m_tipos.size()));
    m_tipos.append(tipo);
}

bool ClsGestorTipos::booCargar(const dao::DatabasePtr& p_Dtb)
{
    kv::Collection filas;
    // The table name starts with strNombre, so the default reads VISOR_REGISTROS_TRATABLES. Set
    // strNombre before loading.
    if (!kun::booConsultaBaseDatos(p_Dtb, filas, QStringLiteral("SELECT * FROM ") + strNombre + QStringLiteral("_REGISTROS_TRATABLES")))
        return false;
    vb::Trap trap(QStringLiteral("Cargar"));
    // The language is applied while loading. A later change of strIdioma does not alter
    // descriptions already held.
    const QString columnaDescripcion = QStringLiteral("DES_") + (strIdioma == QLatin1String("C") ? QStringLiteral("CAS") : QStringLiteral("EUS"));
    for (const kv::Variant& v : filas) {
        const auto fila = v.toObjectAs<kv::Collection>();
        ClsTipo tipo;
        // Each statement runs on after a failure, as the row's steps do.
        trap.step([&] { tipo.strTipo = fila->text(QStringLiteral("TIPO_REG")); });
        trap.step([&] { tipo.strTipoPadreColectivo = fila->text(QStringLiteral("PADRE_COLECTIVA")); });
        trap.step([&] { tipo.strTipoPadreIndividual = fila->text(QStringLiteral("PADRE_INDIVIDUAL")); });
        // Blanks and letter case are ignored, so " s " counts as yes; any other content, the empty
        // text included, is no.
        trap.step([&] {
            tipo.booExclusivoColectivas = vb::UCase(vb::Trim(fila->text(QStringLiteral("EXCLUSIVO_COLECTIVAS")))) == QLatin1String("S");
        });
        trap.step([&] { tipo.strCampoContenido = fila->text(QStringLiteral("CAMPO_CONTENIDO")); });
        trap.step([&] { tipo.strDescripcion = fila->text(columnaDescripcion); });
        // An optional column: tables without it hang every record under the latest of its parent type.
        trap.step([&] {
            // Blank names are dropped and the rest trimmed: "A, B,,C" gives the three fields A, B
            // and C.
            if (fila->contains(QStringLiteral("CAMPOS_PADRE")))
                for (const QString& campo : fila->text(QStringLiteral("CAMPOS_PADRE")).split(QLatin1Char(',')))
                    if (!vb::Trim(campo).isEmpty())
                        tipo.lstCamposPadre << vb::Trim(campo);
        });
        // A type that names itself as parent is stored without one, so going up from it ends
        // there. The same is done for individual files below.
        if (tipo.strTipoPadreColectivo == tipo.strTipo)
            tipo.strTipoPadreColectivo.clear();
        if (tipo.strTipoPadreIndividual == tipo.strTipo)
            tipo.strTipoPadreIndividual.clear();
        // A repeated code makes add() throw. The step catches it and the loop goes on with the
        // next row.
        trap.step([&] { colTipos.add(tipo); });
    }
    return trap.ok();
}

namespace {

// A look-up that keeps its empty answer when the code is missing, after a box with the title.
template <class T, class Leer>
T buscar(ColeccionTipos& tipos, const QString& codigo, const QString& titulo, Leer leer)
{
    vb::Trap trap(titulo);
    // Value-initialised, so a failed look-up returns the empty text or False.
    T valor{};
    trap.step([&] { valor = leer(tipos.item(codigo)); });
    return valor;
}

} // namespace

// The parent column is chosen at the moment of the call. Both parents are loaded, so changing
// booFicheroColectivo takes effect without loading again.
QString ClsGestorTipos::strObtenerTipoPadre(const QString& p_strTipo)
{
    return buscar<QString>(colTipos, p_strTipo, QStringLiteral("Obtener Tipo Padre"), [this](const ClsTipo& t) {
        return booFicheroColectivo ? t.strTipoPadreColectivo : t.strTipoPadreIndividual;
    });
}

QString ClsGestorTipos::strObtenerCampoContenido(const QString& p_strTipo)
{
    return buscar<QString>(colTipos, p_strTipo, QStringLiteral("Obtener Campo Contenido"),
                           [](const ClsTipo& t) { return t.strCampoContenido; });
}

QString ClsGestorTipos::strObtenerDescripcion(const QString& p_strTipo)
{
    return buscar<QString>(colTipos, p_strTipo, QStringLiteral("Obtener Campo Contenido"),
                           [](const ClsTipo& t) { return t.strDescripcion; });
}

bool ClsGestorTipos::booExclusivoColectivas(const QString& p_strTipo)
{
    return buscar<bool>(colTipos, p_strTipo, QString(), [](const ClsTipo& t) { return t.booExclusivoColectivas; });
}

QString ClsGestorTipos::strValorUltimaInsercion(const QString& p_strTipo)
{
    return buscar<QString>(colTipos, p_strTipo, QStringLiteral("Actualizar Valor"),
                           [](const ClsTipo& t) { return t.strUltimoValorIns; });
}

// For an unknown code item() throws before the assignment, so no value is stored and no type is
// created.
void ClsGestorTipos::setStrValorUltimaInsercion(const QString& p_strTipo, const QString& p_strValor)
{
    vb::Trap trap(QStringLiteral("Actualizar Valor"));
    trap.step([&] { colTipos.item(p_strTipo).strUltimoValorIns = p_strValor; });
}

// The list is exposed as const, so each type is reached again by its code to get an entry that can
// be changed. No type is added or removed while the loop runs.
void ClsGestorTipos::LimpiarUltimasInserciones()
{
    for (const ClsTipo& t : colTipos.tipos())
        colTipos.item(t.strTipo).strUltimoValorIns.clear();
}

} // namespace visor
