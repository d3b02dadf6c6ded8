#pragma once
// CMiniTradeQuoteTab: the tab control of the mini trade window's quote pages. It keeps the quote settings
// file's document from its first use on (the quote windows' font size and the detail window's
// synchronisation), saves it whole on every change, and hands the font size to every page window.

#include <memory>

#include <pugixml.hpp>

#include "ext/ui/KvtMainTab.h"

class CMiniTradeTabQuoteBase;

class CMiniTradeQuoteTab : public CKvtMainTab {
 public:
  CMiniTradeQuoteTab();

  // The quote page of a kind (1 to 5), made on the parent (the quote tab); null for another kind or when the page
  // or its window cannot be made (nothing of it is left then).
  static std::unique_ptr<CMiniTradeTabQuoteBase> CreatePage(CWnd* parent, int kind);

  // Each of these first loads the settings file, once (a missing, unreadable or too old one replaced by the
  // default first): a window made without quote pages reads and writes no file.
  BOOL IsDocumentLoaded() const;
  int GetFontSize() const;
  // The font size kept, written into the document and saved; every page window told.
  void SetFontSize(int size);
  // Whether the detail window follows the trade panes (on without the setting).
  BOOL GetSyncSetting() const;
  // The switch written into the document and saved, only where the document has the setting's element.
  void SetSyncSetting(BOOL sync);

 private:
  void LoadOnce() const;

  mutable pugi::xml_document m_document;
  mutable pugi::xml_node m_root;
  mutable bool m_tried = false;
  mutable bool m_loaded = false;
  mutable int m_fontSize;
};
