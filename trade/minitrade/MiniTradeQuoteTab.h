#pragma once
// CMiniTradeQuoteTab: the tab control of the mini trade window's quote pages. It keeps the quote settings
// file's document for its whole life (the quote windows' font size and the detail window's synchronisation),
// saves it whole on every change, and hands the trade side's symbol and the font size to every page window.

#include <pugixml.hpp>

#include "ext/ui/KvtMainTab.h"

class CMiniTradeQuoteTab : public CKvtMainTab {
 public:
  // Loads the settings file (a missing, unreadable or too old one replaced by the default first).
  CMiniTradeQuoteTab();

  BOOL IsDocumentLoaded() const { return m_loaded ? TRUE : FALSE; }
  int GetFontSize() const { return m_fontSize; }
  // The font size kept, written into the document and saved; every page window told.
  void SetFontSize(int size);
  // Whether the detail window follows the trade panes (on without the setting).
  BOOL GetSyncSetting() const;
  // The switch written into the document and saved, only where the document has the setting's element.
  void SetSyncSetting(BOOL sync);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  pugi::xml_document m_document;
  pugi::xml_node m_root;
  bool m_loaded = false;
  int m_fontSize;
};
