#!/usr/bin/env bash
# Installs what is missing, builds Pelnaro and starts it.
#
# With a desktop session (DISPLAY or WAYLAND_DISPLAY set) the window opens there.
# Without any display, Pelnaro runs on Qt's VNC platform, reachable from this
# machine only, at 127.0.0.1 port PELNARO_VNC_PORT (default 5900).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! scripts/install-deps.sh; then
  if [[ $(id -u) -ne 0 ]] && command -v sudo >/dev/null; then
    sudo scripts/install-deps.sh
  else
    exit 1
  fi
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target pelnaro pelnaro_vnc_loopback

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec build/pelnaro
fi

port=${PELNARO_VNC_PORT:-5900}
cat <<MESSAGE
No display found: Pelnaro is starting on a VNC screen at 127.0.0.1:$port.
It listens on the loopback address only and asks for no password.

  On this machine:   vncviewer 127.0.0.1::$port
  From another one:  ssh -L $port:127.0.0.1:$port $(id -un)@$(hostname)
                     then point the viewer at localhost::$port

Quit with ファイル > Pelnaroの終了, or Ctrl+C here.
MESSAGE
# The screen is wide enough for the widened window. Qt's VNC server would
# listen on every interface: the preloaded library narrows it to the loopback
# address.
LD_PRELOAD="$PWD/build/pelnaro_vnc_loopback.so${LD_PRELOAD:+:$LD_PRELOAD}" \
  QT_QPA_PLATFORM="vnc:size=1800x700:port=$port" exec build/pelnaro
