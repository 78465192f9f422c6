#!/usr/bin/env bash
# The include check passes a clean tree, catches a relative include in any layer's folder however
# it is spaced or bracketed, and catches a game room that includes one above it.
set -euo pipefail
check="$(dirname "$0")/../../tools/check-includes.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/game/mouth" "$tree/src/game/tools" "$tree/src/game/session" "$tree/tests/app"
echo '#include "game/mouth/Diente.h"' >"$tree/src/game/mouth/Boca.cpp"
echo '#include "game/mouth/Diente.h"' >"$tree/src/game/tools/Fresa.cpp"
echo '#include "game/tools/Fresa.h"' >"$tree/src/game/session/Dentist.cpp"
echo '#include "scenes/Scenes.h"' >"$tree/tests/app/Ok.cpp"
bash "$check" "$tree" >/dev/null || { echo "a clean tree was refused"; exit 1; }

# caught FILE LINE: the check refuses the tree with LINE planted as FILE, and names where.
caught() {
  echo "$2" >"$tree/$1"
  if out=$(bash "$check" "$tree"); then
    echo "not caught in $1: $2"
    exit 1
  fi
  grep -q "$1:1:" <<<"$out" || { echo "no location for: $2"; exit 1; }
  rm "$tree/$1"
}
for planted in '#include "../../app/App.h"' '  #  include <../engine/core/Ref.h>' '#include "mouth/../../app/App.h"'; do
  caught src/game/mouth/Diente.h "$planted"
done
caught tests/app/Bad.cpp '#include "../app/App.h"'
caught src/game/tools/Pinzas.h '#include "game/session/Dentist.h"'
caught src/game/tools/Pinzas.cpp ' # include <game/session/StagePrompts.h>'
caught src/game/mouth/Diente.cpp '#include "game/session/Dentist.h"'
caught src/game/mouth/Gominola.h '#include "game/tools/StageTool.h"'
echo "ok"
