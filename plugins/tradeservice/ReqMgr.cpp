#include "plugins/tradeservice/ReqMgr.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/EncryptEngine.h"
#include "plugins/tradeservice/Gunzip.h"
#include "plugins/tradeservice/HttpSession.h"
#include "plugins/tradeservice/RequestLogParams.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TSStrings.h"
#include "plugins/tradeservice/TarvoltApp.h"
#include "plugins/tradeservice/TextEncodings.h"

namespace {
constexpr const char* kMethodM1 = "M1";
constexpr const char* kHeaderEncMethod = "X-YV-EncMethod";
constexpr const char* kHeaderEncKey = "X-YV-EncKey";

// Leading decimal digits (with an optional sign), 0 when there are none.
long LeadingNumber(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }
}  // namespace

CReqMgr::CReqMgr(int httpEncrypt, int channelEncrypt, const std::string& method, const std::string& caFile)
    : m_httpEncrypt(httpEncrypt), m_channelEncrypt(channelEncrypt), m_method(method.empty() ? kMethodM1 : method),
      m_caFile(caFile), m_answerLimit(ts::kDefaultAnswerLimit) {}

void CReqMgr::SetProxy(const std::string& server, const std::string& bypass, const std::string& user,
                       const std::string& password) {
  m_proxy = server;
  m_bypass = bypass;
  m_proxyUser = user;
  m_proxyPassword = password;
}

void CReqMgr::SetTransportError(CReqItem& item, int kind, const CHttpSession* session) {
  item.errorCode = ts::kCodeServerError;
  switch (kind) {
    case kFailNoStatus: item.message = ts::LoadStrNumber(ts::kStrNetwork, session ? session->LastError() : 0); break;
    case kFailHttpStatus: item.message = ts::LoadStrNumber(ts::kStrHttpStatus, session ? session->Status() : 0); break;
    case kFailBody: item.message = ts::LoadStr(ts::kStrEncrypt); break;
    case kFailGzip: item.message = ts::LoadStr(ts::kStrGzip); break;
    case kFailDecrypt: item.message = ts::LoadStr(ts::kStrDecrypt); break;
    case kFailTooLarge: item.message = ts::LoadStr(ts::kStrBadFormat); break;
    default: item.message = ts::LoadStr(ts::kStrUndefined); break;
  }
}

bool CReqMgr::Send(CReqItem& item) {
  CHttpSession session;
  if (!session.Open(m_proxy, m_bypass, m_caFile, &theApp().TransportLog())) {
    // A session that cannot be made reports its message instead of leaving the item without one.
    theApp().TransportLog().Write(ts::kLogFailure, "Session open failed: " + session.OpenError());
    SetTransportError(item, kFailSession, &session);
    return false;
  }
  if (m_acceptGzip) session.SetHeader("Accept-Encoding", "gzip");
  session.SetBodyLimit(m_answerLimit);
  auto start = std::chrono::steady_clock::now();
  int kind = Post(session, item);
  item.timeCost = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  if (kind != kFailNone) SetTransportError(item, kind, &session);
  theApp().TransportLog().Write(
      ts::kLogInfo, StrFormat("TimeCost: %d ms, URL: %s?%s", item.timeCost, item.url.c_str(),
                              LogParams(item.request, item.decodedParams, item.params).c_str()));
  return kind == kFailNone;
}

int CReqMgr::Post(CHttpSession& session, CReqItem& item) {
  TSTextList headers;
  std::vector<char> body;
  if (!BuildBody(headers, item.params, body, item.canEncrypt, 0)) return kFailBody;
  for (size_t i = 0; i + 1 < headers.size(); i += 2) session.SetHeader(headers[i], headers[i + 1]);
  session.SetHeader("Content-Type", "application/x-www-form-urlencoded");
  session.SetHeader("Content-Length", StrFormat("%d", static_cast<int>(body.size())));
  long status =
      session.Post(item.url, body.data(), body.size(), static_cast<long>(item.timeout) * 1000, item.mayResend);
  if (status == 0) return kFailNoStatus;
  if (status != 200) return kFailHttpStatus;
  if (session.TooLarge()) return kFailTooLarge;
  const std::vector<char>& data = session.Data();
  std::vector<unsigned char> inflated;
  const unsigned char* plain = nullptr;
  size_t plainLength = 0;
  int kind = Inflate(session.ResponseHeaders(), reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                     inflated, plain, plainLength);
  if (kind != kFailNone) return kind;
  if (!DecryptAnswer(session.ResponseHeaders(), reinterpret_cast<const char*>(plain), plainLength, item.answer)) {
    return kFailDecrypt;
  }
  return kFailNone;
}

int CReqMgr::Inflate(const TSTextList& headers, const unsigned char* bytes, size_t length,
                     std::vector<unsigned char>& out, const unsigned char*& plain, size_t& plainLength) {
  if (length > m_answerLimit) return kFailTooLarge;
  if (!IsGzipAnswer(headers)) {
    plain = bytes;
    plainLength = bytes ? length : 0;
    return kFailNone;
  }
  switch (GunzipBytes(bytes, length, out, m_answerLimit)) {
    case GunzipResult::Ok: break;
    case GunzipResult::TooLarge:
      theApp().TransportLog().Write(ts::kLogFailure, StrFormat("Inflated answer over %zu bytes", m_answerLimit));
      return kFailTooLarge;
    case GunzipResult::Bad: return kFailGzip;
  }
  if (out.empty()) return kFailGzip;
  plain = out.data();
  plainLength = out.size();
  return kFailNone;
}

bool CReqMgr::BuildBody(TSTextList& headers, const std::string& params, std::vector<char>& body, int canEncrypt,
                        int channel) {
  try {
    if (IsEncryptionOn(channel) && canEncrypt && m_method == kMethodM1) {
      return EncryptBody(headers, params + "&Enc=" + m_method, body);
    }
    body.assign(params.begin(), params.end());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool CReqMgr::EncryptBody(TSTextList& headers, const std::string& plain, std::vector<char>& body) {
  ts::CEncryptEngine* engine = theApp().GetEncryptEngine();
  if (!engine) return false;
  std::time_t now = static_cast<std::time_t>(GetServerTime());
  std::tm tmv{};
  localtime_r(&now, &tmv);
  int dateNumber = (tmv.tm_year + 1900) * 10000 + (tmv.tm_mon + 1) * 100 + tmv.tm_mday;
  int keyIndex = tmv.tm_min + tmv.tm_sec;
  std::string key;
  if (engine->MakeDailyKey(dateNumber, keyIndex, key) != kEncOk) return false;
  std::vector<unsigned char> bytes;
  if (engine->Encrypt(key, plain, bytes) != kEncOk) return false;
  body.assign(bytes.begin(), bytes.end());
  headers.push_back(kHeaderEncMethod);
  headers.push_back(kMethodM1);
  headers.push_back(kHeaderEncKey);
  headers.push_back(StrFormat("%d-%d", dateNumber, keyIndex));
  return true;
}

bool CReqMgr::PrepareBody(CReqItem& item, TSTextList& headers, std::vector<char>& body, int& length) {
  std::vector<char> made;
  if (!BuildBody(headers, item.params, made, item.canEncrypt, 1)) {
    item.errorCode = ts::kCodeServerError;
    item.message = ts::LoadStr(ts::kStrEncrypt);
    return false;
  }
  headers.push_back("Accept-Encoding");
  headers.push_back("gzip");
  length = static_cast<int>(made.size());
  body = std::move(made);
  return true;
}

bool CReqMgr::DecodeAnswer(CReqItem& item, const TSTextList& headers) {
  std::vector<unsigned char> inflated;
  const unsigned char* plain = nullptr;
  size_t plainLength = 0;
  size_t length = item.data && item.dataLength > 0 ? static_cast<size_t>(item.dataLength) : 0;
  int kind = Inflate(headers, reinterpret_cast<const unsigned char*>(item.data), length, inflated, plain, plainLength);
  if (kind != kFailNone) {
    SetTransportError(item, kind, nullptr);
    return false;
  }
  if (!DecryptAnswer(headers, reinterpret_cast<const char*>(plain), plainLength, item.answer)) {
    SetTransportError(item, kFailDecrypt, nullptr);
    return false;
  }
  return true;
}

bool CReqMgr::DecryptAnswer(const TSTextList& headers, const char* bytes, size_t length, std::string& text) {
  if (FindHeader(headers, kHeaderEncMethod) != kMethodM1) {
    // The answer is the broker's Big5 text; the plug-in works in UTF-8 from here on.
    text = ToUtf8(std::string_view(bytes ? bytes : "", bytes ? length : 0), CodePage::Big5);
    return true;
  }
  return DecryptWithKeyHeader(headers, bytes, length, text);
}

bool CReqMgr::DecryptWithKeyHeader(const TSTextList& headers, const char* bytes, size_t length, std::string& text) {
  ts::CEncryptEngine* engine = theApp().GetEncryptEngine();
  if (!engine) return false;
  std::string keyHeader = FindHeader(headers, kHeaderEncKey);
  size_t dash = keyHeader.find('-');
  if (dash == std::string::npos) return false;
  long dateNumber = LeadingNumber(keyHeader.substr(0, dash));
  long keyIndex = LeadingNumber(keyHeader.substr(dash + 1));
  if (dateNumber < 0 || keyIndex < 0) return false;
  std::string key;
  if (engine->MakeDailyKey(static_cast<int>(dateNumber), static_cast<int>(keyIndex), key) != kEncOk) return false;
  std::string plain;
  if (engine->Decrypt(key, reinterpret_cast<const unsigned char*>(bytes ? bytes : ""), length, plain) != kEncOk) {
    return false;
  }
  text = ToUtf8(plain, CodePage::Big5);
  return true;
}

std::string CReqMgr::FindHeader(const TSTextList& headers, const std::string& name) {
  for (size_t i = 0; i + 1 < headers.size(); i += 2) {
    if (headers[i].size() == name.size() &&
        std::equal(name.begin(), name.end(), headers[i].begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                               std::tolower(static_cast<unsigned char>(b)); })) {
      return headers[i + 1];
    }
  }
  return std::string();
}

bool CReqMgr::IsGzipAnswer(const TSTextList& headers) {
  std::string value = FindHeader(headers, "Content-Encoding");
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
  return value.find("gzip") != std::string::npos;
}
