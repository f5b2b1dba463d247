#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh tests
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
