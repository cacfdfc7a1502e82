// Scripting a modal window from a test: the action runs once the window is the active modal one,
// from the modal loop that shows it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kvtest {

// Runs the action on the next modal window of that class, once it is open (a failure when none
// opens within two seconds).
template <class T>
void alAbrir(std::function<void(T&)> p_accion)
{
    auto intento = std::make_shared<std::function<void()>>();
    auto* vivo = new int(200);
    *intento = [intento, p_accion, vivo] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            delete vivo;
            p_accion(*w);
            *intento = nullptr;
        } else if (--*vivo > 0) {
            QTimer::singleShot(10, *intento);
        } else {
            delete vivo;
            ADD_FAILURE() << "no window " << T::staticMetaObject.className() << " opened";
        }
    };
    QTimer::singleShot(0, *intento);
}

} // namespace kvtest
