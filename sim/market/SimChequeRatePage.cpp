#include "sim/market/SimChequeRatePage.h"

std::string SimChequeRatePage() {
  return R"HTML(<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>票券成交利率篩選</title>
<style>
  body { background: #000000; color: #d8dde3; font-family: sans-serif; font-size: 14px; margin: 6px 10px; }
  form { margin: 0; }
  .row { margin: 4px 0; white-space: nowrap; }
  .label { display: inline-block; width: 4em; color: #f0c040; }
  input[type=number] { width: 4.5em; background: #101418; color: #ffffff; border: 1px solid #50606c; }
  label { margin-right: 0.8em; }
  button { margin-left: 4em; background: #203040; color: #ffffff; border: 1px solid #6080a0; padding: 2px 14px; }
</style>
<style id="vkcss"></style>
<script>
  // The terminal's style sheet in its colours and font sizes, fetched again whenever it says so.
  async function OnSetCSS() {
    if (!window.external || !window.external.GetAppValue) return;
    var css = await window.external.GetAppValue('CSSTYPE', '', '');
    document.getElementById('vkcss').textContent = css || '';
  }
  // The three parts the terminal takes: the terms ("0,low,high"; no high: no upper bound), the kinds and the
  // classes shown, each a list of numbers joined by commas.
  function checkedValues(name) {
    var out = [];
    var boxes = document.getElementsByName(name);
    for (var i = 0; i < boxes.length; ++i) if (boxes[i].checked) out.push(boxes[i].value);
    return out.join(',');
  }
  function termsText() {
    var low = document.getElementById('low').value.trim();
    var high = document.getElementById('high').value.trim();
    return '0,' + low + (high === '' ? '' : ',' + high);
  }
  function applyFilter() {
    if (window.external && window.external.HostCallA)
      window.external.HostCallA(termsText(), checkedValues('kind'), checkedValues('cls'));
    return false;
  }
  function checkOnly(name, list) {
    var wanted = ',' + list + ',';
    var boxes = document.getElementsByName(name);
    for (var i = 0; i < boxes.length; ++i) boxes[i].checked = wanted.indexOf(',' + boxes[i].value + ',') >= 0;
  }
  // The filter the terminal keeps (from the page's link or the last one applied) shows on the form.
  function showFilter(text) {
    var parts = String(text || '').split('-');
    if (parts.length !== 3) return;
    var terms = parts[0].split(',');
    document.getElementById('low').value = terms.length > 1 ? terms[1] : '';
    document.getElementById('high').value = terms.length > 2 ? terms[2] : '';
    checkOnly('kind', parts[1]);
    checkOnly('cls', parts[2]);
  }
  window.addEventListener('load', async function () {
    if (!window.external || !window.external.HostCallB) return;
    window.external.HostCallB('', '', '').then(showFilter);
    await window.external.EnableCss(0, 1);
    OnSetCSS();
  });
</script>
</head>
<body>
<form onsubmit="return applyFilter();">
  <div class="row"><span class="label">天期</span>
    <input id="low" type="number" min="0" value="1"> 天至 <input id="high" type="number" min="0" value="30"> 天
    <button id="apply" type="submit">查詢</button></div>
  <div class="row"><span class="label">種類</span>
    <label><input type="checkbox" name="kind" value="1" checked>商業本票</label>
    <label><input type="checkbox" name="kind" value="2" checked>銀行承兌匯票</label>
    <label><input type="checkbox" name="kind" value="3" checked>國庫券</label>
    <label><input type="checkbox" name="kind" value="4" checked>可轉讓定存單</label>
    <label><input type="checkbox" name="kind" value="5">其他</label></div>
  <div class="row"><span class="label">類別</span>
    <label><input type="checkbox" name="cls" value="1" checked>買賣斷</label>
    <label><input type="checkbox" name="cls" value="2" checked>附條件</label></div>
</form>
</body>
</html>
)HTML";
}
