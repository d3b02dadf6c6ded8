#pragma once
// The demo's pages as the installation defines them: the page numbers the user's PageNo.xml maps, and for a page
// file the panes it lays out (in thousandths of the page area, as the file stores them) with the mode each shows
// first. The page walk judges the screen against these rather than against rectangles of its own.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"

// What one tab of a pane shows.
struct DemoPaneTab {
  int mode = 0;
  int kind = 0;      // a tick pane's kind (its Subchart), 0 for other modes
  bool live = true;  // its content follows the simulated market while a person watches
  bool built = true; // the program builds a pane for its mode (else the tab shows its name only)
  // A tick pane's kinds in the order of the tab strip under its variable place (its RotatePaneID), empty for
  // other modes.
  std::vector<int> kindTabs;
};

struct DemoPaneFile {
  CRect share;      // 0 to 1000 across and down the page area
  int mode = 0;     // the mode the pane shows when the page opens
  int kind = 0;     // a tick pane's kind (its Subchart), 0 for other modes
  bool live = true; // its content follows the simulated market while a person watches
  // A pane of a page file draws its caption band over its content; a module or a web page fills the page area
  // without one.
  bool captioned = true;
  // Every tab of the pane in the order its caption shows them, and the one shown when the page opens.
  std::vector<DemoPaneTab> tabs;
  size_t activeTab = 0;
};

struct DemoPageFile {
  std::string number;
  std::string url;                  // as PageNo.xml gives it
  std::vector<DemoPaneFile> panes;  // a module or web page fills the page area with one pane
  // A page file's page set in the order of its page tabs, each page's panes (`panes` is the one the file opens on,
  // at activePage); a module or web page is a set of one.
  std::vector<std::vector<DemoPaneFile>> pageSet;
  size_t activePage = 0;
};

// The share coordinates' whole: a page file's pane rectangles run from 0 to this.
constexpr int kPageShareWhole = 1000;

// The pages PageNo.xml of the installation maps, in its order, with their panes; a page file that cannot be read
// gives a page without panes.
std::vector<DemoPageFile> ReadDemoPages(const std::filesystem::path& installation);

// The page numbers from `first` to `last` that a text names (the README's "typing 516 opens ..."), ascending.
std::vector<std::string> PageNumbersNamed(const std::string& text, int first, int last);
