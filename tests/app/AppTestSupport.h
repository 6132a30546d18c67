// Shared set-up of the program's GUI tests: one QApplication for the test
// program (offscreen), and settings kept in memory.
#pragma once

#include <QApplication>

inline QApplication& EnsureQApplication()
{
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}
