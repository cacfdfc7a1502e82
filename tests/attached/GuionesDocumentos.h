// What a user does in the windows of the three attached documents, for the tests that fill them
// (the library's own and the program's): the buttons of each document's main window, what its
// header window needs besides its lists, the persons window filled in and a long allegation.
#pragma once

#include "F_IDENTIFICACION.h"
#include "F_PERSONAS.h"
#include "VentanaDocumento.h"
#include "VentanaPeriodos.h"
#include "VentanasModales.h"
#include "ctlTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <functional>

namespace anxtest {

// One document as its main window reaches its parts.
struct BotonesDocumento {
    const char* codigo;  // the print code
    const char* tabla;
    const char* nif;     // the column of the taxpayer's (appellant's) tax id
    int cabecera, personas, alegacion, documentacion, imprimir, buscar;
    // What the header window needs besides its lists.
    void (*completarCabecera)(anx::VentanaPeriodos&);
};

// The answer to a requirement, the rectification writ and the appeal.
inline const BotonesDocumento kBotonesDocumentos[] = {
    {"REQ", "REQUERIMIENTO", "CON_NIF", 0, 1, 2, 3, 4, 6,
     [](anx::VentanaPeriodos& c) { c.txt(2)->setText(QStringLiteral("R-2010/77")); }},
    {"REC", "RECTIFICACION", "CON_NIF", 0, 1, 2, 3, 4, 6, [](anx::VentanaPeriodos&) {}},
    {"REP", "RECURSO", "REC_NIF", 1, 0, 2, 3, 5, 7,
     [](anx::VentanaPeriodos& c) {
         auto& v = static_cast<anx::F_IDENTIFICACION&>(c);
         v.chk(1)->setChecked(true);
         v.txt(1)->setText(QStringLiteral("EXP-2010-15"));
         v.txt(4)->setText(QStringLiteral("1500"));
     }},
};

// The persons window filled in and accepted: the name, street "Kale Nagusia" number "12",
// staircase "E7", floor "3", door "P9", postcode "48001" of Alzábal (Orvalia) and the e-mail when
// given; the tax id "12345678Z" typed when the caller gave none.
inline void rellenarPersona(anx::F_PERSONAS& p, const QString& nombre, const QString& correo = {})
{
    if (p.txt(4)->isEnabled())
        p.txt(4)->setText(QStringLiteral("12345678Z"));
    p.txt(5)->setText(nombre);
    p.txt(6)->setText(QStringLiteral("Kale Nagusia"));
    p.txt(7)->setText(QStringLiteral("12"));
    p.txt(24)->setText(QStringLiteral("E7"));
    p.txt(8)->setText(QStringLiteral("3"));
    p.txt(25)->setText(QStringLiteral("P9"));
    p.txt(9)->setText(QStringLiteral("48001"));
    p.txt(10)->setText(QStringLiteral("Alzábal"));
    p.txt(11)->setText(QStringLiteral("Orvalia"));
    if (!correo.isEmpty())
        p.txt(13)->setText(correo);
    p.cmd(0)->click();
}

// The header (the first concept of its list) and the persons through the document's main window,
// in the order its buttons impose: the appeal's persons come before its appealed act. `mirar`
// sees the header window before it is filled.
inline void rellenarCabeceraYPersonas(anx::VentanaDocumento& w, const BotonesDocumento& d,
                                      const std::function<void(anx::F_PERSONAS&)>& persona,
                                      const std::function<void(anx::VentanaPeriodos&)>& mirar = {})
{
    const auto cabecera = [&] {
        kvtest::alAbrir<anx::VentanaPeriodos>([&](anx::VentanaPeriodos& c) {
            if (mirar)
                mirar(c);
            c.cbo(0)->setCurrentIndex(0);
            d.completarCabecera(c);
            c.cmd(0)->click();
        });
        w.cmd_Click(d.cabecera);
    };
    const auto personas = [&] {
        kvtest::alAbrir<anx::F_PERSONAS>(persona);
        w.cmd_Click(d.personas);
    };
    if (d.personas < d.cabecera) {
        personas();
        cabecera();
    } else {
        cabecera();
        personas();
    }
}

// A 6,000-character allegation of 995 numbered words "w0001"..., its first line indented, ending
// in " ÚLTIMA." and two line ends.
inline QString alegacionLarga()
{
    QString t = QStringLiteral("     Primera palabra");
    for (int i = 1; i <= 995; ++i)
        t += QStringLiteral(" w%1").arg(i, 4, 10, QLatin1Char('0'));
    return t + QStringLiteral(" ÚLTIMA.\n\n");
}

} // namespace anxtest
