// The single-dialog guard: one guard or reference at a time, held for the guard's life, and a modal run through
// kvDoModal counting as an open dialog.
#include <gtest/gtest.h>

#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

namespace {

TEST(SingleDBChecker, OneGuardAtATimeHeldUntilItEnds) {
  {
    CSingleDBChecker first;
    EXPECT_TRUE(first.Check(nullptr));
    EXPECT_TRUE(first.Check(nullptr)) << "the holder may ask again";
    CSingleDBChecker second;
    EXPECT_FALSE(second.Check(nullptr));
    EXPECT_FALSE(second.IsHeld());
    // Still 1 after two successful checks by the same guard: asking again does not count twice,
    // and the refused guard added nothing.
    EXPECT_EQ(CSingleDBChecker::GetRefCount(), 1);
  }
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);
  CSingleDBChecker later;
  EXPECT_TRUE(later.Check(nullptr));
}

TEST(SingleDBChecker, AReferenceOfAnOpenModelessDialogRefusesGuardsAndAnExtraReleaseIsHarmless) {
  CSingleDBChecker::AddRef();
  {
    CSingleDBChecker guard;
    EXPECT_FALSE(guard.Check(nullptr));
  }
  CSingleDBChecker::Release();
  // The count stops at 0. It runs 1, 0, 0 and then 1 after the next AddRef; without the stop it
  // would run 1, 0, -1, 0 and look free.
  CSingleDBChecker::Release();
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);
  CSingleDBChecker::AddRef();
  CSingleDBChecker guard;
  EXPECT_FALSE(guard.Check(nullptr)) << "a count gone below 0 would have let this guard through";
  CSingleDBChecker::Release();
  // A refusal is not final: the same guard object can ask again once the reference is gone.
  EXPECT_TRUE(guard.Check(nullptr));
}

TEST(SingleDBChecker, ADialogRunThroughKvDoModalCountsAsOpen) {
  // Starting values that fail the checks below, so the test cannot pass unless the responder
  // really ran.
  int refsDuringRun = -1;
  bool guardDuringRun = true;
  SetModalResponder([&](const ModalRequest&) {
    refsDuringRun = CSingleDBChecker::GetRefCount();
    CSingleDBChecker guard;
    guardDuringRun = guard.Check(nullptr) != FALSE;
    return IDOK;
  });
  CDialog dialog(100);
  EXPECT_EQ(kvDoModal(&dialog), IDOK);
  // The responder captures locals by reference, so it must be removed before they go out of scope.
  SetModalResponder(nullptr);
  EXPECT_EQ(refsDuringRun, 1);
  EXPECT_FALSE(guardDuringRun);
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);
  EXPECT_EQ(kvDoModal(nullptr), -1);
}

}  // namespace
