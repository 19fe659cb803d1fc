#include "HostApplication.h"

HostApplication::HostApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}
