// The backup's file choosers F_GUARDAR and F_ELEGIR, and the program's chooser that shows them.
#include "F_GUARDAR.h"

#include "ArbolCarpetas.h"
#include "clsGestorCopiaSeguridad.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace gcs {

namespace {

// An empty folder is returned empty, so joining a name to it gives the bare name and not a path at
// the root. "/home/a" becomes "/home/a/", while "/" and "/home/a/" stay as they are.
QString conBarra(const QString& carpeta)
{
    return carpeta.isEmpty() || carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

// A file pattern as the file list takes it: "*.*" means every file here, not only dotted names.
QString patronLista(const QString& patron)
{
    // A blank pattern counts as every file too. Left as "*.*", the filter would ask for a dot in
    // the name and hide a file such as LEEME.
    const QString p = vb::Trim(patron);
    return p == QLatin1String("*.*") || p.isEmpty() ? QStringLiteral("*") : p;
}

// The row comes back without a parent; the addLayout call of the dialog's constructor takes it
// over, and the buttons with it.
QHBoxLayout* filaBotones(QPushButton* aceptar, QPushButton* cancelar)
{
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    return fila;
}

} // namespace

// The function is returned by reference, so an assignment through it holds for every dialog opened
// afterwards. elegirConDialogos ignores the number returned and reads booAceptar, so a replacement
// has to press the dialog's buttons to give an answer.
std::function<int(QDialog&)>& gfnMostrarModal()
{
    static std::function<int(QDialog&)> f = [](QDialog& d) { return d.exec(); };
    return f;
}

// ---- What both choosers share ----

DialogoCopia::DialogoCopia(QWidget* parent)
    : QDialog(parent)
    , m_arbol(new kvw::ArbolCarpetas)
{
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton;
        m_cmd[i]->setObjectName(QStringLiteral("Cmd_%1").arg(i));
        // With auto-default off, Cancel does not become the Enter button when it takes the focus;
        // Enter stays with button 0, made the default below.
        m_cmd[i]->setAutoDefault(false);
    }
    m_cmd[0]->setDefault(true);
}

void DialogoCopia::showEvent(QShowEvent* event)
{
    // Loading waits for the first show because Cargar is virtual and reads fields that the caller
    // fills after construction. The flag is set before the call, so a show event arriving during
    // the load does not start a second one.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

// The answer is copied into members before the dialog closes, and strArchivoEscogido later builds
// the path from those copies and not from the widgets. Escape does not pass through here, which
// leaves booAceptar at its initial false.
void DialogoCopia::Responder(int p_intIndice, const QString& p_strNombre, const QString& p_strTitulo)
{
    vb::Trap trap(p_strTitulo);
    trap.step([&] {
        booAceptar = p_intIndice == 0;
        m_strNombre = booAceptar ? p_strNombre : QString();
        m_strCarpeta = booAceptar ? m_arbol->strRuta() : QString();
        if (booAceptar)
            accept();
        else
            reject();
    });
}

void DialogoCopia::AbrirCarpetaDefecto()
{
    // Without a default folder the tree keeps the folder it already shows and gains no extra
    // place.
    if (strPathDefecto.isEmpty())
        return;
    m_arbol->agregarLugar(strIdioma == QLatin1String("E") ? QStringLiteral("Lan karpeta") : QStringLiteral("Carpeta de trabajo"),
        strPathDefecto);
    m_arbol->booAbrir(strPathDefecto);
}

void DialogoCopia::TextosBotones()
{
    // "E" selects Basque and any other code Spanish. The "&" marks the letter that works as the
    // button's keyboard shortcut.
    const bool vasco = strIdioma == QLatin1String("E");
    m_cmd[0]->setText(vasco ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    m_cmd[1]->setText(vasco ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
}

// ---- F_GUARDAR ----

F_GUARDAR::F_GUARDAR(QWidget* parent)
    : DialogoCopia(parent)
    , m_lblArchivo(new QLabel)
    , m_txtArchivo(new QLineEdit)
{
    setObjectName(QStringLiteral("F_GUARDAR"));
    m_txtArchivo->setObjectName(QStringLiteral("txtArchivo"));
    auto* marco = new QFrame;
    marco->setFrameShape(QFrame::StyledPanel);
    auto* capaMarco = new QVBoxLayout(marco);
    capaMarco->addWidget(m_arbol, 1);
    auto* fila = new QHBoxLayout;
    // The buddy makes the label's "&" letter move the focus to the text box.
    m_lblArchivo->setBuddy(m_txtArchivo);
    fila->addWidget(m_lblArchivo);
    fila->addWidget(m_txtArchivo, 1);
    capaMarco->addLayout(fila);
    // The index is captured by value because the handler outlives the loop. The name is read and
    // trimmed at the moment of the click, so it is the text the user last saw.
    for (int i = 0; i < 2; ++i)
        connect(m_cmd[i], &QPushButton::clicked, this,
            [this, i] { Responder(i, vb::Trim(m_txtArchivo->text()), QStringLiteral("cmd_click")); });
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco, 1);
    capa->addLayout(filaBotones(m_cmd[0], m_cmd[1]));
    // Accept follows the trimmed text: a name of blanks alone keeps it disabled, and Enter does
    // nothing while it is.
    connect(m_txtArchivo, &QLineEdit::textChanged, this,
        [this](const QString& t) { m_cmd[0]->setEnabled(!vb::Trim(t).isEmpty()); });
    // No textChanged has been emitted yet for the empty box, so the first state is set by hand.
    // When Cargar puts in a default name, the signal enables the button.
    m_cmd[0]->setEnabled(false);
    resize(460, 420);
}

void F_GUARDAR::Cargar()
{
    vb::Trap trap(QStringLiteral("Form Load"));
    trap.step([&] { AbrirCarpetaDefecto(); });
    trap.step([&] {
        if (!strArchivoDefecto.isEmpty())
            m_txtArchivo->setText(strArchivoDefecto);
    });
    trap.step([&] {
        const bool vasco = strIdioma == QLatin1String("E");
        setWindowTitle(vasco ? QStringLiteral("Adierazi segurtasun kopia gordeko den fitxategiaren izena")
                             : QStringLiteral("Indicar el nombre del fichero donde crear la copia de seguridad"));
        TextosBotones();
        m_lblArchivo->setText(vasco ? QStringLiteral("&Fitxategia:") : QStringLiteral("&Fichero:"));
    });
}

QString F_GUARDAR::strArchivoEscogido() const
{
    QString r;
    vb::Trap trap(QStringLiteral("Nombre fichero"));
    trap.step([&] {
        QString nombre = m_strNombre;
        if (!nombre.isEmpty()) {
            // The cut is at the first dot, not the last: "copia.2024.zip" in "/home/a" gives
            // "/home/a/copia.ZEL". A name without a dot is kept whole before ".ZEL" is added.
            const int punto = nombre.indexOf(QLatin1Char('.'));
            nombre = (punto < 0 ? nombre : nombre.left(punto)) + QStringLiteral(".ZEL");
        }
        r = conBarra(m_strCarpeta) + nombre;
    });
    return r;
}

// ---- F_ELEGIR ----

F_ELEGIR::F_ELEGIR(QWidget* parent)
    : DialogoCopia(parent)
    , m_archivo(new QListView)
    , m_ficheros(new QFileSystemModel(this))
    , m_cboExtension(new QComboBox)
    , m_lblTipo(new QLabel)
{
    setObjectName(QStringLiteral("F_ELEGIR"));
    m_archivo->setObjectName(QStringLiteral("Archivo"));
    m_cboExtension->setObjectName(QStringLiteral("cboExtension"));
    // Files only; the type's pattern is compared without regard to case.
    m_ficheros->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Files that do not match the pattern are hidden; with the model's default they would stay in
    // the list, greyed.
    m_ficheros->setNameFilterDisables(false);
    m_ficheros->setReadOnly(true);
    m_ficheros->sort(0);
    // The view gets its selection model here, so this has to come before CarpetaCambiada and
    // strFicheroSeleccionado, which use the selection.
    m_archivo->setModel(m_ficheros);
    m_archivo->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* marco = new QFrame;
    marco->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(marco);
    rejilla->addWidget(m_arbol, 0, 0);
    rejilla->addWidget(m_archivo, 0, 1);
    auto* fila = new QHBoxLayout;
    m_lblTipo->setBuddy(m_cboExtension);
    fila->addWidget(m_lblTipo);
    fila->addWidget(m_cboExtension, 1);
    rejilla->addLayout(fila, 1, 0, 1, 2);
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 1);
    for (int i = 0; i < 2; ++i)
        connect(m_cmd[i], &QPushButton::clicked, this,
            [this, i] { Responder(i, strFicheroSeleccionado(), QStringLiteral("Cmd_Click")); });
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco, 1);
    capa->addLayout(filaBotones(m_cmd[0], m_cmd[1]));

    connect(m_cboExtension, &QComboBox::currentIndexChanged, this, [this] { AplicarTipo(); });
    connect(m_arbol, &kvw::ArbolCarpetas::rutaCambiada, this, &F_ELEGIR::CarpetaCambiada);
    connect(m_archivo, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            m_cmd[0]->setEnabled(true);
    });
    // Activating a file (a double click or Enter, depending on the platform) answers like the
    // Accept button, with the name of the selected file.
    connect(m_archivo, &QListView::activated, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            m_cmd[0]->setEnabled(true);
            Responder(0, strFicheroSeleccionado(), QStringLiteral("Cmd_Click"));
        }
    });
    // The handler may capture this because the tree is a child of the dialog and goes with it.
    m_arbol->fnLugarNoDisponible = [this](const QString& lugar) { return booUnidadNoDisponible(lugar); };
    // The tree already had a path before its signal was connected, so the list is brought to that
    // folder by hand.
    CarpetaCambiada(m_arbol->strRuta());
    resize(620, 420);
}

// Types have to be added before the first show, since Cargar fills the combo once. Row i of the
// combo is element i of m_colExtensiones, and AplicarTipo relies on that match.
void F_ELEGIR::AddExtension(const QString& p_strWildCard, const QString& p_strCas, const QString& p_strEus)
{
    vb::Trap trap(QStringLiteral("AddExtension"));
    trap.step([&] { m_colExtensiones.append({ p_strWildCard, p_strCas, p_strEus }); });
}

void F_ELEGIR::Cargar()
{
    vb::Trap trap(QStringLiteral("Form Load"));
    const bool vasco = strIdioma == QLatin1String("E");
    trap.step([&] {
        // Being appended last, "*.*" is row 0, and so the initial type, just when the caller added
        // no type of its own.
        AddExtension(QStringLiteral("*.*"), QStringLiteral("Todos los archivos"), QStringLiteral("Artxibo Guztiak"));
        for (const Extension& e : m_colExtensiones)
            m_cboExtension->addItem((vasco ? e.strEus : e.strCas) + QStringLiteral(" (") + e.strPatron
                + QLatin1Char(')'));
        if (m_cboExtension->count() > 0) {
            // Selecting a row that is already current emits no signal, so the filter is applied
            // directly afterwards.
            m_cboExtension->setCurrentIndex(0);
            AplicarTipo();
        }
    });
    trap.step([&] { AbrirCarpetaDefecto(); });
    m_cmd[0]->setEnabled(false);
    trap.step([&] {
        setWindowTitle(vasco ? QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia")
                             : QStringLiteral("Seleccionar el fichero de copia de seguridad para restaurar"));
        TextosBotones();
        m_lblTipo->setText(vasco ? QStringLiteral("&Mota:") : QStringLiteral("&Tipo:"));
    });
}

void F_ELEGIR::AplicarTipo()
{
    const int i = m_cboExtension->currentIndex();
    // The index is -1 while the combo is empty, as when the constructor calls CarpetaCambiada
    // before any load.
    if (i < 0 || i >= m_colExtensiones.size())
        return;
    m_ficheros->setNameFilters({ patronLista(m_colExtensiones[i].strPatron) });
}

void F_ELEGIR::CarpetaCambiada(const QString& p_strRuta)
{
    // The root path makes the model read and watch the folder; the view needs the matching root
    // index as well, or it would go on showing the previous folder.
    m_ficheros->setRootPath(p_strRuta);
    m_archivo->setRootIndex(m_ficheros->index(p_strRuta));
    // The selection gives a bare file name that is later joined to the tree's folder, so a
    // selection kept from the previous folder would make a path that mixes the two.
    m_archivo->clearSelection();
    m_archivo->setCurrentIndex(QModelIndex());
    AplicarTipo();
}

QString F_ELEGIR::strFicheroSeleccionado() const
{
    // Single selection leaves at most one index here; with none, the name is empty.
    const QModelIndexList sel = m_archivo->selectionModel()->selectedIndexes();
    return sel.isEmpty() ? QString() : m_ficheros->fileName(sel.first());
}

bool F_ELEGIR::booUnidadNoDisponible(const QString& p_strLugar)
{
    // The place is gone or cannot be read: path not found (error 76).
    const bool castellano = vb::UCase(vb::Trim(strIdioma)) == QLatin1String("C");
    const QString texto = castellano ? QStringLiteral("No se ha encontrado la Ruta") : QStringLiteral("Ez da aurkitu bidea.");
    // True asks the tree to try the place again; Cancel gives false.
    return platform::MsgBox(texto + QStringLiteral(": ") + p_strLugar, platform::vbRetryCancel + platform::vbCritical,
               QStringLiteral("Unidad Change"))
        == platform::vbRetry;
}

QString F_ELEGIR::strArchivoEscogido() const
{
    QString r;
    vb::Trap trap(QStringLiteral("Nombre fichero"));
    // The name keeps its own extension, since the file exists already: "/home/a" and "COPIA.ZIP"
    // give "/home/a/COPIA.ZIP".
    trap.step([&] { r = vb::Trim(conBarra(vb::Trim(m_strCarpeta)) + vb::Trim(m_strNombre)); });
    return r;
}

// ---- The program's chooser ----

namespace {

bool elegirConDialogos(const PeticionFichero& p, QString& archivo)
{
    // With no active window this is null, and the dialog opens without an owner.
    QWidget* dueno = QApplication::activeWindow();
    if (p.booGuardar) {
        F_GUARDAR d(dueno);
        d.strIdioma = p.strIdioma;
        d.strPathDefecto = p.strPathDefecto;
        d.strArchivoDefecto = p.strArchivoDefecto;
        // The fields above have to be set by now, because showing the dialog loads it from them.
        // On a cancel, archivo keeps the value the caller gave it.
        gfnMostrarModal()(d);
        if (d.booAceptar)
            archivo = d.strArchivoEscogido();
        return d.booAceptar;
    }
    F_ELEGIR d(dueno);
    d.strIdioma = p.strIdioma;
    d.strPathDefecto = p.strPathDefecto;
    // The order is kept, so the caller's first type is the one selected when the dialog opens.
    for (const ExtensionFichero& e : p.colExtensiones)
        d.AddExtension(e.strPatron, e.strCas, e.strEus);
    gfnMostrarModal()(d);
    if (d.booAceptar)
        archivo = d.strArchivoEscogido();
    return d.booAceptar;
}

} // namespace

ElegirFichero& gfnElegirFichero()
{
    // The default is the pair of dialogs; an assignment through the returned reference replaces it
    // for later callers.
    static ElegirFichero f = elegirConDialogos;
    return f;
}

} // namespace gcs
