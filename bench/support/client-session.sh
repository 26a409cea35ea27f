# Sourced, after display-session.sh, by the benchmarks that click through the
# signed-in client against the test server with the demo's data (chat-open,
# the idle benchmark's working step): builds clickwatch, writes the start
# script the client runs in inside its bus and mount namespace, lists the
# trees to measure (this build, and BEFORE's first) and starts the demo's
# test server and the client of one run. $1 names the benchmark in messages.
bench_name=$1
mkdir -p "$build/bench/chat-open"
clickwatch=$build/bench/chat-open/clickwatch
if [ ! -x "$clickwatch" ] || [ "$root/bench/chat-open/clickwatch.c" -nt "$clickwatch" ]; then
  gcc -O2 -o "$clickwatch" "$root/bench/chat-open/clickwatch.c" -lX11 -lXdamage -lXtst
fi

# Inside the run's bus and mount namespace: the test CA trusted, the keyring
# unlocked (a keyring that asks for its password grabs the pointer), then
# the client in this shell's place.
cat >"$work/start.sh" <<'INNER'
set -eu
mount --bind "$1" /etc/ssl/certs
sh "$VX_BENCH_SUPPORT/keyring-up.sh"
echo $$ >"$2"
shift 2
exec "$@"
INNER

trees=("this:$build")
[ -n "${BEFORE:-}" ] && trees=("before:$BEFORE" "${trees[@]}")

# Starts the test server of run folder $1 with the demo's data and the
# further arguments, waits until it is ready and trusts it (sets server and
# host). A fifo $1/server.in, where there is one, is its standard input,
# held open on descriptor 3 for the console's commands.
start_demo_server() {
  local run=$1
  shift
  local args=(--signin "$@" --chats "$root/scripts/demo-chats.json"
    --contacts "$root/scripts/demo-contacts.json"
    --phonebooks "$root/scripts/demo-phonebooks.json" --routes "$root/scripts/demo-routes.json"
    --teams "$root/scripts/demo-teams.json" --profiles "$root/scripts/demo-profiles.json"
    --journal-file "$root/scripts/demo-journal.json"
    --locations "$root/scripts/demo-locations.json"
    --messenger "$root/scripts/demo-messenger.json"
    --line-keys "$root/scripts/demo-linekeys.json")
  if [ -p "$run/server.in" ]; then
    "$build/tests/support/vx_testserver_app" "${args[@]}" <"$run/server.in" >"$run/server.out" 2>"$run/server.err" &
    server=$!
    exec 3>"$run/server.in"
  else
    "$build/tests/support/vx_testserver_app" "${args[@]}" >"$run/server.out" 2>"$run/server.err" &
    server=$!
  fi
  pids+=("$server")
  wait_line "$run/server.out" '^READY ' "$server" 60 || { echo "$bench_name: the test server did not start" >&2; exit 1; }
  trust_test_server "$run"
}

# Starts the client of build folder $2 for run folder $1 with the probe
# script $3, with the variables of ENV ("NAME=value ...") set; sets pid.
start_client() {
  local run=$1 tbuild=$2 probe=$3
  # shellcheck disable=SC2086
  env ${ENV:-} HOME=$run/home XDG_RUNTIME_DIR=$run/xdg DISPLAY=$display VX_USERDIR="$run/user" PATH="$run/bin:$PATH" \
    VX_BENCH_SUPPORT="$root/bench/support" dbus-run-session -- unshare -rm sh "$work/start.sh" \
    "$run/certs" "$run/pid" "$tbuild/desktop-app/vesmor_Client" --server "$host" --script "$probe" \
    >"$run/client.out" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$run/pid" ] && break; sleep 0.1; done
  pid=$(cat "$run/pid")
}
