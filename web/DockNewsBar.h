#pragma once
// CDockNewsBar: the control bar docked at a main frame's bottom that hosts the frame's strip of latest headlines
// (CNewsBarWnd). It hands the strip the frame's settings, takes the height of its rows and has the frame lay out
// again when that height changes.

#include <memory>

#include "ext/ui/KvDockBarBase.h"
#include "pages/panes/DockNewsBar.h"

class CNewsBarWnd;

class CDockNewsBar : public CKvDockBarBase, public IDockNewsBar {
 public:
  static constexpr UINT kBarWndId = 9230;
  // The bar is the rows' height plus this much; the strip lies this far inside its left, top and right edges.
  static constexpr int kExtraHeight = 6;
  static constexpr int kInset = 2;
  // The height the bar is made with, before the strip has measured its rows.
  static constexpr int kInitialHeight = 60;

  CDockNewsBar();
  ~CDockNewsBar() override;

  // The bar, hidden, docked at the frame's bottom, and its strip; FALSE when either cannot be made.
  BOOL Create(CWnd* frame);
  CNewsBarWnd* GetBarWnd() const { return m_barWnd.get(); }

  CControlBar* GetControlBar() override { return this; }
  void Reload(const CNewsBarModeData& settings, BOOL shown) override;
  void ApplySettings(const CNewsBarModeData& settings, BOOL shown, BOOL force) override;
  // The bar never floats: nothing to keep at a close.
  BOOL OnFrameClose() override { return TRUE; }

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PlaceBarWnd();

  std::unique_ptr<CNewsBarWnd> m_barWnd;
  CWnd* m_frame = nullptr;
  // Settings are taken only once the frame brought its bars up.
  BOOL m_broughtUp = FALSE;
};
