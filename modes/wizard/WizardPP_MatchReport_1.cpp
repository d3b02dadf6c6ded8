/*
 * Edits the match report's settings: grid or marquee view, marquee speed, title, the two report
 * types, font size and faces. ReadModeData copies them from the mode data into members and
 * InitControls shows those. OnCommand keeps the members in step with each click or selection, so
 * WriteModeData writes from the members without asking the controls.
 */
#include "modes/wizard/WizardPP_MatchReport_1.h"

#include <algorithm>

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/wizard/WizardTickSteps.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"

namespace {

constexpr UINT IDS_MR_STEP_TITLE_FIRST = 47141;
constexpr UINT IDS_MR_STEP_TEXT_FIRST = 47240;
// The labels, those of the settings pages (36180 + n and 36784 + n).
constexpr UINT IDS_MR_STEP_CAPTION = IDS_MODE_MATCH_REPORT_TEXT_FIRST;
constexpr UINT IDS_MR_STEP_VIEW = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 1;
constexpr UINT IDS_MR_STEP_GRID = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 2;
constexpr UINT IDS_MR_STEP_MARQUEE = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 3;
constexpr UINT IDS_MR_STEP_TITLE = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 4;
constexpr UINT IDS_MR_STEP_SPEED = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 5;
constexpr UINT IDS_MR_STEP_TYPE_1 = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 6;
constexpr UINT IDS_MR_STEP_TYPE_2 = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 7;
constexpr UINT IDS_MR_STEP_SIZE = IDS_MODE_MATCH_REPORT_TEXT_FIRST + 8;
// The two face labels come from the match accounts page's run of strings, not from the match
// report's like the labels above.
constexpr UINT IDS_MR_STEP_TEXT_FACE = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + 4;
constexpr UINT IDS_MR_STEP_DIGIT_FACE = IDS_MODE_MATCH_ACCOUNTS_TEXT_FIRST + 5;
// The speed names are three consecutive strings, 44002 to 44004, in the order of the combo's
// entries.
constexpr UINT IDS_MR_SPEED_FIRST = 44002;
constexpr int kSpeeds = 3;
// These are the values kept as the show type in the mode data, not control ids.
constexpr int kShowGrid = 0;
constexpr int kShowMarquee = 1;
constexpr int kSeparatorMargin = 7;

}  // namespace

// Each entry pairs a title with its text: 47141 with 47240, then 47142 with 47241.
CWizardStepPage::StepTexts MatchReportWizardStepTexts() {
  return {{IDS_MR_STEP_TITLE_FIRST, IDS_MR_STEP_TEXT_FIRST}, {IDS_MR_STEP_TITLE_FIRST + 1, IDS_MR_STEP_TEXT_FIRST + 1}};
}

CWizardPP_MatchReport_1::CWizardPP_MatchReport_1()
    : CWizardStepPage(IDD_WIZARD_MATCHREPORT_1, PM_MATCHREPORT, MatchReportWizardStepTexts(), 1, true) {}

void CWizardPP_MatchReport_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(IDS_MR_STEP_CAPTION));
  tpl.Static(0, LoadString(IDS_MR_STEP_VIEW), CRect(8, 12, 100, 32));
  tpl.Button(IDC_MR_VIEW_GRID, LoadString(IDS_MR_STEP_GRID), CRect(104, 12, 200, 32), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_MR_VIEW_MARQUEE, LoadString(IDS_MR_STEP_MARQUEE), CRect(204, 12, 320, 32), BS_AUTORADIOBUTTON);
  tpl.Static(0, LoadString(IDS_MR_STEP_SPEED), CRect(24, 44, 100, 64));
  tpl.ComboBox(IDC_MR_SPEED, CRect(104, 40, 260, 64));
  tpl.CheckBox(IDC_MR_SHOW_TITLE, LoadString(IDS_MR_STEP_TITLE), CRect(8, 74, 300, 94));
  // The two separator statics are placeholders: OnInitDialog hides them and OnPaint draws the
  // lines by their ids, so they have to stay in the template.
  tpl.Static(IDC_MR_SEPARATOR_1, std::string(), CRect(8, 102, 400, 106));
  tpl.CheckBox(IDC_MR_TYPE_1, LoadString(IDS_MR_STEP_TYPE_1), CRect(8, 114, 160, 134));
  tpl.CheckBox(IDC_MR_TYPE_2, LoadString(IDS_MR_STEP_TYPE_2), CRect(170, 114, 330, 134));
  tpl.Static(IDC_MR_SEPARATOR_2, std::string(), CRect(8, 146, 400, 150));
  tpl.Static(0, LoadString(IDS_MR_STEP_SIZE), CRect(8, 168, 100, 188));
  tpl.Static(0, LoadString(IDS_MR_STEP_TEXT_FACE), CRect(8, 200, 100, 220));
  tpl.ComboBox(IDC_MR_TEXT_FACE, CRect(104, 198, 320, 222));
  tpl.Static(0, LoadString(IDS_MR_STEP_DIGIT_FACE), CRect(8, 230, 100, 250));
  tpl.ComboBox(IDC_MR_DIGIT_FACE, CRect(104, 228, 320, 252));
}

BOOL CWizardPP_MatchReport_1::OnInitDialog() {
  // Created in code before the base initialization, because InitControls fills this combo and the
  // template does not contain it.
  m_sizeCombo.Create(CRect(104, 166, 260, 190), this, IDC_MR_FONT_SIZE);
  const BOOL result = CWizardStepPage::OnInitDialog();
  for (int id : {IDC_MR_SEPARATOR_1, IDC_MR_SEPARATOR_2})
    if (CWnd* placeholder = GetDlgItem(id)) placeholder->ShowWindow(SW_HIDE);
  return result;
}

void CWizardPP_MatchReport_1::OnPaint(CDC& dc) {
  DrawDlgSeparator(&dc, this, IDC_MR_SEPARATOR_1, kSeparatorMargin);
  DrawDlgSeparator(&dc, this, IDC_MR_SEPARATOR_2, kSeparatorMargin);
  CWizardStepPage::OnPaint(dc);
}

void CWizardPP_MatchReport_1::ReadModeData(CModeData* data) {
  auto* report = dynamic_cast<CMatchReportModeData*>(data);
  // Null or mode data of another kind changes nothing, here and in WriteModeData.
  if (report == nullptr) return;
  m_showType = report->GetShowType();
  m_speed = report->Speed;
  m_fontSize = report->GetFontSize();
  m_textFace = report->GetTextFontFace();
  m_digitFace = report->GetDigitFontFace();
  m_showTitle = report->GetShowTitle();
  report->GetDisTypes(&m_types);
}

void CWizardPP_MatchReport_1::WriteModeData(CModeData* data) {
  auto* report = dynamic_cast<CMatchReportModeData*>(data);
  if (report == nullptr) return;
  report->SetShowType(m_showType);
  report->Speed = m_speed;
  report->SetFontSize(m_fontSize);
  report->SetTextFontFace(m_textFace);
  report->SetDigitFontFace(m_digitFace);
  report->SetShowTitle(m_showTitle);
  report->SetDisTypes(&m_types);
}

// Keeps the radio pair and the speed combo in agreement: the speed can be chosen only for the
// marquee. A type other than marquee selects the grid button.
void CWizardPP_MatchReport_1::ShowView(int type) {
  CheckRadioIn({IDC_MR_VIEW_GRID, IDC_MR_VIEW_MARQUEE}, type == kShowMarquee ? IDC_MR_VIEW_MARQUEE : IDC_MR_VIEW_GRID);
  Enable(IDC_MR_SPEED, type == kShowMarquee);
}

void CWizardPP_MatchReport_1::InitControls() {
  // A stored type other than 0 or 1 selects neither button here, and m_showType keeps it until the
  // user picks a view.
  if (m_showType == kShowGrid || m_showType == kShowMarquee) ShowView(m_showType);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_fontSize);
  auto* text = GetDlgItemAs<CComboBox>(IDC_MR_TEXT_FACE);
  auto* digit = GetDlgItemAs<CComboBox>(IDC_MR_DIGIT_FACE);
  FillModeFaceCombo(text, m_textFace, IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(digit, m_digitFace, IDS_DEFAULT_DIGIT_FACE);
  // The faces are read back from the combos so that the members hold what is actually shown, even
  // if the fill settled on another entry than the stored face. WriteModeData then writes that face
  // without the user touching the combo.
  m_textFace = GetModeFaceComboText(text);
  m_digitFace = GetModeFaceComboText(digit);
  auto* speeds = GetDlgItemAs<CComboBox>(IDC_MR_SPEED);
  speeds->ResetContent();
  for (int n = 0; n < kSpeeds; ++n) speeds->AddString(LoadString(IDS_MR_SPEED_FIRST + static_cast<UINT>(n)));
  // Speeds count from 1 and entries from 0: speed 1 selects entry 0, speed 2 entry 1, and any
  // other value entry 2. Showing does not alter m_speed, so a stored 7 appears as the third entry
  // and stays 7 until a selection is made.
  speeds->SetCurSel(m_speed == 1 ? 0 : m_speed == 2 ? 1 : 2);
  SetCheck(IDC_MR_SHOW_TITLE, m_showTitle != 0);
  // The types are a list of numbers, and a box is checked when its number occurs at least once.
  SetCheck(IDC_MR_TYPE_1, std::count(m_types.begin(), m_types.end(), 1u) > 0);
  SetCheck(IDC_MR_TYPE_2, std::count(m_types.begin(), m_types.end(), 2u) > 0);
  CWizardStepPage::InitControls();
}

BOOL CWizardPP_MatchReport_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == BN_CLICKED && (id == IDC_MR_VIEW_GRID || id == IDC_MR_VIEW_MARQUEE)) {
    m_showType = id == IDC_MR_VIEW_MARQUEE ? kShowMarquee : kShowGrid;
    // The radio buttons switch themselves; this call is needed to enable or disable the speed
    // combo along with them.
    ShowView(m_showType);
  } else if (code == CBN_SELCHANGE && id == IDC_MR_SPEED) {
    const int entry = GetDlgItemAs<CComboBox>(id)->GetCurSel();
    // The reverse of the mapping in InitControls: entries 0, 1 and 2 become speeds 1, 2 and 3.
    m_speed = entry == 0 ? 1 : entry == 1 ? 2 : 3;
  } else if (code == CBN_SELCHANGE && id == IDC_MR_FONT_SIZE) {
    m_fontSize = m_sizeCombo.GetSelSize();
  } else if (code == CBN_SELCHANGE && id == IDC_MR_TEXT_FACE) {
    m_textFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
  } else if (code == CBN_SELCHANGE && id == IDC_MR_DIGIT_FACE) {
    m_digitFace = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
  } else if (code == BN_CLICKED && id == IDC_MR_SHOW_TITLE) {
    m_showTitle = IsChecked(id) ? 1 : 0;
  } else if (code == BN_CLICKED && (id == IDC_MR_TYPE_1 || id == IDC_MR_TYPE_2)) {
    // The list is rebuilt from both boxes at every click, so it holds no duplicates and 1 comes
    // before 2. Both boxes off gives an empty list. Numbers without a box do not survive a click:
    // {2, 5} becomes {1, 2} once the first box is checked. Without a click the list goes back as
    // it was read.
    m_types.clear();
    if (IsChecked(IDC_MR_TYPE_1)) m_types.push_back(1);
    if (IsChecked(IDC_MR_TYPE_2)) m_types.push_back(2);
  } else {
    // Whatever is not handled above goes to the base class, whose answer is returned; the handled
    // branches all end in TRUE.
    return CWizardStepPage::OnCommand(wParam, lParam);
  }
  return TRUE;
}
