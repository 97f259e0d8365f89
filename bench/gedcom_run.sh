#!/bin/sh
# Times wirlo-gedcom on the maximal database against its physical floor
# (bench/gedcom_floor: the four PAF files read once and the same number of
# bytes written), in rounds (bench/rounds.py): by default, with --no-media,
# and by default on a folder of the four files without the pictures. Takes
# its peak resident memory (/usr/bin/time -v) and the longest line of its
# output.
#
#   bench/gedcom_run.sh GEDCOM_BINARY FLOOR_BINARY DATABASE_DIR RESULTS_DIR [ROUNDS]
set -e
binary=$1
floor=$2
database=$3
results=$4
rounds=${5:-11}
if [ ! -x "$binary" ] || [ ! -x "$floor" ] || [ ! -f "$database/INDIV2.DAT" ] ||
  [ -z "$results" ]; then
  echo "usage: $0 GEDCOM_BINARY FLOOR_BINARY DATABASE_DIR RESULTS_DIR [ROUNDS]" >&2
  exit 2
fi
command -v /usr/bin/time >/dev/null || { echo "$0: /usr/bin/time is missing (tools/install-deps)" >&2; exit 1; }
mkdir -p "$results"
results=$(cd "$results" && pwd)
database=$(cd "$database" && pwd)
bench=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/wirlo-gedcom-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=0

# The same database without its pictures: the files themselves, not links,
# which the file layer would check at every open.
mkdir "$work/bare"
for f in INDIV2.DAT MARR2.DAT NAME2.DAT NOTES2.DAT; do
  ln "$database/$f" "$work/bare/$f" 2>/dev/null || cp "$database/$f" "$work/bare/$f"
done

out="$work/max.ged"
"$binary" "$database" -o "$out"
bytes=$(wc -c < "$out")
# Bytes of the longest line, its line feed included, and the file's size.
LC_ALL=C awk '{ if (length($0) + 1 > longest) longest = length($0) + 1 }
  END { print longest }' "$out" > "$results/gedcom-lines.txt"
echo "$bytes" >> "$results/gedcom-lines.txt"

python3 "$bench/rounds.py" "$rounds" \
  default "$binary $database -o $work/default.ged" \
  no_media "$binary --no-media $database -o $work/no-media.ged" \
  no_pictures "$binary $work/bare -o $work/no-pictures.ged" \
  floor "$floor $database $work/floor.ged $bytes" > "$results/gedcom-rounds.txt"
/usr/bin/time -v -o "$results/gedcom-time.txt" "$binary" "$database" -o "$out"
