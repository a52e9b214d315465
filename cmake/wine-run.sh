#!/bin/sh
# The emulator of the Windows build: runs one Windows program under Wine.
#
#     cmake/wine-run.sh <wine-prefix> <program.exe> [argument...]
#     cmake/wine-run.sh <wine-prefix>                 (only makes the prefix)
#     cmake/wine-run.sh <wine-prefix> --start-server  (a server that stays)
#     cmake/wine-run.sh <wine-prefix> --stop-server   (ends it, and Wine)
#
# The prefix is made and brought up once, under a lock, before the first
# program runs in it, so that programs started in parallel (CTest's jobs) do not
# race to create it.  It is made without a display and without Wine's offer to
# install Mono and Gecko, which nothing here needs and which would otherwise
# wait for an answer in a window.  Wine's own diagnostics are silenced so that
# standard error holds only what the program writes.  The program's exit code
# is passed on.
#
# Wine's server ends with the last program of its prefix (Debian's wineserver
# keeps it no longer), and the next program starts it again together with
# Wine's own services: about 3.5 s before the program runs instead of 0.5 s.
# A test run therefore keeps one server for all its programs: its setup test
# starts it in persistent mode (--start-server), after the prefix is made and
# after ending a server that a stopped run may have left, and brings up
# Wine's services with it; its cleanup test ends the server and with it every
# Wine process of the prefix (--stop-server), whether the tests passed or not
# (tests/CMakeLists.txt).  The server and the services started here write to
# nowhere: they outlive this script, and CTest waits for the end of the output
# of the test that started them.
#
# For the same reason a program's standard error goes to a file of its own
# and is passed on when the program has ended: Wine's processes that a program
# brings up and that outlive it (the services, the desktop of the console
# windows) keep a copy of its standard error, and while the server stays they
# would keep CTest waiting on that test.  (Wine gives them no standard
# output of the program.)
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

if [ "${1-}" = --stop-server ]; then
    # No server (a run whose setup failed) is no fault here.
    wineserver -k 2>/dev/null || true
    wineserver --wait
    exit 0
fi
if [ "${1-}" = --start-server ]; then
    wineserver -k 2>/dev/null || true
    wineserver --wait
fi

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

if [ "${1-}" = --start-server ]; then
    wineserver -p </dev/null >/dev/null 2>&1 ||
        { echo "wine-run.sh: no Wine server could be started in $prefix" >&2; exit 1; }
    # Any program brings up the services; cmd.exe is part of every prefix.
    setarch "$(uname -m)" -R "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1
    exit 0
fi

[ $# -gt 0 ] || exit 0
# The file is opened for writing and for reading and removed at once: nothing
# is left behind, however the script ends.
errors=$(mktemp)
# shellcheck disable=SC2094
exec 3>"$errors" 4<"$errors"
rm -f "$errors"
status=0
setarch "$(uname -m)" -R "$wine" "$@" 2>&3 3>&- 4<&- || status=$?
exec 3>&-
cat <&4 >&2
exit $status
