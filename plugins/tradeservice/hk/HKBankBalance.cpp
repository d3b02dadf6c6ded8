#include "plugins/tradeservice/hk/HKBankBalance.h"

#include <stdexcept>

#include "plugins/tradeservice/MemBuffer.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "platform/core/StrFormat.h"

namespace {
constexpr const char* kAccountNames[CHKBankBalance::kAccountTexts] = {
    "BrokerBankID", "BrokerBankName", "BrokerBankAcc", "InvestBankID", "InvestBankName", "InvestBankAcc", "BankUrl"};
constexpr size_t kRecordFields = 24;
constexpr const char* kFollowUpPage = "eHKBankBalance2.aspx";
constexpr const char* kForcedCancelText = "Time Out";
constexpr const char* kFollowUpMarket = "5";
constexpr const char* kFollowUpCommand = "20";

// Positions of the row's attributes (position 0 to 2 are the row error).
enum { kAid = 3, kCurrency, kBalance, kBuyingPower, kTDate, kT1 = 8, kAmount2 = 18, kAmount3, kConfirmDate,
       kConfirmTime, kType, kMarket, kTMinus1, kTMinus2, kBankAccount };
}  // namespace

void CHKBankBalance::BuildRequest(int, const std::string& baseUrl, const TSAccountList* accounts, const TSTextList*,
                                  const TSParamSets*, CTarvFmt*) {
  m_url = baseUrl + "eHKBankBalance.aspx";
  m_params.clear();
  if (accounts && !accounts->empty()) {
    // The account and the trade key its login gave (the server's session) are sent as the server expects them;
    // they are encoded all the same so an account text can never add a field of its own.
    CMemBuffer buffer(ts::kBufferStep, ts::kBufferStep);
    buffer.AddFormField("u0", accounts->front().at(1).c_str(), true);
    buffer.AddFormField("u1", accounts->front().at(4).c_str(), true);
    m_params = buffer.Str();
  }
}

void CHKBankBalance::BuildFollowUp(const std::string& baseUrl, const TSParamSets* sets) {
  m_url = baseUrl + kFollowUpPage;
  m_params.clear();
  if (sets && sets->size() == 1) {
    const TSTextList& set = sets->front();
    if (set.size() < 2) throw std::invalid_argument("follow-up needs two texts");
    // The cookie is the server's text: URL-encoded, so it reaches the server exactly as it arrived.
    CMemBuffer buffer(ts::kBufferStep, ts::kBufferStep);
    buffer.AddFormField("p0", set[0].c_str(), true);
    buffer.AddFormField("p1", set[1].c_str(), true);
    m_params = buffer.Str();
  }
}

void CHKBankBalance::ResetAnswer() {
  CXMLParser::ResetAnswer();
  m_rows.clear();
}

HKBankBalanceRow& CHKBankBalance::NewRow() {
  m_rows.push_back(std::make_unique<HKBankBalanceRow>());
  return *m_rows.back();
}

int CHKBankBalance::LoadAnswer(const std::string& answer) {
  pugi::xml_document doc;
  if (!XmlLoadDocument(answer, doc)) return 0;
  if (ReadServerError(doc)) return 1;
  ReadServerTime(XmlSelectNode(doc, "/Result"));
  pugi::xpath_node_set rows = XmlSelectNodes(doc, "/Result/Data/Row");
  for (const pugi::xpath_node& node : rows) {
    pugi::xml_node row = node.node();
    HKBankBalanceRow& out = NewRow();
    std::string code, msg;
    if (ReadRowError(row, code, msg)) {
      // The flag is set as a character: GCC 12 reads the two-byte literal's copy into a fresh row as an
      // overlapping copy (-Wrestrict) once the row's construction is inlined here.
      out[0].assign(1, '1');
      out[1] = code;
      out[2] = msg;
      continue;
    }
    struct Attr { const char* name; int pos; bool required; };
    std::vector<Attr> attrs = {{"AID", kAid, true},         {"Currency", kCurrency, true},
                               {"Balance", kBalance, true}, {"BuyingPower", kBuyingPower, true},
                               {"TDate", kTDate, false},    {"Type", kType, false},
                               {"Market", kMarket, false},  {"BankAccount", kBankAccount, false},
                               {"T-2", kTMinus2, false},    {"T-1", kTMinus1, false}};
    static const char* const kTNames[10] = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10"};
    for (int t = 0; t < 10; ++t) attrs.push_back({kTNames[t], kT1 + t, false});
    attrs.push_back({"Amount2", kAmount2, false});
    attrs.push_back({"Amount3", kAmount3, false});
    attrs.push_back({"ConfirmDate", kConfirmDate, true});
    attrs.push_back({"ConfirmTime", kConfirmTime, true});
    bool complete = true;
    for (const Attr& a : attrs) {
      std::string text;
      if (!XmlGetAttrText(row, a.name, text) && a.required) {
        complete = false;
        break;
      }
      out[static_cast<size_t>(a.pos)] = text;
    }
    if (!complete) out[kCookie] = XmlAttrText(row, "Cookie", "");
  }
  pugi::xml_node account = XmlSelectNode(doc, "/Result/Account/Row");
  if (account) {
    for (int i = 0; i < kAccountTexts; ++i) m_account[static_cast<size_t>(i)] = XmlAttrText(account, kAccountNames[i], "");
  }
  return 1;
}

bool CHKBankBalance::WriteRows(CTarvFmt* fmt, bool withMarketAndType) {
  for (const auto& rowPtr : m_rows) {
    const HKBankBalanceRow& r = *rowPtr;
    if (!r[kCookie].empty()) {
      fmt->SetRequestEcho(ts::kCodeFollowUp, {kFollowUpMarket, kFollowUpCommand, "0", r[kCookie]});
      return true;
    }
    if (r[0] == "1") {
      // A row that reports an error keeps it: the 24 balance fields stay empty and F24 to F26 carry the
      // error flag "1", the row's code and its message.
      TSTextList fields(kRecordFields);
      fields.push_back(r[0]);
      fields.push_back(r[1]);
      fields.push_back(r[2]);
      fmt->AddRecord(fields);
      continue;
    }
    TSTextList fields;
    fields.push_back(r[kAid]);
    fields.push_back(withMarketAndType ? r[kMarket] : "");
    fields.push_back(r[kCurrency]);
    fields.push_back(r[kT1 + 1]);
    fields.push_back(r[kT1]);
    fields.push_back(r[kBalance]);
    fields.push_back(r[kBuyingPower]);
    fields.push_back(r[kConfirmDate]);
    fields.push_back(r[kConfirmTime]);
    fields.push_back(withMarketAndType ? r[kType] : "");
    fields.push_back(r[kTDate]);
    for (int t = 3; t <= 10; ++t) fields.push_back(r[static_cast<size_t>(kT1 + t - 1)]);
    fields.push_back(r[kAmount2]);
    fields.push_back(r[kAmount3]);
    fields.push_back(r[kTMinus1]);
    fields.push_back(r[kTMinus2]);
    fields.push_back(r[kBankAccount]);
    fmt->AddRecord(fields);
  }
  return false;
}

int CHKBankBalance::ParseAnswer(CTarvFmt* fmt) {
  fmt->SetServerTime(m_serverTime);
  WriteRows(fmt, true);
  fmt->SetSummary(TSTextList(m_account.begin(), m_account.end()));
  return 1;
}

int CHKBankBalanceGetData::ParseAnswer(CTarvFmt* fmt) {
  fmt->SetServerTime(m_serverTime);
  WriteRows(fmt, false);
  return 1;
}

int CHKGetDataForceCancel::ParseAnswer(CTarvFmt* fmt) {
  fmt->SetCode(ts::kCodeServerError, 0);
  fmt->SetErrCode(m_errCode);
  fmt->SetDesc(kForcedCancelText);
  return 1;
}
