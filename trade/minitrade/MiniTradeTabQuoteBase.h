#pragma once
// CMiniTradeTabQuoteBase: a page of the mini trade dialog's quote tab. Each page hosts one window of its kind
// and keeps it filling the page below the page's tool bar; the detail and list pages pass their windows' trade
// requests on to the dialog. The kinds are fixed: 1 the detail quote window, 2 a system list, 3 the user's
// lists, 4 the securities order report and 5 the securities fill report (quick report windows).

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CMiniTradeBaseWnd;
class CWnd;

// The page kinds, their templates and the control ids of their windows.
constexpr int kMiniQuotePageDetail = 1;
constexpr int kMiniQuotePageSystemList = 2;
constexpr int kMiniQuotePageOwnList = 3;
constexpr int kMiniTradeTabOrders = 4;
constexpr int kMiniTradeTabFills = 5;
constexpr int kMiniQuotePageFirst = kMiniQuotePageDetail;
constexpr int kMiniQuotePageLast = kMiniTradeTabFills;
constexpr UINT IDD_MINIQUOTE_DETAIL = 25195;
constexpr UINT IDD_MINIQUOTE_SYSTEM_LIST = 25196;
constexpr UINT IDD_MINIQUOTE_OWN_LIST = 25197;
constexpr UINT IDD_MINIQUOTE_ORDERS = 25198;
constexpr UINT IDD_MINIQUOTE_FILLS = 25199;
constexpr UINT kMiniQuoteDetailWndId = 25171;
constexpr UINT kMiniQuoteSystemListWndId = 25174;
constexpr UINT kMiniQuoteOwnListWndId = 25515;
constexpr UINT kMiniTradeTabOrdersId = 25192;
constexpr UINT kMiniTradeTabFillsId = 25193;

class CMiniTradeTabQuoteBase : public CDialog {
 public:
  CMiniTradeTabQuoteBase(UINT templateId, int kind);
  ~CMiniTradeTabQuoteBase() override;

  int GetKind() const { return m_kind; }
  // The hosted window; null before the page's start-up or when it could not be made.
  CMiniTradeBaseWnd* GetQuoteWnd() const { return m_window.get(); }
  // The window the page's trade requests go to (the mini trade dialog); the parent when none is set.
  void SetOwnerWindow(CWnd* owner) { m_owner = owner; }
  CWnd* GetOwnerWindow() const { return m_owner; }
  // The window that hosts the quote tab: the parent of the page's parent, when that is a dialog.
  CWnd* GetHostDialog() const;

  // The window of a kind, made as a visible child of the parent (quick report windows given their layout);
  // null for a kind outside 1 to 5 or when it cannot be made.
  static std::unique_ptr<CMiniTradeBaseWnd> CreateTabWindow(int kind, CWnd* parent);

 protected:
  // The page's tool bar; every page but the detail page has none (1: nothing to make).
  virtual int CreateToolBar() { return 1; }
  // The height the tool bar takes at the page's top (0 without one).
  virtual int GetToolBarHeight() const { return 0; }
  // A page of a kind that passes its window's trade requests on (the detail and the list pages).
  BOOL RelaysTradeRequests() const { return m_kind <= kMiniQuotePageOwnList ? TRUE : FALSE; }

  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // Enter and Escape never close a page.
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The hosted window fills the page below the tool bar.
  virtual void LayoutPage(int cx, int cy);

 private:
  void TakeHeaderLook();

  int m_kind;
  std::unique_ptr<CMiniTradeBaseWnd> m_window;
  CWnd* m_owner = nullptr;
};

// The list pages: a system list (kind 2) and, on the same page class, the user's own lists (kind 3).
class CMiniTradeUDQuoteDlg : public CMiniTradeTabQuoteBase {
 public:
  CMiniTradeUDQuoteDlg() : CMiniTradeTabQuoteBase(IDD_MINIQUOTE_SYSTEM_LIST, kMiniQuotePageSystemList) {}

 protected:
  CMiniTradeUDQuoteDlg(UINT templateId, int kind) : CMiniTradeTabQuoteBase(templateId, kind) {}
};

class CMiniTradeTSQuoteDlg : public CMiniTradeUDQuoteDlg {
 public:
  CMiniTradeTSQuoteDlg() : CMiniTradeUDQuoteDlg(IDD_MINIQUOTE_OWN_LIST, kMiniQuotePageOwnList) {}
};

// The report pages: the order report (kind 4) or the fill report (kind 5).
class CMiniTradeQuickReportDlg : public CMiniTradeTabQuoteBase {
 public:
  CMiniTradeQuickReportDlg(UINT templateId, int kind) : CMiniTradeTabQuoteBase(templateId, kind) {}
};
