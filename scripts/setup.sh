# Sourced by ./run and ./test: installs the Debian packages the suite needs
# (only those that are missing) and configures and builds it into build/.

packages="cmake make g++ pkg-config qtbase5-dev qtbase5-dev-tools libqwt-qt5-dev \
libgtest-dev libbenchmark-dev libmuparser-dev fonts-texgyre fonts-dejavu-core"

install_missing() {
  missing=""
  for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  echo "Installing missing Debian packages:$missing"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

build_suite() {
  build_dir="$1"
  shift
  cmake -S "$root" -B "$root/$build_dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$root/$build_dir" -j "$(nproc)"
}
