#!/usr/bin/env bash
# Checks the packages scripts/package.sh made, as a user gets them.  The Debian package:
# lintian passes it without errors or warnings; its dependencies are the libraries the
# program links to; it installs on this machine with apt-get; the install passes every check
# of scripts/check-installed.sh at /usr; a deck opens in the installed program as a double
# click opens it (gio open, by the deck's file type and the desktop's default application
# for it); and a purge leaves nothing of it under /usr (the files dpkg -L listed, anything
# named after it, the desktop's caches), while the users' own data folders stay.  Then the
# Windows packages, with scripts/package-check-windows.sh where it is in the tree.
#   scripts/package-check.sh [package dir]        (default: build-package)
# Installs what it needs (scripts/deps.sh with QV_WITH_INSTALL=1 QV_WITH_PACKAGE=1);
# installing and purging the package needs root (or sudo).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$(cd "${1:-$root/build-package}" && pwd)"
QV_WITH_INSTALL=1 QV_WITH_PACKAGE=1 bash "$root/scripts/deps.sh"

source "$root/scripts/display.sh"
source "$root/scripts/check-installed.sh"
fail() { echo "package check FAILED: $*" >&2; exit 1; }

SUDO=""
if [ "$(id -u)" != 0 ]; then
  command -v sudo >/dev/null || fail "installing and purging the package needs root: run this as root, or install sudo"
  SUDO="sudo"
fi
apt_get() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >>"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get $* failed"; }; }
pkg_status() { dpkg-query -W -f='${Status}' quorvalin 2>/dev/null || true; }
# every file and folder under /usr named after the program (none of a prefix of one's own)
named_after() { find /usr -path /usr/local -prune -o -iname '*quorvalin*' -print; }

arch="$(dpkg --print-architecture)"
debs=("$dir"/quorvalin_*_"$arch".deb)
[ -f "${debs[0]}" ] || fail "no quorvalin_*_$arch.deb in $dir (scripts/package.sh makes it)"
[ ${#debs[@]} = 1 ] || fail "more than one package in $dir: ${debs[*]}"
deb="${debs[0]}"
echo "== the Debian package $(basename "$deb")"

# 1. lintian, on the package and its debug symbols
changes="${deb%.deb}.changes"
[ -f "$changes" ] || fail "no $(basename "$changes") beside the package"
set +e
lintian --fail-on error,warning --info "$changes" >"$work/lintian.log" 2>&1; st=$?
set -e
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/  lintian: /' || true
[ $st = 0 ] || fail "lintian found errors or warnings (status $st)"
ok "lintian: no errors, no warnings"

# 2. the package's version and dependencies
version="$(dpkg-deb -f "$deb" Version)"
version="${version%%+*}"
depends="$(dpkg-deb -f "$deb" Depends)"
# the names alone, one a line
names="$(sed 's/ *([^)]*)//g; s/ *, */\n/g' <<<"$depends")"
for name in libqt6widgets6 libqt6printsupport6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation2; do
  grep -qxF "$name" <<<"$names" || fail "the package does not depend on $name: $depends"
done
# on a Wayland desktop it runs natively only with Qt's Wayland platform
grep -qw qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "the package does not recommend qt6-wayland"
ok "version $version; depends on $depends; recommends qt6-wayland"

# 3. installed with apt-get, as a user installs a downloaded package
[ -z "$(pkg_status)" ] || [ "$(pkg_status)" = "unknown ok not-installed" ] \
  || fail "quorvalin is installed already ($(pkg_status)): purge it first (apt-get purge quorvalin)"
[ -z "$(named_after)" ] || fail "files named after Quorvalin are under /usr before the install: $(named_after)"
installed=0
trap 'if [ "$installed" = 1 ]; then $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -y -q purge quorvalin >/dev/null 2>&1 || true; fi; cleanup' EXIT
installed=1
apt_get install "$deb"
[ "$(pkg_status)" = "install ok installed" ] || fail "apt-get did not install it: $(pkg_status)"
dpkg-query -L quorvalin >"$work/files" || fail "dpkg -L quorvalin failed"
while IFS= read -r f; do
  [ -e "$f" ] || fail "dpkg -L lists $f, which is not there"
done <"$work/files"
ok "installed with apt-get; the $(wc -l <"$work/files") paths dpkg -L lists are there"

# 4. the install, as every install is checked
check_installed /usr "$version"

# 5. a deck opened as a double click opens it: its type by its name, shown with the deck
# icon, the desktop's default application for that type, started by gio with the deck's
# path for %f
home="$work/home-gio"
mkdir -p "$home/Documents"
deck="$work/decks/колода デッキ.deck"
printf '%s\r\n' 'GAME=tarvo;CREATORNAME=QUORVALIN;CREATORVERSION=3.21;VERSION=2.000.1;COMBINE=FALSE' \
  'Nalra Saltfield;l;p;2;0;0' ENDCARDS >"$deck"
as_user=(env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME -u XDG_DATA_DIRS -u QT_QPA_PLATFORM HOME="$home")
"${as_user[@]}" gio info -a standard::content-type,standard::icon "$deck" >"$work/gio-info" 2>&1 || true
type="$(sed -n 's/^ *standard::content-type: //p' "$work/gio-info")"
[ "$type" = application/x-quorvalin-deck ] || fail "the desktop takes the deck for ${type:-nothing}"
icon="$(sed -n 's/^ *standard::icon: \([^,]*\).*/\1/p' "$work/gio-info")"
[ "$icon" = application-x-quorvalin-deck ] || fail "the desktop shows the deck with the icon ${icon:-none}"
# the icon theme's cache, which the menus and file managers look icons up in, has both icons
for name in "$app_id" application-x-quorvalin-deck; do
  grep -qaF "$name" /usr/share/icons/hicolor/icon-theme.cache || fail "the icon theme's cache has no icon $name"
done
"${as_user[@]}" gio mime application/x-quorvalin-deck >"$work/gio-mime" 2>&1 || true
grep -q "^Default application for .*: $app_id.desktop\$" "$work/gio-mime" \
  || { cat "$work/gio-mime" >&2; fail "Quorvalin is not the default application for deck files"; }
(cd "$work" && exec "${as_user[@]}" gio open "$deck") >"$work/gio.log" 2>&1 || { cat "$work/gio.log" >&2; fail "gio open failed"; }
w="$(wait_window "$title_re - колода デッキ\\.deck" 600)" || fail "the deck opened with gio open did not open in Quorvalin"
prog_pid="$(xdotool getwindowpid "$w")"
prog_is_child=0
[ "$(readlink "/proc/$prog_pid/exe")" = /usr/bin/quorvalin ] || fail "the deck's window is not the installed program's"
[ -f "$home/.local/share/quorvalin/TARVO Cards.qv" ] || fail "the program the desktop started did not fill the user's data folder"
close_program "$title_re - колода デッキ\\.deck"
ok "a deck is a Quorvalin deck with its icon to the desktop; named in Cyrillic and Japanese, it opens in the installed program with gio open, which ends when closed"

# 6. purged: nothing of it left under /usr, the users' data kept
apt_get purge quorvalin
installed=0
[ -z "$(pkg_status)" ] || [ "$(pkg_status)" = "unknown ok not-installed" ] || fail "still known to dpkg after the purge: $(pkg_status)"
while IFS= read -r f; do
  [ -d "$f" ] && [[ "$f" != *quorvalin* ]] && continue      # a folder others share
  [ ! -e "$f" ] || fail "left after the purge: $f"
done <"$work/files"
[ -z "$(named_after)" ] || fail "left under /usr after the purge: $(named_after)"
left="$(grep -rlai quorvalin /usr/share/mime /usr/share/applications /usr/share/icons/hicolor/icon-theme.cache 2>/dev/null || true)"
[ -z "$left" ] || fail "the desktop's caches still name Quorvalin after the purge: $left"
[ -z "$(ls /var/lib/dpkg/info/quorvalin.* 2>/dev/null)" ] || fail "dpkg keeps files of the purged package: $(ls /var/lib/dpkg/info/quorvalin.*)"
[ -f "$home/.local/share/quorvalin/TARVO Cards.qv" ] && [ -f "$deck" ] || fail "the purge touched a user's data folder or deck"
ok "purged: nothing of it under /usr, no word of it in the MIME, desktop and icon caches; users' data and decks kept"
echo "Debian package check passed"

# ---- the Windows packages --------------------------------------------------------------------
if [ -f "$root/scripts/package-check-windows.sh" ]; then
  echo "== the Windows installer and portable zip"
  bash "$root/scripts/package-check-windows.sh" "$dir"
else
  echo "no check of Windows packages: scripts/package-check-windows.sh is not in this tree"
fi
echo "package check passed"
