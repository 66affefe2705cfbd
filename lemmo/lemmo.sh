#!/usr/bin/env bash
# Builds the word index of sample.txt into sample.ndx, like lemmo.bat.
# lemmo reads its rules from "rules" below the working directory, so this runs
# from the script's own directory. The program is the first argument, else
# $LEMMO, else the build of the default preset.
#   lemmo.sh [path/to/lemmo]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="${1:-${LEMMO:-$here/../build/default/lemmo/lemmo}}"
case "$bin" in
    /*) ;;
    *) bin="$PWD/$bin" ;;
esac
if [ ! -x "$bin" ]; then
    echo "lemmo.sh: kein ausführbares lemmo unter $bin" >&2
    exit 127
fi
cd "$here"
exec "$bin" sample.txt sample.ndx
