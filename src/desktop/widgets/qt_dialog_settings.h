#pragma once

namespace zygora {

// Qt's own file and colour dialogs keep their history, their folder and the custom colours in
// the user's settings folder and read them back at the next start. The program keeps nothing
// between runs: call this before making such a dialog, and their settings go nowhere.
void keepNoQtDialogSettings();

} // namespace zygora
