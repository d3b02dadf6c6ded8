// What the frame manager answers the command bars: the applications' help items of a pop-up about to open, the
// controls it makes for them (the applications' pop-up and the gallery of a count), and the descriptions of the
// main frames' dynamic items.
#include <string>
#include <utility>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppUpdates.h"
#include "app/BarNotices.h"
#include "ext/ui/CountGallery.h"
#include "app/FrameMgr.h"
#include "app/TrayMenu.h"
#include "ext/base/RcFile.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Menu.h"

LRESULT CFrameMgr::OnBarInitPopup(CMenu* popup) {
  std::vector<std::pair<UINT, std::string>> helps;
  for (int entry = 0; entry <= static_cast<int>(ID_CMD_APP_HELP_LAST - ID_CMD_APP_HELP_FIRST); ++entry)
    if (const AppUpdateEntry* app = GetAppEntry(entry))
      helps.emplace_back(ID_CMD_APP_HELP_FIRST + static_cast<UINT>(entry), app->name.empty() ? app->key : app->name);
  CTrayMenu::ExpandHelpItem(popup, helps);
  return 0;
}

LRESULT CFrameMgr::OnBarCreateControl(BarControlRecord* record) {
  if (record == nullptr) return 0;
  if (record->id == ID_CMD_APP_RUN_FIRST) {
    auto popup = std::make_unique<CMenu>();
    if (!popup->CreatePopupMenu()) return 0;
    for (const auto& [command, text] : GetRunnableAppEntries()) popup->AppendMenu(MF_STRING, command, text);
    record->popup = std::move(popup);
    return 1;
  }
  if (record->id == ID_BAR_COUNT_GALLERY) {
    record->gallery = BuildCountGallery(record->caption, LoadString(IDS_COUNT_GALLERY_ONE), GetMenuLook().font);
    return 1;
  }
  return 0;
}

LRESULT CFrameMgr::OnBarControlUpdate(BarControlUpdate* update) {
  // The main frames' dynamic items (pages, maps, recent files) describe nothing of their own.
  if (update != nullptr && update->id > kMainMenuFirstId && update->id < kMainMenuLastId) update->description.clear();
  return 0;
}
