// Test main for libraries without windows.
#include "TestSupport.h"

#include <QCoreApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    kvtest::installListener();
    return RUN_ALL_TESTS();
}
