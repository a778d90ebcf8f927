#!/usr/bin/env bash
# Plays the real program in a real window, on a display of its own. Screenshots are left in screenshots/ beside it.
# Usage: window.sh <the brumvale program>
set -euo pipefail

program=$(realpath "$1")
if [ "${2:-}" != --on-own-display ]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$program" --on-own-display
fi

shots=$(dirname "$program")/screenshots
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$shots"
cd "$scratch"  # The game must find its assets from anywhere.
export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "window: $1; the game wrote:" >&2
    cat log >&2
    exit 1
}

# await <what> <command>...: tries the command until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
        [ "$SECONDS" -lt "$deadline" ] || fail "gave up waiting for $1"
        sleep 0.1
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Brumvale$'); }

screenshot() { xwd -silent -id "$window" | convert xwd:- "$shots/$1.png"; }

# shows_picture <name> <size>: the window has that size, and more than flat colour in its far corner.
shows_picture() {
    screenshot "$1" &&
        [ "$(identify -format %wx%h "$shots/$1.png")" = "$2" ] &&
        [ "$(convert "$shots/$1.png" -gravity SouthEast -crop 40%x40%+0+0 -format %k info:)" -gt 50 ]
}

start() {
    "$program" >log 2>&1 &
    game=$!
    await "the window" find_window
    await "the first picture" shows_picture start 540x960
    xdotool windowfocus "$window"
}

quit() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not end cleanly"
    game=
    if grep -q '\[critical\]' log; then fail "the game logged an exception"; fi
}

# refuses <text> <variable>=<value>...: the game ends by itself, with a failure and one line that holds the text.
refuses() {
    local status=0
    timeout 60 env "${@:2}" "$program" >log 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "expected exit status 1 for '$1', got $status"
    [ "$(wc -l <log)" -eq 1 ] && grep -q "$1" log || fail "expected one line about '$1'"
}

refuses "no display" DISPLAY=
refuses "OpenGL ES 3" MESA_GLES_VERSION_OVERRIDE=2.0

mkdir -p bad/brumvale
echo 'development_build = "maybe"' >bad/brumvale/platform.toml
refuses "platform.toml.*development_build" XDG_DATA_HOME="$scratch/bad"

# saved <query> <value>: the save file answers the query with the value.
saved() { [ "$(sqlite3 -readonly "$XDG_DATA_HOME/brumvale/GameDatabase.db" "$1" 2>/dev/null)" = "$2" ]; }

# A press that the loading screen took never becomes a drag, so each try begins anew.
drag_onto_gate() {
    xdotool mouseup 1 mousemove --window "$window" 270 760 mousedown 1 sleep 0.1 mousemove_relative 55 -55 sleep 0.5
    saved 'SELECT PriceRemainingKey FROM LandInfo WHERE "Index" = 0' 0
}

# The first cash lies up and to the right of where the player starts on the forecourt, and the gate further up.
start
status=0
timeout 60 "$program" >second-log 2>&1 || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <second-log)" -eq 1 ] && grep -q "another game is already running" second-log ||
    fail "a second game on the same folder did not leave at once with one line (status $status)"
kill -0 "$game" 2>/dev/null || fail "the first game ended when a second one was started"
xdotool keydown d keydown w
await "the keys to walk the player into the first cash" saved 'SELECT MoneyKey FROM UserInfo' 210
xdotool keyup d keyup w
screenshot first-cash
quit

start
await "a drag to walk the player onto the gate's pad" drag_onto_gate
xdotool mouseup 1
await "the gate's stars" saved 'SELECT MoneyKey, StarsKey FROM UserInfo' '190|2'
screenshot gate
xdotool windowmove "$window" 0 0 windowsize "$window" 1100 620
await "a picture in landscape" shows_picture landscape 1100x620
# The developers' count of materials goes to the cache, apart from the player's files.
await "the materials report" test -s "$XDG_CACHE_HOME/brumvale/MaterialsUsageInScene.txt"
quit
[ ! -e "$XDG_DATA_HOME/brumvale/MaterialsUsageInScene.txt" ] || fail "the materials report is among the player's files"
[ -d "$XDG_DATA_HOME/brumvale" ] || fail "no data folder was made"

echo "window: passed"
