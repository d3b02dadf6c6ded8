#pragma once
// CBaseAttrHtmlWnd: a symbol's basic attributes as a read-only web page: the body is the HTML block the data
// service delivers for the symbol (its database block of kind 15, read through the stock key), the head the style
// text of the colour scheme in force with the font sizes put into it. The block comes from outside the program,
// so the page runs none of its scripts and has no channel to the program (CKVHtmlCtrl::SetStaticHtml).
//
// In the basic-attribute view (CBaseAttrViewWnd) the key and the font size are the view's; another holder (the
// tick pane's CTickBaseAttrHtmlWnd) says which through the virtual operations.

#include <string>

#include "web/BaseAttrKVHtmlCtrl.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CDC;
class CStockAttr;
class CStockKey;

// Whether a symbol type and sub type have the basic-attribute page: their tick modes name the profile kind 27.
BOOL HasBasicAttrMode(int symbolType, int subType);

class CBaseAttrHtmlWnd : public CWnd {
  DECLARE_DYNCREATE(CBaseAttrHtmlWnd, CWnd)
  CBaseAttrHtmlWnd() = default;

  // The database kind of the attribute block.
  static constexpr int kAttrBlockKind = 15;
  static constexpr UINT kHtmlCtrlId = 1;

  // ---- what a holder changes, in this order ----
  // The key whose attributes are shown (not owned): the view's; none outside a view.
  virtual CStockKey* GetStockKey();
  // The font size the page is built for: the view's current size; the user's default size outside a view.
  virtual int GetFontSize();
  // Shows the page: the head with an empty body, then, with a key, the page of its block.
  virtual void Render();
  // The style text of the colour scheme in force, its font sizes put into it, in a style
  // element; empty without a colour set.
  virtual void BuildHead(std::string& out);
  // The page body for the key: FALSE without a key; for a symbol without the page, the no-data paragraph and
  // FALSE; otherwise the block asked of the service and TRUE when the key holds it.
  virtual BOOL GetBody(std::string& body);
  // Frees the block the key holds.
  virtual void ReleaseData();

  // TRUE for a supported symbol (and without one); otherwise the body is the no-data paragraph (string 42068 in
  // a paragraph of class t10) and FALSE.
  static BOOL CheckSymbolSupported(const CStockAttr* attr, std::string& body);
  // The page's options (no focus, no keys, bars always shown in the scheme's colours), then Render.
  BOOL Reload();
  // Render and a repaint.
  void RenderPage();
  // The user's reload: the block freed and the empty page shown.
  void OnReload();
  // Page Up, Page Down, Up and Down scroll the page; other keys do nothing.
  void OnKey(UINT key);
  // Draws the page into a DC at a scale, at the control's place in this window.
  void PrintTo(CDC* dc, int scale);

  int GetDBType() const { return m_nDBType; }
  CBaseAttrKVHtmlCtrl& GetHtmlCtrl() { return m_html; }
  // The page text last put into the control.
  const std::string& GetPageText() const { return m_page; }

  // Clicks in the window do nothing (no link, no selection).
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnDestroy() override;
  void PostNcDestroy() override { delete this; }

  // The colour set of the window's main frame; null outside one.
  const CColorSet* ColorSet() const;
  int ColorStyle() const;
  // Puts a page of the head and the body into the control.
  void ShowPage(const std::string& body);
  BOOL HasCtrl() const { return m_html.GetSafeHwnd() != nullptr ? TRUE : FALSE; }

 private:
  CBaseAttrKVHtmlCtrl m_html;
  int m_nDBType = kAttrBlockKind;
  std::string m_page;
};
