/*
 * Moves colours and font size between the settings, a page-side copy and the list. LoadData fills
 * m_items from the settings and RebuildList draws them as rows. OnCommand brings a chosen cell
 * colour back into its item, and SaveData writes the items out. Rows, item numbers and positions
 * in m_items are kept apart, so a row is resolved through m_shown and m_itemIndex.
 */
#include "trade/quicktrade/QTModePP4_3.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "trade/quicktrade/QTSettingDlg4.h"
#include "trade/quicktrade/QTSettingIds4.h"

namespace {

constexpr int kColorColumnBackground = 1;
constexpr int kColorColumnText = 2;
const CRect kQT4ColorListRect(8, 8, 392, 262);
// The room left of the colour columns is at least this text wide in the list's font.
constexpr const char* kQT4NameColumnText = "國國國國國國國%";

// Any column other than the background one counts as text, the name column included.
int WhichOfColumn(int column) {
  return column == kColorColumnBackground ? CQTModeData4::kColorBackground : CQTModeData4::kColorText;
}

}  // namespace

CQTModePP4_3::CQTModePP4_3() : CPropertyPage(IDD_QTMODE4_COLORS), m_list(this) {}

// May be null; LoadData, SaveData and SetDefaultSetting test it before use.
CQTModeData4* CQTModePP4_3::Data() const { return CQTSettingDlg4::DataOf(this); }

void CQTModePP4_3::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_QT4_COLORS_CAPTION)).Size(400, 310);
  tpl.Static(0, LoadString(IDS_QT4_FONT_SIZE), CRect(8, 274, 90, 294));
  tpl.ComboBox(IDC_QT4_FONT_SIZE, CRect(94, 270, 194, 296), CBS_DROPDOWNLIST);
  tpl.Button(IDC_QT4_DEFAULT, LoadString(IDS_QT4_DEFAULT), CRect(300, 270, 392, 296));
}

BOOL CQTModePP4_3::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_list.Create(WS_BORDER | WS_TABSTOP, kQT4ColorListRect, this, IDC_QT4_LIST);
  m_list.SetExtendedStyle(LVS_EX_GRIDLINES);
  for (int c = 0; c < 3; ++c)
    m_list.InsertColumn(c, LoadString(IDS_QT4_COLOR_HEAD_FIRST + static_cast<UINT>(c)), LVCFMT_CENTER, 100);
  m_list.SetColorColumn(kColorColumnBackground);
  m_list.SetColorColumn(kColorColumnText);
  for (int c = 0; c < 3; ++c) m_list.FreezeColumn(c, TRUE);
  // An entry's position is the stored font size, so the strings must stay in size order.
  if (auto* sizes = GetDlgItemAs<CComboBox>(IDC_QT4_FONT_SIZE))
    for (int i = 0; i < kQT4FontSizes; ++i) sizes->AddString(LoadString(IDS_QT4_FONT_SIZE_FIRST + static_cast<UINT>(i)));
  // Runs last because it selects in the combo box and fills the list made above.
  LoadData();
  return TRUE;
}

void CQTModePP4_3::LoadData() {
  CQTModeData4* data = Data();
  if (data == nullptr) return;
  m_fontSize = data->GetFontSize();
  if (auto* sizes = GetDlgItemAs<CComboBox>(IDC_QT4_FONT_SIZE))
    if (m_fontSize >= 0 && m_fontSize < kQT4FontSizes) sizes->SetCurSel(m_fontSize);
  // Rebuilds every item, dropping choices not yet saved; a pointer from GetRowItem must not be
  // kept across this.
  m_items.assign(CQTModeData4::kColorItems, FieldColorItem());
  m_itemIndex.clear();
  for (int n = 0; n < CQTModeData4::kColorItems; ++n) {
    FieldColorItem& item = m_items[static_cast<size_t>(n)];
    item.name = LoadString(IDS_QT4_COLOR_ITEM_FIRST + static_cast<UINT>(n));
    item.item = n;
    for (int which : {CQTModeData4::kColorBackground, CQTModeData4::kColorText}) {
      COLORREF colour = 0;
      // An item without a stored colour shows its starting one.
      if (!data->GetItemColor(n, which, &colour)) colour = CQTModeData4::GetDefaultItemColor(n, which);
      item.colors[which == CQTModeData4::kColorBackground ? FieldColorItem::kBackground : FieldColorItem::kText] = colour;
    }
    m_itemIndex[n] = n;
  }
  RebuildList();
}

// The map runs in ascending item number and each row is appended, so m_shown[row] holds the number
// of the item in that row. Both must be refilled together.
void CQTModePP4_3::RebuildList() {
  if (m_list.GetSafeHwnd() == nullptr) return;
  m_list.ResetSel();
  m_list.DeleteAllItems();
  m_shown.clear();
  for (const auto& [number, index] : m_itemIndex) {
    const FieldColorItem& item = m_items[static_cast<size_t>(index)];
    const int row = m_list.InsertItem(m_list.GetItemCount(), item.name);
    m_list.SetCellColor(row, kColorColumnBackground, item.colors[FieldColorItem::kBackground]);
    m_list.SetCellColor(row, kColorColumnText, item.colors[FieldColorItem::kText]);
    m_shown.push_back(number);
  }
  SizeColumns();
}

// Splits the client width over the three columns. With 380 left and a name text of 120, each
// colour column gets (380 - 120) / 2 = 130, or the cap if that is lower, and the name column takes
// the remainder. If the name text is wider than the list, the colour columns shrink to 0.
void CQTModePP4_3::SizeColumns() {
  CRect client;
  m_list.GetClientRect(&client);
  int width = client.Width() - kQT4ListFrame;
  CRect row;
  // Rows that do not fit bring a scroll bar, which takes its width from the columns.
  if (m_list.GetItemCount() > 0 && m_list.GetItemRect(0, &row, LVIR_BOUNDS) &&
      row.Height() * m_list.GetItemCount() > client.Height())
    width -= kQT4ScrollBarWidth;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int nameWidth = dc.GetTextExtent(kQT4NameColumnText).cx;
  const int colourWidth = std::clamp((width - nameWidth) / 2, 0, kQT4ColorColumnMax);
  m_list.SetColumnWidth(kColorColumnBackground, colourWidth);
  m_list.SetColumnWidth(kColorColumnText, colourWidth);
  m_list.SetColumnWidth(0, std::max(width - 2 * colourWidth, 0));
}

// Goes from row to item number to index. The pointer refers into m_items, so it lasts only until
// the next LoadData.
const FieldColorItem* CQTModePP4_3::GetRowItem(int row) const {
  if (row < 0 || row >= static_cast<int>(m_shown.size())) return nullptr;
  const auto found = m_itemIndex.find(m_shown[static_cast<size_t>(row)]);
  return found != m_itemIndex.end() ? &m_items[static_cast<size_t>(found->second)] : nullptr;
}

// A row outside the list asks for the default of item -1.
COLORREF CQTModePP4_3::GetItemDefaultColor(int row, int column) const {
  const FieldColorItem* item = GetRowItem(row);
  const int number = item != nullptr ? item->item : -1;
  return CQTModeData4::GetDefaultItemColor(number, WhichOfColumn(column));
}

// Column 1 reads m_choices[0] and column 2 reads m_choices[1]. The name column or an empty choice
// list gives FALSE and leaves the outputs untouched.
BOOL CQTModePP4_3::GetColumnChoices(int column, int* count, const COLORREF** colors) const {
  if (column != kColorColumnBackground && column != kColorColumnText) return FALSE;
  const ColorChoiceList& choices = m_choices[column - kColorColumnBackground];
  if (choices.GetCount() <= 0) return FALSE;
  if (count != nullptr) *count = choices.GetCount();
  if (colors != nullptr) *colors = choices.GetColors();
  return TRUE;
}

BOOL CQTModePP4_3::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_QT4_LIST && code == kColorListColorChosen) {
    // The list has written the colour into its cell: the row's item takes it.
    const int row = m_list.GetCurRow();
    const FieldColorItem* shown = GetRowItem(row);
    if (shown != nullptr) {
      // GetRowItem gives a const item, so the writable one is looked up again by its number.
      FieldColorItem& item = m_items[static_cast<size_t>(m_itemIndex[shown->item])];
      // The notice is handled without asking which column changed, so both cells are read; a cell
      // with no colour leaves the item's value alone.
      for (int column : {kColorColumnBackground, kColorColumnText}) {
        COLORREF colour = 0;
        if (m_list.GetCellColor(row, column, &colour))
          item.colors[column == kColorColumnBackground ? FieldColorItem::kBackground : FieldColorItem::kText] = colour;
      }
    }
    return TRUE;
  }
  if (id == IDC_QT4_FONT_SIZE && code == CBN_SELCHANGE) {
    if (auto* sizes = GetDlgItemAs<CComboBox>(IDC_QT4_FONT_SIZE)) m_fontSize = sizes->GetCurSel();
    m_list.ResetSel();
    return TRUE;
  }
  if (id == IDC_QT4_DEFAULT && code == BN_CLICKED) {
    SetDefaultSetting();
    return TRUE;
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

// The settings are reset first and then read back, so the page and the list show what is now
// stored. Calling LoadData earlier would bring the old colours back.
void CQTModePP4_3::SetDefaultSetting() {
  m_fontSize = 1;
  CQTModeData4* data = Data();
  if (data == nullptr) return;
  data->ResetColorSet();
  data->SetFontSize(1);
  LoadData();
}

// Writes every item, changed or not. Without settings nothing is stored, yet the result is still
// TRUE.
BOOL CQTModePP4_3::SaveData() {
  CQTModeData4* data = Data();
  if (data == nullptr) return TRUE;
  data->SetFontSize(m_fontSize);
  for (const FieldColorItem& item : m_items) {
    data->SetItemColor(item.colors[FieldColorItem::kBackground], item.item, CQTModeData4::kColorBackground);
    data->SetItemColor(item.colors[FieldColorItem::kText], item.item, CQTModeData4::kColorText);
  }
  return TRUE;
}
