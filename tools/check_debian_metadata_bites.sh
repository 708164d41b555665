#!/bin/sh
# Proves that tools/check_debian_metadata.sh bites: it must pass on the
# package DEB (or the one package in the folder DEB), then fail, and say
# why, on each copy of it with one fault planted. Also proves that the project's changelog stops the build when its
# newest entry is not the project's VERSION.
#   tools/check_debian_metadata_bites.sh DEB SCRATCH VERSION
set -u
[ $# -eq 3 ] || { echo "usage: $0 DEB SCRATCH VERSION" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
check="$root/tools/check_debian_metadata.sh"
good=$(readlink -f "$1")
[ -d "$good" ] && good=$(ls "$good"/*.deb)
version=$3
rm -rf "$2"
mkdir -p "$2"
scratch=$(readlink -f "$2")

if ! sh "$check" --deb "$good" "$scratch/good" >"$scratch/good.log" 2>&1; then
  cat "$scratch/good.log"
  echo "FAIL  the check fails on $good as it is; nothing to plant faults into"
  exit 1
fi

# plant FAULT: changes the unpacked package in the current directory.
plant() {
  apps=usr/share/applications
  metainfo=$(ls usr/share/metainfo/*.metainfo.xml)
  case "$1" in
    missing-manual-page) rm usr/share/man/man1/wavebench.1.gz ;;
    broken-desktop-entry) sed -i 's/^Type=Application$/Type=Program/' $apps/tarvolen-heatbench.desktop ;;
    deprecated-desktop-key) sed -i 's/^Version=1.0$/Version=1.0\nEncoding=UTF-8/' $apps/tarvolen-odebench.desktop ;;
    metainfo-without-licence) sed -i '/<metadata_license>/d' "$metainfo" ;;
    metainfo-not-xml) sed -i 's|</component>||' "$metainfo" ;;
    launchable-without-entry) sed -i 's/tarvolen-laplacebench.desktop</tarvolen-laplace.desktop</' "$metainfo" ;;
    entry-without-launchable) cp $apps/tarvolen-wavebench.desktop $apps/tarvolen-wavebench2.desktop ;;
    release-not-the-version) sed -i 's/<release version="[^"]*"/<release version="0.9"/' "$metainfo" ;;
    no-copyright) rm usr/share/doc/tarvolen/copyright ;;
    timestamped-changelog)
      zcat usr/share/doc/tarvolen/changelog.gz >changelog
      touch -d tomorrow changelog
      gzip -9 -c changelog >usr/share/doc/tarvolen/changelog.gz
      rm changelog
      ;;
  esac
}

# What the check must say for each fault: its own line, or the tool's.
faults="missing-manual-page|FAIL  wavebench has no manual page
broken-desktop-entry|tarvolen-heatbench.desktop: error: value \"Program\" for key \"Type\"
deprecated-desktop-key|tarvolen-odebench.desktop: warning: key \"Encoding\"
metainfo-without-licence|E: [^ ]*: metadata-license-missing
metainfo-not-xml|E: ~:~: xml-markup-invalid
launchable-without-entry|FAIL  the launchables
entry-without-launchable|FAIL  the launchables
release-not-the-version|FAIL  the AppStream component's newest release is '0.9'
no-copyright|E: tarvolen: no-copyright-file
timestamped-changelog|W: tarvolen: package-contains-timestamped-gzip"

# try FAULT EXPECTED: plants FAULT into a copy of the package and runs the
# check on it; prints one line, "ok" first when the check failed as expected.
try() {
  copy="$scratch/$1"
  mkdir -p "$copy"
  dpkg-deb -R "$good" "$copy/root"
  (cd "$copy/root" && plant "$1" &&
   find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
  dpkg-deb --root-owner-group -b "$copy/root" "$copy/tarvolen.deb" >/dev/null
  rm -rf "$copy/root"
  if sh "$check" --deb "$copy/tarvolen.deb" "$copy/check" >"$copy/check.log" 2>&1; then
    echo "FAIL  $1: the check passes"
  elif ! grep -q -E "$2" "$copy/check.log"; then
    echo "FAIL  $1: the check fails, but does not say: $2"
  else
    echo "ok    $1: $(grep -E -m 1 "$2" "$copy/check.log")"
  fi
}

# The faults are independent: all at once, each into its own folder.
echo "$faults" | {
  while IFS='|' read -r fault expected; do
    try "$fault" "$expected" >"$scratch/$fault.result" &
  done
  wait
}
status=0
echo "$faults" | while IFS='|' read -r fault expected; do
  cat "$scratch/$fault.result"
  if ! grep -q '^ok' "$scratch/$fault.result"; then
    cat "$scratch/$fault/check.log"
    exit 1
  fi
done || status=1

# The build reads the project's changelog at configuration; a newer project
# version without its entry must stop it. (CMake wraps its messages.)
changelog="$root/packaging/changelog"
script="$root/cmake/DebianChangelog.cmake"
if ! cmake -DCHANGELOG="$changelog" -DVERSION="$version" -P "$script" >"$scratch/changelog.log" 2>&1; then
  cat "$scratch/changelog.log"
  echo "FAIL  the changelog's newest entry is not $version"
  status=1
fi
sed '1s/(\([^)]*\))/(0.9)/' "$changelog" >"$scratch/changelog"
if cmake -DCHANGELOG="$scratch/changelog" -DVERSION="$version" -P "$script" >"$scratch/changelog.log" 2>&1 ||
   ! tr -s ' \n' '  ' <"$scratch/changelog.log" |
     grep -q "the newest entry is 0.9, the project is $version"; then
  cat "$scratch/changelog.log"
  echo "FAIL  a changelog whose newest entry is 0.9 does not stop the build of $version"
  status=1
else
  echo "ok    changelog-behind-the-project: a changelog at 0.9 stops the configuration of $version"
fi
exit $status
