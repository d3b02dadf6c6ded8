#pragma once
// The colours of a main frame and the program's fonts as the maker's libraries and the add-on plug-ins draw with
// them (IZRApp::GetColorSet, GetFontMgr), so their windows match the terminal. Slot order matters: the libraries
// call by position. Fonts are the font manager's shared font references.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CFontRefObject;
using ZRFontRef = std::shared_ptr<CFontRefObject>;

class IZRColorSetSink {
 public:
  virtual void OnColorSetChanged() = 0;

 protected:
  ~IZRColorSetSink() = default;
};

class IZRColorSet {
 public:
  virtual int GetActiveStyle() = 0;
  virtual COLORREF GetColor(int index) = 0;
  virtual int GetAlpha(int index) = 0;
  virtual COLORREF GetColorOfSymbol(std::string symbol) = 0;
  // Scheme -1: the frame's current table; 0 to 5 the built-in schemes; 0 out of range.
  virtual COLORREF GetSchemeColor(int index, int scheme) = 0;
  virtual int GetSchemeAlpha(int index, int scheme) = 0;
  virtual COLORREF GetSchemeSymbolColor(std::string symbol, int scheme) = 0;
  // false for null or a listener already there.
  virtual bool AddListener(IZRColorSetSink* sink) = 0;
  // false for null only.
  virtual bool RemoveListener(IZRColorSetSink* sink) = 0;
  virtual ~IZRColorSet() = default;
};

class IZRFontMgr {
 public:
  virtual int GetDefaultFontSize() = 0;
  virtual std::string GetDigitFontFace() = 0;
  virtual std::string GetTextFontFace() = 0;
  // A cached font the font manager keeps; FALSE for an empty face, a size of 0 or less or a null out.
  virtual BOOL GetFont(const char* face, int size, BOOL bold, ZRFontRef* out) = 0;
  virtual BOOL GetFontByKind(int kind, const char* face, int size, ZRFontRef* out) = 0;
  virtual BOOL GetFontByKindSize(int kind, int size, ZRFontRef* out) = 0;
  virtual BOOL GetTextFont(int size, ZRFontRef* out) = 0;
  // A new font outside the cache.
  virtual BOOL CreateFont(const char* face, int size, BOOL bold, ZRFontRef* out) = 0;
  virtual BOOL CreateFontByKind(int kind, const char* face, int size, ZRFontRef* out) = 0;
  // The size steps away in the size table, clamped to its ends; 0 for a size not in the table.
  virtual int GetOffsetSize(int size, int steps) = 0;
  virtual bool CanChangeSize(int size, BOOL larger) = 0;
  // The next size of the table; 0 for a size not in it or at its end.
  virtual int GetNextSize(int size, BOOL larger) = 0;
  virtual bool AddListener(void* listener) = 0;
  virtual bool RemoveListener(void* listener) = 0;

 protected:
  ~IZRFontMgr() = default;
};
