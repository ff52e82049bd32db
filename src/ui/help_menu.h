#pragma once

class QAction;
class QMenu;

namespace pelnaro::ui {

// Fills `help_menu` with the help tree: how to use the program, its purpose,
// its limits, the disclaimer and the version history. Every item is text only
// except the last, the maker's item, which is returned for its command.
QAction* AddHelpTree(QMenu* help_menu);

}  // namespace pelnaro::ui
