#!/usr/bin/env bash
# Builds the packages handed to users into one folder: the Debian package, built by
# dpkg-buildpackage from a copy of this tree (the tree itself is left as it is), and, where
# scripts/package-windows.sh is in the tree, the Windows installer and portable zip.
#   scripts/package.sh [output dir]        (default: build-package)
# Installs what it needs (scripts/deps.sh with QV_WITH_PACKAGE=1).  The Debian package's
# build runs the tests as well, unless DEB_BUILD_OPTIONS has "nocheck".
# scripts/package-check.sh then checks what this made.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "${1:-$root/build-package}"
out="$(cd "${1:-$root/build-package}" && pwd)"
QV_WITH_PACKAGE=1 bash "$root/scripts/deps.sh"

# ---- the Debian package -----------------------------------------------------------------
echo "== the Debian package"
src="$out/source/quorvalin"
rm -rf "$out/source"
mkdir -p "$src"
# the files of the tree as git sees them (committed or not, but not ignored: no build
# folders), or, outside a git checkout, everything but the build folders
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' f; do
       [ -e "$f" ] || [ -L "$f" ] || continue      # deleted, not yet committed
       case "$root/$f" in "$out"/*) continue ;; esac
       printf '%s\0' "$f"
     done | tar --null -T - -cf -) | tar -C "$src" -xf -
else
  tar -C "$root" --exclude='./build*' --exclude='./obj-*' --exclude="./${out#"$root"/}" -cf - . | tar -C "$src" -xf -
fi
# the compiler cache shared with the other builds, when there is one; debhelper gives the
# build a home folder of its own, so the cache is named by its folder
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$src"
  CCACHE_DIR="$(ccache -k cache_dir)"
  export CCACHE_DIR
fi
(cd "$src" && nice -n 10 dpkg-buildpackage -us -uc -b --jobs-try="$(nproc)") 2>&1 | tee "$out/debian-build.log"
version="$(cd "$src" && dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
# this build's files take the place of any earlier build's, whatever its version
rm -f "$out"/quorvalin_*.deb "$out"/quorvalin-dbgsym_*.deb "$out"/quorvalin_*.buildinfo "$out"/quorvalin_*.changes
for f in "quorvalin_${version}_$arch.deb" "quorvalin-dbgsym_${version}_$arch.deb" \
         "quorvalin_${version}_$arch.buildinfo" "quorvalin_${version}_$arch.changes"; do
  [ ! -f "$out/source/$f" ] || mv "$out/source/$f" "$out/"
done
[ -f "$out/quorvalin_${version}_$arch.deb" ] || { echo "package FAILED: dpkg-buildpackage made no quorvalin_${version}_$arch.deb" >&2; exit 1; }
rm -rf "$out/source"
echo "made $out/quorvalin_${version}_$arch.deb"

# ---- the Windows installer and portable zip ----------------------------------------------
if [ -f "$root/scripts/package-windows.sh" ]; then
  echo "== the Windows installer and portable zip"
  bash "$root/scripts/package-windows.sh" "$out/windows-build" "$out"
else
  echo "no Windows packages: scripts/package-windows.sh is not in this tree"
fi
