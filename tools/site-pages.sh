#!/usr/bin/env bash
# Lays out the web pages a quarlo-server serves under /pages/: the handbook
# (docs/handbook, as help/) and the menu's "More games" and phone pages
# (docs/site). Pages already there are replaced.
#   tools/site-pages.sh DATA_DIR
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
pages="$1/pages"
rm -rf "$pages"
mkdir -p "$pages"
cp -r "$src/docs/handbook" "$pages/help"
cp "$src"/docs/site/*.html "$pages/"
