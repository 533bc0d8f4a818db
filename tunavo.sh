#!/usr/bin/env bash
# Tunavo's two commands:
#   ./tunavo.sh run    install what is missing, build, start the application
#   ./tunavo.sh test   install what is missing, build, run every test
# Both build incrementally in ./build.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/build"

# Debian packages: the toolchain and libraries (libarchive unpacks the Deno Tunavo installs),
# the tools the application drives (gpgv checks yt-dlp updates), and what the tests run (a
# private X server with a window manager, a D-Bus mock, a keyring, gpg to sign test releases).
packages=(
    cmake g++ make pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
    libspdlog-dev libfmt-dev qtkeychain-qt5-dev libsecret-1-0 libarchive-dev
    ffmpeg yt-dlp gpgv fonts-noto-cjk
    dbus xvfb xauth openbox python3 python3-dbusmock gnome-keyring gnupg
    at-spi2-core python3-pyatspi python3-mutagen xclip imagemagick x11-utils curl  # acceptance runs, benchmarks
    desktop-file-utils appstream dpkg-dev file binutils  # checks of the installed layout and the .deb
    shared-mime-info libglib2.0-bin  # the media types the desktop entry lists; gdbus calls the running instance
)

# npm fetches the real Deno for the tests of its install, once, into the build tree. A Node.js
# from elsewhere brings its own npm, which Debian's would conflict with.
command -v npm >/dev/null 2>&1 || packages+=(npm)

# Debian 12 and 13 name all of the above alike; what differs by release is added here: among it
# clang with its libFuzzer, which the fuzz tests build with.
# shellcheck disable=SC1091
release="$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-${VERSION_ID:-}}")"
case "$release" in
    bookworm | 12)
        packages+=(clang libclang-rt-14-dev)
        ;;
    trixie | 13)
        packages+=(clang libclang-rt-19-dev)
        # QuickJS, a JavaScript runtime that today's yt-dlp accepts (Debian 12 has none).
        packages+=(quickjs)
        ;;
    *)
        echo "warning: Tunavo is built on Debian 12 (bookworm) and 13 (trixie); this system is" \
             "'${release:-unknown}', so Debian 13's package names are used" >&2
        packages+=(clang libclang-rt-19-dev quickjs)
        ;;
esac

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: these Debian packages are missing and neither root nor sudo is available:" >&2
            echo "       ${missing[*]}" >&2
            echo "       install them with: apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$build" --parallel "$(nproc)"
}

# The engine's tests once more under AddressSanitizer: deferred deletions and tasks removed
# while their runs end are where use-after-free hides.
sanitized_tests() {
    local asan="$here/build-asan"
    if [ ! -f "$asan/CMakeCache.txt" ]; then
        cmake -S "$here" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DTUNAVO_SANITIZE=ON
    fi
    cmake --build "$asan" --target sanitized_tests --parallel "$(nproc)"
    (cd "$asan" && ctest --output-on-failure --parallel "$(nproc)" -L sanitize --no-tests=ignore)
}

# Every parser of bytes from elsewhere (list files, the tool's output, release documents...) under
# libFuzzer for a short while over its kept corpus: a mended crash that comes back fails here.
# scripts/fuzz.sh runs them for longer.
fuzz_tests() {
    local fuzz="$here/build-fuzz"
    if [ ! -f "$fuzz/CMakeCache.txt" ]; then
        CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNAVO_FUZZ=ON
    fi
    cmake --build "$fuzz" --target fuzz_targets --parallel "$(nproc)"
    # One target at a time: each would take every core for its time otherwise.
    (cd "$fuzz" && ctest --output-on-failure -L fuzz --no-tests=error)
}

case "${1:-}" in
    run)
        install_missing
        configure_and_build
        exec "$build/bin/tunavo"
        ;;
    test)
        install_missing
        configure_and_build
        sanitized_tests
        fuzz_tests
        cd "$build"
        ctest --output-on-failure --parallel "$(nproc)" ${TUNAVO_CTEST_ARGS:-}
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
