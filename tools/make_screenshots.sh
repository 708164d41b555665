#!/bin/sh
# Takes the screenshots in docs/: each program's real window under Xvfb with
# the first entry of its examples menu (<program>/examples.cpp, the README's
# worked example): the menu open as docs/<program>-examples.png, the input
# page as docs/<program>-input.png and the result page, where the window turns
# after "Расчет завершен", as docs/<program>-result.png, and where the
# program has one its field view as docs/<program>-field.png. Programs can be
# named; all six by default.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/setup.sh"
packages="$packages xvfb xauth"
install_missing
programs=${*:-approxbench odebench heatbench wavebench laplacebench heat2dbench}
targets=""
for p in $programs; do
  targets="$targets ${p}_screenshots"
done
case " $programs " in
  *" heatbench "*) targets="$targets heatbench_order_study_screenshot" ;;
esac
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# shellcheck disable=SC2086
cmake --build "$root/build" -j 6 --target $targets
mkdir -p "$root/docs"
status=0
for p in $programs; do
  # The calculation writes its log into the working directory.
  work=$(mktemp -d)
  if ! (cd "$work" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$root/build/tools/screenshots/${p}_screenshots" "$root/docs"); then
    status=1
  fi
  rm -rf "$work"
done
# heatbench's order study as docs/heatbench-order-study.png.
case " $programs " in
  *" heatbench "*)
    if ! QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$root/build/tools/screenshots/heatbench_order_study_screenshot" "$root/docs"; then
      status=1
    fi ;;
esac
exit $status
