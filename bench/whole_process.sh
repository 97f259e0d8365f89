#!/bin/sh
# Times the real program on the maximal database: the RIN export and the
# MRIN export with the log on, keys from a pipe, the screen going (1) into a
# pipe, (2) to a pseudo-terminal (script -qfc) and (3) to /dev/null. Medians
# of several hyperfine runs, and the peak resident memory of each export.
#
#   bench/whole_process.sh WIRLO_BINARY DATABASE_DIR RESULTS_DIR [RUNS]
set -e
binary=$1
database=$2
results=$3
runs=${4:-5}
if [ ! -x "$binary" ] || [ ! -f "$database/INDIV2.DAT" ] || [ -z "$results" ]; then
  echo "usage: $0 WIRLO_BINARY DATABASE_DIR RESULTS_DIR [RUNS]" >&2
  exit 2
fi
for tool in hyperfine script /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (tools/install-deps)" >&2; exit 1; }
done
mkdir -p "$results"
results=$(cd "$results" && pwd)
database=$(cd "$database" && pwd)

# A copy of the program with its own settings file beside it: no welcome
# screen, no instructions question, a comma between the fields.
work=$(mktemp -d "${TMPDIR:-/tmp}/wirlo-whole-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/db"
cp "$binary" "$work/bin/wirlo"
printf 'nnynnnyy,' > "$work/bin/wirlo.PRM"
for f in INDIV2.DAT MARR2.DAT NAME2.DAT NOTES2.DAT; do ln -s "$database/$f" "$work/db/$f"; done
wirlo="$work/bin/wirlo"

# LOG on into EXPORT.LOG, its popup, EXPORT, the kind, the Done! popup, X
# out of the menu, X at the main prompt, and a key for the goodbye.
for kind in rin mrin; do
  printf 'log\rEXPORT.LOG\r\rexport\r%s\r\rx\rx\r\r' "$kind" > "$work/keys-$kind"
done

cd "$work/db"
# One run of each first, to check that the keys lead where they should.
for kind in rin mrin; do
  rm -f EXPORT.LOG
  cat "$work/keys-$kind" | "$wirlo" > /dev/null
  lines=$(wc -l < EXPORT.LOG)
  echo "$kind export: $lines log lines" | tee "$results/whole-$kind-lines.txt"
  [ "$lines" -gt 65535 ] || { echo "$0: the $kind export did not complete" >&2; exit 1; }
done

for kind in rin mrin; do
  keys="$work/keys-$kind"
  hyperfine --runs "$runs" --warmup 1 --prepare 'rm -f EXPORT.LOG' \
    --export-json "$results/whole-$kind.json" \
    -n "$kind-pipe" "cat $keys | $wirlo | cat > /dev/null" \
    -n "$kind-pty" "script -qfc 'cat $keys | $wirlo' /dev/null > /dev/null" \
    -n "$kind-discarded" "cat $keys | $wirlo > /dev/null"
  rm -f EXPORT.LOG
  /usr/bin/time -v -o "$results/whole-$kind-pty-time.txt" \
    script -qfc "cat $keys | $wirlo" /dev/null > /dev/null
  rm -f EXPORT.LOG
  # The program itself, not the script around it.
  cat "$keys" | /usr/bin/time -v -o "$results/whole-$kind-discarded-time.txt" "$wirlo" > /dev/null
done
rm -f EXPORT.LOG
