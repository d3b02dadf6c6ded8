/*
 * Edits a tick mode's layout, sub-window kind, tabs, rotation and fonts through members that
 * ReadModeData fills and WriteModeData writes back. OnInitDialog replaces placeholder statics with
 * picture icons and creates the remaining controls before InitControls shows the members. Choosing
 * a layout rebuilds the kind list, since the kinds offered depend on it, and keeps the selected
 * kind where the new layout allows it. Layouts count from 1 in the data, while the icons and their
 * control ids count from 0. The kind list itself holds the current kind, so WriteModeData asks it
 * before falling back on m_subchart.
 */
#include "modes/wizard/WizardPP_Tick_2.h"

#include <algorithm>

#include "config/FontMgr2.h"
#include "modes/ModeFaceCombo.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/TickKindList.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/SysColor.h"
#include "tick/TickModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The pictures stand in one row, 62 wide at steps of 66, which leaves a gap of 4. The second one
// (n = 1) runs from 74 + 66 = 140 to 202.
constexpr int kLayoutLeft = 74;
constexpr int kLayoutTop = 8;
constexpr int kLayoutStep = 66;
constexpr int kLayoutSide = 62;
// The separators' margin, in dialog units.
constexpr int kSeparatorMargin = 7;
// The kinds a layout never shows beside its chart.
constexpr int kKindWithTicks = 1;
constexpr int kKindWithPrices = 2;

// Kind 1 passes only with layout 1, and kind 2 fails with layouts 4 and 5; other kinds pass. For
// layout 3, kind 1 is refused and kind 2 accepted. Passing does not prove that the list offers the
// kind.
bool KindAllowed(int layout, int kind) {
  if (kind == kKindWithTicks && layout != 1) return false;
  if (kind == kKindWithPrices && (layout == 4 || layout == 5)) return false;
  return true;
}

// When no item carries the value, the selection stays as it was. InitControls builds on this: a
// stored kind that the list lacks leaves the default selected.
void SelectItemData(CComboBox* combo, int data) {
  if (combo == nullptr) return;
  for (int i = 0; i < combo->GetCount(); ++i)
    if (static_cast<int>(combo->GetItemData(i)) == data) {
      combo->SetCurSel(i);
      return;
    }
}


}  // namespace

CWizardPP_Tick_2::CWizardPP_Tick_2() : CWizardStepPage(IDD_WIZARD_TICK_2, PM_TICK, TickWizardStepTexts(), 2, false) {}

CWizardPP_Tick_2::~CWizardPP_Tick_2() = default;

void CWizardPP_Tick_2::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_TICK_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_TICK_STEP_LAYOUT), CRect(8, 10, 70, 30));
  for (int n = 0; n < kTickLayoutCount; ++n) {
    const int left = kLayoutLeft + n * kLayoutStep;
    // These statics only mark places. OnInitDialog takes over their rectangles and ids for the
    // layout icons.
    tpl.Static(IDC_WIZARD_TICK_LAYOUT_FIRST + n, std::string(), CRect(left, kLayoutTop, left + kLayoutSide, kLayoutTop + kLayoutSide));
  }
  tpl.Static(0, LoadString(IDS_TICK_STEP_SUB_WINDOW), CRect(8, 82, 70, 102));
  tpl.ComboBox(IDC_WIZARD_TICK_SUBCHART, CRect(74, 80, 260, 104), CBS_DROPDOWNLIST);
  tpl.Static(IDC_WIZARD_TICK_SEPARATOR_1, std::string(), CRect(8, 112, 400, 114));
  tpl.CheckBox(IDC_WIZARD_TICK_SHOW_TAB, LoadString(IDS_TICK_STEP_SHOW_TAB), CRect(8, 122, 120, 142));
  tpl.Button(IDC_WIZARD_TICK_TAB_TOP, LoadString(IDS_TICK_STEP_TAB_TOP), CRect(124, 122, 200, 142), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_TICK_TAB_BOTTOM, LoadString(IDS_TICK_STEP_TAB_BOTTOM), CRect(204, 122, 280, 142), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_WIZARD_TICK_SHOW_TITLE, LoadString(IDS_TICK_STEP_SHOW_TITLE), CRect(8, 148, 160, 168));
  tpl.CheckBox(IDC_WIZARD_TICK_GROUP_INFO, LoadString(IDS_TICK_STEP_GROUP_INFO), CRect(164, 148, 340, 168));
  tpl.CheckBox(IDC_WIZARD_TICK_ROTATE, LoadString(IDS_TICK_STEP_ROTATE), CRect(8, 176, 160, 196));
  tpl.Static(IDC_WIZARD_TICK_SEPARATOR_2, std::string(), CRect(8, 206, 400, 208));
  tpl.Static(0, LoadString(IDS_TICK_STEP_FONT), CRect(8, 218, 70, 238));
  tpl.ComboBox(IDC_WIZARD_TICK_TEXT_FACE, CRect(74, 246, 234, 270), CBS_DROPDOWNLIST);
  tpl.ComboBox(IDC_WIZARD_TICK_DIGIT_FACE, CRect(238, 246, 398, 270), CBS_DROPDOWNLIST);
}

BOOL CWizardPP_Tick_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // Without the layout pictures the step cannot be shown: the wizard ends as if cancelled.
  if (!m_layoutImages.Create(GetResBitmapPath(IDB_TICK_LAYOUTS), kTickLayoutImageSize, 0x000000)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWizardPP_Tick_2::OnInitDialog the layout pictures could not be loaded");
    if (CPropertySheet* sheet = GetSheet()) sheet->EndDialog(IDCANCEL);
    return FALSE;
  }
  m_toolTip = std::make_unique<CToolTipCtrl>();
  m_toolTip->Create(this);
  for (int n = 0; n < kTickLayoutCount; ++n) {
    CWnd* place = GetDlgItem(IDC_WIZARD_TICK_LAYOUT_FIRST + n);
    if (place == nullptr) continue;
    // The rectangle has to be read before the placeholder is destroyed. Destroying it also frees
    // the id, which the icon takes over so that its clicks reach the layout range in OnCommand.
    const CRect rect = WizardChildRect(this, place);
    place->DestroyWindow();
    auto icon = std::make_unique<CKVModeIcon>();
    if (icon->Create(std::string(), WS_CHILD | WS_VISIBLE, rect, this, static_cast<UINT>(IDC_WIZARD_TICK_LAYOUT_FIRST + n))) {
      icon->SetImage(&m_layoutImages, n, kTickLayoutImageSize, kTickLayoutImageSize);
      m_toolTip->AddWindowTool(icon.get(), LoadString(IDS_TICK_LAYOUT_TIP_FIRST + static_cast<UINT>(n)));
    }
    m_layoutIcons[static_cast<size_t>(n)] = std::move(icon);
  }
  m_layoutIcons[0]->SetCheck(1);
  m_cycle.Create(WS_CHILD | WS_VISIBLE, CRect(164, 174, 230, 198), this, IDC_WIZARD_TICK_CYCLE);
  m_cycle.SetRange(kTickCycleMin, kTickCycleMax);
  // The font size list, like the spin box above, is missing from the template and must exist
  // before InitControls fills it.
  m_fontSizes.Create(CRect(74, 218, 150, 242), this, IDC_WIZARD_TICK_FONT_SIZE);
  // The hidden separators still serve as position marks: OnPaint names the first two when it draws
  // the lines.
  for (int id : {IDC_WIZARD_TICK_SEPARATOR_1, IDC_WIZARD_TICK_SEPARATOR_2, IDC_WIZARD_SEPARATOR})
    if (CWnd* separator = GetDlgItem(id)) separator->ShowWindow(SW_HIDE);
  InitControls();
  return TRUE;
}

void CWizardPP_Tick_2::ReadModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  m_fontSize = tick->GetFontSize();
  m_subchart = tick->GetSubchart();
  m_layout = tick->GetLayout();
  m_textFace = tick->GetTextFontFace();
  m_digitFace = tick->GetDigitFontFace();
  m_showTitle = tick->GetShowTitle();
  m_showGroupInfo = tick->GetShowGroupInfo();
  m_rotate = tick->GetRotate();
  m_cycleTime = tick->GetCycleTime();
  m_showTab = tick->GetShowTab();
  m_tabAlignType = tick->GetTabAlignType();
}

void CWizardPP_Tick_2::WriteModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  // The kind selected now; the loaded one only while the list has no selection.
  if (const int kind = SelectedKind(); kind != 0) m_subchart = kind;
  tick->SetLayout(m_layout);
  tick->SetSubchart(m_subchart);
  tick->SetShowTab(m_showTab);
  tick->SetTabAlignType(m_tabAlignType);
  tick->SetRotate(m_rotate);
  // A step whose spin box has no window keeps the cycle time it loaded.
  if (m_cycle.GetSafeHwnd() != nullptr) m_cycleTime = m_cycle.GetValue();
  // The data's cycle time is replaced only with rotation on; switching rotation off does not
  // overwrite it.
  if (m_rotate != 0) tick->SetCycleTime(m_cycleTime);
  tick->SetFontSize(m_fontSize);
  tick->SetTextFontFace(m_textFace);
  tick->SetDigitFontFace(m_digitFace);
  tick->SetShowTitle(m_showTitle);
  tick->SetShowGroupInfo(m_showGroupInfo);
}

// Turns a layout from 1 into an array index from 0: layout 3 gives slot 2. A layout outside the
// range gives null, as does a slot that was not filled, so callers test the result.
CKVModeIcon* CWizardPP_Tick_2::GetLayoutIcon(int layout) const {
  return layout >= 1 && layout <= kTickLayoutCount ? m_layoutIcons[static_cast<size_t>(layout - 1)].get() : nullptr;
}

// Unchecks the other icons along with checking the chosen one, which makes separate icons behave
// like a radio group. A layout outside the range leaves none checked.
void CWizardPP_Tick_2::CheckLayout(int layout) {
  for (int n = 1; n <= kTickLayoutCount; ++n)
    if (CKVModeIcon* icon = GetLayoutIcon(n)) icon->SetCheck(n == layout ? 1 : 0);
}

// Returns 0 for no selection or no list; WriteModeData reads 0 as a sign to keep the loaded kind.
int CWizardPP_Tick_2::SelectedKind() const {
  auto* kinds = GetDlgItemAs<CComboBox>(IDC_WIZARD_TICK_SUBCHART);
  return kinds != nullptr && kinds->GetCurSel() != CB_ERR ? static_cast<int>(kinds->GetItemData(kinds->GetCurSel())) : 0;
}

// With byDefault set, the passed kind is ignored and the layout's default is selected. Otherwise
// the kind is kept if the layout allows it: going from layout 1 to 2 keeps kind 3 if offered, but
// kind 1 is refused and gives way to the default of layout 2.
void CWizardPP_Tick_2::FillKindList(int layout, bool byDefault, int kind) {
  auto* kinds = GetDlgItemAs<CComboBox>(IDC_WIZARD_TICK_SUBCHART);
  if (kinds == nullptr) return;
  kinds->ResetContent();
  for (int offered : GetTickSubchartKinds(layout)) {
    const int index = kinds->AddString(LoadString(IDS_TICK_KIND_NAME_BASE + static_cast<UINT>(offered)));
    // The kind travels as item data because its position in the list can differ from layout to
    // layout.
    kinds->SetItemData(index, static_cast<DWORD_PTR>(offered));
  }
  if (!byDefault && KindAllowed(layout, kind)) {
    SelectItemData(kinds, kind);
    return;
  }
  // A layout outside the range has no default to ask for, so the list is left without a selection.
  if (layout >= 1 && layout <= kTickLayoutCount) SelectItemData(kinds, SelectTickSubchart(layout, 0));
}

void CWizardPP_Tick_2::InitControls() {
  for (int id : {IDC_WIZARD_TICK_TEXT_FACE, IDC_WIZARD_TICK_DIGIT_FACE}) {
    auto* faces = GetDlgItemAs<CComboBox>(id);
    if (faces == nullptr) continue;
    // Emptied first, so that running InitControls again does not double the faces.
    faces->ResetContent();
    for (const auto& entry : CFontMgr2::GetFaceMap()) faces->AddString(entry.second);
  }
  CheckLayout(m_layout);
  FillKindList(m_layout, true, 0);
  // The default was selected just before; the stored kind now replaces it if the layout offers it.
  SelectItemData(GetDlgItemAs<CComboBox>(IDC_WIZARD_TICK_SUBCHART), m_subchart);
  SetCheck(IDC_WIZARD_TICK_SHOW_TAB, m_showTab != 0);
  Enable(IDC_WIZARD_TICK_TAB_TOP, m_showTab != 0);
  Enable(IDC_WIZARD_TICK_TAB_BOTTOM, m_showTab != 0);
  // Alignment 1 is top and 2 is bottom. Another stored value leaves both buttons unchecked until
  // the user picks one.
  SetCheck(IDC_WIZARD_TICK_TAB_TOP, m_tabAlignType == 1);
  SetCheck(IDC_WIZARD_TICK_TAB_BOTTOM, m_tabAlignType == 2);
  SetCheck(IDC_WIZARD_TICK_SHOW_TITLE, m_showTitle != 0);
  SetCheck(IDC_WIZARD_TICK_GROUP_INFO, m_showGroupInfo != 0);
  m_fontSizes.InitSizes();
  m_fontSizes.SelectSize(m_fontSize);
  // Needs the face lists filled at the start of this function, since the stored face is selected
  // among their entries.
  SelectFaceAdopting(GetDlgItemAs<CComboBox>(IDC_WIZARD_TICK_TEXT_FACE), m_textFace, LoadString(IDS_TICK_DEFAULT_TEXT_FACE));
  SelectFaceAdopting(GetDlgItemAs<CComboBox>(IDC_WIZARD_TICK_DIGIT_FACE), m_digitFace, LoadString(IDS_TICK_DEFAULT_DIGIT_FACE));
  SetCheck(IDC_WIZARD_TICK_ROTATE, m_rotate != 0);
  m_cycle.EnableWindow(m_rotate != 0);
  // Brings m_cycleTime into the spin box by way of DoDataExchange.
  UpdateData(FALSE);
  CWizardStepPage::InitControls();
}

void CWizardPP_Tick_2::DoDataExchange(CDataExchange* dx) {
  DDX_SpinBox(dx, IDC_WIZARD_TICK_CYCLE, m_cycle, kTickCycleMin, kTickCycleMax, 0, m_cycleTime);
  // With rotation off, the range check is skipped and the disabled spin box cannot stop the page
  // from being left.
  if (m_rotate != 0) DDV_MinMaxSpinBox(dx, IDC_WIZARD_TICK_CYCLE, m_cycle, kTickCycleMin, kTickCycleMax, 0, m_cycleTime);
}

BOOL CWizardPP_Tick_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == CBN_SELCHANGE) {
    if (id == IDC_WIZARD_TICK_SUBCHART) m_subchart = SelectedKind();
    if (id == IDC_WIZARD_TICK_FONT_SIZE) m_fontSize = m_fontSizes.GetSelSize();
    // Faces are kept as the text shown in the list, not as an index, so the stored value does not
    // depend on the order of the entries.
    if (id == IDC_WIZARD_TICK_TEXT_FACE) m_textFace = GetDlgItemText(IDC_WIZARD_TICK_TEXT_FACE);
    if (id == IDC_WIZARD_TICK_DIGIT_FACE) m_digitFace = GetDlgItemText(IDC_WIZARD_TICK_DIGIT_FACE);
    return TRUE;
  }
  if (code != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  if (id >= IDC_WIZARD_TICK_LAYOUT_FIRST && id < IDC_WIZARD_TICK_LAYOUT_FIRST + kTickLayoutCount) {
    // Read before FillKindList empties the list, after which the user's choice would be gone.
    const int before = SelectedKind();
    // The first icon's id gives layout 1, and the id two above it gives layout 3.
    m_layout = id - IDC_WIZARD_TICK_LAYOUT_FIRST + 1;
    CheckLayout(m_layout);
    // Selecting an item from code sends no CBN_SELCHANGE, so m_subchart may lag behind the list
    // from here on. WriteModeData makes up for it by asking the list again.
    FillKindList(m_layout, false, before);
    return TRUE;
  }
  switch (id) {
    case IDC_WIZARD_TICK_SHOW_TAB:
      m_showTab = IsChecked(IDC_WIZARD_TICK_SHOW_TAB);
      // The alignment buttons are only disabled with the tabs off; m_tabAlignType keeps its value
      // for when they are shown again.
      Enable(IDC_WIZARD_TICK_TAB_TOP, m_showTab != 0);
      Enable(IDC_WIZARD_TICK_TAB_BOTTOM, m_showTab != 0);
      return TRUE;
    case IDC_WIZARD_TICK_TAB_TOP:
    case IDC_WIZARD_TICK_TAB_BOTTOM:
      CheckRadioIn({IDC_WIZARD_TICK_TAB_TOP, IDC_WIZARD_TICK_TAB_BOTTOM}, id);
      m_tabAlignType = id == IDC_WIZARD_TICK_TAB_TOP ? 1 : 2;
      return TRUE;
    case IDC_WIZARD_TICK_SHOW_TITLE:
      m_showTitle = IsChecked(IDC_WIZARD_TICK_SHOW_TITLE);
      return TRUE;
    case IDC_WIZARD_TICK_GROUP_INFO:
      m_showGroupInfo = IsChecked(IDC_WIZARD_TICK_GROUP_INFO);
      return TRUE;
    case IDC_WIZARD_TICK_ROTATE:
      m_rotate = IsChecked(IDC_WIZARD_TICK_ROTATE);
      m_cycle.EnableWindow(m_rotate != 0);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}

void CWizardPP_Tick_2::OnPaint(CDC& dc) {
  CWizardStepPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_WIZARD_TICK_SEPARATOR_1, kSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_WIZARD_TICK_SEPARATOR_2, kSeparatorMargin);
  // Each layout picture sits in a sunken frame one pixel outside it.
  for (const auto& icon : m_layoutIcons) {
    // A slot can be empty if its placeholder was not found, and an icon can lack a window if its
    // creation failed; neither has a place to frame.
    if (!icon || icon->GetSafeHwnd() == nullptr) continue;
    CRect rect = WizardChildRect(this, icon.get());
    // One pixel more on each side turns a 62 by 62 picture into a 64 by 64 frame. The line then
    // lies outside the icon's window, so the icon does not paint over it.
    rect.InflateRect(1, 1);
    // The dark colour goes to the top and left edges and the light one to the bottom and right,
    // which makes the frame look sunken; swapped, it would look raised.
    dc.Draw3dRect(rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  }
}
