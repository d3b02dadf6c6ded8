#pragma once
// The pictures of the main frame's commands: one table from command id to a name in the icon theme, used by
// the tool bars (and by anything else that draws a command). A command without a picture shows its caption.

#include <string>

#include "platform/core/WinTypes.h"

class CToolBar;

// The icon theme's name of the command's picture; empty when the command has none.
std::string GetCommandIconName(UINT id);

// Puts the command's picture on its button of the bar. FALSE when the command has no picture or the theme lacks
// it; the button then keeps its caption. A missing theme is logged once per run.
BOOL ApplyCommandIcon(CToolBar& bar, UINT id);
