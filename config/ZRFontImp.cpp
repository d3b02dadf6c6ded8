/*
 * Answers font requests by forwarding them to CFontMgr2, and questions about the default size and
 * faces by asking g_pSysParam, which may still be null: the size is then 0 and the face empty. The
 * Get and the Create methods check their arguments alike and differ in the CFontMgr2 function they
 * call.
 */
#include "config/ZRFontImp.h"

#include "config/FontMgr2.h"
#include "config/ListenerList.h"
#include "config/SysParam.h"

namespace {
// A std::string must not be built from a null pointer, so a null face is turned into an empty one
// first.
std::string Face(const char* face) { return face != nullptr ? face : std::string(); }
}  // namespace

int CZRFontImp::GetDefaultFontSize() { return g_pSysParam != nullptr ? g_pSysParam->GetDefaultFont() : 0; }

std::string CZRFontImp::GetDigitFontFace() {
  if (g_pSysParam == nullptr) return std::string();
  std::string text, digit;
  g_pSysParam->GetDefaultFontFacesOf(text, digit);
  return digit;
}

std::string CZRFontImp::GetTextFontFace() {
  if (g_pSysParam == nullptr) return std::string();
  std::string text, digit;
  g_pSysParam->GetDefaultFontFacesOf(text, digit);
  return text;
}

// A refused argument leaves *out as it was. Once the checks pass, *out is overwritten even when
// the manager gives no font and the result is FALSE.
BOOL CZRFontImp::GetFont(const char* face, int size, BOOL bold, ZRFontRef* out) {
  if (out == nullptr || Face(face).empty() || size <= 0) return FALSE;
  *out = CFontMgr2::GetCachedFontRef(face, size, bold);
  return *out != nullptr ? TRUE : FALSE;
}

BOOL CZRFontImp::GetFontByKind(int kind, const char* face, int size, ZRFontRef* out) {
  if (out == nullptr) return FALSE;
  return CFontMgr2::GetFontRefByKind(kind, Face(face), size, out);
}

BOOL CZRFontImp::GetFontByKindSize(int kind, int size, ZRFontRef* out) { return GetFontByKind(kind, "", size, out); }

BOOL CZRFontImp::GetTextFont(int size, ZRFontRef* out) { return GetFontByKind(kFontKindText, "", size, out); }

BOOL CZRFontImp::CreateFont(const char* face, int size, BOOL bold, ZRFontRef* out) {
  if (out == nullptr || Face(face).empty() || size <= 0) return FALSE;
  *out = CFontMgr2::CreateFontRef(face, size, bold);
  return *out != nullptr ? TRUE : FALSE;
}

BOOL CZRFontImp::CreateFontByKind(int kind, const char* face, int size, ZRFontRef* out) {
  if (out == nullptr) return FALSE;
  return CFontMgr2::CreateFontRefByKind(kind, Face(face), size, out);
}

int CZRFontImp::GetOffsetSize(int size, int steps) { return CFontMgr2::GetOffsetSize(size, steps); }

bool CZRFontImp::CanChangeSize(int size, BOOL larger) { return CFontMgr2::CanChangeSize(size, larger) != FALSE; }

int CZRFontImp::GetNextSize(int size, BOOL larger) { return CFontMgr2::GetNextSize(size, larger); }

bool CZRFontImp::AddListener(void* listener) { return AddListenerOnce(listeners_, listener); }

bool CZRFontImp::RemoveListener(void* listener) { return RemoveListenerEntry(listeners_, listener); }

// The object is built by the first call and lives until the program ends; callers share it and
// must not delete it.
CZRFontImp* GetZRFontMgr() {
  static CZRFontImp fonts;
  return &fonts;
}
