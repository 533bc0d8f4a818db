#!/usr/bin/env bash
# Builds the Debian package and checks what it holds and what it depends on, by Debian 12
# package names.
#   package_test.sh BUILD_DIR
set -euo pipefail

build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb="$(ls "$work"/tunavo_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || fail "no package was built"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in ffmpeg yt-dlp libsecret-1-0 fonts-noto-cjk gpgv libqt5widgets5 libqt5network5 libspdlog; do
    grep -q "$package" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/tunavo ./usr/libexec/tunavo/vidoray-dl ./usr/libexec/tunavo/formats/mp3.json \
            ./usr/share/applications/com.brambleworks.Tunavo.desktop \
            ./usr/share/metainfo/com.brambleworks.Tunavo.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/com.brambleworks.Tunavo.png; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
echo "1 passed, 0 failed"
