/*
 * Keeps a window's text size and faces and turns them into fonts through CFontMgr2. The three
 * FontRef getters go through Cached, which remembers the last font per kind and group and asks the
 * manager's shared cache only when face or size differ; the const getters make a new font per
 * call. A remembered font counts as in use, so the manager does not evict it.
 */
#include "config/FontSize.h"

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"

namespace {

// An unknown kind shares slot 0, which keeps the index inside the three-element arrays.
int KindSlot(int kind) { return kind >= 0 && kind <= 2 ? kind : 0; }

}  // namespace

// The copy gets slots of its own, but the fonts in them are shared by reference, not created
// again.
CFontSize::CFontSize(const CFontSize& other)
    : m_size(other.m_size),
      m_textFace(other.m_textFace),
      m_digitFace(other.m_digitFace),
      m_catchers(other.m_catchers ? std::make_unique<Catchers>(*other.m_catchers) : nullptr) {}

CFontSize& CFontSize::operator=(const CFontSize& other) {
  // The temporary selects the defaulted move assignment, so this does not call itself.
  if (this != &other) *this = CFontSize(other);
  return *this;
}

CFontSize::Catchers& CFontSize::GetCatchers() {
  if (!m_catchers) m_catchers = std::make_unique<Catchers>();
  return *m_catchers;
}

int CFontSize::SetSize(int size) {
  m_size = size;
  return m_size;
}

BOOL CFontSize::ResetSize() {
  int size = CFontMgr2::GetUserDefaultSize();
  if (size == m_size) return FALSE;
  m_size = size;
  return TRUE;
}

BOOL CFontSize::CanEnlarge() const { return CFontMgr2::CanChangeSize(m_size, TRUE); }
BOOL CFontSize::CanShrink() const { return CFontMgr2::CanChangeSize(m_size, FALSE); }

BOOL CFontSize::Enlarge() {
  int next = CFontMgr2::GetNextSize(m_size, TRUE);
  // 0 means the size is the table's last or not in the table; either way it stays unchanged.
  if (next == 0) return FALSE;
  m_size = next;
  return TRUE;
}

BOOL CFontSize::Shrink() {
  int next = CFontMgr2::GetNextSize(m_size, FALSE);
  if (next == 0) return FALSE;
  m_size = next;
  return TRUE;
}

BOOL CFontSize::IsSizeCmdEnabled(UINT command, BOOL* enabled) const {
  if (enabled == nullptr) return FALSE;
  if (command == ID_FONT_LARGER) {
    *enabled = CanEnlarge();
    return TRUE;
  }
  if (command == ID_FONT_SMALLER) {
    *enabled = CanShrink();
    return TRUE;
  }
  return FALSE;
}

// Both digit kinds use the digit face. An empty face of this object is passed on as it is, and the
// manager then puts in its own face for the kind.
std::string CFontSize::FaceFor(int kind, BOOL useDefaultFace) const {
  if (useDefaultFace) return LoadString(kind == kFontKindText ? IDS_DEFAULT_TEXT_FACE : IDS_DEFAULT_DIGIT_FACE);
  return kind == kFontKindText ? m_textFace : m_digitFace;
}

// The slot records the size asked for, even a 0 that the manager resolves itself. On failure the
// slot keeps its earlier font and null is returned.
CFontRef CFontSize::Cached(Catcher& catcher, int kind, int size, BOOL useDefaultFace) {
  std::string face = FaceFor(kind, useDefaultFace);
  if (catcher.ref && catcher.face == face && catcher.size == size) return catcher.ref;
  CFontRef ref;
  if (!CFontMgr2::GetFontRefByKind(kind, face, size, &ref)) return nullptr;
  catcher = Catcher{face, size, ref};
  return ref;
}

CFontRef CFontSize::GetCurFontRef(int kind, BOOL useDefaultFace) {
  return Cached(GetCatchers().current[KindSlot(kind)], kind, m_size, useDefaultFace);
}

// There is one slot per kind whatever the steps: at size 16, asking for 1 step (18) and then 2
// (20) replaces the remembered font.
CFontRef CFontSize::GetLargerFontRef(int steps, int kind, BOOL useDefaultFace) {
  return Cached(GetCatchers().larger[KindSlot(kind)], kind, CFontMgr2::GetOffsetSize(m_size, steps), useDefaultFace);
}

CFontRef CFontSize::GetSmallerFontRef(int steps, int kind, BOOL useDefaultFace) {
  return Cached(GetCatchers().smaller[KindSlot(kind)], kind, CFontMgr2::GetOffsetSize(m_size, -steps), useDefaultFace);
}

CFontRef CFontSize::GetFont(int kind, BOOL useDefaultFace) const {
  CFontRef ref;
  CFontMgr2::CreateFontRefByKind(kind, FaceFor(kind, useDefaultFace), m_size, &ref);
  return ref;
}

CFontRef CFontSize::GetLargerFont(int steps, int kind, BOOL useDefaultFace) const {
  CFontRef ref;
  CFontMgr2::CreateFontRefByKind(kind, FaceFor(kind, useDefaultFace), CFontMgr2::GetOffsetSize(m_size, steps), &ref);
  return ref;
}

CFontRef CFontSize::GetSmallerFont(int steps, int kind, BOOL useDefaultFace) const {
  CFontRef ref;
  CFontMgr2::CreateFontRefByKind(kind, FaceFor(kind, useDefaultFace), CFontMgr2::GetOffsetSize(m_size, -steps), &ref);
  return ref;
}
