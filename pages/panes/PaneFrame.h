#pragma once
// CPaneFrame: one frame of a page: the panes of one split cell shown as tabs, with a tab strip and a zoom
// button above the current pane and a border in the colour of the pane's link group. Its persistent state
// (current tab, ShowTab, Rotate, RotateTime, MultiSync) is the frame's pane set in the active page; the frame's
// creation parameter is that set's pane array, whose pane data it shows in order.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class CDC;
class CMultiDocTabCtrl;
class CKVTwoStateBtn;
class CFont;
class CMultiPaneDataSet;
class CPageData;
class CPaneData;
class CPaneWnd;
class IPaneFrameSite;

class CPaneFrame : public CWnd {
  DECLARE_DYNCREATE(CPaneFrame, CWnd)
  CPaneFrame();
  ~CPaneFrame() override;

  // The page window becomes or stops being the frame's active frame.
  virtual void SetActive(BOOL active);

  // ---- Navigation ------------------------------------------------------------------------------------------
  IPaneFrameSite* GetPageView() const;
  CPageData* GetPageData() const;
  // The frame's pane set in the active page: by this window, else by the frame's first pane data.
  CMultiPaneDataSet* GetPaneSet() const;
  int GetCurTab() const;
  int GetTabCount() const { return static_cast<int>(m_arrPanes.size()); }
  CPaneWnd* GetCurPane() const { return GetPane(GetCurTab()); }
  CPaneData* GetCurPaneData() const { return GetPaneData(GetCurTab()); }
  CPaneWnd* GetPane(int i) const;
  CPaneData* GetPaneData(int i) const;
  CPaneData* GetPaneDataOf(const CPaneWnd* pane) const;
  BOOL IsRotating() const;
  BOOL IsMultiSync() const;
  int GetRotateTime() const;
  // Two or more tabs, else the pane set's ShowTab.
  BOOL AreTabsVisible() const;
  BOOL IsActiveFrame() const;
  int SetDocModified(int level, BOOL updateTitle, BOOL force);

  // ---- Tabs ------------------------------------------------------------------------------------------------
  // The first showing after creation: the current tab's pane is shown and initially updated and selected in
  // the strip, the other panes are hidden.
  void ShowCurrentTab();
  // Makes tab n current: shows its pane (InitialUpdate the first time, ActivateData (TRUE) after), hides the
  // old one with ActivateData (FALSE). Nothing when n is already current, unless forced.
  void SelectTab(int n, BOOL force);
  void UpdateTabName(int i, BOOL full);
  void UpdateTabNames();
  void RecalcLayout();
  void ApplyTabColors();
  // Shows or hides the current pane, the tab strip and the zoom button together.
  void ShowContent(BOOL show);
  void SetZoomButtonState(BOOL zoomed);
  // Whether the tab strip and the zoom button are shown (what RecalcLayout decided).
  BOOL IsTabStripShown() const;
  BOOL IsZoomButtonShown() const;
  CMultiDocTabCtrl* GetTabCtrl() const { return m_pTabCtrl.get(); }
  // PrepareClose on every pane.
  BOOL PrepareClose();
  // PaneName of a pane data of the frame; out: the name made unique with "(n)", or empty when it is free.
  BOOL HasPaneNamed(const std::string& name) const;
  void MakeUniqueName(const std::string& name, std::string& out) const;

  // ---- Rotation --------------------------------------------------------------------------------------------
  // Starts the rotation timer (every RotateTime seconds) when on and the frame rotates; kills it when off.
  void SetRotation(BOOL on);
  // The period of the running rotation timer in milliseconds, 0 when it does not run.
  UINT GetRotationPeriod() const { return m_rotationMs; }
  // The next tab (wrapping to the first), only inside the active workspace and outside print preview.
  void RotateNext();

  // Draws the border: the background, then the outer and inner lines.
  void DrawBorder(CDC* dc);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<CPaneWnd> CreatePaneWindow(CPaneData* data, BOOL visible);
  void DestroyPanes();
  LRESULT OnSelectTabMessage(int tab);

  std::vector<std::unique_ptr<CPaneWnd>> m_arrPanes;
  std::vector<CPaneData*> m_arrPaneData;
  std::unique_ptr<CMultiDocTabCtrl> m_pTabCtrl;
  std::unique_ptr<CFont> m_tabFont;
  std::unique_ptr<CKVTwoStateBtn> m_btnZoom;
  UINT m_rotationMs = 0;
  BOOL m_tabsShown = FALSE;
  BOOL m_zoomShown = FALSE;
};
