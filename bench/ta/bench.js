// Times the reference package's functions that match the engine's indicators over the same 1,000,000 simulated
// bars (bars per second). Needs scripts/ta-reference installed (npm install there).
'use strict';

const path = require('path');
const refDir = path.join(__dirname, '..', '..', 'scripts', 'ta-reference');
const ti = require(path.join(refDir, 'node_modules', 'technicalindicators'));
const { makeBars } = require(path.join(refDir, 'bars.js'));

const COUNT = 1000000;
const bars = makeBars(COUNT);
const high = bars.map((b) => b.high);
const low = bars.map((b) => b.low);
const close = bars.map((b) => b.close);
const volume = bars.map((b) => b.volume);
const raw = (v) => v;

const cases = {
  SMA20: () => ti.SMA.calculate({ period: 20, values: close, format: raw }),
  EMA12: () => ti.EMA.calculate({ period: 12, values: close, format: raw }),
  WMA10: () => ti.WMA.calculate({ period: 10, values: close, format: raw }),
  BBands20: () => ti.BollingerBands.calculate({ period: 20, stdDev: 2, values: close, format: raw }),
  SAR: () => ti.PSAR.calculate({ high, low, step: 0.02, max: 0.2 }),
  RSI14: () => ti.RSI.calculate({ period: 14, values: close }),
  MACD: () => ti.MACD.calculate({ values: close, fastPeriod: 12, slowPeriod: 26, signalPeriod: 9,
                                  SimpleMAOscillator: false, SimpleMASignal: false }),
  KD: () => ti.Stochastic.calculate({ high, low, close, period: 9, signalPeriod: 3, format: raw }),
  WillR: () => ti.WilliamsR.calculate({ high, low, close, period: 14, format: raw }),
  CCI: () => ti.CCI.calculate({ high, low, close, period: 14, format: raw }),
  ATR: () => ti.ATR.calculate({ high, low, close, period: 14, format: raw }),
  DMI: () => ti.ADX.calculate({ high, low, close, period: 14, format: raw }),
  TRIX: () => ti.TRIX.calculate({ values: close, period: 9, format: raw }),
  OBV: () => ti.OBV.calculate({ close, volume, format: raw }),
  MFI: () => ti.MFI.calculate({ high, low, close, volume, period: 6, format: raw }),
  RSV9: () => ti.Stochastic.calculate({ high, low, close, period: 9, signalPeriod: 1, format: raw }),
};

const only = process.argv.slice(2);
for (const [name, run] of Object.entries(cases)) {
  if (only.length && !only.includes(name)) continue;
  run();  // warm up the JIT
  const rounds = 3;
  const start = process.hrtime.bigint();
  for (let r = 0; r < rounds; r++) run();
  const seconds = Number(process.hrtime.bigint() - start) / 1e9 / rounds;
  console.log(`${name} ${(COUNT / seconds).toFixed(0)}`);
}
