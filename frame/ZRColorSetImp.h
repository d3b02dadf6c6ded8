#pragma once
// A main frame's colours for the maker's libraries and the add-on plug-ins: its colour set's current table and
// the built-in schemes, the symbols' colours, and the listeners told when the frame switches its scheme. Each
// main frame makes one and keeps it. Main thread.

#include <functional>
#include <string>
#include <vector>

#include "plugins/interface/ZRColorSet.h"

class CColorSet;

class CZRColorSetImp : public IZRColorSet {
 public:
  // colors: the owner frame's colour set (null: none).
  explicit CZRColorSetImp(std::function<const CColorSet*()> colors) : colors_(std::move(colors)) {}

  int GetActiveStyle() override;
  COLORREF GetColor(int index) override;
  int GetAlpha(int index) override;
  COLORREF GetColorOfSymbol(std::string symbol) override;
  COLORREF GetSchemeColor(int index, int scheme) override;
  int GetSchemeAlpha(int index, int scheme) override;
  COLORREF GetSchemeSymbolColor(std::string symbol, int scheme) override;
  bool AddListener(IZRColorSetSink* sink) override;
  bool RemoveListener(IZRColorSetSink* sink) override;

  // Tells every listener in order (the frame's scheme command calls it last).
  void FireColorSetChanged();

 private:
  const CColorSet* Colors() const { return colors_ ? colors_() : nullptr; }

  std::function<const CColorSet*()> colors_;
  std::vector<IZRColorSetSink*> listeners_;
};
