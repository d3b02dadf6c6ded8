// Renders a K-line chart area from the simulated bars to a PNG for a person to look at: candles with two moving
// averages, Bollinger bands and the price-volume histogram of the visible bars on the main chart, RSI, MACD and KD
// below, each with its value scale.
// Usage: ta_chart_picture <out.png> [bars.csv]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/HistData.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/WinApp.h"
#include "ta/TAFactory.h"
#include "ta/TAOwner.h"

namespace {

// A COLORREF keeps red in the low byte: Rgb(255, 210, 60) is 0x3CD2FF.
constexpr COLORREF Rgb(int r, int g, int b) { return static_cast<COLORREF>(r | (g << 8) | (b << 16)); }

// A dark chart colour set: the indexes the indicators ask for.
class PictureOwner : public ITAOwner {
 public:
  // Index 0 fills the picture, 28 and 29 colour rising and falling candles, and 73 the lines
  // between charts. An index not listed comes out mid grey, so a curve with no entry of its own
  // still shows on the dark background.
  COLORREF GetColor(int index) const override {
    switch (index) {
      case 0: return Rgb(16, 16, 24);
      case 20: return Rgb(16, 16, 24);
      case 21: return Rgb(200, 200, 200);
      case 28: return Rgb(230, 60, 60);
      case 29: return Rgb(60, 200, 90);
      case 73: return Rgb(70, 70, 90);
      case 215: return Rgb(255, 210, 60);
      case 216: return Rgb(90, 170, 255);
      case 223: return Rgb(255, 255, 255);
      case 224: return Rgb(255, 210, 60);
      case 225: return Rgb(220, 90, 220);
      case 226: return Rgb(90, 200, 255);
      case 240: return Rgb(180, 180, 180);
      case 241: return Rgb(120, 140, 220);
      case 293: return Rgb(40, 50, 80);
      case 294: return Rgb(110, 80, 30);
      case 295: return Rgb(70, 90, 140);
      case 296: return Rgb(220, 160, 60);
      case 297: return Rgb(140, 150, 190);
      case 298: return Rgb(240, 200, 120);
      default: return Rgb(150, 150, 150);
    }
  }
  std::shared_ptr<CHistData> GetHistData() const override { return data; }
  bool IsLogScale() const override { return false; }
  int GetVolumeUnit() const override { return 1; }
  int GetVolumeSource() const override { return 1; }

  // The chart's data set: the histogram bins the volume of its bars.
  std::shared_ptr<CHistData> data;
};

// The first line is dropped as a header. A row that doesn't split into exactly seven cells, such
// as a blank one, is skipped, and a cell that isn't a number counts as 0. A file that can't be
// opened gives an empty list, which Render reports as too few bars.
TABarList LoadBars(const std::string& path) {
  TABarList bars;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::stringstream ss(line);
    std::string cell;
    std::vector<double> v;
    while (std::getline(ss, cell, ',')) v.push_back(std::atof(cell.c_str()));
    if (v.size() != 7) continue;
    bars.emplace_back(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]),
                      static_cast<int>(v[4]), static_cast<int>(v[5]), v[6]);
  }
  return bars;
}

// Makes an indicator and runs it over the whole list. The bar count and the outputs are set up
// before Calculate, which fills them.
TACalculatorPtr Calculated(int id, std::vector<int> params, PictureOwner* owner, const TABarList& bars) {
  // Pads short lists with zeros, so {12, 2} becomes 12, 2, 0, 0 and the four reads below stay in
  // range.
  params.resize(4, 0);
  TACalculatorPtr calc = CreateIndicator(id, 1, params[0], params[1], params[2], params[3], "", {1, 1, 1, 1}, owner);
  const int n = static_cast<int>(bars.size());
  calc->SetBarCount(n);
  calc->PrepareOutputs(bars, 0, n);
  calc->Calculate(nullptr, bars, n, n - 1, 0);
  return calc;
}

bool Render(const std::string& out, const std::string& barsPath) {
  const TABarList all = LoadBars(barsPath);
  // The visible range ends at index 599, so fewer than 600 bars would be read past the end.
  if (all.size() < 600) {
    std::fprintf(stderr, "too few bars in %s\n", barsPath.c_str());
    return false;
  }
  const TABarList bars(all.begin(), all.begin() + 600);
  PictureOwner owner;
  const int width = 960, height = 720, axis = 70;
  CBitmap bitmap;
  CDC dc;
  if (!bitmap.CreateCompatibleBitmap(nullptr, width, height) || !dc.CreateCompatibleDC(nullptr)) return false;
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, width, height, owner.GetColor(0));
  CFont font;
  font.CreatePointFont(80, "DejaVu Sans");
  dc.SelectObject(&font);
  // Measured after the font is selected, as the extent depends on it; PrepareScale gets this
  // height for each sub chart.
  const int textHeight = dc.GetTextExtent("9").cy;

  // 120 bars are shown, but the indicators run over all 600, so a 20-bar average has its full
  // history well before the first visible bar.
  const int first = 480, last = 599;  // the visible bars
  const int barWidth = 5;
  const CTASymbolInfo attr;

  // Main chart: candles (the chart object's own drawing), then the overlays in its price bounds.
  const CRect main(4, 4, width - axis, 330);
  // Starting values that the first positive price replaces on both sides.
  double hi = 0, lo = 1e18;
  for (int i = first; i <= last; ++i) {
    hi = std::max(hi, static_cast<double>(bars[static_cast<size_t>(i)].GetHigh()));
    lo = std::min(lo, static_cast<double>(bars[static_cast<size_t>(i)].GetLow()));
  }
  // Calculated ahead of the scale so the bounds take in the bands as well as the candles. Output 0
  // can raise the top and output 2 lower the bottom; the same calculator is drawn later among the
  // overlays.
  const TACalculatorPtr bands = Calculated(3011, {20, 200, 200, 1}, &owner, bars);
  for (int i = first; i <= last; ++i) {
    hi = std::max(hi, bands->GetOutputAt(i).GetValue(0));
    lo = std::min(lo, bands->GetOutputAt(i).GetValue(2));
  }
  // Five percent of the range is added at each end: 100 to 200 becomes 95 to 205. This has to be
  // done before anything is drawn, as mainBlock and the candles read hi and lo when they run.
  const double pad = (hi - lo) * 0.05;
  hi += pad;
  lo -= pad;
  // What a calculator draws the visible bars into, in an area of the picture.
  auto blockFor = [&](const CRect& area) {
    TADrawBlock block;
    // The block points at Render's own locals, so it must not be kept after Render returns.
    block.dc = &dc;
    block.attr = &attr;
    block.klines = &bars;
    block.dataCount = static_cast<int>(bars.size());
    block.hasData = true;
    block.chart = area;
    block.scale = area;
    block.clip = CRect(0, 0, width, height);
    block.first = first;
    block.last = last;
    block.barWidth = barWidth;
    block.font = &font;
    return block;
  };
  auto mainBlock = [&](CTASubBase& calc) {
    TADrawBlock block = blockFor(main);
    // Every main chart calculator gets the candles' bounds, so a price falls on the same row in
    // each of them.
    block.upper = hi;
    block.lower = lo;
    calc.SetBarCount(static_cast<int>(bars.size()));
    calc.Draw(block);
  };
  // The histogram of the visible bars behind the candles, with each bin's share of the volume.
  const int shown = last - first + 1;
  owner.data = std::make_shared<CHistData>(0, std::string(), kHistKindBar, shown, shown, first, 0, 0, nullptr);
  // Drawn before the candles so that they cover it.
  mainBlock(*Calculated(3015, {12, 2}, &owner, bars));
  for (int i = first; i <= last; ++i) {
    const CTABar& b = bars[static_cast<size_t>(i)];
    const int x = CTASubBase::BarToX(main, i, first, last);
    auto y = [&](double v) { return CTASubBase::ValueToYLinear(v, main.top, main.bottom, hi, lo); };
    // A bar that closes where it opened counts as rising.
    const bool up = b.GetClose() >= b.GetOpen();
    const COLORREF colour = owner.GetColor(up ? 28 : 29);
    // Rows grow downwards, so the high has the smaller y. The added 1 keeps one pixel when high
    // and low share a row.
    dc.FillSolidRect(x, y(b.GetHigh()), 1, y(b.GetLow()) - y(b.GetHigh()) + 1, colour);
    const int top = y(std::max(b.GetOpen(), b.GetClose())), bottom = y(std::min(b.GetOpen(), b.GetClose()));
    // With a width of 5 the body covers x - 2 to x + 2, centred on the wick. An equal open and
    // close would give no height, so at least one row is drawn.
    dc.FillSolidRect(x - barWidth / 2, top, barWidth, std::max(bottom - top, 1), colour);
  }
  std::vector<TACalculatorPtr> overlays = {Calculated(3001, {5, 0, 0}, &owner, bars),
                                           Calculated(3002, {20, 0, 0}, &owner, bars), bands};
  for (const TACalculatorPtr& calc : overlays) mainBlock(*calc);

  // Sub charts: RSI, MACD, KD, each with its scale.
  struct Sub {
    int id;
    std::vector<int> params;
    CRect area;
  };
  // The areas stop 70 pixels short of the picture's right edge, which leaves room for the value
  // labels, and have 10 pixels between them.
  const Sub subs[] = {{1001, {6, 12}, CRect(4, 340, width - axis, 460)},
                      {1004, {12, 26, 9}, CRect(4, 470, width - axis, 590)},
                      {1002, {9, 3, 3}, CRect(4, 600, width - axis, 716)}};
  for (const Sub& sub : subs) {
    const TACalculatorPtr calc = Calculated(sub.id, sub.params, &owner, bars);
    double maximum = MISSING_VALUE, minimum = UNSET_MINIMUM, step = 0;
    int labels = 0;
    // Each sub chart has its own scale, prepared from the visible bars before its grid, curve and
    // labels are drawn. Its block carries no price bounds, unlike those of mainBlock.
    calc->PrepareScale(&attr, first, last, sub.area, textHeight, 2, 0, maximum, minimum, step, labels);
    dc.FillSolidRect(sub.area.left, sub.area.top - 5, width - 8, 1, owner.GetColor(73));
    // The grid goes down before the curves, so they lie over it.
    calc->DrawScaleGrid(&dc, sub.area.left, sub.area.top, sub.area.right, sub.area.bottom, true);
    TADrawBlock block = blockFor(sub.area);
    calc->Draw(block);
    calc->DrawScaleLabels(&dc, sub.area.right + 6, sub.area.top, width, sub.area.bottom, &font);
  }
  return bitmap.SaveToFile(out) != 0;
}

class PictureApp : public CWinApp {
 public:
  // All the work is done here, and FALSE is returned even on success so that no message loop
  // starts. The exit code tells the outcomes apart: 0 for a saved picture, 1 for a failed one, 2
  // for a missing argument.
  BOOL InitInstance() override {
    const std::vector<std::string>& args = AfxGetCommandLine();
    if (args.size() < 2) {
      std::fprintf(stderr, "usage: ta_chart_picture <out.png> [bars.csv]\n");
      SetExitCode(2);
      return FALSE;
    }
    const std::string barsPath = args.size() > 2 ? args[2] : std::string(VK_TA_SOURCE_DIR "/ta/tests/data/bars.csv");
    SetExitCode(Render(args[1], barsPath) ? 0 : 1);
    return FALSE;
  }
  int ExitInstance() override { return GetExitCode(); }
};

PictureApp theApp;

}  // namespace

// The platform is set before RunApplication because Qt reads it when the application object is
// created. The last argument 0 keeps a value already in the environment.
int main(int argc, char** argv) {
  // The picture needs no screen: Qt's offscreen platform draws it.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return RunApplication(argc, argv);
}
