#!/usr/bin/env bash
# Installs the Debian packages Velkor needs to build, run and test.
# Idempotent: returns at once when everything is present.
set -euo pipefail

PKGS=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qttools5-dev-tools libqt5svg5-dev
  libqcustomplot-dev libmodbus-dev
  python3 python3-pymodbus python3-serial-asyncio python3-pyftpdlib
  socat poppler-utils xvfb xauth libcap2-bin fonts-dejavu-core fonts-liberation
)

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
