#pragma once
// One HTTP request over libcurl as the fetcher and the download make it: the address and its TLS rules, the
// request headers, and a run that another thread can cut short. Only the HTTP classes' sources include this
// header (it brings libcurl's).

#include <curl/curl.h>

#include <functional>
#include <string>

class CTransferWake;

class CCurlRequest {
 public:
  CCurlRequest();
  ~CCurlRequest();
  CCurlRequest(const CCurlRequest&) = delete;
  CCurlRequest& operator=(const CCurlRequest&) = delete;

  bool IsValid() const { return m_easy != nullptr && m_multi != nullptr; }
  CURL* Easy() const { return m_easy; }

  // The address, canonical as CrackUrl gave it. An https address, and any address on port 443, goes over TLS
  // and the server's certificate and name are verified (against caFile when set, else the system's store);
  // only http and https are spoken, and redirects that leave TLS are refused. The system's proxy settings
  // (the proxy environment variables) apply. False when libcurl refuses the address.
  bool SetAddress(const std::string& url, int port, const std::string& caFile);
  // "name: value"; curl sends the headers in the order added.
  void AddHeader(const std::string& name, const std::string& value);
  // Removes a header libcurl would add on its own (an empty "name:").
  void SuppressHeader(const std::string& name);

  // Runs the transfer until it ends or keepGoing() turns false (checked whenever the wake or the network
  // stirs); the wake lets another thread stir it at once. Returns libcurl's result; CURLE_ABORTED_BY_CALLBACK
  // when keepGoing ended it.
  CURLcode Perform(CTransferWake& wake, const std::function<bool()>& keepGoing);

 private:
  CURL* m_easy = nullptr;
  CURLM* m_multi = nullptr;
  curl_slist* m_headers = nullptr;
};

// libcurl's process-wide set-up, once.
void CurlGlobalInit();
