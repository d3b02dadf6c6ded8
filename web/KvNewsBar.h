#pragma once
// CKvNewsBar: a main frame's floating news detail bar. It fetches a headline's story through the news store and
// shows headline, time, provider, story and the codes it concerns (or the caller's links of its symbols) as a
// page of its HTML control. Every text from the news service goes into the page as text: the story's
// paragraphs are kept, its markup is not, so no script of a story ever runs.

#include <memory>
#include <string>

#include "pages/panes/NewsDetailBar.h"
#include "web/FloatingHtmlBar.h"

class CKvNewsBar : public CFloatingHtmlBar, public INewsDetailBar {
 public:
  CKvNewsBar();
  ~CKvNewsBar() override;

  // The bar, hidden, as a floating window of the frame.
  BOOL Create(CWnd* frame);

  BOOL ShowNewsItem(const HQNewsHeadline* record, const std::string& symbolLinks) override;
  BOOL ShowStockNewsItem(const HQStockNewsHeadline* record) override;
  CWnd* GetBarWnd() override { return this; }
  // The page last shown (empty before the first story).
  const std::string& GetShownPage() const { return m_page; }

  struct Story {
    std::string headline;
    std::string when;      // date and time as the reader reads them
    std::string provider;  // the provider's name
    std::string text;      // the story as the service gave it
    std::string links;     // the symbols and categories it concerns, comma-separated
    // The links of the symbols it concerns, as the caller built them (markup, texts escaped); shown in place
    // of the codes when there are any.
    std::string symbolLinks;
  };
  // The page of a story: every text escaped, the story's markup turned into paragraphs of text; colours as
  // CSS from the colour set's Windows values (red in the low byte).
  static std::string BuildPage(const Story& story, COLORREF background, COLORREF text, COLORREF link);
  // A story's text without its markup: paragraph and line tags end a line, the other tags go, the common
  // entities are read.
  static std::string StoryText(const std::string& story);

 private:
  BOOL Show(const Story& story);

  std::string m_page;
};
