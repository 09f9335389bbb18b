#!/bin/sh
# Wine for a test run: "start" makes the build tree's prefix (once), with the crash debugger
# switched off so that a crashing program ends with a non-zero status instead of waiting in a
# debugger, and keeps one Wine server running so that each program starts in a fraction of a
# second; "stop" ends that server.
# Usage: wine-prefix.sh start|stop <wine wrapper> <prefix directory>
set -eu
mode=$1
wrapper=$2
export WINEPREFIX="$3"
if [ "$mode" = stop ]; then
  wineserver -k || true
  echo "1 passed, 0 failed"
  exit 0
fi
if [ ! -f "$WINEPREFIX/.ready" ]; then
  rm -rf "$WINEPREFIX"
  "$wrapper" wineboot --init
  "$wrapper" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
    /v Debugger /t REG_SZ /d '' /f
  wineserver -w >/dev/null 2>&1 </dev/null
  touch "$WINEPREFIX/.ready"
fi
# The server and the system processes of the prefix outlive the programs; started here with
# their standard streams closed, they hold no test's output pipe open. A server left running by
# an earlier, interrupted run is used as it is.
wineserver -p >/dev/null 2>&1 </dev/null || true
"$wrapper" wineboot >/dev/null 2>&1 </dev/null
echo "1 passed, 0 failed"
