#pragma once
// CZRHelpDialog: the help panel, the narrow navigation panel the help pane (6704) of a main frame holds. A row of
// tabs chooses one of five providers (the user's lists, the lists and groups, the indicator points, the
// favourites, the page's menu), which fill the one tree below the tabs; an arrow at the right edge collapses the
// panel to a strip and expands it again. The panel holds no data of its own: every tree notification and every
// data and login notice goes to the provider of the current tab. The pane manager chooses the tab order and the
// provider for the kind of page shown; the frame keeps the panel's state with its bar state.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "controls/ArrowButton.h"
#include "frame/ZRHelpPanel.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Wnd.h"
#include "web/HelpTreeData.h"
#include "web/ZRHelpTreeCtrl.h"

// Control ids of the panel.
constexpr UINT IDC_ZR_HELP_TREE = 1315;
constexpr UINT IDC_ZR_HELP_TABS = 1317;
constexpr UINT IDC_ZR_HELP_ARROW = 741;
// The panel's state values (section "Setting" of the frame's key).
inline constexpr const char* kZRHelpStateSection = "Setting";
inline constexpr const char* kZRHelpModeValue = "szZRHelpMode";
inline constexpr const char* kZRHelpStateValue = "szZRHelpState";
inline constexpr const char* kZRHelpDocTypeValue = "szZRHelpDocType";

class CZRHelpDialog : public CWnd, public IZRHelpPanel {
  DECLARE_DYNCREATE(CZRHelpDialog, CWnd)

  CZRHelpDialog();
  ~CZRHelpDialog() override;

  // ---- IZRHelpPanel ----
  BOOL CreatePanel(CWnd* parent, CWnd* owner) override;
  CWnd* GetPanelWnd() override { return this; }
  void SetPaneManager(CZRPaneManager* panes) override;
  int GetCurrentProviderId() const override { return current_; }
  void SelectProvider(int provider) override;
  void SetTabOrder(const std::vector<UINT>& order) override;
  void SetTabsVisible(BOOL visible) override;
  void ResetProviders() override;
  BOOL HelpCommand(int type, const std::string& text) override;
  BOOL LoadState(const CRegistryStore& store, const std::string& key) override;
  // The pieces of a kept "szZRHelpState" by place ("1:0,1,2,3:2": tabs shown, the tab order, the provider);
  // a piece that is not there or not a number sets nothing, and pieces past the third are not read.
  struct State {
    std::optional<bool> tabsVisible;
    std::optional<std::vector<UINT>> tabOrder;
    std::optional<int> provider;
  };
  static State ReadState(const std::string& text);
  BOOL SaveState(CRegistryStore& store, const std::string& key) const override;
  void SetCollapsed(BOOL collapsed) override;
  BOOL IsCollapsed() const override { return collapsed_ ? TRUE : FALSE; }

  void ShowArrowButton(BOOL show);
  // Gives the tree the panel's font (its rows 5 pixels higher) and the tabs the text face at size 15.
  void UpdateFonts() override;
  // The tab position the notifications go to: the selected tab; with the tabs hidden the position of the
  // page-menu provider in the tab order (0 when it has none).
  int GetCurrentTab() const;
  BOOL AreTabsVisible() const { return tabsVisible_ ? TRUE : FALSE; }
  const std::vector<UINT>& GetTabOrder() const { return tabOrder_; }
  CZRHelpTreeCtrl& GetTree() { return tree_; }
  CTabCtrl& GetTabs() { return tabs_; }
  CArrowButton& GetArrow() { return arrow_; }
  CToolTipCtrl& GetTabTips() { return tips_; }
  const CFontRef& GetTreeFont() const { return panelFont_; }
  const CFontRef& GetTabFont() const { return tabFont_; }
  CZRHelpTreeDataBase* GetProvider(int provider) const;
  // The provider at a tab position (none beyond the order or the providers).
  CZRHelpTreeDataBase* ProviderAtTab(int position, int* provider = nullptr) const;
  // The panel's parts are placed again (WM_SIZE, tabs shown or hidden).
  void RecalcLayout();
  // The arrow's click: collapses or expands the panel and tells the pane manager.
  void OnArrowClicked();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The tab position of a provider; -1 when it has none.
  int TabOfProvider(int provider) const;
  int TabCount() const;
  void RebuildTabs();
  void RegisterTabTips();
  void ShowProvider(int position);
  void BuildImageLists();
  HelpTreeEvent MakeEvent(NMHDR* header, LRESULT* result);
  LRESULT RouteServiceNotice(UINT message, WPARAM wParam, LPARAM lParam);

  CTabCtrl tabs_;
  CZRHelpTreeCtrl tree_;
  std::vector<std::unique_ptr<CZRHelpTreeDataBase>> providers_;
  CImageList treeImages_;
  CImageList tabImages_;
  CToolTipCtrl tips_;
  CFontRef panelFont_;
  CFontRef tabFont_;
  int treeRowHeight_ = 0;  // the tree's own row height, before the fonts
  CArrowButton arrow_;
  bool collapsed_ = false;
  CZRPaneManager* panes_ = nullptr;
  bool tabsVisible_ = true;
  std::vector<UINT> tabOrder_;
  int current_ = 0;
  CWnd* owner_ = nullptr;
  bool registered_ = false;
};
