#pragma once
// The simulated broker's account report page (report.htm), which the fills pane opens in the desktop browser
// from a fill's link: the day's orders and fills of one account, securities (a=ACCOUNT) or futures and options
// (f=1&a=ACCOUNT), as an HTML page drawn from the order books. The link carries the user's signed values as the
// signed report pages do (SimWebReports.h), the user named by u.

#include <string>
#include <vector>

#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimStockBook.h"

class CSimReportPage {
 public:
  static constexpr const char* kPage = "report.htm";
  static constexpr int kStatusRefused = 403;
  // The field that names the user whose signed values the link carries (its "a" is the account).
  static constexpr const char* kUserField = "u";

  // The page for the request's fields (a: the account, f=1: the futures book); status 200, or 403 with the
  // broker's refusal when the request is not signed by a user whose login in session holds the account
  // (allowed false): the page shows a day's orders and fills only to the program that logged in.
  static std::string Render(const std::vector<std::pair<std::string, std::string>>& form, bool allowed,
                            const std::vector<CSimStockBook::Order>& stocks,
                            const std::vector<CSimFutureBook::Order>& futures, int& status);

  // The day's orders or fills of several accounts, a heading and a table per account and book that has any, in
  // the tables' own form; "查無資料" without any (the signed order and match web pages, SimWebReports.h).
  enum class Part { Orders, Fills };
  static std::string AccountSections(const std::vector<std::string>& accounts, Part part,
                                     const std::vector<CSimStockBook::Order>& stocks,
                                     const std::vector<CSimFutureBook::Order>& futures);
  // A whole HTML page (UTF-8) whose heading is its title.
  static std::string Page(const std::string& title, const std::string& body);
};
