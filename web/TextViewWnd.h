#pragma once
// CTextViewWnd: the base of the module windows that show the exchange's text pages. It registers the window for
// the market data's notifications with the stock manager and drives a fixed set of content hooks (create,
// release, style, bind, unbind, request, reload, paint) that the page views fill in.

#include <memory>
#include <string>

#include "pages/modules/ChildViewWnd.h"
#include "pages/modules/ModuleConstants.h"

class CDC;
class CStockKey;

class CTextViewWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CTextViewWnd, CChildViewWnd)
  CTextViewWnd();
  ~CTextViewWnd() override;

  // The reload command of the function keys (kCmdReload) is always offered.
  static constexpr int kColorBack = 20;

  // ---- The content hooks, in order (the base's answers) ------------------------------------------------------
  virtual BOOL CreateHtmlCtrl() { return TRUE; }
  virtual void ReleaseHtmlCtrl() {}
  virtual BOOL ApplyStyle() { return TRUE; }
  virtual BOOL BindData() { return TRUE; }
  virtual void UnbindData() {}
  virtual void RequestData() {}
  virtual BOOL Reload() { return TRUE; }
  virtual void Paint(CDC* /*dc*/) {}

  CStockKey* GetStockKey() const { return m_key.get(); }
  const std::string& GetPageSymbol() const { return m_pageSymbol; }
  BOOL UpdateCommand(CCmdUI& cmdUI) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A market-data notification relayed by the stock manager (wParam the type, lParam the payload).
  virtual void OnHQDataNotify(WPARAM /*type*/, LPARAM /*payload*/) {}

  std::unique_ptr<CStockKey> m_key;  // the page symbol's key, owned
  std::string m_pageSymbol;

 private:
  BOOL m_registered = FALSE;
};
