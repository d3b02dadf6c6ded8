// The menus of the main frame whose contents are made as they open: the recent-file items of the pop-up that
// holds the recent-file placeholder (command 57616), the user's favourite pages below the favourites commands
// (the pop-up that holds 6430), the drop-downs of the tool bars' split buttons, and the trade menu button at the
// right end of the menu bar with the busy icon.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/FolderWatch.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/FrameLoginServices.h"
#include "frame/MainFrame.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrameIds.h"
#include "frame/RuntimeMenus.h"
#include "frame/TradeMenuButton.h"
#include "frame/TradeMenuMaps.h"
#include "pages/document/kvDoc.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/AnimateCtrl.h"
#include "platform/ui/Menu.h"

namespace {

// A configured item runs its command through its link: the recent-file command's item is the list's placeholder,
// so it takes that command's id, which the list fills from and the command handler opens. Sub-menus too.
void MarkRecentFilePlaceholder(CMenu& menu, const std::function<bool(UINT id, UINT* command)>& commandOf) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    if (CMenu* sub = menu.GetSubMenu(i)) {
      MarkRecentFilePlaceholder(*sub, commandOf);
      continue;
    }
    const UINT id = menu.GetMenuItemID(i);
    UINT command = 0;
    if (id == 0 || id == static_cast<UINT>(-1) || id == kCmdRecentFileFirst) continue;
    if (!commandOf(id, &command) || command != kCmdRecentFileFirst) continue;
    const std::string text = menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION);
    menu.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
    menu.InsertMenu(i, MF_STRING, kCmdRecentFileFirst, text);
  }
}

// The files a favourite is kept in: the link files the add dialog writes and page files put there.
constexpr const char* kFavoriteExtensions[] = {"kvl", "kvp"};
constexpr UINT kIdsLinkExtension = 36032;
// The animation control's "to the last frame" and "without end".
constexpr UINT kAnimationLastFrame = 0xFFFF;
constexpr UINT kAnimationEndless = 0xFFFFFFFF;

// Tells the frame, from the watch's thread, that the favourite folder changed: a posted message, so the frame
// takes it on its own thread.
class FavouritesNotice : public IFolderWatchListener {
 public:
  explicit FavouritesNotice(HWND frame) : frame_(frame) {}
  void OnFolderChange() override { ::PostMessage(frame_, WM_FAVOURITES_CHANGED, 0, 0); }

 private:
  HWND frame_;
};

bool IsFavoriteFile(const std::string& name, const std::string& linkExtension) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string extension = name.substr(dot + 1);
  if (!linkExtension.empty() && EqualsNoCase(extension, linkExtension)) return true;
  return std::any_of(std::begin(kFavoriteExtensions), std::end(kFavoriteExtensions),
                     [&](const char* known) { return EqualsNoCase(extension, known); });
}

}  // namespace

void CMainFrame::BuildFavouritesMenu(CMenu& menu) {
  cmdMgrs_[kRegFavorite].RemoveAll();
  AppendFavouriteFolder(menu, CConfig::GetFavoritePath());
}

void CMainFrame::AppendFavouriteFolder(CMenu& menu, const std::string& folder) {
  if (folder.empty()) return;
  const std::vector<FileFindData> entries = FindFiles(folder, "*.*");
  // The folders first, each a pop-up built the same way (an empty one is left out), then the pages.
  for (const FileFindData& entry : entries) {
    if (!entry.status.isFolder) continue;
    auto sub = std::make_unique<CMenu>();
    sub->CreatePopupMenu();
    AppendFavouriteFolder(*sub, folder + "/" + entry.name);
    if (sub->GetMenuItemCount() > 0) menu.AppendPopup(std::move(sub), CConfigMenuBuilder::EscapeCaption(entry.name));
  }
  const std::string linkExtension = LoadText(kIdsLinkExtension);
  for (const FileFindData& entry : entries) {
    if (entry.status.isFolder || !IsFavoriteFile(entry.name, linkExtension)) continue;
    const std::string title = entry.name.substr(0, entry.name.rfind('.'));
    const UINT id = cmdMgrs_[kRegFavorite].AddCommand(folder + "/" + entry.name, title, title);
    if (id == 0) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildFavouritesMenu() no id left for %s", entry.name.c_str());
      return;
    }
    menu.AppendMenu(MF_STRING, id, CConfigMenuBuilder::EscapeCaption(title));
  }
}

void CMainFrame::WatchFavouriteFolder() {
  if (GetSafeHwnd() == nullptr) return;
  const std::string folder = CConfig::GetFavoritePath();
  if (favouritesWatch_ && favouritesWatch_->IsWatching() && folder == watchedFavourites_) return;
  if (!favouritesWatch_) {
    favouritesNotice_ = std::make_unique<FavouritesNotice>(GetSafeHwnd());
    favouritesWatch_ = std::make_unique<CFolderWatch>();
    favouritesWatch_->SetListener(favouritesNotice_.get());
  }
  // The favourites listed were another folder's.
  if (folder != watchedFavourites_) InvalidateFavouritesMenu();
  watchedFavourites_ = folder;
  favouritesWatch_->SetFolder(folder);
  if (!favouritesWatch_->Start())
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::WatchFavouriteFolder() the watch of %s did not start",
              folder.c_str());
}

void CMainFrame::BuildFavouritesMenuOnce(CMenu& menu) {
  // The user's folder may have moved (a login kept per account) or appeared since the watch began.
  WatchFavouriteFolder();
  if (favouritesBuilt_) return;
  // The favourites put here before (the list changed since) make room for the new ones.
  if (favouritesMenu_ == &menu)
    while (menu.GetMenuItemCount() > favouritesFrom_)
      menu.RemoveMenu(static_cast<UINT>(menu.GetMenuItemCount() - 1), MF_BYPOSITION);
  favouritesMenu_ = &menu;
  favouritesFrom_ = menu.GetMenuItemCount();
  menu.AppendMenu(MF_SEPARATOR);
  BuildFavouritesMenu(menu);
  favouritesBuilt_ = TRUE;
}

BOOL CMainFrame::IsAppInitDone() const {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  return loginServices.appInitDone && loginServices.appInitDone() ? TRUE : FALSE;
}

BOOL CMainFrame::MenuRunsCommand(const CMenu& menu, UINT command) const {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const UINT id = menu.GetMenuItemID(i);
    if (id == command) return TRUE;
    std::string link;
    UINT linked = 0;
    if (id != 0 && cmdMgrs_[kRegMainMenu].IsInRange(id) && cmdMgrs_[kRegMainMenu].GetLink(id, link) &&
        CommandOfLink(link, &linked) && linked == command)
      return TRUE;
  }
  return FALSE;
}

void CMainFrame::MarkRecentFilePlaceholders(CMenu& menuBar) {
  MarkRecentFilePlaceholder(menuBar, [this](UINT id, UINT* command) {
    std::string link;
    return cmdMgrs_[kRegMainMenu].IsInRange(id) && cmdMgrs_[kRegMainMenu].GetLink(id, link) &&
           CommandOfLink(link, command);
  });
}

void CMainFrame::OnInitCommandsPopup(CMenu& popup, UINT /*controlId*/) {
  if (recentFiles_.FillMenu(popup, IsAppInitDone())) return;
  // A pop-up's own pop-ups are filled with it: they show what it held as it opened.
  if (MenuRunsCommand(popup, kCmdAddFavorite)) {
    BuildFavouritesMenuOnce(popup);
    return;
  }
  for (int i = 0; i < popup.GetMenuItemCount(); ++i)
    if (CMenu* sub = popup.GetSubMenu(i)) OnInitCommandsPopup(*sub, 0);
}

void CMainFrame::UpdateRecentFileCommand(CCmdUI& cmdUI) const {
  const int entry = static_cast<int>(cmdUI.m_nID - kCmdRecentFileFirst);
  if (entry == 0 && recentFiles_.GetCount() == 0) {
    recentFiles_.UpdateItemCaption(cmdUI);
    return;
  }
  cmdUI.Enable(entry < recentFiles_.GetCount() && IsAppInitDone() ? TRUE : FALSE);
}

BOOL CMainFrame::CreateMenuBarControls() {
  if (!menuBar_) return FALSE;
  CreateTradeMenuButton();
  CreateStatusAnimation();
  std::vector<CWnd*> controls;
  if (tradeMenuButton_ != nullptr) controls.push_back(tradeMenuButton_.get());
  if (statusAnimation_ != nullptr) controls.push_back(statusAnimation_.get());
  if (!menuBar_->SetRightControls(controls)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateMenuBarControls() the bar took not its controls");
    return FALSE;
  }
  return TRUE;
}

BOOL CMainFrame::CreateTradeMenuButton() {
  if (tradeMenuButton_ != nullptr) return TRUE;
  const std::string caption = LoadText(kTradeMenuButtonText);
  if (caption.empty()) return FALSE;
  auto button = std::make_unique<CTradeMenuButton>();
  if (!button->Create(caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, kTradeMenuButtonWidth, kTradeMenuButtonHeight), this,
                      kTradeServerMenuId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateTradeMenuButton() the button was not created");
    return FALSE;
  }
  button->SetToolTipText(caption);
  tradeMenuButton_ = std::move(button);
  return TRUE;
}

BOOL CMainFrame::CreateStatusAnimation() {
  if (statusAnimation_ != nullptr) return TRUE;
  auto animation = std::make_unique<CAnimateCtrl>();
  if (!animation->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kStatusAnimationSize, kStatusAnimationSize), this,
                         kStatusAnimationId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateStatusAnimation() the window was not created");
    return FALSE;
  }
  const std::string picture = CKvcUtil::GetModulePath(nullptr) + kBusyAnimationFile;
  if (!animation->Open(picture)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateStatusAnimation() no picture in %s", picture.c_str());
    animation->DestroyWindow();
    return FALSE;
  }
  statusAnimation_ = std::move(animation);
  return TRUE;
}

void CMainFrame::PlayStatusAnimation(BOOL play) {
  if (statusAnimation_ == nullptr) return;
  if (play) {
    if (!statusAnimation_->IsPlaying()) statusAnimation_->Play(0, kAnimationLastFrame, kAnimationEndless);
    return;
  }
  // Stopped, it shows its first picture again.
  statusAnimation_->Stop();
  statusAnimation_->Seek(0);
}

void CMainFrame::DestroyMenuBarControls() {
  PlayStatusAnimation(FALSE);
  if (menuBar_) menuBar_->SetRightControls({});
  if (tradeMenuButton_ != nullptr && tradeMenuButton_->GetSafeHwnd() != nullptr) tradeMenuButton_->DestroyWindow();
  tradeMenuButton_.reset();
  if (statusAnimation_ != nullptr && statusAnimation_->GetSafeHwnd() != nullptr) statusAnimation_->DestroyWindow();
  statusAnimation_.reset();
}

namespace {

constexpr const char* kPageFilePattern = "*.kvp";

// The page files of a folder and its sub-folders, as paths with '/' between the parts.
void CollectPageFiles(const std::string& folder, std::vector<std::string>& files) {
  for (const FileFindData& entry : FindFiles(folder, "*.*")) {
    const std::string path = folder + "/" + entry.name;
    if (entry.status.isFolder) {
      CollectPageFiles(path, files);
    } else if (MatchWildcard(kPageFilePattern, entry.name)) {
      files.push_back(path);
    }
  }
}

std::string WithForwardSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The pop-up of a menu (itself or one below it) that runs a command directly; null when none does.
CMenu* FindPopupRunning(CMenu& menu, const std::function<BOOL(const CMenu&)>& runs) {
  if (runs(menu)) return &menu;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    if (CMenu* sub = menu.GetSubMenu(i))
      if (CMenu* found = FindPopupRunning(*sub, runs)) return found;
  return nullptr;
}

}  // namespace

void CMainFrame::SetUpSplitButtons(CKVToolBar& bar) {
  for (UINT id : bar.GetCommandIds()) {
    const bool fills = id == ID_NAV_BACK || id == ID_NAV_FORWARD || id == kCommonPagesButtonId ||
                       id == kFavouritesButtonId || id == kColorSchemeButtonId ||
                       (id >= kMenuButtonFirstId && id <= kMenuButtonLastId);
    if (fills) bar.SetButtonDropDown(id, [this](UINT button, CMenu& menu) { FillToolBarDropDown(button, menu); });
  }
}

void CMainFrame::FillToolBarDropDown(UINT id, CMenu& menu) {
  if (id == ID_NAV_BACK || id == ID_NAV_FORWARD) {
    CkvDoc* document = GetActiveDocument();
    if (document == nullptr) return;
    std::vector<CNavRecord*> records;
    if (id == ID_NAV_BACK) {
      // The history lists the older entries oldest first; the drop-down starts at the one just left.
      document->GetNavMgr().GetBackList(records, kNavigateBackMenuCount);
      std::reverse(records.begin(), records.end());
    } else {
      document->GetNavMgr().GetForwardList(records, kNavigateForwardMenuCount);
    }
    const UINT first = id == ID_NAV_BACK ? kCmdNavigateBackFirst : kCmdNavigateForwardFirst;
    for (size_t i = 0; i < records.size(); ++i)
      menu.AppendMenu(MF_STRING, first + static_cast<UINT>(i),
                      CConfigMenuBuilder::EscapeCaption(records[i]->GetMenuText()));
    return;
  }
  if (id == kCommonPagesButtonId) {
    AppendCommonPages(menu);
    return;
  }
  if (id == kFavouritesButtonId) {
    // The favourites commands of the menu bar's favourites pop-up (without the favourites it lists), then the
    // favourites as they are now.
    CMenu* commands = FindPopupRunning(menuBarMenu_, [this](const CMenu& popup) {
      return MenuRunsCommand(popup, kCmdAddFavorite);
    });
    if (commands != nullptr && commands != &menuBarMenu_) {
      const int count = commands == favouritesMenu_ ? favouritesFrom_ : commands->GetMenuItemCount();
      for (int i = 0; i < count && i < commands->GetMenuItemCount(); ++i) CopyMenuItem(menu, *commands->GetItem(i));
      menu.AppendMenu(MF_SEPARATOR);
    }
    BuildFavouritesMenu(menu);
    // The registry was filled anew: the menu bar's list takes its ids again when it next opens.
    InvalidateFavouritesMenu();
    return;
  }
  if (id >= kMenuButtonFirstId && id <= kMenuButtonLastId) {
    if (const CMenu* configured = configMenus_.GetMenu(static_cast<int>(id - kMenuButtonFirstId)))
      AppendMenuCopy(menu, *configured);
    return;
  }
  if (id == kColorSchemeButtonId) {
    CMenu* schemes = FindPopupRunning(menuBarMenu_, [this](const CMenu& popup) {
      return MenuRunsCommand(popup, kCmdColorSchemeFirst);
    });
    if (schemes != nullptr && schemes != &menuBarMenu_) AppendMenuCopy(menu, *schemes);
  }
}

void CMainFrame::AppendCommonPages(CMenu& menu) {
  const std::string pageFolder = WithForwardSlashes(CConfig::GetPagePath());
  std::vector<std::string> files;
  if (!pageFolder.empty()) CollectPageFiles(pageFolder, files);
  int number = 0;
  for (int i = 0; i < kCommonPageCount; ++i) {
    const std::string& link = commonPages_.GetLink(i);
    if (link.empty()) continue;
    // A link names its file through the folder macros, or relative to the user's page folder.
    std::string path = WithForwardSlashes(ExpandUrlMacros(link));
    if (!path.empty() && path.front() != '/') path = pageFolder + "/" + path;
    const bool stands = std::any_of(files.begin(), files.end(),
                                    [&path](const std::string& file) { return EqualsNoCase(file, path); });
    if (!stands) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::AppendCommonPages() page %d left the page folder: %s", i,
                link.c_str());
      commonPages_.Set(i, std::string(), std::string());
      continue;
    }
    if (commonPages_.GetName(i).empty()) continue;
    menu.AppendMenu(MF_STRING, kCmdCommonPageFirst + static_cast<UINT>(i),
                    "(&" + std::to_string(++number) + ")" + commonPages_.GetName(i));
  }
}
