#!/usr/bin/env bash
# Installs the Debian packages (Debian 12) that the editor needs, or, with "tests", those the tests
# need too, when some are not installed yet; uses sudo when not run as root.
set -euo pipefail

# To build and run the editor: the compiler and build tools, the terminal decoder, the settings
# reader, PDF output with its embedded fonts, the FDX reader, the spelling checker with its
# dictionary, and the printer client.
editor=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
        libtermkey-dev libtomlplusplus-dev libhpdf-dev fonts-urw-base35 libpugixml-dev
        libhunspell-dev hunspell-en-us cups-client)
# The tests also drive the editor in tmux and read printed pages back with poppler.
tests=("${editor[@]}" tmux poppler-utils)

case "${1:-editor}" in
    editor) wanted=("${editor[@]}") ;;
    tests) wanted=("${tests[@]}") ;;
    *) echo "usage: $0 [editor|tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
