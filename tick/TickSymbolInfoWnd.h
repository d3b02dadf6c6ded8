#pragma once
// CTickSymbolInfoWnd: the Hong Kong page's information lines of the pane's symbol, read from the text pages its
// key names (pages of kind 1): the first two cells of 19 characters of each page, trimmed, drawn word-wrapped
// from the top while the pane is the active one.

#include <array>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "tick/TickNoToolChildWnd.h"

class CTickSymbolInfoWnd : public CTickNoToolChildWnd {
  DECLARE_DYNCREATE(CTickSymbolInfoWnd, CTickNoToolChildWnd)
  CTickSymbolInfoWnd() = default;

  // The only kind of page the window reads; any other empties it.
  static constexpr int kPageKind = 1;
  // A page shorter than this has no room for its two names and empties the window.
  static constexpr int kMinPageBytes = 39;
  static constexpr size_t kNameCells = 2;
  static constexpr size_t kCellBytes = 19;
  static constexpr int kInset = 3;
  static constexpr int kFontText = 0;

  // One page the window shows: its id and attributes and the names cut from its text.
  struct PageInfo {
    int pageId = 0;
    CStockKey::FixPageAttr attr;
    std::array<std::string, kNameCells> names;
    int nameCount = static_cast<int>(kNameCells);
  };

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnPaneRefresh() override { Invalidate(); }
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // The page ids the key names (its extended attribute of text pages); none without a key.
  std::vector<int> GetPageIds() const;
  // Asks the service for the changes of every page; when one is not of kind 1 the pages asked so far are let go
  // again and the answer is FALSE.
  BOOL AddFixPages();
  // Reads every page again; any page not of kind 1 or too short empties the window and gives FALSE.
  BOOL LoadPages();
  const std::vector<PageInfo>& GetPages() const { return m_pages; }

  // The names of a page's text (Big5): consecutive cells of 19 bytes while 19 remain, at most two, each trimmed
  // and in UTF-8. A cell never ends inside a double-byte character: it ends before it, and the next cell starts at
  // it.
  static std::array<std::string, kNameCells> CutNames(const std::string& pageBytes);

 protected:
  void OnDraw(CDC* dc) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  void DrawNames(CDC* dc, const CRect& client);
  std::vector<PageInfo> m_pages;
};
