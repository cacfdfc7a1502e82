// The window the import manager opens until the import wizard exists.
#include "F_IMPORTAR_Provisional.h"

#include "clsGesImportacion.h"
#include "platform/MsgBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace gimp {

F_IMPORTAR_Provisional::F_IMPORTAR_Provisional(QWidget* parent)
    : QDialog(parent)
    , m_lstFormatos(new QListWidget(this))
    , m_lstEntidades(new QListWidget(this))
    , m_cmdSalir(new QPushButton(this))
{
    setObjectName(QStringLiteral("F_IMPORTAR"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Formato del fichero"), m_lstFormatos);
    formulario->addRow(tr("Datos"), m_lstEntidades);
    auto* botones = new QDialogButtonBox(this);
    botones->addButton(m_cmdSalir, QDialogButtonBox::RejectRole);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(formulario);
    principal->addWidget(botones);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(480, 300);
}

void F_IMPORTAR_Provisional::Mostrar(const QString& p_strIdioma, clsGesImportacion& p_objGesImportacion)
{
    const bool euskera = p_strIdioma == QLatin1String("E");
    auto mensaje = [&](const char* codigo, const char* cas, const char* eus) {
        const QString texto = p_objGesImportacion.objGestorMensajes
                                  ? p_objGesImportacion.objGestorMensajes->strMensaje(QString::fromLatin1(codigo))
                                  : QString();
        return texto.isEmpty() ? QString::fromUtf8(euskera ? eus : cas) : texto;
    };
    setWindowTitle(mensaje("M_CAPTION", "Importación de Datos", "Datuak inportatzea"));
    m_cmdSalir->setText(mensaje("M_SALIR", "&Salir", "&Irten"));
    m_lstFormatos->clear();
    for (const kv::Variant& v : *p_objGesImportacion.colFormatosImportacion) {
        const auto formato = v.toObjectAs<clsFtoImportacion>();
        m_lstFormatos->addItem(formato->strDescripcion + QStringLiteral(" (") + formato->strNombre + QLatin1Char(')'));
    }
    m_lstEntidades->clear();
    for (const kv::Variant& v : *p_objGesImportacion.colEntidades)
        m_lstEntidades->addItem(v.toObjectAs<clsEntidad>()->strDescripcionPlural);
    show();
}

int F_IMPORTAR_Provisional::MensajeSiNo(const QString& p_strMensaje)
{
    return platform::MsgBox(p_strMensaje, platform::vbQuestion | platform::vbYesNo, windowTitle());
}

} // namespace gimp
