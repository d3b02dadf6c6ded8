/*
 * Lets the user switch the tick chart's indicator and volume on or off and choose how the volume
 * is drawn. While the volume is on, its controls hold the current choices; RememberChoices copies
 * them into members before they are cleared or saved, and EnableVolumeChoices puts them back. The
 * stored volume is one number, which ReadModeData splits into shown and separate and WriteModeData
 * joins again. InitControls takes the volume scale from the page's own copy.
 */
#include "modes/wizard/WizardPP_Tick_4.h"

#include "ext/base/RcFile.h"
#include "platform/ui/DialogTemplate.h"
#include "tick/TickChartConstants.h"
#include "tick/TickModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The volume values: none, in the chart's window, in a window of its own.
constexpr int kVolumeNone = 1;
constexpr int kVolumeInChart = 2;
constexpr int kVolumeSeparate = 3;
constexpr int IDC_WIZARD_TICK_VOLUME_SEPARATOR = 1152;
constexpr int kVolumeSeparatorMargin = 7;
// The labels, from the tick settings page's chart texts (36130 + n).
constexpr UINT kTextVolume = IDS_TICK2_TEXT_FIRST + 21;
constexpr UINT kTextVolumeLots = IDS_TICK2_TEXT_FIRST + 22;
constexpr UINT kTextVolumeAmount = IDS_TICK2_TEXT_FIRST + 23;
constexpr UINT kTextVolumeSeparate = IDS_TICK2_TEXT_FIRST + 24;
constexpr UINT kTextMaxMinuteVolume = IDS_TICK2_TEXT_FIRST + 25;
constexpr UINT kTextShowIndicator = IDS_TICK2_TEXT_FIRST + 26;

}  // namespace

CWizardPP_Tick_4::CWizardPP_Tick_4() : CWizardStepPage(IDD_WIZARD_TICK_4, PM_TICK, TickWizardStepTexts(), 4, false) {}

void CWizardPP_Tick_4::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_TICK_STEP_CAPTION));
  tpl.CheckBox(IDC_WIZARD_TICK_SHOW_IND, LoadString(kTextShowIndicator), CRect(8, 10, 200, 30));
  tpl.Static(IDC_WIZARD_TICK_VOLUME_SEPARATOR, std::string(), CRect(8, 40, 400, 42));
  tpl.CheckBox(IDC_WIZARD_TICK_VOLUME, LoadString(kTextVolume), CRect(8, 52, 200, 72));
  tpl.Button(IDC_WIZARD_TICK_VOLUME_LOTS, LoadString(kTextVolumeLots), CRect(28, 78, 150, 98), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_TICK_VOLUME_AMOUNT, LoadString(kTextVolumeAmount), CRect(154, 78, 280, 98), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_WIZARD_TICK_VOLUME_SEPARATE, LoadString(kTextVolumeSeparate), CRect(28, 104, 250, 124));
  tpl.CheckBox(IDC_WIZARD_TICK_MAX_MINUTE_VOL, LoadString(kTextMaxMinuteVolume), CRect(28, 130, 250, 150));
}

BOOL CWizardPP_Tick_4::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  for (int id : {IDC_WIZARD_TICK_VOLUME_SEPARATOR, IDC_WIZARD_SEPARATOR})
    if (CWnd* separator = GetDlgItem(id)) separator->ShowWindow(SW_HIDE);
  InitControls();
  return TRUE;
}

void CWizardPP_Tick_4::ReadModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  m_showInd = tick->GetShowInd();
  // The loaded number is kept apart from m_volumeShown, because clicks change the latter while
  // InitControls goes by the former. Any number but 1 counts as shown: 2 gives shown in the chart,
  // 3 shown in a window of its own.
  m_loadedVolume = tick->GetVolume();
  m_volumeShown = m_loadedVolume != kVolumeNone;
  if (m_volumeShown) {
    m_volumeSeparate = m_loadedVolume == kVolumeSeparate;
    m_maxMinuteVol = tick->GetShowMaxMinuteVol() != 0;
  }
}

void CWizardPP_Tick_4::WriteModeData(CModeData* data) {
  auto* tick = dynamic_cast<CTickModeData*>(data);
  if (tick == nullptr) return;
  tick->SetShowInd(m_showInd);
  // The boxes are read only when the page has a window. Without one, the separate and
  // largest-minute values from ReadModeData are what is written below.
  if (GetSafeHwnd() != nullptr) RememberChoices();
  if (m_volumeShown) {
    tick->SetVolume(m_volumeSeparate ? kVolumeSeparate : kVolumeInChart);
    tick->SetShowMaxMinuteVol(m_maxMinuteVol ? 1 : 0);
  } else {
    // Off clears the largest-minute flag in the mode data, but m_maxMinuteVol keeps the choice, so
    // switching the volume on again can restore it.
    tick->SetVolume(kVolumeNone);
    tick->SetShowMaxMinuteVol(0);
  }
  // Read from the radio as it stands: a page with the volume off writes the amount scale.
  tick->SetVolumeScale(ChartVolumeScaleOf(IsChecked(IDC_WIZARD_TICK_VOLUME_LOTS) != FALSE));
}

BOOL CWizardPP_Tick_4::SaveData() {
  OnPageValidated();
  return TRUE;
}

void CWizardPP_Tick_4::RememberChoices() {
  // While the volume is off, EnableVolumeChoices has cleared the boxes, and reading them would
  // overwrite the remembered choices with blanks.
  if (!m_volumeShown) return;
  m_volumeScale = ChartVolumeScaleOf(IsChecked(IDC_WIZARD_TICK_VOLUME_LOTS) != FALSE);
  m_volumeSeparate = IsChecked(IDC_WIZARD_TICK_VOLUME_SEPARATE) != FALSE;
  m_maxMinuteVol = IsChecked(IDC_WIZARD_TICK_MAX_MINUTE_VOL) != FALSE;
}

// Turns the four volume controls on or off together. Off also unchecks them, so choices that are
// to come back must be remembered first. On fills them from the members, with the lots radio for
// the linear scale and the amount radio otherwise.
void CWizardPP_Tick_4::EnableVolumeChoices(bool enable) {
  for (int id : {IDC_WIZARD_TICK_VOLUME_LOTS, IDC_WIZARD_TICK_VOLUME_AMOUNT, IDC_WIZARD_TICK_VOLUME_SEPARATE,
                 IDC_WIZARD_TICK_MAX_MINUTE_VOL}) {
    Enable(id, enable);
    if (!enable) SetCheck(id, FALSE);
  }
  if (!enable) return;
  CheckRadioIn({IDC_WIZARD_TICK_VOLUME_LOTS, IDC_WIZARD_TICK_VOLUME_AMOUNT},
               m_volumeScale == kChartVolumeScaleLinear ? IDC_WIZARD_TICK_VOLUME_LOTS : IDC_WIZARD_TICK_VOLUME_AMOUNT);
  SetCheck(IDC_WIZARD_TICK_VOLUME_SEPARATE, m_volumeSeparate);
  SetCheck(IDC_WIZARD_TICK_MAX_MINUTE_VOL, m_maxMinuteVol);
}

void CWizardPP_Tick_4::InitControls() {
  SetCheck(IDC_WIZARD_TICK_SHOW_IND, m_showInd != 0);
  SetCheck(IDC_WIZARD_TICK_VOLUME, m_loadedVolume != kVolumeNone);
  if (m_loadedVolume != kVolumeNone) {
    auto* tick = dynamic_cast<CTickModeData*>(GetOwnCopy());
    m_volumeScale = ChartVolumeScaleOf(tick != nullptr && tick->GetVolumeScale() == kChartVolumeScaleLinear);
  }
  EnableVolumeChoices(m_loadedVolume != kVolumeNone);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_Tick_4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  if (id == IDC_WIZARD_TICK_SHOW_IND) {
    m_showInd = IsChecked(IDC_WIZARD_TICK_SHOW_IND);
    return TRUE;
  }
  // The order counts: RememberChoices must run while m_volumeShown is still true and the boxes are
  // still filled. With lots and separate checked, the first click remembers both and clears the
  // boxes; the second finds the volume off, reads nothing, and EnableVolumeChoices checks both
  // again.
  if (id == IDC_WIZARD_TICK_VOLUME) {
    // The box follows the volume as the page turns it, whatever the click did to it.
    RememberChoices();
    m_volumeShown = !m_volumeShown;
    SetCheck(IDC_WIZARD_TICK_VOLUME, m_volumeShown);
    EnableVolumeChoices(m_volumeShown);
    return TRUE;
  }
  return CWizardStepPage::OnCommand(wParam, lParam);
}

void CWizardPP_Tick_4::OnPaint(CDC& dc) { DrawPage(dc); }

void CWizardPP_Tick_4::DrawPage(CDC& dc) {
  DrawDlgSeparator(&dc, this, IDC_WIZARD_TICK_VOLUME_SEPARATOR, kVolumeSeparatorMargin);
  CWizardStepPage::OnPaint(dc);
}
