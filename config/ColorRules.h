#pragma once
// The colour of one quote value (up, down, limit, plain, by sign, by tick direction or the user's fixed colour)
// and of a symbol's name (by category and entitlement), read from a window's colour set.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class CColorSet;
class CStockKey;
class CSymbolTableMgr;
class CWnd;

// Field colour rules of the user's field table.
constexpr int kFieldRuleBuiltIn = -1;
constexpr int kFieldRuleFollow = -2;
constexpr int kFieldRuleFollowSwapped = -3;

// Where a window stands among the main frames: no main frame, a main frame, or one in bare full screen.
enum class OwnerFrameState { kNone, kNormal, kBareFullScreen };

// The services the rules take from the frames and the stock data, handed down at start-up (tests set them):
// the owner frame of a window and the stock manager's symbol table. Without a frame source every window has a
// normal main frame; without a symbol table no symbol has a category or an entitled exchange.
void SetColorFrameSource(std::function<OwnerFrameState(CWnd*)> source);
void SetColorSymbolTableSource(std::function<const CSymbolTableMgr*()> source);
// The window's place among the main frames as the frame source gives it.
OwnerFrameState GetOwnerFrameState(CWnd* window);
// The stock manager's symbol table as that source gives it; null without one.
const CSymbolTableMgr* GetStockSymbolTable();

// The price fields and the fields drawn as text rather than numbers.
BOOL IsPriceField(int field);
BOOL IsTextField(int field);

int GetFieldColorRule(int field, const CColorSet* colorSet);
COLORREF GetFieldValueColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int field, int value,
                            const int* rulesSwitch, const std::string& text);
COLORREF GetDefaultFieldColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int field, int value,
                              const std::string& text, int fullScreenSwitch);
COLORREF GetFollowColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int field, int value,
                        const std::string& text, int fullScreenSwitch);
COLORREF GetPriceColor(CWnd* window, const CColorSet* colorSet, const CStockKey* key, int price, int field,
                       int fullScreenSwitch, int sameAsLast, int followMode);
COLORREF GetChangeColor(const CStockKey* key, const CColorSet* colorSet);
BOOL GetSignedFieldColor(const CColorSet* colorSet, int field, int value, COLORREF* colour);
BOOL IsUncolouredField(int field);

// The stock manager's entitlement of the symbol's exchange and the symbol's category code (0 when none).
BOOL IsSymbolEntitled(const std::string& symbol);
int GetSymbolCategoryCode(const std::string& symbol);

COLORREF GetSymbolColor(const std::string& symbol, const CColorSet* colorSet);
COLORREF GetSymbolColorForScheme(const std::string& symbol, const CColorSet* colorSet, int scheme);
COLORREF GetSymbolTextColor(const std::string& symbol, const CColorSet* colorSet);
COLORREF GetSymbolTextColorForScheme(const std::string& symbol, const CColorSet* colorSet, int scheme);
COLORREF GetDefaultSymbolColorForScheme(const CColorSet* colorSet, const std::string& symbol, int scheme);
// The fixed name colour of a categorised symbol in a scheme; 0 outside 0 to 5.
COLORREF GetFixedSymbolColor(int scheme);

BOOL IsStatus50Color(COLORREF colour, const CColorSet* colorSet);
BOOL IsStatus51Color(COLORREF colour, const CColorSet* colorSet);
// The status-mark hook of the comparison charts: draws nothing; TRUE when the key and the next two arguments are
// given.
BOOL DrawStatusMark(const CStockKey* key, void* dc, const void* rect, int a, int b, int c);
