/*
 * Runs a set of dialog pages inside one dialog, either behind tabs or as a wizard stepped by Back
 * and Next. BuildTemplate sizes the sheet to its largest page, OnInitDialog puts a tab control in
 * the place reserved for it, and ShowPage makes a page's window when it is first needed. The tab
 * control holds the current index in both modes, and its items must match m_pages one for one.
 * Leaving a page by tab, button or SetActivePage first asks its OnKillActive, which can refuse.
 * Sheet and pages point at each other without owning, so each destructor unlinks itself from the
 * other side.
 */
#include "platform/ui/PropertySheet.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WndInternal.h"

namespace {

// The mnemonic letter of a caption ("(&D)" -> 'D'; "&&" is a plain ampersand); 0 when it has none.
UINT MnemonicOf(const std::string& caption) {
  // Stopping one short of the end keeps a lone "&" at the end from reading past it. In "A&&B&C"
  // the pair at index 1 is skipped whole and the "&" at index 4 gives "C".
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    // The cast keeps a byte above 0x7F, as in Chinese captions, from reaching toupper as a
    // negative value, which is undefined.
    return static_cast<UINT>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

// The tab row's height: the dialog text's height with the room Windows gives a tab round it.
int SheetTabRowHeight() {
  // BuildTemplate and OnInitDialog both take the row height from here, so the room reserved round
  // the pages agrees with what the real tab control uses.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return dc.GetTextExtent("Ag").cy + kSheetTabTextPadding;
}

}  // namespace

// ---- CPropertyPage ---------------------------------------------------------------------------------------------

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId) {}

// Takes the page off the sheet's list so the sheet never walks a dead pointer. When the sheet goes
// first it clears m_sheet, and there is nothing to do here.
CPropertyPage::~CPropertyPage() {
  if (m_sheet == nullptr) return;
  std::vector<CPropertyPage*>& pages = m_sheet->m_pages;
  pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

// Called by the sheet once the page is on show; its answer is not looked at, so a page cannot
// refuse to be entered this way.
BOOL CPropertyPage::OnSetActive() { return TRUE; }

// Reads the controls into the page's members. FALSE keeps the page in front and stops an apply.
// UpdateData also answers FALSE without a window, which is why the sheet asks only pages that have
// one.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

// Goes through the virtual OnOK, so a page that overrides OnOK alone has it run by Apply as well
// as by OK. A page that can refuse has to override this method and return FALSE.
BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

LRESULT CPropertyPage::OnWizardBack() { return 0; }

// For Back and Next alike, StepWizard takes 0 as one step on, -1 as stay here, and any other value
// as the template id of the page to go to.
LRESULT CPropertyPage::OnWizardNext() { return 0; }

// FALSE keeps the wizard open. Finish runs neither OnKillActive nor OnApply, so a page that needs
// its controls read or its work stored at this point does it in here.
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

BOOL CPropertyPage::UpdateData(BOOL saveAndValidate) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return dx.Failed() ? FALSE : TRUE;
}

std::string CPropertyPage::GetPageCaption() {
  // Builds the template just to read its caption, so a tab can be labelled before the page has a
  // window.
  CDialogTemplate tpl;
  BuildPage(tpl);
  return tpl.GetCaption();
}

void CPropertyPage::DoDataExchange(CDataExchange*) {}

void CPropertyPage::BuildTemplate(CDialogTemplate& tpl) {
  BuildPage(tpl);
  tpl.Style(WS_CHILD);
}

// Left empty because a page must not close on its own; the sheet's OnOK and OnCancel decide when
// the whole dialog ends.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // Enter or Escape pressed inside a page arrives here as IDOK or IDCANCEL and is handed to the
  // sheet. A page without a sheet leaves them to CDialog.
  if ((id == IDOK || id == IDCANCEL) && HIWORD(wParam) == BN_CLICKED && m_sheet != nullptr) {
    if (id == IDOK) m_sheet->OnOK();
    else m_sheet->OnCancel();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// ---- CPropertySheet --------------------------------------------------------------------------------------------

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent, UINT startPage)
    : CDialog(0, parent), m_caption(caption), m_startPage(startPage) {}

CPropertySheet::~CPropertySheet() {
  // The windows go while the pages are still linked to the sheet; only then are the links cleared,
  // so a page that outlives the sheet does not reach back into it.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  for (CPropertyPage* page : m_pages) page->m_sheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr) return;
  page->m_sheet = this;
  m_pages.push_back(page);
  // On an open sheet the new page gets the last tab at once, but its window waits for ShowPage.
  // Before that, OnInitDialog adds the tabs for the whole list.
  if (m_tab.GetSafeHwnd() != nullptr) m_tab.InsertItem(GetPageCount() - 1, page->GetPageCaption());
}

void CPropertySheet::RemovePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (page == nullptr) return;
  // Read before anything is erased, since the indexes after the removed page shift down by one.
  const bool wasActive = m_tab.GetSafeHwnd() != nullptr && index == GetActiveIndex();
  if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
  page->m_sheet = nullptr;
  m_pages.erase(m_pages.begin() + index);
  if (m_tab.GetSafeHwnd() == nullptr) {
    // A sheet not yet open has only its start page to mend: one that now lies past the end goes
    // back to the first.
    if (static_cast<int>(m_startPage) >= GetPageCount()) m_startPage = 0;
    return;
  }
  m_tab.DeleteItem(index);
  if (!wasActive || GetPageCount() == 0) return;
  // The page that moved into the gap comes to the front, or the new last one. With three pages,
  // removing index 1 shows the former third, now at 1; removing index 2 shows index 1. The removed
  // page is not asked OnKillActive.
  const int next = std::min(index, GetPageCount() - 1);
  m_tab.SetCurSel(next);
  if (ShowPage(next)) GetPage(next)->OnSetActive();
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  // Null for an index out of range, including the -1 of a tab control with no selection; callers
  // count on this instead of checking the index themselves.
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  const auto found = std::find(m_pages.begin(), m_pages.end(), page);
  return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

int CPropertySheet::GetActiveIndex() const {
  // Before the tab control exists the answer is the page the sheet will open with, or 0 when
  // m_startPage names none, the same choice OnInitDialog makes.
  if (m_tab.GetSafeHwnd() == nullptr) return GetPage(static_cast<int>(m_startPage)) != nullptr ? static_cast<int>(m_startPage) : 0;
  return m_tab.GetCurSel();
}

void CPropertySheet::SetTitle(const std::string& caption) {
  m_caption = caption;
  if (GetSafeHwnd() != nullptr) SetWindowText(caption);
}

CRect CPropertySheet::GetPageRect() const {
  if (m_tab.GetSafeHwnd() == nullptr) return CRect();
  if (IsWizardMode()) return m_wizardPageRect;
  // The tab control's display area, moved from its own client coordinates into the sheet's.
  CRect tabRect;
  m_tab.GetWindowRect(&tabRect);
  ScreenToClient(GetSafeHwnd(), &tabRect);
  // AdjustRect works from the tab control's outer rectangle, so it is given one starting at 0, 0,
  // and the result is moved to where the control stands in the sheet.
  CRect area(0, 0, tabRect.Width(), tabRect.Height());
  m_tab.AdjustRect(FALSE, &area);
  area.OffsetRect(tabRect.left, tabRect.top);
  return area;
}

void CPropertySheet::BuildTemplate(CDialogTemplate& tpl) {
  // The largest page decides the page area.
  int pageWidth = 0;
  int pageHeight = 0;
  for (CPropertyPage* page : m_pages) {
    CDialogTemplate pageTemplate;
    page->BuildTemplate(pageTemplate);
    pageWidth = std::max(pageWidth, pageTemplate.GetWidth());
    pageHeight = std::max(pageHeight, pageTemplate.GetHeight());
  }
  if (IsWizardMode()) {
    BuildWizardTemplate(tpl, pageWidth, pageHeight);
    return;
  }
  // The tab control wraps the page area with its tab row and frame.
  CRect tabRect(0, 0, pageWidth, pageHeight);
  CTabCtrl sizing;
  // This tab control has no window; it is given the same row height as the real one so AdjustRect
  // can work out the frame. Growing outwards moves the left and top edges off 0, and the offset
  // below brings them back to the margin.
  sizing.SetItemSize(CSize(0, SheetTabRowHeight()));
  sizing.AdjustRect(TRUE, &tabRect);
  tabRect.OffsetRect(kSheetMargin - tabRect.left, kSheetMargin - tabRect.top);
  // Room for four buttons and three gaps. With buttons of, say, 75, gaps of 6 and a margin of 7,
  // that is 318: the tab control runs from 7 to 325, Help stands at 250, Apply at 169, Cancel at
  // 88 and OK at 7.
  const int buttonsWidth = 4 * kSheetButtonWidth + 3 * kSheetButtonGap;
  if (tabRect.Width() < buttonsWidth) tabRect.right = tabRect.left + buttonsWidth;
  const int width = tabRect.right + kSheetMargin;
  const int buttonTop = tabRect.bottom + kSheetMargin;
  tpl.Caption(m_caption).Size(width, buttonTop + kSheetButtonHeight + kSheetMargin);
  // OK, Cancel, Apply and Help from the left, Help's right edge on the tab control's.
  const int ids[] = {IDOK, IDCANCEL, ID_APPLY_NOW, ID_SHEET_HELP};
  const char* texts[] = {"確定", "取消", "套用(&A)", "說明"};
  int right = tabRect.right;
  for (int i = 3; i >= 0; --i) {
    tpl.Button(ids[i], texts[i], CRect(right - kSheetButtonWidth, buttonTop, right, buttonTop + kSheetButtonHeight),
               ids[i] == IDOK ? BS_DEFPUSHBUTTON : 0);
    right -= kSheetButtonWidth + kSheetButtonGap;
  }
  // Only holds the place; OnInitDialog destroys it and creates the tab control under the same id.
  tpl.Static(AFX_IDC_TAB_CONTROL, std::string(), tabRect);
}

void CPropertySheet::RemoveApplyAndHelp() {
  // Works on an open sheet, as it needs the real controls. A second call finds both buttons gone
  // and the others already in place, so it changes nothing; a wizard has no OK button and is left
  // alone.
  for (int id : {ID_APPLY_NOW, ID_SHEET_HELP})
    if (CWnd* button = GetDlgItem(id)) button->DestroyWindow();
  CWnd* ok = GetDlgItem(IDOK);
  CWnd* cancel = GetDlgItem(IDCANCEL);
  if (ok == nullptr || cancel == nullptr || m_tab.GetSafeHwnd() == nullptr) return;
  const auto rectOf = [this](CWnd* child) {
    CRect rect;
    child->GetWindowRect(&rect);
    ScreenToClient(GetSafeHwnd(), &rect);
    return rect;
  };
  // Cancel's right edge on the tab control's, OK left of it at the gap they had.
  const CRect tab = rectOf(&m_tab);
  CRect okRect = rectOf(ok);
  CRect cancelRect = rectOf(cancel);
  // Measured before either button moves. With Cancel at 88 to 163, OK at 7 to 82 and the tab
  // control ending at 325, the gap is 6, Cancel goes to 250 and OK to 169.
  const int gap = cancelRect.left - okRect.right;
  cancelRect.OffsetRect(tab.right - cancelRect.right, 0);
  okRect.OffsetRect(cancelRect.left - gap - okRect.right, 0);
  cancel->MoveWindow(cancelRect);
  ok->MoveWindow(okRect);
}

void CPropertySheet::BuildWizardTemplate(CDialogTemplate& tpl, int pageWidth, int pageHeight) {
  // The page at the top, and under it from the right: Cancel, then Next with Finish in its place, then Back
  // against Next, as a wizard's buttons stand.
  // With a Finish of its own, Finish stands between Next and Cancel.
  const int buttons = HasWizardFinish() ? 4 : 3;
  const int buttonsWidth = buttons * kSheetButtonWidth + (buttons - 1) * kSheetButtonGap;
  CRect pageRect(kSheetMargin, kSheetMargin, kSheetMargin + std::max(pageWidth, buttonsWidth), kSheetMargin + pageHeight);
  const int buttonTop = pageRect.bottom + kSheetMargin;
  tpl.Caption(m_caption).Size(pageRect.right + kSheetMargin, buttonTop + kSheetButtonHeight + kSheetMargin);
  auto at = [buttonTop](int right) { return CRect(right - kSheetButtonWidth, buttonTop, right, buttonTop + kSheetButtonHeight); };
  const int cancelRight = pageRect.right;
  const int finishRight = cancelRight - kSheetButtonWidth - kSheetButtonGap;
  // Without a Finish of its own, Next and Finish get the very same rectangle, and
  // ShowWizardButtons shows one of them at a time. Back touches Next without a gap, so one counted
  // gap stays free on the left.
  const int nextRight = HasWizardFinish() ? finishRight - kSheetButtonWidth - kSheetButtonGap : finishRight;
  tpl.Button(ID_WIZBACK, "< 上一步(&B)", at(nextRight - kSheetButtonWidth));
  tpl.Button(ID_WIZNEXT, "下一步(&N) >", at(nextRight), BS_DEFPUSHBUTTON);
  tpl.Button(ID_WIZFINISH, "完成", at(finishRight));
  tpl.Button(IDCANCEL, "取消", at(cancelRight));
  tpl.Static(AFX_IDC_TAB_CONTROL, std::string(), pageRect);
}

BOOL CPropertySheet::OnInitDialog() {
  CDialog::OnInitDialog();
  // The template's place holder gives the tab control its rectangle.
  CRect tabRect;
  if (CWnd* holder = GetDlgItem(AFX_IDC_TAB_CONTROL)) {
    CDialogTemplate tpl;
    BuildTemplate(tpl);
    for (const DlgItemTemplate& item : tpl.GetItems())
      if (item.id == AFX_IDC_TAB_CONTROL) tabRect = item.rect;
    // Destroyed before the tab control is created, so that the id they share finds the tab control
    // from then on.
    holder->DestroyWindow();
  }
  // A wizard keeps its pages' order in a tab control nobody sees.
  m_wizardPageRect = tabRect;
  if (!m_tab.Create(IsWizardMode() ? WS_CHILD : WS_CHILD | WS_VISIBLE, tabRect, this, AFX_IDC_TAB_CONTROL)) return TRUE;
  m_tab.SetItemSize(CSize(0, SheetTabRowHeight()));
  if (IsWizardMode()) {
    m_tab.ShowWindow(SW_HIDE);
    // The starting buttons are set before the first page's OnSetActive, so a page that calls
    // SetWizardButtons there has the last word.
    ShowWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  }
  for (int i = 0; i < GetPageCount(); ++i) m_tab.InsertItem(i, m_pages[static_cast<size_t>(i)]->GetPageCaption());
  if (GetPageCount() > 0) {
    const int start = GetPage(static_cast<int>(m_startPage)) != nullptr ? static_cast<int>(m_startPage) : 0;
    m_tab.SetCurSel(start);
    // Only the start page gets its window here. ShowPage is called outright after SetCurSel, as
    // RemovePage and SetActivePage do too.
    if (ShowPage(start)) GetPage(start)->OnSetActive();
  }
  return TRUE;
}

void CPropertySheet::GrowWizardFor(CPropertyPage* page) {
  CDialogTemplate pageTemplate;
  page->BuildTemplate(pageTemplate);
  // Only growth counts. In an area of 300 by 200, a page of 340 by 190 gives 40 and 0, and the
  // sheet stays wide when a smaller page comes back. This serves pages the sheet was not sized
  // for, such as one added while it is open.
  const int wider = std::max(0, pageTemplate.GetWidth() - m_wizardPageRect.Width());
  const int taller = std::max(0, pageTemplate.GetHeight() - m_wizardPageRect.Height());
  if (wider == 0 && taller == 0) return;
  // The page area, the buttons and the sheet's frame all move by the same amounts, which keeps the
  // margins of the template.
  m_wizardPageRect.right += wider;
  m_wizardPageRect.bottom += taller;
  for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDCANCEL}) {
    CWnd* button = GetDlgItem(id);
    if (button == nullptr) continue;
    CRect rect;
    button->GetWindowRect(&rect);
    ScreenToClient(GetSafeHwnd(), &rect);
    rect.OffsetRect(wider, taller);
    button->MoveWindow(rect);
  }
  CRect frame;
  GetWindowRect(&frame);
  MoveWindow(frame.left, frame.top, frame.Width() + wider, frame.Height() + taller);
}

BOOL CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (page == nullptr) return FALSE;
  // Comes before GetPageRect, which in a wizard answers with the rectangle this call may enlarge.
  if (IsWizardMode()) GrowWizardFor(page);
  const CRect area = GetPageRect();
  if (page->GetSafeHwnd() == nullptr) {
    if (!page->Create(page->GetTemplateId(), this)) return FALSE;
    // The page may have ended the sheet while it was made.
    if (page->GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr) return FALSE;
  }
  // Done each time, not just when the page is made, because the area may have grown since it was
  // last shown. Pages left behind are hidden, not destroyed, so what was entered in them stays.
  page->MoveWindow(area);
  // A wizard without a caption of its own is titled by its current page.
  if (IsWizardMode() && m_caption.empty()) SetWindowText(page->GetPageCaption());
  for (CPropertyPage* other : m_pages)
    if (other != page && other->GetSafeHwnd() != nullptr) other->ShowWindow(SW_HIDE);
  page->ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(int index) {
  CPropertyPage* next = GetPage(index);
  if (next == nullptr) return FALSE;
  if (m_tab.GetSafeHwnd() == nullptr) {
    m_startPage = static_cast<UINT>(index);
    return TRUE;
  }
  // A page already in front is left as it is, with no OnKillActive or OnSetActive. One whose
  // window could not be made earlier gets another try.
  if (index == GetActiveIndex() && next->GetSafeHwnd() != nullptr) return TRUE;
  CPropertyPage* current = GetActivePage();
  // Asked before the tab moves, so a refusal leaves the selection and the page on show in step.
  if (current != nullptr && current != next && current->GetSafeHwnd() != nullptr && !current->OnKillActive())
    return FALSE;
  m_tab.SetCurSel(index);
  if (!ShowPage(index)) return FALSE;
  next->OnSetActive();
  return TRUE;
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
  // Sent as a message so that this call and a PSM_SETWIZBUTTONS sent straight to the window end in
  // the same ShowWizardButtons. Before the sheet has a window the call does nothing.
  if (GetSafeHwnd() != nullptr) SendMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(flags));
}

void CPropertySheet::ShowWizardButtons(DWORD flags) {
  // With a Finish of its own the buttons stand as the template (or a page, which may hide Next on a last step)
  // put them, and the flags only offer them (a disabled Finish wins over an offered one); without, Finish
  // takes Next's place whenever either Finish flag is given.
  const bool ownFinish = HasWizardFinish();
  const bool finishShown = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  const bool nextShown = !finishShown;
  // Without a Finish of its own, BACK and FINISH together hide Next and show Finish enabled;
  // DISABLEDFINISH alone also hides Next but leaves Finish grey.
  const bool finishOffered = (flags & PSWIZB_FINISH) != 0 && !(ownFinish && (flags & PSWIZB_DISABLEDFINISH) != 0);
  const struct {
    int id;
    bool shown;
    bool offered;
  } buttons[] = {{ID_WIZBACK, true, (flags & PSWIZB_BACK) != 0},
                 {ID_WIZNEXT, nextShown, (flags & PSWIZB_NEXT) != 0},
                 {ID_WIZFINISH, finishShown, finishOffered}};
  for (const auto& button : buttons) {
    CWnd* control = GetDlgItem(button.id);
    if (control == nullptr) continue;
    if (!ownFinish && button.id != ID_WIZBACK) control->ShowWindow(button.shown ? SW_SHOW : SW_HIDE);
    control->EnableWindow(button.offered);
  }
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == PSM_SETWIZBUTTONS) {
    ShowWizardButtons(static_cast<DWORD>(lParam));
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CPropertySheet::StepWizard(int direction) {
  CPropertyPage* page = GetActivePage();
  if (page == nullptr || page->GetSafeHwnd() == nullptr) return;
  // The page answers before its OnKillActive, which SetActivePage calls later, so its members may
  // not yet hold what the controls show; a page that decides by them calls UpdateData first.
  const LRESULT answer = direction < 0 ? page->OnWizardBack() : page->OnWizardNext();
  if (answer == -1) return;
  int target = GetActiveIndex() + direction;
  if (answer != 0) {
    // The page named the dialog template of the one to go to.
    target = -1;
    for (int i = 0; i < GetPageCount(); ++i)
      if (static_cast<LRESULT>(m_pages[static_cast<size_t>(i)]->GetTemplateId()) == answer) target = i;
  }
  // A target before the first page, past the last one or without a matching template finds no
  // page, and SetActivePage leaves the wizard where it is.
  SetActivePage(target);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (IsWizardMode() && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case ID_WIZBACK:
        StepWizard(-1);
        return TRUE;
      case ID_WIZNEXT:
        StepWizard(1);
        return TRUE;
      case ID_WIZFINISH: {
        CPropertyPage* page = GetActivePage();
        if (page == nullptr || page->OnWizardFinish()) EndDialog(ID_WIZFINISH);
        return TRUE;
      }
      default:
        break;
    }
  }
  switch (LOWORD(wParam)) {
    case ID_APPLY_NOW:
      ApplyPages();
      return TRUE;
    case ID_SHEET_HELP:
      return TRUE;
    default:
      return CDialog::OnCommand(wParam, lParam);
  }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || header->idFrom != static_cast<UINT_PTR>(AFX_IDC_TAB_CONTROL))
    return CDialog::OnNotify(wParam, lParam, result);
  if (header->code == TCN_SELCHANGING) {
    // A page that refuses to be left keeps its tab.
    CPropertyPage* current = GetActivePage();
    *result = current != nullptr && current->GetSafeHwnd() != nullptr && !current->OnKillActive() ? TRUE : FALSE;
    return TRUE;
  }
  if (header->code == TCN_SELCHANGE) {
    const int index = GetActiveIndex();
    // The page being left has already agreed under TCN_SELCHANGING, so only showing the new one
    // remains.
    if (ShowPage(index)) GetPage(index)->OnSetActive();
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CPropertySheet::ApplyPages() {
  CPropertyPage* current = GetActivePage();
  // Only the current page still has to be checked: the other pages with a window were asked when
  // they were left. Pages never shown have no window and are not applied.
  if (current != nullptr && current->GetSafeHwnd() != nullptr && !current->OnKillActive()) return FALSE;
  // Stops at the first page that refuses; the ones before it have been applied by then and stay
  // so.
  for (CPropertyPage* page : m_pages)
    if (page->GetSafeHwnd() != nullptr && !page->OnApply()) return FALSE;
  return TRUE;
}

void CPropertySheet::OnOK() {
  if (IsWizardMode()) {
    // Enter in a wizard presses whichever of Next and Finish is offered.
    for (int id : {ID_WIZNEXT, ID_WIZFINISH}) {
      CWnd* button = GetDlgItem(id);
      if (button == nullptr || !button->IsWindowVisible() || !button->IsWindowEnabled()) continue;
      // Sent as a click so that Enter takes the same path as the mouse. Next is tried first; on a
      // last page where it is hidden or disabled, Finish gets the click.
      SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
      break;
    }
    return;
  }
  if (ApplyPages()) CDialog::OnOK();
}

void CPropertySheet::OnCancel() {
  // Lets the pages that were shown undo their work before the sheet closes; nothing is checked, so
  // no page can hold up a cancel.
  for (CPropertyPage* page : m_pages)
    if (page->GetSafeHwnd() != nullptr) page->OnCancel();
  CDialog::OnCancel();
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_SYSKEYDOWN && PressMnemonic(static_cast<UINT>(msg->wParam))) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

BOOL CPropertySheet::PressMnemonic(UINT key) {
  if (GetSafeHwnd() == nullptr || !std::isalnum(static_cast<int>(key & 0xFF)) || key > 0xFF) return FALSE;
  // For letters and digits the virtual key code equals the upper case ASCII code, as MnemonicOf
  // returns it: Alt+A comes in as 0x41 and finds the Apply button's "(&A)".
  const UINT letter = static_cast<UINT>(std::toupper(static_cast<int>(key)));
  // The sheet's own buttons, of any size: a button of no size still takes its letter, as on Windows.
  for (CWnd* child : WndImpl::Of(this)->children) {
    auto* button = dynamic_cast<CButton*>(child);
    if (button == nullptr || button->GetSafeHwnd() == nullptr || !button->IsWindowEnabled()) continue;
    if (MnemonicOf(button->GetText()) != letter) continue;
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(button->GetDlgCtrlID()), BN_CLICKED),
                reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    // Returns straight after the click, because the command may close the sheet and change the
    // list of children being walked.
    return TRUE;
  }
  return FALSE;
}

BOOL CPropertySheet::DestroyWindow() {
  // The pages' windows go first: the pages outlive the sheet's window and may be shown again.
  for (CPropertyPage* page : m_pages)
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
  // Many methods take a tab control without a window to mean the sheet is not open, so it has to
  // go with the sheet; OnInitDialog makes it anew the next time.
  if (m_tab.GetSafeHwnd() != nullptr) m_tab.DestroyWindow();
  return CDialog::DestroyWindow();
}
