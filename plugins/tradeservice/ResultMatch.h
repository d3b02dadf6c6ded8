#pragma once
// Typed row of one securities fill (25 texts counting the four base texts); keyed by fill date (text 15) and
// fill time (text 16; 25 with the fraction).

#include <cstdlib>

#include "plugins/interface/ResultCache.h"

class CResultMatch : private CResultTextsRoom<25>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultMatch() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}

  int GetKey1() const override { return TextAsInt(15); }
  int GetKey2() const override { return TextAsInt(16); }
  int GetKey3() const override { return TextAsInt(15); }
  int GetKey4() const override { return TextAsInt(16); }
  double GetKey2Value() const override { return std::atof(Text(25).c_str()); }
  int GetExtra() const override { return 1; }  // the entry has time keys
};
