#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent and non-interactive:
# apt-get update runs only when a package is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld
  clang
  libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev
  libsqlite3-dev
  libzint-dev libzip-dev zlib1g-dev libcurl4-openssl-dev libstorm-dev libssl-dev
  poppler-utils
  libzxing-dev
  fonts-dejavu-core libfontconfig-dev
  qt6-svg-dev fonts-liberation2
  python3-pyftpdlib
  qt6-translations-l10n
  qt6-l10n-tools qt6-tools-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
