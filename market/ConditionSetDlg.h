#pragma once
// CConditionSetDlg: the condition panel of the quote pane's warrant layout, a modeless child that keeps the base
// symbol, the three inputs (base price, volatility, hold days), its busy flag and colours.

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"
#include "quote/WarrantAnalysisViews.h"

class CConditionSetDlg : public CWnd, public IWarrantConditionView {
  DECLARE_DYNCREATE(CConditionSetDlg, CWnd)
  CConditionSetDlg() = default;

  CWnd* GetViewWnd() override { return this; }
  BOOL CreateView(CWnd* parent) override;
  void SetBaseSymbol(const std::string& symbol) override;
  std::string GetBaseSymbolText() const override { return m_baseSymbol; }
  void SetInputTexts(const std::vector<std::string>& texts) override;
  std::vector<std::string> GetInputTexts() const override { return m_inputs; }
  void SetBusy(BOOL busy) override { m_busy = busy; }
  BOOL IsBusy() const override { return m_busy; }
  void SetColors(COLORREF background, COLORREF text) override;

 protected:
  void OnPaint(CDC& dc) override;

 private:
  std::string m_baseSymbol;
  std::vector<std::string> m_inputs = std::vector<std::string>(3);
  BOOL m_busy = FALSE;
  COLORREF m_background = 0;
  COLORREF m_text = 0xFFFFFF;
};
