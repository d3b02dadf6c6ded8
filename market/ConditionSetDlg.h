#pragma once
// CConditionSetDlg: the condition bar of the quote pane's warrant layout, a child dialog that takes the underlying
// symbol and three conditions (base price, volatility in %, hold days) and, on submit, hands the pane the query
// "WarrantAnalyze:<symbol>,<price>,<volatility>,<days>" once each condition is a number in its range or "--".

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DlgControls.h"
#include "platform/ui/ResizeDialog.h"
#include "quote/WarrantAnalysisViews.h"

// The numeric edit box of the conditions: it takes digits and one "." after the first character (never a
// character it was told to refuse), and "-" only as the "--" that sets no condition.
class CUIEditBox : public CEdit {
 public:
  void SetExcludedChars(const std::string& characters) { m_excluded = characters; }
  // Whether the box may hold the text after a keystroke or a paste.
  static BOOL IsAcceptableText(const std::string& text, const std::string& excluded);

 protected:
  BOOL IsTextAcceptable(const std::string& text) const override { return IsAcceptableText(text, m_excluded); }

 private:
  std::string m_excluded;
};

class CConditionSetDlg : public CResizeDialog, public IWarrantConditionView {
  DECLARE_DYNCREATE(CConditionSetDlg, CResizeDialog)
  CConditionSetDlg();
  ~CConditionSetDlg() override;

  // Why a condition's text is refused.
  enum Reason { kValid = 0, kTooLong = 1, kEmpty = 2, kAboveMaximum = 3, kBelowMinimum = 4, kNotANumber = 5 };
  // One condition field: its control, its label's string, its limits as texts, the text that resets it and
  // whether it takes a decimal point.
  struct Field {
    int id;
    UINT label;
    const char* minimum;
    const char* maximum;
    const char* reset;
    bool decimals;
  };
  static const std::vector<Field>& Fields();
  // The field's text checked against its limits: kValid for "--" or a whole-text number in range, else a reason.
  static int ValidateNumber(const std::string& text, const std::string& maximum, const std::string& minimum,
                            bool decimals);
  // The query for the symbol and the three texts; without one, the error text (every refused field with its
  // range and length) and the control id of the first refused field (0 when the symbol is missing).
  struct Query {
    bool ok = false;
    std::string text;
    int focusId = 0;
  };
  static Query BuildQuery(const std::string& symbol, const std::vector<std::string>& texts);

  CWnd* GetViewWnd() override { return this; }
  BOOL CreateView(CWnd* parent) override;
  void SetBaseSymbol(const std::string& symbol) override;
  std::string GetBaseSymbolText() const override { return m_currentSymbol; }
  void SetInputTexts(const std::vector<std::string>& texts) override;
  std::vector<std::string> GetInputTexts() const override;
  void SetBusy(BOOL busy) override { m_busy = busy; }
  BOOL IsBusy() const override { return m_busy; }
  void SetColors(COLORREF background, COLORREF text) override;
  void Print(CDC* dc) override;

  // Fields 1 and 2 "--", field 3 "0".
  void ResetConditions();
  // Whether the list filled the fields with a real price and volatility (they are kept from then on).
  bool IsFilled() const { return m_filled; }
  // The submit button, Enter in a field or in the symbol box: the symbol typed is taken (resolved by the main
  // frame when it changed; another underlying resets the conditions), then the query is sent to the parent
  // (WM_WARRANT_ANALYZE), or the refusal told in a message box and nothing sent. FALSE then.
  BOOL Submit();
  CEdit* GetInput(int index) const;
  CEdit* GetSymbolEdit() const { return m_symbolEdit.get(); }
  CButton* GetApplyButton() const { return m_apply.get(); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Layout();
  void ApplyTextColours();
  BOOL SendQuery();

  std::string m_currentSymbol;
  std::unique_ptr<CEdit> m_symbolEdit;
  std::vector<std::unique_ptr<CUIEditBox>> m_edits;
  std::unique_ptr<CButton> m_apply;
  BOOL m_busy = FALSE;
  bool m_filled = false;
  COLORREF m_background = 0;
  COLORREF m_text = 0xFFFFFF;
};
