/*
 * Serves two form-driven pages that store and return data per account, all in memory behind one
 * mutex. Answer routes a page to its handler; a list upload is parsed in full before it replaces
 * what the account had, and "D" writes the stored lists back as XML. Tests can seed and read the
 * same maps through the public accessors. The handlers hold the non-recursive mutex while they
 * touch the maps, so they must not call those accessors, which lock it again.
 */
#include "sim/broker/SimCloudLists.h"

#include <pugixml.hpp>

#include "platform/core/StrFormat.h"

namespace {

// Bounds the upload record; the 65th upload pushes out the first.
constexpr std::size_t kMostUploadsKept = 64;

std::string ErrorOf(const char* code, const std::string& message) {
  return simxml::Element("Error", {{"Code", code}, {"Msg", message}});
}

// The list document of an upload: <Result><Data gid gname zrid><Row sno mkt subtitle />...</Data>...</Result>.
bool ReadListDocument(const std::string& text, std::vector<CSimCloudLists::List>& lists) {
  pugi::xml_document doc;
  // No text at all is a valid upload of zero lists, which empties the account's store. Text that
  // does not parse, or whose root is not Result, is refused before any list is added.
  if (text.empty()) return true;
  if (!doc.load_string(text.c_str()) || !doc.child("Result")) return false;
  for (pugi::xml_node data : doc.child("Result").children("Data")) {
    // pugixml gives an empty string for an attribute that is absent, so an incomplete Data or Row
    // is kept with blank fields and not refused.
    CSimCloudLists::List list{data.attribute("gid").as_string(), data.attribute("gname").as_string(),
                              data.attribute("zrid").as_string(), {}};
    for (pugi::xml_node row : data.children("Row")) {
      list.rows.push_back({row.attribute("sno").as_string(), row.attribute("mkt").as_string(),
                           row.attribute("subtitle").as_string()});
    }
    lists.push_back(std::move(list));
  }
  return true;
}

// The zrid of a list is stored but not sent back here.
std::string ListsXml(const std::vector<CSimCloudLists::List>& lists) {
  std::string groups;
  for (const CSimCloudLists::List& list : lists) {
    std::string rows;
    for (const CSimCloudLists::Row& row : list.rows)
      rows += simxml::Element("item", {{"sno", row.sno}, {"mkt", row.mkt}, {"subtitle", row.subtitle}});
    groups += "<group gid='" + EscapeXmlText(list.gid) + "' gname='" + EscapeXmlText(list.gname) + "'>" + rows +
              "</group>";
  }
  return "<Data><custsel>" + groups + "</custsel></Data>";
}

}  // namespace

bool CSimCloudLists::Answer(const std::string& page, const simxml::Form& form, std::string& inner) {
  // For any other page inner stays as it was and the caller gets false.
  if (page == kListPage) inner = AnswerLists(simxml::RequestAccount(form), form);
  else if (page == kInsurancePage) inner = AnswerInsurance(simxml::RequestAccount(form), form);
  else return false;
  return true;
}

std::string CSimCloudLists::AnswerLists(const std::string& account, const simxml::Form& form) {
  const std::string sub = simxml::Get(form, "p1");
  std::lock_guard<std::mutex> guard(m_lock);
  // An account seen for the first time gets an empty entry here and so an answer with no groups.
  if (sub == "D") return ListsXml(m_lists[account]);
  if (sub == "C") return "<Data><Check account='" + EscapeXmlText(account) + "' ready='Y' /></Data>";
  if (sub != "U") return ErrorOf("E_SUB", "unknown sub-command " + sub);
  std::vector<List> lists;
  const std::string document = simxml::Get(form, "p0");
  // A refused document returns before anything is changed: the account keeps its old lists and the
  // upload is not recorded.
  if (!ReadListDocument(document, lists)) return ErrorOf("E_P0", "p0 is not a list document");
  m_uploads.push_back(document);
  // One upload is added at a time, so erasing one entry is enough to hold the limit. The record is
  // shared by all accounts.
  if (m_uploads.size() > kMostUploadsKept) m_uploads.erase(m_uploads.begin());
  // Counted before the move below, which leaves the local vector without a dependable size.
  const std::size_t count = lists.size();
  m_lists[account] = std::move(lists);
  return StrFormat("<Data><Saved lists='%d' /></Data>", static_cast<int>(count));
}

std::string CSimCloudLists::AnswerInsurance(const std::string& account, const simxml::Form& form) {
  // The sub-command is the last of the values: 13 - 1 gives p12. It is stored with the others.
  if (simxml::Get(form, StrFormat("p%d", kInsuranceValues - 1)) != "U")
    return ErrorOf("E_SUB", "order insurance takes only U");
  std::vector<std::string> values;
  for (int i = 0; i < kInsuranceValues; ++i) values.push_back(simxml::Get(form, StrFormat("p%d", i)));
  std::lock_guard<std::mutex> guard(m_lock);
  m_insurance[account] = std::move(values);
  return "<Data><Saved /></Data>";
}

std::vector<CSimCloudLists::List> CSimCloudLists::Lists(const std::string& account) const {
  std::lock_guard<std::mutex> guard(m_lock);
  // A const lookup with find, so asking about an unknown account returns an empty list without
  // creating an entry.
  auto it = m_lists.find(account);
  return it != m_lists.end() ? it->second : std::vector<List>();
}

void CSimCloudLists::SetLists(const std::string& account, std::vector<List> lists) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_lists[account] = std::move(lists);
}

std::vector<std::string> CSimCloudLists::OrderInsurance(const std::string& account) const {
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_insurance.find(account);
  return it != m_insurance.end() ? it->second : std::vector<std::string>();
}

std::vector<std::string> CSimCloudLists::Uploads() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_uploads;
}
