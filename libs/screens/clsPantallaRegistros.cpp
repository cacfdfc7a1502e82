// The per-screen records: construction and row access.
#include "clsPantallaRegistros.h"

#include "B_Controles.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace roza {

// Builds the two record types and gives a screen's controls their captions. booInicializarPantalla
// centres the window if asked, then walks Controles row by row: strColumna and intIndice read the
// columns by position, booAsignarControl finds the control and AsignarDescripcion receives it with
// its text. One trap serves the whole run, so a failed step is remembered for the result while the
// rows after it are still handled.
QString strColumna(const kv::Collection& fila, int posicion)
{
    return vb::CStr(fila.item(posicion));
}

int intIndice(const QString& texto)
{
    return vb::CLng(vb::Val(texto));
}

clsInterfazPantalla::clsInterfazPantalla()
    : Controles(kv::Collection::create())
{
}

clsInterfazPantalla::~clsInterfazPantalla()
{
    // The manager owns this record, so the pointer is only cleared and nothing is deleted.
    GestorPantallas = nullptr;
}

clsDefinicionPantalla::clsDefinicionPantalla()
    : Controles(kv::Collection::create())
{
}

clsDefinicionPantalla::~clsDefinicionPantalla() = default;

} // namespace roza

namespace roza {

bool clsDefinicionPantalla::booInicializarPantalla(QWidget* p_Form, const QString& p_strIdioma, bool p_booCentrar)
{
    vb::Trap t(QStringLiteral("Inicializar Pantalla"));
    if (p_booCentrar)
        t.step([&] {
            if (!p_Form)
                throw vb::Error(vb::errObjectNotSet);
            const QScreen* pantalla = p_Form->screen() ? p_Form->screen() : QGuiApplication::primaryScreen();
            const QRect area = pantalla->geometry();
            // The frame's size counts title bar and borders: on a screen 1920 wide starting at 0,
            // a frame 800 wide moves to x = 560.
            const QSize tam = p_Form->frameGeometry().size();
            p_Form->move(area.x() + (area.width() - tam.width()) / 2, area.y() + (area.height() - tam.height()) / 2);
        });
    const bool euskera = p_strIdioma == QLatin1String("E");
    for (int i = 1; i <= Controles->count(); ++i) {
        QString nombre, texto, tipo;
        int indice = 0;
        if (!t.step([&] {
                const kv::CollectionPtr fila = Controles->collection(i);
                nombre = strColumna(*fila, dpControl);
                indice = intIndice(strColumna(*fila, dpIndice));
                texto = strColumna(*fila, euskera ? dpDesEus : dpDesCas);
                tipo = strColumna(*fila, dpTipoControl);
            }))
            continue;
        QObject* control = nullptr;
        if (booAsignarControl(p_Form, nombre, indice, tipo, control))
            AsignarDescripcion(control, tipo, texto);
    }
    return t.ok();
}

} // namespace roza
