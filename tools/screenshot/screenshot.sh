#!/usr/bin/env bash
# Renders the main window, or one of its dialogs, to a PNG under a private
# Xvfb display, so that every machine draws the same picture with the same fonts.
#   tools/screenshot/screenshot.sh OUT.png [--widened] [--sample] [--menu Help1 --menu About1]
#                                  [--keypad 4 | --keypad continuous] [--composer]
# Build first: cmake --build build --target pelnaro_screenshot
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="${PELNARO_BUILD_DIR:-$root/build}/tools/screenshot/pelnaro_screenshot"
if [[ ! -x $tool ]]; then
  echo "missing $tool: build the pelnaro_screenshot target first" >&2
  exit 1
fi
unset WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1600x1024x24" env QT_QPA_PLATFORM=xcb "$tool" "$@"
