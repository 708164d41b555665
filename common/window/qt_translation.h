#pragma once

// Qt's own texts (the file dialog, the buttons of the standard boxes, the
// context menus of the line edits and spin boxes) in Russian, like the rest
// of the window. The translation is compiled into the program: nothing is
// read from disk at start.

// Installs the translation into the application; the kit calls it as the
// application object is made, before any window is built.
void installQtTranslation();
