#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the program, a valid launcher, the icon, the manual page and valid
# software-centre metadata, with no placeholder address in any of it.
#   check_install.sh <build folder>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

id=pl.vantelo.Vantelo
for file in bin/vantelo share/applications/$id.desktop \
            share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml \
            share/man/man1/vantelo.1; do
  [ -s "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
[ -x "$prefix/bin/vantelo" ] || { echo "bin/vantelo is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '^Icon=pl.vantelo.Vantelo$' "$prefix/share/applications/$id.desktop"
grep -q '^Exec=vantelo$' "$prefix/share/applications/$id.desktop"
if grep -rIl 'example\.\(org\|com\|net\)' "$prefix"; then
  echo "a placeholder example address is installed (files above)"
  exit 1
fi

# The metadata has a screenshot only when the build was given its address.
# Check the variant this build did not make too, from a configure-only tree.
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
metainfo_ok() { # <metainfo> <expected number of screenshot elements>
  appstreamcli validate --no-net "$1" >/dev/null || { appstreamcli validate --no-net "$1"; return 1; }
  local found
  found=$(grep -c '<screenshot ' "$1" || true)
  [ "$found" -eq "$2" ] || { echo "$1: $found screenshots, expected $2"; return 1; }
}
url=$(cache_value VANTELO_SCREENSHOT_URL)
if [ -n "$url" ]; then
  metainfo_ok "$prefix/share/metainfo/$id.metainfo.xml" 1
  grep -qF "<image>$url</image>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "the installed metadata does not show the screenshot at $url"; exit 1; }
  other=""
else
  metainfo_ok "$prefix/share/metainfo/$id.metainfo.xml" 0
  other=https://vantelo.invalid/screenshot.png
fi
cmake -S "$(cache_value CMAKE_HOME_DIRECTORY)" -B "$scratch/other" -DVANTELO_TESTS=OFF \
  -DVANTELO_SCREENSHOT_URL="$other" >/dev/null
if [ -n "$other" ]; then
  metainfo_ok "$scratch/other/$id.metainfo.xml" 1
  grep -qF "<image>$other</image>" "$scratch/other/$id.metainfo.xml" ||
    { echo "metadata configured with a screenshot address does not show it"; exit 1; }
else
  metainfo_ok "$scratch/other/$id.metainfo.xml" 0
fi
echo "installed and valid"
