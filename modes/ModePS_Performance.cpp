#include "modes/ModePS_Performance.h"

#include <algorithm>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/ui/SelectDateDlg.h"
#include "market/MarketConstants.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeSheetCopy.h"
#include "modes/ModeSymbolEdit.h"
#include "modes/PerformanceDates.h"
#include "modes/wizard/WizardListName.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/compare/EffectModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_PERF_TEXT_FIRST.
enum PerfTextId : UINT {
  kTextPerfPage = 0,
  kTextPerfSymbol,
  kTextPerfOthers,
  kTextPerfList,
  kTextPerfChoose,
  kTextPerfLock,
  kTextPerfUnlock,
  kTextPerfShowId,
  kTextPerfRotate,
  kTextPerfFreq,
  kTextPerfRecent,
  kTextPerfFromDate,
  kTextPerfBetween,
  kTextPerfGrid,
  kTextPerfTitle,
  kTextPerfHidePrice,
  kTextPerfSize,
  kTextPerfTextFace,
  kTextPerfDigitFace,
  kTextPerfLineWidth,
};

std::string PerfText(PerfTextId text) { return LoadString(IDS_MODE_PERF_TEXT_FIRST + text); }

constexpr int kIconIds[CModePP_Performance_1::kIconButtons] = {IDC_PERF_SEARCH, 1103, 1104, 1105, 1106, 1107, 1108,
                                                                IDC_PERF_HIST_PICK, IDC_PERF_START_PICK,
                                                                IDC_PERF_END_PICK};
constexpr int kRangeRadios[] = {IDC_PERF_RANGE_RELATIVE, IDC_PERF_RANGE_HIST, IDC_PERF_RANGE_START_END};

CRect IconRect(int id) {
  if (id == IDC_PERF_SEARCH) return CRect(250, 12, 274, 34);
  if (id >= IDC_PERF_OTHER_SEARCH_FIRST && id < IDC_PERF_OTHER_SEARCH_FIRST + CModePP_Performance_1::kOthers) {
    const int i = id - IDC_PERF_OTHER_SEARCH_FIRST;
    return CRect(176 + (i % 2) * 190, 44 + (i / 2) * 28, 200 + (i % 2) * 190, 66 + (i / 2) * 28);
  }
  const int row = id == IDC_PERF_HIST_PICK ? 0 : 1;
  const int x = id == IDC_PERF_END_PICK ? 420 : 250;
  return CRect(x, 262 + row * 28, x + 24, 284 + row * 28);
}

}  // namespace

CModePP_Performance_1::CModePP_Performance_1() : CModePropertyPage(IDD_MODE_PERF_1), m_others(kOthers) {
  m_mainEdit.editId = IDC_PERF_SYMBOL;
  for (int i = 0; i < kOthers; ++i) m_otherEdits.emplace_back(IDC_PERF_OTHER_FIRST + i);
}

CEffectModeData* CModePP_Performance_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_Performance*>(GetSheet());
  return sheet != nullptr ? sheet->GetEffectData() : nullptr;
}

void CModePP_Performance_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(PerfText(kTextPerfPage)).Size(470, 470);
  tpl.Static(0, PerfText(kTextPerfSymbol), CRect(12, 14, 80, 34));
  tpl.Edit(IDC_PERF_SYMBOL, CRect(84, 12, 246, 34), ES_AUTOHSCROLL);
  tpl.Static(0, PerfText(kTextPerfOthers), CRect(12, 46, 80, 66));
  for (int i = 0; i < kOthers; ++i)
    tpl.Edit(IDC_PERF_OTHER_FIRST + i, CRect(84 + (i % 2) * 190, 44 + (i / 2) * 28, 172 + (i % 2) * 190, 66 + (i / 2) * 28),
             ES_AUTOHSCROLL);
  tpl.Static(IDC_PERF_SEPARATOR_FIRST, std::string(), CRect(12, 130, 458, 134));
  tpl.Static(0, PerfText(kTextPerfList), CRect(12, 144, 80, 164));
  tpl.Edit(IDC_PERF_LIST_NAME, CRect(84, 142, 300, 164), WS_DISABLED);
  tpl.Button(IDC_PERF_LIST_CHOOSE, PerfText(kTextPerfChoose), CRect(308, 141, 410, 165));
  tpl.Button(IDC_PERF_LOCK, PerfText(kTextPerfLock), CRect(12, 172, 150, 192), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_PERF_UNLOCK, PerfText(kTextPerfUnlock), CRect(156, 172, 300, 192), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_PERF_SHOW_SYMBOL_ID, PerfText(kTextPerfShowId), CRect(308, 172, 458, 192));
  tpl.CheckBox(IDC_PERF_ROTATE, PerfText(kTextPerfRotate), CRect(12, 198, 150, 218));
  tpl.Static(IDC_PERF_SEPARATOR_FIRST + 1, std::string(), CRect(12, 224, 458, 228));
  tpl.Static(0, PerfText(kTextPerfFreq), CRect(12, 236, 80, 256));
  tpl.ComboBox(IDC_PERF_FREQ, CRect(84, 234, 246, 258));
  tpl.Button(IDC_PERF_RANGE_RELATIVE, PerfText(kTextPerfRecent), CRect(256, 236, 330, 256), BS_AUTORADIOBUTTON);
  tpl.ComboBox(IDC_PERF_RANGE_TYPE, CRect(334, 234, 458, 258));
  tpl.Button(IDC_PERF_RANGE_HIST, PerfText(kTextPerfFromDate), CRect(12, 264, 120, 284), BS_AUTORADIOBUTTON);
  tpl.Edit(IDC_PERF_HIST_DATE, CRect(124, 262, 246, 284));
  tpl.Button(IDC_PERF_RANGE_START_END, PerfText(kTextPerfBetween), CRect(12, 292, 120, 312), BS_AUTORADIOBUTTON);
  tpl.Edit(IDC_PERF_START_DATE, CRect(124, 290, 246, 312));
  tpl.Edit(IDC_PERF_END_DATE, CRect(294, 290, 416, 312));
  tpl.Static(IDC_PERF_SEPARATOR_FIRST + 2, std::string(), CRect(12, 320, 458, 324));
  tpl.CheckBox(IDC_PERF_DRAW_GRID, PerfText(kTextPerfGrid), CRect(12, 332, 150, 352));
  tpl.CheckBox(IDC_PERF_DRAW_TITLE, PerfText(kTextPerfTitle), CRect(156, 332, 300, 352));
  tpl.CheckBox(IDC_PERF_HIDE_PRICE, PerfText(kTextPerfHidePrice), CRect(308, 332, 458, 352));
  tpl.Static(IDC_PERF_SEPARATOR_FIRST + 3, std::string(), CRect(12, 358, 458, 362));
  tpl.Static(0, PerfText(kTextPerfSize), CRect(12, 372, 92, 392));
  tpl.Static(0, PerfText(kTextPerfLineWidth), CRect(270, 372, 350, 392));
  tpl.Static(0, PerfText(kTextPerfTextFace), CRect(12, 404, 92, 424));
  tpl.ComboBox(IDC_PERF_TEXT_FACE, CRect(96, 402, 300, 426));
  tpl.Static(0, PerfText(kTextPerfDigitFace), CRect(12, 434, 92, 454));
  tpl.ComboBox(IDC_PERF_DIGIT_FACE, CRect(96, 432, 300, 456));
}

BOOL CModePP_Performance_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, CRect(156, 196, 226, 218), this, IDC_PERF_CYCLE);
  m_sizeCombo.Create(CRect(96, 370, 260, 394), this, IDC_PERF_FONT_SIZE);
  m_lineWidthCombo.Create(CRect(354, 370, 440, 394), this, IDC_PERF_LINE_WIDTH);
  for (int i = 0; i < kPerfSeparatorCount; ++i)
    if (CWnd* placeholder = GetDlgItem(IDC_PERF_SEPARATOR_FIRST + i)) placeholder->ShowWindow(SW_HIDE);
  m_images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  for (int i = 0; i < kIconButtons; ++i) {
    const int id = kIconIds[i];
    m_icons[static_cast<size_t>(i)].Create(std::string(), WS_CHILD | WS_VISIBLE, IconRect(id), this, static_cast<UINT>(id));
    const bool pick = id >= IDC_PERF_HIST_PICK && id <= IDC_PERF_END_PICK;
    m_icons[static_cast<size_t>(i)].SetIcon(&m_images, pick ? kModeImageLoadDefault : kModeImageSearch);
    m_icons[static_cast<size_t>(i)].SetBtnStyle(kModeIconStyleList, 1);
  }
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) return FALSE;
  m_toolTip->AddTool(IDC_PERF_SEARCH, LoadString(IDS_PERF_SEARCH_TIP));
  LoadData();
  return TRUE;
}

void CModePP_Performance_1::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  for (int i = 0; i < kPerfSeparatorCount; ++i) DrawDlgSeparator(&dc, this, IDC_PERF_SEPARATOR_FIRST + i, kNewsSeparatorMargin);
}

void CModePP_Performance_1::UpdateFromModeData() {
  CEffectModeData* data = Data();
  if (data == nullptr) return;
  m_others = data->GetOthersID();
  m_others.resize(kOthers);
  m_showSymbolId = data->GetShowSymbolID();
  m_rotate = data->GetRotate();
  m_lock = data->GetLockSymbol();
  m_cycleTime = data->GetCycleTime();
  m_lineWidth = data->GetLineWidth();
  m_drawGrid = data->GetDrawGrid();
  m_freqType = data->GetFreqTypeCode();
  m_rangeType = data->GetRangeType();
  // The page offers three range modes; a stored one beyond them reads as the recent period.
  m_rangeMode = data->GetRangeMode();
  if (m_rangeMode < CEffectModeData::kRangeRelative || m_rangeMode > CEffectModeData::kRangeStartToEnd)
    m_rangeMode = CEffectModeData::kRangeRelative;
  m_histDate = data->GetHistDate();
  m_startDate = data->GetStartDate();
  m_endDate = data->GetEndDate();
  m_drawTitle = data->GetDrawTitle();
  m_hidePrice = data->GetHidePrice();
}

void CModePP_Performance_1::ShowListName() {
  SetDlgItemText(IDC_PERF_LIST_NAME, PerformanceListName(m_listId.GetType(), m_listId.GetText(), false));
}

void CModePP_Performance_1::ShowOthers() {
  for (int i = 0; i < kOthers; ++i) m_otherEdits[static_cast<size_t>(i)].Show(this, m_others[static_cast<size_t>(i)]);
}

void CModePP_Performance_1::SetRangeMode(int mode) {
  m_rangeMode = mode;
  CheckRadioIn({IDC_PERF_RANGE_RELATIVE, IDC_PERF_RANGE_HIST, IDC_PERF_RANGE_START_END}, kRangeRadios[mode]);
  Enable(IDC_PERF_RANGE_TYPE, mode == CEffectModeData::kRangeRelative);
  Enable(IDC_PERF_HIST_DATE, mode == CEffectModeData::kRangeFromHistDate);
  Enable(IDC_PERF_START_DATE, mode == CEffectModeData::kRangeStartToEnd);
  Enable(IDC_PERF_END_DATE, mode == CEffectModeData::kRangeStartToEnd);
}

void CModePP_Performance_1::LoadData() {
  CEffectModeData* data = Data();
  if (data == nullptr || m_spinCycle.GetSafeHwnd() == nullptr) return;
  UpdateFromModeData();
  // 1-2. The symbols; without a main symbol the watch list's first.
  std::string symbol;
  data->GetSymbolID(symbol);
  if (CListID* list = data->GetListID(0)) m_listId = *list;
  if (symbol.empty() && g_pStockMgr != nullptr) g_pStockMgr->GetFirstSymbol(symbol, &m_listId);
  m_symbol = symbol;
  m_mainEdit.Show(this, m_symbol);
  ShowOthers();
  // 3-6.
  CheckRadioIn({IDC_PERF_LOCK, IDC_PERF_UNLOCK}, m_lock != 0 ? IDC_PERF_LOCK : IDC_PERF_UNLOCK);
  SetCheck(IDC_PERF_ROTATE, m_rotate != 0);
  m_spinCycle.SetRange(kPerfCycleMin, kPerfCycleMax);
  m_spinCycle.SetDecimals(0);
  m_spinCycle.SetPos(m_cycleTime);
  m_spinCycle.EnableWindow(m_rotate != 0);
  ShowListName();
  SetCheck(IDC_PERF_SHOW_SYMBOL_ID, m_showSymbolId != 0);
  SetCheck(IDC_PERF_DRAW_GRID, m_drawGrid != 0);
  SetCheck(IDC_PERF_DRAW_TITLE, m_drawTitle != 0);
  SetCheck(IDC_PERF_HIDE_PRICE, m_hidePrice != 0);
  // 7-8. Frequency, range and dates.
  auto* freq = GetDlgItemAs<CComboBox>(IDC_PERF_FREQ);
  freq->ResetContent();
  for (int i = 0; i < kPerfFreqCount; ++i) freq->SetItemData(freq->AddString(LoadString(IDS_PERF_FREQ_FIRST + i)), i);
  freq->SetCurSel(m_freqType);
  auto* range = GetDlgItemAs<CComboBox>(IDC_PERF_RANGE_TYPE);
  range->ResetContent();
  for (int i = 0; i < kPerfRangeCount; ++i) range->SetItemData(range->AddString(LoadString(IDS_PERF_RANGE_FIRST + i)), i);
  range->SetCurSel(m_rangeType);
  SetRangeMode(m_rangeMode);
  SetDlgItemText(IDC_PERF_HIST_DATE, FormatPerformanceDate(m_histDate));
  SetDlgItemText(IDC_PERF_START_DATE, FormatPerformanceDate(m_startDate));
  SetDlgItemText(IDC_PERF_END_DATE, FormatPerformanceDate(m_endDate));
  // 9-10. Fonts and line.
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_PERF_TEXT_FACE), data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_PERF_DIGIT_FACE), data->GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
  m_lineWidthCombo.InitWidths();
  m_lineWidthCombo.SelectWidth(m_lineWidth);
  Invalidate();
}

void CModePP_Performance_1::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_PERF_CYCLE, m_spinCycle, kPerfCycleMin, kPerfCycleMax, 0, m_cycleTime);
  if (m_rotate != 0) DDV_MinMaxSpinBox(dx, IDC_PERF_CYCLE, m_spinCycle, kPerfCycleMin, kPerfCycleMax, 0, m_cycleTime);
}

void CModePP_Performance_1::UpdateModeData() {
  CEffectModeData* data = Data();
  if (data == nullptr || m_spinCycle.GetSafeHwnd() == nullptr) return;
  const int keptCycle = data->GetCycleTime();
  UpdateData(TRUE);
  data->SetSymbolID(m_symbol, TRUE, 0);
  data->SetOthersID(m_others);
  data->SetKeptInt(CEffectModeData::kAttrShowSymbolID, m_showSymbolId);
  data->SetRotate(m_rotate);
  data->SetLockSymbol(m_lock);
  data->SetCycleTime(m_rotate != 0 ? m_cycleTime : keptCycle);
  data->SetFontSize(m_sizeCombo.GetSelSize());
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_PERF_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_PERF_DIGIT_FACE)));
  data->SetKeptInt(CEffectModeData::kAttrLineWidth, m_lineWidth);
  data->SetKeptInt(CEffectModeData::kAttrDrawGrid, m_drawGrid);
  data->SetFreqTypeCode(m_freqType);
  data->SetRangeType(m_rangeType);
  data->SetRangeMode(m_rangeMode);
  data->SetHistDate(m_histDate);
  data->SetStartDate(m_startDate);
  data->SetEndDate(m_endDate);
  data->SetListID(m_listId);
  data->SetKeptInt(CEffectModeData::kAttrDrawTitle, m_drawTitle);
  data->SetKeptInt(CEffectModeData::kAttrHidePrice, m_hidePrice);
}

BOOL CModePP_Performance_1::SaveData() {
  UpdateModeData();
  return TRUE;
}

std::string CModePP_Performance_1::ResolveEdit(CModeSymbolEdit& edit, bool onLeave) {
  const std::string typed = edit.Typed(this);
  if (onLeave && typed.empty()) return std::string();
  m_busy = TRUE;
  std::string id;
  std::string found;
  std::string display;
  if (!SearchSymbol(this, typed, found) || found.empty()) {
    SetDlgItemText(edit.editId, std::string());
    edit.shown.clear();
    if (CWnd* control = GetDlgItem(edit.editId)) GotoDlgCtrl(control);
  } else if (FormatSymbolInfo(found, display)) {
    if (!EqualsNoCase(display, typed) || onLeave) {
      edit.shown = display;
      SetDlgItemText(edit.editId, display);
      id = found;
    } else if (!edit.Resolve(this, std::string(), id)) {
      // The edit showed that symbol already and a button asked: the search dialog, cancelled.
      id.clear();
    }
  }
  m_busy = FALSE;
  return id;
}

void CModePP_Performance_1::OnEditLeft(int id) {
  if (m_busy || !ShouldResolveOnLeave()) return;
  if (id == IDC_PERF_SYMBOL) {
    // The shown symbol's text stands for the symbol; an emptied edit keeps the old one.
    if (m_mainEdit.Typed(this).empty() || m_mainEdit.ShowsTyped(this)) return;
    const std::string symbol = ResolveEdit(m_mainEdit, true);
    if (!symbol.empty()) m_symbol = symbol;
    return;
  }
  const auto i = static_cast<size_t>(id - IDC_PERF_OTHER_FIRST);
  CModeSymbolEdit& edit = m_otherEdits[i];
  if (!edit.Typed(this).empty() && edit.ShowsTyped(this)) return;
  m_others[i] = ResolveEdit(edit, true);
}

void CModePP_Performance_1::OnSearchButton(int id) {
  if (id == IDC_PERF_SEARCH) {
    m_symbol = ResolveEdit(m_mainEdit, false);
    return;
  }
  const auto i = static_cast<size_t>(id - IDC_PERF_OTHER_SEARCH_FIRST);
  m_others[i] = ResolveEdit(m_otherEdits[i], false);
}

BOOL CModePP_Performance_1::PreTranslateMessage(MSG* msg) {
  if (IsModeSearchKey(msg) && m_icons[0].IsWindowEnabled()) {
    // Alt+X searches as the main symbol's button does, but the edit only shows the choice: the page takes it
    // when the edit is next left, which resolves what the edit shows against what it showed before.
    const std::string kept = m_mainEdit.shown;
    ResolveEdit(m_mainEdit, false);
    m_mainEdit.shown = kept;
    return TRUE;
  }
  if (msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN)
    return CModePropertyPage::PreTranslateMessage(msg);
  // Enter in a symbol edit resolves its text there; the page takes the symbol when the edit is left.
  for (CModeSymbolEdit* edit : [this] {
         std::vector<CModeSymbolEdit*> all{&m_mainEdit};
         for (CModeSymbolEdit& other : m_otherEdits) all.push_back(&other);
         return all;
       }()) {
    CWnd* control = GetDlgItem(edit->editId);
    if (control == nullptr || msg->hwnd != control->GetSafeHwnd()) continue;
    if (!edit->ShowsTyped(this) || edit->Typed(this).empty()) {
      const std::string kept = edit->shown;
      ResolveEdit(*edit, false);
      if (edit->Typed(this).empty()) edit->shown = kept;
    }
    return TRUE;
  }
  return CModePropertyPage::PreTranslateMessage(msg);
}

BOOL CModePP_Performance_1::ReadDateEdit(int id, CTime& date) {
  const DateTextResult result = ParsePerformanceDate(GetDlgItemText(id), date);
  if (result == DateTextResult::kOk) {
    SetDlgItemText(id, FormatPerformanceDate(date));
    return TRUE;
  }
  kvShowMessageStr(GetSafeHwnd(), LoadString(result == DateTextResult::kFormat ? IDS_PERF_DATE_FORMAT : IDS_PERF_DATE_RANGE),
                   MB_OK | MB_ICONEXCLAMATION);
  if (CWnd* edit = GetDlgItem(id)) GotoDlgCtrl(edit);
  return FALSE;
}

void CModePP_Performance_1::OnPickDate(int button) {
  if (m_busy) return;
  SetRangeMode(button == IDC_PERF_HIST_PICK ? CEffectModeData::kRangeFromHistDate : CEffectModeData::kRangeStartToEnd);
  const int edit = button == IDC_PERF_HIST_PICK ? IDC_PERF_HIST_DATE : button == IDC_PERF_START_PICK ? IDC_PERF_START_DATE
                                                                                                    : IDC_PERF_END_DATE;
  CTime& stored = button == IDC_PERF_HIST_PICK ? m_histDate : button == IDC_PERF_START_PICK ? m_startDate : m_endDate;
  CTime date;
  if (ParsePerformanceDate(GetDlgItemText(edit), date) != DateTextResult::kOk) date = stored;
  if (!kvSelectDate(date, this)) return;
  BOOL passes = TRUE;
  if (button == IDC_PERF_HIST_PICK) passes = CheckPerformancePeriod(GetSafeHwnd(), m_freqType, date, CTime::GetCurrentTime());
  else if (button == IDC_PERF_START_PICK) passes = CheckPerformancePeriod(GetSafeHwnd(), m_freqType, date, m_endDate);
  else passes = CheckPerformancePeriod(GetSafeHwnd(), m_freqType, m_startDate, date);
  if (!passes) return;
  stored = date;
  SetDlgItemText(edit, FormatPerformanceDate(date));
}

bool CModePP_Performance_1::ClearDuplicates() { return RemoveDuplicateSymbols(m_symbol, m_others) > 0; }

BOOL CModePP_Performance_1::OnApply() {
  if (!UpdateData(TRUE)) return FALSE;
  if (m_rangeMode == CEffectModeData::kRangeFromHistDate) {
    if (!ReadDateEdit(IDC_PERF_HIST_DATE, m_histDate)) return FALSE;
    // A date in today's period leaves nothing to compare: the picker opens again until one passes or it is
    // cancelled.
    while (!CheckPerformancePeriod(GetSafeHwnd(), m_freqType, m_histDate, CTime::GetCurrentTime())) {
      CTime date = m_histDate;
      if (!kvSelectDate(date, this)) return FALSE;
      m_histDate = date;
      SetDlgItemText(IDC_PERF_HIST_DATE, FormatPerformanceDate(date));
    }
  } else if (m_rangeMode == CEffectModeData::kRangeStartToEnd) {
    if (!ReadDateEdit(IDC_PERF_START_DATE, m_startDate) || !ReadDateEdit(IDC_PERF_END_DATE, m_endDate)) return FALSE;
    if (!CheckPerformancePeriod(GetSafeHwnd(), m_freqType, m_startDate, m_endDate)) return FALSE;
  }
  if (ClearDuplicates()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_EFFECT_DUPLICATES_REMOVED), MB_OK | MB_ICONEXCLAMATION);
    ShowOthers();
    return FALSE;
  }
  OnOK();
  return TRUE;
}

BOOL CModePP_Performance_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == EN_KILLFOCUS && (id == IDC_PERF_SYMBOL || (id >= IDC_PERF_OTHER_FIRST && id < IDC_PERF_OTHER_FIRST + kOthers))) {
    OnEditLeft(id);
    return TRUE;
  }
  if (code == CBN_SELCHANGE) {
    if (id == IDC_PERF_FREQ) m_freqType = GetDlgItemAs<CComboBox>(id)->GetCurSel();
    else if (id == IDC_PERF_RANGE_TYPE) m_rangeType = GetDlgItemAs<CComboBox>(id)->GetCurSel();
    else if (id == IDC_PERF_LINE_WIDTH) m_lineWidth = m_lineWidthCombo.GetSelWidth();
    else return CModePropertyPage::OnCommand(wParam, lParam);
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  if (id == IDC_PERF_SEARCH || (id >= IDC_PERF_OTHER_SEARCH_FIRST && id < IDC_PERF_OTHER_SEARCH_FIRST + kOthers)) {
    OnSearchButton(id);
    return TRUE;
  }
  switch (id) {
    case IDC_PERF_HIST_PICK:
    case IDC_PERF_START_PICK:
    case IDC_PERF_END_PICK: OnPickDate(id); return TRUE;
    case IDC_PERF_LIST_CHOOSE:
      if (ChooseSymbolList(this, m_listId)) ShowListName();
      return TRUE;
    case IDC_PERF_LOCK:
    case IDC_PERF_UNLOCK: m_lock = CheckPairChoice(IDC_PERF_LOCK, IDC_PERF_UNLOCK, id); return TRUE;
    case IDC_PERF_ROTATE: m_rotate = CheckEnabling(id, m_spinCycle); return TRUE;
    case IDC_PERF_SHOW_SYMBOL_ID: m_showSymbolId = IsChecked(id) ? 1 : 0; return TRUE;
    case IDC_PERF_DRAW_GRID: m_drawGrid = IsChecked(id) ? 1 : 0; return TRUE;
    case IDC_PERF_DRAW_TITLE: m_drawTitle = IsChecked(id) ? 1 : 0; return TRUE;
    case IDC_PERF_HIDE_PRICE: m_hidePrice = IsChecked(id) ? 1 : 0; return TRUE;
    case IDC_PERF_RANGE_RELATIVE: SetRangeMode(CEffectModeData::kRangeRelative); return TRUE;
    case IDC_PERF_RANGE_HIST: SetRangeMode(CEffectModeData::kRangeFromHistDate); return TRUE;
    case IDC_PERF_RANGE_START_END: SetRangeMode(CEffectModeData::kRangeStartToEnd); return TRUE;
    default: return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

// ---- Sheet ---------------------------------------------------------------------------------------------------

CModePS_Performance::CModePS_Performance(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kPerfSheetIdentity, parent, kPerfSheetMode, TakeModeDataCopy<CEffectModeData>(std::move(copy))) {
  AddPage(&m_page1);
}

CEffectModeData* CModePS_Performance::GetEffectData() const { return dynamic_cast<CEffectModeData*>(GetModeDataCopy()); }
