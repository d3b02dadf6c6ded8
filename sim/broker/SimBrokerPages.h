#pragma once
// The broker's own web pages the terminal's menus open for the logged-in user: three custom menu pages that get
// the user's account in their address, the broker's home page, the Hong Kong account verification page, and the
// report site, which takes the sealed sign-in block the terminal posts. The pages show what they were given, so a person sees the account they
// opened for; the sealed block is only measured, never opened or shown.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimRecentLog.h"

class CSimBrokerPages {
 public:
  // The pages' paths (without the leading "/").
  static constexpr const char* kMenuPage1 = "broker/menu/1";
  static constexpr const char* kMenuPage2 = "broker/menu/2";
  static constexpr const char* kMenuPage3 = "broker/menu/3";
  static constexpr const char* kHomePage = "broker/home";
  static constexpr const char* kReportSite = "broker/reportsite";
  // The Hong Kong account verification page (the terminal's account web entry), which the partner handler
  // opens with the user's sealed time and credential.
  static constexpr const char* kHKVerifyPage = "broker/hkverify";
  static constexpr int kStatusOk = 200;
  static constexpr int kStatusBadRequest = 400;

  using Fields = std::vector<std::pair<std::string, std::string>>;

  struct Visit {
    std::string page;
    Fields query;
    std::size_t postSize = 0;
    bool sealed = false;  // the post named the sealed block's header
  };

  static bool IsPage(const std::string& page);

  // The page's HTML (UTF-8) and its status for a request of the address's fields, its headers and its body
  // (empty for a GET). The report site asks for a sealed sign-in: without one it answers 400.
  int Answer(const std::string& page, const Fields& query, const Fields& headers, const std::string& body,
             std::string& html);

  // The newest visits, oldest first (SimRecentLog.h).
  std::vector<Visit> Visits() const;

 private:
  mutable std::mutex m_lock;
  CSimRecentLog<Visit> m_visits;
};
