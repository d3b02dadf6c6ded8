/*
 * Loads the built-in colour schemes from XML into one store shared by the program and gives each
 * window its own copy of a scheme. LoadFromResource reads the file and hands its text to
 * LoadFromXmlText, which fills the mutex-guarded store; LoadScheme then copies one scheme out and
 * adds the user's tables and the category map. A window therefore shows a newly loaded resource
 * only after its next LoadScheme, and its own colours are read without the lock.
 */
#include "config/ColorSet.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include <pugixml.hpp>

#include "config/ColorRules.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"

namespace {

// The code below touches these fields only while it holds the mutex. Until an XML text is loaded
// every colour is 0, which is black.
struct SchemeStore {
  std::mutex mutex;
  COLORREF colors[kColorSchemeCount][kColorCount] = {};
  std::string styleTexts[kColorSchemeCount];
  std::string viewTexts[kColorSchemeCount];
  std::string resourceFolder;
  std::string lastXml;  // the resource text, for the palettes
};

SchemeStore& Store() {
  static SchemeStore store;
  return store;
}

// The values of a colour text ("count,v1,v2,..."): the count says how many follow.
int SchemeSlot(int scheme) { return scheme == 0 ? 0 : scheme == 1 ? 1 : 2; }

}  // namespace

CColorSet::CColorSet() { std::fill(std::begin(m_colors), std::end(m_colors), 0u); }

// Goes through the assignment operator, so a new member has to be added to the copying in one
// place only.
CColorSet::CColorSet(const CColorSet& other) : CColorSetUtil() { *this = other; }

CColorSet& CColorSet::operator=(const CColorSet& other) {
  if (this == &other) return *this;
  std::copy(std::begin(other.m_colors), std::end(other.m_colors), std::begin(m_colors));
  m_styleText = other.m_styleText;
  m_viewText = other.m_viewText;
  m_style = other.m_style;
  m_forced = other.m_forced;
  m_fieldRules = other.m_fieldRules;
  m_symbolColors = other.m_symbolColors;
  m_pageForced = other.m_pageForced;
  // A copy finds its categories again when it loads a scheme.
  m_categories.clear();
  return *this;
}

void CColorSet::SetResourceFolder(const std::string& folder) {
  std::lock_guard lock(Store().mutex);
  Store().resourceFolder = folder;
}

std::string CColorSet::GetResourceFolder() {
  {
    // The inner block ends the lock before CConfig takes its own mutex, so the two are not held
    // together here.
    std::lock_guard lock(Store().mutex);
    if (!Store().resourceFolder.empty()) return Store().resourceFolder;
  }
  return ResolveWinPath(CConfig::GetBaseFolder(), "res\\colors");
}

BOOL CColorSet::LoadFromResource(int id) {
  std::string text;
  const std::string path = ResolveWinPath(GetResourceFolder(), StrFormat("%d.xml", id));
  if (!ReadFileContent(path, &text)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CColorSet::LoadFromResource cannot read %s", path.c_str());
    return FALSE;
  }
  return LoadFromXmlText(text);
}

BOOL CColorSet::LoadFromXmlText(const std::string& xml) {
  pugi::xml_document doc;
  // The parse comes before the lock, so other threads do not wait for it and a broken text is
  // turned away before anything is written.
  if (!doc.load_string(xml.c_str())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CColorSet: the colour resource does not parse");
    return FALSE;
  }
  std::lock_guard lock(Store().mutex);
  Store().lastXml = xml;
  // The text is laid over the store: a colour it does not name keeps its earlier value, and of two
  // entries with the same style and ID the later one stays.
  for (pugi::xpath_node set : doc.select_nodes("/Result/Colorset")) {
    pugi::xml_attribute styleAttr = set.node().attribute("style");
    if (!styleAttr || styleAttr.as_int() < 0 || styleAttr.as_int() >= kColorSchemeCount) continue;
    const int style = styleAttr.as_int();
    for (pugi::xml_node color : set.node().children("color")) {
      pugi::xml_attribute idAttr = color.attribute("ID");
      if (!idAttr || idAttr.as_int() < 0 || idAttr.as_int() >= kColorCount) continue;
      const int id = idAttr.as_int();
      if (id == CLR_STYLE_TEXT || id == CLR_VIEW_TEXT) {
        // The text may stand in a child element or, when that is absent or empty, in an attribute
        // of the same name.
        std::string value = color.child_value("BlockData");
        if (value.empty()) value = color.attribute("BlockData").value();
        (id == CLR_STYLE_TEXT ? Store().styleTexts : Store().viewTexts)[style] = value;
        continue;
      }
      pugi::xml_attribute r = color.attribute("R"), g = color.attribute("G"), b = color.attribute("B");
      // An entry lacking one of the three channels is passed over; it is not read with 0 in the
      // missing place.
      if (r && g && b) Store().colors[style][id] = RGB(r.as_int(), g.as_int(), b.as_int());
    }
  }
  return TRUE;
}

// Scheme -1 means the colours this window has loaded and needs no lock. A bad index or any other
// unknown scheme gives 0.
COLORREF CColorSet::GetSchemeColor(int index, int scheme) const {
  if (index < 0 || index >= kColorCount) return 0;
  if (scheme == -1) return m_colors[index];
  if (scheme < 0 || scheme >= kColorSchemeCount) return 0;
  std::lock_guard lock(Store().mutex);
  return Store().colors[scheme][index];
}

COLORREF CColorSet::GetLineColor(int n) const {
  // A number out of range takes the last line, 24. The second base is added to n itself, not to n
  // - 10, so n = 9 reads CLR_LINE_FIRST + 9 and n = 10 reads CLR_LINE_SECOND_BASE + 10.
  if (n < 0 || n > 24) n = 24;
  return n <= 9 ? m_colors[CLR_LINE_FIRST + n] : m_colors[CLR_LINE_SECOND_BASE + n];
}

int CColorSet::GetActiveStyle() const {
  // A forced page ignores m_style and knows two results: forced scheme 0 gives 0, any other, such
  // as 3, gives 2.
  if (m_pageForced) return m_forced == 0 ? 0 : 2;
  return m_style;
}

// The cursors follow m_style and not GetActiveStyle, so forcing a page does not change them. Style
// 4, like every style but 0 and 1, uses table entry 2.
int CColorSet::GetCursorID() const { return IDC_SCHEME_CURSOR[SchemeSlot(m_style)]; }
int CColorSet::GetCursorBaseID() const { return IDC_SCHEME_CURSOR_BASE[SchemeSlot(m_style)]; }
int CColorSet::GetPageCursorID() const { return IDC_SCHEME_PAGE_CURSOR[SchemeSlot(m_style)]; }

// Leaves m_style alone; SetStyle records that separately. g_pSysParam must be set before the call,
// since the user tables are read through it.
BOOL CColorSet::LoadScheme(int n) {
  if (n < 0 || n >= kColorSchemeCount) n = 0;
  {
    std::lock_guard lock(Store().mutex);
    std::copy(std::begin(Store().colors[n]), std::end(Store().colors[n]), std::begin(m_colors));
    m_styleText = Store().styleTexts[n];
    m_viewText = Store().viewTexts[n];
  }
  LoadFieldColors();
  LoadSymbolColors();
  m_categories.clear();
  const CInfoArray list = CStockKey().GetInfoArray(kInfoSymbolCategories);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].empty()) throw std::invalid_argument("symbol category entry without texts");
    // Maps the entry's first text to its place in the list; for a repeated text the later place
    // wins.
    m_categories[list[i][0]] = static_cast<int>(i);
  }
  return TRUE;
}

void CColorSet::LoadFieldColors() { m_fieldRules = ParseColorList(g_pSysParam->GetFieldColorText()); }

void CColorSet::LoadSymbolColors() { m_symbolColors = ParseColorList(g_pSysParam->GetSymbolColorText()); }

BOOL CColorSet::FindSymbolCategory(int code, int* position) const {
  // Codes are compared as decimal text, so 7 finds the key "7" but not "07".
  auto it = m_categories.find(StrFormat("%d", code));
  if (position != nullptr) *position = it == m_categories.end() ? -1 : it->second;
  return it != m_categories.end();
}

void CColorSet::GetSelectSymbolColors(COLORREF* colors, int count, int list) const {
  if (colors == nullptr || count <= 0) return;
  // Cleared first, so that after an early return the places not filled hold 0.
  std::fill(colors, colors + count, 0u);
  std::string xml;
  {
    std::lock_guard lock(Store().mutex);
    xml = Store().lastXml;
  }
  // With nothing loaded yet the file is read for this call alone, and the shared store stays
  // empty.
  if (xml.empty()) {
    std::string path = ResolveWinPath(GetResourceFolder(), StrFormat("%d.xml", IDR_COLORSET));
    if (!ReadFileContent(path, &xml)) return;
  }
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) return;
  pugi::xml_node palettes = doc.select_node("/Result/SelectSymbolColor").node();
  if (!palettes) return;
  pugi::xml_node group;
  int position = 0;
  for (pugi::xml_node child : palettes.children())
    if (position++ == list) group = child;
  if (!group) return;
  std::string text;
  int j = 0;
  for (pugi::xml_node child : group.children()) {
    // A colour counts only when its List number equals its place among the group's children, so
    // the third child must carry List 2.
    if (std::strcmp(child.name(), "Color") == 0 && child.attribute("List").as_int(-1) == j && child.attribute("RGB"))
      text += std::string(child.attribute("RGB").value()) + ",";
    ++j;
  }
  // Each colour is "(r,g,b)" followed by the separating comma.
  size_t p = 0;
  // For "(255,0,16)," the commas lie at 4, 6 and 10: r is the text from 1 to 3, g the one at 5,
  // and b the two characters from 7, which leaves out the bracket. The test on c3 keeps that last
  // length from going below zero.
  for (int i = 0; i < count; ++i) {
    const size_t c1 = text.find(',', p);
    if (c1 == std::string::npos) break;
    const size_t c2 = text.find(',', c1 + 1);
    if (c2 == std::string::npos) break;
    const size_t c3 = text.find(',', c2 + 1);
    if (c3 == std::string::npos || c3 < c2 + 2) break;
    const int r = std::atoi(text.substr(p + 1, c1 - p - 1).c_str());
    const int g = std::atoi(text.substr(c1 + 1, c2 - c1 - 1).c_str());
    const int b = std::atoi(text.substr(c2 + 1, c3 - c2 - 2).c_str());
    colors[i] = RGB(r, g, b);
    p = c3 + 1;
  }
}

COLORREF CColorSet::GetDefaultSymbolColor(const std::string& symbol) const {
  return GetDefaultSymbolColorForScheme(this, symbol, -1);
}

std::vector<COLORREF> ParseColorList(const std::string& text) {
  std::vector<COLORREF> values;
  const char* p = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long long count = std::strtoll(p, &end, 10);
  if (end == p || count <= 0) return values;
  p = end;
  // The loop ends at the count or at the end of the numbers, whichever comes first: "3,255,65280"
  // gives two values and "1,5,9" gives only 5.
  for (long long i = 0; i < count && *p == ','; ++i) {
    ++p;
    const long long value = std::strtoll(p, &end, 10);
    if (end == p) break;
    values.push_back(static_cast<COLORREF>(value));
    p = end;
  }
  return values;
}
