/*
 * Edits a split page's settings through a reference and writes to them in OnApply only, so leaving
 * the sheet by Cancel changes nothing. Until then the choices live in the controls, except for the
 * watch list: its id text is kept in m_listText, because the edit box shows just the name. On the
 * normal page the checked icon gives the symbol count and decides whether the second sub chart can
 * be changed. On the special page the icons get no windows and the stored count passes through
 * unchanged. If the pictures or an icon cannot be made, initialisation ends the whole sheet.
 */
#include "pages/dialogs/SplitPageSettingsPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "util/DlgSeparator.h"

namespace {

inline constexpr const char* kTextSplitListLabel = "自選股清單";
inline constexpr const char* kTextSplitChoose = "選擇...";
inline constexpr const char* kTextSplitSubChart1 = "上列子圖";
inline constexpr const char* kTextSplitSubChart2 = "下列子圖";
inline constexpr const char* kTextSplitFont = "字型";
constexpr int kSplitIconGap = 8;
constexpr int kSplitIconTop = 64;
constexpr int kSplitIconLeft = 12;
constexpr int kSplitSeparatorMargin = 7;
constexpr int kSplitPageWidth = 416;
constexpr int kSplitPageHeight = 298;
// The icons' pictures leave black out.
constexpr COLORREF kSplitIconMask = 0x000000;

// Null without a stock manager; ShowListName and ChooseList both test the result before using it.
CKVSymbolListMgr* SplitListMgr() { return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr; }

}  // namespace

// m_listText is a copy, so a list picked in the chooser stays out of the settings until OnApply,
// which compares the two to detect a change.
CPagePP_Split_1::CPagePP_Split_1(SplitPageSettings& settings, BOOL special)
    : CPropertyPage(special ? IDD_SPLIT_PAGE_SPECIAL : IDD_SPLIT_PAGE),
      m_settings(settings),
      m_special(special),
      m_listText(settings.WatchListID) {}

CPagePP_Split_1::~CPagePP_Split_1() = default;

// The space between the first separator, which ends at 52, and the sub chart row at 150 belongs to
// the count icons, and the space below the face row to the size combo. OnInitDialog creates both,
// so a layout change here has to be matched there.
void CPagePP_Split_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(m_special ? IDS_SPLIT_PAGE_SPECIAL_CAPTION : IDS_SPLIT_PAGE_CAPTION))
      .Size(kSplitPageWidth, kSplitPageHeight);
  tpl.Static(0, kTextSplitListLabel, CRect(12, 16, 100, 36));
  tpl.Edit(IDC_SPLIT_LIST_NAME, CRect(104, 12, 304, 36), ES_READONLY);
  tpl.Button(IDC_SPLIT_LIST_CHOOSE, kTextSplitChoose, CRect(312, 12, 404, 36));
  tpl.Static(IDC_SPLIT_SEPARATOR1, std::string(), CRect(12, 48, 404, 52));
  tpl.Static(0, kTextSplitSubChart1, CRect(12, 154, 100, 174));
  tpl.ComboBox(IDC_SPLIT_SUBCHART1, CRect(104, 150, 304, 174), CBS_DROPDOWNLIST);
  tpl.Static(0, kTextSplitSubChart2, CRect(12, 186, 100, 206));
  tpl.ComboBox(IDC_SPLIT_SUBCHART2, CRect(104, 182, 304, 206), CBS_DROPDOWNLIST);
  tpl.Static(IDC_SPLIT_SEPARATOR2, std::string(), CRect(12, 216, 404, 220));
  tpl.Static(0, kTextSplitFont, CRect(12, 234, 100, 254));
  tpl.ComboBox(IDC_SPLIT_TEXT_FACE, CRect(104, 230, 244, 254), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_SPLIT_DIGIT_FACE, CRect(252, 230, 404, 254), CBS_DROPDOWNLIST);
}

// Called while the sheet is still initialising: CPagePS_Split::OnInitDialog sees the IDCANCEL
// result and leaves out its own button work.
void CPagePP_Split_1::Abandon() {
  if (CPropertySheet* sheet = GetSheet()) sheet->EndDialog(IDCANCEL);
}

BOOL CPagePP_Split_1::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The two statics only mark positions; OnPaint draws the separator lines there.
  for (int id : {IDC_SPLIT_SEPARATOR1, IDC_SPLIT_SEPARATOR2})
    if (CWnd* separator = GetDlgItem(id)) separator->ShowWindow(SW_HIDE);
  // Must exist before the icons are made, as each icon is registered with it.
  m_tips.Create(this);
  ShowListName();
  if (!m_special) {
    // Without the pictures the page cannot offer the counts.
    if (!m_images.Create(GetResBitmapPath(IDB_SPLIT_COUNTS), kSplitCountIconSize, kSplitIconMask)) {
      Abandon();
      return TRUE;
    }
    // One index ties an icon to its command id, its picture, its tip text and its entry in
    // kSplitCounts, so all of these must keep the same order.
    for (int i = 0; i < static_cast<int>(m_icons.size()); ++i) {
      const int left = kSplitIconLeft + i * (kSplitCountIconSize + kSplitIconGap);
      const CRect rect(left, kSplitIconTop, left + kSplitCountIconSize, kSplitIconTop + kSplitCountIconSize);
      CKVModeIcon& icon = m_icons[static_cast<size_t>(i)];
      if (icon.GetSafeHwnd() == nullptr &&
          !icon.Create(std::string(), WS_CHILD | WS_VISIBLE, rect, this, IDC_SPLIT_COUNT_FIRST + i)) {
        Abandon();
        return TRUE;
      }
      icon.SetImage(&m_images, i, kSplitCountIconSize, kSplitCountIconSize);
      m_tips.AddTool(&icon, LoadString(IDS_SPLIT_COUNT_TIP_FIRST + static_cast<UINT>(i)));
    }
    // A count outside the icons checks the first one.
    const int* found = std::find(std::begin(kSplitCounts), std::end(kSplitCounts), m_settings.SymbolCount);
    // For a count that is not in kSplitCounts, CheckedCount later returns the first entry, so
    // OnApply treats it as a changed count.
    CheckCount(found == std::end(kSplitCounts) ? 0 : static_cast<int>(found - std::begin(kSplitCounts)));
  } else {
    // CheckCount is not called on this page, so the second sub chart is switched here from the
    // stored count: a count of 9 disables it.
    if (auto* sub2 = GetDlgItemAs<CComboBox>(IDC_SPLIT_SUBCHART2)) sub2->EnableWindow(m_settings.SymbolCount < 9);
  }
  FillSubCharts(GetDlgItemAs<CComboBox>(IDC_SPLIT_SUBCHART1), m_settings.SubChart1);
  FillSubCharts(GetDlgItemAs<CComboBox>(IDC_SPLIT_SUBCHART2), m_settings.SubChart2);
  if (m_sizeCombo.GetSafeHwnd() == nullptr) m_sizeCombo.Create(CRect(104, 262, 244, 286), this, IDC_SPLIT_FONT_SIZE);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_settings.FontSize);
  FillFaces(GetDlgItemAs<CComboBox>(IDC_SPLIT_TEXT_FACE), m_settings.TextFontFace, LoadString(IDS_DEFAULT_TEXT_FACE));
  FillFaces(GetDlgItemAs<CComboBox>(IDC_SPLIT_DIGIT_FACE), m_settings.DigitFontFace,
            LoadString(IDS_DEFAULT_DIGIT_FACE));
  return TRUE;
}

// Replacing an unknown list changes m_listText too, so OnApply then stores the default list as if
// the user had picked it. Without a list manager, or without a default list, the id text is kept
// and the name stays empty.
void CPagePP_Split_1::ShowListName() {
  CKVSymbolListMgr* mgr = SplitListMgr();
  CListID id;
  id.FromString(m_listText);
  std::string name;
  if (mgr != nullptr && !mgr->GetListName(id, name)) {
    // An unknown list gives way to the default list.
    const int index = mgr->GetDefaultListIndex();
    SymbolListInfo info;
    if (index >= 0 && mgr->GetKVSymbolListInfo(kListUser, index, info)) {
      m_listText = CListID(kListUser, info.GetID()).ToString();
      name = info.GetName();
    }
  }
  SetDlgItemText(IDC_SPLIT_LIST_NAME, name);
}

void CPagePP_Split_1::ChooseList() {
  CKVSymbolListMgr* mgr = SplitListMgr();
  if (mgr == nullptr) return;
  CListID id;
  id.FromString(m_listText);
  int type = id.GetType();
  std::string text = id.GetText();
  // Type and text go in as the current list and come back as the chosen one; if the chooser
  // returns false, the page keeps its list.
  if (!CKVSymbolListMgr::DoSelectUI(mgr, &mgr->GetSymbolTable(), this, type, text, 0, 0)) return;
  m_listText = CListID(type, text).ToString();
  ShowListName();
}

// Makes the icons act as one radio group, both at the start and on a click. Index 1 checks the
// second icon, clears the others and leaves the second sub chart enabled; index 2 disables it.
void CPagePP_Split_1::CheckCount(int index) {
  for (int i = 0; i < static_cast<int>(m_icons.size()); ++i) {
    if (m_icons[static_cast<size_t>(i)].GetSafeHwnd() != nullptr) m_icons[static_cast<size_t>(i)].SetCheck(i == index);
  }
  // Only the counts with a second row (2 and 3) use the second sub chart.
  if (auto* sub2 = GetDlgItemAs<CComboBox>(IDC_SPLIT_SUBCHART2)) sub2->EnableWindow(index <= 1);
}

// With no checked icon, as on the special page, the stored count is returned and OnApply sees no
// change.
int CPagePP_Split_1::CheckedCount() const {
  for (int i = 0; i < static_cast<int>(m_icons.size()); ++i)
    if (m_icons[static_cast<size_t>(i)].GetSafeHwnd() != nullptr && m_icons[static_cast<size_t>(i)].IsChecked())
      return kSplitCounts[i];
  return m_settings.SymbolCount;
}

void CPagePP_Split_1::FillSubCharts(CComboBox* combo, int selected) {
  if (combo == nullptr) return;
  combo->ResetContent();
  for (int id : kSplitSubCharts) {
    const int index = combo->AddString(LoadString(kSplitSubChartNameBase + static_cast<UINT>(id)));
    // The item data carries the sub chart's id, which OnApply reads back; the position in the
    // combo is not what gets stored.
    combo->SetItemData(index, static_cast<DWORD_PTR>(id));
    if (id == selected) combo->SetCurSel(index);
  }
  // An id that is not among kSplitSubCharts falls back to the first entry.
  if (combo->GetCurSel() < 0) combo->SetCurSel(0);
}

void CPagePP_Split_1::FillFaces(CComboBox* combo, const std::string& face, const std::string& fallback) {
  if (combo == nullptr) return;
  // The faces the font manager uses: its text and digit faces and the two default faces.
  std::vector<std::string> faces;
  for (const std::string& name : {CFontMgr2::GetTextFace(), CFontMgr2::GetDigitFace(),
                                  LoadString(IDS_DEFAULT_TEXT_FACE), LoadString(IDS_DEFAULT_DIGIT_FACE)}) {
    if (!name.empty() && std::find(faces.begin(), faces.end(), name) == faces.end()) faces.push_back(name);
  }
  combo->ResetContent();
  int selected = -1;
  int fallbackIndex = 0;
  for (const std::string& name : faces) {
    const int index = combo->AddString(name);
    if (name == face) selected = index;
    if (name == fallback) fallbackIndex = index;
  }
  // The stored face wins, then the fallback, then entry 0. If the stored face is not listed and
  // the fallback is entry 2, entry 2 is selected, and OnApply stores that face.
  combo->SetCurSel(selected >= 0 ? selected : fallbackIndex);
}

BOOL CPagePP_Split_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_SPLIT_LIST_CHOOSE && HIWORD(wParam) == BN_CLICKED) {
    ChooseList();
    return TRUE;
  }
  if (id >= IDC_SPLIT_COUNT_FIRST && id < IDC_SPLIT_COUNT_FIRST + static_cast<int>(m_icons.size()) &&
      HIWORD(wParam) == BN_CLICKED) {
    // The offset from the first id is the icon's index: IDC_SPLIT_COUNT_FIRST + 2 checks the third
    // icon.
    CheckCount(id - IDC_SPLIT_COUNT_FIRST);
    return TRUE;
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

void CPagePP_Split_1::OnPaint(CDC& dc) {
  CPropertyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_SPLIT_SEPARATOR1, kSplitSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_SPLIT_SEPARATOR2, kSplitSeparatorMargin);
  // A sunken frame one pixel outside each icon.
  for (const CKVModeIcon& icon : m_icons) {
    if (icon.GetSafeHwnd() == nullptr || !icon.IsWindowVisible()) continue;
    CRect rect;
    icon.GetWindowRect(&rect);
    ::ScreenToClient(GetSafeHwnd(), &rect);
    // The first icon starts at 12, 64, so its frame starts at 11, 63. Dark top and left edges with
    // light bottom and right ones give the sunken look.
    rect.InflateRect(1, 1);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    dc.FillSolidRect(rect.left, rect.top, rect.Width(), 1, shadow);
    dc.FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
    dc.FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, light);
    dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), light);
  }
}

BOOL CPagePP_Split_1::OnApply() {
  // A new list or a new count sets the base index back to 0; if neither changed, the index
  // survives OK.
  if (m_listText != m_settings.WatchListID) {
    m_settings.WatchListID = m_listText;
    m_settings.BaseSymbolIndex = 0;
  }
  const int count = CheckedCount();
  if (count != m_settings.SymbolCount) {
    m_settings.SymbolCount = count;
    m_settings.BaseSymbolIndex = 0;
  }
  // Returns the selected id, or the current value when the combo is missing or has no selection.
  // The second combo is read even while disabled, so its choice is kept for a count that uses it.
  auto subChart = [this](int id, int current) {
    auto* combo = GetDlgItemAs<CComboBox>(id);
    const int sel = combo != nullptr ? combo->GetCurSel() : -1;
    return sel >= 0 ? static_cast<int>(combo->GetItemData(sel)) : current;
  };
  m_settings.SubChart1 = subChart(IDC_SPLIT_SUBCHART1, m_settings.SubChart1);
  m_settings.SubChart2 = subChart(IDC_SPLIT_SUBCHART2, m_settings.SubChart2);
  m_settings.FontSize = m_sizeCombo.GetSelSize();
  if (auto* text = GetDlgItemAs<CComboBox>(IDC_SPLIT_TEXT_FACE); text != nullptr && text->GetCurSel() >= 0)
    m_settings.TextFontFace = text->GetLBText(text->GetCurSel());
  if (auto* digit = GetDlgItemAs<CComboBox>(IDC_SPLIT_DIGIT_FACE); digit != nullptr && digit->GetCurSel() >= 0)
    m_settings.DigitFontFace = digit->GetLBText(digit->GetCurSel());
  return TRUE;
}
