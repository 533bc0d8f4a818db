#!/usr/bin/env bash
# Builds the Debian package and checks what it holds and that its dependencies fit the system
# it was built on: they use this release's package names, and this system, which has built
# and run the application, already satisfies all of them.
#   package_test.sh BUILD_DIR
set -euo pipefail

build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb="$(ls "$work"/tunavo_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || fail "no package was built"

contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/tunavo ./usr/libexec/tunavo/vidoray-dl ./usr/libexec/tunavo/formats/mp3.json \
            ./usr/share/applications/com.brambleworks.Tunavo.desktop \
            ./usr/share/metainfo/com.brambleworks.Tunavo.metainfo.xml \
            ./usr/share/dbus-1/services/com.brambleworks.Tunavo.service \
            ./usr/share/icons/hicolor/256x256/apps/com.brambleworks.Tunavo.png; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done

depends="$(dpkg-deb -f "$deb" Depends)"
recommends="$(dpkg-deb -f "$deb" Recommends)"
# The package names of a relation field, one a line, without versions or alternatives' bars.
names() { tr ',|' '\n\n' <<<"$1" | sed -E 's/\(.*\)//; s/:any//; s/^ +//; s/ +$//' | grep -v '^$' || true; }
names "$depends" > "$work/depends"
names "$recommends" > "$work/recommends"
depends_on() { grep -qx -- "$1" "$work/depends"; }
# Whether an installed package meets a dependency: by its name, or by a name it provides
# (Debian 13's spdlog is depended on by the fmt ABI it was built with).
met_by() {
    depends_on "$1" && return 0
    local provided
    while read -r provided; do
        depends_on "$provided" && return 0
    done < <(names "$(dpkg-query --show --showformat='${Provides}' "$1" 2>/dev/null)")
    return 1
}
# The package that holds a file matching a pattern on this system.
holder() {
    dpkg-query --search "$1" 2>/dev/null | grep -v '^diversion' | head -n 1 | sed -E 's/[:,].*//'
}

# The programs it runs, which every release names alike.
for package in ffmpeg yt-dlp python3 gpgv fonts-noto-cjk; do
    depends_on "$package" || fail "the package does not depend on $package: $depends"
done

# Every library a packaged program links, and those the application loads later, by the name
# this release gives the package holding it (Debian 13 renamed many for 64-bit time).
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
grep -qx 'Exec=/usr/bin/tunavo' "$work/root/usr/share/dbus-1/services/com.brambleworks.Tunavo.service" \
    || fail "the packaged D-Bus service does not start /usr/bin/tunavo"
# This machine's own libraries, never another architecture's copy (libc6-i386 holds a libm too).
multiarch="$(dpkg-architecture --query DEB_HOST_MULTIARCH)"
libraries=()
for program in "$work/root/usr/bin/tunavo" "$work/root/usr/libexec/tunavo/vidoray-dl"; do
    mapfile -t -O "${#libraries[@]}" libraries < <(objdump -p "$program" \
        | awk -v dir="*/$multiarch/" '$1 == "NEEDED" { print dir $2 }')
done
libraries+=("*/$multiarch/libsecret-1.so.0" "*/$multiarch/qt5/plugins/iconengines/libqsvgicon.so")
for library in "${libraries[@]}"; do
    package="$(holder "$library")"
    [ -n "$package" ] || fail "no installed package holds $library"
    met_by "$package" || fail "the package does not depend on $package, which holds $library: $depends"
done
for library in libQt5Widgets.so.5 libQt5Network.so.5 libspdlog.so; do
    grep -q "/$library" <<<"$(printf '%s\n' "${libraries[@]}")" || fail "tunavo does not link $library"
done

# This system has every dependency at a version that fits: installing the package would add
# nothing else.
plan="$(apt-get --simulate --no-install-recommends install "$deb" 2>&1)" \
    || fail "apt-get cannot install the package here: $plan"
others="$(grep '^Inst ' <<<"$plan" | grep -v '^Inst tunavo ' || true)"
[ -z "$others" ] || fail "the package needs what this system lacks: $others"

# What it recommends is known to this release, and QuickJS, a JavaScript runtime yt-dlp takes,
# is recommended exactly where the release has it.
known() { dpkg-query --show "$1" >/dev/null 2>&1 || apt-cache show --no-all-versions "$1" 2>/dev/null | grep -q '^Package: '; }
while read -r package; do
    known "$package" || fail "this release has no package $package, which the package recommends"
done < "$work/recommends"
if known quickjs; then
    grep -qx quickjs "$work/recommends" || fail "the package does not recommend quickjs: $recommends"
else
    ! grep -qx quickjs "$work/recommends" || fail "the package recommends quickjs, which this release lacks"
fi
echo "1 passed, 0 failed"
