#pragma once
// The broker's store of its customers' own symbol lists and order-insurance settings, the pages of its general
// API: "eSymbolList" (sub-command in p1: "D" answers the account's stored lists, "C" lets an upload go ahead,
// "U" replaces them by the list document of p0) and "eOrderInsurance" (sub-command "U" in p12: keeps the
// thirteen values p0..p12). Each account keeps its own.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "sim/broker/SimXml.h"

class CSimCloudLists {
 public:
  static constexpr const char* kListPage = "eSymbolList.aspx";
  static constexpr const char* kInsurancePage = "eOrderInsurance.aspx";
  // The values of an order-insurance upload.
  static constexpr int kInsuranceValues = 13;

  struct Row {
    std::string sno, mkt, subtitle;
    bool operator==(const Row&) const = default;
  };
  struct List {
    std::string gid, gname, zrid;
    std::vector<Row> rows;
    bool operator==(const List&) const = default;
  };

  // The answer (a /Result document's inner XML) of one of the two pages for the request's account (u0), or
  // false for another page.
  bool Answer(const std::string& page, const simxml::Form& form, std::string& inner);

  // What an account keeps; the lists an account starts with.
  std::vector<List> Lists(const std::string& account) const;
  void SetLists(const std::string& account, std::vector<List> lists);
  std::vector<std::string> OrderInsurance(const std::string& account) const;
  // The uploads the store took (each list document as it came), oldest first.
  std::vector<std::string> Uploads() const;

 private:
  std::string AnswerLists(const std::string& account, const simxml::Form& form);
  std::string AnswerInsurance(const std::string& account, const simxml::Form& form);

  mutable std::mutex m_lock;
  std::map<std::string, std::vector<List>> m_lists;
  std::map<std::string, std::vector<std::string>> m_insurance;
  std::vector<std::string> m_uploads;
};
