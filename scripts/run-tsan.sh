#!/usr/bin/env bash
# Runs a program built with ThreadSanitizer: scripts/run-tsan.sh PROGRAM [ARGS...]
# GCC 12's TSan runtime maps its shadow memory at fixed places, which a kernel
# with wider address-space randomisation (vm.mmap_rnd_bits 32) may have
# taken: the runtime then stops with "FATAL: ThreadSanitizer: unexpected memory
# mapping" before the program starts. The program then runs once more with
# randomisation turned off for it alone (setarch -R). Known reports from
# inside Qt, which is not built with TSan, are suppressed (scripts/tsan.supp).
set -euo pipefail
export TSAN_OPTIONS="halt_on_error=1 suppressions=$(cd "$(dirname "$0")" && pwd)/tsan.supp ${TSAN_OPTIONS:-}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$@" 2> >(tee "$log" >&2) || status=$?
wait
if [ "$status" -ne 0 ] && grep -q "unexpected memory mapping" "$log"; then
  echo "run-tsan: the TSan runtime found no room for its shadow memory; running again under setarch -R" >&2
  exec setarch "$(uname -m)" -R "$@"
fi
exit "$status"
