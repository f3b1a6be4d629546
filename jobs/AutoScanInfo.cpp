// Meta-type registration of the auto-scan request records.
#include "AutoScanInfo.h"

void registerAutoScanMetaTypes()
{
    qRegisterMetaType<rs232InfoForAutoScan>("rs232InfoForAutoScan");
    qRegisterMetaType<rs485InfoForAutoScan>("rs485InfoForAutoScan");
    qRegisterMetaType<ethernetInfoForAutoScan>("ethernetInfoForAutoScan");
}
