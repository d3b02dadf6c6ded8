#include "modes/wizard/WizardPP_News_1.h"

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/wizard/WizardTickSteps.h"
#include "news/NewsModeData.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr UINT IDS_NEWS_STEP_TITLE_FIRST = 47136;
constexpr UINT IDS_NEWS_STEP_TEXT_FIRST = 47235;
// The labels, those of the news settings pages (36210 + n).
UINT NewsStepText(int n) { return IDS_MODE_NEWS_TEXT_FIRST + static_cast<UINT>(n); }

}  // namespace

CWizardStepPage::StepTexts NewsWizardStepTexts() {
  return {{IDS_NEWS_STEP_TITLE_FIRST, IDS_NEWS_STEP_TEXT_FIRST}, {IDS_NEWS_STEP_TITLE_FIRST + 1, IDS_NEWS_STEP_TEXT_FIRST + 1}};
}

CWizardPP_News_1::CWizardPP_News_1() : CWizardStepPage(IDD_WIZARD_NEWS_1, PM_NEWS, NewsWizardStepTexts(), 1, true) {}

void CWizardPP_News_1::BuildPage(CDialogTemplate& tpl) {
  BuildTickStepFrame(tpl, LoadString(NewsStepText(0)));
  tpl.Button(IDC_NEWS_TYPE_LIST, LoadString(NewsStepText(2)), CRect(8, 10, 200, 30), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_NEWS_TYPE_DETAIL, LoadString(NewsStepText(3)), CRect(8, 36, 200, 56), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_NEWS_TYPE_SCROLL, LoadString(NewsStepText(4)), CRect(8, 62, 200, 82), BS_AUTORADIOBUTTON);
  tpl.Static(0, LoadString(NewsStepText(5)), CRect(28, 92, 104, 112));
  tpl.ComboBox(IDC_NEWS_SPEED, CRect(108, 90, 260, 114));
  tpl.Static(0, LoadString(NewsStepText(6)), CRect(8, 132, 104, 152));
  tpl.Static(0, LoadString(NewsStepText(7)), CRect(8, 164, 104, 184));
  tpl.ComboBox(IDC_NEWS_TEXT_FACE, CRect(108, 162, 320, 186));
  tpl.CheckBox(IDC_NEWS_SHOW_TITLE, LoadString(NewsStepText(8)), CRect(8, 198, 260, 218));
}

BOOL CWizardPP_News_1::OnInitDialog() {
  m_sizeCombo.Create(CRect(108, 130, 260, 154), this, IDC_NEWS_FONT_SIZE);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_News_1::ReadModeData(CModeData* data) {
  auto* news = dynamic_cast<CNewsModeData*>(data);
  if (news == nullptr) return;
  m_fontSize = news->GetFontSize();
  m_speed = news->GetSpeed();
  m_type = news->GetType();
  m_showDetail = news->GetShowDetailWnd();
  m_showTitle = news->GetShowTitle();
  m_face = news->GetTextFontFace();
}

void CWizardPP_News_1::WriteModeData(CModeData* data) {
  auto* news = dynamic_cast<CNewsModeData*>(data);
  if (news == nullptr) return;
  news->SetType(m_type);
  news->SetShowDetailWnd(m_showDetail);
  news->SetSpeed(m_speed);
  news->SetFontSize(m_fontSize);
  news->SetTextFontFace(m_face);
  news->SetShowTitle(m_showTitle);
}

void CWizardPP_News_1::ReadType() {
  if (IsChecked(IDC_NEWS_TYPE_LIST)) {
    m_type = kNewsTypeList;
    m_showDetail = 0;
  } else if (IsChecked(IDC_NEWS_TYPE_DETAIL)) {
    m_type = kNewsTypeDetail;
    m_showDetail = 1;
  } else if (IsChecked(IDC_NEWS_TYPE_SCROLL)) {
    m_type = kNewsTypeScroll;
    m_showDetail = 0;
  } else {
    return;
  }
  Enable(IDC_NEWS_SPEED, m_type == kNewsTypeScroll);
}

void CWizardPP_News_1::InitControls() {
  auto* faces = GetDlgItemAs<CComboBox>(IDC_NEWS_TEXT_FACE);
  FillModeFaceCombo(faces, m_face, IDS_DEFAULT_TEXT_FACE);
  m_face = GetModeFaceComboText(faces);
  CheckRadioIn({IDC_NEWS_TYPE_LIST, IDC_NEWS_TYPE_DETAIL, IDC_NEWS_TYPE_SCROLL},
               m_type == kNewsTypeList ? IDC_NEWS_TYPE_LIST : m_type == kNewsTypeDetail ? IDC_NEWS_TYPE_DETAIL
                                                        : m_type == kNewsTypeScroll ? IDC_NEWS_TYPE_SCROLL : 0);
  auto* speed = GetDlgItemAs<CComboBox>(IDC_NEWS_SPEED);
  speed->ResetContent();
  for (int i = 0; i < kNewsSpeedCount; ++i) speed->AddString(LoadString(IDS_NEWS_SPEED_FIRST + static_cast<UINT>(i)));
  speed->SetCurSel(m_speed == 1 ? 0 : m_speed == 3 ? 2 : 1);
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(m_fontSize);
  SetCheck(IDC_NEWS_SHOW_TITLE, m_showTitle != 0);
  CWizardStepPage::InitControls();
  ReadType();
}

BOOL CWizardPP_News_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == BN_CLICKED && (id == IDC_NEWS_TYPE_LIST || id == IDC_NEWS_TYPE_DETAIL || id == IDC_NEWS_TYPE_SCROLL)) {
    CheckRadioIn({IDC_NEWS_TYPE_LIST, IDC_NEWS_TYPE_DETAIL, IDC_NEWS_TYPE_SCROLL}, id);
    ReadType();
  } else if (code == BN_CLICKED && id == IDC_NEWS_SHOW_TITLE) {
    m_showTitle = IsChecked(id) ? 1 : 0;
  } else if (code == CBN_SELCHANGE && id == IDC_NEWS_TEXT_FACE) {
    m_face = GetModeFaceComboText(GetDlgItemAs<CComboBox>(id));
  } else if (code == CBN_SELCHANGE && id == IDC_NEWS_FONT_SIZE) {
    m_fontSize = m_sizeCombo.GetSelSize();
  } else if (code == CBN_SELCHANGE && id == IDC_NEWS_SPEED) {
    m_speed = GetDlgItemAs<CComboBox>(id)->GetCurSel() + 1;
  } else {
    return CWizardStepPage::OnCommand(wParam, lParam);
  }
  return TRUE;
}
