#pragma once
// Manager of the market-data service: pulls, filters and relays its notifications.

#include <string>

#include "services/MgrObj.h"
#include "services/ServiceConstants.h"

class CMgrHq : public CMgrObj {
 public:
  CMgrHq() : CMgrObj("MgrHQ") {}

  // The language the data service answers in: an empty text means "TW"; kept upper-cased.
  void SetLanguage(const std::string& lang);
  const std::string& GetLanguage() const { return language_; }

 protected:
  UINT ServiceMessage() const override { return WM_HQ_DATA_NOTIFY; }

 private:
  std::string language_ = "TW";
};
