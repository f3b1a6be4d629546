/* A libmodbus slave for the identification tests: serves the registers and
 * coils given on the command line over Modbus TCP or RTU and answers reads
 * of chosen numbers with an exception.
 *
 *   ident_slave (--tcp ADDRESS PORT | --rtu DEVICE) [--unit ID]
 *               [--set NUMBER=VALUE]... [--fail NUMBER]...
 *
 * NUMBER uses the program's numbering: coils 1-9999, discrete inputs
 * 10001-19999, input registers 30001-39999, holding registers 40001-49999.
 * Prints "READY" once it listens and "REQ <function> <number> <count>" for
 * every request it receives. */

#include <modbus/modbus.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define MAX_FAIL 64

static int failNumbers[MAX_FAIL];
static int failCount;

static int set(modbus_mapping_t *map, long number, long value)
{
    if (number >= 1 && number <= 9999)
        map->tab_bits[number - 1] = value ? 1 : 0;
    else if (number >= 10001 && number <= 19999)
        map->tab_input_bits[number - 10001] = value ? 1 : 0;
    else if (number >= 30001 && number <= 39999)
        map->tab_input_registers[number - 30001] = (uint16_t)value;
    else if (number >= 40001 && number <= 49999)
        map->tab_registers[number - 40001] = (uint16_t)value;
    else
        return -1;
    return 0;
}

/* Number of the first register or coil a read asks for, 0 for other requests. */
static int firstNumber(int function, int address)
{
    switch (function) {
    case 1: return address + 1;
    case 2: return address + 10001;
    case 3: return address + 40001;
    case 4: return address + 30001;
    default: return 0;
    }
}

static int serve(modbus_t *ctx, modbus_mapping_t *map)
{
    uint8_t req[MODBUS_TCP_MAX_ADU_LENGTH];
    for (;;) {
        int len = modbus_receive(ctx, req);
        if (len == 0)
            continue;   /* request for another unit */
        if (len < 0)
            return -1;
        int offset = modbus_get_header_length(ctx);
        int function = req[offset];
        int address = (req[offset + 1] << 8) | req[offset + 2];
        int count = (req[offset + 3] << 8) | req[offset + 4];
        int first = firstNumber(function, address);
        printf("REQ %d %d %d\n", function, first, count);
        fflush(stdout);
        int failed = 0;
        for (int i = 0; i < failCount; ++i) {
            if (first != 0 && failNumbers[i] >= first && failNumbers[i] < first + count)
                failed = 1;
        }
        if (failed)
            modbus_reply_exception(ctx, req, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
        else
            modbus_reply(ctx, req, len, map);
    }
}

int main(int argc, char **argv)
{
    const char *tcpAddress = NULL, *rtuDevice = NULL;
    int port = 502, unit = 1;
    modbus_mapping_t *map = modbus_mapping_new(10000, 10000, 10000, 10000);
    if (!map)
        return 2;

    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--tcp") && i + 2 < argc) {
            tcpAddress = argv[++i];
            port = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--rtu") && i + 1 < argc) {
            rtuDevice = argv[++i];
        } else if (!strcmp(argv[i], "--unit") && i + 1 < argc) {
            unit = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--set") && i + 1 < argc) {
            long number, value;
            if (sscanf(argv[++i], "%ld=%li", &number, &value) != 2 || set(map, number, value) != 0) {
                fprintf(stderr, "bad --set %s\n", argv[i]);
                return 2;
            }
        } else if (!strcmp(argv[i], "--fail") && i + 1 < argc && failCount < MAX_FAIL) {
            failNumbers[failCount++] = atoi(argv[++i]);
        } else {
            fprintf(stderr, "bad argument %s\n", argv[i]);
            return 2;
        }
    }

    if (tcpAddress) {
        modbus_t *ctx = modbus_new_tcp(tcpAddress, port);
        int server = ctx ? modbus_tcp_listen(ctx, 4) : -1;
        if (server < 0) {
            fprintf(stderr, "listen on %s:%d failed: %s\n", tcpAddress, port, modbus_strerror(errno));
            return 1;
        }
        printf("READY\n");
        fflush(stdout);
        for (;;) {
            int client = modbus_tcp_accept(ctx, &server);
            if (client < 0)
                return 1;
            serve(ctx, map);
            close(client);
        }
    }
    if (rtuDevice) {
        modbus_t *ctx = modbus_new_rtu(rtuDevice, 19200, 'N', 8, 1);
        if (!ctx || modbus_set_slave(ctx, unit) != 0 || modbus_connect(ctx) != 0) {
            fprintf(stderr, "cannot open %s: %s\n", rtuDevice, modbus_strerror(errno));
            return 1;
        }
        printf("READY\n");
        fflush(stdout);
        for (;;) {
            if (serve(ctx, map) < 0 && errno != ETIMEDOUT && errno != EMBBADCRC)
                usleep(1000);
        }
    }
    fprintf(stderr, "give --tcp ADDRESS PORT or --rtu DEVICE\n");
    return 2;
}
