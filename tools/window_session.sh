# Sourced by the scripts that drive the window on a virtual X display (Xvfb).
#
# run_on_display TARGET...: builds the targets, then runs the calling script again
# inside xvfb-run; inside it, returns at once.
# make_window_folder: a temporary working folder "$work/run" with Data/ (the two
# skins, an empty Save/) and a temporary HOME "$work/home", so that the user's settings
# and data are never touched; removed at exit, together with the program whose pid the
# caller keeps in app_pid.

run_on_display() {
    if [ "${FALBLOK_ON_DISPLAY:-}" != 1 ]; then
        cmake --build build --target "$@" >/dev/null
        FALBLOK_ON_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0"
    fi
}

make_window_folder() {
    work=$(mktemp -d)
    app_pid=
    trap remove_window_folder EXIT
    mkdir -p "$work/run/Data/Save" "$work/home"
    cp Data/ZR_skin.bmp Data/TN_skin.bmp "$work/run/Data/"
}

remove_window_folder() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
