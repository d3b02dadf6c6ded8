/*
 * Tests tips from the choice of a text to the line shown on screen. GetTipTextAt finds the tool
 * under a point and returns its fixed text or, failing that, the answer of the need-text handler;
 * ShowTipAt lays that text out and puts it in Qt's tool tip. There is one shown tip for all
 * controls, and a thread-wide control supplies the width and style for the others, so the fixtures
 * put both back. The last tests cover combo lists, where an item too wide for the list gets its
 * full text as a tip.
 */
#include "platform/ui/ToolTip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

#include "platform/ui/DlgControls.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr UINT kSearchButton = 1106;
constexpr UINT kOtherButton = 1107;

// A shown window with two child controls side by side and empty room below them.
class ToolTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(search_.Create("Button", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent_, kSearchButton));
    ASSERT_TRUE(other_.Create("Button", "", WS_CHILD | WS_VISIBLE, CRect(70, 10, 120, 40), &parent_, kOtherButton));
    // Gives the new windows time to appear before points in them are looked up.
    SpinFor(20);
  }
  void TearDown() override {
    CToolTipCtrl::HideTip();
    parent_.DestroyWindow();
    // The thread's control is not owned by the fixture and keeps its settings from test to test.
    // -1 means no width limit, and the first argument of ModifyStyle names the styles to remove.
    GetThreadToolTip()->SetMaxTipWidth(-1);
    GetThreadToolTip()->ModifyStyle(TTS_NOPREFIX, 0);
  }

  CWnd parent_;
  CWnd search_;
  CWnd other_;
  // In the parent's client coordinates: (20, 20) lies in the first control, (80, 20) in the
  // second, and (150, 150) below both.
  const CPoint onSearch_{20, 20};
  const CPoint onOther_{80, 20};
  const CPoint onNothing_{150, 150};
};

TEST_F(ToolTipTest, AWindowWithoutToolsShowsNoTip) {
  CToolTipCtrl tips;
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "") << "not created";
  ASSERT_TRUE(tips.Create(&parent_));
  // A second Create is refused, and the checks that follow run on the control made by the first.
  EXPECT_FALSE(tips.Create(&parent_)) << "created twice";
  for (CPoint p : {onSearch_, onOther_, onNothing_}) EXPECT_EQ(tips.GetTipTextAt(p), "");
  EXPECT_FALSE(tips.ShowTipAt(onSearch_));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "");

  CWnd hidden;
  ASSERT_TRUE(hidden.CreateHidden("Hidden"));
  CToolTipCtrl none;
  EXPECT_FALSE(none.Create(&hidden)) << "a message-only window has no face for tips";
  EXPECT_FALSE(none.Create(nullptr));
}

// The lines of the tip on screen, each with its width in the tip's font.
std::vector<std::pair<std::string, int>> ShownTipLines() {
  std::vector<std::pair<std::string, int>> lines;
  // The font the tip is drawn with, so the widths can be compared with the limit in pixels.
  const QFontMetrics metrics(QToolTip::font());
  // Splitting an empty text gives one empty line, so a result of one line does not by itself prove
  // that a tip is shown.
  for (const QString& line : QString::fromStdString(CToolTipCtrl::GetShownTipText()).split(QLatin1Char('\n')))
    lines.emplace_back(line.toStdString(), metrics.horizontalAdvance(line));
  return lines;
}

TEST(ToolTipStyleTest, MnemonicMarksAndTabsFollowTheNoPrefixStyle) {
  // Without the style a single '&' is dropped, also at the end of the text, "&&" becomes one '&',
  // and a tab cuts off the rest. With the style all of these stay. In the last row "\r\n" counts
  // as one break, so four letters give four lines and none is empty.
  struct Row {
    const char* text;
    DWORD style;
    const char* shown;
  } rows[] = {
      {"R&D", 0, "RD"},
      {"R&&D", 0, "R&D"},
      {"end&", 0, "end"},
      {"股&票&&期", 0, "股票&期"},
      {"name\tshortcut", 0, "name"},
      {"R&D", TTS_NOPREFIX, "R&D"},
      {"R&&D", TTS_NOPREFIX, "R&&D"},
      {"name\tshortcut", TTS_NOPREFIX, "name\tshortcut"},
      {"a\r\nb\rc\nd", 0, "a\nb\nc\nd"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CToolTipCtrl::ApplyTipStyle(row.text, row.style), row.shown) << row.text << " style " << row.style;
}

TEST_F(ToolTipTest, TheThreadControlsWidthWrapsTipsAndItsNoPrefixStyleKeepsAmpersands) {
  constexpr int kWidth = 500;
  std::string words;
  // Each round ends in a space, so the text does too; the last line must keep that space for the
  // joined lines to equal the text.
  for (int i = 0; i < 40; ++i) words += "R&D report " + std::to_string(i) + " ";
  std::string ideographs;
  // 240 characters without a single space, so this text can be wrapped only between ideographs.
  for (int i = 0; i < 120; ++i) ideographs += "成交";
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent_));
  ASSERT_TRUE(tips.AddTool(kSearchButton, words));
  ASSERT_TRUE(tips.AddTool(kOtherButton, ideographs));

  // By default a tip is one line and its single '&' are mnemonic marks.
  ASSERT_TRUE(tips.ShowTipAt(onSearch_));
  std::vector<std::pair<std::string, int>> lines = ShownTipLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first.find('&'), std::string::npos);
  // Wider than the limit used below, which proves that the wrapping there has something to do.
  EXPECT_GT(lines[0].second, kWidth);

  EXPECT_EQ(GetThreadToolTip(), GetThreadToolTip()) << "one control per thread";
  // The call returns the width in force before, here -1 for no limit. It relies on earlier tests
  // having put that value back.
  EXPECT_EQ(GetThreadToolTip()->SetMaxTipWidth(kWidth), -1);
  GetThreadToolTip()->ModifyStyle(0, TTS_NOPREFIX);
  for (CPoint at : {onSearch_, onOther_}) {
    ASSERT_TRUE(tips.ShowTipAt(at));
    lines = ShownTipLines();
    EXPECT_GT(lines.size(), 2u);
    std::string joined;  // the lines run together, and joined at the spaces the breaks took
    std::string spaced;
    for (const auto& [line, width] : lines) {
      EXPECT_LE(width, kWidth) << line;
      EXPECT_FALSE(line.empty());
      joined += line;
      // No space goes before the first line; each later one gets back the space that its break
      // removed.
      spaced += (spaced.empty() ? "" : " ") + line;
    }
    if (at == onSearch_) {
      EXPECT_EQ(spaced, words) << "'&' shows with the no-prefix style, and only spaces go at the breaks";
      // rfind with position 0 looks at the start alone, so the check asks whether the line begins
      // with this text.
      EXPECT_EQ(lines[0].first.rfind("R&D report 0 R&D", 0), 0u) << "breaks between words";
    } else {
      EXPECT_EQ(joined, ideographs) << "ideographs break anywhere and lose nothing";
    }
  }

  // The control's own width comes before the thread's.
  EXPECT_EQ(tips.SetMaxTipWidth(32767), -1);
  // 32767 is wider than the text, so it fits on one line although the thread's limit is still 500.
  ASSERT_TRUE(tips.ShowTipAt(onSearch_));
  EXPECT_EQ(ShownTipLines().size(), 1u);
  EXPECT_EQ(tips.GetMaxTipWidth(), 32767);
  // Wrapping and '&' handling happen when a tip is shown; GetTipTextAt returns the text as it was
  // added.
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), words) << "the tool's answer itself is not laid out";
}

TEST_F(ToolTipTest, FixedTextsForAControlIdAndForAWindow) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent_));
  // The tool is named by the control's id, which is matched with the child window under the point.
  ASSERT_TRUE(tips.AddTool(kSearchButton, "查詢商品代碼"));
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "查詢商品代碼");
  EXPECT_EQ(tips.GetTipTextAt(onOther_), "") << "another control";
  EXPECT_EQ(tips.GetTipTextAt(onNothing_), "") << "the window itself is no tool without a text of its own";

  ASSERT_TRUE(tips.AddTool(&other_, "insert"));
  EXPECT_EQ(tips.GetTipTextAt(onOther_), "insert");
  ASSERT_TRUE(tips.AddTool(&parent_, "the dialog"));
  EXPECT_EQ(tips.GetTipTextAt(onNothing_), "the dialog");
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "查詢商品代碼") << "a control's own text comes before the window's";

  // Adding the same id again replaces its text and makes no second tool, so the one DelTool below
  // is enough to reach the window's text.
  ASSERT_TRUE(tips.AddTool(kSearchButton, "replaced"));
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "replaced");
  tips.DelTool(kSearchButton);
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "the dialog") << "falls back to the window's text";
  tips.DelTool(&parent_);
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "");

  tips.AddTool(kSearchButton, "查詢商品代碼");
  // Switching off keeps the tools: the text is back after Activate(TRUE) without being added
  // again.
  tips.Activate(FALSE);
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "");
  tips.Activate(TRUE);
  EXPECT_EQ(tips.GetTipTextAt(onSearch_), "查詢商品代碼");
}

TEST_F(ToolTipTest, TheRequestGetsTheToolIdAndPointAndItsAnswerIsCut) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent_));
  std::vector<std::pair<UINT, CPoint>> asked;
  std::string answer;
  // The handler reads answer by reference, so the loop below changes the reply without setting the
  // handler again. The 5 is the limit in characters for such replies.
  tips.SetNeedTextHandler(
      [&](UINT id, CPoint point) {
        asked.push_back({id, point});
        return answer;
      },
      5);
  struct Row {
    std::string answer;
    std::string shown;
  };
  const Row rows[] = {
      {"", ""},                    // no text: no tip
      {"abc", "abc"},              // short enough
      {"abcdefgh", "abcde"},       // cut at five characters
      {"伺服器時間已到", "伺服器時間"},  // characters, not bytes
      {"ab國cdef", "ab國cd"},
  };
  // "ab國cdef" becomes "ab國cd": the ideograph counts as one of the five characters, though it takes
  // three bytes in UTF-8.
  for (const Row& row : rows) {
    answer = row.answer;
    EXPECT_EQ(tips.GetTipTextAt(onOther_), row.shown) << row.answer;
  }
  // Checked first, because back() on an empty vector is undefined.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().first, kOtherButton);
  // The point arrives as it was given, in the coordinates of the window and not of the control.
  EXPECT_EQ(asked.back().second, onOther_);
  asked.clear();
  EXPECT_EQ(tips.GetTipTextAt(onNothing_), "");
  EXPECT_TRUE(asked.empty()) << "no tool under the point: nobody is asked";

  tips.AddTool(kOtherButton, "own");
  answer = "asked";
  EXPECT_EQ(tips.GetTipTextAt(onOther_), "own") << "a fixed text is not asked for";
  EXPECT_TRUE(asked.empty());
}

TEST_F(ToolTipTest, AHitTestNamesTheToolsOfAWindowThatHasNoChildWindows) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent_));
  // Two panes drawn by the window: ids 5061 and 5066 left and right of x = 150, nothing below y = 100.
  tips.SetHitTest([](CPoint p, CRect* rect) {
    // -1 says that there is no tool here; the rectangle is then left as it was.
    if (p.y >= 100) return -1;
    *rect = p.x < 150 ? CRect(0, 0, 150, 100) : CRect(150, 0, 300, 100);
    return p.x < 150 ? 5061 : 5066;
  });
  tips.SetNeedTextHandler([](UINT id, CPoint) { return id == 5066 ? std::string("clock") : std::string(); }, 80);
  tips.AddTool(5061u, "tabs");
  // The point also lies on the first child control, yet the id from the hit test decides. Its text
  // is a fixed one, while 5066 on the next line gets its text from the handler.
  EXPECT_EQ(tips.GetTipTextAt(CPoint(20, 20)), "tabs");
  EXPECT_EQ(tips.GetTipTextAt(CPoint(200, 20)), "clock");
  EXPECT_EQ(tips.GetTipTextAt(CPoint(200, 150)), "");
}

TEST_F(ToolTipTest, AHelpEventDeliveredToAChildShowsTheTipOfTheWindow) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&parent_));
  tips.AddTool(kSearchButton, "查詢商品代碼");
  // The event goes to the child's own widget, as Qt sends it to the widget under a resting pointer; the child
  // has no tip of its own, so it climbs to the window the tips watch.
  QWidget* child = wndlayer::WidgetOf(&search_);
  ASSERT_NE(child, nullptr);
  // (5, 5) in the child is (15, 15) in the parent. The global point is what relates the two when
  // the event reaches the parent.
  QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), child->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(child, &help);
  EXPECT_TRUE(help.isAccepted());
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "查詢商品代碼");
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "查詢商品代碼");

  // A place without a tip takes the shown one away.
  EXPECT_FALSE(tips.ShowTipAt(onNothing_));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "");
  EXPECT_TRUE(tips.ShowTipAt(onSearch_));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "查詢商品代碼");
  // Destroyed while its tip is showing, which is why the tip was brought back just before.
  tips.Destroy();
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "") << "a destroyed control takes its tip along";
  EXPECT_FALSE(tips.IsCreated());
}

TEST_F(ToolTipTest, TheWindowMayGoBeforeItsTips) {
  // The window goes first: the tips stay harmless.
  auto window = std::make_unique<CWnd>();
  ASSERT_TRUE(window->Create("W", "w", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(window.get()));
  tips.AddTool(window.get(), "w");
  EXPECT_EQ(tips.GetTipTextAt(CPoint(5, 5)), "w");
  window->DestroyWindow();
  // The CWnd object is freed as well as its window, so the calls below have to answer without
  // using the pointer that Create was given.
  window.reset();
  EXPECT_EQ(tips.GetTipTextAt(CPoint(5, 5)), "");
  EXPECT_FALSE(tips.ShowTipAt(CPoint(5, 5)));
}

TEST(ToolTipCutTest, CutsWholeCharacters) {
  struct Row {
    std::string text;
    size_t max;
    std::string cut;
  };
  // A limit of 0 means no limit, not an empty result, and a limit beyond the length changes
  // nothing. One character of "國語" is "國", never a part of its bytes.
  const Row rows[] = {{"abc", 0, "abc"}, {"abc", 2, "ab"}, {"國語", 1, "國"}, {"國語", 5, "國語"}, {"", 3, ""}};
  for (const Row& row : rows) EXPECT_EQ(CToolTipCtrl::CutToChars(row.text, row.max), row.cut) << row.text;
}

// A combo box whose drop-down list is narrower than its longest item.
class ComboListTipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent_.Create("Bar", "bar", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::ComboBox;
    item.id = 25348;
    item.rect = CRect(0, 0, 80, 24);
    item.style = CBS_DROPDOWNLIST;
    ASSERT_TRUE(combo_.CreateFromTemplate(item, &parent_));
    combo_.AddString("A");
    // 18 ideographs in a combo 80 wide, between two items of one letter that fit.
    combo_.AddString(longText_);
    combo_.AddString("B");
    SpinFor(20);
  }
  void TearDown() override {
    CToolTipCtrl::HideTip();
    // An open list is closed before its window is destroyed. Box() is null when the combo was not
    // created, as after a failed SetUp.
    if (QComboBox* box = Box()) box->hidePopup();
    parent_.DestroyWindow();
  }
  QComboBox* Box() {
    // The combo's widget is a frame around the actual QComboBox, so the box is looked up among its
    // children.
    QWidget* frame = wndlayer::WidgetOf(&combo_);
    return frame ? frame->findChild<QComboBox*>() : nullptr;
  }
  CPoint CentreOf(const CToolTipCtrl& tips, int index) {
    CRect rect;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(tips.GetListItemRect(index, &rect));
    return CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
  }

  CWnd parent_;
  CComboBox combo_;
  const std::string longText_ = "台灣加權指數期貨近月與遠月價差一覽表";
};

TEST_F(ComboListTipTest, AnItemWiderThanTheListShowsItsFullTextOverTheItem) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.CreateForComboList(&combo_));
  EXPECT_FALSE(tips.CreateForComboList(&combo_));
  // Closed, the list is reckoned at the combo's width.
  EXPECT_EQ(tips.GetListItemTip(0), "");
  EXPECT_EQ(tips.GetListItemTip(1), longText_);
  // The items have the indexes 0 to 2, so both 3 and -1 are out of range and give no tip.
  EXPECT_EQ(tips.GetListItemTip(3), "");
  EXPECT_EQ(tips.GetListItemTip(-1), "");

  ASSERT_NE(Box(), nullptr);
  Box()->showPopup();
  // The items' rectangles are used from here on, so the list has to be on screen first.
  ASSERT_TRUE(SpinUntil([&] { return Box()->view()->isVisible(); }));
  EXPECT_EQ(tips.GetTipTextAt(CentreOf(tips, 0)), "");
  EXPECT_EQ(tips.GetTipTextAt(CentreOf(tips, 1)), longText_);

  // The pointer moving over the items: the long one shows its tip, a short one takes it away.
  EXPECT_TRUE(tips.ShowTipAt(CentreOf(tips, 1)));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), longText_);
  EXPECT_FALSE(tips.ShowTipAt(CentreOf(tips, 2)));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "");

  // Closing the list takes the tip away within the check period.
  EXPECT_TRUE(tips.ShowTipAt(CentreOf(tips, 1)));
  Box()->hidePopup();
  // The closing is noticed by a periodic check and not at once, so the test allows four periods.
  EXPECT_TRUE(SpinUntil([] { return CToolTipCtrl::GetShownTipText().empty(); },
                        4 * CToolTipCtrl::kListTipCheckMs));
}

TEST_F(ComboListTipTest, LeavingTheListTakesTheTipAway) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.CreateForComboList(&combo_));
  Box()->showPopup();
  ASSERT_TRUE(SpinUntil([&] { return Box()->view()->isVisible(); }));
  ASSERT_TRUE(tips.ShowTipAt(CentreOf(tips, 1)));
  QEvent leave(QEvent::Leave);
  // Mouse events of a Qt item view go to its viewport, so the leave event is sent there. The list
  // stays open, which leaves the pointer's going as the reason for the tip to vanish.
  QApplication::sendEvent(Box()->view()->viewport(), &leave);
  EXPECT_TRUE(SpinUntil([] { return CToolTipCtrl::GetShownTipText().empty(); },
                        4 * CToolTipCtrl::kListTipCheckMs));
}

TEST_F(ComboListTipTest, AListThatFitsShowsNoTips) {
  // Widened from 80 to 390 before the tips are made. The list stays closed, so its items are
  // measured against the combo's width.
  combo_.MoveWindow(0, 0, 390, 24);
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.CreateForComboList(&combo_));
  for (int i = 0; i < combo_.GetCount(); ++i) EXPECT_EQ(tips.GetListItemTip(i), "") << i;
  CComboBox notCreated;
  CToolTipCtrl none;
  // A combo that has no window yet is refused, as nothing could be watched.
  EXPECT_FALSE(none.CreateForComboList(&notCreated));
}

}  // namespace
