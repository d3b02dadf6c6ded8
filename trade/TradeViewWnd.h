#pragma once
// CTradeViewWnd: the module window of a trade view page (module 23). It puts one trade view set into a page:
// a view-set window fills its client area, the page document's parameter names the set, and the main frame
// remembers per child frame and set which tab was shown last, so reopening the page in that frame shows it
// again. The frame's reload, font and mode commands have nothing to act on here and are greyed; a typed space
// belongs to the trade views (it checks their rows), not to the symbol entry.

#include <memory>
#include <string>

#include "pages/modules/ChildViewWnd.h"

class CCmdUI;
class CKvtViewWnd;
class CMainFrame;
class CkvDoc;

class CTradeViewWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CTradeViewWnd, CChildViewWnd)
  CTradeViewWnd();
  ~CTradeViewWnd() override;

  // The tab memory's key of a child frame and a view set: "<frame id>_<set id>".
  static std::string TabMemoryKey(int frameId, int viewSet);
  // The view set a page parameter names: its leading number, 0 when it does not start with one.
  static int ViewSetOfParam(const std::string& param);

  // The view-set window (null before the window is made and after it is gone).
  CKvtViewWnd* GetContainer() const { return m_container.get(); }

  // Loads the view set the document's parameter names, on the tab the main frame remembers for it in this
  // child frame.
  void InitialUpdate() override;
  void LoadTradeViewSet();
  BOOL UpdateCommand(CCmdUI& cmdUI) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  // The main frame of the document's child frame and that frame's identifier; null when a piece is missing.
  static CMainFrame* TabMemoryFrame(const CkvDoc* document, int* frameId);
  // The container's current tab goes into the main frame's tab memory.
  void StoreTab();

  std::unique_ptr<CKvtViewWnd> m_container;
};
