#pragma once
// A main frame of the terminal: a top-level window with its menu bar, tool bars, symbol box, status bar and
// workspaces, which keeps its place and bars in its own registry key. Commands are gated by the connection
// state; the symbol box's text takes the road of the symbol input to the active view. The frame manager
// creates, numbers and counts the frames; a frame tells it when its window is gone.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/BarStateStore.h"
#include "frame/CmdMgr.h"
#include "frame/CommonPageList.h"
#include "frame/GroupDocBarTheme.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/FrameSettings.h"
#include "frame/KVStatusBar.h"
#include "frame/KeyboardAccelerators.h"
#include "frame/ListSelectorSet.h"
#include "frame/MenuControlState.h"
#include "frame/SymbolInput.h"
#include "frame/SymbolInputHost.h"
#include "frame/WorkspaceHomePage.h"
#include "frame/WorkspaceValueStore.h"
#include "config/ColorSet.h"
#include "ext/alerts/ZRSymbolAlertInsp.h"
#include "pages/AutoPlayer.h"
#include "pages/bookmarks/BookMarkPopups.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/RecentFileMgr.h"
#include "pages/document/kvDocTemplate.h"
#include "pages/modules/ChildViewWnd.h"
#include "frame/FrameBarFactory.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/LinkMarksHost.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/AnimateCtrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"
#include "ta/objects/InspBar.h"

class CKeyBoardMap;
struct PagePackagePlaces;
struct SettingsPackagePlaces;
class CKVHtmlCtrl;
class CChildFrame;
class CPaneWnd;
class CTradePaneManager;
class CTradeReportDlgFace;
class CTradeReportModeData;
class CMatchReportBar;
class CMatchReportBarData;
class CNewsBarModeData;
class CSetWSDocDlg;
class CkvView;
class CMDIClientWnd;
class CDockingPane;
class CKVSymbolListMgr;
class CKVToolBar;
class CKvtAppProp;
class CToolBar;
class CToolBarPaintHook;
class CXTPPropExchangeXMLNode;
class ITradeGroupWindow;
class COrder;
class CStockKey;
struct TradeViewShowRequest;
class CKVSymbolEditToolBar;
class CZRPaneManager;
class CListID;
class CStockAttr;
class CNUXSymbolComboBox;

// What the window system asks with the Win32 WM_GETMINMAXINFO (kMsgGetMinMaxInfo): the frame sets the maximum
// tracking size.
struct FrameMinMaxInfo {
  CPoint reserved;
  CPoint maxSize;
  CPoint maxPosition;
  CPoint minTrackSize;
  CPoint maxTrackSize;
};

class CZRColorSetImp;
class CTradeMenuButton;
class CFolderWatch;
class IFolderWatchListener;

class CMainFrame : public CWnd, public ISymbolInputHost, public IPageFrameHost, public IPaneMainFrame,
                   public IModuleMainFrame, public CPageViewWnd::IRoutingFrame, public ILinkMarksHost {
 public:
  // The five command registries.
  enum Registry { kRegMainMenu = 0, kRegFavorite, kRegSymbolMenu, kRegTradeAccount, kRegAppMenu, kRegistryCount };

  CMainFrame();
  ~CMainFrame() override;

  void SetFrameNumber(int number) { frameNumber_ = number; }
  int GetFrameNumber() const { return frameNumber_; }
  int GetFrameIndex() const { return frameNumber_; }
  // The registry key (below HKEY_CURRENT_USER) of the frame's settings.
  void SetSettingsKey(std::string key) { settingsKey_ = std::move(key); }
  const std::string& GetSettingsKey() const { return settingsKey_; }
  // The application name the caption carries.
  void SetTitle(std::string title) { title_ = std::move(title); }
  // Keeps what the frame's close keeps (its bars, settings, recent pages and the pages its workspaces show):
  // also for a frame that is still open when the program ends (a termination signal closes the frame manager).
  void SaveFrameState();
  // The frame manager's trade-bar state (0 until the trade login), set before LoadFrame: it chooses the key.
  void SetTradeBarState(int state) { tradeBarState_ = state; }
  // The settings of the frame's key (opened by LoadFrame), and the bar layout they restore.
  CFrameSettings& GetFrameSettings() { return settings_; }
  CAppRegConfig& GetRegConfig() { return settings_.GetRegConfig(); }
  const FrameSettingValues& GetSettingValues() const { return values_; }
  // The values a pane's setting changes; the frame writes them with the rest at its close.
  FrameSettingValues& ChangeSettingValues() { return values_; }
  CBarStateStore& GetBarState() { return barState_; }
  // Reads the frame section's values again (after a change of the program's settings or of the frame's key),
  // the bottom news bar's settings with them.
  void LoadSettings() {
    settings_.LoadSettings(values_);
    LoadPackageFolders();
    colorSet_.LoadScheme(values_.colorSet);
    if (newsBarModeData_ != nullptr) LoadNewsBarModeData();
  }
  std::string GetWorkspaceHomePage(int key, std::string& caption) const {
    return homePage_.GetWorkspaceHomePage(key, caption);
  }
  std::string GetDefaultHomePage(int key, std::string& caption) const {
    return homePage_.GetDefaultHomePage(key, caption);
  }
  // The page the active workspace shows, as a home page: its name and address; FALSE with the text to show
  // when it shows no saved page.
  BOOL GetActivePageForHome(std::string& name, std::string& address, std::string& message) const;

  // Creates the frame's window with its bars and menus, at its saved place (or a place of its own on the
  // monitor of its number); FALSE when the window or its command bars cannot be created (the caller then deletes
  // the frame).
  BOOL LoadFrame(UINT resourceId, DWORD style);
  // Opens the workspaces, restores the bars and shows the frame. A frame opened from another one (param, a new
  // window while the program runs) also takes over what that frame heard before it existed (TakeRunningState).
  void RestoreFrame(int mode, CWnd* param);
  // The place the frame saved last time, when there is one, and saving the place it has: its frame's top-left
  // corner and its client area's size (FramePlace, MonitorPlacement.h), as its window is created with.
  BOOL LoadWindowRect(CRect* rect) const;
  BOOL SaveWindowRect() const;
  // Whether the frame closed maximised last time; FALSE when nothing says so.
  BOOL LoadWindowMaximized() const;
  // A window's place in those terms.
  static CRect PlaceOf(const CWnd& window);

  // Called once the window is destroyed, before the object deletes itself.
  using DestroyedHandler = std::function<void(CMainFrame*)>;
  void SetDestroyedHandler(DestroyedHandler handler) { destroyed_ = std::move(handler); }

  // The connection gate: whether a command runs now, and the state an update request gets.
  BOOL IsServiceConnected() const;
  BOOL IsCommandAllowed(UINT id) const;
  void UpdateCommand(CCmdUI& cmdUI) const;
  // The menu bar as built (the frame's own pop-up, then the configured menus on 6450-6458).
  CMenu* GetMenuBarMenu() { return &menuBarMenu_; }
  CMenuBar* GetMenuBar() { return menuBar_.get(); }
  CCmdMgr& GetCmdMgr(Registry which) { return cmdMgrs_[which]; }
  const CConfigMenuBuilder& GetConfigMenus() const { return configMenus_; }
  CKVToolBar* GetToolBar(int slot) const;
  CKVStatusBar* GetStatusBar() const { return statusBar_.get(); }
  // The kind of the status-bar tab of a workspace key (0 without one or without a status bar).
  int GetTabKind(int key) const { return statusBar_ ? statusBar_->GetTabKind(key) : 0; }
  CNUXSymbolComboBox* GetSymbolBox() const;
  CSymbolInput& GetSymbolInput() { return symbolInput_; }

  // Workspaces: keys 0 and 1 are page workspaces, each a child frame in the frame's client area holding one
  // document, which starts on the empty module.
  int GetCurWorkspace() const override { return curWorkspace_; }
  void SetCurWorkspace(int key) override { curWorkspace_ = key; }
  int GetWorkspaceCount() const;
  // The workspace's child frame (null without one) and whether the key has one.
  CChildFrame* GetWorkspaceWindow(int key) const;
  BOOL HasWorkspaceChild(int key) const { return GetWorkspaceWindow(key) != nullptr ? TRUE : FALSE; }
  void AddWorkspaceChild(CChildFrame* child) override;
  void RemoveWorkspaceChild(int key);
  void RemoveChild(CChildFrame* child) override;
  CMDIClientWnd* GetMDIClient() const { return mdiClient_.get(); }
  CkvDocTemplate& GetPageTemplate() { return pageTemplate_; }
  // The active child frame's document and view (null without them).
  CkvDoc* GetActiveDocument() const;
  CkvView* GetActiveView() const;
  // IPaneMainFrame: the active pane of the page the active view shows.
  CPaneWnd* GetActivePagePane() const override;
  // The inspector bar (MainFrameInsp.cpp): made hidden with the frame, filled and shown by the inspector tool.
  // HideInspector tells the active page pane (WM_PANE_CHILD_CMD 13 with the flag in the high word) and hides it.
  CInspector* GetInspector() const override { return inspector_.get(); }
  // The alert inspector (MainFrameInsp.cpp): made hidden after the other bars by the factory the application
  // hands the frames at start-up; none without a factory or when it cannot be made (charts then draw no marks).
  static void SetAlertInspectorFactory(AlertInspectorFactory factory);
  CWnd* GetAlertInspector() const override;
  IZRSymbolAlertInspector* GetSymbolAlertInspector() const override { return alertInspector_.get(); }
  void HideAlertInspector() override;
  // The four HTML bars (MainFrameNewsBar.cpp): made hidden when the frame is created, after the command bars, by
  // the makers the application hands the frames at start-up; a bar the factory cannot make fails the frame's
  // creation, a kind without a maker has no bar (null).
  static void SetNewsBarFactory(FrameBarFactory factory);
  // The news detail bar.
  INewsDetailBar* GetNewsBar() override { return newsBar_.get(); }
  // The section bar of a chart's time section.
  ISectionBar* GetSectionBar() override { return sectionBar_.get(); }
  // The notice bar of the broker's notice. After each login the frame shows in it the notice the login names (its
  // "Notice" address and "NoticeCookie" version).
  INoticeBar* GetNoticeBar() const { return noticeBar_.get(); }
  void ShowLoginNotice();
  // The bottom news bar of latest headlines, docked at the bottom. Its settings are loaded from the frame's section
  // with the frame's values and saved on closing.
  IDockNewsBar* GetDockNewsBar() const { return dockNewsBar_.get(); }
  CNewsBarModeData* GetNewsBarModeData() const { return newsBarModeData_.get(); }
  // Whether the frame's "ShowBottomNewsBar" asks for the bar.
  BOOL IsBottomNewsBarWanted() const { return values_.showBottomNewsBar != 0 ? TRUE : FALSE; }
  // Commands 6253 (the bar on and off) and 6254 (its settings dialog).
  bool OnBottomNewsBarCommand(UINT id);

  // --- The bookmark bar (MainFrameBookmarks.cpp) ---
  // Made with the frame: built from the registry once connected, else an empty bar of its three buttons.
  BOOL CreateBookmarkBar();
  // Reads "LastGroup" and "Visible" of "BMBar" and builds the bar (a change of the bookmark file, of the trade-bar
  // state or of the workspace's kind).
  BOOL LoadBookmarkBar();
  // The group's entries as buttons (a group past the list shows group 0), the group combo filled, the bar shown
  // when asked and not in full screen. FALSE, the bar hidden, in the trade workspace.
  BOOL BuildBookmarkBar(int group, BOOL visible);
  CKVToolBar* GetBookmarkBar() const { return bookmarkBar_.get(); }
  BOOL IsBookmarkBarShown() const;
  // Whether the bar is to show when the bars are laid out: "Visible" says so and the trade workspace is not shown.
  BOOL BookmarkBarWanted() const;
  // The combo's selection (-1 without a bar or a group).
  int GetBookmarkGroup() const;
  const std::vector<std::string>& GetBookmarkGroups() const { return bookmarkGroups_; }
  // What a group edit keeps for this frame: the index, in the file as it is now, of the group the combo shows
  // (0 when that name is gone); nothing without a bar.
  std::optional<int> GetBookmarkGroupToKeep() const;
  void SaveBookmarkBarState();
  // Opens an ITEM's address in the frame; FALSE for another element.
  BOOL OpenBookmark(const TBBOOKMARKCMD& entry);
  // Every frame rebuilds its bar.
  void BroadcastBookmarksChanged();
  // 25343: the active page (saved first when the user agrees) through the add-page dialog into the group.
  void AddPageToBookmarks();
  // 6217: shows or hides the bar; the bar stays while the quick bar is hidden (62962).
  void ToggleBookmarkBar();
  // The bookmark menu's drop-down (25351) and its group commands: 25352 a new group shown at once, 25353 the
  // shown group renamed, 25354 it deleted after the user's yes, 25355 the groups reordered.
  void FillBookmarkMenu(CMenu& menu) const;
  void AddBookmarkGroup();
  void RenameBookmarkGroup();
  void DeleteBookmarkGroup();
  void OrderBookmarkGroups();
  // Commands 25350 and 25356: the organiser of the shown group; every bar follows its OK.
  void OrganiseBookmarks();
  const BMCommandMap& GetBookmarkBarMap() const { return bookmarkBarMap_; }
  const BMCommandMap& GetBookmarkPopupMap() const { return bookmarkPopupMap_; }
  bool OnBookmarkCommand(UINT id, LPARAM lParam);
  bool OnBookmarkGroupChosen(UINT id);
  bool UpdateBookmarkCommand(CCmdUI& cmdUI) const;
  // IPaneMainFrame: the module maps for the navigation windows, and the login's user functions.
  BOOL GetNavigationMap(int id, NavigationMap& map) const override;
  BOOL HasUIFunc(const std::string& address) const override;
  // After imported settings (MainFrameSettingsReload.cpp): the system parameters, the symbol lists and column
  // titles, the page numbers, the colours, the hot keys with the accelerators and the auto-play lists read again,
  // the login service told of each; FALSE at the first step whose piece is missing.
  BOOL ReloadImportedSettings();
  // Sends WM_KCHART_REFRESH (wParam: the flag) to every window below the active view's page window.
  void BroadcastKChartRefresh(WPARAM flag);
  bool UpdateBottomNewsBarCommand(CCmdUI& cmdUI) const;
  // Commands 6021 to 6024 (the symbol lists kept at the broker), 6408 and 26094 (the cloud synchronisation).
  bool OnCloudCommand(UINT id);
  bool UpdateCloudCommand(CCmdUI& cmdUI) const;
  // The status bar's message pane shows the text and is repainted at once (a tool's text follows the cursor).
  void SetStatusText(const std::string& text) override;
  void RefreshStatusBar() override;
  // WM_SETMESSAGESTRING: the message pane shows the string of the id (the idle text for AFX_IDS_IDLEMESSAGE).
  LRESULT OnSetMessageString(WPARAM id);
  void HideInspector(BOOL flag) override;
  // The drawing tools after a switch of workspace or page: the active page pane's tool pane joins the tool
  // manager; the inspector (13) stays current when it was and the tool pane takes it, every other tool goes down
  // to none. The pane hears the tool (WM_PANE_CHILD_CMD with the tool, 1). Nothing without such a pane.
  void ApplyToolState(int tool);
  // Full screen (MainFrameFullScreen.cpp): 0 normal, 1 with the full-screen tool bar, 2 bare. Entering takes the
  // caption, border and bars away and maximises; leaving gives back the placement, caption and bars.
  void SetFullScreen(int state);
  int GetFullScreenState() const { return fullScreenState_; }
  BOOL IsFullScreen() const { return fullScreenState_ == kFullScreenBars ? TRUE : FALSE; }
  // FALSE while a print preview begins (the menu bar, status bar and tool bars go), TRUE when it ends.
  void SetPrintPreviewBars(BOOL show);
  // Whether a print preview found trade pane 6600 or 6703 shown (1) and put it away, 0 not shown, -1 no preview.
  static int GetPreviewPaneFlag(int id);
  // Workspace bar layouts (MainFrameWorkspaceLayout.cpp): a switch between tab kinds leaves full screen, leaves
  // the fills-report (kind 2) or HTML (kinds 4-6) layout when a page workspace comes back, or enters the new
  // one; recalc: lay the frame out afterwards. Only with a status bar.
  void ApplyWorkspaceLayout(int key, BOOL recalc);
  // Trade-bar state change (code 2): the frame's key reopened for the state, its saved bars put back.
  void RestoreTradeBarLayout();
  // After the settings were restored (the trade report's layout with them): the trade report pane and window
  // are told to lay themselves out again (command 6496).
  void PostTradeReportRelayout();
  // The status bar hidden, or shown again only when the user wants it.
  void HideStatusBar();
  void ShowStatusBar();
  // The HTML kind whose layout shows (0 none); whether a layout hid the help pane.
  int GetHtmlLayoutKind() const { return htmlLayoutKind_; }
  BOOL IsHelpPaneHiddenByLayout() const { return helpPaneHiddenByLayout_ != 0 ? TRUE : FALSE; }
  // The content window of the view that shows the document in one of this frame's workspaces; null when no
  // workspace holds it.
  CWnd* FindDocumentContent(const CkvDoc& document) const;
  BOOL SwitchWorkspace(int key, BOOL redraw, BOOL freeze);
  void ActivateWorkspace(int key, BOOL redraw, BOOL freeze);
  // Opens the page a workspace starts on (with useRemembered: the page the frame remembers for it, else its
  // home page), falling back to a new page set; FALSE for keys other than 0 and 1 or when nothing opened.
  BOOL OpenWorkspacePage(int key, BOOL useRemembered);
  // While the active workspace shows its empty module, opens its start page; FALSE otherwise.
  BOOL OpenWorkspaceStartPage(BOOL useRemembered);
  // The page text ("caption;link") the frame remembers for a workspace until its start page opens.
  void RememberWorkspacePage(int key, const std::string& text) { rememberedPages_[key] = text; }
  // The tab memory: a tab index per key text (a trade view set's last tab in a child frame), kept for the
  // frame's life and never written to disk. Lookup answers FALSE for a key never stored.
  BOOL LookupTabMemory(const std::string& key, int* tab) const;
  void StoreTabMemory(const std::string& key, int tab) { tabMemory_[key] = tab; }
  // The colour scheme of the workspace's tab kind goes into the frame's colour set.
  void ApplyWorkspaceColorSet(int key);
  CColorSet& GetColorSet() { return colorSet_; }
  // After the colour set changed: the panes, the frame and the add-ons' colour listeners draw anew.
  void RepaintColors();
  // The frame's colours as the add-on plug-ins see them (made on the first request, kept with the frame).
  CZRColorSetImp* GetZRColorSet();
  // Rebuilds the caption from the frame's state and its services.
  void OnUpdateFrameTitle();
  std::string GetWindowTitle() const;
  BOOL IsClosing() const { return closing_ ? TRUE : FALSE; }
  // Builds the configured menus again and puts them on the menu bar.
  BOOL RebuildConfigMenus();
  // The custom bars' command ids and text options, as stored in the frame's key.
  std::vector<UINT> GetCustomBarIds(int bar) const;
  int GetCustomBarTextOption(int bar) const;

  // Renders the frame with its bars and workspace to a PNG file for a person to look at (the run command's
  // screenshot switch); FALSE when the frame is not shown, closes meanwhile, or the file cannot be written. The
  // frame may be deleted when it answers FALSE: the caller must not use it afterwards.
  BOOL WriteScreenshot(const std::string& path);

  // --- Page opening and the page-file commands (MainFramePages.cpp) ---
  // The document of a text: an address as it is, else a page file's path (made absolute, a symbolic link
  // followed) made its page address; opened in the current workspace (or the given one). Null on failure.
  CkvDoc* OpenDocument(const std::string& text, int flags);
  CkvDoc* OpenDocumentAt(const std::string& text, int workspaceKey, int flags);
  // At most 260 characters of the text without its enclosing double quotes, made absolute; a symbolic link is
  // replaced by its target. Always TRUE.
  BOOL GetFullPagePath(std::string& path, const std::string& text) const;
  // A new untitled page set of a layout file (the user's or the system's), or of one empty page for "Blank"
  // in any case; null (after the message) when the layout cannot be loaded or no document comes out.
  CkvDoc* OpenLayout(const std::string& name, BOOL fromUser);
  // The user's files moved from oldFolder to newFolder (an account's own folder came into force): each open
  // page of the old folder is opened again from its copy in the new one, without saving what it showed, so no
  // save or leaving of the page writes the old folder's file afterwards; a page without a copy there is named
  // by the new folder's path, where its next save makes the copy.
  void FollowUserFolder(const std::string& oldFolder, const std::string& newFolder);
  // The open chain of OpenPageURL, ending in the given workspace (negative: the current one). TRUE.
  BOOL OpenPageURLAt(const std::string& text, int workspaceKey, int flags);
  // Links of the outside-browser schemes go to the desktop's browser as http or https: TRUE for them (also
  // when the browser cannot be started), FALSE for any other text.
  BOOL OpenExternalBrowserLink(const std::string& text);
  // The active document as a saved file: its path and title; FALSE with the reason in `error`.
  BOOL GetActiveDocumentFile(std::string& path, std::string& title, std::string& error) const;
  // Message `id` with the argument and the recorded error's text (at most 256 bytes).
  void ShowErrorMessage(UINT id, const std::string& argument);
  // Whether a page-file command may run in the current workspace with the frame manager's trade-bar state.
  BOOL CanRunPageFileCommand(UINT id) const;
  // The page dialogs, each under the single-dialog guard; TRUE on OK with the chosen name.
  BOOL AskNewPageName(std::string& name, BOOL& fromSystem);
  BOOL AskOpenPageName(std::string& name);
  BOOL AskPageSavePath(std::string& path, BOOL& saveAsSystem) override;
  BOOL AskLayoutExportPath(std::string& path) override;

  // --- Numbered functions, Escape, timers and auto-play (MainFrameFunctions.cpp) ---
  // The link text context menus leave for the open-link commands.
  void SetLinkTarget(const std::string& text) override { pendingText_ = text; }
  // The number of the last numbered function (-1 after construction and after function 62).
  int GetPendingFunction() const { return pendingFunction_; }
  // The Escape chain: restore an enlarged pane, else stop auto-play, else let the module window take the key,
  // else navigate back.
  void RunEscape();
  // The auto-play dialog; on OK auto-play starts at the first item. FALSE when refused or cancelled.
  BOOL StartAutoPlay();
  // The item at the current position of the frame's list (an empty one of the default time without one).
  CPlayItem GetAutoPlayItem() const;
  // The frame's play list of the collection; none when it has not picked one.
  const CPlayList* GetAutoPlayList() const;
  // Opens the current item and moves to the next (the first after the last); nothing without a list or items.
  void StepAutoPlay();
  // Stops auto-play: the timer call's result, FALSE when auto-play was not running.
  BOOL EndAutoPlay();
  void StopAutoPlay() override { EndAutoPlay(); }
  int GetAutoPlayPosition() const { return autoPlayer_.GetPosition(); }
  double GetAutoPlayClock() const { return autoPlayer_.GetCountdown(); }

  // --- Common pages, recent files, module pages and editors (MainFrameModuleCommands.cpp) ---
  // The common pages the frame loaded at creation (commands 5955-5974), and its recent-file list (57616-57631).
  CCommonPageList& GetCommonPages() { return commonPages_; }
  CRecentFileMgr& GetRecentFiles() { return recentFiles_; }
  // The trade menu button at the menu bar's right end; null when the frame shows none.
  CTradeMenuButton* GetTradeMenuButton() const { return tradeMenuButton_.get(); }
  // The busy icon beside it; null when the frame shows none.
  CAnimateCtrl* GetStatusAnimation() const { return statusAnimation_.get(); }
  // Plays (TRUE) or stops the busy icon: a web page of the current workspace loading, documents opening.
  void PlayStatusAnimation(BOOL play) override;
  CRecentFileMgr* GetRecentFileMgr() override { return &recentFiles_; }
  // What the arrow of a tool-bar split button opens now: the active page's back (6201, newest first) or forward
  // (6202) history, the common pages (6269), a configured menu (5031-5040) or the colour schemes (5041).
  void FillToolBarDropDown(UINT id, CMenu& menu);
  // Reads the common-page file of the user's folder again.
  void LoadCommonPages();
  // Activates a workspace, opens the empty module there, then posts the numbered function.
  void PostFunctionInWorkspace(int workspace, int code, const std::string& param);
  // The system fonts of the parameters go into every pane of the active page set (command 6199).
  void ApplySystemFonts();
  // Whether the active workspace shows a page set that carries the Lock switch.
  BOOL IsActivePageSetLocked() const;

  // --- Optional workspaces (MainFrameLastPages.cpp) ---
  // Shows or removes the order-return tab (kind 2, only with an order-return account) or a service tab (kinds
  // 4-6, only without one and, to show, only while connected); FALSE for another kind or when nothing changed.
  BOOL ShowWorkspaceTab(BOOL show, int kind);
  // Keys 0, 1 and 3 always; key 2 with an order-return account while logged in; others never.
  BOOL IsWorkspaceAvailable(int key) const;
  // Opens a link (or, without one or when it fails, a new page set) in a workspace, then goes back to the
  // workspace before when it is a page workspace, else to workspace 0. FALSE when the workspace cannot be
  // shown; else whether the last open succeeded.
  BOOL OpenURLInWorkspace(int key, const std::string& link, int flags);

  // --- Last pages (MainFrameLastPages.cpp) ---
  // The last pages of workspaces 0 and 1 as title and link pairs (links of the shared user folder get the
  // user's folder); FALSE when there is none.
  BOOL ReadLastUrls(std::vector<std::string>& list) const;
  // A link naming the shared user folder ("\User" or "\[VESKA.USER]", either separator) with the user's
  // folder inserted; unchanged when it names the user's folder already.
  static std::string WithUserFolder(const std::string& link, const std::string& userFolder);
  // The offer's dialog while it is up (null otherwise).
  CSetWSDocDlg* GetLastPagesDialog() const { return lastPagesDlg_.get(); }
  // The page text ("caption;link") the frame keeps for a workspace until its start page opens; empty: none.
  std::string GetRememberedPage(int key) const {
    auto it = rememberedPages_.find(key);
    return it != rememberedPages_.end() ? it->second : std::string();
  }

  // --- The trade workspace (MainFrameTradeWorkspace.cpp) ---
  // The group window of the trade workspace registers itself while its window lives (null: none).
  void SetTradeGroupWindow(ITradeGroupWindow* window) { tradeGroupWindow_ = window; }
  ITradeGroupWindow* GetTradeGroupWindow() const { return tradeGroupWindow_; }
  // The trade layout document of the active trade pane; null when none.
  CKvtAppProp* GetTradeLayoutDocument() const;
  // Gives the trade workspace its document, shown in the trade view class; FALSE when it cannot be made.
  BOOL OpenTradeWorkspaceDocument();
  // Enters the trade workspace when the key's tab is the trade tab (its document made when needed, a first
  // group chosen): TRUE. For another key it only leaves the trade workspace and answers FALSE, so that the
  // caller switches the workspace itself.
  BOOL SwitchToTradeWorkspace(int key, BOOL redraw, BOOL freeze);
  // Group document command 500 + index: the group window shows that group. FALSE without a group window or for
  // the group shown already.
  BOOL OnGroupDocument(UINT id);
  // Shows tab `tab` of group `group`: in the group shown at once; for another group the layout's first view of
  // the group becomes that tab, then the group is shown. FALSE without a group window.
  BOOL SelectGroupView(int group, int tab);
  // Shows the group's view of a kind (CTradeCommand::kView*) where the group's layout places it; FALSE when the
  // layout has no such group.
  BOOL SelectGroupViewByKind(int group, int kind);
  // Runs a trade-window command string (CTradeCommand): the trade workspace first, then the view it names.
  void ExecTradeCommand(const std::string& text);

  // --- The trade menus (MainFrameTradeMenus.cpp) ---
  // What a trade menu item of the menu bar carries: its location (0: a handler item) and its parameter.
  struct TradeMenuControlRecord {
    DWORD tag = 0;
    std::string parameter;
  };
  // The trade menu commands 9780-9980 and the trade menu controls 6911-6913: always enabled.
  static BOOL IsTradeMenuCommand(UINT id);
  // Puts the current trade pane's command-bar menus into the menu bar before the service menu (at its end
  // without one), and fills configured trade-menu controls 6911-6913 only when none were put there; the number
  // of command-bar entries put there, 0 without trade menus.
  int SetUpTradeMenus();
  // The popup of trade-menu control 6911, 6912 or 6913: entry 0, 1 or 2 of the trade popup; null otherwise.
  std::unique_ptr<CMenu> CreateTradeMenuPopup(UINT id);
  // A trade menu command (9780-9980): 9980 opens the trade bridge's web entry, an item with a location opens it,
  // other items run the trade-pane manager's handlers. FALSE for another command.
  BOOL OnTradeMenuCommand(UINT id);
  // Opens a trade menu location (MAKELONG(group id, view index)) in the trade workspace.
  void OpenTradeMenuLocation(DWORD tag);

  // --- The group-view bar of the trade workspace (MainFrameGroupBar.cpp) ---
  // (Re)builds bar 1013 with one button per group document of the trade layout, in the layout's order (empty
  // without a layout); a rebuilt bar keeps the old one's visibility, a first one starts hidden. Then the buttons
  // are fitted to the service.
  BOOL BuildGroupViewBar();
  // The bar's look by its stored "BmpBar": the tab look for 2, the striped gradient otherwise.
  // The layout's picture and button sizes go to the look (empty: each button's own, measured).
  void ApplyGroupViewBarLook(int bmpBar, CSize iconSize, CSize buttonSize);
  const CToolBarPaintHook* GetGroupViewBarLook() const { return groupViewBarPaint_.get(); }
  // A right-click on one of the frame's tool bars: the bars' context menu at the screen point, its commands to
  // this frame (MainFrameBarsMenu.cpp). FALSE when none shows.
  BOOL ShowBarsContextMenu(CPoint screen);
  // Shows only the buttons of the groups the active trade service (Hong Kong only with an account for it) may
  // trade, and moves the group window off a group that is no longer offered. Nothing while not connected.
  BOOL UpdateGroupViewButtons();
  // Every button whose group has market bits is shown exactly when they meet the mask; FALSE without the bar.
  BOOL ShowGroupButtons(int marketMask);
  // The group of the bar's first shown button; -1 when none.
  int GetFirstVisibleGroup() const;
  CToolBar* GetGroupViewBar() const { return groupViewBar_.get(); }

  // --- Commands and messages (MainFrameMessages.cpp) ---
  // The application menu (control 7009 becomes pop-up 24001 of module map 1877) and the service menu (captions
  // with string 47601 and control 7006 by the login state and the order-return account type).
  BOOL BuildAppMenu();
  BOOL BuildServiceMenu();
  BOOL BuildLinkMenu(CMenu* menu, int mapId);
  BOOL BuildModeMenu(CMenu* menu, int mapId);
  // The panes' context menus get nothing from the frame.
  CMenu* CreatePaneContextMenu(int, int) { return nullptr; }
  // The symbol context menu (items on registry #2, then the frame's own items); null without a definition.
  std::unique_ptr<CMenu> CreateSymbolMenu(int symbolType, int subType, const std::string& symbolId) override;
  std::unique_ptr<CMenu> CreateSymbolMenuFor(const CStockAttr& attr) override;
  const std::string& GetMenuSymbol() const { return menuSymbol_; }
  // The values pages keep per workspace; emptied after a login.
  CWorkspaceValueStore& GetWorkspaceValues() { return workspaceValues_; }
  // The HTML control of the current workspace, which its HTML views borrow in turn (MainFrameHtmlCtrls.cpp);
  // null when it cannot be made.
  CKVHtmlCtrl* GetWorkspaceHtmlCtrl();
  // The symbol-list selectors of tool-bar slots 0 to 6.
  void BroadcastListID(int linkGroup, const CListID& id);
  void BroadcastActiveListID();
  void ResetListSelectors();
  CListSelectorSet& GetListSelectors() { return listSelectors_; }
  // Whether the menu item of a command carries the module item data 5000.
  BOOL IsMenuItemData5000(UINT id) const;
  // The pending text and symbol the link commands 6475-6486 and 8070/8071 act on, and the URL item number.
  void SetPendingText(const std::string& text) { pendingText_ = text; }
  const std::string& GetPendingText() const { return pendingText_; }
  void SetPendingSymbol(const std::string& symbol) { pendingSymbol_ = symbol; }
  void SetUrlItemNumber(int number) { urlItemNumber_ = number; }
  // Opens a link in the workspace that suits it (the portal's own workspace for portal links); FALSE for an
  // empty link.
  BOOL OpenLinkInWorkspaceChecked(const std::string& link);
  // A login-state notification: title, the status bar's indicators and the frame manager's pop-up.
  void OnLoginStateChanged(int state, const std::string& serverText);
  // Shows the server time (epoch seconds; 0 now) in the status bar's clock pane.
  void SetStatusClock(long long serverTime);
  // Tool-tip texts the frame supplies for the status-bar indicators 5061 and 5066; empty for other ids.
  std::string GetIndicatorTip(UINT id) const;
  // The tip of a command on the frame's bars: a registry item's description (its caption when that is empty),
  // else the tip part of the command's string (after its line break; the whole string without one).
  std::string GetCommandTip(UINT id) const;
  BOOL IsStatusBarShown() const { return statusBarShown_ ? TRUE : FALSE; }
  // ---- trading ----
  // (Re)creates the trade-pane manager with its panes (pane 6600 activated, the report pane's window made) and the
  // floating trade report window, and hands the manager to the status bar. FALSE without a trade library.
  BOOL CreateTradePanes();
  CTradePaneManager* GetTradePaneManager() const { return tradePanes_.get(); }
  // The layout and splitter places the frame's trade reports share; made with the window, loaded with the bar
  // settings and saved on closing.
  CTradeReportModeData* GetTradeReportModeData() const { return tradeReportModeData_.get(); }
  CTradeReportDlgFace* GetTradeReportDlg() const { return tradeReportDlg_.get(); }
  // ---- the fills report bar ----
  // The bar's settings: made with the window, loaded from the frame's accounts file and its registry section
  // "Setting", both saved on closing. Null before the window is made.
  CMatchReportBarData* GetMatchReportBarData() const { return matchReportBarData_.get(); }
  // The bar at the frame's bottom; null when the program hands down no fills report window.
  CMatchReportBar* GetMatchReportBar() const { return matchReportBar_.get(); }
  // The frame's accounts file: MatchReport/Accounts<frame number - 1>.xml in the user data folder.
  std::string GetMatchReportAccountsPath() const;
  // Shows or hides the bar (the frame's "ShowMatchReporBar" follows); the bar shows only while the fills report
  // module is enabled.
  void ShowMatchReportBar(BOOL show);
  BOOL IsMatchReportBarShown() const;
  // Commands 6262 (the bar on and off) and 6263 (its settings dialog).
  bool OnFillsBarCommand(UINT id);
  bool UpdateFillsBarCommand(CCmdUI& cmdUI) const;
  // The account report window of a command, once the command made it; null before.
  CWnd* GetAccountReport(UINT id) const {
    auto found = accountReports_.find(id);
    return found != accountReports_.end() ? found->second.get() : nullptr;
  }
  BOOL IsTradeReportFloating() const { return tradeReportFloats_ ? TRUE : FALSE; }
  // The trade report's layout (combined without mode data), which the floating report window is sized by.
  int TradeReportLayout() const;
  // The trade-bar settings of the frame's registry section: type 0 "OrderBarProp", 1 "ReportBarProp", 2
  // "ReportBarTradeModeProp"; visible is left as it is when the value is absent; other types do nothing.
  void LoadTradeBarProp(int type, int* visible, int* direction);
  void SaveTradeBarProp(int type, int visible, int direction);
  // The active trade service's trade pane shows the keyboard trade bar when the trade settings' pane type says
  // so, else the order-entry bar; the frame is laid out again.
  void ChangeTradeBarPaneType();
  // The requests of the trade library and the trade views (WM_TRADE_VIEW_COMMAND with a negative code).
  LRESULT OnTradeViewRequest(WPARAM code, LPARAM payload);
  // Parts of it: an order to the order entry (-11), a view of the trade workspace (-10), the trade view's
  // remembered selection made again (-14, -2; FALSE when it has none).
  void OpenOrderInOrderEntry(const COrder& order);
  void ShowTradeWorkspaceView(const TradeViewShowRequest& request);
  BOOL ReselectTradeView(int code, LPARAM payload);
  // --- Prices and quotes to the order panes (MainFrameTradePrice.cpp) ---
  // A quote cell's price (the key's field; "--" falls back to field 48, then 6, then the missing value) to the
  // current trade pane's order form, opened for the field's command in open-order mode `mode` (-1: the trade
  // settings'). checkOnly only asks whether the pane would take it. Nothing while the data service is not
  // online (state 2 or 3) or for a symbol the trade-pane manager refuses.
  BOOL SendPriceToOrderPane(CStockKey* key, int field, BOOL checkOnly, int mode) override;
  // The same for a given price (0 or the missing value: the key's field 48, then 6) and a given command.
  BOOL SendPriceAtToOrderPane(CStockKey* key, double price, BOOL checkOnly, UINT command, int mode);
  // The panes' way to it: the side code is the command.
  BOOL OfferPriceToOrderPane(CStockKey* key, double price, UINT side, BOOL checkOnly, int mode) override {
    return SendPriceAtToOrderPane(key, price, checkOnly, side, mode);
  }
  // A quote field's orders to the order view of the trade workspace ("Q" command, then group 1 view 2); the
  // text stands for fields 1001 and 1003. Orders not handed over are freed.
  BOOL OrderFromQuote(CStockKey* key, int field, const std::string& text, BOOL checkOnly,
                      std::vector<std::unique_ptr<COrder>> orders) override;
  // The trade-pane manager's order opened in the trade bar; 0 without the manager.
  int OpenOrderInTradeBar(UINT command, const COrder* order, int mode) override;
  BOOL TakeArbitrageNotice() override {
    const BOOL first = arbitrageNotice_;
    arbitrageNotice_ = FALSE;
    return first;
  }
  // The active trade service's trade pane becomes the current one and is shown.
  void ShowActiveTradePane();
  // The trade-pane manager's handling of a request with a text payload; FALSE without a manager.
  BOOL TradePaneRequest(int code, const std::string& text);
  // The trade view's location of view kind n (group id, view index); (-1, -1) without a trade view.
  std::pair<int, int> GetGroupWindowEntry(int n) const;
  // WM_PAGE_BROADCAST_SYMBOL (symbol, 1) to the frame itself, which passes it on to its active page view.
  void SendPageBroadcastSymbol(const std::string& symbol);
  LRESULT OnPageBroadcastSymbol(WPARAM symbol, LPARAM flag);
  // The docking-pane manager (the help pane 6704) and its panes; null / FALSE without the manager or pane.
  CZRPaneManager* GetDockingPaneManager() const { return paneManager_.get(); }
  CDockingPane* FindDockingPane(int id) const;
  BOOL ShowHelpPane(int paneId, BOOL show);
  // WM_OPEN_HELP_URL: the help panel's chosen page-menu entry goes to the active view's web page.
  LRESULT OnOpenHelpUrl(WPARAM url);
  // WM_NEW_PAGE_WIZARD: the mode wizard of a pane mode 1 to 17 on its defaults; after Finish a "Blank" page
  // whose pane takes the wizard's settings and the mode (17 leaves it unassigned). Always 0.
  LRESULT OnNewPageModeWizard(WPARAM mode);
  // The maximum tracking size of the frame's window: with several monitors the frame's monitor plus a margin;
  // FALSE (nothing set) with one monitor.
  BOOL GetMaxTrackSize(CSize* size) const;

  // --- Shared services of the menu bar, the quick bar and the appearance ---
  // The menu rules run while the menu bar is built: the trade-service pop-up, the fills-report pop-ups and the
  // frame manager's hot keys on the display-mode commands.
  void ApplyMenuVisibilityRules(CMenu& bar);
  BOOL SetPopupVisibleFor(CMenu& bar, UINT id, BOOL visible) { return menuState_.SetPopupVisibleFor(bar, id, visible); }
  BOOL SetPopupVisibleByPath(const std::vector<std::string>& path, CMenu& bar, UINT id, BOOL visible) {
    return menuState_.SetPopupVisibleByPath(path, bar, id, visible);
  }
  BOOL SetMenuTextByPath(const std::vector<std::string>& path, CMenu& bar, UINT id, const std::string& text,
                         int kind) {
    return menuState_.SetMenuTextByPath(path, bar, id, text, kind);
  }
  const CMenuControlState& GetMenuState() const { return menuState_; }
  BOOL SetHotKeyShortcut(CMenu& bar, UINT id, UINT key);
  // The shortcut text of a hot key on a command of the menu bar (the frame manager's display modes).
  BOOL SetMenuBarHotKeyShortcut(UINT id, UINT key);
  // Adds or removes the quick bar's button for the data service's pending symbols; its index, -1 when absent.
  int ShowQuoteManagerCommand(BOOL show);
  bool GetModuleMapEntry(int n, std::string& name, std::string& address) const;
  BOOL GetModuleName(int moduleId, std::string& name) const;
  BOOL GetViewValue(const std::string& key, int* value) const { return workspaceValues_.GetViewValue(key, value); }
  void SetViewValue(const std::string& key, int value) { workspaceValues_.SetViewValue(key, value); }
  // Texts the page document empties when it reloads the order-return workspace.
  void SetPendingTexts(const std::string& first, const std::string& second) {
    pendingFirst_ = first;
    pendingSecond_ = second;
  }
  // The idle update of the bars' commands (with the flag); FALSE while the frame is missing or disabled.
  BOOL OnIdleUpdate(BOOL flag);
  // Fonts and colours applied again after the login service reports changed settings.
  void ApplyAppearance();
  // The help panel takes the text faces in force (after a change of the program's fonts).
  void UpdateHelpPanelFonts();

  // IPageFrameHost
  void ShowBars(BOOL show) override { SetPrintPreviewBars(show); }
  int GetFrameWidth() const override;
  void ActivateWorkspace(int key) override { ActivateWorkspace(key, FALSE, FALSE); }
  CkvDoc* GetWorkspaceDocument(int key) const override;
  BOOL SwitchWorkspace(int key) override { return SwitchWorkspace(key, FALSE, TRUE); }
  BOOL CreateWorkspaceFrame(int key, std::unique_ptr<CkvDoc> document) override;
  // The trade workspace's document shows in the trade view class; the page workspaces in the page view.
  std::string GetWorkspaceViewClass(int key) const override;
  void DestroyWorkspaceFrame(int key) override;
  void InitialUpdateFrame(CkvDoc* document, BOOL visible) override;
  void UpdateFrameTitles(CkvDoc* document) override;
  void ShowError(UINT id, const std::string& text) override;
  std::string GetWorkspaceHomeAddress(int key) const override;
  CkvDoc* OpenPageURL(const std::string& address) override;
  std::string GetPortalContentAddress() const override;
  void OnViewResized() override;

  // IPaneMainFrame
  CColorSet* GetFrameColorSet() const override { return const_cast<CColorSet*>(&colorSet_); }
  // A pane's list id and mode: the symbol-list selectors offer the groups of that mode and show the list.
  void BroadcastListID(int mode, const CListID* listId) override;
  BOOL IsInActiveWorkspace(const CWnd* wnd) const override;
  BOOL IsBareFullScreen() const override { return fullScreenState_ == kFullScreenAll ? TRUE : FALSE; }
  // The active view shows its print preview.
  BOOL IsInPrintPreview() const override;
  // Puts the status bar's current trade pane away, docked or floating; a hidden pane stays hidden.
  void HideTradeDockPane() override;
  BOOL GetShowSync() const override { return values_.showSync ? TRUE : FALSE; }
  // The link marks are the ShowSync setting.
  BOOL GetLinkMarks() const override { return GetShowSync(); }
  void SetLinkMarks(BOOL show) override { values_.showSync = show ? 1 : 0; }
  // Sends a message to the bars, each workspace's view and the content window it shows, and the status bar.
  void SendToDescendants(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A pane's link key opens as a link of the symbol input: the first own page with newWindow, else the second.
  void OpenLink(const std::string& key, BOOL newWindow, int index) override;
  std::string GetSymbolBoxText() const override;
  // The floating symbol edit bar (tool bar 8163), made hidden on the first call; null when it cannot be made.
  CKVSymbolEditToolBar* GetSymbolEditToolBar() override;
  BOOL ResolveSymbolInput(const std::string& text, std::string& id) override;
  // Keeps the text for numbered function `code` and posts the command that runs it; numbers without a command
  // here do nothing.
  void PostFunction(int code, const std::string& param) override;

  // CPageViewWnd::IRoutingFrame (OpenPageURL is IPageFrameHost's): the page window's symbol road.
  void ShowInSymbolEdit(const std::string& text, BOOL focus, BOOL select, int editFlag) override;
  void SetActiveSymbol(const std::string& text, BOOL notify) override;
  BOOL IsDefaultSystemPage(const std::string& name) const override;
  std::string ResolveLinkAddress(const std::string& link) override;
  std::string GetSymbolUrlItem(const std::string& symbol) override;
  std::string ExpandUrlMacros(const std::string& address, const std::string& link) override;

  // IModuleMainFrame (StopAutoPlay above): typing into a module window puts the text into the symbol box.
  void OpenSymbolEntry(const std::string& text, BOOL focus, BOOL floating, int searchMode) override;

  // ISymbolInputHost
  bool HasActiveView() override;
  bool IsInMainFrame() override;
  bool IsLoggedIn() override;
  int GetOrderReturnAccountType() override;
  int GetCurrentTabKind() override;
  int GetCurrentWorkspace() override;
  void SendCommand(UINT id) override;
  bool OpenPageDocument(const std::string& address, int errorFlags) override;
  std::string ExpandUrlMacros(const std::string& address) override;
  std::string AddActiveSymbolToAddress(const std::string& address) override;
  bool OpenPageURL(const std::string& address, int mode) override;
  bool LookUpSymbol(const std::string& text, std::string& id) override;
  bool RunSearchDialog(const std::string& text, int mode, const std::vector<UINT>& exchangeOrder,
                       std::string& id) override;
  std::string GetLoginExchangeIds(int item) override;
  void ShowInSymbolBox(const std::string& id) override;
  void AddRecentSymbol(const std::string& id) override;
  void AddTypedPageNumber(const std::string& number) override;
  bool ActivePaneTakesSymbol() override;
  bool ViewHandlesKeyboardCommand(const std::string& text) override;
  bool MapKeyboardCommand(const std::string& text, int& number) override;
  bool OpenLinkedPage(const std::string& symbol) override;
  bool ViewAcceptsSymbol() override;
  LRESULT SendPaneSymbol(const std::string& symbol) override;
  void Beep() override;
  void BroadcastSymbol(const std::string& id, int flags) override;
  bool QualifySymbolWithList(std::string& id) override;
  std::string GetDefaultSymbolPage(const std::string& symbol, int kind) override;
  std::string ExpandSymbolMacros(const std::string& address, const std::string& linkText) override;
  void OpenLinkInWorkspace(const std::string& address) override;
  bool AskUseDefaultPage() override;
  void ShowPageOpenFailed(int kind) override;
  void SaveSettings() override;
  BOOL SendSymbolToOrderPane(const std::string& symbol);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL CreateInspector();
  void CreateAlertInspector();
  // WM_PANE_CHILD_CMD: a tool number for the active page pane's tool layer (lParam's low word on or off).
  LRESULT OnPaneChildCmd(WPARAM wParam, LPARAM lParam);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnPaint(CDC& dc) override;
  void OnClose() override;
  void OnDestroy() override;
  // A frame lives as long as its window, as MFC frames do.
  void PostNcDestroy() override;

 private:
  BOOL LoadAccelerators();
  // Command 6231: the active pane's inspector tool on or off; TRUE when the command was used.
  BOOL OnToggleInspectorTool(WPARAM wParam, LPARAM lParam);
  // The reload command: the active view's page read again, then its windows' data fetched again.
  void ReloadActiveView();
  // A quote's price to the current trade pane and the command's order form; no price: the field's own.
  BOOL HandPriceToOrderPane(CStockKey* key, int field, std::optional<double> price, BOOL checkOnly, UINT command,
                            int mode);
  CRect DefaultRect() const;
  // Moves the frame, before it shows, onto the monitor it belongs on (RestoreFrame's positioning).
  void KeepPlaceOnMonitor();
  // RestoreFrame's placing: a frame opened from another takes its place; a frame with a kept place goes back
  // to it; a first start takes the work area of the start monitor. TRUE when the frame is to show maximised.
  BOOL PlaceBeforeShowing(const CMainFrame* from);
  std::string LoadText(UINT id) const;
  std::string SectionKey() const;
  BOOL SetupCommandBars();
  BOOL BuildMenuBar();
  BOOL CreateToolBars();
  void ApplySymbolSettings();
  // Gives the workspace its child frame with a document on the empty module.
  BOOL CreateWorkspace(int key);
  void RecalcLayout();
  // The bar part of a workspace's settings: custom bars, the layout rules, then the layout.
  void ApplyBarSettings(int key);
  void SaveWorkspacePages();
  void RefreshTabCaption(CChildFrame* child);
  CToolBar* BarWithId(UINT id) const;
  // The tool bars of the slots that exist and the group-view bar.
  std::vector<CToolBar*> AllToolBars() const;
  int ConfirmExit();
  void CloseFrame();
  void RunCustomizeSheet();
  void LoadCustomBars();
  void SaveCustomBars() const;
  // Handlers of MainFrameMessages.cpp.
  BOOL OnFrameCommand(UINT id, LPARAM lParam);
  BOOL OnPageCommand(UINT id);
  BOOL OnModuleCommand(UINT id);
  bool UpdateModuleCommand(CCmdUI& cmdUI) const;
  void OpenCommonPage(int index);
  BOOL OpenRecentFile(int index);
  // A recent entry whose address targets a system module (8-15) opens through the system tab; FALSE otherwise.
  BOOL OpenRecentSystemLink(const std::string& text, int index);

  // --- Menus made as they open (MainFrameDynamicMenus.cpp) ---
  // A pop-up of the menu bar about to open: the one holding the recent-file placeholder gets the recent files.
  void OnInitCommandsPopup(CMenu& popup, UINT controlId);
  // The configured items of the recent-file command become its placeholder (command 57616) as the bar is built.
  void MarkRecentFilePlaceholders(CMenu& menuBar);
  // 57616-57631: enabled for a listed entry once the program has started; the placeholder alone shows greyed.
  void UpdateRecentFileCommand(CCmdUI& cmdUI) const;
  BOOL IsAppInitDone() const;
  // Whether an item of the menu (not its pop-ups) runs the command, itself or through a configured link.
  BOOL MenuRunsCommand(const CMenu& menu, UINT command) const;
  // Fills a menu with the user's favourite folder: its folders as pop-ups (empty ones left out), then its
  // favourite files as items of the favourites registry (their paths as links). The registry starts empty.
  void BuildFavouritesMenu(CMenu& menu);
  void AppendFavouriteFolder(CMenu& menu, const std::string& folder);
  // A separator and the favourites, only while they are not built in the menu bar since it was made or the
  // favourites last changed.
  void BuildFavouritesMenuOnce(CMenu& menu);
  void InvalidateFavouritesMenu() { favouritesBuilt_ = FALSE; }
  // Points the frame's folder watch at the user's favourite folder (again when that folder is another now, or
  // could not be watched before), so favourites added or removed outside the program show at the next opening.
  void WatchFavouriteFolder();
  // The windows at the right end of the menu bar: the trade menu button (made once; none while string 10052 is
  // empty) and the busy icon (made once; none without its picture), placed again on every new bar.
  BOOL CreateMenuBarControls();
  BOOL CreateTradeMenuButton();
  BOOL CreateStatusAnimation();
  void DestroyMenuBarControls();
  // The bar's buttons whose drop-down the frame fills become split buttons.
  void SetUpSplitButtons(CKVToolBar& bar);
  // Common pages whose file left the user's page folders are cleared; the rest as items "(&n)name".
  void AppendCommonPages(CMenu& menu);

  void ResetSystemPages();
  void OpenModuleMapPage(int index);
  void RunSymbolListEditor();
  void RunTitleListEditor();
  void RunPageNoList();
  // Favourites (MainFrameFavorites.cpp): FALSE when the command is not one of theirs.
  BOOL OnFavoriteCommand(UINT id);
  void AddActiveToFavorites();
  void RunColorDialog(UINT id);
  LRESULT OnAutoPlayTick();
  void ApplyColorScheme(int scheme);
  void RunSysParamDialog();
  // The packages of the File menu (MainFramePackages.cpp): FALSE when the command is not one of theirs.
  BOOL OnPackageCommand(UINT id);
  void ExportPagePackage();
  void ImportPagePackage();
  void ExportSymbolPackage();
  void ImportSymbolPackage();
  void ExportSettingsPackage();
  void ImportSettingsPackage();
  void ShowPackageResult(bool done, UINT doneText, UINT failedText);
  // The folders the package commands last used, kept with the frame's settings.
  void LoadPackageFolders();
  void RememberPackageFolder(std::string& member, const char* value, const std::string& folder);
  // Each workspace's page is opened again from its file.
  void ReopenWorkspacePages();
  PagePackagePlaces PagePackagePlacesHere() const;
  SettingsPackagePlaces SettingsPackagePlacesHere() const;
  void SendPendingPriceToAlerts();
  void OfferLastPages();
  void ReopenLastPages();
  BOOL ResolveDocumentLink(const std::string& text, std::string& link) const;
  bool UpdateFrameCommand(CCmdUI& cmdUI) const;
  BOOL OnTradeCommand(UINT id);
  void AddGroupButton(CXTPPropExchangeXMLNode& section, int bmpBar);
  // The market bits a group needs (0: none known); the service's market bits for the group buttons.
  int TradeGroupMask(int group) const;
  int TradeServiceMarketMask() const;
  // Shown when the group window's group changes; shown with the trade workspace, hidden outside it.
  void RepaintGroupViewBar();
  void ShowGroupViewBar(BOOL show);
  bool UpdateTradeCommand(CCmdUI& cmdUI) const;
  // Command 6274: the frame manager's account manager is there to try its identities, and the trying; the quick
  // bar's button shows once start-up is done and the account manager is there.
  bool HasAccountWebEntry() const;
  void OpenAccountWebEntry();
  void SetAccountWebEntryButton();
  // The current trade pane's command-bar menus put before the service menu; how many entries.
  int InsertCommandBarTradeMenus();
  // The trade-bar placement commands 5085-5091: the current trade pane's bar mode, the report's side or floating.
  void PlaceTradeBars(UINT id);
  // Shows the account report window of the command, made on first use.
  void OpenAccountReport(UINT id);
  bool ActiveDocumentIsModuleMap(int mapId) const;
  // WM_SET_TRADE_ACCOUNT and WM_SWITCH_TRADE_ACCOUNT (lParam a TradeAccountPair); always 1.
  LRESULT OnTradeAccountMessage(UINT message, LPARAM pair);
  void DestroyTradePanes();
  void RunMenuLink(UINT id, int registry);
  void RunSymbolMenuItem(UINT id);
  void OpenUrlItem(int number, const std::string& symbol, int flags);
  void OpenCompanyPage(UINT id);
  void SelectTabByKey(int key);
  void ToggleStatusBar();
  // Commands 6211-6216 and 6222: shows or hides the tool bar of their slot; FALSE for any other command.
  BOOL OnToggleToolBar(UINT id);
  // The list selectors take the trade lists (the accounts' holdings lists) as the symbol-list manager has them.
  void ReloadTradeLists();
  void ForwardToFrameManager(UINT id, LPARAM lParam);
  // The command a "command://" link names in the configuration's command table (name: the name in the link);
  // FALSE for another link, a name the table lacks and a link with a query (an add-on's or a broker's command).
  BOOL CommandOfLink(const std::string& link, UINT* command, std::string* name = nullptr) const;
  // Runs a "command://" link: a special command, an add-on plug-in named by its query, or a command of the
  // configuration's command table (posted to this frame). TRUE when the link was taken.
  BOOL RunCommandLink(const std::string& link);
  // The special commands of a link's text after "command://" (the trade page, the partner links, the
  // certificate page); FALSE for any other text.
  BOOL RunSpecialCommand(const std::string& text);
  // The strategy store's home page for the logged-in user, with a fresh token: in the desktop's browser, else
  // in the program's browser window. FALSE without the store, without a usable template, or when it is off.
  BOOL OpenStrategyStore();
  // The add-on plug-in a link's query ("?KEY") names, through the frame manager's plug-in registry; FALSE for an
  // empty query.
  BOOL OpenAddOnPlugin(const std::string& query, BOOL show);
  // The broker link of a view-setting id of the active trade service (11101-11118, the partner links).
  void OnBrokerLink(int id);
  // The trade library's state report to this frame: code 6 is the answer of a web-menu query (lParam a
  // WebMenuReply), whose page opens in the program's browser window; other codes and a bad answer do nothing.
  LRESULT OnOrderStateNotify(WPARAM code, LPARAM payload);
  // The custom menu pages (9615-9617) and the broker page (6499) of the active trade service's view settings,
  // for its account of the logged-in user, and the broker's report site (26095, the frame manager's); FALSE for
  // any other command. Such a command is enabled only while the service names its page.
  BOOL OnBrokerPageCommand(UINT id);
  static bool IsBrokerPageCommand(UINT id);
  bool HasBrokerPage(UINT id) const;
  // Command 6452: the active trade service's signing page (its view setting 6452) in the signing dialog.
  void OpenWebCASign();
  BOOL OnMessageNotify(UINT controlId, LRESULT* result);
  LRESULT OnKvsNotify(WPARAM type, LPARAM lParam);
  // A trade service logged in or out (the login service's trade-login record): its trade pane, the report
  // window, the group-view buttons and the trade menus follow it, and the frame manager hears of it.
  void OnTradeLoginNotify(const BYTE* record);
  // What the frame does of its own at a trade login or logout of a service (its pane, the report window, the
  // group buttons, the trade menus, the fills report bar).
  void FollowTradeLogin(const std::string& tsid, bool loggedIn);
  // A frame made after the logins heard none of their notices: it shows the login and data states the other
  // frame shows and follows every trade service that is logged in.
  void TakeRunningState(const CMainFrame& from);
  // The status bar's login and data indicators of a login state (the frame manager's pop-up when popup).
  void ShowLoginIndicators(int state, bool popup);
  // Whether a trade-service id (a login state's server text) is the service of the frame's current trade pane.
  bool IsCurrentTradeService(const std::string& tsid) const;
  // The trade messages: an order (or none) or a list of orders for a group's view, a group document chosen.
  LRESULT OnTradeOpenOrder(WPARAM place, LPARAM order);
  LRESULT OnTradeOpenOrders(WPARAM place, LPARAM orders);
  // Strategy packs or orders for the strategy deal view of a tab: handed to the trade group window, which
  // frees them, or freed here without one.
  LRESULT OnTradeStrategyLegs(UINT message, WPARAM tab, LPARAM lParam);
  LRESULT OnTradeSelectGroup(WPARAM id, LPARAM value);
  // The first group the trade workspace shows: the layout's first group document (InitDoc), or the frame's last
  // one when the account may trade both; else the group of the group-view bar's first shown button; 13 without.
  int InitialTradeGroup() const;
  // Whether the layout has the group and the active service's accounts may trade one of its markets.
  bool IsGroupTradable(const CKvtAppProp* layout, int group) const;
  LRESULT OnTradeMsgNotify(WPARAM type, LPARAM code);
  // The status bar lists the trade-message connections again; their state (0 none, 1 all up, 2 some or none
  // up) is kept for the caption, which is updated. The indicator's text goes to text.
  int RefreshTradeConnState(std::string& text);
  LRESULT OnTradeBarState(WPARAM code);
  LRESULT OnMainFrameAction(WPARAM action, LPARAM lParam);
  LRESULT OnOpenExternalLink(WPARAM address);
  LRESULT OnPaneListId(WPARAM listId);
  void OnLoginStateSteps(int state);
  void SetIndicatorPane(UINT pane, const std::string& text);
  std::string LinkOfMenuCommand(UINT id, int registry) const;
  std::vector<CListSelector*> SlotListSelectors() const;
  BOOL OnListSelectorNotify(UINT controlId, HWND sender, LRESULT* result);

  int frameNumber_ = 0;
  // LoadFrame created the window at the place kept from the last run.
  bool placeKept_ = false;
  // While LoadFrame creates the window: a failed creation leaves the frame to its caller, who deletes it.
  bool loading_ = false;
  // The page numbers opened from the symbol box in this run, most recent first.
  std::vector<std::string> typedPages_;
  std::string settingsKey_;
  std::string title_;
  DestroyedHandler destroyed_;

  std::array<CCmdMgr, kRegistryCount> cmdMgrs_;
  CConfigMenuBuilder configMenus_;
  CMenu menuBarMenu_;
  BOOL favouritesBuilt_ = FALSE;  // the favourites stand in the menu bar's favourites pop-up
  CMenu* favouritesMenu_ = nullptr;  // that pop-up, and the place its favourites start at
  int favouritesFrom_ = 0;
  std::string watchedFavourites_;  // the folder the watch was last pointed at
  std::unique_ptr<IFolderWatchListener> favouritesNotice_;
  std::unique_ptr<CFolderWatch> favouritesWatch_;  // after its listener, so it stops before the listener goes
  std::unique_ptr<CTradeMenuButton> tradeMenuButton_;  // before the bar, so the bar hands it back first
  std::unique_ptr<CAnimateCtrl> statusAnimation_;
  std::unique_ptr<CMenuBar> menuBar_;
  std::array<std::unique_ptr<CKVToolBar>, 11> toolBars_;
  std::unique_ptr<CKVSymbolEditToolBar> symbolEditBar_;
  std::array<std::vector<UINT>, 2> customIds_;
  std::array<int, 2> customTextOptions_{};
  std::unique_ptr<CKVStatusBar> statusBar_;
  // The trade-message connections' state the status bar last gave (the caption's second trade state).
  int tradeMsgState_ = 0;
  // The last login state and data-connection state the indicators show (login-state codes; -1 none yet).
  int shownLoginState_ = -1;
  int shownDataState_ = -1;
  std::unique_ptr<CMDIClientWnd> mdiClient_;
  std::unique_ptr<CInspector> inspector_;
  std::unique_ptr<IZRSymbolAlertInspector> alertInspector_;
  std::unique_ptr<INewsDetailBar> newsBar_;
  std::unique_ptr<CNewsBarModeData> newsBarModeData_;
  std::unique_ptr<IDockNewsBar> dockNewsBar_;
  void LoadNewsBarModeData();
  void SaveNewsBarModeData();
  // The four bars in their order; FALSE (logged) when a maker made none.
  BOOL CreateHtmlBars();
  void DestroyDockNewsBar();
  // The bar's headlines read again and the frame's settings applied with force.
  void ReloadDockNewsBar();
  std::unique_ptr<ISectionBar> sectionBar_;
  std::unique_ptr<INoticeBar> noticeBar_;
  // The child frames the frame made (it destroys them) and the workspace children, each registered by its
  // frame while it lives.
  std::vector<std::unique_ptr<CChildFrame>> childFrames_;
  std::vector<CChildFrame*> workspaceChildren_;
  CkvDocTemplate pageTemplate_{this};
  CColorSet colorSet_;
  std::shared_ptr<CZRColorSetImp> zrColorSet_;  // shared: its owner's files need not know its type
  std::map<int, std::string> rememberedPages_;
  std::map<std::string, int> tabMemory_;
  int curWorkspace_ = -1;
  int prevWorkspace_ = -1;
  CSymbolInput symbolInput_{this};
  bool closing_ = false;
  bool painted_ = false;
  bool statusBarShown_ = true;
  std::string menuSymbol_;
  std::string pendingText_;
  std::string pendingSymbol_;
  int urlItemNumber_ = -1;
  int pendingFunction_ = -1;
  CAutoPlayer autoPlayer_;
  bool lastPagesBusy_ = false;
  bool lastPagesRetrying_ = false;
  std::unique_ptr<CSetWSDocDlg> lastPagesDlg_;
  CWorkspaceValueStore workspaceValues_;
  std::map<int, std::unique_ptr<CKVHtmlCtrl>> htmlCtrls_;  // by workspace
  std::unique_ptr<CZRPaneManager> paneManager_;
  ITradeGroupWindow* tradeGroupWindow_ = nullptr;
  std::unique_ptr<CTradePaneManager> tradePanes_;
  // The location and parameter of each trade menu item of the menu bar, by command id.
  std::map<UINT, TradeMenuControlRecord> tradeMenuControls_;
  std::unique_ptr<CToolBar> groupViewBar_;
  std::unique_ptr<CKVToolBar> bookmarkBar_;
  BMCommandMap bookmarkBarMap_;
  BMCommandMap bookmarkPopupMap_;
  std::vector<std::string> bookmarkGroups_;
  int bookmarkGroup_ = -1;
  BOOL CreateBookmarkBarWindow();
  void FillBookmarkGroups();
  // The group-view bar's look (after the bar: it goes first).
  // The look outlives the hook whose handlers draw with it.
  std::unique_ptr<CGroupDocBarTheme> groupViewBarTheme_;
  std::unique_ptr<CToolBarPaintHook> groupViewBarPaint_;
  std::unique_ptr<CTradeReportDlgFace> tradeReportDlg_;
  // The account report windows made so far, by command; they live until the trade panes go.
  std::map<UINT, std::unique_ptr<CWnd>> accountReports_;
  std::unique_ptr<CTradeReportModeData> tradeReportModeData_;
  std::unique_ptr<CMatchReportBarData> matchReportBarData_;
  std::unique_ptr<CMatchReportBar> matchReportBar_;
  void CreateMatchReportBar();
  void LoadMatchReportBarData();
  void SaveMatchReportBarData();
  void DestroyMatchReportBar();
  // After a trade login: the bar shows when the frame's setting asks for it.
  void RestoreMatchReportBar();
  bool tradeReportFloats_ = false;
  CListSelectorSet listSelectors_{[this] { return SlotListSelectors(); }};
  int tradeBarState_ = 0;
  // The keyboard accelerators of this frame: table 15, or 16 for keyboard type 1.
  CKeyboardAccelerators accelerators_;
  // The typed workspace keys "*1" to "*4" (key map kind 2), loaded with the accelerators.
  std::shared_ptr<CKeyBoardMap> keyMap_;
  int fullScreenState_ = 0;
  // The notice of the first arbitrage trade from a quote cell is still to be shown.
  BOOL arbitrageNotice_ = TRUE;
  // The bars a full screen or a print preview took away, to be given back as they were.
  struct HiddenBars {
    std::vector<UINT> toolBars;
    bool menuBar = false;
    bool statusBar = false;
    bool active = false;
  };
  HiddenBars HideFrameBars();
  void RestoreFrameBars(HiddenBars& hidden);
  // The full-screen commands (6207, 6251, 6445-6447); FALSE for another command.
  BOOL OnFullScreenCommand(UINT id);
  WINDOWPLACEMENT fullScreenPlacement_;
  HiddenBars fullScreenBars_;
  HiddenBars previewBars_;
  // Workspace bar layouts: the page tool-bar slots (0-6) a layout hides, and its steps.
  static constexpr int kPageToolBarSlots = 7;
  void HideSlotToolBars();
  void ShowLayoutBar(UINT id, BOOL show);
  void HideHelpPaneForLayout();
  void RestoreLayoutBars();
  void EnterMatchReportLayout();
  void LeaveMatchReportLayout();
  void EnterHtmlLayout(int kind);
  void LeaveHtmlLayout();
  int helpPaneHiddenByLayout_ = 0;
  int htmlLayoutKind_ = 0;
  bool htmlTabsHidden_ = false;
  CFrameSettings settings_;
  CBarStateStore barState_;
  FrameSettingValues values_;
  CWorkspaceHomePage homePage_;
  CMenuControlState menuState_;
  std::string pendingFirst_;
  std::string pendingSecond_;
  CCommonPageList commonPages_;
  CRecentFileMgr recentFiles_;
  // The page and symbol-list packages' folders last used, for the next export or import's dialog.
  std::string pageExportFolder_;
  std::string pageImportFolder_;
  std::string symbolExportFolder_;
  std::string symbolImportFolder_;
  // Cleared when the frame is deleted: a caller that pumps messages learns whether the frame survived them.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
