#!/bin/sh
# Tries the suite as a new user would on a freshly installed Debian 12 (as
# root): a minimal bookworm root (debootstrap, from the Debian mirror this
# machine's apt uses) with git and ca-certificates only, a clean clone of
# BRANCH of this repository (the checked-out branch by default), and there,
# in a chroot:
#   - as a user without sudo, ./test must name the missing packages with the
#     apt-get command to install them, and stop with a failure;
#   - as root, ./test (the plain and the sanitized pass) must install them
#     and pass.
# Ends with a one-line verdict. Takes about a quarter of an hour; the root is
# removed afterwards unless TARVOLEN_KEEP_ROOT=1. Rerun it after every
# change of the set-up (scripts/setup.sh, ./test, ./run, the packages).
#   tools/check_fresh_machine.sh [BRANCH]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
branch=${1:-$(git -C "$root" rev-parse --abbrev-ref HEAD)}
if ! git -C "$root" rev-parse -q --verify "refs/heads/$branch" >/dev/null; then
  echo "usage: $0 [BRANCH]; there is no branch \"$branch\"" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "$0 needs root (debootstrap, mount, chroot)" >&2
  exit 2
fi
. "$root/scripts/setup.sh"
packages="debootstrap"
install_missing

# The mirror of the main archive: the URIs of the stanza whose suites
# include bookworm itself.
sources=/etc/apt/sources.list.d/debian.sources
mirror=$(awk '
  function stanza_end() { if (main && uri != "" && mirror == "") mirror = uri; uri = ""; main = 0 }
  /^URIs:/ { uri = $2 }
  /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm") main = 1 }
  /^[[:space:]]*$/ { stanza_end() }
  END { stanza_end(); print mirror }' "$sources" 2>/dev/null || true)
if [ -z "$mirror" ]; then
  echo "No URIs of a bookworm stanza in $sources" >&2
  exit 2
fi

commit=$(git -C "$root" rev-parse --short "refs/heads/$branch")
work=$(mktemp -d -p "${TMPDIR:-/var/tmp}" tarvolen-fresh-XXXXXX)
# mktemp gives 0700; the unprivileged user must reach the root's files.
chmod 755 "$work"
mounts="proc sys dev"
step="setting up"
judged=""
verdict() {
  echo "Fresh machine check of $branch ($commit): $*"
  judged=yes
}
# step TEXT: announces what comes next; a failure on the way is that step's.
step() {
  step="$1"
  echo "== $1"
}
cleanup() {
  [ -n "$judged" ] || verdict "FAIL: $step failed"
  for m in $mounts; do
    if mountpoint -q "$work/$m"; then
      umount "$work/$m" || umount -l "$work/$m"
    fi
  done
  if [ -n "$TARVOLEN_KEEP_ROOT" ]; then
    echo "The root stays in $work"
    return
  fi
  for m in $mounts; do
    if mountpoint -q "$work/$m"; then
      echo "$work/$m is still mounted; $work is left as it is" >&2
      return
    fi
  done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

step "A minimal Debian 12 in $work"
debootstrap --variant=minbase bookworm "$work" "$mirror"
[ -s "$work/etc/resolv.conf" ] || cp /etc/resolv.conf "$work/etc/resolv.conf"
for m in $mounts; do
  mount --bind "/$m" "$work/$m"
done
in_root() {
  chroot "$work" env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
step "git and ca-certificates in it"
in_root apt-get update -q
in_root apt-get install -y -q --no-install-recommends git ca-certificates
if in_root sh -c 'command -v sudo' >/dev/null; then
  verdict "FAIL: the minimal root has sudo, so the check without it means nothing"
  exit 1
fi
in_root useradd -m -s /bin/sh learner

step "A clean clone of $branch into /srv/tarvolen"
git clone -q --no-hardlinks --branch "$branch" --single-branch "$root" "$work/srv/tarvolen"

step "./test as a user without sudo"
output="$work/learner-test.txt"
status=0
chroot --userspec=learner:learner "$work" env -i HOME=/home/learner LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin sh -c 'cd /srv/tarvolen && ./test' >"$output" 2>&1 || status=$?
cat "$output"
# Every package of the set-up that the root lacks must be named, with the
# command that installs them.
wanted=$(cd "$work/srv/tarvolen" && sh -c '. ./scripts/setup.sh && echo $packages')
unnamed=""
for p in $wanted; do
  if ! in_root dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" &&
     ! grep "apt-get install" "$output" | grep -q -w -- "$p"; then
    unnamed="$unnamed $p"
  fi
done
learner_status=$status
if [ "$status" -eq 0 ]; then
  verdict "FAIL: ./test as a user without sudo did not stop"
  exit 1
fi
if [ -n "$unnamed" ]; then
  verdict "FAIL: ./test as a user without sudo did not name the command for:$unnamed"
  exit 1
fi
if [ -d "$work/srv/tarvolen/build" ] || [ -d "$work/srv/tarvolen/build-sanitize" ]; then
  verdict "FAIL: ./test as a user without sudo went on to build"
  exit 1
fi

step "./test as root"
status=0
in_root sh -c 'cd /srv/tarvolen && ./test' || status=$?
if [ "$status" -ne 0 ]; then
  verdict "FAIL: ./test as root ended with status $status"
  exit 1
fi
verdict "PASS: without sudo ./test named the missing packages and stopped (status $learner_status); as root it installed them and passed both passes"
