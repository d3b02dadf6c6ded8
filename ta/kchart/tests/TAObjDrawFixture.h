#pragma once
// A chart object ready to draw into an off-screen picture: the first colour scheme, K-chart settings on a daily
// chart, a Taiwan stock's attributes (two price decimals) and a main bar set the test fills.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockAttr.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

// A day bar with both dates and the four prices.
inline KBar TestBar(int date, int open, int high, int low, int close, double volume = 1000) {
  KBar bar;
  bar.date = bar.tradingDate = date;
  bar.open = open;
  bar.high = high;
  bar.low = low;
  bar.close = close;
  bar.volume = volume;
  return bar;
}

class TAObjDrawTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1500;
  static constexpr int kHeight = 400;
  static constexpr int kColorResource = 141;
  static constexpr int kFontSize = 14;

  void SetUp() override {
    EnsureApplicationInstance();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // A unit test of the chart drawing without an installation: it loads the source tree's colour resource itself.
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromXmlText(DistinctColours()));
    ASSERT_TRUE(colors.LoadScheme(0));
    modeData.SetFreq(8);
    modeData.SetTextFontFace("DejaVu Sans");
    modeData.SetDigitFontFace("DejaVu Sans");
    modeData.SetFontSize(kFontSize);
    obj.SetModeData(&modeData);
    obj.SetColorSet(&colors);
    attr = CStockAttr("2330.TW", 1, 1, 0);
    attr.SetDecimalPt(2);
    bitmap.CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    Clear();
  }

  // The shipped colour resource with every colour of the first scheme made distinct (red the low byte of its
  // index, green the high byte, blue 77), so that a pixel tells which colour index painted it.
  static std::string DistinctColours() {
    std::ifstream file(std::string(VK_SOURCE_DIR) + "/res/colors/141.xml");
    std::stringstream text;
    text << file.rdbuf();
    std::string xml = text.str();
    for (size_t at = xml.find("<color ID='"); at != std::string::npos && at < xml.find("</Colorset>");
         at = xml.find("<color ID='", at + 1)) {
      const int id = std::stoi(xml.substr(at + 11));
      const size_t close = xml.find('>', at) - 1;  // the '/' of a plain colour; block entries are kept
      if (xml[close] != '/') continue;
      xml.replace(at, close - at, "<color ID='" + std::to_string(id) + "' R='" + std::to_string(id & 0xFF) +
                                      "' G='" + std::to_string(id >> 8) + "' B='77'");
    }
    return xml;
  }

  void Clear() { dc.FillSolidRect(0, 0, kWidth, kHeight, Background()); }
  COLORREF Background() const { return 0x00FFFFFE; }
  COLORREF Color(int index) const { return obj.GetColor(index); }

  // The main set and the display bars hold the bars (all of them shown); the object counts them as its bars.
  void SetBars(const std::vector<KBar>& bars) {
    const int n = static_cast<int>(bars.size());
    obj.m_dataSets.clear();
    obj.m_dataSets.push_back(
        std::make_shared<CHistData>(0, std::string(), kHistKindBar, n, n, 0, 0, 0, bars.data()));
    obj.m_barCount = n;
    obj.m_displayBars = bars;
  }
  KChartDrawArgs Args(const CRect& main, int first, int last) {
    KChartDrawArgs args;
    args.dc = &dc;
    args.attr = &attr;
    args.main = main;
    args.scale = CRect(main.right, main.top, main.right + 60, main.bottom);
    args.clip = CRect(0, 0, kWidth, kHeight);
    args.first = first;
    args.last = last;
    args.frameColor = Color(21);
    return args;
  }
  int Count(COLORREF colour, const CRect& area) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }

  CColorSet colors;
  CKChartModeData modeData;
  CStockAttr attr;
  CBitmap bitmap;
  CDC dc;
  CTAObj obj;
};
