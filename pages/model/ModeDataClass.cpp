/*
 * Holds one class row per pane mode and lets start-up code replace rows. The table is built on the
 * first call of GetModeDataClassTable or RegisterModeDataClass, whichever comes first, so a
 * registration is never overwritten by the defaults. Both take g_classMutex before they touch
 * Table().
 */
#include "pages/model/ModeDataClass.h"

#include <mutex>

#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/KeptModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuoteModeData.h"
#include "pages/model/SectorModeData.h"

namespace {

CModeData* CreateAdv(int) { return new CAdvModeData(); }
CModeData* CreateBar(int) { return new CBarModeData(); }
CModeData* CreateKept(int modeNo) { return new CKeptModeData(modeNo); }

constexpr CModeDataClass kAdvClass{"CAdvModeData", PM_ADV, &CreateAdv};
constexpr CModeDataClass kBarClass{"CBarModeData", PM_BAR, &CreateBar};
// One row per mode, so every object knows its mode number.
constexpr CModeDataClass kKeptClasses[kPaneModeTableSize] = {
    {"CKeptModeData", 0, &CreateKept},  {"CKeptModeData", 1, &CreateKept},  {"CKeptModeData", 2, &CreateKept},
    {"CKeptModeData", 3, &CreateKept},  {"CKeptModeData", 4, &CreateKept},  {"CKeptModeData", 5, &CreateKept},
    {"CKeptModeData", 6, &CreateKept},  {"CKeptModeData", 7, &CreateKept},  {"CKeptModeData", 8, &CreateKept},
    {"CKeptModeData", 9, &CreateKept},  {"CKeptModeData", 10, &CreateKept}, {"CKeptModeData", 11, &CreateKept},
    {"CKeptModeData", 12, &CreateKept}, {"CKeptModeData", 13, &CreateKept}, {"CKeptModeData", 14, &CreateKept},
    {"CKeptModeData", 15, &CreateKept}, {"CKeptModeData", 16, &CreateKept}, {"CKeptModeData", 17, &CreateKept},
};

std::mutex g_classMutex;

// Call with g_classMutex held. The first call also runs the quote and sector class getters under
// that lock, so these must not register or fetch the table themselves: the mutex is not recursive.
ModeDataClassTable& Table() {
  static ModeDataClassTable table = [] {
    ModeDataClassTable built{};
    built[PM_NONE] = nullptr;
    // Every mode first gets its kept-settings row; the assignments below then replace those that
    // have a class of their own, so they have to come after the loop.
    for (int mode = kPaneModeFirst; mode <= kPaneModeLast; ++mode) built[mode] = &kKeptClasses[mode];
    built[PM_BAR] = &kBarClass;
    built[PM_ADV] = &kAdvClass;
    built[PM_QUOTE] = GetQuoteModeDataClass();
    built[PM_SECTOR] = &CSectorModeData::RuntimeClass();
    return built;
  }();
  return table;
}

}  // namespace

const ModeDataClassTable& GetModeDataClassTable() {
  std::lock_guard lock(g_classMutex);
  return Table();
}

const CModeDataClass* GetModeDataClass(const ModeDataClassTable& table, int mode) {
  // With 18 rows, -1 and 18 give null here, while 0 passes and gives the null stored in its row.
  if (mode < 0 || mode >= static_cast<int>(table.size())) return nullptr;
  return table[mode];
}

bool RegisterModeDataClass(int mode, const CModeDataClass* cls) {
  // CreateObject passes the row's own modeNo to the factory, so a row under another mode's index
  // would create objects with the wrong number.
  if (mode < kPaneModeFirst || mode > kPaneModeLast || cls == nullptr || cls->modeNo != mode) return false;
  std::lock_guard lock(g_classMutex);
  Table()[mode] = cls;
  return true;
}
