#pragma once
// The set-up of the link and navigation grid tests: the window the grid window lies in, which keeps every
// choice the grid reports; the grid window filled with numbered entries; a count of the pixels of one colour in
// a box of a picture.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "controls/LinkGridConstants.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace link_grid_support {

class ChoiceOwner : public CWnd {
 public:
  struct Choice {
    HWND from;
    UINT_PTR id;
    UINT code;
    int index;
  };
  std::vector<Choice> choices;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* record = reinterpret_cast<const LinkGridNotify*>(lParam);
    choices.push_back({record->hdr.hwndFrom, record->hdr.idFrom, record->hdr.code, record->index});
    *result = 1;
    return TRUE;
  }
};

inline int CountPixels(const WindowPicture& picture, const CRect& box, COLORREF colour) {
  int n = 0;
  for (int x = box.left; x < box.right; ++x)
    for (int y = box.top; y < box.bottom; ++y)
      if (picture.At(x, y) == colour) ++n;
  return n;
}

constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kSelected = RGB(220, 0, 0);
constexpr COLORREF kCaptionText = RGB(0, 0, 160);
constexpr COLORREF kCaptionBorder = RGB(0, 160, 0);

// A grid window of the kind Host, 600 x 400 in its owner, in plain colours; entries "<name> 0" .. with keys
// "key0" ...
template <class Host>
class GridFixture : public ::testing::Test {
 protected:
  GridFixture(const char* entryName, UINT hostId) : m_entryName(entryName), m_hostId(hostId) {}
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CFontMgr2::Init();
    ASSERT_TRUE(owner.CreateEx(0, "GridOwner", "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500),
                               nullptr, 0));
    ASSERT_TRUE(host.Create("VkGridHost", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &owner, m_hostId));
    host.SetColors(0, kBack, kCaptionText, kCaptionBorder, kText, 255, kBack, RGB(192, 192, 192), kBack,
                   RGB(192, 192, 192), kSelected);
  }
  void TearDown() override {
    host.DestroyWindow();
    owner.DestroyWindow();
    kvRCFileFini();
  }
  // The entries in the given columns, laid out for the window's size at the font given.
  void Fill(int count, int columns = 4, int fontSize = 16) {
    host.ClearTexts();
    host.ClearKeys();
    for (int i = 0; i < count; ++i) {
      host.AddText(m_entryName + " " + std::to_string(i));
      host.AddKey("key" + std::to_string(i));
    }
    host.SetColumnCount(columns);
    host.UpdateRowCount();
    host.SetFontSizes(fontSize, fontSize);
  }
  CPoint CellCentre(int index) {
    CRect cell;
    EXPECT_TRUE(host.GetGrid().GetCellRect(index, &cell));
    return cell.CenterPoint();
  }
  void MouseTo(CPoint at) { host.GetGrid().SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y)); }
  void Click(CPoint at) { host.GetGrid().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }

  ChoiceOwner owner;
  Host host;

 private:
  std::string m_entryName;
  UINT m_hostId;
};

}  // namespace link_grid_support
