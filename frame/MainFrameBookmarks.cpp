// The main frame's bookmark bar: the entries of one bookmark group as buttons (folders drop down their
// entries), the group combo, and the button that adds the shown page to the group. The bar's visibility and
// group are kept in the frame's section "BMBar"; every change of the bookmark file is told to all frames, which
// rebuild their bars.

#include <memory>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/BookmarkBarIds.h"
#include "frame/BookmarkOpenRule.h"
#include "frame/CommandIcons.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/FrameAddressServices.h"
#include "frame/FrameLoginServices.h"
#include "frame/FrameMenuServices.h"
#include "frame/FramePageServices.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameSymbolServices.h"
#include "frame/KVToolBar.h"
#include "frame/ListSelectorIds.h"
#include "frame/MainFrame.h"
#include "pages/bookmarks/BookMarkAdd.h"
#include "pages/bookmarks/BookMarkAddPageDlg.h"
#include "pages/bookmarks/BookMarkPopups.h"
#include "pages/bookmarks/BookMarkSetCur.h"
#include "pages/bookmarks/BookMarkSetSequ.h"
#include "pages/bookmarks/BookMarkStore.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "platform/core/CodePage.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kButtonStyleIconAndCaption = 3;

// A text longer than 61 bytes shows its first 60, then the caption rule cuts it to 16.
std::string BarCaption(const std::string& text) {
  // The text is measured and cut in bytes of the bookmark code page, not by the string's own
  // size(), so the limits hold in the encoding BMCodePage names. A text of exactly 61 such bytes
  // is passed on whole; one of 62 is cut to 60 before the caption rule sees it.
  std::string shown = text;
  if (CodePageByteLength(shown, BMCodePage()) > kBMBarTextBytes)
    shown = CutToCodePageBytes(shown, BMCodePage(), kBMBarTextCutBytes);
  return BMShortCaption(shown);
}

// A menu text's ";FUNC:" key cut off; whether it is among the allowed keys.
bool CutFuncKey(std::string& text, const std::vector<std::vector<std::string>*>& allowed) {
  // The text is cut at the first marker whether or not the key is allowed, so a caller gets a
  // displayable text in either case. With "Depth;FUNC:ABC" the text becomes "Depth" and the result
  // tells whether "ABC" is in one of the lists. A text without the marker stays as it is and gives
  // false, and so does an empty key.
  static const std::string kMarker = ";FUNC:";
  const size_t at = text.find(kMarker);
  if (at == std::string::npos) return false;
  const std::string key = text.substr(at + kMarker.size());
  text.erase(at);
  for (const auto* list : allowed)
    if (!key.empty() && std::find(list->begin(), list->end(), key) != list->end()) return true;
  return false;
}

// What the organiser's source tree reads of the program: the page files, the configured menus and what the
// login grants, the symbol groups and the news providers, from the frame's services.
BMSourceServices BookmarkSources() {
  // The services are gathered anew at each call, so a dialog opened later sees the menus and the
  // login's grants as they are then.
  BMSourceServices sources;
  sources.resolvePageFile = GetFramePageServices().resolvePageFile;
  sources.collapseUrlMacros = GetFrameAddressServices().collapseUrlMacros;
  sources.mainMenus = GetFrameMenuServices().mainMenus;
  sources.orderReturnClass = GetFrameLoginServices().orderReturnAccountType;
  // The lambdas below run after this function has returned. Each holds the shared pointer by
  // value, so they read one common context that lives as long as the last of them. Without a
  // menuContext service it stays default-built.
  auto context = std::make_shared<MenuBuildContext>();
  if (GetFrameMenuServices().menuContext) *context = GetFrameMenuServices().menuContext();
  sources.features = [context] {
    std::string joined;
    // The separator goes in front of each feature once something has been joined: "A" and "B" give
    // "A;B", with no separator at either end.
    for (const std::string& feature : context->features) joined += (joined.empty() ? "" : ";") + feature;
    return joined;
  };
  // A menu function may be granted by either list, a UI function by uiFunc alone. Both calls
  // change the text they are given, since CutFuncKey removes the key from it.
  sources.hasMenuFunc = [context](std::string& text) {
    return CutFuncKey(text, {&context->features, &context->uiFunc});
  };
  sources.hasUIFunc = [context](std::string& text) { return CutFuncKey(text, {&context->uiFunc}); };
  sources.groupEntries = [context](int kind, const std::string& list, std::string& groupName,
                                   std::vector<BMCodeName>& entries) {
    // An unset groupEntries callback gives false here instead of being called, which would throw.
    return context->groupEntries && context->groupEntries(kind, list, &groupName, &entries);
  };
  // The providers are known once the news texts are: until then the news leaves stay out.
  sources.newsProviders = [context](std::vector<BMCodeName>& providers) {
    // The list is filled in before the answer is known, so a caller has to go by the returned
    // value and not by whether providers were written.
    providers = context->newsProviders;
    return !context->newsAllId.empty();
  };
  return sources;
}

}  // namespace

// With the service connected the bar is built from the bookmark file. Otherwise any earlier bar is
// destroyed and a new one gets just the group combo, the menu and the add button, without entries;
// LoadBookmarkBar replaces that content once it is called.
BOOL CMainFrame::CreateBookmarkBar() {
  if (IsServiceConnected()) return LoadBookmarkBar();
  if (bookmarkBar_ && bookmarkBar_->GetSafeHwnd() != nullptr) bookmarkBar_->DestroyWindow();
  bookmarkBar_.reset();
  if (!CreateBookmarkBarWindow()) return FALSE;
  ToolBarLoadContext context;
  context.loadString = [this](UINT id) { return LoadText(id); };
  context.notifyOwner = this;
  if (!bookmarkBar_->LoadButtons({kTipComboPlaceholder, kCmdBookmarkMenu, kCmdBookmarkAddPage}, context)) return FALSE;
  bookmarkBar_->SetButtonDropDown(kCmdBookmarkMenu, [this](UINT, CMenu& menu) { FillBookmarkMenu(menu); });
  return TRUE;
}

// Missing settings fall back to group 0 and the default visibility. The group is not checked here
// because BuildBookmarkBar brings an unusable index back to 0.
BOOL CMainFrame::LoadBookmarkBar() {
  CAppRegConfig& config = settings_.GetRegConfig();
  const int group = config.RegConfigLoadInt(kFrameBookmarkSection, kValBookmarkLastGroup, 0);
  const int visible = config.RegConfigLoadInt(kFrameBookmarkSection, kValBookmarkVisible, kDefBookmarkVisible);
  return BuildBookmarkBar(group, visible != 0 ? TRUE : FALSE);
}

// Rebuilds the whole bar from the file: the maps and group names are emptied, the file is read,
// the buttons are made again, then the combo is filled and the layout redone. The same path serves
// the first build, a change of group and a change of the file. FALSE means that the trade
// workspace is current or that the window could not be made.
BOOL CMainFrame::BuildBookmarkBar(int group, BOOL visible) {
  // In the trade workspace the bar is only hidden. The return comes before the maps are cleared,
  // so the buttons and their entries still match when the bar is shown again.
  if (GetTabKind(curWorkspace_) == kWorkspaceKindTrade) {
    if (bookmarkBar_ && bookmarkBar_->GetSafeHwnd() != nullptr) {
      bookmarkBar_->ShowWindow(SW_HIDE);
      RecalcLayout();
    }
    return FALSE;
  }
  std::string path;
  if (!BMFindFile(path) || path.empty()) BMCreateDefaultFile();
  // Buttons, maps and group names describe one reading of the file and have to be replaced
  // together. An entry left in a map would answer a command id that now belongs to another button.
  bookmarkBarMap_.clear();
  bookmarkPopupMap_.clear();
  bookmarkGroups_.clear();
  // The bar's drop-downs go with it: their ids are all free again.
  CBMPopupIds::ResetTop();
  BMDocument doc;
  pugi::xml_node root;
  std::vector<pugi::xml_node> entries;
  if (BMLoadDocument(doc, root)) {
    // Only element nodes count, so a comment between two categories does not shift the index of
    // those after it. The position in bookmarkGroups_ is the group number used in the combo and in
    // the settings.
    for (pugi::xml_node category = root.first_child(); category; category = category.next_sibling()) {
      if (category.type() == pugi::node_element) bookmarkGroups_.push_back(category.attribute("Name").value());
    }
    // A stored index can outlive its group: with three groups in the file, a stored 4 or -1 shows
    // group 0.
    if (group < 0 || group >= static_cast<int>(bookmarkGroups_.size())) group = 0;
    for (pugi::xml_node child = BMCategoryAt(root, group).first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) entries.push_back(child);
    }
  }
  // Minus one marks a file without groups or one that did not load; FillBookmarkGroups then leaves
  // the combo's selection alone.
  bookmarkGroup_ = bookmarkGroups_.empty() ? -1 : group;

  // A living window is emptied and used again, which keeps the pointer held by barState_ and the
  // handlers set in CreateBookmarkBarWindow in force. Only a missing window is made anew.
  if (!bookmarkBar_ || bookmarkBar_->GetSafeHwnd() == nullptr) {
    if (!CreateBookmarkBarWindow()) return FALSE;
  } else {
    bookmarkBar_->RemoveGroups();
    bookmarkBar_->RemoveAll();
  }
  ToolBarLoadContext context;
  context.loadString = [this](UINT id) { return LoadText(id); };
  context.notifyOwner = this;
  bookmarkBar_->LoadButtons({kTipComboPlaceholder, kCmdBookmarkMenu, kCmdBookmarkAddPage, 0}, context);
  bookmarkBar_->SetButtonDropDown(kCmdBookmarkMenu, [this](UINT, CMenu& menu) { FillBookmarkMenu(menu); });
  // Entries past the thirtieth would take ids the frame does not handle as entries: the bar shows thirty.
  const size_t shown = std::min(entries.size(), static_cast<size_t>(kCmdBookmarkEntryLast - kCmdBookmarkEntryFirst + 1));
  for (size_t i = 0; i < shown; ++i) {
    // Ids follow the order in the file: the first entry gets kCmdBookmarkEntryFirst, the third
    // that value plus two. OnBookmarkCommand finds the entry again by this id.
    const UINT id = kCmdBookmarkEntryFirst + static_cast<UINT>(i);
    const bool folder = BMIsTag(entries[i], "FOLDER");
    const std::string text = entries[i].attribute(folder ? "Name" : "Text").value();
    // A pugi node is only a handle into its document's tree, so the document is stored beside it;
    // the entry is used long after the local variable here has gone.
    bookmarkBarMap_[id] = TBBOOKMARKCMD{id, folder ? TRUE : FALSE, doc, entries[i]};
    bookmarkBar_->AddButton(id, BarCaption(text), kButtonStyleIconAndCaption, text);
    bookmarkBar_->SetButtonIcon(id, GetCommandIconName(folder ? kBMFolderIcon : kBMItemIcon));
    if (folder) {
      bookmarkBar_->SetButtonDropDown(id, [this](UINT button, CMenu& menu) {
        // The entry is looked up when the folder drops down rather than captured now, so the menu
        // comes from the map as it is at that moment. An id no longer in the map leaves the menu
        // empty.
        auto it = bookmarkBarMap_.find(button);
        if (it == bookmarkBarMap_.end()) return;
        // Every entry, nested ones too, shows the picture of a bookmark or of a folder.
        BMFillFolderPopup(menu, it->second, {&bookmarkPopupMap_, [](UINT icon) { return GetCommandIconName(icon); }});
      });
    }
  }
  FillBookmarkGroups();
  // Full screen hides the bar whatever was asked for. The stored visibility is not written here,
  // so the user's choice survives.
  const bool show = visible && fullScreenState_ == kFullScreenOff;
  bookmarkBar_->ShowWindow(show ? SW_SHOW : SW_HIDE);
  RecalcLayout();
  return TRUE;
}

// Replaces bookmarkBar_ with a new, empty bar. On failure the pointer is reset, so the null tests
// in the other methods hold. The handlers capture this frame, which therefore has to outlive the
// bar.
BOOL CMainFrame::CreateBookmarkBarWindow() {
  bookmarkBar_ = std::make_unique<CKVToolBar>();
  if (!bookmarkBar_->CreateToolBar(this, kBookmarkBarId, WS_CHILD)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildBookmarkBar() the bar cannot be made");
    bookmarkBar_.reset();
    return FALSE;
  }
  bookmarkBar_->SetWindowText(LoadText(kIdsBookmarkBarCaption));
  bookmarkBar_->SetTipTextHandler([this](UINT id) { return GetCommandTip(id); });
  bookmarkBar_->SetUpdateHandler([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
  // barState_ gets a plain pointer while bookmarkBar_ keeps ownership, so it has to be told of
  // each new bar made here.
  barState_.SetBookmarkBar(bookmarkBar_.get());
  return TRUE;
}

// Needs bookmarkGroups_ and bookmarkGroup_ to be up to date, which is why BuildBookmarkBar calls
// it after reading the file. It also runs when the combo itself asks for its content, possibly
// before a group is known.
void CMainFrame::FillBookmarkGroups() {
  if (!bookmarkBar_) return;
  bookmarkBar_->FillTipCombo(bookmarkGroups_);
  if (CComboBox* combo = bookmarkBar_->GetTipCombo(); combo != nullptr && bookmarkGroup_ >= 0)
    combo->SetCurSel(bookmarkGroup_);
}

// The combo's selection is the current group, not bookmarkGroup_, which holds the group of the
// last build. Minus one stands for no bar, no combo or no selection.
int CMainFrame::GetBookmarkGroup() const {
  const CComboBox* combo = bookmarkBar_ ? bookmarkBar_->GetTipCombo() : nullptr;
  return combo != nullptr ? combo->GetCurSel() : -1;
}

// Finds the shown group again by name, because its index may have moved in the file while
// bookmarkGroups_ still has the old order. It has to run after the file is changed and before the
// bar is rebuilt. No value means there is no bar to ask; 0 stands in when nothing usable is
// selected or the name is not found.
std::optional<int> CMainFrame::GetBookmarkGroupToKeep() const {
  if (!bookmarkBar_ || bookmarkBar_->GetSafeHwnd() == nullptr) return std::nullopt;
  const int selected = GetBookmarkGroup();
  if (selected < 0 || selected >= static_cast<int>(bookmarkGroups_.size())) return 0;
  int index = 0;
  return BMGetCategoryIndex(bookmarkGroups_[static_cast<size_t>(selected)], index, nullptr) ? index : 0;
}

// IsWindowVisible also looks at the parent windows, so the bar does not count as shown while the
// frame itself is hidden.
BOOL CMainFrame::IsBookmarkBarShown() const {
  return bookmarkBar_ && bookmarkBar_->GetSafeHwnd() != nullptr && bookmarkBar_->IsWindowVisible() ? TRUE : FALSE;
}

// Tells what the settings and the workspace ask for, not what is on the screen; full screen plays
// no part in it.
BOOL CMainFrame::BookmarkBarWanted() const {
  return settings_.LoadBookmarkVisible() != 0 && GetTabKind(curWorkspace_) != kWorkspaceKindTrade ? TRUE : FALSE;
}

// Call it while the frame is still visible and the bar's window exists, since both values are read
// from the live bar.
void CMainFrame::SaveBookmarkBarState() {
  if (!bookmarkBar_ || bookmarkBar_->GetSafeHwnd() == nullptr || !settings_.IsOpen()) return;
  CAppRegConfig& config = settings_.GetRegConfig();
  // Hidden by the trade workspace or full screen is not the user's choice: the stored value stays.
  if (GetTabKind(curWorkspace_) != kWorkspaceKindTrade && fullScreenState_ == kFullScreenOff)
    config.RegConfigSaveInt(kFrameBookmarkSection, kValBookmarkVisible, IsBookmarkBarShown() ? 1 : 0);
  // The group is stored even when the visibility is not. It may be -1, which the next build turns
  // into group 0.
  config.RegConfigSaveInt(kFrameBookmarkSection, kValBookmarkLastGroup, GetBookmarkGroup());
}

// Opens items only; a folder or an empty node gives FALSE. The address passes through two steps:
// BookmarkOpenAddress settles it together with the symbol, then the macros are expanded if that
// service is set.
BOOL CMainFrame::OpenBookmark(const TBBOOKMARKCMD& entry) {
  if (!entry.node || !BMIsTag(entry.node, "ITEM")) return FALSE;
  std::string symbol;
  const std::string url = entry.node.attribute("Url").value();
  // The pane's symbol box is consulted only for addresses with this marker. Without a pane, a text
  // in the box or a lookup service the symbol stays empty, and opening goes on with that.
  if (url.find("[VESKA.MENUSYMBOL]") != std::string::npos) {
    const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
    const CPaneWnd* pane = GetActivePagePane();
    const std::string current = pane != nullptr ? pane->GetSymbolBoxText() : std::string();
    if (!current.empty() && symbolServices.lookUpSymbol) symbolServices.lookUpSymbol(current, symbol);
  }
  const BookmarkOpen open = BookmarkOpenAddress(url, symbol);
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  const std::string address =
      addressServices.expandUrlMacros
          ? addressServices.expandUrlMacros(open.address, open.withSymbol ? open.symbol.c_str() : nullptr)
          : open.address;
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMainFrame::OpenBookmark %s", address.c_str());
  return OpenPageURLAt(address, -1, 0);
}

// Without a frame manager the message goes to this frame alone. SendMessage returns only after the
// message is handled, so the bar's maps and group names may have been replaced by then; the
// callers here make this their last step.
void CMainFrame::BroadcastBookmarksChanged() {
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  if (frameMgrServices.broadcastToFrames) frameMgrServices.broadcastToFrames(WM_BOOKMARKS_CHANGED);
  else SendMessage(WM_BOOKMARKS_CHANGED);
}

// A bookmark stores the page's address, so the page has to be saved first: an untitled one after
// asking, a modified one directly. Any answer but yes, or a failed save, ends it without a
// bookmark.
void CMainFrame::AddPageToBookmarks() {
  CkvDoc* document = GetActiveDocument();
  if (document == nullptr) return;
  if (document->IsUntitledPage()) {
    if (kvShowMessageStr(GetSafeHwnd(), LoadText(kIdsBMSavePageFirst), MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES)
      return;
    // The title state is tested again after the save, because a page that is still untitled has no
    // address to store.
    if (!document->DoFileSave() || document->IsUntitledPage()) return;
  } else if (document->GetModifiedLevel() != 0 && !document->DoFileSave()) {
    return;
  }
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  std::string address = document->GetPageURL().GetText();
  // Collapsing is the counterpart of the expansion in OpenBookmark: the stored address keeps its
  // macros and is expanded again when it is opened.
  if (addressServices.collapseUrlMacros) address = addressServices.collapseUrlMacros(address);
  CSingleDBChecker checker;
  if (!checker.Check(this)) return;
  int group = GetBookmarkGroup();
  // With groups present but none selected the page is offered for the first one; without groups
  // there is nowhere to put it.
  if (group < 0 && !bookmarkGroups_.empty()) group = 0;
  if (group < 0) return;
  CBookMarkAddPageDlg dialog(group, document->GetTitle(), address, this);
  if (kvDoModal(&dialog) == IDOK) BroadcastBookmarksChanged();
}

void CMainFrame::FillBookmarkMenu(CMenu& menu) const {
  for (UINT id : {kCmdBookmarkOrganise, kCmdBookmarkNewGroup, kCmdBookmarkRenameGroup, kCmdBookmarkDeleteGroup,
                  kCmdBookmarkOrderGroups}) {
    // The separator comes before the new-group command, which sets organising the entries apart
    // from the four commands on groups.
    if (id == kCmdBookmarkNewGroup) menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, id, GetCommandTip(id));
  }
}

namespace {

// Every frame stores the index its shown group has in the file now; without a frame manager this frame alone.
void KeepBookmarkGroups(CMainFrame& frame) {
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  if (frameMgrServices.keepBookmarkGroups) {
    frameMgrServices.keepBookmarkGroups();
    return;
  }
  const std::optional<int> group = frame.GetBookmarkGroupToKeep();
  if (group && frame.GetFrameSettings().IsOpen())
    frame.GetFrameSettings().GetRegConfig().RegConfigSaveInt(kFrameBookmarkSection, kValBookmarkLastGroup, *group);
}

}  // namespace

// The new group's index is stored before the broadcast, so that a rebuild reading the settings, as
// LoadBookmarkBar does, comes up with the new group. Both the result and the index are tested, so
// a -1 never reaches the settings.
void CMainFrame::AddBookmarkGroup() {
  int index = -1;
  if (!BMAddCategory(index, this) || index == -1) return;
  if (settings_.IsOpen()) settings_.GetRegConfig().RegConfigSaveInt(kFrameBookmarkSection, kValBookmarkLastGroup, index);
  BroadcastBookmarksChanged();
}

// Renaming leaves the order of groups alone, so the stored index still fits. KeepBookmarkGroups
// would not do here: it searches the file for the names the bar still holds, which include the old
// one.
void CMainFrame::RenameBookmarkGroup() {
  const int group = GetBookmarkGroup();
  if (group < 0 || group >= static_cast<int>(bookmarkGroups_.size())) return;
  if (BMRenameCategory(group, bookmarkGroups_[static_cast<size_t>(group)], this)) BroadcastBookmarksChanged();
}

void CMainFrame::DeleteBookmarkGroup() {
  const int group = GetBookmarkGroup();
  if (group < 0) return;
  CSingleDBChecker checker;
  if (!checker.Check(this)) return;
  if (kvShowMessageStr(GetSafeHwnd(), LoadText(kIdsBMDeleteGroupAsk), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The group indexes are stored again only after the file has changed, and before the broadcast
  // replaces the old names. If group 0 goes, a frame showing group 2 keeps its group under index
  // 1; the frame that showed the deleted group no longer finds the name and falls back to 0.
  if (!BMDeleteCategory(group)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::DeleteBookmarkGroup group %d not deleted", group);
    return;
  }
  KeepBookmarkGroups(*this);
  BroadcastBookmarksChanged();
}

void CMainFrame::OrganiseBookmarks() {
  const int group = GetBookmarkGroup();
  if (group < 0 || group >= static_cast<int>(bookmarkGroups_.size())) return;
  CSingleDBChecker checker;
  if (!checker.Check(this)) return;
  CBookMarkSetCur dialog(this, group, bookmarkGroups_[static_cast<size_t>(group)], BookmarkSources());
  if (kvDoModal(&dialog) == IDOK) BroadcastBookmarksChanged();
}

// Works without a selected group, as it concerns all of them. If A, B, C becomes C, A, B, a frame
// showing C has to store 0 instead of 2, hence KeepBookmarkGroups before the broadcast.
void CMainFrame::OrderBookmarkGroups() {
  CSingleDBChecker checker;
  if (!checker.Check(this)) return;
  CBookMarkSetSequ dialog(this);
  if (kvDoModal(&dialog) != IDOK) return;
  KeepBookmarkGroups(*this);
  BroadcastBookmarksChanged();
}

// Hiding is refused when the quick bar is not visible either; showing is never refused. With the
// settings closed the change still takes effect but is not stored.
void CMainFrame::ToggleBookmarkBar() {
  if (!bookmarkBar_ || bookmarkBar_->GetSafeHwnd() == nullptr) return;
  const CKVToolBar* quick = GetToolBar(kQuickBarSlot);
  const bool quickShown = quick != nullptr && quick->GetSafeHwnd() != nullptr && quick->IsWindowVisible();
  if (IsBookmarkBarShown() && !quickShown) {
    // One of the two bars always stays, so the frame keeps a way to its commands.
    kvShowMessageStr(GetSafeHwnd(), LoadText(kIdsKeepOneBarShown), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const bool show = !IsBookmarkBarShown();
  bookmarkBar_->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (settings_.IsOpen())
    settings_.GetRegConfig().RegConfigSaveInt(kFrameBookmarkSection, kValBookmarkVisible, show ? 1 : 0);
  RecalcLayout();
}

// True means that the id belongs to the bookmarks, not that something opened: an id within the
// entry or drop-down ranges is taken even when its map has no entry for it. False leaves the
// command to the caller.
bool CMainFrame::OnBookmarkCommand(UINT id, LPARAM lParam) {
  if (id >= kCmdBookmarkEntryFirst && id <= kCmdBookmarkEntryLast) {
    auto it = bookmarkBarMap_.find(id);
    if (it == bookmarkBarMap_.end()) return true;
    // A click on a folder's face opens its menu, while an item opens its page at once.
    if (it->second.isFolder) bookmarkBar_->DropDownAsUser(id);
    else OpenBookmark(it->second);
    return true;
  }
  if (id >= kCmdBookmarkPopupFirst && id <= kCmdBookmarkPopupLast) {
    auto it = bookmarkPopupMap_.find(id);
    if (it != bookmarkPopupMap_.end()) {
      // The map is refilled when a drop-down opens: the entry is kept while its address opens.
      const TBBOOKMARKCMD entry = it->second;
      OpenBookmark(entry);
    }
    return true;
  }
  switch (id) {
    case kCmdBookmarkAddPage:
      AddPageToBookmarks();
      return true;
    case kCmdBookmarkMenu:
      // The button's face drops its menu down as its arrow does.
      if (bookmarkBar_) bookmarkBar_->DropDownAsUser(kCmdBookmarkMenu);
      return true;
    case kCmdBookmarkNewGroup:
      AddBookmarkGroup();
      return true;
    case kCmdBookmarkRenameGroup:
      RenameBookmarkGroup();
      return true;
    case kCmdBookmarkDeleteGroup:
      DeleteBookmarkGroup();
      return true;
    case kCmdBookmarkOrderGroups:
      OrderBookmarkGroups();
      return true;
    case kCmdBookmarkOrganise:
    case kCmdBookmarkOrganiseToo:
      OrganiseBookmarks();
      return true;
    case kCmdToggleBookmarkBar:
      ToggleBookmarkBar();
      return true;
    case kTipComboId:
      // The bar's group combo asks to be filled as it is made.
      if (lParam == 0) FillBookmarkGroups();
      return true;
    default:
      return false;
  }
}

// The choice is stored first and the bar then rebuilt with the entries of that group. Visible is
// passed as TRUE because the choice was made in the bar itself. An empty selection is taken as
// handled and changes nothing.
bool CMainFrame::OnBookmarkGroupChosen(UINT id) {
  if (id != kTipComboId || !bookmarkBar_) return false;
  const int group = GetBookmarkGroup();
  if (group < 0) return true;
  if (settings_.IsOpen()) settings_.GetRegConfig().RegConfigSaveInt(kFrameBookmarkSection, kValBookmarkLastGroup, group);
  BuildBookmarkBar(group, TRUE);
  return true;
}

bool CMainFrame::UpdateBookmarkCommand(CCmdUI& cmdUI) const {
  const UINT id = cmdUI.m_nID;
  if ((id >= kCmdBookmarkEntryFirst && id <= kCmdBookmarkEntryLast) || id == kTipComboId) {
    cmdUI.Enable(TRUE);
    return true;
  }
  // These two stay enabled without any group, or a user with an empty bookmark file could not make
  // the first one.
  if (id == kCmdBookmarkMenu || id == kCmdBookmarkNewGroup) {
    cmdUI.Enable(TRUE);
    return true;
  }
  // The range test relies on the numeric order of the command ids: whatever lies between the
  // rename and the second organise command is treated alike. These commands act on the selected
  // group, so they need a visible bar with a selection.
  if (id == kCmdBookmarkAddPage || id == kCmdBookmarkOrganise ||
      (id >= kCmdBookmarkRenameGroup && id <= kCmdBookmarkOrganiseToo)) {
    cmdUI.Enable(IsBookmarkBarShown() && GetBookmarkGroup() >= 0 ? TRUE : FALSE);
    return true;
  }
  if (id == kCmdToggleBookmarkBar) {
    cmdUI.Enable(bookmarkBar_ && bookmarkBar_->GetSafeHwnd() != nullptr ? TRUE : FALSE);
    cmdUI.SetCheck(IsBookmarkBarShown() ? 1 : 0);
    return true;
  }
  return false;
}

// Sends the message to the windows below the active page's content window, at any depth, but not
// to that window itself. A stack of handles takes the place of recursion: if the page gives A and
// B, and B gives C, the order is B, C, A.
void CMainFrame::BroadcastKChartRefresh(WPARAM flag) {
  CkvView* view = GetActiveView();
  CWnd* page = view != nullptr ? view->GetContentWnd() : nullptr;
  if (page == nullptr || page->GetSafeHwnd() == nullptr) return;
  std::vector<HWND> pending = GetChildWindows(page->GetSafeHwnd());
  while (!pending.empty()) {
    HWND window = pending.back();
    pending.pop_back();
    // The children are collected before their parent gets the message, so windows the parent
    // creates while handling it are not visited in this pass.
    for (HWND child : GetChildWindows(window)) pending.push_back(child);
    ::SendMessage(window, WM_KCHART_REFRESH, flag, 0);
  }
}
