#!/usr/bin/env bash
# The house's one rule: each folder includes only the folders its row names, so the layers point one way,
# from the app at the top down to the runtime. Every include line of the game's own files is checked.
set -euo pipefail
root=$1

declare -A may_include=(
  [runtime]="runtime"
  [runtime/window]="runtime runtime/window"
  [core]="runtime core"
  [presentation/art]="runtime presentation presentation/art"
  [presentation]="runtime core presentation presentation/art"
  [grounds]="runtime core presentation grounds"
  [expeditions]="runtime core presentation grounds expeditions"
  [estates]="runtime core presentation grounds expeditions estates"
  [objectives]="runtime core presentation grounds expeditions estates objectives"
  [panel]="runtime core presentation grounds expeditions estates objectives panel"
  [play]="runtime core presentation grounds expeditions estates objectives panel play"
  [app]="runtime runtime/window core presentation grounds expeditions estates objectives panel play app"
  [web]="runtime core presentation presentation/art web"
)

broken=0
checked=0
for folder in "${!may_include[@]}"; do
  [ -d "$root/$folder" ] || { echo "the table names $folder/, which is not there"; broken=1; continue; }
  for file in "$root/$folder"/*.cpp "$root/$folder"/*.h; do
    [ -e "$file" ] || continue
    while IFS= read -r line; do
      target=${line#*\"}
      target=${target%\"*}
      case $target in */*) ;; *) continue ;; esac  # a standard or system header
      target_folder=${target%/*}
      checked=$((checked + 1))
      case " ${may_include[$folder]} " in
        *" $target_folder "*) ;;
        *)
          echo "${file#"$root"/}: includes $target, but $folder/ may include only: ${may_include[$folder]}"
          broken=1
          ;;
      esac
    done < <(grep -E '^#include "' "$file" || true)
  done
done

# A folder of game code that the table leaves out would go unchecked.
while IFS= read -r dir; do
  name=${dir#"$root"/}
  case $name in build* | tests* | bench* | fuzz* | tools* | packaging* | .*) continue ;; esac
  if compgen -G "$dir/*.cpp" > /dev/null || compgen -G "$dir/*.h" > /dev/null; then
    [ -n "${may_include[$name]+set}" ] || { echo "$name/ holds code but has no row in the layer table"; broken=1; }
  fi
done < <(find "$root" -mindepth 1 -maxdepth 2 -type d -not -path '*/.git*')

[ "$broken" = 0 ] || exit 1
echo "every include line ($checked) keeps to the layer table"
