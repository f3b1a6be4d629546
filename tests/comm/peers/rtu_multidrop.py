"""Several Modbus RTU units on one serial line, served by pymodbus 3.0.

Usage: rtu_multidrop.py PORT [UNIT...]   (default units 1 2 3)
Unit u holds the holding registers u*100 + i (address i, 0 to 199),
the input registers u*1000 + i, coil i on when (i + u) is even and
discrete input i on when i is divisible by u.
Prints "ready" when the line is open; ends after 120 s at most.
"""
import asyncio
import sys

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.server import StartAsyncSerialServer
from pymodbus.transaction import ModbusRtuFramer


def unit_context(u):
    return ModbusSlaveContext(
        hr=ModbusSequentialDataBlock(0, [u * 100 + i for i in range(200)]),
        ir=ModbusSequentialDataBlock(0, [u * 1000 + i for i in range(200)]),
        co=ModbusSequentialDataBlock(0, [(i + u) % 2 == 0 for i in range(200)]),
        di=ModbusSequentialDataBlock(0, [i % u == 0 for i in range(200)]),
        zero_mode=True)


async def main(port, units):
    context = ModbusServerContext(slaves={u: unit_context(u) for u in units}, single=False)
    server = await StartAsyncSerialServer(context=context, framer=ModbusRtuFramer, port=port,
                                          baudrate=9600, ignore_missing_slaves=True,
                                          defer_start=True)
    await server.start()
    print("ready", flush=True)
    await asyncio.sleep(120)
    await server.shutdown()


if __name__ == "__main__":
    units = [int(u) for u in sys.argv[2:]] or [1, 2, 3]
    asyncio.run(main(sys.argv[1], units))
