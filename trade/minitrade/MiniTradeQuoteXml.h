#pragma once
// MiniTradeQuoteXml: the file that keeps the mini trade window's quote settings from one run to the next, the
// quote windows' font size and whether the detail window follows the trade panes, in MiniTradeQuote.xml of
// the user's data folder: the program's version text, then one Mode element. A file that is missing, does not
// parse or is older than version 110 is replaced by the default; every change saves the whole document.

#include <string>

#include <pugixml.hpp>

#include "platform/core/WinTypes.h"

class MiniTradeQuoteXml {
 public:
  static constexpr const char* kFileName = "MiniTradeQuote.xml";
  static constexpr const char* kFontSizeAttr = "MiniTradeFontSize";
  static constexpr const char* kTickQuoteElement = "TickQuote";
  static constexpr const char* kSyncAttr = "MiniTradeSyn";
  static constexpr int kVersion = 116;
  static constexpr int kOldestVersion = 110;

  static std::string GetPath();
  static BOOL Exists();
  // The file parsed into the document and its root (both emptied first). FALSE when it is missing, does not
  // parse, has no Mode root or a version that is missing, not a number or below 110 (the document and root
  // then stay set for a rejected version).
  static BOOL Read(pugi::xml_document& document, pugi::xml_node& root);
  // The default file (the version text, the default element), written whole; FALSE when it cannot be.
  static BOOL WriteDefault();
  // The default element's text, the font size the screen's default.
  static std::string DefaultElement();
  // The document saved whole to the file, after the version text; FALSE when it cannot be.
  static BOOL Save(const pugi::xml_document& document);
  static BOOL SaveTo(const std::string& path, const pugi::xml_document& document);

  // The first child element of that name, the name compared without regard to case; empty when none.
  static pugi::xml_node FindChild(const pugi::xml_node& element, const char* name);
  // An optional whole-number attribute (the default without the element, the attribute or a number).
  static int GetIntAttr(const pugi::xml_node& element, const char* name, int defaultValue);
  // FALSE without an element.
  static BOOL SetIntAttr(pugi::xml_node element, const char* name, int value);
};
