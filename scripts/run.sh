#!/usr/bin/env bash
# Builds zendrik and starts it with the given arguments.
#   scripts/run.sh                         the window (needs a display)
#   scripts/run.sh --catalog DIR [...]     headless run; see --help
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" >/dev/null
exec "$root/build/zendrik" "$@"
