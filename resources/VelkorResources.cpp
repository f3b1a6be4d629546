#include "VelkorResources.h"

#include <QtGlobal>
#include <mutex>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerVelkorImages()
{
    Q_INIT_RESOURCE(velkor);
}

void velkorInitResources()
{
    static std::once_flag once;
    std::call_once(once, registerVelkorImages);
}
