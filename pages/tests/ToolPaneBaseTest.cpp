// The chart window base and the drawing-tool layer on a real page: which tools a window takes by its kind bits
// and its pane's activity, mouse and key routing with the capture the tool manager's answers ask for, a
// cancelled mouse mode, and tool-change announcements reloading the tools of other windows only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "data/ToolData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneHost.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/tools/Tool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"

namespace {

// A tool that answers every message with the code it is given and counts what the manager tells it.
// The spare value of a record this tool hits.
constexpr int kHitMark = 1;

class ScriptedTool : public CTool {
 public:
  explicit ScriptedTool(int type) : m_type(type) {}
  int GetToolType() const override { return m_type == kToolTypeModify2 ? kToolTypeModify : m_type; }
  int GetKindFlags() const override { return static_cast<int>(ToolKindFlagsOfType(m_type)); }
  int OnMouseMessage(CToolPaneBase*, UINT message, WPARAM, int, int) override {
    mouse.push_back(message);
    return answer;
  }
  int OnKeyMessage(CToolPaneBase*, UINT, WPARAM key, LPARAM, int*) override {
    keys.push_back(static_cast<UINT>(key));
    return keyAnswer;
  }
  void OnCancelMode(CToolPaneBase*) override { ++cancels; }
  void Draw(CToolPaneBase*, CDC*, const ToolData* record, const CRect*) override {
    ToolData marks;  // the modify tool's selection marks: no record
    marks.nType = -1;
    drawn.push_back(record != nullptr ? *record : marks);
  }
  // Records marked as hit are hit; a removal notice (-1, -1) is counted.
  BOOL HitTest(CToolPaneBase*, CPoint* point, const ToolData* record, BOOL, BOOL) override {
    if (point->x == -1 && point->y == -1) ++removalNotices;
    return record->nSpare == kHitMark ? TRUE : FALSE;
  }
  // The modify tool's defaults: the colour set's colours of the type.
  BOOL GetRecordColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill) override {
    if (m_type != kToolTypeModify) return FALSE;
    CColorSet* colors = GetWndColorSet(pane);
    line = colors->GetColor(268 + type);
    fill = type == kToolTypeRectangle ? colors->GetColor(292) : kToolDefaultColor;
    if (type == kToolTypeRectangle) line = colors->GetColor(288);
    return TRUE;
  }
  std::vector<ToolData> drawn;
  int removalNotices = 0;
  int answer = kToolResultNone;
  int keyAnswer = kToolResultNone;
  int cancels = 0;
  std::vector<UINT> mouse;
  std::vector<UINT> keys;

 private:
  int m_type;
};

// A chart area with the kind bits it is given; it keeps the mouse and key messages no tool took.
class ChartArea : public CToolPaneBase {
 public:
  explicit ChartArea(unsigned toolFlags) : flags(toolFlags) {}
  unsigned GetToolFlags() const override { return flags; }
  int GetAreaKey(int area, std::string& key) const override {
    if (area != 0) return -1;
    key = "2330.TW,1,2,3";
    return 0;
  }
  void InvalidateChart(int area, const std::string& key) override { invalidated.emplace_back(area, key); }
  std::vector<std::pair<int, std::string>> invalidated;
  unsigned flags;
  std::vector<UINT> untaken;

 protected:
  void OnLButtonDown(UINT, CPoint) override { untaken.push_back(WM_LBUTTONDOWN); }
  void OnMouseMove(UINT, CPoint) override { untaken.push_back(WM_MOUSEMOVE); }
  void OnKeyDown(UINT ch, UINT, UINT) override { untaken.push_back(ch); }
};

class ToolPaneBaseTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    Open({{PM_ADV}, {PM_ADV}});
    mgr = main.GetToolMgr();
    ASSERT_NE(mgr, nullptr);
    for (int type : {kToolTypeModify, 1, kToolTypeInspector, kToolTypeEraser, kToolTypeRectangle, kToolTypeModify2}) {
      auto tool = std::make_shared<ScriptedTool>(type);
      tools.push_back(tool);
      mgr->RegisterTool(type, tool);
    }
  }
  // A chart area inside the current pane of a frame (frame 0 is the active one).
  std::unique_ptr<ChartArea> AreaIn(int frame, unsigned flags) {
    auto area = std::make_unique<ChartArea>(flags);
    EXPECT_TRUE(area->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100),
                             page->Frame(frame)->GetCurPane(), 77));
    return area;
  }
  ScriptedTool& Tool(int type) { return *static_cast<ScriptedTool*>(mgr->GetTool(type).get()); }
  static LPARAM At(int x, int y) { return static_cast<LPARAM>((y << 16) | x); }

  CToolMgr* mgr = nullptr;
  std::vector<std::shared_ptr<ScriptedTool>> tools;
};

TEST_F(ToolPaneBaseTest, AWindowTakesTheToolsItsKindBitsAllowOnlyInTheActivePane) {
  struct Row {
    unsigned flags;
    int type;
    BOOL usable;
  };
  const Row kRows[] = {
      // Tick child windows take no tool at all.
      {0x1008, kToolTypeModify, FALSE}, {0x1008, 1, FALSE}, {0x1008, kToolTypeInspector, FALSE},
      {0x1008, kToolTypeRectangle, FALSE}, {0x1008, kToolTypeModify2, FALSE},
      // The intraday chart: only the inspector and the modify tools.
      {0x1001, kToolTypeModify, TRUE}, {0x1001, kToolTypeInspector, TRUE}, {0x1001, kToolTypeModify2, TRUE},
      {0x1001, 1, FALSE}, {0x1001, kToolTypeRectangle, FALSE}, {0x1001, kToolTypeEraser, FALSE},
      // K-line charts take the drawing tools; the multi-chart base only the modify tools.
      {0x3002, 1, TRUE}, {0x3002, kToolTypeInspector, TRUE}, {0x410, 1, FALSE}, {0x410, kToolTypeModify, TRUE},
      // No tool of the type: nothing to use.
      {0x1001, 5, FALSE},
  };
  for (const Row& row : kRows) {
    std::unique_ptr<ChartArea> active = AreaIn(0, row.flags);
    std::unique_ptr<ChartArea> inactive = AreaIn(1, row.flags);
    EXPECT_TRUE(active->IsActiveDocPane());
    EXPECT_EQ(active->IsToolUsable(row.type), row.usable) << std::hex << row.flags << " type " << row.type;
    EXPECT_FALSE(inactive->IsToolUsable(row.type)) << "not the active pane";
    mgr->SetCurToolType(row.type);
    EXPECT_EQ(active->IsToolUsable(-1), row.usable) << "the current tool";
  }
}

TEST_F(ToolPaneBaseTest, CaptureFollowsTheToolsAnswersAndACancelledModeReleasesIt) {
  std::unique_ptr<ChartArea> area = AreaIn(0, kToolFlagsIntradayChart);
  mgr->SetCurToolType(kToolTypeInspector);
  ScriptedTool& inspector = Tool(kToolTypeInspector);

  // Not taken: the window's own handler runs.
  area->SendMessage(WM_MOUSEMOVE, 0, At(5, 5));
  EXPECT_EQ(area->untaken, std::vector<UINT>{WM_MOUSEMOVE});
  EXPECT_EQ(inspector.mouse, std::vector<UINT>{WM_MOUSEMOVE});

  inspector.answer = kToolResultCapture;
  area->SendMessage(WM_LBUTTONDOWN, 0, At(10, 10));
  EXPECT_TRUE(area->IsToolCapture());
  EXPECT_EQ(CWnd::GetCapture(), area.get());
  EXPECT_EQ(mgr->GetCurPane(), area.get()) << "a press hands the window to the manager";
  // A second "capture" answer captures nothing again: another window keeps the mouse it took meanwhile.
  std::unique_ptr<ChartArea> other = AreaIn(0, kToolFlagsIntradayChart);
  other->SetCapture();
  area->SendMessage(WM_MOUSEMOVE, 0, At(11, 11));
  EXPECT_EQ(CWnd::GetCapture(), other.get());
  EXPECT_TRUE(area->IsToolCapture());
  EXPECT_EQ(area->untaken, std::vector<UINT>{WM_MOUSEMOVE}) << "taken messages skip the handler";
  ::ReleaseCapture();

  area->SetCapture();
  area->SendMessage(WM_CANCELMODE, 0, 0);
  EXPECT_EQ(inspector.cancels, 1);
  EXPECT_FALSE(area->IsToolCapture());
  EXPECT_EQ(CWnd::GetCapture(), nullptr);

  inspector.answer = kToolResultCapture;
  area->SendMessage(WM_LBUTTONDOWN, 0, At(10, 10));
  inspector.answer = kToolResultRelease;
  area->SendMessage(WM_MOUSEMOVE, 0, At(12, 12));
  EXPECT_FALSE(area->IsToolCapture());
  EXPECT_EQ(CWnd::GetCapture(), nullptr);

  // A window whose kinds take no tool never hands its messages on.
  std::unique_ptr<ChartArea> tick = AreaIn(0, kToolFlagsTickChild);
  const size_t offered = inspector.mouse.size();
  tick->SendMessage(WM_LBUTTONDOWN, 0, At(1, 1));
  EXPECT_EQ(inspector.mouse.size(), offered);
  EXPECT_EQ(tick->untaken, std::vector<UINT>{WM_LBUTTONDOWN});
}

TEST_F(ToolPaneBaseTest, KeysReachTheToolOfTheirWindowAndPageKeysStayWithADrawingTool) {
  std::unique_ptr<ChartArea> area = AreaIn(0, 0x3002);
  mgr->SetCurToolType(1);
  area->SendMessage(WM_KEYDOWN, 'A', 1);
  EXPECT_TRUE(Tool(1).keys.empty()) << "the tool belongs to no window yet";
  EXPECT_EQ(area->untaken, std::vector<UINT>{'A'});

  area->ActivateTools();
  area->SendMessage(WM_KEYDOWN, 'B', 1);
  area->SendMessage(WM_KEYDOWN, 13, 1);  // Enter: kept by the drawing tool even when it answers nothing
  EXPECT_EQ(Tool(1).keys, (std::vector<UINT>{'B', 13}));
  EXPECT_EQ(area->untaken, (std::vector<UINT>{'A', 'B'}));

  mgr->SetCurToolType(kToolTypeModify);
  area->ActivateTools();
  area->SendMessage(WM_KEYDOWN, 13, 1);
  EXPECT_EQ(area->untaken, (std::vector<UINT>{'A', 'B', 13})) << "the modify tool lets Enter through";
}

TEST_F(ToolPaneBaseTest, AnnouncedToolChangesReloadOtherWindowsOfTheKeyOnly) {
  std::unique_ptr<ChartArea> area = AreaIn(0, kToolFlagsIntradayChart);
  CPaneData* data = area->GetPaneData();
  ASSERT_NE(data, nullptr);
  data->SetToolDataCommand("[2330.TW]a|b");
  data->SetToolKey("2330.TW");
  ASSERT_EQ(data->GetToolDataList(), (std::vector<std::string>{"a", "b"}));
  // The store changes behind the window.
  data->SetToolDataCommand("[2330.TW]c");
  const std::string key = "2330.tw";
  area->SendMessage(WM_PANE_SYNC_SYMBOL, reinterpret_cast<WPARAM>(key.c_str()), reinterpret_cast<LPARAM>(area.get()));
  EXPECT_EQ(data->GetToolDataList(), (std::vector<std::string>{"a", "b"})) << "its own announcement";
  const std::string otherKey = "2317.TW";
  std::unique_ptr<ChartArea> sender = AreaIn(1, kToolFlagsIntradayChart);
  area->SendMessage(WM_PANE_SYNC_SYMBOL, reinterpret_cast<WPARAM>(otherKey.c_str()),
                    reinterpret_cast<LPARAM>(sender.get()));
  EXPECT_EQ(data->GetToolDataList(), (std::vector<std::string>{"a", "b"})) << "another key";
  area->SendMessage(WM_PANE_SYNC_SYMBOL, reinterpret_cast<WPARAM>(key.c_str()), reinterpret_cast<LPARAM>(sender.get()));
  EXPECT_EQ(data->GetToolDataList(), std::vector<std::string>{"c"});
}

// The daily frequency the figures of these cases are drawn at.
constexpr int kFreq = 8;

ToolData Record(int type, int freq, bool normKey, const std::string& key, int spare = -1) {
  ToolData r;
  r.nType = type;
  r.nFreq = freq;
  r.bNormKey = normKey;
  r.strAreaKey = key;
  r.nSpare = spare;
  return r;
}

std::vector<int> TypesOf(const std::vector<ToolData>& records) {
  std::vector<int> types;
  for (const ToolData& r : records) types.push_back(r.nType);
  return types;
}

TEST_F(ToolPaneBaseTest, StoredToolsDrawInTheirPassesWithDefaultColoursGivenOnce) {
  std::unique_ptr<ChartArea> area = AreaIn(0, kToolFlagsIntradayChart);
  CPaneData* data = area->GetPaneData();
  ASSERT_NE(data, nullptr);
  data->SetToolKey("2330.TW");
  const std::vector<ToolData> stored = {
      Record(1, kFreq, false, "2330.TW,1,2,3,x"),  // a line of the area's key
      Record(17, kFreq, false, "2330.TW,1,2,7"),   // a rectangle
      Record(15, kFreq, false, "2330.TW,1,2,3"),   // an arrow keeps its own colours
      Record(1, kFreq, true, "K"),                 // drawn by the normalised key
      Record(1, 9, false, "2330.TW,1,2,3"),        // another frequency
      Record(1, 9, true, "K"),                     // another frequency
      Record(1, kFreq, false, "2330.TW,1"),        // a key of too few commas
  };
  for (const ToolData& r : stored) data->AddToolRecord(r);
  mgr->SetCurToolType(1);
  ScriptedTool& line = Tool(1);
  const auto storedRecord = [&](int position) {
    ToolData record;
    EXPECT_TRUE(data->GetToolRecord(position, record));
    return record;
  };

  area->DrawToolsByKeyPrefix(nullptr, kFreq, "2330.TW,1,2,9", nullptr);
  EXPECT_EQ(TypesOf(line.drawn), (std::vector<int>{1}));
  EXPECT_EQ(line.drawn[0].strAreaKey, "2330.TW,1,2,9") << "drawn with the given key";
  EXPECT_EQ(TypesOf(Tool(kToolTypeModify).drawn), std::vector<int>{-1}) << "the modify tool's marks last";
  const ToolData first = storedRecord(0);
  EXPECT_EQ(first.line.crLine, main.colors.GetColor(269));
  EXPECT_NE(data->GetToolDataCommand().find(CPaneData::FormatToolRecord(first)), std::string::npos)
      << "the coloured list was saved";
  EXPECT_EQ(storedRecord(2).line.crLine, kToolDefaultColor) << "the arrow keeps its colours";
  EXPECT_EQ(storedRecord(4).line.crLine, kToolDefaultColor) << "a record not drawn is not coloured";
  ASSERT_EQ(mgr->GetTool(15), nullptr) << "no arrow tool: its record is not drawn";

  area->DrawToolsForKey(nullptr, kFreq, "2330.TW,1,2,9", nullptr);
  ASSERT_EQ(TypesOf(Tool(kToolTypeRectangle).drawn), std::vector<int>{17});
  EXPECT_EQ(Tool(kToolTypeRectangle).drawn[0].line.crFill, main.colors.GetColor(292));

  line.drawn.clear();
  area->DrawToolsSelected(nullptr, kFreq, "k", nullptr);
  area->DrawToolsSelected(nullptr, kFreq, "other", nullptr);
  area->DrawToolsSelected(nullptr, kFreq, "2", nullptr);
  ASSERT_EQ(line.drawn.size(), 2u) << "its key, and the key of every area; never another frequency";
  EXPECT_EQ(line.drawn[0].strAreaKey, "k");
  EXPECT_EQ(line.drawn[1].strAreaKey, "K");
}

TEST_F(ToolPaneBaseTest, TheEraserRemovesWhatItHitsRecordsWithoutAToolAndOnRequestEverything) {
  std::unique_ptr<ChartArea> area = AreaIn(0, kToolFlagsIntradayChart);
  CPaneData* data = area->GetPaneData();
  ASSERT_NE(data, nullptr);
  data->SetToolKey("2330.TW");
  const std::string key = "2330.TW,1,2,3";
  for (const ToolData& r : {Record(1, kFreq, false, key, kHitMark), Record(1, kFreq, false, key, 7),
                            Record(99, kFreq, false, key), Record(1, kFreq, false, "other", kHitMark),
                            Record(1, kFreq, true, "other", kHitMark)})
    data->AddToolRecord(r);
  EXPECT_EQ(area->EraseToolsAt(1, CPoint(5, 5), FALSE, FALSE), 0) << "an area without a key";
  EXPECT_EQ(area->EraseToolsAt(0, CPoint(5, 5), FALSE, FALSE), 3);
  ASSERT_EQ(data->GetToolDataCount(), 2);
  ToolData left;
  ASSERT_TRUE(data->GetToolRecord(0, left));
  EXPECT_EQ(left.nSpare, 7) << "the record missed";
  EXPECT_EQ(area->invalidated, (std::vector<std::pair<int, std::string>>{{0, key}}));
  EXPECT_EQ(area->EraseToolsAt(0, CPoint(5, 5), FALSE, TRUE), 1) << "every record of the area's key";
  EXPECT_EQ(Tool(1).removalNotices, 1);
  EXPECT_EQ(area->invalidated.size(), 1u) << "a key-only erase leaves the chart to its caller";
  EXPECT_EQ(area->EraseToolsAt(0, CPoint(5, 5), TRUE, FALSE), 1);
  EXPECT_EQ(data->GetToolDataCount(), 0);
  EXPECT_EQ(area->EraseToolsAt(0, CPoint(5, 5), TRUE, FALSE), 0);
}

}  // namespace

#include "pages/tools/ToolYValueWnd.h"

namespace {

TEST_F(ToolPaneBaseTest, AValueLabelTakesTheSizeOfItsTextInItsFont) {
  CToolYValueWnd label;
  ASSERT_TRUE(label.Create(std::string(), "1045.50", WS_CHILD, CRect(10, 20, 12, 22), &main, 5));
  CRect measured(1, 1, 1, 1);
  label.SetFont(nullptr, &measured);
  EXPECT_TRUE(measured.IsRectEmpty());
  label.ShowAtSize(nullptr);
  EXPECT_FALSE(label.IsWindowVisible()) << "no font: nothing happens";

  auto font = std::make_shared<CFontRefObject>();
  ASSERT_TRUE(font->GetFont().CreatePointFont(120, "Sans"));
  label.SetFont(font, &measured);
  EXPECT_EQ(measured.left, 0);
  EXPECT_GT(measured.right, 0);
  EXPECT_GT(measured.bottom, 0);
  label.ShowAtSize(font);
  CRect client;
  label.GetClientRect(&client);
  EXPECT_TRUE(label.IsWindowVisible());
  EXPECT_EQ(client.Width(), measured.Width());
  EXPECT_EQ(client.Height(), measured.Height());
  label.SetWindowText("1");
  CRect shorter;
  label.SetFont(font, &shorter);
  EXPECT_LT(shorter.right, measured.right);
  label.DestroyWindow();
}

}  // namespace

namespace {

// A paint of the figures or the hit test of a click asks the chart for every point's pixel: the chart lays
// itself out for the first of them only, and again in the next pass.
TEST_F(ToolPaneBaseTest, AChartLaysItselfOutOnceForAPassOverTheFigures) {
  ChartArea area(0);
  EXPECT_TRUE(area.TakeToolLayout()) << "outside a pass always";
  EXPECT_TRUE(area.TakeToolLayout());
  {
    const CToolPaneBase::LayoutPass pass(&area);
    EXPECT_TRUE(area.TakeToolLayout()) << "the first point of the pass";
    EXPECT_FALSE(area.TakeToolLayout());
    {
      const CToolPaneBase::LayoutPass inner(&area);
      EXPECT_FALSE(area.TakeToolLayout()) << "a pass within a pass keeps its layout";
    }
    EXPECT_FALSE(area.TakeToolLayout()) << "the inner pass ending ends nothing";
  }
  EXPECT_TRUE(area.TakeToolLayout()) << "after the pass";
  const CToolPaneBase::LayoutPass next(&area);
  EXPECT_TRUE(area.TakeToolLayout()) << "the next pass lays out again";
}

}  // namespace
