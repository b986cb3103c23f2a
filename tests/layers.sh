#!/usr/bin/env bash
# The engine includes nothing of the game, and the server nothing of the game but the engine.
# usage: layers.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

failed=0
# reaches FOLDER ALLOWED...: whether FOLDER includes a header of the tree outside the ALLOWED folders.
reaches() {
  local folder=$1
  shift
  local allowed
  allowed=$(printf '|%s/' "$@")
  if grep -rnE '^\s*#\s*include\s+"' "$folder" | grep -vE "#\s*include\s+\"(${allowed:1})"; then
    echo "$folder/ includes the above, and may include only: $*" >&2
    failed=1
  fi
}
reaches src/platform platform
reaches src/server platform server
exit $failed
