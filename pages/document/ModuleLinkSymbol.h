#pragma once
// The symbol and the symbol list a module page's link carries ("module://16?;PG,0005.HK|5,0005.HK,0700.HK"):
// the symbol after ";PG," up to the first "|", the list id after that "|". The module pages that show one symbol
// read them here, step through the list and put a new symbol into the link, so all of them agree on the form.

#include <string>

#include "platform/core/WinTypes.h"

class CkvDoc;
class CListID;

// The marker before the symbol in the link's query, and the bar before the list id.
constexpr const char* kModuleLinkSymbolMarker = ";PG,";
constexpr char kModuleLinkListBar = '|';
// The marker a tick pane puts at the end of the link it opens a module page with (the page takes its symbol into
// its document): no part of the symbol or of the list id.
constexpr const char* kModuleLinkDocMarker = ";SetSymbolToDoc";

// The symbol of a link's query: after the first ";PG," when there is one, up to the first "|" (or the document
// marker).
std::string ModuleLinkSymbol(const std::string& query);
// The list text of a link: after the first "|" behind ";PG," (or in the whole link without the marker), up to
// the document marker; FALSE when there is none or it is empty.
BOOL ModuleLinkListText(const std::string& link, std::string& out);
// The link with the symbol behind ";PG," (up to "|" or the document marker) replaced by another; the rest, the
// list id and the marker among it, kept
// as it is (a list id may well contain the old symbol). A link without the marker has its query's symbol
// replaced in the same way.
std::string ReplaceModuleLinkSymbol(const std::string& link, const std::string& symbol);

// The document's symbol and its list id, read from its link.
std::string DocumentLinkSymbol(const CkvDoc& doc);
BOOL DocumentLinkListID(const CkvDoc& doc, CListID& out);
// The document's link names the symbol in place of the current one, and the document goes to the recent list
// again. FALSE when the new link does not parse (the document keeps its link).
BOOL ReplaceDocumentLinkSymbol(CkvDoc& doc, const std::string& symbol);

// The list index a step from the symbol's index goes to (found: -1 when the symbol is not in the list, which
// steps to the first entry); next: forward, else backward. With wrap a step past either end comes round to the
// other; without it such a step gives -1, as does an empty list.
int StepListIndex(int found, int count, BOOL next, BOOL wrap);

// Whether the symbol table knows the text as a symbol: the frame's link road also runs command and page links,
// so a symbol handed to it is checked first.
BOOL IsSymbolTableSymbol(const std::string& text);
