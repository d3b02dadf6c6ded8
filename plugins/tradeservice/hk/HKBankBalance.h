#pragma once
// The Hong Kong bank balance that the server may answer later (page "eHKBankBalance.aspx"): either the
// balances at once, or a cookie with which the caller polls (command 20) until they are there. These classes
// read the answer themselves and build their own URL and form.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "plugins/tradeservice/XMLParser.h"

using HKBankBalanceRow = std::array<std::string, 28>;

class CHKBankBalance : public CXMLParser {
 public:
  static constexpr int kCookie = 27;
  static constexpr int kAccountTexts = 7;

  void BuildRequest(int level, const std::string& baseUrl, const TSAccountList* accounts,
                    const TSTextList* certificate, const TSParamSets* sets, CTarvFmt* fmt) override;
  void ResetAnswer() override;
  int LoadAnswer(const std::string& answer) override;
  int ParseAnswer(CTarvFmt* fmt) override;
  std::string GetPageName() const override { return "eHKBankBalance.aspx"; }

 protected:
  HKBankBalanceRow& NewRow();
  // Adds one record per row until a row carries a cookie, which turns the result into a follow-up request;
  // withMarketAndType false leaves F1 and F9 empty. True when a follow-up request was made.
  bool WriteRows(CTarvFmt* fmt, bool withMarketAndType);
  // The follow-up pages: "eHKBankBalance2.aspx" with p0 and p1 of the one parameter set.
  void BuildFollowUp(const std::string& baseUrl, const TSParamSets* sets);

  std::array<std::string, kAccountTexts> m_account;
  std::vector<std::unique_ptr<HKBankBalanceRow>> m_rows;
};

class CHKBankBalanceGetData : public CHKBankBalance {
 public:
  void BuildRequest(int, const std::string& baseUrl, const TSAccountList*, const TSTextList*,
                    const TSParamSets* sets, CTarvFmt*) override {
    BuildFollowUp(baseUrl, sets);
  }
  int ParseAnswer(CTarvFmt* fmt) override;
};

class CHKGetDataCancel : public CHKBankBalance {
 public:
  void BuildRequest(int, const std::string& baseUrl, const TSAccountList*, const TSTextList*,
                    const TSParamSets* sets, CTarvFmt*) override {
    BuildFollowUp(baseUrl, sets);
  }
  int ParseAnswer(CTarvFmt*) override { return 1; }
};

class CHKGetDataForceCancel : public CHKBankBalance {
 public:
  void BuildRequest(int, const std::string& baseUrl, const TSAccountList*, const TSTextList*,
                    const TSParamSets* sets, CTarvFmt*) override {
    BuildFollowUp(baseUrl, sets);
  }
  int ParseAnswer(CTarvFmt* fmt) override;
};
