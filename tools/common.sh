# Shared by ./play, ./check and .ci/run. Source it after setting $root to the project's folder.

# install_packages play|check: installs whatever of tools/packages.txt is missing.
install_packages() {
  local last='/^\[check\]/,$d' wanted missing sudo=()
  [ "$1" = check ] && last='/^\[check\]/d'
  wanted=$(sed -e 's/#.*//' -e "$last" "$root/tools/packages.txt" | xargs -n 1 | sort -u)
  missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
    sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0
  echo "Installing:" $missing >&2
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# build PRESET [TARGET...]: configures on first use, then builds into build/PRESET.
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
