/*
 * Drives a combo edit by typed text, key presses and setters, and checks both ends: the virtual
 * handlers a subclass overrides and the notifications its parent receives. The owner records every
 * notification in order, so comparing the whole list also proves that nothing else was sent.
 */
#include "platform/ui/ComboEdit.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/UiTestSupport.h"

namespace {
class Owner : public CWnd {
 public:
  std::vector<std::pair<UINT_PTR, UINT>> notes;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
    notes.emplace_back(h->idFrom, h->code);
    *result = 1;
    return TRUE;
  }
};

class CountingEdit : public CComboEdit {
 public:
  int changes = 0;
  bool swallowEnter = false;

 protected:
  void OnEditChanged() override { ++changes; }
  int OnEditKey(UINT vk) override { return vk == VK_RETURN && swallowEnter ? 1 : 0; }
};
}  // namespace

TEST(ComboEditTest, TypingAndEnterReachTheHandlersAndTheOwner) {
  Owner owner;
  ASSERT_TRUE(owner.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
  CountingEdit edit;
  ASSERT_TRUE(edit.CreateComboEdit(&owner, 5013, CRect(0, 0, 200, 24)));
  edit.TypeText("2330");
  EXPECT_EQ(edit.GetEditText(), "2330");
  // Four characters typed in one call count as one change.
  EXPECT_EQ(edit.changes, 1);
  edit.SetEditText("x");
  EXPECT_EQ(edit.changes, 1) << "setting the text is not typing";
  edit.PressKey(VK_RETURN);
  edit.swallowEnter = true;
  edit.PressKey(VK_RETURN);
  edit.PressKey(VK_ESCAPE);
  // Only the first Enter arrives: OnEditKey takes the second by returning 1, and neither the
  // typing nor Escape notifies the owner.
  EXPECT_EQ(owner.notes, (std::vector<std::pair<UINT_PTR, UINT>>{{5013, kComboEditExecute}}));
  const CRect r = edit.GetEditScreenRect();
  EXPECT_GT(r.Width(), 0);
  edit.DestroyWindow();
  owner.DestroyWindow();
}

TEST(ComboEditTest, ColoursAndFontReachTheEditLine) {
  Owner owner;
  ASSERT_TRUE(owner.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
  CComboEdit edit;
  ASSERT_TRUE(edit.CreateComboEdit(&owner, 5030, CRect(0, 0, 200, 24)));
  // Black is the value 0, so the second pass shows that zero replaces an earlier colour like any
  // other.
  for (COLORREF text : {RGB(68, 162, 255), RGB(0, 0, 0)}) {
    edit.SetEditColors(text, RGB(10, 20, 30));
    EXPECT_EQ(edit.GetEditTextColor(), text);
    EXPECT_EQ(edit.GetEditBackColor(), RGB(10, 20, 30));
  }
  LOGFONT lf;
  // A negative height asks for the character height in pixels, so -17 reads back as 17.
  lf.lfHeight = -17;
  edit.SetEditFont(lf);
  EXPECT_EQ(edit.GetEditFontPixelHeight(), 17);
  EXPECT_GT(edit.GetThumbWidth(), 0);
  edit.DestroyWindow();
  owner.DestroyWindow();
}
