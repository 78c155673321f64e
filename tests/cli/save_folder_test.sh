#!/usr/bin/env bash
# The save folder as a hostile or unlucky player leaves it: unreadable, special and read-only files and
# folders, a file in the folder's place, a second copy of the game. No file the game cannot read is ever
# overwritten, no launch hangs, every failure is one line on the error stream, and the exit status says
# whether progress was kept (0) or not (3); a second copy exits 1 and changes nothing, whatever sits at the
# lock's name. Permission cases run as `nobody` when the tests run as root, for whom permissions mean
# nothing.
set -u
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy the unprivileged player can run, wherever the build tree lies.
mkdir "$work/bin"
cp "$1" "$work/bin/tarrowmark"
chmod 755 "$work/bin" "$work/bin/tarrowmark"
game="$work/bin/tarrowmark"
failures=0

player=()
[[ $(id -u) -eq 0 ]] && player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
as_player() { "${player[@]}" "$@"; }

fail() {
  echo "FAIL $case_name: $*"
  [[ -f "$work/err" ]] && sed 's/^/  stderr: /' "$work/err"
  failures=$((failures + 1))
}

# A folder of 23 files from a first launch, owned by the player.
fresh_saves() {
  rm -rf "$work/s"
  mkdir "$work/s"
  [[ $(id -u) -eq 0 ]] && chown nobody:nogroup "$work/s"
  as_player "$game" --headless --frames 10 --seed 1 --save-dir "$work/s" 2>/dev/null ||
    fail "the first launch failed"
  [[ $(ls "$work/s" | wc -l) -eq 23 ]] || fail "the first launch left $(ls "$work/s" | wc -l) files"
}

# Runs the game as the player on the folder for N frames; sets $status and leaves stderr in $work/err.
play() {
  local frames=$1
  shift
  timeout 60 "${player[@]}" "$game" --headless --frames "$frames" --seed 2 "$@" 2>"$work/err" >/dev/null
  status=$?
}

fingerprint() { (cd "$1" && find . -printf '%p %m %s %T@\n' | sort && cat ./* 2>/dev/null | md5sum); }

expect_status() { [[ $status -eq $1 ]] || fail "exit status $status, wanted $1"; }
expect_lines() {
  local n
  n=$(grep -c '' "$work/err")
  [[ $n -eq $1 ]] || fail "$n lines on the error stream, wanted $1"
}
expect_said() { grep -q -- "$1" "$work/err" || fail "nothing on the error stream says '$1'"; }

case_name="unreadable file in a writable folder"
fresh_saves
cp "$work/s/3Ground.txt" "$work/3Ground.orig"
chmod 000 "$work/s/3Ground.txt"
play 10 --save-dir "$work/s"
expect_status 0
expect_lines 1
expect_said "3Ground.txt"
cmp -s "$work/s/3Ground.txt.bad" "$work/3Ground.orig" || fail "3Ground.txt.bad does not hold the old bytes"
as_player cat "$work/s/3Ground.txt" >/dev/null 2>&1 || fail "no readable fresh 3Ground.txt"

case_name="unreadable file in a read-only folder"
fresh_saves
chmod 000 "$work/s/3Ground.txt"
chmod 555 "$work/s"
before=$(fingerprint "$work/s")
play 100 --save-dir "$work/s"
expect_status 3
expect_said "3Ground.txt.*without saving it"
[[ $(fingerprint "$work/s") == "$before" ]] || fail "the folder changed"

case_name="read-only folder"
fresh_saves
chmod 555 "$work/s"
before=$(fingerprint "$work/s")
play 700 --save-dir "$work/s"
expect_status 3
expect_lines 1
expect_said "progress is not being saved"
[[ $(fingerprint "$work/s") == "$before" ]] || fail "the folder changed"

case_name="folder that cannot be searched"
fresh_saves
chmod 644 "$work/s"
before=$(fingerprint "$work/s")
play 100 --save-dir "$work/s"
expect_status 3
expect_lines 1
expect_said "cannot be searched"
[[ $(fingerprint "$work/s") == "$before" ]] || fail "the folder changed"

case_name="folder that cannot be listed"
fresh_saves
chmod 311 "$work/s"
play 100 --save-dir "$work/s"
expect_status 0
expect_lines 1
expect_said "cannot be listed"

case_name="--save-dir naming a file"
echo "the player's notes" >"$work/notes.txt"
chmod 666 "$work/notes.txt"
play 100 --save-dir "$work/notes.txt"
expect_status 3
expect_lines 1
expect_said "is not a folder"
[[ $(cat "$work/notes.txt") == "the player's notes" ]] || fail "the file was changed"

case_name="FIFO, endless device and huge file at save names"
fresh_saves
rm "$work/s/CoreFile.txt" "$work/s/0Asset.txt" "$work/s/1Ground.txt"
mkfifo "$work/s/CoreFile.txt"
ln -s /dev/zero "$work/s/0Asset.txt"
truncate -s 3G "$work/s/1Ground.txt"
chown -h nobody:nogroup "$work/s"/* 2>/dev/null
play 10 --save-dir "$work/s"
expect_status 0
expect_lines 3
[[ -p "$work/s/CoreFile.txt.bad" && -L "$work/s/0Asset.txt.bad" && -f "$work/s/1Ground.txt.bad" ]] ||
  fail "the special files were not kept aside"
[[ -f "$work/s/CoreFile.txt" && ! -L "$work/s/0Asset.txt" && $(stat -c %s "$work/s/1Ground.txt") -lt 1000 ]] ||
  fail "no fresh files in their place"

case_name="second copy"
fresh_saves
# flock -o: the lock stays with flock itself, so that killing it frees the folder.
flock -n -o "$work/s/.tarrowmark.lock" sleep 30 &
holder=$!
sleep 0.3
before=$(fingerprint "$work/s")
play 10 --save-dir "$work/s"
expect_status 1
expect_lines 1
expect_said "already running with the save folder"
[[ $(fingerprint "$work/s") == "$before" ]] || fail "the folder changed"
kill "$holder"
wait "$holder" 2>/dev/null
# And against a real first copy.
"${player[@]}" "$game" --headless --frames 100000000 --seed 1 --save-dir "$work/s" 2>/dev/null &
first=$!
sleep 0.5
for _ in $(seq 50); do
  play 1 --save-dir "$work/s"
  [[ $status -ne 0 ]] && break
  sleep 0.1
done
expect_status 1
expect_said "already running"
kill -0 "$first" 2>/dev/null || fail "the first copy did not keep running"
kill "$first"
wait "$first" 2>/dev/null

# A damaged or unusable Settings.txt is kept aside with one line that names it, the game plays on with the
# default settings, and since no progress is at risk the run exits 0.
for kind in "bad switch" junk FIFO "huge file" "link to /dev/zero" folder; do
  case_name="Settings.txt that is a $kind"
  fresh_saves
  settings="$work/s/Settings.txt"
  case $kind in
    "bad switch") printf 'effects 7\n' >"$settings" ;;
    junk) head -c 300 /dev/urandom >"$settings" ;;
    FIFO) mkfifo "$settings" ;;
    "huge file") truncate -s 2G "$settings" ;;
    "link to /dev/zero") ln -s /dev/zero "$settings" ;;
    folder) mkdir "$settings" ;;
  esac
  [[ $(id -u) -eq 0 ]] && chown -h nobody:nogroup "$settings"
  cp -a "$settings" "$work/settings.orig" 2>/dev/null
  play 10 --save-dir "$work/s"
  expect_status 0
  expect_lines 1
  expect_said "'Settings.txt' in .*: kept as 'Settings.txt.bad', the settings back to their defaults"
  [[ -e "$settings.bad" || -L "$settings.bad" ]] || fail "no Settings.txt.bad"
  [[ ! -e "$settings" && ! -L "$settings" ]] || fail "Settings.txt is still there"
  [[ -f "$work/settings.orig" && ! -L "$work/settings.orig" ]] &&
    { cmp -s "$settings.bad" "$work/settings.orig" || fail "Settings.txt.bad does not hold the old bytes"; }
  rm -rf "$work/settings.orig"
done

# Whatever sits at the lock's name, a first copy takes a real lock (setting aside anything that is no
# regular file, in one line) and a second copy started then is refused, without touching the first one's
# files: the first copy goes on saving without a failure.
for kind in "regular file" FIFO folder "link to a file" "dangling link" "link to /dev/null"; do
  case_name="lock that is a $kind, with a second copy"
  fresh_saves
  lock="$work/s/.tarrowmark.lock"
  rm -rf "$lock" "$work/elsewhere"
  echo "the player's file" >"$work/elsewhere"
  case $kind in
    "regular file") : >"$lock" ;;
    FIFO) mkfifo "$lock" ;;
    folder) mkdir "$lock" ;;
    "link to a file") ln -s "$work/elsewhere" "$lock" ;;
    "dangling link") ln -s "$work/nowhere" "$lock" ;;
    "link to /dev/null") ln -s /dev/null "$lock" ;;
  esac
  [[ $(id -u) -eq 0 ]] && chown -h nobody:nogroup "$lock"
  "${player[@]}" "$game" --headless --frames 100000000 --seed 1 --save-dir "$work/s" 2>"$work/first" &
  first=$!
  for _ in $(seq 100); do
    # Read the kernel's lock table rather than probing with flock: a probe holds the lock for a moment, and
    # a first copy starting just then would be the one refused.
    [[ -f "$lock" && ! -L "$lock" ]] && grep -q ":$(stat -c %i "$lock") " /proc/locks && break
    sleep 0.05
  done
  play 1 --save-dir "$work/s"
  expect_status 1
  expect_said "already running"
  sleep 0.3
  kill -0 "$first" 2>/dev/null || fail "the first copy did not keep running"
  kill "$first"
  wait "$first"
  status=$?
  mv "$work/first" "$work/err"
  expect_status 0
  if [[ $kind == "regular file" ]]; then
    expect_lines 0
  else
    expect_lines 1
    expect_said "was a.*kept as '.tarrowmark.lock.bad', a new lock taken"
    [[ -e "$lock.bad" || -L "$lock.bad" ]] || fail "the $kind was not kept aside"
  fi
  [[ $(cat "$work/elsewhere") == "the player's file" && ! -e "$work/nowhere" ]] || fail "a file elsewhere changed"
done

if [[ $failures -ne 0 ]]; then
  exit 1
fi
echo "save folder: every case behaves"
