#!/usr/bin/env bash
# Starts the host program from a build folder; without a display it works its panels headless.
set -euo pipefail
build=$1
shift
exec "$build/apps/qelcnv" "$@"
