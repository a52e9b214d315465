#!/bin/sh
# The emulator of the Windows build: runs one Windows program under Wine.
#
#     cmake/wine-run.sh <wine-prefix> <program.exe> [argument...]
#     cmake/wine-run.sh <wine-prefix>          (only makes the prefix)
#
# The prefix is made and brought up once, under a lock, before the first
# program runs in it, so that programs started in parallel (CTest's jobs) do not
# race to create it.  It is made without a display and without Wine's offer to
# install Mono and Gecko, which nothing here needs and which would otherwise
# wait for an answer in a window.  Wine's own diagnostics are silenced so that
# standard error holds only what the program writes.  The program's exit code
# is passed on.
#
# Wine runs with address-space randomization off (setarch -R, inherited by
# every process it starts): now and then a randomized mapping takes the fixed
# address of Windows' shared user data, and Wine then fails to start the
# program at all ("failed to map the shared user data"), about once in a few
# thousand starts.
set -eu
prefix=$1
shift
WINEPREFIX=$prefix
WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
wine=wine

if [ ! -f "$prefix/.ready" ]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [ ! -f "$prefix/.ready" ]; then
            env -u DISPLAY -u WAYLAND_DISPLAY WINEDLLOVERRIDES="mscoree,mshtml=" \
                setarch "$(uname -m)" -R "$wine" wineboot --init >/dev/null 2>&1
            wineserver --wait
            touch "$prefix/.ready"
        fi
    ) 9>"$prefix.lock"
fi

[ $# -gt 0 ] || exit 0
exec setarch "$(uname -m)" -R "$wine" "$@"
