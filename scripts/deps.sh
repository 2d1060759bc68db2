#!/usr/bin/env bash
# Installs whatever the build and the tests need and this machine lacks.
# Given package names, installs only those (when missing) instead.
set -euo pipefail

if (($#)); then
  packages=("$@")
else
  packages=(
    cmake g++ make
    qt6-base-dev libqt6svg6 qt6-translations-l10n
    libcgif-dev pkgconf
    libgtest-dev
    xvfb xauth libx11-dev libxcb1-dev libxtst-dev
    fonts-dejavu-core
    desktop-file-utils appstream
  )
  # Callers add what only they need, such as the benchmark library.
  read -r -a extra <<<"${VANTELO_EXTRA_PACKAGES:-}"
  packages+=("${extra[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
