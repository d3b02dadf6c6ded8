/*
 * The single page edits the bar choice, title switch and fonts of a bar pane over the sheet's copy
 * of its data. LoadData hands the stored ids to m_bars, which runs the category, available and
 * chosen lists and gets every command first. Nothing is written while the user works: SaveData
 * reads all controls at the end and can refuse. A new setting therefore needs a line in both
 * LoadData and SaveData.
 */
#include "modes/ModePS_Bar.h"

#include <algorithm>
#include <string>

#include "config/FontMgr2.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/BarModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_BAR_TEXT_FIRST.
enum BarTextId : UINT {
  kTextBarPage = 0,
  kTextBarCategory,
  kTextBarAvailable,
  kTextBarChosen,
  kTextBarAdd,
  kTextBarRemove,
  kTextBarTitle,
  kTextBarSize,
  kTextBarTextFace,
  kTextBarDigitFace,
};

std::string BarText(BarTextId text) { return LoadString(IDS_MODE_BAR_TEXT_FIRST + text); }

// Places of the controls made in code. The gap from 186 to 256 between the two lists is where the
// template puts the add and remove buttons, at 192 to 250.
const CRect kBarAvailableRect(12, 62, 186, 232);
const CRect kBarChosenRect(256, 62, 420, 232);
const CRect kBarUpRect(426, 110, 450, 134);
const CRect kBarDownRect(426, 140, 450, 164);
const CRect kBarSizeRect(96, 278, 260, 302);

}  // namespace

CModePP_Bar_1::CModePP_Bar_1()
    : CModeApplyPage(IDD_MODE_BAR_1),
      m_bars(*this, {IDC_BAR_CATEGORY, IDC_BAR_AVAILABLE, IDC_BAR_CHOSEN, {IDC_BAR_ADD, IDC_BAR_REMOVE, IDC_BAR_UP, IDC_BAR_DOWN}},
             CModeChooserLists::InsertWhenNone::kTop) {}

// Null outside a CModePS_Bar or without bar data; LoadData then does nothing and SaveData returns
// FALSE.
CBarModeData* CModePP_Bar_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_Bar*>(GetSheet());
  return sheet != nullptr ? sheet->GetBarData() : nullptr;
}

void CModePP_Bar_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(BarText(kTextBarPage)).Size(460, 372);
  tpl.Static(0, BarText(kTextBarCategory), CRect(12, 14, 80, 34));
  tpl.ComboBox(IDC_BAR_CATEGORY, CRect(84, 12, 250, 36));
  tpl.Static(0, BarText(kTextBarAvailable), CRect(12, 40, 186, 60));
  tpl.Static(0, BarText(kTextBarChosen), CRect(256, 40, 420, 60));
  tpl.Button(IDC_BAR_ADD, BarText(kTextBarAdd), CRect(192, 110, 250, 134));
  tpl.Button(IDC_BAR_REMOVE, BarText(kTextBarRemove), CRect(192, 140, 250, 164));
  tpl.Static(IDC_BAR_SEPARATOR, std::string(), CRect(12, 240, 450, 244));
  tpl.CheckBox(IDC_BAR_SHOW_TITLE, BarText(kTextBarTitle), CRect(12, 250, 250, 270));
  tpl.Static(0, BarText(kTextBarSize), CRect(12, 280, 92, 300));
  tpl.Static(0, BarText(kTextBarTextFace), CRect(12, 310, 92, 330));
  tpl.ComboBox(IDC_BAR_TEXT_FACE, CRect(96, 308, 300, 332));
  tpl.Static(0, BarText(kTextBarDigitFace), CRect(12, 340, 92, 360));
  tpl.ComboBox(IDC_BAR_DIGIT_FACE, CRect(96, 338, 300, 362));
}

BOOL CModePP_Bar_1::OnInitDialog() {
  CModeApplyPage::OnInitDialog();
  m_sizeCombo.Create(kBarSizeRect, this, IDC_BAR_FONT_SIZE);
  // m_bars makes its lists and move buttons here, and LoadData needs them. If that fails, the page
  // is left unloaded.
  if (!m_bars.CreateControls(kBarAvailableRect, kBarChosenRect, kBarUpRect, kBarDownRect)) return FALSE;
  // The hidden static keeps the place of the line that OnPaint draws.
  if (CWnd* placeholder = GetDlgItem(IDC_BAR_SEPARATOR)) placeholder->ShowWindow(SW_HIDE);
  LoadData();
  return TRUE;
}

void CModePP_Bar_1::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_BAR_SEPARATOR, kNewsSeparatorMargin);
}

void CModePP_Bar_1::LoadData() {
  CBarModeData* data = Data();
  // The chosen list's window stands for all controls made in OnInitDialog; a call before that is
  // ignored.
  if (data == nullptr || m_bars.Chosen().GetSafeHwnd() == nullptr) return;
  m_bars.Show(data->GetBarIDs(), data->GetSelection());
  CheckDlgButton(IDC_BAR_SHOW_TITLE, data->GetShowTitle() ? 1 : 0);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BAR_TEXT_FACE), data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BAR_DIGIT_FACE), data->GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
}

BOOL CModePP_Bar_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The page has no branches of its own: changes of title, size or face go to the base and are
  // picked up by SaveData.
  if (m_bars.OnCommand(LOWORD(wParam), HIWORD(wParam))) return TRUE;
  return CModeApplyPage::OnCommand(wParam, lParam);
}

// Checks and writes alternate, so the order matters: an empty bar list is refused before anything
// is written, and the remaining settings are stored after both checks have passed.
BOOL CModePP_Bar_1::SaveData() {
  CBarModeData* data = Data();
  if (data == nullptr || m_bars.Chosen().GetSafeHwnd() == nullptr) return FALSE;
  std::vector<UINT> kinds;
  std::vector<UINT> on;
  // Chosen bars 4 and 9 with only 4 switched on should arrive as kinds {4, 9} and on {4}.
  m_bars.Read(kinds, on);
  if (kinds.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_BAR_NONE_CHOSEN), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // The bar list goes into the copy before the second check; if that one refuses, the selection,
  // title and fonts are still the old ones.
  data->SetBarIDs(kinds);
  if (on.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_BAR_NONE_SELECTED), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  data->SetSelection(on);
  data->SetShowTitle(IsDlgButtonChecked(IDC_BAR_SHOW_TITLE) ? TRUE : FALSE);
  data->SetFontSize(m_sizeCombo.GetSelSize());
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_BAR_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_BAR_DIGIT_FACE)));
  return TRUE;
}

// ---- Sheet ---------------------------------------------------------------------------------------------------

CModePS_Bar::CModePS_Bar(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kBarSheetIdentity, parent, kBarSheetMode, TakeModeDataCopy<CBarModeData>(std::move(copy))) {
  AddPage(&m_page1);
}

// A copy of another type gives null, which the page treats like a missing one.
CBarModeData* CModePS_Bar::GetBarData() const { return dynamic_cast<CBarModeData*>(GetModeDataCopy()); }
