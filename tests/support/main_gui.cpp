// Test main for windows and controls: an offscreen QApplication.
#include "TestSupport.h"
#include "TitulosVentanas.h"

#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Windows are as wide as their titles, as in the program.
    kvw::InstalarAnchoTitulos(app);
    ::testing::InitGoogleMock(&argc, argv);
    kvtest::installListener();
    return RUN_ALL_TESTS();
}
