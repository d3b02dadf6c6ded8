// The simulated K-bars shared by the engine's tests and benchmarks: a seeded random walk in integer price units.
// The engine's benchmark builds the same bars with the same generator in C++ (bench/ta/SimBars.h).
'use strict';

function mulberry32(seed) {
  let a = seed >>> 0;
  return function next() {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1) >>> 0;
    t = (t ^ ((t + Math.imul(t ^ (t >>> 7), t | 61)) >>> 0)) >>> 0;
    return (t ^ (t >>> 14)) >>> 0;
  };
}

const SEED = 20261216;

// count bars: date 20000101 + i, time 0, prices in hundredths, volume a whole number.
function makeBars(count, seed = SEED) {
  const next = mulberry32(seed);
  const bars = [];
  let close = 10000;
  for (let i = 0; i < count; i++) {
    const open = close;
    const change = (next() % 201) - 100;
    close = Math.max(100, open + change);
    const up = next() % 60;
    const down = next() % 60;
    const high = Math.max(open, close) + up;
    const low = Math.max(1, Math.min(open, close) - down);
    const volume = 1000 + (next() % 100000);
    bars.push({ date: 20000101 + i, time: 0, open, high, low, close, volume });
  }
  return bars;
}

module.exports = { makeBars, mulberry32, SEED };
