// Where top-level windows go, on Qt's offscreen platform, which draws a frame around every framed window once it
// shows: the frame's corner goes where the program placed the window and the client area takes the size given,
// so a place kept as frame corner and client size comes back unmoved; dialogs nobody placed open centred on
// their owner, with their caption as the window's title.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// The outer rectangle in screen coordinates, frame included once the window has one.
CRect WindowRectOf(const CWnd& wnd) {
  CRect rect;
  wnd.GetWindowRect(&rect);
  return rect;
}

CSize ClientSizeOf(const CWnd& wnd) {
  CRect client;
  wnd.GetClientRect(&client);
  return client.Size();
}

// Right and bottom are computed from x plus width and y plus height because QRect::right() is one
// less than that, while a CRect's right and bottom edges lie just outside the area.
CRect PrimaryWorkArea() {
  const QRect r = QGuiApplication::primaryScreen()->availableGeometry();
  return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

// Shows the window and lets the window system draw its frame.
void ShowAndSettle(CWnd& wnd) {
  // The frame appears only after the window is shown and events have run. Measured without the
  // wait, the outer rectangle could still lack its title bar.
  wnd.ShowWindow(SW_SHOW);
  SpinFor(30);
}

TEST(WindowPlaceTest, ATopLevelWindowsFrameGoesWhereItIsPlacedAndItsClientAreaTakesTheSize) {
  struct Case {
    const char* name;
    DWORD style;
    // When true, the window is first made as a 50 by 50 square at (5, 5) and only then moved to
    // its place, so MoveWindow is tested on a window that already has its frame. When false,
    // creation alone has to get the place right.
    bool moveWhileShown;
    // Two measures in one rectangle: its corner is meant for the frame, its size for the client
    // area. CRect(120, 80, 520, 380) asks for a frame corner at (120, 80) and a client area of 400
    // by 300.
    CRect place;
  };
  const Case cases[] = {
      {"framed, placed at creation", WS_OVERLAPPEDWINDOW, false, CRect(120, 80, 520, 380)},
      {"framed, moved while shown", WS_OVERLAPPEDWINDOW, true, CRect(300, 40, 740, 520)},
      {"framed, at the screen's corner", WS_OVERLAPPEDWINDOW, false, CRect(0, 0, 200, 100)},
      {"caption only", WS_POPUP | WS_CAPTION, false, CRect(60, 70, 360, 270)},
      {"frameless pop-up", WS_POPUP, true, CRect(10, 20, 110, 70)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWnd wnd;
    const CRect created = c.moveWhileShown ? CRect(5, 5, 55, 55) : c.place;
    ASSERT_TRUE(wnd.CreateEx(0, "Placed", c.name, c.style, created, nullptr, 0));
    ShowAndSettle(wnd);
    if (c.moveWhileShown) {
      wnd.MoveWindow(c.place);
      SpinFor(20);
    }
    const CRect outer = WindowRectOf(wnd);
    EXPECT_EQ(outer.TopLeft(), c.place.TopLeft()) << "the frame's corner, not the client area's, is the place";
    EXPECT_EQ(ClientSizeOf(wnd), c.place.Size());
    // The frame is in play for framed windows (the title bar above the client area), none for a pop-up.
    const bool framed = (c.style & WS_CAPTION) != 0;
    // The placed height is the client height, so the outer rectangle is taller exactly when a
    // title bar was added. The frameless pop-up, placed with a height of 50, must not come out
    // taller than that.
    EXPECT_EQ(outer.Height() > c.place.Height(), framed);
    EXPECT_NE(VisibleTopLevel(QString::fromUtf8(c.name)), nullptr) << "the window's title is its text";
    wnd.DestroyWindow();
  }
}

// Each round creates a window from the place measured in the round before, as a program does that
// saves its place on exit. An error of one frame margin per round would add up over the five
// rounds; comparing with the first place each time shows the round where it starts.
TEST(WindowPlaceTest, APlaceKeptAsFrameCornerAndClientSizeComesBackUnmovedOverRestarts) {
  CRect kept(200, 150, 700, 550);
  const CRect first = kept;
  for (int restart = 0; restart < 5; ++restart) {
    SCOPED_TRACE(restart);
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Kept", "kept frame", WS_OVERLAPPEDWINDOW, kept, nullptr, 0));
    ShowAndSettle(wnd);
    const CRect outer = WindowRectOf(wnd);
    // This pairing matches what CreateEx takes. Using the outer size instead would make the window
    // grow by its frame on every round.
    kept = CRect(outer.TopLeft(), ClientSizeOf(wnd));
    wnd.DestroyWindow();
    EXPECT_EQ(kept, first);
  }
}

constexpr int kDialogWidth = 260;
constexpr int kDialogHeight = 140;

// A modeless dialog with a caption that may place itself while it starts.
class PlacedDlg : public CDialog {
 public:
  // Both the caption and the place are kept as plain pointers, so what they point to must outlive
  // the dialog's start. A null place means the dialog does not place itself. The owner is passed
  // here for the modal run; the modeless test hands it to Create instead.
  PlacedDlg(const char* caption, const CRect* place, CWnd* owner = nullptr)
      : CDialog(910, owner), caption_(caption), place_(place) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    // WS_VISIBLE matters: the modeless test looks for the dialog on screen right after Create,
    // without a ShowWindow call of its own.
    tpl.Caption(caption_).Size(kDialogWidth, kDialogHeight).Style(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  }
  BOOL OnInitDialog() override {
    // Moving itself here counts as being placed, so the centring leaves such a dialog where it is.
    if (place_ != nullptr) MoveWindow(*place_);
    return TRUE;
  }

 private:
  const char* caption_;
  const CRect* place_;
};

// Centring uses the owner only if it is shown as a window. A hidden owner, a message-only one or
// none at all falls back to the primary screen's work area, and a place set by the dialog's own
// code beats both.
TEST(DialogPlaceTest, ADialogNobodyPlacedOpensCentredOnItsShownOwnerElseOnTheScreen) {
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Owner", "owner", WS_OVERLAPPEDWINDOW, CRect(100, 60, 700, 560), nullptr, 0));
  CWnd hiddenOwner;
  ASSERT_TRUE(hiddenOwner.CreateEx(0, "Owner", "hidden owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
  CWnd messageOnlyOwner;
  ASSERT_TRUE(messageOnlyOwner.CreateHidden("Owner", "frame manager"));
  ShowAndSettle(owner);
  const CRect placed(30, 40, 330, 240);
  struct Case {
    const char* caption;
    CWnd* owner;
    const CRect* place;
    CRect around;  // where the dialog's outer rectangle is centred; empty: it keeps the place
  };
  // The owner must already be shown and settled at this point, since its outer rectangle is read
  // while the table is built. Read earlier, it would lack the frame, and the expected centre would
  // be off.
  const Case cases[] = {
      {"over the owner", &owner, nullptr, WindowRectOf(owner)},
      {"hidden owner", &hiddenOwner, nullptr, PrimaryWorkArea()},
      {"owner without a window", &messageOnlyOwner, nullptr, PrimaryWorkArea()},
      {"no owner", nullptr, nullptr, PrimaryWorkArea()},
      {"placed by its code", &owner, &placed, CRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    PlacedDlg dlg(c.caption, c.place);
    ASSERT_TRUE(dlg.Create(910, c.owner));
    SpinFor(30);
    QWidget* shown = VisibleTopLevel(QString::fromUtf8(c.caption));
    ASSERT_NE(shown, nullptr) << "the caption is the window's title";
    const CRect outer = WindowRectOf(dlg);
    // An empty rectangle marks the row whose dialog places itself. The place is dereferenced
    // without a check, so a new row with an empty rectangle here must also give a place.
    if (c.around.IsRectEmpty()) {
      EXPECT_EQ(outer.TopLeft(), c.place->TopLeft());
      EXPECT_EQ(ClientSizeOf(dlg), c.place->Size());
    } else {
      EXPECT_EQ(ClientSizeOf(dlg), CSize(kDialogWidth, kDialogHeight)) << "the template's size is the client area's";
      EXPECT_GT(outer.Height(), kDialogHeight) << "its frame counts in the centring";
      // One pixel of tolerance, because an odd difference between the two sizes cannot be split
      // evenly.
      EXPECT_NEAR(outer.CenterPoint().x, c.around.CenterPoint().x, 1);
      EXPECT_NEAR(outer.CenterPoint().y, c.around.CenterPoint().y, 1);
    }
    // Shown again after the user moved it, it stays where it was put.
    dlg.MoveWindow(CRect(CPoint(50, 50), ClientSizeOf(dlg)));
    dlg.ShowWindow(SW_HIDE);
    dlg.ShowWindow(SW_SHOW);
    SpinFor(20);
    EXPECT_EQ(WindowRectOf(dlg).TopLeft(), CPoint(50, 50));
    dlg.SetWindowText("renamed");
    // The widget pointer was fetched before the dialog was moved, hidden and shown, so this also
    // needs the same widget to have stayed in use throughout.
    EXPECT_EQ(shown->windowTitle(), QString("renamed"));
    dlg.DestroyWindow();
  }
  owner.DestroyWindow();
  hiddenOwner.DestroyWindow();
  messageOnlyOwner.DestroyWindow();
}

// The owner is 120 by 80 and the dialog 260 by 140, so plain centring would put the dialog's
// corner about 70 left of and 30 above the owner's. Both lie outside the work area, and the
// expected result is its top left corner.
TEST(DialogPlaceTest, AModalDialogOpensCentredOnItsOwnerInsideTheWorkArea) {
  CWnd owner;
  const CRect work = PrimaryWorkArea();
  // An owner at the screen's corner: a dialog centred on it would stick out, so it is kept inside.
  ASSERT_TRUE(owner.CreateEx(0, "Owner", "corner owner", WS_OVERLAPPEDWINDOW,
                             CRect(work.left, work.top, work.left + 120, work.top + 80), nullptr, 0));
  ShowAndSettle(owner);
  PlacedDlg dlg("modal", nullptr, &owner);
  CRect outer;
  bool visible = false;
  // The measurements are taken while the modal dialog is up and kept in locals, because the checks
  // below run after it has ended.
  RunDriven(dlg, [&](CDialog& shown) {
    visible = VisibleTopLevel("modal") != nullptr;
    shown.GetWindowRect(&outer);
  });
  EXPECT_TRUE(visible);
  EXPECT_EQ(outer.TopLeft(), work.TopLeft());
  owner.DestroyWindow();
}


// A window that keeps the places WM_MOVE told it of.
class MoveRecorder : public CWnd {
 public:
  std::vector<CPoint> moves;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // GET_X_LPARAM and GET_Y_LPARAM keep the sign, so a place left of or above the primary screen
    // is recorded as negative; LOWORD and HIWORD would turn it into a large positive number. The
    // message then goes on to the base class.
    if (message == WM_MOVE) moves.emplace_back(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(WindowPlaceTest, ATopLevelWindowHearsWhereItsClientAreaWentAndAChildDoesNot) {
  MoveRecorder wnd;
  ASSERT_TRUE(wnd.CreateEx(0, "Moved", "moved", WS_OVERLAPPEDWINDOW, CRect(50, 60, 250, 160), nullptr, 0));
  ShowAndSettle(wnd);
  // Creating and showing the window may have reported places already. They are dropped so that the
  // last entry comes from the move below.
  wnd.moves.clear();
  wnd.MoveWindow(CRect(200, 150, 400, 250));
  ASSERT_TRUE(SpinUntil([&] { return !wnd.moves.empty(); }));
  CPoint origin(0, 0);
  // The expected point is the client area's origin, which lies below the frame's corner at (200,
  // 150) because of the title bar. Comparing with the rectangle given to MoveWindow would
  // therefore be wrong.
  ASSERT_TRUE(ClientToScreen(wnd.GetSafeHwnd(), &origin));
  EXPECT_EQ(wnd.moves.back(), origin) << "WM_MOVE carries the client area's screen origin";
  MoveRecorder child;
  ASSERT_TRUE(child.CreateEx(0, "Child", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &wnd, 1));
  SpinFor(20);
  child.MoveWindow(CRect(10, 10, 30, 30));
  SpinFor(20);
  EXPECT_TRUE(child.moves.empty());
  child.DestroyWindow();
  wnd.DestroyWindow();
}

TEST(WindowPlaceTest, AWindowsShapeIsKeptUntilItIsGivenItsWholeRectangleBack) {
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, "Shaped", "shaped", WS_POPUP, CRect(10, 10, 110, 60), nullptr, 0));
  ShowAndSettle(wnd);
  CRgn none;
  EXPECT_EQ(GetWindowRgn(wnd.GetSafeHwnd(), &none), RGN_ERROR) << "no shape before one is set";
  // An octagon in window coordinates, inset by 2 within the 100 by 50 window, with each corner cut
  // off. Hence (0, 0) is outside the inset, (2, 2) falls in a cut corner, and (50, 25) is in the
  // middle.
  const CPoint corners[] = {{3, 2}, {97, 2}, {98, 3}, {98, 47}, {97, 48}, {3, 48}, {2, 47}, {2, 3}};
  CRgn cut;
  ASSERT_TRUE(cut.CreatePolygonRgn(corners, 8, ALTERNATE));
  ASSERT_TRUE(SetWindowRgn(wnd.GetSafeHwnd(), &cut, TRUE));
  CRgn shape;
  ASSERT_NE(GetWindowRgn(wnd.GetSafeHwnd(), &shape), RGN_ERROR);
  EXPECT_FALSE(shape.PtInRegion(0, 0));
  EXPECT_FALSE(shape.PtInRegion(2, 2));
  EXPECT_TRUE(shape.PtInRegion(50, 25));
  CRect box;
  ASSERT_NE(shape.GetRgnBox(&box), RGN_ERROR);
  // The bounding box starts at the smallest coordinates, 2 and 2, even though the point (2, 2)
  // itself is not in the region.
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 2);
  // A null region takes the shape away, and asking for it then fails just as it did before one was
  // set.
  ASSERT_TRUE(SetWindowRgn(wnd.GetSafeHwnd(), nullptr, TRUE));
  EXPECT_EQ(GetWindowRgn(wnd.GetSafeHwnd(), &shape), RGN_ERROR);
  CWnd child;
  ASSERT_TRUE(child.CreateEx(0, "Child", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &wnd, 1));
  // Only top-level windows take a shape; for a child the call is refused.
  EXPECT_FALSE(SetWindowRgn(child.GetSafeHwnd(), &cut, TRUE));
  child.DestroyWindow();
  wnd.DestroyWindow();
}

}  // namespace
