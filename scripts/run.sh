#!/usr/bin/env bash
# Installs what is missing, builds, and starts three simulated drives on
# 127.0.0.10-12 (Modbus TCP, port 502) and on pseudo-terminals (Modbus RTU).
# When the Velkor program has been built, it is opened against them and the
# simulator stops when it closes; otherwise the simulator runs until Ctrl-C.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-run"   # its own tree: a developer's build/ keeps its options

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$build" -DVELKOR_TESTS=OFF

sim="$build/bin/velkor-sim"
if [ "$(id -u)" -ne 0 ]; then
  # Port 502 is below 1024: let the simulator bind it without root.
  if ! getcap "$sim" 2>/dev/null | grep -q cap_net_bind_service; then
    echo "Granting $sim the right to bind port 502 (sudo setcap)"
    sudo setcap cap_net_bind_service=+ep "$sim"
  fi
fi

out="$build/velkor-sim.out"
log="$build/velkor-sim-requests.log"
"$sim" --units 3 --base-address 127.0.0.10 --port 502 --unit-name "DRIVE " --panel-com --rtu-line --log "$log" >"$out" 2>&1 &
sim_pid=$!
stop_sim() {
  if kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
}
trap stop_sim EXIT
trap 'exit 130' INT TERM

for _ in $(seq 1 150); do
  grep -qx ready "$out" 2>/dev/null && break
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    echo "The simulator did not start:" >&2
    cat "$out" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -qx ready "$out"; then
  echo "The simulator did not get ready within 15 s:" >&2
  cat "$out" >&2
  exit 1
fi

echo
echo "Three simulated drives are running:"
while IFS= read -r line; do
  if [[ $line =~ ^unit\ ([0-9]+)\ drive\ ([^ ]+)\ version\ ([^ ]+)\ device\ [0-9]+\ size\ [0-9]+\ \"(.*)\"\ file\ (.*)$ ]]; then
    echo "  unit ${BASH_REMATCH[1]}: ${BASH_REMATCH[2]} ${BASH_REMATCH[3]}, size ${BASH_REMATCH[4]}, ${BASH_REMATCH[5]}"
  elif [[ $line =~ ^unit\ [0-9]+\ tcp\ (.*)$ ]]; then
    echo "      Modbus TCP  ${BASH_REMATCH[1]} (any unit id)"
  elif [[ $line =~ ^unit\ [0-9]+\ rtu\ ([^ ]+)\ id\ ([0-9]+)$ ]]; then
    echo "      Modbus RTU  ${BASH_REMATCH[1]}, unit id ${BASH_REMATCH[2]}, 19200 baud N,8,1"
  elif [[ $line =~ ^line\ rtu\ ([^ ]+)\ ids\ (.*)$ ]]; then
    echo "  all units on one RS485-like line: ${BASH_REMATCH[1]}, unit ids ${BASH_REMATCH[2]}"
  fi
done <"$out"
echo "  Requests are logged to $log"
echo "  The simulator stops by itself after an hour."
echo

velkor="$build/bin/velkor"
if [ -x "$velkor" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  echo "Opening Velkor on the sample data in $build/bin (Service role password: velkor-service);"
  echo "the simulator stops when it closes."
  (cd "$build/bin" && "$velkor") || true
else
  if [ -x "$velkor" ]; then
    echo "No display found (DISPLAY is not set): Velkor is not opened."
  fi
  echo "Press Ctrl-C to stop the simulator."
  wait "$sim_pid" || true
fi
