#!/bin/bash
# Proves that a change meant to keep behaviour keeps it exactly: runs the
# corpus of calculations of all six programs on the current tree and on a
# base revision and compares what they show (boxes, logs, curves, displays,
# widget trees) byte for byte.
#
#   tools/corpus/compare_corpus.sh BASE_REV     compare the current tree with BASE_REV
#   tools/corpus/compare_corpus.sh --dump DIR   only dump the current tree into DIR
#
# Run it anywhere in the project's tree. The current tree is built in build-corpus/, the
# base in a temporary git worktree with a build folder of its own; both get
# the dumper from the current tree's tools/corpus. The dumps stay in
# build-corpus/dumps/{base,current} for a closer look.
# Exit status: 0 equal, 1 different, 2 the comparison could not be made.
set -euo pipefail

programs="approxbench odebench heatbench wavebench laplacebench heat2dbench"
jobs=${CORPUS_JOBS:-6}
root=$(git rev-parse --show-toplevel 2>/dev/null || pwd)

usage() {
    echo "usage: $0 BASE_REV | --dump DIR" >&2
    exit 2
}
die() {
    echo "compare_corpus: $*" >&2
    exit 2
}

[ $# -eq 1 ] || [ $# -eq 2 ] || usage
[ -f "$root/tools/corpus/corpus_dump.cpp" ] || die "run it in the project's tree"

mode=compare
if [ "$1" = "--dump" ]; then
    [ $# -eq 2 ] || usage
    mode=dump
    dump_dir=$(realpath -m "$2")
    # The dump replaces the folder's contents: never a folder of anything else.
    if [ -e "$dump_dir" ] && [ -n "$(ls -A "$dump_dir" 2>/dev/null)" ] &&
        [ ! -f "$dump_dir/approxbench/tree.txt" ]; then
        die "$dump_dir is neither empty nor an earlier dump"
    fi
else
    [ $# -eq 1 ] || usage
    base_rev=$(git rev-parse --verify --quiet "$1^{commit}") || die "no revision $1"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tarvolen-corpus-XXXXXX")
base_tree=""
cleanup() {
    if [ -n "$base_tree" ]; then
        git worktree remove --force "$base_tree" >/dev/null 2>&1 || true
        git worktree prune >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# build SOURCE BUILD: configures and builds the corpus dumpers only.
build() {
    local source=$1 build=$2 log="$scratch/build-$(basename "$2").log"
    if ! cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVOLEN_TESTS=ON \
        -DTARVOLEN_BENCHMARKS=OFF -DTARVOLEN_SANITIZE=OFF -DTARVOLEN_FUZZ=OFF >"$log" 2>&1; then
        tail -n 30 "$log" >&2
        die "cannot configure $source"
    fi
    local targets=() known
    known=$(cmake --build "$build" --target help 2>/dev/null || true)
    for p in $programs; do
        if grep -q "corpus_$p\$" <<<"$known"; then
            targets+=("corpus_$p")
        else
            echo "compare_corpus: $source has no corpus_$p" >&2
        fi
    done
    [ ${#targets[@]} -gt 0 ] || die "no corpus dumper in $source"
    if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" >>"$log" 2>&1; then
        grep -E "error|Error" "$log" | head -n 30 >&2
        die "cannot build the corpus dumpers in $source"
    fi
}

# dump BUILD DIR: runs every dumper there is into DIR.
dump() {
    local build=$1 out=$2
    rm -rf "$out"
    mkdir -p "$out"
    for p in $programs; do
        local dumper="$build/tools/corpus/corpus_$p"
        [ -x "$dumper" ] || continue
        local status=0
        "$dumper" "$out" >"$scratch/dump-$p.log" 2>&1 || status=$?
        # The offscreen platform's remarks are no news.
        grep -v -e "propagateSizeHints" -e "^corpus $p: [0-9]* cases\$" "$scratch/dump-$p.log" >&2 || true
        if [ $status -gt 1 ]; then
            die "corpus_$p ended with status $status"
        fi
    done
}

count() {
    local dir=$1
    cases=$(find "$dir" -mindepth 2 -maxdepth 2 -type d | wc -l)
    files=$(find "$dir" -type f | wc -l)
}

start=$(date +%s)
build "$root" "$root/build-corpus"

if [ "$mode" = dump ]; then
    dump "$root/build-corpus" "$dump_dir"
    count "$dump_dir"
    echo "corpus dumped: $cases cases, $files files in $dump_dir ($(($(date +%s) - start)) s)"
    exit 0
fi

base_tree="$scratch/base"
git worktree add --detach --quiet "$base_tree" "$base_rev" || die "cannot check out $base_rev"
# The base gets the current dumper, whether it has one of its own or not.
rm -rf "$base_tree/tools/corpus"
cp -r "$root/tools/corpus" "$base_tree/tools/corpus"
if [ -f "$base_tree/tools/CMakeLists.txt" ]; then
    grep -q "add_subdirectory(corpus)" "$base_tree/tools/CMakeLists.txt" ||
        echo "add_subdirectory(corpus)" >>"$base_tree/tools/CMakeLists.txt"
else
    echo "add_subdirectory(tools/corpus)" >>"$base_tree/CMakeLists.txt"
fi
build "$base_tree" "$base_tree/build-corpus"

dumps="$root/build-corpus/dumps"
dump "$base_tree/build-corpus" "$dumps/base"
dump "$root/build-corpus" "$dumps/current"
count "$dumps/current"
elapsed=$(($(date +%s) - start))

if diff -r "$dumps/base" "$dumps/current" >"$scratch/diff.txt"; then
    echo "corpus equal: $cases cases, $files files (base ${base_rev:0:10}, $elapsed s)"
    exit 0
fi
limit=${CORPUS_DIFF_LINES:-200}
lines=$(wc -l <"$scratch/diff.txt")
head -n "$limit" "$scratch/diff.txt"
[ "$lines" -le "$limit" ] || echo "... ($lines lines of differences in all)"
# Which files differ, and how: an addition beside the existing controls adds
# lines to the trees and states and changes none.
added=() changed=()
while IFS= read -r line; do
    case $line in
    "Only in $dumps/current"*) added+=("${line#Only in $dumps/current/}") ;;
    "Only in $dumps/base"*) changed+=("${line#Only in $dumps/base/} (gone)") ;;
    Files*)
        file=${line#Files $dumps/base/}
        file=${file%% and *}
        removed=$({ diff "$dumps/base/$file" "$dumps/current/$file" || true; } | grep -c '^<' || true)
        if [ "$removed" -gt 0 ]; then
            changed+=("$file")
        else
            added+=("$file (lines added)")
        fi
        ;;
    esac
done < <(diff -rq "$dumps/base" "$dumps/current" || true)
list() {
    local title=$1
    shift
    [ $# -gt 0 ] || return 0
    echo "$title ($#):"
    printf '  %s\n' "${@:1:40}"
    [ $# -le 40 ] || echo "  ..."
}
list "changed or removed" "${changed[@]}"
list "only added to" "${added[@]}"
echo "corpus different from ${base_rev:0:10}: ${#changed[@]} files changed, ${#added[@]} only added to, of $files; dumps in $dumps"
exit 1
