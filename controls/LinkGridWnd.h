#pragma once
// CKVLinkGridWnd: the host window of a link grid. It draws a framed caption above the cells, owns the grid's
// flat scroll bars, lays the grid out below the caption, scrolls it by rows and hands the grid's choice on to
// its own parent as a WM_NOTIFY of its own id. Owners fill it through the forwarding operations.

#include <memory>
#include <string>
#include <vector>

#include "config/FontSize.h"
#include "controls/LinkGridCtrl.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/Wnd.h"

class CDC;

class CKVLinkGridWnd : public CWnd {
  DECLARE_DYNCREATE(CKVLinkGridWnd, CWnd)
  CKVLinkGridWnd();
  ~CKVLinkGridWnd() override;

  // The colour style, the window background (also the grid's), caption text and caption border, then the grid's
  // text, a spare value, cell fill, cell border, two spare values and selected text. Repaints.
  void SetColors(int style, COLORREF back, COLORREF captionText, COLORREF captionBorder, COLORREF text,
                 COLORREF spare1, COLORREF cellFill, COLORREF cellBorder, COLORREF spare2, COLORREF spare3,
                 COLORREF selectedText);
  // The grid's font size (fitted to the width afterwards) and the caption's.
  void SetFontSizes(int gridSize, int captionSize);
  void SetCaption(const std::string& caption);
  const std::string& GetCaption() const { return m_caption; }
  // FALSE for an index outside the entries.
  BOOL GetItem(int index, std::string& text, std::string& key) const;
  // Page Up and Page Down scroll a page first; then the grid moves its highlight.
  void OnKey(UINT key);
  // Scrolls so that the entry's row is in view.
  virtual void EnsureVisible(int index);
  // Background, caption, grid and (when shown) the vertical bar, every pixel scale times larger, at the DC's
  // viewport origin.
  void Print(CDC* dc, int scale);
  // Places the grid below the caption for the client size, with the vertical bar when the rows do not fit.
  void RecalcLayout(int width, int height);
  // The same for the current client size.
  void Relayout();
  // The owner's load state of the entries (0 loaded, -1 not found); kept for the owner.
  void SetState(int state) { m_state = state; }
  int GetState() const { return m_state; }

  // Forwarders to the grid.
  int GetItemCount() const { return m_grid->GetTextCount(); }
  void UpdateRowCount() { m_grid->UpdateRowCount(); }
  BOOL SetSelection(int index) { return m_grid->SetSelection(index); }
  int GetSelection() const { return m_grid->GetSelection(); }
  void SetColumnCount(int columns) { m_grid->SetColumnCount(columns); }
  BOOL AddText(const std::string& text) { return m_grid->AddText(text); }
  BOOL AppendTexts(const std::vector<std::string>* texts) { return m_grid->AppendTexts(texts); }
  BOOL RemoveText(const std::string& text) { return m_grid->RemoveText(text); }
  void ClearTexts() { m_grid->ClearTexts(); }
  BOOL AddKey(const std::string& key) { return m_grid->AddKey(key); }
  BOOL AppendKeys(const std::vector<std::string>* keys) { return m_grid->AppendKeys(keys); }
  BOOL RemoveKey(const std::string& key) { return m_grid->RemoveKey(key); }
  void ClearKeys() { m_grid->ClearKeys(); }

  CKVLinkGridCtrl& GetGrid() { return *m_grid; }
  const CKVLinkGridCtrl& GetGrid() const { return *m_grid; }
  const CFlatScrollbar& GetVScrollBar() const { return m_vBar; }
  BOOL IsVScrollShown() const { return m_vBarShown ? TRUE : FALSE; }
  const SCROLLINFO& GetVScrollState() const { return m_vState; }
  int GetCaptionHeight() const { return m_captionHeight; }
  COLORREF GetBackColor() const { return m_back; }
  COLORREF GetCaptionTextColor() const { return m_captionText; }
  COLORREF GetCaptionBorderColor() const { return m_captionBorder; }

 protected:
  // A host of another kind of grid (the navigation grid).
  explicit CKVLinkGridWnd(std::unique_ptr<CKVLinkGridCtrl> grid);
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The background and the framed caption.
  void DrawFrame(CDC* dc);
  void Scroll(bool vertical, UINT code, int thumb);
  // Sets a scroll state, lowering a position past the end (the grid follows it), and hands it to the bar.
  void ApplyScrollState(bool vertical, int max, int page, int pos);
  int MeasureCaptionHeight();

  std::unique_ptr<CKVLinkGridCtrl> m_grid;
  CFlatScrollbar m_vBar;
  CFlatScrollbar m_hBar;
  SCROLLINFO m_vState;
  SCROLLINFO m_hState;
  COLORREF m_back = 0;
  COLORREF m_captionText;
  COLORREF m_captionBorder;
  CFontSize m_captionFont;
  std::string m_caption;
  int m_captionHeight = 0;
  int m_state = 0;
  bool m_vBarShown = false;
};
