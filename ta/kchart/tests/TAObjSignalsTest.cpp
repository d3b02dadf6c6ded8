// K signals on the main chart: the images of the signal days, where they go when they would overlap, the
// balloon tip under the mouse, and a daily chart of the simulated market with its signal feed.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <filesystem>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQConstants.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/tests/KBarWindowSupport.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"
#include "ta/kchart/tests/TAObjFixture.h"
#include "testsupport/TempFolder.h"

namespace {

KSignalRecord Signal(const std::string& date, int mas, int kd, float masPrice = 12.5F, float kdPrice = 11.25F) {
  KSignalRecord record;
  record.date = date;
  record.masCode = mas;
  record.kdCode = kd;
  record.masPrice = masPrice;
  record.kdPrice = kdPrice;
  return record;
}

class TAObjSignalsTest : public TAObjDrawTest {
 protected:
  void SetUp() override {
    TAObjDrawTest::SetUp();
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
  }
  void TearDown() override { SetResBitmapFolder(std::string()); }
  // The map orders the marks by size first: list them by left, then top.
  std::vector<std::pair<CRect, SignalMarkTexts>> Marks() const {
    std::vector<std::pair<CRect, SignalMarkTexts>> marks(obj.m_signalMarks.begin(), obj.m_signalMarks.end());
    std::sort(marks.begin(), marks.end(),
              [](const auto& a, const auto& b) {
                return std::tie(a.first.left, a.first.top) < std::tie(b.first.left, b.first.top);
              });
    return marks;
  }
};

TEST_F(TAObjSignalsTest, ADaysKDImageSitsBelowItsMASImage) {
  obj.DrawKSignal(&dc, CRect(95, 50, 106, 68), Signal("20230517", 999, -1));
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 2U);
  EXPECT_EQ(marks[0].first, CRect(95, 50, 106, 68));
  EXPECT_EQ(marks[0].second.first, LoadString(63531));
  EXPECT_EQ(marks[0].second.second, LoadString(63530) + "12.50\n" + LoadString(63721) + "05/17");
  // Moved 11 pixels, still on the MAS image: then 18 more.
  EXPECT_EQ(marks[1].first, CRect(95, 79, 106, 97));
  EXPECT_EQ(marks[1].second.first, LoadString(63536));
  EXPECT_EQ(marks[1].second.second, LoadString(63530) + "11.25\n" + LoadString(63721) + "05/17");

  // The images are drawn from the strip, its silver left out: the MAS image's tip shows, the corner stays clear.
  EXPECT_NE(dc.GetPixel(95 + 5, 50 + 3), Background());
  EXPECT_EQ(dc.GetPixel(95, 50), Background());
  EXPECT_NE(dc.GetPixel(95 + 5, 79 + 14), Background());  // the downward KD image's tip
}

TEST_F(TAObjSignalsTest, NeighbouringSignalDaysMoveDownPastEveryImageTheyMeet) {
  obj.DrawKSignal(&dc, CRect(95, 50, 106, 68), Signal("20230517", 1, 1));
  obj.DrawKSignal(&dc, CRect(99, 50, 110, 68), Signal("20230518", -999, 0));
  const auto marks = Marks();
  ASSERT_EQ(marks.size(), 3U);
  // The second day's MAS image meets the first day's MAS (at 50) and KD (at 79) images: 18 pixels at each meeting.
  EXPECT_EQ(marks[2].first, CRect(99, 104, 110, 122));
  EXPECT_EQ(marks[2].second.first, LoadString(63533));

  // Codes outside the four draw nothing.
  obj.m_signalMarks.clear();
  obj.DrawKSignal(&dc, CRect(10, 50, 21, 68), Signal("20230519", 2, -2));
  EXPECT_TRUE(obj.m_signalMarks.empty());
}

TEST_F(TAObjSignalsTest, TheBalloonFollowsTheMouseOverTheImages) {
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "KChart", "chart", WS_POPUP | WS_VISIBLE,
                             CRect(areas[0].left + 20, areas[0].top + 20, areas[0].left + 420, areas[0].top + 320),
                             nullptr, 0));
  obj.DrawKSignal(&dc, CRect(95, 50, 106, 68), Signal("20230517", 1, -999));
  const CRect mas(95, 50, 106, 68), kd(95, 79, 106, 97);

  obj.OnSignalMouseMove(100, 55, &owner);
  CBalloonHelp* first = obj.m_signalBalloon;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTitle(), LoadString(63529));
  EXPECT_EQ(first->GetMouseMoveTolerance(), 11);
  CPoint anchor = mas.CenterPoint();
  ClientToScreen(owner.GetSafeHwnd(), &anchor);
  EXPECT_EQ(first->GetAnchorPoint(), anchor);
  // Within the same image: the same balloon.
  obj.OnSignalMouseMove(102, 60, &owner);
  EXPECT_EQ(obj.m_signalBalloon, first);
  // Onto the KD image: a new balloon with its title.
  obj.OnSignalMouseMove(100, 85, &owner);
  ASSERT_NE(obj.m_signalBalloon, nullptr);
  EXPECT_EQ(obj.m_signalBalloon->GetTitle(), LoadString(63537));
  EXPECT_EQ(obj.m_balloonRect, kd);
  // Off every image: closed.
  obj.OnSignalMouseMove(300, 200, &owner);
  EXPECT_EQ(obj.m_signalBalloon, nullptr);
  // Without marks any move closes an open balloon.
  obj.OnSignalMouseMove(100, 55, &owner);
  ASSERT_NE(obj.m_signalBalloon, nullptr);
  obj.m_signalMarks.clear();
  obj.OnSignalMouseMove(100, 56, &owner);
  EXPECT_EQ(obj.m_signalBalloon, nullptr);
  owner.DestroyWindow();
}

// A Taiwan stock the signal feed covers, among a few listed ones.
std::string SignalledStock() {
  for (const char* id : {"2330.TW", "2317.TW", "2454.TW", "2303.TW", "2412.TW", "2882.TW", "2002.TW", "1301.TW"}) {
    CTAStockKey key;
    if (!key.Setup(id, 0, nullptr, "", 0, 0)) continue;
    if (key.UpdateDBData(HQ_DB_K_SIGNALS, "") && key.GetDBItemCount(HQ_DB_K_SIGNALS) > 0) return id;
  }
  return std::string();
}

class TAObjSignalsMarket : public TAObjFixture<> {
 protected:
  void SetUp() override {
    TAObjFixture<>::SetUp();
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
  }
  void TearDown() override {
    SetResBitmapFolder(std::string());
    TAObjFixture<>::TearDown();
  }
};

TEST_F(TAObjSignalsMarket, ADailyChartShowsTheFeedsSignalsWithTheirBalloons) {
  const std::string id = SignalledStock();
  ASSERT_FALSE(id.empty());
  Open(id, kTAObjDaily);
  ASSERT_TRUE(key.UpdateDBData(HQ_DB_K_SIGNALS, ""));
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 600, FALSE), 1);
  constexpr int kLead = 100, kShown = 240;
  ASSERT_TRUE(obj.PrepareWindow(&key, {kShown, kShown, kLead, 0, 0}, 0, TRUE));
  const int first = kLead, last = kLead + kShown - 1;

  constexpr int kWidth = 1460, kHeight = 420;
  CBitmap bitmap;
  CDC dc;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kWidth, kHeight));
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, kWidth, kHeight, obj.GetColor(0));
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(80, "DejaVu Sans"));
  const CRect mainRect(0, 10, kWidth - 60, kHeight - 10);
  double top = 0, bottom = 0;
  obj.CalcMainChartRange(&key, &modeData, mainRect, last, top, bottom, true, false, false);
  KChartDrawArgs args;
  args.dc = &dc;
  args.attr = &key.GetAttr();
  args.main = mainRect;
  args.scale = CRect(kWidth - 60, 10, kWidth, kHeight - 10);
  args.clip = CRect(0, 0, kWidth, kHeight);
  args.first = first;
  args.last = last;
  args.gap = 2;
  args.frameColor = obj.GetColor(73);
  args.font = &font;
  obj.DrawKChart(args);
  const CRect bars = CTAObj::GetBarSlotRect(mainRect, 2);
  ASSERT_TRUE(obj.DrawKSignals(&dc, &key, &modeData, bars, first, last, top, bottom, 4, TRUE));

  // Independently: the feed's rows whose day is a shown bar give two images each (every code the feed sends is
  // one of the four), each mark carrying its day.
  std::set<std::string> shownDays;
  const KBar* records = static_cast<const KBar*>(obj.GetMainDataSet()->GetDataArray());
  auto day = [](const KBar& bar) { return std::to_string(bar.tradingDate > 0 ? bar.tradingDate : bar.date); };
  for (int i = first; i <= last; ++i) shownDays.insert(day(records[i]));
  size_t expected = 0;
  std::string signalDay;
  for (int i = 0; i < key.GetDBItemCount(HQ_DB_K_SIGNALS); ++i) {
    const std::vector<std::string>& row = *key.GetDBItemStringArrayAt(HQ_DB_K_SIGNALS, i);
    if (shownDays.count(row[0]) != 0) {
      expected += 2;
      signalDay = row[0];
    }
  }
  ASSERT_GT(expected, 2U) << "the shown days hold too few signal days";
  EXPECT_EQ(obj.m_signalMarks.size(), expected);
  for (const auto& mark : obj.m_signalMarks) {
    EXPECT_GE(mark.first.top, 50);
    EXPECT_EQ(mark.first.Width(), 11);
    EXPECT_EQ(mark.first.Height(), 18);
  }
  const std::string path = testing::TempDir() + "kchart-signals.png";
  ASSERT_TRUE(bitmap.SaveToFile(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);

  // A signal day whose bar has no valid price gets no image.
  KBar* editable = static_cast<KBar*>(obj.GetMainDataSet()->GetDataArray());
  for (int i = first; i <= last; ++i) {
    if (day(editable[i]) == signalDay) editable[i].open = 0;
  }
  CDC spare;
  spare.CreateCompatibleDC(nullptr);
  CBitmap spareBitmap;
  ASSERT_TRUE(spareBitmap.CreateCompatibleBitmap(nullptr, kWidth, kHeight));
  spare.SelectObject(&spareBitmap);
  ASSERT_TRUE(obj.DrawKSignals(&spare, &key, &modeData, bars, first, last, top, bottom, 4, TRUE));
  EXPECT_EQ(obj.m_signalMarks.size(), expected - 2);

  // The mouse on a mark opens its balloon with its title and body.
  CWnd owner;
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  ASSERT_TRUE(owner.CreateEx(0, "KChart", "chart", WS_POPUP | WS_VISIBLE,
                             CRect(areas[0].left, areas[0].top, areas[0].left + 800, areas[0].top + 400), nullptr, 0));
  const auto& mark = *obj.m_signalMarks.begin();
  const CPoint centre = mark.first.CenterPoint();
  obj.OnSignalMouseMove(centre.x, centre.y, &owner);
  ASSERT_NE(obj.m_signalBalloon, nullptr);
  EXPECT_EQ(obj.m_signalBalloon->GetTitle(), mark.second.first);
  EXPECT_EQ(obj.m_signalBalloon->GetContent(), mark.second.second);
  obj.CloseSignalBalloon();
  owner.DestroyWindow();
}

// The main chart draws the K signals only for a user whose login value "Features" holds the signal feature.
class TAObjSignalsFeature : public TAObjSignalsMarket {
 protected:
  void TearDown() override {
    KVSFini();
    KVSTestReset();
    KVSSetServiceFolder(std::string());
    TAObjSignalsMarket::TearDown();
  }
  // Logs a user in to the login service with these features.
  void LogIn(const std::string& features) {
    KVSFini();
    KVSTestReset();
    const std::filesystem::path folder = serviceFolder_.Path();
    KVSSetServiceFolder(folder);
    const std::filesystem::path file = folder / CKvsServiceFile::kFileName;
    std::ofstream(file) << R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="html.a:80" DB="db.a:81" RT="rt.a:82" RTPull="pull.a:83" RTPort="9100"/>
  <Account Name="kim"><Extra Key="Features">)" << features << R"(</Extra></Account>
</KvsService>)";
    std::string error;
    ASSERT_TRUE(CKvsServiceFile::SetPassword(file, "kim", "Pass-Word-9", &error, 2000)) << error;
    ASSERT_TRUE(KVSInit(nullptr, "kvs", "kvs proxy"));
    ASSERT_TRUE(KVSInitData2("1.0,TW,VK", "127.0.0.1", FALSE, "1.0,TW,VK,TW"));
    ASSERT_TRUE(KVSAddIP("10.1.1.1:80//kvssvr", "Main", "", FALSE));
    ASSERT_TRUE(KVSRegisterClassFactory());
    ASSERT_TRUE(KVSSetNotify(nullptr));
    ASSERT_TRUE(KVSPInit(nullptr, 1, "kvs proxy"));
    ASSERT_TRUE(KVSRegister("VK", KVSGetNewID("VK")));
    ASSERT_TRUE(KVSLogin(nullptr, "kim", "Pass-Word-9", "10.1.1.1:80", "kvssvr", "", ""));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!KVSIsLogin() && KVSLastError().empty() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(KVSIsLogin()) << KVSLastError();
  }
  // The daily main chart's content drawn with the symbol; the number of signal marks it left.
  size_t DrawContent() {
    constexpr int kLead = 100, kShown = 240, kWidth = 1460, kHeight = 420;
    EXPECT_EQ(obj.LoadHistory(&colors, &key, 600, FALSE), 1);
    EXPECT_TRUE(obj.PrepareWindow(&key, {kShown, kShown, kLead, 0, 0}, 0, TRUE));
    CBitmap bitmap;
    CDC dc;
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kWidth, kHeight));
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    CFont font;
    EXPECT_TRUE(font.CreatePointFont(80, "DejaVu Sans"));
    const CRect mainRect(0, 10, kWidth - 60, kHeight - 10);
    double top = 0, bottom = 0;
    obj.CalcMainChartRange(&key, &modeData, mainRect, kLead + kShown - 1, top, bottom, true, false, false);
    KChartDrawArgs args;
    args.dc = &dc;
    args.attr = &key.GetAttr();
    args.key = &key;
    args.main = mainRect;
    args.scale = CRect(kWidth - 60, 10, kWidth, kHeight - 10);
    args.clip = CRect(0, 0, kWidth, kHeight);
    args.first = kLead;
    args.last = kLead + kShown - 1;
    args.gap = 2;
    args.font = &font;
    obj.m_signalMarks.clear();
    obj.DrawMainChartContent(args);
    return obj.m_signalMarks.size();
  }

  // The login service's folder while the test runs.
  TempFolder serviceFolder_{"kchart-features-svc"};
};

TEST_F(TAObjSignalsFeature, TheMainChartDrawsTheSignalsOnlyForTheFeaturesAccount) {
  const std::string id = SignalledStock();
  ASSERT_FALSE(id.empty());
  Open(id, kTAObjDaily);
  ASSERT_TRUE(key.UpdateDBData(HQ_DB_K_SIGNALS, ""));
  modeData.SetShowTickSignal(1);
  ASSERT_TRUE(modeData.IsTickSignalShown());
  const struct {
    const char* features;
    bool drawn;
  } cases[] = {{"AB01;ZEP02", true}, {"AB01", false}};
  for (const auto& c : cases) {
    LogIn(c.features);
    EXPECT_EQ(DrawContent() > 0, c.drawn) << c.features;
  }
  // Without the signal switch, none even for the feature's account.
  modeData.SetShowTickSignal(0);
  EXPECT_EQ(DrawContent(), 0U);
}

}  // namespace
