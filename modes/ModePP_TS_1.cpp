/*
 * Edits the sheet's copy of a ZIVModeData through one page whose middle area serves two view
 * kinds. OnInitDialog creates the font size box and calls LoadData, which carries the copy into
 * the controls and then runs ApplyViewRule and ApplyTypeRule to show and enable what fits. From
 * then on OnCommand takes the notifications: it writes the changed value into the copy first and
 * reruns the matching rule from what the copy then holds. The two font faces take another path and
 * reach the copy only in SaveData. The symbol list goes through OnChooseList, and ShowListName
 * writes its name for both kinds.
 */
#include "modes/ModePP_TS_1.h"

#include <cstdlib>
#include <string>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModePS_TS.h"
#include "pages/model/ZIVModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"

namespace {

// The values are offsets into a run of string resources, so their order has to match the resource
// order. An entry put in the middle would shift the text of each one after it.
enum TSViewTextId : UINT {
  kTextTSViewPage = 0,
  kTextTSViewKind,
  kTextTSViewList,
  kTextTSViewChoose,
  kTextTSViewMarquee,
  kTextTSViewGrids,
  kTextTSViewColumns,
  kTextTSViewHeader,
  kTextTSViewUpDown,
  kTextTSViewSpeed,
  kTextTSViewLock,
  kTextTSViewSortArrival,
  kTextTSViewSortColumn,
  kTextTSViewFilterProd,
  kTextTSViewTitle,
  kTextTSViewFont,
};

// Adds the offset to the first id of the run: kTextTSViewList is 2 and loads
// IDS_MODE_TS_VIEW_TEXT_FIRST + 2.
std::string TSViewText(TSViewTextId text) { return LoadString(IDS_MODE_TS_VIEW_TEXT_FIRST + text); }

// The controls of view kind 0 and of view kind 1.
constexpr int kViewMatchControls[] = {IDC_TS_LIST_CHOOSE,    IDC_TS_LIST_NAME,  IDC_TS_TYPE_MARQUEE, IDC_TS_TYPE_GRIDS,
                                      IDC_TS_COLUMNS,        IDC_TS_SHOW_HEADER, IDC_TS_SHOW_UPDOWN, IDC_TS_SPEED,
                                      IDC_TS_LOCK_SYMBOL,    IDC_TS_LABEL_1,    IDC_TS_LABEL_2,      IDC_TS_LABEL_3};
// A control belongs in one of the two tables when its kind alone uses it. Ids in neither, such as
// the kind combo, the title switch and the fonts, stay visible for both kinds.
constexpr int kViewMonitorControls[] = {IDC_TS_MONITOR_LIST_CHOOSE, IDC_TS_MONITOR_LIST_NAME, IDC_TS_SORT_ARRIVAL,
                                        IDC_TS_SORT_COLUMN, IDC_TS_FILTER_PROD};

}  // namespace

CModePP_TS_1::CModePP_TS_1() : CModePropertyPage(IDD_MODE_TS_1) {}

// Can be null, so each method that uses the result tests it first.
ZIVModeData* CModePP_TS_1::Data() const { return CModePS_TS::GetTSDataOf(this); }

// Creates the controls of both view kinds at once, partly on the same rectangles; until
// ApplyViewRule has hidden one set they overlap. The gap from 88 to 168 in the font row is left
// for m_fontSize, which OnInitDialog creates.
void CModePP_TS_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(TSViewText(kTextTSViewPage)).Size(470, 372);
  tpl.Static(0, TSViewText(kTextTSViewKind), CRect(8, 12, 84, 32));
  tpl.ComboBox(IDC_TS_UI_TYPE, CRect(88, 10, 268, 34), CBS_DROPDOWNLIST);
  tpl.Static(0, TSViewText(kTextTSViewList), CRect(8, 44, 84, 64));
  tpl.Edit(IDC_TS_LIST_NAME, CRect(88, 42, 268, 64), ES_READONLY);
  tpl.Button(IDC_TS_LIST_CHOOSE, TSViewText(kTextTSViewChoose), CRect(272, 42, 352, 64));
  // Same rectangles as the match view's name and button above, so the list row looks alike in both
  // kinds.
  tpl.Edit(IDC_TS_MONITOR_LIST_NAME, CRect(88, 42, 268, 64), ES_READONLY);
  tpl.Button(IDC_TS_MONITOR_LIST_CHOOSE, TSViewText(kTextTSViewChoose), CRect(272, 42, 352, 64));
  tpl.Static(IDC_TS_SEPARATOR_1, std::string(), CRect(8, 72, 462, 74));
  // View kind 0: grids or marquee, columns, switches, speed, lock.
  tpl.Button(IDC_TS_TYPE_GRIDS, TSViewText(kTextTSViewGrids), CRect(8, 82, 120, 102), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_TS_LABEL_1, TSViewText(kTextTSViewColumns), CRect(24, 108, 100, 128));
  tpl.ComboBox(IDC_TS_COLUMNS, CRect(104, 106, 170, 130), CBS_DROPDOWNLIST);
  tpl.CheckBox(IDC_TS_SHOW_HEADER, TSViewText(kTextTSViewHeader), CRect(184, 108, 320, 128));
  tpl.CheckBox(IDC_TS_SHOW_UPDOWN, TSViewText(kTextTSViewUpDown), CRect(324, 108, 462, 128));
  tpl.Button(IDC_TS_TYPE_MARQUEE, TSViewText(kTextTSViewMarquee), CRect(8, 138, 120, 158), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_TS_LABEL_2, TSViewText(kTextTSViewSpeed), CRect(24, 164, 100, 184));
  tpl.ComboBox(IDC_TS_SPEED, CRect(104, 162, 200, 186), CBS_DROPDOWNLIST);
  tpl.Static(IDC_TS_LABEL_3, std::string(), CRect(8, 192, 100, 212));
  tpl.CheckBox(IDC_TS_LOCK_SYMBOL, TSViewText(kTextTSViewLock), CRect(8, 218, 200, 238));
  // View kind 1: sort and product filter.
  tpl.Button(IDC_TS_SORT_ARRIVAL, TSViewText(kTextTSViewSortArrival), CRect(8, 82, 200, 102), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_TS_SORT_COLUMN, TSViewText(kTextTSViewSortColumn), CRect(210, 82, 400, 102), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_TS_FILTER_PROD, TSViewText(kTextTSViewFilterProd), CRect(8, 110, 300, 130));
  tpl.Static(IDC_TS_SEPARATOR_2, std::string(), CRect(8, 246, 462, 248));
  tpl.CheckBox(IDC_TS_SHOW_TITLE, TSViewText(kTextTSViewTitle), CRect(8, 256, 200, 276));
  tpl.Static(0, TSViewText(kTextTSViewFont), CRect(8, 288, 84, 308));
  tpl.ComboBox(IDC_TS_TEXT_FACE, CRect(172, 286, 316, 310), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_TS_DIGIT_FACE, CRect(320, 286, 462, 310), CBS_DROPDOWNLIST);
}

// The order matters: the base call comes before the controls are looked up, and m_fontSize has to
// exist before LoadData fills it.
BOOL CModePP_TS_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // The separator statics only hold a place in the template. They are hidden because OnPaint draws
  // the lines under the same ids.
  for (int id : {IDC_TS_SEPARATOR_1, IDC_TS_SEPARATOR_2})
    if (CWnd* separator = GetDlgItem(id)) separator->ShowWindow(SW_HIDE);
  m_fontSize.Create(CRect(88, 286, 168, 310), this, IDC_TS_FONT_SIZE);
  LoadData();
  return TRUE;
}

// Turns a list type and name into the text shown. Named lists and groups need the symbol list
// manager, the all-symbols list has a fixed text, and a type without a case of its own is shown as
// the default list.
void CModePP_TS_1::ShowListName(int type, const std::string& name) {
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  std::string shown;
  switch (type) {
    case kListUser:
    case kListTrade:
    case kListGroup:
    case kListSpecial:
    case kListGroup2:
      // A list or group the manager does not know leaves both names as they were.
      if (lists == nullptr || !lists->GetListName(CListID(type, name), shown)) return;
      break;
    case kListAll:
      shown = LoadString(kStrAllSymbols);
      break;
    default: {
      shown = LoadString(IDS_TS_DEFAULT_LIST);
      // The default list's own name is added in brackets when the manager knows it, giving the
      // form "Default(Name)"; otherwise the plain text stays.
      std::string fallback;
      if (lists != nullptr && lists->GetListName(CListID(kListDefault, std::string()), fallback))
        shown = StrFormat("%s(%s)", shown.c_str(), fallback.c_str());
      break;
    }
  }
  // Both view kinds share one stored list, so the hidden edit is kept up to date too and is right
  // when the kind changes.
  SetDlgItemText(IDC_TS_LIST_NAME, shown);
  SetDlgItemText(IDC_TS_MONITOR_LIST_NAME, shown);
}

// Changes visibility only. What ApplyTypeRule enabled or disabled is kept while the match controls
// are hidden and is still in force when they return.
void CModePP_TS_1::ApplyViewRule(int uiType) {
  const bool match = uiType == 0;
  for (int id : kViewMatchControls)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(match ? SW_SHOW : SW_HIDE);
  for (int id : kViewMonitorControls)
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(match ? SW_HIDE : SW_SHOW);
}

// With the marquee chosen, the columns combo and the header and up/down boxes go grey and the
// speed combo comes alive; with the grids it is the other way round.
void CModePP_TS_1::ApplyTypeRule(int type) {
  if (type != kZIVTypeMatchGrids && type != kZIVTypeMarquee) return;
  const BOOL grids = type == kZIVTypeMatchGrids;
  for (int id : {IDC_TS_COLUMNS, IDC_TS_SHOW_HEADER, IDC_TS_SHOW_UPDOWN}) Enable(id, grids);
  Enable(IDC_TS_SPEED, !grids);
}

// Can run again at any time: the columns, speed and kind combos are emptied before they are
// filled, so no entry doubles. It reads the faces from the copy as well, so a face picked but not
// yet saved is replaced.
void CModePP_TS_1::LoadData() {
  ZIVModeData* data = Data();
  if (data == nullptr) return;
  // 1, 4. Faces and size.
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_TS_TEXT_FACE), data->GetTextFontFace(), IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_TS_DIGIT_FACE), data->GetDigitFontFace(), IDS_TICK_DEFAULT_DIGIT_FACE);
  // The sizes have to be in the box before one of them can be selected.
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  // 2. The list.
  Enable(IDC_TS_LIST_NAME, FALSE);
  Enable(IDC_TS_MONITOR_LIST_NAME, FALSE);
  // Without a stored list the name edits are left as they are.
  const CListID* list = data->GetListID(1);
  if (list != nullptr) ShowListName(list->GetType(), list->GetText());
  // 3. Columns 1 to 5; another count selects nothing.
  if (auto* columns = GetDlgItemAs<CComboBox>(IDC_TS_COLUMNS)) {
    columns->ResetContent();
    // Each entry carries its count as item data, so the selection goes by the count and not by the
    // position, which is one less.
    for (int n = 1; n <= kTSColumnsMax; ++n) columns->SetItemData(columns->AddString(StrFormat("%d", n)), n);
    SelectComboItemData(columns, data->GetColumn());
  }
  // 5. Title and lock.
  SetCheck(IDC_TS_SHOW_TITLE, data->GetShowTitle());
  SetCheck(IDC_TS_LOCK_SYMBOL, data->IsSymbolLocked());
  // 6. The speeds 0, 3 and 6; the entry below a speed between two.
  if (auto* speeds = GetDlgItemAs<CComboBox>(IDC_TS_SPEED)) {
    speeds->ResetContent();
    for (int i = 0; i < kTSSpeedCount; ++i) speeds->AddString(LoadString(IDS_NEWS_SPEED_FIRST + static_cast<UINT>(i)));
    // The division rounds down: a speed of 4 gives 4 / 3 = 1, the entry for 3, while 9 gives 3 and
    // selects nothing. The test for a negative speed is needed because -1 / 3 is 0 and would pass
    // as the first entry.
    const int index = data->GetMarqueeData() / kTSSpeedStep;
    speeds->SetCurSel(data->GetMarqueeData() >= 0 && index < kTSSpeedCount ? index : -1);
  }
  // 7. Grids or marquee.
  CheckRadioIn({IDC_TS_TYPE_GRIDS, IDC_TS_TYPE_MARQUEE}, 0);
  if (data->GetType() == kZIVTypeMatchGrids) CheckRadioIn({IDC_TS_TYPE_GRIDS, IDC_TS_TYPE_MARQUEE}, IDC_TS_TYPE_GRIDS);
  if (data->GetType() == kZIVTypeMarquee) CheckRadioIn({IDC_TS_TYPE_GRIDS, IDC_TS_TYPE_MARQUEE}, IDC_TS_TYPE_MARQUEE);
  ApplyTypeRule(data->GetType());
  // 8.
  SetCheck(IDC_TS_SHOW_HEADER, data->GetShowHeader());
  SetCheck(IDC_TS_SHOW_UPDOWN, data->GetShowUpDownSymbol());
  // 9. The view kinds.
  if (auto* kinds = GetDlgItemAs<CComboBox>(IDC_TS_UI_TYPE)) {
    kinds->ResetContent();
    // The item data, 0 and 1, is the view kind itself; OnCommand stores it as it stands.
    kinds->SetItemData(kinds->AddString(LoadString(kIdsZIVViewMatch)), 0);
    kinds->SetItemData(kinds->AddString(LoadString(kIdsZIVViewMonitor)), 1);
    SelectComboItemData(kinds, data->GetUIType());
  }
  ApplyViewRule(data->GetUIType());
  // 10, 11.
  CheckRadioIn({IDC_TS_SORT_ARRIVAL, IDC_TS_SORT_COLUMN}, data->GetSortField() != 0 ? IDC_TS_SORT_COLUMN : IDC_TS_SORT_ARRIVAL);
  SetCheck(IDC_TS_FILTER_PROD, data->GetFilterProd());
}

// Only the faces are left to store here, as OnCommand does nothing for a change in their combos.
// Without data there is nothing to save and the answer is still TRUE, so the sheet is not held up.
BOOL CModePP_TS_1::SaveData() {
  ZIVModeData* data = Data();
  if (data == nullptr) return TRUE;
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_TS_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_TS_DIGIT_FACE)));
  return TRUE;
}

// Type and text go into the dialog as the present list and come back as the chosen one. When the
// dialog returns false, both the copy and the shown name stay untouched.
void CModePP_TS_1::OnChooseList() {
  ZIVModeData* data = Data();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (data == nullptr || lists == nullptr) return;
  CListID* list = data->GetListID(1);
  // With no list stored, the dialog starts from the default list with an empty text.
  int type = list != nullptr ? list->GetType() : kListDefault;
  std::string text = list != nullptr ? list->GetText() : std::string();
  if (!CKVSymbolListMgr::DoSelectUI(lists, g_pStockMgr->GetSymbolTableMgr(), this, type, text, 0, FALSE)) return;
  ShowListName(type, text);
  CListID chosen;
  data->InitListID(chosen, type, text);
  data->SetListID(chosen);
}

// Combo changes are dealt with first and are passed on to the base class as well, while the clicks
// handled in the switch end here with TRUE. Without data everything goes to the base class.
BOOL CModePP_TS_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  ZIVModeData* data = Data();
  if (data != nullptr && code == CBN_SELCHANGE) {
    auto* combo = GetDlgItemAs<CComboBox>(id);
    // A control that is not a combo, or a combo with nothing selected, gives a negative index,
    // which the tests below turn away.
    const int selected = combo != nullptr ? combo->GetCurSel() : CB_ERR;
    if (id == IDC_TS_UI_TYPE && selected >= 0) {
      data->SetUIType(static_cast<int>(combo->GetItemData(selected)));
      // The rule follows the kind read back from the copy, so the controls match what is stored.
      ApplyViewRule(data->GetUIType());
    }
    // The entries are plain numbers, so the text "3" is stored as 3 columns.
    if (id == IDC_TS_COLUMNS && selected >= 0) data->SetColumn(std::atoi(combo->GetLBText(selected).c_str()));
    // The reverse of the division in LoadData: index 2 is stored as speed 6.
    if (id == IDC_TS_SPEED && selected >= 0) data->SetMarqueeData(kTSSpeedStep * selected);
    if (id == IDC_TS_FONT_SIZE) data->SetFontSize(m_fontSize.GetSelSize());
    return CModePropertyPage::OnCommand(wParam, lParam);
  }
  if (code != BN_CLICKED || data == nullptr) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_TS_LIST_CHOOSE:
    case IDC_TS_MONITOR_LIST_CHOOSE:
      OnChooseList();
      return TRUE;
    case IDC_TS_TYPE_MARQUEE:
    case IDC_TS_TYPE_GRIDS:
      // Sets both buttons of the pair explicitly, so exactly the clicked one is on.
      CheckRadioIn({IDC_TS_TYPE_GRIDS, IDC_TS_TYPE_MARQUEE}, id);
      data->SetType(id == IDC_TS_TYPE_GRIDS ? kZIVTypeMatchGrids : kZIVTypeMarquee);
      ApplyTypeRule(data->GetType());
      return TRUE;
    case IDC_TS_SHOW_TITLE:
      data->SetShowTitle(IsChecked(id));
      return TRUE;
    case IDC_TS_LOCK_SYMBOL:
      data->SetLockSymbol(IsChecked(id));
      return TRUE;
    case IDC_TS_SHOW_HEADER:
      data->SetShowHeader(IsChecked(id));
      return TRUE;
    case IDC_TS_SHOW_UPDOWN:
      data->SetShowUpDownSymbol(IsChecked(id));
      return TRUE;
    case IDC_TS_FILTER_PROD:
      data->SetFilterProd(IsChecked(id));
      return TRUE;
    case IDC_TS_SORT_ARRIVAL:
    case IDC_TS_SORT_COLUMN:
      CheckRadioIn({IDC_TS_SORT_ARRIVAL, IDC_TS_SORT_COLUMN}, id);
      // Stores 1 or 0, the values that LoadData's test for a sort field tells apart.
      data->SetSortField(id == IDC_TS_SORT_COLUMN ? 1 : 0);
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

// The base class paints first, so that the separator lines end up on top of its background.
void CModePP_TS_1::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  for (int id : {IDC_TS_SEPARATOR_1, IDC_TS_SEPARATOR_2}) DrawDlgSeparator(&dc, this, id, kTickSeparatorMargin);
}
