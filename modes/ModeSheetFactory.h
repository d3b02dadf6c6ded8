#pragma once
// A mode's settings sheet as the panes' settings hook makes it: the sheet of class Sheet over the pane's copy.

#include <memory>
#include <utility>

#include "pages/model/ModeData.h"
#include "pages/panes/ModeSettingsSheet.h"

class CWnd;

template <class Sheet>
std::unique_ptr<CModeSettingsSheet> MakeModeSheet(CWnd* parent, std::unique_ptr<CModeData> copy) {
  return std::make_unique<Sheet>(parent, std::move(copy));
}
