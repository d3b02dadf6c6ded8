#pragma once
// The certificate pages of the broker's menus: the link is a format of four texts (the user id, the date, the
// time and a check value) that the handler fills before it opens the page; the check value is the MD5 of a text
// made by the rule of the menu entry (7001 the purchase rule, 7005 and 7006 the related-certificate rule). Any
// other entry, an unknown trade service or a failed rule opens the link as it is.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "frame/MenuCustomHandler.h"

// The text whose MD5 becomes the check value, for the user id at the moment (seconds since 1970).
class IRuleMD5Data {
 public:
  virtual ~IRuleMD5Data() = default;
  // Nothing when the rule cannot make a text (its settings are missing).
  virtual std::optional<std::string> MakeData(const std::string& userId, std::int64_t time) const = 0;
};

// The user id, then the sum of its last four characters (as digits), each multiplying one of the moment's
// month, day, minute and second (local time) in the order the settings give.
class CMD5DataPurchase : public IRuleMD5Data {
 public:
  explicit CMD5DataPurchase(std::string parts) : m_parts(std::move(parts)) {}
  std::optional<std::string> MakeData(const std::string& userId, std::int64_t time) const override;

 private:
  std::string m_parts;  // four letters of "MDNS"
};

// (the moment's local date as yyyymmdd + the user id without its first character, as a number) / D modulo M.
class CMD5DataRelatedCA : public IRuleMD5Data {
 public:
  CMD5DataRelatedCA(long long divisor, long long modulus) : m_divisor(divisor), m_modulus(modulus) {}
  std::optional<std::string> MakeData(const std::string& userId, std::int64_t time) const override;

 private:
  long long m_divisor;
  long long m_modulus;
};

class CMenuCAHandler : public CMenuCustomHandler {
  DECLARE_DYNCREATE(CMenuCAHandler, CMenuCustomHandler)
  BOOL Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) override;

  // The rule of a menu entry; null for an entry without one.
  static std::unique_ptr<IRuleMD5Data> RuleOf(int id, const MenuHandlerSettings& settings);
  // The link filled for the user at the moment; nothing when the entry has no rule or the rule fails.
  static std::optional<std::string> BuildCALink(const std::string& link, int id, const std::string& userId,
                                                std::int64_t time, const MenuHandlerSettings& settings);
};
