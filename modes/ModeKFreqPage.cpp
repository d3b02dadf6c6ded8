/*
 * Keeps one working record per frequency and swaps them through a single set of controls. Values
 * travel from the sheet's copy into the records on loading, between record and controls as the
 * list selection moves, and back to the copy on saving. m_shownFreq ties these steps together: it
 * names the record the controls belong to, so it may change only after the controls have been
 * stored or replaced. Derived pages supply the record handling through the virtual methods.
 */
#include "modes/ModeKFreqPage.h"

#include <vector>

#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "modes/ModeApplyMainFreq.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_K.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/KChartModeData.h"

namespace {
// The page's texts, in the order of their strings from IDS_MODE_K_FREQ_TEXT_FIRST.
enum KFreqTextId : UINT {
  kTextKFreqShowPan = 0,
  kTextKApplyFreqs,
};

std::string KFreqText(KFreqTextId text) { return LoadString(IDS_MODE_K_FREQ_TEXT_FIRST + text); }
}  // namespace

CModeKFreqPage::CModeKFreqPage(UINT templateId, int showPanEntry, int freqListId, int showPanId)
    : CModeApplyPage(templateId), m_showPanEntry(showPanEntry), m_freqListId(freqListId), m_showPanId(showPanId) {}

CKChartModeData* CModeKFreqPage::Data() const { return KChartCopyOf(this); }

std::vector<int> CModeKFreqPage::TableFrequencies() {
  std::vector<int> freqs;
  for (int i = 0; i < CFrequencyUtility::size(); ++i) freqs.push_back(CFrequencyUtility::GetAt(i));
  return freqs;
}

std::vector<int> CModeKFreqPage::ListedFrequencies() {
  std::vector<int> freqs;
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    const int freq = CFrequencyUtility::GetAt(i);
    if (freq != CFrequencyUtility::kTick) freqs.push_back(freq);
  }
  return freqs;
}

void CModeKFreqPage::BuildFreqControls(CDialogTemplate& tpl, int top) {
  tpl.ComboBox(m_freqListId, CRect(12, top, 150, top + 24), CBS_DROPDOWNLIST);
  tpl.Button(IDC_K_APPLY_FREQS, KFreqText(kTextKApplyFreqs), CRect(160, top, 300, top + 24));
  tpl.CheckBox(m_showPanId, KFreqText(kTextKFreqShowPan), CRect(310, top + 2, 420, top + 22));
}

BOOL CModeKFreqPage::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  LoadData();
  return TRUE;
}

// Maps the tick frequency to the next value, so 1 becomes 2, and passes the others through.
// Without it SelectFreq would search for an entry the list does not have.
int CModeKFreqPage::ListedFreqOf(int freq) {
  return freq == CFrequencyUtility::kTick ? CFrequencyUtility::kTick + 1 : freq;
}

int CModeKFreqPage::CopyFreq() const {
  CKChartModeData* data = Data();
  const int freq = data != nullptr ? data->GetFreqType() : CFrequencyUtility::kDaily;
  return ListedFreqOf(freq);
}

// A frequency that is not listed leaves the present selection alone, as the loop then never calls
// SetCurSel.
void CModeKFreqPage::SelectFreq(int freq) {
  auto* list = GetDlgItemAs<CComboBox>(m_freqListId);
  if (list == nullptr) return;
  for (int i = 0; i < list->GetCount(); ++i)
    if (static_cast<int>(list->GetItemData(i)) == freq) list->SetCurSel(i);
}

// Reads the frequency from the entry's item data, because the list leaves out ticks and its
// positions differ from the table's. Without a list or a selection it answers the frequency
// already shown, which OnFrequencyChange takes as no change.
int CModeKFreqPage::ListFreq() const {
  auto* list = GetDlgItemAs<CComboBox>(m_freqListId);
  const int at = list != nullptr ? list->GetCurSel() : -1;
  return at >= 0 ? static_cast<int>(list->GetItemData(at)) : m_shownFreq;
}

void CModeKFreqPage::LoadData() {
  if (GetSafeHwnd() == nullptr || Data() == nullptr) return;
  // The reset comes before LoadAllFrequencies, so nothing from an earlier load remains in a record
  // that the copy does not fill.
  ResetRecords();
  if (auto* list = GetDlgItemAs<CComboBox>(m_freqListId)) {
    list->ResetContent();
    for (int freq : ListedFrequencies()) {
      const int at = list->AddString(CFrequencyUtility::GetDlgString(freq));
      list->SetItemData(at, static_cast<DWORD_PTR>(freq));
    }
  }
  LoadAllFrequencies();
  m_shownFreq = CopyFreq();
  SelectFreq(m_shownFreq);
  ShowFrequency(m_shownFreq);
  SetCheck(m_showPanId, Data()->GetShowPan(m_showPanEntry) != 0);
}

// Follows the frequency the copy holds now, which may differ from the one last shown here. The
// records are not loaded again, so edits kept in them survive a change of page.
BOOL CModeKFreqPage::OnSetActive() {
  if (GetSafeHwnd() != nullptr && Data() != nullptr) {
    m_shownFreq = CopyFreq();
    SelectFreq(m_shownFreq);
    ShowFrequency(m_shownFreq);
  }
  return CModeApplyPage::OnSetActive();
}

BOOL CModeKFreqPage::OnKillActive() {
  // Zero means LoadData has not yet shown a frequency, so there is nothing to check and the page
  // may be left.
  return m_shownFreq == 0 || StoreFrequency(m_shownFreq) ? TRUE : FALSE;
}

BOOL CModeKFreqPage::SaveData() {
  // A page without a window or data has no edits to write and must not hold up the sheet, hence
  // TRUE.
  if (GetSafeHwnd() == nullptr || Data() == nullptr) return TRUE;
  // Edits to the shown frequency exist only in the controls until this call; without it
  // WriteAllFrequencies would write that frequency's older record.
  if (!StoreFrequency(m_shownFreq)) return FALSE;
  return WriteAllFrequencies();
}

BOOL CModeKFreqPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (id == m_freqListId && code == CBN_SELCHANGE) {
    OnFrequencyChange();
    return TRUE;
  }
  if (id == IDC_K_APPLY_FREQS && code == BN_CLICKED) {
    ApplyToFrequencies();
    return TRUE;
  }
  if (id == m_showPanId && code == BN_CLICKED && Data() != nullptr) {
    // Unlike the records, this box goes straight into the sheet's copy, so SaveData has nothing to
    // do for it.
    Data()->SetShowPan(m_showPanEntry, IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

void CModeKFreqPage::OnFrequencyChange() {
  const int freq = ListFreq();
  if (freq == m_shownFreq) return;
  // The shown values must pass before another frequency's take their place.
  if (!StoreFrequency(m_shownFreq)) {
    // The list has already moved to the new entry, so it is put back to match the controls.
    // SetCurSel sends no CBN_SELCHANGE, so this does not call the handler again.
    SelectFreq(m_shownFreq);
    return;
  }
  ShowFrequency(freq);
  m_shownFreq = freq;
}

void CModeKFreqPage::ApplyToFrequencies() {
  auto* list = GetDlgItemAs<CComboBox>(m_freqListId);
  // One flag per table position, ticks included, because the loop below walks the whole table and
  // not the shorter list.
  std::vector<char> flags(static_cast<size_t>(CFrequencyUtility::size()), 0);
  CModeApplyMainFreq dlg(this, list != nullptr ? list->GetCurSel() : 0, &flags);
  if (dlg.DoModal() != IDOK) return;
  const int shown = ListFreq();
  // The controls are stored first so the copies carry what is on screen; a value that does not
  // pass ends the command before any record is overwritten.
  if (!StoreFrequency(shown)) return;
  for (int i = 0; i < CFrequencyUtility::size(); ++i) {
    const int freq = CFrequencyUtility::GetAt(i);
    if (flags[static_cast<size_t>(i)] != 0 && freq != shown) CopyRecord(shown, freq);
  }
}

// ---- Main-chart line records ------------------------------------------------------------------------------------

const KMainEditRecord* CModeKMainPage::GetRecord(int freq) const {
  // Looks up with find, so asking for an unknown frequency answers null, whereas Record() would
  // create a zeroed entry.
  const auto found = m_records.find(freq);
  return found != m_records.end() ? &found->second : nullptr;
}

CKChartMainParam* CModeKMainPage::Param(int freq) const {
  const auto found = m_params.find(freq);
  return found != m_params.end() ? found->second : nullptr;
}

// Clearing first drops pointers from an earlier load, so Param answers null for every frequency
// when there is no data. The map only refers to the settings and does not delete them.
void CModeKMainPage::CacheParams() {
  m_params.clear();
  CKChartModeData* data = Data();
  if (data == nullptr) return;
  for (int freq : TableFrequencies()) m_params[freq] = data->GetMainParam(freq);
}
