// Exported progress in the browser, by touch at 844x390: the menu's Export downloads one file holding every
// save byte for byte; Import of a damaged copy, picked in the page's file picker, changes no save; Import of
// the export brings it back into the game's files and the browser's storage.
// Called by play_in_browser.js with its helpers.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { tapArea } = require('./layout_in_browser.js');

// The exported text as a map from each save's name to its text.
function unpack(text, fail) {
  const files = new Map();
  const lines = text.split('\n');
  if (lines[0] !== 'Tarrowmark progress, format 1') fail('the export starts with "' + lines[0] + '"');
  let at = text.indexOf('\n') + 1;
  for (;;) {
    const eol = text.indexOf('\n', at);
    const head = text.slice(at, eol);
    if (head === '== end') return files;
    const [, name, bytes] = /^== (\S+) (\d+)$/.exec(head) || fail('the export has the line "' + head + '"');
    files.set(name, text.substr(eol + 1, +bytes));
    at = eol + 1 + +bytes + 1;
  }
}

module.exports = async function progressInBrowser(browser, url, out, { until, sleep, fail }) {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tarrowmark-downloads-'));
  const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
  const page = await context.newPage();
  const viewport = { width: 844, height: 390, hasTouch: true, deviceScaleFactor: 3 };
  await page.setViewport(viewport);
  const said = [];
  page.on('console', (m) => said.push(m.text()));
  page.on('pageerror', (e) => fail('the page reported an error while moving progress: ' + e.message));
  const saidSince = (n, words) => said.slice(n).find((line) => line.includes(words));
  const tapAt = async (x, y) => {
    const s = Math.min(viewport.width / 1920, viewport.height / 1080);
    await page.touchscreen.tap((viewport.width - 1920 * s) / 2 + x * s, (viewport.height - 1080 * s) / 2 + y * s);
    await sleep(300);
  };
  // The menu's rows where the game says it laid them (Export is the sixth, Import the seventh).
  const row = (i) => tapArea(page, 'menu row ' + i, { until, sleep });
  const saves = () => page.evaluate(() => Object.fromEntries(FS.readdir('/saves')
    .filter((n) => FS.isFile(FS.stat('/saves/' + n).mode))
    .map((n) => [n, FS.readFile('/saves/' + n, { encoding: 'utf8' })])));
  const stored = (name) => page.evaluate((n) => new Promise((done) => {
    const open = indexedDB.open('/saves');
    open.onsuccess = () => {
      const get = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/saves/' + n);
      get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
    };
  }), name);

  await page.goto(url, { waitUntil: 'domcontentloaded' });
  // The title takes a tap once all the art is here.
  await until('a first frame for the export, with all the art', () =>
    page.evaluate(() => window.Module && Module.gameFrames && Module.restHere), 30);
  await tapAt(960, 540);  // from the title into the game
  await sleep(1500);
  await tapArea(page, 'gear', { until, sleep });
  await row(5);
  const file = await until('the export downloaded', () =>
    fs.readdirSync(downloads).find((f) => /^tarrowmark-progress-.*\.txt$/.test(f)), 10);
  const exported = fs.readFileSync(path.join(downloads, file), 'utf8');
  const files = unpack(exported, fail);
  const before = await saves();
  if (files.size !== 23) fail('the export holds ' + files.size + ' files, not 23');
  for (const [name, text] of files)
    if (before[name] !== text) fail('the exported ' + name + ' differs from the save');
  fs.writeFileSync(path.join(out, 'menu-export.png'), await page.screenshot());

  // A damaged copy (a save's name made a path) is refused with words and changes nothing.
  const damaged = path.join(downloads, 'damaged.txt');
  fs.writeFileSync(damaged, exported.replace('== CoreFile.txt ', '== ../CoreFile.txt '));
  const pick = async (chosen) => {
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), row(6)]);
    await chooser.accept([chosen]);
  };
  let heard = said.length;
  await pick(damaged);
  await until('the damaged import refused', () => saidSince(heard, 'Nothing was changed'), 10);
  fs.writeFileSync(path.join(out, 'menu-import-refused.png'), await page.screenshot());
  const afterDamaged = await saves();
  if (JSON.stringify(afterDamaged) !== JSON.stringify(before)) fail('a damaged import changed the saves');

  // Play on (the ground saves every 2 s), then import the export: the saves are the exported ones again,
  // in the browser's storage too, and the game starts again from its title.
  await row(0);  // Resume
  await until('the saves changed by play', async () => (await saves())['0Ground.txt'] !== files.get('0Ground.txt'), 10);
  await tapArea(page, 'gear', { until, sleep });
  heard = said.length;
  await pick(path.join(downloads, file));
  await until('the import done', () => saidSince(heard, 'Progress imported'), 10);
  const imported = await saves();
  for (const [name, text] of files)
    if (imported[name] !== text) fail('after the import ' + name + ' is not the exported one');
  await until('the imported saves in the browser\'s storage', async () =>
    (await stored('CoreFile.txt')) === files.get('CoreFile.txt') &&
    (await stored('0Asset.txt')) === files.get('0Asset.txt'), 10);
  await context.close();
  fs.rmSync(downloads, { recursive: true, force: true });
  console.log('progress exported and imported in the browser; a damaged import changed nothing');
};
