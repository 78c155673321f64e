// Starts the game in the page: checks what the browser can do, loads the art and the fonts into the game's
// file system and the saves from the browser's storage, then runs tarrowmark.js. The game's saves are
// copied back into that storage after every frame that saved.
'use strict';

const canvas = document.getElementById('canvas');

function say(text) {
  const box = document.getElementById('message');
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
    return 'This browser cannot run Tarrowmark: it is too old to unpack the game\'s fonts. ' +
      'Please open the page in an up-to-date browser.';
  return null;
}

// Files the game reads, with the place it expects them. The fonts are shipped gzipped; the art pack's
// frames are compressed already, and the game keeps them so, so the pack is loaded as it is.
const kFiles = [
  ['sprites.pack', '/art/sprites.pack'],
  ['DejaVuSans.ttf.gz', '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'],
  ['DejaVuSans-Bold.ttf.gz', '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'],
];

async function loaded(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error('cannot load ' + url + ' (' + response.status + ')');
  const body = url.endsWith('.gz') ? new Response(response.body.pipeThrough(new DecompressionStream('gzip')))
    : response;
  return new Uint8Array(await body.arrayBuffer());
}

// Downloads start at once, while the game's code is still being fetched.
const kDownloads = kFiles.map(([url]) => loaded(url));

function place(path, data) {
  FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
  FS.writeFile(path, data);
}

// With ?bench the page runs the renderer benchmark's busy frame instead of the game (for tests/web/).
const kBench = new URLSearchParams(location.search).has('bench');

let syncing = 0, syncAgain = false;  // copies of the saves in progress, and whether one waits for them

function copySaves() {
  syncing++;
  Module.savesStarted++;
  FS.syncfs(false, (err) => {
    syncing--;
    if (err) console.warn('the saves could not be stored', err);
    Module.savesStored++;
    if (syncAgain && !syncing) {
      syncAgain = false;
      copySaves();
    }
  });
}

var Module = {
  canvas: canvas,
  arguments: kBench ? ['--driver', 'opengles2', '--frames', '60', '--warmup', '20'] : ['--save-dir', '/saves'],
  // For the page's tests: copies of the saves begun, and those that have reached the browser's storage. They
  // run one after another (but for storeSavesNow), so the copy numbered savesStarted + 1 holds every save
  // made before it began.
  savesStarted: 0,
  savesStored: 0,
  preRun: [function () {
    addRunDependency('files');
    FS.mkdir('/saves');
    FS.mount(IDBFS, {}, '/saves');
    const saves = new Promise((done) => FS.syncfs(true, (err) => {
      if (err) console.warn('the saves could not be read from the browser\'s storage', err);
      done();
    }));
    Promise.all([saves, ...kDownloads]).then(([, ...data]) => {
      kFiles.forEach(([, path], i) => place(path, data[i]));
      removeRunDependency('files');
    }).catch((e) => say('Tarrowmark could not load: ' + e.message + '. Please reload the page.'));
  }],
  // One copy at a time; saves made meanwhile go with the next one.
  persistSaves: function () {
    if (syncing) {
      syncAgain = true;
      return;
    }
    copySaves();
  },
  // The page is being hidden or left: a copy waiting for the one in progress starts now, beside it (the
  // later copy is stored after the earlier one, so the storage ends with the last saves).
  storeSavesNow: function () {
    if (!syncAgain) return;
    syncAgain = false;
    copySaves();
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onAbort: (what) => say('Tarrowmark stopped with an error (' + what + '). Please reload the page.'),
};

// The canvas is the game's alone: no page scrolling, zooming, text selection or context menu.
for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart'])
  document.addEventListener(type, (e) => e.preventDefault());
document.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
document.addEventListener('dblclick', (e) => e.preventDefault());

// Browsers hold sound until the player touches the page. The end of the first touch starts it: the start of
// a touch, which the game's sound library listens for, does not count as a gesture in every browser.
function startSound() {
  const context = typeof AL === 'object' && AL.currentCtx && AL.currentCtx.audioCtx;
  if (context && context.state === 'suspended') context.resume();
}
for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown'])
  document.addEventListener(type, startSound, { capture: true });

if ('serviceWorker' in navigator && location.protocol !== 'file:')
  navigator.serviceWorker.register('sw.js').catch(() => {});

const problem = missing();
if (problem) {
  say(problem);
} else {
  const script = document.createElement('script');
  script.src = kBench ? 'bench/tarrowmark_render_bench.js' : 'tarrowmark.js';
  script.onerror = () => say('Tarrowmark could not load its code. Please reload the page.');
  document.body.appendChild(script);
}
