#pragma once
// Docking panes of a frame window: panes with ids and captions, each holding one child window, docked at a side
// of the frame and shown, hidden (only a tab remains in that side's auto-hide strip) or closed; the manager also
// places the frame's docked control bars. The frame calls Layout() from its RecalcLayout and puts its workspace
// in the rectangle that is left. The state (sides, sizes, visibility) is written to and read from a text the
// frame keeps in its registry key.

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CControlBar;
class CDockingPaneManager;
class CDockingPanePaintManager;
class CToolTipCtrl;

// The side of the frame a pane or bar is docked at; the numbers are those of the saved state.
enum DockingPaneDirection { dockLeft = 0, dockRight = 1, dockTop = 2, dockBottom = 3 };

// Sides a frame lets control bars dock at (EnableDocking), with the Windows values.
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;

// Pane options: a pane that may not be closed, hidden, floated or moved to another place; a pane without a
// caption strip (only its sizing edge stands beside the content), as the panes inside a view are drawn.
constexpr DWORD xtpPaneNoCloseable = 0x1;
constexpr DWORD xtpPaneNoHideable = 0x2;
constexpr DWORD xtpPaneNoFloatable = 0x4;
constexpr DWORD xtpPaneNoDockable = 0x8;
constexpr DWORD xtpPaneNoCaption = 0x10;

// The frame is told of the user's pane actions with this message: wParam XTP_DPN_ACTION, lParam the address of a
// DockingPaneAction that the handler may cancel (cancel = TRUE) while the action is a "-ing" one.
constexpr UINT XTPWM_DOCKINGPANE_NOTIFY = WM_USER + 9901;
// wParam when a pane is about to be shown and holds no content window: lParam is the pane (CDockingPane*), to
// which the handler may attach one; it changes nothing else of the panes, since the layout is running.
constexpr WPARAM XTP_DPN_SHOWWINDOW = 1;
constexpr WPARAM XTP_DPN_ACTION = 4;
enum DockingPaneActionCode {
  xtpPaneActionClosing = 2,
  xtpPaneActionClosed = 3,
  xtpPaneActionDocking = 4,
  xtpPaneActionDocked = 5,
  xtpPaneActionCollapsing = 10,
  xtpPaneActionCollapsed = 11,
};

// The looks the manager draws its panes in (SetTheme): the platform's own, and the flat look of panes docked
// inside a view (CDockingPaneFlatTheme).
constexpr int kPaneThemePlatform = 0;
constexpr int kPaneThemeFlat = 2;

// The caption buttons of a pane's container: hide into the auto-hide strip, and close.
constexpr int kPaneButtonHide = 9900;
constexpr int kPaneButtonClose = 9901;

class CDockingPane;
struct DockingPaneAction {
  CDockingPane* pane = nullptr;
  int action = 0;
  BOOL cancel = FALSE;
};

class CDockingPane {
 public:
  enum State { stateShown = 0, stateHidden = 1, stateClosed = 2 };

  CDockingPane();
  virtual ~CDockingPane();
  CDockingPane(const CDockingPane&) = delete;
  CDockingPane& operator=(const CDockingPane&) = delete;

  int GetID() const { return id_; }
  const std::string& GetTitle() const { return title_; }
  void SetTitle(const std::string& title);
  DockingPaneDirection GetDirection() const { return direction_; }
  // Width for a pane docked left or right, height for one docked at the top or bottom.
  int GetDockSize() const { return dockSize_; }
  void SetDockSize(int size);
  DWORD GetOptions() const { return options_; }
  void SetOptions(DWORD options) { options_ = options; }
  // The pane it was docked beside (null for a pane docked at a side of the frame).
  CDockingPane* GetNeighbour() const { return neighbour_; }
  // Bounds the layout keeps the pane's width and height in (a fixed height has both equal); 0 and INT_MAX
  // until set. A neighbour's bounds come before the size the pane asks for.
  void SetMinTrackSize(CSize size) { minTrack_ = size; }
  void SetMaxTrackSize(CSize size) { maxTrack_ = size; }
  CSize GetMinTrackSize() const { return minTrack_; }
  CSize GetMaxTrackSize() const { return maxTrack_; }
  // Height of the caption strip: none for a pane with xtpPaneNoCaption.
  int GetCaptionHeight() const;
  State GetState() const { return state_; }
  BOOL IsShown() const { return state_ == stateShown; }
  BOOL IsHidden() const { return state_ == stateHidden; }
  BOOL IsClosed() const { return state_ == stateClosed; }

  // The pane's own window (caption strip and content area), a child of the frame; content may be created as a
  // child of it or of the frame.
  CWnd* GetPaneWnd() const;
  // The content window kept by handle (a destroyed content is simply gone); null detaches.
  void Attach(CWnd* content);
  CWnd* GetChild() const;
  // Where the pane lies in the frame's client coordinates after the last layout (empty when not shown), and
  // the part of it the content fills (below the caption, short of the sizing edge).
  const CRect& GetPaneRect() const { return paneRect_; }
  const CRect& GetContentRect() const { return contentRect_; }
  // Whether the caption shows the title while the pane is this wide (always, unless a program's pane decides).
  virtual BOOL ShowsTitle(int /*width*/) const { return TRUE; }
  // Whether the caption offers the hide button (a pane that may be hidden does, unless a program's pane decides).
  virtual BOOL ShowsHideButton() const { return (options_ & xtpPaneNoHideable) == 0 ? TRUE : FALSE; }

 protected:
  // The manager told the pane that it was sized by a layout (the content has already moved).
  virtual void OnPaneSized(const CRect& paneRect);

 private:
  friend class CDockingPaneManager;
  int id_ = 0;
  std::string title_;
  DockingPaneDirection direction_ = dockLeft;
  CDockingPane* neighbour_ = nullptr;
  CSize minTrack_{0, 0};
  CSize maxTrack_{INT_MAX, INT_MAX};
  int dockSize_ = 200;
  DWORD options_ = 0;
  State state_ = stateShown;
  HWND content_ = nullptr;
  std::unique_ptr<CWnd> wnd_;
  CRect paneRect_;
  CRect contentRect_;
  // The place the pane's sizing edge divides after the last layout: the split it made beside its neighbour, or
  // its group's place at a side of the frame.
  CRect edgeRect_;
};

// The window of a docked pane: a caption strip (the title, the hide and close buttons, each with its tip) over
// the content area, with a sizing edge towards the workspace. A program may make its own kind (the manager's
// OnCreateTabbedContainer) to decide its buttons, their tips, clicks and what selecting the pane does.
class CDockingPaneTabbedContainer : public CWnd {
 public:
  CDockingPaneTabbedContainer(CDockingPaneManager* manager, CDockingPane* pane);
  ~CDockingPaneTabbedContainer() override;

  CDockingPane* GetSelected() const { return pane_; }
  CDockingPaneManager* GetManager() const { return manager_; }
  // Whether a caption button shows: close unless the pane may not be closed, hide as the pane says.
  virtual BOOL IsCaptionButtonVisible(int button) const;
  // A caption button's tip.
  virtual std::string GetCaptionButtonTip(int button) const;
  // A click on a caption button: close and hide go to the manager's handling of the user's clicks.
  virtual void OnCaptionButtonClick(int button);
  // The pane was selected (shown by the manager); with focus its content takes the keyboard focus.
  virtual void SelectPane(BOOL focus);
  // A caption button's place in client coordinates (empty for a button not shown), and the button under a
  // point (-1 for none).
  CRect GetCaptionButtonRect(int button) const;
  int HitTestCaptionButton(CPoint point) const;
  // The tip that would show over a client point now; empty for none.
  std::string GetTipTextAt(CPoint point) const;
  // A window rectangle the program keeps here (empty at first).
  const CRect& GetSavedRect() const { return savedRect_; }
  void SetSavedRect(const CRect& rect) { savedRect_ = rect; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  CRect SizerRect() const;
  // The caption button under the mouse changed: the caption is painted again.
  void SetHotButton(int button);

  CDockingPaneManager* manager_;
  CDockingPane* pane_;
  bool sizing_ = false;
  // The size the drag asks for so far (-1: the mouse has not moved), applied on release with the tracker on.
  int dragSize_ = -1;
  int hotButton_ = -1;
  CRect savedRect_;
  std::unique_ptr<CToolTipCtrl> tips_;
};

// The strip along one side of the frame holding a tab per hidden pane; a click on a tab docks the pane again. A
// program may make its own kind (the manager's OnCreateAutoHidePanel).
class CDockingPaneAutoHidePanel : public CWnd {
 public:
  CDockingPaneAutoHidePanel(CDockingPaneManager* manager, DockingPaneDirection side);
  ~CDockingPaneAutoHidePanel() override;

  DockingPaneDirection GetSide() const { return side_; }
  // The layout's call: the tabs (pane id, title) of the side's hidden panes in the strip's rectangle of the
  // site; with none the strip goes out of sight (the window stays for the next use).
  virtual void LayoutPanes(CWnd* site, std::vector<std::pair<int, std::string>> tabs, const CRect& rect);
  // Tabs follow one another along the strip; their length grows with the title.
  std::vector<CRect> TabRects() const;
  const std::vector<std::pair<int, std::string>>& GetTabs() const { return tabs_; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  // Makes the strip's window on the site when it has none; FALSE when it cannot be made.
  BOOL EnsureWindow(CWnd* site);

 private:
  CDockingPaneManager* manager_;
  DockingPaneDirection side_;
  std::vector<std::pair<int, std::string>> tabs_;
};

class CDockingPaneManager {
 public:
  // Height of a pane's caption strip and thickness of a side's auto-hide strip, in pixels.
  static constexpr int kCaptionHeight = 20;
  static constexpr int kAutoHideStrip = 22;
  // The edge of a shown pane that faces the workspace: dragging it sizes the pane.
  static constexpr int kSizerWidth = 4;
  // A pane or bar never takes so much that less than this is left to the workspace across it.
  static constexpr int kMinWorkspace = 40;

  CDockingPaneManager();
  virtual ~CDockingPaneManager();
  CDockingPaneManager(const CDockingPaneManager&) = delete;
  CDockingPaneManager& operator=(const CDockingPaneManager&) = delete;

  // Sets the manager up on the frame; FALSE for a frame without a window or a second install.
  BOOL InstallDockingPanes(CWnd* frame);
  CWnd* GetSite() const;
  // Destroys every pane window (their content windows go with them when they are the panes' children) and
  // forgets the bars; the manager can be installed again.
  void DestroyAll();

  // A new pane docked at the side with the rectangle's width (left, right) or height (top, bottom); null for a
  // duplicate or non-positive id or without a frame. The pane starts shown.
  CDockingPane* CreatePane(int id, const CRect& rect, DockingPaneDirection direction);
  // A new pane docked beside a pane (left, right, above or below it) that shares the neighbour's place: the new
  // pane takes the rectangle's width (left, right) or height (above, below) of it, the neighbour the rest.
  // Null as above, or for a neighbour this manager does not hold.
  CDockingPane* CreatePane(int id, const CRect& rect, DockingPaneDirection direction, CDockingPane* neighbour);
  // With the client hidden the panes fill the whole frame: the innermost group of panes takes what the others
  // leave, and Layout answers an empty workspace.
  void HideClient(BOOL hide) { hideClient_ = hide != FALSE; }
  CDockingPane* FindPane(int id) const;
  std::vector<CDockingPane*> GetPanes() const;

  // Shows a hidden or closed pane (docked again at its side) / hides it into the auto-hide strip / closes it.
  // FALSE for an unknown pane. These do not notify the frame: the frame itself asked.
  BOOL ShowPane(int id);
  BOOL HidePane(int id);
  BOOL ClosePane(int id);
  // Moves the pane to a side (shown); a pane docked beside another leaves its neighbour for that side.
  BOOL DockPane(int id, DockingPaneDirection direction);
  // Where a shown pane lies among the panes of its side: at the frame's edge (outermost) or next to the client
  // area (innermost). Panes are laid out from the frame's edge inwards, the first created outermost until
  // moved. FALSE for an unknown pane.
  BOOL SetPaneOutermost(int id, BOOL outermost);
  // Re-lays out the frame: the frame's layout function when it set one (its RecalcLayout, which calls
  // Layout), else WM_SIZE with the frame's client size.
  void SetRecalcHandler(std::function<void()> recalc);
  void RecalcFrameLayout();

  // The frame's docked control bars: the sides they may dock at, docking one (FALSE for a side not enabled or a
  // bar without a window), and the bars by id.
  void EnableDocking(DWORD alignMask) { dockAlign_ = alignMask; }
  DWORD GetDockingAlign() const { return dockAlign_; }
  BOOL DockControlBar(CControlBar* bar, DockingPaneDirection direction);
  CControlBar* FindControlBar(UINT id) const;

  // Places the visible bars (outermost, in docking order), the auto-hide strips of the sides that have hidden
  // panes, then the shown panes (in creation order, the first outermost), and answers what is left of client
  // for the workspace.
  CRect Layout(const CRect& client);
  // The auto-hide strip of a side after the last layout (empty when the side has no hidden pane).
  CRect GetAutoHideRect(DockingPaneDirection direction) const;
  // The strip's window (its tabs follow one another from the strip's start), or null before one was needed.
  CWnd* GetAutoHideWnd(DockingPaneDirection direction) const;

  // The layout as text: one line per pane (id, side, size, state, title) and per docked bar (id, side, size,
  // shown). Restoring creates panes the manager lacks, applies side, size and state to all panes named and
  // bars known; FALSE (and nothing changed) for a text that is not such a layout.
  std::string SaveState() const;
  BOOL RestoreState(const std::string& text);

  // Called when the user acts on a pane through its caption buttons or the auto-hide tabs: the frame gets
  // XTPWM_DOCKINGPANE_NOTIFY; a cancelled "-ing" action stops there.
  BOOL NotifyAction(CDockingPane* pane, int action);
  // A shown pane without a content window asks the frame for one (XTP_DPN_SHOWWINDOW) as the layout places it.
  void RequestContent(CDockingPane* pane);
  // The user's clicks (caption close, caption hide, auto-hide tab), also reachable for a test of the behaviour.
  void OnCloseClicked(int id);
  void OnHideClicked(int id);
  void OnTabClicked(int id);
  // What draws the panes' captions, buttons, sizing edges and auto-hide tabs: the platform's own look unless the
  // program handed its own (null puts the platform's back). Every pane is painted again.
  void SetCustomTheme(std::unique_ptr<CDockingPanePaintManager> theme);
  CDockingPanePaintManager* GetPaintManager() const;
  // One of the manager's own looks (kPaneThemePlatform, kPaneThemeFlat); FALSE, and nothing changed, for
  // another number.
  BOOL SetTheme(int theme);
  // How every look draws the sizing edges (kPaneSplitterPlain, kPaneSplitterRaised); kept across looks.
  void SetSplitterStyle(DWORD style);
  // With the splitter tracker on, or the panes' contents not shown while dragging, a drag of a sizing edge moves
  // only a tracker line and the panes take their new sizes once, on release; by default they follow live.
  void UseSplitterTracker(BOOL use) { useTracker_ = use != FALSE; }
  void SetShowContentsWhileDragging(BOOL show) { showContentsWhileDragging_ = show != FALSE; }
  BOOL TracksSplitter() const { return useTracker_ || !showContentsWhileDragging_ ? TRUE : FALSE; }
  // The tracker line's place in the frame's client coordinates while an edge is dragged with the tracker (empty
  // otherwise), and its window (null before the first such drag).
  CRect GetTrackerRect() const;
  CWnd* GetTrackerWnd() const;

  // The user dragged a pane's sizing edge: the pane takes the new size (at least one caption high) and the
  // frame is laid out again.
  void OnPaneDragSized(int id, int size);
  // With the tracker: the edge is being dragged to give the pane this size: the tracker line shows where the
  // edge will stand, nothing else moves. The drag ended: the line goes.
  void OnPaneDragTracked(int id, int size);
  void EndSplitterTracking();

 protected:
  // Makes the object of a new pane; a program subclass returns its own pane type.
  virtual std::unique_ptr<CDockingPane> OnCreatePane();
  // Makes a new pane's container and a side's auto-hide strip; a program subclass returns its own kinds.
  virtual std::unique_ptr<CDockingPaneTabbedContainer> OnCreateTabbedContainer(CDockingPane* pane);
  virtual std::unique_ptr<CDockingPaneAutoHidePanel> OnCreateAutoHidePanel(DockingPaneDirection side);
  // Whether a pane the manager shows (ShowPane, DockPane, a click on its auto-hide tab) also takes the keyboard
  // focus: not by default, the focus stays where the user has it.
  virtual BOOL FocusesOnSelect() const { return FALSE; }
  // The close button of a pane's caption: by default the pane closes (after the frame let it).
  virtual void OnCaptionClose(CDockingPane* pane);

 private:
  // A pane the manager just showed is selected in its container (with the focus when FocusesOnSelect says).
  void SelectShownPane(int id);

  struct Impl;
  std::unique_ptr<Impl> m_impl;
  DWORD dockAlign_ = 0;
  bool hideClient_ = false;
  bool useTracker_ = false;
  bool showContentsWhileDragging_ = true;
  DWORD splitterStyle_ = 0;
};
