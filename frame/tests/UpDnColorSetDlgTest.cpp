// The up and down colour choice on offscreen dialogs: each scheme's colours after OK, colours picked in the
// boxes through their pop-up counting only with the own-colours choice, Cancel changing nothing, and the
// opener's palettes and field table checked as they are handed over.
#include "frame/UpDnColorSetDlg.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ext/ui/MyXTColorPopup.h"
#include "platform/ui/ColorPopup.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/WindowClick.h"

namespace {

// One run of the dialog: the responder clicks the radios, may pick a colour, then presses the
// answer button. The texts up and down are what the dialog must report afterwards, as six hex
// digits in red, green, blue order.
struct UpDnCase {
  const char* name;
  std::vector<int> radios;  // clicked in this order
  int pickedBox;            // the box whose pop-up chooses palette cell kPickedCell; 0 for none
  bool clicked;             // the box is opened by a click on it, else as its opening keys open it
  // Both the id of the button pressed to close the dialog and the result DoModal must return.
  int answer;
  const char* up;
  const char* down;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UpDnCase; without it a failing case is printed as raw bytes.
void PrintTo(const UpDnCase& c, std::ostream* os) { *os << c.name; }

// Used both as the cell to click and as the index into the test's palette, so it must stay below
// 64.
constexpr int kPickedCell = 5;

class UpDnColorSetDlgTest : public ::testing::TestWithParam<UpDnCase> {};

TEST_P(UpDnColorSetDlgTest, OkGivesTheSchemesColoursAndCancelTheFirstOnes) {
  const UpDnCase& c = GetParam();
  std::vector<COLORREF> palette;
  // The red part differs in each entry (0, 4, 8 up to 252, which still fits a byte), so a pick
  // from a wrong cell shows as a wrong colour.
  for (int i = 0; i < 64; ++i) palette.push_back(RGB(i * 4, 0x12, 0x34));
  CUpDnColorSetDlg dialog;
  ASSERT_TRUE(dialog.SetPalette(0, static_cast<int>(palette.size()), palette.data(), 0));
  // Stays false if the responder never meets the dialog, so the check after DoModal also proves
  // that the responder ran.
  bool initialRadio = false;
  // The responder acts while DoModal runs, so the scope must be set up before that call. It
  // returns a value, so it can use EXPECT but not ASSERT.
  ResponderScope scope([&](const ModalRequest& request) {
    auto* shown = dynamic_cast<CUpDnColorSetDlg*>(request.dialog);
    if (shown == nullptr) return static_cast<int>(IDCANCEL);
    // Read before the first click, as the clicks below change the choice.
    initialRadio = shown->IsDlgButtonChecked(CUpDnColorSetDlg::kRedUpId) == BST_CHECKED &&
                   shown->IsDlgButtonChecked(CUpDnColorSetDlg::kGreenUpId) == BST_UNCHECKED;
    for (int radio : c.radios) shown->GetDlgItemAs<CButton>(radio)->Click();
    if (c.pickedBox != 0) {
      CSelectColorComboBox& box =
          c.pickedBox == CUpDnColorSetDlg::kUpBoxId ? shown->GetUpBox() : shown->GetDownBox();
      if (c.clicked) {
        CRect face;
        box.GetClientRect(&face);
        EXPECT_TRUE(ClickWindowAt(&box, face.CenterPoint()));
      } else {
        box.DropDownAsUser();
      }
      // The pop-up exists only once a box has been opened, so both pointers are tested; a missing
      // one fails the expectation instead of crashing the test.
      CColorPopup* popup = shown->GetColorPopup() != nullptr ? shown->GetColorPopup()->GetPopup() : nullptr;
      EXPECT_NE(popup, nullptr) << "opening the box opens the colour pop-up";
      EXPECT_FALSE(box.GetDroppedState()) << "instead of the box's own list";
      if (popup != nullptr) {
        // The cell's centre is in the pop-up's own client coordinates, which is what the two mouse
        // messages carry.
        const CPoint centre = popup->GetCellRect(kPickedCell).CenterPoint();
        popup->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
        popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
      }
      // This holds under each scheme, also where the pick does not count: those cases differ only
      // in the texts the dialog reports at the end.
      EXPECT_EQ(box.GetColor(), palette[kPickedCell]) << "the box shows the colour picked";
    }
    // With no radio clicked there is no last choice to compare; the state at the start is covered
    // by initialRadio.
    if (!c.radios.empty()) {
      int checked = 0;
      // Folds the three buttons into one value: 0 for none checked, the button's id for exactly
      // one, -1 for more. With red up and own colours both checked it goes from 0 to the first id
      // and then to -1, which matches no radio.
      for (int radio : {CUpDnColorSetDlg::kRedUpId, CUpDnColorSetDlg::kGreenUpId, CUpDnColorSetDlg::kOwnColorsId})
        if (shown->IsDlgButtonChecked(radio) == BST_CHECKED) checked = checked == 0 ? radio : -1;
      EXPECT_EQ(checked, c.radios.back()) << "only the last choice clicked is checked";
    }
    shown->GetDlgItemAs<CButton>(c.answer)->Click();
    return c.answer;
  });
  EXPECT_EQ(dialog.DoModal(), c.answer);
  EXPECT_TRUE(initialRadio) << "red up is checked at the start";
  std::string up, down;
  // Read from the dialog object after it has closed. In the Cancel case green up was clicked, yet
  // the texts must still be FF0000 and 00FF00.
  dialog.GetColorTexts(up, down);
  EXPECT_EQ(up, c.up);
  EXPECT_EQ(down, c.down);
}

// Palette cell 5 is RGB(20, 0x12, 0x34): "141234".
INSTANTIATE_TEST_SUITE_P(
    Schemes, UpDnColorSetDlgTest,
    ::testing::Values(
        UpDnCase{"RedUpAsOpened", {}, 0, false, IDOK, "FF0000", "00FF00"},
        UpDnCase{"GreenUp", {CUpDnColorSetDlg::kGreenUpId}, 0, false, IDOK, "00FF00", "FF0000"},
        UpDnCase{"APickUnderGreenUpDoesNotCount", {CUpDnColorSetDlg::kGreenUpId}, CUpDnColorSetDlg::kUpBoxId, true, IDOK,
                 "00FF00", "FF0000"},
        UpDnCase{"APickUnderRedUpDoesNotCount", {}, CUpDnColorSetDlg::kDownBoxId, false, IDOK, "FF0000", "00FF00"},
        UpDnCase{"OwnColoursTakeThePick", {CUpDnColorSetDlg::kOwnColorsId}, CUpDnColorSetDlg::kDownBoxId, true, IDOK,
                 "FF0000", "141234"},
        UpDnCase{"OwnColoursAfterGreenUpKeepTheSwappedBoxes",
                 {CUpDnColorSetDlg::kGreenUpId, CUpDnColorSetDlg::kOwnColorsId}, 0, false, IDOK, "00FF00", "FF0000"},
        UpDnCase{"CancelKeepsTheFirstColours", {CUpDnColorSetDlg::kGreenUpId}, 0, false, IDCANCEL, "FF0000", "00FF00"}),
    [](const ::testing::TestParamInfo<UpDnCase>& info) { return std::string(info.param.name); });

TEST(UpDnColorSetDlgHandOverTest, PalettesAndTheFieldTableAreCheckedAndCopied) {
  CUpDnColorSetDlg dialog;
  const COLORREF colors[2] = {RGB(1, 2, 3), RGB(4, 5, 6)};
  // Index 5 is taken and 6 is refused below, as are a negative index, a count of zero and a null
  // array.
  EXPECT_TRUE(dialog.SetPalette(5, 2, colors, 7));
  EXPECT_FALSE(dialog.SetPalette(6, 2, colors, 0));
  EXPECT_FALSE(dialog.SetPalette(-1, 2, colors, 0));
  EXPECT_FALSE(dialog.SetPalette(0, 0, colors, 0));
  EXPECT_FALSE(dialog.SetPalette(0, 2, nullptr, 0));
  FieldColorItem fields[2];
  fields[0].name = "成交";
  fields[0].item = 6;
  fields[1].name = "漲跌";
  fields[1].item = 7;
  EXPECT_FALSE(dialog.SetFieldTable(0, fields));
  EXPECT_FALSE(dialog.SetFieldTable(2, nullptr));
  ASSERT_TRUE(dialog.SetFieldTable(2, fields));
  // Changes the caller's array after the hand-over; the dialog must still hold the old name, which
  // shows it kept its own copy.
  fields[0].name = "changed after";
  ASSERT_EQ(dialog.GetFieldTable().size(), 2u);
  EXPECT_EQ(dialog.GetFieldTable()[0].name, "成交");
  EXPECT_EQ(dialog.GetFieldTable()[1].item, 7);
}

}  // namespace
