#!/usr/bin/env bash
# Makes the README's screenshots under Xvfb, in English and in German:
# docs/screenshots/{main_idle,main_running,about,settings,help}_{en,de}.png,
# and the HTML page in headless Chromium: docs/screenshots/html_en.png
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

# The HTML page of the program's own sources, searched by its address.
# Debian's default sans-serif is a Type 1 font (Nimbus Sans), which Chromium
# cannot draw: a font configuration of its own gives it the TrueType fonts.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype</dir>
  <cachedir>$work/fontcache</cachedir>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>Nimbus Sans</family><prefer><family>DejaVu Sans</family></prefer></alias>
</fontconfig>
EOF
LANGUAGE=en "$root/build/zendrik" --catalog "$root/src" --depth 2 --html "$work/page.html"
FONTCONFIG_FILE="$work/fonts.conf" chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
  --disable-background-networking --no-first-run --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" --virtual-time-budget=5000 --window-size=1100,640 \
  --screenshot="$out/html_en.png" "file://$work/page.html#find=export&open=all" 2>/dev/null
ls "$out"/*.png
