# What ./play and ./test share. Sourced, and called from the top of the project.

# The cores that the build and the checks may take: EMBERWING_JOBS, or else every one. The content build reads it too.
export EMBERWING_JOBS=${EMBERWING_JOBS:-$(nproc)}
if [[ ! $EMBERWING_JOBS =~ ^[1-9][0-9]*$ ]]; then
  echo "EMBERWING_JOBS takes a number of cores, not '$EMBERWING_JOBS'" >&2
  exit 2
fi

# Installs what packages.txt lists and this machine lacks. With nothing missing it needs no network.
install_packages() {
  local wanted installed missing as_root=()
  wanted=$(grep -vE '^(#|$)' packages.txt | sort)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed for you; packages.txt lists what the build needs." >&2
    return
  fi
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
  local preset=$1 folder=build
  shift
  [[ $preset == release ]] || folder=build/$preset
  if [[ ! -f $folder/build.ninja || CMakePresets.json -nt $folder/CMakeFiles/cmake.check_cache ]]; then
    cmake --preset "$preset" --log-level=WARNING
  fi
  cmake --build --preset "$preset" -j "$EMBERWING_JOBS" --target "$@"
}
