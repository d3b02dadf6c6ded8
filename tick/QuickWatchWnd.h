#pragma once
// CQuickWatchWnd: a tick window that shows the symbol's basic attributes, the page the data service delivers for
// it, in an attribute window it makes as its only child. The attribute window is a web window (it lies beside
// the tick pane, which never links it), so it is made by run-time class and reached through ITickAttrView.

#include "tick/TickChildWnd.h"

class CDC;

class ITickAttrView {
 public:
  virtual ~ITickAttrView() = default;
  // Sets the page's options (no focus, no keys, bars always shown in the pane's colours) and shows the page.
  virtual void InitializeAttr() = 0;
  // Shows the page again from what the key holds.
  virtual void RenderAttr() = 0;
  // The user's reload: the page built again.
  virtual void ReloadAttr() = 0;
  // Frees the block the key holds, then shows the page again (asking the service anew).
  virtual void RedrawAttr() = 0;
  virtual void PrintAttr(CDC* dc, int scale) = 0;
  // A scrolling key (Page Up, Page Down, Up, Down) scrolls the page; other keys do nothing.
  virtual void ScrollAttrByKey(UINT key) = 0;
};

class CQuickWatchWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CQuickWatchWnd, CTickChildWnd)
  CQuickWatchWnd() = default;

  static constexpr const char* kAttrViewClass = "CTickBaseAttrHtmlWnd";
  static constexpr UINT kAttrViewId = 7542;

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  CWnd* GetAttrWnd() const { return m_attr; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnDestroy() override;

 private:
  ITickAttrView* Attr() const { return dynamic_cast<ITickAttrView*>(m_attr); }

  CWnd* m_attr = nullptr;  // a child: destroyed with the window, which deletes it
};
