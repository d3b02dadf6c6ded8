// The LINE partner's QR dialog on the offscreen platform: what it paints is the QR library's own symbol for the
// address, module for module, with a light margin a phone can find it by; without an address, or with one no
// symbol holds, it paints nothing and says why.
#include <gtest/gtest.h>

#include <qrencode.h>

#include <functional>
#include <string>

#include "ext/base/RcFile.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/LineQRDlgDlg.h"

namespace line_qr_dialog_test {

constexpr COLORREF kGround = RGB(12, 200, 90);  // a colour the symbol never uses

// Runs the dialog modally and hands the open dialog to the check.
void WithOpenDialog(const std::string& address, const std::function<void(CLineQRDlgDlg&)>& check) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CLineQRDlgDlg dialog(nullptr, address);
  ResponderScope scope([&](const ModalRequest& request) {
    EXPECT_EQ(request.dialog, &dialog);
    check(dialog);
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The dialog's client painted by its symbol drawing over a ground of kGround.
struct Painted {
  CDC dc;
  CBitmap bitmap;
  Painted(CLineQRDlgDlg& dialog, const CRect& client) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(client, kGround);
    dialog.DrawSymbol(dc);
  }
};

TEST(LineQRDlgDlgTest, ThePaintedModulesAreTheLibrarysSymbolForTheAddress) {
  const std::string addresses[] = {
      "https://line.demo.invalid/@veska",
      "https://line.demo.invalid/加入好友?src=terminal&branch=3501",  // UTF-8 bytes and a query
      "https://line.demo.invalid/" + std::string(900, 'x'),            // a large version
  };
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address.substr(0, 60));
    QRcode* expected = QRcode_encodeData(static_cast<int>(address.size()),
                                         reinterpret_cast<const unsigned char*>(address.data()), 0, QR_ECLEVEL_M);
    ASSERT_NE(expected, nullptr);
    WithOpenDialog(address, [&](CLineQRDlgDlg& dialog) {
      EXPECT_FALSE(dialog.GetDlgItem(IDC_LINE_QR_NOTE)->IsWindowVisible()) << "no note over a symbol";
      ASSERT_EQ(dialog.GetSymbol().width, expected->width);
      CRect client;
      dialog.GetClientRect(&client);
      const CRect box = dialog.GetSymbolBox();
      const int module = dialog.GetModulePixels();
      ASSERT_GE(module, 1);
      const int quiet = CLineQRDlgDlg::kQuietModules;
      EXPECT_EQ(box.Width(), module * (expected->width + 2 * quiet));
      EXPECT_EQ(box.Height(), box.Width());
      EXPECT_TRUE(client.PtInRect(box.TopLeft()) && box.right <= client.right && box.bottom <= client.bottom);
      Painted painted(dialog, client);
      int wrong = 0;
      for (int row = -quiet; row < expected->width + quiet; ++row) {
        for (int col = -quiet; col < expected->width + quiet; ++col) {
          const bool inside = row >= 0 && col >= 0 && row < expected->width && col < expected->width;
          const bool dark = inside && (expected->data[row * expected->width + col] & 1) != 0;
          // Both corners of the module: a module drawn a pixel off shows at one of them.
          const int x = box.left + (col + quiet) * module, y = box.top + (row + quiet) * module;
          for (const CPoint& p : {CPoint(x, y), CPoint(x + module - 1, y + module - 1)})
            if (painted.dc.GetPixel(p.x, p.y) != (dark ? RGB(0, 0, 0) : RGB(255, 255, 255))) ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(painted.dc.GetPixel(box.left - 1, box.top), kGround) << "nothing beside the box";
      EXPECT_EQ(painted.dc.GetPixel(box.right, box.bottom - 1), kGround);
    });
    QRcode_free(expected);
  }
  // A phone at arm's length reads modules of a few pixels: the ordinary address gets them.
  WithOpenDialog(addresses[0], [](CLineQRDlgDlg& dialog) { EXPECT_GE(dialog.GetModulePixels(), 4); });
}

TEST(LineQRDlgDlgTest, WithoutASymbolTheNoteSaysWhyAndNothingIsPainted) {
  struct Row {
    const char* what;
    std::string address;
    UINT note;
  } rows[] = {
      {"no address set", "", IDS_LINE_QR_NO_ADDRESS},
      {"more bytes than the largest symbol holds", "https://line.demo.invalid/" + std::string(3000, 'x'),
       IDS_LINE_QR_TOO_LONG},
  };
  for (const Row& row : rows) {
    WithOpenDialog(row.address, [&](CLineQRDlgDlg& dialog) {
      EXPECT_TRUE(dialog.GetSymbol().Empty()) << row.what;
      CWnd* note = dialog.GetDlgItem(IDC_LINE_QR_NOTE);
      ASSERT_NE(note, nullptr);
      EXPECT_TRUE(note->IsWindowVisible()) << row.what;
      EXPECT_EQ(note->GetWindowText(), LoadString(row.note)) << row.what;
      EXPECT_TRUE(dialog.GetSymbolBox().IsRectEmpty()) << row.what;
      CRect client;
      dialog.GetClientRect(&client);
      Painted painted(dialog, client);
      int touched = 0;
      for (int y = 0; y < client.Height(); y += 3)
        for (int x = 0; x < client.Width(); x += 3)
          if (painted.dc.GetPixel(x, y) != kGround) ++touched;
      EXPECT_EQ(touched, 0) << row.what;
    });
  }
}

}  // namespace line_qr_dialog_test
