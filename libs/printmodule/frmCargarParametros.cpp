#include "frmCargarParametros.h"

#include "FuncionesBasicas.h"
#include "Impresoras.h"
#include "KUN_FIC.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pm {

namespace {

QString campo(const kv::Collection& fila, const char* nombre)
{
    const QString clave = QLatin1String(nombre);
    return fila.contains(clave) ? vb::CStr(fila.item(clave)) : QString();
}

// The name of a row followed by a dotted leader, which the label's width cuts off.
QString conGuia(const QString& nombre)
{
    QString guia;
    for (int i = 0; i < 44; ++i)
        guia += QStringLiteral(" .");
    return nombre + guia + QLatin1Char(' ');
}

} // namespace

frmCargarParametros::frmCargarParametros(QWidget* parent)
    : QDialog(parent)
    , colPlantillaForm(kv::Collection::create())
    , colValores(kv::Collection::create())
    , fnImpresoras([] { return kvw::ImpresorasDisponibles(); })
    , fnElegirFichero([](QWidget* padre) {
        return QFileDialog::getOpenFileName(padre, QStringLiteral("Seleccione un Archivo"), QString(),
                                            QStringLiteral("*.* (*)"));
    })
    , m_ficheroIni(kun::strComponerRuta(platform::folder(platform::Folder::Data) + QStringLiteral("/MODIMP"),
                                        QStringLiteral("~FicPar.ini")))
    , m_rejilla(new QWidget(this))
    , m_aceptar(new QPushButton(QStringLiteral("Aceptar"), this))
    , m_cancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("frmCargarParametros"));
    setWindowTitle(QStringLiteral("Cargar Parámetros"));
    m_aceptar->setObjectName(QStringLiteral("cmdAceptar"));
    m_cancelar->setObjectName(QStringLiteral("cmdCancelar"));
    m_aceptar->setDefault(true);
    m_aceptar->setMinimumWidth(99);
    m_cancelar->setMinimumWidth(99);

    auto* botones = new QVBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    auto* capa = new QHBoxLayout(this);
    capa->addWidget(m_rejilla, 1);
    capa->addSpacing(12);
    capa->addLayout(botones);

    connect(m_aceptar, &QPushButton::clicked, this, &frmCargarParametros::aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &frmCargarParametros::cancelar);
    // Esc and the close box leave the flag False and write nothing.
    connect(this, &QDialog::rejected, this, [this] { booAceptar = false; });
}

bool frmCargarParametros::booCrearControles()
{
    vb::Trap trap(QStringLiteral("booCrearControles"), platform::vbOKCancel);
    trap.step([&] {
        auto* rejilla = new QGridLayout(m_rejilla);
        rejilla->setContentsMargins(0, 0, 0, 0);
        rejilla->setHorizontalSpacing(7);
        rejilla->setColumnMinimumWidth(1, 301);
        QWidget* anterior = nullptr;
        int i = 0;
        for (const kv::Variant& v : *colPlantillaForm) {
            const kv::CollectionPtr def = v.toObjectAs<kv::Collection>();
            if (!def)
                throw vb::Error(vb::errTypeMismatch);
            Fila f;
            f.nombre = campo(*def, "NOMBRE");
            // A definition of any other kind is shown as a text.
            const QString tipo = campo(*def, "TIPO_CONTROL_PANTALLA");
            const bool impresora = tipo == QLatin1String("PRI");
            const bool fichero = tipo == QLatin1String("SFC");

            f.etiqueta = new QLabel(conGuia(campo(*def, "ENTRADA_INI")), m_rejilla);
            f.etiqueta->setFixedWidth(205);
            f.etiqueta->setObjectName(QStringLiteral("lblEntradaTexto_%1").arg(i + 1));
            QWidget* entrada = nullptr;
            if (impresora) {
                f.lista = new QComboBox(m_rejilla);
                f.lista->setObjectName(QStringLiteral("cboLista_%1").arg(i + 1));
                f.lista->setProperty("tag", f.nombre);
                entrada = f.lista;
            } else {
                f.texto = new QLineEdit(m_rejilla);
                f.texto->setObjectName(QStringLiteral("txtEntradaParametro_%1").arg(i + 1));
                f.texto->setProperty("tag", f.nombre);
                entrada = f.texto;
            }
            f.etiqueta->setBuddy(entrada);
            f.boton = new QPushButton(QStringLiteral("..."), m_rejilla);
            f.boton->setObjectName(QStringLiteral("cmdEscogerFichero_%1").arg(i + 1));
            f.boton->setFixedWidth(29);
            f.boton->setVisible(fichero);
            rejilla->addWidget(f.etiqueta, i, 0);
            rejilla->addWidget(entrada, i, 1);
            rejilla->addWidget(f.boton, i, 2);
            // Each input control is followed by its file button in the tab order, then OK and Cancel.
            if (anterior)
                setTabOrder(anterior, entrada);
            setTabOrder(entrada, f.boton);
            anterior = f.boton;

            QString valor = eg41::FuncionesBasicas::INI_strLeerString(m_ficheroIni, campo(*def, "SECCION_INI"),
                                                                       campo(*def, "ENTRADA_INI"), QString());
            if (booValdef && vb::Trim(valor).isEmpty())
                valor = campo(*def, "VALOR_DEFECTO");
            if (f.lista) {
                f.lista->addItems(fnImpresoras ? fnImpresoras() : QStringList());
                f.lista->setCurrentIndex(-1);
                const QString buscado = vb::UCase(vb::Trim(valor));
                int elegido = f.lista->count() > 0 ? 0 : -1;
                for (int k = 0; k < f.lista->count(); ++k) {
                    if (vb::UCase(vb::Trim(f.lista->itemText(k))) == buscado) {
                        elegido = k;
                        break;
                    }
                }
                f.lista->setCurrentIndex(elegido);
            } else {
                f.texto->setText(valor);
            }
            const int fila = i;
            connect(f.boton, &QPushButton::clicked, this, [this, fila] { escogerFichero(fila); });
            m_filas.append(f);
            ++i;
        }
        if (anterior) {
            setTabOrder(anterior, m_aceptar);
            setTabOrder(m_aceptar, m_cancelar);
        }
        rejilla->setRowStretch(i, 1);
    });
    if (trap.failed())
        return false;
    adjustSize();
    return true;
}

void frmCargarParametros::escogerFichero(int p_intFila)
{
    const QString elegido = fnElegirFichero ? fnElegirFichero(this) : QString();
    if (!elegido.isEmpty() && m_filas.at(p_intFila).texto)
        m_filas.at(p_intFila).texto->setText(elegido);
}

void frmCargarParametros::aceptar()
{
    booAceptar = true;
    colValores = kv::Collection::create();
    vb::Trap trap(QStringLiteral("cmdAceptar"));
    const bool ok = trap.step([&] {
        for (const Fila& f : std::as_const(m_filas)) {
            const QString texto = f.lista ? f.lista->currentText() : f.texto->text();
            colValores->add(texto, f.nombre);
            const kv::CollectionPtr def = colPlantillaForm->collection(f.nombre);
            if (!def)
                throw vb::Error(vb::errInvalidCall);
            eg41::FuncionesBasicas::INI_intEscribirString(m_ficheroIni, campo(*def, "SECCION_INI"),
                                                          campo(*def, "ENTRADA_INI"), texto);
        }
    });
    if (!ok) {
        // The user stays in the window and may accept again or cancel.
        booAceptar = false;
        return;
    }
    done(QDialog::Accepted);
}

void frmCargarParametros::cancelar()
{
    booAceptar = false;
    done(QDialog::Rejected);
}

bool frmCargarParametros::booConstruir(bool p_booValDef, const kv::CollectionPtr& p_colDefiniciones)
{
    booValdef = p_booValDef;
    colPlantillaForm = p_colDefiniciones ? p_colDefiniciones : kv::Collection::create();
    return booCrearControles();
}

void frmCargarParametros::Mostrar()
{
    exec();
}

} // namespace pm
