// A main-frame-like window with the configured menus on its menu bar, a tool bar carrying the symbol box and
// a status bar, rendered to frame-bars.png in the working folder for a person to look at.

#include <filesystem>

#include <gtest/gtest.h>

#include "config/BaseXMLInfo.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "frame/CmdMgr.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/testing/Spin.h"

namespace {
// Builds a top-level window, hangs a menu bar, a tool bar and a status bar on it, and takes one
// menu choice from the configured entry back to its link. The builder turns the entry tree into
// menus whose ids come from the registry's range. Choosing an item delivers its id to the frame's
// command handler, which records it, and the registry then maps that id back to the address.
// Afterwards the other bars are added, messages are pumped and the frame is drawn into a PNG.
class PictureFrame : public CWnd {
 public:
  std::vector<UINT> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(wParam));
    // TRUE marks the command as handled, so the choice ends here and the recorded list is the
    // whole effect.
    return TRUE;
  }
};
}  // namespace

TEST(FrameBarsPictureTest, TheBarsOfAFrameChooseConfiguredCommandsAndRenderToAPicture) {
  PictureFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "VESKA", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 300), nullptr, 0));

  auto quotes = std::make_unique<CBaseXMLInfo>();
  quotes->SetText("Quotes");
  quotes->AddChild(CBaseXMLInfo::CreateItem("Taiwan", "page://tw.kvp", "Taiwan quotes"));
  quotes->AddChild(CBaseXMLInfo::CreateItem("Hong Kong", "page://hk.kvp", ""));
  // The vector holds a plain pointer, so quotes has to stay alive as long as the builder may read
  // it.
  std::vector<const CBaseXMLInfo*> entries = {quotes.get()};
  CCmdMgr registry;
  registry.SetRange(kMainMenuFirstId, kMainMenuLastId);
  CConfigMenuBuilder builder;
  ASSERT_TRUE(builder.BuildConfigMenus(&entries, registry, {}));
  CMenu bar;
  bar.CreateMenu();
  auto placeholder = std::make_unique<CMenu>();
  placeholder->CreatePopupMenu();
  // The bar needs a popup before the attach: this empty one carries the same text as the
  // configured entry, and the attach reports 1 for it.
  bar.AppendPopup(std::move(placeholder), "Quotes", MF_STRING, kMenuBarPopupFirstId);
  ASSERT_EQ(builder.AttachToMenuBar(bar), 1);
  CMenuBar menuBar;
  ASSERT_TRUE(menuBar.Attach(&frame, &bar));
  // Hong Kong is at index 1 among the children but answers to the first id + 2, so offsets in the
  // range are not child indexes.
  ASSERT_TRUE(menuBar.Choose(kMainMenuFirstId + 2));
  EXPECT_EQ(frame.commands, (std::vector<UINT>{kMainMenuFirstId + 2}));
  std::string link;
  ASSERT_TRUE(registry.GetLink(frame.commands[0], link));
  EXPECT_EQ(link, "page://hk.kvp");

  CToolBar tools;
  ASSERT_TRUE(tools.CreateToolBar(&frame, 7010));
  tools.MoveWindow(0, 24, 800, 32);
  tools.AddButton(6001, "Quote");
  tools.AddButton(6002, "Tick");
  CNUXSymbolComboBox box;
  ASSERT_TRUE(box.CreateSymbolBox(&tools, kSymbolBoxId, CRect(0, 0, 160, 24), &frame, {}));
  tools.AddControl(&box, kSymbolBoxId);
  box.SetEditText("2330.TW");
  tools.AddButton(kSymbolGoId, "Go");
  CStatusBar status;
  ASSERT_TRUE(status.CreateStatusBar(&frame, 59393));
  status.MoveWindow(0, 270, 800, 24);
  status.SetPanes({{0, 0, "Ready"}, {1, 120, "Connected"}});
  SpinFor(30);

  const std::string png = (std::filesystem::current_path() / "frame-bars.png").string();
  ASSERT_TRUE(RenderToPng(&frame, png));
  EXPECT_GT(std::filesystem::file_size(png), 0u);
  // Windows go from the inside out: the box sits in the tool bar, and the tool bar, status bar and
  // menu bar all refer to the frame, which goes last.
  box.DestroyWindow();
  tools.DestroyWindow();
  status.DestroyWindow();
  menuBar.Detach();
  frame.DestroyWindow();
}
