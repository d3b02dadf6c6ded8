/*
 * Edits the indicator charts below the main chart for every frequency, with one record per
 * frequency and one set of controls. What a sub chart's rows hold depends on its indicator, so
 * RunEditor passes the selection to m_mediator, whose editors set up the rows. LoadAllFrequencies
 * runs them for each frequency and reads the controls back into the records; ShowFrequency,
 * StoreFrequency and WriteAllFrequencies then move values between records, controls and chart
 * data. m_text and m_labelShowType hold the shown frequency's symbols and label types until
 * stored. m_bBusy keeps one symbol search from starting another.
 */
#include "modes/ModePP_K_5.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ToolTip.h"
#include "ta/IndicatorCatalog.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KIndicatorParamRows.h"
#include "ta/kchart/KChartSubParam.h"

namespace {
// The page's texts, in the order of their strings from IDS_MODE_K_SUB_CHARTS_TEXT_FIRST.
enum KSubChartsTextId : UINT {
  kTextKSubChartsPage = 0,
  kTextKSubChart,
};

std::string KSubChartsText(KSubChartsTextId text) { return LoadString(IDS_MODE_K_SUB_CHARTS_TEXT_FIRST + text); }

inline constexpr const char* kTextKChoiceOne = "1";
inline constexpr const char* kTextKChoiceTwo = "2";

// The symbol-type indicators the page resolves or searches, and the two with a choice pair.
constexpr int kSubCompare = 37;
constexpr int kSubFinance = 38;
constexpr int kSubCommodity = 39;
constexpr int kSubOption = 40;
constexpr int kSubCommodityGroup = 46;
constexpr int kSubOptionIndicator = 1030;
// Table numbers for GetInfoNameOfType, which turns a found code into the text shown. The commodity
// searches get the same number, so search and name lookup agree.
constexpr int kSubCommodityTable = 10;
constexpr int kSubOptionTable = 11;
constexpr int kSubGroupTable = 24;
constexpr int kSubOscillatorFirst = 1001;
constexpr int kSubOscillatorLast = 1033;
constexpr int kSubVolumeFirst = 2001;
constexpr int kSubVolumeLast = 2018;
// A position in the type list, compared with the combo box's selection; it is not an indicator id.
constexpr int kSubSymbolType = 2;
constexpr int kSubFinanceTable = 8;
// Where the option of 1030 and the mode of 37 are kept among the parameters.
constexpr int kSubOptionParam = 3;
constexpr int kSubModeParam = 0;
// A cleared row holds 2 within the spin boxes' exchange range.
constexpr int kSubClearedValue = 2;
// The range a spin box has when created or cleared, and the one CheckShownRows passes to
// CheckRange.
constexpr int kSubExchangeLo = 1;
constexpr int kSubExchangeHi = 90;

// Layout: one block per sub chart (its lists and symbol row, then its rows, then its line boxes).
constexpr int kSubBlockTop = 8;
// Within a block the lists are at the top, the parameter rows 30 below and the line boxes 56
// below. Block 0 starts at 8, block 1 at 92.
constexpr int kSubBlockStep = 84;
constexpr int kSubRowWidth = 150;

void FillSubList(CComboBox* list, const std::vector<std::string>& texts, int selected) {
  if (list == nullptr) return;
  list->ResetContent();
  for (const std::string& text : texts) list->AddString(text);
  // A position outside the list, such as the -1 of a reset record, selects the first entry.
  list->SetCurSel(selected >= 0 && selected < static_cast<int>(texts.size()) ? selected : 0);
}

// Gives -1 for a missing combo box as well as for one without a selection, so callers have one
// case to handle.
int SubListSel(const CModePP_K_5* page, int id) {
  const auto* list = page->GetDlgItemAs<CComboBox>(id);
  return list != nullptr ? list->GetCurSel() : -1;
}
}  // namespace

// -1 means not set for types, entries and parameters. The two choices start at 1 instead, since
// they name a radio button, 1 or 2, and the first is the default.
void KSubEditRecord::Reset() {
  shown.fill(0);
  type.fill(-1);
  entry.fill(-1);
  labelShowType.fill(-1);
  for (auto& rows : param) rows.fill(-1);
  option1030.fill(1);
  for (std::string& t : text) t.clear();
  for (auto& lines : showLine) lines.fill(0);
  compareMode.fill(1);
}

CModePP_K_5::CModePP_K_5()
    : CModeKFreqPage(IDD_MODE_K_5, kKChartSubsShowPan, IDC_K_SUB_FREQ_LIST, IDC_K_SUB_SHOW_PAN), m_mediator(this) {}

// Looks the record up without creating one, so null means the frequency has none.
const KSubEditRecord* CModePP_K_5::GetRecord(int freq) const {
  const auto found = m_records.find(freq);
  return found != m_records.end() ? &found->second : nullptr;
}

// A type outside the table, such as the -1 of a list without a selection, counts as type 0.
int CModePP_K_5::FamilyOf(int type) {
  return type >= 0 && type < kKChartSubTypes ? kKChartSubFamilies[type] : kKChartSubFamilies[0];
}

// Turns a stored indicator id into positions in the type and indicator lists, the reverse of
// SelectedIndicator. Oscillators and volume indicators need only a subtraction: 1030 gives {0, 29}
// and 2005 gives {1, 4}. Other listed ids are searched for in the families from type 2 on. An id
// found nowhere gives {0, 0}, the first oscillator.
std::pair<int, int> CModePP_K_5::TypeEntryOf(int id) {
  // The oscillators and the volume indicators are numbered by their entry.
  if (id >= kSubOscillatorFirst && id <= kSubOscillatorLast) return {0, id - kSubOscillatorFirst};
  if (id >= kSubVolumeFirst && id <= kSubVolumeLast) return {1, id - kSubVolumeFirst};
  // Ids outside these runs skip the search through the catalog.
  const bool listed = (id >= 1 && id <= 54) || (id >= 101 && id <= 107) || (id >= 201 && id <= 237);
  if (!listed) return {0, 0};
  for (int type = 2; type < kKChartSubTypes; ++type) {
    const int family = FamilyOf(type);
    const int size = GetIndicatorFamilySize(GetIndicatorFamilyIndex(family));
    for (int entry = 0; entry < size; ++entry)
      if (GetIndicatorCatalogEntry(family, entry).indicatorId == id) return {type, entry};
  }
  return {0, 0};
}

// Reads the two lists and not the record, so it follows the user's selection even before
// StoreFrequency has taken it over.
int CModePP_K_5::SelectedIndicator(int sub) const {
  const int type = SubListSel(this, IDC_K_SUB_TYPE + sub);
  const int entry = SubListSel(this, IDC_K_SUB_INDICATOR + sub);
  return GetIndicatorCatalogEntry(FamilyOf(type), entry).indicatorId;
}

// Control ids are computed: first id + i for a block's single controls, + i * kKChartSubRows + r
// for its rows and + 2 * i + k for its button pairs. OnCommand and the row methods count the same
// way, so a change here must be made there too.
void CModePP_K_5::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(KSubChartsText(kTextKSubChartsPage)).Size(640, 520);
  for (int i = 0; i < kKChartEditedSubCharts; ++i) {
    const int top = kSubBlockTop + i * kSubBlockStep;
    tpl.CheckBox(IDC_K_SUB_SHOWN + i, KSubChartsText(kTextKSubChart) + std::to_string(i + 1),
                 CRect(12, top, 80, top + 20));
    tpl.ComboBox(IDC_K_SUB_TYPE + i, CRect(86, top, 190, top + 24), CBS_DROPDOWNLIST);
    tpl.ComboBox(IDC_K_SUB_INDICATOR + i, CRect(196, top, 380, top + 24), CBS_DROPDOWNLIST);
    tpl.Static(IDC_K_SUB_SYMBOL_LABEL + i, std::string(), CRect(390, top, 430, top + 20));
    tpl.Edit(IDC_K_SUB_SYMBOL + i, CRect(430, top, 590, top + 24));
    // The option pair stands at x 390 and 450, the mode pair at 510 and 570. The symbol label and
    // box use the same stretch of the line, and OnInitDialog hides both pairs to begin with.
    for (int k = 0; k < 2; ++k) {
      const int left = 390 + k * 60;
      tpl.Button(IDC_K_SUB_OPTION + 2 * i + k, k == 0 ? kTextKChoiceOne : kTextKChoiceTwo,
                 CRect(left, top, left + 56, top + 20), BS_AUTORADIOBUTTON);
      tpl.Button(IDC_K_SUB_MODE + 2 * i + k, k == 0 ? kTextKChoiceOne : kTextKChoiceTwo,
                 CRect(left + 120, top, left + 176, top + 20), BS_AUTORADIOBUTTON);
    }
    for (int r = 0; r < kKChartSubRows; ++r) {
      const int row = i * kKChartSubRows + r;
      const int left = 12 + r * kSubRowWidth;
      tpl.Static(IDC_K_SUB_LABEL + row, std::string(), CRect(left, top + 30, left + 66, top + 50));
      tpl.CheckBox(IDC_K_SUB_LINE + row, std::string(), CRect(left, top + 56, left + 140, top + 76));
    }
  }
  // The last sub chart has only its switch. Its check box takes the id after those of the edited
  // ones, so one id run covers them all in OnCommand.
  const int last = kSubBlockTop + kKChartEditedSubCharts * kSubBlockStep;
  tpl.CheckBox(IDC_K_SUB_SHOWN + kKChartEditedSubCharts,
               KSubChartsText(kTextKSubChart) + std::to_string(kKChartSubChartsPage), CRect(12, last, 120, last + 20));
  BuildFreqControls(tpl, last + 28);
}

BOOL CModePP_K_5::OnInitDialog() {
  // One loop hides both pairs, which relies on the mode ids coming after the option ids. An id
  // between the runs without a control is skipped by the null test.
  for (int id = IDC_K_SUB_OPTION; id < IDC_K_SUB_MODE + 2 * kKChartEditedSubCharts; ++id)
    if (CWnd* pair = GetDlgItem(id)) pair->ShowWindow(SW_HIDE);
  // Registration comes before the controls below; if it fails, the search buttons, spin boxes and
  // tips are not created and the base class's OnInitDialog does not run.
  if (!m_mediator.Register()) return FALSE;
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  for (int i = 0; i < kKChartEditedSubCharts; ++i) {
    // Uses the same block and column steps as BuildPage, because these boxes and buttons must line
    // up with the labels of the template.
    const int top = kSubBlockTop + i * kSubBlockStep;
    CKVIconButton& search = m_searchButtons[static_cast<size_t>(i)];
    search.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(594, top, 618, top + 24), this, IDC_K_SUB_SEARCH + i);
    search.SetIcon(&m_buttonImages, kModeImageSearch);
    search.SetBtnStyle(kModeIconStyleList, 1);
    for (int r = 0; r < kKChartSubRows; ++r) {
      const int left = 12 + r * kSubRowWidth + 68;
      const int row = i * kKChartSubRows + r;
      Spin(row)->Create(WS_CHILD | WS_VISIBLE, CRect(left, top + 28, left + 72, top + 52), this,
                        static_cast<UINT>(IDC_K_SUB_PARAM + row));
      Spin(row)->SetRange(kSubExchangeLo, kSubExchangeHi);
    }
  }
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // The tips are attached by control id, so the search buttons have to exist by now.
  if (m_toolTip->Create(this))
    for (int i = 0; i < kKChartEditedSubCharts; ++i) m_toolTip->AddTool(IDC_K_SUB_SEARCH + i, LoadString(IDS_TICK_SEARCH_TIP));
  return CModeKFreqPage::OnInitDialog();
}

// ---- Row operations ---------------------------------------------------------------------------------------------

void CModePP_K_5::ShowRow(int row, const std::string& label, bool shown) {
  SetDlgItemText(IDC_K_SUB_LABEL + row, label);
  if (CWnd* text = GetDlgItem(IDC_K_SUB_LABEL + row)) text->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  // Visibility is more than looks here: CheckShownRows does not check a hidden spin box, and
  // ShowFrequency does not put the record's value into it.
  Spin(row)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CModePP_K_5::RangeRow(int row, int lo, int hi, int decimals) {
  Spin(row)->SetDecimals(decimals);
  Spin(row)->SetRange(lo, hi);
}

void CModePP_K_5::ClearRow(int row) {
  ShowRow(row, std::string(), false);
  RangeRow(row, kSubExchangeLo, kSubExchangeHi, 0);
  // The range is reset before the value: 2 lies within 1 to 90 but might lie outside the range the
  // row had for its former indicator.
  Spin(row)->SetPos(kSubClearedValue);
  Spin(row)->SetUseInnerMinMax(FALSE);
}

void CModePP_K_5::ShowLineBox(int row, const std::string& text, bool shown, bool checked) {
  SetDlgItemText(IDC_K_SUB_LINE + row, text);
  SetCheck(IDC_K_SUB_LINE + row, checked);
  if (CWnd* box = GetDlgItem(IDC_K_SUB_LINE + row)) box->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// With editable off the box still shows the symbol but cannot be typed in; the search button,
// shown together with it, is then the way to change it.
void CModePP_K_5::ShowSymbolRow(int sub, bool shown, bool editable) {
  for (int id : {IDC_K_SUB_SYMBOL_LABEL + sub, IDC_K_SUB_SYMBOL + sub, IDC_K_SUB_SEARCH + sub})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  if (auto* edit = GetDlgItemAs<CEdit>(IDC_K_SUB_SYMBOL + sub)) edit->SetReadOnly(editable ? FALSE : TRUE);
}

void CModePP_K_5::ShowPair(int firstId, bool shown, int choice) {
  for (int k = 0; k < 2; ++k)
    if (CWnd* button = GetDlgItem(firstId + k)) button->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  // Any choice other than 2 checks the first button. A hidden pair keeps the marks it had.
  if (shown) CheckRadioIn({firstId, firstId + 1}, choice == 2 ? firstId + 1 : firstId);
}

// ---- Lists and editors -------------------------------------------------------------------------------------------

void CModePP_K_5::FillTypeList(int sub, int type) {
  std::vector<std::string> names;
  for (UINT id : IDS_K_SUB_TYPES) names.push_back(LoadString(id));
  FillSubList(GetDlgItemAs<CComboBox>(IDC_K_SUB_TYPE + sub), names, type);
}

void CModePP_K_5::FillIndicatorList(int sub, int type, int entry) {
  const int family = FamilyOf(type);
  std::vector<std::string> names;
  // The sizes are those LoadAllFrequencies has cached, so it must have run before. A type outside
  // the table falls back to 0 here just as in FamilyOf, which keeps family and size together.
  const int size = m_familySizes[static_cast<size_t>(type >= 0 && type < kKChartSubTypes ? type : 0)];
  for (int i = 0; i < size; ++i) names.push_back(GetIndicatorCatalogEntry(family, i).name);
  FillSubList(GetDlgItemAs<CComboBox>(IDC_K_SUB_INDICATOR + sub), names, entry);
}

void CModePP_K_5::RunEditor(int freq, int sub) {
  // The editors count types and entries from 1, the lists from 0. A list without a selection
  // therefore passes 0.
  m_mediator.ShowEditor(freq, sub, SubListSel(this, IDC_K_SUB_TYPE + sub) + 1,
                        SubListSel(this, IDC_K_SUB_INDICATOR + sub) + 1);
}

void CModePP_K_5::ResetRecords() {
  for (int freq : TableFrequencies()) Record(freq).Reset();
}

void CModePP_K_5::LoadAllFrequencies() {
  CKChartModeData* data = Data();
  // The sizes come first because FillIndicatorList reads them in the loop below.
  for (int type = 0; type < kKChartSubTypes; ++type)
    m_familySizes[static_cast<size_t>(type)] = GetIndicatorFamilySize(GetIndicatorFamilyIndex(FamilyOf(type)));
  for (int freq : TableFrequencies()) {
    // Done for each frequency before its editors run; otherwise they would work with the arguments
    // of another one.
    data->BuildIndexArguments(freq);
    KSubEditRecord& record = Record(freq);
    for (int i = 0; i < kKChartSubChartsPage; ++i) {
      const CKChartSubParam* sub = data->GetSubParam(freq, i);
      if (sub == nullptr) continue;
      const size_t s = static_cast<size_t>(i);
      record.shown[s] = sub->IsShown() ? 1 : 0;
      if (i >= kKChartEditedSubCharts) continue;
      const int id = sub->GetID(1);
      const auto [type, entry] = TypeEntryOf(id);
      record.type[s] = type;
      record.entry[s] = entry;
      record.labelShowType[s] = sub->GetLabelShowType();
      // Only the indicator concerned keeps its choice among the parameters; for any other one the
      // same slot means something else, so the record gets the default 1.
      record.option1030[s] = id == kSubOptionIndicator ? sub->GetNParam(kSubOptionParam) : 1;
      record.compareMode[s] = id == kSubCompare ? sub->GetNParam(kSubModeParam) : 1;
      FillTypeList(i, type);
      FillIndicatorList(i, type, entry);
      // The page's own controls serve as the work area: the editor fills the rows of this
      // frequency, and the loop below copies them into the record. When the method ends the
      // controls still show the last frequency handled, so ShowFrequency has to run before the
      // user sees the page.
      RunEditor(freq, i);
      for (int r = 0; r < kKChartSubRows; ++r) {
        const int row = i * kKChartSubRows + r;
        record.param[s][static_cast<size_t>(r)] = Spin(row)->GetPos();
        record.showLine[s][static_cast<size_t>(r)] = IsChecked(IDC_K_SUB_LINE + row) ? 1 : 0;
      }
      record.text[s] = sub->GetParam();
    }
  }
  data->BuildIndexArgumentsCurFreq();
}

void CModePP_K_5::ShowFrequency(int freq) {
  // The editors read the stored arguments of the frequency they show.
  if (CKChartModeData* data = Data()) data->BuildIndexArguments(freq);
  KSubEditRecord& record = Record(freq);
  for (int i = 0; i < kKChartSubChartsPage; ++i) {
    const size_t s = static_cast<size_t>(i);
    SetCheck(IDC_K_SUB_SHOWN + i, record.shown[s] != 0);
    if (i >= kKChartEditedSubCharts) continue;
    FillTypeList(i, record.type[s]);
    FillIndicatorList(i, record.type[s], record.entry[s]);
    // These are the page's working copies. OnSearch and ResolveCompareSymbol change them, and the
    // record follows only in StoreFrequency.
    m_labelShowType[s] = record.labelShowType[s];
    m_text[s] = record.text[s];
    RunEditor(freq, i);
    // The rows' values and line flags are those the record holds.
    for (int r = 0; r < kKChartSubRows; ++r) {
      // The editor has just filled the row from the stored arguments, but the record may hold
      // edits that have not been written yet. Without this step they would vanish when the user
      // leaves a frequency and returns.
      const int row = i * kKChartSubRows + r;
      if (Spin(row)->IsWindowVisible()) Spin(row)->SetPos(record.param[s][static_cast<size_t>(r)]);
      if (CWnd* box = GetDlgItem(IDC_K_SUB_LINE + row); box != nullptr && box->IsWindowVisible())
        SetCheck(IDC_K_SUB_LINE + row, record.showLine[s][static_cast<size_t>(r)] != 0);
    }
  }
}

// Checks only sub charts that are switched on, and in them only visible rows, so leftovers of
// another indicator cannot block the page.
BOOL CModePP_K_5::CheckShownRows() {
  for (int i = 0; i < kKChartEditedSubCharts; ++i) {
    if (!IsChecked(IDC_K_SUB_SHOWN + i)) continue;
    const int first = i * kKChartSubRows;
    if (CKIndicatorParamRows::SecondFollowsFirst(SelectedIndicator(i))) {
      // The typed text stays as typed: a new range would clamp it into passing.
      CKVSpinBox* second = Spin(first + 1);
      const std::string typed = second->GetEdit()->GetText();
      // The first value becomes the lower bound of the second. With 10 in the first row and 5
      // typed in the second, the range starts at 10, the 5 is put back as typed, and the check
      // below refuses it.
      second->SetRange(Spin(first)->GetPos(), second->GetUpper());
      second->GetEdit()->SetText(typed);
    }
    for (int r = 0; r < kKChartSubRows; ++r)
      if (Spin(first + r)->IsWindowVisible() && !Spin(first + r)->CheckRange(kSubExchangeLo, kSubExchangeHi))
        return FALSE;
  }
  return TRUE;
}

// Makes sure the typed text stands for a known symbol, whose id goes into m_text while the box
// shows its formatted name. Text equal to the name of the id already held passes without a search.
BOOL CModePP_K_5::ResolveCompareSymbol(int sub) {
  std::string id;
  std::string display;
  const std::string typed = GetDlgItemText(IDC_K_SUB_SYMBOL + sub);
  // The shown symbol needs no search again.
  std::string shownNow;
  if (!m_text[static_cast<size_t>(sub)].empty() && FormatSymbolInfo(m_text[static_cast<size_t>(sub)], shownNow) &&
      shownNow == typed)
    return TRUE;
  if (SearchSymbol(this, typed, id) && !id.empty() && FormatSymbolInfo(id, display)) {
    m_text[static_cast<size_t>(sub)] = id;
    SetDlgItemText(IDC_K_SUB_SYMBOL + sub, display);
    return TRUE;
  }
  // m_text keeps the former id, and the focus returns to the box so that the user can correct the
  // entry.
  GotoDlgCtrl(GetDlgItem(IDC_K_SUB_SYMBOL + sub));
  return FALSE;
}

// Works in three steps: check the rows, resolve the compare symbols, then fill the record. A
// failure in either of the first two returns before the record is changed.
BOOL CModePP_K_5::StoreFrequency(int freq) {
  if (!CheckShownRows()) return FALSE;
  KSubEditRecord& record = Record(freq);
  for (int i = 0; i < kKChartEditedSubCharts; ++i) {
    const size_t s = static_cast<size_t>(i);
    if (record.shown[s] == 0 || SelectedIndicator(i) != kSubCompare) continue;
    // A search can take the focus from the symbol box, and the resulting EN_KILLFOCUS would call
    // OnSymbolLeft and search again. The flag makes OnSymbolLeft return at once.
    m_bBusy = TRUE;
    const BOOL resolved = ResolveCompareSymbol(i);
    m_bBusy = FALSE;
    if (!resolved) return FALSE;
  }
  for (int i = 0; i < kKChartEditedSubCharts; ++i) {
    const size_t s = static_cast<size_t>(i);
    record.type[s] = SubListSel(this, IDC_K_SUB_TYPE + i);
    record.entry[s] = SubListSel(this, IDC_K_SUB_INDICATOR + i);
    record.labelShowType[s] = m_labelShowType[s];
    for (int r = 0; r < kKChartSubRows; ++r) {
      const int row = i * kKChartSubRows + r;
      record.param[s][static_cast<size_t>(r)] = Spin(row)->GetPos();
      // For a sub chart that is switched off, the record keeps its former line flags and text,
      // while type, entry and values are still taken from the controls.
      if (record.shown[s] != 0) record.showLine[s][static_cast<size_t>(r)] = IsChecked(IDC_K_SUB_LINE + row) ? 1 : 0;
    }
    if (record.shown[s] != 0) record.text[s] = m_text[s];
  }
  return TRUE;
}

// ---- Commands ----------------------------------------------------------------------------------------------------

void CModePP_K_5::OnTypeChange(int sub) {
  const int type = SubListSel(this, IDC_K_SUB_TYPE + sub);
  // An entry position has no meaning in another family, so the list starts again at its first
  // indicator. The editor then has to run, because the rows still belong to the old one.
  FillIndicatorList(sub, type, 0);
  RunEditor(GetShownFreq(), sub);
}

void CModePP_K_5::OnSearch(int sub) {
  // Only the symbol-type family searches.
  if (SubListSel(this, IDC_K_SUB_TYPE + sub) != kSubSymbolType) return;
  const int id = SelectedIndicator(sub);
  const size_t s = static_cast<size_t>(sub);
  std::string name;
  std::string code;
  std::string number;
  if (id == kSubCompare) {
    std::string display;
    // A cancelled or failed search leaves both the held symbol and the box as they were.
    if (!SearchSymbol(this, std::string(), code) || code.empty() || !FormatSymbolInfo(code, display)) return;
    m_text[s] = code;
    SetDlgItemText(IDC_K_SUB_SYMBOL + sub, display);
    return;
  }
  int table = 0;
  if (id == kSubFinance) {
    // The searches hand back a name and a code. The code is what gets stored; the text for the box
    // is looked up from it at the end, with the table set beside each search.
    SearchFinanceIndicator(this, m_text[s], name, code);
    table = kSubFinanceTable;
  } else if (id == kSubCommodity) {
    SearchCommodityIndicator(this, m_text[s], name, code, std::string(), std::string(), kSubCommodityTable);
    table = kSubCommodityTable;
  } else if (id == kSubCommodityGroup) {
    SearchCommodityIndicator(this, m_text[s], name, code, LoadString(IDS_K_SUB_SEARCH_CAPTION_A),
                             LoadString(IDS_K_SUB_SEARCH_CAPTION_B), kSubGroupTable);
    table = kSubGroupTable;
  } else if (id == kSubOption) {
    SearchOptionIndicator(this, m_text[s], name, code, number);
    table = kSubOptionTable;
    // The option search also gives a number as text, which becomes the label type. It is taken
    // only together with a code, so a cancelled search does not change it.
    if (!code.empty() && !number.empty()) m_labelShowType[s] = std::atoi(number.c_str());
  } else {
    return;
  }
  // No code means nothing was chosen: the held symbol and the shown name stay.
  if (code.empty()) return;
  m_text[s] = code;
  SetDlgItemText(IDC_K_SUB_SYMBOL + sub, GetInfoNameOfType(code, table));
}

// Gives the sub chart whose symbol box has this window, but only while its indicator is the
// compare one. Other symbol boxes and a null handle give -1.
int CModePP_K_5::CompareEditOf(HWND hwnd) const {
  for (int i = 0; i < kKChartEditedSubCharts; ++i) {
    const CWnd* edit = GetDlgItem(IDC_K_SUB_SYMBOL + i);
    if (edit != nullptr && hwnd != nullptr && edit->GetSafeHwnd() == hwnd)
      return SelectedIndicator(i) == kSubCompare ? i : -1;
  }
  return -1;
}

void CModePP_K_5::OnSymbolLeft(int sub) {
  // Besides a search already running, two more cases end here: another indicator, whose text is no
  // symbol to look up, and a leave that ShouldResolveOnLeave rules out.
  if (m_bBusy || SelectedIndicator(sub) != kSubCompare || !ShouldResolveOnLeave()) return;
  // An empty box may be left without a search; StoreFrequency resolves it later if the sub chart
  // is switched on.
  if (GetDlgItemText(IDC_K_SUB_SYMBOL + sub).empty()) return;
  m_bBusy = TRUE;
  ResolveCompareSymbol(sub);
  m_bBusy = FALSE;
}

void CModePP_K_5::OnCancel() {
  // Set and not cleared again: while the page closes, the symbol box can lose the focus, and that
  // must not start a search.
  m_bBusy = TRUE;
  CModeKFreqPage::OnCancel();
}

BOOL CModePP_K_5::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    const int sub = CompareEditOf(msg->hwnd);
    if (sub >= 0) {
      // Enter in a compare box resolves the symbol instead of going on to the base class. The
      // message ends here whether or not a symbol was found.
      m_bBusy = TRUE;
      ResolveCompareSymbol(sub);
      m_bBusy = FALSE;
      return TRUE;
    }
  }
  return CModeKFreqPage::PreTranslateMessage(msg);
}

BOOL CModePP_K_5::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  const int freq = GetShownFreq();
  if (code == EN_KILLFOCUS && id >= IDC_K_SUB_SYMBOL && id < IDC_K_SUB_SYMBOL + kKChartEditedSubCharts) {
    OnSymbolLeft(id - IDC_K_SUB_SYMBOL);
    return TRUE;
  }
  if (code == BN_CLICKED && id >= IDC_K_SUB_SHOWN && id < IDC_K_SUB_SHOWN + kKChartSubChartsPage) {
    // The switch is kept up to date here because StoreFrequency and WriteSub go by the record, not
    // by the check box.
    Record(freq).shown[static_cast<size_t>(id - IDC_K_SUB_SHOWN)] = IsChecked(id) ? 1 : 0;
    return TRUE;
  }
  if (code == BN_CLICKED && id >= IDC_K_SUB_SEARCH && id < IDC_K_SUB_SEARCH + kKChartEditedSubCharts) {
    OnSearch(id - IDC_K_SUB_SEARCH);
    return TRUE;
  }
  if (code == BN_CLICKED && id >= IDC_K_SUB_OPTION && id < IDC_K_SUB_OPTION + 2 * kKChartEditedSubCharts) {
    // Two ids belong to each sub chart: offset 3 gives sub chart 3 / 2 = 1 and choice 3 % 2 + 1 =
    // 2.
    const int sub = (id - IDC_K_SUB_OPTION) / 2;
    if (freq >= 2) Record(freq).option1030[static_cast<size_t>(sub)] = (id - IDC_K_SUB_OPTION) % 2 + 1;
    return TRUE;
  }
  if (code == BN_CLICKED && id >= IDC_K_SUB_MODE && id < IDC_K_SUB_MODE + 2 * kKChartEditedSubCharts) {
    const int sub = (id - IDC_K_SUB_MODE) / 2;
    // The second choice counts only while the compare indicator is selected; otherwise 1 is
    // stored.
    const bool second = (id - IDC_K_SUB_MODE) % 2 == 1 && SelectedIndicator(sub) == kSubCompare;
    if (freq >= 2) Record(freq).compareMode[static_cast<size_t>(sub)] = second ? 2 : 1;
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id >= IDC_K_SUB_TYPE && id < IDC_K_SUB_TYPE + kKChartEditedSubCharts) {
    OnTypeChange(id - IDC_K_SUB_TYPE);
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id >= IDC_K_SUB_INDICATOR && id < IDC_K_SUB_INDICATOR + kKChartEditedSubCharts) {
    // The new indicator has rows of its own, so its editor must set them up before the user can
    // edit them.
    RunEditor(freq, id - IDC_K_SUB_INDICATOR);
    return TRUE;
  }
  return CModeKFreqPage::OnCommand(wParam, lParam);
}

// ---- Writing the copy --------------------------------------------------------------------------------------------

void CModePP_K_5::WriteSub(int freq, int i, const KSubEditRecord& record) {
  CKChartSubParam* sub = Data()->GetSubParam(freq, i);
  if (sub == nullptr) return;
  const size_t s = static_cast<size_t>(i);
  sub->SetShown(record.shown[s] != 0);
  // For a sub chart switched off, only the switch is written; its indicator, values and symbol
  // stay as they were in the data. The last sub chart has nothing else to write in any case.
  if (record.shown[s] == 0 || i >= kKChartEditedSubCharts) return;
  const int type = record.type[s];
  const int id = GetIndicatorCatalogEntry(FamilyOf(type), record.entry[s]).indicatorId;
  // Id 0 takes the family and id 1 the indicator. LoadAllFrequencies reads back only id 1 and
  // finds the type from it.
  sub->SetID(0, FamilyOf(type));
  sub->SetID(1, id);
  for (int r = 0; r < kKChartSubRows; ++r) {
    sub->SetNParam(r, record.param[s][static_cast<size_t>(r)]);
    sub->SetLineShown(r, record.showLine[s][static_cast<size_t>(r)] != 0);
  }
  std::string text;
  if (id == kSubCompare) {
    // For the shown frequency the page may hold a symbol resolved after the record was stored, and
    // that one wins. Other frequencies have only their record, since m_text does not belong to
    // them.
    text = freq == GetShownFreq() && m_text[s] != record.text[s] ? m_text[s] : record.text[s];
  } else if (id == kSubFinance || id == kSubCommodity || id == kSubCommodityGroup || id == kSubOption) {
    // Indicators outside these branches have no symbol; for them text stays empty and replaces
    // whatever the parameter held.
    text = record.text[s];
  }
  if (id == kSubOption) sub->SetLabelShowType(record.labelShowType[s]);
  sub->SetParam(text);
  if (id == kSubOptionIndicator && freq == GetShownFreq()) {
    const int first = IDC_K_SUB_OPTION + 2 * i;
    // With neither button checked there is no choice to read, so the record's value stands.
    if (IsChecked(first) || IsChecked(first + 1)) Record(freq).option1030[s] = IsChecked(first + 1) ? 2 : 1;
  }
  if (id == kSubOptionIndicator) sub->SetNParam(kSubOptionParam, Record(freq).option1030[s]);
  // Written after the loop over the rows, which also sets parameter 0 and would otherwise
  // overwrite the mode.
  if (id == kSubCompare) sub->SetNParam(kSubModeParam, record.compareMode[s]);
}

// Writes the records first and then judges the result from the page's check boxes. One edited sub
// chart switched on is enough for TRUE; otherwise the main chart of the data's current frequency
// decides.
BOOL CModePP_K_5::WriteAllFrequencies() {
  CKChartModeData* data = Data();
  for (int freq : TableFrequencies())
    for (int i = 0; i < kKChartSubChartsPage; ++i) WriteSub(freq, i, Record(freq));
  for (int i = 0; i < kKChartEditedSubCharts; ++i)
    if (IsChecked(IDC_K_SUB_SHOWN + i)) return TRUE;
  const CKChartMainParam* main = data->GetMainParam(data->GetFreqType());
  // The message is only for a main chart whose type is none; if there is no main parameter to ask,
  // the page passes.
  if (main == nullptr || main->GetChartType() != kKChartMainTypeNone) return TRUE;
  // Without a main chart and without a sub chart the pane would show nothing.
  kvShowMessage(IDS_K_NOTHING_SHOWN, MB_OK);
  return FALSE;
}
