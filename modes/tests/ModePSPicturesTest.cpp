// A picture of every page of the news, multi-chart, user-page, quote-table, time-and-sales, bar, breadth, sector,
// performance and fills sheets for a person to look at (in the test's temporary folder); the test checks only that
// each page was drawn at its sheet's size.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModePS_Adv.h"
#include "modes/ModePS_Bar.h"
#include "modes/ModePS_MatchReport.h"
#include "modes/ModePS_MultiChart.h"
#include "modes/ModePS_News.h"
#include "modes/ModePS_Quote.h"
#include "modes/ModePS_TS.h"
#include "modes/ModePS_Performance.h"
#include "modes/ModePS_Sector.h"
#include "modes/ModePS_User.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Screenshot.h"

namespace {

// Opens each settings sheet in turn, draws each of its pages into a PNG file and loads the file
// back to compare its width with the sheet's client area. The table supplies a factory and the
// expected page count per sheet. Drawing happens inside the RunSettingsSheet callback, since the
// pages are switched and rendered while the sheet is open.
class ModePSPicturesTest : public ModeSheetTestBase {};

TEST_F(ModePSPicturesTest, EachPageOfTheSheetsIsWrittenToAPicture) {
  struct Row {
    const char* name;
    // Called once per row, so only one sheet exists at a time.
    std::function<std::unique_ptr<CModePropertySheet>()> make;
    int pages;
  };
  const Row rows[] = {
      {"news", [] { return std::make_unique<CModePS_News>(nullptr); }, 2},
      {"multichart", [] { return std::make_unique<CModePS_MultiChart>(nullptr); }, 1},
      {"user", [] { return std::make_unique<CModePS_User>(nullptr); }, 1},
      {"quote", [] { return std::make_unique<CModePS_Quote>(nullptr); }, 3},
      {"timesales", [] { return std::make_unique<CModePS_TS>(nullptr); }, 2},
      {"bar", [] { return std::make_unique<CModePS_Bar>(nullptr); }, 1},
      {"adv", [] { return std::make_unique<CModePS_Adv>(nullptr); }, 1},
      {"sector", [] { return std::make_unique<CModePS_Sector>(nullptr); }, 1},
      {"performance", [] { return std::make_unique<CModePS_Performance>(nullptr); }, 1},
      {"matchreport", [] { return std::make_unique<CModePS_MatchReport>(nullptr); }, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<CModePropertySheet> sheet = row.make();
    EXPECT_EQ(sheet->GetPageCount(), row.pages);
    std::vector<std::string> boxes;
    RunSettingsSheet(*sheet, boxes, IDOK, [&] {
      CRect client;
      sheet->GetClientRect(&client);
      // Runs over the sheet's real page count, not the row's, so a wrong count fails above and the
      // existing pages are still drawn.
      for (int index = 0; index < sheet->GetPageCount(); ++index) {
        EXPECT_TRUE(sheet->SetActivePage(index));
        // Page numbers in the names start at 1: the news sheet gives vk_mode_news_page_1.png and
        // vk_mode_news_page_2.png.
        const std::string png = (std::filesystem::path(::testing::TempDir()) /
                                 StrFormat("vk_mode_%s_page_%d.png", row.name, index + 1))
                                    .string();
        EXPECT_TRUE(RenderToPng(sheet.get(), png));
        CBitmap picture;
        // Loading the file proves that a readable picture was written, not just that rendering
        // reported success.
        EXPECT_TRUE(picture.LoadFromFile(png));
        EXPECT_EQ(picture.GetSize().cx, client.Width());
      }
      // OK is never sent, so no page check should raise a box.
      return IDCANCEL;
    });
    EXPECT_TRUE(boxes.empty());
  }
}

}  // namespace
