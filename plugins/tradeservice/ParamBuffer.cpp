#include "plugins/tradeservice/ParamBuffer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/XMLParser.h"

namespace {
void AppendUnique(TSTextList& list, const TSTextList& from) {
  for (const std::string& text : from) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
  }
}
}  // namespace

CParamBuffer::CParamBuffer() : CMemBuffer(ts::kBufferStep, ts::kBufferStep) {}

void CParamBuffer::SetRequestLists(const TSTextList& listA, const TSTextList& listB, const std::string& text) {
  AppendUnique(m_listA, listA);
  AppendUnique(m_listB, listB);
  m_listText = text;
}

void CParamBuffer::AddCommonParams(const std::string& u0, const TSTextList& last, bool withPassword,
                                   bool withU10) {
  Add("u0", u0);
  Add("u1", last.at(4));
  if (withPassword) Add("u4", CXMLParser::EncryptField(last.at(3), std::string()));
  std::string joined;
  JoinTexts(joined, m_listA, ',');
  Add("u5", joined);
  if (last.at(6).empty()) AddFormFieldChar("u6", '5'); else Add("u6", last.at(6));
  if (m_tag.empty()) AddFormFieldChar("u7", '0'); else Add("u7", m_tag);
  JoinTexts(joined, m_listB, ',');
  Add("u8", joined);
  Add("u9", m_listText);
  if (withU10) Add("u10", last.at(7));
  Add("u3", last.at(2));
  std::string stamp = CXMLParser::MakeTimeStamp();
  Add("t0", stamp);
  Add("t1", CXMLParser::SignRequest(u0, stamp));
}

void CParamBuffer::AddAccountParams(const TSAccountList& accounts, bool withPassword) {
  const TSTextList& a = accounts.at(0);
  if (a.size() < 8) throw std::invalid_argument("account record needs eight texts");
  AddCommonParams(a[1], a, withPassword, true);
}

void CParamBuffer::AddMultiAccountParams(const TSAccountList& accounts, bool withPassword) {
  TSTextList ids;
  const TSTextList* last = nullptr;
  for (const TSTextList& a : accounts) {
    if (a.size() < 8) continue;  // a missing record is skipped
    ids.push_back(a[1]);
    last = &a;
  }
  if (!last) throw std::invalid_argument("no complete account record");
  std::string joined;
  JoinTexts(joined, ids, ',');
  AddCommonParams(joined, *last, withPassword, false);
}

void CParamBuffer::AddCertificateParams(const TSTextList& cert) {
  if (cert.size() < 7) throw std::invalid_argument("certificate record needs seven texts");
  Add("ca0", cert[3]);
  Add("ca1", cert[0]);
  Add("ca2", cert[1]);
  Add("ca3", cert[5]);
  Add("ca4", cert[4]);
  Add("ca5", cert[2]);
  Add("ca6", cert[6]);
}

void CParamBuffer::AddListParam(const std::string& name, const TSTextList& list) {
  std::string joined;
  JoinTexts(joined, list, '|');
  Add(name, joined);
}

void CParamBuffer::AddPositionalParams(const TSTextList& list) {
  for (size_t i = 0; i < list.size(); ++i) Add(StrFormat("p%d", static_cast<int>(i)), list[i]);
}
