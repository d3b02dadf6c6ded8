#include "modes/ModePS_Bar.h"

#include <algorithm>
#include <string>

#include "config/FontMgr2.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/BarCategories.h"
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

const CRect kBarAvailableRect(12, 62, 186, 232);
const CRect kBarChosenRect(256, 62, 420, 232);
const CRect kBarUpRect(426, 110, 450, 134);
const CRect kBarDownRect(426, 140, 450, 164);
const CRect kBarSizeRect(96, 278, 260, 302);

}  // namespace

CModePP_Bar_1::CModePP_Bar_1()
    : CModeApplyPage(IDD_MODE_BAR_1),
      m_chooser(*this, m_available, m_chosen, {IDC_BAR_ADD, IDC_BAR_REMOVE, IDC_BAR_UP, IDC_BAR_DOWN},
                CModeChooserLists::InsertWhenNone::kTop) {}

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
  m_available.CreateListBox(this, IDC_BAR_AVAILABLE, kBarAvailableRect);
  m_chosen.Create(WS_CHILD | WS_VISIBLE, kBarChosenRect, this, IDC_BAR_CHOSEN);
  m_sizeCombo.Create(kBarSizeRect, this, IDC_BAR_FONT_SIZE);
  m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent);
  m_btnUp.Create(std::string(), WS_CHILD | WS_VISIBLE, kBarUpRect, this, IDC_BAR_UP);
  m_btnDown.Create(std::string(), WS_CHILD | WS_VISIBLE, kBarDownRect, this, IDC_BAR_DOWN);
  m_btnUp.SetIcon(&m_buttonImages, kModeImageUp);
  m_btnDown.SetIcon(&m_buttonImages, kModeImageDown);
  m_btnUp.SetBtnStyle(kModeIconStyleList, 1);
  m_btnDown.SetBtnStyle(kModeIconStyleList, 1);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  // Without its tips the page shows nothing of the settings rather than half of them.
  if (!m_toolTip->Create(this)) return FALSE;
  m_toolTip->AddTool(IDC_BAR_UP, LoadString(IDS_TICK_MOVE_UP_TIP));
  m_toolTip->AddTool(IDC_BAR_DOWN, LoadString(IDS_TICK_MOVE_DOWN_TIP));
  if (CWnd* placeholder = GetDlgItem(IDC_BAR_SEPARATOR)) placeholder->ShowWindow(SW_HIDE);
  LoadData();
  return TRUE;
}

void CModePP_Bar_1::OnPaint(CDC& dc) {
  CModeApplyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_BAR_SEPARATOR, kNewsSeparatorMargin);
}

void CModePP_Bar_1::FillCategory(int category) {
  m_available.ResetContent();
  if (category < 0 || category >= kBarCategoryCount) return;
  const BarCategory& entry = kBarCategories[static_cast<size_t>(category)];
  for (UINT kind = entry.firstKind; kind <= entry.lastKind; ++kind) {
    const int index = m_available.AddString(LoadString(GetBarKindTitle(kind)));
    m_available.SetItemData(index, kind);
  }
}

void CModePP_Bar_1::LoadData() {
  CBarModeData* data = Data();
  if (data == nullptr || m_chosen.GetSafeHwnd() == nullptr) return;
  auto* categories = GetDlgItemAs<CComboBox>(IDC_BAR_CATEGORY);
  categories->ResetContent();
  for (const BarCategory& category : kBarCategories) categories->AddString(LoadString(category.nameString));
  categories->SetCurSel(0);
  FillCategory(0);
  // The chosen bars in their order; a kind of no category is never listed, so it is gone once the sheet applies.
  const std::vector<UINT> kinds = data->GetBarIDs();
  const std::vector<UINT> on = data->GetSelection();
  m_chosen.ResetContent();
  for (UINT kind : kinds) {
    if (FindBarCategory(kind) < 0) continue;
    const int index = m_chosen.AddString(LoadString(GetBarKindTitle(kind)));
    m_chosen.SetItemData(index, kind);
  }
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  m_chooser.UpdateMoveButtons();
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto kind = static_cast<UINT>(m_chosen.GetItemData(i));
    m_chosen.SetCheck(i, std::find(on.begin(), on.end(), kind) != on.end() ? 1 : 0);
  }
  CheckDlgButton(IDC_BAR_SHOW_TITLE, data->GetShowTitle() ? 1 : 0);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BAR_TEXT_FACE), data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BAR_DIGIT_FACE), data->GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
  m_chooser.PruneAvailable();
  m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  m_chooser.UpdateAddRemove();
}

void CModePP_Bar_1::OnRemove() {
  const std::string removed = m_chooser.RemoveSelected();
  if (removed.empty()) return;
  // The bar goes back to the available list only when it belongs to the category shown.
  auto* categories = GetDlgItemAs<CComboBox>(IDC_BAR_CATEGORY);
  const int category = categories != nullptr ? categories->GetCurSel() : -1;
  if (category >= 0 && category < kBarCategoryCount) {
    const BarCategory& entry = kBarCategories[static_cast<size_t>(category)];
    for (UINT kind = entry.firstKind; kind <= entry.lastKind; ++kind)
      if (LoadString(GetBarKindTitle(kind)) == removed) {
        FillCategory(category);
        m_chooser.PruneAvailable();
        m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
        break;
      }
  }
  m_chooser.UpdateAddRemove();
}

BOOL CModePP_Bar_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == IDC_BAR_CATEGORY && code == CBN_SELCHANGE) {
    FillCategory(GetDlgItemAs<CComboBox>(IDC_BAR_CATEGORY)->GetCurSel());
    m_chooser.PruneAvailable();
    m_available.SetCurSel(m_available.GetCount() > 0 ? 0 : -1);
    m_chooser.UpdateAddRemove();
    return TRUE;
  }
  if (id == IDC_BAR_AVAILABLE && code == LBN_DBLCLK) {
    m_chooser.Add();
    return TRUE;
  }
  if (id == IDC_BAR_AVAILABLE && code == LBN_SELCHANGE) {
    m_chooser.OnAvailableSelected();
    return TRUE;
  }
  if (id == IDC_BAR_CHOSEN && code == LBN_SELCHANGE) {
    m_chooser.UpdateMoveButtons();
    return TRUE;
  }
  if (code != BN_CLICKED) return CModeApplyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_BAR_ADD:
      m_chooser.Add();
      return TRUE;
    case IDC_BAR_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_BAR_UP:
      m_chooser.Move(-1);
      return TRUE;
    case IDC_BAR_DOWN:
      m_chooser.Move(1);
      return TRUE;
    default:
      return CModeApplyPage::OnCommand(wParam, lParam);
  }
}

BOOL CModePP_Bar_1::SaveData() {
  CBarModeData* data = Data();
  if (data == nullptr || m_chosen.GetSafeHwnd() == nullptr) return FALSE;
  if (m_chosen.GetCount() == 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_BAR_NONE_CHOSEN), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  std::vector<UINT> kinds;
  std::vector<UINT> on;
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto kind = static_cast<UINT>(m_chosen.GetItemData(i));
    kinds.push_back(kind);
    if (m_chosen.GetCheck(i) == 1) on.push_back(kind);
  }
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

CBarModeData* CModePS_Bar::GetBarData() const { return dynamic_cast<CBarModeData*>(GetModeDataCopy()); }
