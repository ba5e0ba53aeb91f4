#!/usr/bin/env bash
# Installs into a temporary prefix and starts the installed calculator with a temporary HOME:
# its state goes to ~/.local/state/oskel and nothing is written into bin/. With an
# "Oskel0.ini" put beside the program (a portable set-up) the state is kept there instead.
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
bin=$work/prefix/bin
before=$(ls -A "$bin")
export HOME=$work/home
unset XDG_STATE_HOME
mkdir -p "$HOME"

# Starts the installed calculator, waits until it holds its state folder, then ends it
# with SIGTERM, which saves the state; fails unless it ends with status 0.
run_and_end() {
    local folder=$1
    "$bin/oskel" &
    pid=$!
    for _ in $(seq 200); do
        [[ -e $folder/oskel.lock ]] && ! flock -n "$folder/oskel.lock" true && break
        sleep 0.05
    done
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [[ $status -eq 0 ]] || { echo "oskel ended with status $status" >&2; exit 1; }
}

state=$HOME/.local/state/oskel
run_and_end "$state"
[[ -s $state/Oskel0.ini ]] || { echo "no state file in $state" >&2; exit 1; }
after=$(ls -A "$bin")
[[ $before == "$after" ]] || { echo "bin/ changed: $before -> $after" >&2; exit 1; }

# Portable: a state file beside the program is used, and the user's folder stays as it was.
: >"$bin/Oskel0.ini"
rm -rf "$state"
run_and_end "$bin"
[[ -s $bin/Oskel0.ini ]] || { echo "the portable state file was not written" >&2; exit 1; }
[[ ! -e $state ]] || { echo "the portable set-up wrote into $state" >&2; exit 1; }
echo "fresh install: state in ~/.local/state/oskel, bin/ untouched; portable set-up kept"
