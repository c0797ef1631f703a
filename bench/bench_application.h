#pragma once

#include <QApplication>

// The one application object of the benchmarks: widgets and text need it.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "zygora_benchmarks";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}
