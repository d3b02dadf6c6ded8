#pragma once
// The desktop pop-up of one order or fill notice: the shared pop-up control keeping a copy of the order it tells
// of, which goes with the pop-up.

#include <memory>

#include "ext/ui/PopupControl.h"

class COrder;

class CActPopupControl : public CPopupControl {
 public:
  explicit CActPopupControl(std::unique_ptr<COrder> order);
  ~CActPopupControl() override;

  // The order copy the pop-up keeps (null: none).
  const COrder* GetOrder() const { return order_.get(); }

 private:
  std::unique_ptr<COrder> order_;
};
