#pragma once
// One call of a service's trade-service plug-in (the account queries, the orders): the plug-in the service's
// entry names is loaded and started for the service's server over verified https (the server's certificate
// file when the entry names one); a plug-in already started for that server that day is not started again.
// The module's one plug-in object holds the server it was last started with, so a call holds it alone from
// start to end.

#include <mutex>
#include <string>

#include "ext/trade/TSResult.h"

class ITSObject;
class ITSObj;
struct TSResultData;

class CTSPluginCall {
 public:
  // Starts the plug-in for the service with the business mask; Plugin() is null when that failed, and
  // TakeFailure() then gives the result to answer with.
  CTSPluginCall(ITSObject* service, int mask, const char* what);
  ~CTSPluginCall();
  CTSPluginCall(const CTSPluginCall&) = delete;
  CTSPluginCall& operator=(const CTSPluginCall&) = delete;

  ITSObj* Plugin() const { return plugin_; }
  CTSResult* TakeFailure();
  // The server's pages' address the plug-in was started with.
  const std::string& BaseUrl() const { return base_; }

  // The result of a plug-in request that did not answer: the plug-in's code (else HVP_RESULT_BAD_ANSWER) and
  // texts, logged and kept as the proxy's last error.
  CTSResult* Refused(const TSResultData& data) const;
  // A text the plug-in hands over as it stands in its result document (entities and all), as plain text.
  static std::string PlainText(const std::string& escaped);
  // What the plug-in is started with for a server: its pages' address and certificate file.
  static std::string InitText(const std::string& baseUrl, const std::string& caFile);
  // The failure result of the proxy itself: logged as the proxy's last error.
  static CTSResult* Failure(int code, const std::string& codeText, const std::string& description, int errorType);

 private:
  std::unique_lock<std::mutex> lock_;
  ITSObj* plugin_ = nullptr;
  CTSResult* failure_ = nullptr;
  std::string base_;
  std::string what_;
};
