#pragma once

#include <memory>

class TApplication;
class TForm1;

// What the program does before its event loop runs: names the application,
// puts Qt's own texts in Polish and shows the main window. The tests start
// their windows through it, so that they see the program as it starts.
std::unique_ptr<TForm1> StartUp(TApplication& application);
