#pragma once
// kv.ini, the program's hand-edited settings file in the program folder: language, logging, splash, sanity
// checks and a few values for the service managers. Read only, never written; every key has a default.

#include <string>

// Values the application object keeps, at the values its constructor sets before the file is read.
struct KvIniValues {
  // [App] read when the logs open.
  int logEncrypt = 1;
  int logLevel = 256;
  int logPeriod = 30;
  // [App] read by the middle start-up phase, in file-table order.
  int checkSanity = 1;
  int editSystemPage = 0;
  int debugPage = 0;
  int rtVersion = -1;
  int systemTimeInterval = 0;
  int execOrder = 0;
  int addOnFrames = 0;
  int connMsg = 1;
  int quoteApiEnable = -1;  // [RT]
  int quoteApiCount = -1;   // [RT]
  int multiInstance = 0;
  int userLevel = 0;  // [User]
  bool logCpu = false;
  bool logPerformance = false;
  // [RT] read after the monitors are enumerated.
  int echo = 0;
  int noDelay = 0;
  int echoPeriod = 0;
  std::string monitorSymbol;
  bool supportHkDelayRt = false;
  // [Web] the portal's rich-page address: links containing it open in the portal workspace. Empty: no portal.
  std::string portalAddress;
  // [Web] the broker's LINE official account, which the LINE partner entry shows as a QR symbol. Empty: none.
  std::string lineQRAddress;
};

// Add-on main frames allowed beyond one per monitor.
constexpr int kMaxAddOnFrames = 4;
// The monitor symbol text is read into a buffer of this many characters.
constexpr size_t kMonitorSymbolMax = 1023;

class CKvIni {
 public:
  explicit CKvIni(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  int Lang() const;
  int ShowSplash() const;
  int QuoteApi() const;
  void ReadLogValues(KvIniValues& v) const;
  // "CheckSanity" to "LogPerformance"; execOrder is handed to its consumer right after it is read.
  template <typename OnExecOrder>
  void ReadAppValues(KvIniValues& v, OnExecOrder&& onExecOrder) const {
    ReadAppValuesBeforeExecOrder(v);
    onExecOrder(v.execOrder);
    ReadAppValuesAfterExecOrder(v);
  }
  // "Echo" to "SupportHKDelayRT".
  void ReadRealTimeValues(KvIniValues& v) const;
  // [Web] "PortalAddress" and "LineQRAddress", trimmed.
  void ReadWebValues(KvIniValues& v) const;

  // True when [App] "ShowSplash" is exactly 1.
  bool SplashWanted() const { return ShowSplash() == 1; }
  // True when "LogEncrypt" asks for the encrypted log form (exactly 1; anything else is plain).
  static bool LogEncrypted(const KvIniValues& v) { return v.logEncrypt == 1; }

 private:
  int Int(const char* section, const char* key, int def) const;
  void ReadAppValuesBeforeExecOrder(KvIniValues& v) const;
  void ReadAppValuesAfterExecOrder(KvIniValues& v) const;

  std::string path_;
};
