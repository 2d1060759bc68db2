#pragma once

#include <QGuiApplication>
#include <QScreen>

// A screen of the offscreen platform's screen description, by its name; none
// when the tests run without that description.
inline QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}
