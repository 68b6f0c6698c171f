# Sourced by the checks that need the game's real window: `in_virtual_display WIDTHxHEIGHT "$@"` starts the calling
# script again inside a virtual display of that size and ends with it; in that inner run it returns at once.
in_virtual_display() {
    local size=$1
    shift
    if [[ -z ${GORVANTH_IN_VIRTUAL_DISPLAY:-} ]]; then
        export GORVANTH_IN_VIRTUAL_DISPLAY=1
        exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$@"
    fi
}
