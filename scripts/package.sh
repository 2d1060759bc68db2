#!/usr/bin/env bash
# Builds the Debian package, installing what the build needs, and leaves
# dist/vantelo_<version>_<arch>.deb in the project. The build happens in a
# copy of the sources elsewhere; the developers' build trees are not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
# A failed build must not leave an older package behind to be tested.
mkdir -p dist
rm -f dist/vantelo_*.deb

# dpkg-dev drives the build; lintian is what the package test checks it with.
scripts/deps.sh dpkg-dev lintian
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing the build dependencies from debian/control"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get build-dep -y --no-install-recommends ./
fi

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
base=vantelo_${version}_${arch}
# Built from a copy of the sources in a folder of its own: dpkg-buildpackage
# writes beside the sources it builds, and its clean sweeps them for editor
# leftovers, neither of which the project or the folder it lies in should see.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/vantelo"
tar --exclude=./.git --exclude='./build*' --exclude=./dist --exclude='./obj-*' -cf - . |
  tar -xf - -C "$work/vantelo"
# Every core unless the caller says otherwise; the debug-symbol package is not
# wanted on the classroom machines this is for.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)} noautodbgsym"
(cd "$work/vantelo" && dpkg-buildpackage -us -uc -b)

mv "$work/$base.deb" dist/
echo "Built dist/$base.deb"
