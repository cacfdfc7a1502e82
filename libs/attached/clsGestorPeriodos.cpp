// clsGestorPeriodos: models, fiscal years, periods, concepts and office of the header windows.
#include "clsGestorPeriodos.h"

#include "clsInterfazAlmacDAO36.h"

#include "KUN_FOR.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QComboBox>

namespace anx {

namespace {
// Loads the choices of the header windows once and then fills combo boxes from memory, without
// going back to the database. Inicializar must run first: it builds the years by model, the
// periods by model and year, the concepts in both languages and the office name. The list loaders
// look these up by the same keys, taking the model either from the caller or from the digits of
// the concept text. They also preselect an entry, and MostrarValoresCombo later moves the
// selection of lists already filled to stored values.
bool esEuskera(const QString& idioma)
{
    return idioma == QLatin1String("E");
}

// Doubles each single quote so the text can stand inside a quoted SQL literal: O'X becomes O''X.
// It works on a copy, so the caller's text stays as it was.
QString comillas(const QString& texto)
{
    return QString(texto).replace(QLatin1Char('\''), QStringLiteral("''"));
}

// Rows of a statement; a statement that fails gives no rows (the storage interface told why).
kv::CollectionPtr filas(gbd::clsInterfazAlmacDAO36& interfaz, const QString& sql)
{
    auto datos = kv::Collection::create();
    // Rows gathered before a failure are dropped, so a caller gets the full answer or an empty
    // collection. The pointer is never null, and callers loop over it without a check.
    if (!interfaz.booRecuperarDatosSQL(sql, *datos))
        datos->clear();
    return datos;
}
} // namespace

clsGestorPeriodos::clsGestorPeriodos() = default;

// Walks model, then year, then period type, with one statement for each level. Nothing is emptied
// first, so a second call on the same object would add onto what the first one loaded.
void clsGestorPeriodos::Inicializar(gbd::clsInterfazAlmacDAO36& p_objInterfazBaseDatos,
                                    gbd::clsInterfazAlmacDAO36& p_objInterfazLibreria, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("Inicializar"));
    // The language is fixed here for the period texts alone: one column is read and kept. Concepts
    // and office are loaded in both languages, and their language is chosen on each call.
    const QString columna = esEuskera(p_strIdioma) ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
    t.step([&] {
        const kv::CollectionPtr modelos =
            filas(p_objInterfazBaseDatos, QStringLiteral("SELECT DISTINCT MODELO FROM ANX_MOD_EJ_PER ORDER BY MODELO"));
        for (const kv::Variant& fm : *modelos) {
            // Rows are collections counted from 1, so text(1) is the first column of the SELECT.
            const QString modelo = fm.toObjectAs<kv::Collection>()->text(1);
            const auto ejercicios = kv::Collection::create();
            const kv::CollectionPtr anos = filas(p_objInterfazBaseDatos,
                QStringLiteral("SELECT DISTINCT EJERCICIO FROM ANX_MOD_EJ_PER WHERE MODELO = '") + comillas(modelo)
                    + QStringLiteral("' ORDER BY EJERCICIO"));
            for (const kv::Variant& fa : *anos) {
                const QString ano = fa.toObjectAs<kv::Collection>()->text(1);
                ejercicios->add(ano);
                const auto periodos = kv::Collection::create();
                // The year goes into the statement as a number only.
                bool numero = false;
                const qint64 anoNumero = vb::Trim(ano).toLongLong(&numero);
                // A year text that is not a whole number stays in the list of years but gets an
                // empty collection of periods, because the add further down runs in either case.
                if (numero) {
                    const kv::CollectionPtr tipos = filas(p_objInterfazBaseDatos,
                        QStringLiteral("SELECT DISTINCT TIPO_PERIODO FROM ANX_MOD_EJ_PER WHERE MODELO = '")
                            + comillas(modelo) + QStringLiteral("' AND EJERCICIO = ") + QString::number(anoNumero));
                    for (const kv::Variant& ft : *tipos) {
                        const QString tipo = ft.toObjectAs<kv::Collection>()->text(1);
                        QString cola;
                        // The type decides which rows of LISTA_PERIODOS apply: A takes the one
                        // valued '0', T the values above zero, M the values that are not numbers.
                        // A model and year with several types gathers the rows of all of them in
                        // one collection.
                        if (tipo == QLatin1String("A"))
                            cola = QStringLiteral(",ORDEN FROM LISTA_PERIODOS WHERE VALOR = '0'");
                        else if (tipo == QLatin1String("T"))
                            cola = QStringLiteral(",ORDEN FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0 ORDER BY ORDEN");
                        else if (tipo == QLatin1String("M"))
                            cola = QStringLiteral(",ORDEN FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR) ORDER BY ORDEN");
                        else
                            continue; // no other period type contributes periods
                        // The pieces join into, for example, SELECT TXTCAS,ORDEN FROM
                        // LISTA_PERIODOS WHERE VALOR = '0'. The text is therefore column 1 and
                        // ORDEN column 2, the order in which the loop below reads them.
                        const kv::CollectionPtr textos =
                            filas(p_objInterfazLibreria, QStringLiteral("SELECT ") + columna + cola);
                        for (const kv::Variant& fp : *textos) {
                            const auto fila = fp.toObjectAs<kv::Collection>();
                            t.step([&] {
                                const auto entrada = kv::Collection::create();
                                entrada->add(fila->text(2), QStringLiteral("ORDEN"));
                                // VALOR in the entry holds the text shown to the user, not the
                                // VALOR column that the statement filters on.
                                entrada->add(fila->text(1), QStringLiteral("VALOR"));
                                periodos->add(entrada, fila->text(1));
                            });
                        }
                    }
                }
                // The key is model and year run together, such as 1232020 for model 123 and year
                // 2020. CargarListaPeriodos builds the same key, so the two must change together.
                t.step([&] { m_colPeriodos->add(periodos, modelo + ano); });
            }
            t.step([&] { m_colEjercicios->add(ejercicios, modelo); });
        }
    });
    t.step([&] {
        const kv::CollectionPtr conceptos =
            filas(p_objInterfazBaseDatos, QStringLiteral("SELECT INDEX, CONC_CAS, CONC_EUS FROM ANX_CONCEPTOS ORDER BY INDEX"));
        for (const kv::Variant& fc : *conceptos) {
            const auto fila = fc.toObjectAs<kv::Collection>();
            t.step([&] {
                // The number is taken from the text of INDEX, and the key is built from that
                // number: 7 is filed as K_7.
                const std::int32_t indice = kun::lngBAS_VAL(fila->text(1));
                const auto entrada = kv::Collection::create();
                entrada->add(fila->text(2), QStringLiteral("CAS"));
                entrada->add(fila->text(3), QStringLiteral("EUS"));
                entrada->add(indice, QStringLiteral("INDEX"));
                m_colConceptos->add(entrada, QStringLiteral("K_") + QString::number(indice));
            });
        }
    });
    t.step([&] {
        const kv::CollectionPtr organos =
            filas(p_objInterfazBaseDatos, QStringLiteral("SELECT ORG_CAS, ORG_EUS FROM ANX_ORGANO ORDER BY INDEX"));
        if (organos->count() == 1) {
            m_strOrganoCas = organos->collection(1)->text(1);
            m_strOrganoEus = organos->collection(1)->text(2);
        }
    });
}

// Compares whole texts, case included, against both languages and takes the first concept that
// fits. The text passed in may thus be in the other language than the one asked for.
QString clsGestorPeriodos::strDescripcionConcepto(const QString& p_strConceptoOrigen, const QString& p_strIdioma)
{
    QString resultado;
    vb::Trap t(QStringLiteral("Descripción concepto"));
    t.step([&] {
        for (const kv::Variant& v : *m_colConceptos) {
            const auto c = v.toObjectAs<kv::Collection>();
            if (c->text(QStringLiteral("CAS")) == p_strConceptoOrigen || c->text(QStringLiteral("EUS")) == p_strConceptoOrigen) {
                resultado = c->text(esEuskera(p_strIdioma) ? QStringLiteral("EUS") : QStringLiteral("CAS"));
                // Leaves the lambda only; the result is handed back after the step.
                return;
            }
        }
    });
    return resultado;
}

bool clsGestorPeriodos::booMismoConcepto(const QString& p_strTexto, const QString& p_strGuardado) const
{
    // Equal texts match even when the concept is not among those loaded, as with one that has
    // since left the table.
    if (p_strTexto == p_strGuardado)
        return true;
    for (const kv::Variant& v : *m_colConceptos) {
        const auto c = v.toObjectAs<kv::Collection>();
        const QString cas = c->text(QStringLiteral("CAS"));
        const QString eus = c->text(QStringLiteral("EUS"));
        // Both texts must belong to the same row. A Castilian text and a Basque one taken from
        // different concepts do not match.
        if ((p_strTexto == cas || p_strTexto == eus) && (p_strGuardado == cas || p_strGuardado == eus))
            return true;
    }
    return false;
}

QString clsGestorPeriodos::strDescripcionOrgano(const QString& p_strIdioma)
{
    return esEuskera(p_strIdioma) ? m_strOrganoEus : m_strOrganoCas;
}

// Gathers every digit, not just the first group: " 123 Renta" gives 123, but "123 Renta 4" gives
// 1234. A text without digits gives an empty model, which the year and period loaders take as
// nothing to list. Since the argument is trimmed, callers pass a copy or a text they no longer
// need as it was.
QString clsGestorPeriodos::strObtenerModelo(QString& p_strConcepto)
{
    QString resultado;
    vb::Trap t(QStringLiteral("Obtener modelo"));
    t.step([&] {
        p_strConcepto = vb::Trim(p_strConcepto);
        for (const QChar c : p_strConcepto)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                resultado += c;
    });
    return t.ok() ? resultado : QString();
}

// With several models the concept names the model through its digits, and the given model is
// ignored. The result serves as a lookup key, so a model code containing anything but digits
// cannot be reached that way.
QString clsGestorPeriodos::modelo(bool varios, QString& concepto, const QString& modeloDado)
{
    return varios ? strObtenerModelo(concepto) : modeloDado;
}

// Appends to the combo box without clearing it, unlike the two loaders below. Entries already
// there keep their places and count in the positions.
void clsGestorPeriodos::CargarListaConceptos(bool p_booVariosModelos, QComboBox* p_cboConceptos,
                                             const QString& p_strConcepto, const QString& p_strIdioma)
{
    vb::Trap t(QStringLiteral("Cargar lista conceptos"));
    t.step([&] {
        if (m_colConceptos->count() == 0)
            return;
        int posicion = -1;
        for (const kv::Variant& v : *m_colConceptos) {
            const auto c = v.toObjectAs<kv::Collection>();
            QString texto = c->text(esEuskera(p_strIdioma) ? QStringLiteral("EUS") : QStringLiteral("CAS"));
            // The text is added before strObtenerModelo trims it, so the list shows it as loaded.
            p_cboConceptos->addItem(texto);
            bool coincide;
            if (p_booVariosModelos) {
                QString guardado = p_strConcepto;
                coincide = strObtenerModelo(texto) == strObtenerModelo(guardado);
            } else {
                // A concept stored while the program spoke the other language is the same concept.
                coincide = booMismoConcepto(texto, p_strConcepto);
            }
            // The search does not stop at a match, so when several entries fit, the last one is
            // selected. With several models, all concepts with the same digits fit.
            if (coincide)
                posicion = p_cboConceptos->count() - 1;
        }
        // Without a match the first entry is selected.
        p_cboConceptos->setCurrentIndex(posicion >= 0 ? posicion : 0);
    });
}

void clsGestorPeriodos::CargarListaEjercicios(bool p_booVariosModelos, QComboBox* p_cboEjercicios,
                                              const QString& p_strEjercicio, QString p_strConcepto,
                                              const QString& p_strModelo)
{
    vb::Trap t(QStringLiteral("Cargar lista ejercicios"));
    t.step([&] {
        p_cboEjercicios->clear();
        const QString mod = modelo(p_booVariosModelos, p_strConcepto, p_strModelo);
        if (mod.isEmpty())
            return;
        // The clock goes through reloj, which can be replaced, so it must hold a callable
        // function. The year is turned into text because the years are compared as text.
        const QString actual = QString::number(reloj().date().year());
        const kv::CollectionPtr anos = m_colEjercicios->collection(mod);
        int guardado = -1;
        int deHoy = -1;
        for (const kv::Variant& v : *anos) {
            p_cboEjercicios->addItem(v.toString());
            const int pos = p_cboEjercicios->count() - 1;
            if (v.toString() == p_strEjercicio)
                guardado = pos;
            if (v.toString() == actual)
                deHoy = pos;
        }
        // With 2021, 2022 and 2023 listed, a stored 2021 selects position 0. With nothing stored,
        // a clock in 2022 selects position 1, and a clock in 2021 or 2030 selects position 2, the
        // year 2023. An empty list gets no selection.
        const int n = p_cboEjercicios->count();
        if (n == 1)
            p_cboEjercicios->setCurrentIndex(0);
        else if (n > 1)
            // The current year at the first position does not count: the latest year is chosen.
            p_cboEjercicios->setCurrentIndex(guardado >= 0 ? guardado : deHoy > 0 ? deHoy : n - 1);
    });
}

void clsGestorPeriodos::CargarListaPeriodos(bool p_booVariosModelos, QComboBox* p_cboPeriodos,
                                            const QString& p_strPeriodo, QString p_strConcepto,
                                            const QString& p_strModelo, const QString& p_strEjercicio)
{
    vb::Trap t(QStringLiteral("Cargar lista períodos"));
    t.step([&] {
        p_cboPeriodos->clear();
        const QString mod = modelo(p_booVariosModelos, p_strConcepto, p_strModelo);
        if (mod.isEmpty() || p_strEjercicio.isEmpty())
            return;
        const kv::CollectionPtr periodos = m_colPeriodos->collection(mod + p_strEjercicio);
        int guardado = -1;
        for (const kv::Variant& v : *periodos) {
            const auto e = v.toObjectAs<kv::Collection>();
            // The user sees the text while ORDEN travels as item data. The stored period is
            // compared with ORDEN, not with the text shown.
            p_cboPeriodos->addItem(e->text(QStringLiteral("VALOR")), kun::lngBAS_VAL(e->text(QStringLiteral("ORDEN"))));
            if (e->text(QStringLiteral("ORDEN")) == p_strPeriodo)
                guardado = p_cboPeriodos->count() - 1;
        }
        const int n = p_cboPeriodos->count();
        if (n == 1)
            p_cboPeriodos->setCurrentIndex(0);
        else if (n > 1)
            p_cboPeriodos->setCurrentIndex(guardado >= 0 ? guardado : 0);
    });
}

// The order is concept, year, period. setCurrentIndex signals a change, so if a window refills the
// later lists in response, they are searched here with their new contents. A value that is not
// found leaves that list's selection as it was.
void clsGestorPeriodos::MostrarValoresCombo(bool p_booVariosModelos, QComboBox* p_cboConceptos,
                                            QComboBox* p_cboEjercicios, QComboBox* p_cboPeriodos,
                                            QString p_strConcepto, const QString& p_strEjercicio,
                                            const QString& p_strPeriodo)
{
    vb::Trap t(QStringLiteral("Mostrar valores combo"));
    t.step([&] {
        // Starts at 1, so an entry that fits only at position 0 changes nothing. Here the first
        // match wins, whereas CargarListaConceptos keeps the last.
        for (int i = 1; i < p_cboConceptos->count(); ++i) {
            QString texto = p_cboConceptos->itemText(i);
            bool coincide;
            if (p_booVariosModelos) {
                QString guardado = p_strConcepto;
                coincide = strObtenerModelo(texto) == strObtenerModelo(guardado);
            } else {
                coincide = booMismoConcepto(texto, p_strConcepto);
            }
            if (coincide) {
                p_cboConceptos->setCurrentIndex(i);
                break;
            }
        }
        for (int i = 1; i < p_cboEjercicios->count(); ++i) {
            if (p_cboEjercicios->itemText(i) == p_strEjercicio) {
                p_cboEjercicios->setCurrentIndex(i);
                break;
            }
        }
        // Starts at 0, unlike the loops above: a match on the first entry ends the search without
        // touching the selection. The item data is written as a plain number, so a stored 5
        // matches and a stored 05 does not.
        for (int i = 0; i < p_cboPeriodos->count(); ++i) {
            if (QString::number(p_cboPeriodos->itemData(i).toInt()) == p_strPeriodo) {
                if (i > 0)
                    p_cboPeriodos->setCurrentIndex(i);
                break;
            }
        }
    });
}

} // namespace anx
