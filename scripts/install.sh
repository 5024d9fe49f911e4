#!/usr/bin/env bash
# Builds otpusk, makes its Debian package (build/otpusk_VERSION_ARCH.deb) and installs it with apt:
# the program, its menu entry (Office), its icon and the built-in calendars.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" -DCMAKE_INSTALL_PREFIX=/usr
(cd "$top/build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$top"/build/otpusk_*.deb | head -n 1)
echo "$deb"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get install -y "$deb"
