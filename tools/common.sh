# What ./play, ./check and the other scripts share. Source it from the project's root.

# Prints the packages of the given sections of the list.
listed_packages() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && NF && !/^#/ { print $1 }' tools/packages.txt
}

# Installs what is missing of those sections. Away from Debian it names the packages and lets the build try.
install_packages() {
    local packages missing=() package sudo=()
    mapfile -t packages < <(listed_packages "$@")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -d build ] || echo "This isn't Debian. Install your system's equivalents of: ${packages[*]}" >&2
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo here: install them as root, then try again." >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" -j "${VEXLO_JOBS:-$(nproc)}" "$@" >&2
}
