#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds the editor and opens it.
set -euo pipefail
cd "$(dirname "$0")"
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev libtermkey-dev
          libtomlplusplus-dev libhpdf-dev libhunspell-dev hunspell-en-us)
missing=()
for p in "${packages[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
cmake --preset dev >/dev/null
cmake --build --preset dev --target quillmark
exec ./build/quillmark "$@"
