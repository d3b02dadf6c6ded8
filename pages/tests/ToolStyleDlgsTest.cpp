// The drawing-property dialogs on the offscreen platform, answered through the modal responder: colours as
// "#RRGGBB", the colour dialog's line and fill by the figure's type, the line dialog's pens.
#include <gtest/gtest.h>

#include <functional>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolStyleDlgs.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

TEST(ToolColorTextTest, ColoursReadAndWriteAsHashRRGGBB) {
  EXPECT_EQ(FormatToolColor(0x00332211), "#112233");
  EXPECT_EQ(FormatToolColor(-1), "");
  int color = 0;
  ASSERT_TRUE(ParseToolColor(" #a0B0c0 ", color));
  EXPECT_EQ(color, 0x00C0B0A0);
  for (const char* bad : {"", "#12345", "#1234567", "123456", "#12345G"}) EXPECT_FALSE(ParseToolColor(bad, color)) << bad;
}

class ToolStyleDlgTest : public ::testing::Test {
 protected:
  void TearDown() override { SetModalResponder(nullptr); }
  static ResponderScope Answer(std::function<void(CDialog*)> onDialog) {
    return ResponderScope([onDialog](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::Dialog) onDialog(static_cast<CDialog*>(request.dialog));
      return IDCANCEL;
    });
  }
  static void Press(CDialog* dialog, int id) {
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
};

// The fill option exists for rectangles and circles only; colours the style lacks show the kind's own; an
// unfilled shape stores no fill; text that is no colour keeps the dialog open.
TEST_F(ToolStyleDlgTest, TheColourDialogEditsLineAndFillByKind) {
  constexpr int kLine = 0x000080;
  constexpr int kFill = 0x008000;
  struct Row {
    const char* name;
    int kind;
    ToolStyle style;
    std::function<void(CDialog*)> edit;
    bool fillOption;
    const char* shownLine;
    bool accepted;
    ToolStyle want;
  };
  const Row kRows[] = {
      {"a line takes its new colour, its fill stays", 1, {-1, 7, 1, 2},
       [](CDialog* d) { d->SetDlgItemText(IDC_TOOL_LINE_COLOR, "#FF0000"); }, false, "#800000", true, {0xFF, 7, 1, 2}},
      {"a rectangle filled", kToolTypeRectangle, {0x112233, -1, 0, 1},
       [](CDialog* d) {
         d->CheckDlgButton(IDC_TOOL_FILL, BST_CHECKED);
         Press(d, IDC_TOOL_FILL);
         EXPECT_TRUE(d->GetDlgItem(IDC_TOOL_FILL_COLOR)->IsWindowEnabled());
         d->SetDlgItemText(IDC_TOOL_FILL_COLOR, "#0000FF");
       },
       true, "#332211", true, {0x112233, 0xFF0000, 0, 1}},
      {"a circle unfilled", kToolTypeCircle, {0x10, 0x20, 0, 1},
       [](CDialog* d) {
         d->CheckDlgButton(IDC_TOOL_FILL, BST_UNCHECKED);
         Press(d, IDC_TOOL_FILL);
       },
       true, "#100000", true, {0x10, -1, 0, 1}},
      {"the default button restores the kind's colours", kToolTypeRectangle, {0x10, 0x20, 0, 1},
       [](CDialog* d) { Press(d, IDC_TOOL_DEFAULT_COLORS); }, true, "#100000", true, {kLine, kFill, 0, 1}},
      {"no colour", 1, {0x10, -1, 0, 1}, [](CDialog* d) { d->SetDlgItemText(IDC_TOOL_LINE_COLOR, "red"); }, false,
       "#100000", false, {0x10, -1, 0, 1}},
  };
  for (const Row& row : kRows) {
    CToolColorDlg dlg(row.style, row.kind, kLine, kFill);
    INT_PTR result = 0;
    {
      ResponderScope scope = Answer([&](CDialog* d) {
        EXPECT_EQ(d->GetDlgItemText(IDC_TOOL_LINE_COLOR), row.shownLine) << row.name;
        EXPECT_EQ(d->GetDlgItem(IDC_TOOL_FILL)->IsWindowEnabled() != FALSE, row.fillOption) << row.name;
        row.edit(d);
        Press(d, IDOK);
      });
      result = dlg.DoModal();
    }
    EXPECT_EQ(result, row.accepted ? IDOK : IDCANCEL) << row.name;
    EXPECT_EQ(dlg.GetStyle(), row.want) << row.name;
  }
}

TEST_F(ToolStyleDlgTest, TheLineDialogOffersTheStylesAndWidthsAndReturnsTheChosenPen) {
  CToolLineDlg dlg(ToolStyle{5, 6, 1, 2});
  ResponderScope scope = Answer([](CDialog* d) {
    auto* styles = d->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_STYLE);
    auto* widths = d->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_WIDTH);
    EXPECT_EQ(styles->GetCount(), kToolLineStyleLast + 1);
    EXPECT_EQ(widths->GetCount(), kToolLineWidthMax);
    EXPECT_EQ(styles->GetCurSel(), 1);
    EXPECT_EQ(widths->GetLBText(widths->GetCurSel()), "2");
    styles->SelectAsUser(3);
    widths->SelectAsUser(4);
    Press(d, IDOK);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetStyle(), (ToolStyle{5, 6, 3, 5}));
}

}  // namespace
