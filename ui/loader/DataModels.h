#pragma once

namespace ui {

// Registers the program's types that the views name with the QML type system; both run before the
// main view is loaded.
void registerDataModels();
void registerDesktopDataModels();

} // namespace ui
