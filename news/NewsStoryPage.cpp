/*
 * Builds the HTML page for one news item. BuildItemPage drives the work: it takes the headline
 * record, turns the item's symbols into links, fetches the story text and hands all three to
 * BuildPage. The style block is made separately by BuildStyleBlock and passed in as a string, so
 * one block can serve many pages. No method keeps state between calls; an item or story that
 * cannot be had still gives a valid page, with the style alone.
 */
#include "news/NewsStoryPage.h"

#include <memory>
#include <vector>

#include "config/ColorSet.h"
#include "data/NewsArray.h"
#include "data/NewsSymbolLinks.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/core/XmlEscape.h"
#include "util/TextSplit.h"

namespace {

constexpr const char* kParagraph = "<P>";
constexpr const char* kSymbolLink = "href=ZREvent";

// A face name goes into the style block as one quoted CSS string: nothing in it can end the rule.
std::string CssFace(const std::string& face) {
  // Offending characters are dropped, not escaped, so a face named A;B{C} comes out as 'ABC'.
  std::string out = "'";
  for (const char c : face)
    if (c != '\'' && c != '\\' && c != ';' && c != '{' && c != '}' && c != '<' && c != '>') out += c;
  return out + "'";
}

}  // namespace

std::string CNewsStoryPage::CssColor(COLORREF color) {
  // Each channel is written as two lower-case hex digits, so RGB(0, 255, 255) gives #00ffff.
  return StrFormat("#%02x%02x%02x", static_cast<unsigned>(GetRValue(color)), static_cast<unsigned>(GetGValue(color)),
                   static_cast<unsigned>(GetBValue(color)));
}

std::string CNewsStoryPage::BuildStyleBlock(const CColorSet* colors, const std::string& face, int size) {
  // Without a colour set the page falls back to white text and cyan links on black.
  const COLORREF background = colors != nullptr ? colors->GetColor(kStoryColorBackground) : RGB(0, 0, 0);
  const COLORREF text = colors != nullptr ? colors->GetColor(kStoryColorText) : RGB(255, 255, 255);
  const COLORREF link = colors != nullptr ? colors->GetColor(kStoryColorLink) : RGB(0, 255, 255);
  const std::string family = CssFace(face.empty() ? std::string(kDefaultFace) : face);
  // A size of zero or less counts as not set and becomes kDefaultSize.
  const int pixels = size > 0 ? size : kDefaultSize;
  std::string block = "<STYLE type=\"text/css\"><!--\n";
  for (const char* element : {"BODY", "TABLE"})
    block += StrFormat("%s{BACKGROUND:%s;COLOR:%s;FONT-FAMILY:%s;FONT-SIZE:%dpx;FONT-WEIGHT:normal;LINE-HEIGHT: 140%%;}\n",
                       element, CssColor(background).c_str(), CssColor(text).c_str(), family.c_str(), pixels);
  block += StrFormat("A:link{COLOR: %s;TEXT-DECORATION: none;}\n", CssColor(link).c_str());
  block += StrFormat("A:visited{COLOR: %s;TEXT-DECORATION: none;}\n", CssColor(link).c_str());
  block += StrFormat("A:hover{COLOR: %s;TEXT-DECORATION: underline;}\n", CssColor(link).c_str());
  block += StrFormat("A:active{COLOR: %s;TEXT-DECORATION: none;}\n", CssColor(link).c_str());
  return block + "--></STYLE>\n";
}

std::string CNewsStoryPage::BuildSymbolLinks(const std::string& symbols) {
  const std::string lead = EscapeXmlText(LoadString(IDS_NEWS_RELATED_SYMBOLS));
  std::vector<std::string> codes;
  SplitString(symbols, codes, ',', TRUE);
  std::string links;
  for (const std::string& code : codes) {
    // The table's own link of the symbol (its name and code, escaped), pointed at the symbol's address, which
    // the story view's page control hands the view instead of loading it.
    std::string link = BuildNewsSymbolLinks(code);
    // Each link comes with the lead text in front. It is cut off here and put back once at the
    // end, so two known symbols give one lead followed by two links. An answer without the lead
    // holds no link to use and is skipped.
    if (link.compare(0, lead.size(), lead) != 0) continue;
    link.erase(0, lead.size());
    const size_t at = link.find(kSymbolLink);
    if (at == std::string::npos) continue;
    link.replace(at, std::string(kSymbolLink).size(), "href=\"" + CKVHtmlCtrl::SymbolLinkAddress(code) + "\"");
    links += link;
  }
  return links.empty() ? links : lead + links;
}

std::string CNewsStoryPage::BuildPage(const std::string& style, const std::string& links, const std::string* story) {
  // A story that did not arrive gives a page without a body, and the links are dropped with it.
  if (story == nullptr) return "<html><head>" + style + "</head></html>";
  std::string text = TrimWhitespace(*story);
  if (text.empty() || text == kEmptyStory) text = EscapeXmlText(LoadString(IDS_NEWS_STORY_EMPTY));
  // A story that does not open with its own paragraph gets one after the links.
  const bool wrapped = !links.empty() && text.find(kParagraph) != 0;
  // With links L, the story abc becomes L <P>abc</P>, while <P>abc</P> is joined to L as it is.
  // The test is case-sensitive and looks only at the start of the trimmed text.
  const std::string body = wrapped ? links + " <P>" + text + "</P>" : links + " " + text;
  // A story with its own layout keeps it: no style block of the program's.
  const std::string head = text.find(kPreformattedMark) != std::string::npos ? std::string() : style;
  return "<html><head>" + head + "</head><body>" + body + "</body></html>";
}

std::string CNewsStoryPage::BuildItemPage(const CNewsArray* array, int index, const std::string& style,
                                          HQNewsHeadline* shown) {
  if (array == nullptr) {
    if (shown != nullptr) *shown = HQNewsHeadline{};
    return BuildPage(style, std::string(), nullptr);
  }
  const CNewsItem* item = index >= 0 && index < array->GetCount() ? array->GetItemPtr(index) : nullptr;
  if (item == nullptr) return BuildPage(style, std::string(), nullptr);
  // The record is handed out before the text is fetched, so the caller has the headline even when
  // the story fails to arrive.
  if (shown != nullptr) *shown = item->Record;
  const std::string links = BuildSymbolLinks(item->Symbols);
  char* text = nullptr;
  int length = 0;
  const BOOL got = array->GetDetail(index, &text, &length);
  // The array hands over a new[] buffer. Taking ownership before the result is tested frees it on
  // the failure path too.
  std::unique_ptr<char[]> owned(text);
  if (!got || text == nullptr) return BuildPage(style, links, nullptr);
  // The text is taken by its length, not up to a terminator; a negative length counts as an empty
  // story.
  const std::string story(text, static_cast<size_t>(length > 0 ? length : 0));
  return BuildPage(style, links, &story);
}
