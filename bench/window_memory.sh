#!/usr/bin/env bash
# Peak resident memory of the window game playing each level's play-through script under Xvfb, one
# level at a time (serialized on the shared Xvfb lock), and what it holds a few frames into each scene.
#
#   bench/window_memory.sh [BUILD_DIR] [LEVEL ...]     e.g. bench/window_memory.sh build/release story_30
#
# Each level starts from a data folder in which the levels before it are won, as the play-through
# test seeds it, and plays twice: without multisampling and with 4x (--multisample). Needs xvfb-run
# and /usr/bin/time. Prints "level  multisampling  peak MB  scenes: MB after each load".
# WINDOW_MEMORY_MODES picks the runs among "none", "4x" and "default" (no flag, for a build without
# them); default "none 4x". WINDOW_MEMORY_DISPLAY=:N draws on that running X server (1280x720
# or larger) instead of a fresh Xvfb taken in turn with the other window runs.
# WINDOW_MEMORY_LOGS=DIR keeps each run's output (with --trace) there as LEVEL-MODE.txt.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build/release}"
shift $(($# > 0 ? 1 : 0))
[[ $build == /* ]] || build="$root/$build"
bin="$build/app/cellblock"
[ -x "$bin" ] || { echo "window_memory: no game at $bin; build it first" >&2; exit 2; }
levels=("$@")
if [ ${#levels[@]} -eq 0 ]; then
  for f in "$root"/tests/app/levels/*.txt; do levels+=("$(basename "$f" .txt)"); done
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

seed() {  # seed FOLDER WON: a player who has won WON levels and seen the menus and mini-game lessons
  local won=$2 shift_guide=0
  [ "$won" -ge 2 ] && shift_guide=1
  mkdir -p "$1"
  printf '{"goldBar": {"i": 0}, "tutorialCompleteFlag": {"i": 1}, "mainGuide": {"i": 21}, ' >"$1/prefs.json"
  printf '"playerLevel": {"i": %d}, "dollar": {"i": %d}, "UNLOCK_LEVEL_ID": {"i": %d}, ' \
    $((1 + won)) $((1000 + 1000 * won)) "$won" >>"$1/prefs.json"
  printf '"needleUnlockGame": {"i": 1}, "RotateDataUnlockGame": {"i": 1}, "GUESSDataUnlockGame": {"i": 1}, ' \
    >>"$1/prefs.json"
  printf '"trimthreadUnlockGame": {"i": 1}, "shiftAttackTypeGuide": {"i": %d}}' "$shift_guide" >>"$1/prefs.json"
}

read -r -a modes <<<"${WINDOW_MEMORY_MODES:-none 4x}"
printf '%-10s %-13s %8s  %s\n' level multisampling "peak MB" "MB a few frames into each scene"
status=0
runs=()
for name in "${levels[@]}"; do
  for mode in "${modes[@]}"; do runs+=("$name $mode"); done
done
for run in "${runs[@]}"; do
  read -r name mode <<<"$run"
  case $mode in
    none) sampling=--no-multisample ;;
    4x) sampling=--multisample ;;
    default) sampling="" ;;
    *)
      echo "window_memory: no multisampling mode $mode (none, 4x or default)" >&2
      exit 2
      ;;
  esac
  script="$root/tests/app/levels/$name.txt"
  data="$work/$name"
  rm -rf "$data" "$work/peak"
  if [[ $name == story_* ]]; then
    n=$((10#${name#story_}))
    seed "$data" $((n - 1))
    flag="--level $n"
  else
    seed "$data" 5
    flag="--survival"
  fi
  if [ -n "${WINDOW_MEMORY_DISPLAY:-}" ]; then
    display=(env DISPLAY="$WINDOW_MEMORY_DISPLAY")
  else
    display=(flock /tmp/cellblock-xvfb.lock xvfb-run -a -s '-screen 0 1280x720x24')
  fi
  SDL_AUDIODRIVER=dummy "${display[@]}" \
    /usr/bin/time -f %M -o "$work/peak" "$bin" --seed 1 --trace --data-dir "$data" $flag $sampling \
    --script "$script" >"$work/out" 2>&1 &
  runner=$!
  # The high-water mark the kernel reports at exit can fall short of what the game's own status
  # showed while it ran, so that is sampled too and the higher figure counts.
  sampled=0
  while kill -0 "$runner" 2>/dev/null; do
    pid=$(pgrep -f "^$bin .*--data-dir $data " | head -1)
    if [ -n "$pid" ]; then
      kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
      [ -n "$kb" ] && [ "$kb" -gt "$sampled" ] && sampled=$kb
    fi
    sleep 0.5
  done
  wait "$runner"
  code=$?
  if [ -n "${WINDOW_MEMORY_LOGS:-}" ]; then
    mkdir -p "$WINDOW_MEMORY_LOGS"
    cp "$work/out" "$WINDOW_MEMORY_LOGS/$name-$mode.txt"
  fi
  peak=$(tail -1 "$work/peak" 2>/dev/null)
  [[ ${peak:-x} =~ ^[0-9]+$ ]] || peak=0
  [ "$sampled" -gt "$peak" ] && peak=$sampled
  scenes=$(sed -n 's/.*window: .* resident \([0-9.]*\) MB.*/\1/p' "$work/out" | tr '\n' ' ')
  mark=""
  if [ "$code" -ne 0 ]; then
    mark="  (exit $code)"
    status=1
  fi
  printf '%-10s %-13s %8.1f  %s%s\n' "$name" "$mode" "$(awk -v kb="$peak" 'BEGIN { print kb / 1024 }')" \
    "$scenes" "$mark"
done
exit $status
