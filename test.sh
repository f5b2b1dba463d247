#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev libtermkey-dev
          libtomlplusplus-dev libhpdf-dev libhunspell-dev hunspell-en-us tmux poppler-utils)
missing=()
for p in "${packages[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
