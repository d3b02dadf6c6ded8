#include "app/tests/installed/DemoPageFiles.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <pugixml.hpp>

namespace fs = std::filesystem;

namespace {

// How a page's address names what it shows: a page file of the installation, a module of the program, or a web
// page (any other scheme).
constexpr const char* kPageFileScheme = "page://[VESKA.INSTALLFOLDER]/";
constexpr const char* kModuleScheme = "module://";

// The modes whose content does not follow the market while a person watches a page for a few seconds: the news
// lists (a headline comes minutes after the last), the user's own web pane (a file of the installation), the
// fills and quick report panes (the day's orders, fills and holdings change only when the user trades, and the
// walk places no order), and the performance pane (months of daily, weekly or monthly closes as percentages, with
// only prices in its legend: a quiet minute of the market, whose prices can hold for longer, leaves it as it was;
// its following the market is proven end to end over twenty market minutes).
constexpr int kStaticModes[] = {11, 13, 14, 15, 16};
constexpr int kTickMode = 1;
// The K-line pane's main chart that shows no live figure in a minute: the two-symbol chart (main type 4), the two
// symbols' closes over months with names only in its title, moved by a trade only where a close crosses a pixel.
constexpr int kKChartMode = 10;
constexpr int kTwoSymbolChartType = 4;
// The tick pane's kinds that show no live figures: a company's basic information and profile (web pages of the
// broker's site), a past trading day's intraday chart and the pre-market simulation board (its matches end when
// the session opens; the demo's market trades in the session).
constexpr int kStaticTickKinds[] = {22, 27, 43, 47};
// The modules a page number opens that show no live figures: the quote table's link page (a list of links, one
// per stock with warrants) and the trade view sets (the day's orders, which the walk does not change).
constexpr int kStaticModules[] = {4, 23};
// The modes the program builds no pane for (the README says so): their tab shows its name only. Every mode a demo
// page shows has its pane now.
constexpr std::array<int, 0> kUnbuiltModes{};

template <typename List>
bool Holds(const List& list, int value) {
  for (int item : list)
    if (item == value) return true;
  return false;
}

bool ShowsLiveData(int mode, int kind) {
  if (Holds(kStaticModes, mode)) return false;
  return mode != kTickMode || !Holds(kStaticTickKinds, kind);
}

CRect ParseRect(const char* text) {
  int left = 0, top = 0, right = 0, bottom = 0;
  if (std::sscanf(text, "%d,%d,%d,%d", &left, &top, &right, &bottom) != 4) return CRect();
  return CRect(left, top, right, bottom);
}

DemoPaneTab ReadPaneTab(const pugi::xml_node modes) {
  const pugi::xml_node param = modes.child("Param");
  DemoPaneTab tab;
  tab.mode = param.attribute("Mode").as_int();
  if (tab.mode == kTickMode) {
    const pugi::xml_node mode = modes.find_child_by_attribute("Mode", "Index", param.attribute("Mode").as_string());
    tab.kind = mode.attribute("Subchart").as_int();
    std::istringstream kinds(mode.attribute("RotatePaneID").as_string());
    for (std::string kind; std::getline(kinds, kind, ',');)
      if (!kind.empty()) tab.kindTabs.push_back(std::atoi(kind.c_str()));
  }
  bool twoSymbolChart = false;
  if (tab.mode == kKChartMode) {
    const pugi::xml_node mode = modes.find_child_by_attribute("Mode", "Index", param.attribute("Mode").as_string());
    const std::string main = "Main" + std::string(mode.attribute("Freq").as_string());
    twoSymbolChart = mode.child(main.c_str()).attribute("Type").as_int() == kTwoSymbolChartType;
  }
  tab.built = !Holds(kUnbuiltModes, tab.mode);
  tab.live = tab.built && !twoSymbolChart && ShowsLiveData(tab.mode, tab.kind);
  return tab;
}

// The panes of one page of a page file, each with its tabs and the mode its active tab shows.
std::vector<DemoPaneFile> ReadPagePanes(const pugi::xml_node page) {
  std::vector<DemoPaneFile> panes;
  for (const pugi::xml_node pane : page.children("Pane")) {
    const std::string active = pane.attribute("Active").as_string("0");
    DemoPaneFile entry;
    for (const pugi::xml_node modes : pane.children("Modes")) {
      if (active == modes.attribute("Index").as_string()) {
        entry.activeTab = entry.tabs.size();
        entry.share = ParseRect(modes.child("Param").attribute("Rect").as_string());
      }
      entry.tabs.push_back(ReadPaneTab(modes));
    }
    if (entry.activeTab < entry.tabs.size()) {
      const DemoPaneTab& shown = entry.tabs[entry.activeTab];
      entry.mode = shown.mode;
      entry.kind = shown.kind;
      entry.live = shown.live;
    }
    panes.push_back(entry);
  }
  return panes;
}

// The pages of a page file in their tabs' order, and the one it opens on.
void ReadPageFile(const fs::path& file, DemoPageFile& page) {
  pugi::xml_document doc;
  // The file declares Big5; its names are not read here, and the numbers are the same in any encoding.
  if (!doc.load_file(file.c_str(), pugi::parse_default, pugi::encoding_latin1)) return;
  const pugi::xml_node root = doc.child("Page");
  const std::string active = root.attribute("Active").as_string("0");
  for (const pugi::xml_node set : root.children("Pages")) {
    if (active == set.attribute("Index").as_string()) page.activePage = page.pageSet.size();
    page.pageSet.push_back(ReadPagePanes(set));
  }
  if (page.activePage < page.pageSet.size()) page.panes = page.pageSet[page.activePage];
}

// A module or a web page: one pane of one tab over the whole page area, without a caption band.
DemoPaneFile WholePagePane(bool live) {
  DemoPaneFile pane;
  pane.share = CRect(0, 0, kPageShareWhole, kPageShareWhole);
  pane.live = live;
  pane.captioned = false;
  DemoPaneTab tab;
  tab.live = live;
  pane.tabs.push_back(tab);
  return pane;
}

}  // namespace

std::vector<DemoPageFile> ReadDemoPages(const fs::path& installation) {
  std::vector<DemoPageFile> pages;
  pugi::xml_document doc;
  if (!doc.load_file((installation / "User" / "Data" / "PageNo.xml").c_str())) return pages;
  for (const pugi::xml_node node : doc.child("Configuration").children("Page")) {
    DemoPageFile page;
    page.number = node.attribute("ID").as_string();
    page.url = node.attribute("URL").as_string();
    if (page.url.rfind(kPageFileScheme, 0) == 0) {
      ReadPageFile(installation / page.url.substr(std::string(kPageFileScheme).size()), page);
    } else if (page.url.rfind(kModuleScheme, 0) == 0) {
      const int module = std::atoi(page.url.c_str() + std::string(kModuleScheme).size());
      page.panes.push_back(WholePagePane(!Holds(kStaticModules, module)));
      page.pageSet.push_back(page.panes);
    } else {
      page.panes.push_back(WholePagePane(true));
      page.pageSet.push_back(page.panes);
    }
    pages.push_back(page);
  }
  return pages;
}

std::vector<std::string> PageNumbersNamed(const std::string& text, int first, int last) {
  static const std::regex number("(^|[^0-9.])([0-9]{3})(?![0-9])");
  std::set<int> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    const int value = std::stoi((*it)[2].str());
    if (value >= first && value <= last) found.insert(value);
  }
  std::vector<std::string> numbers;
  for (int value : found) numbers.push_back(std::to_string(value));
  return numbers;
}
