// F_ALEG_DOCU: allegations or documentation text of an attached document.
#include "F_ALEG_DOCU.h"

#include "clsGestorMensajes.h"

#include "Controles.h"
#include "core/Error.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace anx {

// Lets the user edit one long text and hands it back through public members. The constructor
// builds the controls and the length limit; the first show runs Cargar, which reads strTexto,
// strIdioma and booAlegacion, so the caller must set them before showing the window. The buttons
// both end in cmd_Click: accepting writes strTexto and booAceptar, while cancelling leaves
// strTexto as it was.
F_ALEG_DOCU::F_ALEG_DOCU(ContextoPtr p_ctx, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_ctx(std::move(p_ctx)),
      m_txtMemo(new QPlainTextEdit(this)), m_aceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("F_ALEG_DOCU"));
    setWindowTitle(QStringLiteral("Alegaciones/Documentacion"));
    m_txtMemo->setObjectName(QStringLiteral("txtMemo"));
    m_txtMemo->setTabChangesFocus(true);
    m_txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMemo->setMinimumSize(520, 300);
    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("txtMemo"), 0, m_txtMemo);
    r.registrar(QStringLiteral("cmd"), 0, m_aceptar);
    r.registrar(QStringLiteral("cmd"), 1, m_cancelar);
    m_aceptar->setDefault(false);
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);

    // The box takes no more than its maximum: what goes past it is cut off as it is typed or pasted.
    connect(m_txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        // characterCount also counts the document's closing paragraph mark, hence the minus 1.
        if (m_txtMemo->document()->characterCount() - 1 <= kLongitudMaxima)
            return;
        QTextCursor c = m_txtMemo->textCursor();
        const int posicion = c.position();
        const QString t = m_txtMemo->toPlainText();
        // Without the blocker, setPlainText would emit textChanged and enter this handler again.
        QSignalBlocker bloqueo(m_txtMemo);
        m_txtMemo->setPlainText(t.left(kLongitudMaxima));
        c = m_txtMemo->textCursor();
        // setPlainText sends the cursor to the start, so it is put back, less the excess: with
        // 65003 characters and the cursor at the end, it goes to 65000.
        c.setPosition(std::min(posicion - static_cast<int>(t.size() - kLongitudMaxima), kLongitudMaxima));
        m_txtMemo->setTextCursor(c);
    });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { cmd_Click(1); });

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(m_txtMemo);
    capa->addLayout(botones);
}

void F_ALEG_DOCU::showEvent(QShowEvent* event)
{
    // The texts are loaded once; showing the window again keeps what was typed.
    if (!m_cargada) {
        m_cargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_ALEG_DOCU::keyPressEvent(QKeyEvent* event)
{
    // Accepted here so that it does not reach QDialog, which would reject the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void F_ALEG_DOCU::Cargar()
{
    vb::Trap t(QStringLiteral("Form load"));
    t.step([&] {
        setWindowTitle(m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), booAlegacion ? 11 : 12, strIdioma));
    });
    t.step([&] { m_aceptar->setText(m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), 13, strIdioma)); });
    t.step([&] { m_cancelar->setText(m_ctx->gobjGestorMensajes->strMensaje(QStringLiteral("PAN"), 14, strIdioma)); });
    t.step([&] { m_txtMemo->setPlainText(strTexto); });
    m_txtMemo->setFocus();
}

void F_ALEG_DOCU::cmd_Click(int p_intIndex)
{
    if (p_intIndex == 0) {
        QString texto = m_txtMemo->toPlainText();
        // One character replaces another, so the length limit still holds afterwards: d'or comes
        // back as d"or.
        texto.replace(QLatin1Char('\''), QLatin1Char('"'));
        strTexto = texto;
        booAceptar = true;
        accept();
    } else {
        booAceptar = false;
        reject();
    }
}

} // namespace anx
