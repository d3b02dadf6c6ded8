/*
 * Runs a page in an HTML control of its own and answers the page's request for a signature. The
 * bridge call SetWorkspaceText gathers the user id, account type and text in members, then posts
 * kSignDataMessage; WindowProc turns that message into DoSignData, which reads those members.
 * Navigate must come first, because values are taken only while the shown document has the origin
 * it recorded. A signing attempt ends in one script call, either the signature or an error through
 * Fail, and both raise the answer count.
 */
#include "web/TradeHostHtml.h"

#include <openssl/crypto.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/WebAddress.h"
#include "plugins/interface/ICAPlugin.h"
#include "web/OwnHtmlCtrl.h"

namespace {

constexpr UINT kHostCtrlId = 1;
// The page's answers.
constexpr const char* kSignAnswer = "returnCASign";
constexpr const char* kErrorAnswer = "returnCAError";
// "Signing failed: %s" and its reasons: no certificate record, no certificate plug-in, the plug-in not ready.
constexpr UINT kSignFailFormat = 51270;
constexpr UINT kNoCaInfoString = 51274;
constexpr UINT kNoPluginString = 51272;
constexpr UINT kPluginInitString = 51273;
constexpr int kLowestAccountType = 1;
constexpr int kHighestAccountType = 3;

std::string FailText(UINT reason) { return StrFormat(LoadString(kSignFailFormat).c_str(), LoadString(reason).c_str()); }

// The bytes are overwritten before the clear, because clear() only sets the length and would leave
// the old text in memory. OPENSSL_cleanse is used since a plain memset before a clear may be
// optimised away.
void WipeHostText(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace

CTradeHostHtml::CTradeHostHtml() = default;
CTradeHostHtml::~CTradeHostHtml() = default;

BOOL CTradeHostHtml::CreateHost(CWnd* parent, UINT id, const CRect& rect) {
  return CreateEx(0, "TradeHostHtml", std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id);
}

int CTradeHostHtml::OnCreate(LPCREATESTRUCT createStruct) {
  // The module window's creation only: the host neither borrows the workspace's control nor registers with the
  // stock manager.
  if (CChildViewWnd::OnCreate(createStruct) == -1) return -1;
  m_fontSize.ResetSize();
  m_ownCtrl = MakeOwnHtmlCtrl(this, kHostCtrlId, this, "CTradeHostHtml");
  if (!m_ownCtrl) return -1;
  // The base view works through this plain pointer, while m_ownCtrl keeps the ownership. OnDestroy
  // therefore has to null it when the control ends.
  m_pHtmlCtrl = m_ownCtrl.get();
  m_pHtmlCtrl->Set3DBorder(0);
  m_pHtmlCtrl->SetNoticeParent(TRUE);
  m_pHtmlCtrl->SetContextMenu(FALSE);
  RebuildCss();
  return 0;
}

void CTradeHostHtml::OnDestroy() {
  // The control ends before the window does, and the null pointer makes the checks in Navigate,
  // SetScroll and FromOwnPage hold from here on. The call goes to CChildViewWnd, the same class
  // whose OnCreate was used.
  EndOwnHtmlCtrl(m_ownCtrl);
  m_pHtmlCtrl = nullptr;
  ReleaseHtmlData();
  CChildViewWnd::OnDestroy();
}

void CTradeHostHtml::OnSize(UINT type, int cx, int cy) {
  CChildViewWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_pHtmlCtrl == nullptr || m_pHtmlCtrl->GetSafeHwnd() == nullptr)
    return;
  ResizeHtmlCtrl(cx, cy);
  m_pHtmlCtrl->MoveWindow(0, 0, cx, cy);
}

BOOL CTradeHostHtml::Navigate(const std::string& url, const std::string& headers, const std::string& postData,
                              DWORD postSize) {
  if (m_pHtmlCtrl == nullptr) return FALSE;
  // Recorded before the navigation starts, so that a script running early in the new page is
  // already compared with the right origin.
  m_pageOrigin = WebAddressOrigin(url);
  return m_pHtmlCtrl->Navigate(url, 0, std::string(), headers, postData, postSize);
}

void CTradeHostHtml::SetSilent(BOOL) {
  // The program's control never shows script error dialogs: silent always.
}

void CTradeHostHtml::SetScroll(BOOL scroll) {
  if (m_pHtmlCtrl != nullptr) m_pHtmlCtrl->SetScroll(scroll);
}

// Compares the control's present address, not the one first asked for: a document reached by
// redirect or link loses its say once its origin differs. With no origin recorded the answer is
// false.
bool CTradeHostHtml::FromOwnPage() const {
  if (m_pHtmlCtrl == nullptr || m_pageOrigin.empty()) return false;
  return WebAddressOrigin(m_pHtmlCtrl->GetUrl()) == m_pageOrigin;
}

void CTradeHostHtml::SetWorkspaceText(const std::string& name, const std::string& value) {
  if (!FromOwnPage()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeHostHtml: %s from another page than the signing page is ignored",
              name.c_str());
    return;
  }
  if (EqualsNoCase(name, "UID")) {
    m_userId = value;
  } else if (EqualsNoCase(name, "ACCTYPE")) {
    char* end = nullptr;
    const long type = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
    // Only a whole number from 1 to 3 is taken: "2" sets 2, while "4" and "2x" keep the former
    // type. For empty text strtol is not called, so end stays null and the type is kept as well.
    if (end != nullptr && *end == '\0' && type >= kLowestAccountType && type <= kHighestAccountType)
      m_accountType = static_cast<int>(type);
  } else if (EqualsNoCase(name, "SIGNDATA")) {
    // The text waits in the member because the posted message carries no data, only the 1 that
    // WindowProc checks.
    m_signData = value;
    // Signed after the page's call has returned, not inside it.
    PostMessage(kSignDataMessage, 1, 0);
  }
}

void CTradeHostHtml::OnTitleChange(const std::string&, const std::string&) {}
void CTradeHostHtml::GetViewSize(std::string&) {}
void CTradeHostHtml::OnProgressChange(int, int) {}

void CTradeHostHtml::OnDocumentComplete(const std::string&) {
  if (m_pHtmlCtrl != nullptr && m_pHtmlCtrl->GetSafeHwnd() != nullptr) m_pHtmlCtrl->SetFocusToDocument();
}

BOOL CTradeHostHtml::PreTranslateMessage(MSG* msg) {
  switch (msg->message) {
    case WM_CONTEXTMENU:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      // With Ctrl held the page gets the right button; without, the window around the host does.
      if (::GetKeyState(VK_CONTROL) < 0) return FALSE;
      if (GetParent() != nullptr) GetParent()->SendMessage(msg->message, msg->wParam, msg->lParam);
      return TRUE;
    case WM_LBUTTONDOWN:
      // The parent hears of the click, and FALSE still lets the page have it, unlike the right
      // button above, which is swallowed with TRUE.
      if (GetParent() != nullptr) GetParent()->SendMessage(msg->message, msg->wParam, msg->lParam);
      return FALSE;
    default:
      return FALSE;
  }
}

LRESULT CTradeHostHtml::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSignDataMessage) {
    if (wParam == 1) DoSignData();
    return 0;
  }
  return CHtmlViewWnd::WindowProc(message, wParam, lParam);
}

void CTradeHostHtml::Fail(const std::string& logText, const std::string& pageText) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s", logText.c_str());
  // Counted before the script call, so the count already includes this answer when the page's
  // function runs.
  ++m_answers;
  FireScript(kErrorAnswer, {pageText});
}

// Runs from the posted message. After a failure the user id and text stay in place; after a
// signature both are cleared, so the page must hand over both again, while the account type is
// kept.
void CTradeHostHtml::DoSignData() {
  if (m_userId.empty() || m_signData.empty()) {
    const std::string text = "CTradeHostHtml::DoSignData() UID or SignData is Empty";
    Fail(text, text);
    return;
  }
  CDealMgr* deal = DealMgr();
  ITSObject* service = deal != nullptr ? CDealMgr::GetTSObject(deal->GetActServiceTSID()) : nullptr;
  if (service == nullptr) {
    const std::string text = "CTradeHostHtml::DoSignData() get ITSObject fail";
    Fail(text, text);
    return;
  }
  HVP_CAINFO record{};
  const BOOL found = service->GetCAInfo(m_accountType, m_userId.c_str(), &record);
  // Released straight after its one use, so that none of the exits below has to do it; the record
  // is a local structure.
  service->Release();
  std::string signerKey = RecordFieldText(record.signerKey, sizeof record.signerKey);
  // From here on signerKey holds the key, and the record's field is wiped whether or not the
  // record was found.
  OPENSSL_cleanse(record.signerKey, sizeof record.signerKey);
  if (!found) {
    Fail("CTradeHostHtml::DoSignData() get cainfo fail", FailText(kNoCaInfoString));
    return;
  }
  if (record.require == 0) {
    WipeHostText(signerKey);
    const std::string text = "CTradeHostHtml::DoSignData() not require ca";
    Fail(text, text);
    return;
  }
  ICAPlugin* plugin = nullptr;
  const std::string pluginName = RecordFieldText(record.plugin, sizeof record.plugin);
  if (pluginName.empty() || !HVPGetCAObject(pluginName.c_str(), &plugin) || plugin == nullptr) {
    WipeHostText(signerKey);
    Fail("CTradeHostHtml::DoSignData() get CAObject fail", FailText(kNoPluginString));
    return;
  }
  // Only a result of 1 counts as ready. A plug-in that was obtained has to be released on this
  // exit too.
  if (plugin->Init(RecordFieldText(record.param, sizeof record.param).c_str()) != 1) {
    plugin->Release();
    WipeHostText(signerKey);
    Fail("CTradeHostHtml::DoSignData() init CA object fail", FailText(kPluginInitString));
    return;
  }
  char* signature = nullptr;
  char* second = nullptr;
  const int signedOk = plugin->SignData(m_userId.c_str(), signerKey.c_str(), m_signData.c_str(), &signature, &second);
  // The plug-in is no longer needed once SignData returns: the two buffers it handed out are the
  // host's to free with delete[], which does nothing for a null pointer.
  plugin->Release();
  WipeHostText(signerKey);
  if (signedOk != 1) {
    delete[] signature;
    delete[] second;
    Fail(StrFormat("CTradeHostHtml::DoSignData() %s", m_signData.c_str()),
         StrFormat(LoadString(kSignFailFormat).c_str(), m_signData.c_str()));
    return;
  }
  // Copied before the buffer it points to is freed.
  const std::string answer = signature != nullptr ? signature : "";
  delete[] signature;
  delete[] second;
  m_userId.clear();
  m_signData.clear();
  ++m_answers;
  FireScript(kSignAnswer, {answer});
}
