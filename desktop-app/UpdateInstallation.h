#pragma once

class QApplication;

// Minimal stand-in until the updater lands: no update image is ever installed at start.
// Returns true when an update installation has been started and the program must exit.
bool checkAndInstallUpdate(QApplication& application);
