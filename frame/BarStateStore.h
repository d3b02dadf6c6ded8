#pragma once
// The command-bar layout of a main frame: which tool bars and menu bar are shown, where each tool bar is docked
// and in which order, and the docking panes' state. It is saved as values of the frame's bar-state profile key
// ("<n>\BarState", or "<n>-Simple\BarState" in trade-bar state 1) and applied back onto the frame's bars; the
// default layout and the bar visibility rules of a workspace are applied here too.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CFrameSettings;
class CMenuBar;
class CRegistryStore;
class CToolBar;
class CWnd;
class CZRPaneManager;

// Bar ids the layout rules name.
constexpr UINT kBarQuick = 7010;
constexpr UINT kBarLeftEdge = 6992;
constexpr UINT kBarHtml = 7011;
constexpr UINT kBarMarket = 7000;
constexpr UINT kBarFullScreen = 6999;
constexpr UINT kBarMatchReport = 7001;
constexpr UINT kBarDocked1013 = 1013;
// Full-screen states of the frame.
constexpr int kFullScreenOff = 0;
constexpr int kFullScreenBars = 1;
constexpr int kFullScreenAll = 2;
// The trade-bar state whose frames show the quick bar only.
constexpr int kTradeBarStateSimple = 1;
// The tab kind of a page workspace, the only kind whose bar layout is saved.
constexpr int kBarLayoutTabKind = 1;

// Dock positions, as the kit numbers them.
enum BarPosition { kBarPositionTop = 0, kBarPositionBottom = 1, kBarPositionLeft = 2, kBarPositionRight = 3 };

// Profile key and value names.
inline constexpr const char* kBarStateProfile = "%d\\BarState";
inline constexpr const char* kBarStateProfileSimple = "%d-%s\\BarState";
inline constexpr const char* kBarStateValue = "Bar%u";
inline constexpr const char* kBarStateMenuValue = "MenuBar";
inline constexpr const char* kBarStateCountValue = "BarCount";

// One tool bar's place in the layout.
struct BarLayoutEntry {
  UINT id = 0;
  BOOL visible = TRUE;
  int position = kBarPositionTop;
  // Order of the bar among the bars of its dock position (0 outermost).
  int order = 0;
  bool operator==(const BarLayoutEntry&) const = default;
};

class CBarStateStore {
 public:
  // Where the frame's tool bars are found, asked at every step (the frame re-creates its custom bars, so the
  // store keeps ids, never the bars). A bar seen for the first time goes after the bars of its position, shown
  // as its window is; null entries are skipped.
  using ToolBarSource = std::function<std::vector<CToolBar*>()>;
  void SetToolBarSource(ToolBarSource source) { source_ = std::move(source); }
  void SetMenuBar(CMenuBar* menuBar) { menuBar_ = menuBar; }
  void SetPaneManager(CZRPaneManager* panes) { panes_ = panes; }
  // The bookmark bar, when the frame has one.
  void SetBookmarkBar(CWnd* bar) { bookmarkBar_ = bar; }
  // Texts of the commands (for the quote manager's button).
  void SetStringLoader(std::function<std::string(UINT)> loader) { loadString_ = std::move(loader); }

  // "%d\BarState" or, in trade-bar state 1, "%d-Simple\BarState" (frame index).
  static std::string ProfileName(int frameIndex, int tradeBarState);
  // The profile's key below HKEY_CURRENT_USER for the frame the settings are open on.
  static std::string ProfileKey(const CFrameSettings& settings);

  // Saves the layout under the frame's profile and sets BarSaved, only when the status bar exists and the
  // current workspace's tab kind is 1; FALSE when nothing was saved.
  BOOL SaveBarState(CFrameSettings& settings, BOOL statusBarExists, int currentTabKind);
  // The old-generation key is moved first; then, when BarSaved is set, the saved layout is applied (TRUE).
  // FALSE: nothing saved (the caller applies the default layout). The caller reloads its accelerators.
  BOOL LoadBarState(CFrameSettings& settings);

  // Every tool bar hidden; 7010 shown; the menu bar hidden; 6992 shown at the left edge; 7011 hidden.
  void ApplyDefaultBarLayout();
  // The bar part of a workspace's bar settings, after the custom bars are made: the menu bar shown unless in
  // full-screen state 1 or 2; 1013 docked; 7000 hidden; 6999 shown only in full-screen state 1; 7001 hidden;
  // then ApplyBarVisibility.
  void ApplyBarSettings(int fullScreenState, int tradeBarState, BOOL showEasyBar, BOOL extraCommandOn,
                        BOOL bookmarkVisible);
  // 6992 keeps its visibility; in trade-bar state 1 only the quick bar (as ShowEasyBar says); the quick bar
  // carries 6294 exactly when the extra-command flag is on; the menu bar hidden; the bookmark bar as its
  // Visible value says, never in full-screen state 1 or 2.
  void ApplyBarVisibility(int fullScreenState, int tradeBarState, BOOL showEasyBar, BOOL extraCommandOn,
                          BOOL bookmarkVisible);
  // Inserts 6294 on the quick bar in front of 6264 (at the end without it) or removes it.
  int ShowQuoteManagerCommand(BOOL show);

  // The layout as it stands (every known bar in the order it is laid out), and moves of a bar (as a user's drag
  // does): position and order among that position's bars.
  std::vector<BarLayoutEntry> GetLayout();
  BOOL SetBarPosition(UINT id, int position, int order);
  int GetBarPosition(UINT id) const;
  // The bars docked at a position, outermost first.
  std::vector<UINT> GetBarsAt(int position) const;
  // The layout's own flag: the frame may still be hidden while its bars are restored.
  BOOL IsBarShown(UINT id) const;
  BOOL ShowBar(UINT id, BOOL show);

 private:
  // The frame's bars now, with an entry for each (new bars are added to the layout).
  std::vector<CToolBar*> Sync();
  BarLayoutEntry* Find(UINT id);
  const BarLayoutEntry* Find(UINT id) const;
  CToolBar* BarOf(UINT id);
  void Renumber(int position);
  // Shows or hides the bar's window as its entry says.
  void Apply(const BarLayoutEntry& entry);

  ToolBarSource source_;
  std::vector<BarLayoutEntry> entries_;
  CMenuBar* menuBar_ = nullptr;
  CZRPaneManager* panes_ = nullptr;
  CWnd* bookmarkBar_ = nullptr;
  std::function<std::string(UINT)> loadString_;
};
