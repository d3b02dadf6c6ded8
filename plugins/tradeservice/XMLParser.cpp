#include "plugins/tradeservice/XMLParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iterator>
#include <stdexcept>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/EncryptEngine.h"
#include "plugins/tradeservice/ParamBuffer.h"
#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TSObj.h"
#include "plugins/tradeservice/TSStrings.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/TarvoltApp.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XmlDoc.h"

namespace {
// As atoi reads the text. Sums and differences of such numbers are taken in long: an answer's two ints (a
// quantity of 2147483647 less one of -5) may have none that an int holds.
int Num(std::string_view s) { return static_cast<int>(LeadingDecimal(s)); }
std::string Dec(long v) { return DecimalText(v); }
bool IsY(std::string_view s) { return s.size() == 1 && (s[0] == 'Y' || s[0] == 'y'); }
bool OneOf(int n, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), n) != set.end(); }

// Page names a caller may give: letters, digits, "_" and "-" only, so a caller text can never reach another
// path, query or host.
bool IsPageName(const std::string& name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}
}  // namespace

// ---- building -------------------------------------------------------------------------------------------

void CXMLParser::BuildRequest(int level, const std::string& baseUrl, const TSAccountList* accounts,
                              const TSTextList* certificate, const TSParamSets* sets, CTarvFmt* fmt) {
  m_url = baseUrl + GetPageName();
  m_params = BuildParameters(level, accounts, certificate, sets, fmt);
}

void CXMLParser::AddRequestHead(CParamBuffer& buffer, int level, const TSAccountList* accounts) {
  buffer.SetRequestTag(m_tag);
  buffer.SetRequestLists(m_listA, m_listB, m_listText);
  bool withPassword = CheckPasswordLevel(level) != 0;
  size_t accountCount = accounts ? accounts->size() : 0;
  if (accountCount == 1) {
    buffer.AddAccountParams(*accounts, withPassword);
  } else if (accountCount > 1 && SupportsMultiAccount()) {
    buffer.AddMultiAccountParams(*accounts, withPassword);
  }
}

std::string CXMLParser::BuildParameters(int level, const TSAccountList* accounts, const TSTextList* certificate,
                                        const TSParamSets* sets, CTarvFmt* fmt) {
  CParamBuffer buffer;
  AddRequestHead(buffer, level, accounts);
  if (UsesCertificate() && certificate && !certificate->empty() && !(*certificate)[0].empty()) {
    buffer.AddCertificateParams(*certificate);
  }
  size_t setCount = sets ? sets->size() : 0;
  if (HasParameterSets()) {
    buffer.AddFormFieldInt("p0", static_cast<int>(setCount));
    for (size_t i = 0; i < setCount; ++i) {
      if (m_orderList) m_orderIndex = i < m_orderList->size() ? static_cast<int>(i) : -1;
      TSTextList record = BuildParameterRecord((*sets)[i], accounts, fmt);
      buffer.AddListParam(StrFormat("p%d", static_cast<int>(i) + 1), record);
    }
  } else if (setCount == 1) {
    if (m_orderList) m_orderIndex = m_orderList->empty() ? -1 : 0;
    TSTextList record = BuildParameterRecord((*sets)[0], accounts, fmt);
    buffer.AddPositionalParams(record);
  }
  return buffer.Str();
}

void CXMLParser::BuildBatchRequestDefault(int level, const std::string& baseUrl, const TSAccountList* accounts,
                                          const TSParamSets* sets, const TSGroupMap* groups, CTarvFmt* fmt) {
  BuildBatchRequest(level, baseUrl, accounts, sets, groups, fmt, nullptr);
}

void CXMLParser::BuildBatchRequest(int level, const std::string& baseUrl, const TSAccountList* accounts,
                                   const TSParamSets* sets, const TSGroupMap* groups, CTarvFmt* fmt,
                                   const TSTextList* certificate) {
  if (!m_callerText.empty() && !IsPageName(m_callerText)) throw std::invalid_argument("page name");
  m_url = baseUrl + GetPageName();
  CParamBuffer buffer;
  AddRequestHead(buffer, level, accounts);
  if (m_callerText.empty()) {
    std::string document;
    size_t groupCount = groups ? groups->size() : 0;
    for (size_t v = 0; v <= groupCount && groups; ++v) {
      auto it = groups->find(StrFormat("%d", static_cast<int>(v)));
      if (it == groups->end()) continue;
      const TSGroup& group = it->second;
      const TSTextList& info = group.blockInfo.at(0);
      if (info.size() < 2 || group.certificate.size() < 7) throw std::invalid_argument("group record");
      m_orderList = &group.orders;
      if (fmt) fmt->AddResultBlock();
      std::string rows;
      for (size_t i = 0; i < group.parameterSets.size(); ++i) {
        m_orderIndex = i < group.orders.size() ? static_cast<int>(i) : -1;
        TSTextList set = BuildParameterRecord(group.parameterSets[i], &group.blockInfo, fmt);
        // Order values come from the caller and are escaped, so they cannot change the document's shape.
        std::string attrs;
        for (size_t j = 1; j < set.size(); ++j) {
          attrs += StrFormat(" p%d='", static_cast<int>(j) - 1) + XmlEscaped(set[j]) + "'";
        }
        if (!set.empty()) rows += "<Row aid='" + XmlEscaped(set[0]) + "' " + attrs + " />";
      }
      const TSTextList& c = group.certificate;
      std::string cert;
      const int order[7] = {3, 0, 1, 5, 4, 2, 6};
      for (int k = 0; k < 7; ++k) {
        cert += StrFormat("<CA%d>", k) + XmlEscaped(c[static_cast<size_t>(order[k])]) + StrFormat("</CA%d>", k);
      }
      int market = Num(info[1]);
      const char* mk = market == 1 ? "S" : market == 2 ? "F" : market == 3 ? "HK" : "";
      document += "<Data id='" + XmlEscaped(info[0]) + "' mk='" + mk + "'>" + rows + cert + "</Data>";
    }
    buffer.Add("p0", "<Result>" + document + "</Result>");
  } else {
    if (certificate && !certificate->empty() && !(*certificate)[0].empty()) buffer.AddCertificateParams(*certificate);
    if (sets && sets->size() == 1) {
      if (m_orderList) m_orderIndex = m_orderList->empty() ? -1 : 0;
      TSTextList record = BuildParameterRecord((*sets)[0], accounts, fmt);
      buffer.AddPositionalParams(record);
    }
  }
  m_params = buffer.Str();
}

TSTextList CXMLParser::BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>*, CTarvFmt*) {
  return set;
}

std::string CXMLParser::EncryptField(const std::string& text, const std::string& prefix) {
  // Without the engine a request would go out with an empty password field: it fails instead.
  ts::CEncryptEngine* engine = theApp().GetEncryptEngine();
  if (!engine) throw std::runtime_error("encryption engine unavailable");
  std::string key;
  if (engine->FoldKey(prefix + theApp().FieldKey(), key) != kEncOk) throw std::runtime_error("field key");
  std::string out;
  if (text.empty()) return out;
  if (engine->EncryptToBase64(key, text, out) != kEncOk) throw std::runtime_error("field encryption");
  return out;
}

std::string CXMLParser::MakeTimeStamp() {
  std::time_t now = static_cast<std::time_t>(GetServerTime());
  std::tm t{};
  localtime_r(&now, &t);
  return StrFormat("%04d%02d%02d%02d%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                   t.tm_sec);
}

std::string CXMLParser::SignRequest(const std::string& idText, const std::string& timeStamp) {
  // An unsigned request would be sent with a guessable signature: without the engine it fails instead.
  ts::CEncryptEngine* engine = theApp().GetEncryptEngine();
  if (!engine) throw std::runtime_error("encryption engine unavailable");
  std::string digest;
  if (engine->HashToBase64(idText + timeStamp + theApp().SignSalt(), digest) != kEncOk) {
    throw std::runtime_error("request signature");
  }
  return digest.substr(0, ts::kSignatureLength);
}

// ---- answers --------------------------------------------------------------------------------------------

void CXMLParser::ResetAnswer() {
  m_errCode.clear();
  m_errMsg.clear();
  m_serverTime.clear();
}

int CXMLParser::LoadAnswer(const std::string&) { return 0; }
int CXMLParser::ParseAnswer(CTarvFmt*) { return 0; }
int CXMLParser::ParseData(pugi::xml_node, CTarvFmt*) { return 1; }

int CXMLParser::ReadServerError(const pugi::xml_document& doc) {
  pugi::xpath_node_set errors = XmlSelectNodes(doc, "/Result/Error");
  if (errors.empty()) return 0;
  pugi::xml_node first = errors.first().node();
  m_errCode = XmlAttrText(first, "Code", "");
  m_errMsg = XmlAttrText(first, "Msg", "");
  return !m_errCode.empty() || !m_errMsg.empty();
}

void CXMLParser::ReadServerTime(pugi::xml_node result) {
  m_serverTime = result ? XmlAttrText(result, "ServerTime", "") : std::string();
}

int CXMLParser::ParseResponse(const std::string& answer, CTarvFmt* fmt) {
  pugi::xml_document doc;
  auto tail = [&] {
    fmt->SetCode(ts::kCodeServerError, 0);
    fmt->SetErrCode(m_errCode);
    fmt->SetDesc(m_errMsg);
  };
  if (!XmlLoadDocument(answer, doc)) {
    m_errCode = StrFormat("%d", ts::kCodeServerError);
    m_errMsg = ts::LoadStr(ts::kStrBadFormat);
    tail();
    return 0;
  }
  if (ReadServerError(doc)) {
    tail();
    return 0;
  }
  try {
    pugi::xml_node result = XmlSelectNode(doc, "/Result");
    if (!result) return 1;
    ReadServerTime(result);
    fmt->SetServerTime(m_serverTime);
    if (ParseData(result, fmt)) return 1;
  } catch (const std::exception&) {
  }
  SetErrorById(fmt, ts::kCodeServerError, ts::kStrUnexpected);
  return 0;
}

int CXMLParser::ProcessAnswer(CReqItem* item, CTarvFmt* fmt) {
  if (!item || !fmt) return 0;
  ResetAnswer();
  fmt->SetAnswerSize(item->answer.size());
  if (UsesStandardParser()) {
    if (ParseResponse(item->answer, fmt)) return 1;
    item->errorCode = fmt->GetCode();
    return 0;
  }
  int id = ts::kStrBadFormat;
  if (LoadAnswer(item->answer)) {
    if (!m_errCode.empty() || !m_errMsg.empty()) {
      item->errorCode = ts::kCodeServerError;
      SetServerError(fmt, ts::kCodeServerError);
      return 0;
    }
    if (ParseAnswer(fmt)) return 1;
    id = ts::kStrUnexpected;
  }
  item->errorCode = ts::kCodeServerError;
  item->message = ts::LoadStr(id);
  SetErrorText(fmt, ts::kCodeServerError, item->message);
  return 0;
}

int CXMLParser::ParseTable(pugi::xml_node result, CTarvFmt* fmt, const ParseField* rows, int sortDirection) {
  CParserEngine engine(1);
  engine.SetFormatter(fmt);
  if (sortDirection != 0) engine.SetSort(this, 1, sortDirection);
  if (!engine.ParseResult(result, rows, this, kParseRecords, nullptr)) return 0;
  engine.GiveRecordsTo(fmt);
  return 1;
}

// ---- context from the trade-service object ---------------------------------------------------------------

int CXMLParser::SetOrderList(const TSOrderList* list) {
  if (!list) return 0;
  m_orderList = list;
  return 1;
}

int CXMLParser::MatchesLogBits(int bits) const {
  if ((bits & ts::kLogBitTrade) && IsOrderRequest()) return 1;
  if ((bits & ts::kLogBitCertificate) && UsesCertificate()) return 1;
  if ((bits & ts::kLogBitListQuery) && IsListQuery()) return 1;
  return 0;
}

void CXMLParser::SetRequestLists(const TSTextList& listA, const TSTextList& listB, const std::string& text) {
  for (const std::string& s : listA) {
    if (std::find(m_listA.begin(), m_listA.end(), s) == m_listA.end()) m_listA.push_back(s);
  }
  for (const std::string& s : listB) {
    if (std::find(m_listB.begin(), m_listB.end(), s) == m_listB.end()) m_listB.push_back(s);
  }
  m_listText = text;
}

const TSTextList* CXMLParser::GetOrderRecord(int index) const {
  if (!m_orderList) return nullptr;
  if (index == -1) index = m_orderIndex;
  if (index < 0 || static_cast<size_t>(index) >= m_orderList->size()) return nullptr;
  return &(*m_orderList)[static_cast<size_t>(index)];
}

void CXMLParser::SetErrorById(CTarvFmt* fmt, int code, int id) { SetErrorText(fmt, code, ts::LoadStr(id)); }

void CXMLParser::SetErrorText(CTarvFmt* fmt, int code, const std::string& text) {
  m_errCode = StrFormat("%d", code);
  m_errMsg = text;
  SetServerError(fmt, code);
}

void CXMLParser::SetServerError(CTarvFmt* fmt, int code) {
  fmt->SetCode(code, 0);
  fmt->SetErrCode(m_errCode);
  fmt->SetDesc(m_errMsg);
}

int CXMLParser::GetLotSize(const std::string& symbol, void* context) { return TheTSObj().GetLotSize(symbol, context); }
std::string CXMLParser::GetBrokerCode() { return TheTSObj().GetBrokerCodeText(); }

// ---- value conversions -----------------------------------------------------------------------------------

std::string CXMLParser::FlagsToMask(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  int mask = (IsY(a) ? 1 : 0) | (IsY(b) ? 2 : 0) | (IsY(d) ? 4 : 0) | (IsY(c) ? 8 : 0);
  return Dec(mask);
}

std::string CXMLParser::FlagsToMask(std::string_view a, std::string_view b, std::string_view c) {
  return Dec((IsY(a) ? 1 : 0) | (IsY(b) ? 2 : 0) | (IsY(c) ? 4 : 0));
}

void CXMLParser::AddText(std::string& out, const std::string& a, const std::string& b) { out = a + b; }

std::string CXMLParser::SubtractText(std::string_view a, std::string_view b) {
  return Dec(static_cast<long>(Num(a)) - Num(b));
}

std::string CXMLParser::MultiplyText(std::string_view a, std::string_view b) {
  return StrFormat("%.2f", std::atof(std::string(a).c_str()) * std::atof(std::string(b).c_str()));
}

std::string CXMLParser::RemainByStatus(std::string_view q, std::string_view a, std::string_view b,
                                       std::string_view status) {
  int s = Num(status);
  if (s < 90 || s == 97 || s == 98 || s == 99) return Dec(static_cast<long>(Num(q)) - (s < 30 ? Num(a) : Num(b)));
  return "0";
}

std::string CXMLParser::RemainByStatus(std::string_view q, std::string_view a, std::string_view status) {
  int s = Num(status);
  if (s < 90 || s == 97 || s == 98 || s == 99) return Dec(static_cast<long>(Num(q)) - Num(a));
  return "0";
}

std::string CXMLParser::NetQty(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  const long va = Num(a), vb = Num(b), vc = Num(c), vd = Num(d);
  return Dec(vc - vd < 0 ? va - vb : va + vc - vd - vb);
}

std::string CXMLParser::NetQtyMin(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
  const long va = Num(a), vb = Num(b), vc = Num(c), vd = Num(d);
  return Dec(va + vb - std::min(vb, vd) - vc);
}

std::string CXMLParser::NetQty(std::string_view a, std::string_view b, std::string_view c) {
  return Dec(static_cast<long>(Num(a)) + Num(b) - Num(c));
}

int CXMLParser::CheckOrderStatus(std::string& s) {
  if (!s.empty() && OneOf(Num(s), {0, 1, 3, 4, 5, 6, 9, 11, 31, 39, 41, 49, 61, 69})) return 1;
  s = "99";
  return 0;
}

int CXMLParser::CheckMatchStatus(std::string& s) {
  if (!s.empty() && OneOf(Num(s), {0, 10, 20, 30, 40, 50, 80, 90})) return 1;
  s = "99";
  return 0;
}

std::string CXMLParser::IsOpenState(std::string_view s) {
  return OneOf(Num(s), {0, 10, 15, 20, 25, 30, 50}) ? "0" : "1";
}

std::string CXMLParser::IsOpenStateSA(std::string_view s) { return OneOf(Num(s), {0, 5, 10, 20, 90}) ? "0" : "1"; }

std::string CXMLParser::IsErrorState(std::string_view s) {
  if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') return "0";
  // The states past 90 are failures but for 97 to 99 (every state up to 90 is not one).
  const int n = Num(s);
  return n > 90 && n != 97 && n != 98 && n != 99 ? "1" : "0";
}

std::string CXMLParser::SideToText(std::string_view s) {
  switch (Num(s)) {
    case 1: return "B";
    case 2: return "S";
    case 3: return "MB";
    case 4: return "MS";
    case 5: return "OB";
    case 6: return "OS";
    default: return std::string();
  }
}

std::string CXMLParser::SideToCode(std::string_view s) {
  static constexpr std::string_view kSides[] = {"B", "S", "MB", "MS", "OB", "OS"};
  for (size_t i = 0; i < std::size(kSides); ++i) {
    if (s == kSides[i]) return std::string(1, static_cast<char>('1' + i));
  }
  return std::string();
}

std::string CXMLParser::CondToText(std::string_view s) {
  switch (Num(s)) {
    case 0: return "R";
    case 1: return "F";
    case 2: return "I";
    default: return std::string();
  }
}

std::string CXMLParser::CondToCode(std::string_view s) {
  if (s.empty()) return "99";
  switch (s[0]) {
    case 'F': return "1";
    case 'I': return "2";
    case 'R': return "0";
    default: return "99";
  }
}

std::string CXMLParser::KindToText(std::string_view s) {
  switch (Num(s)) {
    case 0: return "S";
    case 1: return "F";
    default: return std::string();
  }
}

std::string CXMLParser::FlagToCode(std::string_view s) {
  if (s == "0") return "0";
  if (s == "1") return "1";
  return "999";
}

int CXMLParser::SplitDateTime(std::string_view textIn, std::string& date, std::string& time) {
  const std::string_view text = textIn.size() == 18 ? textIn.substr(0, 15) : textIn;
  if (text.size() != 15 || text[8] != ' ') return 0;
  // Made apart first: the text may be a view of date or time itself.
  std::string d(text.substr(0, 8));
  std::string t(text.substr(9));
  date = std::move(d);
  time = std::move(t);
  return 1;
}

int CXMLParser::SplitDateTimeMs(std::string_view textIn, std::string& date, std::string& time) {
  if ((textIn.size() != 15 && textIn.size() != 18) || textIn[8] != ' ') return 0;
  // Made apart first: the text may be a view of date or time itself.
  std::string d(textIn.substr(0, 8));
  std::string t(textIn.substr(9, 6));
  t += '.';
  t.append(textIn.size() == 18 ? textIn.substr(15) : std::string_view("000"));
  date = std::move(d);
  time = std::move(t);
  return 1;
}

int CXMLParser::ReadRowError(pugi::xml_node element, std::string& code, std::string& msg) {
  code = XmlAttrText(element, "ErrCode", "");
  msg = XmlAttrText(element, "ErrMsg", "");
  return !code.empty() || !msg.empty();
}
