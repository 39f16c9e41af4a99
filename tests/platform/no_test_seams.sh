#!/bin/sh
# The program links the platform without its test library: no symbol of the
# seams, and not Qt Test.
set -eu
program=$1
symbols=$(nm "$program")
count=$(printf '%s\n' "$symbols" | grep -c testing || true)
if [ "$count" -ne 0 ]; then
  echo "$program holds $count symbols naming testing:"
  nm -C "$program" | grep testing | head -20
  exit 1
fi
if ldd "$program" 2>/dev/null | grep -q 'libQt6Test'; then
  echo "$program links Qt Test"
  exit 1
fi
echo "no test seams in $program"
