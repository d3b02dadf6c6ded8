#pragma once
// CTradeReportWindow: what the two windows of the trade report (the docked pane, the floating dialog) do alike
// around their shared body: they hand its size, paint, splitter mouse, timers, the reports' notifications and
// the trade notices to it, and lend the reports' rows their orders. Face is the frame's face of the window.

#include <memory>

#include "platform/ui/DC.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportRowOrder.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

template <class Face>
class CTradeReportWindow : public Face, public IReportRowOwner {
 public:
  CTradeReportPaneImpl* GetImpl() const { return m_impl.get(); }
  IReportRowOrders* GetOrderRows() override { return m_impl->GetOrderReport(); }
  IReportRowOrders* GetMatchRows() override { return m_impl->GetMatchReport(); }

 protected:
  void OnSize(UINT type, int cx, int cy) override {
    Face::OnSize(type, cx, cy);
    if (cx != 0 && cy != 0) m_impl->OnWindowSize();
  }
  void OnPaint(CDC& dc) override {
    Face::OnPaint(dc);
    m_impl->OnWindowPaint(dc);
  }
  void OnLButtonDown(UINT flags, CPoint point) override {
    Face::OnLButtonDown(flags, point);
    m_impl->OnWindowLButtonDown(flags, point);
  }
  void OnLButtonUp(UINT flags, CPoint point) override {
    Face::OnLButtonUp(flags, point);
    m_impl->OnWindowLButtonUp();
  }
  void OnMouseMove(UINT flags, CPoint point) override {
    Face::OnMouseMove(flags, point);
    m_impl->OnWindowMouseMove(flags, point);
  }
  void OnTimer(UINT_PTR id) override { m_impl->OnTimer(id); }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (m_impl->OnWindowNotify(wParam, lParam)) return TRUE;
    return Face::OnNotify(wParam, lParam, result);
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = 0;
    if (m_impl != nullptr && m_impl->OnWindowMessage(message, wParam, lParam, &result)) return result;
    return Face::WindowProc(message, wParam, lParam);
  }

  std::shared_ptr<CTradeReportPaneImpl> m_impl;
};
