/*
 * Builds the choice window and runs the copy behind it. Cmd_Click turns the button into a copy
 * mode and calls booCopiarEjercicioAnterior, which opens last year's file, attaches it to this
 * year's connection and runs the list from sentenciasCopia in one transaction. The outcome reaches
 * the opener through two public flags: booActivo turns false when the window goes away, and
 * booFallo tells whether the copy failed. strBaseDatosAnterior and strBaseDestino must be set
 * before a copy button is pressed.
 */
#include "F_RD347.h"

#include "Controles.h"
#include "DaoDatabase.h"
#include "DaoErrors.h"
#include "TERCIO_MAIN.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsInterfazAlmacDAO36.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace tercio {

namespace {

const QString kTituloCopia = QStringLiteral("Recuperar Año Anterior");

// Last year's database attached to a connection for the life of the object.
class Adjunta {
public:
    // Attaches the file under the schema name "anterior", which the copy statements use. If this
    // throws, the destructor does not run, so nothing is detached that was never attached.
    Adjunta(dao::Database& db, const QString& ruta) : m_db(db)
    {
        sqlite3_stmt* st = nullptr;
        const QByteArray r = ruta.toUtf8();
        if (sqlite3_prepare_v2(db.handle(), "ATTACH DATABASE ? AS anterior", -1, &st, nullptr) != SQLITE_OK)
            throw vb::Error(3044, QString::fromUtf8(sqlite3_errmsg(db.handle())));
        // Binding the path instead of joining it into the SQL keeps quotes in folder names from
        // breaking the statement.
        sqlite3_bind_text(st, 1, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        // The statement is finalized before rc is tested, so it is released on the failing path
        // too.
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw vb::Error(3044, QString::fromUtf8(sqlite3_errmsg(db.handle())));
    }
    ~Adjunta() { sqlite3_exec(m_db.handle(), "DETACH DATABASE anterior", nullptr, nullptr, nullptr); }
    Adjunta(const Adjunta&) = delete;
    Adjunta& operator=(const Adjunta&) = delete;

private:
    // Held by reference: the connection must outlive this object, as the destructor still uses it.
    dao::Database& m_db;
};

} // namespace

F_RD347::F_RD347(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_RD347"));
    // The opener reads booActivo and booFallo after the window has closed, so closing must not
    // destroy it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto& registro = roza::RegistroControles::de(this);
    m_lblDat = new QLabel(QStringLiteral("Modelo 347 - Ejercicio 2009_"), this);
    QFont grande = m_lblDat->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    m_lblDat->setFont(grande);
    registro.registrar(QStringLiteral("LblDat"), 0, m_lblDat);
    // Lbl(0) is the question, Lbl(1) to Lbl(3) belong to Cmd(0) to Cmd(2), and Lbl(4) and Lbl(5)
    // are the two conditions listed under the second option. The order must match the layout
    // below.
    const char* textos[6] = {
        "¿ Desea recuperar los datos del ejercicio anterior ? _",
        "SÍ, deseo recuperar una copia exacta de los datos que introduje el ejercicio anterior. _",
        "SÍ, deseo recuperarlos, pero:  _",
        "NO deseo recuperarlos. _",
        ("A) De los declarados solo me interesa recuperar sus datos identificativos, ya que los datos económicos serán "
         "distintos. _"),
        "B) Tampoco me interesa recuperar los importes de los arrendamientos, pero sí sus datos identificativos. _",
    };
    for (int i = 0; i < 6; ++i) {
        m_lbl[i] = new QLabel(QString::fromUtf8(textos[i]), this);
        m_lbl[i]->setWordWrap(true);
        registro.registrar(QStringLiteral("Lbl"), i, m_lbl[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(QStringLiteral("..."), this);
        m_cmd[i]->setFixedWidth(36);
        registro.registrar(QStringLiteral("Cmd"), i, m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }

    auto* icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(40, 40));
    auto* cabecera = new QFrame(this);
    cabecera->setObjectName(QStringLiteral("Label1"));
    cabecera->setAutoFillBackground(true);
    // The background is tied to the frame's object name, while the QLabel rule turns the text of
    // the labels inside it white.
    cabecera->setStyleSheet(QStringLiteral("#Label1 { background: #1f4e8c; } QLabel { color: white; }"));
    auto* filaCabecera = new QHBoxLayout(cabecera);
    filaCabecera->addWidget(icono);
    filaCabecera->addWidget(m_lblDat, 1);

    auto* opciones = new QGridLayout;
    opciones->setColumnStretch(1, 1);
    opciones->setVerticalSpacing(10);
    opciones->addWidget(m_cmd[0], 0, 0, Qt::AlignTop);
    opciones->addWidget(m_lbl[1], 0, 1);
    opciones->addWidget(m_cmd[1], 1, 0, Qt::AlignTop);
    opciones->addWidget(m_lbl[2], 1, 1);
    auto* condiciones = new QVBoxLayout;
    condiciones->setContentsMargins(20, 0, 0, 0);
    condiciones->addWidget(m_lbl[4]);
    condiciones->addWidget(m_lbl[5]);
    opciones->addLayout(condiciones, 2, 1);
    opciones->addWidget(m_cmd[2], 3, 0, Qt::AlignTop);
    opciones->addWidget(m_lbl[3], 3, 1);

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(14, 10, 14, 14);
    cuerpo->addWidget(m_lbl[0]);
    cuerpo->addSpacing(6);
    cuerpo->addLayout(opciones);
    cuerpo->addStretch(1);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(cabecera);
    raiz->addLayout(cuerpo, 1);
    resize(560, 360);
}

void F_RD347::Cargar()
{
    vb::Trap t(QStringLiteral("Carga de Pantalla"));
    t.step([&] {
        // The screen manager is a global that must exist by now; without it the step ends in an
        // "object not set" error.
        if (!gobjGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        (void)gobjGestorPantallas->definicion(QStringLiteral("F_RD347"))->booInicializarPantalla(this, strIdioma, false);
    });
}

void F_RD347::Cmd_Click(int p_intIndice)
{
    try {
        // Declining copies nothing and leaves booFallo false, so the program carries on.
        if (p_intIndice == 2) {
            Descargar();
            return;
        }
        m_booCopiaExacta = p_intIndice == 0;
        // Blocks a second click on any button while the copy runs.
        setEnabled(false);
        if (booCopiarEjercicioAnterior()) {
            setEnabled(true);
            Descargar();
            return;
        }
        platform::MsgBox(strObtenerMensaje(QStringLiteral("PAN"), 72, strIdioma), platform::vbInformation,
            m_lblDat->text());
        // The program ends: the opener releases the managers and no further start-up step runs.
        booFallo = true;
        Descargar();
    } catch (...) {
    }
}

void F_RD347::closeEvent(QCloseEvent* event)
{
    // Closing the window from its title bar has the same outcome as button 2: no copy and no
    // failure.
    booActivo = false;
    QWidget::closeEvent(event);
}

void F_RD347::Descargar()
{
    // hide() sends no close event, so the flag has to be cleared here as well as in closeEvent.
    booActivo = false;
    hide();
}

QStringList F_RD347::sentenciasCopia(bool p_booCopiaExacta)
{
    // These statements are common to both modes. The DELETE comes before the INSERT so that last
    // year's PRESENTADOR rows replace those already there, and the UPDATE after it moves the
    // copied rows to 2010.
    QStringList s {
        QStringLiteral("INSERT INTO [PERSONAS] SELECT  * FROM anterior.[PERSONAS]"),
        QStringLiteral("DELETE FROM [PRESENTADOR]"),
        QStringLiteral("INSERT INTO [PRESENTADOR] SELECT * FROM anterior.[PRESENTADOR]"),
        QStringLiteral("UPDATE [PRESENTADOR] SET EJERCICIO = 2010"),
        QStringLiteral("INSERT INTO [DECLARANTE] SELECT NIF, TEL_CONTACTO, NOM_CONTACTO, E_MAIL_CONTACTO,"
                       " TIPO_CONTACTO, NUM_POS, PROVINCIA_COD, NULL as  NIF_REP, NOMBRE_REP, CARGO_REP"
                       " FROM anterior.[DECLARANTE]"),
        QStringLiteral("UPDATE [DECLARANTE] SET TIPO_DEC = 'N' WHERE TIPO_DEC <> 'N'"),
        QStringLiteral("UPDATE [DECLARANTE] SET FECHA = NULL, HORA = NULL, DESTINO = '-'"),
    };
    if (p_booCopiaExacta) {
        // SELECT * relies on both years' tables having matching columns.
        s << QStringLiteral("INSERT INTO [DECLARADO] SELECT  * FROM anterior.[DECLARADO]")
          << QStringLiteral("INSERT INTO [ARRENDAMIENTO] SELECT  * FROM anterior.[ARRENDAMIENTO]");
    } else {
        // Only the named columns are read from last year; whatever else those tables hold, such as
        // amounts, is left behind.
        s << QStringLiteral("INSERT INTO [DECLARADO] SELECT NIF_DEC, NIF, COD_REP, COD_OPER, PROVINCIA_PAIS,"
                            " PROVINCIA_PAIS_COD, CLAVE_OPER, TIPO_OPER, TIPO_DECLARADO FROM anterior.[DECLARADO]")
          << QStringLiteral("INSERT INTO [ARRENDAMIENTO] SELECT COD_OPER, COD_ARREN, SIGLAS, REFERENCIA_CAT, VIA,"
                            " NUMERO, ESCALERA, PISO, MANO, MUNICIPIO, PROVINCIA, PROVINCIA_COD"
                            " FROM anterior.[ARRENDAMIENTO]");
    }
    return s;
}

bool F_RD347::booCopiarEjercicioAnterior()
{
    // Restores the pointer in its destructor, so each early return below is covered.
    struct Puntero {
        Puntero() { platform::setBusyPointer(true); }
        ~Puntero() { platform::setBusyPointer(false); }
    } puntero;
    // No path means there is nothing to copy, which counts as success: the window closes and the
    // program goes on.
    if (vb::Trim(strBaseDatosAnterior).isEmpty())
        return true;
    // Last year's database is held exclusively (and read-only) while it is read.
    gbd::clsInterfazAlmacDAO36 origen;
    bool cancelado = false;
    QString anterior = strBaseDatosAnterior;
    // Cancelling here counts as a failed copy, so Cmd_Click shows its message and sets booFallo.
    if (!origen.booModoExclusivo(anterior, cancelado) || cancelado)
        return false;
    if (!origen.booConectar(anterior, true, true))
        return false;

    bool fallo = false;
    vb::Trap t(kTituloCopia);
    t.step([&] {
        // The order of these three objects matters, because they are destroyed in reverse: the
        // transaction ends first, then the file is detached, then the connection is let go. SQLite
        // refuses to detach a database that an open transaction is still using.
        const dao::DatabasePtr destino = dao::Database::open(strBaseDestino, false, false);
        Adjunta adjunta(*destino, anterior);
        // One transaction: a failing statement leaves this year's database as it was.
        dao::Transaction transaccion(*destino);
        for (const QString& sentencia : sentenciasCopia(m_booCopiaExacta)) {
            try {
                destino->execute(sentencia);
            } catch (const vb::Error& e) {
                platform::MsgBox(e.description(), platform::vbInformation, kTituloCopia);
                // One failure is enough to rule out the commit. A duplicate key also stops the
                // loop, while after another error the remaining statements still run and can show
                // messages of their own.
                fallo = true;
                if (e.number() == dao::errDuplicateKey)
                    break;
            }
        }
        if (!fallo)
            transaccion.commit();
    });
    // By now the step's block has ended and the file is detached, so the hold on it can be
    // released.
    origen.CerrarBD();
    // fallo covers statements that failed inside the loop; t.ok() covers errors that left the
    // step, such as a failed open or attach.
    return !fallo && t.ok();
}

} // namespace tercio
