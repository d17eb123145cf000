#!/bin/sh
# Builds the .deb from the build tree into a folder of its own and has lintian
# judge it: any error fails, as do warnings other than those the README
# explains.
#
# lintian.sh BUILD_DIR
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb=$(ls "$out"/*.deb)
# Root runs lintian in CI; it says so on stderr, which is no finding.
lintian --no-tag-display-limit "$deb" 2>/dev/null | tee "$out/lintian.log"
if grep -q '^[EW]:' "$out/lintian.log"; then
    echo "lintian found errors or warnings in $(basename "$deb")" >&2
    exit 1
fi
echo "lintian: $(basename "$deb") is clean"
