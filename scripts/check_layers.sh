#!/usr/bin/env bash
# Checks that every include of the product code runs down its layers, never up:
#
#   app          -> the faces and the program
#   term/, web/  (the faces) -> face/ -> console/, graphics/
#   shell/       -> calc/, strings/, lists/, bases/ (the menus) -> pc/ -> console/, graphics/
#   tools/       (build-time) -> graphics/ and the data formats it writes
#
# Inside term/ the sub-folders run one way too:
#
#   term/*.cpp (the faces) -> plain/ -> keys/ -> screen/ -> picture/ -> session/
#
# A folder may include itself and the folders it lists below. Prints each include
# that breaks the rule as FILE:LINE: and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [console]="console"
  [graphics]="console graphics"
  [face]="console graphics face"
  [pc]="console graphics pc"
  [calc]="console graphics pc calc"
  [strings]="console graphics pc strings"
  [lists]="console graphics pc lists"
  [bases]="console graphics pc bases"
  [shell]="console graphics pc calc strings lists bases shell"
  [term]="console graphics face term"
  [web]="console graphics face web"
  [tools]="console graphics tools"
  [app]="console graphics face pc calc strings lists bases shell term web app"
)

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file:$line: $folder/ may not include $target/: $text"
      status=1
    fi
  done < <(git ls-files -- "$folder" | grep -E '\.(c|cpp|h)$' |
    xargs -r grep -nE '^#include "[a-z_]+/' /dev/null || true)
done

# term/'s sub-folders, each allowed itself and those below it; the files in
# term/ itself may include any of them.
term_order=(session picture screen keys plain)
for ((i = 0; i < ${#term_order[@]}; i++)); do
  sub=${term_order[$i]}
  below=" ${term_order[*]:0:$((i + 1))} "
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "term\/([a-z_]+)\/.*/\1/' <<<"$text")
    if [[ $below != *" $target "* ]]; then
      echo "$file:$line: term/$sub/ may not include term/$target/: $text"
      status=1
    fi
  done < <(git ls-files -- "term/$sub" | grep -E '\.(c|cpp|h)$' |
    xargs -r grep -nE '^#include "term/[a-z_]+/' /dev/null || true)
done
# A sub-folder of term/ that the order does not name is a mistake of this list.
for dir in $(git ls-files -- term | sed -nE 's#^term/([a-z_]+)/.*#\1#p' | sort -u); do
  if [[ " ${term_order[*]} " != *" $dir "* ]]; then
    echo "scripts/check_layers.sh: term/$dir/ has no place in the order of term/'s sub-folders"
    status=1
  fi
done
exit $status
