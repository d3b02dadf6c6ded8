/*
 * The general and main chart pages of the K-line settings are here, with the sheet that picks
 * which of five pages to show. Both pages reach the edited data through KChartCopyOf, so they work
 * in this sheet and in the wizard. Most clicks write the copy at once; typed numbers wait for
 * SaveData, where a value out of range refuses the page. Symbol edits are resolved when they are
 * left, on Enter or when the page is left, with a busy flag against resolving twice. The sheet
 * records which pages it added, because tab numbers shift when pages are absent.
 */
#include "modes/ModePS_K.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "modes/KSheetTexts.h"
#include "modes/ModeConstants.h"
#include "modes/ModeKFreqPage.h"
#include "modes/ModePP_K_5.h"
#include "modes/ModeSheetCopy.h"
#include "pages/panes/ModeWizardSheet.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

// ShowPan entries of the two pages.
inline constexpr int kGeneralShowPan = 0;
// The entries count from 0 and the pages from 1: page n uses entry n - 1, as AddPagesByShowPan
// does.
inline constexpr int kMainShowPan = 1;

// The check boxes of the general page and the switch each writes.
struct KFlagBox {
  // The box's control id, also what OnCommand looks the row up by.
  int id;
  KSheetTextId text;
  // Pointers to member functions, called as (data->*box.get)(). LoadData and OnCommand walk the
  // table, so a new plain switch needs only a row here, plus room on the page.
  BOOL (CKChartModeData::*get)() const;
  void (CKChartModeData::*set)(BOOL);
};
const KFlagBox kKFlagBoxes[] = {
    {IDC_K_SHOW_GRID, kTextKGrid, &CKChartModeData::GetShowGrid, &CKChartModeData::SetShowGrid},
    {IDC_K_SHOW_SYMBOL_ID, kTextKSymbolId, &CKChartModeData::GetShowSymbolID, &CKChartModeData::SetShowSymbolID},
    {IDC_K_SHOW_HIGH_LOW, kTextKHighLow, &CKChartModeData::GetShowHighLowPrice,
     &CKChartModeData::SetShowHighLowPrice},
    {IDC_K_FIXED_INSPECT, kTextKFixedInspect, &CKChartModeData::GetFixedShowInspectWnd,
     &CKChartModeData::SetFixedShowInspectWnd},
    {IDC_K_SHOW_TITLE, kTextKTitle, &CKChartModeData::GetShowTitle, &CKChartModeData::SetShowTitle},
};

// The search button of a symbol edit (the magnifier of the mode pictures) and its tip.
void CreateSearchButton(CDialog* page, CImageList& images, CKVIconButton& button, std::unique_ptr<CToolTipCtrl>& tip,
                        const CRect& rect) {
  // The picture list is loaded first and the button gets a pointer to it, so it has to live as
  // long as the button.
  images.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  button.Create(std::string(), WS_CHILD | WS_VISIBLE, rect, page, IDC_K_SEARCH);
  button.SetIcon(&images, kModeImageSearch);
  button.SetBtnStyle(kModeIconStyleList, 1);
  tip = std::make_unique<CToolTipCtrl>();
  // Without a tooltip window the button still works, only without its tip.
  if (tip->Create(page)) tip->AddTool(IDC_K_SEARCH, LoadString(IDS_K_SEARCH_TIP));
}

// Enter in the page's symbol edit.
bool IsSymbolEnter(const CDialog* page, const MSG* msg, int editId) {
  // Enter is caught as a raw key message, and the window handle is compared so that Enter in
  // another control keeps its usual meaning.
  if (msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN) return false;
  const CWnd* edit = page->GetDlgItem(editId);
  return edit != nullptr && msg->hwnd == edit->GetSafeHwnd();
}

// Alt+X, the search button's key.
bool IsSearchKey(const MSG* msg) { return msg != nullptr && msg->message == WM_SYSKEYDOWN && msg->wParam == 'X'; }

// The faces the font manager holds, each once.
std::vector<std::string> FontFaceNames() {
  // Several keys of the map can name the same face. The search through the result drops the
  // repeats and keeps the map's order.
  std::vector<std::string> faces;
  for (const auto& [key, face] : CFontMgr2::GetFaceMap())
    if (!face.empty() && std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
  return faces;
}


}  // namespace

// Null when the page has no owner, another kind of owner or an owner without K-line data. Every
// caller has to allow for that.
CKChartModeData* KChartCopyOf(const CPropertyPage* page) {
  CPropertySheet* owner = page != nullptr ? page->GetSheet() : nullptr;
  if (auto* sheet = dynamic_cast<CModePS_K*>(owner)) return sheet->GetKData();
  // A page serving as a wizard step edits the wizard's copy of the K-line mode.
  if (auto* wizard = dynamic_cast<CWizardPropertySheet*>(owner))
    return dynamic_cast<CKChartModeData*>(wizard->GetModeData(kchart::kKChartMode));
  return nullptr;
}

// ---- Page 1: general ------------------------------------------------------------------------------------------

CModePP_K_1::CModePP_K_1() : CModeApplyPage(IDD_MODE_K_1) {}

CModePP_K_1::~CModePP_K_1() = default;

CKChartModeData* CModePP_K_1::Data() const { return KChartCopyOf(this); }

void CModePP_K_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(KSheetText(kTextKGeneralPage)).Size(430, 330);
  tpl.Static(-1, KSheetText(kTextKSymbol), CRect(12, 14, 80, 34));
  tpl.Edit(IDC_K_SYMBOL, CRect(84, 12, 270, 34), ES_AUTOHSCROLL);
  tpl.Static(-1, KSheetText(kTextKList), CRect(12, 44, 80, 64));
  // The list name is shown only; it changes through the choose button, which leads to
  // OnChooseList.
  tpl.Edit(IDC_K_LIST_NAME, CRect(84, 42, 270, 64), ES_READONLY | WS_DISABLED);
  tpl.Button(IDC_K_LIST_CHOOSE, KSheetText(kTextKChooseList), CRect(302, 42, 380, 64));
  tpl.Button(IDC_K_LOCK_ON, KSheetText(kTextKLock), CRect(12, 72, 140, 92), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_K_LOCK_OFF, KSheetText(kTextKUnlock), CRect(150, 72, 280, 92), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_K_SYMBOL_ROTATE, KSheetText(kTextKRotate), CRect(12, 98, 140, 118));
  tpl.Static(-1, KSheetText(kTextKSeconds), CRect(220, 100, 260, 118));
  // The separator statics hold a place; OnInitDialog hides them and OnPaint draws the lines from
  // their ids.
  tpl.Static(IDC_K_SEPARATORS[0], std::string(), CRect(12, 126, 420, 128));
  int top = 136;
  // The five table rows take the tops 136, 162, 188, 214 and 240, which leaves 266 for the DR box
  // and 292 for the ShowPan box. A further row would move both down by 26, on a page 330 high.
  for (const KFlagBox& box : kKFlagBoxes) {
    tpl.CheckBox(box.id, KSheetText(box.text), CRect(12, top, 200, top + 20));
    top += 26;
  }
  tpl.CheckBox(IDC_K_SHOW_DR, KSheetText(kTextKDR), CRect(12, top, 200, top + 20));
  tpl.CheckBox(IDC_K_SHOW_PAN, KSheetText(kTextKShowPan), CRect(12, top + 26, 200, top + 46));
  tpl.Static(-1, KSheetText(kTextKFreq), CRect(220, 138, 290, 158));
  tpl.ComboBox(IDC_K_FREQ_LIST, CRect(294, 134, 420, 158), CBS_DROPDOWNLIST);
  tpl.Static(-1, KSheetText(kTextKLineWidth), CRect(220, 170, 290, 190));
  tpl.ComboBox(IDC_K_LINE_WIDTH, CRect(294, 166, 420, 190), CBS_DROPDOWNLIST);
  tpl.Static(IDC_K_SEPARATORS[1], std::string(), CRect(220, 198, 420, 200));
  tpl.Static(-1, KSheetText(kTextKFontSize), CRect(220, 210, 290, 230));
  tpl.Static(-1, KSheetText(kTextKTextFace), CRect(220, 242, 290, 262));
  tpl.ComboBox(IDC_K_TEXT_FACE, CRect(294, 238, 420, 262), CBS_DROPDOWNLIST);
  tpl.Static(-1, KSheetText(kTextKDigitFace), CRect(220, 274, 290, 294));
  tpl.ComboBox(IDC_K_DIGIT_FACE, CRect(294, 270, 420, 294), CBS_DROPDOWNLIST);
}

BOOL CModePP_K_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  for (int id : IDC_K_SEPARATORS)
    if (CWnd* anchor = GetDlgItem(id)) anchor->ShowWindow(SW_HIDE);
  CreateSearchButton(this, m_buttonImages, m_btnSearch, m_toolTip, CRect(274, 12, 298, 34));
  m_spinCycle.Create(WS_CHILD | WS_VISIBLE, CRect(144, 96, 214, 120), this, IDC_K_CYCLE_TIME);
  m_spinCycle.SetRange(kKChartCycleTimeMin, kKChartCycleTimeMax);
  m_fontSize.Create(CRect(294, 206, 420, 230), this, IDC_K_FONT_SIZE);
  // Last, because it sets positions and selections in the controls made above.
  LoadData();
  return TRUE;
}

// Shows the stored symbol or, if there is none, the first symbol of the list. The fallback is only
// displayed; the copy is not changed.
void CModePP_K_1::ShowStoredSymbol() {
  CKChartModeData* data = Data();
  if (data == nullptr) return;
  std::string symbol;
  if ((!data->GetSymbolID(symbol) || symbol.empty()) && g_pStockMgr != nullptr)
    g_pStockMgr->GetFirstSymbolOfList(symbol, data->GetListID(1));
  m_symbol.Show(this, symbol);
  // Showing a symbol ends any resolve in progress, so the next time the edit is left its text is
  // examined again.
  m_symbol.busy = FALSE;
}

void CModePP_K_1::ShowListName() {
  CKChartModeData* data = Data();
  const CListID* list = data != nullptr ? data->GetListID(1) : nullptr;
  if (list == nullptr) return;
  std::string name;
  // The list manager's name is preferred. A missing manager, a failed lookup or an empty name
  // leads to the name kept in the list id itself.
  if (g_pStockMgr == nullptr || g_pStockMgr->GetSymbolListMgr() == nullptr ||
      !g_pStockMgr->GetSymbolListMgr()->GetListName(*list, name) || name.empty())
    name = list->GetName();
  SetDlgItemText(IDC_K_LIST_NAME, name);
}

// Works from the checks on the page, so these must be set first. Locked: both controls off.
// Unlocked without rotation: the box is on and the cycle time off. Unlocked with rotation: both
// on.
void CModePP_K_1::EnableRotation() {
  const bool locked = IsChecked(IDC_K_LOCK_ON);
  Enable(IDC_K_SYMBOL_ROTATE, !locked);
  m_spinCycle.EnableWindow(!locked && IsChecked(IDC_K_SYMBOL_ROTATE));
}

void CModePP_K_1::LoadData() {
  CKChartModeData* data = Data();
  if (data == nullptr) return;
  // The face combos are filled before SelectFaceOrFallback looks for the stored faces in them
  // further down.
  const std::vector<std::string> faces = FontFaceNames();
  for (int id : {IDC_K_TEXT_FACE, IDC_K_DIGIT_FACE})
    if (auto* combo = GetDlgItemAs<CComboBox>(id)) {
      combo->ResetContent();
      for (const std::string& face : faces) combo->AddString(face);
    }
  ShowStoredSymbol();
  SetCheck(IDC_K_SHOW_SYMBOL_ID, data->GetShowSymbolID());
  SetCheck(IDC_K_SYMBOL_ROTATE, data->GetSymbolRotate());
  // The member mirrors the control, because UpdateData moves the cycle time between the two.
  m_nCycleTime = data->GetSymbolCycleTime();
  m_spinCycle.SetPos(m_nCycleTime);
  ShowListName();
  CheckRadioIn({IDC_K_LOCK_ON, IDC_K_LOCK_OFF}, data->GetLockSymbol() ? IDC_K_LOCK_ON : IDC_K_LOCK_OFF);
  // After the rotation box and the lock buttons are set, as it reads both.
  EnableRotation();
  if (auto* list = GetDlgItemAs<CComboBox>(IDC_K_FREQ_LIST)) {
    list->ResetContent();
    // The stored frequency is first turned into one that the list offers; otherwise no row might
    // match and the combo would show nothing.
    const int freq = CModeKFreqPage::ListedFreqOf(data->GetFreqType());
    for (int listed : CModeKFreqPage::ListedFrequencies()) {
      const int at = list->AddString(CFrequencyUtility::GetDlgString(listed));
      // The row keeps its frequency as item data, which OnCommand passes to SetFreq.
      list->SetItemData(at, static_cast<DWORD_PTR>(listed));
      if (listed == freq) list->SetCurSel(at);
    }
  }
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  SelectFaceOrFallback(GetDlgItemAs<CComboBox>(IDC_K_TEXT_FACE), data->GetTextFontFace(),
                       LoadString(IDS_K_DEFAULT_TEXT_FACE));
  SelectFaceOrFallback(GetDlgItemAs<CComboBox>(IDC_K_DIGIT_FACE), data->GetDigitFontFace(),
                       LoadString(IDS_K_DEFAULT_DIGIT_FACE));
  for (const KFlagBox& box : kKFlagBoxes) SetCheck(box.id, (data->*box.get)());
  if (auto* widths = GetDlgItemAs<CComboBox>(IDC_K_LINE_WIDTH)) {
    widths->ResetContent();
    for (int width = kKChartLineWidthMin; width <= kKChartLineWidthMax; ++width) widths->AddString(std::to_string(width));
    // Row 0 is the smallest width, so a stored width of kKChartLineWidthMin + 2 selects row 2. A
    // width beyond the limits shows as the nearest one, while the copy keeps its value until the
    // user picks a row.
    widths->SetCurSel(std::clamp(data->GetLineWidth(), kKChartLineWidthMin, kKChartLineWidthMax) - kKChartLineWidthMin);
  }
  SetCheck(IDC_K_SHOW_PAN, data->GetShowPan(kGeneralShowPan) != 0);
  SetCheck(IDC_K_SHOW_DR, data->GetShowDR() != 0);
}

void CModePP_K_1::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_K_CYCLE_TIME, m_nCycleTime);
  // Checked only while rotating: otherwise the field is disabled and its content must not block
  // the page.
  if (IsChecked(IDC_K_SYMBOL_ROTATE)) DDV_MinMaxInt(dx, m_nCycleTime, kKChartCycleTimeMin, kKChartCycleTimeMax);
}

// Writes what the clicks did not: the cycle time and the two faces. Without data there is nothing
// to refuse, so the sheet may go on.
BOOL CModePP_K_1::SaveData() {
  CKChartModeData* data = Data();
  if (data == nullptr) return TRUE;
  // A cycle time outside its range while rotating refuses the page (its message was shown).
  if (!UpdateData(TRUE)) return FALSE;
  // Without rotation the stored cycle time stays, whatever the disabled field shows.
  if (data->GetSymbolRotate()) data->SetSymbolCycleTime(m_nCycleTime);
  data->SetTextFontFace(GetDlgItemText(IDC_K_TEXT_FACE));
  data->SetDigitFontFace(GetDlgItemText(IDC_K_DIGIT_FACE));
  return TRUE;
}

// Turns typed text into a symbol id and stores it. The search button and Alt+X pass an empty text.
BOOL CModePP_K_1::ResolveSymbol(const std::string& text) {
  // Resolving can take the focus from the edit; the flag makes OnSymbolLeft ignore that. Success
  // clears it below, while OnKillActive and the Enter key clear it after a failure too.
  m_symbol.busy = TRUE;
  std::string id;
  if (!m_symbol.Resolve(this, text, id)) return FALSE;
  m_symbol.busy = FALSE;
  // A new compare symbol is ensured only if SetSymbolID reports success.
  if (CKChartModeData* data = Data(); data != nullptr && data->SetSymbolID(id, FALSE, 1)) data->EnsureCompareSymbol();
  return TRUE;
}

void CModePP_K_1::OnChooseList() {
  CKChartModeData* data = Data();
  CListID* list = data != nullptr ? data->GetListID(1) : nullptr;
  if (list == nullptr || g_pStockMgr == nullptr) return;
  // The dialog works on these locals, so a cancelled choice leaves the list id as it was.
  int type = list->GetType();
  std::string text = list->GetText();
  if (!CKVSymbolListMgr::DoSelectUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this, type, text,
                                    1, 0))
    return;
  data->InitListID(*list, type, text);
  ShowListName();
}

void CModePP_K_1::OnSymbolLeft() {
  // Also reached when a resolve itself moves the focus, which busy reports.
  if (m_symbol.busy || !ShouldResolveOnLeave()) return;
  const std::string typed = m_symbol.Typed(this);
  // An empty text stays empty until the page is left; the shown symbol's text stands for it.
  if (typed.empty() || m_symbol.ShowsTyped(this)) return;
  // A text that names no symbol sends the focus back to the edit.
  if (!ResolveSymbol(typed)) GotoDlgCtrl(GetDlgItem(IDC_K_SYMBOL));
}

// Three cases: an empty edit gets the stored symbol back, a text matching the shown symbol passes,
// and any other text must resolve first. Returning FALSE keeps the page active, with the focus in
// the edit.
BOOL CModePP_K_1::OnKillActive() {
  const std::string typed = m_symbol.Typed(this);
  if (typed.empty()) {
    ShowStoredSymbol();
  } else if (!m_symbol.ShowsTyped(this)) {
    const BOOL resolved = ResolveSymbol(typed);
    m_symbol.busy = FALSE;
    if (!resolved) {
      GotoDlgCtrl(GetDlgItem(IDC_K_SYMBOL));
      return FALSE;
    }
  }
  return CModeApplyPage::OnKillActive();
}

// Returning TRUE consumes the key, so that Enter does not go on to press the sheet's default
// button.
BOOL CModePP_K_1::PreTranslateMessage(MSG* msg) {
  if (IsSymbolEnter(this, msg, IDC_K_SYMBOL)) {
    // The text is passed on unchecked: an empty edit takes the same way as the search button.
    if (!ResolveSymbol(m_symbol.Typed(this))) GotoDlgCtrl(GetDlgItem(IDC_K_SYMBOL));
    m_symbol.busy = FALSE;
    return TRUE;
  }
  if (IsSearchKey(msg) && m_btnSearch.IsWindowEnabled()) {
    ResolveSymbol(std::string());
    return TRUE;
  }
  return CModeApplyPage::PreTranslateMessage(msg);
}

void CModePP_K_1::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  for (int id : IDC_K_SEPARATORS) DrawDlgSeparator(&dc, this, id, kKChartSeparatorMargin);
}

BOOL CModePP_K_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  CKChartModeData* data = Data();
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  // Handled before the test for data, since OnSymbolLeft and the methods it calls cope without it.
  if (code == EN_KILLFOCUS && id == IDC_K_SYMBOL) {
    OnSymbolLeft();
    return TRUE;
  }
  if (data != nullptr && code == CBN_SELCHANGE &&
      (id == IDC_K_FREQ_LIST || id == IDC_K_LINE_WIDTH || id == IDC_K_FONT_SIZE)) {
    auto* list = GetDlgItemAs<CComboBox>(id);
    const int at = list != nullptr ? list->GetCurSel() : -1;
    // No row selected means nothing to store; the message still counts as handled.
    if (at < 0) return TRUE;
    if (id == IDC_K_FREQ_LIST) {
      data->SetFreq(static_cast<int>(list->GetItemData(at)));
      // The DR box is read again, as its state may differ once the frequency has changed.
      SetCheck(IDC_K_SHOW_DR, data->GetShowDR() != 0);
    } else if (id == IDC_K_LINE_WIDTH) {
      // The reverse of the selection in LoadData: row 2 stores kKChartLineWidthMin + 2.
      data->SetLineWidth(at + kKChartLineWidthMin);
    } else {
      data->SetFontSize(m_fontSize.GetSelSize());
    }
    return TRUE;
  }
  // Past this line there is data and the message is a click.
  if (data == nullptr || code != BN_CLICKED) return CModeApplyPage::OnCommand(wParam, lParam);
  // Every click writes the copy at once; a cancelled sheet drops the copy with it.
  if (id == IDC_K_SEARCH) {
    ResolveSymbol(std::string());
    return TRUE;
  }
  if (id == IDC_K_LIST_CHOOSE) {
    OnChooseList();
    return TRUE;
  }
  if (id == IDC_K_LOCK_ON || id == IDC_K_LOCK_OFF) {
    data->SetLockSymbol(id == IDC_K_LOCK_ON);
    // Called after the radio buttons have changed, since it reads the lock button.
    EnableRotation();
    return TRUE;
  }
  if (id == IDC_K_SYMBOL_ROTATE) {
    data->SetSymbolRotate(IsChecked(id));
    EnableRotation();
    return TRUE;
  }
  for (const KFlagBox& box : kKFlagBoxes) {
    if (box.id != id) continue;
    (data->*box.set)(IsChecked(id));
    return TRUE;
  }
  if (id == IDC_K_SHOW_DR) {
    data->SetShowDR(IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  if (id == IDC_K_SHOW_PAN) {
    data->SetShowPan(kGeneralShowPan, IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

// ---- Page 2: main chart ---------------------------------------------------------------------------------------

CModePP_K_2::CModePP_K_2() : CModeApplyPage(IDD_MODE_K_2) {}

CModePP_K_2::~CModePP_K_2() = default;

CKChartModeData* CModePP_K_2::Data() const { return KChartCopyOf(this); }

void CModePP_K_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(KSheetText(kTextKMainPage)).Size(430, 330);
  // The position in IDC_K_MAIN_TYPES is also the chart type stored, so the ids and texts must keep
  // the same order as the types. The buttons stand 24 apart: 12, 36, 60 and so on.
  for (size_t i = 0; i < std::size(IDC_K_MAIN_TYPES); ++i) {
    const int top = 12 + static_cast<int>(i) * 24;
    tpl.Button(IDC_K_MAIN_TYPES[i], KSheetText(kTextKMainTypes[i]), CRect(12, top, 150, top + 20), BS_AUTORADIOBUTTON);
  }
  tpl.Static(-1, KSheetText(kTextKOXKind), CRect(160, 14, 240, 34));
  tpl.ComboBox(IDC_K_OX_KIND, CRect(244, 10, 380, 34), CBS_DROPDOWNLIST);
  tpl.Static(-1, KSheetText(kTextKOXBox), CRect(160, 44, 240, 64));
  tpl.Static(IDC_K_OX_PERCENT, "%", CRect(384, 44, 400, 64));
  tpl.Static(-1, KSheetText(kTextKOXReversal), CRect(160, 74, 240, 94));
  tpl.Static(-1, KSheetText(kTextKTLB), CRect(160, 104, 240, 124));
  tpl.Static(IDC_K_MAIN_SEPARATORS[0], std::string(), CRect(12, 180, 420, 182));
  tpl.Button(IDC_K_COORD_LINEAR, KSheetText(kTextKLinear), CRect(12, 190, 150, 210), BS_AUTORADIOBUTTON);
  tpl.Static(IDC_K_MAIN_SEPARATORS[1], std::string(), CRect(12, 214, 420, 216));
  tpl.Button(IDC_K_COORD_LOG, KSheetText(kTextKLog), CRect(160, 190, 300, 210), BS_AUTORADIOBUTTON);
  tpl.Static(-1, KSheetText(kTextKCompare), CRect(12, 224, 90, 244));
  tpl.Edit(IDC_K_COMPARE_SYMBOL, CRect(94, 222, 280, 244), ES_AUTOHSCROLL);
  tpl.CheckBox(IDC_K_TICK_SIGNAL, KSheetText(kTextKTickSignal), CRect(12, 256, 200, 276));
  tpl.CheckBox(IDC_K_SHOW_PAN, KSheetText(kTextKShowPan), CRect(12, 282, 200, 302));
}

BOOL CModePP_K_2::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  for (int id : IDC_K_MAIN_SEPARATORS)
    if (CWnd* anchor = GetDlgItem(id)) anchor->ShowWindow(SW_HIDE);
  CreateSearchButton(this, m_buttonImages, m_btnSearch, m_toolTip, CRect(284, 222, 308, 244));
  m_spinBox.Create(WS_CHILD | WS_VISIBLE, CRect(244, 40, 380, 64), this, IDC_K_OX_BOX);
  m_spinReversal.Create(WS_CHILD | WS_VISIBLE, CRect(244, 70, 380, 94), this, IDC_K_OX_REVERSAL);
  m_spinReversal.SetRange(kKChartOXReversalMin, kKChartOXReversalMax);
  m_spinTLB.Create(WS_CHILD | WS_VISIBLE, CRect(244, 100, 380, 124), this, IDC_K_TLB);
  // The rows must stand in the order of the box kinds: LoadOXControls selects a row by the kind
  // and OnCommand stores the row as the kind.
  if (auto* kinds = GetDlgItemAs<CComboBox>(IDC_K_OX_KIND)) {
    kinds->AddString(LoadString(IDS_K_OX_PRICE_BOX));
    kinds->AddString(LoadString(IDS_K_OX_PERCENT_BOX));
  }
  LoadData();
  return TRUE;
}

void CModePP_K_2::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  for (int id : IDC_K_MAIN_SEPARATORS) DrawDlgSeparator(&dc, this, id, kKChartSeparatorMargin);
}

// Returns the chart type as the button's position, or -1 with none checked, in which case the
// chart-specific checks and writes are skipped.
int CModePP_K_2::CheckedType() const {
  for (size_t i = 0; i < std::size(IDC_K_MAIN_TYPES); ++i)
    if (IsChecked(IDC_K_MAIN_TYPES[i])) return static_cast<int>(i);
  return -1;
}

// Shows the OX and TLB values under the limits of the stored box kind. It runs on loading and
// again when the kind changes, as the two kinds differ in range and decimals.
void CModePP_K_2::LoadOXControls() {
  CKChartModeData* data = Data();
  if (data == nullptr) return;
  // The -1 remains if no kind is read; then the OX controls are left as they are and only the TLB
  // value is set.
  int kind = -1;
  data->GetOXParam(0, kind);
  if (kind == kKChartOXPriceBox || kind == kKChartOXPercentBox) {
    const bool percent = kind == kKChartOXPercentBox;
    if (CWnd* mark = GetDlgItem(IDC_K_OX_PERCENT)) mark->ShowWindow(percent ? SW_SHOW : SW_HIDE);
    if (auto* kinds = GetDlgItemAs<CComboBox>(IDC_K_OX_KIND)) kinds->SetCurSel(kind);
    m_spinBox.SetUseInnerMinMax(TRUE);
    // The range and decimals come before SetPos, so that the size is shown under the limits of its
    // own kind.
    m_spinBox.SetRange(kKChartOXBoxMin, percent ? kKChartOXPercentBoxMax : kKChartOXPriceBoxMax);
    m_spinBox.SetDecimals(percent ? kKChartOXPercentDecimals : kKChartOXPriceDecimals);
    // Parameter 0 is the kind, 1 the box size and 2 the reversal; SaveData writes 1 and 2 back to
    // the same places.
    data->GetOXParam(1, m_nBox);
    data->GetOXParam(2, m_nReversal);
    m_spinBox.SetPos(m_nBox);
    m_spinReversal.SetPos(m_nReversal);
  }
  m_spinTLB.SetUseInnerMinMax(TRUE);
  m_spinTLB.SetRange(kKChartTLBMin, kKChartTLBMax);
  data->GetTLB(m_nTLB);
  m_spinTLB.SetPos(m_nTLB);
}

void CModePP_K_2::LoadData() {
  CKChartModeData* data = Data();
  if (data == nullptr) return;
  const int type = data->GetMainChartType(data->GetFreqType());
  const bool known = type >= 0 && type < static_cast<int>(std::size(IDC_K_MAIN_TYPES));
  // A type without a button shows as the first one. The copy keeps its type until the user clicks,
  // because SaveData does not write the type.
  const int typeId = IDC_K_MAIN_TYPES[known ? type : 0];
  for (int id : IDC_K_MAIN_TYPES) SetCheck(id, id == typeId);
  LoadOXControls();
  CheckRadioIn({IDC_K_COORD_LINEAR, IDC_K_COORD_LOG},
               data->GetCoord() == kKChartCoordLog ? IDC_K_COORD_LOG : IDC_K_COORD_LINEAR);
  std::string compare;
  // As on the general page, the list's first symbol stands in for a missing one on screen only.
  if (!data->GetCompareSymbol(compare) && g_pStockMgr != nullptr)
    g_pStockMgr->GetFirstSymbolOfList(compare, data->GetListID(1));
  m_compare.Show(this, compare);
  m_compare.busy = FALSE;
  SetCheck(IDC_K_SHOW_PAN, data->GetShowPan(kMainShowPan) != 0);
  SetCheck(IDC_K_TICK_SIGNAL, data->GetShowTickSignal() == 1);
}

// All three numbers are transferred, but each is checked only when its chart type is chosen, so a
// value left over for another chart does not hold up the page.
void CModePP_K_2::DoDataExchange(CDataExchange* dx) {
  const int type = CheckedType();
  DDX_Text(dx, IDC_K_OX_BOX, m_nBox);
  // The box size is checked only when saving, and only if its text was transferred without
  // failure.
  if (type == kKChartMainTypeOX && !dx->Failed() && dx->m_bSaveAndValidate &&
      !m_spinBox.CheckRange(-kKChartOXBoxLimit, kKChartOXBoxLimit))
    dx->Fail();
  DDX_Text(dx, IDC_K_OX_REVERSAL, m_nReversal);
  if (type == kKChartMainTypeOX) DDV_MinMaxInt(dx, m_nReversal, kKChartOXReversalMin, kKChartOXReversalMax);
  DDX_Text(dx, IDC_K_TLB, m_nTLB);
  if (type == kKChartMainTypeTLB) DDV_MinMaxInt(dx, m_nTLB, kKChartTLBMin, kKChartTLBMax);
}

// Leaves the busy flag to its callers, unlike ResolveSymbol. OnKillActive and the Enter key set it
// around the call so that a change of focus meanwhile does not resolve again through
// OnCompareLeft.
BOOL CModePP_K_2::ResolveCompareSymbol(const std::string& text) {
  std::string id;
  if (!m_compare.Resolve(this, text, id)) return FALSE;
  if (CKChartModeData* data = Data()) data->SetCompareSymbol(id);
  return TRUE;
}

void CModePP_K_2::OnCompareLeft() {
  if (m_compare.busy || !ShouldResolveOnLeave()) return;
  const std::string typed = m_compare.Typed(this);
  // An empty text is accepted here and judged in OnKillActive, where the chart type matters.
  if (typed.empty() || m_compare.ShowsTyped(this)) return;
  if (!ResolveCompareSymbol(typed)) GotoDlgCtrl(GetDlgItem(IDC_K_COMPARE_SYMBOL));
}

// An empty edit passes for every chart type but the compare chart, and the stored compare symbol
// stays. A changed text must resolve, or the page stays active with the focus in the edit.
BOOL CModePP_K_2::OnKillActive() {
  const std::string typed = m_compare.Typed(this);
  BOOL accepted = TRUE;
  if (typed.empty()) {
    // The compare chart draws against a compare symbol: without one the search opens.
    if (CheckedType() == kKChartMainTypeCompare) accepted = ResolveCompareSymbol(std::string());
  } else if (!m_compare.ShowsTyped(this)) {
    m_compare.busy = TRUE;
    accepted = ResolveCompareSymbol(typed);
    m_compare.busy = FALSE;
  }
  if (!accepted) {
    GotoDlgCtrl(GetDlgItem(IDC_K_COMPARE_SYMBOL));
    return FALSE;
  }
  return CModeApplyPage::OnKillActive();
}

BOOL CModePP_K_2::PreTranslateMessage(MSG* msg) {
  if (IsSymbolEnter(this, msg, IDC_K_COMPARE_SYMBOL)) {
    m_compare.busy = TRUE;
    if (!ResolveCompareSymbol(m_compare.Typed(this))) GotoDlgCtrl(GetDlgItem(IDC_K_COMPARE_SYMBOL));
    m_compare.busy = FALSE;
    return TRUE;
  }
  // The key follows the button: while the button is disabled, Alt+X goes to the base.
  if (IsSearchKey(msg) && m_btnSearch.IsWindowEnabled()) {
    ResolveCompareSymbol(std::string());
    return TRUE;
  }
  return CModeApplyPage::PreTranslateMessage(msg);
}

BOOL CModePP_K_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  CKChartModeData* data = Data();
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == EN_KILLFOCUS && id == IDC_K_COMPARE_SYMBOL) {
    OnCompareLeft();
    return TRUE;
  }
  if (data != nullptr && code == CBN_SELCHANGE && id == IDC_K_OX_KIND) {
    auto* kinds = GetDlgItemAs<CComboBox>(id);
    const int at = kinds != nullptr ? kinds->GetCurSel() : -1;
    if (at >= 0) data->SetOXParamAll(0, at);
    // The new kind has its own limits, so range, decimals and values are shown afresh; this also
    // puts the stored values in place of typed ones not yet saved.
    LoadOXControls();
    return TRUE;
  }
  if (data == nullptr || code != BN_CLICKED) return CModeApplyPage::OnCommand(wParam, lParam);
  if (id == IDC_K_SEARCH) {
    ResolveCompareSymbol(std::string());
    return TRUE;
  }
  for (size_t i = 0; i < std::size(IDC_K_MAIN_TYPES); ++i) {
    if (IDC_K_MAIN_TYPES[i] != id) continue;
    // Every button is set here, so exactly one stays checked and CheckedType agrees with the
    // stored type.
    for (int other : IDC_K_MAIN_TYPES) SetCheck(other, other == id);
    data->SetMainChartTypeAll(static_cast<int>(i));
    return TRUE;
  }
  if (id == IDC_K_COORD_LINEAR || id == IDC_K_COORD_LOG) {
    data->SetCoordAll(id == IDC_K_COORD_LOG ? kKChartCoordLog : kKChartCoordLinear);
    return TRUE;
  }
  if (id == IDC_K_TICK_SIGNAL) {
    data->SetShowTickSignal(IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  if (id == IDC_K_SHOW_PAN) {
    data->SetShowPan(kMainShowPan, IsChecked(id) ? 1 : 0);
    return TRUE;
  }
  return CModeApplyPage::OnCommand(wParam, lParam);
}

BOOL CModePP_K_2::SaveData() {
  CKChartModeData* data = Data();
  if (data == nullptr) return TRUE;
  // A box size, reversal or break count outside its range for the chosen chart refuses the page.
  if (!UpdateData(TRUE)) return FALSE;
  // Only the chosen chart's numbers are stored; values typed for another type are dropped.
  const int type = CheckedType();
  if (type == kKChartMainTypeOX) {
    data->SetOXParamAll(1, m_nBox);
    data->SetOXParamAll(2, m_nReversal);
  }
  if (type == kKChartMainTypeTLB) data->SetTLBAll(m_nTLB);
  // Comes last: a refusal here keeps the sheet open, with the numbers above already in the copy.
  return CheckSomethingShown();
}

// Refuses a chart that would show nothing, with a message. Only the current frequency is examined,
// not the others.
BOOL CModePP_K_2::CheckSomethingShown() {
  CKChartModeData* data = Data();
  if (data == nullptr) return TRUE;
  // A sub-chart page the user opened writes its shown boxes after this page is saved and checks the same rule
  // on what it wrote: judged here on the copy, a sub chart just ticked there would still count as hidden.
  if (CPropertySheet* sheet = GetSheet()) {
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
      const auto* subPage = dynamic_cast<const CModePP_K_5*>(sheet->GetPage(i));
      // One sub-chart page that has been opened is enough to leave the decision to it.
      if (subPage != nullptr && subPage->IsInitialized()) return TRUE;
    }
  }
  const int freq = data->GetFreqType();
  // The stored type: the mode data reads "none" without a shown sub chart as its default type.
  if (data->GetMainParam(freq)->GetChartType() != kKChartMainTypeNone) return TRUE;
  for (int i = 0; i < kKChartCheckedSubCharts; ++i) {
    const CKChartSubParam* sub = data->GetSubParam(freq, i);
    // A sub chart without parameters counts as not shown.
    if (sub != nullptr && sub->IsShown()) return TRUE;
  }
  // Without a main chart and without a sub chart the pane would show nothing.
  kvShowMessage(IDS_K_NOTHING_SHOWN, MB_OK);
  return FALSE;
}

// ---- The sheet ------------------------------------------------------------------------------------------------

CModePS_K::CModePS_K(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kKChartSheetIdentity, parent, kKChartSheetMode,
                         TakeModeDataCopy<CKChartModeData>(std::move(copy))) {}

// The constructor it delegates to adds no page, so the page set alone decides. Without a special
// set, pages 1 to kKChartPageCount are added; the indicator set starts at 3 and the averages set
// holds pages 3 and 4.
CModePS_K::CModePS_K(CWnd* parent, std::unique_ptr<CModeData> copy, int pageSet)
    : CModePS_K(parent, std::move(copy)) {
  int first = 1;
  int last = kKChartPageCount;
  if (pageSet == kKChartPageSetIndicators) first = 3;
  if (pageSet == kKChartPageSetAverages) first = 3, last = 4;
  for (int page = first; page <= last; ++page) AddKPage(page);
  // The keyboard's pages edit one area of the chart: its defaults are not offered there.
  if (pageSet == kKChartPageSetAverages) ShowDefaultButtons(FALSE);
}

CKChartModeData* CModePS_K::GetKData() const { return dynamic_cast<CKChartModeData*>(GetModeDataCopy()); }

// Calls must come in ascending page order, because OnSelectPage finds a tab by counting the
// present pages before it. Numbers outside 1 to kKChartPageCount add nothing.
void CModePS_K::AddKPage(int page) {
  if (page == 1) AddPage(&m_page1);
  if (page == 2) AddPage(&m_page2);
  if (page == 3) AddPage(&m_page3);
  if (page == 4) AddPage(&m_page4);
  if (page == 5) AddPage(&m_page5);
  // The flags count from 0, the pages from 1.
  if (page >= 1 && page <= kKChartPageCount) m_bPagePresent[page - 1] = true;
}

BOOL CModePS_K::OnInitDialog() {
  const BOOL result = CModePropertySheet::OnInitDialog();
  // Alt+G the general page, Alt+M the main chart, Alt+S the averages, Alt+I the overlays, Alt+B the sub charts.
  CreatePageSelectors({"(&G)", "(&M)", "(&S)", "(&I)", "(&B)"});
  return result;
}

BOOL CModePS_K::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // The keys name pages, not tabs: the base would take the n-th tab, another page when earlier ones are absent.
  if (id >= ID_MODE_PAGE_SELECTOR_FIRST && id < ID_MODE_PAGE_SELECTOR_FIRST + kKChartPageCount) {
    // Handled even if the page is absent; the base must not see the id, or it would select by tab.
    OnSelectPage(id);
    return TRUE;
  }
  return CModePropertySheet::OnCommand(wParam, lParam);
}

void CModePS_K::OnSelectPage(UINT id) {
  const int page = static_cast<int>(id - ID_MODE_PAGE_SELECTOR_FIRST) + 1;
  if (!IsPagePresent(page)) return;
  int tab = 0;
  for (int earlier = 1; earlier < page; ++earlier)
    if (IsPagePresent(earlier)) ++tab;
  SetActivePage(tab);
}

// Clears what belongs to one view rather than to defaults: the Y values of the main and sub
// charts, for the current frequency, and the zoom. Data of another type is left alone.
void CModePS_K::PrepareDefaults(CModeData& defaults) {
  auto* data = dynamic_cast<CKChartModeData*>(&defaults);
  if (data == nullptr) return;
  const int freq = data->GetFreqType();
  data->GetMainParam(freq)->SetY(0);
  for (int i = 0; i < kchart::kSubChartCount; ++i)
    if (CKChartSubParam* sub = data->GetSubParam(freq, i)) sub->SetY(0);
  data->ResetZoom();
}

BOOL CModePS_K::IsPagePresent(int page) const {
  // The range test comes first, so any number may be asked for and the array is not read outside
  // its bounds.
  return page >= 1 && page <= kKChartPageCount && m_bPagePresent[page - 1];
}

// Adds the pages whose ShowPan entry is set, limited by kind: 0 leaves only page 2, 1 only the
// pages from 3 on, other values all. With the entries 1, 1, 0, 1, 0, kind 1 adds just page 4.
// Without data no page is added.
int CModePS_K::AddPagesByShowPan(int kind) {
  CKChartModeData* data = GetKData();
  std::array<bool, kKChartPageCount> wanted{};
  for (int i = 0; i < kKChartPageCount; ++i) wanted[i] = data != nullptr && data->GetShowPan(i) != 0;
  if (kind == 0) {
    for (int page : {1, 3, 4, 5}) wanted[page - 1] = false;
  } else if (kind == 1) {
    wanted[0] = wanted[1] = false;
  }
  bool added = false;
  for (int page = 1; page <= kKChartPageCount; ++page) {
    if (!wanted[page - 1]) continue;
    AddKPage(page);
    added = added || IsPagePresent(page);
  }
  // The result is 0 when a page was added or kind is 0; otherwise it is the next lower kind, so
  // kind 2 without a page gives 1.
  if (added || kind == 0) return 0;
  return kind - 1;
}

std::unique_ptr<CModeSettingsSheet> CModePS_K::Make(CWnd* parent, std::unique_ptr<CModeData> copy, int pageSet) {
  return std::make_unique<CModePS_K>(parent, std::move(copy), pageSet);
}

// Starts from the constructor without pages, so the section and the ShowPan entries alone fill the
// sheet. Callers must expect null.
std::unique_ptr<CModeSettingsSheet> CModePS_K::MakeQuick(CWnd* frame, std::unique_ptr<CModeData> copy, int section) {
  auto sheet = std::make_unique<CModePS_K>(frame, std::move(copy));
  sheet->AddPagesByShowPan(section);
  // The copy's ShowPan entries left no page of the section: nothing to open.
  if (sheet->GetPageCount() == 0) return nullptr;
  sheet->ShowDefaultButtons(FALSE);
  return sheet;
}
