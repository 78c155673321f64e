// The game's save folder kept in the browser's storage: IndexedDB, in the layout of emscripten's IDBFS,
// which reads it into the folder at start-up. After a save only what differs from the stored copy goes in,
// in one transaction begun at once, so that a browser quitting a moment later still has it. A transaction
// goes in whole or not at all, and each holds the folder as it was at one moment: the storage always holds
// the folder of one moment, never a mix, and a copy that fails leaves the last one that went in.
'use strict';

function lastingFolder(mount) {
  // The storage's copy of the folder (path -> entry) as of the last copy that went in; null while it is not
  // known, and then a copy replaces everything stored.
  let stored = null;
  // Copies begun and not yet in, oldest first, with the paths each writes or deletes. The storage takes
  // them in the order begun; until one is in, the later ones write its paths again as well, so that each
  // brings the storage to its own moment whether or not the earlier ones went in.
  const sending = [];

  // Every file and folder under the mount, as IDBFS stores it.
  function entries() {
    const found = new Map();
    const look = [mount];
    while (look.length) {
      const folder = look.pop();
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = folder + '/' + name;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          found.set(path, { timestamp: stat.mtime, mode: stat.mode });
          look.push(path);
        } else if (FS.isFile(stat.mode)) {
          found.set(path, { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) });
        }
      }
    }
    return found;
  }

  function same(a, b) {
    if (!a || !b || a.mode !== b.mode || !a.contents !== !b.contents) return false;
    if (!a.contents) return true;
    if (a.contents.length !== b.contents.length) return false;
    for (let i = 0; i < a.contents.length; ++i)
      if (a.contents[i] !== b.contents[i]) return false;
    return true;
  }

  // Reads the stored folder into the game's file system; `done(error)`.
  function read(done) {
    FS.syncfs(true, (err) => {
      stored = err ? null : entries();
      done(err);
    });
  }

  // Copies the folder as it is now; `done(error)` once the storage has it or has refused it.
  function copy(done) {
    const now = entries();
    const again = new Set();
    for (const c of sending) c.paths.forEach((p) => again.add(p));
    const puts = [...now.keys()].filter((p) => !stored || again.has(p) || !same(stored.get(p), now.get(p)));
    const gone = stored ? [...new Set([...stored.keys(), ...again])].filter((p) => !now.has(p)) : [];
    const whole = !stored;
    const begun = { paths: new Set([...puts, ...gone]) };
    sending.push(begun);
    let finished = false;
    const finish = (err) => {
      if (finished) return;
      finished = true;
      sending.splice(sending.indexOf(begun), 1);
      if (!err) stored = now;
      done(err);
    };
    IDBFS.getDB(mount, (err, db) => {
      if (err) return finish(err);
      let transaction = null;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        transaction.oncomplete = () => finish(null);
        transaction.onabort = () => finish(transaction.error || new Error('the copy was cut off'));
        const files = transaction.objectStore(IDBFS.DB_STORE_NAME);
        for (const p of puts.sort()) files.put(now.get(p), p);
        for (const p of gone) files.delete(p);
        if (whole) {
          // Whatever else the storage holds goes, as the folder no longer has it.
          const keys = files.getAllKeys();
          keys.onsuccess = () => {
            try {
              for (const p of keys.result) if (!now.has(p)) files.delete(p);
              if (transaction.commit) transaction.commit();
            } catch (e) {
              transaction.abort();
            }
          };
        } else if (transaction.commit) {
          transaction.commit();
        }
      } catch (e) {
        // A write refused at once (storage full, say): nothing of this copy goes in. A connection that
        // cannot begin a transaction any more (closed by the browser) is opened anew next time.
        if (!transaction) delete IDBFS.dbs[mount];
        if (transaction) {
          try {
            transaction.abort();
          } catch (ignored) {
            // already ended
          }
        }
        finish(e);
      }
    });
  }

  return { read, copy };
}
