#pragma once
// CMarqueeData: the scroll speed of a scrolling headline strip, with the font size that scales its step. Panes
// with a marquee hold one; only the speed is kept in their page files.

class CMarqueeData {
 public:
  static constexpr int kMinSpeed = 0;
  static constexpr int kMaxSpeed = 6;
  static constexpr int kDefaultSpeed = 3;
  static constexpr int kMinFontSize = 8;
  static constexpr int kMaxFontSize = 28;
  static constexpr int kDefaultFontSize = 12;
  // The panes' three-way speed option (1 slow ... 3 fast) as a speed of the step table.
  static constexpr int kOptionSpeeds[3] = {0, 3, 6};

  CMarqueeData() = default;
  virtual ~CMarqueeData() = default;
  CMarqueeData(const CMarqueeData&) = default;
  CMarqueeData& operator=(const CMarqueeData&) = default;

  int GetSpeed() const { return m_speed; }
  // The previous speed, or -1 when the value lies outside the table (the speed stays).
  int SetSpeed(int speed);
  int GetFontSize() const { return m_fontSize; }
  // A size outside 8 to 28 is ignored.
  void SetFontSize(int size);
  // Pixels the strip moves per step: the table's value, scaled by the font size above 12, at least 1.
  int GetStepPixels() const;
  int GetTicksPerStep() const;
  // The speed of a pane's speed option 1, 2 or 3; -1 for another option (the speed stays as it is).
  static int SpeedOfOption(int option);

 private:
  int m_speed = kDefaultSpeed;
  int m_fontSize = kDefaultFontSize;
};
