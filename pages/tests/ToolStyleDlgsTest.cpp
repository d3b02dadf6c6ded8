// The drawing-property dialogs on the offscreen platform over the shipped colour resource, answered through the
// modal responder as a user answers them: the colour dialog's two colour buttons (the fill one only for
// rectangles and circles) with their pop-up of the frame's selectable colours, the line dialog's pen lists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "controls/ColorPicker.h"
#include "controls/ControlsConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolStyleDlgs.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// The main frame the figure's chart lies in: the dialogs take its colour set.
class StyleDlgFrame : public CWnd, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return colors; }
  CColorSet* colors = nullptr;
};

class ToolStyleDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
    palette.resize(CKvColorPicker::kPaletteColors);
    colors.GetSelectSymbolColors(palette.data(), CKvColorPicker::kPaletteColors, CKvColorPicker::kPalette);
    frame.colors = &colors;
    ASSERT_TRUE(frame.Create("StyleFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    frame.DestroyWindow();
  }
  static ResponderScope Answer(std::function<int(CDialog*)> onDialog) {
    return ResponderScope([onDialog](const ModalRequest& request) {
      return request.kind == ModalRequest::Kind::Dialog ? onDialog(static_cast<CDialog*>(request.dialog)) : IDCANCEL;
    });
  }
  // The user opens a colour button's pop-up and clicks a cell of it.
  static void Pick(CDialog* dialog, int id, int cell) {
    auto* picker = dynamic_cast<CKvColorPicker*>(dialog->GetDlgItem(id));
    ASSERT_NE(picker, nullptr) << id;
    picker->SendMessage(WM_LBUTTONUP, 0, 0);
    CColorPopup* popup = picker->GetPopup();
    ASSERT_NE(popup, nullptr) << id;
    const CPoint centre = popup->GetCellRect(cell).CenterPoint();
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
  }
  static COLORREF Shown(CDialog* dialog, int id) {
    auto* picker = dynamic_cast<CKvColorPicker*>(dialog->GetDlgItem(id));
    return picker != nullptr ? picker->GetColor() : 0;
  }

  CColorSet colors;
  std::vector<COLORREF> palette;
  StyleDlgFrame frame;
};

TEST_F(ToolStyleDlgTest, TheColourDialogSetsTheLineAndOnlyAFillableFiguresFill) {
  constexpr COLORREF kLine = RGB(0, 0, 128);
  constexpr COLORREF kFill = RGB(0, 128, 0);
  constexpr COLORREF kOwnLine = RGB(1, 2, 3);
  constexpr COLORREF kOwnFill = RGB(4, 5, 6);
  struct Row {
    const char* name;
    BOOL fillAllowed;
    ToolLineStyle in;
    int lineCell;  // CColorPopup::kNoCell: the line is left as it is
    int fillCell;
    COLORREF shownLine, shownFill;
    int answer;
    COLORREF wantLine, wantFill;
  };
  const int none = CColorPopup::kNoCell;
  const int deflt = CColorPopup::kDefaultCell;
  const Row rows[] = {
      // A trend line: the fill button is disabled and its colour comes back unchanged.
      {"a trend line takes a new line colour", FALSE, {2, 3, kOwnFill, kOwnLine}, 7, none, kOwnLine, kOwnFill, IDOK,
       palette[7], kOwnFill},
      {"a rectangle gets both", TRUE, {0, 1, kOwnFill, kOwnLine}, 12, 40, kOwnLine, kOwnFill, IDOK, palette[12],
       palette[40]},
      // A figure without colours of its own shows the type's defaults and keeps having none until one is picked.
      {"a circle's default row", TRUE, {0, 1, kToolDefaultColor, kToolDefaultColor}, none, deflt, kLine, kFill, IDOK,
       kToolDefaultColor, kFill},
      {"cancelled", TRUE, {0, 1, kOwnFill, kOwnLine}, 3, 4, kOwnLine, kOwnFill, IDCANCEL, kOwnLine, kOwnFill},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CToolColorDlg dlg(&frame);
    dlg.SetColors(row.in);
    dlg.SetDefaultColors(kLine, kFill);
    dlg.m_bFillAllowed = row.fillAllowed;
    INT_PTR result = 0;
    {
      ResponderScope scope = Answer([&](CDialog* d) {
        EXPECT_EQ(Shown(d, IDC_TOOL_LINE_COLOR), row.shownLine);
        EXPECT_EQ(Shown(d, IDC_TOOL_FILL_COLOR), row.shownFill);
        EXPECT_EQ(d->GetDlgItem(IDC_TOOL_FILL_COLOR)->IsWindowEnabled() != FALSE, row.fillAllowed != FALSE);
        EXPECT_EQ(d->GetDlgItem(IDC_TOOL_FILL_CAPTION)->IsWindowEnabled() != FALSE, row.fillAllowed != FALSE);
        if (row.lineCell != none) Pick(d, IDC_TOOL_LINE_COLOR, row.lineCell);
        if (row.fillCell != none) Pick(d, IDC_TOOL_FILL_COLOR, row.fillCell);
        // Each pick is the dialog's at once, before OK.
        if (row.lineCell != none) { EXPECT_EQ(dlg.GetLineColor(), palette[static_cast<size_t>(row.lineCell)]); }
        d->EndDialog(row.answer);
        return row.answer;
      });
      result = dlg.DoModal();
    }
    ASSERT_EQ(result, row.answer);
    if (result != IDOK) continue;
    ToolLineStyle out = row.in;
    dlg.GetColors(out);
    EXPECT_EQ(out.crLine, row.wantLine);
    EXPECT_EQ(out.crFill, row.wantFill);
    EXPECT_EQ(out.nStyle, row.in.nStyle) << "the pen is the line dialog's";
    EXPECT_EQ(out.nWidth, row.in.nWidth);
  }
}

// The stored pen selects its items; a width no item stands for selects none and comes back as it was unless the
// user picks one.
TEST_F(ToolStyleDlgTest, TheLineDialogSelectsThePenAndReturnsTheChosenOne) {
  struct Row {
    int style, width;
    int wantStyleItem, wantWidthItem;
    int pickStyle, pickWidth;  // items the user picks, -1 none
    int outStyle, outWidth;
  };
  const Row rows[] = {
      {1, 2, 1, 1, 3, 4, 3, 5},     {0, 5, 0, 4, -1, -1, 0, 5},   {4, 0, 4, CB_ERR, -1, -1, 4, 0},
      {2, 6, 2, CB_ERR, -1, 0, 2, 1}, {7, 1, CB_ERR, 0, 0, -1, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "style " << row.style << " width " << row.width);
    CToolLineDlg dlg(&frame);
    ToolLineStyle in{row.style, row.width, RGB(1, 1, 1), RGB(2, 2, 2)};
    dlg.SetLineStyle(in);
    ResponderScope scope = Answer([&](CDialog* d) {
      auto* styles = d->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_STYLE);
      auto* widths = d->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_WIDTH);
      EXPECT_EQ(styles->GetCount(), 5);
      EXPECT_EQ(widths->GetCount(), 5);
      EXPECT_EQ(widths->GetLBText(4), "5");
      EXPECT_EQ(styles->GetCurSel(), row.wantStyleItem);
      EXPECT_EQ(widths->GetCurSel(), row.wantWidthItem);
      if (row.pickStyle >= 0) styles->SelectAsUser(row.pickStyle);
      if (row.pickWidth >= 0) widths->SelectAsUser(row.pickWidth);
      d->SendMessage(WM_COMMAND, IDOK, 0);
      return IDOK;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ToolLineStyle out = in;
    dlg.GetLineStyle(out);
    EXPECT_EQ(out.nStyle, row.outStyle);
    EXPECT_EQ(out.nWidth, row.outWidth);
    EXPECT_EQ(out.crLine, in.crLine) << "the colours are the colour dialog's";
  }
}

}  // namespace
