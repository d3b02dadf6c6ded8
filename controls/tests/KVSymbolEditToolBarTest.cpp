#include "controls/KVSymbolEditToolBar.h"

#include "controls/KVSymbolEditComboBox.h"

#include <gtest/gtest.h>


#include "controls/SymbolBoxIds.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/testing/Spin.h"

namespace {
class OwnerWnd : public CWnd {
 public:
  int rebinds = 0;
  std::vector<UINT_PTR> executed;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h->code == kComboEditExecute) executed.push_back(h->idFrom);
    *result = 1;
    return TRUE;
  }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_REBIND) {
      ++rebinds;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};
}  // namespace

TEST(KVSymbolEditToolBarTest, ManyHoversArmTheTimerOnceAndOneRebindFollows) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Chart", "chart", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kFrameSymbolBarId, {}));
  EXPECT_FALSE(bar.IsWindowVisible()) << "created hidden";
  for (int i = 0; i < 10; ++i) {
    bar.ShowBar(TRUE, FALSE);
    SpinFor(20);
  }
  EXPECT_TRUE(bar.IsArmed());
  EXPECT_FALSE(bar.IsWindowVisible()) << "arming shows nothing";
  ASSERT_TRUE(SpinUntil([&owner] { return owner.rebinds > 0; }, 4000));
  EXPECT_EQ(owner.rebinds, 1);
  bar.ShowBar(TRUE, FALSE);
  SpinFor(2300);
  EXPECT_EQ(owner.rebinds, 1) << "after firing, a hover does not re-arm until the owner disarms";

  bar.HideBar(TRUE);
  EXPECT_FALSE(bar.IsArmed());
  bar.ShowBar(TRUE, FALSE);
  EXPECT_TRUE(bar.IsArmed());
  bar.HideBar(TRUE);
  SpinFor(2300);
  EXPECT_EQ(owner.rebinds, 1) << "a disarmed timer never fires";

  bar.ShowBar(FALSE, FALSE);
  EXPECT_TRUE(bar.IsWindowVisible());
  bar.SetEditText("2330.TW");
  EXPECT_EQ(bar.GetEditText(), "2330.TW");
  bar.SetExecuteOnKillFocus(0);
  EXPECT_EQ(bar.GetExecuteOnKillFocus(), 0);
  EXPECT_TRUE(bar.IsOwnControl(bar.GetSafeHwnd()));
  ASSERT_NE(bar.GetSymbolBox(), nullptr);
  EXPECT_TRUE(bar.IsOwnControl(bar.GetSymbolBox()->GetSafeHwnd()));
  EXPECT_TRUE(bar.IsOwnControl(bar.GetSymbolBox()->List().GetSafeHwnd()));
  EXPECT_FALSE(bar.IsOwnControl(owner.GetSafeHwnd()));
  EXPECT_EQ(bar.GetSymbolBox()->GetFamily(), CSymbolBoxSearch::Family::Edit);
  bar.GetSymbolBox()->PressKey(VK_RETURN);
  EXPECT_EQ(owner.executed, (std::vector<UINT_PTR>{kSymbolEditBoxId})) << "the box's execute goes to the owner";
  bar.DestroyWindow();
  owner.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, LosingTheFocusExecutesOnceButNotRightAfterTheList) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Chart", "chart", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  CComboEdit other;  // somewhere else the focus can go
  ASSERT_TRUE(other.CreateComboEdit(&owner, 77, CRect(0, 200, 100, 224)));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  bar.ShowBar(FALSE, FALSE);
  // The keyboard focus goes only to a control of the active window.
  owner.SetForegroundWindow();
  SpinFor(20);
  CKVSymbolEditComboBox* box = bar.GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("2330.TW");
  bar.FocusEdit();
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() != FALSE; }, 2000));
  other.FocusEdit();
  ASSERT_TRUE(SpinUntil([&owner] { return owner.executed.size() == 1; }, 2000)) << "the focus loss executes";

  box->Search().ShowSearchResults("", {"2330.TW"});
  bar.FocusEdit();
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() != FALSE; }, 2000));
  box->ShowList();
  ASSERT_TRUE(box->List().ClickRow(0));
  EXPECT_EQ(owner.executed.size(), 2u);
  other.FocusEdit();
  SpinFor(100);
  EXPECT_EQ(owner.executed.size(), 2u) << "the focus loss after the list's execute does not execute again";

  box->SetExecuteOnKillFocus(0);
  owner.SetForegroundWindow();
  SpinFor(20);
  bar.FocusEdit();
  ASSERT_TRUE(SpinUntil([box] { return box->HasEditFocus() != FALSE; }, 2000));
  other.FocusEdit();
  SpinFor(100);
  EXPECT_EQ(owner.executed.size(), 2u);
  bar.DestroyWindow();
  other.DestroyWindow();
  owner.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, ColoursFontAndWidthsReachTheBox) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  CKVSymbolEditComboBox* box = bar.GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetListHeightStore([] { return -1; }, [](int) {});

  bar.SetTextColor(RGB(68, 162, 255));
  EXPECT_EQ(bar.GetTextColor(), RGB(68, 162, 255));
  EXPECT_EQ(box->GetEditTextColor(), RGB(68, 162, 255)) << "the bar's text colour is the edit's";
  bar.SetBackColor(RGB(0, 0, 64));
  EXPECT_EQ(bar.GetBackColor(), RGB(0, 0, 64));
  EXPECT_EQ(bar.GetEditBackColor(), RGB(0, 0, 64));
  EXPECT_EQ(box->GetEditBackColor(), RGB(0, 0, 64));
  EXPECT_EQ(box->GetEditTextColor(), RGB(68, 162, 255));

  // The list is as wide as "XXXXXXXXXXX.XX" and ten wide characters in the bar's font; a larger font widens it.
  const auto listWidth = [box] {
    box->ShowList();
    CRect rect;
    box->List().GetWindowRect(&rect);
    box->HideList();
    return rect.Width();
  };
  CDC dc;
  const int plain = listWidth();
  EXPECT_EQ(plain, dc.GetTextExtent("XXXXXXXXXXX.XX 國國國國國國國國國國").cx);
  const int narrow = bar.CalcWidth("2330");
  EXPECT_EQ(narrow, dc.GetTextExtent("2330").cx + box->GetThumbWidth() + 6);
  EXPECT_GT(bar.CalcWidth("2330.TW TSMC"), narrow);

  CFont big;
  LOGFONT lf;
  lf.lfHeight = -30;
  ASSERT_TRUE(big.CreateFontIndirect(&lf));
  EXPECT_EQ(bar.SetBarFont(&big), &big);
  EXPECT_EQ(box->GetEditFontPixelHeight(), 30);
  EXPECT_GT(listWidth(), plain);
  EXPECT_GT(bar.CalcWidth("2330"), narrow);
  EXPECT_EQ(bar.SetBarFont(nullptr), nullptr);

  bar.SetComboWidth(150);
  CRect rect;
  box->GetWindowRect(&rect);
  EXPECT_EQ(rect.Width(), 150);
  bar.DestroyWindow();
  owner.DestroyWindow();
}

TEST(KVSymbolEditToolBarTest, EnterOnTheSeparatorKeepsTheTextAndExecutesNothing) {
  OwnerWnd owner;
  ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
  CKVSymbolEditToolBar bar;
  ASSERT_TRUE(bar.CreateSymbolBar(&owner, kToolDialogSymbolBarId, {}));
  bar.SetExecuteOnKillFocus(0);
  CKVSymbolEditComboBox* box = bar.GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetListHeightStore([] { return -1; }, [](int) {});
  struct Case {
    int row;
    const char* text;
    size_t executed;
  } cases[] = {{1, "23", 0}, {0, "2330.TW", 1}};
  for (const Case& c : cases) {
    owner.executed.clear();
    bar.SetEditText("23");
    box->ShowList();
    box->List().SetItems({"2330.TW", "-", "2303.TW"}, kSymbolListSeparator, "more", kSymbolListMore);
    box->List().SetCurSel(c.row);
    box->PressKey(VK_RETURN);
    EXPECT_EQ(bar.GetEditText(), c.text) << c.row;
    EXPECT_EQ(owner.executed.size(), c.executed) << c.row;
  }
  bar.DestroyWindow();
  owner.DestroyWindow();
}
