#pragma once
// CTickBaseAttrHtmlWnd: the basic-attribute page inside a tick pane (the window CQuickWatchWnd holds): the key is
// the pane's, the font size the pane's settings', and the page gives the pane the focus when it is the pane in
// use.

#include "tick/QuickWatchWnd.h"
#include "web/BaseAttrHtmlWnd.h"

class CTickChildWnd;
class CTickPaneWnd;

class CTickBaseAttrHtmlWnd : public CBaseAttrHtmlWnd, public ITickAttrView {
  DECLARE_DYNCREATE(CTickBaseAttrHtmlWnd, CBaseAttrHtmlWnd)
  CTickBaseAttrHtmlWnd() = default;

  CStockKey* GetStockKey() override;
  // The pane's settings' size; the base's without settings.
  int GetFontSize() override;
  // The base's page; then, when the pane shows and is the pane in use of its page, the pane takes the focus.
  void Render() override;
  // Options, then Render.
  BOOL Initialize() { return Reload(); }

  // ---- ITickAttrView ----
  void InitializeAttr() override { Initialize(); }
  void RenderAttr() override { Render(); }
  void ReloadAttr() override { OnReload(); }
  void RedrawAttr() override;
  void PrintAttr(CDC* dc, int scale) override { PrintTo(dc, scale); }
  void ScrollAttrByKey(UINT key) override { OnKey(key); }

 protected:
  // A click on the window (outside the page) goes on to the tick window as its own.
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  CTickChildWnd* Host() const;
  CTickPaneWnd* OwnerPane() const;
};
