// The backup content report window and its caller.
#include "F_INFORME_CS.h"

#include "AnchoColumnas.h"
#include "KUN_BAS.h"
#include "ListView.h"
#include "clsOrdenacion.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace gcs {

namespace {

// The caller's list of queries is searched for these names without regard to case, and the SQL is
// then built with the spelling given here.
const QString kPresentador = QStringLiteral("RESUMEN_PRESENTADOR");
const QString kDeclarantes = QStringLiteral("RESUMEN_DECLARANTES");

// An amount as the Spanish settings read it ("." grouping, "," before the decimals).
double importe(const QString& texto)
{
    // The dots go before the comma becomes one, or the decimal point would be removed too:
    // "1.234,50" turns into "1234,50", then "1234.50", and reads as 1234.5. A dot is taken as
    // grouping wherever it stands, so "12.5" reads as 125.
    QString t = vb::Trim(texto);
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return vb::Val(t);
}

// The rows of a query as texts in field order (empty text for a null value).
kv::CollectionPtr filasTexto(const kv::Collection& filas)
{
    auto out = kv::Collection::create();
    // These collections count from 1. The copies keep the fields' keys and order, and being plain
    // texts they can be sorted and redrawn after the database is closed.
    for (int i = 1; i <= filas.count(); ++i) {
        const kv::CollectionPtr fila = filas.collection(i);
        auto t = kv::Collection::create();
        for (int j = 1; j <= fila->count(); ++j)
            t->add(dao::textOf(fila->item(j)), fila->keyAt(j));
        out->add(kv::Variant(t));
    }
    return out;
}

} // namespace

std::int32_t CampoInforme::lngColAlignment() const
{
    // booCargar has already trimmed the code and put it in capitals, so an exact comparison is
    // enough. Any other code, an empty one included, gives 0.
    if (strAlinecion == QLatin1String("C"))
        return 2;
    return strAlinecion == QLatin1String("D") ? 1 : 0;
}

bool CampoInforme::booCargar(const kv::Collection& p_fila, const QString& p_strIdioma)
{
    vb::Trap trap(QStringLiteral("Cargar Valores de Campo"));
    trap.step([&] {
        const auto texto = [&](const char* campo) { return vb::CStr(p_fila.item(QString::fromLatin1(campo))); };
        const bool castellano = p_strIdioma == QLatin1String("C");
        strNombre = vb::UCase(vb::Trim(texto("CAMPO")));
        strTipo = vb::UCase(vb::Trim(texto("TIPO")));
        // Val takes the number at the start of the text and gives 0 where there is none, so a
        // blank or non-numeric length becomes 0 instead of a conversion error.
        lngLongitud = vb::CLng(vb::Val(texto("LONGITUD")));
        strAlinecion = vb::UCase(vb::Trim(texto("ALINEACION")));
        // "C" takes the Spanish columns and any other code the Basque ones.
        strDescripcion = castellano ? texto("DES_CAS") : texto("DES_EUS");
        strTitulo = castellano ? texto("TIT_CAS") : texto("TIT_EUS");
        booVisible = vb::UCase(vb::Trim(texto("VISIBLE"))) == QLatin1String("S");
    });
    // False means that some value could not be read; Inicializar then leaves the field out of
    // m_campos.
    return trap.ok();
}

QString F_INFORME_CS::strTexto(int p_intBase, int n)
{
    static const char* const cas[] = { "&Aceptar", "&Cancelar", "Informe de la Copia de Seguridad", "Copia de Seguridad",
        "Contenido de la Copia Seguridad", "Datos del Presentador", "Fecha de la Copia", "Nº Declarantes:",
        "Resumen de los Declarantes",
        ("Al restaurar la copia de seguridad perderá todos los datos que tiene en el programa en este momento, siendo "
         "sustituidos por los de la copia de seguridad. ¿Desea continuar?") };
    static const char* const eus[] = { "&Onartu", "&Utzi", "Segurtasun-kopiaren txostena", "Segurtasun kopia",
        "Segurtasun-kopiaren edukia", "Aurkezlearen datuak", "Segurtasun-kopia data", "Aitortzaileen kop.:",
        "Aitortzaileen laburpena",
        ("Segurtasun kopia berreskuratzen baduzu programan dituzun datu guztiak galduko dituzu eta haien ordez "
         "kopiakoak sartuko dituzu. Jarraitu nahi duzu?") };
    // Texts are numbered from 1, as the callers use them, and a number outside 1 to 10 gives an
    // empty text. Both tables have to keep the same order, since one number serves both languages.
    if (n < 1 || n > 10)
        return {};
    // Base 200 picks Basque and any other base Spanish. The literals hold letters outside ASCII
    // ("Nº", "perderá"), hence the UTF-8 conversion.
    return QString::fromUtf8(p_intBase == 200 ? eus[n - 1] : cas[n - 1]);
}

F_INFORME_CS::F_INFORME_CS(QWidget* parent)
    : QDialog(parent)
    , m_fra(new QFrame)
    , m_lista(new kvw::ListView)
    , m_filas(kv::Collection::create())
{
    setObjectName(QStringLiteral("F_INFORME_CS"));
    // Closing must leave the object alive: MostrarFormularioInforme reads booAceptar after the
    // close and deletes the window itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (int i = 0; i < 6; ++i) {
        m_lbl[i] = new QLabel;
        m_lbl[i]->setObjectName(QStringLiteral("Lbl_%1").arg(i));
    }
    for (int i = 0; i < 3; ++i) {
        m_lblDato[i] = new QLabel;
        m_lblDato[i]->setObjectName(QStringLiteral("LblDato_%1").arg(i));
        // The path, date and submitter can be selected with the mouse, so the user can copy them.
        m_lblDato[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_lista->setObjectName(QStringLiteral("LtCS"));
    QFont negrita = m_lbl[5]->font();
    negrita.setBold(true);
    m_lbl[5]->setFont(negrita);

    m_fra->setObjectName(QStringLiteral("Fra_0"));
    auto* rejilla = new QGridLayout(m_fra);
    rejilla->addWidget(m_lbl[0], 0, 0);
    rejilla->addWidget(m_lblDato[0], 0, 1);
    rejilla->addWidget(m_lbl[1], 1, 0);
    rejilla->addWidget(m_lblDato[1], 1, 1);
    rejilla->addWidget(m_lbl[5], 2, 0, 1, 2);
    auto* linea = new QFrame;
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    linea->setFrameShadow(QFrame::Sunken);
    rejilla->addWidget(linea, 3, 0, 1, 2);
    // This label and its value show the submitter. When CargarPresentador hides both, the grid row
    // closes up and the list title below moves up.
    rejilla->addWidget(m_lbl[3], 4, 0);
    rejilla->addWidget(m_lblDato[2], 4, 1);
    rejilla->addWidget(m_lbl[2], 5, 0, 1, 2);
    rejilla->addWidget(m_lista, 6, 0, 1, 2);
    rejilla->addWidget(m_lbl[4], 7, 0, 1, 2);
    rejilla->setColumnStretch(1, 1);
    // The list's row takes the spare height, so enlarging the window shows more rows instead of
    // spreading the labels.
    rejilla->setRowStretch(6, 1);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton;
        m_cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // Neither button answers Enter or Escape: the user decides with a click.
        m_cmd[i]->setAutoDefault(false);
        botones->addWidget(m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_fra, 1);
    capa->addLayout(botones);
    connect(m_lista, &kvw::ListView::columnClicked, this, &F_INFORME_CS::LtCS_ColumnClick);
    resize(486, 416);
}

F_INFORME_CS::~F_INFORME_CS() = default;

// The language has to be set before the first show, when the titles and field descriptions are
// read; a later change does not redo them.
void F_INFORME_CS::setStrIdioma(const QString& p_strIdioma)
{
    m_strIdioma = p_strIdioma;
    m_intBase = p_strIdioma == QLatin1String("E") ? 200 : 100;
}

void F_INFORME_CS::showEvent(QShowEvent* event)
{
    // The load must run once: a second one would add the fields and columns again and put another
    // count after the title of m_lbl[4].
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_INFORME_CS::Cargar()
{
    // The flag goes up before any work, because MostrarFormularioInforme waits for the close just
    // when it finds it set after show. Descargar takes it down.
    BooActivo = true;
    // The fields and columns have to be ready before the data, since LLenarLista formats each
    // value by the field at its position.
    Inicializar();
    vb::Trap trap(QStringLiteral("Load"));
    dao::DatabasePtr db;
    trap.step([&] { db = dao::Database::open(strBDE, false, true); });
    // A database that failed to open leaves db null; the window still appears, with its titles and
    // no data.
    if (db) {
        CargarPresentador(db);
        CargarDeclaraciones(db);
        db->close();
    }
}

void F_INFORME_CS::Inicializar()
{
    vb::Trap trap(QStringLiteral("Inicializar"));
    dao::DatabasePtr bdl;
    trap.step([&] { bdl = dao::Database::open(strBDL, false, true); });
    vb::Trap mensajes(QStringLiteral("Error"));
    mensajes.step([&] {
        try {
            setWindowTitle(strTexto(m_intBase, 3));
            m_cmd[0]->setText(strTexto(m_intBase, 1));
            m_cmd[1]->setText(strTexto(m_intBase, 2));
            // Label i takes text number textos[i]: m_lbl[2], above the list, gets text 9, and
            // m_lbl[5], the bold heading, gets text 5.
            static const int textos[] = { 4, 7, 9, 6, 8, 5 };
            for (int i = 0; i < 6; ++i)
                m_lbl[i]->setText(strTexto(m_intBase, textos[i]));
        } catch (const vb::Error& e) {
            // The error keeps its number and gains the name of the routine; the enclosing step
            // then handles it.
            throw vb::Error(e.number(), e.description() + QStringLiteral("\r\nen F_INFORME_CS.CargarMensajes.\r\n"));
        }
    });
    // The caller's own titles come after the loop, which would otherwise overwrite them. A blank
    // one leaves the standard text.
    if (!vb::Trim(strTituloListaElementos).isEmpty())
        m_lbl[2]->setText(strTituloListaElementos);
    if (!vb::Trim(strTituloNumElementos).isEmpty())
        m_lbl[4]->setText(strTituloNumElementos);
    // Without this database there are no field descriptions, so the list gets no columns; the
    // texts set above do not depend on it.
    if (!bdl)
        return;
    kv::Collection filas;
    vb::Trap campos(QStringLiteral("Cargar Campos"));
    // ORDEN fixes the order of the columns. Values are matched by position, not by name:
    // m_campos[0] describes the first column of the declarants query, m_campos[1] the second, and
    // so on.
    if (kun::booConsultaBaseDatos(bdl, filas, QStringLiteral("SELECT * FROM ") + m_strNombre + QStringLiteral(" ORDER BY ORDEN"))) {
        for (int i = 1; i <= filas.count(); ++i) {
            CampoInforme c;
            if (c.booCargar(*filas.collection(i), m_strIdioma))
                m_campos.push_back(std::move(c));
        }
    }
    trap.step([&] {
        m_objLista.strNombre = QStringLiteral("LtCS");
        m_objLista.strFicheroConfiguracion = strConfiguracion;
        m_objLista.Conectar(m_lista, true, false, false);
        for (const CampoInforme& c : m_campos)
            (void)m_objLista.booAgregarColumna(c.strTitulo, c.lngLongitud, c.lngColAlignment(), true, 0, QString());
        // The view must not sort by itself: it would compare the formatted texts and lose the
        // match with m_filas. LtCS_ColumnClick sorts the stored rows instead.
        m_lista->setSortingEnabled(false);
        bdl->close();
        // The settings are loaded through a copy, so strConfiguracion stays as the caller set it,
        // and after the columns have been added.
        QString ini = strConfiguracion;
        m_objLista.CargarConfiguracion(ini);
    });
}

void F_INFORME_CS::CargarPresentador(const dao::DatabasePtr& p_db)
{
    vb::Trap trap(QStringLiteral("Cargar Presentador"));
    const QString nombre = colConsultas.contains(kPresentador, Qt::CaseInsensitive) ? kPresentador : QString();
    bool ok = false;
    if (!vb::Trim(nombre).isEmpty()) {
        kv::Collection filas;
        ok = kun::booConsultaBaseDatos(p_db, filas, QStringLiteral("SELECT * FROM ") + nombre);
        trap.step([&] {
            for (int i = 1; i <= filas.count(); ++i) {
                const kv::CollectionPtr f = filas.collection(i);
                // Each row replaces the text of the one before, so with several rows the last one
                // stays. The second field follows after two spaces, when the query has one.
                m_lblDato[2]->setText(dao::textOf(f->item(1)) + QStringLiteral("  ")
                                      + (f->count() >= 2 ? dao::textOf(f->item(2)) : QString()));
            }
        });
    }
    // ok is false both when the caller did not list the query and when it failed. A query that
    // runs but returns no rows leaves the title visible with an empty value.
    if (!ok) {
        // Without a submitter the list title moves up into its place.
        m_lblDato[2]->hide();
        m_lbl[3]->hide();
    }
}

void F_INFORME_CS::CargarDeclaraciones(const dao::DatabasePtr& p_db)
{
    const QString nombre = colConsultas.contains(kDeclarantes, Qt::CaseInsensitive) ? kDeclarantes : QString();
    // Unlike the submitter, this query is required: without it a box is shown and the path, the
    // date and the list stay empty.
    if (vb::Trim(nombre).isEmpty()) {
        platform::MsgBox(QStringLiteral("Falta la Consulta RESUMEN_DECLARANTES en la base de Datos"), platform::vbOKOnly);
        return;
    }
    kv::Collection filas;
    if (!kun::booConsultaBaseDatos(p_db, filas, QStringLiteral("SELECT * FROM ") + nombre))
        return;
    vb::Trap trap(QStringLiteral("Cargar Declaraciones"));
    trap.step([&] {
        m_lblDato[0]->setText(strRutaCs);
        // The date shown is the file's last modification, not one read from inside the backup; a
        // file that cannot be found gives no valid date and leaves the label empty.
        const QDateTime fecha = QFileInfo(m_lblDato[0]->text()).lastModified();
        m_lblDato[1]->setText(fecha.isValid() ? vb::FormatDate(fecha, QStringLiteral("dd/mm/yyyy hh:nn:ss")) : QString());
        // The count is added to whatever title is there, standard or the caller's: with three
        // rows, "Nº Declarantes:" becomes "Nº Declarantes: 3".
        m_lbl[4]->setText(m_lbl[4]->text() + QLatin1Char(' ') + QString::number(filas.count()));
        m_filas = filasTexto(filas);
    });
    LLenarLista();
}

// The list is rebuilt whole from m_filas, after the load and again after each sort. The formatting
// goes into a copy of the row, so m_filas keeps the stored texts that the sort compares.
void F_INFORME_CS::LLenarLista()
{
    vb::Trap trap(QStringLiteral("Error"));
    trap.step([&] {
        try {
            m_objLista.Clear();
            // Amounts show with their cents, counts as whole numbers; every other value as stored
            // (a tax id or a date that reads as a number is no amount).
            for (int i = 1; i <= m_filas->count(); ++i) {
                const kv::CollectionPtr fila = m_filas->collection(i);
                kv::Collection copia;
                for (int j = 1; j <= fila->count(); ++j) {
                    // Item j of a row, counted from 1, belongs to m_campos[j - 1]. A value past
                    // the last described field has no description and is shown as stored, without
                    // a key.
                    const CampoInforme* campo = j <= static_cast<int>(m_campos.size()) ? &m_campos[j - 1] : nullptr;
                    const QString clave = campo ? campo->strNombre : QString();
                    const QString texto = vb::CStr(fila->item(j));
                    QString mostrado = texto;
                    // Any type that starts with "IM" is an amount: "1234,5" is read as 1234.5 and
                    // shown with two decimals. An empty amount reads as 0 and is shown as zero,
                    // while an empty "NUM" stays empty.
                    if (campo && campo->strTipo.startsWith(QLatin1String("IM")))
                        mostrado = vb::FormatNumber(importe(texto), QStringLiteral("##,##0.00"));
                    else if (campo && campo->strTipo == QLatin1String("NUM") && !vb::Trim(texto).isEmpty())
                        mostrado = vb::FormatNumber(importe(texto), QStringLiteral("#,##0"));
                    // Two values of a collection cannot share a key, so when a field name is
                    // repeated the later value goes in without one.
                    copia.add(mostrado, copia.contains(clave) ? QString() : clave);
                }
                (void)m_objLista.booAgregarFila(copia, QString(), QString(), false, QString(), false);
            }
            // Every column as wide as its title and its widest value, but for a width the user
            // chose, and the window wide enough to show them all, as far as the screen allows.
            m_objLista.AmpliarColumnasAlContenido();
            // The window is sized from the header's widths, so this has to follow the widening of
            // the columns.
            kvw::AgrandarVentanaParaColumnas(*this, *m_lista, kvw::intAnchoColumnas(*m_lista->header()));
        } catch (const vb::Error& e) {
            throw vb::Error(e.number(), e.description() + QStringLiteral("\r\nen F_INFORME_CS.LLenarLista.\r\n"));
        }
    });
}

void F_INFORME_CS::LtCS_ColumnClick(int p_intColumna)
{
    vb::Trap trap(QStringLiteral("Error"));
    trap.step([&] {
        try {
            bool descendente = false;
            // The first click on a column sorts it ascending and remembers it. A second click on
            // the same column sorts descending and forgets it (-1), so a third is ascending again.
            // A click on another column starts that one ascending.
            if (p_intColumna == m_intUltimaColumna) {
                m_intUltimaColumna = -1;
                descendente = true;
            } else {
                m_intUltimaColumna = p_intColumna;
            }
            const QString tipo = p_intColumna < static_cast<int>(m_campos.size()) ? m_campos[p_intColumna].strTipo : QString();
            // The view counts columns from 0 and the rows count items from 1, hence the + 1. The
            // field's type goes along to the sort, and is empty for a column without a
            // description.
            clsOrdenacion().Ordenar(*m_filas, tipo, p_intColumna + 1, descendente);
        } catch (const vb::Error& e) {
            throw vb::Error(e.number(), e.description() + QStringLiteral("\r\nen F_INFORME_CS.LtCS_ColumnClick.\r\n"));
        }
    });
    // The sort changes m_filas and not the view, so the list has to be filled again to show the
    // new order.
    LLenarLista();
}

void F_INFORME_CS::Cmd_Click(int p_intIndice)
{
    // Accept asks for confirmation, since restoring replaces the program's data. Answering No
    // closes the window as well, with booAceptar false, the same result as Cancel.
    if (p_intIndice == 0)
        booAceptar = platform::MsgBox(strTexto(m_intBase, 10), platform::vbYesNo + platform::vbInformation, windowTitle())
                     == platform::vbYes;
    close();
}

void F_INFORME_CS::closeEvent(QCloseEvent* event)
{
    // This comes before the base handler, which finishes the dialog and so ends the caller's wait:
    // by then the column settings are saved and BooActivo is down.
    Descargar();
    QDialog::closeEvent(event);
}

void F_INFORME_CS::Descargar()
{
    // A further close event finds the flag set and does not save the settings again.
    if (m_booDescargado)
        return;
    m_booDescargado = true;
    vb::Trap trap(QStringLiteral("Unload"));
    trap.step([&] {
        QString ini = strConfiguracion;
        // With no settings file named, nothing is saved.
        if (!vb::Trim(ini).isEmpty())
            m_objLista.GuardarConfiguracion(ini);
    });
    BooActivo = false;
}

// ---- ClsLLamarInforme ----

std::function<void(F_INFORME_CS&)>& gfnInformeMostrado()
{
    // Empty unless someone assigns it, so the caller tests it before the call. It runs once the
    // window is shown and before the wait begins.
    static std::function<void(F_INFORME_CS&)> f;
    return f;
}

bool ClsLLamarInforme::booAgregarConsultas(const QString& p_strNombreConsultas)
{
    // Names that differ just in case are duplicates, in line with the window, which looks them up
    // the same way. The first one stays, a box is shown and the result is false.
    if (m_colConsultas.contains(p_strNombreConsultas, Qt::CaseInsensitive)) {
        platform::MsgBox(vb::Error(vb::errDuplicateKey).description(), platform::vbInformation,
            QStringLiteral("Agregar Consultas"));
        return false;
    }
    m_colConsultas.append(p_strNombreConsultas);
    return true;
}

void ClsLLamarInforme::MostrarFormularioInforme()
{
    vb::Trap trap(QStringLiteral("Mostrar Formulario Imforme"));
    trap.step([&] {
        // The window belongs to the active window and may be destroyed with it during the wait;
        // the guarded pointer then becomes null, which the checks below rely on.
        QPointer<F_INFORME_CS> f = new F_INFORME_CS(QApplication::activeWindow());
        f->strBDE = strBDE;
        f->strBDL = strBDL;
        f->strConfiguracion = strConfiguracion;
        f->strRutaCs = strRutaCs;
        f->setStrIdioma(strIdioma);
        f->colConsultas = m_colConsultas;
        f->strTituloListaElementos = strTituloListaElementos;
        f->strTituloNumElementos = strTituloNumElementos;
        f->setWindowModality(Qt::NonModal);
        // show runs the whole load before it returns, so every field and the language have to be
        // set above this line.
        f->show();
        if (gfnInformeMostrado())
            gfnInformeMostrado()(*f);
        // The window is modeless: the caller waits, window messages running, until it is closed.
        if (f && f->BooActivo) {
            QEventLoop espera;
            QObject::connect(f.data(), &QDialog::finished, &espera, &QEventLoop::quit);
            // Destroying the window need not emit finished, so without this second connection the
            // wait could go on with no window left to close.
            QObject::connect(f.data(), &QObject::destroyed, &espera, &QEventLoop::quit);
            espera.exec();
        }
        // The answer is read before the window is deleted. A window already destroyed counts as
        // not accepted, and deleting its null pointer does nothing.
        booAceptar = f && f->booAceptar;
        delete f.data();
    });
}

} // namespace gcs
