#!/usr/bin/env bash
# Times lemmo with the shipped English rules against `wc -w` and a tr/sort
# word-list pipeline on the same generated text of about 200 MB, and measures
# lemmo's peak memory on 200 MB and on 20 MB. Builds what it needs; the
# texts, the index and the results go to bench/out/lemmo.
#
#   bench/lemmo/run.sh            median of 3 runs each
#   RUNS=5 bench/lemmo/run.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/bench/out/lemmo"
runs="${RUNS:-3}"
seed=1
mkdir -p "$out"
cd "$root"

if [ ! -x /usr/bin/time ]; then
    echo "run.sh: /usr/bin/time fehlt (Paket time)" >&2
    exit 1
fi

echo "== build"
cmake --preset default > /dev/null
cmake --build --preset default --target lemmo > /dev/null
cmake -S bench/lemmo -B "$out/gen-build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$out/gen-build" > /dev/null
lemmo="$root/build/default/lemmo/lemmo"
gen="$out/gen-build/lemmo_textgen"

# A text is made again only when the generator is newer than it.
text_of() {
    local mb=$1 file="$out/text-${1}mb-seed$seed.txt"
    if [ ! -f "$file" ] || [ "$gen" -nt "$file" ]; then
        echo "== generate $mb MB (seed $seed)" >&2
        "$gen" "$mb" "$seed" > "$file"
    fi
    echo "$file"
}
big="$(text_of 200)"
small="$(text_of 20)"
cat "$big" "$small" > /dev/null  # into the page cache before any timing

# time_of <file for elapsed seconds and peak KB> <command...>
time_of() {
    local result=$1
    shift
    /usr/bin/time -f "%e %M" -o "$result" "$@" > /dev/null
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: > "$out/lemmo.times"
: > "$out/wc.times"
: > "$out/pipeline.times"
: > "$out/lemmo20.times"
echo "== $runs rounds on $(basename "$big") ($(stat -c %s "$big") bytes), locale ${LC_ALL:-${LC_CTYPE:-${LANG:-C}}}"
for round in $(seq "$runs"); do
    # lemmo finds its rules below the working directory.
    (cd "$root/lemmo" && time_of "$out/t" "$lemmo" "$big" "$out/bench.ndx") && cat "$out/t" >> "$out/lemmo.times"
    time_of "$out/t" wc -w "$big" && cat "$out/t" >> "$out/wc.times"
    time_of "$out/t" bash -c "tr -cs 'A-Za-z' '\n' < '$big' | tr 'A-Z' 'a-z' | sort -u" &&
        cat "$out/t" >> "$out/pipeline.times"
    (cd "$root/lemmo" && time_of "$out/t" "$lemmo" "$small" "$out/bench20.ndx") && cat "$out/t" >> "$out/lemmo20.times"
    echo "   round $round: lemmo $(cut -d' ' -f1 < "$out/lemmo.times" | tail -1) s," \
        "wc -w $(cut -d' ' -f1 < "$out/wc.times" | tail -1) s," \
        "pipeline $(cut -d' ' -f1 < "$out/pipeline.times" | tail -1) s"
done

lemmo_s=$(cut -d' ' -f1 < "$out/lemmo.times" | median)
wc_s=$(cut -d' ' -f1 < "$out/wc.times" | median)
pipe_s=$(cut -d' ' -f1 < "$out/pipeline.times" | median)
lemmo_kb=$(cut -d' ' -f2 < "$out/lemmo.times" | median)
lemmo20_kb=$(cut -d' ' -f2 < "$out/lemmo20.times" | median)

{
    echo "lemmo benchmark, $(date -u +%Y-%m-%dT%H:%MZ), $(nproc) CPUs, median of $runs"
    echo "text: $(basename "$big"), $(stat -c %s "$big") bytes, $(wc -l < "$out/bench.ndx") index lines"
    printf '%-28s %8s s\n' "lemmo (shipped rules)" "$lemmo_s" "wc -w" "$wc_s" "tr | tr | sort -u" "$pipe_s"
    awk -v l="$lemmo_s" -v w="$wc_s" -v p="$pipe_s" \
        'BEGIN { printf "%-28s %8.2f\n%-28s %8.2f\n", "lemmo / wc -w", l / w, "lemmo / pipeline", l / p }'
    printf '%-28s %8s KB\n' "lemmo peak memory, 200 MB" "$lemmo_kb" "lemmo peak memory, 20 MB" "$lemmo20_kb"
} | tee "$out/results.txt"
