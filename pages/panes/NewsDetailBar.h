#pragma once
// The news detail bar of a main frame as the panes see it: a floating window that shows one headline's story.
// The frame makes its bar through a factory the application hands it at start-up, so that the panes reach the
// bar without linking the window that implements it.

#include <functional>
#include <memory>
#include <string>

#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/WinTypes.h"

class CWnd;

class INewsDetailBar {
 public:
  virtual ~INewsDetailBar() = default;
  // Shows the story of a headline of the news store with the links of the symbols it concerns (markup, its
  // texts escaped; empty for none); nothing for a null record. FALSE when nothing was shown.
  virtual BOOL ShowNewsItem(const HQNewsHeadline* record, const std::string& symbolLinks) = 0;
  // Shows a headline of a symbol's query (its story is the query's); nothing for a null record.
  virtual BOOL ShowStockNewsItem(const HQStockNewsHeadline* record) = 0;
  // The window of the bar (null before it was made).
  virtual CWnd* GetBarWnd() = 0;
};

// Makes a frame's bar as a child of the frame window; null when it cannot be made.
using NewsDetailBarFactory = std::function<std::unique_ptr<INewsDetailBar>(CWnd* frame)>;
