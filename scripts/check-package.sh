#!/usr/bin/env bash
# Installs the package that scripts/package.sh built, starts /usr/bin/vantelo
# under Xvfb and waits for its window, then purges the package and checks that
# nothing of it is left. Only for a machine where installing is wanted, such as
# a test machine before the package goes to the classrooms.
set -euo pipefail

# Run again by xvfb-run inside a fresh X server: start the program and wait
# up to ten seconds for its window titled "Vantelo" to be shown.
if [ "${1:-}" = --watch-window ]; then
  /usr/bin/vantelo &
  program=$!
  for _ in $(seq 50); do
    tree=$(xwininfo -root -tree 2>/dev/null || true)
    # Qt also names a hidden 1x1 helper window after the program: look for
    # the one that is shown.
    window=""
    while read -r id; do
      if [[ "$(xwininfo -id "$id" 2>/dev/null)" == *"Map State: IsViewable"* ]]; then window=$id; fi
    done < <(awk '/"Vantelo": \(/ { print $1 }' <<<"$tree")
    if [ -n "$window" ]; then
      kill -0 "$program" 2>/dev/null || { echo "FAIL: the program ended as its window opened"; exit 1; }
      kill "$program"
      wait "$program" || true
      echo "The window \"Vantelo\" ($window) opened"
      exit 0
    fi
    kill -0 "$program" 2>/dev/null || { echo "FAIL: the program ended without a window"; exit 1; }
    sleep 0.2
  done
  kill "$program"
  echo "FAIL: no window titled \"Vantelo\" shown within ten seconds; the windows were:"
  xwininfo -root -tree
  exit 1
fi

self=$(readlink -f "$0")
cd "$(dirname "$self")/.."

# xvfb-run and xauth start the X server; xwininfo (x11-utils) finds the window.
scripts/deps.sh dpkg-dev xvfb xauth x11-utils

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=dist/vantelo_${version}_${arch}.deb
[ -f "$deb" ] || { echo "No $deb: build it first with scripts/package.sh"; exit 1; }

installed() { [ "$(dpkg-query -W -f='${db:Status-Status}' vantelo 2>/dev/null)" = installed ]; }
# The check ends by purging the package; an installation already here stays.
if installed; then
  echo "vantelo is installed on this machine already; remove it before this check"
  exit 1
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }

apt_get update
apt_get install -y "./$deb"
purged=0
# Leave the machine as it was even when a check below fails.
cleanup() { ((purged)) || apt_get purge -y vantelo >/dev/null || true; }
trap cleanup EXIT
installed || { echo "FAIL: vantelo did not install"; exit 1; }
for package in libqt6svg6 qt6-translations-l10n; do
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$package")" = installed ] ||
    { echo "FAIL: $package did not come with the package"; exit 1; }
done
mapfile -t files < <(dpkg -L vantelo)

echo "Starting /usr/bin/vantelo under Xvfb"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$self" --watch-window

# Directories that only this package owns must go with it; shared ones stay.
own_dirs=()
for path in "${files[@]}"; do
  if [ -d "$path" ] && [ "$(dpkg-query -S "$path" 2>/dev/null | sed -n 's/: .*//p')" = vantelo ]; then
    own_dirs+=("$path")
  fi
done

apt_get purge -y vantelo
purged=1
if installed || [ "$(dpkg-query -W -f='${db:Status-Status}' vantelo 2>/dev/null)" = config-files ]; then
  echo "FAIL: dpkg still lists vantelo after the purge"
  exit 1
fi
left=()
for path in "${files[@]}"; do
  if [ ! -d "$path" ] && { [ -e "$path" ] || [ -L "$path" ]; }; then left+=("$path"); fi
done
for path in "${own_dirs[@]}"; do
  if [ -e "$path" ]; then left+=("$path/"); fi
done
if ((${#left[@]})); then
  printf 'FAIL: left after the purge: %s\n' "${left[@]}"
  exit 1
fi
echo "vantelo installed, opened its window and was purged without a trace"
echo "(what apt brought in for it stays, marked as automatically installed)"
