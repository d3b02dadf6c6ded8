// The request flow of the trade-service object: post and parse (RequestAll, RequestAllEx), prepare for the
// caller's own channel (PrepareRequest, PrepareRequestEx) and finish what came back on it (FinishRequest).

#include <algorithm>
#include <exception>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/ReqMgr.h"
#include "plugins/tradeservice/RequestLogParams.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TSObj.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TarvoltApp.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XMLParser.h"

namespace {

// Parses one answer into the document; an answer the request could not read leaves a result code that says so.
bool ProcessAnswerInto(CXMLParser& request, CReqItem& item, CTarvFmt& fmt) {
  try {
    if (request.ProcessAnswer(&item, &fmt)) return true;
    // A code set by the parser itself says more and is kept. Only a failure that still reads as
    // success is replaced, or the caller would take an unread answer for a good one.
    if (fmt.GetCode() == ts::kCodeOk) {
      fmt.Reset();
      fmt.SetCode(ts::kCodeNoParse, 0);
    }
  } catch (const std::exception&) {
    // Clears what was read before the exception, so that no half-filled document goes out with the
    // error code. The second argument of SetCode is 0 throughout this file once an answer has come
    // back, and 1 for failures up to and including the send.
    fmt.Reset();
    fmt.SetCode(ts::kCodeException, 0);
  }
  return false;
}
// These mixed-market commands use the Hong Kong servers and password level when the caller asks
// for a choice by command.
bool IsHKMixedCommand(int market, int command) {
  return market == ts::kMarketMixed && (command == 3 || command == 4 || command == 6);
}

// Commands that get the multi-request time-outs. The number counts only together with its market:
// 10 is in the list for stock and futures, but not for the mixed market.
bool IsMultiRequest(int market, int command) {
  return (market == ts::kMarketStock && (command == 10 || command == 12)) ||
         (market == ts::kMarketFuture && (command == 10 || command == 11)) ||
         (market == ts::kMarketMixed && (command == 1 || command == 2));
}

// A request that only reads may go out twice; an order, anything signed with the certificate and a withdrawal
// or its cancel (Hong Kong 15 and 16, futures 13 and 14) may have been acted on by the broker and never may.
bool MayResend(const CXMLParser& request, int market, int command) {
  // Tested first, so an order or a signed request is never resent whatever its number. The list
  // below then adds the withdrawals by market and number: futures 13 is refused there, while a
  // stock 13 is judged by this line alone.
  if (request.IsOrderRequest() || request.UsesCertificate()) return false;
  return !((market == ts::kMarketHK && (command == 15 || command == 16)) ||
           (market == ts::kMarketFuture && (command == 13 || command == 14)));
}

}  // namespace

// Futures and Hong Kong have their own levels; everything else, including a mixed command that is
// not treated as Hong Kong, falls to the stock level.
int ZIVObj::PasswordLevel(int market, int command, bool byCommand) const {
  if (market == ts::kMarketFuture) return m_futurePwdLevel;
  if (market == ts::kMarketHK) return m_hkPwdLevel;
  if (byCommand && IsHKMixedCommand(market, command)) return m_hkPwdLevel;
  return m_stockPwdLevel;
}

void ZIVObj::BaseUrls(int market, int command, bool byCommand, std::string& query, std::string& trade) const {
  // Hong Kong is decided before the simulation switch, so its requests go to the configured Hong
  // Kong servers even while simulation is on.
  if (market == ts::kMarketHK || (byCommand && IsHKMixedCommand(market, command))) {
    query = m_hkServer;
    trade = m_hkTradeServer;
  } else if (m_simulation) {
    query = m_simStockServer;
    trade = m_simStockTradeServer;
  } else {
    query = m_stockServer;
    trade = m_stockTradeServer;
  }
}

int ZIVObj::GetHttpTimeout(const CXMLParser& request, int market, int command) const {
  // A request that is no order gets the general time-out, even if its command is in the
  // multi-request list.
  if (!request.IsOrderRequest()) return m_httpTimeout;
  return IsMultiRequest(market, command) ? m_multiHttpTimeout : m_tradeHttpTimeout;
}

int ZIVObj::GetBuildTimeout(int market, int command) const {
  return IsMultiRequest(market, command) ? m_multiSocketTimeout : m_tradeSocketTimeout;
}

// Must run before the request is built, so that the tag, lists and caller data are there for the
// builder. Caller text wins over an order list; the plain calls pass null for the text and so
// reach the order branch.
void ZIVObj::GiveContext(CXMLParser& request, const TSOrderList* orders, const char* callerText) const {
  if (!m_requestTag.empty()) request.SetRequestTag(m_requestTag);
  request.SetRequestLists(m_listA, m_listB, m_listText);
  if (callerText) {
    request.SetCallerText(callerText);
  } else if (orders) {
    request.SetOrderList(orders);
  }
}

void ZIVObj::WriteResult(CTarvFmt& fmt, std::string* result) const {
  // The last use of the document: its records text becomes the result instead of being copied.
  if (result) *result = fmt.TakeBig5();
}

int ZIVObj::RequestAll(int market, int command, const TSAccountList* accounts, const TSTextList* certificate,
                       const TSParamSets* parameterSets, const TSOrderList* orders, std::string* result,
                       TSResultData* resultData) {
  return RunRequests(market, command, false, accounts, certificate, parameterSets, orders, nullptr, nullptr,
                     nullptr, result, resultData);
}

int ZIVObj::RequestAllEx(int market, int command, const char* callerText, const TSAccountList* accounts,
                         const TSParamSets* parameterSets, const TSGroupMap* groups, std::string* result,
                         TSResultData* resultData, const TSTextList* extraCertificate) {
  // Null becomes an empty text because GiveContext takes null to mean a plain call. The plain
  // certificate and order list have no place in this form.
  return RunRequests(market, command, true, accounts, nullptr, parameterSets, nullptr, callerText ? callerText : "",
                     groups, extraCertificate, result, resultData);
}

int ZIVObj::RequestAllDefault(int market, int command, const char* callerText, const TSAccountList* accounts,
                              const TSParamSets* parameterSets, const TSGroupMap* groups, std::string* result,
                              TSResultData* resultData) {
  return RequestAllEx(market, command, callerText, accounts, parameterSets, groups, result, resultData, nullptr);
}

// Works in three passes: build every request, send them in order, then parse the answers into one
// document. The first failure ends the work, and its code is what the caller gets. Returns 0
// without touching the result if Init has not made a manager.
int ZIVObj::RunRequests(int market, int command, bool ex, const TSAccountList* accounts,
                        const TSTextList* certificate, const TSParamSets* sets, const TSOrderList* orders,
                        const char* callerText, const TSGroupMap* groups, const TSTextList* extraCertificate,
                        std::string* result, TSResultData* resultData) {
  if (!m_reqMgr) return 0;
  std::string queryUrl, tradeUrl;
  BaseUrls(market, command, ex, queryUrl, tradeUrl);
  int level = PasswordLevel(market, command, ex);
  CTarvFmt fmt;
  // Attached before building, because the builders receive the document too.
  if (resultData) fmt.SetResultData(resultData);
  RequestList requests;
  std::vector<CReqItem> items;
  bool failed = false;
  if (!CreateRequestObjects(m_serviceMask, market, command, requests)) {
    fmt.SetCode(ts::kCodeNoObject, 1);
    failed = true;
  } else {
    try {
      // Everything is built before anything is sent, so an exception while building the second
      // request means that the first has not gone out either.
      for (auto& request : requests) {
        GiveContext(*request, orders, ex ? callerText : nullptr);
        // Chosen per request: one command may yield several objects, and only those that are
        // orders go to the trade server.
        const std::string& base = request->IsOrderRequest() ? tradeUrl : queryUrl;
        if (ex) {
          // The extra certificate is used for mixed-market command 5 alone; for other commands it
          // is ignored and the default builder runs.
          if (extraCertificate && market == ts::kMarketMixed && command == 5) {
            request->BuildBatchRequest(level, base, accounts, sets, groups, &fmt, extraCertificate);
          } else {
            request->BuildBatchRequestDefault(level, base, accounts, sets, groups, &fmt);
          }
        } else {
          request->BuildRequest(level, base, accounts, certificate, sets, &fmt);
        }
        CReqItem item;
        // Address and parameters can be read only now, since the build call above produces them.
        item.url = request->GetUrl();
        item.params = request->GetParams();
        item.canEncrypt = request->CanEncrypt();
        // A borrowed pointer: the request list keeps ownership and has to outlive the items.
        item.request = request.get();
        item.timeout = GetHttpTimeout(*request, market, command);
        item.mayResend = MayResend(*request, market, command);
        item.decodedParams = DecodeForLog(item.params);
        items.push_back(std::move(item));
      }
    } catch (const std::exception&) {
      fmt.Reset();
      fmt.SetCode(ts::kCodeException, 1);
      failed = true;
    }
    if (!failed) {
      try {
        for (CReqItem& item : items) {
          if (!m_reqMgr->Send(item)) {
            // Uses the manager's own error code if it set one, and kCodeNoParse otherwise, so a
            // failed send never reports success.
            int code = item.errorCode ? item.errorCode : ts::kCodeNoParse;
            fmt.SetCode(code, 1);
            fmt.SetErrCode(code);
            fmt.SetDesc(item.message);
            failed = true;
            // Later requests are not sent once one has failed, and the parsing pass below then
            // reads no answers.
            break;
          }
          // Runs before the next item is sent, so a request can finish its own work on the reply
          // while the order of the items still holds.
          item.request->AfterSend(item);
          // A sent order proves that the connection is in use, so the next connection check is put
          // off by a full period.
          if (item.request->IsOrderRequest()) MarkTradeActivity(market);
        }
      } catch (const std::exception&) {
        fmt.Reset();
        fmt.SetCode(ts::kCodeException, 1);
        failed = true;
      }
    }
  }
  for (CReqItem& item : items) {
    // Parses only while nothing has failed. All answers go into the same document, so the rows of
    // several requests come back as one result.
    if (!failed) failed = !ProcessAnswerInto(*item.request, item, fmt);
    std::string line = StrFormat("Dur=[%6d] Url=[%s?%s] Err=[%d] Code=[%s] Msg=[%s]", item.timeCost,
                                 item.url.c_str(), LogParams(item.request, item.decodedParams, item.params).c_str(),
                                 fmt.GetCode(), fmt.GetErrCode().c_str(), fmt.GetDesc().c_str());
    if (failed) {
      // A failure is logged with its whole answer, whatever the log bits say.
      theApp().RequestLog().Write(ts::kLogFailure, line, item.answer);
      break;
    }
    theApp().RequestLog().Write(ts::kLogInfo, line,
                                item.request->MatchesLogBits(m_logLevel) ? item.answer : std::string());
  }
  // Items go before requests because they hold raw pointers into that list.
  items.clear();
  requests.clear();
  WriteResult(fmt, result);
  return fmt.GetOutcome();
}

int ZIVObj::PrepareRequest(int market, int command, const TSAccountList* accounts, const TSTextList* certificate,
                           const TSParamSets* parameterSets, const TSOrderList* orders, TSRequestData* request,
                           std::string* result, TSResultData* resultData) {
  return Prepare(market, command, false, accounts, certificate, parameterSets, orders, nullptr, nullptr, request,
                 result, resultData);
}

int ZIVObj::PrepareRequestEx(int market, int command, const char* callerText, const TSAccountList* accounts,
                             const TSParamSets* parameterSets, const TSGroupMap* groups, TSRequestData* request,
                             std::string* result, TSResultData* resultData) {
  return Prepare(market, command, true, accounts, nullptr, parameterSets, nullptr, callerText ? callerText : "",
                 groups, request, result, resultData);
}

// Builds a single order for the caller's own channel and sends nothing. On success the caller
// finds headers, bytes, length and time-out in the TSRequestData.
int ZIVObj::Prepare(int market, int command, bool ex, const TSAccountList* accounts, const TSTextList* certificate,
                    const TSParamSets* sets, const TSOrderList* orders, const char* callerText,
                    const TSGroupMap* groups, TSRequestData* request, std::string* result,
                    TSResultData* resultData) {
  if (!m_reqMgr || !request) return 0;
  int level = PasswordLevel(market, command, false);
  CTarvFmt fmt;
  if (resultData) fmt.SetResultData(resultData);
  RequestList requests;
  bool failed = false;
  if (!CreateRequestObjects(m_serviceMask, market, command, requests)) {
    fmt.SetCode(ts::kCodeNoObject, 1);
    failed = true;
  } else if (requests.size() != 1 || !requests[0]->IsOrderRequest()) {
    fmt.SetCode(ts::kCodeException, 1);
    failed = true;
  } else {
    CXMLParser& object = *requests[0];
    try {
      // Set before the build, so the log line of a failed build still names the call.
      request->apiName = object.GetApiName();
      GiveContext(object, orders, ex ? callerText : nullptr);
      if (ex) {
        // The base address is empty because the caller's channel decides where the bytes go; only
        // the parameters are taken from the object.
        object.BuildBatchRequestDefault(level, std::string(), accounts, sets, groups, &fmt);
        request->params = object.GetParams();
      } else {
        // The plain form returns the parameter text directly, while the batch builder leaves it in
        // the object to be fetched.
        request->params = object.BuildParameters(level, accounts, certificate, sets, &fmt);
      }
      request->timeout = GetBuildTimeout(market, command);
      request->decodedParams = DecodeForLog(request->params);
      // Needed only to carry the inputs and any error of PrepareBody. The request keeps its own
      // copy of the parameters for the log line that FinishRequest writes.
      CReqItem item;
      item.url = request->apiName;
      item.params = request->params;
      item.canEncrypt = object.CanEncrypt();
      item.request = &object;
      item.timeout = request->timeout;
      if (!m_reqMgr->PrepareBody(item, request->headers, request->bytes, request->length)) {
        int code = item.errorCode ? item.errorCode : ts::kCodeNoParse;
        fmt.SetCode(code, 1);
        fmt.SetErrCode(code);
        fmt.SetDesc(item.message);
        failed = true;
      }
    } catch (const std::exception&) {
      fmt.Reset();
      fmt.SetCode(ts::kCodeException, 1);
      failed = true;
    }
  }
  requests.clear();
  // A success is not logged here and leaves the result untouched, because the exchange is still
  // open; FinishRequest writes both once the answer is in.
  if (failed) {
    theApp().RequestLog().Write(
        ts::kLogInfo, StrFormat("Dur=[%6d] API=[%s?%s] Err=[%d] Code=[%s] Msg=[%s]", 0, request->apiName.c_str(),
                                LogParams(nullptr, request->decodedParams, request->params).c_str(), fmt.GetCode(),
                                fmt.GetErrCode().c_str(), fmt.GetDesc().c_str()));
    WriteResult(fmt, result);
  }
  return fmt.GetOutcome();
}

// Creates a fresh request object, as nothing but the TSRequestData survives from the prepare call.
// Service mask, market and command must therefore still select the same single order object.
int ZIVObj::FinishRequest(int market, int command, TSRequestData* request, std::string* result,
                          TSResultData* resultData) {
  if (!m_reqMgr || !request) return 0;
  CTarvFmt fmt;
  if (resultData) fmt.SetResultData(resultData);
  RequestList requests;
  bool failed = false;
  // Declared out here because the log lines at the end still read its answer.
  CReqItem item;
  if (!CreateRequestObjects(m_serviceMask, market, command, requests)) {
    fmt.SetCode(ts::kCodeNoObject, 0);
    failed = true;
  } else if (requests.size() != 1 || !requests[0]->IsOrderRequest()) {
    fmt.SetCode(ts::kCodeException, 0);
    failed = true;
  } else {
    CXMLParser& object = *requests[0];
    try {
      item.url = request->apiName;
      item.request = &object;
      // Points into the caller's buffer without copying, so the bytes must stay unchanged until
      // this call returns.
      item.data = request->bytes.data();
      // Keeps the stated length within the buffer: a length of 500 with 300 bytes present is read
      // as 300.
      item.dataLength = std::min(request->length, static_cast<int>(request->bytes.size()));
      if (!m_reqMgr->DecodeAnswer(item, request->headers)) {
        // The gzip and decryption texts (E007, E008) stay in the document, so the caller sees why.
        fmt.Reset();
        fmt.SetCode(item.errorCode ? item.errorCode : ts::kCodeNoParse, 0);
        fmt.SetErrCode(item.errorCode ? item.errorCode : ts::kCodeNoParse);
        fmt.SetDesc(item.message);
        failed = true;
      } else if (!ProcessAnswerInto(object, item, fmt)) {
        failed = true;
      }
    } catch (const std::exception&) {
      fmt.Reset();
      fmt.SetCode(ts::kCodeException, 0);
      failed = true;
    }
  }
  // The duration is taken from the structure, since the caller did the sending. The parameters are
  // those saved by the prepare call.
  std::string line = StrFormat("Dur=[%6d] API=[%s?%s] Err=[%d] Code=[%s] Msg=[%s]", request->duration,
                               request->apiName.c_str(), LogParams(nullptr, request->decodedParams, request->params).c_str(),
                               fmt.GetCode(), fmt.GetErrCode().c_str(), fmt.GetDesc().c_str());
  if (failed) {
    theApp().RequestLog().Write(ts::kLogFailure, line, item.answer);
  } else {
    // Indexing the first request holds here because the checks above mark any count other than one
    // as failed.
    theApp().RequestLog().Write(ts::kLogInfo, line,
                                requests[0]->MatchesLogBits(m_logLevel) ? item.answer : std::string());
  }
  requests.clear();
  // Comes after the logging, and is reached on success and failure alike, so the caller gets the
  // document's text in both cases.
  WriteResult(fmt, result);
  return fmt.GetOutcome();
}
