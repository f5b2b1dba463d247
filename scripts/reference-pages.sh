#!/bin/sh
# Compares the pages Quillmark gives the reference scripts with the reference program's own pages:
# each script is turned into text pages with the default settings, then measured by page count
# and by the share of page breaks reproduced (first two lines, and first 40 characters of text).
# The reference data lives outside the repository; without it the check is skipped.
#
#   scripts/reference-pages.sh [QUILLMARK]     (default: build/quillmark)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
quillmark=${1:-$root/build/quillmark}
# The reference data beside the repository (QM_SHARED names another place).
shared=${QM_SHARED:-}
if [ -z "$shared" ]; then
    for candidate in "$root/../shared" "$root/../../shared"; do
        [ -d "$candidate/fd-reference" ] && shared=$candidate && break
    done
    shared=${shared:-$root/../shared}
fi
reference=$shared/fd-reference
tools=$shared/tools
if [ ! -d "$reference" ] || [ ! -f "$tools/fd_parity.py" ] || [ ! -f "$tools/fd_compare.py" ]; then
    echo "reference pages not found under $shared: skipped"
    exit 0
fi
if [ ! -x "$quillmark" ]; then
    echo "no program at $quillmark (build it with: cmake --preset dev && cmake --build --preset dev)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: > "$work/settings.toml"  # the defaults, whatever the writer's own settings say
for dir in "$reference"/*/; do
    name=$(basename "$dir")
    [ -f "$dir/source.fountain" ] && [ -f "$dir/pdf-pages.json" ] || continue
    echo "== $name"
    "$quillmark" --settings "$work/settings.toml" --convert "$dir/source.fountain" "$work/$name.txt" --no-title-page 2>/dev/null
    python3 "$tools/fd_parity.py" "$work/$name.txt" "$dir/pdf-pages.json"
    python3 "$tools/fd_compare.py" "$work/$name.txt" "$dir/pdf-pages.json"
done
