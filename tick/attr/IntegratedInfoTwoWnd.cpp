/*
 * Supplies the child class names, in cell order, that the base creates.
 */
#include "tick/attr/IntegratedInfoTwoWnd.h"

std::array<std::string_view, CIntegratedInfoWnd::kChildren> CIntegratedInfoTwoWnd::ChildClassNames() const {
  return {"CLeftInfoWnd", "CPaneAskWnd", "CPaneBidWnd", "CRightInfoWnd"};
}
