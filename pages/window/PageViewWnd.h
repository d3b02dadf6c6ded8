#pragma once
// CPageViewWnd: the window of a page document. It shows the pages of the document's page set as vertical tabs,
// holds one split window per page whose pane frames show the page's frames, builds a page's frames the first
// time the page is shown, keeps the active page and the active frame, and writes the frames' geometry back
// into the page whenever the split changes. The document is the window's creation parameter.

#include <memory>
#include <vector>

#include "pages/panes/PaneHost.h"
#include "platform/ui/Wnd.h"

class CDC;
class CFont;
class CkvDoc;
class CMultiDocTabCtrl;
class CPageSplitWnd;
class CPaneWnd;

class CPageViewWnd : public CWnd, public IPaneFrameSite {
  DECLARE_DYNCREATE(CPageViewWnd, CWnd)
  CPageViewWnd();
  ~CPageViewWnd() override;

  // ---- Access ----------------------------------------------------------------------------------------------
  CkvDoc* GetDocument() const { return m_doc; }
  CMultiPageData* GetMultiPageData() const;
  CPageData* GetActivePageData() const;
  int GetActivePageIndex() const { return m_activePage; }
  int GetPageWindowCount() const { return static_cast<int>(m_splits.size()); }
  CPageSplitWnd* GetSplit(int page) const;
  CPageSplitWnd* GetActiveSplit() const { return GetSplit(m_activePage); }
  int GetPaneFrameCount() const;
  CPaneFrame* GetPaneFrame(int i) const;
  // The frame's index in the active split window; -1 when it is not one of its frames.
  int GetPaneFrameIndex(const CWnd* frame) const;
  CPaneFrame* GetActivePaneFrame() const { return m_activeFrame; }
  CPaneWnd* GetActivePane() const;
  CMultiDocTabCtrl* GetTabCtrl() const { return m_tabCtrl.get(); }
  // The vertical strip of page tabs (empty when they are hidden) and the rectangle of the split windows.
  CRect GetTabStripRect() const { return m_tabRect; }
  CRect GetSplitRect() const;

  // ---- Frames ----------------------------------------------------------------------------------------------
  // Makes frame index of the active page active; FALSE when it already is or no frame has that index.
  // Unless quiet the document is marked modified (level 1) and the frames repaint their borders.
  BOOL SetActiveFrame(int index, BOOL quiet);

  // ---- Pages -----------------------------------------------------------------------------------------------
  // Builds the active page once after creation; FALSE when the split windows do not match the page set.
  BOOL BuildPages();
  // Hides page from, shows page to (building its frames the first time) and makes it active.
  void SwitchPage(int from, int to);
  // The current pane of every frame of the active page re-binds (TRUE) or releases (FALSE) its data.
  void SetPageActive(BOOL active);
  void SetFrameRotation(BOOL on);
  void RecalcLayout();
  // Writes every frame's rectangle into its panes' data, puts the page's pane sets in frame order linked to
  // their frames and stores the page size and the active frame; returns the active frame's index.
  int SaveLayoutToPage();
  void DrawTabGap(CDC* dc);

  // ---- IPaneFrameSite --------------------------------------------------------------------------------------
  CMultiPageData* GetSitePageSet() const override { return GetMultiPageData(); }
  CPageData* GetSitePageData() const override { return GetActivePageData(); }
  int SetDocModified(int level, BOOL updateTitle, BOOL force) override;
  CPaneFrame* GetActiveFrame() const override { return m_activeFrame; }
  void ActivateFrame(CPaneFrame* frame) override;
  BOOL HasZoomedFrame() const override;
  BOOL IsFrameOnActivePage(const CPaneFrame* frame) const override;
  void OnPaneFrameDestroyed(CPaneFrame* frame) override;
  void OnSplitAction(int type) override;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnSetFocus(CWnd* oldWnd) override;

 private:
  // Makes the frames of a page in its split window from the page's frames.
  BOOL CreateFrames(int page);
  // Links each frame to its pane set and shows its current tab; the panes shown for the first time are added
  // to `fresh` for their initial update.
  void ShowFrames(std::vector<CPaneWnd*>& fresh);
  void ApplyTabColors();

  CkvDoc* m_doc = nullptr;
  std::vector<std::unique_ptr<CPageSplitWnd>> m_splits;
  CPaneFrame* m_activeFrame = nullptr;
  CRect m_savedFrameRect;
  CRect m_tabRect;
  std::unique_ptr<CMultiDocTabCtrl> m_tabCtrl;
  std::unique_ptr<CFont> m_tabFont;
  int m_activePage = 0;
};
