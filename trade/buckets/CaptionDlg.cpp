/*
 * Asks for one name and tests it in OnOK: not empty after trimming, short enough in the bucket
 * store's file code page and, when the caller asked for it, valid as a file name. A failed test
 * returns without closing, so the user can correct the text, and the result is stored just before
 * the dialog ends.
 */
#include "trade/buckets/CaptionDlg.h"

#include "ext/base/CheckFileName.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/CodePage.h"
#include "platform/core/TextTrim.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT IDS_CAPTION_EMPTY = 38871;
constexpr UINT IDS_CAPTION_TOO_LONG = 38872;
constexpr UINT IDS_CAPTION_OK = 37540;
constexpr UINT IDS_CAPTION_CANCEL = 37541;

}  // namespace

CCaptionDlg::CCaptionDlg(CWnd* parent, const std::string& title, const std::string& prompt)
    : CDialog(kTemplateId, parent), m_title(title), m_prompt(prompt) {}

void CCaptionDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(300, 130);
  tpl.Static(kPromptId, std::string(), CRect(12, 12, 288, 34));
  tpl.Edit(kNameEditId, CRect(12, 40, 288, 64));
  tpl.Button(IDOK, LoadString(IDS_CAPTION_OK), CRect(118, 86, 198, 112));
  tpl.Button(IDCANCEL, LoadString(IDS_CAPTION_CANCEL), CRect(208, 86, 288, 112));
}

BOOL CCaptionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_title.empty()) SetWindowText(m_title);
  if (!m_prompt.empty()) SetDlgItemText(kPromptId, m_prompt);
  if (!m_initialText.empty()) SetDlgItemText(kNameEditId, m_initialText);
  if (auto* edit = GetDlgItemAs<CEdit>(kNameEditId)) edit->SetLimitText(kMaxNameBytes);
  return TRUE;
}

void CCaptionDlg::OnOK() {
  if (GetDlgItem(kNameEditId) == nullptr) {
    EndDialog(IDOK);
    return;
  }
  // Trimming comes before the tests, so a name of blanks counts as empty and the length is
  // measured without outer blanks.
  const std::string name = TrimWhitespace(GetDlgItemText(kNameEditId));
  if (name.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_CAPTION_EMPTY), MB_OK);
    return;
  }
  // The limit counts bytes, not characters: where each character takes two bytes, 16 of them fill
  // the 32 and a 17th is refused.
  if (CodePageByteLength(name, CBucketOrderMgr::FileCodePage()) > static_cast<size_t>(kMaxNameBytes)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_CAPTION_TOO_LONG), MB_OK);
    return;
  }
  if (m_checkAsFileName && !CCheckFileName::IsValidName(this, name, FALSE)) return;
  m_result = name;
  EndDialog(IDOK);
}
