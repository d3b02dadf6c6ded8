// The pane's small controls printed as they show: an icon button drawn scaled into a picture and onto a print
// preview page of the printer DC; a radio button's text in its colours, over what the picture holds when it is
// transparent.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QTemporaryDir>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr COLORREF kPrintingPaper = RGB(0xFF, 0x00, 0xFF);

// A picture DC of the paper's colour, size by size pixels.
struct PaperPicture {
  explicit PaperPicture(int size) {
    bitmap.CreateCompatibleBitmap(nullptr, size, size);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, size, size), kPrintingPaper);
  }
  CBitmap bitmap;
  CDC dc;
};

class ControlPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.Create("PrintHost", "print host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 60), nullptr, 0));
    ASSERT_TRUE(button_.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 26, 26), &host_, 8552));
    button_.SetCheck(1);  // sunk: shadow face, shadow top and left edges, highlight bottom and right
  }
  void TearDown() override { host_.DestroyWindow(); }
  CWnd host_;
  CKVIconButton button_;
};

// The kit's face colour and style, and the pushed state a column of buttons holds on its chosen entry.
TEST_F(ControlPrintingTest, AnIconButtonsFaceStyleAndHeldPushedStateShowAsTheyAreSet) {
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF column = RGB(40, 60, 120);
  const struct {
    const char* name;
    bool colour;
    DWORD style;
    BOOL held;
    COLORREF middle;
    COLORREF topLeft;
    UINT state;
  } rows[] = {
      {"flat at rest", false, kXButtonFlat, FALSE, face, face, BST_UNCHECKED},
      {"the column's colour", true, kXButtonFlat, FALSE, column, column, BST_UNCHECKED},
      {"semi-flat shows its edge at rest", true, kXButtonSemiFlat, FALSE, column, highlight, BST_UNCHECKED},
      {"held pushed", true, 0x31, TRUE, shadow, shadow, BST_PUSHED},
      {"let go", true, 0x31, FALSE, column, column, BST_UNCHECKED},
  };
  CKVIconButton button;
  ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE, CRect(40, 10, 56, 26), &host_, 8439));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.colour) button.SetColorFace(column);
    button.SetXButtonStyle(row.style, TRUE);
    EXPECT_EQ(button.GetXButtonStyle(), row.style);
    button.SendMessage(BM_SETSTATE, static_cast<WPARAM>(row.held), 0);
    EXPECT_EQ(static_cast<UINT>(button.SendMessage(BM_GETSTATE, 0, 0)), row.state);
    PaperPicture picture(16);
    ASSERT_TRUE(button.Printing(&picture.dc, 1, 0, 0));
    EXPECT_EQ(picture.dc.GetPixel(8, 8), row.middle);
    EXPECT_EQ(picture.dc.GetPixel(0, 0), row.topLeft);
  }
  button.SetCheck(1);
  EXPECT_EQ(static_cast<UINT>(button.SendMessage(BM_GETSTATE, 0, 0)), BST_CHECKED) << "checked, not pushed";
  button.DestroyWindow();
}

TEST_F(ControlPrintingTest, AnIconButtonPrintsScaledAtItsOffset) {
  PaperPicture picture(80);
  CDC& dc = picture.dc;
  ASSERT_TRUE(button_.Printing(&dc, 3, 5, 7));
  struct Case {
    int x, y;
    COLORREF color;
  };
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  // The 16 x 16 button covers 5..53 across and 7..55 down; its edges are 3 pixels thick.
  const Case cases[] = {
      {5, 7, shadow},     {7, 30, shadow},         {30, 9, shadow},      {30, 30, shadow},
      {52, 30, highlight}, {50, 30, highlight},    {30, 54, highlight},  {4, 30, kPrintingPaper},
      {53, 30, kPrintingPaper}, {30, 55, kPrintingPaper}, {30, 6, kPrintingPaper},
  };
  for (const Case& c : cases) EXPECT_EQ(dc.GetPixel(c.x, c.y), c.color) << c.x << "," << c.y;
  EXPECT_FALSE(button_.Printing(nullptr, 1, 0, 0));
  EXPECT_FALSE(button_.Printing(&dc, 0, 0, 0));
}

TEST_F(ControlPrintingTest, ARadioButtonPrintsItsTextScaledAtItsOffset) {
  constexpr COLORREF kText = RGB(0xFF, 0xFF, 0x00);
  constexpr COLORREF kBack = RGB(0x00, 0x00, 0x40);
  CButton radio;
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Button;
  item.id = 1101;
  item.text = "WWWW";
  item.style = BS_AUTORADIOBUTTON;
  ASSERT_TRUE(radio.CreateFromTemplate(item, &host_));
  radio.MoveWindow(CRect(30, 30, 90, 50));
  radio.ShowWindow(SW_SHOW);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 160, 60);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  // The pixels of the picture, counted by colour within the radio's 60 x 20 at scale 2 from (10, 10), and
  // outside it.
  auto count = [&](COLORREF colour, bool inside) {
    int n = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 160; ++x) {
        const bool in = x >= 10 && x < 130 && y >= 10 && y < 50;
        if (in == inside && dc.GetPixel(x, y) == colour) ++n;
      }
    return n;
  };
  for (const BOOL transparent : {FALSE, TRUE}) {
    SCOPED_TRACE(transparent ? "transparent" : "opaque");
    radio.SetTextColors(kText, kBack, kText, kBack, transparent);
    dc.FillSolidRect(CRect(0, 0, 160, 60), kPrintingPaper);
    ASSERT_TRUE(radio.Printing(&dc, 2, 10, 10));
    EXPECT_GT(count(kText, true), 20) << "its text";
    EXPECT_EQ(count(kPrintingPaper, false), 160 * 60 - 120 * 40) << "nothing outside it";
    if (transparent) {
      EXPECT_GT(count(kPrintingPaper, true), 120 * 40 / 2) << "the picture shows through";
      EXPECT_EQ(count(kBack, true), 0);
    } else {
      EXPECT_EQ(count(kPrintingPaper, true), 0) << "its own background";
    }
  }
  EXPECT_FALSE(radio.Printing(nullptr, 1, 0, 0));
  EXPECT_FALSE(radio.Printing(&dc, 0, 0, 0));
}

TEST_F(ControlPrintingTest, AnIconButtonPrintsOnAPreviewPageOfThePrinterDC) {
  PrinterDefaults defaults;
  QTemporaryDir dir;
  defaults.outputFile = dir.filePath("unused.pdf").toStdString();
  CPrintDC dc;
  ASSERT_TRUE(dc.CreatePreviewDC(defaults, 96));
  ASSERT_GT(dc.StartDoc("button"), 0);
  ASSERT_GT(dc.StartPage(), 0);
  // 60 printer units a pixel at 600 dpi: the button is 1.6 inches square, one inch from the corner.
  ASSERT_TRUE(button_.Printing(&dc, 60, 600, 600));
  dc.EndPage();
  dc.EndDoc();
  CBitmap page;
  ASSERT_TRUE(dc.GetPreviewPage(0, &page));
  CDC pageDC;
  pageDC.CreateCompatibleDC(nullptr);
  pageDC.SelectObject(&page);
  // At 96 dpi: the button from 96 to 249.6 pixels, its 9.6-pixel edges around a shadow face.
  EXPECT_EQ(pageDC.GetPixel(170, 170), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(pageDC.GetPixel(245, 170), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(pageDC.GetPixel(90, 170), RGB(255, 255, 255)) << "paper left of it";
  EXPECT_EQ(pageDC.GetPixel(255, 170), RGB(255, 255, 255)) << "paper right of it";
}

// A radio button printed again after its state changed prints the new state, the picture a radio made in that
// state prints; printed again unchanged it prints the same picture.
TEST_F(ControlPrintingTest, ARadioButtonPrintedAgainShowsWhatChangedSinceItsLastPrint) {
  const auto make = [this](CButton& radio, const char* text) {
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Button;
    item.id = 1102;
    item.text = text;
    item.style = BS_AUTORADIOBUTTON;
    if (!radio.CreateFromTemplate(item, &host_)) return false;
    radio.MoveWindow(CRect(30, 30, 90, 50));
    radio.ShowWindow(SW_SHOW);
    return true;
  };
  const auto print = [](CButton& radio) {
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, 60, 20);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 60, 20), kPrintingPaper);
    EXPECT_TRUE(radio.Printing(&dc, 1, 0, 0));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 60; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  };
  struct Row {
    const char* change;
    std::function<void(CButton&)> apply;
  };
  const Row kRows[] = {
      {"checked", [](CButton& b) { b.SetCheck(BST_CHECKED); }},
      {"another text", [](CButton& b) { b.SetWindowText("MM"); }},
      {"disabled", [](CButton& b) { b.EnableWindow(FALSE); }},
      {"other colours", [](CButton& b) { b.SetTextColors(RGB(255, 0, 0), RGB(0, 0, 0), RGB(255, 0, 0), 0, FALSE); }},
      {"a larger font", [](CButton& b) {
         static CFont larger;
         if (!larger.IsCreated()) larger.CreatePointFont(160, std::string());
         b.SetFont(&larger);
       }},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.change);
    CButton radio, fresh;
    ASSERT_TRUE(make(radio, "WWWW"));
    const std::vector<COLORREF> before = print(radio);
    EXPECT_EQ(print(radio), before) << "unchanged, the same picture";
    row.apply(radio);
    const std::vector<COLORREF> after = print(radio);
    EXPECT_NE(after, before);
    ASSERT_TRUE(make(fresh, "WWWW"));
    row.apply(fresh);
    EXPECT_EQ(after, print(fresh)) << "what a radio made in that state prints";
    radio.DestroyWindow();
    fresh.DestroyWindow();
  }
}

}  // namespace
