#pragma once
// CTradeReportPane: the trade report pane, the window of docking pane 6703: a resizable dialog (template 339)
// with the account box, the query and order buttons, the group buttons, the switch icon and the two reports,
// which forwards its messages to its body (CTradeReportPaneImpl, shared with the floating report dialog).
// Enter and Escape never close it.

#include <memory>
#include <string>

#include "ext/ui/VariantButton.h"
#include "frame/TradeReportPane.h"
#include "trade/reports/ReportRowOrder.h"

class CTradeReportPaneImpl;

class CTradeReportPane : public CTradeReportPaneFace, public IReportRowOwner {
 public:
  CTradeReportPane();
  ~CTradeReportPane() override;

  CTradeReportPaneImpl* GetImpl() const { return m_impl.get(); }
  CVariantButton& GetCloseButton() { return m_close; }

  // ---- the frame's face (its CreatePane makes this window from this template) ----
  void Reload(const std::string& tsid, BOOL active) override;
  void RelayoutForDockSide(int side) override;

  IReportRowOrders* GetOrderRows() override;
  IReportRowOrders* GetMatchRows() override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The reports' notifications go to their models: a virtual row's items set up (1383, order report), a
  // state link clicked (-54, order report), a heading sort (-56, either report), a row's check box or buttons
  // clicked (1376, order report), a heading clicked (NM_CLICK); a cell's colours (-61) are the body's.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::shared_ptr<CTradeReportPaneImpl> m_impl;
  // The close cross of the pane's corner, made at run time in place of the template's plain button.
  CVariantButton m_close;
};
