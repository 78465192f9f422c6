#!/usr/bin/env bash
# The include check passes a clean tree and catches a relative include in any layer's folder,
# however it is spaced or bracketed.
set -euo pipefail
check="$(dirname "$0")/../../tools/check-includes.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/src/game/mouth" "$tree/tests/app"
echo '#include "game/mouth/Diente.h"' >"$tree/src/game/mouth/Boca.cpp"
echo '#include "scenes/Scenes.h"' >"$tree/tests/app/Ok.cpp"
bash "$check" "$tree" >/dev/null || { echo "a clean tree was refused"; exit 1; }

for planted in '#include "../../app/App.h"' '  #  include <../engine/core/Ref.h>' '#include "mouth/../../app/App.h"'; do
  echo "$planted" >"$tree/src/game/mouth/Diente.h"
  if out=$(bash "$check" "$tree"); then
    echo "not caught: $planted"
    exit 1
  fi
  grep -q "src/game/mouth/Diente.h:1:" <<<"$out" || { echo "no location for: $planted"; exit 1; }
done
rm "$tree/src/game/mouth/Diente.h"
echo '#include "../app/App.h"' >"$tree/tests/app/Bad.cpp"
! bash "$check" "$tree" >/dev/null || { echo "not caught in tests/"; exit 1; }
echo "ok"
