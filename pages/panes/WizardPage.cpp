/*
 * Runs the mode choice: a click on a mode button stores its index in m_selected, swaps the
 * description and the preview, and posts the wizard buttons that fit the mode. Next takes the step
 * pages of an earlier choice out of the sheet and puts in those of the current one; Finish just
 * hands the index to the sheet. Buttons, step pages, texts and previews share one index, the mode
 * number less 1, and -1 means nothing is chosen. The sheet holds plain pointers to the step pages,
 * so they must leave it before this page is destroyed.
 */
#include "pages/panes/WizardPage.h"

#include <algorithm>

#include "config/Config.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/model/ModeAvailability.h"
#include "pages/panes/ModeWizardSheet.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// The page: the mode buttons down the left, the description and the preview beside them; as large as the
// step pages, so the sheet keeps one size whichever page shows.
constexpr int kPageWidth = 580;
constexpr int kPageHeight = 320;
constexpr int kButtonLeft = 8;
constexpr int kButtonTop = 8;
constexpr int kButtonWidth = 132;
constexpr int kButtonHeight = 17;
// The 17 buttons fit the page height of 320: the last one starts at 8 + 16 × 18 = 296 and ends at
// 313. Check this sum again when a button is added or the pitch grows.
constexpr int kButtonPitch = 18;
constexpr CRect kTextRect(164, 8, 572, 96);
constexpr CRect kPreviewRect(164, 104, 572, 312);
// The kit's button style the column's buttons get.
constexpr DWORD kModeButtonStyle = 0x31;
// The mode names on the buttons (36002 is mode 1's).
constexpr UINT IDS_MODE_NAME_FIRST = 36002;
// The module the match report mode needs for a preselection to stand.
constexpr int kMatchReportModule = 14;
constexpr int kMatchReportIndex = PM_MATCHREPORT - 1;
// Where the previews stand in the installation.
constexpr const char* kPreviewFolder = "/res/anigif/";

}  // namespace

CWizardPage::CWizardPage() : CPropertyPage(IDD_WIZARD_MODE_CHOICE) {
  // The loop stops before PM_TRADE, so the last slot of m_modePages stays empty and that mode
  // counts as one without steps.
  for (int mode = kPaneModeFirst; mode < PM_TRADE; ++mode) m_modePages[static_cast<size_t>(mode - 1)] = MakeWizardModePages(mode);
}

// m_modePages is destroyed after this body has run, so the step pages still exist while the sheet
// lets go of them.
CWizardPage::~CWizardPage() {
  // The step pages leave the sheet before they go (their windows with them).
  if (CPropertySheet* sheet = GetSheet()) {
    // Counting down keeps the indexes of the remaining pages right while pages go, and page 0,
    // this page, is left in place.
    for (int i = sheet->GetPageCount() - 1; i >= 1; --i) sheet->RemovePage(i);
  }
}

// Null without a sheet and also in a sheet that is not a mode wizard, so callers test the result
// before using it.
CWizardPropertySheet* CWizardPage::GetWizard() const { return dynamic_cast<CWizardPropertySheet*>(GetSheet()); }

// An index outside the array gets a shared empty list, which keeps the returned reference valid
// and makes HasSteps(-1) false.
const std::vector<std::unique_ptr<CPropertyPage>>& CWizardPage::GetModePages(int index) const {
  static const std::vector<std::unique_ptr<CPropertyPage>> none;
  return index >= 0 && index < PM_TRADE ? m_modePages[static_cast<size_t>(index)] : none;
}

BOOL CWizardPage::AddModePages(int index) {
  CWizardPropertySheet* sheet = GetWizard();
  if (sheet == nullptr) return FALSE;
  sheet->SetCurMode(index);
  if (index < 0 || index >= PM_TRADE - 1) return FALSE;
  // Every page gets its copy before any of them is added: a page reads the copy while it has no window.
  for (const std::unique_ptr<CPropertyPage>& page : GetModePages(index)) sheet->LoadPage(page.get());
  for (const std::unique_ptr<CPropertyPage>& page : GetModePages(index)) sheet->AddPage(page.get());
  return TRUE;
}

// The template holds just two statics. The mode buttons and the animation are created in code, and
// the empty static reserves the rectangle that OnInitDialog gives to the animation.
void CWizardPage::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(std::string()).Size(kPageWidth, kPageHeight);
  tpl.Static(IDC_WIZARD_MODE_TEXT, LoadString(IDS_WIZARD_CHOOSE_MODE), kTextRect);
  tpl.Static(IDC_WIZARD_PREVIEW_PLACE, std::string(), kPreviewRect);
}

// The animation starts with an empty rectangle and is moved into place in OnInitDialog. Returning
// -1 makes the creation of the page window fail.
int CWizardPage::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPropertyPage::OnCreate(createStruct) == -1) return -1;
  if (!m_preview.Create(WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(), this, IDC_WIZARD_PREVIEW)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWizardPage::OnCreate the preview could not be made");
    return -1;
  }
  return 0;
}

BOOL CWizardPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  for (int i = 0; i < kButtons; ++i) {
    const CRect rect(kButtonLeft, kButtonTop + i * kButtonPitch, kButtonLeft + kButtonWidth,
                     kButtonTop + i * kButtonPitch + kButtonHeight);
    m_buttons[static_cast<size_t>(i)].Create(LoadString(IDS_MODE_NAME_FIRST + static_cast<UINT>(i)), WS_CHILD | WS_VISIBLE,
                                             rect, this, static_cast<UINT>(IDC_WIZARD_MODE_FIRST + i));
  }
  if (CWnd* place = GetDlgItem(IDC_WIZARD_PREVIEW_PLACE)) {
    m_preview.MoveWindow(WizardChildRect(this, place));
    m_preview.SetBKColor(kWizardPreviewBackColor);
    // The animation stays hidden, with the placeholder in its stead, until ShowPreview has loaded
    // a picture.
    m_preview.ShowWindow(SW_HIDE);
    place->ShowWindow(SW_SHOW);
  }
  CWizardPropertySheet* sheet = GetWizard();
  m_selected = sheet != nullptr ? sheet->GetCurMode() : -1;
  // A preselected match report is dropped when its module is off, so the page opens as if nothing
  // had been chosen.
  if (m_selected == kMatchReportIndex && !IsModuleEnabled(kMatchReportModule)) m_selected = -1;
  SetDlgItemText(IDC_WIZARD_MODE_TEXT, LoadString(IDS_WIZARD_CHOOSE_MODE));
  InitModeButtons();
  HideUnavailableModes();
  // With nothing selected the id is 8439 - 1 = 8438, which OnModeButton rejects, so the general
  // text set above stays. Otherwise this replaces that text and loads the preview, just as a click
  // would.
  OnModeButton(IDC_WIZARD_MODE_FIRST + m_selected);
  return TRUE;
}

void CWizardPage::InitModeButtons() {
  for (CKVIconButton& button : m_buttons) {
    button.SetXButtonStyle(kModeButtonStyle, TRUE);
    button.SetColorFace(kWizardButtonColumnColor);
  }
}

void CWizardPage::HideUnavailableModes() {
  for (int mode = kPaneModeFirst; mode <= kPaneModeLast; ++mode) {
    if (!IsModeUnavailable(mode)) continue;
    CWnd* button = GetDlgItem(IDC_WIZARD_MODE_FIRST + mode - 1);
    if (button == nullptr) continue;
    // Hiding a button also disables it, so a disabled one shows that the column has been closed up
    // before. Stopping here keeps the buttons from moving up a second time.
    if (!button->IsWindowEnabled()) break;
    const int height = WizardChildRect(this, button).Height();
    button->ShowWindow(SW_HIDE);
    button->EnableWindow(FALSE);
    // The buttons from the last up to this one move up by its height: the column closes the gap.
    for (int id = IDC_WIZARD_MODE_LAST; id >= IDC_WIZARD_MODE_FIRST + mode - 1; --id) {
      // The hidden button moves with the others: OnPaint takes the column's bottom from the last
      // button's rectangle even when that button is hidden.
      CWnd* below = GetDlgItem(id);
      if (below == nullptr) continue;
      CRect rect = WizardChildRect(this, below);
      rect.top -= height;
      rect.bottom -= height;
      below->MoveWindow(rect, TRUE);
    }
  }
}

// Posts the flags, so the sheet changes its buttons after the running handler has returned. For a
// mode without steps, PSWIZB_NEXT | PSWIZB_FINISH goes out as PSWIZB_FINISH alone; for a mode with
// steps, or with nothing selected, the flags pass unchanged.
void CWizardPage::PostButtons(DWORD flags) const {
  CWizardPropertySheet* sheet = GetWizard();
  if (sheet == nullptr) return;
  // A mode without steps finishes from here: its Next stays off and Finish stands for it.
  if ((flags & PSWIZB_NEXT) != 0 && m_selected >= 0 && !HasSteps(m_selected)) flags = (flags & ~PSWIZB_NEXT) | PSWIZB_FINISH;
  sheet->PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(flags));
}

// Makes the column act like a radio group: the buttons are all released, then the chosen one is
// pressed. Ids outside the button range change nothing, which OnInitDialog relies on.
void CWizardPage::OnModeButton(int id) {
  if (id < IDC_WIZARD_MODE_FIRST || id > IDC_WIZARD_MODE_LAST) return;
  for (CKVIconButton& button : m_buttons)
    if (button.GetSafeHwnd() != nullptr) button.SendMessage(BM_SETSTATE, FALSE, 0);
  m_selected = id - IDC_WIZARD_MODE_FIRST;
  CKVIconButton& chosen = m_buttons[static_cast<size_t>(m_selected)];
  if (chosen.GetSafeHwnd() != nullptr) chosen.SendMessage(BM_SETSTATE, TRUE, 0);
  SetDlgItemText(IDC_WIZARD_MODE_TEXT, LoadString(IDS_WIZARD_MODE_TEXT_BASE + static_cast<UINT>(m_selected)));
  // m_selected must be set by now, since PostButtons looks up the steps of that mode to decide
  // between Next and Finish.
  PostButtons(PSWIZB_NEXT | PSWIZB_FINISH);
  ShowPreview(m_selected);
}

void CWizardPage::ShowPreview(int index) {
  // The control plays straight from m_previewBytes, so it has to let go of the old picture before
  // that buffer is replaced below.
  m_preview.RemoveAll();
  // The file is named after the picture's number: index 2 gives 9512 + 3 × 2 = 9518, so 9518.gif.
  const std::string file = CConfig::GetBaseFolder() + kPreviewFolder +
                           std::to_string(IDR_WIZARD_PREVIEW_BASE + kWizardPreviewIdStep * static_cast<UINT>(index)) + ".gif";
  // A mode without a preview leaves it empty.
  std::string bytes;
  if (!ReadFileContent(file, &bytes) || bytes.empty()) return;
  m_previewBytes = std::move(bytes);
  if (!m_preview.LoadAnimatedGif(m_previewBytes.data(), m_previewBytes.size())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWizardPage::ShowPreview %s is no animation", file.c_str());
    return;
  }
  m_preview.ShowWindow(SW_SHOW);
  m_preview.Invalidate(TRUE);
  if (CWnd* place = GetDlgItem(IDC_WIZARD_PREVIEW_PLACE)) place->ShowWindow(SW_HIDE);
}

BOOL CWizardPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id >= IDC_WIZARD_MODE_FIRST && id <= IDC_WIZARD_MODE_LAST && HIWORD(wParam) == BN_CLICKED) {
    OnModeButton(id);
    return TRUE;
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CWizardPage::OnSetActive() {
  CWizardPropertySheet* sheet = GetWizard();
  if (sheet == nullptr) return CPropertyPage::OnSetActive();
  // m_selected outlives a visit to the step pages, so coming back offers the buttons for the mode
  // chosen before.
  PostButtons(PSWIZB_NEXT);
  if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_HIDE);
  sheet->AddStepAccelerators();
  // Posted messages arrive in order, so with nothing chosen this request follows the one for Next
  // and has the last word.
  if (m_selected == -1) PostButtons(PSWIZB_DISABLEDFINISH);
  return CPropertyPage::OnSetActive();
}

// Brings back what OnSetActive hid: the Back button belongs to the sheet, and the step pages need
// it.
BOOL CWizardPage::OnKillActive() {
  if (CWizardPropertySheet* sheet = GetWizard())
    if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_SHOW);
  return CPropertyPage::OnKillActive();
}

// Returning -1 keeps the wizard on this page, which happens outside a wizard sheet, without a
// choice and for a mode that has no steps.
LRESULT CWizardPage::OnWizardNext() {
  CWizardPropertySheet* sheet = GetWizard();
  if (sheet == nullptr || m_selected < 0 || !HasSteps(m_selected)) return -1;
  // The steps come again every time, loaded afresh from the copy (pages save only at Finish).
  for (int i = sheet->GetPageCount() - 1; i >= 1; --i) sheet->RemovePage(i);
  // The steps must be in the sheet before the base class lets it advance, or there would be no
  // page to go to.
  AddModePages(m_selected);
  sheet->SetCurMode(m_selected);
  return CPropertyPage::OnWizardNext();
}

// A click changes m_selected alone, so the sheet learns of the final choice here. TRUE lets the
// wizard close.
BOOL CWizardPage::OnWizardFinish() {
  if (CWizardPropertySheet* sheet = GetWizard()) sheet->SetCurMode(m_selected);
  return TRUE;
}

// Measures the controls instead of using the layout constants, so the column's background and
// frame follow buttons that HideUnavailableModes has moved.
void CWizardPage::OnPaint(CDC& dc) {
  CWnd* first = GetDlgItem(IDC_WIZARD_MODE_FIRST);
  CWnd* last = GetDlgItem(IDC_WIZARD_MODE_LAST);
  CWnd* text = GetDlgItem(IDC_WIZARD_MODE_TEXT);
  if (first == nullptr || last == nullptr || text == nullptr) return;
  const CRect f = WizardChildRect(this, first);
  const CRect l = WizardChildRect(this, last);
  const CRect d = WizardChildRect(this, text);
  dc.FillSolidRect(CRect(f.left, f.top, l.right, l.bottom), kWizardButtonColumnColor);
  // Halfway between the column and the text: with the column's right edge at 140 and the text at
  // 164, the line stands at 140 + 24 / 2 = 152.
  const int x = f.right + (d.left - l.right) / 2;
  dc.MoveTo(x, 0);
  dc.LineTo(x, d.bottom);
  dc.Draw3dRect(CRect(f.left - 1, f.top - 1, f.right + 1, l.bottom + 1), GetSysColor(COLOR_BTNSHADOW),
                GetSysColor(COLOR_BTNHIGHLIGHT));
}
