// F_PERSONAS: taxpayer, representative and bank account of an attached document.
#include "F_PERSONAS.h"

#include "PRINCIPAL.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsPantallaRegistros.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"

#include "Controles.h"
#include "DaoDatabase.h"
#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace anx {

namespace {
// Box and label of each person key, taxpayer and representative.
struct Fila {
    const char* clave;
    int txtCon, lblCon, txtRep, lblRep;
    // Place within a grid of six columns: fila is the row of the pair, columna its first column
    // and ancho the columns it spans. The spans of one row add up to 6, as in row 1 with
    // 2+1+1+1+1.
    int fila, columna, ancho;
};
// The numbers are the indexes under which boxes and labels are registered: VIA has box 6 and label
// 2 for the taxpayer, box 16 and label 17 for the representative. Other methods use some of them
// directly, such as 4 and 14 for NIF or 9 and 19 for CPO, so a change here must be made there too.
// Boxes 0 to 3 and labels 20, 25 and 26 are used outside the table.
constexpr Fila kFilas[] = {
    {"NIF", 4, 0, 14, 19, 0, 0, 1},   {"NOM", 5, 1, 15, 18, 0, 1, 5},   {"VIA", 6, 2, 16, 17, 1, 0, 2},
    {"NUM", 7, 3, 17, 16, 1, 2, 1},   {"ESC", 24, 21, 26, 23, 1, 3, 1}, {"PISO", 8, 4, 18, 15, 1, 4, 1},
    {"PTA", 25, 22, 27, 24, 1, 5, 1}, {"CPO", 9, 5, 19, 14, 2, 0, 1},   {"MUN", 10, 6, 20, 13, 2, 1, 2},
    {"PRO", 11, 7, 21, 12, 2, 3, 1},  {"TEL", 12, 8, 22, 11, 2, 4, 1},  {"EMAIL", 13, 9, 23, 10, 2, 5, 1},
};

template <class F>
void ignorarPersonas(F&& paso)
{
    try {
        paso();
    } catch (...) {
    }
}
} // namespace

// Lays out both people from the one table, so their blocks stay alike. Without a parent the dialog
// attaches itself to the active window. Data and texts come later, when the first showing runs
// Cargar.
F_PERSONAS::F_PERSONAS(QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_fra1(new QGroupBox(this)),
      m_fra2(new QGroupBox(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar_"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar_"), this))
{
    setWindowTitle(QStringLiteral("Recurso de reposición_"));
    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("fra"), 1, m_fra1);
    r.registrar(QStringLiteral("fra"), 2, m_fra2);
    r.registrar(QStringLiteral("cmd"), 0, m_aceptar);
    r.registrar(QStringLiteral("cmd"), 1, m_cancelar);
    // Creates a box, registers it, keeps it in m_txt by index and ties its loss of focus to
    // TxtLostFocus with that index, so every box of the dialog takes part in the formatting on
    // leaving.
    const auto caja = [&](int i, QWidget* padre) {
        auto* t = new kvw::ctlTextBox(padre);
        t->setObjectName(QStringLiteral("txt%1").arg(i));
        r.registrar(QStringLiteral("txt"), i, t);
        m_txt.insert(i, t);
        connect(t, &kvw::ctlTextBox::LostFocus, this, [this, i] { TxtLostFocus(i); });
        return t;
    };
    const auto etiqueta = [&](int i, QWidget* padre) {
        auto* l = new QLabel(padre);
        r.registrar(QStringLiteral("lbl"), i, l);
        m_lbl.insert(i, l);
        return l;
    };
    QList<QWidget*> ordenCon, ordenRep;
    for (int rol = 0; rol < 2; ++rol) {
        QGroupBox* marco = rol == 0 ? m_fra1 : m_fra2;
        auto* rejilla = new QGridLayout(marco);
        auto* titulo = etiqueta(rol == 0 ? 26 : 25, marco);
        QFont negrita = titulo->font();
        negrita.setBold(true);
        titulo->setFont(negrita);
        rejilla->addWidget(titulo, 0, 0, 1, 6);
        for (const Fila& f : kFilas) {
            auto* l = etiqueta(rol == 0 ? f.lblCon : f.lblRep, marco);
            auto* t = caja(rol == 0 ? f.txtCon : f.txtRep, marco);
            rejilla->addWidget(l, 1 + 2 * f.fila, f.columna, 1, f.ancho);
            rejilla->addWidget(t, 2 + 2 * f.fila, f.columna, 1, f.ancho);
            (rol == 0 ? ordenCon : ordenRep).append(t);
        }
        if (rol == 0) {
            auto* l = etiqueta(20, marco);
            rejilla->addWidget(l, 7, 0, 1, 6);
            auto* banco = new QHBoxLayout;
            for (int i = 0; i < 4; ++i) {
                auto* t = caja(i, marco);
                t->setMinimumWidth(i == 2 ? 40 : i == 3 ? 120 : 60);
                banco->addWidget(t, i == 3 ? 3 : 1);
                ordenCon.append(t);
            }
            banco->addStretch(4);
            rejilla->addLayout(banco, 8, 0, 1, 6);
        }
        for (int c = 0; c < 6; ++c)
            rejilla->setColumnStretch(c, c == 1 ? 3 : 1);
    }
    // The tab order follows the layout, not the box indexes: all of the taxpayer's boxes, bank
    // account last, then the representative's, then the buttons. Enter uses this order too,
    // through focusNextChild.
    QList<QWidget*> orden = ordenCon + ordenRep;
    orden << m_aceptar << m_cancelar;
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them from a box.
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);
    connect(m_aceptar, &QPushButton::clicked, this, &F_PERSONAS::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_fra1);
    capa->addWidget(m_fra2);
    capa->addLayout(botones);
    setMinimumWidth(760);
    // Enter moves to the next box wherever the focus is.
    QApplication::instance()->installEventFilter(this);
}

// The filter is taken off before the members are destroyed, so no application event reaches
// eventFilter on a half-destroyed dialog.
F_PERSONAS::~F_PERSONAS()
{
    QApplication::instance()->removeEventFilter(this);
}

// Keeps a pointer to the document, not a copy, so the document must outlive the dialog. It has to
// be called before the first showing, as Cargar uses that pointer at once. Null collections are
// replaced by empty ones, which lets the later count checks do without a null test.
void F_PERSONAS::Inicializar(IDocumentoAnexo& p_objClase, const QString& p_strObjeto, const QString& p_strIdioma,
                             bool p_booAlta, const QString& p_strConPer, const QString& p_strConRep,
                             const QString& p_strConMod, const QString& p_strNombre, const QString& p_strCabPer,
                             const QString& p_strCabRep, bool p_booDatosBancarios,
                             const kv::CollectionPtr& p_colRecurrente, const kv::CollectionPtr& p_colRepresentante)
{
    m_clase = &p_objClase;
    m_strObjeto = p_strObjeto;
    m_strIdioma = p_strIdioma;
    m_booAlta = p_booAlta;
    m_strConPer = p_strConPer;
    m_strConRep = p_strConRep;
    m_strConMod = p_strConMod;
    m_strNombre = p_strNombre;
    m_strCabPer = p_strCabPer;
    m_strCabRep = p_strCabRep;
    m_booDatosBancarios = p_booDatosBancarios;
    m_colRecurrente = p_colRecurrente ? p_colRecurrente : kv::Collection::create();
    m_colRepresentante = p_colRepresentante ? p_colRepresentante : kv::Collection::create();
    setObjectName(p_strNombre);
}

// A window can receive several show events; loading only on the first keeps typed data from being
// overwritten. The flag is set before Cargar, so a show event raised during the load does not
// start a second one.
void F_PERSONAS::showEvent(QShowEvent* event)
{
    if (!m_cargada) {
        m_cargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_PERSONAS::Cargar()
{
    vb::Trap t(QStringLiteral("Form Load"));
    const ContextoPtr ctx = m_clase->contexto();
    t.step([&] { (void)ctx->gobjGestorPantallas->definicion(m_strNombre)->booInicializarPantalla(this, m_strIdioma, false); });
    t.step([&] { ctx->gobjGestorPantallas->InicializarInterfaz(this, *ctx->gobjGestorObjetos, m_strNombre, m_strIdioma); });
    // The bank controls are hidden before adjustSize, so the dialog is not sized for them when the
    // account is not asked for.
    t.step([&] {
        m_lbl[20]->setVisible(m_booDatosBancarios);
        for (int i = 0; i < 4; ++i)
            m_txt[i]->setVisible(m_booDatosBancarios);
    });
    MEM_PAN();
    adjustSize();
    // Focus starts in the taxpayer's tax id, or in the name when that box is disabled. MEM_PAN may
    // disable it, so this test has to follow that call.
    m_txt[m_txt[4]->boxEnabled() ? 4 : 5]->Enfocar();
}

// Fills the screen from one of two sources. The first time, the caller's collections supply each
// person, and an empty one leaves that person's boxes alone; afterwards the document gives its own
// data through booBAS_MEM.
void F_PERSONAS::MEM_PAN()
{
    vb::Trap t(QStringLiteral("MEM->PAN"));
    const ContextoPtr ctx = m_clase->contexto();
    t.step([&] {
        // The caller's taxpayer keeps its tax id.
        if (m_colRecurrente->count() > 0)
            ctx->gobjGestorPantallas->DesHabilitar(m_strObjeto, m_strCabPer + QStringLiteral("NIF"), this, m_strNombre);
    });
    t.step([&] {
        if (m_clase->booPrimeraVez()) {
            if (m_colRecurrente->count() > 0)
                CargarDatosPersona(false);
            if (m_colRepresentante->count() > 0)
                CargarDatosPersona(true);
        } else {
            const auto datos = kv::Collection::create();
            m_clase->booBAS_MEM(datos);
            ctx->gobjGestorPantallas->interfaz(m_strNombre)->booMEM_PAN(this, *datos, *ctx->gobjGestorObjetos, m_strIdioma);
        }
    });
}

// Both people share the same key list, and only the prefix tells their fields apart. A key missing
// from the collection is shown as empty text.
void F_PERSONAS::CargarDatosPersona(bool p_booRepresentante)
{
    vb::Trap t(QStringLiteral("Cargar datos persona"));
    const kv::CollectionPtr col = p_booRepresentante ? m_colRepresentante : m_colRecurrente;
    const QString prefijo = p_booRepresentante ? m_strCabRep : m_strCabPer;
    for (const QString& clave : clavesPersona()) {
        t.step([&] {
            const QString valor = col->contains(clave) ? col->text(clave) : QString();
            MostrarValor(*m_clase->contexto(), this, prefijo + clave, valor, m_strNombre, m_strObjeto, true, true);
        });
    }
}

// Passes the text through clsValNIF with automatic formatting on and returns what it reads back.
// It gives no verdict on the number; validation waits until Aceptar.
QString F_PERSONAS::strNifAlSalir(const QString& p_strValor)
{
    eg41::clsValNIF nif;
    nif.booAutoFormato(true);
    nif.strValor(p_strValor);
    return nif.strValor();
}

// Text whose number is 0, such as a blank, empties the box. Shorter text is filled with zeros on
// the left, so "1005" becomes "01005"; five or more characters stay as typed.
QString F_PERSONAS::strCodigoPostalAlSalir(const QString& p_strValor)
{
    if (vb::Val(p_strValor) == 0)
        return QString();
    if (p_strValor.size() < 5)
        return QString(5 - p_strValor.size(), QLatin1Char('0')) + p_strValor;
    return p_strValor;
}

// Only the two NIF boxes, 4 and 14, and the two postal code boxes, 9 and 19, are rewritten on
// leaving; the others keep their text.
void F_PERSONAS::TxtLostFocus(int p_intIndex)
{
    vb::Trap t(QStringLiteral("txt lost focus"));
    t.step([&] {
        kvw::ctlTextBox* caja = m_txt.value(p_intIndex);
        if (p_intIndex == 4 || p_intIndex == 14)
            caja->setText(strNifAlSalir(caja->Text()));
        else if (p_intIndex == 9 || p_intIndex == 19)
            caja->setText(strCodigoPostalAlSalir(caja->Text()));
    });
}

bool F_PERSONAS::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and so sees events of other windows as well. The
    // conditions narrow it to plain Enter on a widget of this dialog while it is active; buttons
    // are excepted so that Enter is left to them. Returning true stops the key from going further.
    if (event->type() == QEvent::KeyPress && isActiveWindow()) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        if (w && w->window() == this && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && k->modifiers() == Qt::NoModifier && !qobject_cast<QPushButton*>(w)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Completes a postal code for storing. "1" becomes "01" and then "01000", "48" becomes "48000",
// "1005" becomes "01005", and five characters with a value of 10 or more pass unchanged. Empty
// text stays empty, while more than five characters raise an error.
QString F_PERSONAS::strFormatearCodigoPostal(const QString& p_strValor)
{
    if (p_strValor.isEmpty())
        return p_strValor;
    if (p_strValor.size() > 5)
        throw vb::Error(vb::errInvalidCall, vb::errorDescription(vb::errInvalidCall));
    QString texto = p_strValor;
    const double valor = vb::Val(texto);
    // Any value below 10 is rewritten as two digits, whatever its length. A "1" that was filled to
    // "00001" on leaving the box thus becomes "01" again and ends as "01000".
    if (valor < 10)
        texto = QStringLiteral("0") + QString::number(static_cast<long long>(valor));
    // A province number alone becomes the province's code with three zeros; a 3- or 4-digit
    // code lacks its leading zeros, as leaving the box would give it.
    if (texto.size() <= 2)
        return texto + QString(5 - texto.size(), QLatin1Char('0'));
    return QString(5 - texto.size(), QLatin1Char('0')) + texto;
}

// Reads the field from the instance, completes it and writes it back. The instance is looked up
// under m_strObjeto, so PAN_MEM must have added it first.
void F_PERSONAS::FormatearCodigoPostal(const kv::CollectionPtr& p_colDatos, const QString& p_strCampo)
{
    vb::Trap t(QStringLiteral("Formatear código postal"));
    gobj::clsgestorObjetos& objetos = *m_clase->contexto()->gobjGestorObjetos;
    const kv::CollectionPtr instancia = p_colDatos->collection(m_strObjeto);
    kv::Variant v{QString()};
    objetos.RecuperarValor(m_strObjeto, p_strCampo, v, instancia);
    QString texto = v.toString();
    // texto is assigned only if the conversion returns, so after an error it still holds the value
    // as read.
    t.step([&] { texto = strFormatearCodigoPostal(texto); });
    objetos.AsignarValor(m_strObjeto, p_strCampo, texto, instancia);
}

// Collects the screen into p_colDatos: a new instance from the document is added under
// m_strObjeto, the interface fills it, and both postal codes are completed. The order matters,
// since each step works on what the one before left in the collection.
void F_PERSONAS::PAN_MEM(const kv::CollectionPtr& p_colDatos)
{
    vb::Trap t(QStringLiteral("PAN->MEM"));
    const ContextoPtr ctx = m_clase->contexto();
    t.step([&] {
        const auto instancia = kv::Collection::create();
        m_clase->booNuevo(instancia);
        p_colDatos->add(instancia, m_strObjeto);
    });
    t.step([&] { ctx->gobjGestorPantallas->interfaz(m_strNombre)->booPAN_MEM(this, *p_colDatos, *ctx->gobjGestorObjetos, m_strIdioma); });
    FormatearCodigoPostal(p_colDatos, m_strCabPer + QStringLiteral("CPO"));
    FormatearCodigoPostal(p_colDatos, m_strCabRep + QStringLiteral("CPO"));
}

// Each press gathers the screen afresh, validates it and then stores it. The dialog closes only
// when both succeed; otherwise it stays open with the typed data.
void F_PERSONAS::Aceptar()
{
    vb::Trap t(QStringLiteral("cmd_Click"));
    t.step([&] {
        const auto datos = kv::Collection::create();
        PAN_MEM(datos);
        QString campo;
        if (m_clase->booValidar(datos->collection(m_strObjeto), m_strIdioma, campo, m_strNombre)) {
            if (booGuardarPersona(datos))
                accept();
        } else if (!vb::Trim(campo).isEmpty()) {
            // A failed validation may name the field at fault in campo, and the focus goes there;
            // a blank name leaves the focus where it is.
            m_clase->contexto()->gobjGestorPantallas->Enfocar(m_strObjeto, campo, this, m_strNombre);
        }
    });
}

bool F_PERSONAS::booExistePersona(const QString& p_strNif)
{
    bool existe = false;
    vb::Trap t(QStringLiteral("Existe persona"));
    t.step([&] {
        kv::Collection filas;
        // True needs both a query that succeeds and at least one row. Quotes in the tax id are
        // doubled, so that "A'B" is written as "A''B" and stays one literal in the statement.
        existe = m_clase->contexto()->gobjInterfazBD->booRecuperarDatosSQL(
                     QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '") + QString(p_strNif).replace(QLatin1Char('\''), QStringLiteral("''"))
                         + QLatin1Char('\''),
                     filas)
                 && filas.count() > 0;
    });
    return existe;
}

bool F_PERSONAS::booGuardarPersonaFila(const kv::CollectionPtr& p_colDatos, const QString& p_strConexion,
                                       const QString& p_strNif)
{
    // Insert a person not found, update one found; an insert that meets a row stored meanwhile
    // becomes an update, so the typed data are always stored.
    const bool nueva = !booExistePersona(p_strNif);
    if (!m_clase->booMEM_BAS(p_colDatos, m_strIdioma, p_strConexion, nueva, true))
        return false;
    // The duplicate key is asked about only after an insert that returned true, because booMEM_BAS
    // does not report it as a failure. The question must come straight after that insert, before
    // another statement runs. The second call passes false for nueva, which makes it an update.
    if (nueva && m_clase->contexto()->gobjInterfazBD->booClaveDuplicada())
        return m_clase->booMEM_BAS(p_colDatos, m_strIdioma, p_strConexion, false, true);
    return true;
}

bool F_PERSONAS::booGuardarPersona(const kv::CollectionPtr& p_colDatos)
{
    bool resultado = false;
    vb::Trap t(QStringLiteral("Guardar persona"));
    // Remembered before anything is written, so that a failed save can put the document's
    // first-time state back, whatever the calls in between did to it.
    const bool primeraVez = m_clase->booPrimeraVez();
    t.step([&] {
        const ContextoPtr ctx = m_clase->contexto();
        QString nifPer, nifRep;
        vb::Trap r(QStringLiteral("Recuperar NIFs"));
        // Both tax ids are read from the collected data, not from the boxes, so they match what is
        // about to be stored.
        r.step([&] {
            const kv::CollectionPtr i = p_colDatos->collection(m_strObjeto);
            kv::Variant v{QString()};
            ctx->gobjGestorObjetos->RecuperarValor(m_strObjeto, m_strCabPer + QStringLiteral("NIF"), v, i);
            nifPer = v.toString();
            kv::Variant w{QString()};
            ctx->gobjGestorObjetos->RecuperarValor(m_strObjeto, m_strCabRep + QStringLiteral("NIF"), w, i);
            nifRep = w.toString();
        });
        // Both person rows and the document row, all or nothing.
        dao::Transaction transaccion(*ctx->gobjInterfazBD->Dtb());
        // The taxpayer is stored first, then the representative, then the document. Any return
        // before the commit leaves resultado false.
        if (!booGuardarPersonaFila(p_colDatos, m_strConPer, nifPer))
            return;
        // The representative is optional: a blank tax id skips that row, but one that is given
        // must be stored for the save to go on.
        if (!vb::Trim(nifRep).isEmpty() && !booGuardarPersonaFila(p_colDatos, m_strConRep, nifRep))
            return;
        // The document row is inserted or updated according to m_booAlta as given by the caller,
        // whereas for each person the table itself is asked.
        if (!m_clase->booMEM_BAS(p_colDatos, m_strIdioma, m_strConMod, m_booAlta, false))
            return;
        transaccion.commit();
        // Both flags are set after the commit, so an error raised by the commit does not leave the
        // dialog marked as accepted.
        booAceptar = true;
        resultado = true;
    });
    if (!resultado)
        m_clase->setBooPrimeraVez(primeraVez);
    return resultado;
}

} // namespace anx
