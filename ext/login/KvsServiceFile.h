#pragma once
// The login service's file (KvsService.xml): the accounts with their salted password hashes, login
// information, user information, extra values and entitlements; the data-server groups; the update entries
// and the service messages. Read whole on each use, so an administrative change applies at the next login.
// A file larger than kMaxFileBytes is refused; of a file that loads only the parsed document is kept, and a
// record is read from it when it is first asked for, so a large file costs a few times its size, not a
// record's worth of maps and lists per entry.
//
// <KvsService>
//   <DataServers Group="A" HTML="host:port" DB="host:port" RT="host:port" RTPull="host:port" RTPort="9100"/>
//   <Account Name="demo" Salt="hex" Hash="hex" Iterations="600000" FullID="demo@VESKA" Disabled="0"
//            EndDate="20991231">
//     <Info Item="0">TW,HK</Info>                       login information item (KVSGetLoginInfo)
//     <Info Item="28" Key="1">3</Info>                  login information item by key (the keyed form)
//     <NEB Name="host:port" Type="2" Server="NEB1" Accounts="a,b" Address="host\table">  order-return
//                                                       server (KVSGetNEBInfo)
//       <Entry Key="3" Text="..."/>                     a keyed text of it
//       <MsgServer Name="MSG1" Host="host" Port="9200"/>   a message server of the login
//     </NEB>
//     <UserInfo Item="24" Key="FeeRate">0.001425</UserInfo>   user information (KVSGetUserInfo)
//     <Extra Key="RTVer">2</Extra>                      extra value (KVSGetUserExtraValue)
//     <Auth Kind="0" ID="TW" StartDate="20200101" EndDate="20991231" Valid="1" Substitute="" ExchTitle=""/>
//   </Account>
//   <TradeIdentity TSID="trade service" UID="trade identity" FullID="...">   a trade identity, let in on its
//     <Info Item="0">TW,HK</Info>                       trade login (no password here), with the same
//   </TradeIdentity>                                    entitlement children as an account
//   <Update Name="app key" Kind="Config" Required="1"><Entry Path="" Version="" Url="" Extra=""/></Update>
//   <Message Seq="1" Time="20260101093000" Title="" Detail=""/>
//   <NoMessage Detail="text shown when there is no message"/>
// </KvsService>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ext/login/KvsRecords.h"
#include "ext/login/UpItemVector.h"
#include "platform/core/WinTypes.h"

struct KvsAccount {
  std::string name;
  std::string salt;
  std::string hash;
  int iterations = 0;
  std::string fullId;
  bool disabled = false;
  std::string endDate;  // yyyymmdd; empty: no end
  std::map<int, std::string> info;
  std::map<std::pair<int, std::string>, std::string> keyedInfo;  // login information by (item, key)
  std::map<std::pair<int, std::string>, std::string> userInfo;
  std::map<std::string, std::string> extra;
  std::vector<KVS_AUTHINFO> auth[3];
  std::string nebName;  // order-return server; empty: none
  int nebType = 0;
  std::string nebServer;                      // the order-return service's own name
  std::vector<std::pair<int, std::string>> nebEntries;  // keyed texts
  std::string nebAccounts;                    // ","-separated order-return accounts
  std::string nebAddress;                     // where the order-return service connects (host, table)
  struct MsgServer {
    std::string name;
    std::string host;
    int port = 0;
  };
  std::vector<MsgServer> msgServers;          // the message servers the message service connects to
};

// The entitlements of a trade identity of one trade service (its name is the identity).
struct KvsTradeIdentity {
  std::string tsid;
  KvsAccount entitlements;
};

struct KvsDataServers {
  std::string group;
  KVS_HQSINFO block{};
};

// An update item; a configuration item (Kind="Config") lists configuration files whose version text is their
// time (YYYYMMDDhhmmss, UTC+8), compared with what the configuration callback reports.
// A required version (Required="1") is one a program below it may not log in with.
struct KvsUpdate {
  CUpdateItem item;
  bool config = false;
  bool required = false;
};

struct KvsMessage {
  unsigned int seq = 0;
  std::string time;
  std::string title;
  std::string detail;
};

namespace pugi {
class xml_document;
}

// Not for use by two threads at once: the records are read from the document on first use.
class CKvsServiceFile {
 public:
  static constexpr const char* kFileName = "KvsService.xml";
  // The file holds password hashes: only its owner may read it.
  static constexpr unsigned kFileMode = 0600;
  // The largest file read (8 MiB: some 40,000 accounts with their entitlements). A parsed document takes up to
  // about seventeen times its file's size (a node per element), so a larger file is refused rather than read.
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;

  CKvsServiceFile();
  ~CKvsServiceFile();
  CKvsServiceFile(const CKvsServiceFile&) = delete;
  CKvsServiceFile& operator=(const CKvsServiceFile&) = delete;

  // FALSE with a reason when the file is missing, larger than kMaxFileBytes (logged) or malformed.
  BOOL Load(const std::string& path, std::string* error);

  // The first account of that name; null when there is none. Valid as long as the object and its load.
  const KvsAccount* FindAccount(const std::string& name) const;
  // The entitlements of a trade identity of a trade service; null when the file has none for it.
  const KvsAccount* FindTradeIdentity(const std::string& tsid, const std::string& uid) const;
  const std::vector<KvsDataServers>& GetDataServers() const;
  const std::vector<KvsUpdate>& GetUpdates() const;
  const std::vector<KvsMessage>& GetMessages() const;
  const std::string& GetNoMessageText() const { return noMessage_; }

  // Sets the password of an account (created when missing) as a new salted hash, keeping the rest of the file
  // (which is created when missing); the file is replaced atomically under a lock and readable by its owner
  // only. FALSE with a reason when the name or password is empty or the file cannot be read or written.
  // FALSE too, the file left as it is, when it is larger than kMaxFileBytes.
  static BOOL SetPassword(const std::string& path, const std::string& name, const std::string& password,
                          std::string* error, int iterations = 0);

 private:
  std::string text_;                         // the file's bytes, which the document is parsed in
  std::unique_ptr<pugi::xml_document> doc_;  // the loaded file; null before a load succeeded
  // The records read so far: accounts by name, trade identities by trade service and identity.
  mutable std::map<std::string, KvsAccount> accounts_;
  mutable std::map<std::pair<std::string, std::string>, KvsAccount> tradeIdentities_;
  mutable std::optional<std::vector<KvsDataServers>> dataServers_;
  mutable std::optional<std::vector<KvsUpdate>> updates_;
  mutable std::optional<std::vector<KvsMessage>> messages_;
  std::string noMessage_;
};
