#pragma once

#include "StartUp.h"
#include "TApplication.h"
#include "TForm1.h"

#include <gtest/gtest.h>

#include <memory>

// A freshly started main window, shown, as the program's own start-up leaves it.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override { form = StartUp(application); }

    TApplication application;
    std::unique_ptr<TForm1> form;
};
