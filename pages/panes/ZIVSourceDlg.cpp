/*
 * Lets the user tick which trigger kinds the monitor grid shows, and paints the link-like button
 * that leads there. ZIVChooseSources asks CZRTriggerAuth for the permitted kinds, opens the dialog
 * over them with the settings' present choice, and writes the result back only after OK. The
 * dialog works on its own copies of both lists, so Cancel leaves the settings as they were. The
 * drawing function is independent of this path and needs only the pane's colours and a font.
 */
#include "pages/panes/ZIVSourceDlg.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/ZRTriggerAuth.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"

namespace {

constexpr UINT kSourceDialogId = 26080;
constexpr UINT kIdsOk = 37148;
constexpr UINT kIdsCancel = 37149;
constexpr int kRowHeight = 28;
constexpr int kDialogWidth = 260;

bool Has(const std::vector<int>& kinds, int kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

}  // namespace

CZIVSourceDlg::CZIVSourceDlg(CWnd* parent, const std::vector<int>& allowed, const std::vector<int>& chosen)
    : CDialog(kSourceDialogId, parent), m_allowed(allowed), m_chosen(chosen) {}

void CZIVSourceDlg::BuildTemplate(CDialogTemplate& tpl) {
  // The button row starts below the check boxes: with two kinds 12 + 2 * 28 + 8 = 76, which makes
  // the dialog 116 high.
  const int buttons = 12 + kKinds * kRowHeight + 8;
  tpl.Caption(LoadString(kIdsZIVSourceCaption)).Size(kDialogWidth, buttons + 40);
  for (int kind = 0; kind < kKinds; ++kind)
    tpl.CheckBox(kFirstKindId + kind, CZRTriggerAuth::GetKindName(kind),
                 CRect(12, 12 + kind * kRowHeight, kDialogWidth - 12, 12 + kind * kRowHeight + 24));
  tpl.Button(IDOK, LoadString(kIdsOk), CRect(kDialogWidth - 188, buttons, kDialogWidth - 104, buttons + 26),
             BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(kIdsCancel), CRect(kDialogWidth - 96, buttons, kDialogWidth - 12, buttons + 26));
}

BOOL CZIVSourceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int kind = 0; kind < kKinds; ++kind) {
    auto* box = GetDlgItemAs<CButton>(kFirstKindId + kind);
    if (box == nullptr) continue;
    const bool allowed = Has(m_allowed, kind);
    box->EnableWindow(allowed ? TRUE : FALSE);
    // A kind chosen earlier but no longer allowed opens unticked, so the next OK drops it from the
    // settings.
    box->SetCheck(allowed && Has(m_chosen, kind) ? 1 : 0);
  }
  return TRUE;
}

void CZIVSourceDlg::OnOK() {
  std::vector<int> chosen;
  for (int kind = 0; kind < kKinds; ++kind) {
    auto* box = GetDlgItemAs<CButton>(kFirstKindId + kind);
    if (box != nullptr && box->GetCheck() != 0 && Has(m_allowed, kind)) chosen.push_back(kind);
  }
  if (chosen.empty()) {
    // Nothing ticked: the user is told and the dialog stays.
    kvShowMessageStr(GetSafeHwnd(), LoadString(kIdsZIVSourceEmpty), MB_OK);
    return;
  }
  // Replaced only once the selection is known not to be empty; until then GetChosen still returns
  // the kinds passed to the constructor.
  m_chosen = chosen;
  CDialog::OnOK();
}

namespace {

// The title button's answers to a click: taken (the selection confirmed), not taken, no kind to choose.
constexpr int kClickTaken = 1;
constexpr int kClickNotTaken = 0;
constexpr int kClickNothingToChoose = 2;

}  // namespace

void ZIVDrawSourceButton(ZIVPaneWnd* pane, CDC* dc, const CFontRef& font, const CRect& rect, BOOL hover) {
  CColorSet* colors = pane != nullptr ? pane->GetColorSet() : nullptr;
  if (dc == nullptr || !font || colors == nullptr || rect.IsRectEmpty()) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetBkMode(TRANSPARENT);
  const COLORREF colour = colors->GetColor(hover ? kZIVClrUp : kZIVClrText);
  dc->SetTextColor(colour);
  CRect text = rect;
  dc->DrawText(LoadString(kIdsZIVTitleButton), text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  // The hovered button is underlined, as a link is.
  if (hover) dc->FillSolidRect(CRect(rect.left, rect.bottom - 2, rect.right, rect.bottom - 1), colour);
  dc->SelectObject(old);
}

int ZIVChooseSources(ZIVPaneWnd* pane) {
  ZIVModeData* data = pane != nullptr ? pane->GetZIVModeData() : nullptr;
  if (data == nullptr) return kClickNotTaken;
  std::vector<int> allowed;
  CZRTriggerAuth::GetInstance().GetAllowedKinds(allowed);
  // Tested before the dialog opens: with no kind allowed each box would be greyed and OK could not
  // succeed.
  if (allowed.empty()) return kClickNothingToChoose;
  CZIVSourceDlg dialog(pane, allowed, data->GetActiveTriggerSources());
  if (kvDoModal(&dialog) != IDOK) return kClickNotTaken;
  // Only the settings object changes here; the returned 1 tells the caller that a choice was
  // stored.
  data->SetActiveTriggerSources(dialog.GetChosen());
  return kClickTaken;
}
