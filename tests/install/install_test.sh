#!/usr/bin/env bash
# Installs the built application into a temporary prefix, checks the layout and the desktop
# files, and starts the installed binary, which must find its tool without any environment
# variable and quit cleanly when the session ends it.
#   install_test.sh BUILD_DIR
set -euo pipefail

build="$1"
work="$(mktemp -d)"
trap 'kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT
prefix="$work/prefix"
app=

fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/tunavo libexec/tunavo/vidoray-dl libexec/tunavo/formats/mp3.json \
            libexec/tunavo/formats/m4a.json libexec/tunavo/formats/wav.json \
            share/applications/com.brambleworks.Tunavo.desktop \
            share/metainfo/com.brambleworks.Tunavo.metainfo.xml \
            share/dbus-1/services/com.brambleworks.Tunavo.service \
            share/icons/hicolor/scalable/apps/com.brambleworks.Tunavo.svg \
            share/tunavo/help/guide.html share/tunavo/keys/yt-dlp-release.key; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/com.brambleworks.Tunavo.png" ] \
        || fail "the ${size}x${size} icon is not installed"
done
[ -x "$prefix/bin/tunavo" ] && [ -x "$prefix/libexec/tunavo/vidoray-dl" ] || fail "not executable"

desktop-file-validate "$prefix/share/applications/com.brambleworks.Tunavo.desktop"
# D-Bus activation starts the installed binary by its full path, under the name the desktop
# entry is named after.
service="$prefix/share/dbus-1/services/com.brambleworks.Tunavo.service"
grep -qx 'Name=com.brambleworks.Tunavo' "$service" || fail "the D-Bus service has another name: $(cat "$service")"
grep -qx "Exec=$prefix/bin/tunavo" "$service" || fail "the D-Bus service starts another binary: $(cat "$service")"
grep -qx 'DBusActivatable=true' "$prefix/share/applications/com.brambleworks.Tunavo.desktop" \
    || fail "the desktop entry is not D-Bus activatable"
appstreamcli validate --no-net "$prefix/share/metainfo/com.brambleworks.Tunavo.metainfo.xml" >/dev/null \
    || fail "the AppStream metadata does not validate"

# The installed tool runs from its private folder: an empty parameter file is refused with its
# own JSON error, not a missing program.
echo '{}' > "$work/param.json"
"$prefix/libexec/tunavo/vidoray-dl" "$work/param.json" > "$work/tool.out" 2>/dev/null || true
grep -q '"type":"finished"' "$work/tool.out" || fail "the installed tool did not answer: $(cat "$work/tool.out")"

# The installed application starts with a home of its own and ends on SIGTERM with exit code 0.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" XDG_MUSIC_DIR="$work/home/Music"
export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent
unset TUNAVO_YTDLP
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Brambleworks"
chmod 700 "$XDG_RUNTIME_DIR"
# A start with no managed yt-dlp would ask yt-dlp's release server at once.
printf '[General]\nkEngine_AutoUpdate=false\n' > "$XDG_CONFIG_HOME/Brambleworks/Tunavo.conf"
(cd "$work" && exec "$prefix/bin/tunavo") &
app=$!
log_dir="$XDG_DATA_HOME/Tunavo/Log"
for _ in $(seq 1 100); do
    compgen -G "$log_dir/app_*.txt" >/dev/null && grep -q AppLaunch "$log_dir"/app_*.txt && break
    kill -0 "$app" 2>/dev/null || fail "the installed application ended at start"
    sleep 0.1
done
grep -q AppLaunch "$log_dir"/app_*.txt 2>/dev/null || fail "the installed application wrote no launch line"
sleep 1
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the installed application exited with $status on SIGTERM"
echo "1 passed, 0 failed"
