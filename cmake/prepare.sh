# Shared by ./play and ./test, which run it from the project's root.

# Installs whichever packages of packages.txt are missing.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done <packages.txt
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    [[ $preset != dev ]] || ln -sf build/dev/compile_commands.json .
    ninja -C "build/$preset" "$@"
}
