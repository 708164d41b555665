#!/bin/sh
# Checks the suite's Debian package as Debian would, without installing it:
# lintian, desktop-file-validate on the desktop entries, appstreamcli on the
# AppStream component, a manual page for every program in /usr/bin, every
# desktop entry a launchable of the component and back, and one version in
# the control file, the changelog and the component's newest release. Any
# error or warning fails it; lintian's info and pedantic tags do not.
#   tools/check_debian_metadata.sh BUILD SCRATCH       builds the package from
#                                                      the build tree BUILD
#                                                      with cpack into SCRATCH
#   tools/check_debian_metadata.sh --deb DEB SCRATCH   checks DEB
# SCRATCH is emptied first. Needs lintian, desktop-file-utils, appstream and,
# for cpack, file and dpkg-dev.
set -u
usage() {
  echo "usage: $0 BUILD SCRATCH | --deb DEB SCRATCH" >&2
  exit 2
}
[ $# -eq 2 ] || [ $# -eq 3 ] || usage
if [ "$1" = --deb ]; then
  [ $# -eq 3 ] || usage
  deb=$(readlink -f "$2")
  scratch=$3
else
  [ $# -eq 2 ] || usage
  build=$(readlink -f "$1")
  scratch=$2
fi
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(readlink -f "$scratch")

if [ -z "${deb:-}" ]; then
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
       >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL  cpack could not build the package"
    exit 1
  fi
  deb=$(ls "$scratch"/package/*.deb)
fi
[ -f "$deb" ] || { echo "FAIL  no package $deb"; exit 1; }

status=0
fail() {
  echo "FAIL  $*"
  status=1
}
# Runs a validator and shows what it says; any of its errors or warnings
# (lines matching the pattern) or a failing status fails the check.
validate() {
  what=$1
  pattern=$2
  shift 2
  "$@" >"$scratch/out" 2>&1
  code=$?
  cat "$scratch/out"
  if [ $code -ne 0 ] || grep -q -E "$pattern" "$scratch/out"; then
    fail "$what"
  fi
}

validate "lintian reports errors or warnings" '^[EW]: ' \
  lintian --fail-on error,warning --tag-display-limit 0 "$deb"

tree=$scratch/tree
dpkg-deb -x "$deb" "$tree"
applications=$tree/usr/share/applications
for entry in "$applications"/*.desktop; do
  [ -f "$entry" ] || { fail "no desktop entry in the package"; break; }
  validate "$(basename "$entry") does not validate" '(error|warning): ' \
    desktop-file-validate "$entry"
done

metainfo=$(ls "$tree"/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
if [ "$(echo "$metainfo" | wc -w)" -ne 1 ]; then
  fail "the package holds $(echo "$metainfo" | wc -w) AppStream components, not one"
else
  validate "$(basename "$metainfo") does not validate" '^ *[EW]: ' \
    appstreamcli validate --no-net --explain "$metainfo"
  validate "the installed tree does not validate for AppStream" '^ *[EW]: ' \
    appstreamcli validate-tree --no-net "$tree"
  launchables=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo" | sort)
  entries=$(cd "$applications" && ls -- *.desktop 2>/dev/null | sort)
  [ "$launchables" = "$entries" ] ||
    fail "the launchables ($(echo $launchables)) are not the desktop entries ($(echo $entries))"
  release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
fi

for program in "$tree"/usr/bin/*; do
  name=$(basename "$program")
  [ -f "$tree/usr/share/man/man1/$name.1.gz" ] || fail "$name has no manual page"
done

version=$(dpkg-deb -f "$deb" Version)
changelog=$tree/usr/share/doc/$(dpkg-deb -f "$deb" Package)/changelog.gz
if [ -f "$changelog" ]; then
  newest=$(zcat "$changelog" | sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p')
  [ "$newest" = "$version" ] ||
    fail "the changelog's newest entry is '$newest', the package is $version"
fi
[ "${release:-}" = "$version" ] ||
  fail "the AppStream component's newest release is '${release:-}', the package is $version"

[ $status -eq 0 ] && echo "ok    $(basename "$deb"): lintian, desktop entries, AppStream, manual pages"
exit $status
