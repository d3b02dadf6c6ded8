// Writes the simulated bars and the reference values of the indicators whose definition is the public one, from
// a well-known indicator package, into ta/tests/data. Run once (npm install && npm run generate); the files are
// kept in the repository and the tests read them without the package.
'use strict';

const fs = require('fs');
const path = require('path');
const ti = require('technicalindicators');
const { makeBars } = require('./bars');

const COUNT = 10000;
const OUT = path.join(__dirname, '..', '..', 'ta', 'tests', 'data');
const raw = (v) => v;

const bars = makeBars(COUNT);
const high = bars.map((b) => b.high);
const low = bars.map((b) => b.low);
const close = bars.map((b) => b.close);
const volume = bars.map((b) => b.volume);

fs.mkdirSync(OUT, { recursive: true });
fs.writeFileSync(path.join(OUT, 'bars.csv'),
  'date,time,open,high,low,close,volume\n' +
  bars.map((b) => [b.date, b.time, b.open, b.high, b.low, b.close, b.volume].join(',')).join('\n') + '\n');

// Each reference file: "index value" per line, index the bar the value belongs to (results end at the last bar).
function write(name, values) {
  const offset = COUNT - values.length;
  const lines = [];
  values.forEach((v, k) => {
    if (typeof v === 'number' && Number.isFinite(v)) lines.push(`${k + offset} ${String(v)}`);
  });
  fs.writeFileSync(path.join(OUT, `ref_${name}.txt`), lines.join('\n') + '\n');
}

write('sma20', ti.SMA.calculate({ period: 20, values: close, format: raw }));
write('ema12', ti.EMA.calculate({ period: 12, values: close, format: raw }));
write('wma10', ti.WMA.calculate({ period: 10, values: close, format: raw }));

const bb = ti.BollingerBands.calculate({ period: 20, stdDev: 2, values: close, format: raw });
write('bb20_upper', bb.map((r) => r.upper));
write('bb20_middle', bb.map((r) => r.middle));
write('bb20_lower', bb.map((r) => r.lower));

// The package's RSI rounds its output to two decimals; its Wilder averages of gains and losses do not, so the
// reference RSI is formed from those.
const gain = ti.AverageGain.calculate({ period: 14, values: close, format: raw });
const loss = ti.AverageLoss.calculate({ period: 14, values: close, format: raw });
const n = Math.min(gain.length, loss.length);
const rsi = [];
for (let k = 0; k < n; k++) {
  const g = gain[gain.length - n + k];
  const l = loss[loss.length - n + k];
  rsi.push(g + l === 0 ? 0 : (100 * g) / (g + l));
}
write('rsi14', rsi);

const stoch = ti.Stochastic.calculate({ high, low, close, period: 9, signalPeriod: 3, format: raw });
write('stoch9_k', stoch.map((r) => r.k));

write('willr14', ti.WilliamsR.calculate({ high, low, close, period: 14, format: raw }));
write('obv', ti.OBV.calculate({ close, volume, format: raw }));

console.log(`wrote ${COUNT} bars and the reference values to ${OUT}`);
