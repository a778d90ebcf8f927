#!/usr/bin/env bash
# Runs tests as an unprivileged user, in a folder of its own: run as root, they would write where a player cannot.
# The user may still read everything, so that the program and its assets are found wherever the build is.
# Usage: as-nobody.sh <test program> <test filter>
set -euo pipefail
if [[ $(id -u) -ne 0 ]]; then
    echo "Skipped: not run as root, so the tests have already run as an ordinary user."
    exit 77
fi
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chown nobody:nogroup "$folder"
exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=+dac_read_search \
    --ambient-caps=+dac_read_search env TMPDIR="$folder" HOME="$folder" "$1" --gtest_filter="$2"
