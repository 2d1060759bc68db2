#pragma once

#include "StartUp.h"
#include "TApplication.h"
#include "TForm1.h"
#include "TTimer.h"

#include <gtest/gtest.h>

#include <memory>

// A freshly started main window, shown, as the program's own start-up leaves it.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override { form = StartUp(application); }
    // `count` ticks of a window's timer, as a running demonstration has them.
    static void Ticks(TForm1& f, int count) {
        for (int i = 0; i < count; ++i)
            emit f.Timer1->OnTimer();
    }

    TApplication application;
    std::unique_ptr<TForm1> form;
};
