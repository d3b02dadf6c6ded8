/*
 * Answers colour queries by asking the owner for its colour set at each call, so a replaced set
 * counts at once and a missing one gives 0. Listeners are kept as plain pointers that this class
 * does not own.
 */
#include "frame/ZRColorSetImp.h"

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/ListenerList.h"

namespace {
// Plug-ins draw every colour opaque.
constexpr int kOpaque = 255;
}  // namespace

int CZRColorSetImp::GetActiveStyle() { return Colors() != nullptr ? Colors()->GetActiveStyle() : 0; }

COLORREF CZRColorSetImp::GetColor(int index) {
  if (Colors() == nullptr || index < 0 || index >= kColorCount) return 0;
  return Colors()->GetColor(index);
}

// The index plays no part: even one out of range gets 255 while there is a colour set.
int CZRColorSetImp::GetAlpha(int) { return Colors() != nullptr ? kOpaque : 0; }

COLORREF CZRColorSetImp::GetColorOfSymbol(std::string symbol) {
  if (Colors() == nullptr || symbol.empty()) return 0;
  return GetSymbolColor(symbol, Colors());
}

// Index and scheme are passed on unchecked, unlike the index in GetColor.
COLORREF CZRColorSetImp::GetSchemeColor(int index, int scheme) {
  return Colors() != nullptr ? Colors()->GetSchemeColor(index, scheme) : 0;
}

int CZRColorSetImp::GetSchemeAlpha(int index, int) { return GetAlpha(index); }

COLORREF CZRColorSetImp::GetSchemeSymbolColor(std::string symbol, int scheme) {
  if (Colors() == nullptr || symbol.empty()) return 0;
  return GetSymbolColorForScheme(symbol, Colors(), scheme);
}

bool CZRColorSetImp::AddListener(IZRColorSetSink* sink) { return AddListenerOnce(listeners_, sink); }

bool CZRColorSetImp::RemoveListener(IZRColorSetSink* sink) { return RemoveListenerEntry(listeners_, sink); }

void CZRColorSetImp::FireColorSetChanged() {
  // A copy: a listener that removes itself while told leaves the others' turns as they were.
  const std::vector<IZRColorSetSink*> listeners = listeners_;
  // A listener removed during the round still gets this call; one added waits for the next change.
  for (IZRColorSetSink* sink : listeners) sink->OnColorSetChanged();
}
