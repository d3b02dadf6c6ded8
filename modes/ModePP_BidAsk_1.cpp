/*
 * Edits the bid/ask pane's settings through two routes. Clicks on the market, chart type, visible
 * parts, rotation and frequency reach the sheet's data at once, while columns, data mode, limit
 * choice, data type, line width and rotation period wait in members or controls until SaveData.
 * LoadData fills controls and members from the data, OnCommand keeps them in step, and SaveData
 * refuses unusable combinations before it writes the waiting values. EnableParts greys out the
 * controls of a part that is switched off.
 */
#include "modes/ModePP_BidAsk_1.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/BidAskGroupEntries.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_BidAsk.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/bidask/BidAskConstants.h"
#include "tick/bidask/BidAskModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_BIDASK_TEXT_FIRST.
enum BidAskTextId : UINT {
  kTextBAPage1 = 0,
  kTextBAMarket,
  kTextBAChart,
  kTextBATable,
  kTextBATabs,
  kTextBAType,
  kTextBALineWidth,
  kTextBARotate,
  kTextBASeconds,
  kTextBAFreq,
  kTextBAFreq5,
  kTextBAFreq1,
  kTextBAFreqTick,
  kTextBADataMode1,
  kTextBADataMode0,
  kTextBALimitOn,
  kTextBALimitOff,
  kTextBADataTypeOff,
  kTextBADataTypeOn,
  // Stays last, because BuildPage adds the box number to it to reach the texts that follow; a new
  // text placed after it would collide with those.
  kTextBADataTypeDigit1,  // four texts
};

std::string BidAskText(UINT text) { return LoadString(IDS_MODE_BIDASK_TEXT_FIRST + text); }

constexpr std::initializer_list<int> kFreqRadios = {IDC_BA1_FREQ_5, IDC_BA1_FREQ_1, IDC_BA1_FREQ_TICK};
constexpr std::initializer_list<int> kDataModeRadios = {IDC_BA1_DATA_MODE_1, IDC_BA1_DATA_MODE_0};
constexpr std::initializer_list<int> kLimitRadios = {IDC_BA1_LIMIT_ON, IDC_BA1_LIMIT_OFF};
constexpr std::initializer_list<int> kDataTypeRadios = {IDC_BA1_DATA_TYPE_OFF, IDC_BA1_DATA_TYPE_ON};

// These two controls are not in the template. Their rectangles fill the gaps BuildPage leaves,
// before the seconds label and after the line-width label, so they must move together with those
// labels.
const CRect kBA1CycleRect(340, 98, 400, 122);
const CRect kBA1LineWidthRect(340, 70, 440, 94);

}  // namespace

CModePP_BidAsk_1::CModePP_BidAsk_1() : CModePropertyPage(IDD_MODE_BIDASK_1) {}

// Null when the page is not inside a CModePS_BidAsk sheet; callers test for it before touching any
// setting.
CBidAskModeData* CModePP_BidAsk_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_BidAsk*>(GetSheet());
  return sheet != nullptr ? sheet->GetBidAskData() : nullptr;
}

void CModePP_BidAsk_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(BidAskText(kTextBAPage1)).Size(470, 420);
  tpl.Static(0, BidAskText(kTextBAMarket), CRect(12, 14, 80, 34));
  tpl.ComboBox(IDC_BA1_GROUP, CRect(82, 10, 300, 34));
  tpl.CheckBox(IDC_BA1_SHOW_CHART, BidAskText(kTextBAChart), CRect(12, 44, 120, 66));
  tpl.CheckBox(IDC_BA1_SHOW_TAB, BidAskText(kTextBATabs), CRect(126, 44, 250, 66));
  tpl.Static(0, BidAskText(kTextBAType), CRect(30, 74, 90, 94));
  tpl.ComboBox(IDC_BA1_TYPE, CRect(92, 70, 250, 94));
  tpl.Static(0, BidAskText(kTextBALineWidth), CRect(260, 74, 338, 94));
  tpl.CheckBox(IDC_BA1_ROTATE, BidAskText(kTextBARotate), CRect(30, 100, 330, 122));
  tpl.Static(0, BidAskText(kTextBASeconds), CRect(406, 102, 450, 122));
  tpl.Static(IDC_BA1_SEPARATOR_1, std::string(), CRect(12, 130, 458, 134));
  tpl.Static(0, BidAskText(kTextBAFreq), CRect(12, 146, 80, 166));
  tpl.Button(IDC_BA1_FREQ_5, BidAskText(kTextBAFreq5), CRect(82, 144, 200, 166), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_BA1_FREQ_1, BidAskText(kTextBAFreq1), CRect(206, 144, 324, 166), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_BA1_FREQ_TICK, BidAskText(kTextBAFreqTick), CRect(330, 144, 458, 166), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_BA1_SEPARATOR_2, std::string(), CRect(12, 174, 458, 178));
  tpl.CheckBox(IDC_BA1_SHOW_TABLE, BidAskText(kTextBATable), CRect(12, 186, 120, 208));
  tpl.Button(IDC_BA1_DATA_MODE_1, BidAskText(kTextBADataMode1), CRect(126, 186, 280, 208), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_BA1_DATA_MODE_0, BidAskText(kTextBADataMode0), CRect(286, 186, 458, 208), BS_AUTORADIOBUTTON);
  for (int i = 0; i < kBidAskColumnBoxes; ++i) {
    // Four boxes to a row: box 5 gets x = 30 + 1 * 108 = 138 and y = 216 + 1 * 26 = 242. The title
    // lookup counts columns from 1, the control ids from 0.
    const int x = 30 + (i % 4) * 108;
    const int y = 216 + (i / 4) * 26;
    tpl.CheckBox(IDC_BA1_COLUMN_FIRST + i, LoadString(static_cast<UINT>(bidask::ColumnTitleId(i + 1))),
                 CRect(x, y, x + 104, y + 22));
  }
  tpl.Button(IDC_BA1_LIMIT_ON, BidAskText(kTextBALimitOn), CRect(12, 300, 230, 322), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_BA1_LIMIT_OFF, BidAskText(kTextBALimitOff), CRect(236, 300, 458, 322), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_BA1_DATA_TYPE_OFF, BidAskText(kTextBADataTypeOff), CRect(12, 330, 230, 352), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_BA1_DATA_TYPE_ON, BidAskText(kTextBADataTypeOn), CRect(236, 330, 458, 352), BS_AUTORADIOBUTTON);
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i) {
    // These boxes share one row, so box 3 runs from x = 354 to 458, level with the right edge of
    // the controls above.
    const int x = 30 + i * 108;
    tpl.CheckBox(IDC_BA1_DATA_TYPE_FIRST + i, BidAskText(kTextBADataTypeDigit1 + static_cast<UINT>(i)),
                 CRect(x, 360, x + 104, 382));
  }
}

BOOL CModePP_BidAsk_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // The spin box and the width box must exist before LoadData, which sets their range, entries and
  // values.
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, kBA1CycleRect, this, IDC_BA1_CYCLE);
  m_lineWidth.Create(kBA1LineWidthRect, this, IDC_BA1_LINE_WIDTH);
  // The separator statics serve only as placeholders: they are hidden here, and OnPaint draws the
  // lines by their ids.
  for (int id : {IDC_BA1_SEPARATOR_1, IDC_BA1_SEPARATOR_2})
    if (CWnd* separator = GetDlgItem(id)) separator->ShowWindow(SW_HIDE);
  LoadData();
  return TRUE;
}

void CModePP_BidAsk_1::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_BA1_SEPARATOR_1, kBidAskSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_BA1_SEPARATOR_2, kBidAskSeparatorMargin);
}

void CModePP_BidAsk_1::FillGroups() {
  CBidAskModeData* data = Data();
  if (data == nullptr) return;
  // The symbols are kept in the order of the box's entries, so OnCommand can turn a selected
  // position straight into a symbol. Refilling the box without replacing this vector would make it
  // pick the wrong one.
  m_entrySymbols = FillBidAskGroupEntries(GetDlgItemAs<CComboBox>(IDC_BA1_GROUP), data->GetSymbolID());
}

// Filling runs from the data outwards and ends with EnableParts, which reads the check boxes and
// so needs them set first. Without data the page is left as it is.
void CModePP_BidAsk_1::LoadData() {
  CBidAskModeData* data = Data();
  if (data == nullptr) return;
  FillGroups();
  SetCheck(IDC_BA1_SHOW_CHART, data->GetShowChart() != 0);
  if (auto* types = GetDlgItemAs<CComboBox>(IDC_BA1_TYPE)) {
    types->ResetContent();
    for (int t = bidask::kFirstType; t <= bidask::kLastType; ++t)
      types->AddString(LoadString(static_cast<UINT>(bidask::kStrChartTypeFirst + t - 1)));
    // Types count from 1 and entries from 0: type 3 selects entry 2, and OnCommand adds the 1 back
    // when the user chooses.
    types->SetCurSel(data->GetType() - 1);
  }
  SetCheck(IDC_BA1_SHOW_TAB, data->GetShowTab() != 0);
  SetCheck(IDC_BA1_SHOW_TABLE, data->GetShowTable() != 0);
  const int freq = data->GetFreq();
  // A stored frequency other than the one-minute and the per-tick shows as five minutes and stays as it is
  // until a frequency is clicked.
  CheckRadioIn(kFreqRadios, freq == bidask::kFreqOneMinute   ? IDC_BA1_FREQ_1
                            : freq == bidask::kFreqEveryTick ? IDC_BA1_FREQ_TICK
                                                             : IDC_BA1_FREQ_5);
  SetCheck(IDC_BA1_ROTATE, data->GetRotate() != 0);
  m_cycleTime = data->GetCycleTime();
  m_spinCycle.SetRange(kBidAskCycleMin, kBidAskCycleMax);
  m_spinCycle.SetDecimals(0);
  m_spinCycle.SetPos(m_cycleTime);
  m_lineWidth.InitWidths();
  m_lineWidth.SelectWidth(data->GetLineWidth());
  // The count restarts at zero so that a second load does not add to the first. Each state is
  // reduced to 0 or 1, which lets the sum serve as the number of ticked columns.
  m_checkedColumns = 0;
  for (int i = 0; i < kBidAskColumnBoxes; ++i) {
    m_columns[static_cast<size_t>(i)] = data->IsColShown(i) != 0 ? 1 : 0;
    m_checkedColumns += m_columns[static_cast<size_t>(i)];
    SetCheck(IDC_BA1_COLUMN_FIRST + i, m_columns[static_cast<size_t>(i)] != 0);
  }
  m_dataMode = data->GetDataMode();
  CheckRadioIn(kDataModeRadios, m_dataMode != 0 ? IDC_BA1_DATA_MODE_1 : IDC_BA1_DATA_MODE_0);
  // The number is taken as stored and is not rebuilt from the boxes. The boxes show their states
  // even when it is 0, but are then disabled.
  m_dataType = data->GetDataType();
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i) {
    m_dataTypeStates[static_cast<size_t>(i)] = data->GetBidAskSet(i) != 0 ? 1 : 0;
    SetCheck(IDC_BA1_DATA_TYPE_FIRST + i, m_dataTypeStates[static_cast<size_t>(i)] != 0);
    Enable(IDC_BA1_DATA_TYPE_FIRST + i, m_dataType != 0);
  }
  CheckRadioIn(kDataTypeRadios, m_dataType != 0 ? IDC_BA1_DATA_TYPE_ON : IDC_BA1_DATA_TYPE_OFF);
  m_upDownLimit = data->GetUpDownLimit();
  CheckRadioIn(kLimitRadios, m_upDownLimit != 0 ? IDC_BA1_LIMIT_ON : IDC_BA1_LIMIT_OFF);
  EnableParts();
}

// Reads the check boxes, not the data, so it suits both loading and clicking. The frequency, limit
// and data-type controls are left alone, since neither part's box governs them here.
void CModePP_BidAsk_1::EnableParts() {
  const BOOL chart = IsChecked(IDC_BA1_SHOW_CHART);
  const BOOL table = IsChecked(IDC_BA1_SHOW_TABLE);
  for (int id : {IDC_BA1_TYPE, IDC_BA1_SHOW_TAB, IDC_BA1_LINE_WIDTH, IDC_BA1_ROTATE}) Enable(id, chart);
  // The period needs both the chart and its rotation; with the chart hidden it stays disabled even
  // if rotation is ticked.
  m_spinCycle.EnableWindow(chart && IsChecked(IDC_BA1_ROTATE));
  Enable(IDC_BA1_DATA_MODE_1, table);
  Enable(IDC_BA1_DATA_MODE_0, table);
  for (int i = 0; i < kBidAskColumnBoxes; ++i) Enable(IDC_BA1_COLUMN_FIRST + i, table);
}

// Derives the number from all the box states together, so it must run after the clicked box's
// state has been stored. A result of 0 while the data-type radio is on makes SaveData refuse.
void CModePP_BidAsk_1::RebuildDataType() { m_dataType = BidAskDataTypeOf(m_dataTypeStates); }

// Combo box changes are handled first, then button clicks; whatever is not recognised goes to the
// base page. Without data everything goes there, so the cases below can use the pointer freely.
BOOL CModePP_BidAsk_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CBidAskModeData* data = Data();
  if (data == nullptr) return CModePropertyPage::OnCommand(wParam, lParam);
  if (code == CBN_SELCHANGE && id == IDC_BA1_TYPE) {
    if (auto* types = GetDlgItemAs<CComboBox>(IDC_BA1_TYPE); types != nullptr && types->GetCurSel() >= 0)
      data->SetType(types->GetCurSel() + 1);
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_BA1_GROUP) {
    auto* groups = GetDlgItemAs<CComboBox>(IDC_BA1_GROUP);
    const int entry = groups != nullptr ? groups->GetCurSel() : -1;
    // Guards against no selection and against an entry without a symbol in the vector, in which
    // case the stored symbol stays.
    if (entry >= 0 && entry < static_cast<int>(m_entrySymbols.size()))
      data->SetSymbolID(m_entrySymbols[static_cast<size_t>(entry)]);
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  if (id >= IDC_BA1_COLUMN_FIRST && id < IDC_BA1_COLUMN_FIRST + kBidAskColumnBoxes) {
    const int checked = IsChecked(id) ? 1 : 0;
    int& state = m_columns[static_cast<size_t>(id - IDC_BA1_COLUMN_FIRST)];
    // Adds the difference from the remembered state: ticking gives 1 - 0, clearing gives 0 - 1,
    // and a repeated notice without a change gives 0. The state must therefore be updated after
    // the count, not before.
    m_checkedColumns += checked - state;
    state = checked;
    return TRUE;
  }
  if (id >= IDC_BA1_DATA_TYPE_FIRST && id < IDC_BA1_DATA_TYPE_FIRST + kBidAskDataTypeBoxes) {
    m_dataTypeStates[static_cast<size_t>(id - IDC_BA1_DATA_TYPE_FIRST)] = IsChecked(id) ? 1 : 0;
    RebuildDataType();
    return TRUE;
  }
  switch (id) {
    case IDC_BA1_SHOW_CHART:
    case IDC_BA1_SHOW_TABLE:
      // Both parts are written whichever was clicked. Switching both off is accepted at this point
      // and refused only by SaveData, so the user can clear one before ticking the other.
      data->SetShowChart(IsChecked(IDC_BA1_SHOW_CHART) ? 1 : 0);
      data->SetShowTable(IsChecked(IDC_BA1_SHOW_TABLE) ? 1 : 0);
      EnableParts();
      return TRUE;
    case IDC_BA1_SHOW_TAB:
      data->SetShowTab(IsChecked(IDC_BA1_SHOW_TAB) ? 1 : 0);
      return TRUE;
    case IDC_BA1_ROTATE:
      // Stored at once because DoDataExchange and SaveData read rotation from the data, not from
      // the box.
      data->SetRotate(IsChecked(IDC_BA1_ROTATE) ? 1 : 0);
      m_spinCycle.EnableWindow(IsChecked(IDC_BA1_ROTATE));
      return TRUE;
    case IDC_BA1_FREQ_5:
    case IDC_BA1_FREQ_1:
    case IDC_BA1_FREQ_TICK:
      CheckRadioIn(kFreqRadios, id);
      data->SetFreq(id == IDC_BA1_FREQ_TICK ? bidask::kFreqEveryTick
                    : id == IDC_BA1_FREQ_1  ? bidask::kFreqOneMinute
                                            : bidask::kFreqFiveMinutes);
      return TRUE;
    case IDC_BA1_DATA_MODE_1:
    case IDC_BA1_DATA_MODE_0:
      CheckRadioIn(kDataModeRadios, id);
      // Kept in the member only; the data receives it in SaveData, as with the limit choice below.
      m_dataMode = id == IDC_BA1_DATA_MODE_1 ? 1 : 0;
      return TRUE;
    case IDC_BA1_LIMIT_ON:
    case IDC_BA1_LIMIT_OFF:
      CheckRadioIn(kLimitRadios, id);
      m_upDownLimit = id == IDC_BA1_LIMIT_ON ? 1 : 0;
      return TRUE;
    case IDC_BA1_DATA_TYPE_OFF:
    case IDC_BA1_DATA_TYPE_ON:
      CheckRadioIn(kDataTypeRadios, id);
      for (int i = 0; i < kBidAskDataTypeBoxes; ++i) Enable(IDC_BA1_DATA_TYPE_FIRST + i, id == IDC_BA1_DATA_TYPE_ON);
      // Switching off clears the number but not the box states. Switching on again rebuilds the
      // same number from the ticks still shown.
      if (id == IDC_BA1_DATA_TYPE_OFF) m_dataType = 0;
      else RebuildDataType();
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

// The extra range check applies only while rotation is on, so a period that is not in use does not
// meet it. The page must keep the stored rotation flag current for this to follow the box.
void CModePP_BidAsk_1::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_BA1_CYCLE, m_spinCycle, kBidAskCycleMin, kBidAskCycleMax, 0, m_cycleTime);
  CBidAskModeData* data = Data();
  if (data != nullptr && data->GetRotate() != 0)
    DDV_MinMaxSpinBox(dx, IDC_BA1_CYCLE, m_spinCycle, kBidAskCycleMin, kBidAskCycleMax, 0, m_cycleTime);
}

BOOL CModePP_BidAsk_1::SaveData() {
  CBidAskModeData* data = Data();
  if (data == nullptr) return FALSE;
  // The three refusals are tested in order and only the first is reported. They come before the
  // writes below, so a refused save stores none of the waiting values, though settings written on
  // click are already in the data.
  UINT refusal = 0;
  if (!IsChecked(IDC_BA1_SHOW_CHART) && !IsChecked(IDC_BA1_SHOW_TABLE)) refusal = IDS_BIDASK_NO_PART;
  else if (IsChecked(IDC_BA1_DATA_TYPE_ON) && m_dataType == 0) refusal = IDS_BIDASK_NO_DATA_TYPE;
  else if (m_checkedColumns <= 0) refusal = IDS_MODE_NO_COLUMN;
  if (refusal != 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(refusal), MB_OK);
    return FALSE;
  }
  // A period the range check refused (its message was shown) keeps the page open.
  if (!UpdateData(TRUE)) return FALSE;
  // With rotation off the period stored earlier is kept, whatever the spin box shows.
  if (data->GetRotate() != 0) data->SetCycleTime(m_cycleTime);
  // A width of zero or less is not written, so the stored line width stays.
  if (m_lineWidth.GetSelWidth() > 0) data->SetLineWidth(m_lineWidth.GetSelWidth());
  for (int i = 0; i < kBidAskColumnBoxes; ++i) data->SetColShown(i, m_columns[static_cast<size_t>(i)]);
  data->SetDataMode(m_dataMode);
  data->SetUpDownLimit(m_upDownLimit);
  data->SetDataType(m_dataType);
  // The box states are saved even when the data type is 0, so the ticks are there again on the
  // next load.
  for (int i = 0; i < kBidAskDataTypeBoxes; ++i) data->SetBidAskSet(i, m_dataTypeStates[static_cast<size_t>(i)]);
  return TRUE;
}
