// Plays the browser version in headless Chromium as a phone (844x390 at deviceScaleFactor 3, by touch) and
// with the mouse: a slow first visit (the loading bar, the title, the bytes), a failed download tried again,
// the title, the tutorial's pages (each touch and click counted once), a lost and restored WebGL context,
// one purchase; a hidden page and one being left save at once; reloads the page and checks that the
// purchase was kept; Quit; the map bringing its grounds' buildings' art; offline at four addresses; all the
// art once installed; the phone held upright; checks screenshots for
// content; measures the start-up and frame times and the page's memory; takes screenshots at three window
// sizes. Then the text and touch sizes, exported progress, and progress that lasts (each way a page can end,
// two tabs, storage full) from the files beside it.
// Usage: node play_in_browser.js URL SITE_FOLDER OUT_FOLDER (puppeteer-core from NODE_PATH).
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [url, , out] = process.argv.slice(2);
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';
// Software WebGL, as on a machine without a graphics card.
const kArgs = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--mute-audio'];

function fail(message) {
  console.error('FAIL: ' + message);
  process.exit(1);
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) fail(what + ' within ' + seconds + ' s');
    await sleep(100);
  }
}

// The picture is 1920 by 1080 units letterboxed into the window: where a point of it is in the page.
function toPage(viewport, x, y) {
  const s = Math.min(viewport.width / 1920, viewport.height / 1080);
  return [(viewport.width - 1920 * s) / 2 + x * s, (viewport.height - 1080 * s) / 2 + y * s];
}

async function tap(page, viewport, x, y) {
  const [px, py] = toPage(viewport, x, y);
  await page.touchscreen.tap(px, py);
  await sleep(300);
}

async function click(page, viewport, x, y) {
  const [px, py] = toPage(viewport, x, y);
  await page.mouse.click(px, py);
  await sleep(300);
}

const gameFrames = (page) => page.evaluate(() => (window.Module && Module.gameFrames) || 0);
const saveFile = (page, name) => page.evaluate((n) => {
  try {
    return FS.readFile('/saves/' + n, { encoding: 'utf8' });
  } catch (e) {
    return null;
  }
}, name);

// The estate file lists ground 0's sites row by row: stat, ..., frame (6), real price (12), owner (17),
// type (18), as fields counted from 1.
// A save file as the browser's storage (IndexedDB, through emscripten's IDBFS) holds it.
const storedFile = (page, name) => page.evaluate((n) => new Promise((done) => {
  const open = indexedDB.open('/saves');
  open.onsuccess = () => {
    try {
      const get = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/saves/' + n);
      get.onsuccess = () => done(get.result ? new TextDecoder().decode(get.result.contents) : null);
      get.onerror = () => done(null);
    } catch (e) {
      done(null);  // no saves stored yet
    }
  };
  open.onerror = () => done(null);
}), name);
const sites = (text) => text.trim().split('\n').map((line) => line.trim().split(/\s+/).map(Number));

// Milliseconds from the start of navigation to the game's first frame.
async function startUp(page, address = url) {
  const start = Date.now();
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await until('a first game frame', () => gameFrames(page), 30);
  return Date.now() - start;
}

// The resident memory of Chromium's biggest page process (the game's) and of its GPU process, in bytes.
function chromiumMemory(browser) {
  const children = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      const parent = stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1];
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(pid);
    } catch (e) {
      // gone meanwhile
    }
  }
  const result = { renderer: 0, gpu: 0 };
  const visit = (pid) => {
    for (const child of children.get(pid) || []) {
      try {
        const line = fs.readFileSync('/proc/' + child + '/cmdline', 'utf8');
        const rss = 1024 * +/VmRSS:\s+(\d+)/.exec(fs.readFileSync('/proc/' + child + '/status', 'utf8'))[1];
        if (line.includes('--type=renderer')) result.renderer = Math.max(result.renderer, rss);
        if (line.includes('--type=gpu-process')) result.gpu = rss;
      } catch (e) {
        // gone meanwhile
      }
      visit(child);
    }
  };
  visit(String(browser.process().pid));
  return result;
}

// Distinct colours, black bar pixels and sky-coloured pixels of a PNG, counted in a blank page's canvas.
async function lookAt(browser, png, viewport) {
  const page = await browser.newPage();
  const result = await page.evaluate(async (data, vw, vh) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const c = document.createElement('canvas');
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let sky = 0;
    const s = Math.min(vw / 1920, vh / 1080), x0 = (vw - 1920 * s) / 2, y0 = (vh - 1080 * s) / 2;
    for (let i = 0; i < px.length; i += 4) {
      colours.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
      const y = Math.floor(i / 4 / c.width);
      const r = px[i], gr = px[i + 1], b = px[i + 2];
      if (y > y0 + 140 * s && y < y0 + 180 * s && b > 40 && r < b && gr < b &&
          (r / b - 181 / 255) ** 2 < 0.003 && (gr / b - 235 / 255) ** 2 < 0.003) sky++;
    }
    const bar = x0 >= 2 ? Array.from(g.getImageData(Math.floor(x0 / 2), Math.floor(vh / 2), 1, 1).data) : null;
    return { colours: colours.size, sky, bar };
  }, png.toString('base64'), viewport.width, viewport.height);
  await page.close();
  return result;
}

// A screenshot of the game shows a picture, not a blank or an error: many colours, black bars, the sky.
async function checkPicture(browser, png, viewport, when) {
  const seen = await lookAt(browser, png, viewport);
  if (seen.colours < 200) fail('the screenshot ' + when + ' has only ' + seen.colours + ' colours');
  if (!seen.bar || seen.bar.slice(0, 3).join(' ') !== '0 0 0') fail('the bar beside the picture ' + when + ' is not black: ' + seen.bar);
  if (seen.sky < 1000) fail('too little sky in the screenshot ' + when + ' (' + seen.sky + ' pixels)');
  return seen;
}

// A phone in landscape: 844 by 390 CSS pixels at three device pixels each, by touch.
const kPhone = { width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Whether an element of the page is shown.
const shown = (page, id) => page.evaluate((i) => {
  const e = document.getElementById(i);
  return !!e && getComputedStyle(e).display !== 'none';
}, id);

// The first visit on a slow phone network (150 ms, 1.6 Mbit/s, the CPU four times slower), in a profile of its
// own: when the loading screen with its bar shows, when the title plays, when the rest of the art is here, and
// the bytes that came over the network.
async function slowFirstVisit(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  let bytes = 0, pending = 0, quietSince = Date.now();
  cdp.on('Network.requestWillBeSent', () => { pending++; });
  const finished = () => {
    pending--;
    quietSince = Date.now();
  };
  cdp.on('Network.loadingFinished', (e) => {
    bytes += e.encodedDataLength;
    finished();
  });
  cdp.on('Network.loadingFailed', finished);
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await until('the loading screen\'s bar', () => page.evaluate(() =>
    performance.getEntriesByName('first-contentful-paint').length > 0 && !!document.getElementById('loaded')), 10);
  await sleep(1500);
  const loadingShot = await page.screenshot();
  fs.writeFileSync(path.join(out, 'loading-844x390.png'), loadingShot);
  const barWidth = await page.evaluate(() => parseFloat(document.getElementById('loaded').style.width) || 0);
  await until('the title playing', () => page.evaluate(() => !!Module.firstFrameAt), 60);
  await sleep(500);
  fs.writeFileSync(path.join(out, 'title-art-coming-844x390.png'), await page.screenshot());
  await until('the rest of the art', () => page.evaluate(() => !!Module.restHere), 120);
  const times = await page.evaluate(() => ({
    bar: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    title: Module.firstFrameAt,
    rest: performance.now(),
  }));
  // Whatever else the first visit downloads counts too: the bytes are those once the network has been
  // quiet for 2 s.
  await until('the network quiet after the first visit', () => pending <= 0 && Date.now() - quietSince > 2000, 60);
  await context.close();
  // At most 5 MB come on a first visit: the buildings of the grounds not yet played come when wanted.
  if (bytes > 5e6) fail('the first visit downloaded ' + (bytes / 1e6).toFixed(2) + ' MB, over 5 MB');
  // The targets are 1 s to the bar and 8 s to the title. A machine busy with other work stretches both, so
  // a run fails only at twice a target; between the two it is recorded in the figures and said.
  const targets = { bar: 1000, title: 8000 };
  for (const [what, name] of [['bar', 'the loading screen showed'], ['title', 'the title played']]) {
    if (times[what] > 2 * targets[what]) fail(name + ' after ' + times[what].toFixed(0) + ' ms');
    if (times[what] > targets[what])
      console.log('NOTE: ' + name + ' after ' + times[what].toFixed(0) + ' ms, over its target of ' +
        targets[what] + ' ms');
  }
  if (!(barWidth > 0)) fail('the loading bar had not moved 1.5 s into the slow visit');
  return {
    slow_first_visit_bar_ms: Math.round(times.bar),
    slow_first_visit_bar_on_target: times.bar <= targets.bar,
    slow_first_visit_title_ms: Math.round(times.title),
    slow_first_visit_title_on_target: times.title <= targets.title,
    slow_first_visit_all_art_ms: Math.round(times.rest),
    first_visit_bytes: bytes,
  };
}

// A download that fails says so in plain words, and its button tries again.
async function failedDownload(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  await page.setRequestInterception(true);
  let refused = 0;
  page.on('request', (r) => {
    if (r.url().endsWith('/title.pack') && refused++ === 0) r.abort('internetdisconnected');
    else r.continue();
  });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await until('the failed download said', () => shown(page, 'problem'), 10);
  const said = await page.evaluate(() => document.getElementById('problem-text').textContent);
  if (!/could not download/.test(said)) fail('a failed download said: "' + said + '"');
  fs.writeFileSync(path.join(out, 'failed-download-844x390.png'), await page.screenshot());
  await page.tap('#retry');
  await until('the game after trying again', () => page.evaluate(() => !!(window.Module && Module.gameFrames)), 30);
  if (await shown(page, 'problem')) fail('the problem was still shown after the download worked');
  await context.close();
}

(async () => {
  const browser = await puppeteer.launch({ executablePath: browserPath, headless: true, args: kArgs });
  const slow = await slowFirstVisit(browser);
  console.log('slow first visit: ' + JSON.stringify(slow));
  await failedDownload(browser);
  console.log('a failed download is said and tried again');
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  // A phone in landscape, of another shape than the picture, so every tap goes through the letterbox.
  const viewport = kPhone;
  await page.setViewport(viewport);

  const firstLoad = await startUp(page);
  const soundState = () => page.evaluate(() => typeof AL === 'object' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none');
  const soundBefore = await soundState();
  if (soundBefore === 'none') fail('the game opened no sound');

  // The game's logic runs at 30 frames a second whatever the display's rate (60 here).
  const framesBefore = await gameFrames(page);
  await sleep(2000);
  const rate = ((await gameFrames(page)) - framesBefore) / 2;
  // Never faster than 30 on the 60 Hz display; a slow machine may fall a little behind.
  if (rate < 12 || rate > 36) fail('the game ran ' + rate + ' frames a second, not 30');
  // What the page holds once playing: the game's memory, the art pack's file in it, and the processes.
  const memory = await page.evaluate(() => ({
    wasm_heap_bytes: HEAP8.buffer.byteLength,
    art_file_bytes: FS.readdir('/art').filter((n) => n.endsWith('.pack')).reduce((sum, n) => sum + FS.stat('/art/' + n).size, 0),
    js_heap_used_bytes: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  const processes = chromiumMemory(browser);

  await tap(page, viewport, 960, 540);  // the title screen
  await sleep(1000);
  if ((await soundState()) !== 'running') fail('the sound did not start with the first touch (' + soundBefore + ' before it)');
  // The tutorial's pages, by touch and by mouse: each press turns one page, so a touch seen as a click too
  // (or a click twice) would turn more. The hidden page saves the page reached at once (with the game-wide
  // file, which play saves every 33 seconds only), and it is read there.
  await tap(page, viewport, 1700, 600);
  await tap(page, viewport, 1700, 600);
  await click(page, viewport, 1700, 600);
  const coreWritten = () => page.evaluate(() => FS.stat('/saves/CoreFile.txt').mtime.getTime());
  const coreBefore = await coreWritten();
  const startedBeforeHiding = await page.evaluate(() => Module.savesStarted);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await until('the saves written and stored when the page was hidden', async () =>
    (await coreWritten()) !== coreBefore && (await page.evaluate(() => Module.savesStored)) > startedBeforeHiding, 2);
  const tutorialPage = +(await saveFile(page, 'CoreFile.txt')).trim().split(/\s+/)[0];
  if (tutorialPage !== 3) fail('two touches and a click turned the tutorial to page ' + tutorialPage + ', not 3');
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await tap(page, viewport, 1700, 600);
  await click(page, viewport, 1700, 600);

  // A lost WebGL context (a phone switching apps, a GPU reset): the game plays on unseen, and once the
  // browser restores the context the picture comes back whole. The purchase below is made by touch after it.
  await page.evaluate(() => {
    window.loseContext = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    loseContext.loseContext();
  });
  await until('the lost context seen by the game', () => page.evaluate(() => Module.webglContext === 'lost'), 5);
  const framesLost = await gameFrames(page);
  await sleep(1000);
  if ((await gameFrames(page)) - framesLost < 10) fail('the game stopped while its WebGL context was lost');
  const remade = await page.evaluate(() => Module.renderersRemade || 0);
  await page.evaluate(() => loseContext.restoreContext());
  await until('the renderer made anew on the restored context', () =>
    page.evaluate((n) => Module.webglContext === 'kept' && Module.renderersRemade === n + 1, remade), 5);
  await sleep(1000);
  const restoredShot = await page.screenshot();
  fs.writeFileSync(path.join(out, 'restored.png'), restoredShot);
  await checkPicture(browser, restoredShot, viewport, 'after the WebGL context was restored');

  const target = await until('an affordable finished building on the first ground', async () => {
    const text = await saveFile(page, '0Asset.txt');
    if (!text) return null;
    const i = sites(text).findIndex((f) => f[0] === 1 && f[5] >= 18 && f[11] <= 250 && f[16] === 0 && f[17] === 0);
    return i >= 0 ? { index: i } : null;
  }, 60);
  const row = Math.floor(target.index / 4), col = target.index % 4;
  await tap(page, viewport, 950 + (col - row) * 155, 390 + (row + col) * 75 - 60);
  const owned = await until('the tapped estate owned in 0Asset.txt', async () => {
    const text = await saveFile(page, '0Asset.txt');
    const i = text ? sites(text).findIndex((f) => f[16] === 1) : -1;
    return i >= 0 ? { index: i } : null;
  }, 10);
  console.log('bought estate ' + owned.index);
  // The purchase reaches the browser's storage with the next copy of the saves. (An owned building does
  // not stay owned for ever in play, so the storage is looked at as soon as the copy is there.)
  await until('the purchase in the browser\'s storage', async () => {
    const stored = await storedFile(page, '0Asset.txt');
    return stored && sites(stored)[owned.index][16] === 1;
  }, 10);

  const frameTimes = await page.evaluate(() => Module.frameTimes.slice());
  const shot = await page.screenshot();
  fs.writeFileSync(path.join(out, 'game.png'), shot);
  const seen = await checkPicture(browser, shot, viewport, 'of the game');

  // A page being left (a phone may say no more than pagehide) saves everything, and a copy of the saves
  // that would wait for the one in progress starts at once. The game is paused first, so that what is
  // stored here is what the reload below must find (the reload leaves the page again, saving the same).
  const coreBeforeLeaving = await coreWritten();
  const startedWhenLeaving = await page.evaluate(() => {
    Browser.mainLoop.pause();
    Module.persistSaves();  // a copy in progress
    const before = Module.savesStarted;
    window.dispatchEvent(new PageTransitionEvent('pagehide'));
    return Module.savesStarted - before;
  });
  if (startedWhenLeaving !== 1) fail('pagehide started ' + startedWhenLeaving + ' copies of the saves, not 1');
  await until('the saves written and all their copies stored at pagehide', async () =>
    (await coreWritten()) !== coreBeforeLeaving &&
    (await page.evaluate(() => Module.savesStored === Module.savesStarted)), 5);

  // A reload brings back the first ground's files as the browser's storage holds them (the title screen
  // writes the game-wide file anew), and the game plays on with them.
  const names = ['0Asset.txt', '0Ground.txt'];
  const before = {};
  for (const n of names) before[n] = await storedFile(page, n);
  const cachedLoad = await startUp(page);
  for (const n of names)
    if ((await saveFile(page, n)) !== before[n]) fail('after a reload ' + n + ' is not as it was stored');
  await tap(page, viewport, 960, 540);
  await until('the game playing on after the reload', async () => (await gameFrames(page)) > 90, 10);
  console.log('the purchase was kept over a reload');

  // The menu's Quit cannot close a tab: it saves and goes back to the title, and the page goes on.
  const coreBeforeQuit = await coreWritten();
  for (const key of ['Escape', 'ArrowUp', 'Enter']) {
    await page.keyboard.press(key);
    await sleep(200);
  }
  await until('the saves written by Quit', async () => (await coreWritten()) !== coreBeforeQuit, 5);
  const framesAfterQuit = await gameFrames(page);
  await sleep(500);
  if ((await gameFrames(page)) - framesAfterQuit < 5) fail('the page stood still after Quit');
  await tap(page, viewport, 960, 540);

  // A building not on the first ground comes once the game wants it: the map shows grounds that the
  // permits would unlock, whose buildings' packs are downloaded, placed and kept for playing offline.
  await sleep(1000);
  await tap(page, viewport, 1840, 1030);  // the map button
  const lateArt = () => page.evaluate(() => FS.readdir('/art').filter((n) => /^sprite-\d+\.pack$/.test(n)));
  const came = await until('the buildings\' packs of the grounds on the map', async () => {
    const names = await lateArt();
    return names.length ? names : null;
  }, 20);
  await until('the buildings\' packs in the offline copy', () => page.evaluate(async (names) => {
    for (const n of names) if (!(await caches.match(n))) return false;
    return true;
  }, came), 20);
  console.log('the map brought ' + came.length + ' buildings\' packs');

  // Once loaded, the page plays offline from its service worker's copy, at any of its addresses, with the
  // buildings' packs that came later.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  for (const address of [url, url + '?from=home', url + 'index.html?a=1#play', url + '#map']) {
    await startUp(page, address);
    const placed = await lateArt();
    if (came.some((n) => !placed.includes(n))) fail('offline at ' + address + ' the page placed ' + placed.length + ' of ' + came.length + ' buildings\' packs');
  }
  await page.setOfflineMode(false);
  console.log('the page plays offline at four addresses');

  // Installed, the game plays offline with all its art: every building's pack comes behind play, and the
  // offline copy keeps it.
  await page.evaluate(() => window.dispatchEvent(new Event('appinstalled')));
  const everyPack = await page.evaluate(() => Object.keys(kSizes).filter((n) => /^sprite-\d+\.pack$/.test(n)));
  await until('every building\'s pack placed and kept once installed', async () => {
    const placed = await lateArt();
    return everyPack.every((n) => placed.includes(n)) && page.evaluate(async (names) => {
      for (const n of names) if (!(await caches.match(n))) return false;
      return true;
    }, everyPack);
  }, 60);
  console.log('installed, the page downloaded and kept all ' + everyPack.length + ' buildings\' packs');
  await tap(page, viewport, 960, 540);

  // The same page at a phone's two orientations and a desktop's full HD. Held upright, the phone shows the
  // screen asking to turn it, and the game stands still with its saves stored; turned, it goes on.
  for (const [w, h] of [[844, 390], [390, 844], [1920, 1080]]) {
    const phone = w < 1000;
    await page.setViewport(phone ? { ...kPhone, width: w, height: h } : { width: w, height: h, hasTouch: true });
    await sleep(1500);
    fs.writeFileSync(path.join(out, 'page-' + w + 'x' + h + '.png'), await page.screenshot());
    const upright = await shown(page, 'upright');
    if (upright !== (h > w)) fail('at ' + w + 'x' + h + ' the screen asking to turn the phone is ' + (upright ? '' : 'not ') + 'shown');
    const frames = await gameFrames(page);
    await sleep(500);
    const moved = (await gameFrames(page)) - frames;
    if (upright && moved !== 0) fail('the game played on held upright (' + moved + ' frames)');
    if (!upright && moved < 5) fail('the game did not go on at ' + w + 'x' + h);
    if (upright && (await page.evaluate(() => Module.savesStored !== Module.savesStarted)))
      fail('the saves were not all stored when the phone was held upright');
  }
  await require('./progress_in_browser.js')(browser, url, out, { until, sleep, fail });
  const sizes = await require('./layout_in_browser.js')(browser, url, out, { until, sleep, fail });
  const lasting = await require('./lasting_in_browser.js')(puppeteer,
    { executablePath: browserPath, headless: true, args: kArgs }, browser, url, out, { until, sleep, fail, log: console.log, saveFile, storedFile });
  if (errors.length) fail('the page reported errors:\n  ' + errors.join('\n  '));
  await browser.close();

  // The renderer benchmark's busy frame, in the same browser: its result line comes through the console.
  const benchBrowser = await puppeteer.launch({ executablePath: browserPath, headless: true, args: kArgs });
  const benchPage = await benchBrowser.newPage();
  await benchPage.setViewport({ width: 1920, height: 1080 });
  let benchLine = null;
  benchPage.on('console', (m) => { if (/^game \S+ median_ms=/.test(m.text())) benchLine = m.text(); });
  await benchPage.goto(url + '?bench', { waitUntil: 'load' });
  await until('the renderer benchmark\'s result', () => benchLine, 120);
  await benchBrowser.close();
  const busy = Object.fromEntries(benchLine.split(' ').slice(2).map((kv) => kv.split('=')));

  // Without WebGL the page says so in plain words.
  const bare = await puppeteer.launch({ executablePath: browserPath, headless: true, args: [...kArgs, '--disable-webgl'] });
  const plain = await bare.newPage();
  await plain.goto(url, { waitUntil: 'load' });
  const said = await plain.evaluate(() => document.getElementById('message').textContent);
  await bare.close();
  if (!/WebGL/.test(said)) fail('without WebGL the page said: "' + said + '"');

  const sorted = frameTimes.slice().sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const figures = {
    first_load_to_first_frame_ms: firstLoad,
    cached_load_to_first_frame_ms: cachedLoad,
    frame_ms_median: +at(0.5).toFixed(2),
    frame_ms_p95: +at(0.95).toFixed(2),
    frame_ms_max: +sorted[sorted.length - 1].toFixed(2),
    ...slow,
    ...lasting,
    busy_frame_median_ms: +busy.median_ms,
    busy_frame_p90_ms: +busy.p90_ms,
    busy_frame_particles: +busy.particles,
    ...memory,
    renderer_rss_bytes: processes.renderer,
    gpu_rss_bytes: processes.gpu,
    ...sizes,
  };
  fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(JSON.stringify(figures));
  console.log('ok: ' + seen.colours + ' colours, ' + seen.sky + ' sky pixels');
})().catch((e) => fail(e.stack || String(e)));
