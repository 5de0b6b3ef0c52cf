#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and uses what it
# installed as a user with an empty home would: kavrelix-cli finds the
# installed languages and sample, kavrelix starts, opens a list and keeps its
# settings in the user's configuration folder, and the desktop files validate.
#   tests/install/check-package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:?usage: $0 BUILD_DIR}")
scratch=$(mktemp -d)
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

rm -f "$build"/kavrelix_*.deb
cmake --build "$build" --target package >/dev/null
debs=("$build"/kavrelix_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}
depends=$(dpkg-deb -f "$deb" Depends)
for needed in qt6-qpa-plugins libqt6widgets6 libqt6serialport6 libqt6printsupport6; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" || fail "lintian found faults"
fi

dpkg -x "$deb" "$scratch/root"
usr=$scratch/root/usr
export HOME=$scratch/home
export XDG_CONFIG_HOME=$HOME/config XDG_DATA_HOME=$HOME/data XDG_CACHE_HOME=$HOME/cache
mkdir -p "$HOME"

texts=$("$usr/bin/kavrelix-cli" texts English)
grep -qx $'S059\tOpen' <<<"$texts" || fail "the installed kavrelix-cli did not find the English texts"
sample=$usr/share/kavrelix/samples/KR411ST-sample.cch
dump=$("$usr/bin/kavrelix-cli" dump "$sample")
grep -q '"ListReceiverType": 1' <<<"$dump" || fail "the installed sample list did not dump"

# The program, its changelog and its AppStream releases all know the
# package's version: a new version changes all of them. The version needs
# no display.
package_version=$(dpkg-deb -f "$deb" Version)
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/kavrelix" --version 2>&1) ||
    fail "kavrelix --version failed: $version"
[ "$version" = "kavrelix $package_version" ] ||
    fail "kavrelix --version says \"$version\", the package $package_version"
changes=$(zcat "$usr/share/doc/kavrelix/changelog.gz" | sed -n 1p)
[[ $changes == "kavrelix ($package_version) "* ]] || fail "the changelog starts with: $changes"
grep -qF "<release version=\"$package_version\"" "$usr/share/metainfo/io.github.kavrelix.kavrelix.metainfo.xml" ||
    fail "the AppStream data has no release $package_version"

# Opening a list records it among the recent files, so the settings file
# shows both that the program started and where it keeps its settings.
settings=$XDG_CONFIG_HOME/kavrelix/Kavrelix.ini
QT_QPA_PLATFORM=offscreen "$usr/bin/kavrelix" "$sample" >"$scratch/kavrelix.log" 2>&1 &
program=$!
for _ in $(seq 600); do
    grep -qF "$sample" "$settings" 2>/dev/null && break
    kill -0 "$program" 2>/dev/null || fail "kavrelix ended early: $(cat "$scratch/kavrelix.log")"
    sleep 0.1
done
grep -qF "$sample" "$settings" 2>/dev/null ||
    fail "kavrelix wrote no settings naming the list in $settings: $(cat "$scratch/kavrelix.log")"
kill "$program"
wait "$program" 2>/dev/null || true
program=""
extra=$(find "$usr/bin" -mindepth 1 ! -name kavrelix ! -name kavrelix-cli ! -name kavrel-sim)
[ -z "$extra" ] || fail "the program wrote beside itself: $extra"

desktop-file-validate "$usr/share/applications/kavrelix.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.kavrelix.kavrelix.metainfo.xml" >/dev/null ||
    fail "the AppStream data does not validate"
echo "check-package: $(basename "$deb") installs and runs"
