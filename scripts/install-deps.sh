#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing
# when all of them are there.
set -euo pipefail

packages=(gsoap libgsoap-dev libssl-dev zlib1g-dev libboost-dev qt6-base-dev python3 openssl
          pkg-config cmake g++ libgtest-dev clang libclang-rt-dev
          libcurl4-openssl-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
