#pragma once
// Small helpers of the trade library's orders.

class COrderUtil {
 public:
  // A price times its decimal scale as a whole number: rounded half away from zero, after allowing for the
  // binary error of the multiplication (2.675 x 100 is 267.4999... and gives 268); clamped to the range of long.
  static long Double2Long(double value);
};
