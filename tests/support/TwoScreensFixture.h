#pragma once

#include "FormFixture.h"
#include "ScreenNamed.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

// A freshly started main window on the offscreen platform's two screens
// (two-screens.json): a projector of 1920 x 1080 at ratio 1 at the desktop's
// top left and, to its right, a laptop of 1280 x 800 pixels at ratio 2, the
// main screen (the platform makes the last one listed the main one), where
// the main window opens.
class TwoScreensTest : public FormTest {
protected:
    void SetUp() override {
        projector = ScreenNamed(QStringLiteral("projector"));
        laptop = ScreenNamed(QStringLiteral("laptop"));
        ASSERT_NE(projector, nullptr) << "run with the two-screens configuration";
        ASSERT_NE(laptop, nullptr) << "run with the two-screens configuration";
        ASSERT_EQ(laptop->devicePixelRatio(), 2.0);
        ASSERT_EQ(QGuiApplication::primaryScreen(), laptop);
        FormTest::SetUp();
    }

    QScreen* projector = nullptr;
    QScreen* laptop = nullptr;
};
