#pragma once
// Whether the user's account has the K-line chart's tick signals: its login value "Features" names the code
// ZEP02. The chart draws the signals and the settings offer their switch only then.

bool HasKSignalFeature();
