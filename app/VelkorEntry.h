#pragma once
// The program's run: configuration check, main window, event loop.

#include <functional>
#include <memory>

class UnitControllerPort;

using UnitControllerFactory = std::function<std::unique_ptr<UnitControllerPort>()>;

// True when configData holds general.csv; otherwise shows why the program
// stops and returns false.
bool velkorConfigurationPresent();

// Runs the program with a QApplication already made; returns the exit code
// (non-zero when the configuration is missing).
int velkorRun(const UnitControllerFactory &makeController);

// The controller this build has: the real one when it offers what the main
// window asks of it, otherwise the empty application view.
std::unique_ptr<UnitControllerPort> makeUnitController();
