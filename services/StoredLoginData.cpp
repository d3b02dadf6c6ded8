#include "services/StoredLoginData.h"

#include <cstring>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

constexpr char kRecordSeparator = '#';
constexpr char kFieldSeparator = '&';
// A stored record needs its id, dates and valid flag.
constexpr size_t kMinStoredFields = 4;
constexpr int kValidFlag = 1;

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

void AddText(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).text().set(text.c_str());
}

void AddAuth(pugi::xml_node data, const char* name, const char* child, const std::string& stored) {
  if (stored.empty()) return;
  pugi::xml_node list = data.append_child(name);
  for (const std::string& record : SplitAllOrNone(stored, kRecordSeparator)) {
    const std::vector<std::string> fields = SplitAllOrNone(record, kFieldSeparator);
    if (fields.size() < kMinStoredFields) continue;
    pugi::xml_node entry = list.append_child(child);
    entry.append_attribute("ID").set_value(fields[0].c_str());
    entry.append_attribute("StartDate").set_value(fields[1].c_str());
    entry.append_attribute("EndDate").set_value(fields[2].c_str());
    entry.append_attribute("Valid").set_value(fields[3].c_str());
    entry.append_attribute("Substitute").set_value(fields.size() > 4 ? fields[4].c_str() : "");
    entry.append_attribute("ExchTitle").set_value(fields.size() > 5 ? fields[5].c_str() : "");
  }
}

}  // namespace

std::string FormatEntitlements(const KVS_AUTHINFO* records, int count) {
  std::string out;
  for (int i = 0; records != nullptr && i < count; ++i) {
    const KVS_AUTHINFO& r = records[i];
    if (!out.empty()) out += kRecordSeparator;
    out += StrFormat("%s&%s&%s&%s&%s&%s", Field(r.id, sizeof r.id).c_str(), Field(r.startDate, sizeof r.startDate).c_str(),
                     Field(r.endDate, sizeof r.endDate).c_str(), r.valid == kValidFlag ? "Y" : "N",
                     Field(r.substitute, sizeof r.substitute).c_str(), Field(r.exchTitle, sizeof r.exchTitle).c_str());
  }
  return out;
}

std::string BuildStoredLoginXml(const StoredLoginTexts& texts) {
  pugi::xml_document doc;
  pugi::xml_node data = doc.append_child("Result").append_child("Data");
  data.append_attribute("Code").set_value(0);
  AddText(data, "HQKey", texts.hqKey);
  AddText(data, "App", texts.app);
  AddText(data, "Exch", texts.exch);
  AddText(data, "News", texts.news);
  AddText(data, "LastAuthTime", texts.lastAuthTime);
  AddText(data, "DefExch", texts.defExch);
  AddText(data, "DefExchPush", texts.defExchPush);
  AddText(data, "UserIDFull", texts.userIdFull);
  AddText(data, "ServerTime", texts.serverTime);
  AddText(data, "AutoLogoutTime", texts.autoLogoutTime);
  AddText(data, "SysMsgSeq", StrFormat("%u", texts.sysMsgSeq));
  AddAuth(data, "AppAuth", "App", texts.appAuth);
  AddAuth(data, "ExchAuth", "Exch", texts.exchAuth);
  AddAuth(data, "NewsAuth", "News", texts.newsAuth);
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}
