#pragma once

// Installs the program's own accessible interfaces beside Qt's: open context menus among the
// application's windows, keyed menu items by their words and key, message-box icons by their
// meaning. Call once the application exists and before its first window is shown; calling it
// again changes nothing.
void installAccessibleInterfaces();
