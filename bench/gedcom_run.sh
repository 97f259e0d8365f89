#!/bin/sh
# Times wirlo-gedcom on the maximal database and takes its peak resident
# memory (/usr/bin/time -v) and the longest line of its output.
#
#   bench/gedcom_run.sh GEDCOM_BINARY DATABASE_DIR RESULTS_DIR [RUNS]
set -e
binary=$1
database=$2
results=$3
runs=${4:-5}
if [ ! -x "$binary" ] || [ ! -f "$database/INDIV2.DAT" ] || [ -z "$results" ]; then
  echo "usage: $0 GEDCOM_BINARY DATABASE_DIR RESULTS_DIR [RUNS]" >&2
  exit 2
fi
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (tools/install-deps)" >&2; exit 1; }
done
mkdir -p "$results"
work=$(mktemp -d "${TMPDIR:-/tmp}/wirlo-gedcom-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
out="$work/max.ged"
export SOURCE_DATE_EPOCH=0

hyperfine --runs "$runs" --warmup 1 --export-json "$results/gedcom.json" \
  -n gedcom "$binary $database -o $out"
/usr/bin/time -v -o "$results/gedcom-time.txt" "$binary" "$database" -o "$out"
# Bytes of the longest line, its line feed included, and the file's size.
LC_ALL=C awk '{ if (length($0) + 1 > longest) longest = length($0) + 1 }
  END { print longest }' "$out" > "$results/gedcom-lines.txt"
wc -c < "$out" >> "$results/gedcom-lines.txt"
