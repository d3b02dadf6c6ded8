/*
 * Turns a split page's settings into XML text and back, and works out from them which list symbol,
 * pane mode and sub chart a frame gets. LoadText and ToText are the two ends of the stored text,
 * while BuildFrames applies the per-frame rules to fill a page from a layout. All of it hangs on
 * SymbolCount, BaseSymbolIndex and Extra: on an ordinary page the frames below SymbolCount are the
 * first row, later frames repeat the same list positions, and BaseSymbolIndex shifts both rows
 * through the list.
 */
#include "pages/window/SplitPageSettings.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "controls/Layout.h"
#include "ext/symbols/ListID.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/model/SeamModeData.h"
#include "pages/model/SplitTickSettings.h"

namespace {

// Used for writing only: LoadText takes the root element whatever its name is.
constexpr const char* kSplitDataElement = "data";

}  // namespace

// Reads into a local record and copies it over at the end, so both early returns leave the current
// settings alone. In a non-empty text a missing number reads as 0, not as the member's initial
// value; only FontSize is then replaced by its default.
BOOL SplitPageSettings::LoadText(const std::string& text, const Defaults& defaults) {
  SplitPageSettings read;
  read.FontSize = defaults.fontSize;
  read.TextFontFace = defaults.textFace;
  read.DigitFontFace = defaults.digitFace;
  read.WatchListID = defaults.watchListId;
  if (!text.empty()) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return FALSE;
    const pugi::xml_node data = doc.document_element();
    if (!data) return FALSE;
    read.FontSize = data.attribute("FontSize").as_int();
    read.TextFontFace = data.attribute("TextFontFace").as_string();
    read.DigitFontFace = data.attribute("DigitFontFace").as_string();
    read.SymbolCount = data.attribute("SymbolCount").as_int();
    read.SubChart1 = data.attribute("SubChart1").as_int();
    read.SubChart2 = data.attribute("SubChart2").as_int();
    read.WatchListID = data.attribute("WatchListID").as_string();
    read.BaseSymbolIndex = data.attribute("BaseSymbolIndex").as_int();
    read.Extra = data.attribute("Extra").as_string();
    if (read.FontSize == 0) read.FontSize = defaults.fontSize;
    // The two faces are replaced as a pair: if either is empty, a stored value of the other is
    // dropped too.
    if (read.TextFontFace.empty() || read.DigitFontFace.empty()) {
      read.TextFontFace = defaults.textFace;
      read.DigitFontFace = defaults.digitFace;
    }
  }
  *this = read;
  return TRUE;
}

std::string SplitPageSettings::ToText() const {
  pugi::xml_document doc;
  pugi::xml_node data = doc.append_child(kSplitDataElement);
  data.append_attribute("FontSize").set_value(FontSize);
  data.append_attribute("TextFontFace").set_value(TextFontFace.c_str());
  data.append_attribute("DigitFontFace").set_value(DigitFontFace.c_str());
  data.append_attribute("SymbolCount").set_value(SymbolCount);
  data.append_attribute("SubChart1").set_value(SubChart1);
  data.append_attribute("SubChart2").set_value(SubChart2);
  data.append_attribute("WatchListID").set_value(WatchListID.c_str());
  data.append_attribute("BaseSymbolIndex").set_value(BaseSymbolIndex);
  data.append_attribute("Extra").set_value(Extra.c_str());
  std::ostringstream out;
  // Printing the element instead of the document leaves out the XML declaration, and format_raw
  // adds no indents or line breaks.
  doc.document_element().print(out, "", pugi::format_raw);
  return out.str();
}

BOOL SplitPageSettings::IsSpecial() const {
  return !Extra.empty() && Extra.find(kSplitSpecialMark) != std::string::npos ? TRUE : FALSE;
}

const char* SplitPageSettings::LayoutName() const {
  switch (SymbolCount) {
    case 2:
    case 4:
      return "4.kvs";
    case 3:
    case 6:
      return "6_1.kvs";
    case 9:
      return "9.kvs";
    default:
      return nullptr;
  }
}

// With nine frames the special page steps by 7, the number of list symbols ListPosition spreads
// over them.
int SplitPageSettings::PageStep() const { return IsSpecial() ? SymbolCount - 2 : SymbolCount; }

// With 7 symbols and a step of 3 the start runs 0, 3, 6 and then, as 9 is past the end, 0 again.
void SplitPageSettings::PageForward(int n) {
  const int s = PageStep();
  if (n <= 0 || s <= 0) return;
  BaseSymbolIndex += s;
  if (BaseSymbolIndex >= n) BaseSymbolIndex = 0;
}

// With a step of 3 going back from 0, 7 symbols give 3 * (2 - 0) = 6, and 6 symbols give 3 * (2 -
// 1) = 3, because the division alone would point just past the end. A list shorter than one step
// gives 0.
void SplitPageSettings::PageBackward(int n) {
  const int s = PageStep();
  if (n <= 0 || s <= 0) return;
  BaseSymbolIndex -= s;
  // Below the start: the start of the last page.
  if (BaseSymbolIndex < 0) BaseSymbolIndex = s * (n / s - (n % s == 0 ? 1 : 0));
}

int SplitPageSettings::ListPosition(int frame) const {
  if (IsSpecial()) {
    // Seven list symbols over the nine frames; frames 3 and 4 hold panes of their own.
    constexpr int kSpecialPositions[] = {0, 1, 2, -1, -1, 3, 6, 5, 4};
    return frame >= 0 && frame < 9 ? kSpecialPositions[frame] : -1;
  }
  // With a count of 3, frames 3 to 5 give positions 0 to 2 again, which puts the same symbols in
  // the second row.
  return frame < SymbolCount ? frame : frame - SymbolCount;
}

// With a count of 3, a start of 6 and 7 symbols, frame 0 gets the last symbol, and frame 1 asks
// for index 7 and gets the blank text with its title off. A frame without a list position ends up
// the same way.
std::string SplitPageSettings::FrameSymbol(int frame, const std::vector<std::string>& list, BOOL* showTitle) const {
  const int position = ListPosition(frame);
  BOOL title = frame < SymbolCount ? TRUE : FALSE;
  std::string symbol = kSplitBlankSymbol;
  const int at = position < 0 ? -1 : position + BaseSymbolIndex;
  if (at >= 0 && at < static_cast<int>(list.size())) {
    symbol = list[static_cast<size_t>(at)];
  } else {
    title = FALSE;
  }
  if (showTitle != nullptr) *showTitle = title;
  return symbol;
}

// With a count of 3 in six frames, 1 and 4 are each other's twin.
int SplitPageSettings::TwinFrame(int frame, int frameCount) const {
  if (SymbolCount >= frameCount || frame < 0 || frame >= frameCount) return -1;
  return frame < SymbolCount ? frame + SymbolCount : frame - SymbolCount;
}

int SplitPageSettings::StepSubChart(int id, int step) {
  const auto found = std::find(kSplitSubCharts.begin(), kSplitSubCharts.end(), id);
  if (found == kSplitSubCharts.end()) return 0;
  const int count = static_cast<int>(kSplitSubCharts.size());
  const int at = static_cast<int>(found - kSplitSubCharts.begin());
  // The remainder is taken twice because % keeps the sign in C++: one step back from the first
  // entry gives (-1 + 9) % 9 = 8, the last entry.
  return kSplitSubCharts[static_cast<size_t>(((at + step) % count + count) % count)];
}

int SplitPageSettings::FrameMode(int frame) const {
  return IsSpecial() && frame == kSplitSpecialReportFrame ? PM_QUICKREPORT : PM_TICK;
}

BOOL SplitPageSettings::FillTickSettings(CModeData& data, int frame) const {
  // The cast comes before the first setter, which is what keeps other kinds of settings untouched.
  auto* tick = dynamic_cast<ISplitTickSettings*>(&data);
  if (tick == nullptr) return FALSE;
  data.SetInit(1);
  tick->SetLayout(1);
  CListID list;
  list.FromString(WatchListID);
  data.SetListID(list);
  data.SetFontSize(FontSize);
  data.SetTextFontFace(TextFontFace);
  data.SetDigitFontFace(DigitFontFace);
  tick->SetShowTab(0);
  tick->SetShowTitle(frame < SymbolCount ? 1 : 0);
  if (IsSpecial()) {
    tick->SetSubchart(frame == kSplitSpecialChartFrame ? kSplitSpecialChartSubchart : 1);
  } else {
    tick->SetSubchart(frame < SymbolCount ? SubChart1 : SubChart2);
  }
  return TRUE;
}

void SplitPageSettings::FillSpecialReportSettings(CQuickReportModeData& data) {
  data.SetInit(1);
  data.SetSyncTradeBar(1);
  data.SetLayout(kSplitSpecialReportLayout);
  data.SetMiniTradeDealType(0);
}

BOOL SplitPageSettings::BuildFrames(CPageData& page, const CLayout& layout, const std::vector<std::string>* list) const {
  // Read before SetFromLayout replaces the frames, so the old choice can be compared with the new
  // frame count.
  const int active = page.GetActive();
  page.SetFromLayout(layout);
  const int frames = layout.GetAreaCount();
  if (frames <= 0) return FALSE;
  page.SetActive(active < frames ? active : 0);
  for (int i = 0; i < frames; ++i) {
    CPaneData* pane = page.GetActivePaneData(i);
    if (pane == nullptr) continue;
    const int mode = FrameMode(i);
    pane->SetModeNo(mode);
    const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), mode);
    std::unique_ptr<CModeData> data = cls != nullptr ? cls->CreateObject() : nullptr;
    // A mode that yields no settings object leaves its frame without any; the remaining frames are
    // still built.
    if (data == nullptr) continue;
    // FillTickSettings stands first in the second condition so that it runs without a list too;
    // only the symbol depends on the list. The cast in that branch cannot give null, since
    // FillTickSettings returned TRUE only after the same cast succeeded.
    if (auto* report = dynamic_cast<CQuickReportModeData*>(data.get())) {
      FillSpecialReportSettings(*report);
    } else if (FillTickSettings(*data, i) && list != nullptr && ListPosition(i) >= 0) {
      BOOL title = FALSE;
      const std::string symbol = FrameSymbol(i, *list, &title);
      data->SetSymbolID(symbol, TRUE, 0);
      if (!title) dynamic_cast<ISplitTickSettings*>(data.get())->SetShowTitle(0);
    }
    // The pane data takes over the object here, so the symbol and title have to be set before this
    // line.
    pane->AddModeData(std::move(data), mode);
  }
  return TRUE;
}
