#pragma once
// CConditionSetDlg: the condition panel of the quote pane's warrant layout, a modeless child that shows the base
// symbol and edits the three inputs (base price, volatility in %, hold days); its apply button hands them to the
// pane as an analysis request, once each is a number or "--".

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Wnd.h"
#include "quote/WarrantAnalysisViews.h"

class CButton;
class CEdit;

class CConditionSetDlg : public CWnd, public IWarrantConditionView {
  DECLARE_DYNCREATE(CConditionSetDlg, CWnd)
  CConditionSetDlg();
  ~CConditionSetDlg() override;

  CWnd* GetViewWnd() override { return this; }
  BOOL CreateView(CWnd* parent) override;
  void SetBaseSymbol(const std::string& symbol) override;
  std::string GetBaseSymbolText() const override { return m_baseSymbol; }
  void SetInputTexts(const std::vector<std::string>& texts) override;
  // What the three inputs hold now.
  std::vector<std::string> GetInputTexts() const override;
  void SetBusy(BOOL busy) override { m_busy = busy; }
  BOOL IsBusy() const override { return m_busy; }
  void SetColors(COLORREF background, COLORREF text) override;
  // The apply button: the request "WarrantAnalyze:<base>,<price>,<volatility>,<days>" sent to the parent
  // (WM_WARRANT_ANALYZE); an input that is neither a number nor "--" is told and nothing is sent. FALSE then.
  BOOL Apply();
  CEdit* GetInput(int index) const;
  CButton* GetApplyButton() const { return m_apply.get(); }
  // Whether the text is an input the request may carry.
  static BOOL IsInputText(const std::string& text);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::string m_baseSymbol;
  std::vector<std::string> m_inputs = std::vector<std::string>(3);
  std::vector<std::unique_ptr<CEdit>> m_edits;
  std::unique_ptr<CButton> m_apply;
  BOOL m_busy = FALSE;
  COLORREF m_background = 0;
  COLORREF m_text = 0xFFFFFF;
};
