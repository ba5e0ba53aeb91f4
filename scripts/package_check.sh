#!/usr/bin/env bash
# CI: makes the Debian package, checks it with lintian, installs it with apt as a user would,
# checks what it installed (both programs from /usr/bin, the window, the desktop entry, the
# AppStream data, the manual pages, the changelog), then removes it and checks that nothing is
# left.
#   OSKEL_BUILD_DIR   the package is built in this directory with "-package" appended
#                     (default: build-package; see scripts/package.sh)
#   DISPLAY_NUMBER    the private X display for the window (default :93)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh desktop-file-utils appstream man-db
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
package=$(scripts/package.sh)
version=$(dpkg-deb -f "$package" Version)
id=io.github.oskel.Oskel

failures=0
fail() {
    echo "package check: $*" >&2
    failures=$((failures + 1))
}
expect() {  # expect WHAT ACTUAL WANTED
    [ "$2" = "$3" ] || fail "$1: \"$2\", not \"$3\""
}

# lintian, as a Debian maintainer runs it: every error and warning fails the check, but for
# the tags listed here, which only a real maintainer's address and a published homepage can
# settle. Lintian 2.116 (Debian 12) finds none of them in this package today; a tag goes
# here with its reason, e.g.  "bogus-mail-host"  # the example.org address until a real one.
lintian_exceptions=()
lintian_options=(--fail-on none --display-info)
((${#lintian_exceptions[@]} == 0)) ||
    lintian_options+=(--suppress-tags "$(IFS=,; echo "${lintian_exceptions[*]}")")
lintian_report=$(lintian "${lintian_options[@]}" "$package" 2>&1)
echo "$lintian_report" >&2
# The hardening and stripping notes are only informational to lintian, but the package's
# build settles them, and must go on doing so.
if grep -qE '^[EW]: |hardening-no-|binary-has-unneeded-section' <<<"$lintian_report"; then
    fail "lintian finds the errors, warnings or hardening notes above"
fi

apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=120 "$@"; }
apt_get install -y -qq "$(realpath "$package")" >/dev/null
removed=0
trap '((removed)) || apt_get purge -y -qq oskel >/dev/null' EXIT

# What the package holds.
for file in /usr/bin/oskel /usr/bin/oskel-cli /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/man/man1/oskel.1.gz /usr/share/man/man1/oskel-cli.1.gz /usr/share/doc/oskel/copyright \
    /usr/share/doc/oskel/changelog.gz; do
    dpkg -L oskel | grep -qx "$file" || fail "the package has no $file"
done
for size in 16 24 32 48 64 128 256; do
    png=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    expect "$png" "$(identify -format '%wx%h' "$png" 2>&1)" "${size}x${size}"
done
dpkg-deb -f "$package" Depends | grep -q libqt6widgets6 || fail "Depends names no Qt library"

# The installed programs.
expect "oskel-cli 2 ENTER 3 +" "$(/usr/bin/oskel-cli 2 ENTER 3 +)" " 5.0000"
expect "oskel-cli --version" "$(/usr/bin/oskel-cli --version)" "oskel-cli $version"
expect "oskel --version without a display" "$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/oskel --version)" \
    "oskel $version"

# Metadata and manual pages: every complaint fails the check.
desktop-file-validate /usr/share/applications/$id.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net --strict /usr/share/metainfo/$id.metainfo.xml ||
    fail "appstreamcli validate"
for page in oskel oskel-cli; do
    complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l /usr/share/man/man1/$page.1.gz 2>&1 >/dev/null)
    [ -z "$complaints" ] || fail "man --warnings on $page.1: $complaints"
    lexgrog /usr/share/man/man1/$page.1.gz | grep -q "\"$page - " || fail "lexgrog finds no NAME in $page.1"
done

# The window, a second long, from the installed path, on a private X server (in a subshell, for
# that server's clean-up); its state goes to the state folder of a temporary home and nothing is
# written under /usr.
window_check() (
    source scripts/private_display.sh
    start_private_display "${DISPLAY_NUMBER:-:93}" 1280x1024x24
    local marker=$work/marker window wm_class written
    failures=0
    touch "$marker"
    mkdir "$work/home"
    HOME=$work/home XDG_STATE_HOME=$work/home/state /usr/bin/oskel 2>"$work/stderr" &
    pids+=($!)
    window=$(wait_for_window "${pids[-1]}")
    if [ -z "$window" ]; then
        fail "the installed oskel showed no window: $(cat "$work/stderr")"
    else
        wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
        expect "StartupWMClass" "$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/$id.desktop)" \
            "$wm_class"
        sleep 1
    fi
    kill "${pids[-1]}" 2>/dev/null || true
    wait "${pids[-1]}" 2>/dev/null || true
    # SIGTERM saves the state, into the user's state folder.
    [ -f "$work/home/state/oskel/Oskel0.ini" ] || fail "no state file in the user's state folder after SIGTERM"
    written=$(find /usr -newer "$marker" -not -type d \( -path '/usr/bin/*' -o -iname '*oskel*' \) 2>/dev/null)
    [ -z "$written" ] || fail "oskel wrote into /usr: $written"
    ((failures == 0))
)
window_check || failures=$((failures + 1))

# Removal leaves nothing of the package.
apt_get purge -y -qq oskel >/dev/null
removed=1
for file in /usr/bin/oskel /usr/bin/oskel-cli /usr/share/applications/$id.desktop /usr/share/doc/oskel; do
    [ ! -e "$file" ] || fail "$file is left after the package was removed"
done

((failures == 0)) || exit 1
echo "package check: $(basename "$package") installed, worked and was removed cleanly"
