#!/usr/bin/env bash
# Installs what the build needs (Debian 12), builds the editor and opens it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh editor
cmake --preset dev >/dev/null
cmake --build --preset dev --target quillmark
exec ./build/quillmark "$@"
