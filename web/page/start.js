// Starts the game in the page: checks what the browser can do; downloads the game's code, the title's art
// and the fonts first, with the loading screen's bar following their bytes, and the art every ground shows
// while the title plays; places them in the game's file system with the saves from the browser's storage,
// then runs tarrowmark.js. A building's art not on the first ground comes only when the game asks for it
// (a ground in sight that can be played), or all of it behind play once the game is installed. A download
// that fails says so and tries again when asked. The game's saves are copied back into that storage after
// every frame that saved (saves.js). A phone held upright holds the game still. One tab
// plays at a time: another says so and takes the game over only when asked.
'use strict';

const canvas = document.getElementById('canvas');
const $ = (id) => document.getElementById(id);

function say(text) {
  const box = $('message');
  box.textContent = text;
  box.style.display = 'flex';
  canvas.style.display = 'none';
}

function missing() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
    return 'This browser cannot run Tarrowmark: it does not support WebAssembly. ' +
      'Please open the page in an up-to-date browser.';
  if (!document.createElement('canvas').getContext('webgl2'))
    return 'This browser cannot run Tarrowmark: WebGL 2 is turned off or not supported here. ' +
      'Please turn on hardware acceleration or open the page in an up-to-date browser.';
  if (typeof DecompressionStream !== 'function')
    return 'This browser cannot run Tarrowmark: it is too old to unpack the game\'s files. ' +
      'Please open the page in an up-to-date browser.';
  return null;
}

// The bytes of every file as served, for the bars (filled in by tools/web.sh).
const kSizes = SIZES;
// What the title needs, and where the game reads each: the code and the fonts are shipped gzipped and
// unpacked here; the art packs' frames are compressed already, and the game keeps them so.
const kTitleFiles = [
  ['tarrowmark.js.gz', null],
  ['tarrowmark.wasm.gz', null],
  ['title.pack', '/art/title.pack'],
  ['DejaVuSans.ttf.gz', '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'],
  ['DejaVuSans-Bold.ttf.gz', '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'],
];
const kRestFile = ['sprites.pack', '/art/sprites.pack'];
// The buildings' packs the game asks for by sprite number.
const buildingPack = (id) => 'sprite-' + id + '.pack';
const kBuildingPacks = Object.keys(kSizes).filter((n) => /^sprite-\d+\.pack$/.test(n));

// With ?bench the page runs the renderer benchmark's busy frame instead of the game (for tests/web/).
const kBench = new URLSearchParams(location.search).has('bench');

const received = {};  // bytes of each file so far

function fraction(names) {
  let got = 0, all = 0;
  for (const n of names) {
    got += Math.min(received[n] || 0, kSizes[n]);
    all += kSizes[n];
  }
  return all ? got / all : 1;
}

function showProgress() {
  const title = kTitleFiles.map(([n]) => n);
  const f = fraction(title);
  $('loaded').style.width = (100 * f).toFixed(1) + '%';
  const mb = (bytes) => (bytes / 1e6).toFixed(1);
  const all = title.reduce((sum, n) => sum + kSizes[n], 0);
  $('loading-text').textContent = f < 1 ? 'Loading ' + mb(f * all) + ' of ' + mb(all) + ' MB' : 'Starting';
  $('rest-loaded').style.width = (100 * fraction([kRestFile[0]])).toFixed(1) + '%';
}

// One retry for every download that failed meanwhile: the player's press on the button.
let retry = null;
function failed(name, why) {
  console.warn('cannot download ' + name + ': ' + why);
  if (!retry) {
    $('problem-text').textContent = 'Tarrowmark could not download its files: the connection to the ' +
      'internet was lost or the server did not answer. Check the connection, then try again.';
    $('problem').style.display = 'flex';
    retry = new Promise((done) => {
      $('retry').onclick = () => {
        $('problem').style.display = 'none';
        retry = null;
        done();
      };
    });
  }
  return retry;
}

// A file's bytes as they come, counted for the bars and unpacked when gzipped.
function stream(name, response) {
  const counted = response.body.pipeThrough(new TransformStream({
    transform(chunk, out) {
      received[name] += chunk.length;
      showProgress();
      out.enqueue(chunk);
    },
  }));
  return name.endsWith('.gz') ? counted.pipeThrough(new DecompressionStream('gzip')) : counted;
}

// What `use` makes of a file's stream (by default its bytes); tried again for as long as it takes.
async function download(name, use = (s) => new Response(s).arrayBuffer().then((b) => new Uint8Array(b))) {
  for (;;) {
    received[name] = 0;
    showProgress();
    try {
      const response = await fetch(name);
      if (!response.ok) throw new Error('status ' + response.status);
      return await use(stream(name, response));
    } catch (e) {
      await failed(name, e.message);
    }
  }
}

// The game's code is compiled as it downloads.
const compiled = (s) => WebAssembly.compileStreaming(new Response(s, { headers: { 'Content-Type': 'application/wasm' } }));

function place(path, data) {
  FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
  FS.writeFile(path, data);
}

let syncing = 0, syncAgain = false;  // copies of the saves in progress, and whether one waits for them

// The browser may clear a site's storage when space runs short unless the site's is kept: asked once, when
// there is progress to keep.
let persistAsked = false;
function askToKeepStorage() {
  if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
  persistAsked = true;
  navigator.storage.persist().then((kept) => { Module.storageKept = kept; }, () => {});
}

const saves = lastingFolder('/saves');

function copySaves() {
  syncing++;
  Module.savesStarted++;
  saves.copy((err) => {
    syncing--;
    // Storage full or refused: the game says that progress is not being saved until a copy works again.
    Module.storeFailing = !!err;
    if (err) console.warn('the saves could not be stored', err);
    askToKeepStorage();
    Module.savesStored++;
    if (syncAgain && syncing < 2) {
      syncAgain = false;
      copySaves();
    }
  });
}

let titleDownloads = null, restDownload = null;

// A building's pack, asked for once: downloaded quietly (tried again and again while the network is away,
// as the game goes on without it meanwhile), placed once the file system is there, and the game told once it
// reads its art.
const lateDownloads = new Map();  // the bytes of each, to come
let fileSystemWaits = [];  // what waits for the file system; null once it is there
function whenFileSystem(f) {
  if (fileSystemWaits) fileSystemWaits.push(f);
  else f();
}
function fetchLater(name) {
  if (!(name in kSizes) || lateDownloads.has(name)) return lateDownloads.get(name);
  const attempt = (wait) => fetch(name)
    .then((r) => {
      if (!r.ok) throw new Error('status ' + r.status);
      return r.arrayBuffer();
    })
    .catch(() => new Promise((done) => setTimeout(done, wait)).then(() => attempt(Math.min(2 * wait, 30000))));
  const bytes = attempt(2000);
  lateDownloads.set(name, bytes);
  bytes.then((data) => whenFileSystem(() => {
    place('/art/' + name, new Uint8Array(data));
    keepOffline([name]);
    if (Module.restHere && Module.artRead) Module._tarrowmark_art_arrived();
  }));
  return bytes;
}

// An installed game plays offline: every building's pack comes, one after another, behind play.
async function fetchEveryBuilding() {
  for (const name of kBuildingPacks) await fetchLater(name);
}
const installed = () => ['fullscreen', 'standalone'].some((m) => matchMedia('(display-mode: ' + m + ')').matches) ||
  navigator.standalone === true;

// The offline copy keeps what came after it was made as well (once there is one).
function keepOffline(names) {
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.ready.then((r) => r.active && r.active.postMessage({ keep: names })).catch(() => {});
}

// One tab plays: it holds the lock "tarrowmark-play" for as long as it plays. Another tab of the game says
// so and offers to play there; chosen, it asks the playing tab, which saves, stores its saves, stops, says
// so and lets the lock go, and the asking tab takes it and reads the saves as that tab left them.
const kLock = 'tarrowmark-play';
const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('tarrowmark') : null;
let handedOver = false;

function elsewhere(text, button) {
  $('elsewhere-text').textContent = text;
  $('play-here').textContent = button;
  $('elsewhere').style.display = 'flex';
  return new Promise((done) => { $('play-here').onclick = done; });
}

const playing = new Promise((play) => {
  if (kBench || !navigator.locks || !channel) {
    play();
    return;
  }
  const hold = (lock) => new Promise((release) => {
    play();
    channel.onmessage = (e) => {
      if (e.data !== 'take') return;
      handOver().then(release);
    };
  });
  // Reloaded to play here again, the tab asks for the game at once.
  const asked = sessionStorage.getItem('tarrowmark-take') === '1';
  sessionStorage.removeItem('tarrowmark-take');
  navigator.locks.request(kLock, { ifAvailable: true }, (lock) => {
    if (lock) return hold(lock);
    const ask = () => {
      $('elsewhere').style.display = 'none';
      channel.postMessage('take');
      return navigator.locks.request(kLock, hold);
    };
    if (asked) return ask();
    return elsewhere('Tarrowmark is open in another tab. Playing here stops it there, with its progress ' +
      'saved.', 'Play here').then(ask);
  });
});

// Another tab asks for the game: everything is saved and stored, the game stops here and says so.
function handOver() {
  if (Module._tarrowmark_page_hidden) Module._tarrowmark_page_hidden();
  if (typeof Browser === 'object' && Browser.mainLoop) Browser.mainLoop.pause();
  const context = soundContext();
  if (context) context.suspend();
  return new Promise((stored) => {
    const wait = () => {
      if (syncing || syncAgain) setTimeout(wait, 20);
      else stored();
    };
    wait();
  }).then(() => {
    handedOver = true;
    Module.handedOver = true;
    elsewhere('Tarrowmark is now played in another tab. Its progress was saved and goes on there.',
      'Play here').then(() => {
      sessionStorage.setItem('tarrowmark-take', '1');
      location.reload();
    });
  });
}

var Module = {
  canvas: canvas,
  arguments: kBench ? ['--driver', 'opengles2', '--frames', '60', '--warmup', '20'] : ['--save-dir', '/saves'],
  // For the page's tests: copies of the saves begun, and those that have reached the browser's storage. A
  // copy takes the files as they are when it begins, and every save begins one or has one follow it, so
  // once every copy begun is stored, the storage holds every save made before.
  savesStarted: 0,
  savesStored: 0,
  // Whether the game opens before the rest of the art is here (the window asks once, as it opens).
  artToCome: true,
  // A building's art the game wants: its pack is downloaded now.
  wantArt: (id) => fetchLater(buildingPack(id)),
  preRun: [function () {
    addRunDependency('files');
    FS.mkdir('/saves');
    FS.mount(IDBFS, {}, '/saves');
    // Read once this tab is the one that plays.
    const read = playing.then(() => new Promise((done) => saves.read((err) => {
      if (err) console.warn('the saves could not be read from the browser\'s storage', err);
      Module.storeFailing = !!err;
      done();
    })));
    Promise.all([read, ...titleDownloads]).then(([, ...data]) => {
      kTitleFiles.forEach(([, path], i) => path && place(path, data[i]));
      titlePlaced = true;
      for (const f of fileSystemWaits.splice(0)) f();
      fileSystemWaits = null;
      if (restData) giveRest();
      removeRunDependency('files');
    });
  }],
  // A copy starts at once, beside one in progress if need be (the later is stored after the earlier, so the
  // storage ends with the last saves); with two under way, saves made meanwhile go with the next one. A tab
  // that has handed the game over to another copies nothing more.
  persistSaves: function () {
    if (handedOver) return;
    if (syncing >= 2) {
      syncAgain = true;
      return;
    }
    copySaves();
  },
  // The page is being hidden or left: a copy waiting for the one in progress starts now, beside it (the
  // later copy is stored after the earlier one, so the storage ends with the last saves).
  storeSavesNow: function () {
    if (!syncAgain || handedOver) return;
    syncAgain = false;
    copySaves();
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => say('Tarrowmark stopped with an error (' + what + '). Please reload the page.'),
};

// The game's code, downloaded, unpacked and compiled here.
Module.instantiateWasm = (imports, done) => {
  titleDownloads[1].then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
    .catch((e) => say('Tarrowmark could not start its code (' + e.message + '). Please reload the page.'));
  return {};
};

// The loading screen stays until the game's first frame is on the canvas.
function untilFirstFrame() {
  if (Module.gameFrames) {
    Module.firstFrameAt = performance.now();
    $('loading').style.display = 'none';
    if (!Module.restHere) $('rest').style.display = 'block';
    return;
  }
  requestAnimationFrame(untilFirstFrame);
}

// The rest of the art, placed once it is here and the file system is: before the game opens it is read with
// the title's, after it the game is told.
let restData = null, titlePlaced = false;
function placeRest(data) {
  restData = data;
  if (titlePlaced) giveRest();
}
function giveRest() {
  place(kRestFile[1], restData);
  restData = null;
  Module.restHere = true;
  $('rest').style.display = 'none';
  if (Module.artRead) {
    Module._tarrowmark_art_arrived();
  } else {
    Module.artToCome = false;
  }
}

// The canvas is the game's alone: no page scrolling, zooming, text selection or context menu.
for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
  document.addEventListener(type, (e) => e.preventDefault());
document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
document.addEventListener('dblclick', (e) => e.preventDefault());

// Browsers hold sound until the player touches the page. The end of the first touch starts it: the start of
// a touch, which the game's sound library listens for, does not count as a gesture in every browser.
function soundContext() {
  return typeof AL === 'object' && AL.currentCtx && AL.currentCtx.audioCtx;
}
function startSound() {
  const context = soundContext();
  if (context && context.state === 'suspended' && !Module.heldUpright) context.resume();
}
for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
  document.addEventListener(type, startSound, { capture: true });

// A phone held upright shows the screen asking to turn it, and the game stands still under it (its saves
// stored first) with its sound held; turned, it goes on. A desktop's tall window is left as it is.
const upright = matchMedia('(orientation: portrait)');
function followOrientation() {
  const hold = upright.matches && navigator.maxTouchPoints > 0 && !kBench;
  document.body.classList.toggle('upright', hold);
  if (hold === !!Module.heldUpright) return;
  Module.heldUpright = hold;
  if (typeof Browser !== 'object' || !Browser.mainLoop || !Browser.mainLoop.func) return;
  const context = soundContext();
  if (hold) {
    if (Module._tarrowmark_page_hidden) Module._tarrowmark_page_hidden();
    Browser.mainLoop.pause();
    if (context) context.suspend();
  } else {
    Browser.mainLoop.resume();
    if (context) context.resume();
  }
}
upright.addEventListener('change', followOrientation);
followOrientation();
// The game's loop starts after main; held upright meanwhile, it is held at once.
Module.postRun = [() => {
  if (Module.heldUpright) {
    Module.heldUpright = false;
    followOrientation();
  }
}];

// Fullscreen keeps to landscape where the browser lets a page lock the orientation.
document.addEventListener('fullscreenchange', () => {
  if (document.fullscreenElement && screen.orientation && screen.orientation.lock)
    screen.orientation.lock('landscape').catch(() => {});
});

// The names of the files among `names` that the offline copy holds.
async function keptOffline(names) {
  if (!('caches' in window)) return [];
  const hits = await Promise.all(names.map((n) => caches.match(n).then((r) => !!r, () => false)));
  return names.filter((n, i) => hits[i]);
}

async function start() {
  titleDownloads = kTitleFiles.map(([name]) => download(name, name.endsWith('.wasm.gz') ? compiled : undefined));
  // Kept from an earlier visit, the rest of the art is placed before the game opens, as the title's is, and
  // so are the buildings' packs that came then.
  const kept = kBench || (await keptOffline([kRestFile[0]])).length > 0;
  const afterTitle = kept ? Promise.resolve() : Promise.all(titleDownloads);
  restDownload = afterTitle.then(() => download(kRestFile[0])).then(placeRest);
  const buildingsKept = kept && !kBench ? await keptOffline(kBuildingPacks) : [];
  // The offline copy is made once everything is here: its downloads then find the browser's copies and do
  // not compete with the page's own.
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    restDownload.then(() => navigator.serviceWorker.register('sw.js')).catch(() => {});
  if (!kBench) {
    restDownload.then(() => { if (installed()) fetchEveryBuilding(); });
    window.addEventListener('appinstalled', () => restDownload.then(fetchEveryBuilding));
  }
  // A kept pack that does not come at once (its copy gone with an older version, offline) comes later.
  const atMost = (ms, promise) => Promise.race([promise, new Promise((done) => setTimeout(done, ms))]);
  if (kept) await Promise.all([restDownload, ...buildingsKept.map((n) => atMost(5000, fetchLater(n)))]);
  requestAnimationFrame(untilFirstFrame);
  const code = kBench ? 'bench/tarrowmark_render_bench.js'
    : URL.createObjectURL(new Blob([await titleDownloads[0]], { type: 'text/javascript' }));
  if (kBench) delete Module.instantiateWasm;
  const script = document.createElement('script');
  script.src = code;
  script.onerror = () => say('Tarrowmark could not load its code. Please reload the page.');
  document.body.appendChild(script);
}

const problem = missing();
if (problem) {
  say(problem);
} else {
  start();
}
