# Sourced by the benchmarks that run the client on a display of their own:
# checks that a mount namespace can be made (the test CA is trusted through
# it), makes $work, starts Xvfb on $display and ends it, every process whose
# id is added to pids and $work at exit. $1 names the benchmark in messages.
if ! unshare -rm true 2>/dev/null; then
  echo "$1: this machine allows no mount namespace (unshare -rm), so the test CA cannot be trusted" >&2
  exit 1
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Waits until FILE has a line matching PATTERN; fails when the process ended
# first or the seconds passed.
wait_line() { # file, pattern, pid, seconds
  local end=$((SECONDS + $4))
  while [ "$SECONDS" -lt "$end" ]; do
    grep -q "$2" "$1" 2>/dev/null && return 0
    kill -0 "$3" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# After the test server of run folder $1 printed READY: sets host to its
# sign-in address, puts its CA into $1/certs (a copy of the system's trust
# store, mounted over it by the run) and an xdg-open into $1/bin that does
# the browser sign-in, where the test server's page signs the user in at once.
trust_test_server() {
  local run=$1 ca
  host=$(sed -n 's/^SIGNIN //p' "$run/server.out")
  ca=$(sed -n 's/^READY [0-9]* \([^ ]*\) .*/\1/p' "$run/server.out")
  cp "$ca" "$run/ca.pem"
  cat >"$run/bin/xdg-open" <<SCRIPT
#!/bin/sh
case "\$1" in
  https://$host/*) exec curl -fsS -L --max-redirs 5 --cacert "$run/ca.pem" -o /dev/null "\$1" ;;
esac
exit 1
SCRIPT
  chmod +x "$run/bin/xdg-open"
  cp -a /etc/ssl/certs/. "$run/certs/"
  cp "$run/ca.pem" "$run/certs/$(openssl x509 -hash -noout -in "$run/ca.pem").0"
}
