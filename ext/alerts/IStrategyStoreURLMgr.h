#pragma once
// The strategy store's addresses as the program hands them to whoever opens the store: the store address, the
// page-address templates of StrategyStoreURL.xml, and the access token the store issues for the logged-in user,
// from which the store's pages are addressed. The frame manager makes the one manager at the login and hands it
// to the symbol-alert data, which holds it while the user is logged in.

#include <string>

class IStrategyStoreURLMgr {
 public:
  virtual ~IStrategyStoreURLMgr() = default;

  virtual void SetTemplateText(const std::string& text) = 0;
  virtual void SetStoreAddress(const std::string& address) = 0;
  virtual void SetEnabled(int enabled) = 0;
  // The home page and the user's own strategies with the current token; empty without the templates.
  virtual std::string GetHomeURL() const = 0;
  virtual std::string GetMyURL() const = 0;
  // The logout address of the last token answer.
  virtual std::string GetLogoutURL() const = 0;
  virtual std::string GetStrategyURL() const = 0;
  virtual std::string GetStoreAddress() const = 0;
  virtual int IsEnabled() const = 0;
  // Templates and store address set, and enabled.
  virtual bool IsReady() const = 0;
  // Splits the template text at every ";" (empty pieces kept); false without a template text or store address.
  virtual bool ParseTemplates() = 0;
  // Asks the store for a token for the logged-in user; an answer that carries none keeps the former one. FALSE
  // when no request could be sent (no token key, no templates or no user), TRUE once one was.
  virtual bool RequestToken() = 0;
};
