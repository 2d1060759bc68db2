#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the program, a valid launcher, the icon and valid software-centre metadata.
#   check_install.sh <build folder>
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=pl.vantelo.Vantelo
for file in bin/vantelo share/applications/$id.desktop \
            share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
  [ -s "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
[ -x "$prefix/bin/vantelo" ] || { echo "bin/vantelo is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '^Icon=pl.vantelo.Vantelo$' "$prefix/share/applications/$id.desktop"
grep -q '^Exec=vantelo$' "$prefix/share/applications/$id.desktop"
echo "installed and valid"
