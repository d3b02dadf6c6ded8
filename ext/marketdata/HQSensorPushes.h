#pragma once
// The records the market-data service pushes for the strategy sensors, as the message-event callback hands them
// on: kind 2, a sensor alert (a two-character push type, the 36-character alert id and the alert as JSON), and
// kind 1, a pushed message (a three-character push type, a 32-bit key length, the key and the zero-terminated
// text). Internal to the library.

#include <vector>

#include "platform/core/WinTypes.h"
#include "sim/market/SimSensorAlerts.h"

std::vector<BYTE> HQMakeSensorAlertPush(const SimSensorAlert& alert);
std::vector<BYTE> HQMakePushedMessage(const SimPushedMessage& message);
