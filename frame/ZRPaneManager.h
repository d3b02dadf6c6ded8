#pragma once
// The docking-pane manager of a main frame: the platform's manager with the program's help pane (6704), docked at
// the frame's left edge, which hides or docks again as the page shown asks and remembers, per kind of page,
// whether it is to be shown and which help tab was chosen. Its layout lives in the frame's registry key.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/DockingPane.h"

class CRegistryStore;
class CObject;
class IZRHelpPanel;

// Control id of the manager on a main frame, and the string id of the help pane's title there.
constexpr UINT IDC_ZR_PANE_MANAGER = 62909;
constexpr UINT IDS_ZR_HELP_PANE_TITLE = 62909;
// The help pane.
constexpr int IDP_ZR_HELP_PANE = 6704;
constexpr int kZRHelpPaneDefaultWidth = 200;
constexpr int kZRHelpPaneTitleThreshold = 10;
// The pane's width while the panel is collapsed to its arrow, at first and after a restore.
constexpr int kZRHelpPaneCollapsedWidth = 12;
constexpr int kZRHelpPaneRestoredCollapsedWidth = 22;
// The help pane is created this much lower than the frame.
constexpr int kZRHelpPaneHeightMargin = 96;
// The command the help panel takes as "the frame closed the help pane".
constexpr UINT kZRHelpPaneClosedCommand = 741;
// Page kinds: an ordinary page and a web page.
constexpr int kZRPageKindOrdinary = 1;
constexpr int kZRPageKindWeb = 2;
// The web-help tab, and the tab lists of the two page kinds.
constexpr int kZRHelpWebTab = 4;
// A page link carrying this marker wants the help pane on web pages.
constexpr char kZRHelpLinkMarker[] = ";ZRHELP";
// The registry value (in the frame's key) holding the pane layout.
constexpr char kZRPaneStateValue[] = "DockingPaneState";

// A pane of the program: the help pane's widths, its title threshold and the flags the frame sets on it.
class CZRPane : public CDockingPane {
 public:
  int GetDefaultWidth() const { return defaultWidth_; }
  void SetDefaultWidth(int width) { defaultWidth_ = width; }
  // The caption shows the title only when the pane is wider than this.
  int GetTitleThreshold() const { return titleThreshold_; }
  void SetTitleThreshold(int threshold) { titleThreshold_ = threshold; }
  BOOL ShowsTitle(int width) const override { return titleThreshold_ < width ? TRUE : FALSE; }
  // The hide button only for a pane that hides itself: otherwise closing is the frame's and the panel's.
  BOOL ShowsHideButton() const override { return CDockingPane::ShowsHideButton() && selfHide_ == 1 ? TRUE : FALSE; }
  // Nonzero: the frame ignores the pane's docking actions.
  int GetIgnore() const { return ignore_; }
  void SetIgnore(int ignore) { ignore_ = ignore; }
  // Set by the frame when the pane is docked, cleared when it is closed.
  BYTE GetShown() const { return shown_; }
  void SetShown(BYTE shown) { shown_ = shown; }
  // 1: the close button hides the pane itself; 0: closing is left to the frame and the help panel.
  BYTE GetSelfHide() const { return selfHide_; }
  void SetSelfHide(BYTE selfHide) { selfHide_ = selfHide; }

 private:
  int defaultWidth_ = kZRHelpPaneDefaultWidth;
  int titleThreshold_ = kZRHelpPaneTitleThreshold;
  int ignore_ = 0;
  BYTE shown_ = 0;
  BYTE selfHide_ = 1;
};

class CZRPaneManager : public CDockingPaneManager {
 public:
  CZRPaneManager();
  ~CZRPaneManager() override;

  // Created on the frame with its control id, without a client pane: the frame's workspace stays the frame's
  // and takes what Layout leaves. FALSE for a frame without a window or a second creation.
  BOOL Create(CWnd* frame, UINT id = IDC_ZR_PANE_MANAGER);
  UINT GetControlId() const { return controlId_; }
  // The state of a new frame: no page kind applied, no shown flags or help tabs remembered, focus on select.
  void SetInitialState();
  // Texts by string id (the language resource module unless a loader is set).
  void SetStringLoader(std::function<std::string(UINT)> loader) { loadString_ = std::move(loader); }

  // Creates the help pane on the frame (the manager is created on it first when it was not): docked at the left
  // edge, 200 wide and 96 lower than the frame, titled by the string id, not floatable, then hidden. TRUE also
  // when no pane results (the frame goes on without help).
  BOOL InstallHelpPane(CWnd* frame, UINT titleId);
  CZRPane* GetHelpPane() const;
  CZRPane* FindZRPane(int id) const;
  // The help panel's window as the pane's content (null detaches).
  void AttachHelpContent(CWnd* content);
  // Makes the help panel by its class name (when the program registered one), creates it on the frame and
  // makes it the help pane's content; FALSE when there is no panel.
  BOOL InstallHelpPanel(CWnd* frame);
  IZRHelpPanel* GetHelpPanel() const { return helpPanel_; }
  // The help tab order of a page kind: 0 and 4 for a web page, 0 to 3 for any other.
  static std::vector<UINT> HelpTabOrder(int kind);
  // The panel tells which provider the user chose for the page kind shown.
  void SetProviderForDocKind(int provider) { SetHelpTabForKind(provider); }
  int GetDocKind() const { return pageKind_; }
  // The panel's arrow collapsed (expanded FALSE) or expanded the panel, with the panel's width: collapsing
  // narrows a docked help pane to the remembered collapsed width (12 at first, 22 after a restore; a smaller
  // width given becomes it; -1 or a larger one, such as the panel's own, takes it) keeping the width it had, and
  // makes the title threshold that width; restoring gives back the kept width (the default width when none was
  // kept). The width is kept as the pane container's saved rectangle. Only for the help pane.
  void ResizeHelpPane(int id, BOOL expanded, int width);
  // A help pane not wider than its default width takes the default width.
  void RestoreHelpPaneWidth(int id);
  // The panel's tabs for a page kind: 0 and 4 for web pages, 0 to 3 otherwise. Only for the help pane.
  void SetHelpTabs(int id, int kind);

  // The frame's help-pane command (show 0: hide, 1: show): FALSE without the pane. The content is put away;
  // a shown pane is hidden; otherwise show 1 docks it again (content shown) and show 0 only re-lays out.
  BOOL ShowHelpPane(int id, BOOL show);
  BOOL IsPaneShown(int id) const;

  // Adapts the help pane to the page about to be shown (its link text).
  void ApplyPaneLayout(const std::string& link);
  // Shown flag of the current page kind; for an ordinary kind every other remembered kind but the web kind too.
  void SetShownFlag(BOOL flag);
  // The remembered shown flag of a kind; FALSE when there is none (hasEntry tells which).
  BOOL GetShownFlag(int kind, bool* hasEntry = nullptr) const;
  void SetHelpTabForKind(int tab);
  int GetHelpTabForKind(int kind) const;
  int GetPageKind() const { return pageKind_; }
  void SetFocusOnSelect(BOOL flag) { focusOnSelect_ = flag; }
  BOOL GetFocusOnSelect() const { return focusOnSelect_; }
  void SetSelfHide(BYTE flag);
  // The help tab the panel is to show and the tabs it offers, as the last layout set them.
  int GetHelpTab() const { return helpTab_; }
  const std::vector<int>& GetHelpTabList() const { return helpTabList_; }
  // The help pane was closed by the frame: with self-hide 0 the help panel gets command 741.
  void OnHelpPaneClosed();
  // Hands the help panel a web page's menu command (type 0 the menu XML, 1 the chosen item's code); TRUE when
  // the panel took it. A panel showing another tab takes it only on a web page, switching to the page-menu tab
  // (every tab reset first). The pane is docked when the panel took it and hidden when it did not (also
  // without a panel).
  BOOL ShowHelpContent(int type, const std::string& text);
  // The same, by the name the web pages' view calls it.
  BOOL RouteHelpCommand(int type, const std::string& text);
  // Whether the user, not a page, last chose what the help pane shows.
  void SetUserActivated(BOOL flag) { userActivated_ = flag; }
  BOOL GetUserActivated() const { return userActivated_; }

  // The pane layout in the frame's registry key (value kZRPaneStateValue); FALSE when nothing could be written
  // or nothing readable was saved.
  BOOL SavePaneState(CRegistryStore& store, const std::string& key) const;
  BOOL LoadPaneState(const CRegistryStore& store, const std::string& key);

 protected:
  std::unique_ptr<CDockingPane> OnCreatePane() override;
  std::unique_ptr<CDockingPaneTabbedContainer> OnCreateTabbedContainer(CDockingPane* pane) override;
  std::unique_ptr<CDockingPaneAutoHidePanel> OnCreateAutoHidePanel(DockingPaneDirection side) override;
  // A pane the manager shows takes the focus while focus-on-select is on (the help panel switches it).
  BOOL FocusesOnSelect() const override { return focusOnSelect_; }
  // The help pane's close button: with self-hide 1 the pane hides itself; the frame is told it is closing.
  void OnCaptionClose(CDockingPane* pane) override;

 private:
  std::string LoadText(UINT id) const;
  // Hands the panel the tab order and the tab of the page kind just applied.
  void ApplyHelpTabs();
  // Hides the help pane; a collapsed panel is told it stays collapsed.
  void HideHelpPane();

  UINT controlId_ = 0;
  std::map<int, BOOL> shownFlags_;
  std::map<int, int> helpTabs_;
  int pageKind_ = 0;
  BOOL focusOnSelect_ = TRUE;
  BOOL userActivated_ = FALSE;
  int helpTab_ = 0;
  std::vector<int> helpTabList_;
  std::function<std::string(UINT)> loadString_;
  std::unique_ptr<CObject> helpPanelObject_;
  IZRHelpPanel* helpPanel_ = nullptr;
  int collapsedWidth_ = kZRHelpPaneCollapsedWidth;
};

