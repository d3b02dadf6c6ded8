/*
 * Drives the symbol box through real windows, from typed text to the execute notification its
 * owner receives. Typed text starts a search through the injected Sources, whose submit either
 * hands the work to a thread pool or swallows it, so that just the recent symbols fill the list.
 * Enter or a click then notifies the owner, which reads the box's text at that moment. The list
 * height comes from an injected store and from the user's dragging, except on certain floating
 * bars, where it is worked out anew at each showing. Boxes are destroyed before the windows that
 * hold them.
 */
#include "controls/NUXSymbolComboBox.h"

#include <memory>

#include <gtest/gtest.h>

#include "controls/KVSymbolEditComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "controls/tests/SymbolFinderStandIn.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/testing/Spin.h"
#include "util/ThreadPool.h"

namespace {
// Stands in for the pane that owns the box. It keeps a plain pointer without owning the box, so
// box must be set before the first notification arrives and must point to the box under test.
class OwnerFrame : public CWnd {
 public:
  CNUXSymbolComboBox* box = nullptr;
  std::vector<std::string> executed;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->code == kComboEditExecute && header->idFrom == kSymbolBoxId) {
      // The text is read while the notification is being handled, so executed records what the box
      // held at that moment and not what it shows later.
      executed.push_back(box->GetEditText());
      *result = 1;
      return TRUE;
    }
    return FALSE;
  }
};
}  // namespace

TEST(NUXSymbolComboBoxTest, TypingSearchesOnThePoolAndEnterOrAClickExecutes) {
  SymbolFinderStandIn finder;
  CSymbolTableMgr table;
  // Makes 9100.TW to 9159.TW, all matching "91". Sixty matches exceed the 50 results shown, which
  // is what brings up the ">" row.
  for (int i = 0; i < 60; ++i) {
    const std::string id = "9" + std::to_string(100 + i) + ".TW";
    finder.universe.push_back(id);
    table.AddSymbol(id, "N" + id);
  }
  finder.universe.push_back("2330.TW");
  table.AddSymbol("2330.TW", "TSMC");
  CThreadPool pool;
  ASSERT_TRUE(pool.Start(1, 2, 16));
  std::vector<std::string> recent = {"2330.TW"};

  OwnerFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  // The sources refer to finder, table, recent and pool, all declared earlier, so the box is
  // destructed before any of them.
  CNUXSymbolComboBox box;
  frame.box = &box;
  CSymbolBoxSearch::Sources sources;
  sources.table = &table;
  sources.finder = &finder;
  sources.recentSymbols = [&recent] { return recent; };
  sources.submit = [&pool](std::function<void()> work) { return pool.Submit(std::move(work)); };
  ASSERT_TRUE(box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(10, 10, 200, 34), &frame, sources));
  box.SetPopupWhileTyping(TRUE);
  int moreRequests = 0;
  box.SetMoreRequestedHandler([&moreRequests] { ++moreRequests; });

  box.TypeText("9");
  box.TypeText("91");
  // The limit has to cover the 500 ms typing delay, the search on the pool and the return of its
  // results, hence 3000 ms.
  ASSERT_TRUE(SpinUntil([&box] { return box.List().GetCount() > 0; }, 3000));
  EXPECT_EQ(box.Search().GetLastSearchText(), "91") << "one search, 500 ms after the last change";
  const auto& items = box.List().GetItems();
  ASSERT_EQ(items.size(), 51u) << "50 results and the more row (no recent symbol matches)";
  EXPECT_EQ(items.back(), ">");
  EXPECT_TRUE(box.List().IsPoppedUp());

  // The first Down selects row 0, 9100.TW, and the second row 1, which Enter then executes.
  box.PressKey(VK_DOWN);
  box.PressKey(VK_DOWN);
  box.PressKey(VK_RETURN);
  ASSERT_EQ(frame.executed.size(), 1u);
  EXPECT_EQ(frame.executed[0], "9101.TW");
  EXPECT_FALSE(box.List().IsPoppedUp());

  box.ShowList();
  // Rows count from 0, so 50 is the ">" row behind the 50 results. Clicking it calls the handler
  // and also sends an execute notification, which is why executed grows to 2.
  ASSERT_TRUE(box.List().ClickRow(50));
  EXPECT_EQ(moreRequests, 1);
  EXPECT_EQ(frame.executed.size(), 2u);
  EXPECT_EQ(frame.executed[1], "9101.TW") << "the typed text goes with the search request";

  box.SetEditText("2330");
  box.PressKey(VK_RETURN);
  EXPECT_EQ(frame.executed.back(), "2330") << "Enter without a selection executes the typed text";
  // The pool is stopped while the box still exists, because the box's searches run on it.
  pool.Stop();
  box.DestroyWindow();
  frame.DestroyWindow();
}

TEST(NUXSymbolComboBoxTest, TheListKeepsItsHeightAndPaintsItsRows) {
  CSymbolTableMgr table;
  table.AddSymbol("2330.TW", "TSMC");
  OwnerFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  std::vector<std::string> recent;
  for (int i = 0; i < 14; ++i) recent.push_back("23" + std::to_string(10 + i) + ".TW");
  CSymbolBoxSearch::Sources sources;
  sources.table = &table;
  sources.recentSymbols = [&recent] { return recent; };
  // Accepts the work and never runs it, so no search result can reach the list and its rows come
  // from the recent symbols alone.
  sources.submit = [](std::function<void()>) { return TRUE; };
  sources.lookupName = [](const std::string& symbol, const std::string&) {
    return symbol == "2330" ? std::string("TSMC") : std::string();
  };

  CDC measure;
  // The expected heights are built from the measured glyph height, so the test does not depend on
  // which font is installed.
  const int glyph = measure.GetTextExtent("國").cy;
  // With a glyph of 16 pixels a row takes 18: 14 rows need 14 * 18 + 4 = 256, 8 rows 148, and the
  // least height is 5 * 16 + 6 = 86. A saved 70000 is not used and gives the same height as
  // nothing saved, whereas a saved 5 is raised to the least height.
  struct Case {
    int saved;          // what the profile keeps (-1 nothing)
    int dropDownItems;  // the control's drop-down item count
    int height;         // the first pop-up's height
  } cases[] = {
      {-1, 0, 14 * (glyph + 2) + 4},  // more recent symbols than 10: all of them
      {-1, 8, 8 * (glyph + 2) + 4},   // the control's count when it is smaller
      {240, 0, 240},                  // the kept height
      {70000, 0, 14 * (glyph + 2) + 4},
      {5, 0, 5 * glyph + 6},          // never below the least height
  };
  for (const Case& c : cases) {
    CNUXSymbolComboBox box;
    frame.box = &box;
    std::vector<int> saves;
    box.SetListHeightStore([&c] { return c.saved; }, [&saves](int h) { saves.push_back(h); });
    box.SetDropDownItemCount(c.dropDownItems);
    ASSERT_TRUE(box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(10, 10, 200, 34), &frame, sources));
    box.SetDropDownWidth(260);
    box.ShowList();
    EXPECT_EQ(box.List().GetItemHeight(), glyph + 2);
    EXPECT_EQ(box.List().GetListHeight(), c.height) << c.saved << "/" << c.dropDownItems;
    CRect rect;
    box.List().GetWindowRect(&rect);
    // The drop-down width set above wins over the control's own width of 190.
    EXPECT_EQ(rect.Width(), 260);

    // The user drags the bottom edge: the new height is kept for the process and in the profile.
    const int y = box.List().GetListHeight() - 2;
    box.List().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, y));
    box.List().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, y + 30));
    const int dragged = std::max(c.height + 30, 5 * glyph + 6);
    // Exactly one value is saved, so neither the creation nor the first pop-up may write to the
    // store.
    EXPECT_EQ(saves, (std::vector<int>{dragged}));
    box.HideList();
    box.ShowList();
    // The store still answers c.saved, so this height can come only from what the box itself
    // remembers.
    EXPECT_EQ(box.List().GetListHeight(), dragged) << "later pop-ups keep the current height";
    box.DestroyWindow();
  }

  // The rows the box paints: the typed text bold and the name in its blue column.
  CNUXSymbolComboBox box;
  frame.box = &box;
  box.SetListHeightStore([] { return -1; }, [](int) {});
  // The source lambda holds recent by reference, so the new box sees this single symbol without
  // new sources.
  recent = {"2330.TW"};
  ASSERT_TRUE(box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(10, 10, 200, 34), &frame, sources));
  // The submitted work is never run, but the search text is still set, and the painter takes it as
  // the part to highlight.
  box.Search().StartSearch("2330");
  box.SetDropDownWidth(300);
  box.ShowList();
  ASSERT_EQ(box.List().GetItems(), (std::vector<std::string>{"2330.TW"}));
  EXPECT_EQ(box.Painter().GetHighlight(), "2330");
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 300, 100);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  box.List().DrawList(dc, 300, 100);
  int blue = 0;
  // Scans the first row alone: it starts below a one-pixel border and is glyph + 2 high.
  for (int y = 1; y < 1 + glyph + 2; ++y)
    for (int x = 0; x < 300; ++x) {
      const COLORREF c = dc.GetPixel(x, y);
      // A COLORREF holds red in its low byte and blue in bits 16 to 23. The red limit rules out
      // the white background, where both are 255, and the blue limit rules out black text.
      blue += ((c >> 16) & 0xFF) > 150 && (c & 0xFF) < 120 ? 1 : 0;
    }
  EXPECT_GT(blue, 0) << "the name column is painted";
  box.DestroyWindow();
  frame.DestroyWindow();
}

TEST(NUXSymbolComboBoxTest, ThePanesCommandKeysCloseTheListWithoutExecuting) {
  OwnerFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
  CNUXSymbolComboBox box;
  frame.box = &box;
  CSymbolBoxSearch::Sources sources;
  sources.recentSymbols = [] { return std::vector<std::string>{"2330.TW", "2303.TW"}; };
  sources.submit = [](std::function<void()>) { return TRUE; };
  box.SetListHeightStore([] { return -1; }, [](int) {});
  ASSERT_TRUE(box.CreateSymbolBox(&frame, kSymbolBoxId, CRect(10, 10, 200, 34), &frame, sources));
  // Insert, F7, F8 and F9. The text must still be "23" afterwards, so closing the list by these
  // keys does not copy a row into the box.
  for (UINT vk : {VK_INSERT, VK_F1 + 6, VK_F1 + 7, VK_F1 + 8}) {
    box.SetEditText("23");
    box.PressKey(VK_DOWN);
    ASSERT_TRUE(box.List().IsPoppedUp()) << vk;
    box.PressKey(vk);
    EXPECT_FALSE(box.List().IsPoppedUp()) << vk;
    EXPECT_EQ(box.GetEditText(), "23") << vk;
  }
  EXPECT_TRUE(frame.executed.empty());
  box.DestroyWindow();
  frame.DestroyWindow();
}

namespace {
// A symbol box on a tool bar of a given id that floats (a window of its own) or sits in an owner window.
struct BarWithBox {
  CWnd owner;
  CToolBar bar;
  std::unique_ptr<CNUXSymbolComboBox> box;
  bool Create(UINT barId, bool floating, bool editFamily) {
    if (!owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0))
      return false;
    // A floating bar gets no parent and is a window of its own; a docked one is a child of owner.
    // The box is a child of the bar either way, but its notifications go to owner.
    if (!bar.CreateToolBar(floating ? nullptr : &owner, barId)) return false;
    bar.MoveWindow(0, 0, 260, 30);
    bar.ShowWindow(SW_SHOW);
    box = editFamily ? std::make_unique<CKVSymbolEditComboBox>() : std::make_unique<CNUXSymbolComboBox>();
    if (!box->CreateSymbolBox(&bar, editFamily ? kSymbolEditBoxId : kSymbolBoxId, CRect(0, 0, 200, 24), &owner, {}))
      return false;
    box->SetListHeightStore([] { return -1; }, [](int) {});
    return bar.AddControl(box.get(), box->GetDlgCtrlID()) != FALSE;
  }
  // The box goes before the bar that holds it. A floating bar has no parent, so destroying owner
  // would not take it along. box is still null when Create failed before making it.
  ~BarWithBox() {
    if (box) box->DestroyWindow();
    bar.DestroyWindow();
    owner.DestroyWindow();
  }
};
}  // namespace

TEST(NUXSymbolComboBoxTest, FloatingSymbolBarsAreKnownByIdAndFamily) {
  struct Row {
    UINT barId;
    bool floating;
    bool editFamily;
    BOOL expected;
  } rows[] = {
      {kFloatingSymbolBarId, true, false, TRUE},   {kFloatingSymbolBar2Id, true, false, TRUE},
      {kMiniTradeSymbolBarId, true, false, TRUE},  {kFloatingSymbolBarId, true, true, TRUE},
      {kFloatingSymbolBar2Id, true, true, TRUE},   {kMiniTradeSymbolBarId, true, true, FALSE},
      {kFloatingSymbolBarId, false, false, FALSE}, {7001, true, false, FALSE},
  };
  for (const Row& r : rows) {
    // The answer depends on three things together: the bar must float, its id must be a known one,
    // and the box's family must fit that id. The mini trade bar counts for the plain box but not
    // for the edit family.
    BarWithBox b;
    ASSERT_TRUE(b.Create(r.barId, r.floating, r.editFamily));
    EXPECT_EQ(b.box->IsOnFloatingListBar(), r.expected)
        << r.barId << (r.floating ? " floating" : " docked") << (r.editFamily ? " edit" : " frame");
  }
}

TEST(NUXSymbolComboBoxTest, OnAFloatingSymbolBarTheListIsSizedAnewAtEachPopup) {
  struct Row {
    UINT barId;
    bool floating;
    bool keepsDraggedHeight;
  } rows[] = {{kFloatingSymbolBarId, true, false}, {kFloatingSymbolBar2Id, true, false},
              {kFloatingSymbolBarId, false, true}, {7001, true, true}};
  for (const Row& r : rows) {
    BarWithBox b;
    ASSERT_TRUE(b.Create(r.barId, r.floating, false));
    CNUXSymbolComboBox& box = *b.box;
    box.ShowList();
    const int first = box.List().GetListHeight();
    // The user drags the bottom edge: the list takes a new height while it is up.
    box.List().EnableWindow(FALSE);
    box.List().Popup(box.GetEditScreenRect(), 200, first + 80);
    ASSERT_EQ(box.List().GetListHeight(), first + 80);
    box.HideList();
    box.ShowList();
    // A docked bar, or a floating one with another id, keeps first + 80. On the two floating
    // symbol bars the dragged height is forgotten and the list is back at first.
    EXPECT_EQ(box.List().GetListHeight(), r.keepsDraggedHeight ? first + 80 : first) << r.barId << " " << r.floating;
    if (!r.keepsDraggedHeight) {
      EXPECT_TRUE(box.List().IsWindowEnabled()) << "the list is enabled at each showing";
    }
    box.HideList();
  }
}

TEST(NUXSymbolComboBoxTest, LeavingTheBoxHidesTheFloatingBar7000Only) {
  struct Row {
    UINT barId;
    bool editFamily;
    bool hidden;
  } rows[] = {{kFloatingSymbolBarId, false, true}, {kFloatingSymbolBar2Id, false, false},
              {kFloatingSymbolBarId, true, false}};
  for (const Row& r : rows) {
    BarWithBox b;
    ASSERT_TRUE(b.Create(r.barId, true, r.editFamily));
    // The cast holds because Create makes this class whenever editFamily is set. Executing on loss
    // of focus is switched off, so that leaving the box tests nothing but the hiding.
    if (r.editFamily) static_cast<CKVSymbolEditComboBox*>(b.box.get())->SetExecuteOnKillFocus(0);
    CComboEdit other;
    ASSERT_TRUE(other.CreateComboEdit(&b.owner, 77, CRect(0, 200, 100, 224)));
    SpinFor(50);  // the new windows' own activation settles first
    // The floating bar is a top-level window, so it is brought to the front before its edit is
    // given the focus. Without the wait for that focus, the later loss of it would prove nothing.
    b.bar.SetForegroundWindow();
    b.box->FocusEdit();
    ASSERT_TRUE(SpinUntil([&b] { return b.box->HasEditFocus() != FALSE; }, 2000)) << r.barId;
    ASSERT_TRUE(b.bar.IsWindowVisible());
    b.owner.SetForegroundWindow();
    other.FocusEdit();
    ASSERT_TRUE(SpinUntil([&b] { return b.box->HasEditFocus() == FALSE; }, 2000)) << r.barId;
    // Leaves time for a hide that follows the focus change. The two rows that expect a visible bar
    // need it as well, since a late hide would otherwise go unnoticed.
    SpinFor(20);
    EXPECT_EQ(b.bar.IsWindowVisible() == FALSE, r.hidden) << r.barId << (r.editFamily ? " edit" : " frame");
    // other is a child of b.owner, so it is destroyed before b's destructor takes the owner down.
    other.DestroyWindow();
  }
}
