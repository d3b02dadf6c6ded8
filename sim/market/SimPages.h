#pragma once
// The broker's web pages as the simulated login's HTML server serves them: the page map that turns old server
// links into current addresses, a live quote page, a symbol's base page, its industry and warrant lists and its
// company profile, all drawn from the simulated universe. The pages read live quotes only through the
// terminal's script bridge (window.external), so they show prices only inside the terminal.

#include <map>
#include <string>

#include "sim/market/SimUniverse.h"

// The server's paths.
inline constexpr const char* kSimPageMapPath = "/z/xz/pagemapjsonzr.xwnhtm";
inline constexpr const char* kSimQuotePagePath = "/VESKAWeb/quote.htm";
inline constexpr const char* kSimBasePagePath = "/VESKAWeb/baseinfo.htm";
inline constexpr const char* kSimIndustryPagePath = "/VESKAWeb/industry.htm";
inline constexpr const char* kSimWarrantPagePath = "/VESKAWeb/warrant.htm";
inline constexpr const char* kSimProfilePagePath = "/VESKAWeb/profile.htm";
inline constexpr const char* kSimTemplatePagePath = "/VESKAWeb/template.htm";
// A tick pane's web-page window: p names the page (11 the symbol's basic information; the others in
// SimTickSubPages.h), s the symbol.
inline constexpr const char* kSimTickSubPagePath = "/VESKAWeb/ticksub.htm";
// A symbol's period page: s the symbol, from and to the first and last dates (yyyy-mm-dd).
inline constexpr const char* kSimPeriodPagePath = "/VESKAWeb/period.htm";
// The broker's notice shown after the login: v names its version (the login's notice cookie).
inline constexpr const char* kSimNoticePagePath = "/VESKAWeb/notice.htm";
// An old server page: its links carry the query values a, b and c, which the page map translates.
inline constexpr const char* kSimOldPagePath = "/Web/default.aspx";

class CSimPages {
 public:
  using Params = std::multimap<std::string, std::string>;

  // The page of a path with its query parameters (decoded); false for a path the server does not serve.
  bool Answer(const std::string& path, const Params& params, std::string* body, std::string* contentType) const;

  // The symbols the live quote page lists when its address names none.
  static constexpr int kQuotePageDefaultSymbols = 12;
  // At most this many symbols on one list page.
  static constexpr int kListPageMaxSymbols = 60;

 private:
  std::string PageMap() const;
  std::string QuotePage(const std::string& title, const std::vector<const SimSymbol*>& symbols) const;
  std::string BasePage(const std::string& area, const std::string& symbol, const std::string& mode) const;
  std::string ProfilePage(const std::string& symbol) const;
  std::string TemplatePage(const std::string& text) const;
  std::string PeriodPage(const SimSymbol& symbol, const std::string& from, const std::string& to) const;
  // A tick pane's page of the symbol: its title over its table.
  std::string TickSubPage(const SimSymbol& symbol, const std::string& title, const std::string& table) const;
  std::string OldPage(const Params& params) const;
  std::string NoticePage(const std::string& version) const;
  std::vector<const SimSymbol*> DefaultQuoteSymbols() const;
  std::vector<const SimSymbol*> SymbolsOf(const std::string& ids) const;
  std::vector<const SimSymbol*> IndustryOf(const SimSymbol& symbol) const;

  CSimUniverse m_universe;
};
