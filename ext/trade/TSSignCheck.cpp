/*
 * Turns a signed request into one plug-in call and the plug-in's XML answer into a result. Run
 * checks the request, lays its texts out by position, asks the plug-in and hands the returned
 * document to ReadAnswer. Each way out of Run yields a result, either the check's answer or a
 * failure.
 */
#include "ext/trade/TSSignCheck.h"

#include <cstring>

#include <openssl/crypto.h>
#include <pugixml.hpp>

#include "ext/trade/TSPluginCall.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/StrFormat.h"
#include "plugins/interface/ITSObj.h"
#include "platform/core/TextCompare.h"

namespace {
// The outcome of RequestAll that means an answer came; any other value is reported as a refusal.
constexpr int kSignCheckAnswered = 1;
constexpr int kSignCheckTexts = 7;

}  // namespace

// Finds the element at any depth. A missing Flag reads as 0 and so as false, a missing Text as
// empty; any non-zero number counts as true. Both outputs are optional and stay unchanged when the
// call returns false.
bool CTSSignCheck::ReadAnswer(const std::string& document, bool* flag, std::string* text) {
  pugi::xml_document doc;
  if (!doc.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
  pugi::xml_node data = doc.select_node("//Info/Data").node();
  if (!data) return false;
  if (flag != nullptr) *flag = data.attribute("Flag").as_int() != 0;
  if (text != nullptr) *text = data.attribute("Text").as_string();
  return true;
}

CTSResult* CTSSignCheck::Run(CTSRequest& request) {
  HVP_CASIGNCHECK record{};
  const std::vector<BYTE>& bytes = request.GetRecord();
  const std::string signature = request.GetSignature();
  // The size must match exactly, because the bytes are copied straight over the record.
  if (bytes.size() != sizeof record || signature.empty()) {
    return CTSPluginCall::Failure(HVP_RESULT_NOT_SUPPORTED, StrFormat("%d", HVP_RESULT_NOT_SUPPORTED),
                                  HVP_TEXT_NOT_SUPPORTED, HV_ERROR_SERVICE);
  }
  std::memcpy(&record, bytes.data(), sizeof record);
  CTSPluginCall call(request.GetService(), kAnyMask, "sign check");
  if (call.Plugin() == nullptr) return call.TakeFailure();
  TSTextList certificate(kSignCheckTexts);
  certificate[kSerialText] = request.GetSerialNo();
  certificate[kSignerText] = RecordFieldText(record.signer, sizeof record.signer);
  certificate[kSignStringText] = request.GetSignString();
  certificate[kSignatureText] = signature;
  certificate[kArgumentText] = request.GetSignArgument();
  // Wiped only now, since the signer text above is read from it.
  OPENSSL_cleanse(&record, sizeof record);
  const TSAccountList accounts;
  const TSParamSets sets;
  TSResultData data;
  std::string document;
  const int outcome = call.Plugin()->RequestAll(kMarket, kCommand, &accounts, &certificate, &sets, nullptr,
                                                &document, &data);
  if (outcome != kSignCheckAnswered) return call.Refused(data);
  TSSignCheckResultData answer;
  if (!ReadAnswer(document, &answer.flag, &answer.text)) {
    return CTSPluginCall::Failure(HVP_RESULT_BAD_ANSWER, StrFormat("%d", HVP_RESULT_BAD_ANSWER), HVP_TEXT_BAD_ANSWER,
                                  HV_ERROR_SERVER);
  }
  // Code 0 says that the broker answered, not that the check passed; that is what the payload's
  // flag tells.
  return CTSResult::Create(0, CTSPluginCall::PlainText(data.errCode), CTSPluginCall::PlainText(data.desc),
                           std::move(answer));
}
