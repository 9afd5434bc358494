#!/usr/bin/env bash
# Installs what zendrik needs to build, run and test on Debian 12.
# Shared by run.sh and test.sh; quiet and quick when everything is present.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-private-dev zlib1g-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n qt6-webengine-dev
  qt6-qpa-plugins libgl-dev libqt6svg6
  libsqlite3-dev sqlite3 libgtest-dev
  shared-mime-info fonts-urw-base35 fonts-dejavu-core fonts-wqy-microhei poppler-utils chromium
  xvfb xauth xdotool desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
