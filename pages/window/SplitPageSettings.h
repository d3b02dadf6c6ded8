#pragma once
// The settings of a split page (a page whose tick panes step through one watch list, N symbols at a time):
// the record kept as XML text in the page's SplitData, and the rules the split page view follows with it:
// which layout a count uses, which list position each frame shows, the twin frame of the second row, paging
// and the cycle of sub charts. Logic only; the view wires it to its frames.

#include <array>
#include <string>
#include <vector>

#include "pages/modules/ModuleConstants.h"
#include "platform/core/WinTypes.h"

class CLayout;
class CModeData;
class CPageData;
class CQuickReportModeData;

// The sub charts a split page offers, in the order of its combo boxes and of the Space/Backspace cycle; the
// tick pane's command of a sub chart is 7515 + its id, its name string 39050 + its id.
constexpr std::array<int, 9> kSplitSubCharts = {1, 2, 3, 30, 37, 4, 5, 21, 31};
constexpr UINT kSplitSubChartCommandBase = 7515;
constexpr UINT kSplitSubChartNameBase = 39050;
// The text a frame past the end of the list shows (without a title).
inline constexpr const char* kSplitBlankSymbol = "Blank";
// Extra holding this text selects the special split page.
inline constexpr const char* kSplitSpecialMark = "ZEPSPPage";
// The special page's frames of their own: a tick pane with a fixed sub chart, and the quick report.
constexpr int kSplitSpecialChartFrame = 3;
constexpr int kSplitSpecialChartSubchart = 39;
constexpr int kSplitSpecialReportFrame = 4;
constexpr int kSplitSpecialReportLayout = 8;
// The split page's content name, kSplitPageContent, is the modules' one (ModuleConstants.h).

struct SplitPageSettings {
  int SymbolCount = 3;
  int SubChart1 = 3;
  int SubChart2 = 1;
  int FontSize = 0;
  std::string TextFontFace;
  std::string DigitFontFace;
  std::string WatchListID;
  int BaseSymbolIndex = 0;
  std::string Extra;

  // What an empty SplitData gives: the system's font size and faces and the default watch list.
  struct Defaults {
    int fontSize = 0;
    std::string textFace;
    std::string digitFace;
    std::string watchListId;
  };

  // Empty text: the defaults. Otherwise the <data/> element's attributes (Extra optional; a FontSize of 0 and
  // empty faces take the defaults). FALSE, the record unchanged, for a text that does not parse.
  BOOL LoadText(const std::string& text, const Defaults& defaults);
  // The <data/> element with the attributes in their stored order.
  std::string ToText() const;

  BOOL IsSpecial() const;
  // "4.kvs" for 2 and 4, "6_1.kvs" for 3 and 6, "9.kvs" for 9; null for any other count.
  const char* LayoutName() const;
  // How far a page moves: the count, or two less on the special page.
  int PageStep() const;
  // Paging over a list of n symbols: forward wraps to 0 at the end, backward from the start goes to the start
  // of the last page. Nothing for an empty list or a zero step.
  void PageForward(int n);
  void PageBackward(int n);
  // The list position (before BaseSymbolIndex) frame i shows; -1 for the special page's frames 3 and 4, which
  // follow no list.
  int ListPosition(int frame) const;
  // The symbol frame i shows of the list (a position past its end gives "Blank"), and whether its title is on.
  std::string FrameSymbol(int frame, const std::vector<std::string>& list, BOOL* showTitle) const;
  // The frame that shows the same symbol in the other row; -1 when the layout has one row.
  int TwinFrame(int frame, int frameCount) const;
  // The pane mode of frame i: the tick mode, the quick report in the special page's frame 4.
  int FrameMode(int frame) const;
  // Sets up the tick settings of frame i as a split page builds it: Init 1, Layout 1, the watch list, the
  // page's font, no tabs, the title on in the first row, the row's sub chart (on the special page 39 in frame
  // 3, else 1). FALSE, nothing changed, for settings that are not a tick pane's.
  BOOL FillTickSettings(CModeData& data, int frame) const;
  // The quick report of the special page's frame 4: Init 1, SyncTradeBar 1, Layout 8, deal type 0.
  static void FillSpecialReportSettings(CQuickReportModeData& data);
  // Replaces the page's frames by the layout's: one pane per frame in its mode, with the settings of the frame
  // (FillTickSettings, the special page's quick report) made from the mode-data class table. The active frame
  // stays when it is still a frame, else the first. With the list (the first build of a page), each tick frame
  // also gets its symbol, forced ("Blank" with the title off past the list). FALSE, the page without frames,
  // for a layout without frames.
  BOOL BuildFrames(CPageData& page, const CLayout& layout, const std::vector<std::string>* list) const;
  // The sub chart after (step 1) or before (step -1) id in the cycle; 0 for an id not in the cycle.
  static int StepSubChart(int id, int step);
};
