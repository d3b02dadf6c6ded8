/*
 * Wraps the single settings page in a sheet that owns the edited copy of the settings. After the
 * base class has built the sheet, OnInitDialog removes and relabels buttons and adds a hidden one,
 * unless the page has already ended the sheet.
 */
#include "pages/dialogs/SplitPageSheet.h"

#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// A child's rectangle in its parent's client coordinates.
CRect SplitSheetChildRect(const CWnd* parent, const CWnd* child) {
  CRect rect;
  child->GetWindowRect(&rect);
  ::ScreenToClient(parent->GetSafeHwnd(), &rect);
  return rect;
}

}  // namespace

// The page keeps a reference to m_settings, so m_settings has to stay declared before m_page:
// members are built in that order and destroyed in reverse.
CPagePS_Split::CPagePS_Split(CWnd* parent, const SplitPageSettings& settings, BOOL special)
    : CPropertySheet(LoadString(special ? IDS_SPLIT_PAGE_SPECIAL_CAPTION : IDS_SPLIT_PAGE_CAPTION), parent),
      m_settings(settings),
      m_page(m_settings, special) {
  AddPage(&m_page);
}

CPagePS_Split::~CPagePS_Split() = default;

BOOL CPagePS_Split::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  // The page may have given up already (its pictures missing): the sheet then ends as it is.
  if (!IsModalRunning() && GetEndResult() == IDCANCEL) return TRUE;
  RemoveApplyAndHelp();
  CWnd* ok = GetDlgItem(IDOK);
  if (ok != nullptr && GetDlgItem(IDCANCEL) != nullptr && GetTabControl().GetSafeHwnd() != nullptr) {
    SetDlgItemText(IDOK, LoadString(IDS_SPLIT_SHEET_OK));
    SetDlgItemText(IDCANCEL, LoadString(IDS_SPLIT_SHEET_CANCEL));
    DlgItemTemplate hidden;
    hidden.kind = DlgItemTemplate::Kind::Button;
    hidden.id = IDC_SPLIT_SHEET_HIDDEN;
    hidden.text = kSplitSheetHiddenText;
    // The hidden button takes OK's rectangle, converted because window rectangles come in screen
    // coordinates.
    hidden.rect = SplitSheetChildRect(this, ok);
    if (m_hiddenButton.CreateFromTemplate(hidden, this)) m_hiddenButton.ShowWindow(SW_HIDE);
  }
  return TRUE;
}
