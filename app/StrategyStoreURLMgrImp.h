#pragma once
// The program's strategy-store address manager. The templates of StrategyStoreURL.xml, in order, each behind its
// label: "Token:" the token request, "Home:" the store's home page, "My:" the user's own strategies, "strategy:"
// a strategy page. The token request carries the user id enciphered with the installation's token key; the
// store answers a token the home and own-strategy pages are opened with. The token is never logged.

#include <functional>
#include <string>
#include <vector>

#include "config/IStrategyStoreURLMgr.h"

struct StrategyStoreSources {
  // The application's URL macro expansion ([VESKA.HQKEY], [KV.VESKAAPPID] and the server macros among them).
  std::function<std::string(const std::string& text)> expandUrlMacros;
  // The logged-in user's id.
  std::function<std::string()> userId;
  // The installation's token key, in GUID form; the store knows the same one. Empty: no token is asked for.
  std::string tokenKey;
  // The certificate authorities the store's https server is verified against (empty: the system's).
  std::string caFile;
};

class CStrategyStoreURLMgrImp : public IStrategyStoreURLMgr {
 public:
  // The labels of the templates, by index, and the templates a usable list holds at least.
  static constexpr const char* kTemplateLabels[] = {"Token:", "Home:", "My:", "strategy:"};
  static constexpr size_t kTemplateCount = 4;
  // The token request waits this long for the store.
  static constexpr unsigned kTokenTimeoutMs = 15000;
  // The token answer is two levels deep; an answer nested deeper than this is not read.
  static constexpr unsigned kAnswerDepthLimit = 16;
  static constexpr const char* kUserPrefix = "__WNC__";

  explicit CStrategyStoreURLMgrImp(StrategyStoreSources sources) : sources_(std::move(sources)) {}

  void SetTemplateText(const std::string& text) override { templateText_ = text; }
  void SetStoreAddress(const std::string& address) override { storeAddress_ = address; }
  void SetEnabled(int enabled) override { enabled_ = enabled; }
  std::string GetHomeURL() const override { return PageWithToken(1); }
  std::string GetMyURL() const override { return PageWithToken(2); }
  std::string GetLogoutURL() const override { return logout_; }
  std::string GetStrategyURL() const override { return Template(3); }
  std::string GetStoreAddress() const override { return storeAddress_; }
  int IsEnabled() const override { return enabled_; }
  bool IsReady() const override { return !templateText_.empty() && !storeAddress_.empty() && enabled_ != 0; }
  bool ParseTemplates() override;
  bool RequestToken() override;

  // The token request's address: the token template with the store address, the user parameter and the macros
  // filled in; empty without a usable template list.
  std::string TokenAddress() const;
  // "__WNC__" and the URL-encoded cipher text of the user id under the token key; empty when it cannot be made.
  std::string UserParameter() const;
  // Takes a token answer; false (nothing changed) when it is not a successful one or does not read (logged).
  bool TakeAnswer(const std::string& answer);
  const std::string& GetToken() const { return token_; }

 private:
  // Template index without its label; empty without a usable list.
  std::string Template(size_t index) const;
  std::string PageWithToken(size_t index) const;

  StrategyStoreSources sources_;
  std::string token_;
  std::string home_;
  std::string logout_;
  std::vector<std::string> templates_;
  std::string templateText_;
  std::string storeAddress_;
  int enabled_ = 0;
};
