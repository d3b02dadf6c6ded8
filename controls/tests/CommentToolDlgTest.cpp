// The note dialog of the charts' text notes: its defaults, the style buttons that toggle the font flags and pick
// the alignment (picking the one in force again goes back to the left), the apply button that hands the values
// as they stand to the note's preview, and OK refused with its message while the text is empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/CommentToolDlg.h"
#include "ext/base/RcFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT kIdsNoteEmptyText = 35088;
constexpr UINT kIdsNotePlaceholderText = 60325;

// Each test loads the string resources afresh from the source tree, because both the dialog and
// the expected messages read their texts from there; a failed load ends the test in SetUp.
class CommentToolDlgTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override {
    // The responders capture locals of the test body by reference, so none may stay installed once
    // that body has returned.
    SetModalResponder(nullptr);
    kvRCFileFini();
  }
};

TEST_F(CommentToolDlgTest, StyleButtonsApplyAndAnEmptyTextThatOKRefuses) {
  CCommentToolDlg dlg(nullptr);
  EXPECT_EQ(dlg.m_color, 255u);
  EXPECT_EQ(dlg.m_strSize, "12");
  EXPECT_EQ(dlg.m_nFlags, 0);
  EXPECT_EQ(dlg.m_nAlign, 0);
  EXPECT_TRUE(dlg.m_strText.empty());
  EXPECT_EQ(dlg.m_nIndex, -1);

  std::vector<std::string> applied;
  // Each apply is written down as text|size|flags|alignment, so the list checks both how often the
  // callback ran and the values it was given.
  dlg.onApply = [&](const CCommentToolDlg& shown) {
    applied.push_back(shown.m_strText + "|" + shown.m_strSize + "|" + std::to_string(shown.m_nFlags) + "|" +
                      std::to_string(shown.m_nAlign));
  };
  std::vector<std::string> messages;
  bool placeholderShown = false;
  // One responder serves both kinds of request and is entered again while it is still running: the
  // refused OK below raises a message box from inside SendMessage, and that request lands in the
  // first branch.
  SetModalResponder([&](const ModalRequest& request) -> int {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    auto* shown = dynamic_cast<CCommentToolDlg*>(request.dialog);
    if (shown == nullptr) return IDCANCEL;
    // The control shows the placeholder although m_strText is empty, so OK must not take the
    // control's text for a note the user typed.
    placeholderShown = shown->GetDlgItemText(CCommentToolDlg::kTextId) == LoadString(kIdsNotePlaceholderText);
    // OK with the placeholder alone: refused with the message, the dialog stays.
    shown->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(shown->GetEndResult() == IDOK) << "an empty note is refused";
    // Bold and underline together give flags 5. Right is replaced by centre, and the second click
    // on centre takes the alignment back to 0.
    for (int id : {CCommentToolDlg::kBoldId, CCommentToolDlg::kUnderlineId, CCommentToolDlg::kAlignRightId,
                   CCommentToolDlg::kAlignCentreId, CCommentToolDlg::kAlignCentreId})
      shown->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
    shown->SetDlgItemText(CCommentToolDlg::kTextId, "台積電\n突破");
    shown->SetDlgItemText(CCommentToolDlg::kSizeId, "16");
    shown->SendMessage(WM_COMMAND, CCommentToolDlg::kApplyId, 0);
    shown->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(placeholderShown) << "the empty text shows the placeholder";
  // The count is taken after both OKs, so it also shows that the second one, with a text in place,
  // raised no message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], LoadString(kIdsNoteEmptyText));
  EXPECT_FALSE(messages[0].empty());
  // One entry only: OK keeps the values without calling onApply again.
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0], "台積電\n突破|16|5|0") << "bold and underline; centre picked twice is left again";
  EXPECT_EQ(dlg.m_strText, "台積電\n突破");
  // The size is held as the text typed, "16"; GetFontSize gives it as a number.
  EXPECT_EQ(dlg.GetFontSize(), 16);
  EXPECT_EQ(dlg.m_nFlags, CCommentToolDlg::kFlagBold | CCommentToolDlg::kFlagUnderline);
}

TEST_F(CommentToolDlgTest, AGivenNoteIsShownAndItsTextKeptToItsLongestLength) {
  CCommentToolDlg dlg(nullptr);
  // Fields set before DoModal are what the dialog's controls must show when it opens.
  dlg.m_strText = "既有的註解";
  dlg.m_nAlign = 2;
  dlg.m_nFlags = CCommentToolDlg::kFlagItalic;
  std::string shownText;
  UINT rightChecked = 0, italicChecked = 0;
  SetModalResponder([&](const ModalRequest& request) -> int {
    auto* shown = dynamic_cast<CCommentToolDlg*>(request.dialog);
    if (shown == nullptr) return IDCANCEL;
    // The controls have to be read before the long text below replaces the note.
    shownText = shown->GetDlgItemText(CCommentToolDlg::kTextId);
    rightChecked = shown->IsDlgButtonChecked(CCommentToolDlg::kAlignRightId);
    italicChecked = shown->IsDlgButtonChecked(CCommentToolDlg::kItalicId);
    std::string longText;
    // 522 characters go in and 512 must come out. The limit counts characters, not bytes: a cut at
    // 512 bytes would fall inside a character, as 170 x 3 = 510.
    for (int i = 0; i < CCommentToolDlg::kMaxTextChars + 10; ++i) longText += "字";
    shown->SetDlgItemText(CCommentToolDlg::kTextId, longText);
    shown->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shownText, "既有的註解");
  EXPECT_EQ(rightChecked, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(italicChecked, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(dlg.m_strText.size(), static_cast<size_t>(CCommentToolDlg::kMaxTextChars) * 3)
      << "512 characters of three bytes each";
}

}  // namespace
