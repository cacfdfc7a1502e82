// A window waiting for another: its own controls disabled, the windows it owns usable.
#include "EsperaDeVentana.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(EsperaDeVentana, AWaitingWindowKeepsTheWindowsItOwnsUsable)
{
    QMainWindow principal;
    principal.setGeometry(60, 50, 500, 400);
    principal.show();
    principal.menuBar()->addMenu(QStringLiteral("Consultas"));
    auto* area = new QWidget;
    auto* apagado = new QPushButton(area);
    apagado->setEnabled(false);
    principal.setCentralWidget(area);
    QWidget consulta(&principal, Qt::Window);
    auto* caja = new QLineEdit(&consulta);
    {
        const kvw::EsperaDeVentana espera(principal);
        EXPECT_TRUE(kvw::booEnEspera(principal));
        EXPECT_FALSE(principal.menuBar()->isEnabled());
        EXPECT_FALSE(area->isEnabled());
        consulta.show();
        EXPECT_TRUE(consulta.isEnabled());
        EXPECT_TRUE(caja->isEnabled());
        QDialog aviso(&principal);
        aviso.show();
        EXPECT_TRUE(aviso.isEnabled());
        QDialog orden(&consulta);
        orden.show();
        EXPECT_TRUE(orden.isEnabled());
        {
            // A wait inside the wait gives back nothing the outer one holds.
            const kvw::EsperaDeVentana otra(principal);
        }
        EXPECT_TRUE(kvw::booEnEspera(principal));
        EXPECT_FALSE(principal.menuBar()->isEnabled());
        EXPECT_FALSE(area->isEnabled());
    }
    EXPECT_FALSE(kvw::booEnEspera(principal));
    EXPECT_TRUE(principal.menuBar()->isEnabled());
    EXPECT_TRUE(area->isEnabled());
    // What was disabled before the wait stays so.
    EXPECT_FALSE(apagado->isEnabled());
    EXPECT_TRUE(consulta.isEnabled());
}

} // namespace
