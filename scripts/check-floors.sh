#!/usr/bin/env bash
# The folders of the program stand in floors, each including only the floors below it:
#   platform/ < common/ < carddb/ < analysis/ < decks/ < shell/
# (platform/ includes none of the others), and the application includes only the headers
# of platform/ itself, never one of a backend folder of the layer.  Within the layer:
#   shared/ (both programs) includes no backend; posix/ (Linux's system side) nothing of
#   qt/, nodisplay/ or win/; qt/ and nodisplay/ (the two sets of window functions over
#   posix/) nothing of each other or of win/; win/ (the Windows program's own) nothing of
#   posix/, qt/ or nodisplay/; the headers at platform/ itself include none of them.
# Prints every include that breaks this and fails when there is one.
#   scripts/check-floors.sh [source-root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
bad=0

# includes_of FOLDER NAMES... : every include in FOLDER's files (not its subfolders when
# FOLDER is platform itself) of a path whose first part, or a part after "/", is one of
# NAMES followed by "/"
includes_of() {
  local folder="$1"; shift
  local pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]([^\">]*/)?($(IFS='|'; echo "$*"))/"
  local depth=()
  [ "$folder" = platform ] && depth=(-maxdepth 1)
  (cd "$root" && find "$folder" "${depth[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0r grep -nE "$pattern" || true)
}

report() {
  local what="$1"
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    echo "$what: $hit"
    bad=1
  done
}

floors=(platform common carddb analysis decks shell)
for ((i = 0; i < ${#floors[@]}; i++)); do
  folder="${floors[$i]}"
  above=("${floors[@]:$((i + 1))}")
  [ ${#above[@]} -eq 0 ] && continue
  # the include names the folder as its path's first part ("decks/deckfiles.h")
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "${above[*]}"))/"
  report "include runs up from $folder/" < <(cd "$root" && grep -rnE "$pattern" "$folder" --include='*.cpp' --include='*.h' || true)
done

backends=(shared posix qt nodisplay win)
for folder in "${floors[@]:1}"; do
  report "the application includes a backend of the layer" < <(includes_of "$folder" "${backends[@]}")
done
report "a header of platform/ includes a backend" < <(includes_of platform "${backends[@]}")
report "shared/ includes a backend" < <(includes_of platform/shared posix qt nodisplay win)
report "posix/ includes a side above it" < <(includes_of platform/posix qt nodisplay win)
report "qt/ includes another side" < <(includes_of platform/qt nodisplay win)
report "nodisplay/ includes another side" < <(includes_of platform/nodisplay qt win)
report "win/ includes a Linux side" < <(includes_of platform/win posix qt nodisplay)

if [ $bad -ne 0 ]; then
  echo "each folder may include only the folders below it: ${floors[*]};" \
    "the layer's sides: shared < posix < qt, nodisplay; shared < win" >&2
  exit 1
fi
echo "includes: every folder includes only those below it, and the layer's sides theirs"
