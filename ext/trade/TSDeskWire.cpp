#include "ext/trade/TSDeskWire.h"

#include <cstdlib>
#include <cstring>

#include <openssl/crypto.h>
#include <pugixml.hpp>

#include "ext/trade/TSResult.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/WebAddress.h"

namespace {

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

// A record's text field, which may fill its array without a terminating NUL.

std::string Form(Fields fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    out += name;
    out += '=';
    out += UrlEncode(FromUtf8(value, CodePage::Big5, Unmappable::XmlReference));
  }
  return out;
}

template <class Record>
bool AsRecord(const std::string& bytes, Record* out) {
  if (bytes.size() != sizeof(Record)) return false;
  std::memcpy(out, bytes.data(), sizeof(Record));
  return true;
}

std::string Text(const pugi::xml_node& node, const char* name) { return node.attribute(name).as_string(); }
int Int(const pugi::xml_node& node, const char* name) { return node.attribute(name).as_int(); }

template <std::size_t N>
void Put(char (&dest)[N], const pugi::xml_node& node, const char* name) {
  CopyText(dest, N, Text(node, name));
}

AccInfo ReadAccount(const pugi::xml_node& n) {
  AccInfo a{};
  a.kind = Int(n, "Kind");
  Put(a.tradeId, n, "TradeID");
  Put(a.tradeKey, n, "TradeKey");
  Put(a.name, n, "Name");
  Put(a.uid, n, "UID");
  Put(a.dispUid, n, "DispUID");
  a.changePwd = Int(n, "ChangePwd");
  a.credit = Int(n, "Credit");
  Put(a.msgServer, n, "MsgServer");
  a.msgPort = Int(n, "MsgPort");
  Put(a.msgId, n, "MsgID");
  Put(a.msgKey, n, "MsgKey");
  Put(a.msgServerName, n, "MsgServerName");
  a.accountFlag = Int(n, "Flag");
  Put(a.creator, n, "Creator");
  Put(a.caOwner, n, "CAOwner");
  a.noticeFlag = Int(n, "Notice");
  Put(a.notice, n, "NoticeText");
  a.serviceKind = Int(n, "ServiceKind");
  return a;
}

HVP_CAINFO ReadCA(const pugi::xml_node& n) {
  HVP_CAINFO c{};
  c.type = Int(n, "Type");
  c.require = Int(n, "Require");
  Put(c.plugin, n, "Plugin");
  Put(c.param, n, "Param");
  Put(c.signer, n, "Signer");
  Put(c.signerKey, n, "SignerKey");
  Put(c.message, n, "Msg");
  Put(c.initSignString, n, "InitSignString");
  c.signMethod = Int(n, "SignMethod");
  Put(c.signText, n, "SignText");
  c.signNumber = Int(n, "SignNumber");
  return c;
}

std::pair<int, HVP_TDATEINFO> ReadTDate(const pugi::xml_node& n) {
  HVP_TDATEINFO d{};
  d.date = Int(n, "Date");
  d.value = Int(n, "Value");
  d.nextChange = n.attribute("NextChange").as_llong();
  d.nextDate = Int(n, "NextDate");
  d.nextValue = Int(n, "NextValue");
  d.lastDate = Int(n, "LastDate");
  d.dateKind = Int(n, "DateKind");
  d.type = Int(n, "Type");
  d.typeOverride = Int(n, "TypeOverride");
  d.subType = Int(n, "SubType");
  Put(d.ids, n, "IDs");
  return {Int(n, "Kind"), d};
}

std::pair<int, HVP_ACCTDATEINFO> ReadAccTDate(const pugi::xml_node& n) {
  HVP_ACCTDATEINFO d{};
  d.date = Int(n, "Date");
  d.nextChange = n.attribute("NextChange").as_llong();
  d.refreshKind = Int(n, "RefreshKind");
  Put(d.subTypes, n, "SubTypes");
  d.session = Int(n, "Session");
  return {Int(n, "Kind"), d};
}

HVP_QUOTEACCINFO ReadQuoteAccount(const pugi::xml_node& n) {
  HVP_QUOTEACCINFO q{};
  Put(q.exchRights, n, "ExchRights");
  Put(q.kvsText, n, "KvsText");
  Put(q.server1, n, "Server1");
  Put(q.server2, n, "Server2");
  Put(q.server3, n, "Server3");
  Put(q.server4, n, "Server4");
  q.port = static_cast<WORD>(Int(n, "Port"));
  Put(q.accountName, n, "AccountName");
  Put(q.pullFreq, n, "PullFreq");
  Put(q.settings, n, "Settings");
  Put(q.kvsText2, n, "KvsText2");
  return q;
}

template <class Data>
void ReadDates(const pugi::xml_node& parent, Data& data) {
  for (pugi::xml_node d : parent.children("TDate")) data.tdates.push_back(ReadTDate(d));
  for (pugi::xml_node d : parent.children("AccTDate")) data.accTdates.push_back(ReadAccTDate(d));
}

CTSResult* ReadLogin(const pugi::xml_node& n) {
  TSLoginResultData data;
  data.serverTime = n.attribute("Time").as_llong();
  data.tradeUid = Text(n, "TradeUID");
  data.authKey = Text(n, "AuthKey");
  data.permission = Text(n, "Permission");
  data.extra = Text(n, "Extra");
  data.userExtra = Text(n, "UserExtra");
  data.tradeExtra = Text(n, "TradeExtra");
  data.version = Text(n, "Version");
  data.testAccount = Int(n, "Test") != 0;
  for (pugi::xml_node a : n.children("Account")) data.accounts.push_back(ReadAccount(a));
  for (pugi::xml_node c : n.children("CA")) data.caInfos.push_back(ReadCA(c));
  ReadDates(n, data);
  if (pugi::xml_node q = n.child("QuoteAcc")) {
    data.hasQuoteAccount = true;
    data.quoteAccount = ReadQuoteAccount(q);
  }
  for (pugi::xml_node a : n.children("Auth")) data.authData[Int(a, "Kind")] = Text(a, "Data");
  return CTSResult::Create(Int(n, "Code"), Text(n, "ErrCode"), Text(n, "Desc"), std::move(data));
}

CTSResult* ReadTDates(const pugi::xml_node& n) {
  TSTDateResultData data;
  data.serverTime = n.attribute("Time").as_llong();
  ReadDates(n, data);
  return CTSResult::Create(Int(n, "Code"), Text(n, "ErrCode"), Text(n, "Desc"), std::move(data));
}

}  // namespace

const char* CTSDeskWire::PageOf(TSRequestKind kind) {
  switch (kind) {
    case TSRequestKind::Login: return HVP_PAGE_LOGIN;
    case TSRequestKind::Logout: return HVP_PAGE_LOGOUT;
    case TSRequestKind::TDate: return HVP_PAGE_TDATE;
    case TSRequestKind::ChangePwd: return HVP_PAGE_CHANGEPWD;
    default: return nullptr;
  }
}

bool CTSDeskWire::BuildForm(TSRequestKind kind, const std::string& record, std::string* form) {
  if (form == nullptr) return false;
  if (kind == TSRequestKind::Login) {
    HVP_LOGIN_INFO r{};
    if (!AsRecord(record, &r)) return false;
    *form = Form({{"Flag", StrFormat("%d", r.flag)},
                  {"Kind", StrFormat("%d", r.kind)},
                  {"BranchID", RecordFieldText(r.branchId, sizeof(r.branchId))},
                  {"LoginID", RecordFieldText(r.loginId, sizeof(r.loginId))},
                  {"MultiMarket", StrFormat("%d", r.multiMarket)},
                  {"Simulation", StrFormat("%d", r.simulation)}});
    // The password goes last, and every copy made on the way is wiped.
    std::string password = RecordFieldText(r.password, sizeof(r.password));
    std::string wire = FromUtf8(password, CodePage::Big5, Unmappable::XmlReference);
    std::string encoded = UrlEncode(wire);
    *form += "&Password=" + encoded;
    for (std::string* copy : {&password, &wire, &encoded}) OPENSSL_cleanse(copy->data(), copy->size());
    OPENSSL_cleanse(r.password, sizeof(r.password));
    return true;
  }
  if (kind == TSRequestKind::Logout) {
    HVP_LOGOUT_INFO r{};
    if (!AsRecord(record, &r)) return false;
    *form = Form({{"Flag", StrFormat("%d", r.flag)},
                  {"Kind", StrFormat("%d", r.kind)},
                  {"BranchID", RecordFieldText(r.branchId, sizeof(r.branchId))},
                  {"LoginID", RecordFieldText(r.loginId, sizeof(r.loginId))},
                  {"UID", RecordFieldText(r.third, sizeof(r.third))}});
    return true;
  }
  if (kind == TSRequestKind::ChangePwd) {
    HVP_CHANGEPWD_INFO r{};
    if (!AsRecord(record, &r)) return false;
    *form = Form({{"Kind", StrFormat("%d", r.kind)},
                  {"BranchID", RecordFieldText(r.branchId, sizeof(r.branchId))},
                  {"UID", RecordFieldText(r.uid, sizeof(r.uid))}});
    // Both passwords go last, as the login's does, and every copy made on the way is wiped.
    auto appendSecret = [form](const char* name, const char* field, std::size_t size) {
      std::string password = RecordFieldText(field, size);
      std::string wire = FromUtf8(password, CodePage::Big5, Unmappable::XmlReference);
      std::string encoded = UrlEncode(wire);
      *form += std::string("&") + name + "=" + encoded;
      for (std::string* copy : {&password, &wire, &encoded}) OPENSSL_cleanse(copy->data(), copy->size());
    };
    appendSecret("OldPassword", r.oldPassword, sizeof(r.oldPassword));
    appendSecret("NewPassword", r.newPassword, sizeof(r.newPassword));
    OPENSSL_cleanse(&r, sizeof(r));
    return true;
  }
  if (kind == TSRequestKind::TDate) {
    HVP_TDATE_REQUEST r{};
    if (!AsRecord(record, &r)) return false;
    *form = Form({{"DateKind", StrFormat("%d", r.dateKind)}});
    return true;
  }
  return false;
}

CTSResult* CTSDeskWire::ReadAnswer(TSRequestKind kind, const std::string& body) {
  pugi::xml_document doc;
  std::string text = ToUtf8(body, CodePage::Big5);
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return nullptr;
  pugi::xml_node result = doc.child("Result");
  if (kind == TSRequestKind::Login) {
    pugi::xml_node login = result.child("Login");
    return login ? ReadLogin(login) : nullptr;
  }
  if (kind == TSRequestKind::Logout) {
    pugi::xml_node logout = result.child("Logout");
    return logout ? CTSResult::Create(Int(logout, "Code"), Text(logout, "ErrCode"), Text(logout, "Desc")) : nullptr;
  }
  if (kind == TSRequestKind::ChangePwd) {
    pugi::xml_node change = result.child("ChangePwd");
    if (!change) return nullptr;
    TSChangePwdResultData data;
    data.refused = Int(change, "Refused") != 0;
    data.code = Text(change, "ErrCode");
    data.description = Text(change, "Desc");
    return CTSResult::Create(Int(change, "Code"), Text(change, "ErrCode"), Text(change, "Desc"), std::move(data));
  }
  if (kind == TSRequestKind::TDate) {
    pugi::xml_node dates = result.child("TDates");
    return dates ? ReadTDates(dates) : nullptr;
  }
  return nullptr;
}
