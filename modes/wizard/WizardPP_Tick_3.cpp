/*
 * Lets the user pick how a tick chart is drawn. ReadModeData copies the settings into members,
 * InitControls shows them, OnCommand updates the members from clicks, and WriteModeData hands them
 * back to the mode data. A typed percentage takes another way and reaches its member through
 * DoDataExchange. The symbol of the page's own copy decides whether the price difference box is
 * shown and whether the CDP box can be used, and OnSetActive checks the latter again because the
 * symbol may have changed.
 */
#include "modes/wizard/WizardPP_Tick_3.h"

#include <array>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/TickModeData.h"

namespace {

// The chart radios of Chart 1 to 6 and the Y-scale radios of YScale 1 to 5, each in number order.
constexpr std::array<int, 6> kChartRadios = {1178, 1179, 1180, 1190, 1191, 1192};
// A radio's place in the array, counted from 1, is the stored scale, so reordering the ids changes
// what is saved: 1183 stands for 3, the percentage radio for 4 and 1189 for 5.
constexpr std::array<int, 5> kScaleRadios = {1181, 1182, 1183, IDC_WIZARD_TICK_SCALE_PERCENT, 1189};
constexpr int kLabelPrice = 1185;
constexpr int kLabelChange = 1186;
constexpr int kColourOne = 1187;
constexpr int kColourUpDown = 1188;
// The chart and scale a stored value outside the radios stands for.
constexpr int kChartFallback = 3;
// Four is also the percentage scale itself, and WriteModeData and OnCommand use the constant in
// that sense, so changing the fallback would also change when the percentage is saved.
constexpr int kScaleFallback = 4;
// The labels, from the tick settings page's chart texts (36130 + n).
constexpr UINT kChartTexts = IDS_TICK2_TEXT_FIRST + 2;   // line, area, bar, dot, step, candle
// The scale texts of YScale 1 to 5: limits, high-low, symmetric, percent, auto.
constexpr std::array<UINT, 5> kScaleTexts = {IDS_TICK2_TEXT_FIRST + 9, IDS_TICK2_TEXT_FIRST + 10, IDS_TICK2_TEXT_FIRST + 11,
                                             IDS_TICK2_TEXT_FIRST + 13, IDS_TICK2_TEXT_FIRST + 12};
constexpr UINT kTextChart = IDS_TICK2_TEXT_FIRST + 1;
constexpr UINT kTextScale = IDS_TICK2_TEXT_FIRST + 8;
constexpr UINT kTextLabel = IDS_TICK2_TEXT_FIRST + 14;
constexpr UINT kTextLabelPrice = IDS_TICK2_TEXT_FIRST + 15;
constexpr UINT kTextLabelChange = IDS_TICK2_TEXT_FIRST + 16;
constexpr UINT kTextColour = IDS_TICK2_TEXT_FIRST + 17;
constexpr UINT kTextColourOne = IDS_TICK2_TEXT_FIRST + 18;
constexpr UINT kTextColourUpDown = IDS_TICK2_TEXT_FIRST + 19;
constexpr UINT kTextLineWidth = IDS_TICK2_TEXT_FIRST + 20;
constexpr UINT kTextBenchmark = IDS_TICK2_TEXT_FIRST + 27;
constexpr UINT kTextOpenReference = IDS_TICK2_TEXT_FIRST + 28;
constexpr UINT kTextAlertPrice = IDS_TICK2_TEXT_FIRST + 29;
constexpr UINT kTextHighLowPrice = IDS_TICK2_TEXT_FIRST + 30;
constexpr UINT kTextPriceDiff = IDS_TICK2_TEXT_FIRST + 31;
constexpr UINT kTextAverageLine = IDS_TICK2_TEXT_FIRST + 32;
constexpr const char* kTextCdp = "CDP";

// Turns the checked radio into its stored value, the index plus one: with 1180 checked among the
// chart radios, i is 2 and the result is 3. With none checked the result is 1.
template <size_t N>
int RadioValue(const CDialog* page, const std::array<int, N>& radios) {
  for (size_t i = 0; i < N; ++i)
    if (page->IsDlgButtonChecked(radios[i]) == BST_CHECKED) return static_cast<int>(i) + 1;
  return 1;
}

// Checks the radio of the value and unchecks the others. A value outside 1 to N shows the
// fallback: a scale of 0 or 6 gives shown = 4, the percentage radio. The caller's member is not
// changed by this, so it keeps the stored value until the user chooses.
template <size_t N>
void CheckValue(CDialog* page, const std::array<int, N>& radios, int value, int fallback) {
  const int shown = value >= 1 && value <= static_cast<int>(N) ? value : fallback;
  for (size_t i = 0; i < N; ++i) page->CheckDlgButton(radios[i], static_cast<int>(i) + 1 == shown ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

CWizardPP_Tick_3::CWizardPP_Tick_3() : CWizardStepPage(IDD_WIZARD_TICK_3, PM_TICK, TickWizardStepTexts(), 3, false) {}

void CWizardPP_Tick_3::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_TICK_STEP_CAPTION));
  tpl.Static(0, LoadString(kTextChart), CRect(8, 8, 90, 26));
  for (size_t i = 0; i < kChartRadios.size(); ++i)
    tpl.Button(kChartRadios[i], LoadString(kChartTexts + static_cast<UINT>(i)),
               CRect(8 + static_cast<int>(i % 3) * 130, 28 + static_cast<int>(i / 3) * 22, 134 + static_cast<int>(i % 3) * 130,
                     48 + static_cast<int>(i / 3) * 22),
               BS_AUTORADIOBUTTON);
  tpl.Static(0, LoadString(kTextScale), CRect(8, 78, 90, 96));
  // Three radios to a row leave the third cell of the second row free, at left 8 + 2 * 130 = 268
  // and top 120, where OnInitDialog puts the percentage box.
  for (size_t i = 0; i < kScaleRadios.size(); ++i)
    tpl.Button(kScaleRadios[i], LoadString(kScaleTexts[i]),
               CRect(8 + static_cast<int>(i % 3) * 130, 98 + static_cast<int>(i / 3) * 22, 134 + static_cast<int>(i % 3) * 130,
                     118 + static_cast<int>(i / 3) * 22),
               BS_AUTORADIOBUTTON);
  tpl.Static(0, LoadString(kTextLabel), CRect(8, 150, 90, 168));
  tpl.Button(kLabelPrice, LoadString(kTextLabelPrice), CRect(94, 148, 200, 168), BS_AUTORADIOBUTTON);
  tpl.Button(kLabelChange, LoadString(kTextLabelChange), CRect(204, 148, 330, 168), BS_AUTORADIOBUTTON);
  tpl.Static(0, LoadString(kTextColour), CRect(8, 174, 90, 192));
  tpl.Button(kColourOne, LoadString(kTextColourOne), CRect(94, 172, 200, 192), BS_AUTORADIOBUTTON);
  tpl.Button(kColourUpDown, LoadString(kTextColourUpDown), CRect(204, 172, 330, 192), BS_AUTORADIOBUTTON);
  tpl.Static(0, LoadString(kTextLineWidth), CRect(8, 200, 90, 218));
  tpl.CheckBox(IDC_WIZARD_TICK_BENCHMARK, LoadString(kTextBenchmark), CRect(8, 228, 134, 248));
  tpl.CheckBox(IDC_WIZARD_TICK_MO_PRICE, LoadString(kTextOpenReference), CRect(138, 228, 264, 248));
  tpl.CheckBox(IDC_WIZARD_TICK_ALERT_PRICE, LoadString(kTextAlertPrice), CRect(268, 228, 400, 248));
  tpl.CheckBox(IDC_WIZARD_TICK_MAX_MIN_PRICE, LoadString(kTextHighLowPrice), CRect(8, 252, 134, 272));
  tpl.CheckBox(IDC_WIZARD_TICK_CDP, kTextCdp, CRect(138, 252, 264, 272));
  tpl.CheckBox(IDC_WIZARD_TICK_AVG_LINE, LoadString(kTextAverageLine), CRect(268, 252, 400, 272));
  tpl.CheckBox(IDC_WIZARD_TICK_PRICE_DIFF, LoadString(kTextPriceDiff), CRect(8, 276, 200, 296));
}

BOOL CWizardPP_Tick_3::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // Both boxes must exist before InitControls runs, because it moves the percentage into this one
  // and fills the widths of the other.
  m_percentBox.Create(WS_CHILD | WS_VISIBLE, CRect(268, 120, 330, 142), this, IDC_WIZARD_TICK_PERCENT);
  m_percentBox.SetRange(kTickPercentMin, kTickPercentMax);
  m_lineWidthBox.Create(CRect(94, 198, 170, 222), this, IDC_WIZARD_TICK_LINE_WIDTH);
  if (CWnd* separator = GetDlgItem(IDC_WIZARD_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  InitControls();
  return TRUE;
}

void CWizardPP_Tick_3::ReadModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  m_chart = tick->GetChart();
  m_yScale = tick->GetYScale();
  m_percent = tick->GetPercent();
  m_yLabel = tick->GetYLabel();
  m_lineColor = tick->GetLineColor();
  m_lineWidth = tick->GetLineWidth();
  m_showBenchmark = tick->GetShowBenchmark() & 0xFF;
  m_showMOPrice = tick->GetShowMOPrice();
  m_showAlertPrice = tick->GetShowAlertPrice();
  m_showMaxMinPrice = tick->GetShowMaxMinPrice();
  m_showCDP = tick->GetShowCDP();
  m_showAvgLine = tick->GetShowAvgLine();
  m_showPriceDiff = tick->GetShowPriceDiff();
}

void CWizardPP_Tick_3::WriteModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  tick->SetChart(m_chart);
  tick->SetYScale(m_yScale);
  // The percentage is saved with its own scale only. Under another scale the number already in the
  // mode data stays as it was, whatever the box holds.
  if (m_yScale == kScaleFallback) tick->SetPercent(m_percent);
  tick->SetYLabel(m_yLabel);
  tick->SetLineColor(m_lineColor);
  tick->SetShowBenchmark(m_showBenchmark != 0);
  tick->SetShowMOPrice(m_showMOPrice);
  tick->SetShowAlertPrice(m_showAlertPrice);
  tick->SetShowMaxMinPrice(m_showMaxMinPrice);
  tick->SetShowCDP(m_showCDP);
  tick->SetShowAvgLine(m_showAvgLine);
  tick->SetShowPriceDiff(m_showPriceDiff);
  tick->SetLineWidth(m_lineWidth);
}

// Finds the type through the quote store. The result is 0 when there is no copy or no symbol, and
// -1 when the store has no record of the symbol. In both cases subType is left untouched, so the
// caller must set it beforehand; it may be null when the sub type is not wanted.
int CWizardPP_Tick_3::CopySymbolType(int* subType) const {
  std::string symbol;
  CModeData* copy = GetOwnCopy();
  if (copy == nullptr || !copy->GetSymbolID(symbol) || symbol.empty()) return 0;
  const auto record = CQuoteStore::Find(symbol);
  if (!record.has_value()) return -1;
  if (subType != nullptr) *subType = record->attr.GetSubType();
  return record->attr.GetSymbolType();
}

void CWizardPP_Tick_3::InitControls() {
  CheckValue(this, kChartRadios, m_chart, kChartFallback);
  CheckValue(this, kScaleRadios, m_yScale, kScaleFallback);
  UpdateData(FALSE);
  // In both pairs 1 checks the first radio and any other value the second, so the members' initial
  // 0 shows the second one.
  CheckRadioIn({kLabelPrice, kLabelChange}, m_yLabel == 1 ? kLabelPrice : kLabelChange);
  CheckRadioIn({kColourOne, kColourUpDown}, m_lineColor == 1 ? kColourOne : kColourUpDown);
  SetCheck(IDC_WIZARD_TICK_BENCHMARK, m_showBenchmark != 0);
  SetCheck(IDC_WIZARD_TICK_MO_PRICE, m_showMOPrice != 0);
  // The alert price is no choice of the wizard: a shown step writes it off.
  m_showAlertPrice = 0;
  SetCheck(IDC_WIZARD_TICK_ALERT_PRICE, FALSE);
  Enable(IDC_WIZARD_TICK_ALERT_PRICE, FALSE);
  if (CWnd* alert = GetDlgItem(IDC_WIZARD_TICK_ALERT_PRICE)) alert->ShowWindow(SW_HIDE);
  m_lineWidthBox.InitWidths();
  m_lineWidthBox.SelectWidth(m_lineWidth);
  m_lineWidthBox.FitFieldToText();
  CWizardStepPage::InitControls();
  SetCheck(IDC_WIZARD_TICK_MAX_MIN_PRICE, m_showMaxMinPrice != 0);
  SetCheck(IDC_WIZARD_TICK_CDP, m_showCDP != 0);
  SetCheck(IDC_WIZARD_TICK_AVG_LINE, m_showAvgLine != 0);
  // The price difference is a line of the spreads only (type 6 but sub type 1).
  int subType = 0;
  const int type = CopySymbolType(&subType);
  // With type 0 there is no symbol to judge by, and the box's visibility is left alone. A symbol
  // missing from the store gives -1, which is neither 0 nor the spread type, so the box is hidden.
  if (type != 0) {
    if (CWnd* diff = GetDlgItem(IDC_WIZARD_TICK_PRICE_DIFF))
      diff->ShowWindow(type == kTickPriceDiffType && subType != kTickPriceDiffNoSubType ? SW_SHOW : SW_HIDE);
  }
  SetCheck(IDC_WIZARD_TICK_PRICE_DIFF, m_showPriceDiff != 0);
}

// Fits the CDP box to the symbol when the step is entered. It is enabled first because an earlier
// visit may have disabled it. Clearing m_showCDP makes WriteModeData save the line as off; after a
// return to a symbol that has the line, the box is enabled but stays unchecked, since the earlier
// choice is not kept.
BOOL CWizardPP_Tick_3::OnSetActive() {
  // Step 1 may have chosen another symbol since: a symbol of type 26 or 27 has no CDP line.
  Enable(IDC_WIZARD_TICK_CDP, TRUE);
  Enable(IDC_WIZARD_TICK_AVG_LINE, TRUE);
  const int type = CopySymbolType(nullptr);
  if (type == kTickNoCdpTypeA || type == kTickNoCdpTypeB) {
    m_showCDP = 0;
    SetCheck(IDC_WIZARD_TICK_CDP, FALSE);
    Enable(IDC_WIZARD_TICK_CDP, FALSE);
  }
  return CWizardStepPage::OnSetActive();
}

void CWizardPP_Tick_3::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_WIZARD_TICK_PERCENT, m_percentBox, kTickPercentMin, kTickPercentMax, 0, m_percent);
  // The range is checked only while the percentage scale is chosen, so a number out of range does
  // not hold up a page that uses another scale.
  if (IsChecked(IDC_WIZARD_TICK_SCALE_PERCENT))
    DDV_MinMaxSpinBox(dx, IDC_WIZARD_TICK_PERCENT, m_percentBox, kTickPercentMin, kTickPercentMax, 0, m_percent);
}

BOOL CWizardPP_Tick_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_WIZARD_TICK_PERCENT && code == EN_SETFOCUS) {
    // Entering the percentage chooses the percentage scale.
    CheckValue(this, kScaleRadios, kScaleFallback, kScaleFallback);
    m_yScale = kScaleFallback;
    return TRUE;
  }
  if (id == IDC_WIZARD_TICK_LINE_WIDTH && code == CBN_SELCHANGE) {
    if (const int width = m_lineWidthBox.GetSelWidth(); width != 0) m_lineWidth = width;
    return TRUE;
  }
  // An auto radio button has already changed when its click is reported, so the code below reads
  // the new value back from the controls.
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  for (int radio : kChartRadios)
    if (id == radio) m_chart = RadioValue(this, kChartRadios);
  for (int radio : kScaleRadios)
    if (id == radio) m_yScale = RadioValue(this, kScaleRadios);
  if (id == kLabelPrice || id == kLabelChange) m_yLabel = IsChecked(kLabelPrice) || !IsChecked(kLabelChange) ? 1 : 2;
  if (id == kColourOne || id == kColourUpDown) m_lineColor = IsChecked(kColourOne) || !IsChecked(kColourUpDown) ? 1 : 2;
  // Ties a box's id to the member that holds its state. A new box needs an entry here as well as
  // its lines in ReadModeData, WriteModeData and InitControls.
  const struct {
    int box;
    int* value;
  } boxes[] = {{IDC_WIZARD_TICK_BENCHMARK, &m_showBenchmark}, {IDC_WIZARD_TICK_MO_PRICE, &m_showMOPrice},
               {IDC_WIZARD_TICK_ALERT_PRICE, &m_showAlertPrice}, {IDC_WIZARD_TICK_MAX_MIN_PRICE, &m_showMaxMinPrice},
               {IDC_WIZARD_TICK_CDP, &m_showCDP}, {IDC_WIZARD_TICK_AVG_LINE, &m_showAvgLine},
               {IDC_WIZARD_TICK_PRICE_DIFF, &m_showPriceDiff}};
  for (const auto& entry : boxes)
    if (id == entry.box) *entry.value = IsChecked(entry.box);
  return TRUE;
}
