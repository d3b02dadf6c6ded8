// The trade-server bridge's sign check: the broker asks a certificate that requires it to sign the text the login
// gave; the bridge signs it with the certificate's plug-in, sends it and waits for the broker's verdict, and runs
// the sign-check dialog that does this for every certificate of a server after its login.
#include <algorithm>
#include <cstring>
#include <string>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "plugins/interface/ICAPlugin.h"
#include "services/CASignCheck.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"

namespace {
// The failure text of a sign check: one "%s" for the reason.
constexpr UINT IDS_SIGN_CHECK_FAIL = 37222;
// SignCheckFails puts the text of one of these reasons into the "%s" of IDS_SIGN_CHECK_FAIL.
// IDS_SIGN_FAILED is the exception: it is stored bare, when signing fails and the request has no
// text of its own.
constexpr UINT IDS_SIGN_NO_REQUEST = 37211;
constexpr UINT IDS_SIGN_NO_PLUGIN = 37212;
constexpr UINT IDS_SIGN_PLUGIN_INIT = 37213;
constexpr UINT IDS_SIGN_FAILED = 37214;
constexpr UINT IDS_SIGN_NOT_SENT = 37215;
constexpr UINT IDS_SIGN_STOPPED = 37216;
constexpr UINT IDS_SIGN_NO_ANSWER = 37217;
constexpr UINT IDS_SIGN_NO_RESULT = 37218;
constexpr UINT IDS_SIGN_BAD_RESULT = 37219;
constexpr const char* kSignUndefinedError = "Undefined error";
constexpr const char* kSignRemoteUndefinedError = "Remote undefined error";
// The fields of the sign-check record take at most this many bytes of their texts.
constexpr std::size_t kSignCheckFieldChars = 255;

// Writes no terminating zero, so the caller zeroes the record first, and a field must be larger
// than 255 bytes to stay terminated. A text of 300 bytes leaves its first 255.
void SignCheckCopyCut(char* field, const std::string& text) {
  std::memcpy(field, text.data(), std::min(text.size(), kSignCheckFieldChars));
}
}  // namespace

// Stores the framed reason and returns FALSE, so that a failing step can end the check in one
// statement.
BOOL CMgrHV2::SignCheckFails(UINT reason) {
  lastError_ = FormatResource(LoadString(IDS_SIGN_CHECK_FAIL), {LoadString(reason)});
  return FALSE;
}

// TRUE means that the broker answered with result code 0 and a readable verdict. Each step needs
// the one before it (build, sign, send, wait, read), and the first to fail sets lastError_ and
// ends the check.
BOOL CMgrHV2::SignCheck(ITSObject* object, const HVP_CAINFO& record) {
  lastError_.clear();
  if (object == nullptr) return SignCheckFails(IDS_SIGN_NO_REQUEST);
  const std::string signer = RecordFieldText(record.signer, sizeof record.signer);
  const std::string signString = RecordFieldText(record.initSignString, sizeof record.initSignString);
  HVP_CASIGNCHECK check;
  std::memset(&check, 0, sizeof check);
  SignCheckCopyCut(check.signer, signer);
  SignCheckCopyCut(check.initSignString, signString);
  CProxyRef<ITSRequest> request;
  if (!HVPRequest_CASignCheck(object, request.Out(), &check) || !request) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() HVPRequest_CASignCheck fail.");
    return SignCheckFails(IDS_SIGN_NO_REQUEST);
  }
  const std::string pluginName = RecordFieldText(record.plugin, sizeof record.plugin);
  ICAPlugin* plugin = nullptr;
  // The plug-in is held by a plain pointer, so each way out after a successful lookup has to call
  // Release: the failed Init does so, and the normal path does so right after signing.
  if (pluginName.empty() || !HVPGetCAObject(pluginName.c_str(), &plugin) || plugin == nullptr) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() HVPGetCAObject fail.");
    return SignCheckFails(IDS_SIGN_NO_PLUGIN);
  }
  if (!plugin->Init(RecordFieldText(record.param, sizeof record.param).c_str())) {
    plugin->Release();
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() ICAPlugin init fail.");
    return SignCheckFails(IDS_SIGN_PLUGIN_INIT);
  }
  // The request gets the whole sign text, while the record above carries at most its first 255
  // bytes.
  request->SetSignString(signString.c_str());
  std::string signerKey = RecordFieldText(record.signerKey, sizeof record.signerKey);
  // A sign text "ABC" with sign number 2 becomes "ABC|2".
  const std::string argument =
      StrFormat("%s|%d", RecordFieldText(record.signText, sizeof record.signText).c_str(), record.signNumber);
  const int signedOk = request->Sign(plugin, signer.c_str(), signerKey.c_str(), pluginName.c_str(), argument.c_str());
  // Wiped before the result of Sign is tested, so that the failure return below does not skip it.
  WipeString(signerKey);
  plugin->Release();
  // Only a negative value is a failure. The request's own text goes out with its code and without
  // the usual frame: "Card locked" and 12 give "Card locked(12)".
  if (signedOk < 0) {
    const std::string text = request->GetErrorText();
    lastError_ = text.empty() ? LoadString(IDS_SIGN_FAILED) : StrFormat("%s(%d)", text.c_str(), request->GetErrorCode());
    return FALSE;
  }
  const int called = request->Call(tracker_.GetNotifyParam());
  if (called < 0) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() Call fail.%d", called);
    return SignCheckFails(IDS_SIGN_NOT_SENT);
  }
  int waitResult = 0;
  // The return value tells whether the wait itself worked; waitResult tells how it ended, and
  // anything but completion is a failure.
  if (!tracker_.Wait(request.Get(), REQUEST_WAIT_LIMIT, &waitResult)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() RequestTracker.Wait fails.");
    return SignCheckFails(IDS_SIGN_NOT_SENT);
  }
  if (waitResult != REQUEST_WAIT_COMPLETED) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() RequestTracker.Wait return %d", waitResult);
    if (waitResult == REQUEST_ABORT_BY_USER) return SignCheckFails(IDS_SIGN_STOPPED);
    if (waitResult == REQUEST_WAIT_TIMED_OUT) return SignCheckFails(IDS_SIGN_NO_ANSWER);
    lastError_ = FormatResource(LoadString(IDS_SIGN_CHECK_FAIL), {kSignUndefinedError});
    return FALSE;
  }
  CProxyRef<ITSResult> result;
  if (!request->GetResult(result.Out()) || !result) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() GetResult fail.");
    return SignCheckFails(IDS_SIGN_NO_RESULT);
  }
  // The error text is chosen in order: the known text for the code, the fixed remote text if the
  // broker sent neither description nor code, else both joined. "Refused" and "E01" give
  // "Refused[E01]".
  if (const int code = result->GetResultCode(); code != 0) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() GetResultCode() is %d", code);
    const std::string codeText = result->GetErrorCode();
    const std::string description = result->GetDescription();
    std::string known;
    if (CDealMgr::XferErrorCode(codeText, &known) && !known.empty()) lastError_ = known;
    else if (description.empty() && codeText.empty()) lastError_ = kSignRemoteUndefinedError;
    else lastError_ = StrFormat("%s[%s]", description.c_str(), codeText.c_str());
    return FALSE;
  }
  CProxyRef<ITSResultCASignCheck> verdict;
  if (!HVPResult_CASignCheck(result.Get(), verdict.Out()) || !verdict) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::SignCheck() HVPResult_CASignCheck fail.");
    return SignCheckFails(IDS_SIGN_BAD_RESULT);
  }
  const std::string text = verdict->GetText();
  // A successful check can leave the broker's text in lastError_, so callers must judge by the
  // return value and not by an empty lastError_.
  if (verdict->GetFlag() || !text.empty()) lastError_ = text;
  return TRUE;
}

LRESULT CMgrHV2::OnSignCheckRequest(WPARAM wParam, LPARAM) {
  // The high word of wParam selects the request and the low word is the server's index. The answer
  // is 1 either way, so the sender cannot tell from it whether the dialog ran.
  if (HIWORD(wParam) != kSignCheckAsk) return 1;
  CCASignCheck dialog(*this, Host().GetOwnerMainFrame());
  dialog.SetServerName(GetTSID(LOWORD(wParam)));
  Host().RunDialogOverFrames(dialog);
  return 1;
}
