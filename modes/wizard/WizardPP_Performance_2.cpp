/*
 * Edits the frequency, the period and the comparison symbols of a performance pane. The period has
 * three modes, and SetRangeMode enables only the inputs of the current one. Dates stay as text in
 * their fields until ValidatePeriod reads them, when the step is left or finished, or until a date
 * is picked. Symbols are resolved field by field into m_others, then compared with each other and
 * with the main symbol that the first step puts in the wizard's copy.
 */
#include "modes/wizard/WizardPP_Performance_2.h"

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/ui/SelectDateDlg.h"
#include "market/MarketConstants.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/PerformanceDates.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/compare/EffectModeData.h"

namespace {

// This step's own control ids.
constexpr int IDC_WP2_HIST_PICK = 1101;
constexpr int IDC_WP2_START_PICK = 1102;
constexpr int IDC_WP2_END_PICK = 1103;
constexpr int IDC_WP2_SEARCH_FIRST = 1104;
// The symbol fields take consecutive ids from here, and so do their search buttons from 1104, so
// an id minus its first gives the entry: button 1106 and field 1123 both belong to entry 2. Only
// six ids are free before the date field at 1127, which limits kOthers.
constexpr int IDC_WP2_OTHER_FIRST = 1121;
constexpr int IDC_WP2_HIST_DATE = 1127;
constexpr int IDC_WP2_START_DATE = 1128;
constexpr int IDC_WP2_END_DATE = 1129;
constexpr int IDC_WP2_RANGE_FIRST = 1178;
constexpr int IDC_WP2_FREQ = 1275;
constexpr int IDC_WP2_RANGE_TYPE = 1276;
// The index is the range mode, which ties the mode constants to the values 0 to 2 in this order.
constexpr int kRangeRadios[] = {IDC_WP2_RANGE_FIRST, IDC_WP2_RANGE_FIRST + 1, IDC_WP2_RANGE_FIRST + 2};
UINT PerfStep2Text(int n) { return IDS_MODE_PERF_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardPP_Performance_2::CWizardPP_Performance_2()
    : CWizardStepPage(IDD_WIZARD_PERF_2, PM_EFFECT, PerformanceWizardStepTexts(), 2, true), m_others(kOthers) {
  // Entry n of m_edits handles the field with id 1121 + n and belongs to entry n of m_others. Both
  // keep kOthers entries.
  for (int n = 0; n < kOthers; ++n) m_edits.emplace_back(IDC_WP2_OTHER_FIRST + n);
}

void CWizardPP_Performance_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(PerfStep2Text(0)));
  tpl.Static(0, LoadString(PerfStep2Text(9)), CRect(8, 14, 80, 34));
  tpl.ComboBox(IDC_WP2_FREQ, CRect(84, 12, 240, 36));
  tpl.Button(IDC_WP2_RANGE_FIRST, LoadString(PerfStep2Text(10)), CRect(8, 46, 110, 66), BS_AUTORADIOBUTTON);
  tpl.ComboBox(IDC_WP2_RANGE_TYPE, CRect(114, 44, 270, 68));
  tpl.Button(IDC_WP2_RANGE_FIRST + 1, LoadString(PerfStep2Text(11)), CRect(8, 76, 110, 96), BS_AUTORADIOBUTTON);
  tpl.Edit(IDC_WP2_HIST_DATE, CRect(114, 74, 220, 96));
  tpl.Button(IDC_WP2_RANGE_FIRST + 2, LoadString(PerfStep2Text(12)), CRect(8, 106, 110, 126), BS_AUTORADIOBUTTON);
  tpl.Edit(IDC_WP2_START_DATE, CRect(114, 104, 220, 126));
  tpl.Edit(IDC_WP2_END_DATE, CRect(254, 104, 360, 126));
  tpl.Static(0, LoadString(PerfStep2Text(2)), CRect(8, 144, 80, 164));
  // Two columns 160 apart and rows 28 apart: entry 3 is in column 1, row 1, which gives the
  // rectangle 244, 170, 360, 192. OnInitDialog uses the same steps for the search buttons, so
  // entry 3 has its button at 364, 169, right beside it.
  for (int n = 0; n < kOthers; ++n)
    tpl.Edit(IDC_WP2_OTHER_FIRST + n, CRect(84 + (n % 2) * 160, 142 + (n / 2) * 28, 200 + (n % 2) * 160, 164 + (n / 2) * 28),
             ES_AUTOHSCROLL);
}

BOOL CWizardPP_Performance_2::OnInitDialog() {
  m_images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  // A new window of the page: its tips and buttons afresh, the tips first, which name the old buttons.
  m_toolTip = std::make_unique<CToolTipCtrl>();
  m_buttons.clear();
  const BOOL tips = m_toolTip->Create(this);
  // Creates one icon button and gives it a tip, provided the tip window could be created. The
  // buttons are kept in m_buttons, which owns them.
  auto add = [this, tips](int id, const CRect& rect, int image, UINT tip) {
    auto button = std::make_unique<CKVIconButton>();
    button->Create(std::string(), WS_CHILD | WS_VISIBLE, rect, this, static_cast<UINT>(id));
    button->SetIcon(&m_images, image);
    button->SetBtnStyle(kModeIconStyleList, 1);
    if (tips) m_toolTip->AddWindowTool(button.get(), LoadString(tip));
    m_buttons.push_back(std::move(button));
  };
  add(IDC_WP2_HIST_PICK, CRect(224, 73, 248, 97), kModeImageLoadDefault, IDS_PERF_DATE_TIP);
  add(IDC_WP2_START_PICK, CRect(224, 103, 248, 127), kModeImageLoadDefault, IDS_PERF_DATE_TIP);
  add(IDC_WP2_END_PICK, CRect(364, 103, 388, 127), kModeImageLoadDefault, IDS_PERF_DATE_TIP);
  for (int n = 0; n < kOthers; ++n)
    add(IDC_WP2_SEARCH_FIRST + n, CRect(204 + (n % 2) * 160, 141 + (n / 2) * 28, 228 + (n % 2) * 160, 165 + (n / 2) * 28),
        kModeImageSearch, IDS_PERF_SEARCH_TIP);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Performance_2::ReadModeData(CModeData* data) {
  auto* effect = dynamic_cast<CEffectModeData*>(data);
  if (effect == nullptr) return;
  m_freqType = effect->GetFreqTypeCode();
  m_rangeMode = effect->GetRangeMode();
  // The mode serves as an index into kRangeRadios, so a value outside the three modes is replaced
  // by the relative one.
  if (m_rangeMode < CEffectModeData::kRangeRelative || m_rangeMode > CEffectModeData::kRangeStartToEnd)
    m_rangeMode = CEffectModeData::kRangeRelative;
  m_rangeType = effect->GetRangeType();
  m_histDate = effect->GetHistDate();
  m_startDate = effect->GetStartDate();
  m_endDate = effect->GetEndDate();
  m_others = effect->GetOthersID();
  // Other methods index the list up to kOthers: a shorter one is filled up with empty entries, a
  // longer one is cut.
  m_others.resize(kOthers);
}

// Asked for anew at each check, because the first step can change the symbol in the copy. Without
// a copy the result is empty.
std::string CWizardPP_Performance_2::MainSymbol() const {
  std::string symbol;
  if (CModeData* copy = GetOwnCopy()) copy->GetSymbolID(symbol);
  return symbol;
}

void CWizardPP_Performance_2::WriteModeData(CModeData* data) {
  auto* effect = dynamic_cast<CEffectModeData*>(data);
  if (effect == nullptr) return;
  effect->SetFreqTypeCode(m_freqType);
  effect->SetRangeMode(m_rangeMode);
  effect->SetRangeType(m_rangeType);
  effect->SetHistDate(m_histDate);
  effect->SetStartDate(m_startDate);
  effect->SetEndDate(m_endDate);
  // Finish pressed on another step: the repeats are told and the cleaned list saved.
  if (RemoveDuplicateSymbols(MainSymbol(), m_others) > 0 && GetSafeHwnd() != nullptr)
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_EFFECT_DUPLICATES_REMOVED), MB_OK);
  effect->SetOthersID(m_others);
}

// Expects a mode from 0 to 2, as it is used as an index unchecked. The date buttons are not
// disabled with the fields, so a click on one can switch the mode.
void CWizardPP_Performance_2::SetRangeMode(int mode) {
  m_rangeMode = mode;
  CheckRadioIn({kRangeRadios[0], kRangeRadios[1], kRangeRadios[2]}, kRangeRadios[mode]);
  Enable(IDC_WP2_RANGE_TYPE, mode == CEffectModeData::kRangeRelative);
  Enable(IDC_WP2_HIST_DATE, mode == CEffectModeData::kRangeFromHistDate);
  Enable(IDC_WP2_START_DATE, mode == CEffectModeData::kRangeStartToEnd);
  Enable(IDC_WP2_END_DATE, mode == CEffectModeData::kRangeStartToEnd);
}

void CWizardPP_Performance_2::ShowOthers() {
  for (int n = 0; n < kOthers; ++n) m_edits[static_cast<size_t>(n)].Show(this, m_others[static_cast<size_t>(n)]);
}

void CWizardPP_Performance_2::InitControls() {
  auto* freq = GetDlgItemAs<CComboBox>(IDC_WP2_FREQ);
  freq->ResetContent();
  // Each entry's position is also its frequency code: SetCurSel shows m_freqType by position and
  // OnCommand stores the selected position back. The strings must therefore stay in the order of
  // the codes. The range box below works the same way.
  for (int i = 0; i < kPerfFreqCount; ++i) freq->SetItemData(freq->AddString(LoadString(IDS_PERF_FREQ_FIRST + i)), i);
  freq->SetCurSel(m_freqType);
  auto* range = GetDlgItemAs<CComboBox>(IDC_WP2_RANGE_TYPE);
  range->ResetContent();
  for (int i = 0; i < kPerfRangeCount; ++i) range->SetItemData(range->AddString(LoadString(IDS_PERF_RANGE_FIRST + i)), i);
  range->SetCurSel(m_rangeType);
  SetDlgItemText(IDC_WP2_HIST_DATE, FormatPerformanceDate(m_histDate));
  SetDlgItemText(IDC_WP2_START_DATE, FormatPerformanceDate(m_startDate));
  SetDlgItemText(IDC_WP2_END_DATE, FormatPerformanceDate(m_endDate));
  // Comes after the fields are filled and enables those of the stored mode.
  SetRangeMode(m_rangeMode);
  ShowOthers();
  CWizardStepPage::InitControls();
}

// Reads one date field. A valid date is written back in the standard format; otherwise a message
// tells a wrong format from a date out of range, and the focus returns to the field.
BOOL CWizardPP_Performance_2::ReadDate(int id, CTime& date) {
  const DateTextResult result = ParsePerformanceDate(GetDlgItemText(id), date);
  if (result == DateTextResult::kOk) {
    SetDlgItemText(id, FormatPerformanceDate(date));
    return TRUE;
  }
  kvShowMessageStr(GetSafeHwnd(), LoadString(result == DateTextResult::kRange ? IDS_PERF_DATE_RANGE : IDS_PERF_DATE_FORMAT),
                   MB_OK);
  if (CWnd* edit = GetDlgItem(id)) GotoDlgCtrl(edit);
  return FALSE;
}

// Checks only the dates of the current mode, so a bad text in a disabled field does no harm and
// the relative mode needs no date at all.
BOOL CWizardPP_Performance_2::ValidatePeriod() {
  if (m_rangeMode == CEffectModeData::kRangeFromHistDate) {
    if (!ReadDate(IDC_WP2_HIST_DATE, m_histDate)) return FALSE;
    if (!CheckPerformancePeriod(GetSafeHwnd(), m_freqType, m_histDate, CTime::GetCurrentTime())) return FALSE;
  } else if (m_rangeMode == CEffectModeData::kRangeStartToEnd) {
    // The end date is not read once the start date has failed, so the user gets one message at a
    // time.
    if (!ReadDate(IDC_WP2_START_DATE, m_startDate) || !ReadDate(IDC_WP2_END_DATE, m_endDate)) return FALSE;
    if (!CheckPerformancePeriod(GetSafeHwnd(), m_freqType, m_startDate, m_endDate)) return FALSE;
  }
  // Repeats are removed from m_others itself. The step is still refused once, so that the user
  // sees the shortened list; the next attempt gets past this point unless new repeats were
  // entered.
  if (RemoveDuplicateSymbols(MainSymbol(), m_others) > 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_EFFECT_DUPLICATES_REMOVED), MB_OK);
    ShowOthers();
    return FALSE;
  }
  return TRUE;
}

BOOL CWizardPP_Performance_2::OnKillActive() {
  if (!ValidatePeriod()) return FALSE;
  return CWizardStepPage::OnKillActive();
}

// Finish on this step has to pass the same check as leaving it, and a refusal never reaches the
// base class.
BOOL CWizardPP_Performance_2::OnWizardFinish() {
  if (!ValidatePeriod()) return FALSE;
  return CWizardStepPage::OnWizardFinish();
}

void CWizardPP_Performance_2::OnPickDate(int button) {
  // Picking a date chooses its mode first, which also enables the field that will receive it.
  // Cancelling the picker does not switch the mode back.
  SetRangeMode(button == IDC_WP2_HIST_PICK ? CEffectModeData::kRangeFromHistDate : CEffectModeData::kRangeStartToEnd);
  const int edit = button == IDC_WP2_HIST_PICK ? IDC_WP2_HIST_DATE : button == IDC_WP2_START_PICK ? IDC_WP2_START_DATE
                                                                                                : IDC_WP2_END_DATE;
  CTime& stored = button == IDC_WP2_HIST_PICK ? m_histDate : button == IDC_WP2_START_PICK ? m_startDate : m_endDate;
  CTime date;
  // The picker opens on the typed date when it is valid, otherwise on the stored one.
  if (ParsePerformanceDate(GetDlgItemText(edit), date) == DateTextResult::kOk) SetDlgItemText(edit, FormatPerformanceDate(date));
  else date = stored;
  // A refused span reopens the picker: a loop, until a date passes or the picker is cancelled.
  for (;;) {
    if (!kvSelectDate(date, this)) return;
    // The picked date replaces one end of the span and the other end is the stored date. For the
    // start button the check runs from the picked date to m_endDate, for the history button from
    // the picked date to now.
    const CTime start = button == IDC_WP2_END_PICK ? m_startDate : date;
    const CTime end = button == IDC_WP2_HIST_PICK ? CTime::GetCurrentTime() : button == IDC_WP2_START_PICK ? m_endDate : date;
    if (CheckPerformancePeriod(GetSafeHwnd(), m_freqType, start, end)) break;
  }
  // Reached only with an accepted span, so a cancelled pick leaves the stored date untouched.
  stored = date;
  SetDlgItemText(edit, FormatPerformanceDate(date));
}

// Has three outcomes: a symbol found is stored, a text that finds none clears both entry and
// field, and an empty text that finds none leaves the entry as it was. The first step differs, as
// it keeps its symbol in the second case.
void CWizardPP_Performance_2::ApplyOtherText(int n, const std::string& text) {
  // One flag covers all the symbol fields, so a loss of focus during the lookup starts no other
  // one.
  m_busy = TRUE;
  CModeSymbolEdit& edit = m_edits[static_cast<size_t>(n)];
  std::string found;
  if (edit.Resolve(this, text, found)) {
    m_others[static_cast<size_t>(n)] = found;
  } else if (!text.empty()) {
    // A text that names no symbol empties its entry.
    m_others[static_cast<size_t>(n)].clear();
    edit.Show(this, std::string());
  }
  m_busy = FALSE;
}

BOOL CWizardPP_Performance_2::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
    for (int n = 0; n < kOthers; ++n) {
      CModeSymbolEdit& edit = m_edits[static_cast<size_t>(n)];
      CWnd* control = GetDlgItem(edit.editId);
      if (control == nullptr || msg->hwnd != control->GetSafeHwnd()) continue;
      // Enter in an empty field goes on to the lookup even when nothing has changed, whereas an
      // unchanged symbol is not looked up again.
      if (!edit.ShowsTyped(this) || edit.Typed(this).empty()) ApplyOtherText(n, edit.Typed(this));
      // Enter in a symbol field stops here, changed text or not, and does not reach the base
      // class.
      return TRUE;
    }
  return CWizardStepPage::PreTranslateMessage(msg);
}

BOOL CWizardPP_Performance_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == EN_KILLFOCUS && id >= IDC_WP2_OTHER_FIRST && id < IDC_WP2_OTHER_FIRST + kOthers) {
    const int n = id - IDC_WP2_OTHER_FIRST;
    CModeSymbolEdit& edit = m_edits[static_cast<size_t>(n)];
    if (!m_busy && ShouldResolveOnLeave() && !edit.ShowsTyped(this)) {
      if (edit.Typed(this).empty()) {
        // Leaving an emptied field removes its symbol without a lookup. The edit's shown text is
        // cleared along with the entry, so that both agree with the empty field.
        m_others[static_cast<size_t>(n)].clear();
        edit.shown.clear();
      } else {
        ApplyOtherText(n, edit.Typed(this));
      }
    }
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_WP2_FREQ) {
    m_freqType = GetDlgItemAs<CComboBox>(id)->GetCurSel();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_WP2_RANGE_TYPE) {
    m_rangeType = GetDlgItemAs<CComboBox>(id)->GetCurSel();
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  if (id >= IDC_WP2_RANGE_FIRST && id < IDC_WP2_RANGE_FIRST + 3) {
    // The radio's offset is the mode: id 1180 gives 2, the span from start to end.
    SetRangeMode(id - IDC_WP2_RANGE_FIRST);
    return TRUE;
  }
  if (id == IDC_WP2_HIST_PICK || id == IDC_WP2_START_PICK || id == IDC_WP2_END_PICK) {
    OnPickDate(id);
    return TRUE;
  }
  if (id >= IDC_WP2_SEARCH_FIRST && id < IDC_WP2_SEARCH_FIRST + kOthers) {
    const int n = id - IDC_WP2_SEARCH_FIRST;
    CModeSymbolEdit& edit = m_edits[static_cast<size_t>(n)];
    // With its own symbol on show the button passes an empty text, otherwise the typed one. If the
    // empty text brings no symbol, the entry is kept.
    ApplyOtherText(n, edit.ShowsTyped(this) ? std::string() : edit.Typed(this));
    return TRUE;
  }
  return CWizardStepPage::OnCommand(wParam, lParam);
}
