#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh left in dist/: lintian
# finds no error or warning, and the package holds the program, its launcher,
# icon, software-centre metadata, copyright and manual page with its Polish
# translation. Never installs it.
#   check_package.sh <project root>
set -euo pipefail
root=$1
fail() { echo "FAIL: $*"; exit 1; }

for tool in lintian dpkg-deb dpkg-parsechangelog dpkg-architecture; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/package.sh installs it"
done

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
deb=$root/dist/vantelo_${version}_${arch}.deb
[ -f "$deb" ] || fail "no package at $deb; build it with scripts/package.sh"

# The package version follows the program's own.
project_version=$(sed -n 's/^project(Vantelo VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$project_version" ] || fail "no project version found in CMakeLists.txt"
[ "${version%%-*}" = "$project_version" ] ||
  fail "debian/changelog says $version, CMakeLists.txt says $project_version"

# Any error or warning fails; overrides count only with their reason in the file.
status=0
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
echo "lintian $(lintian --print-version) on $(basename "$deb"):"
grep -v '^running with root privileges is not recommended!$' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings, or could not run (status $status)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vantelo ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = education ] || fail "Section is $(field Section), not education"
depends=$(field Depends)
# Computed from the binary, plus what it loads at run time.
for package in libqt6widgets6 libqt6svg6 qt6-translations-l10n; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

listing=$(dpkg-deb -c "$deb")
id=pl.vantelo.Vantelo
for path in usr/bin/vantelo usr/share/applications/$id.desktop \
            usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/metainfo/$id.metainfo.xml \
            usr/share/doc/vantelo/copyright usr/share/man/man1/vantelo.1.gz \
            usr/share/man/pl/man1/vantelo.1.gz; do
  grep -Eq "^-[rwx-]{9} .* \./$path\$" <<<"$listing" || fail "the package lacks /$path"
done
grep -Eq '^-rwxr-xr-x .* \./usr/bin/vantelo$' <<<"$listing" || fail "/usr/bin/vantelo is not executable"

# What the files say, from an unpacked copy.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" || fail "invalid launcher"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "invalid metainfo: $(appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml")"
if grep -rIl 'example\.\(org\|com\|net\)' "$unpacked"; then
  fail "a placeholder example address is in the package (files above)"
fi
copyright=$unpacked/usr/share/doc/vantelo/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not name GPL-3+"
zcat "$unpacked/usr/share/man/man1/vantelo.1.gz" | grep -q '^\.SH SYNOPSIS' ||
  fail "the manual page has no synopsis"
zcat "$unpacked/usr/share/man/pl/man1/vantelo.1.gz" | grep -q '^\.SH SKŁADNIA' ||
  fail "the Polish manual page has no synopsis"
echo "package $(basename "$deb") is lintian-clean and complete"
