#!/usr/bin/env bash
# The folders of the program stand in floors, each including only the floors below it:
#   platform/ < common/ < carddb/ < analysis/ < decks/ < shell/
# (platform/ includes none of the others).  Prints every include that runs up and fails
# when there is one.  scripts/check-floors.sh [source-root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
floors=(platform common carddb analysis decks shell)
bad=0
for ((i = 0; i < ${#floors[@]}; i++)); do
  folder="${floors[$i]}"
  above=("${floors[@]:$((i + 1))}")
  [ ${#above[@]} -eq 0 ] && continue
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "${above[*]}"))/"
  while IFS= read -r hit; do
    echo "include runs up from $folder/: $hit"
    bad=1
  done < <(cd "$root" && grep -rnE "$pattern" "$folder" --include='*.cpp' --include='*.h' || true)
done
if [ $bad -ne 0 ]; then
  echo "each folder may include only the folders below it: ${floors[*]}" >&2
  exit 1
fi
echo "includes: every folder includes only those below it"
