# Shared by the scripts in this folder; source it from bash.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${JOBS:-$(nproc)}

say() { printf '==> %s\n' "$*" >&2; }
fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# install_packages play|bench|test: installs what is missing from packages.txt.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian, so the equivalents of packages.txt are assumed to be installed"
        return
    fi
    for package in $(awk -v last="[$1]" '/^\[/ { if (seen) exit; seen = $0 == last } /^[^#[]/' "$root/packages.txt"); do
        # A tool that came from elsewhere will do, and Debian's may conflict with it.
        command -v "$package" >/dev/null && continue
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds into build/PRESET, one caller at a time.
build() {
    local preset=$1 folder=$root/build/$1
    shift
    say "Building ($preset)"
    mkdir -p "$folder"
    (
        flock 8
        cd "$root"
        [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
        ninja -C "$folder" -j "$jobs" "$@" 8>&-
    ) 8>"$folder/.lock"
}
