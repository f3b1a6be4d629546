"""Identifiable drives sharing one Modbus RTU line, served by pymodbus 3.0.

Usage: ident_multidrop.py PORT UNIT...
Every unit reports device code 4101 version V4.01 (the bundled VKC file);
unit u has size code (u - 1) % 5 + 1, its reference register 46005 holds
u * 1000 of 10000 and both panel sources (46001, 46002) are 1. Ids that are
not listed stay silent. Prints "ready" when the line is open; ends after
120 s at most.
"""
import asyncio
import sys

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.server import StartAsyncSerialServer
from pymodbus.transaction import ModbusRtuFramer


def unit_context(u):
    inputs = [0] * 16
    inputs[0:4] = [4101, 0x0401, 0, (u - 1) % 5 + 1]    # 30001..30004
    holding = [0] * 6010
    holding[6000] = 1                                    # 46001
    holding[6001] = 1                                    # 46002
    holding[6004] = u * 1000                             # 46005
    return ModbusSlaveContext(
        ir=ModbusSequentialDataBlock(0, inputs),
        hr=ModbusSequentialDataBlock(0, holding),
        co=ModbusSequentialDataBlock(0, [False] * 16),
        di=ModbusSequentialDataBlock(0, [False] * 16),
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
    asyncio.run(main(sys.argv[1], [int(u) for u in sys.argv[2:]]))
