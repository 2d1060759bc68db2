#pragma once

#include "TApplication.h"
#include "TForm1.h"

#include <gtest/gtest.h>

#include <memory>

// A freshly started main window, shown, as after the program's start-up.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        application.SetTitle(QStringLiteral("Vantelo"));
        form = std::make_unique<TForm1>(application);
        form->show();
    }

    TApplication application;
    std::unique_ptr<TForm1> form;
};
