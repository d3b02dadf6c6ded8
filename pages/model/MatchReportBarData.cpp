#include "pages/model/MatchReportBarData.h"

#include <exception>

#include <pugixml.hpp>

#include "config/AppRegConfig.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "pages/model/MatchReportAccounts.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"

namespace {

constexpr const char* kBarAttrFontSize = "MatchFontSize";
constexpr const char* kBarAttrTextFace = "MatchTextFontFace";
constexpr const char* kBarAttrDigitFace = "MatchDigitFontFace";
constexpr const char* kBarAttrDisType = "DisType";
constexpr const char* kBarAttrRows = "MatchRows";
constexpr const char* kValueBid = "BID";
constexpr const char* kValueAccounts = "Accounts";
constexpr const char* kFileRoot = "/Info";

std::string JoinedAccounts(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ",") + part;
  return out;
}

// Stored account tokens: empty ones and bare 7-character ones are skipped; with a BID only those it prefixes
// are taken, without the prefix.
std::vector<std::string> StoredAccounts(std::string text, const std::string* bid) {
  std::vector<std::string> out;
  std::string token;
  while (SplitFirstToken(text, ',', token)) {
    if (token.empty() || token.size() == kMatchAccountChars || token.size() < kMatchBidChars) continue;
    if (bid != nullptr && token.compare(0, kMatchBidChars, *bid, 0, kMatchBidChars) != 0) continue;
    out.push_back(token.substr(kMatchBidChars));
  }
  return out;
}

}  // namespace

CMatchReportBarData::CMatchReportBarData(const CMatchReportBarData& other) : CMatchAccountsModeData() { *this = other; }

CMatchReportBarData& CMatchReportBarData::operator=(const CMatchReportBarData& other) {
  if (this == &other) return *this;
  CopyFontsAndAccounts(other);
  MatchRows = other.MatchRows;
  return *this;
}

void CMatchReportBarData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  if (const auto* other = dynamic_cast<const CMatchReportBarData*>(&source)) *this = *other;
}

void CMatchReportBarData::Validate() {
  CModeData::Validate();
  if (MatchRows < kMinRows || MatchRows > kMaxRows) MatchRows = kMinRows;
}

BOOL CMatchReportBarData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    std::string text, digit;
    CSysParam::GetDefaultFontFaces(text, digit);
    int size = 0;
    helper.GetOptionalAttr(kBarAttrFontSize, size, 0);
    SetFontSize(size);
    std::string face;
    helper.GetOptionalAttr(kBarAttrTextFace, face, text);
    SetTextFontFace(face);
    helper.GetOptionalAttr(kBarAttrDigitFace, face, digit);
    SetDigitFontFace(face);
    std::string current;
    ReadCurrentBid(current, FALSE);
    LoadBidAccounts(m_bid, m_accounts, helper, &current);
    helper.GetOptionalAttr(kBarAttrDisType, m_disTypes, std::vector<UINT>());
    helper.GetOptionalAttr(kBarAttrRows, MatchRows, kMinRows);
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBarData::Load %s", e.what());
    return FALSE;
  }
  return TRUE;
}

BOOL CMatchReportBarData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    if (GetInit()) {
      helper.SetAttr(kBarAttrFontSize, GetFontSize());
      helper.SetAttr(kBarAttrTextFace, GetTextFontFace());
      helper.SetAttr(kBarAttrDigitFace, GetDigitFontFace());
    }
    SaveBidAccounts(m_accounts, helper);
    helper.SetAttr(kBarAttrDisType, m_disTypes);
    helper.SetAttr(kBarAttrRows, MatchRows);
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBarData::Save %s", e.what());
    return FALSE;
  }
  return TRUE;
}

BOOL CMatchReportBarData::LoadFromRegistry(const CAppRegConfig* config) {
  if (config == nullptr) return FALSE;
  m_disTypes.clear();
  std::string current;
  ReadCurrentBid(current, FALSE);
  m_bid = config->RegConfigLoadString(kSection, kValueBid, "");
  if (m_bid.empty()) m_bid = current;
  if (m_accounts.empty()) {
    std::string stored = config->RegConfigLoadBinary(kSection, kValueAccounts, "");
    if (stored.empty()) stored = config->RegConfigLoadString(kSection, kValueAccounts, "");
    m_accounts = StoredAccounts(stored, &m_bid);
  }
  std::string types = config->RegConfigLoadString(kSection, kBarAttrDisType, "");
  std::string token;
  while (SplitFirstToken(types, ',', token)) {
    if (token == "1" || token == "2") m_disTypes.push_back(static_cast<UINT>(token[0] - '0'));
  }
  MatchRows = config->RegConfigLoadInt(kSection, kBarAttrRows, kMinRows);
  SetFontSize(config->RegConfigLoadInt(kSection, kBarAttrFontSize, 0));
  std::string text, digit;
  CSysParam::GetDefaultFontFaces(text, digit);
  SetTextFontFace(config->RegConfigLoadString(kSection, kBarAttrTextFace, text));
  SetDigitFontFace(config->RegConfigLoadString(kSection, kBarAttrDigitFace, digit));
  Validate();
  return TRUE;
}

BOOL CMatchReportBarData::SaveToRegistry(CAppRegConfig* config) {
  if (config == nullptr) return FALSE;
  std::vector<std::string> prefixed = m_accounts;
  std::string bid;
  if (AddBidPrefix(bid, prefixed)) {
    m_bid = bid;
    config->RegConfigSaveString(kSection, kValueBid, m_bid);
    config->RegConfigSaveBinary(kSection, kValueAccounts, JoinedAccounts(prefixed));
  }
  std::string types;
  for (UINT type : m_disTypes) types += (types.empty() ? "" : ",") + StrFormat("%u", type);
  config->RegConfigSaveString(kSection, kBarAttrDisType, types);
  config->RegConfigSaveInt(kSection, kBarAttrRows, MatchRows);
  config->RegConfigSaveInt(kSection, kBarAttrFontSize, GetFontSize());
  config->RegConfigSaveString(kSection, kBarAttrTextFace, GetTextFontFace());
  config->RegConfigSaveString(kSection, kBarAttrDigitFace, GetDigitFontFace());
  return TRUE;
}

BOOL CMatchReportBarData::LoadAccountsFile(const std::string& path) {
  m_accounts.clear();
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBarData::LoadAccountsFile %s: %s", path.c_str(),
              parsed.description());
    return FALSE;
  }
  const pugi::xml_node info = doc.select_node(kFileRoot).node();
  if (!info) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBarData::LoadAccountsFile %s has no /Info", path.c_str());
    return FALSE;
  }
  // The broker id is compared later, when the accounts are asked for.
  m_accounts = StoredAccounts(info.attribute(kValueAccounts).as_string(), nullptr);
  return TRUE;
}

BOOL CMatchReportBarData::SaveAccountsFile(const std::string& path) {
  if (path.empty()) return FALSE;
  std::vector<std::string> prefixed = m_accounts;
  std::string bid;
  if (!AddBidPrefix(bid, prefixed)) {
    // Without the broker id the accounts cannot be stored in their form: the file keeps the ones it holds.
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMatchReportBarData::SaveAccountsFile no BID: %s kept", path.c_str());
    return FALSE;
  }
  const std::string text = CConfig::GetXmlDeclaration() + "<Info " + kValueAccounts + "='" +
                           EscapeXmlText(JoinedAccounts(prefixed)) + "'/>";
  if (!WriteFileAtomic(path, text)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMatchReportBarData::SaveAccountsFile cannot write %s", path.c_str());
    return FALSE;
  }
  return TRUE;
}
