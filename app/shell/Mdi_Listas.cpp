// The main window's list launchers: they open the filer, declared-party and rental lists (and the
// pick list of declared parties) with their records, language and row to select.
#include "Componentes.h"
#include "Mdi.h"
#include "TERCIO_MAIN.h"
#include "clsDeclarante.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <QWidget>

namespace tercio {

namespace {

QString texto(const kv::CollectionPtr& instancia, const QString& propiedad)
{
    if (!instancia)
        throw vb::Error(vb::errObjectNotSet);
    return vb::CStr(instancia->item(propiedad));
}

} // namespace

namespace {

// A list window opens at the same place each time: centred over the main window's area, and
// wholly inside it (made smaller, down to its minimum, when the area is smaller than the window).
void CentrarEnArea(QMdiArea& area, QMdiSubWindow& sub)
{
    const QRect zona = area.viewport()->rect();
    if (zona.isEmpty())
        return;
    const QSize tam = sub.size().boundedTo(zona.size()).expandedTo(sub.minimumSizeHint());
    sub.resize(tam);
    const int x = std::max(0, zona.left() + (zona.width() - tam.width()) / 2);
    const int y = std::max(0, zona.top() + (zona.height() - tam.height()) / 2);
    sub.move(x, y);
}

// Opens a list window modeless inside the main window; without the list library, says so.
void AbrirLista(Mdi& mdi, VentanaLista tipo, const ListaRegistros& lista, const QString& titulo)
{
    if (!componentes().crearVentanaLista) {
        AvisarNoDisponible(titulo, lista.strIdioma);
        return;
    }
    QWidget* ventana = componentes().crearVentanaLista(tipo, lista);
    if (!ventana)
        return;
    QMdiSubWindow* sub = mdi.areaMdi()->addSubWindow(ventana);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    CentrarEnArea(*mdi.areaMdi(), *sub);
}

} // namespace

void Mdi::ListaDeclarantes(const kv::CollectionPtr& p_Declarante, bool p_booSeleccionar)
{
    vb::Trap t(QStringLiteral("Lista Declarantes"));
    ListaRegistros l;
    t.step([&] {
        if (!gobjGestorRed)
            throw vb::Error(vb::errObjectNotSet);
        gobjGestorRed->Desbloquear(QStringLiteral("DECLARANTE"), QString());
    });
    t.step([&] { l.Datos->add(kv::Variant(p_Declarante), QStringLiteral("DECLARANTE")); });
    l.strIdioma = m_strIdioma;
    t.step([&] { l.strNif = texto(p_Declarante, QStringLiteral("NIF")); });
    l.booSeleccionar = p_booSeleccionar;
    t.step([&] { AbrirLista(*this, VentanaLista::Declarantes, l, windowTitle()); });
}

void Mdi::ListaDeclarados(
    const kv::CollectionPtr& p_Declarante, const kv::CollectionPtr& p_Declarado, bool p_booSeleccionar)
{
    vb::Trap t(QStringLiteral("Lista Declarados"));
    ListaRegistros l;
    t.step([&] {
        l.Datos->add(kv::Variant(p_Declarante), QStringLiteral("DECLARANTE"));
        l.Datos->add(kv::Variant(p_Declarado), QStringLiteral("DECLARADO"));
    });
    l.strIdioma = m_strIdioma;
    l.booSeleccionar = p_booSeleccionar;
    if (p_booSeleccionar) {
        t.step([&] {
            l.strNif = texto(p_Declarado, QStringLiteral("NIF"));
            l.strCodRep = texto(p_Declarado, QStringLiteral("COD_REP"));
            l.lngCodOper = vb::CLng(p_Declarado->item(QStringLiteral("COD_OPER")).toDouble());
        });
    }
    t.step([&] { AbrirLista(*this, VentanaLista::Declarados, l, windowTitle()); });
}

void Mdi::ListaArrendamientos_Ddo(const kv::CollectionPtr& p_Declarante, const kv::CollectionPtr& p_Declarado,
    const kv::CollectionPtr& p_Arrendamiento)
{
    vb::Trap t(QStringLiteral("Lista Arrendamientos_Ddo"));
    ListaRegistros l;
    t.step([&] {
        l.Datos->add(kv::Variant(p_Declarante), QStringLiteral("DECLARANTE"));
        l.Datos->add(kv::Variant(p_Declarado), QStringLiteral("DECLARADO"));
        l.Datos->add(kv::Variant(p_Arrendamiento), QStringLiteral("ARRENDAMIENTO"));
    });
    l.strIdioma = m_strIdioma;
    t.step([&] { AbrirLista(*this, VentanaLista::ArrendamientosDeclarado, l, windowTitle()); });
}

void Mdi::ListaArrendamientos_Dec(const kv::CollectionPtr& p_Declarante, const kv::CollectionPtr& p_Arrendamiento)
{
    vb::Trap t(QStringLiteral("Lista Arrendamientos_Dec"));
    ListaRegistros l;
    t.step([&] {
        l.Datos->add(kv::Variant(p_Declarante), QStringLiteral("DECLARANTE"));
        l.Datos->add(kv::Variant(p_Arrendamiento), QStringLiteral("ARRENDAMIENTO"));
    });
    l.strIdioma = m_strIdioma;
    t.step([&] { AbrirLista(*this, VentanaLista::ArrendamientosDeclarante, l, windowTitle()); });
}

bool Mdi::booEscogerDeclarado(const kv::CollectionPtr& p_Declarante, kv::CollectionPtr& p_Declarado)
{
    bool escogido = false;
    vb::Trap t(QStringLiteral("Escoger Declarado"));
    if (!componentes().escogerDeclarado) {
        AvisarNoDisponible(windowTitle(), m_strIdioma);
        return false;
    }
    t.step([&] {
        ListaRegistros l;
        l.strIdioma = m_strIdioma;
        l.Datos->add(kv::Variant(p_Declarante), QStringLiteral("DECLARANTE"));
        l.Datos->add(kv::Variant(p_Declarado), QStringLiteral("DECLARADO"));
        kv::CollectionPtr eleccion;
        const bool aceptado = componentes().escogerDeclarado(l, eleccion);
        QCoreApplication::processEvents();
        if (aceptado && eleccion) {
            p_Declarado = eleccion;
            escogido = true;
        }
    });
    return escogido;
}

void Mdi::AvisarDatosCambiados(QObject* p_origen)
{
    vb::Trap t(QStringLiteral("Avisar Datos Cambiados"));
    t.step([&] { Q_EMIT datosCambiados(p_origen); });
}

void Mdi::MnuRet_Click(int p_intIndice)
{
    if (p_intIndice == 3) {
        close();
        return;
    }
    if (p_intIndice != 1)
        return;
    try {
        if (!booExistePresentador()) {
            MostrarMensaje(25, platform::vbInformation);
            MostrarDatosPresentador(m_strIdioma);
            return;
        }
        auto declarante = kv::Collection::create();
        {
            clsDeclarante registro;
            (void)registro.booNUEVO(declarante);
        }
        ListaDeclarantes(declarante, false);
    } catch (...) {
    }
}

} // namespace tercio
