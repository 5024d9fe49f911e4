#!/usr/bin/env bash
# Installs what building, running and testing otpusk needs on Debian (bookworm or later).
# Safe to run again: it asks apt only for packages that are missing. locales and libc-l10n let a
# test make a Russian locale of its own, so that the C library's Russian messages are tried too.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-l10n-tools
  libzip-dev libexpat1-dev libdeflate-dev
  python3 python3-xlrd python3-openpyxl libfreexl-dev
  fonts-dejavu-core
  xvfb xdotool x11-utils poppler-utils imagemagick time python3-xlwt
  clang libclang-rt-14-dev clang-format
  locales libc-l10n
  # store: the schedule store's drivers and the PostgreSQL its tests start for themselves
  libqt6sql6-sqlite libqt6sql6-psql postgresql
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
