#!/usr/bin/env bash
# Formats the tree's C++ files with clang-format 14 and the project's .clang-format.
#   scripts/format.sh            rewrites the files in place
#   scripts/format.sh --check    changes nothing; fails naming each file not formatted
# The planted upward include of the layer check is a fixture and stays as written.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/layers/planted/')

if [ "${1:-}" = "--check" ]; then
  unformatted=()
  for file in "${files[@]}"; do
    "$formatter" --dry-run --Werror "$file" 2>/dev/null || unformatted+=("$file")
  done
  if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not formatted (make format rewrites them):\n' >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
  fi
  echo "${#files[@]} files formatted"
else
  "$formatter" -i "${files[@]}"
fi
