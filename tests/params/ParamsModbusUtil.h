#pragma once

#include <QByteArray>

#include <modbus.h>

#include <vector>

namespace ParamsTest {

// Reads count registers of table 3 or 4 at the register number through a
// libmodbus client; the words high byte first, empty on failure.
inline QByteArray readRegisters(modbus_t *client, int table, int number, int count)
{
    std::vector<uint16_t> words(static_cast<size_t>(count));
    int rc = -1;
    if (table == 4)
        rc = modbus_read_registers(client, number - 40001, count, words.data());
    else if (table == 3)
        rc = modbus_read_input_registers(client, number - 30001, count, words.data());
    QByteArray bytes;
    if (rc == count) {
        for (uint16_t w : words)
            bytes.append(char(w >> 8)).append(char(w & 0xFF));
    }
    return bytes;
}

} // namespace ParamsTest
