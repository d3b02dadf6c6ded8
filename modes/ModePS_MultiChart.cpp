/*
 * Runs the one-page settings sheet of the multi-chart mode on a mode data copy that the sheet
 * holds and the page reaches through Data(). OnInitDialog creates the controls the template lacks
 * and calls LoadData; from then on OnCommand writes some choices at once, and SaveData collects
 * the rest after UpdateData has checked the numbers. The mark symbol has its own path: Enter,
 * leaving the box, leaving the page and saving can each reach ResolveTypedMark, which accepts the
 * kept symbol or searches for a new one. m_strMarkID and m_strMarkText change together, and
 * m_bSearching keeps a focus change during a search from starting another.
 */
#include "modes/ModePS_MultiChart.h"

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeSheetCopy.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "ta/kchart/MultiChartModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_MULTI_CHART_TEXT_FIRST.
enum MultiChartTextId : UINT {
  kTextMultiPage = 0,
  kTextMultiList,
  kTextMultiChoose,
  kTextMultiRow,
  kTextMultiCol,
  kTextMultiCycle,
  kTextMultiLock,
  kTextMultiMark,
  kTextMultiVol,
  kTextMultiShowId,
  kTextMultiLineWidth,
  kTextMultiSize,
  kTextMultiTextFace,
  kTextMultiDigitFace,
};

// The enum value is added to the first string id, so kTextMultiCol, the fifth entry with value 4,
// loads IDS_MODE_MULTI_CHART_TEXT_FIRST + 4. A new entry in the middle shifts every later text by
// one unless the strings move with it.
std::string MultiChartText(MultiChartTextId text) { return LoadString(IDS_MODE_MULTI_CHART_TEXT_FIRST + text); }

// Places of the controls that OnInitDialog creates itself. They must fit the gaps BuildPage
// leaves: the row label ends at x 58 and its spin box starts at 60, so a change of the layout has
// to touch both.
const CRect kMultiRowRect(60, 44, 130, 66);
const CRect kMultiColRect(200, 44, 270, 66);
const CRect kMultiCycleRect(200, 76, 270, 98);
const CRect kMultiSearchRect(302, 140, 326, 162);
const CRect kMultiSizeRect(96, 254, 260, 278);
const CRect kMultiLineWidthRect(96, 210, 180, 234);

}  // namespace

CModePP_MultiChart_1::CModePP_MultiChart_1() : CModeApplyPage(IDD_MODE_MULTICHART_1) {}

// Null when the page sits in no sheet or in one of another class; the methods that use the copy
// test for it first.
CMultiChartModeData* CModePP_MultiChart_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_MultiChart*>(GetSheet());
  return sheet != nullptr ? sheet->GetMultiChartData() : nullptr;
}

void CModePP_MultiChart_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(MultiChartText(kTextMultiPage)).Size(424, 350);
  tpl.Static(0, MultiChartText(kTextMultiList), CRect(12, 14, 70, 34));
  tpl.Edit(IDC_MULTI_LIST_NAME, CRect(72, 12, 300, 34), WS_DISABLED);
  tpl.Button(IDC_MULTI_LIST_CHOOSE, MultiChartText(kTextMultiChoose), CRect(308, 11, 412, 35));
  tpl.Static(0, MultiChartText(kTextMultiRow), CRect(12, 46, 58, 66));
  tpl.Static(0, MultiChartText(kTextMultiCol), CRect(150, 46, 196, 66));
  tpl.CheckBox(IDC_MULTI_CYCLE_MODE, MultiChartText(kTextMultiCycle), CRect(12, 78, 196, 98));
  tpl.CheckBox(IDC_MULTI_LOCK, MultiChartText(kTextMultiLock), CRect(12, 108, 196, 128));
  tpl.CheckBox(IDC_MULTI_MARK, MultiChartText(kTextMultiMark), CRect(12, 140, 120, 160));
  tpl.Edit(IDC_MULTI_MARK_SYMBOL, CRect(124, 140, 298, 162), ES_AUTOHSCROLL);
  tpl.Static(IDC_MULTI_SEPARATOR_1, std::string(), CRect(12, 172, 412, 176));
  tpl.CheckBox(IDC_MULTI_VOL_CHART, MultiChartText(kTextMultiVol), CRect(12, 184, 196, 204));
  tpl.CheckBox(IDC_MULTI_SHOW_SYMBOL_ID, MultiChartText(kTextMultiShowId), CRect(210, 184, 412, 204));
  tpl.Static(0, MultiChartText(kTextMultiLineWidth), CRect(12, 212, 92, 232));
  tpl.Static(IDC_MULTI_SEPARATOR_2, std::string(), CRect(12, 242, 412, 246));
  tpl.Static(0, MultiChartText(kTextMultiSize), CRect(12, 256, 92, 276));
  tpl.Static(0, MultiChartText(kTextMultiTextFace), CRect(12, 286, 92, 306));
  tpl.ComboBox(IDC_MULTI_TEXT_FACE, CRect(96, 284, 300, 308));
  tpl.Static(0, MultiChartText(kTextMultiDigitFace), CRect(12, 316, 92, 336));
  tpl.ComboBox(IDC_MULTI_DIGIT_FACE, CRect(96, 314, 300, 338));
}

BOOL CModePP_MultiChart_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  // Each control is created only while it has no window, so running this method again does not
  // create a second one over the first.
  if (m_spinRow.GetSafeHwnd() == nullptr) m_spinRow.Create(WS_CHILD | WS_VISIBLE, kMultiRowRect, this, IDC_MULTI_ROW);
  if (m_spinCol.GetSafeHwnd() == nullptr) m_spinCol.Create(WS_CHILD | WS_VISIBLE, kMultiColRect, this, IDC_MULTI_COL);
  if (m_spinCycle.GetSafeHwnd() == nullptr)
    m_spinCycle.Create(WS_CHILD | WS_VISIBLE, kMultiCycleRect, this, IDC_MULTI_CYCLE_TIME);
  if (m_sizeCombo.GetSafeHwnd() == nullptr) m_sizeCombo.Create(kMultiSizeRect, this, IDC_MULTI_FONT_SIZE);
  if (m_lineWidth.GetSafeHwnd() == nullptr) m_lineWidth.Create(kMultiLineWidthRect, this, IDC_MULTI_LINE_WIDTH);
  if (m_btnSearch.GetSafeHwnd() == nullptr)
    m_btnSearch.Create(std::string(), WS_CHILD | WS_VISIBLE, kMultiSearchRect, this, IDC_MULTI_MARK_SEARCH);
  for (int id : {IDC_MULTI_SEPARATOR_1, IDC_MULTI_SEPARATOR_2})
    if (CWnd* placeholder = GetDlgItem(id)) placeholder->ShowWindow(SW_HIDE);
  if (m_images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent))
    m_btnSearch.SetIcon(&m_images, kModeImageSearch);
  m_btnSearch.SetBtnStyle(kModeIconStyleList, 0);
  LoadData();
  return TRUE;
}

void CModePP_MultiChart_1::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_MULTI_SEPARATOR_1, kNewsSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_MULTI_SEPARATOR_2, kNewsSeparatorMargin);
}

void CModePP_MultiChart_1::ShowListName(int type, const std::string& name) {
  CMultiChartModeData* data = Data();
  if (data == nullptr) return;
  // The symbol-list manager's name of the list or group; the default list's for the other types.
  CListID shown;
  // Works on a local id, so showing a name leaves the list stored in the copy as it is.
  data->InitListID(shown, type, name);
  SetDlgItemText(IDC_MULTI_LIST_NAME, shown.GetName());
}

void CModePP_MultiChart_1::LoadData() {
  CMultiChartModeData* data = Data();
  if (data == nullptr) return;
  if (CWnd* name = GetDlgItem(IDC_MULTI_LIST_NAME)) name->EnableWindow(FALSE);
  if (const CListID* list = data->GetListID(1)) ShowListName(list->GetType(), list->GetText());
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_MULTI_TEXT_FACE), data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_MULTI_DIGIT_FACE), data->GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
  CheckDlgButton(IDC_MULTI_CYCLE_MODE, data->GetCycleMode() != 0 ? 1 : 0);
  CheckDlgButton(IDC_MULTI_LOCK, data->IsSymbolLocked() ? 1 : 0);
  m_spinCycle.SetRange(kMultiChartCycleMin, kMultiChartCycleMax);
  // Loaded even with cycling off: DoDataExchange then skips the field and the member keeps this
  // value.
  m_nCycleTime = data->GetCycleTime();
  m_spinCycle.SetPos(m_nCycleTime);
  m_spinCycle.EnableWindow(data->GetCycleMode() != 0 ? TRUE : FALSE);
  m_spinRow.SetRange(kMultiChartGridMin, kMultiChartGridMax);
  m_spinCol.SetRange(kMultiChartGridMin, kMultiChartGridMax);
  m_nRow = data->GetRow();
  m_nCol = data->GetCol();
  m_spinRow.SetPos(m_nRow);
  m_spinCol.SetPos(m_nCol);
  CheckDlgButton(IDC_MULTI_MARK, data->GetMark() != 0 ? 1 : 0);
  LoadMarkSymbol();
  CheckDlgButton(IDC_MULTI_VOL_CHART, data->GetVolChart() != 0 ? 1 : 0);
  m_lineWidth.InitWidths();
  m_lineWidth.SelectWidth(data->GetLineWidth());
  m_lineWidth.FitFieldToText();
  CheckDlgButton(IDC_MULTI_SHOW_SYMBOL_ID, data->GetShowSymbolID() != 0 ? 1 : 0);
}

// Takes the mark symbol from the copy into the members and the box. An id that FormatSymbolInfo
// cannot turn into text is dropped here, leaving both members and the box empty, while the copy
// keeps its id.
void CModePP_MultiChart_1::LoadMarkSymbol() {
  CMultiChartModeData* data = Data();
  m_strMarkID.clear();
  m_strMarkText.clear();
  std::string text;
  const std::string mark = data != nullptr ? data->GetMarkID() : std::string();
  if (!mark.empty() && FormatSymbolInfo(mark, text)) {
    m_strMarkID = mark;
    m_strMarkText = text;
  }
  SetDlgItemText(IDC_MULTI_MARK_SYMBOL, m_strMarkText);
}

// The members are replaced only after the search gave a non-empty id and that id could be
// formatted. On any failure the symbol kept before stays in force.
BOOL CModePP_MultiChart_1::ResolveMark(const std::string& text) {
  std::string id;
  std::string shown;
  if (!SearchSymbol(this, text, id) || id.empty() || !FormatSymbolInfo(id, shown)) return FALSE;
  m_strMarkID = id;
  m_strMarkText = shown;
  SetDlgItemText(IDC_MULTI_MARK_SYMBOL, shown);
  return TRUE;
}

BOOL CModePP_MultiChart_1::ResolveTypedMark() {
  // The text still showing the kept symbol stands for it; anything else goes through the search.
  m_bSearching = TRUE;
  const std::string typed = GetDlgItemText(IDC_MULTI_MARK_SYMBOL);
  // The id test matters for an empty box: with nothing kept, the typed text and m_strMarkText are
  // both empty and would compare equal, and only the missing id sends the case on to the search.
  const BOOL resolved = EqualsNoCase(typed, m_strMarkText) && !m_strMarkID.empty() ? TRUE : ResolveMark(typed);
  m_bSearching = FALSE;
  if (!resolved)
    if (CWnd* edit = GetDlgItem(IDC_MULTI_MARK_SYMBOL)) edit->SetFocus();
  return resolved;
}

void CModePP_MultiChart_1::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_MULTI_ROW, m_nRow);
  DDV_MinMaxInt(dx, m_nRow, kMultiChartGridMin, kMultiChartGridMax);
  DDX_Text(dx, IDC_MULTI_COL, m_nCol);
  DDV_MinMaxInt(dx, m_nCol, kMultiChartGridMin, kMultiChartGridMax);
  // With cycling off the time is neither read nor checked, so a number out of range in the
  // disabled field cannot block saving the page.
  if (IsDlgButtonChecked(IDC_MULTI_CYCLE_MODE)) {
    DDX_Text(dx, IDC_MULTI_CYCLE_TIME, m_nCycleTime);
    DDV_MinMaxInt(dx, m_nCycleTime, kMultiChartCycleMin, kMultiChartCycleMax);
  }
}

BOOL CModePP_MultiChart_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  CMultiChartModeData* data = Data();
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (data == nullptr) return CModeApplyPage::OnCommand(wParam, lParam);
  const int checked = IsDlgButtonChecked(id) ? 1 : 0;
  if (code == BN_CLICKED) {
    switch (id) {
      case IDC_MULTI_LIST_CHOOSE: {
        CKVSymbolListMgr* mgr = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
        CListID* list = data->GetListID(1);
        if (mgr == nullptr || list == nullptr) return TRUE;
        int type = list->GetType();
        std::string text = list->GetText();
        // Both variables carry the current choice in and are read back after a TRUE result.
        // Without it the copy and the shown name stay as they were.
        if (CKVSymbolListMgr::DoSelectUI(mgr, g_pStockMgr->GetSymbolTableMgr(), this, type, text, 1, 0)) {
          data->InitListID(*list, type, text);
          ShowListName(type, text);
        }
        return TRUE;
      }
      case IDC_MULTI_CYCLE_MODE:
        data->SetCycleMode(checked);
        m_spinCycle.EnableWindow(checked);
        return TRUE;
      case IDC_MULTI_LOCK:
        data->SetLockSymbol(checked);
        return TRUE;
      case IDC_MULTI_MARK:
        data->SetMark(checked);
        return TRUE;
      case IDC_MULTI_VOL_CHART:
        data->SetVolChart(checked);
        return TRUE;
      case IDC_MULTI_SHOW_SYMBOL_ID:
        data->SetShowSymbolID(checked);
        return TRUE;
      case IDC_MULTI_MARK_SEARCH: {
        // If the search takes the focus from the mark edit, EN_KILLFOCUS arrives while it runs;
        // the flag makes OnMarkLeft ignore it, which could otherwise start a second search for the
        // same text.
        m_bSearching = TRUE;
        const std::string typed = GetDlgItemText(IDC_MULTI_MARK_SYMBOL);
        // A text that still shows the kept symbol is not used as the search term; only a newly
        // typed one is. The result is not needed, as ResolveMark keeps the old symbol on failure.
        ResolveMark(EqualsNoCase(typed, m_strMarkText) ? std::string() : typed);
        m_bSearching = FALSE;
        return TRUE;
      }
      default:
        break;
    }
  }
  if (code == EN_KILLFOCUS && id == IDC_MULTI_MARK_SYMBOL) {
    OnMarkLeft();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_MULTI_LINE_WIDTH) {
    if (m_lineWidth.GetSelWidth() != 0) data->SetLineWidth(m_lineWidth.GetSelWidth());
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_MULTI_FONT_SIZE) {
    data->SetFontSize(m_sizeCombo.GetSelSize());
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

void CModePP_MultiChart_1::OnMarkLeft() {
  if (m_bSearching || !ShouldResolveOnLeave()) return;
  // Emptying the box forgets only the members; the id in the copy stays and can come back through
  // LoadMarkSymbol.
  if (GetDlgItemText(IDC_MULTI_MARK_SYMBOL).empty()) {
    m_strMarkID.clear();
    m_strMarkText.clear();
    SetDlgItemText(IDC_MULTI_MARK_SYMBOL, std::string());
    return;
  }
  ResolveTypedMark();
}

BOOL CModePP_MultiChart_1::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    CWnd* edit = GetDlgItem(IDC_MULTI_MARK_SYMBOL);
    if (edit != nullptr && msg->hwnd == edit->GetSafeHwnd()) {
      ResolveTypedMark();
      // The key counts as handled whether or not the symbol was found, so Enter in this box does
      // not go on to the base class.
      return TRUE;
    }
  }
  // With Alt held a key arrives as WM_SYSKEYDOWN, and the virtual key of a letter is its capital,
  // so this matches Alt+X with or without Shift. Sending the button's own click keeps one code
  // path for mouse and key.
  if (msg != nullptr && msg->message == WM_SYSKEYDOWN && msg->wParam == 'X' && m_btnSearch.IsWindowEnabled()) {
    SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MULTI_MARK_SEARCH, BN_CLICKED), 0);
    return TRUE;
  }
  return CModeApplyPage::PreTranslateMessage(msg);
}

BOOL CModePP_MultiChart_1::OnKillActive() {
  // A text left in the box while no mark is asked for is neither checked nor stored.
  if (!IsDlgButtonChecked(IDC_MULTI_MARK)) return CModeApplyPage::OnKillActive();
  // An empty box gets the copy's symbol back instead of holding up the page. When the copy has no
  // usable symbol either, the box stays empty and SaveData refuses.
  if (GetDlgItemText(IDC_MULTI_MARK_SYMBOL).empty()) {
    LoadMarkSymbol();
    return CModeApplyPage::OnKillActive();
  }
  // FALSE keeps the page active; ResolveTypedMark has already put the focus back into the box.
  if (!ResolveTypedMark()) return FALSE;
  return CModeApplyPage::OnKillActive();
}

BOOL CModePP_MultiChart_1::SaveData() {
  CMultiChartModeData* data = Data();
  if (data == nullptr) return TRUE;
  // Fills the row, column and cycle time members through DoDataExchange. A number out of range
  // ends the save here, before any of these fields is stored.
  if (!UpdateData(TRUE)) return FALSE;
  data->SetRow(m_nRow);
  data->SetCol(m_nCol);
  if (data->GetCycleMode() != 0) data->SetCycleTime(m_nCycleTime);
  const std::string textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_MULTI_TEXT_FACE));
  const std::string digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_MULTI_DIGIT_FACE));
  if (!textFace.empty()) data->SetTextFontFace(textFace);
  if (!digitFace.empty()) data->SetDigitFontFace(digitFace);
  if (IsDlgButtonChecked(IDC_MULTI_MARK)) {
    const std::string typed = GetDlgItemText(IDC_MULTI_MARK_SYMBOL);
    if (typed.empty()) {
      kvShowMessage(IDS_MULTICHART_NO_MARK, MB_OK);
      return FALSE;
    }
    // After OnKillActive has resolved the text this passes without a search, since the box still
    // shows m_strMarkText and the id is set.
    if (!ResolveTypedMark()) return FALSE;
    data->SetMarkID(m_strMarkID);
  }
  return TRUE;
}

CModePS_MultiChart::CModePS_MultiChart(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kMultiChartSheetIdentity, parent, kMultiChartSheetMode,
                         TakeModeDataCopy<CMultiChartModeData>(std::move(copy))) {
  // The page is a member of the sheet and is added by address, so it lives exactly as long as the
  // sheet.
  AddPage(&m_page1);
}

CMultiChartModeData* CModePS_MultiChart::GetMultiChartData() const {
  return dynamic_cast<CMultiChartModeData*>(GetModeDataCopy());
}
