# Sourced by ./run and ./test: installs the Debian packages the suite needs
# (only those that are missing), configures and builds it into a build
# folder, and runs its tests.

# clang and its run-time libraries build the sanitized pass and libFuzzer;
# lintian, desktop-file-utils and appstream check the Debian package, which
# cpack builds with file and dpkg-dev;
# llvm-14 brings llvm-symbolizer, which names the functions in the
# sanitizers' reports.
packages="cmake make g++ pkg-config qtbase5-dev qtbase5-dev-tools libqwt-qt5-dev \
libgtest-dev libbenchmark-dev libmuparser-dev fonts-texgyre fonts-dejavu-core \
libfparser-dev \
clang libclang-rt-14-dev llvm-14 \
lintian desktop-file-utils appstream file dpkg-dev \
qttranslations5-l10n"

packages="$packages libqt5svg5-dev"  # the plot explorer draws its SVG images itself

install_missing() {
  missing=""
  for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  # As root nothing more is needed; another user goes through sudo, and
  # where there is none (a minimal system), is told what to install.
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These Debian packages are missing:$missing" >&2
      echo "There is no sudo to install them with; as root, run" >&2
      echo "  apt-get update && apt-get install --no-install-recommends$missing" >&2
      echo "and start this again." >&2
      return 1
    fi
    sudo="sudo"
  fi
  echo "Installing missing Debian packages:$missing"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# build_suite FOLDER [CMAKE OPTIONS...]: configures and builds into FOLDER.
# The compiler's progress lines are kept in FOLDER/build.log; what it says
# beyond them (warnings, errors) is shown.
build_suite() {
  build_dir="$1"
  shift
  log="$root/$build_dir/build.log"
  mkdir -p "$root/$build_dir"
  echo "Building in $build_dir/ (the compiler's progress goes to $build_dir/build.log)"
  status=0
  { cmake -S "$root" -B "$root/$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null &&
    cmake --build "$root/$build_dir" -j "$(nproc)"; } >"$log" 2>&1 || status=$?
  grep -v -E '^\[ *[0-9]+%\] |^Consolidate compiler generated dependencies|^(gmake|make)(\[[0-9]+\])?: (Entering|Leaving) directory' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "The build in $build_dir/ failed; the whole output is in $build_dir/build.log" >&2
    return "$status"
  fi
}

# run_tests plain|sanitize: every test of build/ or build-sanitize/, in
# parallel; the sanitized folder also runs its fuzz targets.
run_tests() {
  case "$1" in
    plain) dir="$root/build" ;;
    sanitize) dir="$root/build-sanitize" ;;
  esac
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
}
