// Text and touch sizes in the browser, measured from the game's own layout report (the page's
// tarrowmark_layout_report): at 844x390, deviceScaleFactor 3, by touch, on the play screen with each
// tutorial page, on the map and on the pause menu, no text is below 12 CSS px and no touch area below 44 by
// 44. Also the helpers that tap a touch area by the name the game reports for it.
// Called by play_in_browser.js with its helpers; returns the least sizes seen, for figures.json.
'use strict';

const fs = require('fs');
const path = require('path');

// The last frame's layout: texts and touch areas in CSS pixels of the page.
async function layout(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._tarrowmark_layout_report())));
}

// Taps the middle of the touch area the game reports by this name, waiting for it to be drawn.
async function tapArea(page, name, { until, sleep }) {
  const area = await until('the touch area "' + name + '"',
    async () => (await layout(page)).touch.find((t) => t.name === name), 10);
  await page.touchscreen.tap(area.x + area.w / 2, area.y + area.h / 2);
  await sleep(300);
}

// The least text size and touch sides of a report; fails where one falls short.
function measure(report, when, fail) {
  const least = { text_px: Infinity, touch_w_px: Infinity, touch_h_px: Infinity };
  for (const t of report.texts) {
    if (t.size < 12) fail('"' + t.text + '" ' + when + ' is ' + t.size + ' CSS px, below 12');
    least.text_px = Math.min(least.text_px, t.size);
  }
  for (const t of report.touch) {
    if (t.w < 44 || t.h < 44) fail('the touch area "' + t.name + '" ' + when + ' is ' + t.w + 'x' + t.h + ' CSS px');
    least.touch_w_px = Math.min(least.touch_w_px, t.w);
    least.touch_h_px = Math.min(least.touch_h_px, t.h);
  }
  if (!report.texts.length || !report.touch.length) fail('the layout ' + when + ' reports no text or no touch area');
  return least;
}

async function layoutInBrowser(browser, url, out, helpers) {
  const { until, sleep, fail } = helpers;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await until('a first frame for the layout', () => page.evaluate(() => window.Module && Module.gameFrames), 30);
  const seen = [];
  const look = async (when) => {
    await sleep(400);
    const report = await layout(page);
    seen.push(measure(report, when, fail));
    return report;
  };
  await look('on the title screen');
  await page.touchscreen.tap(422, 195);  // into the game
  await sleep(1500);
  for (let p = 0; p < 5; ++p) {
    const report = await look('on tutorial page ' + (p + 1));
    if (p === 0) fs.writeFileSync(path.join(out, 'layout-844x390.json'), JSON.stringify(report, null, 1) + '\n');
    await tapArea(page, 'tutorial page', helpers);
  }
  await look('on the play screen');
  await tapArea(page, 'map button', helpers);
  await sleep(1500);
  await look('on the map');
  await tapArea(page, 'map button', helpers);
  await sleep(1000);
  await tapArea(page, 'gear', helpers);
  await look('on the pause menu');
  fs.writeFileSync(path.join(out, 'menu-844x390.png'), await page.screenshot());
  await context.close();
  const least = (key) => Math.min(...seen.map((s) => s[key]));
  const figures = { least_text_css_px_844x390: least('text_px'), least_touch_css_px_844x390:
    [least('touch_w_px'), least('touch_h_px')] };
  console.log('texts and touch areas at 844x390: ' + JSON.stringify(figures));
  return figures;
}

module.exports = layoutInBrowser;
module.exports.layout = layout;
module.exports.tapArea = tapArea;
