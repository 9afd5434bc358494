#!/usr/bin/env bash
# The window as a keyboard user meets it, on a real X server (Xvfb): Ctrl+N
# opens the folder dialog, the folder's path is typed and Return starts the
# catalog; Ctrl+Q during the walk stops it and quits, and quitting writes
# the settings and the saved locations.
# Usage: keyboard_quit_during_run.sh ZENDRIK_BINARY. Exit 77: skipped.
set -euo pipefail
zendrik="$1"
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/deps.sh installs it)"
    exit 77
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# A walk long enough to quit during it (some seconds): 80,000 files in the
# folder itself (the depth is 0 on a first launch), whose names say nothing,
# so that each is read for its kind.
tree="$work/tree"
mkdir -p "$tree"
(cd "$tree" && seq 1 80000 | sed 's/^/f/' | xargs -n 2000 sh -c 'for f; do printf "%s\n" "$f" > "$f"; done' sh)

cat > "$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
zendrik="$1" tree="$2" log="$3"
"$zendrik" >"$log" 2>&1 &
pid=$!
window_named() { xdotool search --all --sync --onlyvisible --pid "$pid" --name "$1" | head -n 1; }
main=$(timeout 20 bash -c "$(declare -f window_named); pid=$pid; window_named '^Select a folder\$'")
xdotool windowfocus --sync "$main"
xdotool key ctrl+n
dialog=$(timeout 20 bash -c "$(declare -f window_named); pid=$pid; window_named 'Find Directory'")
xdotool windowfocus --sync "$dialog"
xdotool type --delay 10 "$tree"
# The first Return may only take the completion the dialog offers.
for try in 1 2 3; do
  xdotool windowfocus --sync "$dialog" key Return
  sleep 0.1
  xdotool search --all --onlyvisible --pid "$pid" --name 'Find Directory' >/dev/null || break
done
# Ctrl+Q while the walk runs (after it, the print dialog would be up).
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
if xdotool search --all --onlyvisible --pid "$pid" --name '^Print$' >/dev/null; then
  echo "the walk was over before Ctrl+Q: no quit during a run to check"
  kill "$pid"
  exit 1
fi
status=0
timeout 20 tail --pid "$pid" -f /dev/null || status=$?
if kill -0 "$pid" 2>/dev/null; then
  echo "zendrik did not quit"
  kill "$pid"
  exit 1
fi
wait "$pid" || { echo "zendrik exited with $?"; exit 1; }
exit $status
DRIVE
chmod +x "$work/drive.sh"

if ! xvfb-run -a -s "-screen 0 1280x800x24" "$work/drive.sh" "$zendrik" "$tree" "$work/zendrik.log"; then
  echo "--- zendrik's output"; cat "$work/zendrik.log"
  exit 1
fi

# Quit wrote the settings and the saved locations: the chosen folder is
# where the next folder dialog starts.
support="$XDG_DATA_HOME/zendrik"
selection="$(cat "$support/lastFolderSelection.info")"
if [ "$selection" != "$tree" ]; then
  echo "lastFolderSelection.info holds '$selection', not '$tree'"
  exit 1
fi
if [ ! -s "$XDG_CONFIG_HOME/zendrik/zendrik.conf" ]; then
  echo "no settings written"
  exit 1
fi
echo "ok: a folder chosen with the keyboard, Ctrl+Q during the walk quit"
