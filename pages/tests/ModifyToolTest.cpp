// The selected drawing's style: the pen in the stored record (older records read back), the modify tool's
// selection reading and writing a real page's pane tools, and the colour and line dialogs answered through the
// modal responder on the offscreen platform.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/tools/ModifyTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/PaneToolRecord.h"
#include "pages/tools/ToolPaneBase.h"
#include "pages/tools/ToolStyleDlgs.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

TEST(ToolDataPenTest, APlainPenKeepsTheOlderRecordAndOtherPensReadBack) {
  // The fourth part of a record is the line colour, optionally followed by the pen's style and
  // width. The rows mark the limits: styles up to 4, widths 1 to 10, and both numbers or neither.
  const struct {
    const char* text;
    bool reads;
    int style;
    int width;
  } kRows[] = {
      {"1;0;0;255;-1;K;p", true, kToolLineStyleSolid, 1},  // a record written before pens were stored
      {"1;0;0;255,2,3;-1;K;p", true, 2, 3},
      {"1;0;0;255,4,10;-1;K;p", true, 4, 10},
      {"1;0;0;255,5,1;-1;K;p", false, 0, 0},   // no such pen style
      {"1;0;0;255,0,0;-1;K;p", false, 0, 0},   // no line is zero wide
      {"1;0;0;255,0,11;-1;K;p", false, 0, 0},  // wider than offered
      {"1;0;0;255,1;-1;K;p", false, 0, 0},     // a pen without its width
  };
  for (const auto& row : kRows) {
    PaneToolRecord record;
    // Asserts on refusal as well as on success; a wrong answer ends the test before the record's
    // fields are read.
    ASSERT_EQ(PaneToolRecord::Parse(row.text, record), row.reads) << row.text;
    // A refused record has no fields to rely on, so the zeros in those rows are never compared.
    if (!row.reads) continue;
    EXPECT_EQ(record.lineColor, 255) << row.text;
    EXPECT_EQ(record.lineStyle, row.style) << row.text;
    EXPECT_EQ(record.lineWidth, row.width) << row.text;
    // For the first row this means that a solid pen of width 1 is written without its pen numbers,
    // which keeps a plain drawing in the older form.
    EXPECT_EQ(record.Format(), row.text) << "written back as read";
  }
}

TEST(ToolColorTextTest, ColoursReadAndWriteAsHashRRGGBB) {
  // The number holds red in its lowest byte and the text puts red first, so 0x00332211 turns into
  // 11, 22, 33.
  EXPECT_EQ(FormatToolColor(0x00332211), "#112233");
  EXPECT_EQ(FormatToolColor(-1), "");
  int color = 0;
  // Blanks around the text and letters of either case are accepted. Red A0 goes to the low byte
  // and blue C0 to the third.
  ASSERT_TRUE(ParseToolColor(" #a0B0c0 ", color));
  EXPECT_EQ(color, 0x00C0B0A0);
  // Besides the empty text, these have five digits, seven digits, no hash sign and a letter that
  // is not a hex digit.
  for (const char* bad : {"", "#12345", "#1234567", "123456", "#12345G"}) EXPECT_FALSE(ParseToolColor(bad, color)) << bad;
}

// A chart window inside a page's pane: its pane data hold the stored drawings.
class ModifyToolTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    Open({{PM_ADV}});
    area = std::make_unique<CToolPaneBase>();
    // The tool window is made as a child of the frame's current pane, since it has to find the
    // pane data the drawings are stored in.
    ASSERT_TRUE(area->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100),
                             page->Frame(0)->GetCurPane(), 77));
    data = area->GetPaneData();
    ASSERT_NE(data, nullptr);
    data->SetToolKey("2330.TW");
    // Leaves two drawings in the list: a type 1 at position 0 with points "p1", and a rectangle at
    // position 1 with points "p17". The differing points show later whether a write touched the
    // right record.
    for (int type : {1, kToolTypeRectangle}) {
      PaneToolRecord record;
      record.type = type;
      record.areaKey = "2330.TW,1,2,3";
      record.points = "p" + std::to_string(type);
      data->AddToolData(record.Format());
    }
    data->SaveToolData();
  }
  void TearDown() override {
    // The window is a child of the page's pane and goes first, before the base closes the page.
    area.reset();
    PageWindowTestBase::TearDown();
  }
  // Parses the stored text anew at each call, so the checks see what was written and not a cached
  // record. The position must be inside the list.
  PaneToolRecord Stored(int position) const {
    PaneToolRecord record;
    EXPECT_TRUE(PaneToolRecord::Parse(data->GetToolDataList()[static_cast<size_t>(position)], record));
    return record;
  }

  std::unique_ptr<CToolPaneBase> area;
  // Borrowed from the window's pane, not owned; it is valid as long as the page is open.
  CPaneData* data = nullptr;
  CModifyTool tool;
};

TEST_F(ModifyToolTest, TheSelectionReadsAndWritesTheStyleOfItsDrawingOnly) {
  tool.Select(area.get(), 1);
  ToolStyle style;
  int kind = 0;
  ASSERT_TRUE(tool.GetSelectedStyle(style, kind));
  EXPECT_EQ(kind, kToolTypeRectangle);
  // The fixture's record never had a style set, so the selection gives back the default one.
  EXPECT_EQ(style, ToolStyle{});
  int line = 0;
  int fill = 0;
  // The colours a kind falls back on come from the main window's colour set, not from the record.
  tool.GetKindColors(kind, line, fill);
  EXPECT_EQ(line, static_cast<int>(main.colors.GetColor(kToolRectangleLineColor)));
  EXPECT_EQ(fill, static_cast<int>(main.colors.GetColor(kToolRectangleFillColor)));

  // The order is line colour, fill colour, pen style, pen width.
  const ToolStyle edited{0x0000FF, 0x00FF00, 2, 3};
  ASSERT_TRUE(tool.WriteSelectedStyle(edited));
  EXPECT_EQ(Stored(1).GetStyle(), edited);
  EXPECT_EQ(Stored(1).points, "p17") << "only the style changes";
  EXPECT_EQ(Stored(0).GetStyle(), ToolStyle{}) << "the other drawing stays";
  EXPECT_NE(data->GetToolDataCommand().find(Stored(1).Format()), std::string::npos) << "the list was stored";
  // A write changes the record's text. The selection recognises its drawing by the record at its
  // position, so it has to take on the new text or this second write would be refused.
  ASSERT_TRUE(tool.WriteSelectedStyle(ToolStyle{1, 2, 0, 1})) << "the selection follows its own write";

  // The list changed under the selection: the record at the position is another drawing now.
  data->SetToolData(1, data->GetToolDataList()[0]);
  EXPECT_FALSE(tool.GetSelectedStyle(style, kind));
  EXPECT_FALSE(tool.WriteSelectedStyle(edited));
  // The refused write left the replacement alone: position 1 still holds the type 1 record copied
  // from position 0.
  EXPECT_EQ(Stored(1).type, 1);

  // The list has positions 0 and 1, so one step outside either end selects nothing.
  for (int position : {-1, 2}) {
    tool.Select(area.get(), position);
    EXPECT_EQ(tool.GetSelectedWnd(), nullptr) << position;
  }
  tool.Select(area.get(), 0);
  // Destroys the window but not the CToolPaneBase object, so the selection must notice the lost
  // window itself.
  area->DestroyWindow();
  EXPECT_EQ(tool.GetSelectedWnd(), nullptr) << "the window is gone";
  EXPECT_FALSE(tool.WriteSelectedStyle(edited));
}

class ToolStyleDlgTest : public ::testing::Test {
 protected:
  void TearDown() override { SetModalResponder(nullptr); }
  // Runs the given steps on each dialog and answers IDCANCEL to everything, message boxes
  // included. DoModal returns IDOK only if the steps closed the dialog through its own OK button;
  // a dialog that refuses OK ends as cancelled.
  static ResponderScope Answer(std::function<void(CDialog*)> onDialog) {
    return ResponderScope([onDialog](const ModalRequest& request) {
      // The cast holds for requests of the Dialog kind, so the kind is tested first.
      if (request.kind == ModalRequest::Kind::Dialog) onDialog(static_cast<CDialog*>(request.dialog));
      return IDCANCEL;
    });
  }
  // Sends the click notice to the dialog without touching the button, so a check box keeps its
  // state. Tests set the check mark first and then press.
  static void Press(CDialog* dialog, int id) {
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
};

// The fill option exists for rectangles and circles only; colours the style lacks show the kind's own; an
// unfilled shape stores no fill; text that is no colour keeps the dialog open.
TEST_F(ToolStyleDlgTest, TheColourDialogEditsLineAndFillByKind) {
  // Chosen so that line and fill cannot be confused: 0x000080 shows as "#800000" because red is
  // the low byte.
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
  // In the first row the line colour -1 stands for "none stored", so the dialog shows the kind's
  // "#800000", and the typed "#FF0000" comes back as 0xFF.
  const Row kRows[] = {
      {"a line takes its new colour, its fill stays", 1, {-1, 7, 1, 2},
       [](CDialog* d) { d->SetDlgItemText(IDC_TOOL_LINE_COLOR, "#FF0000"); }, false, "#800000", true, {0xFF, 7, 1, 2}},
      {"a rectangle filled", kToolTypeRectangle, {0x112233, -1, 0, 1},
       [](CDialog* d) {
         // The mark is set before the press because the handler reads it to enable the fill colour
         // box, which must accept text on the line after.
         d->CheckDlgButton(IDC_TOOL_FILL, BST_CHECKED);
         Press(d, IDC_TOOL_FILL);
         EXPECT_TRUE(d->GetDlgItem(IDC_TOOL_FILL_COLOR)->IsWindowEnabled());
         d->SetDlgItemText(IDC_TOOL_FILL_COLOR, "#0000FF");
       },
       true, "#332211", true, {0x112233, 0xFF0000, 0, 1}},
      {"a circle unfilled", kToolTypeCircle, {0x10, 0x20, 0, 1},
       [](CDialog* d) {
         // Clearing the mark drops the stored fill 0x20, and the style comes back with -1.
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
      // The scope ends with the inner block, so this row's responder is gone before the next row
      // sets its own.
      ResponderScope scope = Answer([&](CDialog* d) {
        EXPECT_EQ(d->GetDlgItemText(IDC_TOOL_LINE_COLOR), row.shownLine) << row.name;
        EXPECT_EQ(d->GetDlgItem(IDC_TOOL_FILL)->IsWindowEnabled() != FALSE, row.fillOption) << row.name;
        row.edit(d);
        Press(d, IDOK);
      });
      result = dlg.DoModal();
    }
    EXPECT_EQ(result, row.accepted ? IDOK : IDCANCEL) << row.name;
    // A refused OK also leaves the style as it was given to the dialog.
    EXPECT_EQ(dlg.GetStyle(), row.want) << row.name;
  }
}

TEST_F(ToolStyleDlgTest, TheLineDialogOffersTheStylesAndWidthsAndReturnsTheChosenPen) {
  CToolLineDlg dlg(ToolStyle{5, 6, 1, 2});
  ResponderScope scope = Answer([](CDialog* d) {
    auto* styles = d->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_STYLE);
    auto* widths = d->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_WIDTH);
    // Styles count from 0, so an entry's index is the style itself.
    EXPECT_EQ(styles->GetCount(), kToolLineStyleLast + 1);
    // Widths count from 1, so an entry's index is the width less one: width 2 sits at index 1, and
    // picking index 4 below gives width 5.
    EXPECT_EQ(widths->GetCount(), kToolLineWidthMax);
    EXPECT_EQ(styles->GetCurSel(), 1);
    EXPECT_EQ(widths->GetLBText(widths->GetCurSel()), "2");
    styles->SelectAsUser(3);
    widths->SelectAsUser(4);
    Press(d, IDOK);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // The colours 5 and 6 pass through untouched, as this dialog edits the pen alone.
  EXPECT_EQ(dlg.GetStyle(), (ToolStyle{5, 6, 3, 5}));
}

}  // namespace
