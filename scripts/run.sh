#!/usr/bin/env bash
# Starts the main program from a build folder.
set -euo pipefail
build=$1
shift
exec "$build/apps/qelcnv-demo" "$@"
