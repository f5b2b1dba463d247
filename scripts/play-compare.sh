#!/bin/sh
# Builds two revisions of Quillmark and plays the same key scripts through both with --play,
# comparing byte for byte what each shows (--screen), the script it ends with (--elements), the
# files it saves and its exit code and messages. The scripts opened are the exchange tests' script
# of every element and generated scripts of several lengths (made by scripts/play-inputs.cpp with
# the first revision), each as .scr, and the first two also as .fountain and .fdx; the key scripts
# page through a script, edit it, and type a new scene, each ending in a save.
# Every difference is printed; the exit code is 1 when there is one, 2 when a build fails.
#
#   scripts/play-compare.sh A B          (two revisions: commits, branches, tags)
#
# Each revision is built once (Release, the editor only) into $QM_COMPARE_CACHE (default
# ~/.cache/quillmark-play-compare), by commit, and reused by later comparisons.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 REVISION-A REVISION-B" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${QM_COMPARE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmark-play-compare}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$cache"

# build REVISION: the commit's tree in $cache/COMMIT/src, built in $cache/COMMIT/build; prints
# the commit.
build() {
    commit=$(git -C "$root" rev-parse --verify --quiet "$1^{commit}") || {
        echo "play-compare: $1 is not a revision" >&2; exit 2; }
    dir=$cache/$commit
    # One build of a commit at a time: a second comparison waits for it and reuses it.
    exec 9> "$cache/$commit.lock"
    flock 9
    if [ ! -x "$dir/build/quillmark" ]; then
        rm -rf "$dir" && mkdir -p "$dir/src"
        git -C "$root" archive "$commit" | tar -x -C "$dir/src"
        echo "building $1 ($commit)" >&2
        { cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_BENCH=OFF &&
          cmake --build "$dir/build" --target quillmark; } > "$dir/build.log" 2>&1 || {
            echo "play-compare: $1 does not build; see $dir/build.log" >&2; exit 2; }
    fi
    exec 9>&-
    echo "$commit"
}
a=$(build "$1")
b=$(build "$2")
qa=$cache/$a/build/quillmark
qb=$cache/$b/build/quillmark

# The scripts to open, made with revision A's own code: play-inputs.cpp compiled as the editor's
# main is, and linked as the editor is.
inputs=$work/inputs
mkdir -p "$inputs"
(
    cd "$cache/$a/build"
    main_o=CMakeFiles/quillmark.dir/src/shell/main.cpp.o
    compile=$(python3 -c 'import json, sys
for c in json.load(open("compile_commands.json")):
    if c["file"].endswith("src/shell/main.cpp"):
        print(c["command"])' | sed "s| -o [^ ]*| -o $work/play-inputs.o|; s| -c [^ ]*| -c $root/scripts/play-inputs.cpp|")
    link=$(ninja -t commands quillmark | tail -n 1 | sed "s|$main_o|$work/play-inputs.o|; s| -o quillmark | -o $work/play-inputs |")
    src=$cache/$a/src
    sh -c "$compile -I$src/tests -I$src/bench" && sh -c "$link"
) > "$work/inputs.log" 2>&1 || { cat "$work/inputs.log" >&2; echo "play-compare: play-inputs does not build against $1" >&2; exit 2; }
"$work/play-inputs" "$inputs"
for name in every-element generated-9; do
    for ext in fountain fdx; do
        "$qa" --convert "$inputs/$name.scr" "$inputs/$name.$ext" 2>/dev/null
    done
done

# The key scripts. Each ends with a save through the File menu, and every run also saves with --save.
keys=$work/keys
mkdir -p "$keys"
printf '%s' '<Pause:3><PgDn><PgDn><PgDn><Down><Down><PgUp><C-PgDn><Pause:2><C-g><Enter><Pause:1><C-f>s<Pause:2>' > "$keys/page.keys"
printf '%s' '<Pause:3><C-PgDn>A line typed at the end.<Enter><C-s>EXT. ROAD - DAY<Enter>Dust.<Pause:2>' \
    '<C-PgUp><Down><Down><End> More words here.<C-Left><C-Left><BS><BS>' \
    '<S-Down><S-Down><S-Right><C-b><Right><Down><S-Down><Del><A-z><A-y><A-z>' \
    '<S-Enter><C-r><Pause:3><PgDn><PgDn>x<F7><C-v><Pause:3><C-f>s<Pause:2>' > "$keys/edit.keys"
printf '%s' '<Pace:60>FADE IN:<Enter>INT. KITCHEN - NIGHT<Enter>Rain on the window. Anna stands at the sink.<Enter>' \
    '<Tab>ANNA<Enter>You said you would call.<Enter><Tab>BEN<Enter>(quietly)<Enter>I did. Twice.<Enter>' \
    '<Enter>She turns off the tap.<Pause:2><Enter><Tab>ANNA<Enter>Then where were you?<Enter>' \
    '<C-t>CUT TO:<Enter>EXT. STREET - CONTINUOUS<Enter>Ben runs.<S-Enter>More running.<Pause:3>' \
    '<Up><Up><Up><End><BS><BS><BS>s.<Home><S-End><C-u><Right><A-=><Pause:2><C-f>s<Pause:1>kitchen.scr<Enter><Pause:2>' \
    > "$keys/type-scene.keys"

# play BINARY SIDE CASE KEYS [FILE]: one run in its own directory, FILE copied in and opened by
# its name, so that a save through the menu stays in that directory.
play() {
    run=$work/$2/$3
    mkdir -p "$run/tmp"
    [ $# -lt 5 ] || cp "$5" "$run/"
    (cd "$run" && TMPDIR=$run/tmp "$1" --play "$4" --screen --elements --save saved.scr ${5:+"$(basename "$5")"} \
        > "$work/$2.$3.out" 2> "$work/$2.$3.err"; echo "exit code $?" >> "$work/$2.$3.err")
    head -n 25 "$work/$2.$3.out" > "$work/$2.$3.screen"
    tail -n +27 "$work/$2.$3.out" > "$work/$2.$3.elements"
    sed "s|$run|RUN|g" "$work/$2.$3.err" > "$work/$2.$3.messages"
    rmdir "$run/tmp" 2>/dev/null || true
}

differences=0
# differ CASE WHAT FILE-A FILE-B: prints the difference, if any.
differ() {
    if ! cmp -s "$3" "$4"; then
        differences=$((differences + 1))
        echo "DIFFERENT $1: $2"
        diff -u --label "$1 ($a) $2" --label "$1 ($b) $2" "$3" "$4" | head -n 40 || true
    fi
}

compare() {
    for what in screen elements messages; do
        differ "$1" "$what" "$work/A.$1.$what" "$work/B.$1.$what"
    done
    files=$( (cd "$work/A/$1" && find . -type f; cd "$work/B/$1" && find . -type f) | sort -u)
    for f in $files; do
        if [ ! -f "$work/A/$1/$f" ] || [ ! -f "$work/B/$1/$f" ]; then
            differences=$((differences + 1))
            echo "DIFFERENT $1: file $f written by only one of them"
        else
            differ "$1" "file $f" "$work/A/$1/$f" "$work/B/$1/$f"
        fi
    done
}

cases=0
for input in "$inputs"/*.scr "$inputs"/*.fountain "$inputs"/*.fdx; do
    for k in page edit; do
        case=$(basename "$input")-$k
        play "$qa" A "$case" "$keys/$k.keys" "$input"
        play "$qb" B "$case" "$keys/$k.keys" "$input"
        compare "$case"
        cases=$((cases + 1))
    done
done
play "$qa" A type-scene "$keys/type-scene.keys"
play "$qb" B type-scene "$keys/type-scene.keys"
compare type-scene
cases=$((cases + 1))

if [ "$differences" -eq 0 ]; then
    echo "identical: $cases runs of $1 ($a) and $2 ($b)"
else
    echo "$differences differences in $cases runs of $1 ($a) and $2 ($b)"
    exit 1
fi
