#!/usr/bin/env bash
# numshrink as a user meets it, on an X display of its own: real mouse and key
# events (xdotool) and the real clipboard (xclip).
#   end_to_end.sh NUMSHRINK_BINARY [CONTACT_NUMBER]
# CONTACT_NUMBER is the build's NUMSHRINK_CONTACT_NUMBER, which ends the main
# window's caption (none by default).
# Checks that a double-click on the empty result box copies the empty text, that
# "缩水" with no conditions copies 000 001 ... 999 from it, that 1 typed into "定胆码"
# leaves the 271 numbers holding a 1, and that each tool button opens its window once
# however often it is clicked. Then schemes: conditions typed and saved with Ctrl+S
# through the file dialog (driven by its keys), the panel emptied with "清空" and the
# scheme opened again with Ctrl+O give the same result; so does "numshrink FILE", and a
# refused FILE is told in a message over the main window.
# Exits 0 when all holds, 1 on the first thing that does not, and 77 (a skip) when
# no X server can be started here.
set -euo pipefail

binary=$1
main_caption="需要计划平台的加QQ：${2:-}"
skip=77

fail() {
  echo "end_to_end: FAIL: $*" >&2
  exit 1
}

if ! command -v Xvfb >/dev/null; then
  echo "end_to_end: SKIP: Xvfb is not installed, so no X server can start (./dev installs it)" >&2
  exit "$skip"
fi
for tool in xdotool xclip; do
  command -v "$tool" >/dev/null || fail "$tool is missing (./dev installs it)"
done
[ -x "$binary" ] || fail "no program at $binary"

# Places on the main window's form, in pixels of the form (forms/main_window_form.h).
# The form sits below the menu bar; with no window manager the window has no frame, so a
# place is at these window coordinates moved down by form_top.
SHRINK_THREE="264 480"  # 按钮3 "缩水": 分组框1 8,0 + 分组框4 216,232 + 8,236, 64 x 24
RESULT_THREE="328 356"  # 编辑框46: 分组框1 8,0 + 分组框4 216,232 + 8,16, 192 x 216
CLEAR_THREE="392 480"   # 按钮4 "清空": 分组框1 8,0 + 分组框4 216,232 + 136,236, 64 x 24
BOLD_DIGIT="92 28"      # 编辑框1 "定胆码": 分组框1 8,0 + 56,16, 72 x 24
BOLD_GROUP="368 28"     # 编辑框35 "胆组①": 分组框1 8,0 + 304,16, 112 x 24
KEEP_BASE="68 308"      # 编辑框42 "保留直选大底": 分组框1 8,0 + 8,248, 104 x 120
TOOL_BUTTONS=("712 46" "712 126" "712 206")  # 按钮5-按钮7 at 696,6 / 86 / 166, 32 x 80
# The outer size of the window each tool button opens (app/windows/*_form*.h).
TOOL_SIZES=("662x454" "646x382" "471x485")

scratch=$(mktemp -d)
xvfb=
pid=
form_top=0
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the pipe once it listens.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
if ! read -r -t 10 display <"$scratch/display"; then
  echo "end_to_end: SKIP: Xvfb could not start here:" >&2
  sed 's/^/  /' "$scratch/xvfb.log" >&2
  exit "$skip"
fi
export DISPLAY=:$display
# The program draws on this display, whatever platform the other tests ask for.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# Its settings (the recent schemes) and its file dialogs' home stay in the scratch folder,
# and the dialogs are Qt's own, whatever desktop the test runs on.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config
mkdir -p "$HOME"
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION

# Xvfb on these machines now and then drops a new client's connection during its
# handshake; a client that could not connect did nothing, so trying again is safe.
retry() {
  local attempt
  for attempt in 1 2 3 4 5; do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "five times failed: $*"
}

running() { kill -0 "$pid" 2>/dev/null; }

# The program's visible top-level windows, one id a line (none when the look failed).
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
count_windows() { visible_windows | grep -c . || true; }

# Starts the program with the arguments given and sets main to its main window.
start_program() {
  local attempt
  for attempt in 1 2 3; do
    "$binary" "$@" >"$scratch/numshrink.log" 2>&1 &
    pid=$!
    for _ in $(seq 200); do
      running || break
      main=$(visible_windows | head -n 1)
      if [ -n "$main" ]; then
        # The form is 548 pixels high; the menu bar takes the rest of the window.
        eval "$(retry xdotool getwindowgeometry --shell "$main")"
        form_top=$((HEIGHT - 548))
        return 0
      fi
      sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  cat "$scratch/numshrink.log" >&2
  fail "the main window never appeared"
}

stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# The program's visible window called $1, once it is up.
wait_for_window_named() {
  local id
  for _ in $(seq 200); do
    running || fail "numshrink ended while a window called $1 was awaited"
    for id in $(visible_windows); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# The window coordinates of the form's place $1 ("X Y").
on_form() { local x y; read -r x y <<<"$1"; echo "$x $((y + form_top))"; }
click() { retry xdotool mousemove --window "$main" $(on_form "$1") click 1; }
double_click() {
  retry xdotool mousemove --window "$main" $(on_form "$1") click --repeat 2 --delay 80 1
}

# Double-clicks the box at $1 and writes what it put on the clipboard into $2.
copy_result() {
  local out=$2
  printf 'before the copy' | retry xclip -selection clipboard -i
  double_click "$1"
  for _ in $(seq 100); do
    running || fail "numshrink ended on a double-click"
    if xclip -selection clipboard -o >"$out" 2>/dev/null && [ "$(cat "$out")" != "before the copy" ]; then
      return 0
    fi
    sleep 0.05
  done
  fail "double-clicking the result box at $1 put nothing on the clipboard"
}

# What a run shows must be on the clipboard byte for byte: compared as files, so a
# trailing space or line break counts.
expect_copy() {
  local name=$1 got=$2 want=$3
  cmp -s "$got" "$want" && return 0
  echo "wanted $(wc -w <"$want") numbers: $(head -c 80 "$want")..." >&2
  echo "copied $(wc -w <"$got") numbers: $(head -c 80 "$got")..." >&2
  fail "$name: the clipboard does not hold the result"
}

start_program

# The empty result box copies the empty text. Tried until it works, this also waits
# for the window to take input at all; a program that never copies fails here.
printf 'before the copy' | retry xclip -selection clipboard -i
copied_empty=
for _ in $(seq 20); do
  running || fail "numshrink ended on a double-click"
  double_click "$RESULT_THREE"
  sleep 0.25
  if xclip -selection clipboard -o >"$scratch/empty.txt" 2>/dev/null && [ ! -s "$scratch/empty.txt" ]; then
    copied_empty=1
    break
  fi
done
[ -n "$copied_empty" ] || fail "double-clicking the empty result box never copied the empty text"
echo "empty result: the empty text copied"

# "缩水" with every condition empty, then the result copied by a double-click.
click "$SHRINK_THREE"
copy_result "$RESULT_THREE" "$scratch/all.txt"
seq -f '%03g' 0 999 | paste -sd ' ' | tr -d '\n' >"$scratch/all.want"
expect_copy "no conditions" "$scratch/all.txt" "$scratch/all.want"
echo "no conditions: 1000 numbers copied, 000 to 999"

# 1 typed into "定胆码" keeps the numbers holding the digit 1.
click "$BOLD_DIGIT"
retry xdotool type --delay 30 1
click "$SHRINK_THREE"
copy_result "$RESULT_THREE" "$scratch/one.txt"
seq -f '%03g' 0 999 | grep 1 | paste -sd ' ' | tr -d '\n' >"$scratch/one.want"
[ "$(wc -w <"$scratch/one.want")" -eq 271 ] || fail "the expected list is not 271 numbers"
expect_copy "定胆码 1" "$scratch/one.txt" "$scratch/one.want"
echo "定胆码 1: 271 numbers copied"

# Each tool button, clicked twice, opens one window of its own size.
for i in 0 1 2; do
  before=$(visible_windows)
  click "${TOOL_BUTTONS[$i]}"
  opened=
  for _ in $(seq 200); do
    running || fail "numshrink ended when tool button $((i + 5)) was clicked"
    opened=$(visible_windows | grep -vxF "$before" | head -n 1 || true)
    [ -n "$opened" ] && break
    sleep 0.05
  done
  [ -n "$opened" ] || fail "按钮$((i + 5)) opened no window"
  eval "$(retry xdotool getwindowgeometry --shell "$opened")"
  [ "${WIDTH}x${HEIGHT}" = "${TOOL_SIZES[$i]}" ] \
    || fail "按钮$((i + 5)) opened a window of ${WIDTH}x${HEIGHT}, not ${TOOL_SIZES[$i]}"
  click "${TOOL_BUTTONS[$i]}"
  # A second window, if one came, would be mapped by now.
  sleep 0.5
  running || fail "numshrink ended when tool button $((i + 5)) was clicked again"
  windows=$(count_windows)
  [ "$windows" -eq $((i + 2)) ] \
    || fail "after 按钮$((i + 5)) twice: $windows windows, not $((i + 2))"
  echo "按钮$((i + 5)) twice: one window of ${TOOL_SIZES[$i]}"
done

# "缩水" of the last-three panel, its result copied into $1. A window that has just
# closed a dialog may drop the first click: the result box then still shows the empty
# text 清空 left, so the click is tried again (a wrong result is never empty here).
shrink_and_copy() {
  for _ in 1 2 3 4 5; do
    click "$SHRINK_THREE"
    copy_result "$RESULT_THREE" "$1"
    [ -s "$1" ] && return 0
    sleep 0.3
  done
}

# Schemes, in a program of their own: typed conditions whose result is short and known.
stop_program
start_program
click "$BOLD_DIGIT"
retry xdotool type --delay 30 1
click "$BOLD_GROUP"
retry xdotool type --delay 30 '123456=12'
click "$KEEP_BASE"
retry xdotool type --delay 30 '001 012 123 231 312 456 789 910'
shrink_and_copy "$scratch/typed.txt"
printf '001 012 910' >"$scratch/scheme.want"
expect_copy "typed conditions" "$scratch/typed.txt" "$scratch/scheme.want"

# Ctrl+S or Ctrl+O ($1), then the path $2 typed into the file dialog (called $3) it opens.
through_file_dialog() {
  local keys=$1 path=$2 title=$3 dialog
  retry xdotool key "$keys"
  dialog=$(wait_for_window_named "$title") || fail "$keys opened no dialog called $title"
  # Typed before the dialog has the keyboard, the path would land in the main window.
  for _ in $(seq 100); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] && break
    xdotool windowfocus "$dialog" 2>/dev/null || true
    sleep 0.05
  done
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ] || fail "the dialog $title never took the keyboard"
  sleep 0.2
  retry xdotool key ctrl+a
  retry xdotool type --delay 20 "$path"
  retry xdotool key Return
  for _ in $(seq 100); do
    visible_windows | grep -qx "$dialog" || return 0
    sleep 0.05
  done
  fail "the dialog $title stayed open after $path and Return"
}

scheme=$scratch/flow.numshrink.json
through_file_dialog ctrl+s "$scheme" "保存方案"
# The save follows the dialog's closing; renamed into place, the file appears whole.
for _ in $(seq 100); do
  [ -s "$scheme" ] && break
  sleep 0.05
done
[ -s "$scheme" ] || fail "Ctrl+S wrote no scheme to $scheme"
grep -q '"胆组①": "123456=12"' "$scheme" || { cat "$scheme" >&2; fail "the saved scheme lacks 胆组①"; }
echo "Ctrl+S: the scheme saved through the dialog"

click "$CLEAR_THREE"
through_file_dialog ctrl+o "$scheme" "打开方案"
shrink_and_copy "$scratch/opened.txt"
expect_copy "the scheme opened after 清空" "$scratch/opened.txt" "$scratch/scheme.want"
echo "清空, Ctrl+O, 缩水: the same 3 numbers"
grep -qF "$scheme" "$XDG_CONFIG_HOME/numshrink/numshrink.conf" \
  || fail "the scheme is not in the recent list of $XDG_CONFIG_HOME/numshrink/numshrink.conf"

stop_program
start_program "$scheme"
shrink_and_copy "$scratch/started.txt"
expect_copy "numshrink FILE" "$scratch/started.txt" "$scratch/scheme.want"
echo "numshrink FILE: the same 3 numbers"

stop_program
printf '{"format": "numshrink-scheme", "version": 1, "last_three": {"定胆吗": "1"}}' \
  >"$scratch/typo.numshrink.json"
start_program "$scratch/typo.numshrink.json"
wait_for_window_named "信息：" >/dev/null || fail "numshrink FILE with a refused file showed no message"
wait_for_window_named "$main_caption" >/dev/null \
  || fail "the main window is not up beside the message"
echo "numshrink FILE refused: a message over the main window"
