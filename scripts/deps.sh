#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and benchmarks need, when missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libqt6printsupport6 fonts-liberation2
      libgtest-dev libgmock-dev libbenchmark-dev ccache xvfb xauth
      poppler-utils    # pdfinfo, pdftotext: the print tests read the printed PDF back
      libx11-dev libxdamage-dev)   # the start-to-window benchmark watches the X server
# the check on a real X display with a window manager (scripts/desktop-check.sh), and on a
# Wayland compositor drawing into one (scripts/wayland-check.sh: weston, Qt's Wayland
# platform, python3 to read the screen)
if [ "${QV_WITH_DESKTOP:-0}" = 1 ]; then
  pkgs+=(openbox xdotool wmctrl x11-utils x11-xserver-utils xclip
        imagemagick tesseract-ocr    # screenshots: the Edit menu's texts read, the charts compared
        weston qt6-wayland python3)  # the Wayland check
  # the screen reader check (scripts/screenreader-check.sh): a session bus of its own, the
  # desktop's accessibility bus and the bindings a screen reader reads it with
  pkgs+=(dbus-bin dbus-daemon at-spi2-core python3-pyatspi)
fi
# the check of an install into a scratch prefix (scripts/install-check.sh): the desktop's
# validators and databases, the manual page's maker (help2man), and a display to start the
# installed program on
if [ "${QV_WITH_INSTALL:-0}" = 1 ]; then
  pkgs+=(desktop-file-utils appstream shared-mime-info xdotool xclip help2man)
fi
# the Debian package and its check (scripts/package.sh, scripts/package-check.sh): the
# packaging tools, the manual page's maker, the opening of a file as a double click does it
# and the icon theme's cache
if [ "${QV_WITH_PACKAGE:-0}" = 1 ]; then
  pkgs+=(build-essential dpkg-dev debhelper lintian help2man libglib2.0-bin gtk-update-icon-cache hicolor-icon-theme)
fi
# the native Windows program and its smoke test under Wine (scripts/windows-check.sh)
if [ "${QV_WITH_WINDOWS:-0}" = 1 ]; then
  pkgs+=(g++-mingw-w64-i686 binutils-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
        wine wine32:i386 wine64 xdotool)
fi
if [ "${QV_WITH_FUZZ:-0}" = 1 ]; then
  pkgs+=(clang libclang-rt-14-dev python3)   # python3 writes the large fuzz seeds
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing and installing them needs root: ${missing[*]}" >&2
      echo "Run this command as root, or install sudo first (as root: apt-get install sudo)." >&2
      exit 1
    fi
    SUDO="sudo"
  fi
  # Wine's 32-bit half comes from the i386 architecture
  if [ "${QV_WITH_WINDOWS:-0}" = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
