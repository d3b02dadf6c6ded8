// Run-time classes: a class is made by name only once registered, kind-of follows the base chain both by class
// and by name, and a name already taken keeps its first class.
#include "platform/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CShapeObj : public CObject {
  DECLARE_DYNAMIC(CShapeObj, CObject)
  virtual std::string Kind() const = 0;
};

class CCircleObj : public CShapeObj {
  DECLARE_DYNCREATE(CCircleObj, CShapeObj)
  std::string Kind() const override { return "circle"; }
};

class CRingObj : public CCircleObj {
  DECLARE_DYNCREATE(CRingObj, CCircleObj)
  std::string Kind() const override { return "ring"; }
};

// Never registered: the program cannot make it by name.
class CHiddenObj : public CShapeObj {
  DECLARE_DYNCREATE(CHiddenObj, CShapeObj)
  std::string Kind() const override { return "hidden"; }
};

namespace other {
// A different class that claims a name already taken.
class CCircleObj : public CObject {
  DECLARE_DYNCREATE(CCircleObj, CObject)
};
}  // namespace other

class ObjectTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(REGISTER_RUNTIME_CLASS(CShapeObj));
    ASSERT_TRUE(REGISTER_RUNTIME_CLASS(CCircleObj));
    ASSERT_TRUE(REGISTER_RUNTIME_CLASS(CRingObj));
  }
};

TEST_F(ObjectTest, RegisteredNamesMakeObjectsOfTheirClass) {
  struct Case {
    const char* name;
    const char* kind;  // null: nothing is made
  };
  const Case cases[] = {
      {"CCircleObj", "circle"}, {"CRingObj", "ring"},
      {"CShapeObj", nullptr},   // registered, but abstract: no factory
      {"CHiddenObj", nullptr},  // has a factory, but nobody registered it
      {"", nullptr},           {"ccircleobj", nullptr},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(c.name));
    if (c.kind == nullptr) {
      EXPECT_EQ(made, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(made, nullptr) << c.name;
    EXPECT_STREQ(made->GetRuntimeClass()->m_lpszClassName, c.name);
    auto* shape = dynamic_cast<CShapeObj*>(made.get());
    ASSERT_NE(shape, nullptr) << c.name;
    EXPECT_EQ(shape->Kind(), c.kind);
  }
  EXPECT_EQ(CRuntimeClass::FromName("CHiddenObj"), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName("CRingObj"), RUNTIME_CLASS(CRingObj));
}

TEST_F(ObjectTest, KindOfFollowsTheBaseChain) {
  CRingObj ring;
  CCircleObj circle;
  struct Case {
    const CObject* object;
    const char* name;
    const CRuntimeClass* cls;
    BOOL expected;
  };
  const Case cases[] = {
      {&ring, "CRingObj", RUNTIME_CLASS(CRingObj), TRUE},     {&ring, "CCircleObj", RUNTIME_CLASS(CCircleObj), TRUE},
      {&ring, "CShapeObj", RUNTIME_CLASS(CShapeObj), TRUE},   {&ring, "CObject", RUNTIME_CLASS(CObject), TRUE},
      {&circle, "CRingObj", RUNTIME_CLASS(CRingObj), FALSE},  {&circle, "CHiddenObj", RUNTIME_CLASS(CHiddenObj), FALSE},
      {&circle, "CCircleObj", RUNTIME_CLASS(CCircleObj), TRUE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.object->IsKindOf(c.name), c.expected) << c.object->GetRuntimeClass()->m_lpszClassName << " " << c.name;
    EXPECT_EQ(c.object->IsKindOf(c.cls), c.expected) << c.object->GetRuntimeClass()->m_lpszClassName << " " << c.name;
  }
  EXPECT_FALSE(ring.IsKindOf(static_cast<const CRuntimeClass*>(nullptr)));
  EXPECT_FALSE(ring.IsKindOf(""));
}

TEST_F(ObjectTest, ATakenNameKeepsItsFirstClass) {
  EXPECT_TRUE(REGISTER_RUNTIME_CLASS(CCircleObj));  // the same class again is harmless
  EXPECT_FALSE(CRuntimeClass::Register(other::CCircleObj::GetThisClass()));
  EXPECT_EQ(CRuntimeClass::FromName("CCircleObj"), RUNTIME_CLASS(CCircleObj));
  const CRuntimeClass unnamed{"", nullptr, nullptr};
  EXPECT_FALSE(CRuntimeClass::Register(&unnamed));
  EXPECT_FALSE(CRuntimeClass::Register(nullptr));
}

}  // namespace
