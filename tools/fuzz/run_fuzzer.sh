#!/usr/bin/env bash
# Runs one fuzz target for a while on its seed corpus; fails on any crash,
# hang (10 s for one input), leak, out-of-bounds access or memory beyond the
# limits. New inputs go to WORKDIR/corpus, never into the repository; an input
# that fails is kept in WORKDIR/artifacts/.
#   run_fuzzer.sh BINARY NAME FUZZ_DIR SECONDS WORKDIR
set -euo pipefail
bin=$1 name=$2 dir=$3 seconds=$4 work=$5

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512
         -print_final_stats=1 -artifact_prefix="$work/artifacts/")
[ -f "$dir/$name.dict" ] && options+=(-dict="$dir/$name.dict")
exec "$bin" "${options[@]}" "$work/corpus" "$dir/corpus/$name"
