// The scope a test changes a global through: the value before it returns when the scope ends, in nested scopes
// innermost first and when an exception leaves the scope.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/ScopedGlobal.h"

namespace {

struct Settings {
  int number = 1;
  std::string text = "start";
  bool operator==(const Settings&) const = default;
};

int* g_scopeTestPointer = nullptr;
Settings g_scopeTestSettings;

// A global behind a getter and a setter, which counts the calls of the setter.
int g_scopeTestSetting = 5;
int g_scopeTestSets = 0;
int GetScopeTestSetting() { return g_scopeTestSetting; }
void SetScopeTestSetting(int value) {
  g_scopeTestSetting = value;
  ++g_scopeTestSets;
}

// An object behind a global pointer, with a getter and a setter.
class Params {
 public:
  unsigned char GetKind() const { return kind_; }
  void SetKind(unsigned char kind) { kind_ = kind; }

 private:
  unsigned char kind_ = 0;
};
Params* g_scopeTestParams = nullptr;

// Opens one scope per value, innermost last, and checks at the innermost depth; throws there when asked to.
void Nest(const std::vector<Settings>& values, size_t depth, bool throwInside) {
  if (depth == values.size()) {
    EXPECT_EQ(g_scopeTestSettings, values.back());
    if (throwInside) throw std::runtime_error("out of the scopes");
    return;
  }
  const Settings before = g_scopeTestSettings;
  {
    ScopedGlobal<Settings> scope(g_scopeTestSettings, values[depth]);
    EXPECT_EQ(scope.Saved(), before);
    EXPECT_EQ(g_scopeTestSettings, values[depth]);
    Nest(values, depth + 1, throwInside);
    EXPECT_EQ(g_scopeTestSettings, values[depth]) << "an inner scope gave back its own value";
  }
  EXPECT_EQ(g_scopeTestSettings, before);
}

}  // namespace

TEST(ScopedGlobalTest, NestedScopesGiveBackEachValueInTurn) {
  struct Row {
    const char* what;
    std::vector<Settings> values;
    bool throwInside;
  };
  const std::vector<Row> rows = {
      {"one scope", {{2, "two"}}, false},
      {"three scopes", {{2, "two"}, {3, "three"}, {4, "four"}}, false},
      {"an inner scope with the outer one's value", {{2, "two"}, {2, "two"}}, false},
      {"an exception from the innermost of three", {{2, "two"}, {3, "three"}, {4, "four"}}, true},
      {"an exception from one scope", {{9, ""}}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g_scopeTestSettings = Settings();
    if (row.throwInside) {
      EXPECT_THROW(Nest(row.values, 0, true), std::runtime_error);
    } else {
      Nest(row.values, 0, false);
    }
    EXPECT_EQ(g_scopeTestSettings, Settings());
  }
}

TEST(ScopedGlobalTest, APointerAndAValueChangedInsideTheScopeComeBack) {
  int first = 1;
  int second = 2;
  g_scopeTestPointer = &first;
  {
    ScopedGlobal<int*> pointer(g_scopeTestPointer, &second);
    EXPECT_EQ(g_scopeTestPointer, &second);
    ScopedGlobal<int*> kept(g_scopeTestPointer);
    g_scopeTestPointer = nullptr;  // the test assigns by itself under a scope that only keeps
  }
  EXPECT_EQ(g_scopeTestPointer, &first);
  {
    ScopedGlobal<Settings> kept(g_scopeTestSettings);
    g_scopeTestSettings.text = "changed in place";
  }
  EXPECT_EQ(g_scopeTestSettings, Settings());
  g_scopeTestPointer = nullptr;
}

TEST(ScopedGlobalTest, ASettingComesBackThroughItsSetter) {
  struct Row {
    const char* what;
    std::vector<int> values;
    bool throwInside;
  };
  const std::vector<Row> rows = {
      {"one", {7}, false},
      {"nested", {7, 8, 9}, false},
      {"nested, left by an exception", {7, 8}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g_scopeTestSetting = 5;
    g_scopeTestSets = 0;
    std::function<void(size_t)> nest = [&](size_t depth) {
      if (depth == row.values.size()) {
        if (row.throwInside) throw std::runtime_error("out of the scopes");
        return;
      }
      const int before = g_scopeTestSetting;
      ScopedSetting<int> scope(GetScopeTestSetting, [](const int& v) { SetScopeTestSetting(v); }, row.values[depth]);
      EXPECT_EQ(scope.Saved(), before);
      EXPECT_EQ(g_scopeTestSetting, row.values[depth]);
      nest(depth + 1);
      EXPECT_EQ(g_scopeTestSetting, row.values[depth]);
    };
    if (row.throwInside) {
      EXPECT_THROW(nest(0), std::runtime_error);
    } else {
      nest(0);
    }
    EXPECT_EQ(g_scopeTestSetting, 5);
    EXPECT_EQ(g_scopeTestSets, static_cast<int>(2 * row.values.size())) << "one set to change, one to give back";
  }
}

TEST(ScopedGlobalTest, ASettingOfTheObjectBehindAGlobalPointerComesBack) {
  Params first;
  Params second;
  first.SetKind(3);
  g_scopeTestParams = &first;
  {
    ScopedSetting<unsigned char> kind(g_scopeTestParams, &Params::GetKind, &Params::SetKind, 7);
    EXPECT_EQ(first.GetKind(), 7);
    {
      ScopedSetting<unsigned char> kept(g_scopeTestParams, &Params::GetKind, &Params::SetKind);
      first.SetKind(9);
      EXPECT_EQ(kept.Saved(), 7);
    }
    EXPECT_EQ(first.GetKind(), 7);
  }
  EXPECT_EQ(first.GetKind(), 3);
  try {
    ScopedSetting<unsigned char> kind(g_scopeTestParams, &Params::GetKind, &Params::SetKind, 8);
    g_scopeTestParams = &second;  // the pointer moved on: the kept value goes to the object it points to now
    throw std::runtime_error("out of the scope");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(first.GetKind(), 8);
  EXPECT_EQ(second.GetKind(), 3);
  g_scopeTestParams = nullptr;
}
