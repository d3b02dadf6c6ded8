/*
 * Turns a face, a pixel height and a boldness into measured fonts and shares them through one
 * process-wide cache. A request by kind first picks the face and the boldness, then the cache is
 * searched by a key of face, size and weight, and only a miss creates and measures a font.
 * Defaults, cache and face map sit in one object behind one mutex. Until Init has run or a face
 * has been set, a by-kind request with an empty face fails.
 */
#include "config/FontMgr2.h"

#include <algorithm>
#include <list>
#include <map>
#include <mutex>
#include <utility>

#include "config/FontSize.h"
#include "ext/base/RcFile.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Monitors.h"

namespace {

// order and byKey hold the same fonts, so the cache keeps two references to each; the eviction in
// GetCachedFontRef counts on that, and both must change together.
struct Faces {
  std::recursive_mutex mutex;
  std::string text;
  std::string digit;
  int textBold = CFontMgr2::kTextBoldSize;
  int digitBold = CFontMgr2::kDigitBoldSize;
  int userDefaultSize = 0;
  std::list<CFontRef> order;  // most recently created first
  std::map<std::string, CFontRef> byKey;
  std::map<std::string, std::string> faceMap;
};

// A point is 1/72 inch.
constexpr int kPointsPerInch = 72;
constexpr int kTenPoints = 10;

Faces& FontFaces() {
  static Faces faces;
  return faces;
}

void FillFaceMap(std::map<std::string, std::string>& map) {
  map.clear();
  for (const std::string& family : GetScalableFontFamilies())
    if (!family.empty() && family.front() != '@') map[family] = family;
}

// Rounds up so that the width per character does not fall short: 57 pixels over 8 give 64 / 8 = 8,
// while 56 give 63 / 8 = 7.
int RoundUpDiv(int value, int by) { return (value + by - 1) / by; }

// Four double-byte characters: their width divided by eight bytes gives the width per byte.
constexpr const char* kChineseSample = "\xe5\x9c\x8b\xe9\x9a\x9b\xe8\xad\x89\xe5\x88\xb8";

bool Measure(CFontRefObject& ref) {
  CDC dc;
  CBitmap bitmap;
  if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, 1, 1)) return false;
  CBitmap* oldBitmap = dc.SelectObject(&bitmap);
  CFont* oldFont = dc.SelectObject(&ref.GetFont());
  int height = std::abs(static_cast<int>(dc.GetTextExtent("M").cy));
  int widest = 0;
  // The widest digit counts, so a field sized by it fits whichever digits appear; eight copies
  // measuring 72 pixels make 9 per digit.
  for (char digit = '0'; digit <= '9'; ++digit) widest = std::max(widest, static_cast<int>(dc.GetTextExtent(std::string(8, digit)).cx));
  ref.SetMetrics(height, RoundUpDiv(widest, 8), RoundUpDiv(dc.GetTextExtent("MMMMWWWW").cx, 8),
                 RoundUpDiv(dc.GetTextExtent(kChineseSample).cx, 8));
  // The bitmap is declared after the DC and so destroyed before it; GDI does not delete a bitmap
  // that is still selected, hence the old objects go back first.
  if (oldFont != nullptr) dc.SelectObject(oldFont);
  if (oldBitmap != nullptr) dc.SelectObject(oldBitmap);
  return true;
}

std::string FaceOfKind(int kind, const std::string& face) {
  if (!face.empty()) return face;
  return kind == kFontKindText ? CFontMgr2::GetTextFace() : CFontMgr2::GetDigitFace();
}

// Text turns bold from 18 pixels and digits from 10, which is the smallest table size, so a digit
// font of a table size is bold for both digit kinds.
BOOL BoldOfKind(int kind, int size) {
  std::lock_guard lock(FontFaces().mutex);
  if (kind == kFontKindBoldDigit) return TRUE;
  if (kind == kFontKindDigit) return size >= FontFaces().digitBold ? TRUE : FALSE;
  return size >= FontFaces().textBold ? TRUE : FALSE;
}

}  // namespace

BOOL CFontMgr2::Init() {
  std::lock_guard lock(FontFaces().mutex);
  // Replaces faces set earlier through SetTextFace or SetDigitFace, so those calls belong after
  // Init.
  FontFaces().text = LoadString(IDS_DEFAULT_TEXT_FACE);
  FontFaces().digit = LoadString(IDS_DEFAULT_DIGIT_FACE);
  FontFaces().textBold = kTextBoldSize;
  FontFaces().digitBold = kDigitBoldSize;
  FillFaceMap(FontFaces().faceMap);
  return TRUE;
}

std::map<std::string, std::string> CFontMgr2::GetFaceMap() {
  std::lock_guard lock(FontFaces().mutex);
  if (FontFaces().faceMap.empty()) FillFaceMap(FontFaces().faceMap);
  return FontFaces().faceMap;
}

void CFontMgr2::SetTextFace(const std::string& face) {
  if (face.empty()) return;
  std::lock_guard lock(FontFaces().mutex);
  FontFaces().text = face;
}

void CFontMgr2::SetDigitFace(const std::string& face) {
  if (face.empty()) return;
  std::lock_guard lock(FontFaces().mutex);
  FontFaces().digit = face;
}

std::string CFontMgr2::GetTextFace() {
  std::lock_guard lock(FontFaces().mutex);
  return FontFaces().text;
}

std::string CFontMgr2::GetDigitFace() {
  std::lock_guard lock(FontFaces().mutex);
  return FontFaces().digit;
}

int CFontMgr2::GetFontSizeIndex(int size) {
  auto it = std::find(kSizes.begin(), kSizes.end(), size);
  return it == kSizes.end() ? -1 : static_cast<int>(it - kSizes.begin());
}

// Moves by table position, not by pixels: from 16 the next larger size is 18 and the next smaller
// 15.
int CFontMgr2::GetNextSize(int size, BOOL larger) {
  int i = GetFontSizeIndex(size);
  if (i < 0) return 0;
  int next = larger ? i + 1 : i - 1;
  if (next < 0 || next >= static_cast<int>(kSizes.size())) return 0;
  return kSizes[static_cast<size_t>(next)];
}

int CFontMgr2::GetOffsetSize(int size, int steps) {
  if (size <= 0) return 0;
  int i = GetFontSizeIndex(size);
  if (i < 0) return 0;
  // Unlike GetNextSize, a step past the table stops at its end: 30 with 3 steps gives 32.
  int target = std::clamp(i + steps, 0, static_cast<int>(kSizes.size()) - 1);
  return kSizes[static_cast<size_t>(target)];
}

void CFontMgr2::ReplaceFontSizeMacros(std::string& text, int currentSize) {
  static const std::pair<const char*, int> kMacros[] = {
      {"[FONTSIZE_LARGE]", 1},   {"[FONTSIZE_NORMAL]", 0},   {"[FONTSIZE_SMALL]", -1},
      {"[FONTSIZE_XSMALL]", -2}, {"[FONTSIZE_XXSMALL]", -3}, {"[FONTSIZE_XXXSMALL]", -4}};
  for (const auto& [macro, steps] : kMacros) {
    const std::string name = macro;
    std::string::size_type at = text.find(name);
    if (at == std::string::npos) continue;
    // At 16 the large macro becomes 18 and the smallest one 12. A size outside the table, say 17,
    // is still written for the normal macro, while the stepped ones become 0.
    const std::string size = std::to_string(steps == 0 ? currentSize : GetOffsetSize(currentSize, steps));
    for (; at != std::string::npos; at = text.find(name, at + size.size())) text.replace(at, name.size(), size);
  }
}

BOOL CFontMgr2::CanChangeSize(int size, BOOL larger) { return GetNextSize(size, larger) != 0 ? TRUE : FALSE; }

int CFontMgr2::DefaultSizeForScreenWidth(int width) {
  if (width < 1024) return 14;
  return width == 1024 ? 15 : 16;
}

int CFontMgr2::GetDefaultFontSize() {
  std::vector<CRect> monitors = EnumDisplayMonitorRects();
  int width = monitors.empty() ? 1280 : monitors.front().Width();
  return DefaultSizeForScreenWidth(width);
}

void CFontMgr2::SetUserDefaultSize(int size) {
  std::lock_guard lock(FontFaces().mutex);
  // A size outside the table is stored as 0, unset, and GetUserDefaultSize then returns the size
  // for the screen.
  FontFaces().userDefaultSize = GetFontSizeIndex(size) >= 0 ? size : 0;
}

CFontSize* CFontMgr2::GetDefaultSizeObject() {
  static CFontSize sizeObject;
  sizeObject.SetSize(GetUserDefaultSize());
  return &sizeObject;
}

int CFontMgr2::TenPointHeightFor(int pixelsPerInch) {
  // MulDiv rounds to the nearest pixel: at 96 per inch 960 / 72 = 13.3 gives 13, at 120 it is 16.7
  // and gives 17.
  const int height = MulDiv(kTenPoints, pixelsPerInch, kPointsPerInch);
  return height < 0 ? -height : height;
}

int CFontMgr2::GetTenPointHeight() { return TenPointHeightFor(GetScreenLogPixelsY()); }

int CFontMgr2::GetUserDefaultSize() {
  {
    std::lock_guard lock(FontFaces().mutex);
    if (FontFaces().userDefaultSize > 0) return FontFaces().userDefaultSize;
  }
  return GetDefaultFontSize();
}

CFontRef CFontMgr2::CreateFontRef(const std::string& face, int size, BOOL bold) {
  if (face.empty() || size <= 0) return nullptr;
  auto ref = std::make_shared<CFontRefObject>();
  LOGFONT lf;
  lf.lfHeight = -size;
  lf.lfWidth = 0;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfFaceName = CutToCodePageBytes(face, CodePage::Big5, kMaxFaceBytes);
  if (!ref->GetFont().CreateFontIndirect(&lf)) return nullptr;
  if (!Measure(*ref)) return nullptr;
  return ref;
}

// The lock is held from lookup to insertion, so two threads asking for the same key share one
// font. A hit does not move the font within the order. A font that cannot be made is not
// remembered, and the next request tries again.
CFontRef CFontMgr2::GetCachedFontRef(const std::string& face, int size, BOOL bold) {
  if (face.empty() || size <= 0) return nullptr;
  std::string key = StrFormat("%s,%d,%d", face.c_str(), size, bold ? 1 : 0);
  std::lock_guard lock(FontFaces().mutex);
  Faces& s = FontFaces();
  auto hit = s.byKey.find(key);
  if (hit != s.byKey.end()) return hit->second;
  CFontRef ref = CreateFontRef(face, size, bold);
  if (!ref) return nullptr;
  ref->SetKey(key);
  s.order.push_front(ref);
  s.byKey[key] = ref;
  if (s.order.size() > kCacheLimit) {
    // One eviction per new font: an oldest font still in use goes back to the head, so the cache may grow
    // past the limit while windows hold their fonts.
    CFontRef last = s.order.back();
    // Popped before the count is read, as the list's own reference would otherwise look like a
    // user.
    s.order.pop_back();
    // The 51st font makes the one at the back the candidate: with a count of 2 it leaves the
    // cache, with 3 somebody still holds it and the cache stays at 51.
    if (last.use_count() > 2) {  // this copy and the map's, plus any user's
      s.order.push_front(last);
    } else {
      s.byKey.erase(last->GetKey());
    }
  }
  return ref;
}

// An unknown kind is treated as text. A size of 0 or less takes the size for the screen, not the
// user's default. *out is written only on success.
BOOL CFontMgr2::GetFontRefByKind(int kind, const std::string& face, int size, CFontRef* out) {
  if (out == nullptr) return FALSE;
  if (kind < kFontKindText || kind > kFontKindBoldDigit) kind = kFontKindText;
  if (size <= 0) size = GetDefaultFontSize();
  CFontRef ref = GetCachedFontRef(FaceOfKind(kind, face), size, BoldOfKind(kind, size));
  if (!ref) return FALSE;
  *out = ref;
  return TRUE;
}

BOOL CFontMgr2::CreateFontRefByKind(int kind, const std::string& face, int size, CFontRef* out) {
  if (out == nullptr) return FALSE;
  if (kind < kFontKindText || kind > kFontKindBoldDigit) kind = kFontKindText;
  if (size <= 0) size = GetDefaultFontSize();
  CFontRef ref = CreateFontRef(FaceOfKind(kind, face), size, BoldOfKind(kind, size));
  if (!ref) return FALSE;
  *out = ref;
  return TRUE;
}

BOOL CFontMgr2::GetTextFontRef(int size, CFontRef* out) { return GetFontRefByKind(kFontKindText, "", size, out); }

CFontRef CFontMgr2::GetLargestFontRef() {
  CFontRef ref;
  GetTextFontRef(GetMaxFontSize(), &ref);
  return ref;
}

size_t CFontMgr2::GetCachedCount() {
  std::lock_guard lock(FontFaces().mutex);
  return FontFaces().order.size();
}

// Drops only the cache's own references: a font held elsewhere lives until its last holder lets
// go. The default faces and sizes stay set.
void CFontMgr2::ReleaseAll() {
  std::lock_guard lock(FontFaces().mutex);
  FontFaces().byKey.clear();
  FontFaces().order.clear();
  FontFaces().faceMap.clear();
}
