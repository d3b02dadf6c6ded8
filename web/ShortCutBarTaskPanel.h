#pragma once
// CShortCutBarTaskPanel: the warrant page's panel of the user's symbol lists, shown by the shortcut bar's list
// item; made by its run-time class like the kit's other panels.

#include "platform/ui/TaskPanel.h"

class CShortCutBarTaskPanel : public CTaskPanel {
  DECLARE_DYNCREATE(CShortCutBarTaskPanel, CTaskPanel)
};
