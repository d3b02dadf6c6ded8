#pragma once
// The page the news pane's story view shows: a style block of the view's colours and the pane's text font, the
// line of links to the symbols the story concerns, and the story text as the data service delivers it, wrapped
// so that a story that brings its own layout keeps it.

#include <string>

#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/WinTypes.h"

class CColorSet;
class CNewsArray;

// Colours of the story view: the page's ground, text and links.
constexpr int kStoryColorBackground = 206;
constexpr int kStoryColorText = 21;
constexpr int kStoryColorLink = 23;
// The text a story without content shows.
constexpr UINT IDS_NEWS_STORY_EMPTY = 43697;

class CNewsStoryPage {
 public:
  static constexpr const char* kDefaultFace = "新細明體";
  static constexpr int kDefaultSize = 12;
  // The data service's empty story, and the mark of a story that brings its own layout.
  static constexpr const char* kEmptyStory = "<P>&nbsp;</P>";
  static constexpr const char* kPreformattedMark = "<DIV id=z-sjn>";
  static constexpr const char* kBlankPage = "<html><body></body></html>";

  // The style block: body and tables in the face and size (pixels), the links in the link colour.
  static std::string BuildStyleBlock(const CColorSet* colors, const std::string& face, int size);
  // A colour as CSS writes it (#rrggbb: red first, where a COLORREF keeps red in its low byte).
  static std::string CssColor(COLORREF color);
  // The links of a headline's symbols ("code.exchange", comma-separated) that the symbol table knows, with the
  // lead text in front; empty when none. Each link names the symbol's address, which the story view's page
  // control hands the view instead of loading: following one never leaves the story.
  static std::string BuildSymbolLinks(const std::string& symbols);
  // The page of a story: story null for one that did not arrive (the style alone); an empty one shows 43697.
  static std::string BuildPage(const std::string& style, const std::string& links, const std::string* story);
  // The page of item index of the array, its record into shown (zeroed without an array; unchanged for an
  // index outside it).
  static std::string BuildItemPage(const CNewsArray* array, int index, const std::string& style, HQNewsHeadline* shown);
};
