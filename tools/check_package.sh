#!/bin/sh
# Checks the suite's Debian package on this machine (as root): it installs
# with apt-get, every program starts from the command of its desktop entry
# and shows its window "Tarvolen N" under Xvfb, and the package removes
# without leaving a file behind.
#   tools/check_package.sh build/tarvolen_1.0_amd64.deb
# Needs xvfb, xauth and x11-utils (xwininfo); installs them when missing.
set -e
deb=$(readlink -f "$1")
[ -f "$deb" ] || { echo "usage: $0 <package.deb>" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/setup.sh"
packages="xvfb xauth x11-utils"
install_missing

name=$(dpkg-deb -f "$deb" Package)
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed"; then
  echo "$name is installed already; remove it first" >&2
  exit 1
fi
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}')

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
status=0
for entry in /usr/share/applications/tarvolen-*.desktop; do
  command=$(sed -n 's/^Exec=//p' "$entry")
  title=$(sed -n 's/^Name=\(Tarvolen [0-9]*\).*/\1/p' "$entry")
  work=$(mktemp -d)
  # A clean environment, as a desktop starts it; the program writes its log
  # into the working directory.
  if (cd "$work" && env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 \
        xvfb-run -a sh -c "$command & pid=\$!; sleep 3;
          xwininfo -root -tree | grep -q '\"$title\"'; shown=\$?;
          kill \$pid; exit \$shown"); then
    echo "ok    $command shows \"$title\""
  else
    echo "FAIL  $command does not show \"$title\""
    status=1
  fi
  rm -rf "$work"
done

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$name" >/dev/null
for f in $files; do
  if [ -e "$f" ]; then
    echo "FAIL  $f is left after removal"
    status=1
  fi
done
[ $status -eq 0 ] && echo "ok    $name installs, starts and removes cleanly"
exit $status
