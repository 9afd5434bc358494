#!/usr/bin/env bash
# Runs two zendrik binaries on the same fixture tree and compares what they
# write: the listing, the messages and the CSV file byte for byte, the
# SQLite database by its contents (sqlite3 .dump), the PDF by its text and
# page count, and, where libfaketime is installed (Debian's faketime), by
# its pages as 72 dpi pictures: the clock then stands still for both
# builds, so the date on every page is the same. For
# changes that must not change any output (refactoring, speed work):
#   git worktree add /tmp/before HEAD && cmake -S /tmp/before -B /tmp/before/build && cmake --build /tmp/before/build --target zendrik
#   scripts/compare_outputs.sh /tmp/before/build/zendrik build/zendrik
set -euo pipefail
old="$(realpath "$1")"
new="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/tree"

# The tree: names that need quoting, names that are not UTF-8, ties in
# every sort column, packages, links, a FIFO, empty and deep folders.
mkdir -p "$tree/Docs/Old Letters/2019" "$tree/empty" "$tree/deep/a/b/c/d/e/f/g/h/i" \
         "$tree/Tool.app/Contents" "$tree/Slides.key/Data" "$tree/photos"
printf 'hello\n' > "$tree/readme.txt"
printf 'HELLO\n' > "$tree/README.md"
printf '%s' "$(head -c 1500 /dev/zero | tr '\0' x)" > "$tree/a,comma.txt"
printf 'q' > "$tree/quote\"d.csv"
printf 'n' > "$tree/$(printf 'line\nbreak.txt')"
printf 'x' > "$tree/$(printf 'bad\xffname.txt')"
printf 'x' > "$tree/Ünïcödé 名前.txt"
printf 'int main(){}\n' > "$tree/Docs/main.c"
printf '%%PDF-1.4\n' > "$tree/Docs/noext"
head -c 2500000 /dev/zero > "$tree/Docs/Old Letters/big.bin"
printf 'x' > "$tree/Docs/Old Letters/2019/jan.txt"
printf 'x' > "$tree/deep/a/b/c/d/e/f/g/h/i/bottom.txt"
cat > "$tree/Tool.app/Contents/Info.plist" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>CFBundleShortVersionString</key><string>2.5.1</string></dict></plist>
EOF
head -c 4000 /dev/zero > "$tree/Slides.key/Data/blob"
printf 'x' > "$tree/photos/IMG_0001.JPG"
printf 'x' > "$tree/photos/img_0001.jpg"
printf 'x' > "$tree/.hidden-file"
printf 'readme.txt\n' > "$tree/photos/.hidden"
ln -s readme.txt "$tree/link-to-readme"
ln -s /nonexistent "$tree/dangling"
mkfifo "$tree/pipe"
# Fixed modification times with ties; creation times come from the disk.
find "$tree" -mindepth 1 -print0 | xargs -0 touch -h -d '2021-06-01 10:00:00'
touch -d '2020-01-01 00:00:00' "$tree/readme.txt" "$tree/Docs/main.c"
touch -d '2023-03-05 14:07:09' "$tree/README.md" "$tree/Tool.app"

faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
clock=()
parts=(listing err c.csv dump pdf.txt pages)
if [ -e "$faketime_lib" ]; then
  clock=(env LD_PRELOAD="$faketime_lib" FAKETIME="2024-06-01 12:00:00" DONT_FAKE_MONOTONIC=1)
  parts+=(pixels)
fi

status=0
compare() { # what, old file, new file
  if cmp -s "$2" "$3"; then
    echo "same      $1"
  else
    echo "DIFFERENT $1"
    diff <(od -c "$2" | head -40) <(od -c "$3" | head -40) | head -20 || true
    status=1
  fi
}

for lang in C.UTF-8 de_DE.UTF-8 ru_RU.UTF-8; do
  for sort in name kind size modified created; do
    for order in asc desc; do
      for which in old new; do
        bin="${!which}"
        out="$work/$which"
        rm -rf "$out"; mkdir -p "$out"
        LANG=$lang LANGUAGE= HOME="$work" "${clock[@]}" "$bin" --catalog "$tree" --depth 8 --sort $sort --order $order \
          --list --csv "$out/c.csv" --sqlite "$out/c.sqlite" --pdf "$out/c.pdf" > "$out/listing" 2> "$out/err" || true
        sqlite3 "$out/c.sqlite" .dump > "$out/dump" 2>&1 || true
        pdftotext -layout "$out/c.pdf" "$out/pdf.txt" 2>/dev/null || true
        # The first line of every page carries the date and time of the run.
        [ -f "$out/pdf.txt" ] && awk 'BEGIN { first = 1 }
          { if (index($0, "\f")) first = 1
            if (first && $0 ~ /[^ \f]/) { gsub(/[0-9][0-9:.\/ -]*[0-9]/, "#"); first = 0 }
            print }' "$out/pdf.txt" > "$out/pdf.tmp" && mv "$out/pdf.tmp" "$out/pdf.txt"
        pdfinfo "$out/c.pdf" 2>/dev/null | grep '^Pages' > "$out/pages" || true
        if [ ${#clock[@]} -gt 0 ]; then
          pdftoppm -r 72 -gray "$out/c.pdf" "$out/page" 2>/dev/null || true
          cat "$out"/page*.pgm > "$out/pixels" 2>/dev/null || true
          if [ ! -s "$out/pixels" ]; then
            echo "NO PICTURE $lang $sort $order $which"
            status=1
          fi
        fi
      done
      for part in "${parts[@]}"; do
        compare "$lang $sort $order $part" "$work/old/$part" "$work/new/$part"
      done
    done
  done
done
exit $status
