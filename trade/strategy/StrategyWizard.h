#pragma once
// The strategy wizard's sheet and what its pages share: the numbers the detailed wizard's pages pass on, the
// pictures they show, the suggested volatility view's mark, the radio groups, the quote notifications that
// refresh the template's symbols, and handing a proposal with legs to the template that opened the wizard.

#include <string>
#include <vector>

#include "platform/ui/PropertySheet.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Wnd.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyProposal.h"

class CRuleBase;

// What the detailed wizard's pages pass on to one another.
struct StrategyWizardData {
  int direction = kNoDirection;
  int caseId = kNoCase;
  double targetPrice = kMissingPrice;
  int days = kMissingDays;
  double rangeLow = kMissingPrice;
  double rangeHigh = kMissingPrice;
};

class C3VPropertySheet : public CPropertySheet {
 public:
  explicit C3VPropertySheet(CWnd* parent) : CPropertySheet(std::string(), parent) {}
  StrategyWizardData m_data;
};

// A picture of a resource strip in a window of its own, drawn centred in it (shrunk to fit); its text is kept for
// its tip and is not drawn.
class CStrategyPicture : public CWnd {
 public:
  BOOL Create(const CRect& rect, CWnd* parent, UINT id);
  void SetPicture(UINT bitmap, int index);
  UINT GetBitmap() const { return m_bitmap; }
  int GetIndex() const { return m_index; }

 protected:
  void OnPaint(CDC& dc) override;

 private:
  UINT m_bitmap = 0;
  int m_index = 0;
};

// The texts of the wizard's pages.
constexpr UINT IDS_WIZARD_FINISH_RESULT = 63564;
constexpr UINT IDS_WIZARD_FINISH_QUICK = 63565;
constexpr UINT IDS_WIZARD_EMPTY_BOX = 63566;
constexpr UINT IDS_WIZARD_INVERTED_RANGE = 63567;
constexpr UINT IDS_WIZARD_TARGET_ABOVE = 63568;
constexpr UINT IDS_WIZARD_TARGET_BELOW = 63663;
constexpr UINT IDS_WIZARD_LEG_COLUMN = 63660;
constexpr UINT IDS_WIZARD_QTY_COLUMN = 63661;
constexpr UINT IDS_WIZARD_VOL_LABEL = 63681;
constexpr UINT IDS_WIZARD_FIRST_VOL = 63682;  // 63682 and 63683, the two volatility views
constexpr UINT IDS_WIZARD_REFRESH = 63684;

// The detailed wizard's pages' size.
constexpr int kStrategyWizardPageWidth = 550;
constexpr int kStrategyWizardPageHeight = 330;

// The wizard's controls.
constexpr int IDC_WIZ_REFRESH = 1101;
constexpr int IDC_WIZ_PICTURE = 1151;
constexpr int IDC_WIZ_NAME_TEXT = 1152;
constexpr int IDC_WIZ_NAME = 1153;
constexpr int IDC_WIZ_LIST = 1225;
constexpr int IDC_WIZ_FIRST_RADIO = 1178;

class CStrategyWizardPage : public CPropertyPage {
 public:
  CRuleBase* GetRule() const { return m_rule; }
  CToolTipCtrl& GetTips() { return m_tips; }

 protected:
  CStrategyWizardPage(UINT templateId, CRuleBase* rule) : CPropertyPage(templateId), m_rule(rule) {}

  // The tips, made and switched on; FALSE fails the page.
  BOOL CreateTips();
  // The index of the first checked radio button of first..last; `none` when none is.
  int CheckedRadio(int first, int last, int none) const;
  // Checks `id` and unchecks the rest of first..last.
  void CheckRadio(int first, int last, int id);
  // The suggested volatility view's radio button of the pair at `first` gets the mark in its caption and a red
  // text; 0 or 1 when one is suggested, else the view stays unmarked.
  int MarkSuggestedVolView(int first);
  // Watches the trading model's quote notifications while the page's window lives.
  void WatchQuotes();
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // A proposal with legs replaces the template's pack; TRUE when it did.
  BOOL TakeProposal(const StrategyProposal& proposal);
  // A picture window in place of a control of the template.
  BOOL CreatePicture(CStrategyPicture& picture, int id, const CRect& rect);

  CRuleBase* m_rule;
  CToolTipCtrl m_tips;

 private:
  bool m_watching = false;
};

// The quote notification types that refresh the template's symbols.
bool RefreshesWizardQuotes(int notifyType);
