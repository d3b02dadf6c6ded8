/*
 * Edits a quote page's settings on the sheet's data object: symbol list, column set, fonts, grid
 * size, cycling and display switches. OnInitDialog adds the controls the template lacks and calls
 * LoadData. After that OnCommand stores some choices at the click, and SaveData reads the
 * remaining switches, the font faces and the numbers. The column-set box holds names without ids:
 * an entry's position is the set's index in the title manager, so readers go through TitleAt, and
 * FillTitleLists must run again when the sets change.
 */
#include "modes/ModePP_Quote_1.h"

#include <memory>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModePS_Quote.h"
#include "modes/QuoteSheetTexts.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "quote/QuoteConstants.h"
#include "util/DlgSeparator.h"

namespace {

// Either manager may be missing, so the users below test for null. A non-null result also proves
// that g_pStockMgr is set, which OnChooseList relies on.
CKVTitleMgr* TitleMgr() { return g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr; }
CKVSymbolListMgr* ListMgr() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

// A copy of the column set at an index of the manager; null past the end.
std::unique_ptr<CKVTitle> TitleAt(int index) {
  CKVTitleMgr* titles = TitleMgr();
  CKVTitle* copy = nullptr;
  // A combo without a selection answers -1, and the lower bound turns that into null, so callers
  // can pass GetCurSel() straight in.
  if (titles == nullptr || index < 0 || !titles->GetTitle(index, &copy)) return nullptr;
  // The copy belongs to the caller from here on and is deleted with the pointer.
  return std::unique_ptr<CKVTitle>(copy);
}

// Asks for a whole copy just to learn whether the id exists, and has to delete it again or it
// would leak. An empty id counts as unknown without asking.
bool IsKnownTitleList(const std::string& id) {
  CKVTitleMgr* titles = TitleMgr();
  CKVTitle* copy = nullptr;
  if (titles == nullptr || id.empty() || !titles->GetTitle(id, &copy, 0)) return false;
  delete copy;
  return true;
}

// The default list's name; empty without one.
std::string DefaultListName() {
  CKVSymbolListMgr* lists = ListMgr();
  std::string name;
  if (lists == nullptr || !lists->GetListName(CListID(kListDefault, std::string()), name)) return std::string();
  return name;
}

}  // namespace

CModePP_Quote_1::CModePP_Quote_1() : CModePropertyPage(IDD_MODE_QUOTE_1) {}

CQuoteModeData* CModePP_Quote_1::Data() const { return CModePS_Quote::GetQuoteDataOf(this); }

// Leaves gaps for what OnInitDialog creates at fixed places: in the font row the label ends at x
// 84 and the text face starts at 172, and the size box goes in between, from 88 to 168. Moving a
// row here means moving its rectangles there.
void CModePP_Quote_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(QuoteText(kTextQuotePage)).Size(470, 372);
  tpl.Static(0, QuoteText(kTextQuoteList), CRect(8, 12, 84, 32));
  // Read-only because the name is the result of a choice: ShowListName writes it.
  tpl.Edit(IDC_QUOTE_LIST_NAME, CRect(88, 10, 268, 32), ES_READONLY);
  tpl.Button(IDC_QUOTE_LIST_CHOOSE, QuoteText(kTextQuoteChoose), CRect(272, 10, 352, 32));
  tpl.Button(IDC_QUOTE_LIST_GROUPS, QuoteText(kTextQuoteGroups), CRect(356, 10, 462, 32));
  tpl.Static(0, QuoteText(kTextQuoteTitleList), CRect(8, 42, 84, 62));
  tpl.ComboBox(IDC_QUOTE_TITLE_LIST, CRect(88, 40, 268, 64), CBS_DROPDOWNLIST);
  tpl.Edit(IDC_QUOTE_FIELD_TEXT, CRect(8, 70, 462, 122), ES_READONLY | ES_MULTILINE);
  tpl.Static(IDC_QUOTE_SEPARATOR_1, std::string(), CRect(8, 128, 462, 130));
  tpl.Static(0, QuoteText(kTextQuoteFont), CRect(8, 138, 84, 158));
  tpl.ComboBox(IDC_QUOTE_TEXT_FACE, CRect(172, 136, 316, 160), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_QUOTE_DIGIT_FACE, CRect(320, 136, 462, 160), CBS_DROPDOWNLIST);
  tpl.Static(0, QuoteText(kTextQuoteRows), CRect(8, 170, 84, 190));
  tpl.Static(0, QuoteText(kTextQuoteColumns), CRect(160, 170, 236, 190));
  tpl.CheckBox(IDC_QUOTE_CYCLE_MODE, QuoteText(kTextQuoteCycle), CRect(312, 168, 392, 190));
  tpl.Static(0, QuoteText(kTextQuoteSeconds), CRect(452, 170, 470, 190));
  tpl.Static(IDC_QUOTE_SEPARATOR_2, std::string(), CRect(8, 198, 462, 200));
  tpl.CheckBox(IDC_QUOTE_SHOW_TITLE, QuoteText(kTextQuoteTitle), CRect(8, 208, 150, 228));
  tpl.CheckBox(IDC_QUOTE_SHOW_SUBTITLE, QuoteText(kTextQuoteSubTitle), CRect(160, 208, 302, 228));
  tpl.Button(IDC_QUOTE_SORT_WHOLE, QuoteText(kTextQuoteSortWhole), CRect(176, 232, 302, 252), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_QUOTE_SORT_PARTIAL, QuoteText(kTextQuoteSortPartial), CRect(312, 232, 462, 252), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_QUOTE_LOCK_SYMBOL, QuoteText(kTextQuoteLockSymbol), CRect(8, 260, 150, 280));
  tpl.CheckBox(IDC_QUOTE_LOCK_GROUP, QuoteText(kTextQuoteLockGroup), CRect(160, 260, 302, 280));
  tpl.CheckBox(IDC_QUOTE_SHOW_HEADER, QuoteText(kTextQuoteHeader), CRect(312, 260, 462, 280));
  tpl.CheckBox(IDC_QUOTE_SHOW_UPDOWN, QuoteText(kTextQuoteUpDown), CRect(8, 288, 150, 308));
  tpl.CheckBox(IDC_QUOTE_SHOW_SUTTLE, QuoteText(kTextQuoteSuttle), CRect(160, 288, 302, 308));
  tpl.CheckBox(IDC_QUOTE_SHOW_CURSOR, QuoteText(kTextQuoteCursor), CRect(312, 288, 462, 308));
  tpl.CheckBox(IDC_QUOTE_BK_CUE, QuoteText(kTextQuoteBkCue), CRect(8, 316, 302, 336));
}

BOOL CModePP_Quote_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // The statics just hold the positions of the two lines that OnPaint draws, so their windows stay
  // hidden.
  for (int id : {IDC_QUOTE_SEPARATOR_1, IDC_QUOTE_SEPARATOR_2})
    if (CWnd* separator = GetDlgItem(id)) separator->ShowWindow(SW_HIDE);
  // Left-aligned: each shows its picture with its caption after it.
  m_btnTitleNew.Create(QuoteText(kTextQuoteTitleNew), WS_CHILD | WS_VISIBLE | BS_LEFT, CRect(272, 40, 352, 64), this,
                       IDC_QUOTE_TITLE_NEW);
  m_btnTitleEdit.Create(QuoteText(kTextQuoteTitleEdit), WS_CHILD | WS_VISIBLE | BS_LEFT, CRect(356, 40, 462, 64), this,
                        IDC_QUOTE_TITLE_EDIT);
  // Without the strip the buttons still work, showing their captions alone.
  if (!m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CModePP_Quote_1::OnInitDialog() picture %u fail", IDB_MODE_BUTTONS);
  m_btnTitleNew.SetIcon(&m_buttonImages, kModeImageNew);
  m_btnTitleEdit.SetIcon(&m_buttonImages, kModeImageEdit);
  for (CKVIconButton* button : {&m_btnTitleNew, &m_btnTitleEdit}) button->SetXButtonStyle(kModeTitleButtonStyle, TRUE);
  m_fontSize.Create(CRect(88, 136, 168, 160), this, IDC_QUOTE_FONT_SIZE);
  m_spinRows.Create(WS_CHILD | WS_VISIBLE, CRect(88, 168, 150, 190), this, IDC_QUOTE_GRID_ROWS);
  m_spinColumns.Create(WS_CHILD | WS_VISIBLE, CRect(240, 168, 302, 190), this, IDC_QUOTE_GRID_COLUMNS);
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, CRect(396, 168, 450, 190), this, IDC_QUOTE_CYCLE_TIME);
  // Runs last because it sets sizes, ranges and positions on the font box and spin boxes created
  // above.
  LoadData();
  return TRUE;
}

// The stored id wins while the manager still knows it; otherwise the default set's id is used. The
// fallback is not written to the data, so opening the page leaves the stored id alone. An empty
// result means there is no manager or no default set.
std::string CModePP_Quote_1::ShownTitleListID() const {
  CQuoteModeData* data = Data();
  const std::string id = data != nullptr ? data->GetTitleListID() : std::string();
  if (IsKnownTitleList(id)) return id;
  CKVTitleMgr* titles = TitleMgr();
  if (titles == nullptr) return std::string();
  // The default set is owned and deleted here, like the copies from TitleAt.
  std::unique_ptr<CKVTitle> fallback(titles->GetDefault());
  return fallback ? fallback->GetID() : std::string();
}

void CModePP_Quote_1::FillTitleLists() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
  if (combo == nullptr) return;
  combo->ResetContent();
  // Stops at the first index without a set, so entry i of the box is set i of the manager.
  // Skipping or sorting entries would break that match, and TitleAt(GetCurSel()) would fetch the
  // wrong set.
  for (int i = 0;; ++i) {
    std::unique_ptr<CKVTitle> title = TitleAt(i);
    if (!title) break;
    combo->AddString(title->GetName());
  }
}

// Compares ids set by set, because the box itself holds just names. An id that matches no entry
// leaves the box without a selection and the edit button disabled.
void CModePP_Quote_1::SelectTitleList(const std::string& id) {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
  if (combo == nullptr) return;
  combo->SetCurSel(-1);
  for (int i = 0; i < combo->GetCount(); ++i)
    if (std::unique_ptr<CKVTitle> title = TitleAt(i); title && title->GetID() == id) {
      combo->SetCurSel(i);
      break;
    }
  auto* shown = GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
  m_btnTitleEdit.EnableWindow(shown != nullptr && TitleAt(shown->GetCurSel()) != nullptr);
}

// Lists the column names of the set selected in the box, not of the one stored in the data, so it
// has to run after the selection changes. Without a selected set the text is emptied.
void CModePP_Quote_1::RefreshFieldText() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
  std::unique_ptr<CKVTitle> title = combo != nullptr ? TitleAt(combo->GetCurSel()) : nullptr;
  if (!title) {
    SetDlgItemText(IDC_QUOTE_FIELD_TEXT, std::string());
    return;
  }
  std::vector<std::string> names;
  for (int i = 0; i < title->GetCount(); ++i) {
    KVTitleField field;
    std::string name;
    // A column is named by the first of its fields. One whose lookup fails is left out instead of
    // leaving a blank in the text.
    if (title->GetTitleField(i, &field) && title->GetFieldText(field.fields[0], name)) names.push_back(name);
  }
  // A screen-compatible memory context, used to measure and not to draw. JoinFieldNames gets the
  // measuring function along with the line width, so it needs no window or context of its own.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  SetDlgItemText(IDC_QUOTE_FIELD_TEXT, JoinFieldNames(names, kQuoteFieldLineWidth, [&dc](const std::string& text) {
                   return static_cast<int>(dc.GetTextExtent(text).cx);
                 }));
}

// Turns a list type and name into the text of the name box and stores nothing. A user or trade
// list the manager cannot find, say a deleted one, shows the default list's name, and so does a
// type without a case; the group kinds return early instead.
void CModePP_Quote_1::ShowListName(int type, const std::string& name) {
  CKVSymbolListMgr* lists = ListMgr();
  std::string shown;
  switch (type) {
    case kListUser:
    case kListTrade:
      if (lists == nullptr || name.empty() || !lists->GetListName(CListID(type, name), shown)) shown = DefaultListName();
      break;
    case kListGroup:
    case kListSpecial:
    case kListGroup2:
      // A group the manager does not know leaves the shown name as it was.
      if (lists == nullptr || !lists->GetListName(CListID(type, name), shown)) return;
      break;
    default:
      shown = DefaultListName();
      break;
  }
  SetDlgItemText(IDC_QUOTE_LIST_NAME, shown);
}

// The sort radios need the subtitle box enabled and checked and at least one subtitle in the data.
// Since this asks the window whether it is enabled, LoadData must set that box before calling it.
void CModePP_Quote_1::EnableSortRadios() {
  CQuoteModeData* data = Data();
  CWnd* subTitle = GetDlgItem(IDC_QUOTE_SHOW_SUBTITLE);
  const BOOL on = data != nullptr && subTitle != nullptr && subTitle->IsWindowEnabled() &&
                  IsChecked(IDC_QUOTE_SHOW_SUBTITLE) && data->GetSubTitleCnt() > 0;
  Enable(IDC_QUOTE_SORT_WHOLE, on);
  Enable(IDC_QUOTE_SORT_PARTIAL, on);
}

// Fills the controls from the data without changing the data. Steps that read a control, such as
// EnableSortRadios and RefreshFieldText, have to come after the steps that set it.
void CModePP_Quote_1::LoadData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return;
  // 1, 5. The faces and the size.
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_QUOTE_TEXT_FACE), data->GetTextFontFace(), IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_QUOTE_DIGIT_FACE), data->GetDigitFontFace(),
                    IDS_TICK_DEFAULT_DIGIT_FACE);
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  // 2. The list.
  Enable(IDC_QUOTE_LIST_NAME, FALSE);
  const CListID* list = data->GetListID(1);
  const int type = list != nullptr ? list->GetType() : kListDefault;
  ShowListName(type, list != nullptr ? list->GetText() : std::string());
  // Groups can be edited for a user list alone; OnChooseList applies the same test after a new
  // choice.
  Enable(IDC_QUOTE_LIST_GROUPS, type == kListUser);
  // 3. The column sets.
  FillTitleLists();
  SelectTitleList(ShownTitleListID());
  // 4, 10. The numbers.
  m_nRows = data->GetRow();
  m_nColumns = data->GetColumn();
  m_nCycleTime = data->GetCycleTime();
  // Range and decimals are set before SetPos, so the position arrives with its limits in place.
  for (CKVSpinBox* spin : {&m_spinRows, &m_spinColumns}) {
    spin->SetRange(kQuoteGridsMin, kQuoteGridsMax);
    spin->SetDecimals(0);
    spin->SetUseInnerMinMax(TRUE);
  }
  m_spinRows.SetPos(m_nRows);
  m_spinColumns.SetPos(m_nColumns);
  m_spinCycle.SetRange(kQuoteCycleSecondsMin, kQuoteCycleSecondsMax);
  m_spinCycle.SetDecimals(0);
  m_spinCycle.SetUseInnerMinMax(TRUE);
  m_spinCycle.SetPos(m_nCycleTime);
  m_spinCycle.EnableWindow(data->GetCycleMode() != 0);
  // 6 to 9, 11. The switches.
  SetCheck(IDC_QUOTE_SHOW_TITLE, data->GetShowTitle() != 0);
  SetCheck(IDC_QUOTE_SHOW_SUBTITLE, data->GetShowSubTitle() != 0);
  // Both conditions count: a group list disables the box even when the data has 3 subtitles, and
  // EnableSortRadios then disables the two radios as well. The check mark still shows the stored
  // switch.
  Enable(IDC_QUOTE_SHOW_SUBTITLE, data->GetSubTitleCnt() > 0 && (type == kListDefault || type == kListUser));
  CheckRadioIn({IDC_QUOTE_SORT_WHOLE, IDC_QUOTE_SORT_PARTIAL},
               data->GetPartialSort() ? IDC_QUOTE_SORT_PARTIAL : IDC_QUOTE_SORT_WHOLE);
  EnableSortRadios();
  SetCheck(IDC_QUOTE_CYCLE_MODE, data->GetCycleMode() != 0);
  SetCheck(IDC_QUOTE_LOCK_SYMBOL, data->IsSymbolLocked());
  SetCheck(IDC_QUOTE_LOCK_GROUP, data->GetLockGroup());
  SetCheck(IDC_QUOTE_SHOW_HEADER, data->GetShowHeader() != 0);
  SetCheck(IDC_QUOTE_SHOW_UPDOWN, data->GetShowUpDownSymbol() != 0);
  SetCheck(IDC_QUOTE_SHOW_SUTTLE, data->GetShowSuttle() != 0);
  SetCheck(IDC_QUOTE_BK_CUE, data->GetBkCue() != 0);
  SetCheck(IDC_QUOTE_SHOW_CURSOR, data->GetShowCursor() != 0);
  // 12.
  RefreshFieldText();
}

void CModePP_Quote_1::DoDataExchange(CDataExchange* dx) {
  CQuoteModeData* data = Data();
  DDX_SpinBox(dx, IDC_QUOTE_CYCLE_TIME, m_spinCycle, kQuoteCycleSecondsMin, kQuoteCycleSecondsMax, 0, m_nCycleTime);
  // A period is checked only while cycling is on: a number left in the box of a switched-off cycle is ignored.
  if (data != nullptr && data->GetCycleMode() != 0)
    DDV_MinMaxSpinBox(dx, IDC_QUOTE_CYCLE_TIME, m_spinCycle, kQuoteCycleSecondsMin, kQuoteCycleSecondsMax, 0,
                      m_nCycleTime);
  // Unlike the period, the two grid counts are range-checked whatever the switches say.
  DDX_SpinBox(dx, IDC_QUOTE_GRID_ROWS, m_spinRows, kQuoteGridsMin, kQuoteGridsMax, 0, m_nRows);
  DDV_MinMaxSpinBox(dx, IDC_QUOTE_GRID_ROWS, m_spinRows, kQuoteGridsMin, kQuoteGridsMax, 0, m_nRows);
  DDX_SpinBox(dx, IDC_QUOTE_GRID_COLUMNS, m_spinColumns, kQuoteGridsMin, kQuoteGridsMax, 0, m_nColumns);
  DDV_MinMaxSpinBox(dx, IDC_QUOTE_GRID_COLUMNS, m_spinColumns, kQuoteGridsMin, kQuoteGridsMax, 0, m_nColumns);
}

// Without data there is nothing to store, so the page reports success. Otherwise a refused
// exchange makes the result FALSE, yet the switches, the faces and any grid count in range are
// still written.
BOOL CModePP_Quote_1::SaveData() {
  CQuoteModeData* data = Data();
  if (data == nullptr) return TRUE;
  // 1. The exchange runs the range checks.
  const BOOL exchanged = UpdateData(TRUE);
  // The stored period stays as it was when cycling is off or the exchange was refused.
  if (data->GetCycleMode() != 0 && exchanged) data->SetCycleTime(m_nCycleTime);
  // 2 to 4.
  data->SetShowHeader(IsChecked(IDC_QUOTE_SHOW_HEADER));
  data->SetShowUpDownSymbol(IsChecked(IDC_QUOTE_SHOW_UPDOWN));
  data->SetShowSuttle(IsChecked(IDC_QUOTE_SHOW_SUTTLE));
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_QUOTE_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_QUOTE_DIGIT_FACE)));
  data->SetShowCursor(IsChecked(IDC_QUOTE_SHOW_CURSOR));
  // 5. A count outside the range keeps the copy's.
  const auto inRange = [](int value) { return value >= kQuoteGridsMin && value <= kQuoteGridsMax; };
  // The test is needed although the exchange checks too: this line is also reached after a
  // refusal, when the member may hold a number out of range.
  if (inRange(m_nRows)) data->SetRow(m_nRows);
  if (inRange(m_nColumns)) data->SetColumn(m_nColumns);
  return exchanged;
}

// Stores the chosen set's id at once. With no set behind the selection the data keeps its former
// id, the edit button is disabled and RefreshFieldText empties the text.
void CModePP_Quote_1::OnTitleListChanged() {
  CQuoteModeData* data = Data();
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
  std::unique_ptr<CKVTitle> title = combo != nullptr ? TitleAt(combo->GetCurSel()) : nullptr;
  if (title && data != nullptr) data->SetTitleListID(title->GetID());
  m_btnTitleEdit.EnableWindow(title != nullptr);
  RefreshFieldText();
}

void CModePP_Quote_1::OnChooseList() {
  CQuoteModeData* data = Data();
  CKVSymbolListMgr* lists = ListMgr();
  if (data == nullptr || lists == nullptr) return;
  CListID* list = data->GetListID(1);
  int type = list != nullptr ? list->GetType() : kListDefault;
  std::string text = list != nullptr ? list->GetText() : std::string();
  // The type and text go in as the current list and are read afterwards as the chosen one. When
  // the dialog answers false, neither the controls nor the data have been touched.
  if (!CKVSymbolListMgr::DoSelectUI(lists, g_pStockMgr->GetSymbolTableMgr(), this, type, text, 1, FALSE)) return;
  ShowListName(type, text);
  Enable(IDC_QUOTE_LIST_GROUPS, type == kListUser);
  CListID chosen;
  // The type and text become a list id through the data object first, and that id is what gets
  // stored.
  data->InitListID(chosen, type, text);
  data->SetListID(chosen);
}

// Silently does nothing unless the data names a user list. The type is tested again although the
// button is disabled for other types, so the rule does not depend on the button's state.
void CModePP_Quote_1::OnEditListGroups() {
  CQuoteModeData* data = Data();
  CKVSymbolListMgr* lists = ListMgr();
  CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  const CListID* list = data != nullptr ? data->GetListID(1) : nullptr;
  if (lists == nullptr || table == nullptr || list == nullptr || list->GetType() != kListUser) return;
  // The stored name may belong to a list the manager does not hold; a negative index ends the
  // command before the dialog opens.
  if (lists->FindSymbolList(kListUser, list->GetText()) < 0) return;
  if (CKVSymbolListMgr::DoGroupListUI(lists, table, this, *list) != 0)
    KVSCall("", -1, kQuoteKvsKindSettings, "");
}

void CModePP_Quote_1::OnNewTitleList() {
  CKVTitleMgr* titles = TitleMgr();
  if (titles != nullptr && titles->DoTitleNewUI(this)) {
    FillTitleLists();
    // The new set is taken to be the last one: with 5 sets before, the box now has entries 0 to 5
    // and entry 5 is selected.
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST); combo != nullptr && combo->GetCount() > 0)
      combo->SetCurSel(combo->GetCount() - 1);
    // Selecting from code sends no CBN_SELCHANGE, so the handler is called directly to store the
    // new set's id and enable the edit button.
    OnTitleListChanged();
  }
  RefreshFieldText();
}

// Opens the editor on the set ShownTitleListID gives, which is the default set while the stored id
// is unknown. A zero answer leaves the box and its text as they are.
void CModePP_Quote_1::OnEditTitleList() {
  CKVTitleMgr* titles = TitleMgr();
  if (titles == nullptr) return;
  std::string id = ShownTitleListID();
  if (titles->DoTitleEditUI(this, id) == 0) return;
  auto* combo = GetDlgItemAs<CComboBox>(IDC_QUOTE_TITLE_LIST);
  // Read before the refill, because ResetContent drops the selection.
  const int index = combo != nullptr ? combo->GetCurSel() : -1;
  std::unique_ptr<CKVTitle> title = TitleAt(index);
  // Covers a missing combo as well: the index is then -1 and TitleAt gives null, so the combo can
  // be used below without another test.
  if (!title) return;
  // The entry takes the set's new name: the sets are listed again and the same entry selected.
  FillTitleLists();
  combo->SetCurSel(index);
  RefreshFieldText();
}

// Selection changes still go on to the base class after they are handled, while a handled click
// ends here with TRUE. Clicks need the data, but a new column set is handled without it, since
// OnTitleListChanged tests for null itself.
BOOL CModePP_Quote_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  CQuoteModeData* data = Data();
  if (code == CBN_SELCHANGE) {
    if (id == IDC_QUOTE_FONT_SIZE && data != nullptr) data->SetFontSize(m_fontSize.GetSelSize());
    if (id == IDC_QUOTE_TITLE_LIST) OnTitleListChanged();
    return CModePropertyPage::OnCommand(wParam, lParam);
  }
  if (code != BN_CLICKED || data == nullptr) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_QUOTE_SHOW_TITLE:
      data->SetShowTitle(IsChecked(id));
      return TRUE;
    case IDC_QUOTE_SHOW_SUBTITLE:
      data->SetShowSubTitle(IsChecked(id));
      // Showing or hiding subtitles changes whether the sort radios apply, so they follow at once.
      EnableSortRadios();
      return TRUE;
    case IDC_QUOTE_SORT_WHOLE:
    case IDC_QUOTE_SORT_PARTIAL:
      CheckRadioIn({IDC_QUOTE_SORT_WHOLE, IDC_QUOTE_SORT_PARTIAL}, id);
      data->SetPartialSort(id == IDC_QUOTE_SORT_PARTIAL);
      return TRUE;
    case IDC_QUOTE_CYCLE_MODE:
      data->SetCycleMode(IsChecked(id));
      // The period can be edited just while cycling is on, the same condition under which
      // DoDataExchange checks it and SaveData stores it.
      m_spinCycle.EnableWindow(IsChecked(id));
      return TRUE;
    case IDC_QUOTE_LOCK_SYMBOL:
      data->SetLockSymbol(IsChecked(id));
      return TRUE;
    case IDC_QUOTE_LOCK_GROUP:
      data->SetLockGroup(IsChecked(id) != 0);
      return TRUE;
    case IDC_QUOTE_BK_CUE:
      data->SetBkCue(IsChecked(id));
      return TRUE;
    case IDC_QUOTE_LIST_CHOOSE:
      OnChooseList();
      return TRUE;
    case IDC_QUOTE_LIST_GROUPS:
      OnEditListGroups();
      return TRUE;
    case IDC_QUOTE_TITLE_NEW:
      OnNewTitleList();
      return TRUE;
    case IDC_QUOTE_TITLE_EDIT:
      OnEditTitleList();
      return TRUE;
    // Clicks on the header, up/down, suttle and cursor boxes end here and store nothing, because
    // SaveData reads those boxes itself.
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

void CModePP_Quote_1::OnPaint(CDC& dc) {
  // The base class paints first, so the separator lines are drawn over its result and not covered
  // by it.
  CModePropertyPage::OnPaint(dc);
  for (int id : {IDC_QUOTE_SEPARATOR_1, IDC_QUOTE_SEPARATOR_2}) DrawDlgSeparator(&dc, this, id, kTickSeparatorMargin);
}
