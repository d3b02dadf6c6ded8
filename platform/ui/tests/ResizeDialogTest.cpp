// A resizable dialog whose controls follow its size by their anchors, and never gets smaller than it began.

#include "platform/ui/ResizeDialog.h"

#include <gtest/gtest.h>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kResizeListId = 6663;
constexpr int kIdPanel = 6662;
constexpr int kIdDefaults = 6664;
constexpr int kIdNote = 6665;

class AnchoredDlg : public CResizeDialog {
 public:
  AnchoredDlg() : CResizeDialog(379) {}
  CListCtrl list;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Anchored").Size(300, 200).Style(WS_POPUP | WS_CAPTION | WS_THICKFRAME);
    tpl.Static(kIdPanel, "panel", CRect(10, 10, 80, 190));
    tpl.Button(kIdDefaults, "Defaults", CRect(100, 160, 190, 190));
    tpl.Button(IDCANCEL, "Close", CRect(210, 160, 290, 190));
    tpl.Static(kIdNote, "note", CRect(100, 120, 290, 140));
  }
  BOOL OnInitDialog() override {
    list.Create(LVS_REPORT, CRect(100, 10, 290, 110), this, kResizeListId);
    SetResize(kResizeListId, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);      // grows both ways
    SetResize(kIdPanel, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);      // stretches downwards
    SetResize(kIdDefaults, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);  // moves with the corner
    SetResize(IDCANCEL, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
    SetResize(kIdNote, SZ_MIDDLE_LEFT, SZ_MIDDLE_RIGHT);   // keeps the middle, grows sideways
    return TRUE;
  }
};

CRect ClientRectOf(CDialog& dlg, int id) {
  CRect rect;
  dlg.GetDlgItem(id)->GetWindowRect(&rect);
  ScreenToClient(dlg.GetSafeHwnd(), &rect);
  return rect;
}

TEST(ResizeDialogTest, ControlsFollowTheirAnchorsAndTheDialogKeepsItsLeastSize) {
  struct Case {
    int width, height;  // the client size the user drags the dialog to
    CRect list, panel, defaults, close, note;
  };
  const Case cases[] = {
      {300, 200, {100, 10, 290, 110}, {10, 10, 80, 190}, {100, 160, 190, 190}, {210, 160, 290, 190},
       {100, 120, 290, 140}},
      {400, 300, {100, 10, 390, 210}, {10, 10, 80, 290}, {200, 260, 290, 290}, {310, 260, 390, 290},
       {100, 170, 390, 190}},
      {340, 200, {100, 10, 330, 110}, {10, 10, 80, 190}, {140, 160, 230, 190}, {250, 160, 330, 190},
       {100, 120, 330, 140}},
      // Smaller than it began: the dialog stays at its first size.
      {150, 100, {100, 10, 290, 110}, {10, 10, 80, 190}, {100, 160, 190, 190}, {210, 160, 290, 190},
       {100, 120, 290, 140}},
  };
  for (const Case& c : cases) {
    AnchoredDlg dlg;
    RunDriven(dlg, [&](CDialog& d) {
      QWidget* window = VisibleTopLevel("Anchored");
      ASSERT_NE(window, nullptr);
      window->resize(c.width, c.height);
      CRect client;
      d.GetClientRect(&client);
      EXPECT_EQ(client.Width(), std::max(c.width, 300)) << c.width;
      EXPECT_EQ(ClientRectOf(d, kResizeListId), c.list) << c.width << "x" << c.height;
      EXPECT_EQ(ClientRectOf(d, kIdPanel), c.panel) << c.width << "x" << c.height;
      EXPECT_EQ(ClientRectOf(d, kIdDefaults), c.defaults) << c.width << "x" << c.height;
      EXPECT_EQ(ClientRectOf(d, IDCANCEL), c.close) << c.width << "x" << c.height;
      EXPECT_EQ(ClientRectOf(d, kIdNote), c.note) << c.width << "x" << c.height;
    });
  }
}

TEST(ResizeDialogTest, AnchorsNeedAControl) {
  AnchoredDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& anchored = static_cast<AnchoredDlg&>(d);
    EXPECT_FALSE(anchored.SetResize(4242, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT));
    // A control anchored again after growing keeps its new anchor, measured from the first size.
    QWidget* window = VisibleTopLevel("Anchored");
    window->resize(400, 200);
    EXPECT_TRUE(anchored.SetResize(kIdNote, SZ_TOP_LEFT, SZ_TOP_LEFT));
    window->resize(300, 200);
    EXPECT_EQ(ClientRectOf(d, kIdNote), CRect(100, 120, 390, 140));
  });
}

}  // namespace

namespace {

// The same dialog as the content of a window (a docked pane's): the parent's layout sizes it, smaller than it
// began too, and its anchored controls follow.
class AnchoredChildDlg : public AnchoredDlg {
 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    AnchoredDlg::BuildTemplate(tpl);
    tpl.Style(WS_CHILD | WS_VISIBLE);
  }
};

TEST(ResizeDialogTest, AChildDialogTakesTheSizeItsParentGivesIt) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "host", "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
  AnchoredChildDlg dlg;
  ASSERT_TRUE(dlg.Create(379, &host));
  for (const CSize size : {CSize(200, 120), CSize(400, 300)}) {
    dlg.MoveWindow(CRect(CPoint(0, 0), size));
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(client.Size(), size) << size.cx << "x" << size.cy;
    EXPECT_EQ(ClientRectOf(dlg, IDCANCEL).right, size.cx - 10) << "the close button keeps to the right edge";
  }
  dlg.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
