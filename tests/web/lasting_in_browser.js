// Progress that lasts in the browser, as a phone (844x390, deviceScaleFactor 3, by touch): a purchase or a
// sale is in the browser's storage after each way a page can end (the tab closed, the browser quit, a
// reload, the page hidden and then the browser killed) 100 ms and 1 s after it; a second tab says the game
// is open in the first and plays only when asked, the first then saving, stopping and saying so; storage
// refused (no room) says "Progress is not being saved"; a copy that fails part-way leaves nothing of itself
// in the storage, and the next one brings the storage to the game's files exactly, removed files included.
// Called by play_in_browser.js with its helpers; returns its figures.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');

const kPhone = { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

const values = (text) => text.trim().split(/\s+/).map(Number);
const sites = (text) => text.trim().split('\n').map((line) => line.trim().split(/\s+/).map(Number));
// The save files as the game's file system and the browser's storage hold them, from play_in_browser.js.
let saveFile, storedFile;
const frames = (page) => page.evaluate(() => (window.Module && Module.gameFrames) || 0);

async function tap(page, x, y, sleep) {
  const s = Math.min(kPhone.width / 1920, kPhone.height / 1080);
  await page.touchscreen.tap((kPhone.width - 1920 * s) / 2 + x * s, (kPhone.height - 1080 * s) / 2 + y * s);
  await sleep(300);
}

// Opens the game and goes from the title into play, past the tutorial's pages.
async function play(page, url, { until, sleep }) {
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await until('the title with all its art', () => page.evaluate(() => window.Module && Module.gameFrames && Module.restHere), 30);
  await tap(page, 960, 540, sleep);
  await until('the first ground loaded', async () => !!(await saveFile(page, '0Asset.txt')), 10);
  for (;;) {
    const core = await saveFile(page, 'CoreFile.txt');
    if (core && values(core)[0] >= 5) break;
    await tap(page, 1700, 600, sleep);
    await page.evaluate(() => Module._tarrowmark_page_hidden());  // the tutorial's page saved at once
  }
}

// Buys (or sells) a building on the first ground by touch; resolves once the game's files show it, with the
// cash and the site then and the time of the tap.
async function trade(page, selling, { until, sleep, fail }) {
  for (let attempt = 0; attempt < 40; ++attempt) {
    const cash = values(await saveFile(page, '0Ground.txt'))[5];
    const list = sites(await saveFile(page, '0Asset.txt'));
    const i = list.findIndex((f) => (selling ? f[16] === 1 && f[0] === 2 && f[5] >= 18
      : f[0] === 1 && f[5] >= 18 && f[11] <= cash && f[16] === 0 && f[17] === 0));
    if (i < 0) {
      await sleep(1000);
      continue;
    }
    const row = Math.floor(i / 4), col = i % 4;
    const s = Math.min(kPhone.width / 1920, kPhone.height / 1080);
    const x = (kPhone.width - 1920 * s) / 2 + (950 + (col - row) * 155) * s;
    const y = (kPhone.height - 1080 * s) / 2 + (390 + (row + col) * 75 - 60) * s;
    // The game's files, watched from within the page, show whether the tap traded.
    const watched = page.evaluate((before) => new Promise((done) => {
      const start = performance.now();
      const look = () => {
        const now = FS.readFile('/saves/0Ground.txt', { encoding: 'utf8' });
        if (now.trim().split(/\s+/)[5] !== before) done(now);
        else if (performance.now() - start > 1500) done(null);
        else setTimeout(look, 5);
      };
      look();
    }), String(cash));
    const tapped = Date.now();
    await page.touchscreen.tap(x, y);
    const after = await watched;
    if (after) return { index: i, cash: values(after)[5], tapped };
    await sleep(500);
  }
  fail('no building could be ' + (selling ? 'sold' : 'bought') + ' on the first ground');
  return null;
}

async function endings(puppeteer, launchOptions, url, helpers) {
  const { until, sleep, fail } = helpers;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tarrowmark-profile-'));
  const launch = () => puppeteer.launch({ ...launchOptions, userDataDir: profile });
  const kinds = ['tab closed', 'browser quit', 'reload', 'hidden, then the browser killed'];
  const table = {};
  let selling = false;
  for (const delay of [100, 1000]) {
    for (const kind of kinds) {
      let browser = await launch();
      let page = await browser.newPage();
      await page.setViewport(kPhone);
      await play(page, url, helpers);
      // The delay counts from the tap: the trade itself is in the frame after it.
      const done = await trade(page, selling, helpers);
      await sleep(Math.max(0, delay - (Date.now() - done.tapped)));
      if (kind === 'tab closed') {
        await page.close();
      } else if (kind === 'browser quit') {
        await browser.close();
      } else if (kind === 'reload') {
        await page.reload({ waitUntil: 'domcontentloaded' });
      } else {
        await page.evaluate(() => {
          Object.defineProperty(document, 'hidden', { value: true, configurable: true });
          Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
          document.dispatchEvent(new Event('visibilitychange'));
        });
        browser.process().kill('SIGKILL');
        await new Promise((gone) => browser.process().once('exit', gone));
      }
      if (!browser.connected) browser = await launch();
      if (kind !== 'reload') {
        page = await browser.newPage();
        await page.setViewport(kPhone);
        await page.goto(url, { waitUntil: 'domcontentloaded' });
      }
      const ground = await until('the stored first ground', () => storedFile(page, '0Ground.txt'), 10);
      const stored = sites(await storedFile(page, '0Asset.txt'));
      const kept = values(ground)[5] === done.cash && (selling || stored[done.index][16] === 1);
      table[kind + ', ' + delay + ' ms'] = kept;
      if (!kept) fail('the ' + (selling ? 'sale' : 'purchase') + ' was lost: ' + kind + ' ' + delay +
        ' ms after it (stored cash ' + values(ground)[5] + ', not ' + done.cash + ')');
      await browser.close();
      selling = !selling;
    }
  }
  fs.rmSync(profile, { recursive: true, force: true });
  return table;
}

async function twoTabs(browser, url, out, { until, sleep, fail }) {
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await first.setViewport(kPhone);
  await play(first, url, { until, sleep, fail });
  const second = await context.newPage();
  await second.setViewport(kPhone);
  await second.goto(url, { waitUntil: 'domcontentloaded' });
  const shown = (page) => page.evaluate(() => getComputedStyle(document.getElementById('elsewhere')).display !== 'none');
  await until('the second tab saying the game is open in another', () => shown(second), 10);
  const said = await second.evaluate(() => document.getElementById('elsewhere-text').textContent);
  if (!/open in another tab/.test(said)) fail('the second tab said: "' + said + '"');
  await sleep(1000);
  if (await frames(second)) fail('the second tab played before it was asked to');
  fs.writeFileSync(path.join(out, 'second-tab-844x390.png'), await second.screenshot());
  // Hidden tabs get no frames: each is looked at in front.
  await first.bringToFront();
  const before = await frames(first);
  await sleep(500);
  if ((await frames(first)) - before < 5) fail('the first tab stopped before the second asked for the game');

  await second.bringToFront();
  await second.tap('#play-here');
  await until('the first tab saying the game went to the other', () => first.evaluate(() => !!Module.handedOver), 10);
  const handed = await storedFile(first, '0Ground.txt');
  await until('the second tab playing', () => frames(second), 30);
  if ((await saveFile(second, '0Ground.txt')) !== handed) fail('the second tab did not start from the first tab\'s saves');
  await first.bringToFront();
  const stopped = await frames(first);
  await sleep(1000);
  if ((await frames(first)) !== stopped) fail('the first tab played on after handing the game over');
  if (!(await shown(first))) fail('the first tab does not say that the game is played in another tab');
  fs.writeFileSync(path.join(out, 'first-tab-after-844x390.png'), await first.screenshot());
  await context.close();
}

// Storage that takes nothing (every write into IndexedDB refused as over its quota): the game says so on
// screen, from its own layout.
async function storageFull(browser, url, { until, sleep, fail }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.evaluateOnNewDocument(() => {
    IDBObjectStore.prototype.put = function () {
      throw new DOMException('the storage is full', 'QuotaExceededError');
    };
  });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await until('the title with all its art', () => page.evaluate(() => window.Module && Module.gameFrames && Module.restHere), 30);
  await tap(page, 960, 540, sleep);
  await until('"Progress is not being saved" on the screen', () => page.evaluate(() =>
    JSON.parse(Module.UTF8ToString(Module._tarrowmark_layout_report())).texts
      .some((t) => t.text === 'Progress is not being saved')), 10);
  await context.close();
}

// Every file under /saves and every entry the browser's storage holds for it, with their texts.
const folderAndStore = (page) => page.evaluate(() => new Promise((done) => {
  const folder = {};
  for (const name of FS.readdir('/saves'))
    if (FS.isFile(FS.stat('/saves/' + name).mode)) folder['/saves/' + name] = FS.readFile('/saves/' + name, { encoding: 'utf8' });
  const open = indexedDB.open('/saves');
  open.onsuccess = () => {
    const stored = {};
    const cursor = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return done({ folder, stored });
      stored[at.key] = at.value.contents ? new TextDecoder().decode(at.value.contents) : null;
      at.continue();
    };
  };
}));
const settled = (page) => page.evaluate(() => Module.savesStored === Module.savesStarted);

// A copy whose write of the first ground's cash fails inside the storage (a key it may only add, not
// replace) after the estate list went in: nothing of it is kept, and once writes work again the next copy
// leaves the storage holding the game's files exactly, files removed meanwhile (one of them while the copy
// that writes it is under way) removed there too.
async function wholeOrNothing(browser, url, helpers) {
  const { until, fail } = helpers;
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await play(page, url, helpers);
  await page.evaluate(() => {
    FS.writeFile('/saves/Removed.txt', 'removed later');
    Module.persistSaves();
  });
  await until('every copy stored', () => settled(page), 5);
  if (!(await folderAndStore(page)).stored['/saves/Removed.txt']) fail('a new file did not reach the storage');
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.restorePut = () => { IDBObjectStore.prototype.put = put; };
    IDBObjectStore.prototype.put = function (value, key) {
      return key === '/saves/0Ground.txt' ? this.add(value, key) : put.call(this, value, key);
    };
  });
  const done = await trade(page, false, helpers);
  await until('the copies of the purchase refused', () => settled(page), 5);
  if (!(await page.evaluate(() => Module.storeFailing))) fail('a copy refused part-way was taken as stored');
  const refused = await folderAndStore(page);
  if (sites(refused.stored['/saves/0Asset.txt'])[done.index][16] === 1)
    fail('a copy refused part-way left its estate list in the storage, beside the cash before it');
  // The game stands still, so that its files stay as the last copy took them.
  await page.evaluate(() => {
    restorePut();
    Browser.mainLoop.pause();
    FS.unlink('/saves/Removed.txt');
    Module._tarrowmark_page_hidden();  // saves everything and copies it
  });
  await until('every copy stored', () => settled(page), 5);
  // A file made and removed again while the copy that writes it is under way: the next copy removes it.
  await page.evaluate(() => {
    FS.writeFile('/saves/Brief.txt', 'made and removed');
    Module.persistSaves();
    FS.unlink('/saves/Brief.txt');
    Module.persistSaves();
  });
  await until('every copy stored', () => settled(page), 5);
  const { folder, stored } = await folderAndStore(page);
  if (await page.evaluate(() => Module.storeFailing)) fail('the storage still failing once writes work again');
  for (const key of new Set([...Object.keys(folder), ...Object.keys(stored)]))
    if (folder[key] !== stored[key]) fail('the storage holds ' + key + ' as ' +
      JSON.stringify(stored[key]) + ', the game\'s files as ' + JSON.stringify(folder[key]));
  await context.close();
}

module.exports = async function lastingInBrowser(puppeteer, launchOptions, browser, url, out, helpers) {
  ({ saveFile, storedFile } = helpers);
  await twoTabs(browser, url, out, helpers);
  helpers.log('a second tab plays only when asked, and the first then stops with its progress saved');
  await storageFull(browser, url, helpers);
  helpers.log('storage that takes nothing is said on the screen');
  await wholeOrNothing(browser, url, helpers);
  helpers.log('a copy refused part-way leaves nothing of itself, and the next brings the storage to the files');
  const table = await endings(puppeteer, launchOptions, url, helpers);
  helpers.log('a trade kept in storage, by how the page ended and how long after: ' + JSON.stringify(table));
  return { trade_kept: table };
};
