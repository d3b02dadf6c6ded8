#pragma once
// The broker's strategy store as the terminal meets it: a token service that issues an access token for the user
// the terminal names (its enciphered user id, which the store keeps as it came), and the store's pages, which
// say whether the token they were opened with is one the store issued. Answers may be replaced to play a store
// that fails.

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimRecentLog.h"

class CSimStrategyStore {
 public:
  static constexpr const char* kTokenPage = "strategystore/token";
  static constexpr const char* kHomePage = "strategystore/home";
  static constexpr const char* kMyPage = "strategystore/my";
  static constexpr const char* kLogoutPage = "strategystore/logout";
  static constexpr int kStatusOk = 200;
  static constexpr int kStatusBadRequest = 400;
  // The token request's fields: the user's market-data key, the enciphered user id and the edition.
  static constexpr const char* kKeyField = "key";
  static constexpr const char* kUserField = "uid";
  static constexpr const char* kAppField = "app";
  static constexpr const char* kTokenField = "token";
  // The terminal marks its enciphered user id with this prefix.
  static constexpr const char* kUserPrefix = "__WNC__";

  using Fields = std::vector<std::pair<std::string, std::string>>;

  static bool IsPage(const std::string& page);

  // The body and status for a GET of the page with the address's fields; contentType is set to the body's.
  int Answer(const std::string& page, const Fields& query, std::string& body, std::string& contentType);

  // The newest token requests as they came, in order (SimRecentLog.h).
  std::vector<Fields> TokenRequests() const;
  // The newest tokens issued, in order; every token issued still opens the store.
  std::vector<std::string> Tokens() const;
  // The next token answers are this text instead of the store's own (nullopt: the store's own again).
  void SetTokenAnswer(std::optional<std::string> answer);

 private:
  std::string IssueToken(const Fields& query, std::string& contentType);

  mutable std::mutex m_lock;
  CSimRecentLog<Fields> m_requests;
  CSimRecentLog<std::string> m_tokens;
  std::set<std::string> m_known;
  std::optional<std::string> m_answer;
};
