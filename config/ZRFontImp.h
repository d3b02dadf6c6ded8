#pragma once
// The program's fonts for the maker's libraries and the add-on plug-ins: the font manager's faces, cached and
// new fonts and its size table, and the system parameters' font settings. One object for the run.

#include <string>
#include <vector>

#include "plugins/interface/ZRColorSet.h"

class CZRFontImp : public IZRFontMgr {
 public:
  int GetDefaultFontSize() override;
  std::string GetDigitFontFace() override;
  std::string GetTextFontFace() override;
  BOOL GetFont(const char* face, int size, BOOL bold, ZRFontRef* out) override;
  BOOL GetFontByKind(int kind, const char* face, int size, ZRFontRef* out) override;
  BOOL GetFontByKindSize(int kind, int size, ZRFontRef* out) override;
  BOOL GetTextFont(int size, ZRFontRef* out) override;
  BOOL CreateFont(const char* face, int size, BOOL bold, ZRFontRef* out) override;
  BOOL CreateFontByKind(int kind, const char* face, int size, ZRFontRef* out) override;
  int GetOffsetSize(int size, int steps) override;
  bool CanChangeSize(int size, BOOL larger) override;
  int GetNextSize(int size, BOOL larger) override;
  bool AddListener(void* listener) override;
  bool RemoveListener(void* listener) override;

 private:
  std::vector<void*> listeners_;
};

// The run's font object.
CZRFontImp* GetZRFontMgr();
