#include "platform/ui/PropertySheet.h"

#include <algorithm>

#include "platform/ui/CommCtrl.h"

namespace {

// The sheet's layout (pixels): the border round the tab control, the tab row and the frame round a page, the
// buttons under the tabs.
constexpr int kSheetMargin = 8;
constexpr int kSheetTabRowHeight = 28;
constexpr int kSheetPageFrame = 4;
constexpr int kSheetButtonWidth = 80;
constexpr int kSheetButtonHeight = 26;
constexpr int kSheetTabId = 0x3020;

}  // namespace

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return TRUE; }

BOOL CPropertyPage::OnApply() { return TRUE; }

void CPropertyPage::BuildTemplate(CDialogTemplate& tpl) {
  BuildPage(tpl);
  tpl.Style(WS_CHILD);
}

void CPropertyPage::OnOK() {
  if (m_sheet != nullptr) m_sheet->OnOK();
}

void CPropertyPage::OnCancel() {
  if (m_sheet != nullptr) m_sheet->OnCancel();
}

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent) : CDialog(0, parent), m_caption(caption) {}

CPropertySheet::~CPropertySheet() {
  for (CPropertyPage* page : m_pages) page->m_sheet = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr) return;
  page->m_sheet = this;
  m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const { return m_tab.GetSafeHwnd() != nullptr ? m_tab.GetCurSel() : -1; }

void CPropertySheet::BuildTemplate(CDialogTemplate& tpl) {
  // The largest page decides the display area.
  int pageWidth = 0;
  int pageHeight = 0;
  for (CPropertyPage* page : m_pages) {
    CDialogTemplate pageTemplate;
    page->BuildTemplate(pageTemplate);
    pageWidth = std::max(pageWidth, pageTemplate.GetWidth());
    pageHeight = std::max(pageHeight, pageTemplate.GetHeight());
  }
  const int tabWidth = pageWidth + 2 * kSheetPageFrame;
  const int tabBottom = kSheetMargin + kSheetTabRowHeight + pageHeight + 2 * kSheetPageFrame;
  const int width = tabWidth + 2 * kSheetMargin;
  const int buttonTop = tabBottom + kSheetMargin;
  tpl.Caption(m_caption).Size(width, buttonTop + kSheetButtonHeight + kSheetMargin);
  // OK, Cancel and Apply from the left to the right edge.
  const int ids[] = {IDOK, IDCANCEL, ID_APPLY_NOW};
  const char* texts[] = {"OK", "Cancel", "Apply"};
  int right = width - kSheetMargin;
  for (int i = 2; i >= 0; --i) {
    tpl.Button(ids[i], texts[i], CRect(right - kSheetButtonWidth, buttonTop, right, buttonTop + kSheetButtonHeight),
               ids[i] == IDOK ? BS_DEFPUSHBUTTON : 0);
    right -= kSheetButtonWidth + kSheetMargin;
  }
}

BOOL CPropertySheet::OnInitDialog() {
  CDialog::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  const CRect tabRect(kSheetMargin, kSheetMargin, client.right - kSheetMargin,
                      client.bottom - 2 * kSheetMargin - kSheetButtonHeight);
  if (!m_tab.Create(WS_CHILD | WS_VISIBLE, tabRect, this, kSheetTabId)) return TRUE;
  for (CPropertyPage* page : m_pages) {
    CDialogTemplate pageTemplate;
    page->BuildTemplate(pageTemplate);
    if (page->Create(page->GetTemplateId(), &m_tab)) m_tab.AddControl(pageTemplate.GetCaption(), page);
  }
  if (m_tab.GetItemCount() > 0) {
    m_tab.SetCurSel(0);
    GetActivePage()->OnSetActive();
  }
  return TRUE;
}

BOOL CPropertySheet::SetActivePage(int index) {
  CPropertyPage* next = GetPage(index);
  if (next == nullptr || m_tab.GetSafeHwnd() == nullptr) return FALSE;
  if (index == GetActiveIndex()) return TRUE;
  CPropertyPage* current = GetActivePage();
  if (current != nullptr && !current->OnKillActive()) return FALSE;
  m_tab.SetCurSel(index);
  next->OnSetActive();
  return TRUE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == ID_APPLY_NOW) {
    ApplyPages();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || header->idFrom != static_cast<UINT_PTR>(kSheetTabId))
    return CDialog::OnNotify(wParam, lParam, result);
  if (header->code == TCN_SELCHANGING) {
    // A page that refuses to be left keeps its tab.
    CPropertyPage* current = GetActivePage();
    *result = current != nullptr && !current->OnKillActive() ? TRUE : FALSE;
    return TRUE;
  }
  if (header->code == TCN_SELCHANGE) {
    if (CPropertyPage* page = GetActivePage()) page->OnSetActive();
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CPropertySheet::ApplyPages() {
  CPropertyPage* current = GetActivePage();
  if (current != nullptr && !current->OnKillActive()) return FALSE;
  for (CPropertyPage* page : m_pages)
    if (page->GetSafeHwnd() != nullptr && !page->OnApply()) return FALSE;
  return TRUE;
}

void CPropertySheet::OnOK() {
  if (ApplyPages()) CDialog::OnOK();
}

void CPropertySheet::OnCancel() { CDialog::OnCancel(); }

BOOL CPropertySheet::DestroyWindow() {
  // The pages' windows go first: the pages outlive the sheet's window and may be shown again.
  for (CPropertyPage* page : m_pages)
    if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
  return CDialog::DestroyWindow();
}
