#!/usr/bin/env bash
# Makes the README's screenshots under Xvfb, in English and in German:
# docs/screenshots/{main_idle,main_running,about,settings,help}_{en,de}.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
for p in xvfb xauth; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || \
    { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$p" >&2; }
done
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target make_screenshots >&2
out="$root/docs/screenshots"
for lang in en de; do
  env -u QT_QPA_PLATFORM LANG=C.UTF-8 LANGUAGE="$lang" \
    xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/make_screenshots" "$out" "$lang" /usr
done
ls "$out"/*.png
