#include "services/TiroUtility.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "ext/base/KvcUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxy.h"
#include "ext/ui/IEBrowserWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Wnd.h"
#include "services/TradeSvcAccountVector.h"
#include "services/UserAcc.h"
#include "util/HttpFetcher.h"
#include "util/ThreadPool.h"

namespace {

constexpr int kCheckAddressId = 7101;
constexpr int kReviewPageId = 7102;
constexpr int kViewSettingAddress = 2;
constexpr const char* kSysType = "14";
constexpr const char* kFunc = "CDD";
constexpr int kStockAccountKind = 1;
constexpr std::int64_t kUtc8OffsetMs = 8LL * 3600 * 1000;
// The program's title, which its browser windows carry.
constexpr UINT kProgramTitleId = 57344;
// The check's answer, handed from the pool's worker to the window that waits for it.
constexpr UINT kReviewAnswerMessage = WM_USER + 3917;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

struct ReviewRequest {
  std::string checkUrl;
  std::string reviewUrl;
  std::string custId;
  std::string branch;
  std::string localIp;
  std::string keySuffix;
  std::string caFile;
  std::int64_t startedMs = 0;
  // What came back.
  BOOL read = FALSE;
  std::string answer;
};

void HandleAnswer(const ReviewRequest& request) {
  if (!request.read) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTiroUtility::OpenTiroReview() ReadHTML Fail. strUrl1 = [%s]",
              CTiroUtility::WithoutQuery(request.checkUrl).c_str());
    return;
  }
  const std::int64_t elapsed = NowMs() - request.startedMs;
  if (!CTiroUtility::AnswerOpensReview(request.answer, elapsed)) {
    if (elapsed > static_cast<std::int64_t>(CTiroUtility::kCheckTimeoutMs))
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTiroUtility::OpenTiroReview() the answer came after %u ms: nothing opens",
                CTiroUtility::kCheckTimeoutMs);
    return;
  }
  const std::string time = CTiroUtility::ReviewTime(NowMs());
  const std::string key = CTiroUtility::SysKey(request.custId, request.localIp, time, request.keySuffix);
  const std::string address =
      request.reviewUrl + "?" + CTiroUtility::ReviewQuery(request.custId, request.branch, request.localIp, time, key);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTiroUtility::OpenTiroReview() OpenIE strUrl2 = [%s]",
            CTiroUtility::WithoutQuery(address).c_str());
  CIEBrowserWnd::Open(address, std::string(), LoadString(kProgramTitleId), std::string());
}

// The hidden window the answer is handed to on the user-interface thread; it goes with the answer.
class CReviewAnswerWnd : public CWnd {
 public:
  static HWND Make() {
    auto* wnd = new CReviewAnswerWnd();
    if (!wnd->CreateEx(0, "TiroReviewAnswer", std::string(), WS_POPUP, CRect(), nullptr, 0)) {
      delete wnd;
      return nullptr;
    }
    return wnd->GetSafeHwnd();
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != kReviewAnswerMessage) return CWnd::WindowProc(message, wParam, lParam);
    std::unique_ptr<ReviewRequest> request(reinterpret_cast<ReviewRequest*>(lParam));
    HandleAnswer(*request);
    DestroyWindow();
    return 0;
  }
  void PostNcDestroy() override { delete this; }
};

// The demo's broker serves under the certificate the build made beside the program; any other broker is
// verified against the system's authorities.
std::string CaFileFor(const std::string& address) {
  std::string host;
  int port = 0;
  if (!CDemoBroker::GetAddress(&host, &port)) return std::string();
  const std::string prefix = StrFormat("https://%s:%d/", host.c_str(), port);
  if (address.compare(0, prefix.size(), prefix) != 0) return std::string();
  const std::string file = HVGetProgramFolder() + "/" + HVP_DEMO_CERT_FILE;
  return PathExists(file) ? file : std::string();
}

}  // namespace

bool CTiroUtility::AnswerAsksReview(const std::string& answer) {
  const std::string trimmed = TrimWhitespace(answer);
  return !trimmed.empty() && trimmed[0] == 'Y';
}

bool CTiroUtility::AnswerOpensReview(const std::string& answer, std::int64_t elapsedMs) {
  return elapsedMs >= 0 && elapsedMs <= static_cast<std::int64_t>(kCheckTimeoutMs) && AnswerAsksReview(answer);
}

std::string CTiroUtility::ReviewTime(std::int64_t utcMillis) {
  const std::int64_t local = utcMillis + kUtc8OffsetMs;
  std::int64_t seconds = local / 1000;
  int millis = static_cast<int>(local % 1000);
  if (millis < 0) {
    millis += 1000;
    --seconds;
  }
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  return StrFormat("%04d%02d%02d%02d%02d%02d%03d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
}

std::string CTiroUtility::SysKey(const std::string& custId, const std::string& localIp, const std::string& time,
                                 const std::string& suffix) {
  const std::string text = custId + kSysType + kFunc + localIp + time + suffix;
  return CKvcUtil::EncryptMD5(text);
}

std::string CTiroUtility::BranchOf(const CTradeSvcAccount& service, const std::string& custId) {
  for (int n = 0; n < service.GetUserCount(); ++n) {
    const CUserAcc* user = service.GetUserAcc(n);
    if (user == nullptr) continue;
    for (int i = 0; i < user->GetAccountCount(); ++i) {
      const AccInfo* account = user->GetAccount(i);
      if (account == nullptr || account->kind != kStockAccountKind || !EqualsNoCase(account->uid, custId))
        continue;
      std::string branch(account->tradeId, strnlen(account->tradeId, sizeof account->tradeId));
      branch = branch.substr(0, branch.find('-'));
      if (!branch.empty()) return branch;
      break;
    }
  }
  return std::string();
}

std::string CTiroUtility::CheckQuery(const std::string& custId, const std::string& branch) {
  return StrFormat("CUST_ID=%s&SYS_TYPE=%s&BRANCH_NO=%s", custId.c_str(), kSysType, branch.c_str());
}

std::string CTiroUtility::ReviewQuery(const std::string& custId, const std::string& branch,
                                      const std::string& localIp, const std::string& time,
                                      const std::string& sysKey) {
  return StrFormat("CUST_ID=%s&SYS_TYPE=%s&BRANCH_NO=%s&LOCAL_IP=%s&FUNC=%s&TIME=%s&SYS_KEY=%s", custId.c_str(),
                   kSysType, branch.c_str(), localIp.c_str(), kFunc, time.c_str(), sysKey.c_str());
}

std::string CTiroUtility::WithoutQuery(const std::string& address) { return address.substr(0, address.find('?')); }

BOOL CTiroUtility::OpenTiroReview(const Inputs& inputs) {
  CThreadPool* pool = CThreadPool::Get();
  if (pool == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTiroUtility::OpenTiroReview() no thread pool");
    return FALSE;
  }
  const std::string tsid = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
  CActReportConfig* config = tsid.empty() ? nullptr : GetActReportConfig(tsid);
  if (config == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTiroUtility::OpenTiroReview() pConfig == NULL");
    return FALSE;
  }
  auto request = std::make_unique<ReviewRequest>();
  config->GetViewSettingText(&request->checkUrl, kCheckAddressId, kViewSettingAddress);
  config->GetViewSettingText(&request->reviewUrl, kReviewPageId, kViewSettingAddress);
  CTradeSvcAccount* service = g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(tsid) : nullptr;
  if (service == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTiroUtility::OpenTiroReview() pTSA == NULL");
    return FALSE;
  }
  if (request->checkUrl.empty()) return FALSE;
  request->custId = service->UpdateMainUID();
  request->branch = BranchOf(*service, request->custId);
  request->localIp = inputs.localIp.substr(0, inputs.localIp.find(' '));
  request->keySuffix = inputs.keySuffix;
  request->checkUrl += "?" + CheckQuery(request->custId, request->branch);
  request->caFile = CaFileFor(request->checkUrl);
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTiroUtility::OpenTiroReview() strUrl1 = [%s]",
            WithoutQuery(request->checkUrl).c_str());
  const HWND target = CReviewAnswerWnd::Make();
  if (target == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTiroUtility::OpenTiroReview() no window for the answer");
    return FALSE;
  }
  request->startedMs = NowMs();
  ReviewRequest* raw = request.release();
  const BOOL submitted = pool->Submit([raw, target] {
    CHttpFetcher fetcher;
    if (fetcher.OpenSession()) {
      fetcher.SetCaFile(raw->caFile);
      int error = 0;
      raw->read = CHttpFetcher::ReadHTML(&fetcher, raw->checkUrl, std::string(), raw->answer, error, kCheckTimeoutMs);
      fetcher.CloseSession();
    }
    if (!::PostMessage(target, kReviewAnswerMessage, 0, reinterpret_cast<LPARAM>(raw), [raw] { delete raw; }))
      delete raw;
  });
  if (!submitted) {
    delete raw;
    if (CWnd* wnd = CWnd::FromHandle(target)) wnd->DestroyWindow();
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTiroUtility::OpenTiroReview() the thread pool took no work");
    return FALSE;
  }
  return TRUE;
}
