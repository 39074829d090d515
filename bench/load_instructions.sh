#!/usr/bin/env bash
# Instructions the headless game spends loading scenes and starting up, counted by callgrind, for one
# or more builds side by side (the same runs, seed and data for each):
#   scene loads  everything under SceneManager::ProcessPending from start-up into story level 19, and
#                into a survival run, until the level runs;
#   start-up     the whole run of `--headless --frames 1`, as bench_startup times it, and of a run
#                through the splash screen into the main menu.
#
#   bench/load_instructions.sh [BUILD_DIR_OR_GAME ...]     e.g. bench/load_instructions.sh build/release /tmp/old
#
# Each argument is a build folder (its app/cellblock) or a game binary; the first is the base the
# others are compared with. Needs valgrind (`make deps`). Prints one column of millions per build.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
command -v valgrind >/dev/null || { echo "load_instructions: needs valgrind" >&2; exit 2; }
[ $# -gt 0 ] || set -- build/release
games=()
names=()
for a in "$@"; do
  names+=("$a")
  [[ $a == /* ]] || a="$root/$a"
  [ -d "$a" ] && a="$a/app/cellblock"
  [ -x "$a" ] || { echo "load_instructions: no game at $a; build it first" >&2; exit 2; }
  games+=("$a")
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'tap UIRoot/PrivacyPanel/BtnAccept\nuntil probe level_state eu_running 20\nwait 0.5\n' >"$work/enter.txt"
printf 'tap UIRoot/PrivacyPanel/BtnAccept\nwait 3.5\n' >"$work/menu.txt"

seed() {  # seed FOLDER WON: a player who has won WON levels and seen the menus and lessons
  rm -rf "$1"
  mkdir -p "$1"
  printf '{"goldBar": {"i": 0}, "tutorialCompleteFlag": {"i": 1}, "mainGuide": {"i": 21}, ' >"$1/prefs.json"
  printf '"playerLevel": {"i": %d}, "dollar": {"i": %d}, "UNLOCK_LEVEL_ID": {"i": %d}, ' \
    $((1 + $2)) $((1000 + 1000 * $2)) "$2" >>"$1/prefs.json"
  printf '"needleUnlockGame": {"i": 1}, "RotateDataUnlockGame": {"i": 1}, "GUESSDataUnlockGame": {"i": 1}, ' \
    >>"$1/prefs.json"
  printf '"trimthreadUnlockGame": {"i": 1}, "shiftAttackTypeGuide": {"i": 1}}' >>"$1/prefs.json"
}

# count GAME WON TOGGLE ARGS...: millions of instructions (under TOGGLE, or all when it is empty)
count() {
  local game=$1 won=$2 toggle=$3
  shift 3
  seed "$work/data" "$won"
  local opts=(--tool=callgrind --callgrind-out-file="$work/cg")
  [ -n "$toggle" ] && opts+=(--toggle-collect="$toggle")
  if ! valgrind "${opts[@]}" "$game" --headless --seed 1 --data-dir "$work/data" "$@" >/dev/null 2>&1; then
    echo "failed"
    return
  fi
  awk '/^summary:/ { printf "%.1f", $2 / 1e6 }' "$work/cg"
}

rows=("scene loads, story 19|18|engine::SceneManager::ProcessPending*|--level 19 --script $work/enter.txt"
  "scene loads, survival|5|engine::SceneManager::ProcessPending*|--survival --script $work/enter.txt"
  "start-up to one frame|0||--frames 1"
  "start-up to the menu|0||--script $work/menu.txt")
printf '%-24s' "M instructions"
for n in "${names[@]}"; do printf ' %22s' "${n:$((${#n} > 22 ? ${#n} - 22 : 0))}"; done
printf '\n'
for row in "${rows[@]}"; do
  IFS='|' read -r label won toggle args <<<"$row"
  printf '%-24s' "$label"
  base=""
  for g in "${games[@]}"; do
    # shellcheck disable=SC2086
    m=$(count "$g" "$won" "$toggle" $args)
    if [ -z "$base" ]; then
      base=$m
      printf ' %22s' "$m"
    else
      printf ' %22s' "$m ($(awk -v m="$m" -v b="$base" 'BEGIN { printf "%+.1f%%", 100 * (m - b) / b }'))"
    fi
  done
  printf '\n'
done
