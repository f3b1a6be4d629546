#!/usr/bin/python3
"""Modbus client on pymodbus 3.0 for the simulator tests.

Usage: sim_client.py (--tcp HOST PORT | --rtu DEVICE) REQUESTS.json

REQUESTS.json is a list of requests:
  {"slave": 1, "fc": 3, "reg": 40001, "count": 2}            read
  {"slave": 1, "fc": 6, "reg": 40006, "values": [1]}          write
  {"pause": 0.5}                                              wait
Registers are numbered per table (coils 1.., discrete inputs 10001..,
input registers 30001.., holding registers 40001..). Prints one JSON line
per request: {"ok": true, "values": [...]}, {"ok": false, "exception": N}
or {"ok": false, "error": "..."}, each with "ms", the milliseconds the
request took.
"""
import json
import sys
import time

from pymodbus.client import ModbusSerialClient, ModbusTcpClient
from pymodbus.pdu import ExceptionResponse

# Seconds a request waits for its reply: well above the simulator's late
# replies, so that a loaded machine does not turn them into time-outs.
TIMEOUT = 3

BASE = {1: 1, 2: 10001, 3: 40001, 4: 30001, 5: 1, 6: 40001, 15: 1, 16: 40001}


def run(client, req):
    fc, slave = req["fc"], req.get("slave", 1)
    address = req["reg"] - BASE[fc]
    count = req.get("count", 1)
    values = req.get("values", [])
    if fc == 1:
        resp = client.read_coils(address, count, slave=slave)
    elif fc == 2:
        resp = client.read_discrete_inputs(address, count, slave=slave)
    elif fc == 3:
        resp = client.read_holding_registers(address, count, slave=slave)
    elif fc == 4:
        resp = client.read_input_registers(address, count, slave=slave)
    elif fc == 5:
        resp = client.write_coil(address, bool(values[0]), slave=slave)
    elif fc == 6:
        resp = client.write_register(address, values[0], slave=slave)
    elif fc == 15:
        resp = client.write_coils(address, [bool(v) for v in values], slave=slave)
    elif fc == 16:
        resp = client.write_registers(address, values, slave=slave)
    else:
        return {"ok": False, "error": "unsupported function %d" % fc}
    if isinstance(resp, ExceptionResponse):
        return {"ok": False, "exception": resp.exception_code}
    if resp is None or resp.isError():
        return {"ok": False, "error": str(resp)}
    if fc in (1, 2):
        return {"ok": True, "values": [int(b) for b in resp.bits[:count]]}
    if fc in (3, 4):
        return {"ok": True, "values": list(resp.registers)}
    return {"ok": True, "values": []}


def main():
    args = sys.argv[1:]
    if args[0] == "--tcp":
        client = ModbusTcpClient(args[1], port=int(args[2]), timeout=TIMEOUT, retries=0)
        requests_file = args[3]
    elif args[0] == "--rtu":
        client = ModbusSerialClient(port=args[1], baudrate=19200, timeout=TIMEOUT, retries=0)
        requests_file = args[2]
    else:
        sys.exit(__doc__)
    with open(requests_file, encoding="utf-8") as f:
        requests = json.load(f)
    if not client.connect():
        print(json.dumps({"ok": False, "error": "cannot connect"}), flush=True)
        sys.exit(2)
    for req in requests:
        if "pause" in req:
            time.sleep(req["pause"])
            print(json.dumps({"ok": True, "values": []}), flush=True)
            continue
        start = time.monotonic()
        try:
            result = run(client, req)
        except Exception as e:  # a timed-out request is a result, not a failure of the script
            result = {"ok": False, "error": repr(e)}
        result["ms"] = round((time.monotonic() - start) * 1000)
        print(json.dumps(result), flush=True)
    client.close()


if __name__ == "__main__":
    main()
