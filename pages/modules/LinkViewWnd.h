#pragma once
// CLinkViewWnd: the module window of a link page (module 4). It shows the members of one symbol group (the
// sub-groups of an industry, of the warrants' underlying stocks ...) as a grid of links; the page document's
// parameter names the group, the function that opens a link and the grid's columns. Clicking a member asks the
// main frame to open it.

#include <ctime>
#include <string>

#include "config/FontSize.h"
#include "controls/LinkGridWnd.h"
#include "ext/symbols/StockKey.h"
#include "pages/modules/LinkGridModuleWnd.h"

class CCmdUI;

class CLinkViewWnd : public CLinkGridModuleWnd {
  DECLARE_DYNCREATE(CLinkViewWnd, CLinkGridModuleWnd)
  CLinkViewWnd();

  // What the parameter text "type,name?target[,columns][;suffix]" names; valid is false for a text the rules
  // refuse (no "?" after the start, a ";" right after it, no "," before it).
  struct Param {
    bool valid = false;
    int type = 0;
    std::string name;
    int target = 0;
    int columns = 0;
    std::string suffix;
  };
  static Param ParseParam(const std::string& text);
  // The text a chosen member opens: "type,name,id" (the type raised by one except for types 3 and 5) and the
  // suffix.
  static std::string LinkText(int type, const std::string& name, const std::string& id, const std::string& suffix);
  // Whether a member of an option products' group is left out: its list ids name, in any case, a product the
  // product table (information list 17) marks hidden.
  static bool IsHiddenProduct(const std::string& listIds, const CInfoArray& products);
  // The printed date line: year/month/day and the time on the 24-hour clock.
  static std::string PrintedTimeText(const std::tm& local);

  // Reads the document's parameter and fills the grid with the group's members (unchanged when they are the
  // same names).
  void LoadGroup();
  // The grid takes the colours of the window's colour set, and its font the largest size.
  void ApplyColors();
  // The link grids' print: the grid as large as the paper allows under a header of the frame's title, the page
  // and the time.
  static void PrintGrid(CWnd* owner, CKVLinkGridWnd& grid, CDC* dc, int printRange, CPrintInfo* info);
  // Opens the member at the grid's index through the main frame.
  void OpenLink(int index) override;

  CKVLinkGridWnd& GetGrid() { return m_grid; }
  int GetGroupType() const { return m_type; }
  const std::string& GetGroupName() const { return m_name; }
  int GetTarget() const { return m_target; }
  const std::string& GetSuffix() const { return m_suffix; }
  int GetState() const { return m_state; }

  void PrintView(CDC* dc, int printRange, int orientation, CPrintInfo* info) override;
  void ReloadLinks() override { LoadGroup(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The same display names as the grid holds (count, and each name among the grid's).
  bool GridHolds(const std::vector<std::string>& names) const;
  static void PrintHeader(CWnd* owner, CKVLinkGridWnd& grid, CDC* dc, CPrintInfo* info);

  CKVLinkGridWnd m_grid;
  int m_type = 0;
  std::string m_name;
  int m_target = 0;
  std::string m_suffix;
  int m_state = 1;
  int m_flag = 0;
};
