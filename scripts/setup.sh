#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the two programs need.
# Idempotent: when all packages are present it prints nothing and changes nothing (one dpkg query).
#   scripts/setup.sh --fuzz   also the fuzzing build's compiler and libraries (scripts/fuzz.sh)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  clang-format  # the layout check (scripts/check_layout.sh)
  mold  # the linker CMakeLists.txt prefers: the test binaries link in well under half the time
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev qt6-translations-l10n
  libsqlite3-dev libxlsxwriter-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core
  xvfb xauth x11-apps netpbm locales-all unzip poppler-utils
  # the user-path suite (apps/user_path): accessibility, real X input, a window manager
  python3-pyatspi xdotool openbox dbus-x11 at-spi2-core x11-utils
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-16 libclang-rt-16-dev)
fi

declare -A installed=()
while read -r name status; do
  [ "$status" = "installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)

missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install (a second engineer's setup, the system's own updates) may hold the package
# lock: wait up to ten minutes for it rather than fail at once.
lock_wait=(-o DPkg::Lock::Timeout=600)
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" update -qq
"${sudo_cmd[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
