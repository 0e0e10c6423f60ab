#!/usr/bin/env bash
# Speaks the 24 card names in the ten languages with espeak-ng into a pack
# folder: OUTDIR/RCDATA/<stem>Voice<language>.wav ("Ch09VoiceEng"), which
# quarlo-pack builds into the voice library.
#   speak_cards.sh card_names.tsv OUTDIR
set -euo pipefail
table=$1
out=$2
command -v espeak-ng >/dev/null || { echo "speak_cards.sh: espeak-ng is not installed" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out/RCDATA"

# row KEY COLUMN: the cell of a row (columns count from 1 after the key).
row() { awk -F'\t' -v k="$1" -v c="$2" '$1 == k { print $(c + 1); exit }' "$table"; }

languages=$(awk -F'\t' '$1 == "key" { for (i = 2; i <= NF; i++) printf "%s ", $i; exit }' "$table")
column=0
for language in $languages; do
  column=$((column + 1))
  voice=$(row voice $column)
  pattern=$(row pattern $column)
  for suit in Ch Bu Kr Pi; do
    suit_word=$(row $suit $column)
    for rank in 09 10 2J 3Q 4K 5A; do
      rank_word=$(row $rank $column)
      text=${pattern//\{rank\}/$rank_word}
      text=${text//\{suit\}/$suit_word}
      file="$out/RCDATA/${suit}${rank}Voice${language}.wav"
      espeak-ng -v "$voice" -s 150 -w "$file" "$text"
      [ -s "$file" ] || { echo "speak_cards.sh: no sound for $text" >&2; exit 1; }
    done
  done
done
