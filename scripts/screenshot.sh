#!/usr/bin/env bash
# Writes a PNG of each numshrink window, filled with a small example, into OUT_DIR.
#   screenshot.sh NUMSHRINK_BINARY OUT_DIR
# Runs on an X display without a window manager (./dev screenshot starts Xvfb for it).
# The program is started afresh for each window, so no window hides another; buttons and
# boxes are reached by their places on the form, in client-area pixels (the main window's
# form sits below its menu bar, form_top pixels down).
set -euo pipefail

binary=$1
out_dir=$2
mkdir -p "$out_dir"

# One row per picture: file name, then the steps. "open X Y" clicks a main-window button
# that opens a tool window and moves on to that window; "keyopen KEYS" presses keys in the
# main window that open a window and moves on to it; "in X Y" clicks a point of the window
# being pictured; "type TEXT" types into what has the focus; "keys KEYS" presses keys there;
# "scroll X Y N" turns the wheel N steps down over a point of the window being pictured.
shots=(
  "main|in 368 28; type 123456=123; in 264 480"
  "last_three_intersect|open 712 46; in 116 108; type 456 789 123; in 332 108; type 789 012 456; in 480 396"
  "last_two_intersect|open 712 126; in 112 92; type 05 12 34 77; in 320 92; type 34 05 99; in 464 328"
  "three_two_tool|open 712 206; in 232 76; type 123 456 789 023 12345; in 232 204; type 23 89; in 72 432"
  # 定胆码 1, 通杀码 9, 胆组① and ②, a short base; Ctrl+T; 定胆码 and 胆组① ticked, 允许错
  # 0 至 1 (the table's 容错 column is two to the right of a clicked name), and 查号 012.
  "statistics|in 92 28; type 1; in 228 28; type 9; in 368 28; type 123456=12; in 368 52; type 0246=1; in 68 308; type 001 012 123 231 312 456 789 910 111 222; keyopen ctrl+t; in 40 39; keys Right Right space Down Down space Tab Tab Up Tab Tab Tab; type 012"
  # Ctrl+M in the last-three panel; 和值 10 and 组六 on: 48 numbers, each chip with its count.
  "more_conditions|in 92 28; keyopen ctrl+m; in 575 55; in 200 119"
  # The shipped draws and a scheme of history conditions (below) given on the command line;
  # 定胆码 1 typed; Ctrl+H: the last 100 draws tested, their chart, table and 遗漏.
  "history|in 92 28; type 1; keyopen ctrl+h"
  # Ctrl+M with the same: the 历史条件 group at the foot, headed by 上期, its chips counted.
  "more_conditions_history|in 92 28; keyopen ctrl+m; scroll 400 400 30"
)

# What the program is given at the start, for the shots that need draws.
work=$(mktemp -d)
scheme=$work/history.numshrink.json
cat >"$scheme" <<'JSON'
{"format": "numshrink-scheme", "version": 1,
 "last_three": {"重号": "0 1", "邻号": "0 1", "十位遗漏": "0-9"}}
JSON
draws=$(cd "$(dirname "$0")/.." && pwd)/examples/fc3d_2011078-2016288.txt
declare -A start_args=(
  [history]="$scheme $draws"
  [more_conditions_history]="$scheme $draws"
)

# Xvfb on these machines now and then drops a new client's connection during its
# handshake; a client that could not connect did nothing, so trying again is safe.
retry() {
  local attempt
  for attempt in 1 2 3 4 5; do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "screenshot: failed five times: $*" >&2
  return 1
}

pid=
form_top=0
stop_program() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  pid=
}
trap 'stop_program; rm -rf "$work"' EXIT

# The visible top-level windows of the program, one id a line. Finding none (or losing the
# connection) prints nothing, and the callers look again.
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }

# Waits up to ten seconds for a visible window that is not one of those in $1.
wait_for_new_window() {
  local known=$1 id
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || return 1
    for id in $(visible_windows); do
      grep -qx "$id" <<<"$known" || { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# Starts the program and sets main to its main window; a start that lost its display is
# retried.
start_program() {
  local attempt
  for attempt in 1 2 3; do
    # Settings of its own each time: no shot reads the draws another one loaded.
    rm -rf "$work/config"
    # shellcheck disable=SC2086 # the arguments are paths without spaces, split on purpose
    XDG_CONFIG_HOME=$work/config "$binary" ${start_args[$name]:-} >/dev/null 2>&1 &
    pid=$!
    if main=$(wait_for_new_window ""); then
      # The form is 548 pixels high; the menu bar takes the rest of the window.
      eval "$(retry xdotool getwindowgeometry --shell "$main")"
      form_top=$((HEIGHT - 548))
      return 0
    fi
    stop_program
  done
  echo "screenshot: the main window never appeared" >&2
  return 1
}

for shot in "${shots[@]}"; do
  name=${shot%%|*}
  IFS=';' read -ra steps <<<"${shot#*|}"

  start_program
  window=$main
  sleep 0.3

  for step in "${steps[@]}"; do
    read -r verb args <<<"$step"
    case $verb in
      open)
        read -r x y <<<"$args"
        retry xdotool mousemove --window "$main" "$x" $((y + form_top)) click 1
        window=$(wait_for_new_window "$main") \
          || { echo "screenshot: the button at $x,$y opened no window for $name" >&2; exit 1; }
        sleep 0.3
        ;;
      keyopen)
        retry xdotool key $args
        window=$(wait_for_new_window "$main") \
          || { echo "screenshot: $args opened no window for $name" >&2; exit 1; }
        sleep 0.3
        ;;
      keys) retry xdotool key $args ;;
      in)
        read -r x y <<<"$args"
        [ "$window" = "$main" ] && y=$((y + form_top))
        retry xdotool mousemove --window "$window" "$x" "$y" click 1
        ;;
      type) retry xdotool type --delay 20 "$args" ;;
      scroll)
        read -r x y clicks <<<"$args"
        retry xdotool mousemove --window "$window" "$x" "$y"
        retry xdotool click --repeat "$clicks" --delay 10 5
        ;;
      *) echo "screenshot: unknown step '$step'" >&2; exit 1 ;;
    esac
    sleep 0.2
  done

  # Let the last click's result and the caret settle before the picture is taken.
  retry xdotool mousemove 0 0
  sleep 0.5
  retry import -window "$window" "png:$out_dir/$name.png"
  echo "$out_dir/$name.png"
  stop_program
done
