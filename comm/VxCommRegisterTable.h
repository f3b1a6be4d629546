#pragma once

// Register table of a register number, for reads whose table follows from
// the number alone.
#include "VxCommTypes.h"

// 1-9999 coils, 10001-19999 discrete inputs, 30001-39999 input registers,
// anything else holding registers.
inline int modbusTableOfNumber(quint32 number)
{
    if (number >= 1 && number <= 9999)
        return ModbusCoils;
    if (number >= 10001 && number <= 19999)
        return ModbusDiscreteInputs;
    if (number >= 30001 && number <= 39999)
        return ModbusInputRegisters;
    return ModbusHoldingRegisters;
}
